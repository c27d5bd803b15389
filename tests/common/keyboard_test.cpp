// The on-screen keyboards: what a tap types into the focused box or sends to the owner, merged
// function keys by mode, taps outside the grid, landscape grids, and the pressed key's face.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/quorven_cal_edit.h"
#include "common/quorven_keyboard.h"
#include "common/skin_image.h"
#include "control_test_support.h"

namespace {

using controls_test::ControlTest;
using controls_test::Received;

// "SmallButtons" colours of the shipped skin (both scales), read from the PNG files by hand.
constexpr COLORREF kFaceKeyColour = RGB(34, 42, 56);
// Face of a plain key, seen on cell 10 and in the second row, and the colour that key shows while
// held.
constexpr COLORREF kFace0 = RGB(58, 70, 92);
constexpr COLORREF kFace0Pressed = RGB(40, 50, 68);
// Face of cell 1 in mode 3, where it belongs to a key merged with cell 2, and its held colour,
// which spans both cells.
constexpr COLORREF kFace2 = RGB(86, 110, 150);
constexpr COLORREF kFace2Pressed = RGB(62, 84, 120);

// A focusable window that takes keyboard input the way a value box is found: by its text.
class CTargetWnd : public CWnd {
 public:
  // Each keyboard message the window receives, in order, as "char", "down" or "up" with the
  // decimal code, so tests compare whole sequences.
  std::vector<std::string> log;

 protected:
  void OnChar(UINT ch, UINT, UINT) override { log.push_back("char " + std::to_string(ch)); }
  void OnKeyDown(UINT key, UINT, UINT) override { log.push_back("down " + std::to_string(key)); }
  void OnKeyUp(UINT key, UINT, UINT) override { log.push_back("up " + std::to_string(key)); }
};

// Each test loads the skin's key faces and hands them to the keyboards; TearDown clears that
// pointer before the fixture's own image is destroyed.
class Keyboard : public ControlTest {
 protected:
  CSTScreenBuffer faces;

  void SetUp() override {
    ControlTest::SetUp();
    ASSERT_TRUE(LoadSkinImage(faces, L"SmallButtons"));
    SetKeyboardFaceImage(&faces);
  }
  void TearDown() override {
    SetKeyboardFaceImage(nullptr);
    ControlTest::TearDown();
  }
  // The window text decides delivery: keyboards type into a focused window whose text names an
  // edit or value box, compared ignoring case.
  void MakeTarget(CWnd& target, const wchar_t* text = L"QuorvenCalEdit") {
    ASSERT_TRUE(target.Create(nullptr, text, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100 * s, 30 * s), &owner, 2004));
    target.SetFocus();
  }
  template <class KeyboardWnd>
  void MakeKeyboard(KeyboardWnd& keyboard, CRect rect, UINT mode, UINT id = 2002) {
    // The mode is set before Create, so the window is built in that mode; the id reaches the owner
    // with soft-key commands.
    keyboard.SetMode(mode);
    ASSERT_TRUE(keyboard.Create(nullptr, L"QuorvenCalNumberKeyboardWnd", WS_CHILD | WS_VISIBLE, rect, &owner, id));
    headless::Pump();
  }
  // Taps the middle of a cell.
  void TapCell(const COnScreenKeyboard& keyboard, int cell) {
    const CPoint middle = keyboard.CellRect(cell).CenterPoint();
    Tap(keyboard, middle.x, middle.y);
  }
};

TEST_P(Keyboard, AlphabetTypesLettersAndBackspaceIntoTheFocusedValueBox) {
  CQuorvenCalEdit box;
  MakeTarget(box);
  box.SetTopLineHeight(20 * s);
  CQuorvenCalKeyboardWnd keyboard;
  MakeKeyboard(keyboard, CRect(0, 100 * s, 240 * s, 240 * s), 3);
  // Five taps leave three letters: cell 3 is the backspace, erasing the letter that cell 29 typed
  // just before it.
  for (int cell : {4, 5, 29, 3, 28}) TapCell(keyboard, cell);
  CString bottom, top;
  box.GetText(bottom, top);
  EXPECT_EQ(top, L"aby");
  // Letters reach the box only; the owner is sent nothing.
  EXPECT_TRUE(owner.Take().empty());
}

TEST_P(Keyboard, FunctionCellsSendTheKeyOfTheirMode) {
  struct Case {
    UINT mode;
    int keys[3];        // key sent by cells 0, 1, 2
    CRect pressed[3];   // in cells: first and last column of the highlighted key
  } cases[] = {
      {0, {0, 1, 2}, {{0, 0, 0, 0}, {1, 0, 1, 0}, {2, 0, 2, 0}}},
      {1, {0, 0, 1}, {{0, 0, 1, 0}, {0, 0, 1, 0}, {2, 0, 2, 0}}},
      {2, {0, 0, 0}, {{0, 0, 2, 0}, {0, 0, 2, 0}, {0, 0, 2, 0}}},
      {3, {0, 1, 1}, {{0, 0, 0, 0}, {1, 0, 2, 0}, {1, 0, 2, 0}}},
  };
  for (const Case& c : cases) {
    CQuorvenCalKeyboardWnd keyboard;
    MakeKeyboard(keyboard, CRect(0, 100 * s, 240 * s, 240 * s), c.mode);
    for (int cell = 0; cell < 3; ++cell) {
      const CPoint middle = OnScreen(keyboard, keyboard.CellRect(cell).CenterPoint().x, 14 * s);
      headless::StylusDown(middle.x, middle.y);
      headless::Pump();
      // Pressed columns turn into pixels at 40*s a cell and 28*s a row; for mode 1, cell 0 gives
      // columns 0 to 1, so the held key spans 0 to 80*s, cells 0 and 1 acting as one key that
      // sends 0.
      const CRect expected(c.pressed[cell].left * 40 * s, 0, (c.pressed[cell].right + 1) * 40 * s, 28 * s);
      EXPECT_EQ(keyboard.GetPressedRect(), expected) << "mode " << c.mode << " cell " << cell;
      headless::StylusUp(middle.x, middle.y);
      headless::Pump();
      // Only on lift does the owner get WM_KEYBOARD_FUNCTION, with the key in wParam and 0 in
      // lParam.
      EXPECT_EQ(owner.Take(), (std::vector<Received>{{WM_KEYBOARD_FUNCTION, static_cast<WPARAM>(c.keys[cell]), 0}}))
          << "mode " << c.mode << " cell " << cell;
    }
    keyboard.DestroyWindow();
  }
}

TEST_P(Keyboard, PressedMergedKeyShowsThePressedFaceAcrossBothCells) {
  CQuorvenCalKeyboardWnd keyboard;
  MakeKeyboard(keyboard, CRect(0, 100 * s, 240 * s, 240 * s), 3);
  EXPECT_EQ(Pixel(keyboard, 40 * s + 6 * s, 6 * s), kFace2);
  EXPECT_EQ(Pixel(keyboard, 160 * s + 6 * s, 34 * s), kFace0);
  // x = 100*s lies in cell 2 (80*s to 120*s), yet the check is on cell 1, since in mode 3 both
  // make one key.
  const CPoint cell2 = OnScreen(keyboard, 100 * s, 14 * s);
  headless::StylusDown(cell2.x, cell2.y);
  headless::Pump();
  EXPECT_EQ(Pixel(keyboard, 40 * s + 6 * s, 6 * s), kFace2Pressed) << "cell 1 is part of the held key";
  EXPECT_EQ(Pixel(keyboard, 6 * s, 6 * s), RGB(240, 132, 38)) << "cell 0 keeps its normal face";
  headless::StylusUp(cell2.x, cell2.y);
  headless::Pump();
  EXPECT_EQ(Pixel(keyboard, 40 * s + 6 * s, 6 * s), kFace2);
}

TEST_P(Keyboard, SlidingOffAKeyTypesNothing) {
  CTargetWnd target;
  MakeTarget(target);
  CQuorvenCalKeyboardWnd keyboard;
  MakeKeyboard(keyboard, CRect(0, 100 * s, 240 * s, 240 * s), 3);
  const CRect cell = keyboard.CellRect(10);
  const CPoint down = OnScreen(keyboard, cell.CenterPoint().x, cell.CenterPoint().y);
  headless::StylusDown(down.x, down.y);
  headless::Pump();
  EXPECT_EQ(Pixel(keyboard, cell.left + 6 * s, cell.top + 6 * s), kFace0Pressed);
  headless::StylusMove(down.x, down.y + cell.Height() / 2 - 3);  // within 4 pixels of the edge
  headless::StylusUp(down.x, down.y + cell.Height() / 2 - 3);
  headless::Pump();
  // The lift is still inside cell 10 but within its edge margin, so it counts as sliding off:
  // nothing is typed, and the face returns to normal.
  EXPECT_TRUE(target.log.empty());
  EXPECT_FALSE(keyboard.IsPressed());
  EXPECT_EQ(Pixel(keyboard, cell.left + 6 * s, cell.top + 6 * s), kFace0);
}

// The alphabet grid sits at the bottom of a taller window: the strip above it, and anything
// right of the pad's six columns, holds no key.
TEST_P(Keyboard, TapsOutsideTheGridAreIgnored) {
  CTargetWnd target;
  MakeTarget(target);
  CQuorvenCalKeyboardWnd keyboard;
  MakeKeyboard(keyboard, CRect(0, 90 * s, 240 * s, 240 * s), 3);
  // The window is 150*s tall and the grid starts 10*s down, leaving a keyless strip at the top.
  ASSERT_EQ(keyboard.CellRect(0).top, 10 * s);
  EXPECT_EQ(keyboard.CellAt(CPoint(50 * s, 10 * s - 1)), -1);
  Tap(keyboard, 50 * s, 5 * s);
  EXPECT_FALSE(keyboard.IsPressed());
  EXPECT_TRUE(owner.Take().empty()) << "a tap above the grid is not function key 1";

  CQuorvenCalNumberKeyboardWnd pad;
  MakeKeyboard(pad, CRect(0, 0, 240 * s, 100 * s), 0);
  EXPECT_EQ(pad.CellAt(CPoint(236 * s, 40 * s)), -1) << "right of the sixth column";
  EXPECT_EQ(pad.CellAt(CPoint(10 * s, 90 * s)), -1) << "below the third row";
  // Both points give -1, and taps there reach neither the focused window nor the owner.
  Tap(pad, 236 * s, 40 * s);
  Tap(pad, 10 * s, 90 * s);
  EXPECT_TRUE(target.log.empty());
  EXPECT_TRUE(owner.Take().empty());
}

TEST_P(Keyboard, OnlyEditsAndValueBoxesReceiveCharacters) {
  CTargetWnd other;
  MakeTarget(other, L"QuorvenListView");
  CQuorvenCalKeyboardWnd keyboard;
  MakeKeyboard(keyboard, CRect(0, 100 * s, 240 * s, 240 * s), 3);
  // The focused window's text names a list, not an edit, so the letter is dropped.
  TapCell(keyboard, 4);
  EXPECT_TRUE(other.log.empty());
  TapCell(keyboard, 0);
  EXPECT_EQ(owner.Take(), (std::vector<Received>{{WM_KEYBOARD_FUNCTION, 0, 0}})) << "function keys still go out";
  CTargetWnd box;
  MakeTarget(box, L"quorvencaledit");
  TapCell(keyboard, 4);
  EXPECT_EQ(box.log, (std::vector<std::string>{"char 97"})) << "the text is compared ignoring case";
}

TEST_P(Keyboard, NumberPadTypesDigitsAndSendsArrowsAsKeys) {
  CTargetWnd target;
  MakeTarget(target);
  CQuorvenCalNumberKeyboardWnd pad;
  pad.m_FunctionIcons[0] = 0;
  MakeKeyboard(pad, CRect(0, 150 * s, 234 * s, 234 * s), 0, 2003);
  struct Case {
    int cell;
    std::vector<std::string> sent;
  } cases[] = {
      {3, {"char 8"}},
      {4, {"down 37", "up 37"}},
      {5, {"down 39", "up 39"}},
      {6, {"char 49"}},
      {14, {"char 57"}},
      {15, {"char 48"}},
      {16, {"char 46"}},
      {17, {"char 45"}},
  };
  // Cell 3 sends backspace, cells 4 and 5 send left and right arrows as key down and up pairs, and
  // the rest send the characters 1, 9, 0, point and minus.
  for (const Case& c : cases) {
    target.log.clear();
    TapCell(pad, c.cell);
    EXPECT_EQ(target.log, c.sent) << "cell " << c.cell;
  }
  TapCell(pad, 2);
  // Cell 2 goes to the owner as WM_SOFTKEY_COMMAND with 2 in wParam and the pad's id 2003 in
  // lParam.
  EXPECT_EQ(owner.Take(), (std::vector<Received>{{WM_SOFTKEY_COMMAND, 2, 2003}}));
  EXPECT_EQ(pad.GetTransparentColor(), kFaceKeyColour);
  SetKeyboardFaceImage(nullptr);
  // The transparent colour comes from the face image and falls back to white without it.
  EXPECT_EQ(pad.GetTransparentColor(), 0xFFFFFFu);
}

TEST_P(Keyboard, LandscapeGridsHaveNoArrowKeysAndNoKeysPastZ) {
  SetScreenSize(320 * s, 240 * s);
  owner.MoveWindow(0, 26 * s, 320 * s, 214 * s);
  headless::Pump();
  CTargetWnd target;
  MakeTarget(target);
  CQuorvenCalNumberKeyboardWnd pad;
  MakeKeyboard(pad, CRect(0, 100 * s, 312 * s, 154 * s), 3);
  // In landscape the pad is 312*s wide and cell 15 ends exactly at its right edge.
  ASSERT_EQ(pad.CellRect(15), CRect(273 * s, 27 * s, 312 * s, 54 * s));
  for (int cell : {4, 13, 14, 15}) TapCell(pad, cell);
  EXPECT_EQ(target.log, (std::vector<std::string>{"char 49", "char 48", "char 46", "char 45"}));

  CQuorvenCalKeyboardWnd keyboard;
  MakeKeyboard(keyboard, CRect(0, 80 * s, 312 * s, 200 * s), 3);
  // The grid is 108*s tall and sits at the bottom of the 120*s window, so it starts 12*s down.
  ASSERT_EQ(keyboard.CellRect(0).top, 120 * s - 108 * s);
  target.log.clear();
  for (int cell : {29, 30, 31}) TapCell(keyboard, cell);
  // Only cell 29 types, z; cells 30 and 31 hold no key.
  EXPECT_EQ(target.log, (std::vector<std::string>{"char 122"}));
}

TEST_P(Keyboard, WithoutTheFaceImageNothingIsPainted) {
  SetKeyboardFaceImage(nullptr);
  CQuorvenCalKeyboardWnd keyboard;
  MakeKeyboard(keyboard, CRect(0, 100 * s, 240 * s, 240 * s), 3);
  // With no face image the keyboard paints nothing, so the owner's background shows through.
  EXPECT_EQ(Pixel(keyboard, 6 * s, 6 * s), owner.colour);
}

TEST_P(Keyboard, CreationFailsWithoutTheGlyphImages) {
  // A folder that does not exist leaves the glyph images unfound, so both keyboard kinds fail to
  // create.
  SetProgramFolder(CString(TALLIX_SOURCE_DIR "/no-such-folder"));
  CQuorvenCalKeyboardWnd keyboard;
  EXPECT_FALSE(keyboard.Create(nullptr, L"QuorvenCalNumberKeyboardWnd", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100),
                               &owner, 1));
  CQuorvenCalNumberKeyboardWnd pad;
  EXPECT_FALSE(pad.Create(nullptr, L"QuorvenCalNumberKeyboardWnd", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100),
                          &owner, 1));
}

// Every keyboard test runs at scales 1 and 2; s multiplies each coordinate.
INSTANTIATE_TEST_SUITE_P(Scales, Keyboard, ::testing::Values(1, 2), controls_test::ScaleName);

}  // namespace
