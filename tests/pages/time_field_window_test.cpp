// The duration field in a window: the row it shows in each display mode and the scrolling that
// goes with it, digits typed into value cells (fresh entry, appending, the digit limit), clearing,
// the value surviving the window, and the focused cell's colours.
#include <gtest/gtest.h>

#include <string>

#include "pages/datetime/time_ctrl.h"
#include "tests/pages/date_field_test_support.h"

namespace {

using field_test::Duration;
using field_test::FieldTest;

// Fixture run at scales 1 and 2, with s as the scale factor; Type feeds each character to
// InputChar as a one-character CString.
class TimeField : public FieldTest {
 protected:
  static void Type(CTimeCtrl& field, const wchar_t* digits) {
    for (const wchar_t* d = digits; *d; ++d) field.InputChar(CString(*d));
  }
};

TEST_P(TimeField, EachDisplayModeSplitsTheTotalAndScrollsTheRowToItsLargestUnit) {
  CTimeCtrl field;
  FieldTest::Make(field, L"TimeCtrl");
  // A new field starts at zero in days mode, with every cell visible.
  EXPECT_EQ(Row(field), L"0|d|0|h|0|m|0|s");
  field.SetValue(Duration(1, 1, 1, 1));  // 90061 seconds
  struct Case {
    const wchar_t* row;
    int mode;
    int firstVisible;
  } cases[] = {
      {L"0|d|25|h|1|m|1|s", TIME_DISPLAY_HOURS, 2},
      {L"0|d|0|h|1501|m|1|s", TIME_DISPLAY_MINUTES, 4},
      {L"0|d|0|h|0|m|90061|s", TIME_DISPLAY_SECONDS, 6},
      {L"1|d|1|h|1|m|1|s", TIME_DISPLAY_DAYS, 0},
  };
  EXPECT_EQ(Row(field), L"1|d|1|h|1|m|1|s");
  // Each CycleDisplayMode goes from days to hours, minutes, seconds and back to days, folding the
  // larger units into the first one shown. 90061 s becomes 25 h 1 m 1 s, then 1501 m 1 s, then
  // 90061 s; m_nFirstVisible moves to that unit's cell and the total never changes.
  for (const Case& c : cases) {
    field.CycleDisplayMode();
    EXPECT_EQ(Row(field), c.row);
    EXPECT_EQ(field.GetValue().GetMode(), c.mode);
    EXPECT_EQ(field.m_nFirstVisible, c.firstVisible);
    EXPECT_EQ(field.GetValue().GetTotalSeconds(), 90061);
  }
  // 30 hours in days mode shows as 1 d 6 h.
  field.SetValue(Duration(0, 30, 0, 0));
  EXPECT_EQ(Row(field), L"1|d|6|h|0|m|0|s");
}

TEST_P(TimeField, ScrolledRowWidensItsValueCellsAndArrowsStayInView) {
  CTimeCtrl field;
  FieldTest::Make(field, L"TimeCtrl");
  field.CycleDisplayMode();  // hours first: days and "d" (54 px) are spread over three values
  struct Case {
    int cell;
    int left;
    int right;
  } cases[] = {{2, 0, 63}, {3, 63, 72}, {4, 72, 135}, {5, 135, 148}, {6, 148, 211}, {7, 211, 220}};
  // The edges are laid out at scale 1 and multiplied by s; value cells are 63 wide and labels 9 or
  // 13.
  for (const Case& c : cases) {
    EXPECT_EQ(field.m_CellRects[c.cell].left, c.left * s) << "cell " << c.cell;
    EXPECT_EQ(field.m_CellRects[c.cell].right, c.right * s) << "cell " << c.cell;
  }
  field.m_nCurrentCell = 6;
  // Right from the last value wraps to cell 2, the first visible one, and Left from cell 2 wraps
  // back to cell 6.
  KeyUp(field, VK_RIGHT);
  EXPECT_EQ(field.m_nCurrentCell, 2) << "Right wraps to the first visible value, not the hidden days";
  KeyUp(field, VK_LEFT);
  EXPECT_EQ(field.m_nCurrentCell, 6);
  TapCell(field, 2);
  EXPECT_EQ(field.m_nCurrentCell, 2);
  Tap(field, 5 * s, 12 * s);  // where the days cell was
  EXPECT_EQ(field.m_nCurrentCell, 2) << "hidden cells are not hit";
}

TEST_P(TimeField, DigitsReplaceAFreshCellThenAppendUpToTheCellsLimit) {
  CTimeCtrl field;
  FieldTest::Make(field, L"TimeCtrl");
  field.SetValue(Duration(12, 3, 0, 0));
  field.m_nCurrentCell = 0;
  field.SetActive(true);
  // After SetActive(true) the first digit replaces the 12 in days. After an arrow, 4 is appended
  // to the hours' 3. A 0 typed into a cell showing 0 leaves it at 0, and the next 7 replaces it.
  field.InputChar(L"5");
  EXPECT_EQ(field.m_CellTexts[0], L"5") << "the first digit after activation replaces 12";
  KeyUp(field, VK_RIGHT);
  field.InputChar(L"4");
  EXPECT_EQ(field.m_CellTexts[2], L"34") << "after an arrow the digit is appended";
  KeyUp(field, VK_RIGHT);
  field.InputChar(L"0");
  field.InputChar(L"7");
  EXPECT_EQ(field.m_CellTexts[4], L"7") << "a cell showing 0 takes the digit in its place";
  CTimeType v = field.GetValue();
  EXPECT_EQ(v.GetDays(), 5);
  EXPECT_EQ(v.GetHours(), 34);
  EXPECT_EQ(v.GetMinutes(), 7);

  field.SetActive(true);
  field.m_nCurrentCell = 6;
  // Of six digits typed into the seconds cell, only five are kept: 12345.
  Type(field, L"123456");
  EXPECT_EQ(field.m_CellTexts[6], L"12345") << "five digits at most before any re-layout";
  EXPECT_EQ(field.GetValue().GetSeconds(), 12345);

  // Cell 1 is the days label and -1 is no cell at all; input to either changes nothing.
  field.m_nCurrentCell = 1;
  field.InputChar(L"9");
  field.m_nCurrentCell = -1;
  field.InputChar(L"9");
  EXPECT_EQ(Row(field), L"5|d|34|h|7|m|12345|s") << "a label or no cell takes nothing";
}

TEST_P(TimeField, AWideCellStillTakesNoMoreDigitsThanTheTotalCanHold) {
  CTimeCtrl field;
  FieldTest::Make(field, L"TimeCtrl");
  // Three cycles from days reach seconds mode, where one value cell spans the whole field.
  for (int i = 0; i < 3; ++i) field.CycleDisplayMode();  // seconds only, across the whole field
  ASSERT_GT(field.m_CellMaxDigits[6], TIME_CELL_DIGIT_BOUND) << "the cell has room for more";
  field.m_nCurrentCell = 6;
  field.SetActive(true);
  // Typing stops at twelve digits although the cell has room for more; 987654321098 doubled still
  // fits in the total, as the sum checks.
  Type(field, L"98765432109876543210");
  EXPECT_EQ(field.m_CellTexts[6], L"987654321098");
  EXPECT_EQ(field.GetValue().GetSeconds(), 987654321098LL) << "the value agrees with the cell";
  CTimeType twice = field.GetValue() + field.GetValue();
  EXPECT_EQ(twice.GetTotalSeconds(), 2 * 987654321098LL);
}

TEST_P(TimeField, ClearingEmptiesOneCellOrAllAndTheLeftCellKeepsItsText) {
  CTimeCtrl field;
  FieldTest::Make(field, L"TimeCtrl");
  field.SetValue(Duration(2, 12, 30, 15));
  field.m_nCurrentCell = 2;
  // Clear(FALSE) empties only the current cell, here the hours, and Clear(TRUE) empties all four
  // values.
  field.Clear(FALSE);
  EXPECT_EQ(Row(field), L"2|d|0|h|30|m|15|s");
  EXPECT_EQ(field.GetValue().GetHours(), 0);
  field.Clear(TRUE);
  EXPECT_EQ(Row(field), L"0|d|0|h|0|m|0|s");
  EXPECT_EQ(field.GetValue().GetTotalSeconds(), 0);

  TapCell(field, 1);  // the label picks its value
  EXPECT_EQ(field.m_nCurrentCell, 0);
  field.InputChar(L"7");
  TapCell(field, 2);
  EXPECT_EQ(field.m_CellTexts[0], L"7") << "no zero filling in this field";
  EXPECT_EQ(clicks.size(), 2u);
}

TEST_P(TimeField, ValueAndModeOutliveTheWindow) {
  CTimeCtrl field;
  FieldTest::Make(field, L"TimeCtrl");
  // 3725 s is 1 h 2 m 5 s, and one cycle puts it in hours mode.
  field.SetValue(Duration(0, 0, 0, 3725));
  field.CycleDisplayMode();
  // The value and mode can still be read after the window is gone, and they return in the rebuilt
  // row, which is still scrolled to the hours.
  field.DestroyWindow();
  EXPECT_EQ(field.GetValue().GetMode(), TIME_DISPLAY_HOURS);
  EXPECT_EQ(field.GetValue().GetHours(), 1);
  FieldTest::Make(field, L"TimeCtrl");
  EXPECT_EQ(Row(field), L"0|d|1|h|2|m|5|s");
  EXPECT_EQ(field.m_nFirstVisible, 2);
  EXPECT_EQ(field.m_CellRects[2].left, 0) << "the row starts at the hours again, not after a blank";
  EXPECT_EQ(field.m_CellRects[7].right, 220 * s);
}

TEST_P(TimeField, ActiveFieldFillsTheCurrentCell) {
  CTimeCtrl field;
  FieldTest::Make(field, L"TimeCtrl");
  field.m_nCurrentCell = 2;
  headless::Pump();
  const int left = field.m_CellRects[2].left;
  // Only an active field fills its current cell with the second colour; the pixel just left of the
  // cell and one past the row keep the field's background.
  EXPECT_EQ(Pixel(field, left + 1, 0), RGB(208, 212, 208));
  field.SetActive(true);
  headless::Pump();
  EXPECT_EQ(Pixel(field, left + 1, 0), RGB(49, 106, 197));
  EXPECT_EQ(Pixel(field, left - 1, 0), RGB(240, 244, 232));
  EXPECT_EQ(Pixel(field, 230 * s, 0), RGB(240, 244, 232)) << "past the row: the field's own background";
}

// Runs every test at scale 1 and 2, handed to the fixture as s.
INSTANTIATE_TEST_SUITE_P(Scales, TimeField, ::testing::Values(1, 2), controls_test::ScaleName);

}  // namespace
