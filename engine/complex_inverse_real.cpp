// The inverse functions at a real argument. The logarithm formulas lose their precision there:
// the square root beside z cancels it for large |x| (the difference of two numbers of about 2|x|
// keeps only the digits beyond their common ones), log(1 + tiny) keeps few digits of a small
// result, and the rounding residue of the square of a negative number picks a side of the branch
// cut at random, which would make real values complex. Here each function is the runtime's real
// function, or one of its identities, chosen so that nothing cancels:
// - in the real domain the value is real;
// - outside it the value is the principal one, as a 50-digit reference gives it: asin 2 is
//   pi/2 - 1.3169578969248167i, acos 2 is 1.3169578969248167i, acosh -2 is 1.3169578969248167 + pi i,
//   atanh 2 is 0.5493061443340549 - pi/2 i;
// - where the reciprocal function of a value near 1 is wanted (asec, acsc, asech near 1), the
//   identity works on x - 1, which is exact there, instead of on the rounded 1/x.
// Zero, where these functions have no value (acot, acoth, asec, acsc, asech, acsch), and +-1 for
// atanh and acoth give not-a-number parts, as the formulas do.
#include <cmath>

#include "engine/complex.h"

namespace {

// Below it the terms after ln(2/a) in the expansions of asech a and asinh(1/a), a^2/4 and smaller,
// are under the last bit of ln(2/a).
constexpr double kTiny = 0x1p-26;
constexpr COMPLEX_STRUCT kNoValue = {NAN, NAN};

// acosh(1/a), that is asech a, for 0 < a <= 1: 1/a - 1 = (1 - a) / a, with 1 - a exact from 1/2 on.
double AcoshOfReciprocal(double a) {
  if (a < kTiny) return COMPLEX_LN2 - std::log(a);
  const double d = (1.0 - a) / a;
  return std::log1p(d + std::sqrt(d * (d + 2.0)));
}

// asinh(1/a) for a > 0, without the overflow of 1/a.
double AsinhOfReciprocal(double a) {
  if (a < kTiny) return COMPLEX_LN2 - std::log(a);
  return std::asinh(1.0 / a);
}

// acos(1/a) and asin(1/a) for a >= 1: near 1 by the tangent of the same angle, sqrt(a^2 - 1),
// where a - 1 is exact.
double AcosOfReciprocal(double a) {
  if (a >= 2.0) return std::acos(1.0 / a);
  return std::atan(std::sqrt((a - 1.0) * (a + 1.0)));
}
double AsinOfReciprocal(double a) {
  if (a >= 2.0) return std::asin(1.0 / a);
  return std::atan2(1.0, std::sqrt((a - 1.0) * (a + 1.0)));
}

// acoth a = atanh(1/a) = ln((a + 1) / (a - 1)) / 2 for a > 1.
double AcothOfMagnitude(double a) { return 0.5 * std::log1p(2.0 / (a - 1.0)); }

}  // namespace

COMPLEX_STRUCT RealAxisAsin(double x) {
  if (std::fabs(x) <= 1.0) return {std::asin(x), 0.0};
  if (x > 1.0) return {COMPLEX_HALF_PI, -std::acosh(x)};
  if (x < -1.0) return {-COMPLEX_HALF_PI, std::acosh(-x)};
  return kNoValue;
}

COMPLEX_STRUCT RealAxisAcos(double x) {
  if (std::fabs(x) <= 1.0) return {std::acos(x), 0.0};
  if (x > 1.0) return {0.0, std::acosh(x)};
  if (x < -1.0) return {COMPLEX_PI, -std::acosh(-x)};
  return kNoValue;
}

COMPLEX_STRUCT RealAxisAtan(double x) { return {std::atan(x), 0.0}; }

COMPLEX_STRUCT RealAxisAcot(double x) {
  if (x == 0.0 || std::isnan(x)) return kNoValue;
  return {std::atan(1.0 / x), 0.0};
}

COMPLEX_STRUCT RealAxisAsec(double x) {
  if (x == 0.0 || std::isnan(x)) return kNoValue;
  const double a = std::fabs(x);
  if (a >= 1.0) return {x > 0.0 ? AcosOfReciprocal(a) : COMPLEX_PI - AcosOfReciprocal(a), 0.0};
  return x > 0.0 ? COMPLEX_STRUCT{0.0, AcoshOfReciprocal(a)} : COMPLEX_STRUCT{COMPLEX_PI, -AcoshOfReciprocal(a)};
}

COMPLEX_STRUCT RealAxisAcsc(double x) {
  if (x == 0.0 || std::isnan(x)) return kNoValue;
  const double a = std::fabs(x);
  if (a >= 1.0) return {std::copysign(AsinOfReciprocal(a), x), 0.0};
  return x > 0.0 ? COMPLEX_STRUCT{COMPLEX_HALF_PI, -AcoshOfReciprocal(a)}
                 : COMPLEX_STRUCT{-COMPLEX_HALF_PI, AcoshOfReciprocal(a)};
}

COMPLEX_STRUCT RealAxisAsinh(double x) { return {std::asinh(x), 0.0}; }

COMPLEX_STRUCT RealAxisAcosh(double x) {
  if (x >= 1.0) return {std::acosh(x), 0.0};
  if (x <= -1.0) return {std::acosh(-x), COMPLEX_PI};
  return {0.0, std::acos(x)};  // not a number for x not a number
}

COMPLEX_STRUCT RealAxisAtanh(double x) {
  const double a = std::fabs(x);
  if (a < 1.0) return {std::atanh(x), 0.0};
  if (a > 1.0) return {std::copysign(AcothOfMagnitude(a), x), -std::copysign(COMPLEX_HALF_PI, x)};
  return kNoValue;  // +-1 and not a number
}

COMPLEX_STRUCT RealAxisAcoth(double x) {
  const double a = std::fabs(x);
  if (a > 1.0) return {std::copysign(AcothOfMagnitude(a), x), 0.0};
  if (a < 1.0 && a != 0.0) return {std::atanh(x), -std::copysign(COMPLEX_HALF_PI, x)};
  return kNoValue;  // 0, +-1 and not a number
}

COMPLEX_STRUCT RealAxisAsech(double x) {
  if (x == 0.0 || std::isnan(x)) return kNoValue;
  const double a = std::fabs(x);
  if (a <= 1.0) return {AcoshOfReciprocal(a), x > 0.0 ? 0.0 : COMPLEX_PI};
  return {0.0, x > 0.0 ? AcosOfReciprocal(a) : COMPLEX_PI - AcosOfReciprocal(a)};
}

COMPLEX_STRUCT RealAxisAcsch(double x) {
  if (x == 0.0 || std::isnan(x)) return kNoValue;
  return {std::copysign(AsinhOfReciprocal(std::fabs(x)), x), 0.0};
}
