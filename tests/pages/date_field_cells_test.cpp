// The date field's cell texts without a window: the shift-register rule of each cell kind, the
// reading back of a cell, and a value's text; then the row's widths on each screen shape.
#include <gtest/gtest.h>

#include "common/app_environment.h"
#include "pages/datetime/date_ctrl.h"
#include "pages/datetime/date_field_rules.h"
#include "pages/datetime/time_ctrl.h"
#include "platform/backend/headless/headless.h"

namespace {

// Checks the cell helpers from date_field_rules directly on strings, then checks the cell widths
// that CDateCtrl and CTimeCtrl lay out for each screen shape. The first two tests call
// TypeDateCellDigit, ReadDateCell, DateCellText and the lunar and weekday helpers with no window.
// The third test restarts the headless backend for each shape, sets the global g_ScreenScale and
// creates a page holding both controls. It compares their m_CellWidths and then resets everything,
// so one shape's size and scale cannot carry into the next.
TEST(DateFieldCells, TypedDigitShiftsInAndTheFirstDigitGivesWayAboveTheLimit) {
  // One typing step: the cell text before and after, the digit typed, the cell's digit width and
  // its upper limit, where DATE_CELL_NO_LIMIT means no value is too high.
  struct Case {
    const char* what;
    const wchar_t* before;
    const wchar_t* typed;
    int width;
    int limit;
    const wchar_t* after;
  } cases[] = {
      {"empty cell: zero-filled", L"", L"7", 2, 31, L"07"},
      {"two digits shift one out", L"12", L"5", 2, 31, L"25"},
      {"57 is above 31", L"25", L"7", 2, 31, L"07"},
      {"31 itself stays", L"03", L"1", 2, 31, L"31"},
      {"13 is above 12", L"01", L"3", 2, 12, L"03"},
      {"23 is an hour", L"02", L"3", 2, 23, L"23"},
      {"24 is not", L"02", L"4", 2, 23, L"04"},
      {"year: four digits shift", L"2024", L"5", 4, DATE_CELL_NO_LIMIT, L"0245"},
      {"year: short text zero-filled", L"", L"9", 4, DATE_CELL_NO_LIMIT, L"0009"},
      {"year: no limit", L"0999", L"9", 4, DATE_CELL_NO_LIMIT, L"9999"},
      {"a longer year keeps its last four", L"12345", L"6", 4, DATE_CELL_NO_LIMIT, L"3456"},
      {"a cell that is not a number takes the typed text", L"dd", L"4", 2, 31, L"4"},
  };
  // Each case works on its own copy, because TypeDateCellDigit edits the cell in place. Example:
  // "25" with 7 at width 2 would shift to 57, which is above 31, so only the new digit stays and
  // is zero-filled to "07".
  for (const Case& c : cases) {
    CString cell = c.before;
    TypeDateCellDigit(cell, c.typed, c.width, c.limit);
    EXPECT_EQ(cell, c.after) << c.what;
  }
}

TEST(DateFieldCells, CellsReadAsTheirLeadingNumberAndValuesAreZeroFilled) {
  EXPECT_EQ(ReadDateCell(L"07"), 7);
  EXPECT_EQ(ReadDateCell(L""), 0);
  EXPECT_EQ(ReadDateCell(L"yyyy"), 0);
  // A number too long for an int is held at the int's maximum instead of wrapping.
  EXPECT_EQ(ReadDateCell(L"99999999999999"), 2147483647) << "held within an int";
  EXPECT_EQ(DateCellText(5, 4), L"0005");
  EXPECT_EQ(DateCellText(12, 2), L"12");
  // The width is a minimum, so a wider value is shown whole and never cut.
  EXPECT_EQ(DateCellText(12345, 4), L"12345");
  EXPECT_EQ(DateCellText(-5, 4), L"-5") << "no zeros between the sign and the number";
  // A lunar month cell: the leap mark takes the place of the padding zero.
  EXPECT_EQ(LunarMonthCellText(2, false), L"02");
  // With the mark, the bare number is followed by L, so 11 takes three characters.
  EXPECT_EQ(LunarMonthCellText(2, true), L"2L");
  EXPECT_EQ(LunarMonthCellText(11, true), L"11L");
  EXPECT_TRUE(CellMarksLeapMonth(L"2L"));
  EXPECT_FALSE(CellMarksLeapMonth(L"02"));
  EXPECT_FALSE(CellMarksLeapMonth(L""));
  EXPECT_EQ(WithoutLeapMark(L"11L"), L"11");
  // Reading stops at the first non-digit, so the leap mark leaves the month number intact.
  EXPECT_EQ(ReadDateCell(L"2L"), 2);
  EXPECT_EQ(WeekdayNameSundayZero(0), L"Sun");
  EXPECT_EQ(WeekdayNameSundayZero(6), L"Sat");
  // The expectations match an index taken modulo seven: 8 reads as 1 and -1 as 6.
  EXPECT_EQ(WeekdayNameSundayZero(8), L"Mon") << "an out-of-range weekday never reads past the table";
  EXPECT_EQ(WeekdayNameSundayZero(-1), L"Sat");
}

// The row's widths on each screen shape (scale 1; the last date cell is one pixel short).
TEST(DateFieldCells, RowWidthsFollowTheScreenShape) {
  // One screen shape: its pixel size, the scale to store in g_ScreenScale, and the expected widths
  // of the 13 date cells and the 8 time cells.
  struct Case {
    const char* what;
    int width;
    int height;
    int scale;
    int dateWidths[13];
    int timeWidths[8];
  } cases[] = {
      {"portrait", 240, 320, 1, {40, 8, 20, 9, 20, 9, 40, 8, 20, 8, 20, 8, 20}, {45, 9, 45, 9, 45, 13, 45, 9}},
      {"square", 240, 240, 1, {40, 8, 20, 9, 20, 9, 40, 8, 20, 8, 20, 8, 20}, {45, 9, 45, 9, 45, 13, 45, 9}},
      {"landscape", 320, 240, 1, {54, 10, 27, 10, 27, 10, 55, 10, 27, 10, 27, 10, 27}, {65, 10, 65, 10, 65, 14, 65, 10}},
      {"landscape VGA", 640, 480, 2, {108, 20, 54, 20, 54, 20, 110, 20, 54, 20, 54, 20, 55},
       {130, 20, 130, 20, 130, 28, 130, 20}},
  };
  for (const Case& c : cases) {
    headless::Options options;
    options.width = c.width;
    options.height = c.height;
    headless::Start(options);
    // The scale is set before the controls are created because their widths depend on it; the VGA
    // case doubles most of the landscape widths.
    g_ScreenScale = c.scale;
    CWnd page;
    ASSERT_TRUE(page.CreateEx(0, nullptr, L"Page", WS_POPUP | WS_VISIBLE, 0, 0, c.width, c.height, nullptr, nullptr));
    CDateCtrl date;
    CTimeCtrl time;
    ASSERT_TRUE(date.Create(nullptr, L"DateCtrl", WS_CHILD | WS_VISIBLE, CRect(0, 0, c.width, 24 * c.scale), &page, 1));
    ASSERT_TRUE(time.Create(nullptr, L"TimeCtrl", WS_CHILD | WS_VISIBLE, CRect(0, 30, c.width, 54 * c.scale), &page, 2));
    for (int i = 0; i < 13; ++i) EXPECT_EQ(date.m_CellWidths[i], c.dateWidths[i]) << c.what << " date cell " << i;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(time.m_CellWidths[i], c.timeWidths[i]) << c.what << " time cell " << i;
    date.DestroyWindow();
    time.DestroyWindow();
    page.DestroyWindow();
    headless::Stop();
    // The scale is reset so that it does not carry into later tests.
    g_ScreenScale = 1;
  }
}

}  // namespace
