// The date fields: CDateCtrl, the weekday, date and time-of-day row of the date calculator, and
// CDatePicker, the same row cut to the date for the date picker dialog.
//
// The row is "DoW - mm / dd / yyyy - hh : mm : ss"; day and month swap places by the date order
// (0 month first, 1 day first). The field holds its value as a Gregorian date and as a lunar
// date and shows one of them. It keeps the shown value normalised: after every typed digit the
// cells are read back, the value is rebuilt (clamped to a real Gregorian date, or taken through
// the solar calendar and back for a lunar one) and every cell is written again from it. The
// lunar leap-month flag is carried but never shown; a value typed in lunar cells is always in
// the ordinary month of its number.
#pragma once

#include "common/my_date.h"
#include "pages/datetime/kb_date_time_ctrl.h"
#include "pages/datetime/lunar_calendar.h"

// The cells of the row.
constexpr int DATE_FIELD_CELL_COUNT = 13;
constexpr int DATE_CELL_WEEKDAY = 0;
constexpr int DATE_CELL_FIRST = 2;   // month (order 0) or day (order 1)
constexpr int DATE_CELL_SECOND = 4;  // day (order 0) or month (order 1)
constexpr int DATE_CELL_YEAR = 6;
constexpr int DATE_CELL_HOUR = 8;
constexpr int DATE_CELL_MINUTE = 10;
constexpr int DATE_CELL_SECOND_OF_MINUTE = 12;

constexpr int DATE_ORDER_MONTH_FIRST = 0;  // "United States"
constexpr int DATE_ORDER_DAY_FIRST = 1;    // "European"

// The date order of an output convention: month first under "United States", else day first.
int DateOrderOfOutputMode(const CString& outputMode);

// What the two fields share: the value, the cell rules and the look. `withTimeOfDay` false
// gives the picker's row, whose time cells have no width and take no digits.
class CDateFieldCtrl : public CKBDateTimeCtrl {
 public:
  explicit CDateFieldCtrl(bool withTimeOfDay);

  // Any order other than 0 is taken as day first.
  void SetDateOrder(int order) { m_nDateOrder = order == DATE_ORDER_MONTH_FIRST ? 0 : 1; }
  int GetDateOrder() const { return m_nDateOrder; }
  void ToggleDateOrder();

  void SetSolarDate(CMyDate date);
  void SetLunarDate(CMyLunarDate date);
  // The Gregorian value, clamped first (a clamped value is shown).
  CMyDate GetSolarDate();
  // The lunar value, first taken to the solar calendar: a date that needed clamping there comes
  // back normalised and is shown.
  CMyLunarDate GetLunarDate();
  bool IsSolar() const { return m_bSolar; }
  void SetToday(bool solar);
  void ToggleCalendar();

  // Types one digit into the current cell, rebuilds the value and rewrites the row.
  void InputChar(const CString& digit);
  // Empties the current cell's text (the value is rebuilt with the next digit).
  void ClearCell();
  // Reads the cells back into the shown value and renames the weekday; other cells keep their
  // text.
  void UpdateFromCells();

  // Writes the cell widths for the current screen orientation.
  void RecalcLayout();

  int m_nDateOrder = DATE_ORDER_DAY_FIRST;
  bool m_bSolar = true;
  CMyDate m_SolarDate;
  CMyLunarDate m_LunarDate;

 protected:
  int OnCreate(LPCREATESTRUCT cs) override;

 private:
  void WriteCells(int year, int month, int day, int hour, int minute, int second, const CString& weekday);
  void TypeDay(const CString& digit);
  void TypeMonth(const CString& digit);
  void TypeYear(const CString& digit);
  void TypeHour(const CString& digit);
  void TypeMinute(const CString& digit);
  void TypeSecond(const CString& digit);
  void TypeInto(int cell, const CString& digit, int width, int limit);
  int DayCell() const { return m_nDateOrder == DATE_ORDER_MONTH_FIRST ? DATE_CELL_SECOND : DATE_CELL_FIRST; }
  int MonthCell() const { return m_nDateOrder == DATE_ORDER_MONTH_FIRST ? DATE_CELL_FIRST : DATE_CELL_SECOND; }
  int CellNumber(int cell) const;
  bool HasRow() const { return static_cast<int>(m_CellTexts.size()) >= DATE_FIELD_CELL_COUNT; }

  const bool m_bWithTimeOfDay;
  // The digits typed into cell m_nTypedCell as its rule shaped them, and what the cell showed
  // once the value was rebuilt from them.
  int m_nTypedCell = -1;
  CString m_strTyped;
  CString m_strTypedShown;
};

// The From and To fields of the date calculator.
class CDateCtrl : public CDateFieldCtrl {
 public:
  CDateCtrl() : CDateFieldCtrl(true) {}
};

// The field of the date picker dialog: the date only, solar only, the first date cell current
// once created; Enter closes the field's window.
class CDatePicker : public CDateFieldCtrl {
 public:
  CDatePicker() : CDateFieldCtrl(false) {}

 protected:
  int OnCreate(LPCREATESTRUCT cs) override;
  void OnKeyUp(UINT key, UINT repeat, UINT flags) override;
};
