// Sums and differences as the decimals their operands stand for, and real quotients rounded once.
// Expected values: Python's fractions and decimal on the numbers as typed (the double nearest the
// exact result), written in here.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/decimal_sum.h"
#include "engine/engine.h"
#include "engine/exact_decimal.h"

namespace {

struct Outcome {
  double re = 0;
  double im = 0;
  int error = 0;
};

Outcome Evaluate(const wchar_t* line, int mode = 0) {
  ClearCalcError();
  SetAngleMode(ANGLE_RAD);
  CALC_VALUE_STRUCT v{};
  EvaluateExpression(&v, line, mode, 10);
  const Outcome o{v.re, v.im, GetCalcError()};
  FreeCalcValue(&v);
  ClearCalcError();
  return o;
}

std::wstring Shown(double value) {
  CString text;
  DoubleToString(text, value);
  return text.str();
}

TEST(DecimalSums, TypedLinesGiveTheDecimalResult) {
  struct Case {
    const char* shows;
    const wchar_t* line;
    double value;         // the double nearest the exact result
    const wchar_t* text;  // DoubleToString of it, where it is shown so
  };
  const Case cases[] = {
      {"a price difference (was 0.01000000000001)", L"100-99.99", 0.01, L"0.01"},
      {"nearby values (was 0.09999999999855)", L"10000.3-10000.2", 0.1, L"0.1"},
      {"a sum that returns to zero (was 5.55e-17)", L"0.1+0.2-0.3", 0, L"0"},
      {"a product's residue (was 4.44e-16)", L"1.1*3-3.3", 0, L"0"},
      {"the same residue in another order", L"-5.75+2.3+3.45", 0, L"0"},
      {"x / x is 1 (was 1 - 1.1e-16)", L"0.3/0.3-1", 0, L"0"},
      {"x / x is 1 for 7.3 too", L"7.3/7.3-1", 0, L"0"},
      {"a quotient rounded once", L"40/9", 4.444444444444445, L"4.44444444444444"},
      {"and another", L"5/13", 0.38461538461538464, L"0.38461538461538"},
      {"three-decimal values", L"2.675-2.665", 0.01, L"0.01"},
      {"large operands", L"123456789.123-123456789.12", 0.003, L"0.003"},
      {"operands near the largest doubles", L"1E300-9.99999999999999E299", 1e285, nullptr},
      {"operands near the smallest normal doubles", L"1E-290-9.9999999999999E-291", 1e-304, nullptr},
  };
  for (const Case& c : cases) {
    const Outcome o = Evaluate(c.line);
    EXPECT_EQ(o.error, 0) << c.shows;
    EXPECT_EQ(o.re, c.value) << c.shows;
    if (c.text != nullptr) {
      EXPECT_EQ(Shown(o.re), c.text) << c.shows;
    }
  }
}

TEST(DecimalSums, RealSmallDifferencesStay) {
  struct Case {
    const char* shows;
    const wchar_t* line;
    double value;
  };
  const Case cases[] = {
      {"a difference in the fifteenth digit", L"1.00000000000001-1", 1e-14},
      {"one below 1 by its fifteenth digit", L"1-0.999999999999999", 1e-15},
      {"an exact binary fraction", L"(1+2^(-10))-1", 0.0009765625},
      {"and a far smaller one", L"(1+2^(-40))-1", 9.094947017729282e-13},
      // The computed root's binary value less the decimal: 1.4142135623730951454... - 1.41421356237309.
      {"a computed value beside a decimal", L"sqrt(2)-1.41421356237309", 5.145474621858739e-15},
  };
  for (const Case& c : cases) {
    const Outcome o = Evaluate(c.line);
    EXPECT_EQ(o.error, 0) << c.shows;
    EXPECT_EQ(o.re, c.value) << c.shows;
  }
}

TEST(DecimalSums, ADivisorThatCancelsToZeroIsADivisionByZero) {
  EXPECT_EQ(Evaluate(L"1/(0.3-0.1-0.2)").error, -5);
}

TEST(DecimalSums, ComplexPartsAndMatrixElements) {
  const Outcome zero = Evaluate(L"(0.1+0.2*i)+(0.2+0.1*i)-(0.3+0.3*i)");
  EXPECT_EQ(zero.re, 0);
  EXPECT_EQ(zero.im, 0);
  const Outcome parts = Evaluate(L"(100+10000.3*i)-(99.99+10000.2*i)");
  EXPECT_EQ(parts.re, 0.01);
  EXPECT_EQ(parts.im, 0.1);

  const double a[] = {100, 10000.3};
  const double b[] = {99.99, 10000.2};
  SetMatrixVariable(2, 1, 2, a);  // VA
  SetMatrixVariable(3, 1, 2, b);  // VB
  ClearCalcError();
  CALC_VALUE_STRUCT difference{};
  EvaluateExpression(&difference, L"VA-VB", 1, 10);
  ASSERT_EQ(GetCalcError(), 0);
  ASSERT_EQ(difference.type, VALUE_MATRIX);
  EXPECT_EQ(difference.data[0], 0.01);
  EXPECT_EQ(difference.data[1], 0.1);
  FreeCalcValue(&difference);
  // A matrix divided by a number: each element divided once.
  CALC_VALUE_STRUCT quotient{};
  EvaluateExpression(&quotient, L"VB/99.99", 1, 10);
  ASSERT_EQ(GetCalcError(), 0);
  EXPECT_EQ(quotient.data[0], 1);
  EXPECT_EQ(quotient.data[1], 100.01200120012003);  // 10000.2 / 99.99, rounded once
  FreeCalcValue(&quotient);
  EXPECT_EQ(Evaluate(L"0.3/0.3-1", 1).re, 0);
  EXPECT_EQ(Evaluate(L"1/0", 1).error, -5);
  ClearVariable(2);
  ClearVariable(3);
}

// A formula of a bound variable is a function for the numerical methods: its sums are the plain
// double sums, 0.1 x 3 - 0.3 keeping the 5.55e-17 that the double product leaves.
TEST(DecimalSums, FormulasOfAVariableSumTheirDoubles) {
  EXPECT_EQ(Evaluate(L"0.1*3-0.3").re, 0);
  EXPECT_EQ(Evaluate(L"fnEval(x*3-0.3,x,0.1)").re, 5.551115123125783e-17);
}

TEST(DecimalSums, ReadingsOfDoubles) {
  struct Case {
    double x;
    DecimalReading::Kind kind;
    std::uint64_t digits;
    int power;
  };
  const Case cases[] = {
      {0.1, DecimalReading::DECIMAL, 1, -1},
      {-99.99, DecimalReading::DECIMAL, 9999, -2},
      {3, DecimalReading::EXACT, 3, 0},
      {0.375, DecimalReading::EXACT, 375, -3},
      {1200, DecimalReading::EXACT, 12, 2},
      {123456789012345, DecimalReading::EXACT, 123456789012345, 0},
      {1e23, DecimalReading::DECIMAL, 1, 23},  // the double is 99999999999999991611392
      {1e-320, DecimalReading::DECIMAL, 1, -320},
      {1.0 / 3, DecimalReading::COMPUTED, 0, 0},
      {0.1 + 0.2, DecimalReading::COMPUTED, 0, 0},  // 0.30000000000000004
      {1234567890123456, DecimalReading::COMPUTED, 0, 0},
      {1.7976931348623157e308, DecimalReading::COMPUTED, 0, 0},
  };
  for (const Case& c : cases) {
    const DecimalReading r = ReadingOf(c.x);
    EXPECT_EQ(r.kind, c.kind) << c.x;
    EXPECT_EQ(r.negative, c.x < 0) << c.x;
    if (c.kind == DecimalReading::COMPUTED) continue;
    EXPECT_EQ(r.digits, c.digits) << c.x;
    EXPECT_EQ(r.power, c.power) << c.x;
  }
}

// The order of the operands and the sign of a difference change nothing.
TEST(DecimalSums, OrderAndSign) {
  const double pairs[][2] = {{100, 99.99}, {10000.3, 10000.2}, {0.1 + 0.2, 0.3}, {1.00000000000001, 1},
                             {1e-300, 9.9999999999999e-301}, {1.0 / 3, 0.333333333333333}, {5, 4.99999999999999}};
  for (const auto& p : pairs) {
    EXPECT_EQ(DecimalSum(p[0], -p[1]), DecimalSum(-p[1], p[0])) << p[0] << " " << p[1];
    EXPECT_EQ(DecimalDifference(p[0], p[1]), -DecimalDifference(p[1], p[0])) << p[0] << " " << p[1];
  }
}

TEST(ExactDecimals, ExactValuesRoundOnce) {
  ExactDecimal sum = ExactDecimal::OfDouble(0.1);
  sum.Add(ExactDecimal::OfDouble(0.2));
  EXPECT_EQ(sum.Nearest(), 0.30000000000000004);  // the doubles' exact sum, rounded
  ExactDecimal decimal = ExactDecimal::OfDigits(false, 1, -1);
  decimal.Add(ExactDecimal::OfDigits(false, 2, -1));
  EXPECT_EQ(decimal.Nearest(), 0.3);
  ExactDecimal huge = ExactDecimal::OfDouble(1.7976931348623157e308);
  huge.Add(huge);
  EXPECT_EQ(huge.Nearest(), HUGE_VAL);
  ExactDecimal tiny = ExactDecimal::OfDigits(true, 1, -400);
  EXPECT_EQ(tiny.Nearest(), 0.0);
  EXPECT_TRUE(std::signbit(tiny.Nearest()));
  // A subnormal halved lies exactly halfway between two doubles: ties go to the even one
  // (Python: float(Fraction(-2.0869621598401213e-308) / 2)).
  EXPECT_EQ(ExactDecimal::OfDouble(-2.0869621598401213e-308).NearestQuotient(2), -1.043481079920061e-308);
  EXPECT_EQ(ExactDecimal::OfDigits(false, 2, 0).NearestQuotient(3), 2.0 / 3.0);
}

}  // namespace
