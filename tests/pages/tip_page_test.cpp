// The tip page on a headless screen: its boxes after creation, keys forwarded by the frame as
// WM_TOOL_KEY (digits, QWERTY letters, Tab, clear, compute), taps on the boxes, the layout per
// screen shape and a skin change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>

#include "common/app_environment.h"
#include "common/private_messages.h"
#include "common/settings.h"
#include "common/screen_buffer.h"
#include "pages/finance/tip_wnd.h"
#include "shell/tools_panel.h"
#include "tests/common/control_test_support.h"
#include "tests/pages/value_box_test_support.h"

namespace {

using controls_test::ControlTest;

constexpr wchar_t C = 0xB8;

class TipPage : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    savedMode_ = g_OutputMode;
    std::copy(std::begin(g_BorderColors), std::end(g_BorderColors), savedColors_);
    g_OutputMode = L"United States";
    ASSERT_TRUE(page.Create(nullptr, L"QuorvenCalWndTip", WS_CHILD | WS_VISIBLE, CRect(0, 0, 240 * s, 268 * s),
                            &owner, IDC_TIP_PAGE));
    headless::Pump();
  }
  void TearDown() override {
    page.DestroyWindow();
    g_OutputMode = savedMode_;
    std::copy(std::begin(savedColors_), std::end(savedColors_), g_BorderColors);
    g_LandscapeScreen = FALSE;
    ControlTest::TearDown();
  }
  void Keys(const std::wstring& keys) {
    for (wchar_t k : keys) {
      page.SendMessage(WM_TOOL_KEY, k, 0);
      if (k >= L'0' && k <= L'9') page.SendMessage(WM_TOOL_KEY, 0x102, 0);
    }
  }
  CQuorvenCalTipWnd page;
  CString savedMode_;
  COLORREF savedColors_[BORDER_COLOR_COUNT] = {};
};

TEST_P(TipPage, StartsEmptyWithThePeopleBoxActive) {
  EXPECT_EQ(Top(page.m_editPeople), L"P");
  EXPECT_EQ(Top(page.m_editPercent), L"%");
  EXPECT_EQ(Top(page.m_editBill), L"$");
  EXPECT_EQ(Bottom(page.m_editBill), L"");
  EXPECT_EQ(Top(page.m_editResult), L"Tip Amount  = ");
  EXPECT_EQ(Bottom(page.m_editResult), L"Total/Person = ");
  EXPECT_EQ(page.m_nActiveField, 0);
  EXPECT_TRUE(page.m_editPeople.IsActive());
  EXPECT_FALSE(page.m_editBill.IsActive());
}

TEST_P(TipPage, TypesComputesAndClears) {
  // People 2 (the QWERTY letter E), Tab, percent 15, Tab, bill 40, then "=".
  Keys(L"E");
  EXPECT_EQ(page.SendMessage(WM_TOOL_KEY, VK_TAB, 0), TRUE);
  Keys(L"15");
  page.SendMessage(WM_TOOL_KEY, VK_TAB, 0);
  Keys(L"40");
  EXPECT_EQ(Top(page.m_editPeople), L"2P");
  EXPECT_EQ(Top(page.m_editPercent), L"15%");
  EXPECT_EQ(Top(page.m_editBill), L"40$");
  EXPECT_TRUE(page.m_editBill.IsActive());
  EXPECT_EQ(page.SendMessage(WM_TOOL_KEY, '=', 0), FALSE);
  EXPECT_EQ(Top(page.m_editResult), L"Tip Amount  = 6$");
  EXPECT_EQ(Bottom(page.m_editResult), L"Total/Person = 23$");

  // Any edit shows the bare captions again; Enter, the add key and 'K' compute as '=' does.
  const UINT computeKeys[] = {VK_RETURN, 107, 'K'};
  for (UINT key : computeKeys) {
    Keys(L"0");
    EXPECT_EQ(Top(page.m_editResult), L"Tip Amount  = ");
    page.SendMessage(WM_TOOL_KEY, key, 0);
    EXPECT_EQ(Top(page.m_editResult), L"Tip Amount  = 60$") << key;
    page.SendMessage(WM_TOOL_KEY, VK_BACK, 0);
  }

  // 'G' clears the active box only; computing then changes nothing.
  page.SendMessage(WM_TOOL_KEY, '=', 0);
  page.SendMessage(WM_TOOL_KEY, 'G', 0);
  EXPECT_EQ(Top(page.m_editBill), L"$");
  EXPECT_EQ(Top(page.m_editPeople), L"2P");
  EXPECT_EQ(Top(page.m_editResult), L"Tip Amount  = ");
  page.SendMessage(WM_TOOL_KEY, '=', 0);
  EXPECT_EQ(Top(page.m_editResult), L"Tip Amount  = ");
  // Tab wraps round to the people box; F2 clears like 'G'; Back does nothing.
  page.SendMessage(WM_TOOL_KEY, VK_TAB, 0);
  EXPECT_EQ(page.m_nActiveField, 0);
  page.SendMessage(WM_TOOL_KEY, VK_ESCAPE, 0);
  EXPECT_EQ(Top(page.m_editPeople), L"2P");
  page.SendMessage(WM_TOOL_KEY, VK_F2, 0);
  EXPECT_EQ(Top(page.m_editPeople), L"P");
}

TEST_P(TipPage, ABillOfMillionsKeepsItsCents) {
  Keys(L"1");
  page.SendMessage(WM_TOOL_KEY, VK_TAB, 0);
  Keys(L"15");
  page.SendMessage(WM_TOOL_KEY, VK_TAB, 0);
  Keys(L"12345678.91");
  page.SendMessage(WM_TOOL_KEY, '=', 0);
  // 15% of 12345678.91 is 1851851.8365; with the bill 14197530.7465.
  EXPECT_EQ(Top(page.m_editResult), std::wstring(L"Tip Amount  = 1") + C + L"851" + C + L"851.84$");
  EXPECT_EQ(Bottom(page.m_editResult), std::wstring(L"Total/Person = 14") + C + L"197" + C + L"530.75$");
}

TEST_P(TipPage, EuropeanAmountsAndTappedBoxes) {
  g_OutputMode = L"European";
  Tap(page.m_editBill, 5, 5);
  EXPECT_EQ(page.m_nActiveField, 2);
  EXPECT_TRUE(page.m_editBill.IsActive());
  EXPECT_FALSE(page.m_editPeople.IsActive());
  Keys(L"1234.5");
  EXPECT_EQ(Top(page.m_editBill), std::wstring(L"1.234") + C + L"5$");
  Tap(page.m_editPeople, 5, 5);
  Keys(L"w");
  Tap(page.m_editPercent, 5, 5);
  Keys(L"10");
  page.SendMessage(WM_TOOL_KEY, '=', 0);
  // 10% of 1234.5 is 123.45; one person pays 1357.95.
  EXPECT_EQ(Top(page.m_editResult), std::wstring(L"Tip Amount  = 123") + C + L"45$");
  EXPECT_EQ(Bottom(page.m_editResult), std::wstring(L"Total/Person = 1.357") + C + L"95$");
}

TEST_P(TipPage, LayoutFollowsTheScreenShape) {
  struct Case {
    const char* name;
    BOOL landscape;
    CRect people, percent, bill;
  };
  const Case cases[] = {
      {"portrait", FALSE, CRect(CPoint(39 * s, 52 * s), CSize(195 * s / 2, 26 * s)),
       CRect(CPoint(39 * s, 80 * s), CSize(195 * s / 2, 26 * s)),
       CRect(CPoint(0, 108 * s), CSize(273 * s / 2, 26 * s))},
      {"landscape", TRUE, CRect(CPoint(39 * s, 51 * s), CSize(195 * s, 26 * s)),
       CRect(CPoint(0, 78 * s), CSize(78 * s, 26 * s)), CRect(CPoint(156 * s, 78 * s), CSize(78 * s, 26 * s))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_LandscapeScreen = c.landscape;
    page.RecalcLayout();
    CRect r;
    page.m_editPeople.GetWindowRect(&r);
    page.ScreenToClient(&r);
    EXPECT_EQ(r, c.people);
    page.m_editPercent.GetWindowRect(&r);
    page.ScreenToClient(&r);
    EXPECT_EQ(r, c.percent);
    page.m_editBill.GetWindowRect(&r);
    page.ScreenToClient(&r);
    EXPECT_EQ(r, c.bill);
    page.m_editResult.GetWindowRect(&r);
    page.ScreenToClient(&r);
    EXPECT_EQ(r.Height(), (c.landscape ? 47 : 46) * s + (s == 2 ? 4 : 0));
  }
}

TEST_P(TipPage, ASkinChangeGivesTheValueBoxesTheEditBoxBorder) {
  g_BorderColors[5] = RGB(1, 2, 3);
  page.SendMessage(WM_SKIN_CHANGED, 0, 0);
  EXPECT_NE(g_BorderColors[5], RGB(1, 2, 3));  // read again from the shipped skin
  headless::Pump();
  EXPECT_EQ(Pixel(page.m_editBill, 0, 0), g_BorderColors[5]);
}

// The colour of a pixel of a skin image, counted from its top-left corner.
COLORREF ImagePixel(const CSTScreenBuffer& image, int x, int y) {
  const BYTE* p = image.PixelAt(x, y);
  return RGB(p[2], p[1], p[0]);
}

TEST_P(TipPage, PaintsBandLabelsAndTheToolsButtonWhichAPressTurns) {
  for (int i = 0; i < 5; ++i) g_BorderColors[i] = RGB(10 * (i + 1), 20 * (i + 1), 30 * (i + 1));
  page.Invalidate(TRUE);
  headless::Pump();
  CSTScreenBuffer skin;
  CString path;
  GetSkinImagePath(&path, L"SmallButtons");
  ASSERT_TRUE(skin.LoadPng(path));

  // The band above the tools button: three rings of the border colours.
  EXPECT_EQ(Pixel(page, 0, 20 * s), g_BorderColors[2]);
  EXPECT_EQ(Pixel(page, 1, 20 * s), g_BorderColors[3]);
  EXPECT_EQ(Pixel(page, 2, 20 * s), g_BorderColors[4]);
  // Below it the page has the skin's key colour, and each label some white text.
  EXPECT_EQ(Pixel(page, 239 * s, 150 * s), skin.GetKeyColor());
  for (CRect label : page.m_rcLabels) {
    bool white = false;
    for (int y = label.top; y < label.bottom && !white; ++y)
      for (int x = label.left; x < std::min<int>(label.right, 240 * s) && !white; ++x)
        white = Pixel(page, x, y) == RGB(255, 255, 255);
    EXPECT_TRUE(white) << label.left << "," << label.top;
  }

  // The tools button is the fourth row's normal cell, and the pressed one while pressed.
  CRect tools = page.m_rcTools;
  const int cx = tools.Width() / 2, cy = tools.Height() / 2, cellTop = 3 * tools.Height();
  EXPECT_EQ(Pixel(page, tools.left + cx, tools.top + cy), ImagePixel(skin, cx, cellTop + cy));
  g_ToolsPanelOpen = FALSE;
  CPoint centre = OnScreen(page, tools.left + cx, tools.top + cy);
  headless::StylusDown(centre.x, centre.y);
  headless::Pump();
  EXPECT_TRUE(page.m_bToolsPressed);
  EXPECT_TRUE(g_ToolsPanelOpen);
  EXPECT_EQ(Pixel(page, tools.left + cx, tools.top + cy), ImagePixel(skin, 39 * s + cx, cellTop + cy));
  headless::StylusUp(centre.x, centre.y);
  headless::Pump();
  EXPECT_FALSE(page.m_bToolsPressed);
  g_ToolsPanelOpen = FALSE;
}

// Writes the page as a PNG for a look by eye when TALLIX_SNAPSHOT_DIR names a folder.
TEST_P(TipPage, SnapshotForReview) {
  const char* dir = std::getenv("TALLIX_SNAPSHOT_DIR");
  if (dir == nullptr) GTEST_SKIP() << "TALLIX_SNAPSHOT_DIR not set";
  Keys(L"3");
  page.SendMessage(WM_TOOL_KEY, VK_TAB, 0);
  Keys(L"15");
  page.SendMessage(WM_TOOL_KEY, VK_TAB, 0);
  Keys(L"1234.5=");
  headless::Pump();
  EXPECT_TRUE(headless::SaveSnapshot(std::string(dir) + "/tip-page-" + std::to_string(s) + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Scales, TipPage, ::testing::Values(1, 2), controls_test::ScaleName);

}  // namespace
