// The date calculator's arithmetic on a live page: the interval between two dates (with the
// borrow of a later time of day), To = From + Interval and From = To - Interval (each in the
// field's own calendar), the lunar calendar on either side, and results outside the years the
// fields can show. Expected dates were worked out with python3's datetime; lunar month starts
// come from the independent reference table.
#include <gtest/gtest.h>

#include <string>

#include "tests/pages/keypad_page_test_support.h"

namespace {

using keypad_page_test::KeypadPageTest;

// Works the date page's Compute buttons through KeypadPageTest. Each test sets the From, To and
// Interval fields directly, taps a button found in dateRects, and reads the result field's row
// back as text. DATE_STRUCT holds a date as six plain numbers so the case tables stay literal, and
// Make turns one into a CMyDate. Message boxes the page raises are answered in advance with
// QueueMessageBoxAnswer, then counted and read through MessageCount and LastMessage.
struct DATE_STRUCT {
  int year, month, day, hour, minute, second;
};

CMyDate Make(const DATE_STRUCT& d) { return CMyDate(d.year, d.month, d.day, d.hour, d.minute, d.second); }

class DatePageArithmetic : public KeypadPageTest {
 protected:
  // OpenPages runs before every test so that datePage and its fields exist.
  void SetUp() override {
    KeypadPageTest::SetUp();
    OpenPages();
  }
  // The interval as the four cells show it in its display mode.
  std::wstring IntervalRow() const { return Row(datePage.m_wndInterval); }
};

TEST_P(DatePageArithmetic, IntervalBetweenTwoDatesBorrowsADayForALaterTimeOfDay) {
  // "message" marks the cases where To comes before From, which warn and leave a zero interval.
  // Example of borrowing: 10 March 10:20:30 to 12 March 09:40:10 is two days less 40:20, which is
  // 1 day 23:19:40.
  struct Case {
    const char* what;
    DATE_STRUCT from, to;
    const wchar_t* interval;
    bool message;
  } cases[] = {
      {"one day less an hour", {2024, 3, 10, 10, 0, 0}, {2024, 3, 11, 9, 0, 0}, L"0|d|23|h|0|m|0|s", false},
      {"borrows in every part", {2024, 3, 10, 10, 20, 30}, {2024, 3, 12, 9, 40, 10}, L"1|d|23|h|19|m|40|s", false},
      {"over a leap day", {2023, 2, 28, 12, 0, 0}, {2024, 3, 1, 11, 59, 59}, L"366|d|23|h|59|m|59|s", false},
      {"a century and a second", {1899, 12, 31, 23, 59, 59}, {2000, 1, 1, 0, 0, 0}, L"36524|d|0|h|0|m|1|s", false},
      {"two centuries", {1900, 1, 1, 0, 0, 0}, {2100, 12, 31, 23, 59, 59}, L"73413|d|23|h|59|m|59|s", false},
      {"same moment", {2024, 5, 6, 7, 8, 9}, {2024, 5, 6, 7, 8, 9}, L"0|d|0|h|0|m|0|s", false},
      {"To a month earlier at a later hour", {2024, 4, 5, 9, 0, 0}, {2024, 3, 5, 10, 0, 0}, L"0|d|0|h|0|m|0|s", true},
      {"To one second earlier", {2024, 4, 5, 9, 0, 1}, {2024, 4, 5, 9, 0, 0}, L"0|d|0|h|0|m|0|s", true},
  };
  for (const Case& c : cases) {
    // The interval is first set to 5 days 5 hours 5 minutes 5 seconds, so an all-zero result
    // proves that the page wrote it.
    datePage.m_wndInterval.SetValue(Duration(5, 5, 5, 5));
    datePage.m_wndFrom.SetSolarDate(Make(c.from));
    datePage.m_wndTo.SetSolarDate(Make(c.to));
    const size_t before = MessageCount();
    // The box's answer must be queued before the tap that raises the box.
    if (c.message) headless::QueueMessageBoxAnswer(IDOK);
    TapButton(datePage, dateRects, DATE_BUTTON_COMPUTE_INTERVAL);
    EXPECT_EQ(IntervalRow(), c.interval) << c.what;
    ASSERT_EQ(MessageCount(), before + (c.message ? 1 : 0)) << c.what;
    if (c.message) {
      EXPECT_EQ(LastMessage(), L"The \"To\" date occured ealier than the \"From\" one!") << c.what;
    }
  }
}

TEST_P(DatePageArithmetic, IntervalShownInTheIntervalFieldsOwnDisplayMode) {
  datePage.m_wndFrom.SetSolarDate(CMyDate(2024, 1, 1, 12, 0, 0));
  datePage.m_wndTo.SetSolarDate(CMyDate(2024, 1, 3, 12, 0, 0));
  // Three taps on the mode button reach the mode that puts the whole interval in seconds, which is
  // 172800 for two days.
  for (int i = 0; i < 3; ++i) TapButton(datePage, dateRects, DATE_BUTTON_INTERVAL_MODE);  // seconds
  TapButton(datePage, dateRects, DATE_BUTTON_COMPUTE_INTERVAL);
  EXPECT_EQ(IntervalRow(), L"0|d|0|h|0|m|172800|s");
  // Adding it back gives the To date exactly.
  datePage.m_wndTo.SetSolarDate(CMyDate(2000, 1, 1, 0, 0, 0));
  TapButton(datePage, dateRects, DATE_BUTTON_COMPUTE_TO);
  EXPECT_EQ(Row(datePage.m_wndTo), L"Wed|-|03|/|01|/|2024|-|12|:|00|:|00");
}

TEST_P(DatePageArithmetic, ToIsFromPlusTheInterval) {
  struct Case {
    const char* what;
    DATE_STRUCT from;
    CTimeType interval;
    int mode;  // display mode of the Interval field
    // "mode" is 0 for the days/hours/minutes/seconds form and 3 for seconds only. Example of
    // unnormalised parts: 3 days, 48 hours, 125 minutes and 3661 seconds come to 5 days 03:06:01.
    const wchar_t* to;
  } cases[] = {
      {"one second into a new year", {2023, 12, 31, 23, 59, 59}, Duration(0, 0, 0, 1), 0,
       L"Mon|-|01|/|01|/|2024|-|00|:|00|:|00"},
      {"seconds mode", {1999, 12, 31, 18, 30, 0}, Duration(0, 0, 0, 123456789), 3,
       L"Sat|-|29|/|11|/|2003|-|16|:|03|:|09"},
      {"unnormalised parts", {2000, 1, 1, 0, 0, 0}, Duration(3, 48, 125, 3661), 0,
       L"Thu|-|06|/|01|/|2000|-|03|:|06|:|01"},
      {"seconds beyond 32 bits", {2000, 1, 1, 0, 0, 0}, Duration(0, 0, 0, 3000000000LL), 3,
       L"Mon|-|24|/|01|/|2095|-|05|:|20|:|00"},
      {"to the last day the year cell shows", {2024, 1, 1, 0, 0, 0}, Duration(2913173, 0, 0, 0), 0,
       L"Fri|-|31|/|12|/|9999|-|00|:|00|:|00"},
  };
  for (const Case& c : cases) {
    while (datePage.m_wndInterval.GetValue().GetMode() != c.mode) datePage.m_wndInterval.CycleDisplayMode();
    datePage.m_wndInterval.SetValue(c.interval);
    datePage.m_wndFrom.SetSolarDate(Make(c.from));
    TapButton(datePage, dateRects, DATE_BUTTON_COMPUTE_TO);
    EXPECT_EQ(Row(datePage.m_wndTo), c.to) << c.what;
  }
}

TEST_P(DatePageArithmetic, FromIsToLessTheInterval) {
  struct Case {
    const char* what;
    DATE_STRUCT to;
    CTimeType interval;
    // Example: 29 February 2024 06:00:00 less 5:07:09 is 00:52:51, and 400 days back from it is 25
    // January 2023, which is 365 days to 25 January 2024 and 35 more to 29 February.
    const wchar_t* from;
  } cases[] = {
      {"back over a leap day", {2024, 3, 1, 0, 0, 0}, Duration(1, 0, 0, 0), L"Thu|-|29|/|02|/|2024|-|00|:|00|:|00"},
      {"every part borrows", {2024, 2, 29, 6, 0, 0}, Duration(400, 5, 7, 9), L"Wed|-|25|/|01|/|2023|-|00|:|52|:|51"},
  };
  for (const Case& c : cases) {
    datePage.m_wndInterval.SetValue(c.interval);
    datePage.m_wndTo.SetSolarDate(Make(c.to));
    TapButton(datePage, dateRects, DATE_BUTTON_COMPUTE_FROM);
    EXPECT_EQ(Row(datePage.m_wndFrom), c.from) << c.what;
  }
}

TEST_P(DatePageArithmetic, ResultsBeyondTheYearsTheFieldsShowAreRefusedAndLeaveTheFieldAlone) {
  datePage.m_wndTo.SetSolarDate(CMyDate(2020, 6, 1, 0, 0, 0));
  // From is the last second that year 9999 allows, so adding one more second falls outside the
  // range and To must keep its 1 June 2020.
  datePage.m_wndFrom.SetSolarDate(CMyDate(9999, 12, 31, 23, 59, 59));
  datePage.m_wndInterval.SetValue(Duration(0, 0, 0, 1));
  headless::QueueMessageBoxAnswer(IDOK);
  TapButton(datePage, dateRects, DATE_BUTTON_COMPUTE_TO);
  EXPECT_EQ(LastMessage(), L"The result lies outside the years 1 to 9999.");
  EXPECT_EQ(Row(datePage.m_wndTo), L"Mon|-|01|/|06|/|2020|-|00|:|00|:|00");

  // A huge count of days in one part must not hang the page either.
  datePage.m_wndFrom.SetSolarDate(CMyDate(2020, 6, 1, 0, 0, 0));
  datePage.m_wndTo.SetSolarDate(CMyDate(2000, 1, 1, 0, 0, 0));
  // This many days is far past any year the fields can show, and it must be refused in the same
  // way.
  datePage.m_wndInterval.SetValue(Duration(999999999999LL, 0, 0, 0));
  headless::QueueMessageBoxAnswer(IDOK);
  TapButton(datePage, dateRects, DATE_BUTTON_COMPUTE_FROM);
  EXPECT_EQ(LastMessage(), L"The result lies outside the years 1 to 9999.");
  EXPECT_EQ(Row(datePage.m_wndFrom), L"Mon|-|01|/|06|/|2020|-|00|:|00|:|00");
}

TEST_P(DatePageArithmetic, LunarFieldsAreConvertedForTheArithmeticAndShowResultsInTheirCalendar) {
  // Lunar New Year 2024 began on 10 February 2024.
  datePage.m_wndFrom.SetSolarDate(CMyDate(2024, 2, 10, 0, 0, 0));
  // Switching From to lunar also switches the icon of its calendar button. The interval is still
  // the span between the solar dates: 10 February to 1 March 2024 is 20 days.
  TapButton(datePage, dateRects, DATE_BUTTON_FROM_CALENDAR);
  ASSERT_TRUE(datePage.IsFromLunar());
  EXPECT_EQ(Row(datePage.m_wndFrom), L"Sat|-|01|/|01|/|2024|-|00|:|00|:|00");
  EXPECT_EQ(dateIcons[DATE_BUTTON_FROM_CALENDAR], DATE_ICON_LUNAR);
  datePage.m_wndTo.SetSolarDate(CMyDate(2024, 3, 1, 0, 0, 0));
  TapButton(datePage, dateRects, DATE_BUTTON_COMPUTE_INTERVAL);
  EXPECT_EQ(Row(datePage.m_wndInterval), L"20|d|0|h|0|m|0|s");

  // To in the lunar calendar: From + 1 day lands on the first day of the year.
  TapButton(datePage, dateRects, DATE_BUTTON_FROM_CALENDAR);
  EXPECT_FALSE(datePage.IsFromLunar());
  EXPECT_EQ(dateIcons[DATE_BUTTON_FROM_CALENDAR], DATE_ICON_SOLAR);
  TapButton(datePage, dateRects, DATE_BUTTON_TO_CALENDAR);
  datePage.m_wndFrom.SetSolarDate(CMyDate(2024, 2, 9, 1, 2, 3));
  datePage.m_wndInterval.SetValue(Duration(1, 0, 0, 0));
  // To is now lunar, so From plus one day, 10 February 2024, is shown as lunar 1/1/2024 with
  // From's time of day.
  TapButton(datePage, dateRects, DATE_BUTTON_COMPUTE_TO);
  EXPECT_EQ(Row(datePage.m_wndTo), L"Sat|-|01|/|01|/|2024|-|01|:|02|:|03");
  EXPECT_FALSE(datePage.m_wndTo.IsSolar());
}

TEST_P(DatePageArithmetic, ALeapLunarMonthCountsAsItselfNotAsTheOrdinaryMonth) {
  // Leap month 2 of 2023 began on 22 March 2023, month 3 on 20 April 2023: 29 days apart.
  datePage.m_wndFrom.SetSolarDate(CMyDate(2023, 3, 22, 0, 0, 0));
  TapButton(datePage, dateRects, DATE_BUTTON_FROM_CALENDAR);
  ASSERT_TRUE(datePage.m_wndFrom.m_LunarDate.IsLeapMonth());
  datePage.m_wndTo.SetSolarDate(CMyDate(2023, 4, 20, 0, 0, 0));
  // Counting from the leap month's own start on 22 March gives 29 days to 20 April, not the span
  // from ordinary month 2.
  TapButton(datePage, dateRects, DATE_BUTTON_COMPUTE_INTERVAL);
  EXPECT_EQ(Row(datePage.m_wndInterval), L"29|d|0|h|0|m|0|s");
}

// Each test runs once at scale 1 and once at scale 2.
INSTANTIATE_TEST_SUITE_P(Scales, DatePageArithmetic, ::testing::Values(1, 2), controls_test::ScaleName);

}  // namespace
