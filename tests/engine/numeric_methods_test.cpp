// Integration, derivatives, root finding and evaluation at a point. Each row states the accuracy
// its method reaches; expected values are closed forms evaluated in Python (fractions / decimal)
// or known constants.
#include <cmath>
#include <cwchar>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace {

struct Case {
  const char* name;
  const wchar_t* text;
  double expected;
  double tolerance;  // absolute: the accuracy the method reaches for this row
  int error;
};

void RunRows(const std::vector<Case>& cases, int angleMode = ANGLE_DEG) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearCalcError();
    SetAngleMode(angleMode);
    CALC_VALUE_STRUCT v{};
    EvaluateExpression(&v, c.text, 0, 10);
    EXPECT_EQ(GetCalcError(), c.error);
    if (c.error == 0) {
      EXPECT_NEAR(v.re, c.expected, c.tolerance);
    }
    FreeCalcValue(&v);
  }
  ClearCalcError();
}

TEST(NumericIntegration, LeftPointSumsOf2048Steps) {
  RunRows({
      // Closed forms of the left-point sum itself (h = width / 2048), so only rounding remains.
      {"x on [0,1]: 2047/4096", L"fnInt(x,x,0,1)", 0.499755859375, 1e-15, 0},
      {"x^2 on [0,3]: h^3 x 2047 x 2048 x 4095 / 6", L"fnInt(x^2,x,0,3)", 8.993409276008606, 1e-12, 0},
      {"exp on [0,1]: h (e - 1) / (e^h - 1)", L"fnInt(exp(x),x,0,1)", 1.7178623601987116, 1e-12, 0},
      // Euler-Maclaurin: ln 2 + h/2 (f(a) - f(b)) + h^2/12 (f'(b) - f'(a)), next term near 1e-15.
      {"1/x on [1,2]", L"fnInt(1/x,x,1,2)", 0.6932692657736065, 1e-12, 0},
      // sin is rounded to 12 decimals by the evaluator; the left sum of sin on [0, pi] is 2 - 3.9e-7.
      {"sin on [0, pi] in radians whatever the unit", L"fnInt(sin(x),x,0,pi)", 1.9999996078171054, 1e-10, 0},
      {"reversed bounds change the sign", L"fnInt(x^2,x,3,0)", -8.993409276008606, 1e-12, 0},
      {"a sample outside the domain ends it", L"fnInt(1/x,x,0,1)", 0, 0, -5},
      {"a complex sample ends it", L"fnInt(sqrt(x),x,0-1,1)", 0, 0, -54},
      // Near 1e20 doubles lie 16384 apart: a step of about 488 would never move x.
      {"a step below the spacing of doubles", L"fnInt(x,x,1e20,1e20+1e6)", 0, 0, -9},
  });
}

TEST(NumericIntegration, RunsUnderTheWaitCursorAndLeavesRadians) {
  static std::vector<bool> calls;
  calls.clear();
  g_WaitCursorHook = [](bool busy) { calls.push_back(busy); };
  RunRows({{"fnInt", L"fnInt(x,x,0,1)", 0.499755859375, 1e-15, 0}});
  g_WaitCursorHook = nullptr;
  EXPECT_EQ(calls, (std::vector<bool>{true, false}));
  EXPECT_EQ(g_AngleMode, ANGLE_RAD);
}

TEST(NumericDerivative, RulesAndCentralDifferences) {
  RunRows({
      // Rules with numeric leaves: D(x) and D(constant) are exact, so these are exact up to rounding.
      {"power rule", L"fnDeriv(x^2,x,3)", 6, 1e-12, 0},
      {"power rule with a constant base: 2 ln 2", L"fnDeriv(2^x,x,1)", 1.3862943611198906, 1e-12, 0},
      {"product rule", L"fnDeriv(x*x,x,2)", 4, 1e-12, 0},
      {"quotient rule", L"fnDeriv(x/x,x,2)", 0, 1e-12, 0},
      {"sum of rules", L"fnDeriv(x^3+2*x,x,1)", 5, 1e-12, 0},
      {"the first top-level minus splits: D(x) - D(x+x)", L"fnDeriv(x-x+x,x,1)", -1, 1e-12, 0},
      {"a leading minus", L"fnDeriv(-x,x,5)", -1, 1e-12, 0},
      {"root rule: the cube root of x at 8 has slope 1/12", L"fnDeriv(3 root x,x,8)", 1.0 / 12, 1e-12, 0},
      // Central difference with half-width 1e-6: error about f''' h^2 / 6 plus rounding eps f / h.
      {"negative base skips the power rule", L"fnDeriv(x^2,x,0-3)", -6, 1e-8, 0},
      {"exp at 1", L"fnDeriv(exp(x),x,1)", 2.718281828459045, 1e-8, 0},
      {"ln at 2", L"fnDeriv(ln(x),x,2)", 0.5, 1e-8, 0},
      // sin is rounded to 12 decimals, worth 5e-7 in a quotient over 2e-6.
      {"sin at 1 in radians", L"fnDeriv(sin(x),x,1)", 0.5403023058681398, 1e-6, 0},
      // The left point is pulled back to the domain edge 0: (sqrt(1e-6) - 0) / 1e-6.
      {"at the edge of the domain", L"fnDeriv(sqrt(x),x,0)", 1000, 1e-9, 0},
      {"outside the domain: ln of a negative number is complex", L"fnDeriv(ln(x),x,0-1)", 0, 0, -54},
  });
}

TEST(NumericDerivative, ManySplitPointsStayCheap) {
  // Every "r" at the top level starts a root attempt that derives both sides: each piece is
  // derived once, and a text with hundreds of them is refused instead of running for hours.
  struct SplitCase {
    int xors;
    bool refused;
  };
  for (const SplitCase& c : {SplitCase{40, false}, SplitCase{160, true}}) {
    SCOPED_TRACE(c.xors);
    std::wstring text = L"fnDeriv(x";
    for (int k = 0; k < c.xors; ++k) text += L" xor x";
    text += L",x,1)";
    ClearCalcError();
    CALC_VALUE_STRUCT v{};
    EvaluateExpression(&v, text.c_str(), 0, 10);
    // The 40-word text is derived (its value is not finite: xor has no derivative);
    // the 160-word one is refused.
    EXPECT_EQ(GetCalcError() == -7, c.refused);
    FreeCalcValue(&v);
  }
  ClearCalcError();
}

double Parabola(double x) { return x * x - 2; }
double Line(double x) { return x - 1000000.3; }
double NotANumberInside(double x) { return x == 0 ? std::numeric_limits<double>::quiet_NaN() : x; }
double Shifted(double x) { return x * x - 1; }
int g_Evaluations = 0;
double Counting(double x) {
  ++g_Evaluations;
  return x;
}

TEST(NumericRoot, BisectionEndsOnEveryInput) {
  struct RootCase {
    const char* name;
    double a, b;
    RealFunction f;
    double expected;
    double tolerance;
    int error;
  };
  const RootCase cases[] = {
      {"a root between the ends", 0, 2, Parabola, 1.4142135623730951, 1e-12, 0},
      {"ends in either order", 2, 0, Parabola, 1.4142135623730951, 1e-12, 0},
      // Near 1e6 neighbouring doubles lie 1.2e-10 apart: the bracket stops shrinking there.
      {"a bracket that cannot shrink ends at the better end", 0, 2000000, Line, 1000000.3, 2.4e-10, 0},
      {"a midpoint without a value", -1, 1, NotANumberInside, 0, 0, -12},
      // No change of sign: the midpoint -1 .. 1 never brackets; the search ends at an end.
      {"no change of sign", -2, 2, Shifted, 2, 0, 0},
  };
  for (const RootCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClearCalcError();
    const double r = FindRootBisection(c.a, c.b, c.f);
    EXPECT_EQ(GetCalcError(), c.error);
    if (c.error == 0) {
      EXPECT_NEAR(std::fabs(r), c.expected, c.tolerance);
    }
  }
  ClearCalcError();
  g_Evaluations = 0;
  EXPECT_EQ(FindRootBisection(0, 5, Counting), 0.0);
  EXPECT_EQ(g_Evaluations, 1);  // f(a) is a root: no midpoint is evaluated
}

double TinyNearRoot(double x) { return (3 * x - 1) * 1e-180; }
double RootAt1e200(double x) { return x - 1e-200; }

// The bracket closes on neighbouring doubles (or on one where f is 0), also where every value of f
// near the root lies below 1e-12 and the product of two of them underflows to 0.
TEST(NumericRoot, NarrowedBracketEndsOnNeighbouringDoubles) {
  const struct {
    const char* name;
    double a, b;
    RealFunction f;
    double root;
  } cases[] = {
      {"values of f near 1e-196", 0, 10, TinyNearRoot, 1.0 / 3.0},
      {"ends in either order", 10, 0, TinyNearRoot, 1.0 / 3.0},
      {"a root at 1e-200", 0, 1, RootAt1e200, 1e-200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearCalcError();
    const RootBracket r = NarrowRootBracket({c.a, c.f(c.a), c.b, c.f(c.b)}, c.f);
    EXPECT_EQ(GetCalcError(), 0);
    const double low = std::fmin(r.a, r.b);
    const double high = std::fmax(r.a, r.b);
    EXPECT_TRUE(low == high || std::nextafter(low, high) == high) << low << " " << high;
    EXPECT_LE(std::fabs(low - c.root), std::fabs(c.root) * 0x1p-52);
  }
}

TEST(NumericRoot, FnRootTestsWhatItFinds) {
  RunRows({
      {"cos in radians", L"fnRoot(cos(x),x,0,3)", 1.5707963267948966, 1e-11, 0},
      {"a root at a big abscissa", L"fnRoot(x-1000000.3,x,0,2000000)", 1000000.3, 2.4e-10, 0},
      {"no change of sign and no root", L"fnRoot(x^2-1,x,0-2,2)", 0, 0, -12},
  }, ANGLE_RAD);
}

TEST(NumericEvaluate, EvaluateAtXKeepsTheCompiledForm) {
  wchar_t formula[EXPRESSION_BUFFER_SIZE] = L"x*x+1";
  g_BoundVariable = L"x";
  g_BoundExpression = nullptr;
  ClearCalcError();
  EXPECT_EQ(EvaluateAtX(3, formula), 10);
  EXPECT_EQ(g_BoundExpression, formula);
  EXPECT_EQ(EvaluateAtX(-2, formula), 5);

  // A new text in the same buffer is compiled once the caller drops the old form.
  std::wcscpy(formula, L"2*x");
  g_BoundExpression = nullptr;
  EXPECT_EQ(EvaluateAtX(4, formula), 8);
  EXPECT_EQ(GetCalcError(), 0);

  std::wcscpy(formula, L"sqrt(x)");
  g_BoundExpression = nullptr;
  EXPECT_EQ(EvaluateAtX(-4, formula), 0);
  EXPECT_EQ(GetCalcError(), -54);
  EXPECT_EQ(EvaluateAtX(4, formula), 0);  // nothing while the code is set
  ClearCalcError();
  EXPECT_EQ(EvaluateAtX(4, formula), 2);

  std::wcscpy(formula, L"x+");
  g_BoundExpression = nullptr;
  EXPECT_EQ(EvaluateAtX(1, formula), 0);
  EXPECT_EQ(GetCalcError(), -1);
  ClearCalcError();
  g_BoundExpression = nullptr;
  g_BoundVariable = nullptr;
}

TEST(NumericEvaluate, EvaluateAtXAgreesWithTheScalarEvaluator) {
  // The compiled steps must give what a full evaluation of the same text gives: value, error and
  // the operator recorded last.
  const wchar_t* const formulas[] = {
      L"x^3-2*x^2+sin(x)*cos(x)+sqrt(x*x+10)/3-1", L"-x", L"2*(-x)+x%", L"x!", L"5 mod x",
      L"[VA]*x+pi-e", L"[VRE]*x", L"1/x", L"sqrt(x)", L"x (2)", L"tan(x)", L"x and 3",
      // a constant right operand of / and ^ (taken with its sign in one step)
      L"x/3-x^2/0.5", L"x/0", L"x^0", L"x^0.5", L"(x+1)^3/7", L"2^x", L"x^400", L"(3)/x"};
  const double xs[] = {-2.5, -1, 0, 0.5, 3, 90};
  SetRealVariable(2, 1.25);
  g_Variables[1] = CALC_VALUE_STRUCT{VALUE_COMPLEX, 0, 1e-9, 0, 0, nullptr};
  for (const wchar_t* f : formulas) {
    for (double x : xs) {
      SCOPED_TRACE(::testing::Message() << "x = " << x);
      SCOPED_TRACE(std::wstring(f).size());
      ClearCalcError();
      SetAngleMode(ANGLE_DEG);
      COMPLEX_STRUCT full{0, 0};
      int done = 0;
      EvaluateComplex(&full, f, &done, L"x", x, 10);
      const int fullError = GetCalcError();
      const std::wstring fullOperator = g_LastOperatorName;
      const double fullOperand = g_LastOperand;
      const double expected = fullError == 0 && std::fabs(full.im) <= 1e-8 ? full.re : 0.0;
      const int expectedError = fullError == 0 && std::fabs(full.im) > 1e-8 ? -54 : fullError;

      ClearCalcError();
      SetAngleMode(ANGLE_DEG);
      g_BoundVariable = L"x";
      EXPECT_EQ(EvaluateAtX(x, f), expected);
      EXPECT_EQ(GetCalcError(), expectedError);
      EXPECT_EQ(std::wstring(g_LastOperatorName), fullOperator);
      if (expectedError == 0) {
        EXPECT_EQ(g_LastOperand, fullOperand);
      }
    }
  }
  ClearVariable(1);
  ClearVariable(2);
  g_BoundExpression = nullptr;
  g_BoundVariable = nullptr;
  ClearCalcError();
}

TEST(NumericEvaluate, EvaluateBoundAtRefusesComplexValues) {
  ClearCalcError();
  g_BoundExpression = L"sqrt(x)";
  g_BoundVariable = L"x";
  EXPECT_EQ(EvaluateBoundAt(9), 3);
  EXPECT_EQ(EvaluateBoundAt(-4), 0);
  EXPECT_EQ(GetCalcError(), -54);
  g_BoundExpression = nullptr;
  g_BoundVariable = nullptr;
  ClearCalcError();
}

}  // namespace
