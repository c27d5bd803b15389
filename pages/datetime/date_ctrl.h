// The date fields: CDateCtrl, the weekday, date and time-of-day row of the date calculator, and
// CDatePicker, the same row cut to the date for the date picker dialog.
//
// The row is "DoW - mm / dd / yyyy - hh : mm : ss"; day and month swap places by the date order
// (0 month first, 1 day first). The field holds its value as a Gregorian date and as a lunar
// date and shows one of them.
//
// A date is typed one cell at a time, so its cells make no date on the way (29 February before
// the leap year is typed, month 00 before its second digit): the cells then keep what was typed,
// the weekday stays empty and the value waits. The typed date is checked - clamped to a real
// Gregorian date, or taken through the solar calendar and back for a lunar one - once its entry
// ends: when the current cell leaves the date for the time of day, when the field stops being
// active, when its window goes, and whenever the value is read. So typing a date in the order of
// its cells never changes a day already typed.
//
// A lunar month cell shows the leap month with the leap mark ("2L"); the action key puts the mark
// on the month of a typed lunar date or takes it off (SwitchLeapMonth). A mark on a month that is
// not the leap month of its year goes when the date is checked.
#pragma once

#include <optional>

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

  // Types one digit into the current cell; when the cells make a date, the value follows them.
  void InputChar(const CString& digit);
  // Empties the current cell's text (the value is rebuilt with the next digit).
  void ClearCell();
  // Reads the cells back: when they make a date it becomes the value and the weekday is named;
  // otherwise the date waits to be checked and the weekday is empty. Other cells keep their text.
  void UpdateFromCells();
  // Puts the typed date right now: the cells' date clamped (or its lunar date normalised) becomes
  // the value and the row is written again from it. Nothing when the cells make a date already.
  void CheckTypedDate();
  // A typed date that is not a date yet.
  bool IsDateWaiting() const { return m_bDateWaiting; }
  // On a lunar date whose day, month or year cell is current: the month becomes its leap month
  // of the same number, or the leap month the ordinary one. FALSE (nothing changed) otherwise.
  bool SwitchLeapMonth();

  // Writes the cell widths for the current screen orientation.
  void RecalcLayout();

  int m_nDateOrder = DATE_ORDER_DAY_FIRST;
  bool m_bSolar = true;
  CMyDate m_SolarDate;
  CMyLunarDate m_LunarDate;

 protected:
  int OnCreate(LPCREATESTRUCT cs) override;
  void OnDestroy() override;
  void OnEntryMoved() override;

 private:
  // The cells as typed: a date, or not yet one.
  struct TypedCells {
    int year, month, day, hour, minute, second;
    bool leap;
  };
  TypedCells ReadCells() const;
  // Reads the cells back after a change and shows the result.
  void ShowTypedCells();
  // The lunar date the cells name when it is one, its month and day as they stand; nothing
  // otherwise.
  std::optional<CMyLunarDate> LunarDateOf(const TypedCells& typed) const;
  void WriteCells(int year, int month, int day, bool leap, int hour, int minute, int second, const CString& weekday);
  void TypeDay(const CString& digit);
  void TypeMonth(const CString& digit);
  void TypeYear(const CString& digit);
  void TypeHour(const CString& digit);
  void TypeMinute(const CString& digit);
  void TypeSecond(const CString& digit);
  void TypeInto(int cell, const CString& digit, int width, int limit);
  int DayCell() const { return m_nDateOrder == DATE_ORDER_MONTH_FIRST ? DATE_CELL_SECOND : DATE_CELL_FIRST; }
  int MonthCell() const { return m_nDateOrder == DATE_ORDER_MONTH_FIRST ? DATE_CELL_FIRST : DATE_CELL_SECOND; }
  bool IsDateCell(int cell) const {
    return cell == DATE_CELL_FIRST || cell == DATE_CELL_SECOND || cell == DATE_CELL_YEAR;
  }
  int CellNumber(int cell) const;
  bool HasRow() const { return static_cast<int>(m_CellTexts.size()) >= DATE_FIELD_CELL_COUNT; }

  const bool m_bWithTimeOfDay;
  bool m_bDateWaiting = false;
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
