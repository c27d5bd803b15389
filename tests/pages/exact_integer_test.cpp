// The exact whole numbers of the finance schedules: long division with its rounding, signs, texts
// and the amounts made from doubles. Expected values from Python's integers.
#include <cfloat>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "pages/finance/exact_integer.h"

namespace {

// hi x 2^64 + lo, for dividends and divisors of several 32-bit digits.
ExactInteger Wide(long long hi, long long lo) { return ExactInteger(hi).Shifted(64) + ExactInteger(lo); }

TEST(ExactInteger, DivisionRoundsToTheNearestWithAHalfAwayFromZero) {
  const ExactInteger v = Wide(0x20000000, 1);
  const ExactInteger half = Wide(0x10000000, 0);  // v / 2 rounded down
  struct Case {
    const char* name;
    ExactInteger dividend, divisor;
    const char* quotient;
  };
  const Case cases[] = {
      {"three times, exactly", v * ExactInteger(3), v, "3"},
      {"below a half over", v * ExactInteger(3) + half, v, "3"},
      {"a half over goes up", v * ExactInteger(3) + half + ExactInteger(1), v, "4"},
      // The first estimate of the quotient digit is one too large: the divisor is added back.
      {"the divisor added back", Wide(0x80000000LL, 3), v, "4"},
      // A digit's product with the divisor above 2^63: the subtraction is not a signed one.
      {"a large partial product", Wide(0x7fffffff, 0).Shifted(32) + Wide(0x80000000LL, 0), Wide(0x80000000LL, 1),
       "4294967295"},
      {"a divisor larger than the dividend", Wide(0x8000, 0x7fffLL << 32), Wide(0xffffffffLL, 0x8000).Shifted(32),
       "0"},
      {"negative over positive", ExactInteger(-7), ExactInteger(2), "-4"},
      {"positive over negative", ExactInteger(7), ExactInteger(-2), "-4"},
      {"negative below a half", ExactInteger(-5), ExactInteger(3), "-2"},
      {"no divisor", ExactInteger(5), ExactInteger(), "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.dividend.DividedRounded(c.divisor).DecimalText(0), c.quotient) << c.name;
}

TEST(ExactInteger, TextsAndDoublesOfCents) {
  struct Case {
    const char* name;
    ExactInteger cents;
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"none", ExactInteger(), "0.00", 0},
      {"five cents", ExactInteger(5), "0.05", 0.05},
      {"negative", ExactInteger(-1234567), "-12345.67", -12345.67},
      {"beyond 2^64", Wide(1, 0), "184467440737095516.16", 184467440737095516.16},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.cents.DecimalText(2), c.text) << c.name;
    EXPECT_EQ(c.cents.ToDouble(2), c.value) << c.name;
  }
  // 10^310 cents are 10^308, a double; ten times more lie beyond the doubles.
  ExactInteger large(1);
  for (int k = 0; k < 31; ++k) large = large * ExactInteger(10000000000LL);
  EXPECT_EQ(large.ToDouble(2), 1e308);
  EXPECT_EQ(large.BitLength(), 1030);
  EXPECT_EQ((large * ExactInteger(10)).ToDouble(2), HUGE_VAL);
}

TEST(ExactInteger, AmountsFromDoubles) {
  struct Case {
    const char* name;
    double x;
    int scale;
    const char* text;
  };
  const Case cases[] = {
      {"a half cent as typed goes up", 2.345, 2, "2.35"},
      {"a negative half goes away from zero", -2.345, 2, "-2.35"},
      {"a rate to ten-thousandths", 6.25, 4, "6.2500"},
      {"no number", NAN, 2, "0.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(ExactUnits(c.x, c.scale).DecimalText(c.scale), c.text) << c.name;
  // An amount with nothing to round is its double's own decimal, the largest double too.
  EXPECT_EQ(ExactUnits(DBL_MAX, 0).DecimalText(0), std::string("17976931348623157") + std::string(292, '0'));
  EXPECT_EQ(ExactUnits(DBL_MAX, 2).ToDouble(2), DBL_MAX);
  // A decimal with digits below the unit is rounded by the same rule.
  EXPECT_EQ(ExactInteger::FromDecimal(ROUNDED_DECIMAL{true, 125, -2, false}, 1).DecimalText(1), "-1.3");
}

}  // namespace
