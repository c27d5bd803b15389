// The About dialog in every screen shape: its place on the screen, the timed icon and credit
// line, the menu bar, rotation, the square screens' close button and its picture.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

#include "common/app_environment.h"
#include "common/settings.h"
#include "common/skin_image.h"
#include "platform/backend/headless/headless.h"
#include "platform/controls/controls.h"
#include "platform/files/paths.h"
#include "resources/embedded_resources.h"
#include "shell/about_dialog.h"
#include "tests/platform/support/fail_on_stall.h"
#include "tests/shell/dialog_screen_support.h"

namespace {

// Tests the About dialog by queuing actions in a deque that StartDialogScreen is given; the
// dialog's modal loop plays one per idle moment, so each test queues its checks and then calls
// DoModal, which runs them and returns once a queued close, or a tap on the square close button,
// ends the dialog. SetUp sizes the headless screen for the shape and scale and sets the global
// screen flags, skin and program folder, and TearDown resets them. Expected window rectangles are
// worked out from the shape and the scale, and every test runs on each of six screens.
enum Shape { kPortrait, kLandscape, kSquare };

struct Screen {
  Shape shape;
  int scale;
};

// Names come from the enum's order, so {kLandscape, 2} gives "LandscapeScale2".
std::string ScreenName(const ::testing::TestParamInfo<Screen>& info) {
  static const char* const kShapes[] = {"Portrait", "Landscape", "Square"};
  return std::string(kShapes[info.param.shape]) + "Scale" + std::to_string(info.param.scale);
}

class AboutDialog : public ::testing::TestWithParam<Screen> {
 protected:
  int s = 1;
  Shape shape = kPortrait;
  std::deque<std::function<void()>> idle;  // played one per idle moment of the dialog's loop

  // The screen is 320 by 240 in landscape, 240 by 320 in portrait and 240 by 240 when square, each
  // times the scale; portrait at scale 2 is 480 by 640. Only scale 2 sets g_VgaScreen.
  void SetUp() override {
    s = GetParam().scale;
    shape = GetParam().shape;
    StartDialogScreen((shape == kLandscape ? 320 : 240) * s, (shape == kPortrait ? 320 : 240) * s, idle);
    SetShape(shape);
    g_ScreenScale = s;
    g_VgaScreen = s == 2;
    g_SkinFile = L"default.inf";
    SetProgramFolder(CString(TALLIX_SOURCE_DIR "/data"));
  }
  // Puts the globals back to portrait at scale 1 after each test.
  void TearDown() override {
    headless::Stop();
    SetProgramFolder(nullptr);
    SetShape(kPortrait);
    g_ScreenScale = 1;
    g_VgaScreen = FALSE;
  }
  // With both flags false the screen counts as portrait.
  static void SetShape(Shape to) {
    g_LandscapeScreen = to == kLandscape;
    g_SquareScreen = to == kSquare;
  }
  void Then(std::function<void()> action) { idle.push_back(std::move(action)); }
  // Lets the dialog's 100 ms timers fire before the next action.
  void ThenWait(DWORD ms) {
    // The whole wait happens inside one idle action, stepping the headless clock until all of ms
    // has passed, in as many steps as StepClock takes.
    Then([ms] {
      DWORD left = ms;
      while (left > 0) left -= headless::StepClock(left);
    });
  }
  // A missing item counts as not visible.
  static bool Visible(const CDialog& dlg, int id) {
    HWND item = ::GetDlgItem(dlg.m_hWnd, id);
    return item && ::IsWindowVisible(item);
  }
  static CString Text(const CDialog& dlg, int id) {
    CString text;
    dlg.GetDlgItemText(id, text);
    return text;
  }
  // Reads the headless screen itself, so it checks what was actually drawn, not what the dialog
  // holds.
  static COLORREF Pixel(const CWnd& wnd, int x, int y) {
    CPoint p(x, y);
    wnd.ClientToScreen(&p);
    return headless::ScreenPixel(p.x, p.y);
  }
  // A square dialog covers the whole screen. The others start 26*s down and reach the screen's
  // bottom, and the right edge stops one pixel short of the width. Landscape at scale 1 is (0, 26,
  // 319, 240), and portrait at scale 2 is (0, 52, 479, 640).
  CRect ExpectedWindow(Shape of) const {
    if (of == kSquare) return CRect(0, 0, 240 * s - 1, 240 * s);
    if (of == kLandscape) return CRect(0, 26 * s, 320 * s - 1, 26 * s + 214 * s);
    return CRect(0, 26 * s, 240 * s - 1, 26 * s + 294 * s);
  }
  // The close is posted, so the dialog's loop handles it after the current action returns.
  void ThenClose(CQuorvenCalAboutDlg& dlg) {
    Then([&dlg] { dlg.PostMessage(WM_COMMAND, ID_ABOUT_CLOSE, 0); });
  }
};

// The first action runs before the 100 ms timers, so the credit line is still empty. On a square
// screen the corner tap ends the dialog, so the last queued action never plays and one entry is
// left in idle, which is then cleared.
TEST_P(AboutDialog, FillsTheScreenAndShowsIconCreditAndMenuBarAfterItsTimers) {
  CQuorvenCalAboutDlg dlg;
  Then([&] {
    CRect window;
    dlg.GetWindowRect(&window);
    EXPECT_EQ(window, ExpectedWindow(shape));
    EXPECT_EQ(Visible(dlg, IDC_ABOUT_WEB_SITE), shape == kPortrait);
    EXPECT_EQ(Text(dlg, IDC_ABOUT_CREDITS), CString());
    EXPECT_TRUE(dlg.GetCommandBar().m_hWnd);
  });
  ThenWait(100);
  Then([&] {
    EXPECT_EQ(Text(dlg, IDC_ABOUT_CREDITS), CString(kFormulaRendererCredit));
    EXPECT_TRUE(Visible(dlg, IDC_ABOUT_ICON));
    EXPECT_TRUE(dlg.GetCommandBar().IsWindowVisible());
    // A tap in the top-right corner closes only where the close button is drawn.
    CPoint corner(240 * s - 3 * s, 3 * s);
    dlg.ClientToScreen(&corner);
    headless::Tap(corner.x, corner.y);
  });
  Then([&] {
    // Still open on screens with a menu bar.
    EXPECT_TRUE(shape == kSquare || ::IsWindow(dlg.m_hWnd));
    if (::IsWindow(dlg.m_hWnd)) dlg.PostMessage(WM_COMMAND, ID_ABOUT_CLOSE, 0);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  // On square screens the tap on the close button ended the dialog before the last action.
  EXPECT_EQ(idle.size(), shape == kSquare ? 1u : 0u);
  idle.clear();
}

// The two outermost rings, each s pixels wide, are border colours, with white inside them. The
// sampled logo pixels must match the skin image at the same client coordinates.
TEST_P(AboutDialog, FramedWhitePageWithTheLogoInItsCorner) {
  CQuorvenCalAboutDlg dlg;
  Then([&] {
    CRect client;
    dlg.GetClientRect(&client);
    const int r = client.right - 1;
    const int b = client.bottom - 1;
    EXPECT_EQ(Pixel(dlg, r, b), g_BorderColors[0]);
    EXPECT_EQ(Pixel(dlg, r - s, b - s), g_BorderColors[1]);
    EXPECT_EQ(Pixel(dlg, r - 2 * s, b - 2 * s), RGB(255, 255, 255));
    CSTScreenBuffer logo;
    ASSERT_TRUE(LoadSkinImage(logo, L"Logo"));
    for (const CPoint& p : {CPoint(100 * s, 20 * s), CPoint(3 * s, 3 * s), CPoint(60 * s, 30 * s)})
      EXPECT_EQ(Pixel(dlg, p.x, p.y), ImagePixel(logo, p.x, p.y)) << p.x << "," << p.y;
  });
  ThenClose(dlg);
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

// WM_ACTIVATE is sent rather than posted, so the handler has already moved the dialog back and
// hidden the menu bar when the checks that follow run.
TEST_P(AboutDialog, ActivationPutsTheDialogBackOverTheScreenAndHidesTheMenuBarUntilTheNextTick) {
  CQuorvenCalAboutDlg dlg;
  ThenWait(100);
  Then([&] {
    EXPECT_TRUE(dlg.GetCommandBar().IsWindowVisible());
    dlg.MoveWindow(5, 40, 100, 100);
    dlg.SendMessage(WM_ACTIVATE, WA_ACTIVE, 0);
    CRect window;
    dlg.GetWindowRect(&window);
    EXPECT_EQ(window, ExpectedWindow(shape));
    EXPECT_FALSE(dlg.GetCommandBar().IsWindowVisible());
  });
  ThenWait(100);
  Then([&] { EXPECT_TRUE(dlg.GetCommandBar().IsWindowVisible()); });
  ThenClose(dlg);
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

// The credit line is cleared and the screen resized in one action, so the next action sees the
// relaid dialog, with the icon hidden and the credit empty until the timer runs again.
TEST_P(AboutDialog, RotationRelaysTheDialogAndBringsTheIconAndCreditBack) {
  if (shape == kSquare) GTEST_SKIP() << "square screens do not turn";
  const Shape turned = shape == kPortrait ? kLandscape : kPortrait;
  CQuorvenCalAboutDlg dlg;
  ThenWait(100);
  Then([&] {
    dlg.SetDlgItemText(IDC_ABOUT_CREDITS, L"");
    SetShape(turned);
    ::SetScreenSize((turned == kLandscape ? 320 : 240) * s, (turned == kLandscape ? 240 : 320) * s);
  });
  Then([&] {
    CRect window;
    dlg.GetWindowRect(&window);
    EXPECT_EQ(window, ExpectedWindow(turned));
    EXPECT_EQ(Visible(dlg, IDC_ABOUT_WEB_SITE), turned == kPortrait);
    EXPECT_FALSE(Visible(dlg, IDC_ABOUT_ICON));
    EXPECT_EQ(Text(dlg, IDC_ABOUT_CREDITS), CString());
  });
  ThenWait(100);
  Then([&] {
    EXPECT_TRUE(Visible(dlg, IDC_ABOUT_ICON));
    EXPECT_EQ(Text(dlg, IDC_ABOUT_CREDITS), CString(kFormulaRendererCredit));
    EXPECT_TRUE(dlg.GetCommandBar().IsWindowVisible());
  });
  ThenClose(dlg);
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

// The resource id depends on the scale. The image holds two looks side by side, normal on the left
// and pressed on the right, each half its width, and the button sits at the top-right corner.
TEST_P(AboutDialog, SquareCloseButtonShowsPressedAndClosesWhenTheStylusSlidesOff) {
  if (shape != kSquare) GTEST_SKIP() << "only square screens have the close button";
  CSTScreenBuffer image;
  image.LoadPngResource(nullptr, s == 2 ? 191 : 190);
  ASSERT_TRUE(image.GetBitmap());
  const int half = image.GetWidth() / 2;
  const CRect expected(240 * s - half, 0, 240 * s, image.GetHeight());
  const COLORREF key = image.GetKeyColor();
  // A pixel of each look that differs from the key colour, checked where it is drawn.
  auto checkLook = [&](CQuorvenCalAboutDlg& dlg, int sourceLeft) {
    // At least one pixel must be checked, so a look made only of the key colour cannot pass.
    int checked = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
      for (int x = 0; x < half - 1; ++x) {  // the last column lies off the 239-wide window
        const COLORREF c = ImagePixel(image, sourceLeft + x, y);
        if (c == key) continue;
        EXPECT_EQ(Pixel(dlg, expected.left + x, y), c) << x << "," << y;
        ++checked;
      }
    EXPECT_GT(checked, 0);
  };
  CQuorvenCalAboutDlg dlg;
  CPoint centre;
  Then([&] {
    EXPECT_EQ(dlg.GetCloseRect(), expected);
    checkLook(dlg, 0);
    centre = expected.CenterPoint();
    dlg.ClientToScreen(&centre);
    headless::StylusDown(centre.x, centre.y);
  });
  // After the stylus goes down the pressed look is drawn, taken from the right half of the image.
  Then([&] {
    EXPECT_TRUE(dlg.IsClosePressed());
    checkLook(dlg, half);
    // Inside the rim: still held.
    headless::StylusMove(centre.x, expected.bottom - 5);
  });
  Then([&] {
    // Stops the test before it acts on a dialog that has already closed.
    ASSERT_TRUE(::IsWindow(dlg.m_hWnd));
    EXPECT_TRUE(dlg.IsClosePressed());
    headless::StylusMove(centre.x, expected.bottom + 10 * s);  // off the button: closes at once
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  // Releases the stylus that the test pressed and pumps the event through after the dialog has
  // gone.
  headless::StylusUp(centre.x, expected.bottom + 10 * s);
  headless::Pump();
}

// Three shapes, each at scale 1 and scale 2.
INSTANTIATE_TEST_SUITE_P(Screens, AboutDialog,
                         ::testing::Values(Screen{kPortrait, 1}, Screen{kPortrait, 2}, Screen{kLandscape, 1},
                                           Screen{kLandscape, 2}, Screen{kSquare, 1}, Screen{kSquare, 2}),
                         ScreenName);

}  // namespace
