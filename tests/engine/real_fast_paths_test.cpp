// The handlers take shorter routes for real operands: each gives the value a reference gives, and
// routes that must agree bit for bit (a known exponent and any exponent, products and the runtime's
// pow, sine and cosine together and alone) do.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <random>
#include <vector>

#include "engine/complex.h"
#include "engine/scalar.h"
#include "engine/scalar_arithmetic_inline.h"

namespace {

struct Outcome {
  COMPLEX_STRUCT value;
  int error;
};

Outcome PowerByHandler(COMPLEX_STRUCT a, COMPLEX_STRUCT b) {
  COMPLEX_STRUCT stack[2] = {a, b};
  int count = 2;
  g_ErrorCode = 0;
  HandlePower(stack, &count, 0);
  if (g_ErrorCode != 0) return {{0, 0}, g_ErrorCode};
  return {stack[0], 0};
}

struct PowerCase {
  const char* what;
  COMPLEX_STRUCT a, b;
  double re, im;  // the reference value, rounded where it is written with 20 digits
  int error = 0;
  double tolerance = 0;  // 0: exactly; else relative to the reference's size
};

// One unit in the last place at most: the runtime's pow, and a product, lie within it.
constexpr double kOneUnit = 2.3e-16;
// A power of a negative base by a fraction goes by the polar form, whose angle and modulus carry
// the rounding of b x pi and b x ln|a|.
constexpr double kPolar = 2e-15;
// An exponent that is not whole is taken as 1 / (1 / b), which may lie a unit from b: the power
// then moves by up to |b ln a| units.

void ExpectPowers(std::initializer_list<PowerCase> cases) {
  for (const PowerCase& c : cases) {
    const Outcome r = PowerByHandler(c.a, c.b);
    EXPECT_EQ(r.error, c.error) << c.what;
    if (c.error != 0) continue;
    const double size = std::hypot(c.re, c.im);
    EXPECT_NEAR(r.value.re, c.re, c.tolerance * size) << c.what;
    EXPECT_NEAR(r.value.im, c.im, c.tolerance * size) << c.what;
  }
}

// The handler's short routes for real operands (the runtime's pow for moderate sizes, products
// for squares and cubes, the real power of any size, the exact whole powers of negative bases)
// against reference values: mpmath at 50 digits of the doubles given, the principal value for a
// negative base. A whole power of a real base is real; a result beyond the largest double is
// refused with -7, one below the smallest is 0.
TEST(RealFastPathsTest, PowersOfRealOperandsAgreeWithReferenceValues) {
  constexpr double kMax = DBL_MAX;
  ExpectPowers({
      {"a moderate power by pow", {2, 0}, {0.5, 0}, 1.4142135623730950488, 0, 0, kOneUnit},
      {"an exact whole power", {10, 0}, {22, 0}, 1e22, 0},
      {"another", {3, 0}, {33, 0}, 5559060566555523.0, 0},
      {"a square as a product", {0.1, 0}, {2, 0}, 0.01000000000000000111, 0, 0, kOneUnit},
      {"a cube as a product", {0.1, 0}, {3, 0}, 0.0010000000000000001665, 0, 0, kOneUnit},
      {"a square beyond the products' range", {1e154, 0}, {2, 0}, 1.0000000000000000739e+308, 0, 0, kOneUnit},
      {"at the edge of the moderate route", {2, 0}, {400.0 / 3.0, 0}, 1.3719325343735810014e+40, 0, 0,
       93 * kOneUnit},
      {"a base near 1 to a large power", {1.0000000000000002, 0}, {4503599627370496.0, 0}, 2.7182818284590449336, 0,
       0, kOneUnit},
      {"a base below 1 to a large power", {0.9999999999999999, 0}, {1e16, 0}, 0.32948546950694762483, 0, 0, kOneUnit},
      {"a large result", {1.5, 0}, {1000, 0}, 1.2338405969061734792e+176, 0, 0, kOneUnit},
      {"a tiny exponent", {2, 0}, {0x1p-500, 0}, 1, 0},
      // bases whose squares overflow or underflow
      {"a huge base", {1e300, 0}, {1, 0}, 1e300, 0},
      {"a huge negative base", {-1e300, 0}, {1, 0}, -1e300, 0},
      {"its reciprocal", {-1e300, 0}, {-1, 0}, -9.999999999999999475e-301, 0, 0, kOneUnit},
      {"the largest double, negated", {-kMax, 0}, {1, 0}, -kMax, 0},
      {"its reciprocal is subnormal", {-kMax, 0}, {-1, 0}, -5.5626846462680040753e-309, 0, 0, 1e-15},
      {"a tiny negative base's reciprocal", {-1e-300, 0}, {-1, 0}, -9.9999999999999997494e+299, 0, 0, kOneUnit},
      {"a tiny base's root", {1e-300, 0}, {0.5, 0}, 1.0000000000000000125e-150, 0, 0, kOneUnit},
      {"the smallest normal double's root", {DBL_MIN, 0}, {0.5, 0}, 1.4916681462400413487e-154, 0},
      {"the smallest double's root", {0x1p-1074, 0}, {0.5, 0}, 2.2227587494850774834e-162, 0},
      {"a cube below the smallest double", {-1e-300, 0}, {3, 0}, 0, 0},
      {"a huge negative base squared overflows", {-1e300, 0}, {2, 0}, 0, 0, -7},
      {"and to the power -2 is below the smallest double", {-1e300, 0}, {-2, 0}, 0, 0},
      {"the smallest double's reciprocal overflows", {0x1p-1074, 0}, {-1, 0}, 0, 0, -7},
      // the ends of the range
      {"the largest power of two", {2, 0}, {1023, 0}, 8.9884656743115795386e+307, 0},
      {"its negative", {-2, 0}, {1023, 0}, -8.9884656743115795386e+307, 0},
      {"2^1024 overflows", {2, 0}, {1024, 0}, 0, 0, -7},
      {"the smallest power of two", {2, 0}, {-1074, 0}, 4.9406564584124654418e-324, 0},
      {"below it", {2, 0}, {-1075, 0}, 0, 0},
      {"a small base to a large negative power", {0.5, 0}, {-2000, 0}, 0, 0, -7},
      {"10^400", {10, 0}, {400, 0}, 0, 0, -7},
      {"10^-400", {10, 0}, {-400, 0}, 0, 0},
      {"a base above 1 to a huge power", {7, 0}, {1e300, 0}, 0, 0, -7},
      {"a base below 1 to a huge power", {0.5, 0}, {1e300, 0}, 0, 0},
      {"a huge negative base to a fraction overflows", {-1e300, 0}, {1.5, 0}, 0, 0, -7},
      // negative bases by fractions: the principal value, a part below 1e-12 of the other dropped
      {"a cube root of a negative number", {-8, 0}, {1.0 / 3.0, 0}, 1.0000000000000000622, 1.7320508075688771688, 0,
       kPolar},
      {"below the branch cut", {-8, -0.0}, {1.0 / 3.0, 0}, 1.0000000000000000622, -1.7320508075688771688, 0, kPolar},
      {"a square root of a negative number", {-2, 0}, {0.5, 0}, 0, 1.4142135623730950488, 0, kOneUnit},
      {"a negative exponent", {-3, 0}, {-0.5, 0}, 0, -0.57735026918962576451, 0, kOneUnit},
      {"a tiny power", {-10, 0}, {-20.5, 0}, 0, -3.162277660168379332e-21, 0, 1e-14},
      {"a power below the smallest double", {-0.5, 0}, {1100.5, 0}, 0, 0},
      {"an odd power of a negative base", {-1.5, 0}, {999, 0}, -8.2256039793744898615e+175, 0, 0, kOneUnit},
  });
}

// Complex operands and signed zeros: the general route, and the whole powers of complex bases.
// Reference values: mpmath, 50 digits.
TEST(RealFastPathsTest, PowersOfComplexOperandsAgreeWithReferenceValues) {
  ExpectPowers({
      {"a whole power of a complex base is exact", {2, 1}, {2, 0}, 3, 4},
      {"an imaginary exponent", {2, 0}, {0, 1}, 0.76923890136397212658, 0.63896127631363480115, 0, kOneUnit},
      {"a base with a negative zero imaginary part", {2, -0.0}, {3, 0}, 8, 0},
      {"an exponent with a negative zero imaginary part", {-2, 0}, {0.5, -0.0}, 0, 1.4142135623730950488, 0,
       kOneUnit},
  });
}

// a ^ b by the general route alone, as the handler takes it where no short route does: 1 for a
// zero exponent, a result without a finite value refused with -7.
Outcome PowerByGeneralRoute(COMPLEX_STRUCT a, COMPLEX_STRUCT b) {
  if (b.re == 0.0 && b.im == 0.0) return {{1.0, 0.0}, 0};
  const COMPLEX_STRUCT r = GeneralPower(a, b);
  if (!std::isfinite(r.re) || !std::isfinite(r.im)) return {{0.0, 0.0}, -7};
  return {r, 0};
}

bool SameBits(const Outcome& x, const Outcome& y) {
  return x.error == y.error && std::bit_cast<std::uint64_t>(x.value.re) == std::bit_cast<std::uint64_t>(y.value.re) &&
         std::bit_cast<std::uint64_t>(x.value.im) == std::bit_cast<std::uint64_t>(y.value.im);
}

// A random double of any size: sign, exponent and digits drawn apart, so that subnormal, tiny,
// huge and ordinary values all turn up.
double AnyDouble(std::mt19937_64& random) {
  const int exponent = static_cast<int>(random() % 2100) - 1075;
  const double digits = 1.0 + static_cast<double>(random() >> 12) * 0x1p-52;
  return (random() & 1 ? -1.0 : 1.0) * std::ldexp(digits, exponent);
}

// The real power of real operands, worked out apart from the engine's routes: the runtime's pow
// of a positive base, and of a negative base's magnitude with the sign of (-1)^b for a whole b;
// refused with -7 where it is infinite; 1 for the exponent 0. Nothing for a negative base to a
// fraction (a complex power) or an operand that is 0, infinite or not a number.
std::optional<Outcome> RuntimeRealPower(COMPLEX_STRUCT a, COMPLEX_STRUCT b) {
  if (b.re == 0.0) return Outcome{{1.0, 0.0}, 0};
  if (!std::isfinite(a.re) || !std::isfinite(b.re) || a.re == 0.0) return std::nullopt;
  const bool whole = std::trunc(b.re) == b.re;
  if (a.re < 0.0 && !whole) return std::nullopt;
  volatile double exponent = b.re;  // the runtime's pow, whatever the compiler knows of b
  const double magnitude = std::pow(std::fabs(a.re), exponent);
  const bool odd = whole && std::fmod(b.re, 2.0) != 0.0;
  if (std::isinf(magnitude)) return Outcome{{0.0, 0.0}, -7};
  return Outcome{{a.re < 0.0 && odd ? -magnitude : magnitude, 0.0}, 0};
}

// Powers of real operands through the handler (its short routes: the runtime's pow of moderate
// sizes, squares and cubes as products, the real power of any size, whole powers of negative bases)
// and through the general route alone are the runtime's real power above, bit for bit and with the
// same error, over a fixed random grid: bases and exponents of both signs, zeros of both signs,
// subnormal, tiny, huge and infinite values, whole and non-whole exponents, the edges of each
// route, and imaginary parts that are signed zeros. Where that has no simple value (a negative
// base to a fraction, operands that are 0, infinite or not a number) the two routes only have to
// agree with each other: that part guards the routing alone.
TEST(RealFastPathsTest, PowersOfRealOperandsAreTheRuntimesRealPowerBitForBit) {
  std::vector<double> bases = {0.0, 1.0, 2.0, 0.5, 10.0, 3.0, 1e-300, 1e300, DBL_MAX, DBL_MIN, 0x1p-1074, 0x1p-1060,
                               DBL_MIN / 3.0, 1e154, 1e-154, 1.0000000000000002, 0.9999999999999999, 8.0,
                               0x1p-500, 0x1p500, 0x1p-501, 0x1p501, INFINITY, NAN};
  std::vector<double> exponents = {1.0, 2.0, 3.0, 0.5, 1.0 / 3.0, 10.0, 100.0, 1000.0, 400.0, 400.00000000000006,
                                   399.99999999999994, 0.1, 1e-300, 1e300, 0x1p-500, 0x1p-501, 0x1p-1074, 1023.0,
                                   1024.0, 1074.0, 1075.0, 1023.9999999999999, 709.0, 0x1p52, 0x1p53 + 2.0, 1e16 + 1.0,
                                   1e18, 2.5, 1100.5, 0.0, INFINITY, NAN};
  std::mt19937_64 random(5);
  std::uniform_real_distribution<double> wide(-12.0, 12.0);
  for (int k = 0; k < 1500; ++k) bases.push_back(std::pow(10.0, wide(random)));
  for (int k = 0; k < 1500; ++k) bases.push_back(std::fabs(AnyDouble(random)));
  for (int k = 0; k < 60; ++k) exponents.push_back(std::ldexp(wide(random), static_cast<int>(random() % 10) - 3));
  for (int k = 0; k < 30; ++k) exponents.push_back(static_cast<double>(random() % 3000));  // whole
  for (int k = 0; k < 20; ++k) exponents.push_back(std::fabs(AnyDouble(random)));          // of any size
  for (int e = -8; e <= 8; ++e) exponents.push_back(std::ldexp(400.0, -e));  // the moderate route's edge per size
  int misses = 0;
  unsigned turn = 0;  // picks the signs of the zero imaginary parts, so every pairing of them is met
  for (const double base : bases) {
    for (const double sign : {1.0, -1.0}) {
      for (const double exponent : exponents) {
        for (const double exponentSign : {1.0, -1.0}) {
          const COMPLEX_STRUCT a{sign * base, turn & 1 ? -0.0 : 0.0};
          const COMPLEX_STRUCT b{exponentSign * exponent, turn & 2 ? -0.0 : 0.0};
          ++turn;
          const Outcome shortRoute = PowerByHandler(a, b);
          const Outcome general = PowerByGeneralRoute(a, b);
          const std::optional<Outcome> expected = RuntimeRealPower(a, b);
          const Outcome& reference = expected ? *expected : general;
          if (SameBits(shortRoute, reference) && SameBits(general, reference)) continue;
          if (++misses <= 20) {
            ADD_FAILURE() << std::hexfloat << "(" << a.re << ", " << a.im << ") ^ (" << b.re << ", " << b.im
                          << "): handler (" << shortRoute.value.re << ", " << shortRoute.value.im << ") error "
                          << shortRoute.error << ", general route (" << general.value.re << ", " << general.value.im
                          << ") error " << general.error << ", expected (" << reference.value.re << ", "
                          << reference.value.im << ") error " << reference.error;
          }
        }
      }
    }
  }
  EXPECT_EQ(misses, 0);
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
    const KnownExponent known = KnowExponent(b);
    for (double a : bases) {
      COMPLEX_STRUCT general{0, 0};
      double byKnown = 0;
      const bool takenByGeneral = ModerateRealPower({a, 0.0}, {b, 0.0}, &general);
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
