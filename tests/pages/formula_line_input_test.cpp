// The formula line's input processor without a window: button-code sequences against the text,
// token map and cursor of the current line, the read-only and numeric-only fields, the sign,
// copy-down and line codes, and the translation into engine syntax.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/math/formula_line_ctrl.h"
#include "shell/button_codes.h"

namespace {

// Keypad positions of the digits in "789/C456*M123-R0.~+=".
constexpr int K0 = 15, K1 = 10, K2 = 11, K3 = 12, K4 = 5, K5 = 6, K6 = 7, K7 = 0, K8 = 1, K9 = 2;
constexpr int kSign = 158;

class FormulaLine : public ::testing::Test {
 protected:
  void Press(const std::vector<int>& codes) {
    for (int code : codes) line_.OnButton(code);
  }
  std::wstring Text() const { return line_.GetLineText().str(); }
  std::wstring Map() const { return line_.GetLineTokens().str(); }
  // One token per character, as the pages fill fields.
  void Set(const wchar_t* text) {
    std::wstring map(std::wcslen(text), L'1');
    line_.SetLineText(text, map.c_str());
  }
  CLEDGraphCtrl line_;  // no window: editing works without one
};

TEST_F(FormulaLine, CodesInsertTheirTokensAtTheCursor) {
  struct Case {
    const char* shows;
    std::vector<int> codes;
    const wchar_t* text;
    const wchar_t* map;
    int cursor;
  } cases[] = {
      {"digits by keypad position", {K1, K2, K3, K4, K5, K6, K7, K8, K9, K0}, L"1234567890", L"1111111111", 10},
      {"operator glyphs", {K1, BTN_DIVIDE, K2, BTN_MULTIPLY, K3, BTN_MINUS, K4, BTN_PLUS},
       L"1\u00F72\u00D73\u22124+", L"11111111", 8},
      {"negative bracket and answer", {BTN_NEGATIVE, BTN_ANS}, L"(-[ans]", L"25", 2},
      {"square and cube: two tokens each", {34, 31, 34, 32}, L"x^2x^3", L"111111", 6},
      {"ten and e to the power", {BTN_POWER_OF_TEN, 39}, L"10^e^", L"2111", 4},
      {"reciprocal", {BTN_RECIPROCAL, K4}, L"1\u00F74", L"111", 3},
      {"roots carry their index", {BTN_ROOT, BTN_SQUARE_ROOT, 42}, L"\u221A(2\u221A(3\u221A(", L"21212", 5},
      {"function names end in a bracket", {54, 63, 51, 60, 28}, L"sin(asin(sinh(asinh(log(", L"45564", 5},
      {"word operators keep their blanks", {37, 78}, L" mod  nand ", L"56", 2},
      {"a nine-character statistics token", {97}, L"median(X)", L"9", 1},
      {"numerical methods are glyphs", {119, 120, 121, 123, 124, 122},
       L"\u222B(\u03B4(\u0192(\u220F(\u2211(fnRoot(", L"222227", 6},
      {"hexadecimal letters", {BTN_HEX_A, 77}, L"AF", L"11", 2},
      {"exp stays one token", {K2, 27, K3}, L"2exp3", L"131", 3},
      {"typed in the middle", {K1, K2, BTN_CURSOR_LEFT, K3}, L"132", L"111", 2},
      {"display-only codes change nothing",
       {BTN_MEMORY_STORE, BTN_MEMORY_RECALL, BTN_MEMORY_CYCLE, BTN_MEMORY_CLEAR, BTN_SHIFT, 24, BTN_ANGLE_CYCLE,
        BTN_BASE_CYCLE, BTN_M1, BTN_M5, 132, BTN_SCI, BTN_32_BIT, BTN_RAD, BTN_HEX, BTN_PRESS_INDICATOR, 160, -1,
        1000},
       L"", L"", 0},
  };
  for (const Case& c : cases) {
    line_.OnButton(BTN_CLEAR);
    Press(c.codes);
    EXPECT_EQ(Text(), c.text) << c.shows;
    EXPECT_EQ(Map(), c.map) << c.shows;
    EXPECT_EQ(line_.GetCursor(), c.cursor) << c.shows;
  }
}

TEST_F(FormulaLine, DeleteAndClear) {
  Press({K1, K2, BTN_DELETE});
  EXPECT_EQ(Text(), L"1");
  EXPECT_EQ(line_.GetCursor(), 1);

  // In the middle the token right of the cursor goes and the cursor stays.
  Press({BTN_CLEAR, 54, K3, K0, BTN_CLOSE_BRACKET, BTN_CURSOR_LEFT, BTN_CURSOR_LEFT, BTN_CURSOR_LEFT, BTN_DELETE});
  EXPECT_EQ(Text(), L"sin(0)");
  EXPECT_EQ(Map(), L"411");
  EXPECT_EQ(line_.GetCursor(), 1);
  Press({BTN_CURSOR_LEFT, BTN_DELETE});
  EXPECT_EQ(Text(), L"0)");
  EXPECT_EQ(line_.GetCursor(), 0);

  Press({BTN_CLEAR});
  EXPECT_EQ(Text(), L"");
  EXPECT_EQ(line_.GetCursor(), 0);
  EXPECT_EQ(line_.GetFirstVisible(), 0);
  EXPECT_EQ(line_.GetLastVisible(), -1);
  Press({BTN_DELETE, BTN_CURSOR_LEFT, BTN_CURSOR_RIGHT, BTN_CURSOR_BACK_10, BTN_CURSOR_FORWARD_10});
  EXPECT_EQ(Text(), L"");
  EXPECT_EQ(line_.GetCursor(), 0);
}

TEST_F(FormulaLine, CursorStepsAndJumps) {
  Set(L"123456789012");
  struct Case {
    const char* shows;
    int from;
    int code;
    int to;
  } cases[] = {
      {"left", 4, BTN_CURSOR_LEFT, 3},
      {"left at the start", 0, BTN_CURSOR_LEFT, 0},
      {"right", 4, BTN_CURSOR_RIGHT, 5},
      {"right at the end", 12, BTN_CURSOR_RIGHT, 12},
      {"ten back with fewer before", 4, BTN_CURSOR_BACK_10, 0},
      {"ten back", 11, BTN_CURSOR_BACK_10, 1},
      {"ten back at the start", 0, BTN_CURSOR_BACK_10, 0},
      {"ten forward", 0, BTN_CURSOR_FORWARD_10, 10},
      {"ten forward with fewer after", 10, BTN_CURSOR_FORWARD_10, 12},
      {"ten forward at the end", 12, BTN_CURSOR_FORWARD_10, 12},
  };
  for (const Case& c : cases) {
    Press({BTN_CURSOR_BACK_10, BTN_CURSOR_BACK_10});
    for (int i = 0; i < c.from; ++i) line_.OnButton(BTN_CURSOR_RIGHT);
    ASSERT_EQ(line_.GetCursor(), c.from) << c.shows;
    line_.OnButton(c.code);
    EXPECT_EQ(line_.GetCursor(), c.to) << c.shows;
    EXPECT_EQ(Text(), L"123456789012") << c.shows;
  }
}

TEST_F(FormulaLine, SignTogglesALeadingMinus) {
  Set(L"-12");
  Press({BTN_CURSOR_RIGHT, BTN_CURSOR_RIGHT, kSign});
  EXPECT_EQ(Text(), L"12");
  EXPECT_EQ(line_.GetCursor(), 0);

  Set(L"12");
  Press({BTN_CURSOR_RIGHT, BTN_CURSOR_RIGHT, kSign});
  EXPECT_EQ(Text(), L"-12");
  EXPECT_EQ(Map(), L"111");
  EXPECT_EQ(line_.GetCursor(), 3);  // still after the "2"

  // The operator glyph and the bracket of a negative number are not a sign.
  Press({BTN_CLEAR, BTN_MINUS, K1, kSign});
  EXPECT_EQ(Text(), L"-\u22121");
  Press({BTN_CLEAR, BTN_NEGATIVE, kSign});
  EXPECT_EQ(Text(), L"-(-");
}

TEST_F(FormulaLine, NumericOnlyFieldTakesOnePoint) {
  struct Case {
    const char* shows;
    BOOL numericOnly;
    const wchar_t* text;
  } cases[] = {
      {"numeric-only: the second point is ignored", TRUE, L"2.5"},
      {"free field: takes it", FALSE, L"2.5."},
  };
  for (const Case& c : cases) {
    line_.SetNumericOnly(c.numericOnly);
    Press({BTN_CLEAR, K2, BTN_DECIMAL_POINT, K5, BTN_DECIMAL_POINT});
    EXPECT_EQ(Text(), c.text) << c.shows;
  }
}

TEST_F(FormulaLine, ReadOnlyFieldTakesOnlyClearAndCursorCodes) {
  Set(L"12");
  line_.SetReadOnly(TRUE);
  Press({K3, BTN_DELETE, kSign, BTN_EQUALS, BTN_LINE_UP, BTN_LINE_1 + 2, 54});
  EXPECT_EQ(Text(), L"12");
  EXPECT_EQ(line_.GetCurrentLine(), 0);
  Press({BTN_CURSOR_RIGHT, BTN_CURSOR_RIGHT, BTN_CURSOR_LEFT});
  EXPECT_EQ(line_.GetCursor(), 1);
  Press({BTN_CURSOR_FORWARD_10});
  EXPECT_EQ(line_.GetCursor(), 1);
  Press({BTN_CLEAR, K4});
  EXPECT_EQ(Text(), L"");
}

TEST_F(FormulaLine, LineCodesSelectAndCopyLines) {
  struct Case {
    const char* shows;
    int from;
    int code;
    int to;
  } moves[] = {
      {"next from the first", 0, BTN_LINE_UP, 1}, {"next wraps", 4, BTN_LINE_UP, 0},
      {"previous wraps", 0, BTN_LINE_DOWN, 4},     {"previous", 3, BTN_LINE_DOWN, 2},
      {"line 1", 3, BTN_LINE_1, 0},                {"line 5", 0, BTN_LINE_5, 4},
  };
  for (const Case& c : moves) {
    line_.OnButton(BTN_LINE_1 + c.from);
    line_.OnButton(c.code);
    EXPECT_EQ(line_.GetCurrentLine(), c.to) << c.shows;
  }

  const wchar_t* texts[] = {L"a", L"b", L"c", L"d", L"e"};
  for (int i = 0; i < 5; ++i) {
    line_.OnButton(BTN_LINE_1 + i);
    Set(texts[i]);
  }
  line_.OnButton(BTN_LINE_1);
  line_.OnButton(BTN_EQUALS);
  EXPECT_EQ(line_.GetCurrentLine(), 0);
  const wchar_t* copied[] = {L"a", L"a", L"b", L"c", L"d"};
  for (int i = 0; i < 5; ++i) {
    line_.OnButton(BTN_LINE_1 + i);
    EXPECT_EQ(Text(), copied[i]) << "line " << i;
  }
  // On the fifth line and on an empty line nothing moves.
  line_.OnButton(BTN_EQUALS);
  line_.OnButton(BTN_LINE_1);
  line_.OnButton(BTN_CLEAR);
  line_.OnButton(BTN_EQUALS);
  const wchar_t* after[] = {L"", L"a", L"b", L"c", L"d"};
  for (int i = 0; i < 5; ++i) {
    line_.OnButton(BTN_LINE_1 + i);
    EXPECT_EQ(Text(), after[i]) << "line " << i;
  }
}

TEST_F(FormulaLine, SetLineTextResetsTheCursorAndMendsAMapThatDoesNotFit) {
  Press({K1, K2, K3});
  line_.SetLineText(L"sin(1)", L"411");
  EXPECT_EQ(Map(), L"411");
  EXPECT_EQ(line_.GetCursor(), 0);
  EXPECT_EQ(line_.GetFirstVisible(), 0);

  // A map shorter than the text would let a delete cut characters the map does not count.
  line_.SetLineText(L"2.5", L"1");
  EXPECT_EQ(Map(), L"111");
  Press({BTN_CURSOR_FORWARD_10, BTN_DELETE, BTN_DELETE});
  EXPECT_EQ(Text(), L"2");
}

TEST_F(FormulaLine, TranslatesItsTextIntoEngineSyntax) {
  struct Case {
    const wchar_t* display;
    const wchar_t* engine;
  } cases[] = {
      {L"2\u00D73", L"2*3"},
      {L"2x", L"2*x"},
      {L".5", L"0.5"},
      {L"(\u2212.5)", L"(-0.5)"},
      {L"2\u221A(9)", L"RT(2,9)"},
      {L"(1+1)\u221A(8)", L"RT((1+1),8)"},
      {L"3(2)", L"3*(2)"},
      {L"(1)(2)", L"(1)*(2)"},
      {L"2i", L"2*i"},
      {L"i2", L"i*2"},
      {L"5!i", L"5!*i"},
      {L"2exp3", L"2E3"},
      {L"2[ans]", L"2*[VRE]"},
      {L"\u2211(", L"fnSum("},
      {L"8\u00F72", L"8/2"},
      {L"\u222B(x,x,0,1)", L"fnInt(x,x,0,1)"},
  };
  for (const Case& c : cases) {
    CString out;
    line_.ToEvaluatorText(c.display, out);
    EXPECT_EQ(out.str(), c.engine);
  }
  CString kept(L"untouched");
  line_.ToEvaluatorText(L"", kept);
  EXPECT_EQ(kept.str(), L"untouched");
}

TEST_F(FormulaLine, KeyedExpressionTranslates) {
  // 2 root ( 9 ) + 3 ( 1 ): what the keys type reaches the engine as RT and an implied product.
  Press({K2, BTN_ROOT, K9, BTN_CLOSE_BRACKET, BTN_PLUS, K3, BTN_OPEN_BRACKET, K1, BTN_CLOSE_BRACKET});
  CString out;
  line_.ToEvaluatorText(line_.GetLineText(), out);
  EXPECT_EQ(out.str(), L"RT(2,9)+3*(1)");
}

}  // namespace
