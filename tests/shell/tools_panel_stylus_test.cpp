// The tools panel under the stylus: taps, sliding off the pressed icon, stray taps, and its
// picture: the chamfered outline, the translucent background and the highlight ring.
#include "common/skin_image.h"
#include "shell/about_dialog.h"
#include "tests/shell/tools_panel_fixture.h"

namespace {

using tools_test::ToolsPanelTest;
using Calls = std::vector<std::string>;

class ToolsPanelStylus : public ToolsPanelTest {
 protected:
  void Open() {
    ASSERT_TRUE(panel->Toggle(&frame));
    headless::Pump();
  }
};

TEST_P(ToolsPanelStylus, TapOnAnIconActsOnRelease) {
  struct Case {
    const char* shows;
    int item;
    Calls calls;
  };
  const Case cases[] = {
      {"a grid icon switches mode", 4, {"release tools key", "mode 10"}},
      {"the last grid icon", 8, {"release tools key", "mode 8"}},
      {"preferences", TOOLS_ITEM_PREFERENCES, {"release tools key", "preferences"}},
      {"end", TOOLS_ITEM_END, {"release tools key", "close frame"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    Open();
    const CPoint at = IconCentre(*panel, c.item);
    headless::StylusDown(at.x, at.y);
    headless::Pump();
    EXPECT_EQ(panel->GetSelectedItem(), c.item);
    EXPECT_TRUE(frame.Take().empty());
    headless::StylusUp(at.x, at.y);
    headless::Pump();
    EXPECT_EQ(frame.Take(), c.calls);
    EXPECT_FALSE(panel->m_hWnd);
  }
}

TEST_P(ToolsPanelStylus, SlidingOffThePressedIconActsAtOnce) {
  Open();
  const CRect icon = panel->ItemRect(2);
  const CPoint down = OnScreen(*panel, icon.CenterPoint());
  headless::StylusDown(down.x, down.y);
  headless::Pump();
  // Still inside the icon shrunk by 4 pixels: nothing yet.
  const CPoint inside = OnScreen(*panel, CPoint(icon.right - 5, icon.CenterPoint().y));
  headless::StylusMove(inside.x, inside.y);
  headless::Pump();
  EXPECT_TRUE(frame.Take().empty());
  // Into the 4-pixel rim: the icon is released and acts before the stylus is lifted.
  const CPoint rim = OnScreen(*panel, CPoint(icon.right - 4, icon.CenterPoint().y));
  headless::StylusMove(rim.x, rim.y);
  headless::Pump();
  EXPECT_EQ(frame.Take(), (Calls{"release tools key", "mode 9"}));
  headless::StylusUp(rim.x, rim.y);
  headless::Pump();
  EXPECT_TRUE(frame.Take().empty());
}

TEST_P(ToolsPanelStylus, AStrayTapOffTheIconsRunsNothing) {
  frame.mode = 3;  // no icon: opening keeps the last selection
  Open();
  KeyUp(*panel, VK_F9);  // would end the program if the stray tap ran the selection...
  frame.Take();
  Open();
  EXPECT_EQ(panel->GetSelectedItem(), TOOLS_ITEM_END);
  const CPoint blank = OnScreen(*panel, CPoint(60 * s, 50 * s));  // between the icon rows
  headless::Tap(blank.x, blank.y);
  headless::Pump();
  EXPECT_TRUE(frame.Take().empty());
  EXPECT_TRUE(panel->m_hWnd);
  EXPECT_EQ(panel->GetSelectedItem(), TOOLS_ITEM_END);
}

TEST_P(ToolsPanelStylus, TheAboutIconIsTheStylusTargetOfItsItemAndTheEmptyStopIsNone) {
  Open();
  // The empty first stop of item 10 shows nothing: a tap there hits no icon and runs nothing, even
  // with the keys' selection resting on it.
  KeyUp(*panel, '2');
  panel->SendMessage(WM_KEYDOWN, VK_UP, 0);
  ASSERT_EQ(panel->GetSelectedItem(), TOOLS_ITEM_ABOUT);
  ASSERT_FALSE(panel->IsSecondStop());
  const CPoint empty = IconCentre(*panel, TOOLS_ITEM_ABOUT);
  headless::Tap(empty.x, empty.y);
  headless::Pump();
  EXPECT_TRUE(frame.Take().empty());
  EXPECT_TRUE(panel->m_hWnd);

  // The drawn About icon, at the second stop, opens About once the panel has closed.
  bool aboutShown = false;
  bool panelWasOpen = true;
  idle.push_back([&] {
    HWND about = ::GetForegroundWindow();
    aboutShown = about && about != frame.m_hWnd;
    panelWasOpen = g_ToolsPanelOpen;
    ::PostMessage(about, WM_COMMAND, ID_ABOUT_CLOSE, 0);
  });
  const CPoint icon = OnScreen(*panel, panel->ItemRect(TOOLS_ITEM_ABOUT, true).CenterPoint());
  EXPECT_EQ(icon, OnScreen(*panel, CPoint(116 * s + 35 * s / 2, 170 * s + 30 * s / 2)));
  headless::Tap(icon.x, icon.y);
  headless::Pump();
  EXPECT_TRUE(aboutShown);
  EXPECT_FALSE(panelWasOpen);
  EXPECT_EQ(panel->GetSelectedItem(), TOOLS_ITEM_ABOUT);
  EXPECT_TRUE(panel->IsSecondStop());
  EXPECT_EQ(frame.Take(), (Calls{"release tools key"}));
}

// ---- Picture ---------------------------------------------------------------------------------

TEST_P(ToolsPanelStylus, OpaquePanelShowsItsPictureInsideChamferedCorners) {
  Open();
  CSTScreenBuffer picture;
  ASSERT_TRUE(LoadSkinImage(picture, L"ToolsPanel"));
  const int width = 219 * s;
  const int height = 207 * s;
  struct Case {
    const char* shows;
    int x, y;
    bool panel;
  };
  const Case cases[] = {
      {"top-left corner is cut", 0, 0, false},
      {"top-left chamfer edge", 5 * s - 1, 0, false},
      {"just past the chamfer", 5 * s, 0, true},
      {"left edge below the corner", 0, 5 * s, true},
      {"bottom-right corner is cut", width - 1, height - 1, false},
      {"middle", 100 * s, 100 * s, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    EXPECT_EQ(Pixel(*panel, c.x, c.y), c.panel ? ImagePixel(picture, c.x, c.y) : frame.colour);
  }
}

TEST_P(ToolsPanelStylus, TranslucentPanelBlendsTheFramesPixelsIntoItsBackgroundOnly) {
  g_EnableTransparency = 1;
  g_TransparencyLevel = 40;
  frame.mode = 3;  // no icon highlighted
  Open();
  CSTScreenBuffer picture;
  ASSERT_TRUE(LoadSkinImage(picture, L"ToolsPanel"));
  const COLORREF panelColour = ImagePixel(picture, 8 * s, 8 * s);
  // a = 40 * 255 / 100 = 102; channel = (frame * 102 + panel * 153) >> 8.
  auto blend = [](int under, int over) { return (under * 102 + over * 153) >> 8; };
  const COLORREF expected =
      RGB(blend(GetRValue(frame.colour), GetRValue(panelColour)), blend(GetGValue(frame.colour), GetGValue(panelColour)),
          blend(GetBValue(frame.colour), GetBValue(panelColour)));
  EXPECT_EQ(Pixel(*panel, 8 * s, 8 * s), expected);
  // An icon pixel of another colour stays as drawn.
  const CRect icon = panel->ItemRect(4);
  bool foundIconPixel = false;
  for (int y = icon.top; y < icon.bottom && !foundIconPixel; ++y)
    for (int x = icon.left; x < icon.right && !foundIconPixel; ++x)
      if (ImagePixel(picture, x, y) != panelColour) {
        foundIconPixel = true;
        EXPECT_EQ(Pixel(*panel, x, y), ImagePixel(picture, x, y));
      }
  EXPECT_TRUE(foundIconPixel);
}

// The mask's ring lands on the selected icon; a bottom-row icon takes the mask's bottom rows
// for its lower half.
TEST_P(ToolsPanelStylus, PressedIconShowsTheMaskRing) {
  Open();
  CSTScreenBuffer mask;
  ASSERT_TRUE(LoadSkinImage(mask, L"ToolsPanelMask"));
  const COLORREF magenta = RGB(255, 0, 255);
  struct Case {
    const char* shows;
    int item;
  };
  for (const Case& c : {Case{"grid icon", 5}, Case{"bottom-row icon", TOOLS_ITEM_PREFERENCES}}) {
    SCOPED_TRACE(c.shows);
    const CRect icon = panel->ItemRect(c.item);
    const CPoint at = OnScreen(*panel, icon.CenterPoint());
    headless::StylusDown(at.x, at.y);
    headless::Pump();
    const int h = icon.Height();
    int checked = 0;
    for (int y = 0; y < h; ++y) {
      const int maskY = h >= 35 * s || y < h / 2 ? y : 35 * s - h / 2 + (y - h / 2);
      for (int x = 0; x < icon.Width(); ++x) {
        const COLORREF ring = ImagePixel(mask, x, maskY);
        if (ring == magenta) continue;
        EXPECT_EQ(Pixel(*panel, icon.left + x, icon.top + y), ring) << x << "," << y;
        ++checked;
      }
    }
    EXPECT_GT(checked, 0);
    headless::StylusUp(at.x, at.y);  // runs the item and closes the panel
    headless::Pump();
    frame.Take();
    if (!panel->m_hWnd) Open();
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, ToolsPanelStylus, ::testing::Values(1, 2), tools_test::ScaleName);

}  // namespace
