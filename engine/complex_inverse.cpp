// Inverse trigonometric and hyperbolic functions by their logarithm formulas. Near infinity and
// beyond 6e7 the square under the root swamps the 1 beside it, so those arguments take the
// asymptotic value directly instead of cancelling or overflowing. Any other real argument takes
// the real-axis forms (complex_inverse_real.cpp), which keep real values real and do not cancel.
// In one half of the plane the root of asin, acos and asinh points against z, and their sum
// cancels to a small difference of two large numbers that keeps none of their digits; there each
// takes its value by its symmetry from the other half, where the two add.
#include <cmath>

#include "engine/complex.h"

namespace {

constexpr COMPLEX_STRUCT kOne = {1.0, 0.0};
constexpr COMPLEX_STRUCT kI = {0.0, 1.0};
constexpr COMPLEX_STRUCT kMinusI = {0.0, -1.0};
constexpr COMPLEX_STRUCT kTwo = {2.0, 0.0};
constexpr COMPLEX_STRUCT kHalf = {0.5, 0.0};
constexpr COMPLEX_STRUCT kHalfI = {0.0, 0.5};
constexpr double kLarge = 6e7;

bool IsSmall(double part) { return part > -1e-12 && part < 1e-12; }

// ln(2m) for m > 0. Where 2m overflows (m from 2^1023 on) it is ln(m 2^-1023) + 1024 ln 2, with
// ln 2 in two parts whose first, times 1024, is exact: the sum is rounded once, as ln(2m) is.
double LogOfTwice(double m) {
  const double twice = 2.0 * m;
  if (!std::isinf(twice)) return std::log(twice);
  constexpr double kLn2High = 6.93147180369123816490e-01;  // ln 2 to 32 bits
  constexpr double kLn2Low = 1.90821492927058770002e-10;   // the rest of ln 2
  return (std::log(std::ldexp(m, -1023)) + 1024.0 * kLn2Low) + 1024.0 * kLn2High;
}

// ln(2z) for a z whose larger part is beyond 6e7: the 1 under the root is then below a rounding
// of z^2, and the root taken in the half of the plane where it adds to z is z itself. The square
// itself would overflow from 1.3e154 on, and the power that takes it loses the smaller part of
// z^2 long before (acosh(-0.5 + 1e100i) would take the other root).
bool IsLarge(COMPLEX_STRUCT z) { return std::fmax(std::fabs(z.re), std::fabs(z.im)) > kLarge; }
COMPLEX_STRUCT LogOfTwice(COMPLEX_STRUCT z) {
  return {ComplexLogAbs(z) + COMPLEX_LN2, ComplexArg(z)};
}

COMPLEX_STRUCT Conjugate(COMPLEX_STRUCT z) { return {z.re, -z.im}; }
COMPLEX_STRUCT Negated(COMPLEX_STRUCT z) { return {-z.re, -z.im}; }

// sqrt(w) as the power 1/2, which keeps the branch the formulas were written for.
COMPLEX_STRUCT RootOf(COMPLEX_STRUCT w) { return ComplexPow(w, kHalf); }
COMPLEX_STRUCT Square(COMPLEX_STRUCT z) { return ComplexPow(z, kTwo); }

}  // namespace

COMPLEX_STRUCT SnapTinyParts(COMPLEX_STRUCT z) {
  const double t = ComplexAbs(z) * 3.333e-16;
  if (!(t < 1e-5)) return z;
  if (z.re > -t && z.re < t) z.re = 0.0;
  if (z.im > -t && z.im < t) z.im = 0.0;
  return z;
}

COMPLEX_STRUCT ComplexAsin(COMPLEX_STRUCT z) {
  const double x = z.re, y = z.im;
  if (IsSmall(y)) {
    if (InfinitySign(x) == 1) return {COMPLEX_HALF_PI, -x};
    if (InfinitySign(x) == -1) return {-COMPLEX_HALF_PI, -x};
    if (x > kLarge) return {COMPLEX_HALF_PI, -LogOfTwice(x)};
    if (x < -kLarge) return {-COMPLEX_HALF_PI, LogOfTwice(std::fabs(x))};
  }
  if (IsSmall(x)) {
    if (y > kLarge) return {0.0, LogOfTwice(y)};
    if (y < -kLarge) return {0.0, -LogOfTwice(std::fabs(y))};
  }
  if (y == 0.0) return RealAxisAsin(x);
  // Above the real axis iz and the root point opposite ways: asin(conj z) = conj(asin z).
  if (y > 0.0) return Conjugate(ComplexAsin(Conjugate(z)));
  if (IsLarge(z)) return SnapTinyParts(ComplexMul(kMinusI, LogOfTwice(ComplexMul(kI, z))));
  const COMPLEX_STRUCT root = RootOf(ComplexSub(kOne, Square(z)));
  return SnapTinyParts(ComplexMul(kMinusI, ComplexLog(ComplexAdd(ComplexMul(kI, z), root))));
}

COMPLEX_STRUCT ComplexAcos(COMPLEX_STRUCT z) {
  const double x = z.re, y = z.im;
  if (IsSmall(y)) {
    if (InfinitySign(x) == 1) return {0.0, x};
    if (InfinitySign(x) == -1) return {COMPLEX_PI, x};
    if (x > kLarge) return {0.0, LogOfTwice(x)};
    if (x < -kLarge) return {COMPLEX_PI, -LogOfTwice(std::fabs(x))};
  }
  if (IsSmall(x)) {
    if (y > kLarge) return {COMPLEX_HALF_PI, -LogOfTwice(y)};
    if (y < -kLarge) return {COMPLEX_HALF_PI, LogOfTwice(std::fabs(y))};
  }
  if (y == 0.0) return RealAxisAcos(x);
  // Below the real axis z and i times the root point opposite ways: acos(conj z) = conj(acos z).
  if (y < 0.0) return Conjugate(ComplexAcos(Conjugate(z)));
  if (IsLarge(z)) return SnapTinyParts(ComplexMul(kMinusI, LogOfTwice(z)));
  const COMPLEX_STRUCT root = RootOf(ComplexSub(kOne, Square(z)));
  return SnapTinyParts(ComplexMul(kMinusI, ComplexLog(ComplexAdd(z, ComplexMul(kI, root)))));
}

COMPLEX_STRUCT ComplexAtan(COMPLEX_STRUCT z) {
  const double x = z.re, y = z.im;
  if (IsSmall(y) && InfinitySign(x) == 1) return SnapTinyParts({COMPLEX_HALF_PI, 0.0});
  if (IsSmall(y) && InfinitySign(x) == -1) return SnapTinyParts({-COMPLEX_HALF_PI, -0.0});
  if (IsSmall(x) && InfinitySign(y) == 1) return SnapTinyParts({-COMPLEX_HALF_PI, -0.0});
  if (IsSmall(x) && InfinitySign(y) == -1) return SnapTinyParts({COMPLEX_HALF_PI, 0.0});
  if (y == 0.0) return RealAxisAtan(x);
  const COMPLEX_STRUCT ratio = ComplexDiv(ComplexAdd(kI, z), ComplexSub(kI, z));
  return SnapTinyParts(ComplexMul(kHalfI, ComplexLog(ratio)));
}

COMPLEX_STRUCT ComplexAcot(COMPLEX_STRUCT z) {
  return z.im == 0.0 ? RealAxisAcot(z.re) : ComplexAtan(ComplexReciprocal(z));
}

COMPLEX_STRUCT ComplexAsinh(COMPLEX_STRUCT z) {
  const double x = z.re, y = z.im;
  if (IsSmall(y) && InfinitySign(x) != 0) return {x, 0.0};
  if (IsSmall(x) && InfinitySign(y) == 1) return {y, COMPLEX_HALF_PI};
  if (IsSmall(x) && InfinitySign(y) == -1) return {-y, -COMPLEX_HALF_PI};
  if (IsSmall(y) && x < -kLarge) return {-LogOfTwice(std::fabs(x)), 0.0};
  if (y == 0.0) return RealAxisAsinh(x);
  // Left of the imaginary axis z and the root point opposite ways: asinh(-z) = -asinh(z).
  if (x < 0.0) return Negated(ComplexAsinh(Negated(z)));
  if (IsLarge(z)) return SnapTinyParts(LogOfTwice(z));
  const COMPLEX_STRUCT root = RootOf(ComplexAdd(Square(z), kOne));
  return SnapTinyParts(ComplexLog(ComplexAdd(z, root)));
}

COMPLEX_STRUCT ComplexAcosh(COMPLEX_STRUCT z) {
  const double x = z.re, y = z.im;
  if (IsSmall(y) && InfinitySign(x) == 1) return {x, 0.0};
  if (IsSmall(y) && InfinitySign(x) == -1) return {x, COMPLEX_PI};
  if (IsSmall(x) && InfinitySign(y) != 0) return {y, COMPLEX_HALF_PI};
  // The principal value, acosh|x| + pi i, as at every other negative real argument.
  if (IsSmall(y) && x < -kLarge) return {LogOfTwice(std::fabs(x)), COMPLEX_PI};
  if (y == 0.0) return RealAxisAcosh(x);
  // z - root for a negative x below is the same 2z there.
  if (IsLarge(z)) return SnapTinyParts(LogOfTwice(z));
  const COMPLEX_STRUCT root = RootOf(ComplexSub(Square(z), kOne));
  // The two roots' logarithms are opposite: z + root and z - root multiply to 1. The principal
  // value has a real part of at least 0, which for a negative x is that of z - root, whose parts
  // do not cancel there (the root's real part is at least 0).
  if (x < 0.0) return SnapTinyParts(ComplexLog(ComplexSub(z, root)));
  return SnapTinyParts(ComplexLog(ComplexAdd(z, root)));
}

COMPLEX_STRUCT ComplexAtanh(COMPLEX_STRUCT z) {
  const double x = z.re, y = z.im;
  if (IsSmall(y) && InfinitySign(x) == 1) return SnapTinyParts({0.0, -COMPLEX_HALF_PI});
  if (IsSmall(y) && InfinitySign(x) == -1) return SnapTinyParts({-0.0, COMPLEX_HALF_PI});
  if (IsSmall(x) && InfinitySign(y) == 1) return SnapTinyParts({-0.0, COMPLEX_HALF_PI});
  if (IsSmall(x) && InfinitySign(y) == -1) return SnapTinyParts({0.0, -COMPLEX_HALF_PI});
  if (y == 0.0) return RealAxisAtanh(x);
  const COMPLEX_STRUCT l = ComplexLog(ComplexDiv(ComplexAdd(kOne, z), ComplexSub(kOne, z)));
  return SnapTinyParts({0.5 * l.re, 0.5 * l.im});
}

// The reciprocal forms: a real argument is not inverted first, so that 1/x is not rounded.
COMPLEX_STRUCT ComplexAcoth(COMPLEX_STRUCT z) {
  return z.im == 0.0 ? RealAxisAcoth(z.re) : ComplexAtanh(ComplexReciprocal(z));
}
COMPLEX_STRUCT ComplexAsec(COMPLEX_STRUCT z) {
  return z.im == 0.0 ? RealAxisAsec(z.re) : ComplexAcos(ComplexReciprocal(z));
}
COMPLEX_STRUCT ComplexAcsc(COMPLEX_STRUCT z) {
  return z.im == 0.0 ? RealAxisAcsc(z.re) : ComplexAsin(ComplexReciprocal(z));
}
COMPLEX_STRUCT ComplexAsech(COMPLEX_STRUCT z) {
  return z.im == 0.0 ? RealAxisAsech(z.re) : ComplexAcosh(ComplexReciprocal(z));
}
COMPLEX_STRUCT ComplexAcsch(COMPLEX_STRUCT z) {
  return z.im == 0.0 ? RealAxisAcsch(z.re) : ComplexAsinh(ComplexReciprocal(z));
}
