// The tools panel's keys: arrow walks, Enter, digits, the three direct keys, Escape and the key
// that opened the panel through a hold shortcut.
#include "shell/about_dialog.h"
#include "tests/shell/tools_panel_fixture.h"

namespace {

using tools_test::ToolsPanelTest;
using Calls = std::vector<std::string>;

// Adds two helpers: one that selects an item without acting on it, and one that opens the panel
// over the fake frame.
class ToolsPanelKeys : public ToolsPanelTest {
 protected:
  // Selects an item without acting: a lone digit release selects, Up turns the top row into the
  // bottom row, Right steps to the About stop.
  void GoTo(int item, bool secondStop) {
    // The digits 1 to 9 map to items 0 to 8 row by row. Items 9 to 11 are reached through their
    // top-row column and then Up. For item 10: 10 % 9 % 3 = 1, so the digit is '2', which selects
    // item 1, and Up wraps it to item 10. Only the release is sent, so the key never arms the
    // panel and only selects.
    KeyUp(*panel, static_cast<UINT>('1' + item % 9 % 3 + (item < 9 ? item / 3 * 3 : 0)));
    if (item >= 9) Key(*panel, VK_UP);
    if (secondStop) Key(*panel, VK_RIGHT);
    // These assertions stop a case early if the walk did not reach its start, so a wrong start
    // cannot be mistaken for a wrong move.
    ASSERT_EQ(panel->GetSelectedItem(), item);
    ASSERT_EQ(panel->IsSecondStop() != 0, secondStop);
  }
  void Open() {
    ASSERT_TRUE(panel->Toggle(&frame));
    headless::Pump();
  }
};

// Mode 1 preselects item 1. The window rect is the portrait panel rect (10,83)-(229,290), moved
// down by the frame's top of 26, all multiplied by the scale.
TEST_P(ToolsPanelKeys, OpeningInTrigonometryHighlightsItsIconAndEnterSwitchesAndCloses) {
  frame.mode = 1;
  Open();
  EXPECT_TRUE(g_ToolsPanelOpen);
  EXPECT_EQ(panel->GetSelectedItem(), 1);
  EXPECT_EQ(panel->GetHighlightRect(), Scaled(94, 10, 129, 45));
  CRect window;
  panel->GetWindowRect(&window);
  EXPECT_EQ(window, CRect(10 * s, (83 + 26) * s, 229 * s, (290 + 26) * s));

  Key(*panel, VK_RETURN);
  // Enter releases the tools key before switching the mode, then closes the panel and clears
  // g_ToolsPanelOpen.
  EXPECT_EQ(frame.Take(), (Calls{"release tools key", "mode 1"}));
  EXPECT_EQ(panel->m_hWnd, nullptr);
  EXPECT_FALSE(g_ToolsPanelOpen);
}

// The bottom row holds items 9, 10 and 11. Item 10 has two stops, an idle stop and the About stop,
// and Left and Right move through both of them. The grid rows wrap sideways, and Up and Down wrap
// between the top and bottom rows.
TEST_P(ToolsPanelKeys, ArrowsWalkTheGridAndTheBottomRowWithItsTwoStops) {
  struct Case {
    const char* shows;
    int startItem;
    bool startSecond;
    UINT key;
    int item;
    bool second;
  };
  const Case cases[] = {
      {"right from preferences reaches the idle stop", 9, false, VK_RIGHT, 10, false},
      {"right from the idle stop reaches About", 10, false, VK_RIGHT, 10, true},
      {"right from About reaches end", 10, true, VK_RIGHT, 11, false},
      {"right from end wraps to preferences", 11, false, VK_RIGHT, 9, false},
      {"left from end reaches About", 11, false, VK_LEFT, 10, true},
      {"left from About reaches the idle stop", 10, true, VK_LEFT, 10, false},
      {"left from the idle stop reaches preferences", 10, false, VK_LEFT, 9, false},
      {"left from preferences wraps to end", 9, false, VK_LEFT, 11, false},
      {"right in the grid wraps within the row", 5, false, VK_RIGHT, 3, false},
      {"up from the top row wraps to the bottom row", 1, false, VK_UP, 10, false},
      {"down from the bottom row wraps to the top", 11, false, VK_DOWN, 2, false},
      {"up from About leaves its stop", 10, true, VK_UP, 7, false},
  };
  frame.mode = 3;  // a mode without an icon: the walk starts where each row puts it
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    GoTo(c.startItem, c.startSecond);
    Key(*panel, c.key);
    EXPECT_EQ(panel->GetSelectedItem(), c.item);
    EXPECT_EQ(panel->IsSecondStop() != 0, c.second);
  }
  EXPECT_TRUE(frame.Take().empty());  // moving never acts
  EXPECT_TRUE(panel->m_hWnd);
}

// Mode 3 has no icon, so nothing is selected and the highlight is empty. The first Right lands on
// item 1.
TEST_P(ToolsPanelKeys, WithNothingSelectedTheWalkStartsAtTheFirstIcon) {
  frame.mode = 3;
  Open();
  EXPECT_EQ(panel->GetSelectedItem(), TOOLS_NO_ITEM);
  EXPECT_TRUE(panel->GetHighlightRect().IsRectEmpty());
  Key(*panel, VK_RIGHT);
  EXPECT_EQ(panel->GetSelectedItem(), 1);
}

// Item 10's two stops have highlights at their own places; Scaled doubles both rects at scale 2.
TEST_P(ToolsPanelKeys, TheAboutStopHighlightsAtItsOwnPositionDoubledOnVga) {
  Open();
  GoTo(TOOLS_ITEM_ABOUT, true);
  EXPECT_EQ(panel->GetHighlightRect(), Scaled(116, 170, 151, 200));
  Key(*panel, VK_LEFT);
  EXPECT_EQ(panel->GetHighlightRect(), Scaled(67, 170, 102, 200));
}

// Only a release reaches the panel here, so '5' just selects item 4. A full press and release of
// '5' acts on it, which switches to mode 10.
TEST_P(ToolsPanelKeys, ADigitWhoseKeyDownDidNotReachThePanelOnlySelects) {
  Open();
  KeyUp(*panel, '5');  // the release of the key that opened the panel
  EXPECT_EQ(panel->GetSelectedItem(), 4);
  EXPECT_TRUE(frame.Take().empty());
  ASSERT_TRUE(panel->m_hWnd);

  Key(*panel, '5');
  EXPECT_EQ(frame.Take(), (Calls{"release tools key", "mode 10"}));
  EXPECT_FALSE(panel->m_hWnd);
}

// With the hold shortcut fired, the first release is swallowed without even selecting, so the
// selection stays at item 0 from mode 0. The second full press of '7' acts on item 6, giving mode
// 2.
TEST_P(ToolsPanelKeys, AfterAHoldShortcutTheFirstReleaseIsSwallowed) {
  frame.shortcutFired = TRUE;
  Open();
  Key(*panel, '7');  // down not armed, up swallowed
  EXPECT_EQ(panel->GetSelectedItem(), 0);
  EXPECT_TRUE(frame.Take().empty());
  Key(*panel, '7');  // the flag is cleared: this one counts
  EXPECT_EQ(frame.Take(), (Calls{"release tools key", "mode 2"}));
}

// Escape only releases the tools key, closes the panel and resets the transparency to 0. Item 7,
// preselected from mode 7, is still selected at the next opening, even though mode 3 has no icon.
TEST_P(ToolsPanelKeys, EscapeReleasesTheToolsKeyAndClosesWithoutActing) {
  frame.mode = 7;
  Open();
  Key(*panel, VK_ESCAPE);
  EXPECT_EQ(frame.Take(), (Calls{"release tools key"}));
  EXPECT_FALSE(panel->m_hWnd);
  EXPECT_EQ(panel->GetTransparency(), 0);
  // The selection lives on for the next opening.
  frame.mode = 3;
  Open();
  EXPECT_EQ(panel->GetSelectedItem(), 7);
}

TEST_P(ToolsPanelKeys, StarOpensPreferencesAfterThePanelHasClosed) {
  Open();
  bool panelWasOpen = true;
  // The callback records g_ToolsPanelOpen at the moment the preferences run, which shows that the
  // panel is closed by then.
  frame.onPreferences = [&] { panelWasOpen = g_ToolsPanelOpen; };
  KeyUp(*panel, VK_F8);  // acts whether armed or not
  EXPECT_EQ(frame.Take(), (Calls{"release tools key", "preferences"}));
  EXPECT_FALSE(panelWasOpen);
  EXPECT_EQ(panel->GetSelectedItem(), TOOLS_ITEM_PREFERENCES);
}

TEST_P(ToolsPanelKeys, PoundEndsTheProgramThroughTheFrame) {
  Open();
  KeyUp(*panel, VK_F9);
  EXPECT_EQ(frame.Take(), (Calls{"release tools key", "close frame"}));
  EXPECT_FALSE(panel->m_hWnd);
}

TEST_P(ToolsPanelKeys, ZeroRunsTheAboutDialogAfterThePanelHasClosed) {
  Open();
  bool aboutShown = false;
  bool panelWasOpen = true;
  // This runs at the first idle moment of the About dialog's modal loop. It records whether a
  // window other than the frame is in the foreground, then posts ID_ABOUT_CLOSE so the dialog ends
  // and KeyUp returns.
  idle.push_back([&] {
    HWND about = ::GetForegroundWindow();
    aboutShown = about && about != frame.m_hWnd;
    panelWasOpen = g_ToolsPanelOpen;
    ::PostMessage(about, WM_COMMAND, ID_ABOUT_CLOSE, 0);
  });
  KeyUp(*panel, '0');
  EXPECT_TRUE(aboutShown);
  EXPECT_FALSE(panelWasOpen);
  EXPECT_EQ(panel->GetSelectedItem(), TOOLS_ITEM_ABOUT);
  EXPECT_TRUE(panel->IsSecondStop());
  EXPECT_EQ(frame.Take(), (Calls{"release tools key"}));
}

// Enter on item 10's idle stop makes no host call and keeps the panel open.
TEST_P(ToolsPanelKeys, TheIdleStopChangesNothingAndLeavesThePanelOpen) {
  Open();
  GoTo(TOOLS_ITEM_ABOUT, false);
  Key(*panel, VK_RETURN);
  EXPECT_TRUE(frame.Take().empty());
  EXPECT_TRUE(panel->m_hWnd);
}

TEST_P(ToolsPanelKeys, ASecondToggleClosesAndASkinWithoutThePanelPictureOpensNothing) {
  Open();
  // A Toggle while the panel is open closes it and still returns TRUE.
  EXPECT_TRUE(panel->Toggle(&frame));
  EXPECT_FALSE(panel->m_hWnd);
  EXPECT_FALSE(g_ToolsPanelOpen);

  // SetUp sets g_SkinFile for every test, so this missing skin does not carry over. With it,
  // Toggle returns FALSE and opens nothing.
  g_SkinFile = L"no-such-skin.inf";
  EXPECT_FALSE(panel->Toggle(&frame));
  EXPECT_FALSE(panel->m_hWnd);
  EXPECT_FALSE(g_ToolsPanelOpen);
}

// PanelRect is static and depends only on the screen-shape flags. The panel is 219 by 207 in all
// three shapes; only its place in the frame changes.
TEST_P(ToolsPanelKeys, PanelPlaceFollowsTheScreenShape) {
  struct Case {
    const char* shows;
    BOOL landscape, square;
    CRect at;  // in the frame, before scaling
  };
  const Case cases[] = {
      {"portrait", FALSE, FALSE, CRect(10, 83, 229, 290)},
      {"landscape", TRUE, FALSE, CRect(51, 5, 270, 212)},
      {"square", FALSE, TRUE, CRect(10, 31, 229, 238)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    g_LandscapeScreen = c.landscape;
    g_SquareScreen = c.square;
    EXPECT_EQ(CQuorvenCalToolsWnd::PanelRect(), Scaled(c.at.left, c.at.top, c.at.right, c.at.bottom));
  }
  g_LandscapeScreen = FALSE;
  g_SquareScreen = FALSE;
}

// Every test in this suite runs at scale 1 and at scale 2, and ScaleName names the runs Scale1 and
// Scale2.
INSTANTIATE_TEST_SUITE_P(Scales, ToolsPanelKeys, ::testing::Values(1, 2), tools_test::ScaleName);

}  // namespace
