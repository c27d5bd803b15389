// The biorhythm page's rules without a window: the keypad focus moves of the page and of the
// good and bad days dialog, and the date texts (swapping day and month, reading a stored birth
// text).
#include <gtest/gtest.h>

#include <string>

#include "pages/datetime/biorythm_wnd_text.h"
#include "pages/datetime/biorythm_wnd.h"
#include "pages/datetime/good_bad_day_keys.h"
#include "platform/core/messages.h"

namespace {

// Each row of the table is the item the arrows reach from that item, and the function returns that
// item plus one. Item 6 sends every arrow back to item 0.
TEST(BiorythmPageRules, ArrowsMoveTheFocusOverTheSevenItems) {
  // Rows: from item; columns: left, right, up, down.
  const int expected[7][4] = {{3, 1, 0, 4}, {0, 2, 1, 4}, {1, 3, 2, 4}, {2, 0, 5, 4},
                              {4, 4, 3, 5}, {5, 5, 4, 6}, {0, 0, 0, 0}};
  const UINT keys[4] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN};
  for (int item = 0; item < 7; ++item)
    for (int k = 0; k < 4; ++k) {
      // The sentinel -5 shows whether the call wrote its result.
      int next = -5;
      EXPECT_EQ(NavigateBiorythmKeys(item, keys[k], &next), expected[item][k] + 1) << item << "," << k;
      EXPECT_EQ(next, expected[item][k]) << item << "," << k;
    }
  int next = -5;
  // A key that is not an arrow leaves the item where it is. So does an item past the table, such
  // as item 9, which returns 10. Passing nullptr for the result must be accepted too.
  EXPECT_EQ(NavigateBiorythmKeys(4, VK_RETURN, &next), 5);  // not an arrow: stays
  EXPECT_EQ(next, 4);
  EXPECT_EQ(NavigateBiorythmKeys(9, VK_LEFT, &next), 10);  // no such item: stays
  EXPECT_EQ(NavigateBiorythmKeys(2, VK_UP, nullptr), 3);
}

// This function returns -1 when the focus stays, and then leaves the out value untouched. The
// sentinel 42 checks that. Note the column order: left, up, right, down.
TEST(BiorythmPageRules, GoodBadDayArrowsMoveBetweenTheFourControls) {
  // Rows: from control; columns: left, up, right, down; -1 stays.
  const int expected[4][4] = {{-1, 3, -1, 1}, {-1, 0, -1, 2}, {1, -1, 3, -1}, {0, -1, 1, -1}};
  const UINT keys[4] = {VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN};
  for (int focus = 0; focus < 4; ++focus)
    for (int k = 0; k < 4; ++k) {
      int next = 42;
      EXPECT_EQ(NavigateGoodBadDayKeys(focus, keys[k], &next), expected[focus][k]) << focus << "," << k;
      EXPECT_EQ(next, expected[focus][k] < 0 ? 42 : expected[focus][k]) << focus << "," << k;
    }
  int next = 42;
  EXPECT_EQ(NavigateGoodBadDayKeys(3, VK_RETURN, &next), -1);
  EXPECT_EQ(NavigateGoodBadDayKeys(7, VK_LEFT, &next), -1);
  EXPECT_EQ(next, 42);
}

// Text with fewer than two separators, or with a separator first, gives the new person's date
// "01/01/1980" instead of a swap.
TEST(BiorythmPageRules, SwappingDayAndMonth) {
  struct Case {
    const char* name;
    const wchar_t* text;
    const wchar_t* swapped;
  };
  const Case cases[] = {
      {"month first to day first", L"2/1/1990", L"1/2/1990"},
      {"two digits", L"12/31/1975", L"31/12/1975"},
      {"blanks trimmed", L"  3/7/2025 ", L"7/3/2025"},
      {"no separator", L"1990", L"01/01/1980"},
      {"one separator", L"2/1990", L"01/01/1980"},
      {"separator first", L"/2/1990", L"01/01/1980"},
      {"empty", L"", L"01/01/1980"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(std::wstring(SwapDayMonthText(c.text).GetString()), c.swapped);
    // Both conversions swap the first two fields, so they agree on every case.
    EXPECT_EQ(ToDayMonthYear(c.text), ToMonthDayYear(c.text));
  }
}

// Out-of-range fields fall back to 1. Month 13 becomes January, and 30 February becomes the 1st.
// Only the leading digits of each part count. A bare year is read as 1 January.
TEST(BiorythmPageRules, ReadingAStoredBirthText) {
  struct Case {
    const char* name;
    const wchar_t* text;
    int year, month, day;
  };
  const Case cases[] = {
      {"month/day/year", L"2/1/1990", 1990, 2, 1},
      {"the new person", L"01/01/1980", 1980, 1, 1},
      {"a bare year", L"1990", 1990, 1, 1},
      {"month 13 becomes 1", L"13/5/2000", 2000, 1, 5},
      {"30 February becomes the 1st", L"2/30/2001", 2001, 2, 1},
      {"leading digits only", L"4x/9y/2011z", 2011, 4, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CMyDate d = ParseBirthText(c.text);
    EXPECT_EQ(d.GetYear(), c.year);
    EXPECT_EQ(d.GetMonth(), c.month);
    EXPECT_EQ(d.GetDay(), c.day);
    // The parsed date always has a time of midnight.
    EXPECT_EQ(d.GetHour() + d.GetMinute() + d.GetSecond(), 0);
  }
  // Stored birth text is month first. A date field is day first when given FALSE and month first
  // when given TRUE.
  EXPECT_EQ(std::wstring(BirthTextOf(CMyDate(1990, 2, 1, 0, 0, 0)).GetString()), L"2/1/1990");
  EXPECT_EQ(std::wstring(DateFieldText(CMyDate(1990, 2, 1, 0, 0, 0), FALSE).GetString()), L"1/2/1990");
  EXPECT_EQ(std::wstring(DateFieldText(CMyDate(1990, 2, 1, 0, 0, 0), TRUE).GetString()), L"2/1/1990");
}

}  // namespace
