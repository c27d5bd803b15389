/*
 * Runs the date calculator page on the shared keypad base, which reaches this page's fields
 * through the overrides here: Field, TypeIntoField, PressField, RunPageAction and the clear hooks.
 * Every computation works in the Gregorian calendar. ReadSolar converts a date field,
 * ComputeInterval or MoveDate works on the result, and WriteSolar shows it back in the target
 * field's own calendar. The calendar button icons sit in the base's icon table. They are rewritten
 * from the fields on creation, on layout and on each calendar toggle, and go back to solar when
 * the window is destroyed.
 */
#include "pages/datetime/date_wnd.h"

#include "common/app_environment.h"
#include "common/private_messages.h"
#include "common/settings.h"
#include "pages/datetime/keypad_tables.h"
#include "pages/datetime/lunar_calendar.h"

namespace {

// The page's description, handed to the shared keypad base by the constructor; the field buttons
// are listed in From, Interval, To order.
const KEYPAD_PAGE_STRUCT kDatePage = {
    L"Date_Wnd",
    DATE_WND_ID,
    TIME_WND_ID,
    L"Date calculator",
    {DATE_BUTTON_FROM_FIELD, DATE_BUTTON_INTERVAL_FIELD, DATE_BUTTON_TO_FIELD},
    {4, 9, 13},
    DATE_BUTTON_FIRST_DIGIT,
    DATE_BUTTON_BACK,
    MapDateWndKey,
    NavigateDateKeys,
    0,
    false,
};

// The page's own buttons and what they do.
struct DATE_ACTION_STRUCT {
  int button;
  void (CDateWnd::*action)();
};

constexpr LONGLONG kSecondsPerDay = 86400;
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;  // the year cell holds four digits

// Seconds since midnight: 13:05:10 gives 13*3600 + 5*60 + 10 = 47110. The hour is widened first so
// the sum is done in 64 bits.
LONGLONG SecondOfDay(const CMyDate& date) {
  return static_cast<LONGLONG>(date.GetHour()) * 3600 + date.GetMinute() * 60 + date.GetSecond();
}

}  // namespace

CDateWnd::CDateWnd() : CKeypadPageWnd(kDatePage) {}

CDateWnd::~CDateWnd() { DestroyWindow(); }

CKBDateTimeCtrl& CDateWnd::Field(int index) {
  return PickField<CKBDateTimeCtrl>(index, m_wndFrom, m_wndInterval, m_wndTo);
}

// ---- Set-up and layout ----

void CDateWnd::SetButtonIcons(int* icons) {
  if (m_pIconTable) {
    m_pIconTable[DATE_BUTTON_FROM_CALENDAR] = DATE_ICON_SOLAR;
    m_pIconTable[DATE_BUTTON_TO_CALENDAR] = DATE_ICON_SOLAR;
  }
  CKeypadPageWnd::SetButtonIcons(icons);
}

void CDateWnd::ShowCalendarIcons() {
  // With no icon table there is nothing to set; CreateFields and RecalcLayout call this again.
  if (!m_pIconTable) return;
  m_pIconTable[DATE_BUTTON_FROM_CALENDAR] = IsFromLunar() ? DATE_ICON_LUNAR : DATE_ICON_SOLAR;
  m_pIconTable[DATE_BUTTON_TO_CALENDAR] = IsToLunar() ? DATE_ICON_LUNAR : DATE_ICON_SOLAR;
}

void CDateWnd::RecalcLayout() {
  ShowCalendarIcons();
  CKeypadPageWnd::RecalcLayout();
}

BOOL CDateWnd::CreateFields() {
  // The date order follows the global output convention before the fields exist;
  // OnDateFormatChanged keeps it in step afterwards.
  const int order = DateOrderOfOutputMode(g_OutputMode);
  m_wndFrom.SetDateOrder(order);
  m_wndTo.SetDateOrder(order);
  const DWORD style = WS_CHILD | WS_VISIBLE;
  // Stops at the first field that fails, leaving the later ones uncreated.
  if (!m_wndFrom.Create(nullptr, L"DateCtrl", style, FieldRect(KEYPAD_FIELD_FROM, Inset()), this, DATE_FROM_FIELD_ID) ||
      !m_wndInterval.Create(nullptr, L"TimeCtrl", style, FieldRect(KEYPAD_FIELD_INTERVAL, Inset()), this,
                            DATE_INTERVAL_FIELD_ID) ||
      !m_wndTo.Create(nullptr, L"DateCtrl", style, FieldRect(KEYPAD_FIELD_TO, Inset()), this, DATE_TO_FIELD_ID))
    return FALSE;
  // The field objects outlive the window and keep the calendar they showed last.
  ShowCalendarIcons();
  m_wndFrom.SetActive(true);
  m_nActiveField = -1;
  return TRUE;
}

void CDateWnd::LayoutFields() {
  m_wndFrom.RecalcLayout();
  m_wndInterval.RecalcLayout();
  m_wndTo.RecalcLayout();
}

void CDateWnd::OnDestroy() {
  CKeypadPageWnd::OnDestroy();
  // The fields keep their calendars after the window goes, and CreateFields shows their icons
  // again from them.
  if (m_pIconTable) {
    m_pIconTable[DATE_BUTTON_FROM_CALENDAR] = DATE_ICON_SOLAR;
    m_pIconTable[DATE_BUTTON_TO_CALENDAR] = DATE_ICON_SOLAR;
  }
}

LRESULT CDateWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Both checks fall through, so the base still sees every message, Escape included.
  if (message == WM_HOTKEY && HIWORD(lParam) == VK_ESCAPE) ClearActiveCell();
  if (message == WM_DATE_FORMAT_CHANGED) OnDateFormatChanged();
  return CKeypadPageWnd::WindowProc(message, wParam, lParam);
}

void CDateWnd::OnDateFormatChanged() {
  const int wanted = DateOrderOfOutputMode(g_OutputMode);
  // Only a field whose order differs is toggled, so a repeated notice changes nothing.
  if (m_wndFrom.GetDateOrder() != wanted) m_wndFrom.ToggleDateOrder();
  if (m_wndTo.GetDateOrder() != wanted) m_wndTo.ToggleDateOrder();
}

// ---- Typing ----

void CDateWnd::TypeIntoField(int field, const CString& digit) {
  // Any field other than Interval and From is typed into To.
  if (field == KEYPAD_FIELD_INTERVAL)
    m_wndInterval.InputChar(digit);
  else if (field == KEYPAD_FIELD_FROM)
    m_wndFrom.InputChar(digit);
  else
    m_wndTo.InputChar(digit);
}

void CDateWnd::ClearActiveCell() {
  // The interval is cleared with FALSE here and with TRUE in ClearActiveField. For a date field,
  // ClearCell is followed by UpdateFromCells. Any other value of m_nActiveField does nothing.
  if (m_nActiveField == KEYPAD_FIELD_INTERVAL) {
    m_wndInterval.Clear(FALSE);
  } else if (m_nActiveField == KEYPAD_FIELD_FROM || m_nActiveField == KEYPAD_FIELD_TO) {
    CDateCtrl& field = m_nActiveField == KEYPAD_FIELD_FROM ? m_wndFrom : m_wndTo;
    field.ClearCell();
    field.UpdateFromCells();
  }
}

void CDateWnd::PressField(int field) {
  if (field == KEYPAD_FIELD_FROM)
    m_wndFrom.SwitchLeapMonth();
  else if (field == KEYPAD_FIELD_TO)
    m_wndTo.SwitchLeapMonth();
}

void CDateWnd::ClearActiveField() {
  if (m_nActiveField == KEYPAD_FIELD_INTERVAL) m_wndInterval.Clear(TRUE);
}

// ---- Actions ----

BOOL CDateWnd::RunPageAction(int button) {
  // Linear lookup from a button to a member function; a button with no entry answers FALSE.
  static const DATE_ACTION_STRUCT kActions[] = {
      {DATE_BUTTON_FROM_NOW, &CDateWnd::SetFromToNow},
      {DATE_BUTTON_FROM_CALENDAR, &CDateWnd::ToggleFromCalendar},
      {DATE_BUTTON_COMPUTE_FROM, &CDateWnd::ComputeFrom},
      {DATE_BUTTON_INTERVAL_MODE, &CDateWnd::CycleIntervalMode},
      {DATE_BUTTON_COMPUTE_INTERVAL, &CDateWnd::ComputeInterval},
      {DATE_BUTTON_TO_NOW, &CDateWnd::SetToToNow},
      {DATE_BUTTON_TO_CALENDAR, &CDateWnd::ToggleToCalendar},
      {DATE_BUTTON_COMPUTE_TO, &CDateWnd::ComputeTo},
  };
  for (const DATE_ACTION_STRUCT& entry : kActions) {
    if (entry.button != button) continue;
    (this->*entry.action)();
    return TRUE;
  }
  return FALSE;
}

void CDateWnd::SetFromToNow() { m_wndFrom.SetToday(m_wndFrom.IsSolar()); }

void CDateWnd::SetToToNow() { m_wndTo.SetToday(m_wndTo.IsSolar()); }

void CDateWnd::CycleIntervalMode() { m_wndInterval.CycleDisplayMode(); }

void CDateWnd::ToggleFromCalendar() {
  m_wndFrom.ToggleCalendar();
  ShowCalendarIcons();
  // Only the calendar button is repainted, and only once the window exists.
  if (m_hWnd) InvalidateRect(ButtonRect(DATE_BUTTON_FROM_CALENDAR), TRUE);
}

void CDateWnd::ToggleToCalendar() {
  m_wndTo.ToggleCalendar();
  ShowCalendarIcons();
  if (m_hWnd) InvalidateRect(ButtonRect(DATE_BUTTON_TO_CALENDAR), TRUE);
}

CMyDate CDateWnd::ReadSolar(CDateCtrl& field) {
  return field.IsSolar() ? field.GetSolarDate() : CMyDateConvert::LunarToSolar(field.GetLunarDate());
}

void CDateWnd::WriteSolar(CDateCtrl& field, const CMyDate& date) {
  if (field.IsSolar())
    field.SetSolarDate(date);
  else
    field.SetLunarDate(CMyDateConvert::SolarToLunar(date));
}

void CDateWnd::ComputeInterval() {
  // Both ends are compared as Gregorian values. From 10:00 on one day to 08:00 two calendar days
  // later gives 2*86400 + 28800 - 36000 = 165600 seconds.
  const CMyDate from = ReadSolar(m_wndFrom);
  const CMyDate to = ReadSolar(m_wndTo);
  CTimeType interval;
  if (to > from) {
    // Whole calendar days plus the difference of the times of day; a later time of day in From
    // borrows from the days.
    const LONGLONG days = to.DaysBetween(from);
    interval.SetTime(0, 0, 0, days * kSecondsPerDay + SecondOfDay(to) - SecondOfDay(from));
    m_wndInterval.SetValue(interval);
    return;
  }
  // When To is not after From, the interval gets a default-constructed CTimeType. Only a To
  // strictly earlier than From brings up the message.
  m_wndInterval.SetValue(interval);
  if (!(to == from)) MessageBox(L"The \"To\" date occured ealier than the \"From\" one!", nullptr, MB_OK);
}

void CDateWnd::ComputeTo() {
  CMyDate date = ReadSolar(m_wndFrom);
  // To is overwritten only when the moved date stays in range; ComputeFrom does the same with the
  // interval negated.
  if (MoveDate(date, m_wndInterval.GetValue().GetTotalSeconds())) WriteSolar(m_wndTo, date);
}

void CDateWnd::ComputeFrom() {
  CMyDate date = ReadSolar(m_wndTo);
  if (MoveDate(date, -m_wndInterval.GetValue().GetTotalSeconds())) WriteSolar(m_wndFrom, date);
}

BOOL CDateWnd::MoveDate(CMyDate& date, LONGLONG seconds) {
  // Moved as whole days and the seconds left over, so an interval shown in hours, minutes or
  // seconds moves the date exactly however large its one part is.
  LONGLONG days = seconds / kSecondsPerDay;
  // Division truncates toward zero, so a negative interval leaves a negative rest. The check below
  // carries into days the one midnight the rest crosses: at 23:00 with +7200 s, second is 90000,
  // so days becomes 1 and rest becomes -79200, which lands on 01:00 the next day.
  LONGLONG rest = seconds % kSecondsPerDay;
  const LONGLONG second = SecondOfDay(date) + rest;
  if (second < 0) {
    --days;
    rest += kSecondsPerDay;
  } else if (second >= kSecondsPerDay) {
    ++days;
    rest -= kSecondsPerDay;
  }
  // Range-checked by day number before date is touched, so a refused move leaves it as it was.
  const LONGLONG target = CMyDate::DayNumber(date.GetYear(), date.GetMonth(), date.GetDay()) + days;
  if (target < CMyDate::DayNumber(kFirstYear, 1, 1) || target > CMyDate::DayNumber(kLastYear, 12, 31)) {
    MessageBox(L"The result lies outside the years 1 to 9999.", nullptr, MB_OK);
    return FALSE;
  }
  // AddDays changes date in place, while AddSeconds returns the result, hence the assignment.
  date.AddDays(static_cast<int>(days));
  date = date.AddSeconds(static_cast<int>(rest));
  return TRUE;
}
