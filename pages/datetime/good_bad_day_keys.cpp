#include "pages/datetime/good_bad_day_keys.h"

#include "pages/datetime/good_bad_days_dlg.h"

// The dialog keeps the one table of moves; this is the frame-facing form of it.
int NavigateGoodBadDayKeys(int focus, UINT key, int* next) {
  int target = CGoodBadDayDlg::NextFocus(focus, key);
  if (target >= 0 && next) *next = target;
  return target;
}
