// The scalar stack machine: operands, frames, refused texts, the sticky error, the operator table
// and the compiled-form cache.
#include <cwchar>
#include <string>

#include "tests/engine/scalar_test_support.h"

namespace {

using namespace scalar_test;

// Resets the global state the evaluator shares between calls: every variable slot, the sticky
// error, degree mode, an 8-bit word and the cache's bound buffer.
class ScalarEvaluator : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int slot = 0; slot < VARIABLE_COUNT; ++slot) ClearVariable(slot);
    ClearCalcError();
    g_AngleMode = ANGLE_DEG;
    g_WordSize = 8;
    // With no bound buffer, the next cached evaluation compiles its text afresh, as
    // CacheCompilesATextOnce relies on.
    g_BoundExpression = nullptr;
  }
  // Clears again on the way out, so no later test reads these slots or a binding to a buffer that
  // lived on this test's stack.
  void TearDown() override {
    for (int slot = 0; slot < VARIABLE_COUNT; ++slot) ClearVariable(slot);
    g_BoundExpression = nullptr;
  }
};

TEST_F(ScalarEvaluator, OperandsAndRefusedTexts) {
  // In 2.5E3%, the literal is 2500 and the percent makes it 25. Read in base 2, 101+1 is 5 + 1 =
  // 6, and in base 8, 17 is 15. In base 16, E is the digit 14 rather than the constant.
  ExpectCases({
      Value("pi", L"pi", 3.141592653589793),
      Value("e", L"e", 2.718281828459045),
      Value("i", L"i", 0, 1),
      Value("an exponent literal", L"1e5", 100000),
      Value("a decimal literal", L"2.5E3%", 25),
      Error("a number glued to a constant", L"2pi", -1),
      Error("values side by side are refused, not the first one kept", L"2(3)", -1),
      Error("two numbers", L"2 3", -1),
      Error("a parenthesis of two values", L"(3 4)*2", -1),
      Error("two values inside a function", L"sin(30 60)", -1),
      Error("an operator without its operand", L"3+", -1),
      Error("a closing parenthesis first", L"1)+(2", -1),
      Error("a keyword without a scalar handler", L"actan(1)", -1),
      Error("a matrix function in a scalar expression", L"det(2)", -1),
      Error("an empty text", L"", -1),
      Value("a base-2 literal", L"101+1", 6, 0, DEG, 8, 2),
      Value("a base-8 literal", L"17", 15, 0, DEG, 8, 8),
      Value("E is a digit in hexadecimal", L"E", 14, 0, DEG, 8, 16),
  });
}

TEST_F(ScalarEvaluator, ValueSlots) {
  // The slot numbers match the names the comments give: 2 is VA, 1 VRE, 3 VB and 4 VC.
  SetRealVariable(2, 2.5);                      // VA
  // Stores the complex value 1+2i directly in slot 1, which the expression reads as [VRE].
  g_Variables[1] = {VALUE_COMPLEX, 1, 2, 0, 0, nullptr};  // VRE, the answer
  const double element = 5;
  SetMatrixVariable(3, 1, 1, &element);         // VB holds a matrix
  // A slot holding NaN is refused with -7 when read, unlike a cleared slot, which reads 0.
  SetRealVariable(4, kNaN);                     // VC holds no number
  ExpectCases({
      Value("a real slot", L"[VA]*2", 5),
      Value("a slot name in any case", L"va+1", 3.5),
      Value("a complex slot", L"[VRE]", 1, 2),
      Value("a cleared slot reads 0", L"VD+1", 1),
      Error("a matrix slot", L"VB+1", -1),
      Error("a slot that holds no number", L"VC", -7),
  });
}

// The bound name matches in any case in both directions (X for x, t for T), and a bound e shadows
// the constant, so e+1 with e = 5 gives 6.
TEST_F(ScalarEvaluator, BoundVariable) {
  const struct {
    const char* what;
    const wchar_t* text;
    const wchar_t* name;
    double x;
    double expected;
  } cases[] = {
      {"a polynomial", L"x^2+1", L"x", 3, 10},
      {"the name ignores case", L"X*2", L"x", 4, 8},
      {"a bound e hides the constant", L"e+1", L"e", 5, 6},
      {"a longer name", L"t*t-t", L"T", 3, 6},
  };
  for (const auto& c : cases) {
    ClearCalcError();
    COMPLEX_STRUCT r{};
    int done = 0;
    // The arguments are the result, the text, the done flag, the bound name, its value and the
    // radix.
    EvaluateComplex(&r, c.text, &done, c.name, c.x, 10);
    EXPECT_EQ(g_ErrorCode, 0) << c.what;
    EXPECT_EQ(r.re, c.expected) << c.what;
  }
  ClearCalcError();
  // Without a binding, x is an unknown word and is refused with -1.
  EvaluateComplex(nullptr, L"x+1", nullptr, nullptr, 0, 10);
  EXPECT_EQ(g_ErrorCode, -1) << "x is no name without the binding";
}

// A standing error makes EvaluateComplex zero both the result and its return value, keep the first
// code and leave done at 3; once cleared, the same call yields 2 and sets done to 1.
TEST_F(ScalarEvaluator, ErrorsAreStickyAndLeaveTheDoneFlag) {
  g_ErrorCode = -5;
  COMPLEX_STRUCT r{7, 7};
  int done = 3;
  const COMPLEX_STRUCT returned = EvaluateComplex(&r, L"1+1", &done, nullptr, 0, 10);
  EXPECT_EQ(g_ErrorCode, -5);
  EXPECT_EQ(r.re, 0.0);
  EXPECT_EQ(r.im, 0.0);
  EXPECT_EQ(returned.re, 0.0);
  EXPECT_EQ(done, 3);
  ClearCalcError();
  EXPECT_EQ(EvaluateComplex(&r, L"1+1", &done, nullptr, 0, 10).re, 2.0);
  EXPECT_EQ(done, 1);
}

// Two hundred fifty copies of "1 + " and a final 1 make 1001 characters summing to 251; padded
// with spaces to 1024 characters, the text is refused by both evaluators.
TEST_F(ScalarEvaluator, TextsBeyondTheBufferAreRefused) {
  std::wstring longText;
  for (int k = 0; k < 250; ++k) longText += L"1 + ";
  longText += L"1";  // 1001 characters
  COMPLEX_STRUCT r{};
  EXPECT_EQ(EvaluateComplex(&r, longText.c_str(), nullptr, nullptr, 0, 10).re, 251.0);
  longText.append(1024 - longText.size(), L' ');
  EvaluateComplex(&r, longText.c_str(), nullptr, nullptr, 0, 10);
  EXPECT_EQ(g_ErrorCode, -1);
  ClearCalcError();
  EvaluateComplexCached(&r, longText.c_str(), nullptr, nullptr, 0, 10);
  EXPECT_EQ(g_ErrorCode, -1);
}

// Each name looks up to its own entry, so no earlier entry shares it. A successful lookup records
// the name in g_LastOperatorName, and a failed one, including the differently cased SIN, leaves it
// alone; evaluating cos(0)+2 leaves + as the last name found.
TEST_F(ScalarEvaluator, OperatorTableAndLookup) {
  EXPECT_STREQ(g_ScalarOperatorTable[0].name, L"%");
  EXPECT_STREQ(g_ScalarOperatorTable[16].name, L"!");
  EXPECT_STREQ(g_ScalarOperatorTable[40].name, L"root");
  EXPECT_STREQ(g_ScalarOperatorTable[49].name, L"iexp");
  for (const OPERATOR_STRUCT& entry : g_ScalarOperatorTable) {
    EXPECT_EQ(FindScalarOperator(entry.name), &entry) << "names are unique";
  }
  std::wcscpy(g_LastOperatorName, L"+");
  EXPECT_NE(FindScalarOperator(L"sin"), nullptr);
  EXPECT_STREQ(g_LastOperatorName, L"sin");
  EXPECT_EQ(FindScalarOperator(L"SIN"), nullptr);
  EXPECT_STREQ(g_LastOperatorName, L"sin");
  EXPECT_EQ(FindScalarOperator(L"actan"), nullptr);
  EvaluateComplex(nullptr, L"cos(0)+2", nullptr, nullptr, 0, 10);
  EXPECT_STREQ(g_LastOperatorName, L"+");
}

// The third argument is the frame base: with base 1 only stack[1] is in the frame, so minus
// negates it; with base 0 it subtracts, 2 - (-3) = 5, and the count drops to 1.
TEST_F(ScalarEvaluator, HandlersCountOperandsInTheirFrame) {
  COMPLEX_STRUCT stack[SCALAR_STACK_SIZE] = {{2, 0}, {3, 0}};
  int count = 2;
  HandleMinus(stack, &count, 1);  // one value in the frame: a negation
  EXPECT_EQ(count, 2);
  EXPECT_EQ(stack[1].re, -3.0);
  HandleMinus(stack, &count, 0);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(stack[0].re, 5.0);
  HandleAdd(stack, &count, 0);
  EXPECT_EQ(g_ErrorCode, -1) << "too few operands";
  ClearCalcError();
  count = 1;
  HandleSin(stack, &count, 1);
  EXPECT_EQ(g_ErrorCode, -1) << "no operand above the frame base";

  // While an error stands, handlers change nothing and keep the first code.
  count = 2;
  stack[0] = {7, 0};
  stack[1] = {0, 0};
  HandleDivide(stack, &count, 0);
  HandleMinus(stack, &count, 1);
  EXPECT_EQ(g_ErrorCode, -1);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(stack[0].re, 7.0);
}

// Two calls with new values of x raise the compile count by only one, and the buffer itself
// becomes the bound expression.
TEST_F(ScalarEvaluator, CacheCompilesATextOnce) {
  wchar_t buffer[EXPRESSION_BUFFER_SIZE] = L"x*2";
  COMPLEX_STRUCT r{};
  int done = 0;
  const int compiled = g_CachedCompileCount;
  EXPECT_EQ(EvaluateComplexCached(&r, buffer, &done, L"x", 3, 10).re, 6.0);
  EXPECT_EQ(g_BoundExpression, buffer);
  EXPECT_EQ(EvaluateComplexCached(&r, buffer, &done, L"x", 4, 10).re, 8.0);
  EXPECT_EQ(g_CachedCompileCount, compiled + 1);
  EXPECT_EQ(done, 1);

  // Dropping the binding compiles again.
  g_BoundExpression = nullptr;
  EXPECT_EQ(EvaluateComplexCached(&r, buffer, &done, L"x", 5, 10).re, 10.0);
  EXPECT_EQ(g_CachedCompileCount, compiled + 2);
}

// Rewriting the bound buffer to x*3 gives 3 x 3 = 9, so changed contents are compiled again. The
// same text 10 in base 16 gives 16. A refused text is reported with -1 on every call, not just the
// first.
TEST_F(ScalarEvaluator, CacheNeverRunsStaleTokens) {
  wchar_t buffer[EXPRESSION_BUFFER_SIZE] = L"x*2";
  COMPLEX_STRUCT r{};
  EvaluateComplexCached(&r, buffer, nullptr, L"x", 3, 10);
  // The same buffer rewritten without dropping the binding.
  std::wcscpy(buffer, L"x*3");
  EXPECT_EQ(EvaluateComplexCached(&r, buffer, nullptr, L"x", 3, 10).re, 9.0);
  // The same text in another base.
  std::wcscpy(buffer, L"10");
  EXPECT_EQ(EvaluateComplexCached(&r, buffer, nullptr, nullptr, 0, 10).re, 10.0);
  EXPECT_EQ(EvaluateComplexCached(&r, buffer, nullptr, nullptr, 0, 16).re, 16.0);
  // A refused text keeps nothing and reports -1 each time.
  std::wcscpy(buffer, L"3+");
  EvaluateComplexCached(&r, buffer, nullptr, nullptr, 0, 10);
  EXPECT_EQ(g_ErrorCode, -1);
  ClearCalcError();
  EvaluateComplexCached(&r, buffer, nullptr, nullptr, 0, 10);
  EXPECT_EQ(g_ErrorCode, -1);
}

}  // namespace
