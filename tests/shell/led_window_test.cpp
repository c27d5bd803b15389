// The display as a window: the hold timer of the scroll arrows, taps that notify the frame, and
// the arrow keys, on the headless screen with its virtual clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "display_test_support.h"
#include "display_window_support.h"
#include "platform/backend/headless/headless.h"
#include "platform/files/paths.h"
#include "platform/mfc/afxwin.h"
#include "shell/led_ctrl.h"

namespace {

// Stands in for the main frame: records the display's notifications.
class CFakeFrame : public CWnd, public CLEDFrameLink {
 public:
  std::vector<UINT> received;
  BOOL editing = FALSE;
  BOOL IsMacroEditing() const override { return editing; }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_DISPLAY_TOGGLE_FORMULA || message == WM_DISPLAY_REFORMAT || message == WM_DISPLAY_CYCLE_BASE) {
      received.push_back(message);
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class DisplayWindowTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    folder_ = MakeTempFolder();
    ASSERT_FALSE(folder_.empty());
    SetProgramFolder(folder_.wstring().c_str());
    headless::Start();
  }
  void TearDown() override {
    EXPECT_TRUE(headless::Stalls().empty());
    AfxDeleteTemporaryObjects();
    headless::Stop();
    SetProgramFolder(nullptr);
    std::filesystem::remove_all(folder_);
    DisplayTest::TearDown();
  }
  std::filesystem::path folder_;
};

TEST_F(DisplayWindowTest, HeldArrowRepeatsEvery150MillisecondsUntilTheStylusLifts) {
  CFakeFrame frame;
  ASSERT_TRUE(frame.CreateEx(0, nullptr, L"frame", WS_VISIBLE, 0, 0, 240, 320, nullptr, nullptr));
  {
    CLEDCtrl led;
    led.SetFrameLink(&frame);
    ASSERT_TRUE(CreateDisplayWindow(led, &frame, CRect(0, 0, 240, 50)));
    headless::Pump();
    for (int i = 0; i < 8; ++i) led.OnButton(BTN_KEYPAD + 15);
    led.Line().firstVisible = 5;
    led.SetIndicatorFocus(TRUE);
    CPoint arrow = led.m_rcIndicators[LED_RECT_LEFT_ARROW].CenterPoint();

    headless::StylusDown(arrow.x, arrow.y);
    headless::Pump();
    headless::AdvanceClock(3 * KEY_HOLD_PERIOD_MS);
    EXPECT_EQ(led.Line().cursor, 5);
    headless::StylusUp(arrow.x, arrow.y);  // the release is one more step left
    headless::Pump();
    EXPECT_EQ(led.Line().cursor, 4);
    headless::AdvanceClock(5 * KEY_HOLD_PERIOD_MS);
    EXPECT_EQ(led.Line().cursor, 4);

    // A tap on the format indicator tells the frame to reformat the result.
    CPoint format = led.m_rcIndicators[LED_RECT_FORMAT].CenterPoint();
    headless::Tap(format.x, format.y);
    headless::Pump();
    EXPECT_EQ(frame.received, std::vector<UINT>{WM_DISPLAY_REFORMAT});

    frame.editing = TRUE;
    led.OnButton(BTN_KEYPAD);
    EXPECT_EQ(led.GetResult(), L"macro editing ...");
  }
  EXPECT_TRUE(std::filesystem::exists(folder_ / "led.dat"));
}

TEST_F(DisplayWindowTest, LeftAndRightOnTheLineMoveTheCursorOncePerPress) {
  CFakeFrame frame;
  ASSERT_TRUE(frame.CreateEx(0, nullptr, L"frame", WS_VISIBLE, 0, 0, 240, 320, nullptr, nullptr));
  CLEDCtrl led;
  ASSERT_TRUE(CreateDisplayWindow(led, &frame, CRect(0, 0, 240, 50)));
  headless::Pump();
  led.OnButton(BTN_KEYPAD);
  led.OnButton(BTN_KEYPAD + 1);
  led.SetIndicatorFocus(TRUE);
  led.SetFocus();
  // The key-down reaches the display; the frame's key-up presses the cursor code once.
  led.SendMessage(WM_KEYDOWN, VK_LEFT, 0);
  led.OnButton(BTN_CURSOR_LEFT);
  EXPECT_EQ(led.Line().cursor, 1);
  // Away from the line the display's own keys step the focused indicator.
  led.SetFocusedIndicator(2);
  led.SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
  EXPECT_EQ(led.m_nFocusedIndicator, 3);
}

}  // namespace
