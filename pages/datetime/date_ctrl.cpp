/*
 * Holds a field's value as a Gregorian and a lunar date and shows one of them in a 13-cell text
 * row. SetSolarDate and SetLunarDate store a value and write the row through WriteCells. A typed
 * digit goes InputChar, TypeInto, ShowTypedCells, UpdateFromCells: the cells are read back into
 * the value, or the date is marked waiting. CheckTypedDate settles a waiting date when entry ends,
 * is read or is toggled. The row exists only after OnCreate; before that the setters just store
 * the value and OnCreate shows it.
 */
#include "pages/datetime/date_ctrl.h"

#include "common/app_environment.h"
#include "pages/datetime/date_field_rules.h"

namespace {

// Widths at scale 1; the last cell is scale x width - 1 so the row ends one pixel short of the
// field's edge at every scale.
constexpr int kPortraitWidths[DATE_FIELD_CELL_COUNT] = {40, 8, 20, 9, 20, 9, 40, 8, 20, 8, 20, 8, 21};
constexpr int kLandscapeWidths[DATE_FIELD_CELL_COUNT] = {54, 10, 27, 10, 27, 10, 55, 10, 27, 10, 27, 10, 28};
// Placeholders shown until a value is written; the odd cells are fixed separators.
constexpr const wchar_t* kInitialTexts[DATE_FIELD_CELL_COUNT] = {L"DoW", L"-",  L"mm", L"/",  L"dd", L"/", L"yyyy",
                                                                 L"-",   L"hh", L":",  L"mm", L":",  L"ss"};
// Only the even cells from 2 on take digits; the weekday and separators never do.
constexpr bool kEditableWithTime[DATE_FIELD_CELL_COUNT] = {false, false, true,  false, true,  false, true,
                                                           false, true,  false, true,  false, true};
constexpr bool kEditableDateOnly[DATE_FIELD_CELL_COUNT] = {false, false, true,  false, true,  false, true,
                                                           false, false, false, false, false, false};
// Digits per cell, -1 for cells that take none; the date-only row allows none in the time of day.
constexpr int kMaximaWithTime[DATE_FIELD_CELL_COUNT] = {-1, -1, 2, -1, 2, -1, 4, -1, 2, -1, 2, -1, 2};
constexpr int kMaximaDateOnly[DATE_FIELD_CELL_COUNT] = {-1, -1, 2, -1, 2, -1, 4, -1, -1, -1, -1, -1, -1};
constexpr int kYearWidth = 4;
// The "-" before the hour; from here on the picker's row gets zero width.
constexpr int kTimeOfDayFirstCell = 7;

constexpr COLORREF kActiveBk = RGB(240, 244, 232);
constexpr COLORREF kBk = RGB(208, 212, 208);
constexpr COLORREF kSelFill = RGB(49, 107, 197);
constexpr COLORREF kSelText = RGB(255, 255, 255);
constexpr int kFontHeight = 18;

}  // namespace

// Any other text, an empty one included, gives day first.
int DateOrderOfOutputMode(const CString& outputMode) {
  return outputMode == L"United States" ? DATE_ORDER_MONTH_FIRST : DATE_ORDER_DAY_FIRST;
}

CDateFieldCtrl::CDateFieldCtrl(bool withTimeOfDay) : m_bWithTimeOfDay(withTimeOfDay) {}

// The row's look, widths and cell rules are set first, then the placeholder texts are laid in, and
// only then is the stored value written; WriteCells does nothing until the full row is there.
int CDateFieldCtrl::OnCreate(LPCREATESTRUCT cs) {
  SetBorderWidth(0);
  SetBorderColor(0);
  SetActiveBkColor(kActiveBk);
  SetBkColor(kBk);
  SetTextColor(0);
  SetSelTextColor(kSelText);
  SetSelFillColor(kSelFill);
  SetFont(L"Tahoma", kFontHeight * g_ScreenScale);
  SetTextFormat(DT_CENTER);
  SetZeroPad(true);
  RecalcLayout();
  SetEditable(m_bWithTimeOfDay ? kEditableWithTime : kEditableDateOnly, DATE_FIELD_CELL_COUNT);
  SetMaxDigits(m_bWithTimeOfDay ? kMaximaWithTime : kMaximaDateOnly, DATE_FIELD_CELL_COUNT);
  m_CellTexts.clear();
  for (int i = 0; i < DATE_FIELD_CELL_COUNT; ++i) AddField(i, kInitialTexts[i]);
  SetActive(false);
  if (m_bSolar)
    SetSolarDate(m_SolarDate);
  else
    SetLunarDate(m_LunarDate);
  return CKBDateTimeCtrl::OnCreate(cs);
}

void CDateFieldCtrl::RecalcLayout() {
  const bool landscape = GetScreenOrientation() == SCREEN_LANDSCAPE;
  const int* base = landscape ? kLandscapeWidths : kPortraitWidths;
  int widths[DATE_FIELD_CELL_COUNT];
  for (int i = 0; i < DATE_FIELD_CELL_COUNT; ++i) widths[i] = base[i] * g_ScreenScale;
  // Portrait at scale 2: the cells sum to 462 pixels, and this makes the row 461.
  widths[DATE_FIELD_CELL_COUNT - 1] -= 1;
  if (!m_bWithTimeOfDay)
    for (int i = kTimeOfDayFirstCell; i < DATE_FIELD_CELL_COUNT; ++i) widths[i] = 0;
  SetFieldWidths(widths, DATE_FIELD_CELL_COUNT);
}

// ---- The value ----------------------------------------------------------------------------------

void CDateFieldCtrl::WriteCells(int year, int month, int day, bool leap, int hour, int minute, int second,
                                const CString& weekday) {
  // Without the full row only the members hold the value; OnCreate writes it later.
  if (!HasRow()) return;
  m_CellTexts[DATE_CELL_WEEKDAY] = weekday;
  m_CellTexts[DayCell()] = DateCellText(day, 2);
  // The month cell is always written through LunarMonthCellText; with leap false it is the plain
  // two-digit form, as for a solar date.
  m_CellTexts[MonthCell()] = LunarMonthCellText(month, leap);
  m_CellTexts[DATE_CELL_YEAR] = DateCellText(year, kYearWidth);
  m_CellTexts[DATE_CELL_HOUR] = DateCellText(hour, 2);
  m_CellTexts[DATE_CELL_MINUTE] = DateCellText(minute, 2);
  m_CellTexts[DATE_CELL_SECOND_OF_MINUTE] = DateCellText(second, 2);
}

void CDateFieldCtrl::SetSolarDate(CMyDate date) {
  m_SolarDate = date;
  // The row is about to hold a whole date, so nothing waits any more.
  m_bDateWaiting = false;
  WriteCells(date.GetYear(), date.GetMonth(), date.GetDay(), false, date.GetHour(), date.GetMinute(),
             date.GetSecond(), date.GetDayName());
  m_bSolar = true;
  Invalidate(TRUE);
}

void CDateFieldCtrl::SetLunarDate(CMyLunarDate date) {
  m_LunarDate = date;
  m_bDateWaiting = false;
  WriteCells(date.GetYear(), date.GetMonth(), date.GetDay(), date.IsLeapMonth() != FALSE, date.GetHour(),
             date.GetMinute(), date.GetSecond(), WeekdayNameSundayZero(date.GetDayOfWeek()));
  m_bSolar = false;
  Invalidate(TRUE);
}

// A waiting typed date is clamped first; when Validate then returns true the row is written again
// from the value.
CMyDate CDateFieldCtrl::GetSolarDate() {
  CheckTypedDate();
  if (m_SolarDate.Validate()) SetSolarDate(m_SolarDate);
  return m_SolarDate;
}

CMyLunarDate CDateFieldCtrl::GetLunarDate() {
  CheckTypedDate();
  // A round trip through the solar calendar normalises the lunar value before it is shown.
  CMyDate solar = CMyDateConvert::LunarToSolar(m_LunarDate);
  if (solar.Validate()) {
    m_LunarDate = CMyDateConvert::SolarToLunar(solar);
    SetLunarDate(m_LunarDate);
  }
  return m_LunarDate;
}

void CDateFieldCtrl::SetToday(bool solar) {
  m_bSolar = solar;
  if (solar) {
    m_SolarDate.SetToNow();
    SetSolarDate(m_SolarDate);
  } else {
    SetLunarDate(CMyDateConvert::SolarToLunar(CMyDate()));
  }
}

// The getters run CheckTypedDate, so a waiting date is settled in the calendar it was typed in
// before it is converted.
void CDateFieldCtrl::ToggleCalendar() {
  // Read (and so checked) in the calendar shown before the switch.
  if (m_bSolar) {
    m_LunarDate = CMyDateConvert::SolarToLunar(GetSolarDate());
    SetLunarDate(m_LunarDate);
  } else {
    m_SolarDate = CMyDateConvert::LunarToSolar(GetLunarDate());
    SetSolarDate(m_SolarDate);
  }
}

void CDateFieldCtrl::ToggleDateOrder() {
  // Must come before the swap: afterwards DayCell and MonthCell name each other's cell, and a
  // waiting date would be read with day and month crossed.
  CheckTypedDate();
  m_nDateOrder = m_nDateOrder == DATE_ORDER_MONTH_FIRST ? DATE_ORDER_DAY_FIRST : DATE_ORDER_MONTH_FIRST;
  if (m_bSolar)
    SetSolarDate(m_SolarDate);
  else
    SetLunarDate(m_LunarDate);
}

// ---- Typing -------------------------------------------------------------------------------------

void CDateFieldCtrl::TypeInto(int cell, const CString& digit, int width, int limit) {
  // A cell past the row is ignored.
  if (cell >= static_cast<int>(m_CellTexts.size())) return;
  // A typed number names the ordinary month: the leap mark goes before the digit shifts in.
  CString text = WithoutLeapMark(m_CellTexts[cell]);
  TypeDateCellDigit(text, digit, width, limit);
  m_CellTexts[cell] = text;
}

// In a two-digit cell over the limit only the last digit stays: "03" then 5 gives "35", above 31,
// so "05".
void CDateFieldCtrl::TypeDay(const CString& digit) { TypeInto(DayCell(), digit, 2, 31); }
void CDateFieldCtrl::TypeMonth(const CString& digit) { TypeInto(MonthCell(), digit, 2, 12); }
// A four-digit shift register with no limit: "1980" then 2 gives "9802".
void CDateFieldCtrl::TypeYear(const CString& digit) { TypeInto(DATE_CELL_YEAR, digit, kYearWidth, DATE_CELL_NO_LIMIT); }
void CDateFieldCtrl::TypeHour(const CString& digit) { TypeInto(DATE_CELL_HOUR, digit, 2, 23); }
void CDateFieldCtrl::TypeMinute(const CString& digit) { TypeInto(DATE_CELL_MINUTE, digit, 2, 59); }
void CDateFieldCtrl::TypeSecond(const CString& digit) { TypeInto(DATE_CELL_SECOND_OF_MINUTE, digit, 2, 59); }

void CDateFieldCtrl::ClearCell() {
  if (m_nCurrentCell < 0 || m_nCurrentCell >= static_cast<int>(m_CellTexts.size())) return;
  m_CellTexts[m_nCurrentCell].Empty();
  if (m_nCurrentCell < static_cast<int>(m_CellRects.size())) InvalidateRect(&m_CellRects[m_nCurrentCell], TRUE);
}

void CDateFieldCtrl::InputChar(const CString& digit) {
  const int cell = m_nCurrentCell;
  // Only the value cells of this row take digits (the picker's time cells are not among them).
  if (IsEditableCell(cell) && HasRow()) {
    // The first digit after entering a cell replaces its text instead of shifting into it.
    if (m_bFreshEntry) {
      ClearCell();
      m_bFreshEntry = false;
    }
    if (cell == DayCell())
      TypeDay(digit);
    else if (cell == MonthCell())
      TypeMonth(digit);
    else if (cell == DATE_CELL_YEAR)
      TypeYear(digit);
    else if (cell == DATE_CELL_HOUR)
      TypeHour(digit);
    else if (cell == DATE_CELL_MINUTE)
      TypeMinute(digit);
    else if (cell == DATE_CELL_SECOND_OF_MINUTE)
      TypeSecond(digit);
  }
  // Runs even when no digit was taken, so the row and its weekday stay in step with the cells.
  ShowTypedCells();
}

bool CDateFieldCtrl::SwitchLeapMonth() {
  // Only a lunar date whose day, month or year cell is current; the picker's solar row never
  // changes here.
  if (m_bSolar || !HasRow() || !IsDateCell(m_nCurrentCell)) return false;
  CString& month = m_CellTexts[MonthCell()];
  // Adds the mark or takes it off; whether it names a real leap month is decided when the cells
  // are read back.
  month = CellMarksLeapMonth(month) ? WithoutLeapMark(month) : month + DATE_LEAP_MONTH_MARK;
  ShowTypedCells();
  return true;
}

void CDateFieldCtrl::ShowTypedCells() {
  UpdateFromCells();
  // A date is written back whole (a cell emptied by Back shows its zeros again); a date still
  // being typed shows what was typed.
  if (!m_bDateWaiting) {
    if (m_bSolar)
      SetSolarDate(m_SolarDate);
    else
      SetLunarDate(m_LunarDate);
  }
  Invalidate(TRUE);
}

int CDateFieldCtrl::CellNumber(int cell) const {
  // A cell past the row reads as 0.
  return cell < static_cast<int>(m_CellTexts.size()) ? ReadDateCell(m_CellTexts[cell]) : 0;
}

CDateFieldCtrl::TypedCells CDateFieldCtrl::ReadCells() const {
  return TypedCells{CellNumber(DATE_CELL_YEAR),
                    CellNumber(MonthCell()),
                    CellNumber(DayCell()),
                    CellNumber(DATE_CELL_HOUR),
                    CellNumber(DATE_CELL_MINUTE),
                    CellNumber(DATE_CELL_SECOND_OF_MINUTE),
                    !m_bSolar && CellMarksLeapMonth(m_CellTexts[MonthCell()])};
}

std::optional<CMyLunarDate> CDateFieldCtrl::LunarDateOf(const TypedCells& typed) const {
  // A lunar month has at most 30 days; 0 from an empty or half-typed cell fails here.
  if (typed.month < 1 || typed.month > 12 || typed.day < 1 || typed.day > 30) return std::nullopt;
  if (!CMyDateConvert::HasLunarMonth(typed.year, typed.month, typed.leap ? TRUE : FALSE)) return std::nullopt;
  // A day past the end of its month comes back as a day of the next month; a day that comes back
  // before year 1 lies before the days the fields hold.
  const CMyDate solar = CMyDateConvert::LunarToSolar(
      CMyLunarDate(typed.year, typed.month, typed.day, 0, typed.hour, typed.minute, typed.second, typed.leap ? 1 : 0));
  const CMyLunarDate back = CMyDateConvert::SolarToLunar(solar);
  // A day 30 in a 29-day month comes back as day 1 of the next month, so the mismatch leaves the
  // date waiting.
  if (solar.GetYear() < 1 || back.GetYear() != typed.year || back.GetMonth() != typed.month ||
      back.GetDay() != typed.day)
    return std::nullopt;
  return back;
}

void CDateFieldCtrl::UpdateFromCells() {
  if (!HasRow()) return;
  const TypedCells t = ReadCells();
  if (m_bSolar) {
    // While a year is typed, "0001" with 29 February gives DaysInMonth(1, 2) = 28, so the date
    // waits instead of moving the day.
    m_bDateWaiting =
        t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > CMyDate::DaysInMonth(t.year, t.month);
    if (!m_bDateWaiting) m_SolarDate.SetDateTime(t.year, t.month, t.day, t.hour, t.minute, t.second);
    m_CellTexts[DATE_CELL_WEEKDAY] =
        m_bDateWaiting ? CString() : WeekdayNameSundayZero(m_SolarDate.GetDayOfWeek(TRUE));
  } else {
    const std::optional<CMyLunarDate> date = LunarDateOf(t);
    m_bDateWaiting = !date;
    if (date) m_LunarDate = *date;
    m_CellTexts[DATE_CELL_WEEKDAY] = m_bDateWaiting ? CString() : WeekdayNameSundayZero(m_LunarDate.GetDayOfWeek());
  }
}

void CDateFieldCtrl::CheckTypedDate() {
  // Nothing is waiting, or there are no cells to read: the value already stands.
  if (!m_bDateWaiting || !HasRow()) {
    m_bDateWaiting = false;
    return;
  }
  const TypedCells t = ReadCells();
  if (m_bSolar) {
    CMyDate date;
    // SetDateTime keeps the typed numbers and Validate clamps them, so 31 April becomes a real
    // date.
    date.SetDateTime(t.year, t.month, t.day, t.hour, t.minute, t.second);
    date.Validate();
    SetSolarDate(date);
    return;
  }
  // A leap mark on a month that is not the leap month of its year names the ordinary month; a
  // day past the month's end runs on into the next month.
  const bool leap = t.leap && CMyDateConvert::HasLunarMonth(t.year, t.month, TRUE);
  CMyDate solar =
      CMyDateConvert::LunarToSolar(CMyLunarDate(t.year, t.month, t.day, 0, t.hour, t.minute, t.second, leap ? 1 : 0));
  solar.Validate();
  SetLunarDate(CMyDateConvert::SolarToLunar(solar));
}

void CDateFieldCtrl::OnEntryMoved() {
  // Moves among the day, month and year cells of an active field keep the typed date as it is, so
  // typing in cell order never changes a day already typed.
  if (!m_bActive || !IsDateCell(m_nCurrentCell)) CheckTypedDate();
}

void CDateFieldCtrl::OnDestroy() {
  // The object keeps the value for the next window: the date typed so far is put right first.
  CheckTypedDate();
  CKBDateTimeCtrl::OnDestroy();
}

// ---- The picker ---------------------------------------------------------------------------------

int CDatePicker::OnCreate(LPCREATESTRUCT cs) {
  const int result = CDateFieldCtrl::OnCreate(cs);
  // Set after the base OnCreate so the first date cell, not whatever the base left, is current.
  m_nCurrentCell = DATE_CELL_FIRST;
  return result;
}

void CDatePicker::OnKeyUp(UINT key, UINT repeat, UINT flags) {
  if (key == VK_RETURN) {
    // The dialog reads the value from the object once the field's window is gone.
    DestroyWindow();
    return;
  }
  CDateFieldCtrl::OnKeyUp(key, repeat, flags);
}
