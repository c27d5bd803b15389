/*
 * Picks a dialog's title box for the current screen shape, scaled by the screen scale, and draws
 * the title centred there in a bold font whose height also scales.
 */
#include "pages/finance/finance_dialog_title.h"

#include <cwchar>

#include "common/app_environment.h"

CRect FinanceTitleBox(const FINANCE_TITLE_BOXES& boxes) {
  // Square is checked before landscape, and a screen that is neither uses the portrait box.
  const RECT& r = g_SquareScreen ? boxes.square : g_LandscapeScreen ? boxes.landscape : boxes.portrait;
  const int s = g_ScreenScale;
  return CRect(r.left * s, r.top * s, r.right * s, r.bottom * s);
}

void DrawFinanceTitle(CDC& dc, const wchar_t* title, const CRect& box) {
  LOGFONT lf{};
  lf.lfHeight = 18 * g_ScreenScale;
  lf.lfWeight = FW_BOLD;
  lf.lfQuality = CLEARTYPE_QUALITY;
  lf.lfPitchAndFamily = FF_SWISS;
  // At most LF_FACESIZE - 1 characters are copied, and the zeroed LOGFONT keeps the name
  // terminated.
  std::wcsncpy(lf.lfFaceName, L"Tahoma", LF_FACESIZE - 1);
  CFont font;
  if (!font.CreateFontIndirect(&lf)) return;
  CFont* previous = dc.SelectObject(&font);
  dc.SetTextColor(0xFF8000);
  dc.SetBkMode(TRANSPARENT);
  CRect r = box;
  dc.DrawText(title, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  dc.SelectObject(previous);
}
