#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/key_evaluator.h"

namespace {

enum Mode { STANDARD, RPN };

// Keys are written separated by blanks; "neg" stands for the sign-change key (U+2212). A single
// digit goes with the row's radix code, every other token with the decimal one, as the display
// sends them.
std::vector<std::wstring> SplitKeys(const wchar_t* keys) {
  std::vector<std::wstring> tokens;
  std::wstring all(keys), token;
  for (size_t i = 0; i <= all.size(); ++i) {
    if (i == all.size() || all[i] == L' ') {
      if (!token.empty()) tokens.push_back(token == L"neg" ? L"\x2212" : token);
      token.clear();
    } else {
      token += all[i];
    }
  }
  return tokens;
}

bool IsDigitKey(const std::wstring& token) {
  return token.size() == 1 && ((token[0] >= L'0' && token[0] <= L'9') || (token[0] >= L'A' && token[0] <= L'F'));
}

// Feeds the keys one by one to an evaluator and returns the real part shown after each.
std::vector<double> Type(CKeyEvaluator& evaluator, Mode mode, int radixCode, const wchar_t* keys) {
  std::vector<double> shown;
  for (const std::wstring& token : SplitKeys(keys)) {
    int code = IsDigitKey(token) ? radixCode : KEY_RADIX_DEC;
    COMPLEX_STRUCT value = mode == STANDARD ? evaluator.Standard(token.c_str(), code) : evaluator.Rpn(token.c_str(), code);
    shown.push_back(value.re);
  }
  return shown;
}

struct Case {
  const char* what;
  Mode mode;
  int radixCode;
  const wchar_t* keys;
  std::vector<double> shown;
  int error;
  int wordSize;
};

// Every test starts from a fresh evaluator with nothing remembered, in degrees.
class KeyEvaluatorTest : public ::testing::Test {
 protected:
  void SetUp() override { Restart(); }
  void TearDown() override {
    ClearCalcError();
    g_WordSize = 8;
  }

  void Restart(int wordSize = 8) {
    ClearCalcError();
    evaluator_ = std::make_unique<CKeyEvaluator>();
    g_WordSize = wordSize;
    SetAngleMode(ANGLE_DEG);
  }
  CKeyEvaluator& Evaluator() { return *evaluator_; }
  std::vector<double> Type(Mode mode, int radixCode, const wchar_t* keys) {
    return ::Type(*evaluator_, mode, radixCode, keys);
  }
  void RunCases(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
      Restart(c.wordSize);
      std::vector<double> shown = Type(c.mode, c.radixCode, c.keys);
      ASSERT_EQ(shown.size(), c.shown.size()) << c.what;
      for (size_t i = 0; i < shown.size(); ++i) EXPECT_DOUBLE_EQ(shown[i], c.shown[i]) << c.what << ", key " << i + 1;
      EXPECT_EQ(g_ErrorCode, c.error) << c.what;
    }
  }

 private:
  std::unique_ptr<CKeyEvaluator> evaluator_;
};

constexpr int BIN = KEY_RADIX_BIN, OCT = KEY_RADIX_OCT, DEC = KEY_RADIX_DEC, HEX = KEY_RADIX_HEX;

TEST_F(KeyEvaluatorTest, ImmediateExecution) {
  RunCases({
      {"priorities wait for the product", STANDARD, DEC, L"2 + 3 * 4 =", {2, 2, 3, 3, 4, 14}, 0, 8},
      {"= repeats the last operation", STANDARD, DEC, L"2 + 3 * 4 = = =", {2, 2, 3, 3, 4, 14, 26, 38}, 0, 8},
      {"repeated division", STANDARD, DEC, L"8 / 2 = = =", {8, 8, 2, 4, 2, 1}, 0, 8},
      {"a second operator replaces the first", STANDARD, DEC, L"2 + * 3 =", {2, 2, 2, 3, 6}, 0, 8},
      {"percent of the left operand", STANDARD, DEC, L"200 + 10 % =", {200, 200, 10, 20, 220}, 0, 8},
      {"percent without + or - is a hundredth", STANDARD, DEC, L"200 * 10 % =", {200, 200, 10, 0.1, 20}, 0, 8},
      {"an operator first enters 0", STANDARD, DEC, L"+ 5 =", {0, 5, 5}, 0, 8},
      {"equal priorities group from the left", STANDARD, DEC, L"2 ^ 3 ^ 2 =", {2, 2, 3, 8, 2, 64}, 0, 8},
      {"minus groups from the left", STANDARD, DEC, L"8 - 2 - 1 =", {8, 8, 2, 6, 1, 5}, 0, 8},
      {"brackets", STANDARD, DEC, L"( 2 + 3 ) * 4 =", {0, 2, 2, 3, 5, 5, 4, 20}, 0, 8},
      {"closing bracket without an opener", STANDARD, DEC, L"2 + 3 )", {2, 2, 3, 5}, -8, 8},
      {"iroot ranks above every operator", STANDARD, DEC, L"2 + 8 iroot 3 =", {2, 2, 8, 8, 3, 4}, 0, 8},
      {"iroot is applied before +", STANDARD, DEC, L"8 iroot 3 + 1 =", {8, 8, 3, 2, 1, 3}, 0, 8},
      {"iexp while a number is typed marks its exponent", STANDARD, DEC, L"3 iexp 2 =", {3, 3, 300, 300}, 0, 8},
      {"iexp on a result scales it", STANDARD, DEC, L"1 + 2 = iexp 2 =", {1, 1, 2, 3, 3, 2, 300}, 0, 8},
      {"a function acts at once", STANDARD, DEC, L"30 sin", {30, 0.5}, 0, 8},
      {"a result becomes the left operand", STANDARD, DEC, L"9 sqrt + 1 =", {9, 3, 3, 1, 4}, 0, 8},
      {"= never repeats a one-operand key", STANDARD, DEC, L"16 sqrt = =", {16, 4, 4, 4}, 0, 8},
      {"not in an 8-bit word", STANDARD, DEC, L"5 not", {5, 250}, 0, 8},
      {"not in a 32-bit word", STANDARD, DEC, L"0 not", {0, 4294967295.0}, 0, 32},
      {"bit operators rank lowest", STANDARD, DEC, L"12 and 10 + 1 =", {12, 12, 10, 10, 1, 8}, 0, 8},
      {"integer digits append", STANDARD, DEC, L"12 3", {12, 123}, 0, 8},
      {"a number text is one entry", STANDARD, DEC, L"1.5 + 1e3 =", {1.5, 1.5, 1000, 1001.5}, 0, 8},
      {"a scientific result typed back", STANDARD, DEC, L"1.5000000000e+012 + 1 =", {1.5e12, 1.5e12, 1, 1.5e12 + 1}, 0, 8},
      {"a text that is not wholly a number", STANDARD, DEC, L"1x", {1}, -8, 8},
      {"decimal point", STANDARD, DEC, L"1 .. 2 .. 5", {1, 1, 1.2, 1.2, 1.25}, 0, 8},
      {"point first starts 0", STANDARD, DEC, L".. 5", {0, 0.5}, 0, 8},
      {"point after an operator starts 0", STANDARD, DEC, L"3 + .. 5 =", {3, 3, 0, 0.5, 3.5}, 0, 8},
      {"sign change", STANDARD, DEC, L"5 neg + 3 =", {5, -5, -5, 3, -2}, 0, 8},
      {"the number typed stays typed after a sign change", STANDARD, DEC, L"5 neg 3", {5, -5, -53}, 0, 8},
      {"pi", STANDARD, DEC, L"PI * 2 =", {3.141592653589793, 3.141592653589793, 2, 6.283185307179586}, 0, 8},
      {"clear drops the entry being typed", STANDARD, DEC, L"2 + 3 . 4 =", {2, 2, 3, 0, 4, 6}, 0, 8},
      {"clear after a result forgets it", STANDARD, DEC, L"2 + 3 = . =", {2, 2, 3, 5, 0, 0}, 0, 8},
      {"Pop on an empty stack", STANDARD, DEC, L"Pop", {0}, 0, 8},
      {"hexadecimal digits", STANDARD, HEX, L"1 F .. 5", {1, 31, 31, 31.5}, 0, 8},
      {"hexadecimal arithmetic", STANDARD, HEX, L"F F + 1 =", {15, 255, 255, 1, 256}, 0, 16},
      {"octal digits", STANDARD, OCT, L"1 7 * 2 =", {1, 15, 15, 2, 30}, 0, 8},
      {"binary digits", STANDARD, BIN, L"1 0 1 + 1 =", {1, 2, 5, 5, 1, 6}, 0, 8},
  });
}

// A one-operand key works on the value shown and puts its result in that value's place: the
// number typed, a result, or right after an operator a copy of the left operand, which becomes the
// right one. "=" with nothing pending repeats only the last binary operation.
TEST_F(KeyEvaluatorTest, OneOperandKeysWorkOnTheValueShown) {
  RunCases({
      {"10^x of the right operand", STANDARD, DEC, L"6 + 2 10^x =", {6, 6, 2, 100, 106}, 0, 8},
      {"1/x of the right operand", STANDARD, DEC, L"6 + 4 1/x =", {6, 6, 4, 0.25, 6.25}, 0, 8},
      {"x^2 alone, then =", STANDARD, DEC, L"3 x^2 =", {3, 9, 9}, 0, 8},
      {"= after asin repeats nothing", STANDARD, DEC, L".. 5 asin =", {0, 0.5, 30, 30}, 0, 8},
      {"a root right after an operator", STANDARD, DEC, L"6 + sqrt =", {6, 6, std::sqrt(6.0), 6 + std::sqrt(6.0)}, 0,
       8},
      {"x^2 right after an operator", STANDARD, DEC, L"6 + x^2 =", {6, 6, 36, 42}, 0, 8},
      {"x^2 of the exponent", STANDARD, DEC, L"2 ^ 3 x^2 =", {2, 2, 3, 9, 512}, 0, 8},
      {"x^3", STANDARD, DEC, L"2 x^3 + 1 =", {2, 8, 8, 1, 9}, 0, 8},
      {"the real cube root of a negative number", STANDARD, DEC, L"8 neg x^(1/3)", {8, -8, -2}, 0, 8},
      {"a cube root", STANDARD, DEC, L"2 7 x^(1/3)", {2, 27, 3}, 0, 8},
      {"1/x of 0", STANDARD, DEC, L"0 1/x", {0, 0}, -5, 8},
      {"a function on nothing works on 0", STANDARD, DEC, L"cos", {1}, 0, 8},
      {"1/x in reverse Polish entry keeps the level below", RPN, DEC, L"7 Pop 4 1/x +", {7, 7, 4, 0.25, 7.25}, 0, 8},
      {"10^x in reverse Polish entry", RPN, DEC, L"5 Pop 2 10^x +", {5, 5, 2, 100, 105}, 0, 8},
      {"x^2 in reverse Polish entry", RPN, DEC, L"1 Pop 3 x^2 +", {1, 1, 3, 9, 10}, 0, 8},
      {"the cube root in reverse Polish entry", RPN, DEC, L"8 neg x^(1/3)", {8, -8, -2}, 0, 8},
      {"percent of the level below", RPN, DEC, L"200 Pop 10 % +", {200, 200, 10, 20, 220}, 0, 8},
  });
}

// The entry: a finished value (pi, a result) is replaced by the next number; the sign change
// after an operator starts a negative operand; Backspace takes back the last character typed.
TEST_F(KeyEvaluatorTest, TheEntryIsWhatTheNextKeyWorksOn) {
  constexpr double kPi = 3.141592653589793;
  RunCases({
      {"pi is a finished operand", STANDARD, DEC, L"2 * PI + 1 =", {2, 2, kPi, 2 * kPi, 1, 2 * kPi + 1}, 0, 8},
      {"a number after pi replaces it", STANDARD, DEC, L"1 PI 2", {1, kPi, 2}, 0, 8},
      {"a number after a result replaces it", STANDARD, DEC, L"2 + 3 = 4 =", {2, 2, 3, 5, 4, 7}, 0, 8},
      {"a sign change after an operator", STANDARD, DEC, L"6 + neg 3 =", {6, 6, 0, -3, 3}, 0, 8},
      {"a negative exponent", STANDARD, DEC, L"2 iexp neg 3 =", {2, 2, 2, 0.002, 0.002}, 0, 8},
      {"a sign change negates a result", STANDARD, DEC, L"2 + 3 = neg", {2, 2, 3, 5, -5}, 0, 8},
      {"pi in reverse Polish entry goes above", RPN, DEC, L"1 PI +", {1, kPi, 1 + kPi}, 0, 8},
      {"Backspace takes back digits", STANDARD, DEC, L"1 2 3 DeleteDigit DeleteDigit 5", {1, 12, 123, 12, 1, 15}, 0, 8},
      {"and the point", STANDARD, DEC, L"1 .. 5 DeleteDigit DeleteDigit 2", {1, 1, 1.5, 1, 1, 12}, 0, 8},
      {"all of them leave 0 typed", RPN, DEC, L"7 Pop 1 2 DeleteDigit DeleteDigit +", {7, 7, 1, 12, 1, 0, 7}, 0, 8},
      {"in reverse Polish entry too", RPN, DEC, L"1 2 DeleteDigit 4", {1, 12, 1, 14}, 0, 8},
      {"Backspace after an operator changes nothing", STANDARD, DEC, L"6 + DeleteDigit * 3 =", {6, 6, 6, 6, 3, 18}, 0,
       8},
      {"Backspace drops a result, keeping the operation", STANDARD, DEC, L"1 + 2 = DeleteDigit 5 =",
       {1, 1, 2, 3, 0, 5, 7}, 0, 8},
      {"Backspace after a reverse Polish operation changes nothing", RPN, DEC, L"2 Pop 3 + DeleteDigit",
       {2, 2, 3, 5, 5}, 0, 8},
      {"the answer keeps its full value", STANDARD, DEC, L"1 / 3 = * 3 =", {1, 1, 3, 1.0 / 3, 1.0 / 3, 3, 1}, 0, 8},
  });
}

// Digit by digit the entry is the double its text spells, however many digits are typed.
TEST_F(KeyEvaluatorTest, LongNumbersAreTheNumberTheirDigitsSpell) {
  struct Case {
    const char* what;
    const wchar_t* keys;
    double entry;  // exactly
  };
  const Case cases[] = {
      {"seventeen significant digits", L"6 4 .. 1 8 6 8 8 2 6 1 6 1 3 0 7 1 7", 64.186882616130717},
      {"a whole number past 2^53", L"9 0 0 7 1 9 9 2 5 4 7 4 0 9 9 3", 9007199254740993.0},
      {"nineteen digits", L"1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9", 1234567890123456789.0},
      {"twenty-five fraction digits", L"0 .. 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5",
       0.1234567890123456789012345},
  };
  for (Mode mode : {STANDARD, RPN}) {
    for (const Case& c : cases) {
      Restart();
      EXPECT_EQ(Type(mode, DEC, c.keys).back(), c.entry) << c.what;
    }
  }
  Restart();
  Type(STANDARD, DEC, L"0 0 .. 5 0");
  EXPECT_EQ(Evaluator().TypedText(), L"0.50");
}

TEST_F(KeyEvaluatorTest, ReversePolishEntry) {
  RunCases({
      {"Pop separates entries", RPN, DEC, L"2 Pop 3 Pop 4 * +", {2, 2, 3, 3, 4, 12, 14}, 0, 8},
      {"after an operator a digit starts an entry", RPN, DEC, L"2 Pop 3 + 4", {2, 2, 3, 5, 4}, 0, 8},
      {"( separates entries", RPN, DEC, L"12 ( 3 -", {12, 12, 3, 9}, 0, 8},
      {"= changes nothing", RPN, DEC, L"2 Pop 3 = =", {2, 2, 3, 3, 3}, 0, 8},
      {"minus with one entry negates", RPN, DEC, L"5 -", {5, -5}, 0, 8},
      {"power groups as typed", RPN, DEC, L"2 Pop 10 ^", {2, 2, 10, 1024}, 0, 8},
      {"a function acts on the top", RPN, DEC, L"9 sqrt", {9, 3}, 0, 8},
      {"a lone entry's percent is its hundredth", RPN, DEC, L"10 %", {10, 0.1}, 0, 8},
      {"iroot", RPN, DEC, L"8 Pop 3 iroot", {8, 8, 3, 2}, 0, 8},
      {"cpl in an 8-bit word", RPN, DEC, L"5 cpl", {5, 251}, 0, 8},
      {"rotate in an 8-bit word", RPN, DEC, L"129 Pop 1 rtl", {129, 129, 1, 3}, 0, 8},
      {"decimal point", RPN, DEC, L"1 .. 2 .. 5", {1, 1, 1.2, 1.2, 1.25}, 0, 8},
      {"hexadecimal digits", RPN, HEX, L"1 F .. 5", {1, 31, 31, 31.5}, 0, 8},
      {"octal digits", RPN, OCT, L"7 7 Pop 1 +", {7, 63, 63, 1, 64}, 0, 8},
      {"binary digits", RPN, BIN, L"1 1 0 Pop 1 0 xor", {1, 3, 6, 6, 1, 2, 4}, 0, 8},
      {"clear drops the entry being typed", RPN, DEC, L"2 Pop 3 . 4 +", {2, 2, 3, 0, 4, 6}, 0, 8},
      {"too few operands", RPN, DEC, L"2 *", {2, 2}, -1, 8},
      {"a text that is not wholly a number", RPN, DEC, L"2x", {2}, -8, 8},
  });
}

TEST_F(KeyEvaluatorTest, ClearingTwiceLeavesTheEvaluatorEmpty) {
  EXPECT_EQ(Type(STANDARD, DEC, L"2 + 3 .").back(), 0);
  EXPECT_EQ(Evaluator().OperandCount(), 2);  // the first clear only takes back the digits typed
  EXPECT_EQ(Evaluator().TypedText(), L"");
  Type(STANDARD, DEC, L".");
  EXPECT_EQ(Evaluator().OperandCount(), 0);
  EXPECT_EQ(Evaluator().EntryState(), KEY_ENTRY_IDLE);
  EXPECT_DOUBLE_EQ(Type(STANDARD, DEC, L"5 =")[1], 5);  // nothing of "+" is left
}

TEST_F(KeyEvaluatorTest, EntryStateAndFractionCount) {
  struct Case {
    const wchar_t* keys;
    int state;
    int fractionDigits;
  };
  const Case cases[] = {
      {L"7", KEY_ENTRY_INTEGER, 0},  {L"7 +", KEY_ENTRY_OPERATOR, 0}, {L"7 .. 0 0", KEY_ENTRY_FRACTION, 2},
      {L"7 .. 5 ..", KEY_ENTRY_FRACTION, 1}, {L"7 =", KEY_ENTRY_IDLE, 0}, {L"7 sin", KEY_ENTRY_IDLE, 0},
  };
  for (const auto& c : cases) {
    Restart();
    Type(STANDARD, DEC, c.keys);
    EXPECT_EQ(Evaluator().EntryState(), c.state) << c.keys;
    EXPECT_EQ(Evaluator().FractionDigits(), c.fractionDigits) << c.keys;
  }
}

// Digits typed after the point make the entry the number they spell, as its text entered whole
// would be: away from zero for a negative entry (a converter types a negative amount back as a
// number text and goes on from it), and to the last bit.
TEST_F(KeyEvaluatorTest, FractionDigitsMakeTheNumberTheirDigitsSpell) {
  struct Case {
    const char* what;
    Mode mode;
    int radixCode;
    const wchar_t* keys;  // the entry being typed, then "+ 1 =" in immediate execution
    double entry;         // exactly
    double plusOne;
  };
  const Case cases[] = {
      {"a negative number text typed on after its point", STANDARD, DEC, L"-5 .. 3", -5.3, -4.3},
      {"in reverse Polish entry too", RPN, DEC, L"-5 .. 3", -5.3, 0},
      {"a negative zero", STANDARD, DEC, L"-0 .. 2 5", -0.25, 0.75},
      {"more digits", STANDARD, DEC, L"-12 .. 0 5 7", -12.057, -11.057},
      {"digit by digit is the text entered whole", STANDARD, DEC, L"0 .. 1 2", 0.12, 1.12},
      {"and after a whole part", STANDARD, DEC, L"5 .. 6 6", 5.66, 6.66},
      {"a long fraction", STANDARD, DEC, L"0 .. 1 2 3 4 5 6 7 8 9 0 1 2 3", 0.1234567890123, 1.1234567890123},
      {"a negative hexadecimal entry", STANDARD, HEX, L"-1 .. 5", -1.5, -0.5},
  };
  for (const Case& c : cases) {
    Restart();
    EXPECT_EQ(Type(c.mode, c.radixCode, c.keys).back(), c.entry) << c.what;
    if (c.mode != STANDARD) continue;
    EXPECT_DOUBLE_EQ(Type(STANDARD, DEC, L"+ 1 =").back(), c.plusOne) << c.what;
  }
}

// The repeated "=" uses the evaluator's own record of its last binary operation: a reset keeps
// it, and evaluations of typed lines do not change it.
TEST_F(KeyEvaluatorTest, RepeatRemembersTheLastOperation) {
  Type(STANDARD, DEC, L"2 + 3 * 4 =");
  COMPLEX_STRUCT line{};
  int done = 0;
  EvaluateComplex(&line, L"5*3", &done, nullptr, 0, 10);
  ASSERT_EQ(done, 1);
  EXPECT_DOUBLE_EQ(Type(STANDARD, DEC, L"=")[0], 26);  // + 12 again
  Evaluator().Reset();
  Evaluator().SetIdleValue(1);  // with nothing held, the value its holder shows
  EXPECT_DOUBLE_EQ(Type(STANDARD, DEC, L"=")[0], 13);
}

// A repeat that fails shows 0 and forgets the operation: "=" after it changes nothing.
TEST_F(KeyEvaluatorTest, FailedRepeatForgetsTheOperation) {
  const double power = Type(STANDARD, DEC, L"2 ^ 600 =").back();
  g_ErrorCode = -8;  // the repeat starts from a clear error
  COMPLEX_STRUCT shown = Evaluator().Standard(L"=", DEC);  // (2^600)^600 is out of range
  EXPECT_EQ(g_ErrorCode, OUT_OF_RANGE_ERROR);
  EXPECT_EQ(shown.re, 0);
  ClearCalcError();
  EXPECT_EQ(Evaluator().Standard(L"=", DEC).re, power);
  EXPECT_EQ(g_ErrorCode, 0);
}

// A repeated "=" does the last binary operation again, never a one-operand key typed since.
TEST_F(KeyEvaluatorTest, RepeatedEqualsSkipsOneOperandKeys) {
  RunCases({
      {"tan after + 90", STANDARD, DEC, L"6 + 90 = 45 tan =", {6, 6, 90, 96, 45, 1, 91}, 0, 8},
      {"factorial after + -1", STANDARD, DEC, L"2 + 1 neg = 3 ! =", {2, 2, 1, -1, 1, 3, 6, 5}, 0, 8},
      {"percent after + 50", STANDARD, DEC, L"1 + 50 = 200 % =", {1, 1, 50, 51, 200, 2, 52}, 0, 8},
  });
}

// "=" repeats only the binary operation "=" applied: one done inside brackets is none. A value
// before "(" is a factor of the bracket, but the answer of "=" gives way to it.
TEST_F(KeyEvaluatorTest, BracketsAndTheRepeatedEquals) {
  constexpr double kPi = 3.141592653589793;
  const struct {
    const char* what;
    const wchar_t* keys;
    double shown;
    int operands;  // left on the stack
  } cases[] = {
      {"= after brackets shows their value", L"( 2 + 3 ) =", 5, 1},
      {"= = after a bracket keeps it", L"( 6 / 2 ) = =", 3, 1},
      {"a square of a bracket, then =", L"( 4 * 5 ) x^2 =", 400, 1},
      {"a bracket after an answer starts anew", L"2 + 3 = ( 1 + 1 ) =", 2, 1},
      {"and repeats nothing after it", L"2 + 3 = ( 1 + 1 ) = =", 2, 1},
      {"a number typed before a bracket is a factor", L"2 ( 3 + 4 ) =", 14, 1},
      {"the product waits by priority", L"1 + 2 ( 3 ) =", 7, 1},
      {"pi before a bracket", L"PI ( 2 ) =", 2 * kPi, 1},
      {"a bracket before a bracket", L"( 1 + 1 ) ( 2 + 3 ) =", 10, 1},
      {"a function's result before a bracket", L"9 sqrt ( 2 ) =", 6, 1},
      {"= after the bracket's product repeats it", L"2 ( 3 ) = =", 18, 1},
      {"an unclosed bracket closes at =", L"( 2 + 3 =", 5, 1},
  };
  for (const auto& c : cases) {
    Restart();
    EXPECT_DOUBLE_EQ(Type(STANDARD, DEC, c.keys).back(), c.shown) << c.what;
    EXPECT_EQ(Evaluator().OperandCount(), c.operands) << c.what;
    EXPECT_EQ(g_ErrorCode, 0) << c.what;
  }
}

// The sign key on a finished value (an answer, a function's result) negates it; a number typed
// right after it starts negative. An operator right after another replaces it, and what waits
// before it is applied first.
TEST_F(KeyEvaluatorTest, SignsAfterAnswersAndReplacedOperators) {
  RunCases({
      {"a number after the sign of an answer", STANDARD, DEC, L"2 + 3 = neg 4 + 1 =", {2, 2, 3, 5, -5, -4, -4, 1, -3}, 0,
       8},
      {"after a function's result", STANDARD, DEC, L"9 sqrt neg 4 + 1 =", {9, 3, -3, -4, -4, 1, -3}, 0, 8},
      {"a point after it", STANDARD, DEC, L"9 sqrt neg .. 5", {9, 3, -3, -0.0, -0.5}, 0, 8},
      {"without digits the answer is negated", STANDARD, DEC, L"2 + 3 = neg + 1 =", {2, 2, 3, 5, -5, -5, 1, -4}, 0, 8},
      {"twice the sign goes back", STANDARD, DEC, L"9 sqrt neg neg 4", {9, 3, -3, 3, 4}, 0, 8},
      {"a function between leaves the digits positive", STANDARD, DEC, L"9 sqrt neg x^2 4", {9, 3, -3, 9, 4}, 0, 8},
      {"reverse Polish entry negates the top only", RPN, DEC, L"9 sqrt neg 4 +", {9, 3, -3, 4, 1}, 0, 8},
      {"a replaced operator applies what waits", STANDARD, DEC, L"2 - 3 * - 4 =", {2, 2, 3, 3, -1, 4, -5}, 0, 8},
      {"a power replaced by a division", STANDARD, DEC, L"8 / 2 ^ / 2 =", {8, 8, 2, 2, 4, 2, 2}, 0, 8},
      {"inside a bracket", STANDARD, DEC, L"1 + ( 2 * + 3 ) =", {1, 1, 1, 2, 2, 2, 3, 5, 6}, 0, 8},
  });
}

// With a limit the number typed keeps as many digits; an exponent takes at most three, and a key
// that would take the number out of the range of normal doubles is refused. Nothing changes then.
TEST_F(KeyEvaluatorTest, TheEntryIsBounded) {
  const struct {
    const char* what;
    const wchar_t* keys;
    double shown;
    const wchar_t* typed;
  } cases[] = {
      {"a 16th digit", L"1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6", 123456789012345, L"123456789012345"},
      {"fraction digits count", L"0 .. 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6", 0.12345678901234, L"0.12345678901234"},
      {"exponent digits do not", L"1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 iexp 2", 123456789012345e2, L"123456789012345e2"},
      {"a fourth exponent digit", L"1 iexp 0 0 0 5", 1, L"1e000"},
      {"an exponent past the largest double", L"1 iexp 9 9 9", 1e99, L"1e99"},
      {"the digit that would overflow", L"9 .. 9 iexp 3 0 8", 9.9e30, L"9.9e30"},
      {"below the smallest normal double", L"1 iexp neg 9 9 9", 1e-99, L"1e-99"},
      {"the sign that would take it there", L"1 iexp 3 0 8 neg", 1e308, L"1e308"},
      {"a sign that keeps it normal", L"1 .. 5 iexp 3 0 7 neg", 1.5e-307, L"1.5e-307"},
      {"the smallest normal doubles are typed", L"2 .. 3 iexp neg 3 0 8", 2.3e-308, L"2.3e-308"},
      {"those below are not", L"2 .. 2 iexp neg 3 0 8", 2.2e-30, L"2.2e-30"},
      {"a lone zero is no digit", L"0 0 0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5", 123456789012345, L"123456789012345"},
  };
  for (const auto& c : cases) {
    Restart();
    Evaluator().SetEntryDigitLimit(15);
    EXPECT_EQ(Type(STANDARD, DEC, c.keys).back(), c.shown) << c.what;
    EXPECT_EQ(Evaluator().TypedText(), c.typed) << c.what;
    EXPECT_EQ(g_ErrorCode, 0) << c.what;
  }
  // The calculation before a refused key stays: 5 + 1e99 / 1e99.
  Restart();
  Evaluator().SetEntryDigitLimit(15);
  EXPECT_EQ(Type(STANDARD, DEC, L"5 + 1 iexp 9 9 9 / 1 iexp 9 9 =").back(), 6);
  // Without a limit digits go on; the range holds all the same.
  Restart();
  EXPECT_EQ(Evaluator().Standard(L"1234567890123456789", DEC).re, 1234567890123456789.0);
  EXPECT_EQ(Type(STANDARD, DEC, L"+ 1 iexp 9 9 9").back(), 1e99);
}

TEST_F(KeyEvaluatorTest, PercentOfAComplexOperandIsRefused) {
  Type(STANDARD, DEC, L"4 neg sqrt + 10 %");  // 2i + 10 %
  EXPECT_EQ(g_ErrorCode, -54);
}

TEST_F(KeyEvaluatorTest, ErrorsOfAnOperatorStopThoseAfterIt) {
  Type(STANDARD, DEC, L"1 + 5 / 0 =");
  EXPECT_EQ(g_ErrorCode, -5);  // "+" would have found one operand and reported -1
}

TEST_F(KeyEvaluatorTest, ResetEmptiesStackAndOperators) {
  Type(STANDARD, DEC, L"( 2 + 3");
  Evaluator().Reset();
  EXPECT_EQ(Evaluator().OperandCount(), 0);
  EXPECT_EQ(Evaluator().EntryState(), KEY_ENTRY_IDLE);
  EXPECT_DOUBLE_EQ(Type(STANDARD, DEC, L"4 =")[1], 4);  // nothing pending is applied
}

// A value put in the entry's place (a recalled memory) replaces the entry in immediate execution
// and goes above it in reverse Polish entry; a display that shows part of a value hands back what
// it shows, and the keys after work on that.
TEST_F(KeyEvaluatorTest, ValuesPutInTheEntrysPlace) {
  CKeyEvaluator standard;
  for (const wchar_t* key : {L"1", L"2"}) standard.Standard(key, DEC);
  EXPECT_EQ(standard.PutValue(COMPLEX_STRUCT{5, 0}, false).re, 5);
  EXPECT_EQ(standard.OperandCount(), 1);
  for (const wchar_t* key : {L"+", L"1"}) standard.Standard(key, DEC);
  EXPECT_EQ(standard.Standard(L"=", DEC).re, 6);

  CKeyEvaluator rpn;
  for (const wchar_t* key : {L"7", L"Pop", L"3"}) rpn.Rpn(key, DEC);
  rpn.PutValue(COMPLEX_STRUCT{7, 0}, true);
  EXPECT_EQ(rpn.Rpn(L"+", DEC).re, 10);
  EXPECT_EQ(rpn.OperandCount(), 2);

  CKeyEvaluator shown;
  for (const wchar_t* key : {L"7", L"/", L"2", L"="}) shown.Standard(key, DEC);
  shown.ReplaceShown(COMPLEX_STRUCT{3, 0});  // shown as a whole number
  for (const wchar_t* key : {L"*", L"2"}) shown.Standard(key, DEC);
  EXPECT_EQ(shown.Standard(L"=", DEC).re, 6);
}

TEST_F(KeyEvaluatorTest, WaitingOperatorIsTheOneWithoutItsOperand) {
  CKeyEvaluator e;
  EXPECT_EQ(e.WaitingOperator(), nullptr);
  e.Standard(L"2", DEC);
  e.Standard(L"+", DEC);
  EXPECT_STREQ(e.WaitingOperator(), L"+");
  e.Standard(L"DeleteDigit", DEC);
  EXPECT_STREQ(e.WaitingOperator(), L"+");
  e.Standard(L"*", DEC);
  EXPECT_STREQ(e.WaitingOperator(), L"*");
  e.Standard(L"3", DEC);
  EXPECT_EQ(e.WaitingOperator(), nullptr);
}

// Each calculation has an evaluator of its own: another's reset and keys leave its operands,
// operators and last operation alone.
TEST_F(KeyEvaluatorTest, EvaluatorsAreIndependent) {
  CKeyEvaluator own;
  for (const wchar_t* key : {L"1", L"+", L"2", L"=", L"4", L"+"}) own.Standard(key, DEC);
  Type(STANDARD, DEC, L"9 * 9 =");
  Evaluator().Reset();
  Evaluator().ForgetLastOperation();
  own.Standard(L"1", DEC);
  EXPECT_EQ(own.Standard(L"=", DEC).re, 5);
  EXPECT_EQ(own.Standard(L"=", DEC).re, 6);  // "+ 1" again
}

TEST_F(KeyEvaluatorTest, AFullOperandStackRefusesAnotherEntry) {
  for (Mode mode : {STANDARD, RPN}) {
    Restart();
    for (int i = 0; i < KEY_OPERAND_STACK_SIZE; ++i) {
      Evaluator().Rpn(std::to_wstring(i).c_str(), DEC);
      Evaluator().Rpn(L"Pop", DEC);
    }
    ASSERT_EQ(Evaluator().OperandCount(), KEY_OPERAND_STACK_SIZE);
    ASSERT_EQ(g_ErrorCode, 0);
    Type(mode, DEC, L"7");
    EXPECT_EQ(g_ErrorCode, -7);
    EXPECT_EQ(Evaluator().OperandCount(), KEY_OPERAND_STACK_SIZE);
    EXPECT_EQ(Evaluator().Shown().re, KEY_OPERAND_STACK_SIZE - 1);
    ClearCalcError();
    Type(mode, DEC, L"PI ..");
    EXPECT_EQ(g_ErrorCode, -7);
    EXPECT_EQ(Evaluator().OperandCount(), KEY_OPERAND_STACK_SIZE);
  }
}

}  // namespace
