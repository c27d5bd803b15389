// Sampling a formula through its compiled form: the real form takes the samples that stay real,
// the complex steps the others, and either way a sample is, bit for bit, what a full evaluation of
// the text gives, with the same error, last operator and last operand.
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/sampler_real.h"
#include "engine/scalar.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct Sample {
  std::uint64_t value = 0;
  int error = 0;
  std::wstring lastOperator;
  std::uint64_t lastOperand = 0;
};

// What EvaluateAtX must give: the full evaluation's real part, or -54 for an imaginary part.
Sample ByFullEvaluation(const wchar_t* text, double x, int angleMode) {
  ClearCalcError();
  SetAngleMode(angleMode);
  g_LastOperand = 0.0;
  COMPLEX_STRUCT full{0, 0};
  int done = 0;
  EvaluateComplex(&full, text, &done, L"x", x, 10);
  Sample s;
  s.error = GetCalcError();
  if (s.error == 0 && std::fabs(full.im) > 1e-8) s.error = -54;
  s.value = std::bit_cast<std::uint64_t>(s.error == 0 ? full.re : 0.0);
  s.lastOperator = g_LastOperatorName;
  s.lastOperand = s.error == 0 ? std::bit_cast<std::uint64_t>(g_LastOperand) : 0;
  return s;
}

Sample BySampling(const wchar_t* text, double x, int angleMode) {
  ClearCalcError();
  SetAngleMode(angleMode);
  g_LastOperand = 0.0;
  Sample s;
  s.value = std::bit_cast<std::uint64_t>(EvaluateAtX(x, text));
  s.error = GetCalcError();
  s.lastOperator = g_LastOperatorName;
  s.lastOperand = s.error == 0 ? std::bit_cast<std::uint64_t>(g_LastOperand) : 0;
  return s;
}

// x+(x+(...(x+x)...)): n values on the stack at once.
std::wstring NestedSum(int n) {
  std::wstring text = L"x";
  for (int k = 1; k < n; ++k) text = L"x+(" + text + L")";
  return text;
}

TEST(Sampler, EverySampleIsTheFullEvaluationBitForBit) {
  std::vector<std::wstring> formulas = {
      L"x^3-2*x^2+x/(x*x+1)-sqrt(x*x+10)/3-1.125", L"x^3-2*x^2+sin(x)*cos(x)+sqrt(x*x+10)/3-1",
      // functions at and beyond the ends of their real domains, and poles
      L"sqrt(x)-sqrt(0-x)", L"ln(x)+log(x)", L"ln(x-1)*log(1-x)", L"exp(x)-x%", L"exp(x*100)", L"sqrt(exp(x*100))",
      L"tan(x)/x", L"sin(x)^2+cos(x)^2", L"1/sin(x)", L"sin(x)+cos(x)-tan(x)",
      // exact values at whole and half multiples of 30 and 45 degrees, logarithms of powers of ten
      L"sin(x*30)+cos(x*60)", L"tan(x*45)", L"sin(x*pi)", L"log(x*1000)-ln(x)",
      // sines and cosines of x worked out once for the formula: both, one twice, each first
      L"cos(x)-sin(x)*sin(x)", L"sin(x)+sin(x)", L"x*cos(x)+1/cos(x)",
      // overflows, which every handler refuses, and the inverse functions' real arguments
      L"x*1e308+1e308", L"1e308-x*1e308", L"cosh(x*100)", L"asin(x/10)+acosh(x)",
      // an overflowed sum that a later step would turn finite
      L"(x*1e308+1e308)^(x-x)", L"(1e308+x*1e308)^0", L"exp(0-1e308-x*1e308)", L"sqrt(1e308+x*1e308)-1e308",
      // powers: constant, variable and computed exponents, negative bases, zero and huge results
      // squares and cubes whose exact value lies halfway between two doubles, which the runtime's
      // pow may round either way: (5 - 1e8)^2 is 9999999000000025
      L"(5-x)^2", L"x^2", L"(x+1)^3", L"x^3",
      L"x^0.5+x^(1/3)", L"(0-x)^3", L"x^(0-2)", L"x^2*x^3-(x+0.1)^2/(x-0.7)^3", L"(x*1e80)^3+(x*1e-80)^2", L"2^x", L"x^x", L"x^0", L"(x-x)^x", L"x^400", L"0.5^x",
      // products and quotients that vanish or overflow, signs of zero, right operands
      L"x*0", L"0*x+1", L"1/(x-1)", L"x/(x-x)", L"1e300*x*x", L"x/1e-300", L"x*1e-300/1e300", L"-x", L"-(x-x)", L"x-x",
      L"x*x*x*x*x*x*x*x", L"(x+1)*(x-1)/(x*x-1)",
      // divisors whose squares overflow or underflow, as operands and as constants
      L"1/x", L"1e300/x", L"x/(x*1e-300)", L"x/1e200", L"x/1e-200", L"(x+i)/(x*1e200+i)", L"1e300/(x*1e-200)",
      // slots: real, complex, and deep nesting
      L"[VA]*x+[VB]", L"[VRE]*x", L"[VRE]+x", L"((((((x+1)*2)+3)*4)+5)*6)", L"sqrt(ln(x))", L"x!", L"pi*x+e"};
  // stacks around the deepest the real form takes
  for (int n : {63, 64, 65, 66}) formulas.push_back(NestedSum(n));
  std::vector<double> xs = {-1e300, -kInf, -180, -90, -2.5, -1, -0.0, 0.0, 4.9e-324, 1e-310, 1e-160, 1e-154, 0.5, 1,
                            2, 3, 45, 90, 180, 270, 1e10, 1e154, 1e160, 1e300, kInf, std::nan(""),
                            1e8, 99999995, 208064, 208065};
  std::mt19937_64 random(12345);
  std::uniform_real_distribution<double> spread(-10.0, 10.0);
  for (int k = 0; k < 40; ++k) xs.push_back(spread(random));
  SetRealVariable(2, 1.25);
  SetRealVariable(3, -0.0);
  g_Variables[1] = CALC_VALUE_STRUCT{VALUE_COMPLEX, 0, 1e-3, 0, 0, nullptr};
  g_BoundVariable = L"x";
  // One compiled form serves every angle unit: the unit is read at each sample.
  for (const std::wstring& text : formulas) {
    const wchar_t* f = text.c_str();
    g_BoundExpression = nullptr;
    for (double x : xs) {
      for (int angleMode : {ANGLE_DEG, ANGLE_RAD, ANGLE_GRAD}) {
        SCOPED_TRACE(::testing::Message() << "mode " << angleMode << ", x = " << x << ", " << f);
        const Sample expected = ByFullEvaluation(f, x, angleMode);
        const Sample sampled = BySampling(f, x, angleMode);
        EXPECT_EQ(sampled.value, expected.value);
        EXPECT_EQ(sampled.error, expected.error);
        EXPECT_EQ(sampled.lastOperator, expected.lastOperator);
        EXPECT_EQ(sampled.lastOperand, expected.lastOperand);
      }
    }
  }
  ClearVariable(1);
  ClearVariable(2);
  ClearVariable(3);
  g_BoundExpression = nullptr;
  g_BoundVariable = nullptr;
  ClearCalcError();
}

// The steps of a formula as the compiled form records them after a clean run.
SamplerStep Step(SamplerStep::Kind kind, const wchar_t* op = nullptr, double value = 0.0) {
  SamplerStep s{kind, op != nullptr ? FindScalarOperator(op) : nullptr, {value, 0.0}, -1, {0.0, 0.0}, 0, 0};
  return s;
}

TEST(Sampler, RealFormCoversTheRealOperatorsOnly) {
  RealSampler real;
  // x 2 + x *: (x + 2) x x
  ASSERT_TRUE(real.Build({Step(SamplerStep::VARIABLE), Step(SamplerStep::CONSTANT, nullptr, 2),
                          Step(SamplerStep::ADD, L"+"), Step(SamplerStep::VARIABLE),
                          Step(SamplerStep::MULTIPLY, L"*")}));
  double value = 0;
  double lastOperand = 0;
  ASSERT_TRUE(real.Run(3, &value, &lastOperand));
  EXPECT_EQ(value, 15);
  EXPECT_EQ(lastOperand, 3);
  EXPECT_TRUE(real.RecordsLastOperand());
  EXPECT_EQ(std::wstring(real.LastOperator()->name), L"*");
  // A product of zero, and x not a number, are left to the complex steps.
  EXPECT_FALSE(real.Run(0, &value, &lastOperand));
  EXPECT_FALSE(real.Run(std::nan(""), &value, &lastOperand));
  EXPECT_EQ(value, 15);

  // A factorial, an imaginary constant and a division by the constant 0 have no real form.
  EXPECT_FALSE(real.Build({Step(SamplerStep::VARIABLE), Step(SamplerStep::OPERATOR, L"!")}));
  EXPECT_FALSE(real.Ready());
  SamplerStep imaginary = Step(SamplerStep::CONSTANT);
  imaginary.value = {0.0, 1.0};
  EXPECT_FALSE(real.Build({Step(SamplerStep::VARIABLE), imaginary, Step(SamplerStep::MULTIPLY, L"*")}));
  EXPECT_FALSE(real.Build({Step(SamplerStep::VARIABLE), Step(SamplerStep::DIVIDE_BY_CONSTANT, L"/", 0.0)}));

  // A formula with no binary sign records no operand.
  ASSERT_TRUE(real.Build({Step(SamplerStep::VARIABLE), Step(SamplerStep::OPERATOR, L"sqrt")}));
  EXPECT_FALSE(real.RecordsLastOperand());
  ASSERT_TRUE(real.Run(16, &value, &lastOperand));
  EXPECT_EQ(value, 4);
  EXPECT_FALSE(real.Run(-16, &value, &lastOperand));
}

}  // namespace
