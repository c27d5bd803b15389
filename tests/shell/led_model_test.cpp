// The display model: token editing, modes and pages, number texts of key-driven values, memories
// for the converter page, the indicator focus, taps and the visible window.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "display_test_support.h"
#include "platform/core/messages.h"
#include "shell/display_text.h"

namespace {

// Adds nothing to DisplayTest: each test works on its display member and reads the line back
// through Text() and Tokens(), where the token map holds one length digit per token.
class DisplayModelTest : public DisplayTest {};

TEST_F(DisplayModelTest, TokensInsertAndDeleteWhole) {
  // The second argument is the token's length as a digit, so after both inserts the map "14" gives
  // one character to "2" and four to "sin(".
  display.InsertToken(0, L'1', L"2");
  display.InsertToken(1, L'4', L"sin(");
  EXPECT_EQ(Text(), L"2sin(");
  EXPECT_EQ(Tokens(), L"14");
  // The cursor counts tokens, not characters: after three inserts it is 3, so deleting at it
  // removes "9" and leaves the cursor at 2.
  display.InsertToken(2, L'1', L"9");
  display.DeleteToken(display.Line().cursor);  // at the end: the last token goes
  EXPECT_EQ(Text(), L"2sin(");
  EXPECT_EQ(display.Line().cursor, 2);
  // Position 0 removes the first token, "2", and keeps "sin(" whole.
  display.DeleteToken(0);
  EXPECT_EQ(Text(), L"sin(");
  display.ClearLine();
  display.DeleteToken(0);  // an empty line: nothing
  EXPECT_EQ(Tokens(), L"");
}

TEST_F(DisplayModelTest, LongTextsBecomeSeveralTokensSoTheMapAlwaysCoversTheText) {
  // An empty text adds no token and reports false.
  EXPECT_FALSE(display.InsertText(L""));
  // Twelve characters do not fit one length digit, so the text is split into tokens of 9 and 3,
  // and the cursor moves past both to 2.
  EXPECT_TRUE(display.InsertText(L"mymacroname("));
  EXPECT_EQ(Text(), L"mymacroname(");
  EXPECT_EQ(Tokens(), L"93");
  EXPECT_EQ(display.Line().cursor, 2);
  // A length character that disagrees with the text is not trusted.
  display.InsertToken(display.Line().cursor, L'2', L"cos(");
  // The '2' given for the four characters of "cos(" was replaced by '4', their real length.
  EXPECT_EQ(Tokens(), L"934");
  display.InsertToken(display.Line().cursor, L'0', L"x");
  // The same holds for '0': the one-character "x" gets '1'.
  EXPECT_EQ(Tokens(), L"9341");
  EXPECT_TRUE(IsTokenMapConsistent(display.GetLineText(), display.GetLineTokens()));
  // A map that does not cover its text is not taken.
  display.SetLineAndTokens(L"abcd", L"12");
  // The digits 1 + 2 cover three characters of the four in "abcd", so the pair is refused and the
  // line stays empty.
  EXPECT_EQ(Text(), L"");
  display.SetLineAndTokens(L"abc", L"21");
  EXPECT_EQ(Tokens(), L"21");
  // An accepted pair leaves the cursor at the start of the line, not at its end.
  EXPECT_EQ(display.Line().cursor, 0);
}

TEST_F(DisplayModelTest, SetLineTextPutsOneTokenPerCharacter) {
  display.SetLineText(L"", TRUE);
  EXPECT_EQ(Text(), L"");
  // TRUE replaces the line. The text is converted for display, '*' to the multiplication sign and
  // [VRE] to [ans], and each shown character becomes its own one-character token, seven here.
  display.SetLineText(L"2*[VRE]", TRUE);
  EXPECT_EQ(Text(), L"2\u00D7[ans]");
  EXPECT_EQ(Tokens(), L"1111111");
  // FALSE appends to the line instead, and the hyphen is shown as the minus sign U+2212.
  display.SetLineText(L"-1", FALSE);
  EXPECT_EQ(Text(), L"2\u00D7[ans]\u22121");
  display.m_strResult = L"5";
  // Replacing the line also empties a result that was showing.
  display.SetLineText(L"7", TRUE);
  EXPECT_EQ(Text(), L"7");
  EXPECT_TRUE(display.GetResult().IsEmpty());
}

TEST_F(DisplayModelTest, FormatNumberShowsDecimalOrWordSizeDigits) {
  struct Case {
    const char* name;
    int base;
    int wordSize;
    double value;
    const wchar_t* text;
  } cases[] = {
      {"binary byte", BTN_BIN, 8, 5, L"00000101"},
      {"octal word", BTN_OCT, 16, 8, L"000010"},
      {"hexadecimal long", BTN_HEX, 32, 255, L"000000FF"},
      {"hexadecimal byte masks", BTN_HEX, 8, 300, L"2C"},
      {"minus one as a word", BTN_HEX, 16, -1, L"FFFF"},
      {"minus two as a byte", BTN_BIN, 8, -2, L"11111110"},
      {"minus one as a long", BTN_HEX, 32, -1, L"FFFFFFFF"},
      {"octal minus one", BTN_OCT, 8, -1, L"377"},
      {"lowest long", BTN_HEX, 32, -2147483648.0, L"80000000"},
      {"beyond 64 bits wraps", BTN_HEX, 32, 1e20, L"63100000"},
      {"below 64 bits wraps", BTN_HEX, 32, -1e20, L"9CF00000"},
      {"fraction truncated", BTN_HEX, 8, 10.9, L"0A"},
      {"not a number", BTN_HEX, 8, std::numeric_limits<double>::quiet_NaN(), L"00"},
      {"infinity", BTN_HEX, 8, std::numeric_limits<double>::infinity(), L"00"},
      {"small decimal in scientific", BTN_DEC, 8, 0.00001, L"1.0000000000E-005"},
      {"large decimal in scientific", BTN_DEC, 8, 123456789012.0, L"1.2345678901E+011"},
      {"zero", BTN_DEC, 8, 0, L"0"},
      {"plain decimal", BTN_DEC, 8, -12.5, L"-12.5"},
  };
  // Each case sets the base and the global word size and clears any calculation error first, so no
  // state carries over from the case before. The digit count follows the word size: 16 bits in
  // octal give six digits, 8 bits in hex give two.
  for (const Case& c : cases) {
    display.m_nBase = c.base;
    g_WordSize = c.wordSize;
    ClearCalcError();
    CString text;
    // A copy, because FormatNumber takes the value by reference and may change it, as the check
    // after the loop shows.
    double value = c.value;
    display.FormatNumber(text, value);
    EXPECT_EQ(text.str(), c.text) << c.name;
  }
  // The caller holds the masked value afterwards.
  display.m_nBase = BTN_HEX;
  g_WordSize = 8;
  double value = 300;
  CString text;
  display.FormatNumber(text, value);
  // Masking 300 to 8 bits gives 300 − 256 = 44, hex 2C, matching the table entry "hexadecimal byte
  // masks".
  EXPECT_EQ(value, 44);
}

// Pins the state a new display has before any mode or button. The held button and the focused
// indicator stay at -1 until a button is held or indicator focus is turned on.
TEST_F(DisplayModelTest, FreshDisplayStartsWithItsDefaults) {
  EXPECT_EQ(display.GetBase(), BTN_DEC);
  EXPECT_EQ(display.GetAngleUnit(), BTN_DEG);
  EXPECT_EQ(display.GetNumberFormat(), BTN_NORM);
  EXPECT_EQ(display.GetWordSize(), BTN_8_BIT);
  EXPECT_EQ(display.m_nMemory, BTN_M1);
  EXPECT_EQ(display.GetPage(), 0);
  EXPECT_EQ(display.m_nLine, 0);
  EXPECT_EQ(display.m_nHeldButton, -1);
  EXPECT_EQ(display.m_nFocusedIndicator, -1);
  EXPECT_EQ(display.Line().lastVisible, -1);
  EXPECT_EQ(display.m_rcIndicators[LED_RECT_EXPRESSION], CRect(16, 12, 219, 32));
  EXPECT_EQ(display.m_rcIndicators[LED_RECT_FORMULA_BUTTON], CRect(217, 2, 231, 16));
}

TEST_F(DisplayModelTest, ModesSelectPagesIndicatorsAndTheSavedBase) {
  struct Case {
    int mode;
    int page;
    BOOL base, format, angle, memory, lineNumber, formula, wordSize;
  } cases[] = {
      {0, 0, 1, 1, 1, 1, 1, 1, 0},   {1, 0, 1, 1, 1, 1, 1, 1, 0},   {2, 2, 1, 0, 0, 1, 1, 0, 1},
      {3, 3, 1, 1, 0, 1, 0, 1, 0},   {4, 4, 0, 0, 0, 0, 1, 1, 0},   {5, 5, 1, 1, 0, 1, 1, 1, 0},
      {6, 6, 0, 0, 0, 0, 0, 0, 0},   {7, 7, 0, 0, 0, 0, 0, 0, 0},   {8, 8, 0, 0, 0, 0, 0, 0, 0},
      {9, 0, 1, 1, 1, 1, 1, 1, 0},   {10, 10, 0, 0, 0, 0, 0, 0, 0}, {11, 11, 0, 0, 0, 0, 0, 1, 0},
  };
  // Shift and a result are set before each SetMode, so the check shows that every listed mode
  // clears both. Modes 1 and 9 use page 0, and every other mode in the table uses the page with
  // its own number.
  for (const Case& c : cases) {
    display.m_bShift = TRUE;
    display.m_strResult = L"1";
    display.SetMode(c.mode);
    SCOPED_TRACE(c.mode);
    EXPECT_EQ(display.GetPage(), c.page);
    EXPECT_EQ(display.m_bShowBase, c.base);
    EXPECT_EQ(display.m_bShowFormat, c.format);
    EXPECT_EQ(display.m_bShowAngle, c.angle);
    EXPECT_EQ(display.m_bShowMemory, c.memory);
    EXPECT_EQ(display.m_bShowLineNumber, c.lineNumber);
    EXPECT_EQ(display.m_bShowFormulaButton, c.formula);
    EXPECT_EQ(display.m_bShowWordSize, c.wordSize);
    EXPECT_FALSE(display.GetShift());
    EXPECT_TRUE(display.GetResult().IsEmpty());
  }
  // The solver, grapher and date modes keep the page; every mode hides the tip.
  display.SetMode(11);
  int hidden = display.tipsHidden;
  // Mode 13 leaves page 11 from the call before in place, and the tip counter still rises by one.
  display.SetMode(13);
  EXPECT_EQ(display.GetPage(), 11);
  EXPECT_EQ(display.tipsHidden, hidden + 1);

  // HEX on the base-conversion page is saved when another page forces DEC, and comes back.
  display.SetMode(2);
  display.OnButton(BTN_HEX);
  display.SetMode(0);
  EXPECT_EQ(display.GetBase(), BTN_DEC);
  // A second page away still reports DEC; only returning to mode 2 brings HEX back.
  display.SetMode(7);
  EXPECT_EQ(display.GetBase(), BTN_DEC);
  display.SetMode(2);
  EXPECT_EQ(display.GetBase(), BTN_HEX);
}

TEST_F(DisplayModelTest, ConverterMemoriesArePageZerosSelectedMemory) {
  // With memory 128 selected, the value lands in slot 2 of page 0. The converter page (mode 7)
  // then reads that same page-0 slot.
  display.m_nMemory = 128;
  display.SetMemoryValue(COMPLEX_STRUCT{12.5, 0});
  ASSERT_TRUE(display.m_arrMemory[0][2].has_value());
  EXPECT_EQ(display.m_arrMemory[0][2]->re, 12.5);
  display.SetMode(7);
  ASSERT_TRUE(display.GetMemoryValue().has_value());
  EXPECT_EQ(display.GetMemoryValue()->re, 12.5);
  display.m_nMemory = 0;
  EXPECT_FALSE(display.GetMemoryValue().has_value());
  display.SetMemoryValue(COMPLEX_STRUCT{7, 0});  // nothing is stored without a memory selected
  // value_or reads empty slots as zero, so every slot can be compared with 7.
  for (int m = 0; m < LED_MEMORY_COUNT; ++m) EXPECT_NE(display.m_arrMemory[0][m].value_or(COMPLEX_STRUCT{}).re, 7);
}

TEST_F(DisplayModelTest, IndicatorFocusStepsAndStaysOnShownIndicators) {
  // Turning focus on starts it at indicator 0, the expression line.
  display.SetIndicatorFocus(TRUE);
  EXPECT_EQ(display.m_nFocusedIndicator, 0);
  // On the expression line the keys move nothing here: the frame's key-up moves the cursor.
  display.InsertText(L"1");
  display.InsertText(L"2");
  display.OnButton(BTN_CURSOR_LEFT);
  int cursor = display.Line().cursor;
  // The key is still reported as handled (true), yet the cursor and the focus stay where they
  // were.
  EXPECT_TRUE(display.ArrowKeyDown(VK_LEFT));
  EXPECT_EQ(display.Line().cursor, cursor);
  EXPECT_EQ(display.m_nFocusedIndicator, 0);

  display.SetFocusedIndicator(3);
  display.ArrowKeyDown(VK_RIGHT);  // 4 on page 0 becomes 5
  EXPECT_EQ(display.m_nFocusedIndicator, 5);
  display.SetFocusedIndicator(1);
  display.ArrowKeyDown(VK_LEFT);  // below 1 wraps to 7
  EXPECT_EQ(display.m_nFocusedIndicator, 7);
  // Up is not handled while an indicator has focus.
  EXPECT_FALSE(display.ArrowKeyDown(VK_UP));

  display.SetFocusedIndicator(5);
  // Validation moves the focus to a lower index: on page 0, 5 becomes 4, and on page 2, 7 becomes
  // 6 and 3 becomes 2.
  display.ValidateIndicatorFocus();
  EXPECT_EQ(display.m_nFocusedIndicator, 4);
  display.SetMode(2);
  display.SetFocusedIndicator(7);
  display.ValidateIndicatorFocus();
  EXPECT_EQ(display.m_nFocusedIndicator, 6);
  display.SetFocusedIndicator(3);
  display.ValidateIndicatorFocus();
  EXPECT_EQ(display.m_nFocusedIndicator, 2);

  display.SetIndicatorFocus(FALSE);
  EXPECT_FALSE(display.IsIndicatorFocus());
}

TEST_F(DisplayModelTest, TapsOnIndicatorsActOrNotifyTheFrame) {
  // A full tap is TapDown then TapUp at the same point. A release alone does nothing, as the check
  // further down shows.
  auto tap = [&](int rect) {
    CPoint centre = display.m_rcIndicators[rect].CenterPoint();
    display.TapDown(centre);
    display.TapUp(centre);
  };
  tap(LED_RECT_LINE_NUMBER);
  EXPECT_EQ(display.m_nLine, 1);
  tap(LED_RECT_MEMORY);
  // A memory tap moves the selection from the BTN_M1 default to 127.
  EXPECT_EQ(display.m_nMemory, 127);
  tap(LED_RECT_ANGLE);
  EXPECT_EQ(display.GetAngleUnit(), BTN_RAD);
  tap(LED_RECT_BASE);  // only the base-conversion page tells the frame
  EXPECT_TRUE(display.notifications.empty());
  display.SetMode(2);
  tap(LED_RECT_BASE);
  ASSERT_EQ(display.notifications.size(), 1u);
  EXPECT_EQ(display.notifications[0], WM_DISPLAY_CYCLE_BASE);

  display.SetMode(0);
  display.TapDown(display.m_rcIndicators[LED_RECT_FORMULA_BUTTON].CenterPoint());
  EXPECT_TRUE(display.m_bFormulaButtonDown);
  // Sliding off the button releases it and toggles the formula view.
  display.TapMove(CPoint(0, 100));
  EXPECT_FALSE(display.m_bFormulaButtonDown);
  EXPECT_EQ(display.notifications.back(), WM_DISPLAY_TOGGLE_FORMULA);

  // A release without a press does nothing.
  size_t count = display.notifications.size();
  display.TapUp(display.m_rcIndicators[LED_RECT_FORMULA_BUTTON].CenterPoint());
  EXPECT_EQ(display.notifications.size(), count);

  // The keypad press of a focused indicator is a tap on it.
  display.SetIndicatorFocus(TRUE);
  display.SetFocusedIndicator(1);
  // Focus 1 is the line-number indicator, so the press acts like the earlier tap and m_nLine goes
  // from 1 to 2.
  display.OnButton(BTN_PRESS_INDICATOR);
  EXPECT_EQ(display.m_nLine, 2);
}

TEST_F(DisplayModelTest, WordSizeTapMasksTheLineToTheNextSize) {
  display.SetMode(2);
  display.OnButton(BTN_HEX);
  // 0x1FFFF needs 17 bits. The tap steps the 8-bit default to 16 bits and rewrites the line
  // masked, 0x1FFFF & 0xFFFF = FFFF, again with one token per digit.
  display.SetLineText(L"1FFFF", TRUE);
  CPoint centre = display.m_rcIndicators[LED_RECT_WORD_SIZE].CenterPoint();
  display.TapDown(centre);
  display.TapUp(centre);
  EXPECT_EQ(display.GetWordSize(), BTN_16_BIT);
  EXPECT_EQ(g_WordSize, 16);
  EXPECT_EQ(Text(), L"FFFF");
  EXPECT_EQ(Tokens(), L"1111");
}

TEST_F(DisplayModelTest, TapsOnTheLinePlaceTheCursor) {
  display.InsertText(L"1");
  display.InsertText(L"sin(");
  display.InsertText(L"2");
  // The tokens span 0–10, 10–40 and 40–50 pixels from the line's left edge. A tap at 20 falls
  // inside the second token and puts the cursor before it, at 1.
  display.Line().widths = {10, 30, 10};
  display.Line().firstVisible = 0;
  display.Line().lastVisible = 2;
  const int left = display.m_rcIndicators[LED_RECT_EXPRESSION].left;
  const int y = display.m_rcIndicators[LED_RECT_EXPRESSION].CenterPoint().y;
  display.TapDown(CPoint(left + 20, y));
  display.TapUp(CPoint(left + 20, y));  // inside "sin("
  EXPECT_EQ(display.Line().cursor, 1);
  EXPECT_EQ(display.tips.back(), 2);
  display.TapDown(CPoint(left + 100, y));
  display.TapUp(CPoint(left + 100, y));  // right of the last token
  EXPECT_EQ(display.Line().cursor, 3);
  // In this input mode a tap on the line leaves the cursor at 3.
  g_InputMode = L"Basic-Standard";
  display.TapDown(CPoint(left + 5, y));
  display.TapUp(CPoint(left + 5, y));
  EXPECT_EQ(display.Line().cursor, 3);
}

TEST_F(DisplayModelTest, HeldScrollArrowRepeatsUntilReleased) {
  for (int i = 0; i < 5; ++i) display.InsertText(L"7");
  display.Line().firstVisible = 2;
  display.Line().lastVisible = 4;
  display.SetIndicatorFocus(TRUE);
  CPoint arrow = display.m_rcIndicators[LED_RECT_LEFT_ARROW].CenterPoint();
  // Five inserts leave the cursor at 5. Pressing the left arrow starts one repeat timer and
  // records BTN_CURSOR_LEFT as held; after the two ticks below the cursor is at 3.
  display.TapDown(arrow);
  EXPECT_EQ(display.timersStarted, 1);
  EXPECT_EQ(display.m_nHeldButton, BTN_CURSOR_LEFT);
  display.HoldTimerTick();
  display.HoldTimerTick();
  EXPECT_EQ(display.Line().cursor, 3);
  // Releasing away from the arrow still stops the timer, so a later tick moves nothing.
  display.TapUp(CPoint(0, 200));
  EXPECT_EQ(display.timersStopped, 1);
  display.HoldTimerTick();
  EXPECT_EQ(display.Line().cursor, 3);
}

TEST_F(DisplayModelTest, VisibleWindowFollowsTheDrawnWidths) {
  for (int i = 0; i < 30; ++i) display.InsertText(L"8");
  display.Line().widths.assign(30, 10);
  display.m_nScrollFix = 0;
  display.Line().firstVisible = 0;
  // The window is filled forward from firstVisible while 10 plus the widths stays within 200
  // pixels. Tokens 0 to 18 make 10 + 190 = 200, which still fits.
  display.FitVisibleWindow(1);
  EXPECT_EQ(display.Line().lastVisible, 18);  // 10 + 19 x 10 would pass 200

  // With m_nScrollFix at 2, the window is fitted back from lastVisible instead. The 19 tokens
  // ending at 29 start at 11, the same 200 pixels, and m_nScrollFix is reset to 0.
  display.Line().lastVisible = 29;
  display.m_nScrollFix = 2;
  display.FitVisibleWindow(1);
  EXPECT_EQ(display.Line().firstVisible, 11);
  EXPECT_EQ(display.Line().lastVisible, 29);
  EXPECT_EQ(display.m_nScrollFix, 0);
}

}  // namespace
