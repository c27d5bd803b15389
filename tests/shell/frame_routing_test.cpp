// The main frame's key and stylus routing, driven headless on the real frame: taps on the keypads
// of the three screen shapes, the slide-off release, the tap-and-hold and shortcut timers (driven
// by posting WM_TIMER), digit filtering by number base, focus moves and the category soft keys.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "common/quorven_list_box.h"
#include "shell/frame_routing_tables.h"
#include "tests/shell/routing_fixture.h"

namespace {

using frame_test::RoutingFixture;
using frame_test::ScreenShape;

// ---- Taps on the keypads of each screen shape ----

struct TapCase {
  ScreenShape shape;
  int s;
  CPoint digitSeven;  // a point on the pad's "7" key, unscaled client pixels
  CRect sevenKey;     // that key's rectangle, unscaled
  CPoint clearKey;    // a point on the pad's clear key
  CRect clearRect;
};

class FrameTapTest : public ::testing::TestWithParam<TapCase>, public RoutingFixture {
 protected:
  void TearDown() override { Finish(); }
};

TEST_P(FrameTapTest, APadTapPressesItsCellAndTypesThroughThePendingButton) {
  const TapCase c = GetParam();
  Start(c.shape.width, c.shape.height);
  const int s = c.s;

  Down(c.digitSeven.x * s, c.digitSeven.y * s);
  EXPECT_TRUE(f->m_bCellPressed);
  EXPECT_EQ(f->m_rcPressedCell,
            CRect(c.sevenKey.left * s, c.sevenKey.top * s, c.sevenKey.right * s, c.sevenKey.bottom * s));
  Up(c.digitSeven.x * s, c.digitSeven.y * s);
  EXPECT_FALSE(f->m_bCellPressed);
  EXPECT_EQ(f->m_nPendingButton, 0);  // "7" is code 0, handed over 5 ms later
  EXPECT_EQ(Line(), CString(L""));
  Fire(TIMER_PENDING_BUTTON);
  EXPECT_EQ(f->m_nPendingButton, -1);
  EXPECT_EQ(Line(), CString(L"7"));

  // The clear key (double width on landscape screens) is pressed as one key.
  Down(c.clearKey.x * s, c.clearKey.y * s);
  EXPECT_EQ(f->m_rcPressedCell,
            CRect(c.clearRect.left * s, c.clearRect.top * s, c.clearRect.right * s, c.clearRect.bottom * s));
  Up(c.clearKey.x * s, c.clearKey.y * s);
  EXPECT_EQ(f->m_nPendingButton, BTN_CLEAR);
  Fire(TIMER_PENDING_BUTTON);
  EXPECT_EQ(Line(), CString(L""));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, FrameTapTest,
    ::testing::Values(
        // Portrait pad (3,139)-(238,291): cells 47 x 38.
        TapCase{{"Portrait", 240, 320}, 1, {20, 150}, {3, 139, 50, 177}, {200, 150}, {191, 139, 238, 177}},
        TapCase{{"PortraitVga", 480, 640}, 2, {20, 150}, {3, 139, 50, 177}, {200, 150}, {191, 139, 238, 177}},
        // Square pad (3,138)-(238,242): cells 47 x 26.
        TapCase{{"Square", 240, 240}, 1, {20, 145}, {3, 138, 50, 164}, {200, 145}, {191, 138, 238, 164}},
        // Landscape pad (3,106)-(318,214): cells 45 x 36, "6789CCM..." with a double-width "C".
        TapCase{{"Landscape", 320, 240}, 1, {60, 120}, {48, 106, 93, 142}, {230, 120}, {183, 106, 273, 142}},
        TapCase{{"LandscapeVga", 640, 480}, 2, {60, 120}, {48, 106, 93, 142}, {185, 110}, {183, 106, 273, 142}}),
    [](const auto& info) { return std::string(info.param.shape.name); });

class FrameRoutingTest : public ::testing::Test, public RoutingFixture {
 protected:
  void SetUp() override { Start(240, 320); }
  void TearDown() override { Finish(); }
  // Portrait grid (3,54)-(237,138): cells 39 x 28. Cell centre of (row, column).
  static CPoint GridPoint(int row, int column) { return CPoint(3 + column * 39 + 19, 54 + row * 28 + 14); }
  // Portrait pad (3,139)-(238,291): cells 47 x 38.
  static CPoint PadPoint(int row, int column) { return CPoint(3 + column * 47 + 23, 139 + row * 38 + 19); }
};

TEST_F(FrameRoutingTest, SlidingOffAPressedKeyPressesItAtOnce) {
  const CPoint five = PadPoint(1, 1);  // "5" is code 6
  Down(five.x, five.y);
  const CRect cell = f->m_rcPressedCell;
  Move(cell.left + 4, cell.top + 4);  // still inside the cell shrunk by 4
  EXPECT_TRUE(f->m_bCellPressed);
  EXPECT_EQ(f->m_nPendingButton, -1);
  Move(cell.left + 3, cell.top + 10);  // out of it: the key acts as released at its centre
  EXPECT_FALSE(f->m_bCellPressed);
  EXPECT_EQ(f->m_nPendingButton, 6);
  Up(cell.left + 3, cell.top + 10);
  Fire(TIMER_PENDING_BUTTON);
  EXPECT_EQ(Line(), CString(L"5"));
}

TEST_F(FrameRoutingTest, AHeldFunctionKeyEntersItsShiftedFunction) {
  // F1 of the arithmetic grid (row 0, column 3) gives 25; held past the delay, 35.
  const CPoint f1 = GridPoint(0, 3);
  Tap(f1.x, f1.y);
  EXPECT_EQ(f->m_nPendingButton, 25);
  Fire(TIMER_PENDING_BUTTON);

  Down(f1.x, f1.y);
  Fire(TIMER_TAP_AND_HOLD);
  EXPECT_TRUE(f->m_bHoldPress);
  Up(f1.x, f1.y);
  EXPECT_EQ(f->m_nPendingButton, 35);
  EXPECT_FALSE(f->m_bHoldPress);  // only that press was a held one
  Fire(TIMER_PENDING_BUTTON);

  // The same by the action key (Space at a desktop keyboard) on the keypad focus: the timer's
  // press acts, the key-up only releases.
  f->m_dwFocus = MakeFocus(FOCUS_BLOCK_FUNCTION, 0, 3);
  KeyDown(VK_SPACE);
  EXPECT_TRUE(f->m_bCellPressed);
  Fire(TIMER_TAP_AND_HOLD);
  EXPECT_EQ(f->m_nPendingButton, 35);
  EXPECT_TRUE(f->m_bHoldFired);
  Fire(TIMER_PENDING_BUTTON);
  KeyUp(VK_SPACE);
  EXPECT_EQ(f->m_nPendingButton, -1);

  // A short press acts unshifted.
  KeyDown(VK_SPACE);
  KeyUp(VK_SPACE);
  KeyDown(VK_SPACE);
  KeyUp(VK_SPACE);
  EXPECT_EQ(f->m_nPendingButton, 25);
}

TEST_F(FrameRoutingTest, CursorAndDeleteCellsStartNoHoldTimer) {
  // The delete key (row 2, column 3) acts at once on portrait screens and is never a held press.
  f->m_wndLED.OnButton(1);  // "8"
  f->m_wndLED.OnButton(2);  // "9"
  const CPoint del = GridPoint(2, 3);
  Down(del.x, del.y);
  headless::AdvanceClock(static_cast<DWORD>(g_HoldDelay) + 50);  // no hold timer runs to expire
  EXPECT_FALSE(f->m_bHoldPress);
  Up(del.x, del.y);
  EXPECT_EQ(Line(), CString(L"8"));
}

TEST_F(FrameRoutingTest, HeldPhoneKeysRunTheirShortcuts) {
  g_HoldActionsEnabled = 1;
  g_KeyActions[2] = 2;  // "2" held: divide
  g_KeyActions[5] = 0;  // "5" held: nothing

  KeyDown(L'2');
  Fire(TIMER_SHORTCUT_KEY);
  EXPECT_EQ(f->m_dwFocus, 0x3000001u);  // the pad's "/" key
  EXPECT_EQ(Line(), CString(L"\u00F7"));
  KeyUp(L'2');  // the shortcut took the key: no "2"
  EXPECT_EQ(Line(), CString(L"\u00F7"));

  KeyDown(L'5');
  Fire(TIMER_SHORTCUT_KEY);
  EXPECT_EQ(f->m_dwFocus, 0x3000001u);
  KeyUp(L'5');
  EXPECT_EQ(Line(), CString(L"\u00F75"));

  KeyDown(L'2');  // let go before the delay: the digit
  KeyUp(L'2');
  EXPECT_EQ(Line(), CString(L"\u00F752"));
}

TEST_F(FrameRoutingTest, ALetGoPhoneKeyLeavesNoKeyForAStylusSlideToRelease) {
  g_HoldActionsEnabled = 1;
  const CPoint five = PadPoint(1, 1);
  Tap(five.x, five.y);
  Fire(TIMER_PENDING_BUTTON);
  Key(L'3');  // its key-down marks a key pressed while the shortcut may come
  EXPECT_FALSE(f->m_bCellPressed);
  Down(120, 300);  // below the pad: no key
  Move(120, 310);
  Up(120, 310);
  EXPECT_EQ(f->m_nPendingButton, -1);
  EXPECT_EQ(Line(), CString(L"53"));
}

TEST_F(FrameRoutingTest, ShortcutsTheModeHasNoButtonForTypeTheDigit) {
  g_HoldActionsEnabled = 1;
  g_KeyActions[7] = 7;  // "7" held: open bracket, a calculator-mode key
  f->SetMode(MODE_FINANCE);
  const DWORD focus = f->m_dwFocus;
  KeyDown(L'7');
  Fire(TIMER_SHORTCUT_KEY);
  EXPECT_EQ(f->m_dwFocus, focus);
  EXPECT_EQ(f->m_nPendingButton, -1);
  KeyUp(L'7');
  EXPECT_EQ(Line(), CString(L"7"));
}

TEST_F(FrameRoutingTest, DigitKeysFollowTheNumberBase) {
  f->SetMode(MODE_BASE_CONVERSION);
  f->m_wndLED.OnButton(BTN_BIN);
  for (UINT key : {L'2', L'9', L'1', L'0'}) Key(key);
  EXPECT_EQ(Line(), CString(L"10"));
  f->m_wndLED.OnButton(BTN_CLEAR);
  f->m_wndLED.OnButton(BTN_OCT);
  for (UINT key : {L'8', L'9', L'7'}) Key(key);
  EXPECT_EQ(Line(), CString(L"7"));
}

TEST_F(FrameRoutingTest, ArrowsMoveTheFocusOrTheCursor) {
  EXPECT_EQ(f->m_dwFocus, 0x4000001u);
  Key(VK_UP);
  EXPECT_EQ(f->m_dwFocus, MakeFocus(FOCUS_BLOCK_FUNCTION, 2, 5));
  Key(VK_DOWN);
  Key(VK_DOWN);
  Key(VK_DOWN);
  Key(VK_DOWN);
  Key(VK_DOWN);
  EXPECT_EQ(f->m_dwFocus, MakeFocus(FOCUS_BLOCK_DISPLAY, 0, 0));

  // On the display line left and right move the cursor, not the focus.
  f->m_wndLED.OnButton(1);
  f->m_wndLED.OnButton(2);
  Key(VK_LEFT);
  EXPECT_EQ(f->m_dwFocus, MakeFocus(FOCUS_BLOCK_DISPLAY, 0, 0));
  EXPECT_EQ(f->m_wndLED.Line().cursor, 1);
  Key(VK_UP);
  EXPECT_EQ(f->m_dwFocus, MakeFocus(FOCUS_BLOCK_DISPLAY, 0, 1));

  // Modes without a map keep the focus.
  f->SetMode(MODE_FINANCE);
  const DWORD focus = f->m_dwFocus;
  Key(VK_RIGHT);
  EXPECT_EQ(f->m_dwFocus, focus);
}

TEST_F(FrameRoutingTest, BackDeletesInTheLineAndClosesAPopupFirst) {
  f->m_wndLED.OnButton(1);
  f->m_wndLED.OnButton(2);
  const CPoint f0 = GridPoint(0, 2);
  Tap(f0.x, f0.y);
  ASSERT_NE(f->m_pPopupList, nullptr);
  Key(VK_ESCAPE);
  EXPECT_EQ(f->m_pPopupList, nullptr);
  EXPECT_EQ(Line(), CString(L"89"));
  Key(VK_ESCAPE);
  EXPECT_EQ(Line(), CString(L"8"));
}

TEST_F(FrameRoutingTest, TheTipPageTakesDigitsAndItsBoxesTakeTheFocus) {
  f->SetMode(MODE_TIP);
  CQuorvenCalTipWnd& tip = f->m_wndTip;
  ASSERT_NE(tip.m_hWnd, nullptr);
  EXPECT_EQ(f->m_dwFocus, MakeFocus(FOCUS_BLOCK_FUNCTION, 0, 1));  // on the box that takes the digits
  Key(VK_UP);  // round from the first value box to the third, which becomes the active one
  EXPECT_EQ(f->m_dwFocus, MakeFocus(FOCUS_BLOCK_FUNCTION, 0, 3));
  EXPECT_EQ(tip.m_nActiveField, 2);
  Key(L'7');
  Key(L'5');
  CString bottom, top;
  tip.ValueBox(2).GetText(bottom, top);
  EXPECT_NE(top.Find(L"75"), -1);
  EXPECT_EQ(Line(), CString(L""));  // nothing reached the hidden display
  Key(VK_LEFT);
  EXPECT_EQ(f->m_dwFocus, MakeFocus(FOCUS_BLOCK_FUNCTION, 0, 2));
  EXPECT_EQ(tip.m_nActiveField, 1);
  Key(VK_LEFT);
  EXPECT_EQ(f->m_dwFocus, MakeFocus(FOCUS_BLOCK_FUNCTION, 0, 1));
  Key(VK_RETURN);  // Enter on a value box leaves the hidden calculator (and its shift key) alone
  EXPECT_EQ(f->m_nPendingButton, -1);
  EXPECT_FALSE(f->m_wndLED.GetShift());
}

TEST_F(FrameRoutingTest, WhileTheFormulaViewIsUpTheSoftKeysSizeIt) {
  f->m_nFormulaSize = 7;  // the VGA start size: the soft key never grows it past 5
  f->m_wndLED.OnButton(10);  // "1": an empty line has no formula to show
  f->ToggleFormulaView();
  ASSERT_TRUE(f->m_bFormulaShown);
  KeyDown(VK_F2);
  EXPECT_TRUE(f->m_bCellPressed);
  EXPECT_EQ(f->m_rcPressedCell, f->m_rcFormulaSizeUp);
  KeyUp(VK_F2);
  EXPECT_FALSE(f->m_bCellPressed);
  EXPECT_EQ(f->m_nFormulaSize, 7);
  Key(VK_F1);
  EXPECT_EQ(f->m_nFormulaSize, 6);
  EXPECT_EQ(f->m_rcPressedCell, f->m_rcFormulaSizeDown);
  f->m_nFormulaSize = 4;
  Key(VK_F2);
  EXPECT_EQ(f->m_nFormulaSize, 5);
  Key(VK_F2);
  EXPECT_EQ(f->m_nFormulaSize, 5);
  EXPECT_EQ(f->m_nMode, MODE_ARITHMETIC);  // the soft keys did not step the categories
  // A typed digit takes the view down, as the pad's keys do, and is not lost.
  Key(L'4');
  EXPECT_FALSE(f->m_bFormulaShown);
  EXPECT_EQ(Line(), CString(L"14"));
}

// The view is given the size word of the frame's formula size; sizes outside 0..7 take the
// nearest end.
TEST_F(FrameRoutingTest, TheFormulaViewTypesetsAtTheFramesSize) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("tallix-frame-formula-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string seen = (dir / "argument").string();
  const std::string script = (dir / "render").string();
  // A renderer that records its last argument and answers with a one-pixel bitmap.
  const std::string text = "#!/bin/sh\nfor a; do last=\"$a\"; done\nprintf '%s' \"$last\" > '" + seen +
                           "'\nprintf 'P1 1 1 1'\n";
  std::FILE* out = std::fopen(script.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  std::fwrite(text.data(), 1, text.size(), out);
  std::fclose(out);
  fs::permissions(script, fs::perms::owner_all);
  auto lastArgument = [&] {
    std::string got;
    if (std::FILE* in = std::fopen(seen.c_str(), "rb")) {
      char buffer[64] = {};
      got.assign(buffer, std::fread(buffer, 1, sizeof buffer - 1, in));
      std::fclose(in);
    }
    fs::remove(seen);
    return got;
  };

  f->m_wndLED.OnButton(0);  // "7"
  f->m_nFormulaSize = 2;
  f->ToggleFormulaView();  // creates the view, then shows it
  ASSERT_NE(f->m_wndExprRender.m_hWnd, nullptr);
  f->m_wndExprRender.Renderer().SetProgram(script);
  f->ShowFormula(f->m_nFormulaSize);
  EXPECT_TRUE(f->m_bFormulaShown);
  EXPECT_EQ(lastArgument(), "\\normalsize 7");
  Key(VK_F2);  // one size up
  EXPECT_EQ(f->m_nFormulaSize, 3);
  EXPECT_EQ(lastArgument(), "\\large 7");
  f->ShowFormula(-1);
  EXPECT_EQ(lastArgument(), "\\tiny 7");
  f->ShowFormula(12);
  EXPECT_EQ(lastArgument(), "\\Huge 7");
  f->ToggleFormulaView();
  EXPECT_FALSE(f->m_bFormulaShown);
  fs::remove_all(dir);
}

TEST_F(FrameRoutingTest, TheToolsPanelTakesTheKeysUntilBackClosesIt) {
  Key(KEY_TOGGLE_TOOLS);
  ASSERT_NE(f->m_wndToolsPanel.m_hWnd, nullptr);
  EXPECT_TRUE(g_ToolsPanelOpen);
  Key(L'7');  // to the panel, not the display
  EXPECT_EQ(Line(), CString(L""));
  const CPoint pad = CPoint(20, 300);  // a tap beside the panel is swallowed
  Tap(pad.x, pad.y);
  EXPECT_EQ(f->m_nPendingButton, -1);
  Key(VK_ESCAPE);
  EXPECT_EQ(f->m_wndToolsPanel.m_hWnd, nullptr);
  EXPECT_FALSE(g_ToolsPanelOpen);
  Key(L'7');
  EXPECT_EQ(Line(), CString(L"7"));
}

TEST_F(FrameRoutingTest, SoftKeysStepThroughTheEnabledCategories) {
  struct Case {
    const char* name;
    int from;
    UINT key;
    std::vector<int> enabled;  // positions of g_CategoryOrder that are on
    int expected;
  };
  const Case cases[] = {
      {"RightSteps", 0, VK_F2, {0, 1, 2}, 1},
      {"LeftWrapsToTheLastEnabled", 0, VK_F1, {0, 1, 2}, 2},
      {"DisabledAreSkipped", 0, VK_F2, {0, 2}, 2},
      {"FromOutsideTheOrderRightGoesToTheFirst", MODE_FINANCE, VK_F2, {0, 2}, 0},
      {"FromOutsideTheOrderLeftGoesToTheLast", MODE_FINANCE, VK_F1, {0, 2}, 2},
      {"OnlyTheCurrentEnabledStays", 1, VK_F2, {1}, 1},
      {"NoneEnabledStays", 2, VK_F1, {}, 2},
  };
  const BYTE order[CATEGORY_COUNT] = {0, 1, 2, 6, 7, 8, 9, 10, 14};
  std::copy(std::begin(order), std::end(order), g_CategoryOrder);
  for (const Case& c : cases) {
    f->SetMode(c.from);
    std::fill(std::begin(g_CategoryEnabled), std::end(g_CategoryEnabled), 0);
    for (int p : c.enabled) g_CategoryEnabled[p] = 1;
    Key(c.key);
    EXPECT_EQ(f->m_nMode, c.expected) << c.name;
  }
  std::fill(std::begin(g_CategoryEnabled), std::end(g_CategoryEnabled), 1);
  g_ScrollCategories = 0;
  f->SetMode(0);
  Key(VK_F2);
  EXPECT_EQ(f->m_nMode, 0);
}

class FrameLandscapeTest : public ::testing::Test, public RoutingFixture {
 protected:
  void SetUp() override { Start(320, 240); }
  void TearDown() override { Finish(); }
  // Landscape grid (4,25)-(316,106): cells 39 x 27 from its corner.
  void TapGrid(int row, int column) { Tap(4 + column * 39 + 19, 25 + row * 27 + 13); }
};

TEST_F(FrameLandscapeTest, GridKeysOfTheLandscapeLayout) {
  f->m_wndLED.OnButton(1);
  f->m_wndLED.OnButton(2);
  // The cursor keys beside the display (top row, no label): each release is painted, so each
  // following tap counts.
  TapGrid(0, 6);  // cursor left
  EXPECT_EQ(f->m_nPendingButton, BTN_CURSOR_LEFT);
  Fire(TIMER_PENDING_BUTTON);
  EXPECT_EQ(f->m_wndLED.Line().cursor, 1);
  TapGrid(0, 7);  // cursor right
  EXPECT_EQ(f->m_nPendingButton, BTN_CURSOR_RIGHT);
  Fire(TIMER_PENDING_BUTTON);
  EXPECT_EQ(f->m_wndLED.Line().cursor, 2);
  TapGrid(1, 3);  // F1
  EXPECT_EQ(f->m_nPendingButton, 25);
  Fire(TIMER_PENDING_BUTTON);
  f->m_wndLED.ClearLine();
  f->m_wndLED.OnButton(1);
  f->m_wndLED.OnButton(2);
  f->m_wndLED.OnButton(0);
  TapGrid(2, 7);  // delete: a pending code
  EXPECT_EQ(f->m_nPendingButton, BTN_DELETE);
  Fire(TIMER_PENDING_BUTTON);
  EXPECT_EQ(Line(), CString(L"89"));
  TapGrid(1, 0);  // the tools key
  EXPECT_NE(f->m_wndToolsPanel.m_hWnd, nullptr);
  Key(VK_ESCAPE);
  EXPECT_EQ(f->m_wndToolsPanel.m_hWnd, nullptr);
  TapGrid(0, 6);
  EXPECT_EQ(f->m_nPendingButton, BTN_CURSOR_LEFT);
}

}  // namespace
