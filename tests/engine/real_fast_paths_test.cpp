// The handlers take shorter routes for real operands; each must give, bit for bit and with the
// same error, what the general complex route gives.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "engine/complex.h"
#include "engine/scalar.h"
#include "engine/scalar_arithmetic_inline.h"

namespace {

struct Outcome {
  std::uint64_t re = 0;
  std::uint64_t im = 0;
  int error = 0;
  bool operator==(const Outcome&) const = default;
};

// a ^ b by the complex route alone: the (1/b)-th root of a by the principal logarithm (a whole b
// as it stands), with the runtime's pow for a real result of real operands (a negative base's
// underflowed power excepted); a whole power of a negative number is real; a part below 1e-12 of
// the other is dropped; a result without a finite value is refused.
Outcome PowerByComplexRoute(COMPLEX_STRUCT a, COMPLEX_STRUCT b) {
  if (b.re == 0.0 && b.im == 0.0) return {std::bit_cast<std::uint64_t>(1.0), 0, 0};
  const bool wholeReal = b.im == 0.0 && std::trunc(b.re) == b.re;
  const COMPLEX_STRUCT exponent = wholeReal ? b : ComplexReciprocal(ComplexReciprocal(b));
  const auto finished = [](COMPLEX_STRUCT r) -> Outcome {
    if (!std::isfinite(r.re) || !std::isfinite(r.im)) return {0, 0, -7};
    return {std::bit_cast<std::uint64_t>(r.re), std::bit_cast<std::uint64_t>(r.im), 0};
  };
  // A whole power of a negative real number is real: |a| to that power with the sign of (-1)^b
  // (for the bases whose square is a normal number: the others go by the logarithm).
  const bool realOperands = a.im == 0.0 && b.im == 0.0 && exponent.im == 0.0 && ComplexAbs(a) == std::fabs(a.re);
  if (realOperands && a.re < 0.0 && std::isfinite(a.re) && wholeReal && std::isfinite(b.re)) {
    const double magnitude = std::pow(-a.re, exponent.re);
    return finished({std::fmod(b.re, 2.0) != 0.0 ? -magnitude : magnitude, 0.0});
  }
  COMPLEX_STRUCT r = ComplexPow(a, exponent);
  if (r.im == 0.0 && a.im == 0.0 && exponent.im == 0.0 && !(a.re < 0.0)) r = {std::pow(a.re, exponent.re), 0.0};
  if (std::fabs(r.im) < 1e-12 * std::fabs(r.re)) r.im = 0.0;
  if (std::fabs(r.re) < 1e-12 * std::fabs(r.im)) r.re = 0.0;
  return finished(r);
}

Outcome PowerByHandler(COMPLEX_STRUCT a, COMPLEX_STRUCT b) {
  COMPLEX_STRUCT stack[2] = {a, b};
  int count = 2;
  g_ErrorCode = 0;
  HandlePower(stack, &count, 0);
  if (g_ErrorCode != 0) return {0, 0, g_ErrorCode};
  return {std::bit_cast<std::uint64_t>(stack[0].re), std::bit_cast<std::uint64_t>(stack[0].im), 0};
}

TEST(RealFastPathsTest, PowerOfRealOperandsMatchesTheComplexRoute) {
  std::vector<double> bases = {1.0, 2.0, 0.5, 10.0, 3.0, 1e-300, 1e300, DBL_MAX, DBL_MIN, 4.9e-324, 1e154, 1e-154,
                               1.0000000000000002, 0.9999999999999999, INFINITY, NAN, 0.0};
  std::vector<double> exponents = {1.0, 2.0, 3.0, 0.5, 1.0 / 3.0, -1.0, -2.0, 10.0, 100.0, 1000.0, 400.0,
                                   400.00000000000006, 0.1, 1e-300, 1e300, 0x1p-500, 0x1p-501, INFINITY, NAN};
  std::mt19937_64 random(5);
  std::uniform_real_distribution<double> wide(-12.0, 12.0);
  for (int i = 0; i < 3000; ++i) bases.push_back(std::pow(10.0, wide(random)));
  for (int i = 0; i < 60; ++i) exponents.push_back(std::ldexp(wide(random), static_cast<int>(random() % 10) - 3));
  for (int e = -8; e <= 8; ++e) exponents.push_back(std::ldexp(400.0, -e));  // the edge of the short route for each size of base
  // Every exponent both ways and every base both signs: negative bases go by the principal value.
  int failures = 0;
  for (double base : bases) {
    for (double sign : {1.0, -1.0}) {
      for (double exponent : exponents) {
        for (double exponentSign : {1.0, -1.0}) {
          const COMPLEX_STRUCT a{sign * base, 0.0};
          const COMPLEX_STRUCT b{exponentSign * exponent, 0.0};
          if (!(PowerByHandler(a, b) == PowerByComplexRoute(a, b)) && ++failures <= 5)
            ADD_FAILURE() << std::hexfloat << a.re << " ^ " << b.re;
        }
      }
    }
  }
  EXPECT_EQ(failures, 0);
  // Complex operands and signed zeros take the general route; still the same.
  const COMPLEX_STRUCT odd[][2] = {{{-8.0, -0.0}, {1.0 / 3.0, 0.0}}, {{2.0, 1.0}, {2.0, 0.0}},
                                   {{2.0, 0.0}, {0.0, 1.0}},         {{-2.0, 0.0}, {0.5, -0.0}},
                                   {{2.0, -0.0}, {3.0, 0.0}},        {{0.5, 0.0}, {-2000.0, 0.0}}};
  for (const auto& pair : odd) EXPECT_EQ(PowerByHandler(pair[0], pair[1]), PowerByComplexRoute(pair[0], pair[1]));
}

TEST(RealFastPathsTest, KnownExponentTakesTheSameShortRouteAsAnyExponent) {
  // The bases at the edges of each size the short route knows (powers of two and just below),
  // both signs, and the values outside it.
  std::vector<double> bases = {0.0, -0.0, 4.9e-324, DBL_MIN, DBL_MAX, INFINITY, -INFINITY, NAN, 3.0, 1.5, 0.1};
  for (int k = -1030; k <= 1030; k += 1) {
    bases.push_back(std::ldexp(1.0, k));
    bases.push_back(std::ldexp(0.75, k));
    bases.push_back(-std::ldexp(1.0, k));
  }
  const double exponents[] = {1.0, 2.0, 3.0, -3.0, 0.5, 1.0 / 3.0, -2.0, 0.8, 400.0, 400.00000000000006, 300.0,
                              399.99999999999994, 133.0, 1e-200, 0x1p-500, 0x1p-501, -0x1p-500, 1e300, 7.0, 2.5};
  int failures = 0;
  for (double b : exponents) {
    const double exponent = PowerExponent({b, 0.0}).re;
    const KnownExponent known = KnowExponent(b, exponent);
    for (double a : bases) {
      COMPLEX_STRUCT general{0, 0};
      double byKnown = 0;
      const bool takenByGeneral = ModerateRealPower({a, 0.0}, {b, 0.0}, {exponent, 0.0}, &general);
      const bool takenByKnown = ModerateRealPowerOfKnown(a, known, &byKnown);
      const bool sameValue = std::bit_cast<std::uint64_t>(general.re) == std::bit_cast<std::uint64_t>(byKnown);
      const bool same = takenByGeneral == takenByKnown && (!takenByGeneral || sameValue);
      if (!same && ++failures <= 5) ADD_FAILURE() << std::hexfloat << a << " ^ " << b;
    }
  }
  EXPECT_EQ(failures, 0);
}

// Squares and cubes are products where those are certainly the runtime's pow (a bound on pow's
// error decides it): bit for bit pow's value over ordinary, exact, huge, tiny and binade-edge bases,
// and over whole bases whose squares lie halfway between two doubles.
TEST(RealFastPathsTest, SquaresAndCubesAreTheRuntimePow) {
  std::vector<double> bases = {1.0, 2.0, 3.0, 0.1, 1.5, 10.0, 1e100, 1e-100, 0x1p-300, 0x1p300, 0x1.0000000000001p-300,
                               0x1.fffffffffffffp299, 0x1p-301, 0x1p301, 1e-310, DBL_MAX, DBL_MIN, 94906267.0, 208063.0};
  for (int k = -40; k <= 40; ++k) {
    bases.push_back(std::ldexp(1.0, k));
    bases.push_back(std::nextafter(std::ldexp(1.0, k), 0.0));
    bases.push_back(std::nextafter(std::ldexp(1.0, k), INFINITY));
    bases.push_back(std::sqrt(std::ldexp(1.0, k)));
    bases.push_back(std::cbrt(std::ldexp(1.0, k)));
  }
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> wide(-30.0, 30.0);
  for (int i = 0; i < 200000; ++i) bases.push_back(std::pow(10.0, wide(random)));
  for (int i = 0; i < 20000; ++i) bases.push_back(static_cast<double>(random() % 100000000) / 1024.0);
  // Across the whole range the products take, where pow's logarithm adds most to its error.
  for (int i = 0; i < 100000; ++i)
    bases.push_back(std::ldexp(1.0 + static_cast<double>(random() >> 12) * 0x1p-52, static_cast<int>(random() % 601) - 300));
  int failures = 0;
  for (const double m : bases) {
    for (const double exponent : {2.0, 3.0}) {
      if (std::bit_cast<std::uint64_t>(PowerOfMagnitude(m, exponent)) != std::bit_cast<std::uint64_t>(std::pow(m, exponent)) &&
          ++failures <= 5)
        ADD_FAILURE() << std::hexfloat << m << " ^ " << exponent;
    }
  }
  EXPECT_EQ(failures, 0);
}

// The exact rounding error of a product, worked out without fma, is fma's over the whole range the
// squares and cubes use, at binade edges and for operands with long and short significands.
TEST(RealFastPathsTest, ProductErrorIsTheFusedOne) {
  std::vector<double> operands = {1.0, 3.0, 0.1, 0x1p-300, 0x1p300, 0x1p-600, 0x1p600, 0x1.fffffffffffffp299,
                                  0x1.0000000000001p-300, 0x1.fffffffffffffp599, 134217729.0, 94906267.0};
  std::mt19937_64 random(17);
  std::uniform_real_distribution<double> exponent(-600.0, 600.0);
  for (int i = 0; i < 4000; ++i) operands.push_back(std::ldexp(1.0 + static_cast<double>(random() >> 12) * 0x1p-52,
                                                             static_cast<int>(exponent(random)) / 2));
  int failures = 0;
  for (std::size_t i = 0; i < operands.size(); ++i) {
    // each operand with itself (a square) and with a neighbour whose product stays in range
    for (const double b : {operands[i], operands[(i * 7 + 1) % operands.size()]}) {
      const double a = operands[i];
      const double p = a * b;
      if (!(std::fabs(p) >= 0x1p-900 && std::fabs(p) <= 0x1p900)) continue;
      if (std::bit_cast<std::uint64_t>(ProductError(a, b, p)) != std::bit_cast<std::uint64_t>(std::fma(a, b, -p)) &&
          ++failures <= 5)
        ADD_FAILURE() << std::hexfloat << a << " x " << b;
    }
  }
  EXPECT_EQ(failures, 0);
}

// The sine and cosine of one angle worked out together are those worked out alone, in every unit.
TEST(RealFastPathsTest, SineAndCosineTogetherAreEachAlone) {
  std::vector<double> angles = {0.0, -0.0, 30.0, 45.0, 90.0, 180.0, 270.0, -90.0, 1e20, 3.141592653589793, 1e-300};
  std::mt19937_64 random(13);
  std::uniform_real_distribution<double> turns(-1000.0, 1000.0);
  std::uniform_real_distribution<double> exponent(-10.0, 10.0);
  for (int i = 0; i < 20000; ++i) angles.push_back(i % 2 ? turns(random) : std::pow(10.0, exponent(random)));
  for (int k = -8; k <= 8; ++k) angles.push_back(k * 22.5);
  int failures = 0;
  for (const int unit : {ANGLE_DEG, ANGLE_RAD, ANGLE_GRAD}) {
    g_AngleMode = unit;
    for (const double x : angles) {
      double sine = 0;
      double cosine = 0;
      RealSinCos(x, &sine, &cosine);
      const bool same = std::bit_cast<std::uint64_t>(sine) == std::bit_cast<std::uint64_t>(RealSin(x)) &&
                        std::bit_cast<std::uint64_t>(cosine) == std::bit_cast<std::uint64_t>(RealCos(x));
      if (!same && ++failures <= 5) ADD_FAILURE() << "unit " << unit << ", " << std::hexfloat << x;
    }
  }
  EXPECT_EQ(failures, 0);
}

TEST(RealFastPathsTest, ArgumentOfANegativeRealIsPi) {
  for (double x : {-1.0, -1e-300, -1e300, -DBL_MAX, -4.9e-324, -std::numeric_limits<double>::infinity()}) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(ComplexArg({x, 0.0})), std::bit_cast<std::uint64_t>(COMPLEX_PI)) << x;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(ComplexArg({x, -0.0})), std::bit_cast<std::uint64_t>(-COMPLEX_PI)) << x;
  }
}

TEST(RealFastPathsTest, SquareRootOfARealIsTheRuntimeSquareRoot) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 200000; ++i) {
    const double x = std::bit_cast<double>(random());
    if (std::isnan(x) || x == 0.0) continue;  // zero has its own branch
    const double p = std::fabs(x);
    // The general steps for a zero imaginary part.
    const double w = std::sqrt(p) * std::sqrt(0.5 * (1.0 + std::sqrt(1.0 + 0.0 * 0.0)));
    const COMPLEX_STRUCT expected = x >= 0.0 ? COMPLEX_STRUCT{w, 0.0 / (2.0 * w)} : COMPLEX_STRUCT{0.0 / (2.0 * w), w};
    const COMPLEX_STRUCT actual = ComplexSqrt({x, 0.0});
    ASSERT_EQ(std::bit_cast<std::uint64_t>(actual.re), std::bit_cast<std::uint64_t>(expected.re)) << x;
    ASSERT_EQ(std::bit_cast<std::uint64_t>(actual.im), std::bit_cast<std::uint64_t>(expected.im)) << x;
  }
}

}  // namespace
