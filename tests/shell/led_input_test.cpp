// The input processor: button-code sequences to display text, token map, cursor and state in the
// three input modes.
#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "display_test_support.h"
#include "shell/display_text.h"
#include "tests/support/basic_key_sequences.h"

namespace {

struct Case {
  const char* name;
  const wchar_t* inputMode;
  const wchar_t* outputMode;
  std::vector<int> codes;
  const wchar_t* text;
  const wchar_t* tokens;
  int cursor;
};

const wchar_t* const kString = L"String-Standard";
const wchar_t* const kBasic = L"Basic-Standard";
const wchar_t* const kRpn = L"Basic-RPN";
const wchar_t* const kUS = L"United States";
const wchar_t* const kEU = L"European";

// Keypad positions of the digits in "789/C456*M123-R0.~+=".
enum { K7 = 0, K8 = 1, K9 = 2, K4 = 5, K5 = 6, K6 = 7, K1 = 10, K2 = 11, K3 = 12, K0 = 15 };

class ButtonSequenceTest : public DisplayTest {};

TEST_F(ButtonSequenceTest, SequencesGiveTextTokensAndCursor) {
  const Case cases[] = {
      // "String-Standard": tokens are inserted whole.
      {"sin(0) key by key", kString, kUS, {BTN_SIN, K0, BTN_CLOSE_BRACKET}, L"sin(0)", L"411", 3},
      {"decimal point", kString, kUS, {K1, BTN_DECIMAL_POINT, K6}, L"1.6", L"111", 3},
      {"European decimal glyph", kString, kEU, {K1, BTN_DECIMAL_POINT, K6}, L"1\u00B86", L"111", 3},
      {"operators as glyphs", kString, kUS, {K1, BTN_DIVIDE, K2, BTN_MULTIPLY, K3, BTN_MINUS, K4, BTN_PLUS, K5},
       L"1\u00F72\u00D73\u22124+5", L"111111111", 9},
      {"square root: index and root sign", kString, kUS, {BTN_SQUARE_ROOT}, L"2\u221A(", L"12", 2},
      {"one delete takes root sign and bracket", kString, kUS, {BTN_SQUARE_ROOT, BTN_DELETE}, L"2", L"1", 1},
      {"reciprocal", kString, kUS, {BTN_RECIPROCAL}, L"1\u00F7", L"11", 2},
      {"ten to the x", kString, kUS, {BTN_POWER_OF_TEN}, L"10^", L"21", 2},
      {"square", kString, kUS, {31}, L"^2", L"11", 2},
      {"negative sign", kString, kUS, {BTN_NEGATIVE, K1}, L"(-1", L"21", 2},
      {"answer", kString, kUS, {BTN_ANS}, L"[ans]", L"5", 1},
      {"bit operator with blanks", kString, kUS, {K1, 37, K2}, L"1 mod 2", L"151", 3},
      {"nine-character token", kString, kUS, {97}, L"median(X)", L"9", 1},
      {"numerical methods", kString, kUS, {119, 120, 121, 123, 124}, L"\u222B(\u03B4(\u0192(\u220F(\u2211(", L"22222", 5},
      {"hexadecimal digits", kString, kUS, {BTN_HEX_A, 77}, L"AF", L"11", 2},
      {"clear", kString, kUS, {K1, K2, BTN_CLEAR}, L"", L"", 0},
      {"delete at the end", kString, kUS, {K1, K2, K3, BTN_DELETE}, L"12", L"11", 2},
      {"cursor keys need the keypad focus", kString, kUS, {K1, K2, BTN_CURSOR_LEFT, BTN_DELETE}, L"1", L"1", 1},
      {"delete takes the token before the cursor", kString, kUS, {K1, K2, BTN_CURSOR_BACK_10, K3, BTN_SIN, BTN_DELETE},
       L"312", L"111", 1},
      {"delete at the start deletes nothing", kString, kUS, {K1, K2, BTN_CURSOR_BACK_10, BTN_DELETE}, L"12", L"11", 0},
      {"delete on an empty line", kString, kUS, {BTN_DELETE}, L"", L"", 0},
      {"square root after a digit: a product", kString, kUS, {K5, BTN_SQUARE_ROOT}, L"5\u00D72\u221A(", L"1112", 4},
      {"square root after a decimal point", kString, kUS, {K5, BTN_DECIMAL_POINT, BTN_SQUARE_ROOT},
       L"5.\u00D72\u221A(", L"11112", 5},
      {"square root after a bracket: no sign", kString, kUS, {BTN_CLOSE_BRACKET, BTN_SQUARE_ROOT}, L")2\u221A(", L"112",
       3},
      {"cube root inserted before a digit", kString, kUS, {K8, BTN_CURSOR_BACK_10, 42}, L"3\u221A(8", L"121", 2},
      {"the root sign alone takes the digits as its index", kString, kUS, {K5, BTN_ROOT}, L"5\u221A(", L"12", 2},
      {"codes without a row", kString, kUS, {24, 132, 141, 158}, L"", L"", 0},
      {"line switch shows the other line", kString, kUS, {K1, BTN_LINE_UP, K2}, L"2", L"1", 1},
      // "Basic-Standard": the evaluator's value is shown, one token per character.
      {"one plus two", kBasic, kUS, {K1, BTN_PLUS, K2, BTN_EQUALS}, L"3", L"1", 1},
      {"grouped digits", kBasic, kUS, {K1, K2, K3, K4}, L"1\u00B8234", L"11111", 5},
      {"European grouping", kBasic, kEU, {K1, K2, K3, K4, BTN_DECIMAL_POINT, K5}, L"1.234\u00B85", L"1111111", 7},
      {"typed point stays", kBasic, kUS, {K1, BTN_DECIMAL_POINT}, L"1.", L"11", 2},
      {"typed trailing zero stays", kBasic, kUS, {K1, BTN_DECIMAL_POINT, K0}, L"1.0", L"111", 3},
      {"reciprocal of four", kBasic, kUS, {K4, BTN_RECIPROCAL}, L"0.25", L"1111", 4},
      {"ten to the two", kBasic, kUS, {K2, BTN_POWER_OF_TEN}, L"100", L"111", 3},
      {"square root of nine", kBasic, kUS, {K9, BTN_SQUARE_ROOT}, L"3", L"1", 1},
      {"clear shows zero", kBasic, kUS, {K1, K2, BTN_CLEAR}, L"0", L"1", 1},
      {"complex value refused", kBasic, kUS, {K1, BTN_NEGATIVE, BTN_SQUARE_ROOT}, L"Invalid parameter(s)",
       L"11111111111111111111", 20},
      {"delete takes back the last digit", kBasic, kUS, {K1, K2, K3, BTN_DELETE}, L"12", L"11", 2},
      {"a sign after an operator starts a negative number", kBasic, kUS, {K6, BTN_PLUS, BTN_NEGATIVE}, L"-0", L"11", 2},
      {"typed digits show as typed, grouped, fifteen at most", kBasic, kUS,
       {K1, K2, K3, K4, K5, K6, K7, K8, K9, K0, K1, K2, K3, K4, K5, K6, K7, BTN_DECIMAL_POINT, K5, K0},
       L"123\u00B8456\u00B8789\u00B8012\u00B8345.", L"11111111111111111111", 20},
      {"string-only key leaves the value", kBasic, kUS, {K5, 26}, L"5", L"1", 1},
      // After "=" the answer is a finished entry: a digit starts a new number, delete drops the
      // answer alone (a following "=" repeats the last operation on what is shown then), clear
      // forgets the operation too.
      {"digit after equals", kBasic, kUS, {K1, BTN_PLUS, K2, BTN_EQUALS, K3}, L"3", L"1", 1},
      {"equals twice repeats", kBasic, kUS, {K1, BTN_PLUS, K2, BTN_EQUALS, BTN_EQUALS}, L"5", L"1", 1},
      {"delete after equals shows zero", kBasic, kUS, {K1, BTN_PLUS, K2, BTN_EQUALS, BTN_DELETE}, L"0", L"1", 1},
      {"delete after equals keeps the operation", kBasic, kUS, {K1, BTN_PLUS, K2, BTN_EQUALS, BTN_DELETE, K5, BTN_EQUALS},
       L"7", L"1", 1},
      {"equals after delete repeats on zero", kBasic, kUS, {K1, BTN_PLUS, K2, BTN_EQUALS, BTN_DELETE, BTN_EQUALS}, L"2",
       L"1", 1},
      {"delete after equals, then an operator", kBasic, kUS,
       {K1, BTN_PLUS, K2, BTN_EQUALS, BTN_DELETE, K4, BTN_MULTIPLY, K2, BTN_EQUALS}, L"8", L"1", 1},
      {"delete after a repeated equals", kBasic, kUS,
       {K1, BTN_PLUS, K2, BTN_EQUALS, BTN_EQUALS, BTN_DELETE, K1, BTN_EQUALS}, L"3", L"1", 1},
      {"delete while typing after equals", kBasic, kUS, {K1, BTN_PLUS, K2, BTN_EQUALS, K5, BTN_DELETE, K4, BTN_EQUALS},
       L"6", L"1", 1},
      {"clear after equals forgets the operation", kBasic, kUS, {K1, BTN_PLUS, K2, BTN_EQUALS, BTN_CLEAR, K5, BTN_EQUALS},
       L"5", L"1", 1},
      {"equals after clear", kBasic, kUS, {K1, BTN_PLUS, K2, BTN_EQUALS, BTN_CLEAR, BTN_EQUALS}, L"0", L"1", 1},
      // "Basic-RPN": operators act at once; "(" separates numbers.
      {"two enter three plus", kRpn, kUS, {K2, BTN_OPEN_BRACKET, K3, BTN_PLUS}, L"5", L"1", 1},
      {"equals ends the entry, delete after it changes nothing", kRpn, kUS, {K2, BTN_EQUALS, BTN_DELETE}, L"2", L"1",
       1},
      {"delete takes back the last digit", kRpn, kUS, {K2, K3, BTN_DELETE}, L"2", L"1", 1},
      {"delete after an operation changes nothing", kRpn, kUS,
       {K2, BTN_OPEN_BRACKET, K3, BTN_PLUS, BTN_DELETE, K1, BTN_PLUS}, L"6", L"1", 1},
      {"square", kRpn, kUS, {K3, 31}, L"9", L"1", 1},
      {"cube root", kRpn, kUS, {K2, K7, 42}, L"3", L"1", 1},
      {"reciprocal", kRpn, kUS, {K4, BTN_RECIPROCAL}, L"0.25", L"1111", 4},
  };
  for (const Case& c : cases) {
    SetUp();
    RecordingDisplay d;
    g_InputMode = c.inputMode;
    g_OutputMode = c.outputMode;
    for (int code : c.codes) d.OnButton(code);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(d.GetLineText().str(), c.text);
    EXPECT_EQ(d.GetLineTokens().str(), c.tokens);
    EXPECT_EQ(d.Line().cursor, c.cursor);
    EXPECT_TRUE(IsTokenMapConsistent(d.GetLineText(), d.GetLineTokens()));
  }
}

TEST_F(ButtonSequenceTest, CursorMovesWithTheKeypadFocus) {
  Press({K1, K2, K3, K4});
  display.SetIndicatorFocus(TRUE);
  // Delete takes the token left of the cursor.
  Press({BTN_CURSOR_LEFT, BTN_CURSOR_LEFT, BTN_DELETE});
  EXPECT_EQ(Text(), L"134");
  EXPECT_EQ(display.Line().cursor, 1);
  Press({BTN_CURSOR_RIGHT, BTN_CURSOR_RIGHT, BTN_CURSOR_RIGHT});
  EXPECT_EQ(display.Line().cursor, 3);  // stops at the end
  for (int i = 0; i < 12; ++i) display.OnButton(K5);
  EXPECT_EQ(display.Line().cursor, 15);
  Press({BTN_CURSOR_BACK_10});
  EXPECT_EQ(display.Line().cursor, 5);
  Press({BTN_CURSOR_BACK_10});
  EXPECT_EQ(display.Line().cursor, 0);
  Press({BTN_CURSOR_FORWARD_10});
  EXPECT_EQ(display.Line().cursor, 10);
  Press({BTN_CURSOR_FORWARD_10});
  EXPECT_EQ(display.Line().cursor, 15);
  // Typing in the middle goes before the token right of the cursor.
  Press({BTN_CURSOR_BACK_10, BTN_CURSOR_BACK_10, BTN_CURSOR_RIGHT, BTN_SIN});
  EXPECT_EQ(Text().substr(0, 6), L"1sin(3");
  EXPECT_EQ(Tokens().substr(0, 3), L"141");
  EXPECT_EQ(display.Line().cursor, 2);
}

TEST_F(ButtonSequenceTest, LinesWrapAndEqualsPushesTheLineIntoHistory) {
  Press({BTN_LINE_DOWN});
  EXPECT_EQ(display.m_nLine, 4);
  Press({BTN_LINE_UP});
  EXPECT_EQ(display.m_nLine, 0);
  Press({153});
  EXPECT_EQ(display.m_nLine, 2);

  // Lines 0..4 hold "0".."4"; "=" on line 1 pushes lines 1..3 down and drops line 4.
  for (int l = 0; l < LED_LINE_COUNT; ++l) {
    Press({BTN_LINE_1 + l, l == 0 ? K0 : l == 1 ? K1 : l == 2 ? K2 : l == 3 ? K3 : K4});
  }
  Press({BTN_LINE_1 + 1, BTN_EQUALS});
  const wchar_t* expected[] = {L"0", L"1", L"1", L"2", L"3"};
  for (int l = 0; l < LED_LINE_COUNT; ++l) EXPECT_EQ(display.m_lines[0][l].text.str(), expected[l]) << l;
  EXPECT_TRUE(display.m_bShowEquals);
  EXPECT_EQ(display.equalsRepaints, 1);
  EXPECT_GE(display.tipsHidden, 1);

  // On the last line nothing moves.
  Press({BTN_LINE_5, BTN_EQUALS});
  for (int l = 0; l < LED_LINE_COUNT; ++l) EXPECT_EQ(display.m_lines[0][l].text.str(), expected[l]) << l;

  // An empty line shows no "=" mark.
  Press({BTN_LINE_5, BTN_CLEAR, BTN_EQUALS});
  EXPECT_FALSE(display.m_bShowEquals);
}

// M keeps the value of the result shown, whole, whatever the result line shows of it; R gives it
// back at full precision as one operand. (1/700000 in its shortest exact form is
// 1.4285714285714286e-06, as Python's repr gives it.)
TEST_F(ButtonSequenceTest, MemoriesStoreTheResultsValueAndRecallItWhole) {
  const double seventh = 1.0 / 700000;
  display.m_strResult = L"1.4285714286e-006";
  display.m_lastResult = COMPLEX_STRUCT{seventh, 0};
  Press({128, BTN_MEMORY_STORE});
  ASSERT_TRUE(display.m_arrMemory[0][2].has_value());
  EXPECT_EQ(display.m_arrMemory[0][2]->re, seventh);
  EXPECT_EQ(display.m_strResult, L"1.4285714286e-006");  // storing keeps the result line

  Press({BTN_MEMORY_RECALL});
  EXPECT_EQ(Text(), L"1.4285714285714286exp\u22126");
  EXPECT_TRUE(IsTokenMapConsistent(display.GetLineText(), display.GetLineTokens()));
  CString engine;
  display.GetExpression(engine);
  EXPECT_EQ(engine, L"1.4285714285714286E-6");

  // A zero result stores 0.
  display.m_strResult = L"0.0000";
  display.m_lastResult = COMPLEX_STRUCT{0, 0};
  Press({BTN_MEMORY_CYCLE, BTN_MEMORY_STORE});
  EXPECT_EQ(display.m_nMemory, 129);
  ASSERT_TRUE(display.m_arrMemory[0][3].has_value());
  EXPECT_EQ(display.m_arrMemory[0][3]->re, 0);
  // A result line without a value (a failure, or nothing since the last key) stores nothing;
  // clearing empties the memory of this page only.
  display.m_strResult = L"Division error";
  display.m_lastResult.reset();
  display.m_arrMemory[1][3] = COMPLEX_STRUCT{7, 0};
  display.m_arrMemory[0][4] = COMPLEX_STRUCT{9, 0};
  Press({BTN_MEMORY_CYCLE, BTN_MEMORY_STORE});
  EXPECT_EQ(display.m_arrMemory[0][4]->re, 9);
  Press({BTN_MEMORY_CYCLE, BTN_MEMORY_CYCLE, BTN_MEMORY_CYCLE, BTN_MEMORY_CYCLE, BTN_MEMORY_CLEAR});
  EXPECT_EQ(display.m_nMemory, 129);
  EXPECT_FALSE(display.m_arrMemory[0][3].has_value());
  EXPECT_EQ(display.m_arrMemory[1][3]->re, 7);
  // A key typed empties the result line: M then stores nothing.
  display.m_strResult = L"5";
  display.m_lastResult = COMPLEX_STRUCT{5, 0};
  Press({K1, BTN_MEMORY_STORE});
  EXPECT_FALSE(display.m_arrMemory[0][3].has_value());
}

// R puts the memory in as one operand: bracketed unless it is one unsigned number that nothing
// before or after it would run into. In BIN, OCT and HEX it is the digits of the word the value
// shows.
TEST_F(ButtonSequenceTest, RecallInsertsTheMemoryAsOneOperand) {
  const struct {
    const char* name;
    COMPLEX_STRUCT memory;
    int base;
    std::vector<int> before;
    const wchar_t* line;
  } cases[] = {
      {"a number", {12, 0}, BTN_DEC, {K2, BTN_MULTIPLY}, L"2\u00D712"},
      {"every digit of a third", {1.0 / 3, 0}, BTN_DEC, {}, L"0.3333333333333333"},
      {"a negative number", {-3, 0}, BTN_DEC, {K2, BTN_MULTIPLY}, L"2\u00D7(\u22123)"},
      {"a complex number", {3, 2}, BTN_DEC, {}, L"(3+2i)"},
      {"a large number in powers of ten", {1.5e20, 0}, BTN_DEC, {}, L"1.5exp20"},
      {"after a digit", {12, 0}, BTN_DEC, {K2}, L"2(12)"},
      {"after a decimal point", {12, 0}, BTN_DEC, {K2, BTN_DECIMAL_POINT}, L"2.(12)"},
      {"after a name", {12, 0}, BTN_DEC, {59}, L"pi(12)"},
      {"before a digit", {12, 0}, BTN_DEC, {K2, BTN_CURSOR_BACK_10}, L"(12)2"},
      {"a hexadecimal word", {30, 0}, BTN_HEX, {}, L"(1E)"},
      {"cut to the word", {300, 0}, BTN_HEX, {}, L"(2C)"},
      {"a binary word", {5, 0}, BTN_BIN, {}, L"00000101"},
  };
  for (const auto& c : cases) {
    SetUp();
    RecordingDisplay d;
    d.m_nBase = c.base;
    d.m_arrMemory[0][0] = c.memory;
    for (int code : c.before) d.OnButton(code);
    d.OnButton(BTN_MEMORY_RECALL);
    EXPECT_EQ(d.GetLineText().str(), c.line) << c.name;
    EXPECT_TRUE(IsTokenMapConsistent(d.GetLineText(), d.GetLineTokens())) << c.name;
  }
}

TEST_F(ButtonSequenceTest, BasicMemoryStoresTheLineAndRecallsIt) {
  g_InputMode = kBasic;
  Press({K1, K2, K3, K4, BTN_DECIMAL_POINT, K5, BTN_MEMORY_STORE});
  ASSERT_TRUE(display.m_arrMemory[0][0].has_value());
  EXPECT_EQ(display.m_arrMemory[0][0]->re, 1234.5);
  Press({BTN_CLEAR, BTN_MEMORY_RECALL});
  EXPECT_EQ(Text(), L"1\u00B8234.5");
  Press({BTN_PLUS, K1, BTN_EQUALS});
  EXPECT_EQ(Text(), L"1\u00B8235.5");
}

// "Basic-Standard": a key that fails ends its calculation, as C does. The error shows, and what
// follows starts afresh: no operand of the failed calculation and no half-recorded operation (the
// failed operator with the right operand of an earlier one) is left for an operator or a repeated
// "=". So "6+2=" before a failure changes nothing after it.
TEST_F(ButtonSequenceTest, AFailedKeyEndsItsCalculation) {
  enum { TAN = 56, FACTORIAL = 33, LN = 29 };
  const std::vector<int> sixPlusTwo = {K6, BTN_PLUS, K2, BTN_EQUALS};
  const struct {
    const char* name;
    std::vector<int> before;  // sixPlusTwo, or nothing
    std::vector<int> codes;
    const wchar_t* shown;
  } cases[] = {
      {"the failure shows", sixPlusTwo, {K1, BTN_DIVIDE, K0, BTN_EQUALS}, L"Division error"},
      {"= after a failed division repeats nothing", sixPlusTwo, {K1, BTN_DIVIDE, K0, BTN_EQUALS, K5, BTN_EQUALS}, L"5"},
      {"the same without a calculation before", {}, {K1, BTN_DIVIDE, K0, BTN_EQUALS, K5, BTN_EQUALS}, L"5"},
      {"= right after the failure", sixPlusTwo, {K1, BTN_DIVIDE, K0, BTN_EQUALS, BTN_EQUALS}, L"0"},
      {"an operator after the failure starts from 0", sixPlusTwo, {K1, BTN_DIVIDE, K0, BTN_EQUALS, BTN_PLUS, K5, BTN_EQUALS},
       L"5"},
      {"an operator that applies a failing one", sixPlusTwo, {K1, BTN_DIVIDE, K0, BTN_PLUS, K3, BTN_EQUALS}, L"3"},
      {"delete after the failure", sixPlusTwo, {K1, BTN_DIVIDE, K0, BTN_EQUALS, BTN_DELETE, K5, BTN_EQUALS}, L"5"},
      {"an overflow", sixPlusTwo, {K1, K0, BTN_POWER, K4, K0, K0, BTN_EQUALS, K5, BTN_EQUALS}, L"5"},
      {"1/x of 0", sixPlusTwo, {K0, BTN_RECIPROCAL, K5, BTN_EQUALS}, L"5"},
      {"a function out of its domain", sixPlusTwo, {K9, K0, TAN, K5, BTN_EQUALS}, L"5"},
      {"a factorial out of range", sixPlusTwo, {K2, K0, K0, FACTORIAL, K5, BTN_EQUALS}, L"5"},
      {"a closing bracket without an opening one", {}, {K2, BTN_PLUS, K3, BTN_CLOSE_BRACKET, BTN_MULTIPLY, K2, BTN_EQUALS},
       L"0"},
      // ln 0 reports no error, its value is no number: it fails as an overflow does.
      {"ln 0 shows its failure", {}, {K0, LN}, L"Out of range error"},
      {"and what follows starts afresh", {}, {K0, LN, BTN_PLUS, K1, BTN_EQUALS}, L"1"},
      // "=" after a function repeats the last binary operation, "+ 90", on the function's value.
      {"= after a function", {K6, BTN_PLUS, K9, K0, BTN_EQUALS}, {K4, K5, TAN, BTN_EQUALS}, L"91"},
      // A complex value ends the calculation as a failure does.
      {"a complex value", {}, {K4, BTN_NEGATIVE, BTN_SQUARE_ROOT, BTN_PLUS, K2, BTN_EQUALS}, L"2"},
  };
  for (const auto& c : cases) {
    SetUp();
    g_InputMode = kBasic;
    RecordingDisplay d;
    for (int code : c.before) d.OnButton(code);
    for (int code : c.codes) d.OnButton(code);
    EXPECT_EQ(d.GetLineText().str(), c.shown) << c.name;
  }
}

// The display's calculation is its own: the changes of mode on the way leave it as it was ("="
// then repeats "+2" on what is shown).
// Only a line that other input changed ends it; the next key starts from the value the line shows.
TEST_F(ButtonSequenceTest, TheCalculationStaysAcrossModesUntilTheLineIsChanged) {
  const struct {
    const char* name;
    std::vector<int> modes;  // the display's mode changes on the way
    std::vector<int> codes;  // then the buttons pressed on the way
    const wchar_t* typedLine;  // a line typed on the page on the way (a mode that types whole lines)
    const wchar_t* shown;
  } cases[] = {
      {"nothing on the way", {}, {}, nullptr, L"7"},
      {"trigonometry and back", {1, 0}, {}, nullptr, L"7"},
      {"the tip page and back", {6, 0}, {}, nullptr, L"7"},
      {"the base round from DEC to DEC", {}, std::vector<int>(4, BTN_BASE_CYCLE), nullptr, L"7"},
      {"the unit converter and back", {7, 0}, {}, nullptr, L"7"},
      {"a line typed on the constants page", {9, 0}, {}, L"45\u00D73", L"5"},
  };
  const int kOnePlusTwo[] = {K1, BTN_PLUS, K2, BTN_EQUALS};
  const int kBackFiveEquals[] = {BTN_DELETE, K5, BTN_EQUALS};
  for (const auto& c : cases) {
    SetUp();
    g_InputMode = kBasic;
    RecordingDisplay d;
    for (int code : kOnePlusTwo) d.OnButton(code);
    for (int mode : c.modes) {
      d.SetMode(mode);
      if (c.typedLine && mode == 9) d.SetLineAndTokens(c.typedLine, L"1111");
    }
    for (int code : c.codes) d.OnButton(code);
    for (int code : kBackFiveEquals) d.OnButton(code);
    EXPECT_EQ(d.GetLineText().str(), c.shown) << c.name;
  }
  // The value of a line typed on the shared page is what the next key works on.
  SetUp();
  g_InputMode = kBasic;
  RecordingDisplay d;
  for (int code : kOnePlusTwo) d.OnButton(code);
  d.SetLineAndTokens(L"45\u00D73", L"1111");
  d.OnButton(BTN_EQUALS);
  EXPECT_EQ(d.GetLineText().str(), L"135");
  d.OnButton(BTN_EQUALS);
  EXPECT_EQ(d.GetLineText().str(), L"135") << "the line's own calculation left no operation to repeat";
}

// The keys of the shared sequences as the display's button codes.
std::vector<int> CodesOfKey(const std::string& key) {
  static const std::map<std::string, std::vector<int>> kCodes = {
      {"+", {BTN_PLUS}}, {"-", {BTN_MINUS}}, {"*", {BTN_MULTIPLY}}, {"/", {BTN_DIVIDE}}, {"=", {BTN_EQUALS}},
      {".", {BTN_DECIMAL_POINT}}, {"(", {BTN_OPEN_BRACKET}}, {")", {BTN_CLOSE_BRACKET}}, {"neg", {BTN_NEGATIVE}},
      {"clear", {BTN_CLEAR}}, {"M", {BTN_MEMORY_STORE}}, {"R", {BTN_MEMORY_RECALL}},
      // Back is the delete key.
      {"back", {BTN_DELETE}},
      // Return in reverse Polish entry presses "(".
      {"enter", {BTN_OPEN_BRACKET}}, {"x^y", {BTN_POWER}}, {"x2", {31}}, {"x3", {32}},
      {"sqrt", {BTN_SQUARE_ROOT}}, {"cbrt", {42}}, {"1/x", {BTN_RECIPROCAL}}, {"10^x", {BTN_POWER_OF_TEN}},
      {"exp", {27}}, {"%", {43}}, {"pi", {59}}, {"asin", {63}}, {"tan", {56}}, {"base", {BTN_BASE_CYCLE}},
      {"word", {BTN_WORDSIZE_CYCLE}}, {"xroot", {BTN_ROOT}}, {"ans", {BTN_ANS}}};
  if (key.size() == 1 && key[0] >= '0' && key[0] <= '9')
    return {static_cast<int>(std::wcschr(KEYPAD_TEXT, key[0]) - KEYPAD_TEXT)};
  if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'F') return {BTN_HEX_A + (key[0] - 'A')};
  auto found = kCodes.find(key);
  EXPECT_NE(found, kCodes.end()) << key;
  return found != kCodes.end() ? found->second : std::vector<int>{};
}

TEST_F(ButtonSequenceTest, KeySequencesShowWhatAHandCalculatorShows) {
  for (const BASIC_KEY_SEQUENCE_STRUCT& c : kBasicKeySequences) {
    if (VisitsAnotherMode(c)) continue;  // the whole program's tests play these
    SetUp();
    g_InputMode = c.inputMode;
    RecordingDisplay d;
    d.SetMode(c.mode);
    std::istringstream keys(c.keys);
    for (std::string key; keys >> key;)
      for (int code : CodesOfKey(key)) d.OnButton(code);
    EXPECT_EQ(d.GetLineText().str(), c.line) << c.shows << ": " << c.keys;
    EXPECT_TRUE(IsTokenMapConsistent(d.GetLineText(), d.GetLineTokens())) << c.shows;
  }
}

TEST_F(ButtonSequenceTest, PendingOperatorShowsTheWaitingOperator) {
  g_InputMode = kBasic;
  const struct {
    int code;
    std::wstring glyph;
  } operators[] = {{BTN_PLUS, L"+"}, {BTN_DIVIDE, L"\u00F7"}, {BTN_MULTIPLY, L"\u00D7"}, {BTN_MINUS, L"\u2212"}};
  for (const auto& op : operators) {
    Press({K2, op.code});
    EXPECT_EQ(display.m_strPendingOperator.str(), op.glyph);
    Press({K2});
    EXPECT_TRUE(display.m_strPendingOperator.IsEmpty());
    Press({BTN_CLEAR});
  }
  // "Basic-RPN" leaves it alone.
  g_InputMode = kRpn;
  display.m_strPendingOperator = L"+";
  Press({K2, BTN_OPEN_BRACKET, K2, BTN_PLUS, BTN_MINUS});
  EXPECT_EQ(display.m_strPendingOperator, L"+");
}

TEST_F(ButtonSequenceTest, ShiftTogglesAndTheNextKeySwitchesItOff) {
  for (const wchar_t* mode : {kString, kBasic, kRpn}) {
    g_InputMode = mode;
    Press({BTN_SHIFT});
    EXPECT_TRUE(display.GetShift());
    Press({BTN_SHIFT});
    EXPECT_FALSE(display.GetShift());
    Press({BTN_SHIFT, K1});
    EXPECT_FALSE(display.GetShift());
  }
}

TEST_F(ButtonSequenceTest, StateCodesSetBaseAngleFormatAndWordSizeInTheEngine) {
  Press({BTN_ANGLE_CYCLE});
  EXPECT_EQ(display.GetAngleUnit(), BTN_RAD);
  EXPECT_EQ(g_AngleMode, ANGLE_RAD);
  Press({BTN_ANGLE_CYCLE, BTN_ANGLE_CYCLE});
  EXPECT_EQ(display.GetAngleUnit(), BTN_DEG);
  Press({BTN_GRA});
  EXPECT_EQ(g_AngleMode, ANGLE_GRAD);

  // A tap on the format indicator cycles NORM, FIX, SCI, NORM and records the choice.
  const int formats[] = {BTN_FIX, BTN_SCI, BTN_NORM};
  for (int format : formats) {
    display.TapDown(display.m_rcIndicators[LED_RECT_FORMAT].CenterPoint());
    display.TapUp(display.m_rcIndicators[LED_RECT_FORMAT].CenterPoint());
    EXPECT_EQ(display.GetNumberFormat(), format);
    EXPECT_EQ(g_DisplayFormat, format);
    EXPECT_EQ(display.notifications.back(), WM_DISPLAY_REFORMAT);
  }
  // Not while a complex result is shown.
  display.SetComplexResult(TRUE);
  display.notifications.clear();
  display.TapDown(display.m_rcIndicators[LED_RECT_FORMAT].CenterPoint());
  display.TapUp(display.m_rcIndicators[LED_RECT_FORMAT].CenterPoint());
  EXPECT_EQ(display.GetNumberFormat(), BTN_NORM);
  EXPECT_TRUE(display.notifications.empty());
  Press({BTN_WORDSIZE_CYCLE});
  EXPECT_EQ(g_WordSize, 16);
  Press({BTN_32_BIT});
  EXPECT_EQ(g_WordSize, 32);
  Press({BTN_WORDSIZE_CYCLE});
  EXPECT_EQ(display.GetWordSize(), BTN_8_BIT);
  EXPECT_EQ(g_WordSize, 8);

  const int bases[] = {BTN_HEX, BTN_BIN, BTN_OCT, BTN_DEC};
  for (int base : bases) {
    Press({BTN_BASE_CYCLE});
    EXPECT_EQ(display.GetBase(), base);
  }
  Press({BTN_OCT});
  EXPECT_EQ(display.GetBase(), BTN_OCT);
}

TEST_F(ButtonSequenceTest, StringInputStartsFromTheDisplayFormatAndBasicInputFromNorm) {
  g_DisplayFormat = BTN_FIX;
  Press({BTN_SCI});
  EXPECT_EQ(display.GetNumberFormat(), BTN_SCI);
  Press({K1});
  EXPECT_EQ(display.GetNumberFormat(), BTN_FIX);

  g_InputMode = kBasic;
  Press({BTN_SCI});
  EXPECT_EQ(display.GetNumberFormat(), BTN_NORM);
}

TEST_F(ButtonSequenceTest, BasicBaseChangeShowsTheValueAgain) {
  g_InputMode = kBasic;
  Press({K1, K0, BTN_BASE_CYCLE});
  EXPECT_EQ(display.GetBase(), BTN_HEX);
  EXPECT_EQ(Text(), L"0A");
  Press({BTN_WORDSIZE_CYCLE});
  EXPECT_EQ(Text(), L"000A");
  Press({BTN_BASE_CYCLE});
  EXPECT_EQ(Text(), L"0000000000001010");
  Press({BTN_BASE_CYCLE, BTN_BASE_CYCLE});
  EXPECT_EQ(Text(), L"10");
}

TEST_F(ButtonSequenceTest, ResultLineEmptiesOnEditingKeysAndNamesMacroEditing) {
  display.m_strResult = L"42";
  display.m_dLastValue = 42;
  Press({127});
  EXPECT_EQ(display.GetResult(), L"42");
  Press({K1});
  EXPECT_TRUE(display.GetResult().IsEmpty());
  EXPECT_EQ(display.m_dLastValue, 0);

  display.macroEditing = TRUE;
  Press({K2});
  EXPECT_EQ(display.GetResult(), L"macro editing ...");
}

TEST_F(ButtonSequenceTest, TooltipFollowsTheCursorOnlyWhenEnabled) {
  Press({BTN_SIN});
  ASSERT_FALSE(display.tips.empty());
  EXPECT_EQ(display.tips.back(), 1);
  display.tips.clear();
  g_EnableTooltip = 0;
  Press({K1});
  EXPECT_TRUE(display.tips.empty());
}

}  // namespace
