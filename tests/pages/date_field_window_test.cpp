// The date field in a window: the row it shows for a value in either date order, digits typed
// into its cells and the value rebuilt and clamped after each one, the lunar calendar, taps and
// arrows, what the owner is told, the picker's cut-down row, and the focused cell's colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "common/settings.h"
#include "pages/datetime/date_ctrl.h"
#include "pages/datetime/date_field_rules.h"
#include "tests/pages/date_field_test_support.h"

namespace {

using controls_test::Received;
using field_test::FieldTest;

// Drives CDateCtrl and CDatePicker through the headless fixture. Each test sets the date order and
// solar value before the window exists, taps cells with TapCell, types with InputChar and reads
// the row back as cell texts joined by "|". Typing only rewrites cell texts. A day that its month
// cannot hold waits, shown with a blank weekday, until the date's entry ends. Entry ends with
// GetSolarDate, GetLunarDate, a move to a time cell, deactivation or window destruction, which
// rebuild and clamp the value. Every tap adds one WM_FIELD_CLICKED to the fixture's clicks vector.
class DateField : public FieldTest {
 protected:
  // The order and the value are set on the field before Create, so the cells made with the window
  // already show them.
  void Make(CDateFieldCtrl& field, const CMyDate& value, int order = DATE_ORDER_DAY_FIRST) {
    field.SetDateOrder(order);
    field.SetSolarDate(value);
    FieldTest::Make(field, L"DateCtrl");
  }
  // Each character goes in as its own one-character CString, as a keypad key would. A string such
  // as "1257" is therefore four separate shift steps.
  static void Type(CDateFieldCtrl& field, const wchar_t* digits) {
    for (const wchar_t* d = digits; *d; ++d) field.InputChar(CString(*d));
  }
  // Only the leading number is read, so a lunar "2L" reads as 2.
  static int ReadNumber(const CDateFieldCtrl& field, int cell) { return ReadDateCell(field.m_CellTexts[cell]); }
};

TEST_P(DateField, RowShowsTheValueInEitherOrderAndTheOrderFollowsTheOutputConvention) {
  CDateCtrl field;
  Make(field, CMyDate(2024, 1, 15, 9, 5, 0));
  // The separators are cells of their own at the odd indices, so the values sit at 2, 4, 6, 8, 10
  // and 12.
  EXPECT_EQ(Row(field), L"Mon|-|15|/|01|/|2024|-|09|:|05|:|00");
  field.ToggleDateOrder();
  EXPECT_EQ(field.GetDateOrder(), DATE_ORDER_MONTH_FIRST);
  EXPECT_EQ(Row(field), L"Mon|-|01|/|15|/|2024|-|09|:|05|:|00");
  EXPECT_TRUE(field.GetSolarDate() == CMyDate(2024, 1, 15, 9, 5, 0)) << "the value is unchanged";

  // g_OutputMode is global, so it is saved here and restored after the loop for the tests that
  // follow.
  const CString saved = g_OutputMode;
  struct Case {
    const wchar_t* mode;
    const wchar_t* row;
  } cases[] = {
      {L"United States", L"Mon|-|01|/|15|/|2024|-|09|:|05|:|00"},
      {L"European", L"Mon|-|15|/|01|/|2024|-|09|:|05|:|00"},
  };
  for (const Case& c : cases) {
    g_OutputMode = c.mode;
    CDateCtrl page;
    // DateOrderOfOutputMode turns the mode name into an order: the United States mode puts the
    // month first and the European mode puts the day first.
    Make(page, CMyDate(2024, 1, 15, 9, 5, 0), DateOrderOfOutputMode(g_OutputMode));
    EXPECT_EQ(Row(page), c.row) << c.mode;
  }
  g_OutputMode = saved;
}

TEST_P(DateField, TypedDigitsShiftThroughTheCellAndADateIsCheckedWhenItsEntryEnds) {
  // "typed" is the row straight after the last digit, and "checked" is the row after GetSolarDate
  // has rebuilt and clamped the date. The cases use 1 where the day comes first and 0 where the
  // month does. Example: "1257" into the day goes 12, then 25, then 57, which is above 31 and
  // becomes 07.
  struct Case {
    const char* what;
    CMyDate start;
    int order;
    int cell;  // tapped before typing
    const wchar_t* digits;
    const wchar_t* typed;    // the row once the digits are in
    const wchar_t* checked;  // once the date is read
  } cases[] = {
      {"the 31st in a month of 30 days waits, then is the 30th", CMyDate(2023, 1, 31, 10, 20, 30), 1, 4, L"4",
       L"|-|31|/|04|/|2023|-|10|:|20|:|30", L"Sun|-|30|/|04|/|2023|-|10|:|20|:|30"},
      {"29 in February of a common year waits, then is the 28th", CMyDate(2023, 2, 10, 10, 20, 30), 1, 2, L"29",
       L"|-|29|/|02|/|2023|-|10|:|20|:|30", L"Tue|-|28|/|02|/|2023|-|10|:|20|:|30"},
      {"29 in February of a leap year is a date at once", CMyDate(2024, 2, 10, 10, 20, 30), 1, 2, L"29",
       L"Thu|-|29|/|02|/|2024|-|10|:|20|:|30", L"Thu|-|29|/|02|/|2024|-|10|:|20|:|30"},
      {"the day keeps its last two digits; 57 is above 31 and becomes 07", CMyDate(2023, 1, 10, 10, 20, 30), 1, 2,
       L"1257", L"Sat|-|07|/|01|/|2023|-|10|:|20|:|30", L"Sat|-|07|/|01|/|2023|-|10|:|20|:|30"},
      {"an hour of 29 becomes 09", CMyDate(2023, 1, 10, 10, 20, 30), 1, 8, L"29",
       L"Tue|-|10|/|01|/|2023|-|09|:|20|:|30", L"Tue|-|10|/|01|/|2023|-|09|:|20|:|30"},
      {"minute and second stop at 59", CMyDate(2023, 1, 10, 10, 20, 30), 1, 12, L"67",
       L"Tue|-|10|/|01|/|2023|-|10|:|20|:|07", L"Tue|-|10|/|01|/|2023|-|10|:|20|:|07"},
      {"month 00 waits for its second digit, else is January", CMyDate(2023, 3, 10, 10, 20, 30), 1, 4, L"0",
       L"|-|10|/|00|/|2023|-|10|:|20|:|30", L"Tue|-|10|/|01|/|2023|-|10|:|20|:|30"},
      {"day 00 waits, else is the 1st", CMyDate(2023, 3, 10, 10, 20, 30), 1, 2, L"0",
       L"|-|00|/|03|/|2023|-|10|:|20|:|30", L"Wed|-|01|/|03|/|2023|-|10|:|20|:|30"},
      {"month first: the first cell is the month", CMyDate(2023, 1, 10, 10, 20, 30), 0, 2, L"3",
       L"Fri|-|03|/|10|/|2023|-|10|:|20|:|30", L"Fri|-|03|/|10|/|2023|-|10|:|20|:|30"},
      {"month first: 13 in the month becomes 03", CMyDate(2023, 1, 10, 10, 20, 30), 0, 2, L"13",
       L"Fri|-|03|/|10|/|2023|-|10|:|20|:|30", L"Fri|-|03|/|10|/|2023|-|10|:|20|:|30"},
      {"a tap on a separator types into the value before it", CMyDate(2023, 1, 10, 10, 20, 30), 1, 5, L"12",
       L"Sun|-|10|/|12|/|2023|-|10|:|20|:|30", L"Sun|-|10|/|12|/|2023|-|10|:|20|:|30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CDateCtrl field;
    Make(field, c.start, c.order);
    field.SetActive(true);
    TapCell(field, c.cell);
    Type(field, c.digits);
    EXPECT_EQ(Row(field), c.typed);
    // Called for its side effect: reading the value ends the entry, so a waiting day is clamped to
    // its month's last day and the weekday is filled in. For example, 31 with month 04 becomes Sun
    // 30.
    field.GetSolarDate();
    EXPECT_EQ(Row(field), c.checked);
    field.DestroyWindow();
  }
}

// A date typed cell by cell, in any order of its three cells and either date order, is the date
// typed: no day is clamped by a month or year that is still to come.
TEST_P(DateField, ADateTypedInAnyOrderOfItsCellsKeepsTheDayTyped) {
  // A date to reach and its weekday; every order of typing its three cells, in both date orders,
  // must end on exactly this date.
  struct Target {
    const char* what;
    int year, month, day;
    const wchar_t* weekday;
  } targets[] = {
      {"29 February of a leap year, typed over a common year", 2000, 2, 29, L"Tue"},
      {"29 February of a leap century", 1600, 2, 29, L"Tue"},
      {"the 31st, typed over April", 2001, 1, 31, L"Wed"},
      {"the last day of a year", 1999, 12, 31, L"Fri"},
  };
  const int orders[] = {DATE_ORDER_MONTH_FIRST, DATE_ORDER_DAY_FIRST};
  for (const Target& t : targets) {
    for (int order : orders) {
      // Day and month swap between the first and second value cells with the date order, while the
      // year cell stays the same in both.
      const int dayCell = order == DATE_ORDER_MONTH_FIRST ? DATE_CELL_SECOND : DATE_CELL_FIRST;
      const int monthCell = order == DATE_ORDER_MONTH_FIRST ? DATE_CELL_FIRST : DATE_CELL_SECOND;
      int cells[] = {DATE_CELL_FIRST, DATE_CELL_SECOND, DATE_CELL_YEAR};
      // next_permutation steps through the other orders of the three cells until it wraps back to
      // the sorted order and returns false.
      do {
        SCOPED_TRACE(testing::Message() << t.what << ", order " << order << ", cells " << cells[0] << cells[1]
                                        << cells[2]);
        CDateCtrl field;
        // The start date is 30 April of a common year, so a day of 29 or 31 typed before its month
        // or year would be lost if the date were checked early.
        Make(field, CMyDate(2023, 4, 30, 10, 20, 30), order);
        field.SetActive(true);
        for (int cell : cells) {
          TapCell(field, cell);
          CString digits;
          // Every digit the cell holds is typed, so each cell is fully shifted over whatever it
          // showed before.
          if (cell == dayCell) digits.Format(L"%02d", t.day);
          if (cell == monthCell) digits.Format(L"%02d", t.month);
          if (cell == DATE_CELL_YEAR) digits.Format(L"%04d", t.year);
          Type(field, digits.GetString());
        }
        EXPECT_EQ(ReadNumber(field, dayCell), t.day) << "the day as typed";
        // Moving to a time cell ends the date's entry, which is where a waiting day would be
        // checked.
        TapCell(field, DATE_CELL_HOUR);  // on to the time of day: the date is complete
        EXPECT_TRUE(field.GetSolarDate() == CMyDate(t.year, t.month, t.day, 10, 20, 30));
        EXPECT_EQ(field.m_CellTexts[DATE_CELL_WEEKDAY], t.weekday);
        field.DestroyWindow();
      } while (std::next_permutation(std::begin(cells), std::end(cells)));
    }
  }
}

TEST_P(DateField, ADateThatIsNoDateIsPutRightWhenItsEntryEndsWhicheverWay) {
  struct Case {
    const char* what;
    // Each way of ending the entry is a callback run on the field once it holds the impossible 31
    // April.
    std::function<void(CDateCtrl&)> end;
  } cases[] = {
      {"Right from the year to the hour", [](CDateCtrl& f) { KeyUp(f, VK_RIGHT); }},
      {"a tap on the minute", [](CDateCtrl& f) { TapCell(f, DATE_CELL_MINUTE); }},
      {"the field made inactive", [](CDateCtrl& f) { f.SetActive(false); }},
      {"the window closed", [](CDateCtrl& f) { f.DestroyWindow(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CDateCtrl field;
    Make(field, CMyDate(2024, 1, 31, 10, 20, 30), DATE_ORDER_DAY_FIRST);
    field.SetActive(true);
    TapCell(field, DATE_CELL_SECOND);
    // The day is still 31 from the start value, so typing 04 into the month makes 31 April, which
    // waits and is not clamped.
    Type(field, L"04");
    TapCell(field, DATE_CELL_YEAR);
    Type(field, L"2024");
    EXPECT_TRUE(field.IsDateWaiting()) << "31 April";
    EXPECT_EQ(Row(field), L"|-|31|/|04|/|2024|-|10|:|20|:|30");
    c.end(field);
    EXPECT_FALSE(field.IsDateWaiting());
    // A closed window has no row to read, but its value must still have been put right.
    if (field.m_hWnd) {
      EXPECT_EQ(Row(field), L"Tue|-|30|/|04|/|2024|-|10|:|20|:|30");
    }
    // m_SolarDate is read directly because calling GetSolarDate would itself end the entry.
    EXPECT_TRUE(field.m_SolarDate == CMyDate(2024, 4, 30, 10, 20, 30));
    field.DestroyWindow();
  }
  // Moving between the day, month and year cells is not an end.
  CDateCtrl field;
  Make(field, CMyDate(2024, 1, 31, 10, 20, 30), DATE_ORDER_DAY_FIRST);
  field.SetActive(true);
  TapCell(field, DATE_CELL_SECOND);
  Type(field, L"02");
  // Right and Left stay among the date cells here, so 31 February is still shown unclamped with a
  // blank weekday.
  for (UINT key : {VK_RIGHT, VK_LEFT, VK_LEFT}) KeyUp(field, key);
  TapCell(field, DATE_CELL_YEAR);
  EXPECT_EQ(Row(field), L"|-|31|/|02|/|2024|-|10|:|20|:|30");
}

TEST_P(DateField, YearCellIsAFourDigitShiftRegisterAndYearZeroBecomesOne) {
  CDateCtrl field;
  Make(field, CMyDate(2023, 1, 31, 0, 0, 0));
  TapCell(field, DATE_CELL_YEAR);
  std::vector<std::wstring> shown;
  for (const wchar_t* d : {L"2", L"0", L"2", L"4"}) {
    field.InputChar(d);
    shown.push_back(field.m_CellTexts[DATE_CELL_YEAR].GetString());
  }
  EXPECT_EQ(shown, (std::vector<std::wstring>{L"0002", L"0020", L"0202", L"2024"}));
  EXPECT_TRUE(field.GetSolarDate() == CMyDate(2024, 1, 31, 0, 0, 0));

  // The year cell is still current, so four zeros shift 2024 out completely.
  Type(field, L"0000");
  EXPECT_EQ(field.m_CellTexts[DATE_CELL_YEAR], L"0000");
  // Reading the value clamps year 0 to 1 and rewrites the cell.
  EXPECT_EQ(field.GetSolarDate().GetYear(), 1) << "read out, year 0 is clamped";
  EXPECT_EQ(field.m_CellTexts[DATE_CELL_YEAR], L"0001") << "and the clamped value is shown";
}

TEST_P(DateField, ArrowsAppendToTheNextCellAndWithoutACurrentCellNothingIsTyped) {
  CDateCtrl field;
  Make(field, CMyDate(2023, 1, 10, 10, 20, 30));
  // m_nCurrentCell starts at -1, so a digit has no cell to go into and is dropped.
  field.InputChar(L"5");
  EXPECT_EQ(Row(field), L"Tue|-|10|/|01|/|2023|-|10|:|20|:|30") << "no cell is current yet";
  EXPECT_EQ(field.m_nCurrentCell, -1);

  TapCell(field, DATE_CELL_FIRST);
  field.InputChar(L"1");
  // The arrow moves to the month cell without starting it fresh, so the next digit is appended to
  // "01" and gives 12.
  KeyUp(field, VK_RIGHT);
  EXPECT_EQ(field.m_nCurrentCell, DATE_CELL_SECOND);
  field.InputChar(L"2");  // appended to "01": December
  EXPECT_EQ(Row(field), L"Fri|-|01|/|12|/|2023|-|10|:|20|:|30");

  // Indices as in the row: values at 2 to 12 by twos with separators between them, and 4 is the
  // month. VK_F8 and VK_F9 are the keys the cases call star and pound.
  struct Case {
    const char* what;
    UINT key;
    int from;
    int to;
  } cases[] = {
      {"Right from the seconds wraps to the first value", VK_RIGHT, 12, 2},
      {"Left from the first value wraps to the seconds", VK_LEFT, 2, 12},
      {"Right skips the separator", VK_RIGHT, 6, 8},
      {"Left skips the separator", VK_LEFT, 8, 6},
      {"Right with no current cell goes to the first value", VK_RIGHT, -1, 2},
      {"star changes nothing", VK_F8, 4, 4},
      {"pound changes nothing", VK_F9, 4, 4},
  };
  for (const Case& c : cases) {
    field.m_nCurrentCell = c.from;
    KeyUp(field, c.key);
    EXPECT_EQ(field.m_nCurrentCell, c.to) << c.what;
  }
  // The one click came from the tap on the first cell; none of the key-ups added another.
  EXPECT_TRUE(clicks.size() == 1u) << "keys tell the owner nothing";
}

TEST_P(DateField, TapsPickAValueCellSetFreshEntryAndTellTheOwner) {
  CDateCtrl field;
  Make(field, CMyDate(2023, 1, 10, 10, 20, 30));
  field.SetActive(true);
  // A tap on the weekday or on a separator picks the value before it, or the first value when
  // there is none before. A second tap on the current cell turns fresh entry off.
  struct Case {
    const char* what;
    int tapped;
    int current;
    bool fresh;
  } cases[] = {
      {"the weekday picks the first value", 0, 2, true},
      {"the tapped current cell clears fresh entry", 2, 2, false},
      {"the separator after it picks it again, fresh", 3, 2, true},
      {"the leading separator picks the first value", 1, 2, true},
      {"a later value", 10, 10, true},
      {"its separator", 11, 10, true},
  };
  for (const Case& c : cases) {
    TapCell(field, c.tapped);
    EXPECT_EQ(field.m_nCurrentCell, c.current) << c.what;
    EXPECT_EQ(field.m_bFreshEntry, c.fresh) << c.what;
  }
  const Received click{WM_FIELD_CLICKED, reinterpret_cast<WPARAM>(field.m_hWnd), 0};
  EXPECT_EQ(clicks, std::vector<Received>(6, click));

  // A fresh cell starts again; the previous cell gets its zeros back when left empty.
  TapCell(field, DATE_CELL_FIRST);
  // ClearCell empties the current cell; leaving the cell afterwards restores zeros to its width,
  // and m_nPreviousCell remembers which cell was left.
  field.ClearCell();
  EXPECT_EQ(field.m_CellTexts[DATE_CELL_FIRST], L"");
  TapCell(field, DATE_CELL_YEAR);
  EXPECT_EQ(field.m_CellTexts[DATE_CELL_FIRST], L"00");
  EXPECT_EQ(field.m_nPreviousCell, DATE_CELL_FIRST);
}

// Lunar 2023 (as published calendars give it): month 1 runs from 22 January to 19 February (29
// days); month 2 from 20 February, the leap month 2 from 22 March, month 3 from 20 April. Lunar
// 2024 has no leap month; lunar 2025 has a leap month 6 from 25 July.
TEST_P(DateField, LunarCellsFollowTheLunarCalendarAndMarkTheLeapMonth) {
  CDateCtrl field;
  Make(field, CMyDate(2023, 4, 5, 8, 30, 0));
  field.SetActive(true);
  // 5 April 2023 falls in the leap month 2, which began on 22 March, so it is day 15 and the month
  // shows as 2L.
  field.ToggleCalendar();
  EXPECT_FALSE(field.IsSolar());
  EXPECT_EQ(Row(field), L"Wed|-|15|/|2L|/|2023|-|08|:|30|:|00") << "the leap month 2";
  EXPECT_TRUE(field.GetLunarDate().IsLeapMonth());

  TapCell(field, DATE_CELL_FIRST);
  // A typed day changes only the day, keeping the leap mark: day 20 of leap month 2 is 22 March
  // plus 19 days, which is 10 April.
  Type(field, L"20");
  EXPECT_EQ(Row(field), L"Mon|-|20|/|2L|/|2023|-|08|:|30|:|00") << "a typed day keeps the leap month";
  field.ToggleCalendar();
  EXPECT_TRUE(field.GetSolarDate() == CMyDate(2023, 4, 10, 8, 30, 0));
  field.ToggleCalendar();

  TapCell(field, DATE_CELL_SECOND);
  // Typing a month replaces the cell text, mark included, so day 20 is now in the ordinary month
  // 2: 20 February plus 19 days, which is 11 March.
  Type(field, L"02");
  EXPECT_EQ(Row(field), L"Sat|-|20|/|02|/|2023|-|08|:|30|:|00") << "a typed month is the ordinary month";
  EXPECT_FALSE(field.GetLunarDate().IsLeapMonth());
  // SwitchLeapMonth returns true here because lunar 2023 has a leap month 2, and each call flips
  // between the ordinary and the leap month.
  EXPECT_TRUE(field.SwitchLeapMonth());
  EXPECT_EQ(Row(field), L"Mon|-|20|/|2L|/|2023|-|08|:|30|:|00") << "switched to the leap month";
  EXPECT_TRUE(field.SwitchLeapMonth());
  EXPECT_EQ(Row(field), L"Sat|-|20|/|02|/|2023|-|08|:|30|:|00") << "and back";
  field.ToggleCalendar();
  EXPECT_TRUE(field.IsSolar());
  EXPECT_TRUE(field.GetSolarDate() == CMyDate(2023, 3, 11, 8, 30, 0));
  EXPECT_FALSE(field.SwitchLeapMonth()) << "a solar date has no leap month";

  // Day 30 of the 29-day month 1 waits, then runs on into month 2.
  field.SetSolarDate(CMyDate(2023, 2, 1, 0, 0, 0));
  // 1 February 2023 is day 11 of month 1, which began on 22 January.
  field.ToggleCalendar();
  EXPECT_EQ(Row(field), L"Wed|-|11|/|01|/|2023|-|00|:|00|:|00");
  TapCell(field, DATE_CELL_FIRST);
  // Month 1 has 29 days, so day 30 waits with a blank weekday.
  Type(field, L"30");
  EXPECT_EQ(Row(field), L"|-|30|/|01|/|2023|-|00|:|00|:|00");
  // The conversion carries day 30 one day past month 1's end, to day 1 of month 2.
  field.ToggleCalendar();
  EXPECT_TRUE(field.GetSolarDate() == CMyDate(2023, 2, 20, 0, 0, 0));
}

TEST_P(DateField, ALunarDateTypedInTheLeapMonthNamesIt) {
  struct Case {
    const char* what;
    const wchar_t* day;
    const wchar_t* month;
    const wchar_t* year;
    bool markAfterMonth;  // else after the year
    CMyDate solar;
    const wchar_t* row;
  } cases[] = {
      {"1 leap-6 2025, marked before the year is typed", L"01", L"06", L"2025", true, CMyDate(2025, 7, 25, 0, 0, 0),
       L"Fri|-|01|/|6L|/|2025|-|00|:|00|:|00"},
      {"8 leap-6 2025, marked last", L"08", L"06", L"2025", false, CMyDate(2025, 8, 1, 0, 0, 0),
       L"Fri|-|08|/|6L|/|2025|-|00|:|00|:|00"},
      {"15 leap-2 2023", L"15", L"02", L"2023", false, CMyDate(2023, 4, 5, 0, 0, 0),
       L"Wed|-|15|/|2L|/|2023|-|00|:|00|:|00"},
      {"a mark on a month that is not leap in its year goes at the check", L"01", L"02", L"2024", true,
       CMyDate(2024, 3, 10, 0, 0, 0), L"Sun|-|01|/|02|/|2024|-|00|:|00|:|00"},
  };
  // Each case types the day, month and year into a lunar field and applies the leap mark either
  // straight after the month or after the year.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CDateCtrl field;
    Make(field, CMyDate(2024, 1, 15, 0, 0, 0));
    field.SetActive(true);
    field.ToggleCalendar();
    TapCell(field, DATE_CELL_FIRST);
    Type(field, c.day);
    TapCell(field, DATE_CELL_SECOND);
    Type(field, c.month);
    if (c.markAfterMonth) field.SwitchLeapMonth();
    TapCell(field, DATE_CELL_YEAR);
    Type(field, c.year);
    if (!c.markAfterMonth) field.SwitchLeapMonth();
    // Reading the lunar date is the check: a leap mark on a month that has no leap in the typed
    // year is dropped here, as the last case shows.
    field.GetLunarDate();
    EXPECT_EQ(Row(field), c.row);
    // Day 1 of leap month 6 in 2025 is 25 July, and day 8 is seven days later, 1 August.
    field.ToggleCalendar();
    EXPECT_TRUE(field.GetSolarDate() == c.solar);
    field.DestroyWindow();
  }
}

TEST_P(DateField, ValueOutlivesTheWindowAndTodayComesFromTheClock) {
  CDateCtrl field;
  Make(field, CMyDate(2023, 1, 10, 10, 20, 30));
  TapCell(field, DATE_CELL_SECOND);
  field.InputChar(L"6");
  // Destroying the window clears the cell texts but keeps the value, including the month typed
  // just before, and keeps the current cell.
  field.DestroyWindow();
  EXPECT_TRUE(field.m_CellTexts.empty());
  EXPECT_TRUE(field.GetSolarDate() == CMyDate(2023, 6, 10, 10, 20, 30));
  // FieldTest::Make is called directly so the value is not set again; the row must come from the
  // value the field kept.
  FieldTest::Make(field, L"DateCtrl");
  EXPECT_EQ(Row(field), L"Sat|-|10|/|06|/|2023|-|10|:|20|:|30");
  EXPECT_EQ(field.m_nCurrentCell, DATE_CELL_SECOND) << "the current cell survives the window";

  // The headless clock starts at 15 January 2026, 10:30:00 (a Thursday).
  field.SetToday(true);
  EXPECT_EQ(Row(field), L"Thu|-|15|/|01|/|2026|-|10|:|30|:|00");
  // Month 11 of lunar 2025 began on 20 December 2025.
  field.SetToday(false);
  EXPECT_FALSE(field.IsSolar());
  EXPECT_EQ(Row(field), L"Thu|-|27|/|11|/|2025|-|10|:|30|:|00");
}

TEST_P(DateField, PickerShowsOnlyTheDateStartsAtItsFirstCellAndClosesOnEnter) {
  CDatePicker picker;
  Make(picker, CMyDate(2023, 1, 10, 10, 20, 30));
  // The picker starts on its first value cell with no tap, whereas CDateCtrl starts with no
  // current cell.
  EXPECT_EQ(picker.m_nCurrentCell, DATE_CELL_FIRST);
  // Cells from index 7 onward are the time separator and the time cells, laid out with no width,
  // so they can be neither seen nor tapped.
  for (int cell = 7; cell < DATE_FIELD_CELL_COUNT; ++cell)
    EXPECT_EQ(picker.m_CellRects[cell].Width(), 0) << "time cell " << cell;
  picker.m_nCurrentCell = DATE_CELL_YEAR;
  KeyUp(picker, VK_RIGHT);
  EXPECT_EQ(picker.m_nCurrentCell, DATE_CELL_FIRST) << "the time cells are skipped";

  // The tap lands on no cell, so the current cell stays, but the owner is still told once.
  Tap(picker, 200 * s, 12 * s);  // beyond the date: no cell
  EXPECT_EQ(picker.m_nCurrentCell, DATE_CELL_FIRST);
  EXPECT_EQ(clicks, (std::vector<Received>{{WM_FIELD_CLICKED, reinterpret_cast<WPARAM>(picker.m_hWnd), 0}}));

  // Two digits shift the first value from 10 to 25, which is the day in the default day-first
  // order.
  picker.InputChar(L"2");
  picker.InputChar(L"5");
  // Return closes the picker's window, and the typed day is kept in the value.
  KeyUp(picker, VK_RETURN);
  EXPECT_EQ(picker.m_hWnd, nullptr);
  EXPECT_TRUE(picker.GetSolarDate() == CMyDate(2023, 1, 25, 10, 20, 30));
}

TEST_P(DateField, ActiveFieldFillsTheCurrentCellAndAnInactiveOneDoesNot) {
  CDateCtrl field;
  Make(field, CMyDate(2023, 1, 10, 10, 20, 30));
  // The tap selects a cell while the field is inactive; only after SetActive(true) and a repaint
  // is the selection filled.
  TapCell(field, DATE_CELL_FIRST);
  headless::Pump();
  const int cellLeft = field.m_CellRects[DATE_CELL_FIRST].left;
  EXPECT_EQ(Pixel(field, cellLeft + 1, 0), RGB(208, 212, 208)) << "inactive: no selection";
  field.SetActive(true);
  headless::Pump();
  EXPECT_EQ(Pixel(field, cellLeft + 1, 0), RGB(49, 107, 197));
  EXPECT_EQ(Pixel(field, cellLeft - 1, 0), RGB(240, 244, 232)) << "the weekday cell keeps the active background";
  const CRect& r = field.m_CellRects[DATE_CELL_FIRST];
  int white = 0;
  // Every pixel of the cell is counted, and any white one shows that the digits were drawn in the
  // current cell's text colour.
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) white += Pixel(field, x, y) == RGB(255, 255, 255);
  EXPECT_GT(white, 0) << "the current cell's digits are drawn in white";
  EXPECT_EQ(r.Width(), 20 * s);
}

// Every test in this suite runs once at scale 1 and once at scale 2.
INSTANTIATE_TEST_SUITE_P(Scales, DateField, ::testing::Values(1, 2), controls_test::ScaleName);

}  // namespace
