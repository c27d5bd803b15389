// Division and reciprocals across the whole double range: a divisor beyond 1e154 or below 1e-154
// has squares that overflow or underflow, and its quotient must still be the quotient, for real
// and complex operands, and for the functions that are reciprocals (sech, csch, ctanh, ctan).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "engine/complex.h"
#include "tests/engine/scalar_test_support.h"

namespace {

using namespace scalar_test;

// Reference values in the tables: mpmath, 50 digits, of the double operands, rounded to the
// nearest double. Rows are checked to a few units in the last place.
constexpr double kTight = 1e-15;

struct SlotCase {
  const char* what;
  const wchar_t* text;
  double va;  // the values of the slots VA and VB the text reads
  double vb;
  int angle;
  double re;
  double im;
};

// The text evaluated with the case's slot values, in its angle unit; the slots are cleared after.
COMPLEX_STRUCT EvaluateWithSlots(const SlotCase& c) {
  ClearCalcError();
  SetRealVariable(2, c.va);
  SetRealVariable(3, c.vb);
  g_AngleMode = c.angle;
  COMPLEX_STRUCT result{};
  int done = 0;
  EvaluateComplex(&result, c.text, &done, nullptr, 0.0, 10);
  ClearVariable(2);
  ClearVariable(3);
  return result;
}

TEST(DivisionRange, QuotientsOfLargeAndTinyNumbers) {
  const SlotCase cases[] = {
      {"a divisor beyond 1e154", L"1e300/1e200", 0, 0, DEG, 1e100, 0},
      {"a divisor below 1e-154 by itself", L"va/va", 1e-200, 0, DEG, 1, 0},
      {"the reciprocal of a tiny number", L"1/va", 1e-200, 0, DEG, 1e200, 0},
      {"the reciprocal of a large number", L"1/va", 1e200, 0, DEG, 1e-200, 0},
      {"subnormal operands", L"va/vb", 1e-310, 3e-310, DEG, 0.3333333333333333, 0},
      {"sech of a large argument", L"sech(400)", 0, 0, RAD, 3.8303391934280114e-174, 0},
      {"csch of a large argument", L"csch(400)", 0, 0, RAD, 3.8303391934280114e-174, 0},
      {"tanh below its cut-off is 1", L"tanh(400)", 0, 0, RAD, 1, 0},
      {"csch of a tiny argument", L"csch(va)", 1e-160, 0, RAD, 1e160, 0},
      {"ctanh of a tiny argument", L"ctanh(va)", 1e-160, 0, RAD, 1e160, 0},
      {"ctan of a tiny argument in radians", L"ctan(va)", 1e-160, 0, RAD, 1e160, 0},
      {"a complex divisor beyond 1e154", L"(1+i)/(va+va*i)", 1e200, 0, DEG, 1e-200, 0},
      {"a complex quotient of tiny parts", L"(va+va*i)/(3*va-va*i)", 1e-300, 0, DEG, 0.19999999999999998,
       0.39999999999999997},
      {"a complex quotient near the top of the range", L"(va+va*i)/(2+2*i)", 1.5e308, 0, DEG, 7.5e307, 0},
  };
  for (const SlotCase& c : cases) {
    const COMPLEX_STRUCT result = EvaluateWithSlots(c);
    EXPECT_EQ(g_ErrorCode, 0) << c.what;
    const double size = std::hypot(c.re, c.im);
    EXPECT_NEAR(result.re, c.re, kTight * size) << c.what;
    EXPECT_NEAR(result.im, c.im, kTight * size) << c.what;
  }
}

TEST(DivisionRange, TrueOverflowIsStillRefused) {
  const SlotCase cases[] = {
      {"a real quotient beyond the range", L"1e300/va", 1e-10, 0, DEG, 0, 0},
      {"a complex quotient beyond the range", L"(3e300-4e300*i)/(va+2*va*i)", 1e-10, 0, DEG, 0, 0},
      {"the reciprocal of the smallest subnormal", L"1/va", 5e-324, 0, DEG, 0, 0},
  };
  for (const SlotCase& c : cases) {
    EvaluateWithSlots(c);
    EXPECT_EQ(g_ErrorCode, -7) << c.what;
  }
}

// A double of random sign and significand with a binary exponent spread evenly over the whole
// range, subnormals included; zero about one time in twenty when `zeros`.
double RandomDouble(std::mt19937_64& random, bool zeros) {
  if (zeros && random() % 20 == 0) return 0.0;
  const int exponent = static_cast<int>(random() % 2098) - 1074;  // -1074 to 1023
  const double significand = 1.0 + static_cast<double>(random() >> 12) * 0x1p-52;
  const double v = std::ldexp(significand, exponent);
  return random() % 2 == 0 ? v : -v;
}

// The quotient a / b in long double, whose range holds every square of a double and whose 64-bit
// significand leaves the reference far more precise than the value checked.
void ReferenceQuotient(COMPLEX_STRUCT a, COMPLEX_STRUCT b, long double* re, long double* im) {
  const long double ar = a.re, ai = a.im, br = b.re, bi = b.im;
  const long double d = br * br + bi * bi;
  *re = (ar * br + ai * bi) / d;
  *im = (ai * br - ar * bi) / d;
}

// A quotient part as computed against its reference: within a few units of the quotient's size
// (the parts of a complex quotient are only that precise together), or beyond the largest double
// exactly when the reference is.
void ExpectQuotientPart(double actual, long double expected, long double size, const char* what, int row) {
  constexpr long double kLargest = std::numeric_limits<double>::max();
  const long double allowed = 8 * 0x1p-53L * size + 4 * 0x1p-1074L;
  if (std::fabs(expected) > kLargest * (1 + 1e-14L)) {
    EXPECT_TRUE(std::isinf(actual)) << what << " row " << row << ": " << actual;
  } else if (std::fabs(expected) < kLargest * (1 - 1e-14L)) {
    EXPECT_LE(std::fabs(static_cast<long double>(actual) - expected), allowed)
        << what << " row " << row << ": " << actual << " against " << static_cast<double>(expected);
  }
}

TEST(DivisionRange, RandomOperandsAgreeWithLongDouble) {
  std::mt19937_64 random(20261215);
  for (int row = 0; row < 200000; ++row) {
    const bool real = row % 2 == 0;
    const COMPLEX_STRUCT a = {RandomDouble(random, true), real ? 0.0 : RandomDouble(random, true)};
    COMPLEX_STRUCT b = {RandomDouble(random, false), real ? 0.0 : RandomDouble(random, true)};
    long double re, im;
    ReferenceQuotient(a, b, &re, &im);
    const long double size = std::hypot(re, im);
    const COMPLEX_STRUCT q = ComplexDiv(a, b);
    ExpectQuotientPart(q.re, re, size, real ? "real quotient" : "complex quotient", row);
    ExpectQuotientPart(q.im, im, size, real ? "real quotient" : "complex quotient", row);

    ReferenceQuotient({1.0, 0.0}, b, &re, &im);
    const COMPLEX_STRUCT r = ComplexReciprocal(b);
    const long double rsize = std::hypot(re, im);
    ExpectQuotientPart(r.re, re, rsize, real ? "real reciprocal" : "complex reciprocal", row);
    ExpectQuotientPart(r.im, im, rsize, real ? "real reciprocal" : "complex reciprocal", row);
    if (::testing::Test::HasFailure()) break;  // one row tells the fault
  }
}

}  // namespace
