// The keypad focus on landscape screens, driven headless on the real frame at both landscape
// sizes. The focus names a key by its place on the portrait keypad (the arrow maps and the hold
// shortcuts are made for that layout); a landscape screen shows the keys elsewhere, and the key
// drawn focused there must be the key the action key presses, drawn pressed and released in its
// own cell with nothing else on the screen touched.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/quorven_list_box.h"
#include "shell/frame_focus.h"
#include "shell/macro_wnd.h"
#include "tests/shell/key_faces_support.h"
#include "tests/shell/routing_fixture.h"

namespace {

using frame_test::RoutingFixture;
using frame_test::ScreenShape;

constexpr UINT L = VK_LEFT, U = VK_UP, R = VK_RIGHT, D = VK_DOWN;

// A cell of the landscape keypad. The pad (3,106)-(318,214) has 45 x 36 cells in the rows
// "6789CCM", "2345-*R", "01.~+/=" (the clear key over two cells); the function grid (4,25)-
// (316,106) has 39 x 27 cells: the cursor keys in the top row's columns 6 and 7, beside the
// display, then the tools key, shift, F0..F5, and F6..F9, "(", ")", ",", delete.
struct LandscapeCell {
  bool pad;
  int row, column;
};

std::string CellName(const LandscapeCell& c) {
  return std::string(c.pad ? "pad" : "grid") + " " + std::to_string(c.row) + "," + std::to_string(c.column);
}

// Its rectangle in the frame's client area, worked out from the unscaled layout above.
CRect CellRect(const LandscapeCell& c, int s) {
  if (c.pad) {
    const int width = c.row == 0 && c.column == 4 ? 90 : 45;
    return CRect((3 + c.column * 45) * s, (106 + c.row * 36) * s, (3 + c.column * 45 + width) * s,
                 (106 + c.row * 36 + 36) * s);
  }
  return CRect((4 + c.column * 39) * s, (25 + c.row * 27) * s, (4 + c.column * 39 + 39) * s,
               (25 + c.row * 27 + 27) * s);
}

class LandscapeFocusTest : public ::testing::TestWithParam<ScreenShape>, public RoutingFixture {
 protected:
  void SetUp() override {
    Start(GetParam().width, GetParam().height);
    ASSERT_TRUE(g_LandscapeScreen);
    s = g_ScreenScale;
    ASSERT_TRUE(largeButtons.LoadPng(f->m_strLargeButtonsPath));
    ASSERT_TRUE(smallButtons.LoadPng(f->m_strSmallButtonsPath));
  }
  void TearDown() override { Finish(); }

  // The face and look (0 normal, 1 pressed, 2 focused) a landscape cell shows.
  frame_test::ShownFace Shown(const LandscapeCell& c) {
    return c.pad ? frame_test::FaceOfKey(*f, frame_test::NumberPadPlace(*f), largeButtons, c.row, c.column)
                 : frame_test::FaceOfKey(*f, frame_test::FunctionGridPlace(*f), smallButtons, c.row, c.column);
  }
  // Every cell of both keypads that shows the focused look.
  std::vector<std::string> FocusedCells() {
    std::vector<std::string> focused;
    auto look = [&](const LandscapeCell& c) {
      const frame_test::ShownFace shown = Shown(c);
      if (shown.face >= 0 && shown.look == 2) focused.push_back(CellName(c));
    };
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 7; ++column)
        if (!(row == 0 && column == 5)) look({true, row, column});
    for (int row = 0; row < 3; ++row)
      for (int column = row == 0 ? 6 : 0; column < 8; ++column) look({false, row, column});
    return focused;
  }

  // The frame's pixels, row by row.
  std::vector<COLORREF> Pixels() {
    CRect client;
    f->GetClientRect(&client);
    std::vector<COLORREF> pixels;
    pixels.reserve(static_cast<size_t>(client.Width()) * client.Height());
    CPoint origin(0, 0);
    f->ClientToScreen(&origin);
    for (int y = 0; y < client.Height(); ++y)
      for (int x = 0; x < client.Width(); ++x) pixels.push_back(headless::ScreenPixel(origin.x + x, origin.y + y));
    return pixels;
  }
  // The pixels that differ outside `cell` and outside the display (which shows what was typed).
  int ChangedOutside(const std::vector<COLORREF>& before, const std::vector<COLORREF>& after, const CRect& cell) {
    CRect client, display;
    f->GetClientRect(&client);
    f->m_wndLED.GetWindowRect(&display);
    f->ScreenToClient(&display);
    int changed = 0;
    for (int y = 0; y < client.Height(); ++y)
      for (int x = 0; x < client.Width(); ++x) {
        const CPoint p(x, y);
        if (cell.PtInRect(p) || display.PtInRect(p)) continue;
        const size_t i = static_cast<size_t>(y) * client.Width() + x;
        if (before[i] != after[i]) ++changed;
      }
    return changed;
  }

  int s = 1;
  CSTScreenBuffer largeButtons, smallButtons;
};

// A key reached with the arrows from the clear key (the focus at start), the landscape cell that
// shows it, and what its press does. "12" is on the line before.
struct FocusCase {
  const char* name;
  std::vector<UINT> arrows;
  LandscapeCell shown;
  const wchar_t* line;  // the line after the press
  int cursor;           // the cursor after the press
  int pending;          // the code a function key hands on 5 ms later; -1 none
};

const FocusCase kFocusCases[] = {
    {"SevenRightOfTheClearKey", {R}, {true, 0, 1}, L"127", 3, -1},
    {"DivideLeftOfTheClearKey", {L}, {true, 2, 5}, L"12\u00F7", 3, -1},
    {"MultiplyBelowDivide", {L, D}, {true, 1, 5}, L"12\u00D7", 3, -1},
    {"MinusTwoBelowDivide", {L, D, D}, {true, 1, 4}, L"12\u2212", 3, -1},
    {"PointInTheBottomRow", {D, D, D, R, R}, {true, 2, 2}, L"12.", 3, -1},
    {"MemoryStoreBelowTheClearKey", {D}, {true, 0, 6}, L"12", 2, -1},
    {"TheWideClearKey", {}, {true, 0, 4}, L"", 0, -1},
    {"CursorLeftBesideTheDisplay", {U, L}, {false, 0, 6}, L"12", 1, -1},
    {"CursorRightBesideTheDisplay", {U}, {false, 0, 7}, L"12", 2, -1},
    {"DeleteAtTheGridsEnd", {U, L, L}, {false, 2, 7}, L"1", 1, -1},
    {"OpenBracket", {U, R}, {false, 2, 4}, L"12(", 3, -1},
    {"ShiftKey", {U, U, U, R, R}, {false, 1, 1}, L"12", 2, BTN_SHIFT},
    {"FunctionKeyF1", {U, U, U, L, L}, {false, 1, 3}, L"12", 2, 25},
    {"FunctionKeyF9", {U, U}, {false, 2, 3}, L"12", 2, 33},
};

TEST_P(LandscapeFocusTest, TheActionKeyPressesTheKeyDrawnFocusedInItsOwnCell) {
  for (const FocusCase& c : kFocusCases) {
    SCOPED_TRACE(c.name);
    f->m_dwFocus = FOCUS_CLEAR_KEY;
    f->m_wndLED.ClearLine();
    f->m_wndLED.OnButton(10);  // "1"
    f->m_wndLED.OnButton(11);  // "2"
    f->Invalidate(TRUE);
    headless::Pump();
    for (UINT arrow : c.arrows) Key(arrow);
    EXPECT_EQ(FocusedCells(), std::vector<std::string>{CellName(c.shown)});

    const CRect cell = CellRect(c.shown, s);
    const std::vector<COLORREF> focused = Pixels();
    KeyDown(VK_SPACE);  // the action key at a desktop keyboard
    EXPECT_EQ(Shown(c.shown).look, 1);  // drawn pressed
    EXPECT_EQ(ChangedOutside(focused, Pixels(), cell), 0);
    KeyUp(VK_SPACE);
    EXPECT_EQ(Shown(c.shown).look, 2);  // drawn released, focused again
    EXPECT_EQ(ChangedOutside(focused, Pixels(), CRect()), 0);

    EXPECT_EQ(f->m_nPendingButton, c.pending);
    EXPECT_EQ(Line(), CString(c.line));
    EXPECT_EQ(f->m_wndLED.Line().cursor, c.cursor);
    Fire(TIMER_PENDING_BUTTON);
    if (f->m_wndLED.GetShift()) f->m_wndLED.OnButton(BTN_SHIFT);
  }
}

// The other modes with the keypad focus: arrows move it in the trigonometry and base modes, and
// the hold shortcuts put it on the pads of the matrix, finance and constants pages (the
// statistics data cover the pad of theirs).
struct ModeCase {
  const char* name;
  int mode;
  DWORD focus;
  LandscapeCell shown;
  const wchar_t* line;  // the line after the press, from an empty one
  int pending;          // the code a function key hands on 5 ms later; -1 none
};

const ModeCase kModeCases[] = {
    {"TrigonometryF1", MODE_TRIGONOMETRY, MakeFocus(FOCUS_BLOCK_FUNCTION, 0, 3), {false, 1, 3}, L"", 51},
    {"BaseConversionF1", MODE_BASE_CONVERSION, MakeFocus(FOCUS_BLOCK_FUNCTION, 0, 3), {false, 1, 3}, L"", 69},
    {"BaseConversionSeven", MODE_BASE_CONVERSION, MakeFocus(FOCUS_BLOCK_PAD, 0, 0), {true, 0, 1}, L"7", -1},
    {"MatrixPlus", MODE_MATRIX, MakeFocus(FOCUS_BLOCK_PAD, 3, 3), {true, 2, 4}, L"+", -1},
    {"MatrixMultiply", MODE_MATRIX, MakeFocus(FOCUS_BLOCK_PAD, 1, 3), {true, 1, 5}, L"\u00D7", -1},
    {"FinanceSeven", MODE_FINANCE, MakeFocus(FOCUS_BLOCK_PAD, 0, 0), {true, 0, 1}, L"7", -1},
    {"ConstantsPoint", MODE_CONSTANTS, MakeFocus(FOCUS_BLOCK_PAD, 3, 1), {true, 2, 2}, L".", -1},
};

TEST_P(LandscapeFocusTest, EveryModeWithTheFocusPressesTheKeyItDraws) {
  for (const ModeCase& c : kModeCases) {
    SCOPED_TRACE(c.name);
    f->SetMode(c.mode);
    f->m_wndLED.ClearLine();
    f->m_dwFocus = c.focus;
    f->Invalidate(TRUE);
    headless::Pump();
    EXPECT_EQ(FocusedCells(), std::vector<std::string>{CellName(c.shown)});
    const std::vector<COLORREF> focused = Pixels();
    KeyDown(VK_SPACE);
    EXPECT_EQ(Shown(c.shown).look, 1);
    EXPECT_EQ(ChangedOutside(focused, Pixels(), CellRect(c.shown, s)), 0);
    KeyUp(VK_SPACE);
    EXPECT_EQ(Shown(c.shown).look, 2);
    EXPECT_EQ(ChangedOutside(focused, Pixels(), CRect()), 0);
    EXPECT_EQ(f->m_nPendingButton, c.pending);
    EXPECT_EQ(Line(), CString(c.line));
    Fire(TIMER_PENDING_BUTTON);
  }
}

TEST_P(LandscapeFocusTest, AHeldActionKeyEntersTheShiftedFunctionOfTheKeyDrawn) {
  const LandscapeCell f1{false, 1, 3};
  f->m_dwFocus = MakeFocus(FOCUS_BLOCK_FUNCTION, 0, 3);  // F1 of the portrait grid
  f->Invalidate(TRUE);
  headless::Pump();
  const std::vector<COLORREF> focused = Pixels();
  KeyDown(VK_SPACE);
  Fire(TIMER_TAP_AND_HOLD);
  EXPECT_EQ(f->m_nPendingButton, 35);
  EXPECT_EQ(Shown(f1).look, 1);  // still pressed while the key is held
  EXPECT_EQ(ChangedOutside(focused, Pixels(), CellRect(f1, s)), 0);
  Fire(TIMER_PENDING_BUTTON);
  KeyUp(VK_SPACE);
  // The next press only releases the held key; the one after it acts, unshifted.
  Key(VK_SPACE);
  EXPECT_EQ(f->m_nPendingButton, -1);
  EXPECT_EQ(Shown(f1).look, 2);
  EXPECT_EQ(ChangedOutside(focused, Pixels(), CRect()), 0);
  Key(VK_SPACE);
  EXPECT_EQ(f->m_nPendingButton, 25);
  Fire(TIMER_PENDING_BUTTON);

  // Shift pressed by the focus shifts the next function key as well.
  f->m_dwFocus = MakeFocus(FOCUS_BLOCK_FUNCTION, 0, 1);
  Key(VK_SPACE);
  EXPECT_EQ(f->m_nPendingButton, BTN_SHIFT);
  Fire(TIMER_PENDING_BUTTON);
  ASSERT_TRUE(f->m_wndLED.GetShift());
  f->m_dwFocus = MakeFocus(FOCUS_BLOCK_FUNCTION, 0, 3);
  Key(VK_SPACE);
  EXPECT_EQ(f->m_nPendingButton, 35);
}

TEST_P(LandscapeFocusTest, TheToolsKeyOpensAndClosesThePanel) {
  const LandscapeCell tools{false, 1, 0};
  f->m_dwFocus = MakeFocus(FOCUS_BLOCK_FUNCTION, 0, 0);
  f->Invalidate(TRUE);
  headless::Pump();
  EXPECT_EQ(FocusedCells(), std::vector<std::string>{CellName(tools)});
  const std::vector<COLORREF> focused = Pixels();
  for (int round = 0; round < 2; ++round) {
    Key(VK_SPACE);
    ASSERT_NE(f->m_wndToolsPanel.m_hWnd, nullptr);
    Key(VK_ESCAPE);
    EXPECT_EQ(f->m_wndToolsPanel.m_hWnd, nullptr);
    // The portrait key, which no landscape press reaches, stays latched as it was.
    EXPECT_EQ(g_FunctionKeyStatesPortrait[0][0], 2);
    EXPECT_EQ(Shown(tools).face, 3);
    EXPECT_EQ(ChangedOutside(focused, Pixels(), CRect()), 0);
  }
}

TEST_P(LandscapeFocusTest, ListsAndPadsOpenWhereTheLandscapeKeysAre) {
  // F0 of the arithmetic mode: the functions list under the landscape F0 (grid column 2), four
  // cells wide, from the grid's third row.
  f->m_dwFocus = MakeFocus(FOCUS_BLOCK_FUNCTION, 0, 2);
  Key(VK_SPACE);
  ASSERT_NE(f->m_pPopupList, nullptr);
  CRect list;
  f->m_pPopupList->GetWindowRect(&list);
  f->ScreenToClient(&list);
  EXPECT_EQ(list.TopLeft(), CPoint((4 + 2 * 39) * s, (25 + 2 * 27) * s));
  EXPECT_EQ(list.Width(), 4 * 39 * s);
  Key(VK_ESCAPE);

  // F0 of the statistics mode: its number pad over the landscape grid's lower two rows.
  f->SetMode(MODE_STATISTICS);
  f->m_dwFocus = MakeFocus(FOCUS_BLOCK_FUNCTION, 0, 2);
  Key(VK_SPACE);
  ASSERT_NE(f->m_wndNumberKeyboard.m_hWnd, nullptr);
  CRect pad;
  f->m_wndNumberKeyboard.GetWindowRect(&pad);
  f->ScreenToClient(&pad);
  EXPECT_EQ(pad, CRect(4 * s, 52 * s, 316 * s, 106 * s));
}

TEST_P(LandscapeFocusTest, WhileAMacroIsEditedTheFocusedKeyDoesWhatItShows) {
  f->SetMode(MODE_MACROS);
  ASSERT_NE(f->m_wndMacro.m_hWnd, nullptr);
  g_MacroEditing = TRUE;
  GetFrameMacroPageHost()->SetMacroEditingKeys(TRUE);
  f->Invalidate(TRUE);
  headless::Pump();
  // "/" is a plain operator on the landscape pad ...
  f->m_dwFocus = MakeFocus(FOCUS_BLOCK_PAD, 0, 3);
  f->Invalidate(TRUE);
  headless::Pump();
  EXPECT_EQ(FocusedCells(), std::vector<std::string>{"pad 2,5"});
  Key(VK_SPACE);
  EXPECT_EQ(Line(), CString(L"\u00F7"));
  EXPECT_EQ(f->m_nMode, MODE_MACROS);
  // ... and the key in the place of "M" shows the next mode, which its press goes to.
  f->m_dwFocus = MakeFocus(FOCUS_BLOCK_PAD, 1, 4);
  f->Invalidate(TRUE);
  headless::Pump();
  EXPECT_EQ(FocusedCells(), std::vector<std::string>{"pad 0,6"});
  EXPECT_EQ(g_NumberKeyLabelsLandscape[0][6], 20);  // the next-mode glyph
  Key(VK_SPACE);
  EXPECT_EQ(f->m_nMode, MODE_ARITHMETIC);
  GetFrameMacroPageHost()->SetMacroEditingKeys(FALSE);
  g_MacroEditing = FALSE;
}

TEST_P(LandscapeFocusTest, AScreenTurnKeepsTheFocusOnTheSameKey) {
  Key(R);  // "7"
  ASSERT_EQ(FocusedCells(), std::vector<std::string>{"pad 0,1"});
  ASSERT_TRUE(::RotateScreen());
  headless::Pump();
  ASSERT_FALSE(g_LandscapeScreen);
  // Portrait "7" is the pad's first cell.
  const frame_test::KeyGridPlace portraitPad = frame_test::NumberPadPlace(*f);
  EXPECT_EQ(frame_test::FaceOfKey(*f, portraitPad, largeButtons, 0, 0).look, 2);
  Key(VK_SPACE);
  EXPECT_EQ(Line(), CString(L"7"));

  ASSERT_TRUE(::RotateScreen());
  headless::Pump();
  ASSERT_TRUE(g_LandscapeScreen);
  EXPECT_EQ(FocusedCells(), std::vector<std::string>{"pad 0,1"});
  Key(VK_SPACE);
  EXPECT_EQ(Line(), CString(L"77"));
}

TEST_P(LandscapeFocusTest, AStylusOnTheCursorKeysBesideTheDisplayDrawsNothingThere) {
  // Without the focus the cursor keys show no key; their press and release leave the place as
  // it was.
  const LandscapeCell cursorLeft{false, 0, 6};
  const CRect cell = CellRect(cursorLeft, s);
  const std::vector<COLORREF> before = Pixels();
  Tap(cell.CenterPoint().x, cell.CenterPoint().y);
  EXPECT_EQ(f->m_nPendingButton, BTN_CURSOR_LEFT);
  EXPECT_EQ(ChangedOutside(before, Pixels(), CRect()), 0);
  EXPECT_EQ(ClientPixel(cell.left + 2 * s, cell.top + s), f->m_crBackground);
}

INSTANTIATE_TEST_SUITE_P(Shapes, LandscapeFocusTest,
                         ::testing::Values(ScreenShape{"Landscape", 320, 240}, ScreenShape{"LandscapeVga", 640, 480}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
