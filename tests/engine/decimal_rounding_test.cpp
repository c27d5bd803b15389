// The decimal rounding of the pole test (0 and 13 places; 12 places as an ordinary case) is
// computed in integers; it must give, bit for bit, what printing with "%.*f" and reading the text
// back gives.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <vector>

#include "engine/scalar.h"

namespace {

double RoundedByText(double v, int places = 12) {
  char text[400];
  std::snprintf(text, sizeof text, "%.*f", places, v);
  return std::strtod(text, nullptr);
}

// Compares bit patterns, so -0 against +0 and the payload of not-a-number count too.
void ExpectSameBits(const std::vector<double>& values, const char* what, int places = 12) {
  int failures = 0;
  for (double v : values) {
    const auto expected = std::bit_cast<std::uint64_t>(RoundedByText(v, places));
    const auto actual = std::bit_cast<std::uint64_t>(RoundToDecimalPlaces(v, places));
    if (expected != actual && ++failures <= 5)
      ADD_FAILURE() << what << ", " << places << " places: " << std::hexfloat << v << " gives " << std::bit_cast<double>(actual)
                    << ", the text gives " << std::bit_cast<double>(expected);
  }
  EXPECT_EQ(failures, 0) << what;
}

// v and its neighbours a few representable steps away on either side.
void AddWithNeighbours(std::vector<double>& values, double v, int steps = 3) {
  values.push_back(v);
  double up = v, down = v;
  for (int i = 0; i < steps; ++i) {
    up = std::nextafter(up, INFINITY);
    down = std::nextafter(down, -INFINITY);
    values.push_back(up);
    values.push_back(down);
  }
}

TEST(DecimalRoundingTest, SpecialValuesAndTheEdgesOfTheIntegerRange) {
  std::vector<double> values = {0.0, -0.0, INFINITY, -INFINITY, std::numeric_limits<double>::quiet_NaN(),
                                -std::numeric_limits<double>::quiet_NaN(), DBL_MAX, -DBL_MAX, DBL_MIN, -DBL_MIN,
                                std::numeric_limits<double>::denorm_min(), -std::numeric_limits<double>::denorm_min(),
                                5e-13, -5e-13, 4.9999999999999e-13, 1e-12, 1.5e-12, 2.5e-12};
  // 2^53 x 1e-12: where the rounded multiple of 1e-12 stops being exact in a double.
  AddWithNeighbours(values, 9007.199254740992, 50);
  AddWithNeighbours(values, -9007.199254740992, 50);
  // Where twelve fractional bits start or stop being enough.
  for (int e = -60; e <= 60; ++e) AddWithNeighbours(values, std::ldexp(1.0, e));
  ExpectSameBits(values, "special values");
}

TEST(DecimalRoundingTest, HalfwayCasesRoundToEven) {
  // q / 8192 for odd q is exactly halfway between two multiples of 1e-12: q x 5^12 / 2 x 10^-12.
  std::vector<double> values;
  for (std::int64_t q = 1; q < 1000000; q += 2) values.push_back(static_cast<double>(q) / 8192.0);
  for (std::int64_t q = 1; q < 20000; q += 2) values.push_back(-static_cast<double>(q) / 8192.0);
  // Far beyond the integer range the text path is taken; it must still agree.
  for (std::int64_t q = 1LL << 40; q < (1LL << 40) + 2000; q += 2) values.push_back(static_cast<double>(q) / 8192.0);
  ExpectSameBits(values, "halfway values");
}

TEST(DecimalRoundingTest, RandomValuesOfEveryMagnitude) {
  std::mt19937_64 random(20261214);
  std::vector<double> values;
  // Any bit pattern: every exponent, subnormals and not-a-number included.
  for (int i = 0; i < 200000; ++i) values.push_back(std::bit_cast<double>(random()));
  // The range trigonometric and logarithm results live in.
  std::uniform_real_distribution<double> moderate(-1000.0, 1000.0);
  for (int i = 0; i < 300000; ++i) values.push_back(moderate(random));
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  for (int i = 0; i < 300000; ++i) values.push_back(unit(random) * std::ldexp(1.0, -static_cast<int>(random() % 60)));
  // Close to multiples of 1e-12 and to the midpoints between them, where rounding is decided.
  for (int i = 0; i < 100000; ++i) {
    const double k = static_cast<double>(random() % 9000000000000000ULL);
    AddWithNeighbours(values, k * 1e-12, 2);
    AddWithNeighbours(values, (k + 0.5) * 1e-12, 2);
  }
  ExpectSameBits(values, "random values");
}

TEST(DecimalRoundingTest, OtherNumbersOfPlaces) {
  std::mt19937_64 random(1214);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  for (int places = 0; places <= 15; ++places) {
    std::vector<double> values = {0.5, 1.5, 2.5, -0.5, 0.49999999999999994, 1e15, 4503599627370495.5};
    for (int i = 0; i < 20000; ++i) values.push_back(unit(random) * std::ldexp(1.0, static_cast<int>(random() % 70) - 40));
    for (int i = 0; i < 2000; ++i) values.push_back(std::bit_cast<double>(random()));
    // Halfway between two multiples of 10^-places: odd multiples of 5^places / 2^(places + 1).
    for (std::int64_t q = 1; q < 4000; q += 2)
      values.push_back(std::ldexp(static_cast<double>(q) * std::pow(5.0, places), -(places + 1)));
    ExpectSameBits(values, "random values", places);
  }
}

}  // namespace
