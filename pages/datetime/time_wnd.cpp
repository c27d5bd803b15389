/*
 * The time calculator page: three CTimeCtrl fields (from, interval and to) plugged into
 * CKeypadPageWnd through kTimePage and the overridden hooks, which create, lay out, type into and
 * clear the fields. Mode buttons cycle a field's display mode. Compute buttons fill one field from
 * the other two by their total seconds. m_nActiveField stays -1 until a field is chosen, and the
 * clear hooks do nothing until then.
 */
#include "pages/datetime/time_wnd.h"

#include "common/app_environment.h"
#include "pages/datetime/keypad_tables.h"

namespace {

const KEYPAD_PAGE_STRUCT kTimePage = {
    L"Time_Wnd",
    TIME_WND_ID,
    DATE_WND_ID,
    L"Time calculator",
    {TIME_BUTTON_FROM_FIELD, TIME_BUTTON_INTERVAL_FIELD, TIME_BUTTON_TO_FIELD},
    {4, 8, 12},
    TIME_BUTTON_FIRST_DIGIT,
    TIME_BUTTON_BACK,
    MapTimeWndKey,
    NavigateTimeKeys,
    1,  // the inner frame and the new fields sit one pixel in, whatever the scale
    true,
};

// Display-mode buttons and the field each one cycles.
struct TIME_MODE_BUTTON_STRUCT {
  int button;
  int field;
};

// RunPageAction looks up each pressed button here before it checks the compute buttons.
constexpr TIME_MODE_BUTTON_STRUCT kModeButtons[] = {
    {TIME_BUTTON_FROM_MODE, KEYPAD_FIELD_FROM},
    {TIME_BUTTON_INTERVAL_MODE, KEYPAD_FIELD_INTERVAL},
    {TIME_BUTTON_TO_MODE, KEYPAD_FIELD_TO},
};

}  // namespace

CTimeWnd::CTimeWnd() : CKeypadPageWnd(kTimePage) {}

CTimeWnd::~CTimeWnd() { DestroyWindow(); }

CTimeCtrl& CTimeWnd::TimeField(int index) { return PickField(index, m_wndFrom, m_wndInterval, m_wndTo); }

CKBDateTimeCtrl& CTimeWnd::Field(int index) { return TimeField(index); }

BOOL CTimeWnd::CreateFields() {
  static const UINT kIds[KEYPAD_FIELD_COUNT] = {TIME_FROM_FIELD_ID, TIME_INTERVAL_FIELD_ID, TIME_TO_FIELD_ID};
  for (int field = 0; field < KEYPAD_FIELD_COUNT; ++field)
    if (!TimeField(field).Create(nullptr, L"TimeCtrl", WS_CHILD | WS_VISIBLE, FieldRect(field, Inset()), this,
                                 kIds[field]))
      return FALSE;
  // Drawn active, but digits go nowhere until a field is tapped or reached with the arrows -
  // also after an earlier visit, whose active field would otherwise take digits undrawn.
  m_wndFrom.SetActive(true);
  m_nActiveField = -1;
  return TRUE;
}

void CTimeWnd::LayoutFields() {
  for (int field = 0; field < KEYPAD_FIELD_COUNT; ++field) TimeField(field).RecalcLayout();
}

void CTimeWnd::TypeIntoField(int field, const CString& digit) { TimeField(field).InputChar(digit); }

void CTimeWnd::ClearActiveCell() {
  if (m_nActiveField >= 0) TimeField(m_nActiveField).Clear(FALSE);
}

void CTimeWnd::ClearActiveField() {
  if (m_nActiveField >= 0) TimeField(m_nActiveField).Clear(TRUE);
}

BOOL CTimeWnd::RunPageAction(int button) {
  for (const TIME_MODE_BUTTON_STRUCT& entry : kModeButtons) {
    if (entry.button != button) continue;
    TimeField(entry.field).CycleDisplayMode();
    return TRUE;
  }
  switch (button) {
    case TIME_BUTTON_COMPUTE_FROM: ComputeFrom(); return TRUE;
    case TIME_BUTTON_COMPUTE_INTERVAL: ComputeInterval(); return TRUE;
    case TIME_BUTTON_COMPUTE_TO: ComputeTo(); return TRUE;
    // FALSE leaves any button that is not this page's to the caller.
    default: return FALSE;
  }
}

void CTimeWnd::ComputeInterval() {
  const CTimeType interval = m_wndTo.GetValue() - m_wndFrom.GetValue();
  // A negative difference is reported and the interval keeps its old value: a from of 1 hour and a
  // to of 30 minutes give -1800 seconds.
  if (interval.GetTotalSeconds() < 0) {
    MessageBox(L"From > To", nullptr, MB_OK);
    return;
  }
  m_wndInterval.SetValue(interval);
}

// The sum is split by From's mode, then SetValue refolds it into To's own mode.
void CTimeWnd::ComputeTo() { m_wndTo.SetValue(m_wndFrom.GetValue() + m_wndInterval.GetValue()); }

void CTimeWnd::ComputeFrom() {
  const CTimeType from = m_wndTo.GetValue() - m_wndInterval.GetValue();
  // The same rule as in ComputeInterval: a From below zero is reported and From stays unchanged.
  if (from.GetTotalSeconds() < 0) {
    MessageBox(L"From > Interval", nullptr, MB_OK);
    return;
  }
  m_wndFrom.SetValue(from);
}
