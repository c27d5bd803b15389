// CDateWnd: the "Date calculator" page of the date and time mode. Two date-and-time fields, From
// and To (each in the solar or the lunar calendar), and between them an Interval duration; from
// any two the page computes the third. The keypad, keys, taps and painting are shared with the
// time calculator (CKeypadPageWnd); this page adds its fields, the calendars, "now" and the
// three computations.
#pragma once

#include "common/my_date.h"
#include "pages/datetime/date_ctrl.h"
#include "pages/datetime/keypad_page_wnd.h"
#include "pages/datetime/time_ctrl.h"

// Buttons of the date page.
constexpr int DATE_BUTTON_FROM_NOW = 5;
constexpr int DATE_BUTTON_FROM_CALENDAR = 6;
constexpr int DATE_BUTTON_COMPUTE_FROM = 7;
constexpr int DATE_BUTTON_FROM_FIELD = 8;
constexpr int DATE_BUTTON_INTERVAL_MODE = 10;
constexpr int DATE_BUTTON_COMPUTE_INTERVAL = 11;
constexpr int DATE_BUTTON_INTERVAL_FIELD = 12;
constexpr int DATE_BUTTON_TO_NOW = 14;
constexpr int DATE_BUTTON_TO_CALENDAR = 15;
constexpr int DATE_BUTTON_COMPUTE_TO = 16;
constexpr int DATE_BUTTON_TO_FIELD = 17;
constexpr int DATE_BUTTON_FIRST_DIGIT = 18;
constexpr int DATE_BUTTON_BACK = 28;
constexpr UINT DATE_FROM_FIELD_ID = 1236;
constexpr UINT DATE_INTERVAL_FIELD_ID = 1237;
constexpr UINT DATE_TO_FIELD_ID = 1238;
// Icons of the calendar buttons.
constexpr int DATE_ICON_LUNAR = 1;
constexpr int DATE_ICON_SOLAR = 2;

class CDateWnd : public CKeypadPageWnd {
 public:
  CDateWnd();
  ~CDateWnd() override;

  // Entries 6 and 15 of the table held so far go back to solar before the new table is held.
  void SetButtonIcons(int* icons) override;
  void RecalcLayout() override;

  // ---- The page's actions ----
  void ComputeInterval();
  void ComputeTo();
  void ComputeFrom();
  void ToggleFromCalendar();
  void ToggleToCalendar();
  void ShowTimeCalculator() { ShowOtherPage(); }
  void ClearActiveCell() override;

  // A field's value as a Gregorian date (a lunar field is converted).
  CMyDate ReadSolar(CDateCtrl& field);
  // Shows a Gregorian result in the field's own calendar.
  void WriteSolar(CDateCtrl& field, const CMyDate& date);

  // Each field keeps the calendar it shows; the page asks it rather than keep a copy.
  bool IsFromLunar() const { return !m_wndFrom.IsSolar(); }
  bool IsToLunar() const { return !m_wndTo.IsSolar(); }

  CTimeCtrl m_wndInterval;
  CDateCtrl m_wndFrom;
  CDateCtrl m_wndTo;

 protected:
  CKBDateTimeCtrl& Field(int index) override;
  BOOL CreateFields() override;
  void LayoutFields() override;
  void TypeIntoField(int field, const CString& digit) override;
  BOOL RunPageAction(int button) override;
  bool HoldClearsActiveField() const override { return m_nActiveField == KEYPAD_FIELD_INTERVAL; }
  void ClearActiveField() override;
  // On a lunar date, the action key switches its month between the ordinary and the leap month.
  void PressField(int field) override;
  void OnDestroy() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // Applies a signed number of seconds to a date; FALSE (date unchanged) when the result would
  // leave the years the date fields can show.
  BOOL MoveDate(CMyDate& date, LONGLONG seconds);
  void ShowCalendarIcons();
  void SetFromToNow();
  void SetToToNow();
  void CycleIntervalMode();
  void OnDateFormatChanged();
};
