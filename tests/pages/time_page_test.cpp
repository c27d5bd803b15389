// The time calculator page: Interval = To - From, To = From + Interval and From = To - Interval
// shown in the receiving field's own display mode, the refusals of a negative result, the
// keypad and phone keys (focus, digits, clicks, '#'), holding Back, and where the fields sit.
// Expected durations are worked out by hand from total seconds.
#include <gtest/gtest.h>

#include <string>

#include "tests/pages/keypad_page_test_support.h"

namespace {

using keypad_page_test::KeypadPageTest;

// Fixture that opens the pages and shows the time calculator before each test; SetMode cycles a
// field until it reaches the given mode, so that mode must be one of the four the cycle visits.
class TimePage : public KeypadPageTest {
 protected:
  void SetUp() override {
    KeypadPageTest::SetUp();
    OpenPages();
    datePage.ShowTimeCalculator();
    headless::Pump();
  }
  static void SetMode(CTimeCtrl& field, int mode) {
    while (field.GetValue().GetMode() != mode) field.CycleDisplayMode();
  }
};

TEST_P(TimePage, ComputationsShowTheirResultInTheReceivingFieldsModeAndRefuseNegativeOnes) {
  // Modes are set before values; checked names the field whose row is compared, and message holds
  // the refusal text, if any.
  struct Case {
    const char* what;
    CTimeType from, interval, to;
    int fromMode, intervalMode, toMode;
    int button;
    int checked;  // 0 From, 1 Interval, 2 To
    const wchar_t* row;
    const wchar_t* message;
  } cases[] = {
      {"a day and 25 hours", Duration(1, 0, 0, 0), Duration(9, 9, 9, 9), Duration(0, 25, 0, 0), 0, 0, 0,
       TIME_BUTTON_COMPUTE_INTERVAL, 1, L"0|d|1|h|0|m|0|s", nullptr},
      {"From after To", Duration(0, 2, 0, 0), Duration(9, 9, 9, 9), Duration(0, 1, 0, 0), 0, 0, 0,
       TIME_BUTTON_COMPUTE_INTERVAL, 1, L"9|d|9|h|9|m|9|s", L"From > To"},
      {"equal durations", Duration(0, 3, 4, 5), Duration(9, 9, 9, 9), Duration(0, 3, 4, 5), 0, 0, 0,
       TIME_BUTTON_COMPUTE_INTERVAL, 1, L"0|d|0|h|0|m|0|s", nullptr},
      {"To less an hour in seconds", Duration(5, 0, 0, 0), Duration(0, 0, 0, 3600), Duration(0, 1, 0, 0), 0, 3, 0,
       TIME_BUTTON_COMPUTE_FROM, 0, L"0|d|0|h|0|m|0|s", nullptr},
      {"Interval longer than To", Duration(0, 0, 7, 0), Duration(0, 0, 11, 0), Duration(0, 0, 10, 0), 0, 0, 0,
       TIME_BUTTON_COMPUTE_FROM, 0, L"0|d|0|h|7|m|0|s", L"From > Interval"},
      {"sum in minutes", Duration(1, 0, 0, 0), Duration(0, 30, 0, 0), Duration(0, 0, 0, 0), 0, 0, 2,
       TIME_BUTTON_COMPUTE_TO, 2, L"0|d|0|h|3240|m|0|s", nullptr},
      // 2 d 3 h 4 m 5 s = 183845 s; minus 1 d 23 h 59 m 59 s (172799 s) = 11046 s = 3 h 4 m 6 s.
      {"difference in hours", Duration(1, 23, 59, 59), Duration(0, 0, 0, 0), Duration(2, 3, 4, 5), 0, 1, 0,
       TIME_BUTTON_COMPUTE_INTERVAL, 1, L"0|d|3|h|4|m|6|s", nullptr},
  };
  CTimeCtrl* fields[] = {&timePage.m_wndFrom, &timePage.m_wndInterval, &timePage.m_wndTo};
  // To 25 h less From 1 d is 3600 s, shown in days mode as 1 h. From after To, and an Interval
  // longer than To, are refused with a message and leave the receiving field unchanged. 1 d plus
  // 30 h is 54 h, shown in minutes as 3240.
  for (const Case& c : cases) {
    SetMode(timePage.m_wndFrom, c.fromMode);
    SetMode(timePage.m_wndInterval, c.intervalMode);
    SetMode(timePage.m_wndTo, c.toMode);
    timePage.m_wndFrom.SetValue(c.from);
    timePage.m_wndInterval.SetValue(c.interval);
    timePage.m_wndTo.SetValue(c.to);
    // Counting the messages before the tap lets the check expect exactly one new box for a refusal
    // and none otherwise; a queued IDOK answer closes that box.
    const size_t boxes = MessageCount();
    if (c.message) headless::QueueMessageBoxAnswer(IDOK);
    TapButton(timePage, timeRects, c.button);
    EXPECT_EQ(Row(*fields[c.checked]), c.row) << c.what;
    ASSERT_EQ(MessageCount(), boxes + (c.message ? 1 : 0)) << c.what;
    if (c.message) {
      EXPECT_EQ(LastMessage(), c.message) << c.what;
    }
  }
}

TEST_P(TimePage, DisplayModeButtonsCycleTheirOwnField) {
  timePage.m_wndTo.SetValue(Duration(1, 1, 1, 1));
  // One tap on To's mode button turns 1 d 1 h 1 m 1 s into 25 h 1 m 1 s. Interval's button tapped
  // twice reaches minutes while the others stay in hours, so each button cycles only its own
  // field.
  TapButton(timePage, timeRects, TIME_BUTTON_TO_MODE);
  EXPECT_EQ(Row(timePage.m_wndTo), L"0|d|25|h|1|m|1|s");
  TapButton(timePage, timeRects, TIME_BUTTON_FROM_MODE);
  TapButton(timePage, timeRects, TIME_BUTTON_INTERVAL_MODE);
  TapButton(timePage, timeRects, TIME_BUTTON_INTERVAL_MODE);
  EXPECT_EQ(timePage.m_wndFrom.GetValue().GetMode(), TIME_DISPLAY_HOURS);
  EXPECT_EQ(timePage.m_wndInterval.GetValue().GetMode(), TIME_DISPLAY_MINUTES);
  EXPECT_EQ(timePage.m_wndTo.GetValue().GetMode(), TIME_DISPLAY_HOURS);
}

TEST_P(TimePage, ArrowsReachAFieldForTheDigitKeysAndEnterComputesWithAClick) {
  // Sound is switched on so the clicks can be counted.
  g_EnableSound = 1;
  // The first Down focuses From's mode button and the second the From field, which then takes the
  // digits.
  PressKey(timePage, VK_DOWN);
  EXPECT_EQ(timePage.GetFocusButton(), TIME_BUTTON_FROM_MODE);
  PressKey(timePage, VK_DOWN);
  ASSERT_EQ(timePage.GetFocusButton(), TIME_BUTTON_FROM_FIELD);
  EXPECT_EQ(timePage.GetActiveField(), KEYPAD_FIELD_FROM);
  const size_t sounds = headless::Sounds().size();
  // 12 goes into days, Right moves to hours, and 5 goes there.
  PressKeys(timePage, L"12");
  PressKey(timePage, VK_RIGHT);
  PressKeys(timePage, L"5");
  EXPECT_EQ(Row(timePage.m_wndFrom), L"12|d|5|h|0|m|0|s");
  EXPECT_EQ(headless::Sounds().size(), sounds) << "digits typed with the keys make no click";
  timePage.SendMessage(WM_KEYUP, '9', 0);  // its key-down went elsewhere
  EXPECT_EQ(Row(timePage.m_wndFrom), L"12|d|5|h|0|m|0|s");
  PressKey(timePage, VK_DOWN);
  PressKey(timePage, VK_DOWN);
  ASSERT_EQ(timePage.GetActiveField(), KEYPAD_FIELD_INTERVAL);
  // Interval gets 3 days, so To = 12 d 5 h + 3 d = 15 d 5 h; Return on the focused compute button
  // computes it with one click.
  PressKeys(timePage, L"3");
  PressKey(timePage, VK_DOWN);
  ASSERT_EQ(timePage.GetFocusButton(), TIME_BUTTON_COMPUTE_TO);
  PressKey(timePage, VK_RETURN);
  EXPECT_EQ(Row(timePage.m_wndTo), L"15|d|5|h|0|m|0|s");
  EXPECT_EQ(headless::Sounds().size(), sounds + 1);
  PressKey(timePage, VK_F8);
  EXPECT_EQ(toolsToggles, 1);
  EXPECT_EQ(headless::Sounds().size(), sounds + 2) << "'*' clicks on the time page";
}

TEST_P(TimePage, HoldingBackClearsTheWholeActiveFieldAndNothingWithoutOne) {
  timePage.m_wndTo.SetValue(Duration(1, 2, 3, 4));
  // Holding Back with no field active leaves To alone. Tapping the minutes cell makes To active,
  // then a tap on Back clears that cell and holding Back clears all four.
  HoldButton(timePage, timeRects, TIME_BUTTON_BACK);
  EXPECT_EQ(Row(timePage.m_wndTo), L"1|d|2|h|3|m|4|s");
  TapCell(timePage.m_wndTo, 4);
  ASSERT_EQ(timePage.GetActiveField(), KEYPAD_FIELD_TO);
  TapButton(timePage, timeRects, TIME_BUTTON_BACK);
  EXPECT_EQ(Row(timePage.m_wndTo), L"1|d|2|h|0|m|4|s");
  HoldButton(timePage, timeRects, TIME_BUTTON_BACK);
  EXPECT_EQ(Row(timePage.m_wndTo), L"0|d|0|h|0|m|0|s");
}

TEST_P(TimePage, FieldsStartOnePixelInsideTheirFramesAndFollowTheScaleAfterARelayout) {
  CRect field;
  timePage.m_wndInterval.GetWindowRect(&field);
  timePage.ScreenToClient(&field);
  const RECT& r = timeRects[TIME_BUTTON_INTERVAL_FIELD];
  // Before any relayout the field sits one pixel inside its frame rectangle, at the top and left
  // only.
  EXPECT_EQ(field, CRect(r.left + 1, r.top + 1, r.right, r.bottom));
  EXPECT_EQ(Pixel(timePage, 1, 150 * s), RGB(112, 132, 168)) << "inner frame one pixel in";
  timePage.RecalcLayout();
  timePage.m_wndInterval.GetWindowRect(&field);
  timePage.ScreenToClient(&field);
  // After RecalcLayout the inset is s on every side, with right and bottom measured from right + 1
  // and bottom + 1; at scale 1 this is the same rectangle as before.
  EXPECT_EQ(field, CRect(r.left + s, r.top + s, r.right + 1 - s, r.bottom + 1 - s));
}

TEST_P(TimePage, ANewWindowKeepsTheDurationsAndModesButNoFieldTakesDigitsYet) {
  SetMode(timePage.m_wndTo, TIME_DISPLAY_MINUTES);
  // 1 h 2 m 3 s in minutes mode shows as 62 m 3 s after reopening.
  timePage.m_wndTo.SetValue(Duration(0, 1, 2, 3));
  TapCell(timePage.m_wndTo, 4);
  ASSERT_EQ(timePage.GetActiveField(), KEYPAD_FIELD_TO);
  timePage.DestroyWindow();
  // Rebuilding the window keeps the values and modes, but no field is active (-1) even though From
  // still has m_bActive set, so the digit 7 reaches neither To nor From.
  Open(timePage, timeRects, g_TimeWndButtonFaces, timeIcons, 16);
  EXPECT_EQ(Row(timePage.m_wndTo), L"0|d|0|h|62|m|3|s");
  EXPECT_EQ(timePage.GetActiveField(), -1);
  EXPECT_TRUE(timePage.m_wndFrom.m_bActive);
  PressKeys(timePage, L"7");
  EXPECT_EQ(Row(timePage.m_wndTo), L"0|d|0|h|62|m|3|s");
  EXPECT_EQ(Row(timePage.m_wndFrom), L"0|d|0|h|0|m|0|s");
}

// Runs every test at scale 1 and 2.
INSTANTIATE_TEST_SUITE_P(Scales, TimePage, ::testing::Values(1, 2), controls_test::ScaleName);

}  // namespace
