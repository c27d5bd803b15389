// Integration, derivatives, root finding and evaluation at a point. The table's true values were
// computed with mpmath at 40 digits (closed forms where they exist); each result must show at
// least the digits its row asks for, and every digit it shows must be right.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace {

// One unit of the last significant digit of v as the display shows it (15 digits, trailing zeros
// dropped), or of its digit number `digits` when given.
double UnitOfLastDigit(double v, int digits = 0) {
  char text[64];
  std::snprintf(text, sizeof text, "%.14e", v);
  const std::string s(text);
  const std::size_t e = s.find('e');
  if (digits == 0) {
    std::string mantissa;
    for (char c : s.substr(0, e)) {
      if (c >= '0' && c <= '9') mantissa += c;
    }
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
    digits = static_cast<int>(mantissa.size());
  }
  return std::pow(10.0, std::atoi(s.c_str() + e + 1) - digits + 1);
}

struct Case {
  const char* name;
  int angle;
  const wchar_t* text;
  double exact;
  int leastDigits;  // the digits the result must have right at least
  int error;
};

constexpr int R = ANGLE_RAD;
constexpr int D = ANGLE_DEG;
constexpr int G = ANGLE_GRAD;

TEST(NumericMethods, IntegralsDerivativesAndRoots) {
  const Case cases[] = {
      // Integrals: smooth ones to every shown digit, and in the unit of the line.
      {"x over 0..1", R, L"fnInt(x,x,0,1)", 0.5, 15, 0},
      {"x^2 over 0..3", R, L"fnInt(x^2,x,0,3)", 9, 15, 0},
      {"1/x over 1..2 is ln 2", R, L"fnInt(1/x,x,1,2)", 0.69314718055994530942, 15, 0},
      {"sin over 0..pi", R, L"fnInt(sin(x),x,0,pi)", 2, 15, 0},
      {"a peak at one end of a long range", R, L"fnInt(1/(1+x^2),x,0,1000)", 1.5697963271282297526, 15, 0},
      {"a peak 1e-10 of the range wide", R, L"fnInt(1/(1+x^2),x,0,1e10)", 1.5707963266948966192, 15, 0},
      {"a bell far inside a wide range", R, L"fnInt(exp(0-x^2),x,0-1000,1000)", 1.7724538509055160273, 15, 0},
      {"sin over 0..180 degrees is 360/pi", D, L"fnInt(sin(x),x,0,180)", 114.59155902616464175, 15, 0},
      {"sin over 0..200 grads is 400/pi", G, L"fnInt(sin(x),x,0,200)", 127.32395447351626862, 15, 0},
      {"a sum of 1 and sin 30 in degrees", D, L"fnInt(x,x,0,1)+sin(30)", 1, 15, 0},
      {"reversed bounds change the sign", R, L"fnInt(x,x,1,0)", -0.5, 15, 0},
      {"an empty range", R, L"fnInt(x,x,2,2)", 0, 15, 0},
      {"parts that cancel", R, L"fnInt(sin(x),x,0-pi,pi)", 0, 15, 0},
      // End-point singularities are never sampled.
      {"1/sqrt(x) over 0..1", R, L"fnInt(1/sqrt(x),x,0,1)", 2, 15, 0},
      {"ln over 0..1", R, L"fnInt(ln(x),x,0,1)", -1, 15, 0},
      {"x^-0.9 over 0..1", R, L"fnInt(x^(0-0.9),x,0,1)", 10, 15, 0},
      // 1 - x^2 keeps few digits near x = 1: only those the rounding leaves are shown.
      {"1/sqrt(1-x^2) over -1..1 is pi", R, L"fnInt(1/sqrt(1-x^2),x,0-1,1)", 3.1415926535897932385, 11, 0},
      {"sin(1/x) over 0..1 oscillates without end", R, L"fnInt(sin(1/x),x,0,1)", 0.50406706190692837199, 3, 0},
      {"1/x over 0..1 grows without bound", R, L"fnInt(1/x,x,0,1)", 0, 0, -9},
      {"tan over 0..3 meets its pole", R, L"fnInt(tan(x),x,0,3)", 0, 0, -21},
      {"a sample inside where the integrand fails", R, L"fnInt(1/(x-0.5),x,0,1)", 0, 0, -5},
      {"complex samples", R, L"fnInt(sqrt(x),x,0-1,1)", 0, 0, -54},
      {"a bound that is not finite", R, L"fnInt(x,x,0,1e999)", 0, 0, -9},

      // Derivatives: by the rules to every shown digit, in the unit of the line.
      {"sin at 0", R, L"fnDeriv(sin(x),x,0)", 1, 15, 0},
      {"exp at 1", R, L"fnDeriv(exp(x),x,1)", 2.7182818284590452354, 15, 0},
      {"ln near its domain edge", R, L"fnDeriv(ln(x),x,0.001)", 1000, 15, 0},
      {"sqrt near its domain edge", R, L"fnDeriv(sqrt(x),x,0.00000001)", 5000, 15, 0},
      {"sin at 0 in degrees is pi/180", D, L"fnDeriv(sin(x),x,0)", 0.017453292519943295769, 15, 0},
      {"cos at 100 grads is -pi/200", G, L"fnDeriv(cos(x),x,100)", -0.015707963267948966192, 15, 0},
      {"acos at 0.5 in degrees", D, L"fnDeriv(acos(x),x,0.5)", -66.159467450615045941, 15, 0},
      {"a sum of 12 and sin 30 in degrees", D, L"fnDeriv(x^3,x,2)+sin(30)", 12.5, 15, 0},
      {"x-x+x is x", R, L"fnDeriv(x-x+x,x,1)", 1, 15, 0},
      {"a square at a negative point", R, L"fnDeriv(x^2,x,0-3)", -6, 15, 0},
      {"2^x", R, L"fnDeriv(2^x,x,1)", 1.3862943611198906188, 15, 0},
      {"the cube root of x at 8", R, L"fnDeriv(3 root x,x,8)", 1.0 / 12, 15, 0},
      {"terms that cancel", R, L"fnDeriv(sin(x)^2+cos(x)^2,x,1)", 0, 15, 0},
      // Differences, where a step is complex: the steps stay inside the domain, one-sided at its edge.
      {"differences of a complex step", R, L"fnDeriv((x*i)^2,x,3)", -6, 9, 0},
      {"differences near the domain edge", R, L"fnDeriv(sqrt(x-1)*i*i*(0-1),x,1.000001)", 500, 6, 0},
      {"a vertical tangent at the domain edge", R, L"fnDeriv(sqrt(x),x,0)", 0, 0, -55},
      {"outside the domain", R, L"fnDeriv(ln(x),x,0-1)", 0, 0, -54},

      // Roots to the last bit the bracket allows.
      {"x^2-2 over 0..2", R, L"fnRoot(x^2-2,x,0,2)", 1.4142135623730950488, 15, 0},
      {"cos x = x", R, L"fnRoot(cos(x)-x,x,0,1)", 0.73908513321516064166, 15, 0},
      {"exp x = 10", R, L"fnRoot(exp(x)-10,x,0,5)", 2.302585092994045684, 15, 0},
      {"sin x = 1/2 in degrees", D, L"fnRoot(sin(x)-0.5,x,0,90)", 30, 15, 0},
      {"a root at an end of the bracket", R, L"fnRoot(x^3-x,x,1,2)", 1, 15, 0},
      {"a root at a large abscissa", R, L"fnRoot(x-1000000.3,x,0,2000000)", 1000000.3, 15, 0},
      {"no change of sign and no root", R, L"fnRoot(x^2+1,x,0,2)", 0, 0, -12},
      {"a change of sign at a pole is no root", R, L"fnRoot(1/x,x,0-1,2)", 0, 0, -12},

      // The periodic rate of the finance functions, by the same root finder (rate in percent).
      {"rate of a balance left", R, L"rate(12,100,1000,0-141.4252711877274859508,12)", 12.00000000000000210289, 15, 0},
      {"rate with payments at the start", R, L"rate(12,100,1000,0-154.1077742009244580169,12,1)",
       11.99999999999999776395, 15, 0},
      {"rate of a 30-year loan", R, L"rate(360,1199.101050305504789183,200000,0,12)", 5.999999999999999414003, 15, 0},
      {"rate of a million periods", R, L"rate(1000000,1,100,0,1)", 1, 15, 0},
      {"rate of no interest", R, L"rate(10,100,1000,0,12)", 0, 15, 0},
      {"no positive rate fits", R, L"rate(10,90,1000,0,12)", 0, 0, -51},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearCalcError();
    SetAngleMode(c.angle);
    CALC_VALUE_STRUCT v{};
    EvaluateExpression(&v, c.text, 0, 10);
    EXPECT_EQ(GetCalcError(), c.error);
    EXPECT_EQ(g_AngleMode, c.angle);
    if (c.error == 0 && c.exact == 0) {
      EXPECT_EQ(v.re, 0);
    } else if (c.error == 0) {
      // Right to the digits the row asks for, and to every digit shown.
      const double error = std::fabs(v.re - c.exact);
      EXPECT_LE(error, UnitOfLastDigit(c.exact, c.leastDigits)) << v.re;
      EXPECT_LE(error, UnitOfLastDigit(v.re)) << v.re;
    }
    FreeCalcValue(&v);
  }
  ClearCalcError();
}

TEST(NumericIntegration, RunsUnderTheWaitCursor) {
  static std::vector<bool> calls;
  calls.clear();
  g_WaitCursorHook = [](bool busy) { calls.push_back(busy); };
  ClearCalcError();
  CALC_VALUE_STRUCT v{};
  EvaluateExpression(&v, L"fnInt(x,x,0,1)", 0, 10);
  g_WaitCursorHook = nullptr;
  EXPECT_EQ(calls, (std::vector<bool>{true, false}));
  FreeCalcValue(&v);
  ClearCalcError();
}

TEST(NumericDerivative, LongTextsStayCheap) {
  // The rules run once along the compiled text, whatever its length.
  std::wstring text = L"fnDeriv(x";
  for (int k = 0; k < 200; ++k) text += L"+x";
  text += L",x,1)";
  ClearCalcError();
  CALC_VALUE_STRUCT v{};
  EvaluateExpression(&v, text.c_str(), 0, 10);
  EXPECT_EQ(GetCalcError(), 0);
  EXPECT_EQ(v.re, 201);
  FreeCalcValue(&v);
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

TEST(NumericRoot, SearchEndsOnEveryInput) {
  struct RootCase {
    const char* name;
    double a, b;
    RealFunction f;
    double expected;
    double tolerance;
    int error;
  };
  const RootCase cases[] = {
      {"a root between the ends", 0, 2, Parabola, 1.4142135623730951, 2.3e-16, 0},
      {"ends in either order", 2, 0, Parabola, 1.4142135623730951, 2.3e-16, 0},
      // Near 1e6 neighbouring doubles lie 1.2e-10 apart: the nearest one is the root.
      {"a root at a large abscissa", 0, 2000000, Line, 1000000.3, 1.2e-10, 0},
      {"a point without a value", -1, 1, NotANumberInside, 0, 0, -12},
      // No change of sign: nothing is narrowed; the better end is given.
      {"no change of sign", -2, 2, Shifted, 2, 0, 0},
  };
  for (const RootCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClearCalcError();
    const double r = FindRootInBracket(c.a, c.b, c.f);
    EXPECT_EQ(GetCalcError(), c.error);
    if (c.error == 0) {
      EXPECT_NEAR(std::fabs(r), c.expected, c.tolerance);
    }
  }
  ClearCalcError();
  g_Evaluations = 0;
  EXPECT_EQ(FindRootInBracket(0, 5, Counting), 0.0);
  EXPECT_EQ(g_Evaluations, 1);  // f(a) is 0: nothing more is evaluated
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
