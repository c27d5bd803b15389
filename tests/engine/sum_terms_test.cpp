// fnSum and fnProduct evaluate their terms over a compiled form where the expression allows it:
// every sum and product must be, bit for bit, what building each term's text and evaluating it
// gives, with the same error, angle unit, last operator and last operand.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/special.h"
#include "platform/core/format.h"

namespace {

struct Outcome {
  std::uint64_t value = 0;
  int error = 0;
  int angleMode = 0;
  std::wstring lastOperator;
  std::uint64_t lastOperand = 0;
};

void Prepare(int angleMode) {
  ClearCalcError();
  SetAngleMode(angleMode);
  g_LastOperand = -99;
  std::wcscpy(g_LastOperatorName, L"?");
}

Outcome Observe(double value) {
  Outcome o;
  o.error = GetCalcError();
  o.value = std::bit_cast<std::uint64_t>(o.error == 0 ? value : 0.0);
  o.angleMode = g_AngleMode;
  o.lastOperator = g_LastOperatorName;
  o.lastOperand = std::bit_cast<std::uint64_t>(g_LastOperand);
  return o;
}

// The terms as text, one by one: the variable's whole names replaced by "(%.16lf)" of the running
// value, special functions expanded, the text evaluated.
// The bounds are evaluated first, as the call reads them.
Outcome ByTermTexts(const std::wstring& expression, const std::wstring& variable, const wchar_t* const bounds[3],
                    bool product, int angleMode) {
  Prepare(angleMode);
  double value[3];
  for (int k = 0; k < 3; ++k) {
    int done = 0;
    value[k] = EvaluateComplex(nullptr, bounds[k], &done, nullptr, 0, 10).re;
  }
  const double from = value[0], to = value[1], step = value[2];
  double result = product ? 1.0 : 0.0;
  const double d = to - from;
  for (double c = from;; c += step) {
    std::wstring text = expression;
    if (!ReplaceWholeName(text, variable, FormatWide(L"(%.16lf)", c))) {
      g_ErrorCode = -7;
      break;
    }
    std::vector<wchar_t> term(EXPRESSION_BUFFER_SIZE, L'\0');
    text.copy(term.data(), text.size());
    if (!ExpandSpecialFunctions(term.data(), 10)) break;
    COMPLEX_STRUCT z{0, 0};
    int done = 0;
    EvaluateComplex(&z, term.data(), &done, nullptr, 0.0, 10);
    if (g_ErrorCode == 0 && z.im != 0) g_ErrorCode = -54;
    if (g_ErrorCode != 0) break;
    result = product ? result * z.re : result + z.re;
    if (d == 0 || (d > 0 ? !(c + step <= to) : !(c + step >= to))) break;
  }
  return Observe(result);
}

Outcome ByCall(const std::wstring& arguments, bool product, int angleMode) {
  Prepare(angleMode);
  const double v = CallSpecialFunction(product ? 11 : 10, arguments.c_str(), 10);
  return Observe(v);
}

// 38 x's: with a negative value the term text's postfix form is longer than a text may be.
const wchar_t* const kThirtyEightX =
    L"x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x";

TEST(SumTerms, CompiledTermsAreTheTermTexts) {
  struct Case {
    const wchar_t* expression;
    const wchar_t* variable;
    const wchar_t* from;  // as typed; the bounds are read as the call reads them
    const wchar_t* to;
    const wchar_t* step;
  };
  const Case cases[] = {
      // signs of the running value, fractional steps (values rounded to 16 decimals)
      {L"x", L"x", L"0-3", L"3", L"1"},
      {L"x^2-x/3", L"x", L"0-2", L"2", L"0.1"},
      {L"x*1e15", L"x", L"0", L"1", L"0.0625"},
      {L"x", L"x", L"0-0", L"1", L"0.5"},
      {L"1/x", L"x", L"1", L"0-1", L"0-0.25"},
      // errors, not-a-number values and complex terms part way
      {L"1/x", L"x", L"0-1", L"1", L"0.5"},
      {L"sqrt(x)", L"x", L"2", L"0-2", L"0-1"},
      {L"ln(x)", L"x", L"0", L"2", L"1"},
      {L"x!", L"x", L"0", L"5", L"0.5"},
      {L"x mod 3", L"x", L"0-5", L"5", L"1"},
      {L"x cpl", L"x", L"0-2", L"300", L"50"},
      {L"(0-x)^x", L"x", L"0-3", L"3", L"1"},
      {L"2^x+x^0.5", L"x", L"0", L"4", L"0.5"},
      // the angle unit, and a term that switches it to radians for the later ones
      {L"sin(x)*cos(x)+tan(x)", L"x", L"0", L"180", L"45"},
      {L"sin(x)+0*sin(i)", L"x", L"0", L"90", L"30"},
      {L"sin(x*i)", L"x", L"1", L"2", L"1"},
      // names: case, keywords and constants as the variable, longer words, unknown names
      {L"X+1", L"x", L"1", L"3", L"1"},
      {L"e^2+pi", L"e", L"1", L"3", L"1"},
      {L"pi*2", L"pi", L"1", L"3", L"1"},
      {L"xx+x", L"x", L"1", L"3", L"1"},
      {L"zz+z", L"z", L"1", L"3", L"1"},
      {L"2x", L"x", L"1", L"3", L"1"},
      {L"[VA]*x+[VRE]", L"x", L"1", L"3", L"1"},
      {L"x 2", L"x", L"1", L"3", L"1"},
      {L"2* x", L"x", L"1", L"3", L"1"},
      {L"x", L" x", L"1", L"3", L"1"},
      // huge values, whose digits make long term texts
      {L"x/1e300", L"x", L"1e300", L"3e300", L"1e300"},
      {L"x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x", L"x", L"1e20", L"1e21", L"3e20"},
      // term texts whose postfix forms outgrow the buffer for a negative value only
      {kThirtyEightX, L"x", L"1", L"3", L"1"},
      {kThirtyEightX, L"x", L"0-3", L"0-1", L"1"},
      // squares and cubes halfway between two doubles, left to the runtime's pow
      {L"(5-x)^2", L"x", L"99999999", L"100000000", L"1"},
      {L"(x+1)^3", L"x", L"208063", L"208067", L"1"},
      // cpl before the variable makes each term text a call of cpl
      {L"cpl x", L"x", L"1", L"3", L"1"},
      {L"cpl x+x cpl", L"x", L"0-2", L"2", L"1"},
      // special functions, expanded again for every term
      {L"ncr(4,k)+k", L"k", L"1", L"4", L"1"},
      {L"avg()*k", L"k", L"1", L"2", L"1"},
  };
  SetRealVariable(2, 1.25);
  g_Variables[1] = CALC_VALUE_STRUCT{VALUE_COMPLEX, 2, 0, 0, 0, nullptr};
  const double list[] = {1, 2, 2, 5};
  SetMatrixVariable(29, 4, 1, list);
  for (const Case& c : cases) {
    const wchar_t* const bounds[3] = {c.from, c.to, c.step};
    const std::wstring arguments = std::wstring(c.expression) + L"," + c.variable + L"," + c.from + L"," + c.to +
                                   L"," + c.step;
    for (bool product : {false, true}) {
      for (int angleMode : {ANGLE_DEG, ANGLE_RAD, ANGLE_GRAD}) {
        SCOPED_TRACE(::testing::Message() << (product ? "fnProduct(" : "fnSum(") << arguments << ") mode "
                                          << angleMode);
        const Outcome expected =
            ByTermTexts(c.expression, c.variable, bounds, product, angleMode);
        const Outcome actual = ByCall(arguments, product, angleMode);
        EXPECT_EQ(actual.value, expected.value);
        EXPECT_EQ(actual.error, expected.error);
        EXPECT_EQ(actual.angleMode, expected.angleMode);
        EXPECT_EQ(actual.lastOperator, expected.lastOperator);
        EXPECT_EQ(actual.lastOperand, expected.lastOperand);
      }
    }
  }
  ClearVariable(1);
  ClearVariable(2);
  ClearVariable(29);
  ClearCalcError();
}

// A sum whose longest term text does not compile is evaluated term text by term text, each from a
// clean error state: the probe of that longest text leaves no error behind.
TEST(SumTerms, LongTermTextsGiveTheirValue) {
  const struct {
    const char* what;
    std::wstring text;
    double value;
  } cases[] = {
      {"a sum", std::wstring(L"fnSum(") + kThirtyEightX + L",x,1,3)", 228},
      {"a product", std::wstring(L"fnProduct(") + kThirtyEightX + L",x,1,2)", 2888},
      {"a sum inside a longer line", std::wstring(L"1+fnSum(") + kThirtyEightX + L",x,1,3)*2", 457},
  };
  for (const auto& c : cases) {
    ClearCalcError();
    CALC_VALUE_STRUCT result{};
    EvaluateExpression(&result, c.text.c_str(), 0, 10);
    EXPECT_EQ(GetCalcError(), 0) << c.what;
    EXPECT_EQ(result.re, c.value) << c.what;
    FreeCalcValue(&result);
  }
  ClearCalcError();
}

// A sum in a formula the grapher samples leaves the grapher's binding as it found it.
TEST(SumTerms, TheCallerBindingSurvives) {
  const wchar_t* formula = L"x^2";
  const wchar_t* name = L"t";
  g_BoundVariable = name;
  g_BoundExpression = formula;
  ClearCalcError();
  EXPECT_EQ(CallSpecialFunction(10, L"x,x,1,10", 10), 55.0);
  EXPECT_EQ(g_BoundVariable, name);
  EXPECT_EQ(g_BoundExpression, formula);
  g_BoundVariable = nullptr;
  g_BoundExpression = nullptr;
}

}  // namespace
