// The value box and its multi-tap variant: what keys and characters do to the top text, the
// multi-tap cycle against the virtual clock, the tap report to the owner, and the box's colours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/quorven_cal_edit.h"
#include "control_test_support.h"
#include "platform/gdi/text_overflow.h"

namespace {

using controls_test::ControlTest;
using controls_test::Received;

// Three distinct colours, so that a pixel read from the box tells whether the border, the plain
// background or the active fill painted it.
constexpr COLORREF kBorder = RGB(10, 20, 30);
constexpr COLORREF kBackground = RGB(250, 250, 250);
constexpr COLORREF kActive = RGB(255, 255, 0);

// Every test here runs once for each parameter given at the end of the file; coordinates and sizes
// in the fixture and tests are multiplied by s.
class ValueBox : public ControlTest {
 protected:
  // Creates the box as a child of owner with id 2004, then paints it once through Pump so that
  // tests can read pixels at once. A topLineHeight of 0 gives a box with no top band.
  void Make(CQuorvenCalEdit& box, int topLineHeight = 20) {
    ASSERT_TRUE(box.Create(nullptr, L"QuorvenCalEdit", WS_CHILD | WS_VISIBLE, CRect(10 * s, 10 * s, 130 * s, 50 * s),
                           &owner, 2004));
    // Background, active fill and border take the three constants above, in that order; the two
    // text colours are black.
    box.SetColors(kBackground, kActive, kBorder, RGB(0, 0, 0), RGB(0, 0, 0));
    box.SetTopLineHeight(topLineHeight * s);
    box.SetFont(L"Tahoma", 12, 16);
    box.Invalidate(FALSE);
    headless::Pump();
  }
  // GetText fills the bottom text first and the top text second; only the top is returned.
  static CString Top(const CQuorvenCalEdit& box) {
    CString bottom, top;
    box.GetText(bottom, top);
    return top;
  }
  // Pixels of a band of the box's client area that are not the background.
  int InkIn(const CWnd& box, int top, int bottom) {
    // Columns 6*s to 118*s leave a margin inside each side of the 120*s-wide box, so the border is
    // never counted as ink.
    int ink = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = 6 * s; x < 118 * s; ++x) ink += Pixel(box, x, y) != kBackground;
    return ink;
  }
  // Rows of a band of the box's client area that hold ink.
  int InkRowsIn(const CWnd& box, int top, int bottom) {
    int rows = 0;
    // Scanning a row stops at its first ink pixel. A text drawn in a smaller font covers fewer
    // rows, which is what the shrinking test compares.
    for (int y = top; y < bottom; ++y) {
      bool ink = false;
      for (int x = 6 * s; x < 118 * s && !ink; ++x) ink = Pixel(box, x, y) != kBackground;
      rows += ink;
    }
    return rows;
  }
};

// Each case acts on the text left by the case before it, so the order matters: 'Q' after '7' gives
// "7q", and Escape then empties "7".
TEST_P(ValueBox, ReleasedKeysEditTheTopTextAndNonCharactersTypeNothing) {
  CQuorvenCalEdit box;
  Make(box);
  box.SetText(L"unit", L"");
  struct Case {
    const char* what;
    UINT key;
    const wchar_t* top;
  } cases[] = {
      {"a digit", '7', L"7"},
      {"a letter key, lower-cased", 'Q', L"7q"},
      {"Up arrow types nothing", VK_UP, L"7q"},
      {"Left arrow types nothing", VK_LEFT, L"7q"},
      {"Enter types nothing", VK_RETURN, L"7q"},
      {"left soft key types nothing", VK_F1, L"7q"},
      {"star key types nothing", VK_F8, L"7q"},
      {"Back removes the last character", VK_BACK, L"7"},
      {"Escape removes too", VK_ESCAPE, L""},
      {"Back on an empty text", VK_BACK, L""},
      {"another digit", '4', L"4"},
      {"right soft key empties the top text", VK_F2, L""},
  };
  for (const Case& c : cases) {
    // The box acts on the key's release, not its press.
    box.SendMessage(WM_KEYUP, c.key, 0);
    EXPECT_EQ(Top(box), c.top) << c.what;
  }
  CString bottom, top;
  box.GetText(bottom, top);
  EXPECT_EQ(bottom, L"unit") << "keys never touch the bottom text";
}

// '\r' and 27 are dropped, 'E' goes in lower-cased, and VK_BACK sent as a character still removes
// the last one.
TEST_P(ValueBox, CharactersAreTypedButControlCharactersAreNot) {
  CQuorvenCalEdit box;
  Make(box);
  for (wchar_t ch : std::wstring(L"1.5E")) box.SendMessage(WM_CHAR, ch, 0);
  box.SendMessage(WM_CHAR, L'\r', 0);
  box.SendMessage(WM_CHAR, 27, 0);
  EXPECT_EQ(Top(box), L"1.5e");
  box.SendMessage(WM_CHAR, VK_BACK, 0);
  EXPECT_EQ(Top(box), L"1.5");
}

TEST_P(ValueBox, TapIsReportedToTheOwnerWithItsPoint) {
  CQuorvenCalEdit box;
  Make(box);
  Tap(box, 10, 5);
  // The point is packed as x in the low word and y in the high word: 10 + (5 << 16) = 327690.
  EXPECT_EQ(owner.Take(), (std::vector<Received>{{WM_EDITBOX_CLICKED, reinterpret_cast<WPARAM>(box.m_hWnd),
                                                  10 + (5 << 16)}}));
  EXPECT_NE(CWnd::GetFocus(), &box) << "the box does not take the focus itself";
}

TEST_P(ValueBox, BorderAndActiveFillAndTheTopTextOnlyWithABand) {
  CQuorvenCalEdit box;
  Make(box);
  // (0, 0) lies on the border; (3*s, 30*s) lies inside it and below the top band, where the fill
  // shows active or not.
  EXPECT_EQ(Pixel(box, 0, 0), kBorder);
  EXPECT_EQ(Pixel(box, 3 * s, 30 * s), kBackground);
  box.SetActive(TRUE);
  headless::Pump();
  EXPECT_EQ(Pixel(box, 3 * s, 30 * s), kActive);
  box.SetActive(FALSE);
  box.SetText(L"", L"888");
  headless::Pump();
  // Rows s to 21*s cover the band of height 20*s that Make sets.
  EXPECT_GT(InkIn(box, s, 21 * s), 0);

  CQuorvenCalEdit bandless;
  Make(bandless, 0);
  bandless.SetText(L"", L"888");
  headless::Pump();
  // With a band height of 0, nearly the whole height is checked, and no text may appear anywhere.
  EXPECT_EQ(InkIn(bandless, s, 39 * s), 0) << "no band, no top text";
}

// A name or number longer than its line is drawn smaller, whole, instead of losing letters, or on
// two lines when even half the size is too wide; a text that fits keeps the box's size.
TEST_P(ValueBox, ALongTextShrinksToFitItsLine) {
  std::vector<std::wstring> cut;
  // The hook records every text drawn with letters cut off; cut must stay empty through all three
  // texts.
  gdi::SetTextOverflowHook([&cut](const gdi::TextOverflow& o) { cut.push_back(o.text); });
  CQuorvenCalEdit box;
  Make(box);
  box.SetText(L"299792458 m s^-1 (exact by definition)", L"speed of light in vacuum");
  headless::Pump();
  const int shrunk = InkRowsIn(box, s, 21 * s);
  // This text is checked only for losing no letters, through the hook.
  box.SetText(L"1", L"molar volume of ideal gas (273.15 K, 101.325 kPa)");
  headless::Pump();
  box.SetText(L"1", L"Speed");
  headless::Pump();
  const int kept = InkRowsIn(box, s, 21 * s);
  gdi::SetTextOverflowHook(nullptr);
  EXPECT_TRUE(cut.empty()) << "a text lost letters";
  EXPECT_GT(shrunk, 0);
  // The long name drawn smaller covers fewer inked rows than "Speed" drawn at the box's own size.
  EXPECT_LT(shrunk, kept);
}

struct TapCase {
  const char* what;
  std::vector<std::pair<UINT, DWORD>> keys;  // key released, then milliseconds waited
  const wchar_t* top;
};

// The pause cases bound the commit delay: a wait of 500 or 400 ms commits the pending letter, a
// wait of 399 ms does not, so {'2', 399}, {'2', 100} cycles on to "b".
TEST_P(ValueBox, MultiTapCyclesLettersAndCommitsOnTimeOrAnotherKey) {
  const TapCase cases[] = {
      {"2 three times is c", {{'2', 100}, {'2', 100}, {'2', 100}}, L"c"},
      {"a fourth press shows the digit", {{'2', 100}, {'2', 100}, {'2', 100}, {'2', 100}}, L"2"},
      {"a fifth comes back to a", {{'2', 100}, {'2', 100}, {'2', 100}, {'2', 100}, {'2', 100}}, L"a"},
      {"another key takes the letter", {{'2', 100}, {'3', 100}}, L"ad"},
      {"the pause takes the letter", {{'2', 500}, {'2', 100}}, L"aa"},
      {"a pause just short of the delay does not", {{'2', 399}, {'2', 100}}, L"b"},
      {"0 is space then the digit", {{'0', 0}, {'0', 0}, {'0', 0}}, L" "},
      {"1 runs through the punctuation",
       {{'1', 0}, {'1', 0}, {'1', 0}, {'1', 0}, {'1', 0}, {'1', 0}, {'1', 0}, {'1', 0}},
       L":"},
      {"star turns a pending letter upper case", {{'2', 0}, {'2', 0}, {VK_F8, 0}}, L"B"},
      {"star recases the pending letter; later ones follow", {{'2', 0}, {VK_F8, 0}, {'3', 0}, {VK_F8, 0}, {'4', 0}}, L"Adg"},
      {"pound ends the cycle", {{'2', 0}, {VK_F9, 0}, {'2', 0}}, L"aa"},
      {"Back removes and ends the cycle", {{'2', 0}, {'3', 0}, {VK_BACK, 0}, {'3', 0}}, L"ad"},
      {"right soft key empties", {{'2', 0}, {'3', 0}, {VK_F2, 0}}, L""},
      {"other keys change nothing", {{'5', 0}, {VK_UP, 0}, {VK_RETURN, 0}}, L"j"},
      {"a keyboard's letters and blank go in as they are", {{'A', 0}, {'N', 0}, {VK_SPACE, 0}, {'B', 0}}, L"an b"},
      {"a keyboard's letter takes the pending letter first", {{'2', 0}, {'2', 0}, {'X', 0}, {'2', 0}}, L"bxa"},
      {"a keyboard's letters follow the case star chose", {{VK_F8, 0}, {'A', 0}, {VK_F8, 0}, {'N', 0}}, L"An"},
      {"the signs a digit key offers go in; the others do not",
       {{VK_SIGN_MINUS, 0}, {VK_SIGN_POINT, 0}, {VK_SIGN_PLUS, 0}, {VK_SIGN_COMMA, 0}}, L"-.,"},
  };
  // Each case starts from a new, empty box, and the virtual clock advances by the case's wait
  // after each key.
  for (const TapCase& c : cases) {
    CQuorvenT9Edit box;
    Make(box);
    for (const auto& [key, wait] : c.keys) {
      box.SendMessage(WM_KEYUP, key, 0);
      headless::AdvanceClock(wait);
    }
    EXPECT_EQ(Top(box), c.top) << c.what;
    box.DestroyWindow();
  }
}

// GetPendingKey gives the digit of the open cycle and -1 once the 400 ms have passed and the
// letter is committed.
TEST_P(ValueBox, MultiTapTimerEndsThePendingLetter) {
  CQuorvenT9Edit box;
  Make(box);
  box.SetText(L"name", L"");
  box.SendMessage(WM_KEYUP, '7', 0);
  EXPECT_EQ(box.GetPendingKey(), 7);
  headless::AdvanceClock(400);
  EXPECT_EQ(box.GetPendingKey(), -1);
  EXPECT_EQ(Top(box), L"p");
  box.SendMessage(WM_KEYUP, VK_F8, 0);
  // After star, two presses of '7' give the second letter of the cycle in upper case: "Q".
  box.SendMessage(WM_KEYUP, '7', 0);
  box.SendMessage(WM_KEYUP, '7', 0);
  EXPECT_EQ(Top(box), L"pQ");
  box.SendMessage(WM_KEYUP, VK_F2, 0);
  CString bottom, top;
  box.GetText(bottom, top);
  EXPECT_EQ(bottom, L"name");
  EXPECT_EQ(top, L"");
}

// Runs each ValueBox test twice, with the parameter 1 and then 2, and ScaleName names the two
// instances.
INSTANTIATE_TEST_SUITE_P(Scales, ValueBox, ::testing::Values(1, 2), controls_test::ScaleName);

}  // namespace
