// Inverse trigonometric and hyperbolic functions of complex arguments: the principal values that
// the logarithm formulas define, each worked out from the parts of asin, acos and atanh in the
// first quadrant (complex_inverse_parts.cpp) and the function's symmetries, so that no step
// cancels or overflows: the formulas themselves square z (losing its smaller part, or the side of
// a branch cut), take the logarithm of a number next to 1, and round the ratio of atan to -1 for
// large z.
//
// On a branch cut a function takes the value of one side, fixed here for every point of the cut:
// - real arguments take the real-axis forms (complex_inverse_real.cpp): asin, acos and atanh
//   beyond 1 the value from below the axis, before -1 that from above; acosh that from above;
// - atan on the imaginary axis beyond i takes the value from its left, beyond -i that from its
//   right; asinh on the imaginary axis beyond +-i takes the value from its right;
// - the reciprocal functions take those of their base function at 1/z;
// - a zero part is a zero, whatever its sign.
// A nonzero part, however small, puts the argument on its own side of a cut.
//
// Beyond 6e7 along an axis the values are ln 2|x| and the angle directly; those shortcuts give
// the value of the side they were written for, so each is taken on that side only.
#include <cmath>

#include "engine/complex.h"
#include "engine/complex_inverse_parts.h"

namespace {

constexpr double kLarge = 6e7;
constexpr double kPiLow = 1.2246467991473532e-16;  // pi less COMPLEX_PI
constexpr COMPLEX_STRUCT kNoValue = {NAN, NAN};

bool IsSmall(double part) { return part > -1e-12 && part < 1e-12; }
bool HasNoValue(COMPLEX_STRUCT z) { return std::isnan(z.re) || std::isnan(z.im); }

// -v where `negative`: a part takes its sign from a part of the argument, and a zero part of the
// argument gives the positive side.
double Signed(double v, bool negative) { return negative ? -v : v; }
// pi - angle for an angle in [0, pi/2], with the part of pi below the double's last bit.
double PiLess(double angle) { return (COMPLEX_PI - angle) + kPiLow; }

// ln(2m) for m > 0. Where 2m overflows (m from 2^1023 on) it is ln(m 2^-1023) + 1024 ln 2, with
// ln 2 in two parts whose first, times 1024, is exact: the sum is rounded once, as ln(2m) is.
double LogOfTwice(double m) {
  const double twice = 2.0 * m;
  if (!std::isinf(twice)) return std::log(twice);
  constexpr double kLn2High = 6.93147180369123816490e-01;  // ln 2 to 32 bits
  constexpr double kLn2Low = 1.90821492927058770002e-10;   // the rest of ln 2
  return (std::log(std::ldexp(m, -1023)) + 1024.0 * kLn2Low) + 1024.0 * kLn2High;
}

// The parts of asin and acos at a + ib, a and b the magnitudes of an argument's parts.
ArcSineParts ArcSineAt(double a, double b) {
  if (!(a <= kInverseFar && b <= kInverseFar)) {
    return ArcSineFar(a, b, COMPLEX_LN2 + ComplexLogAbs({a, b}));
  }
  return ArcSineNear(a, b, a - 1.0);
}

// The same at 1/z for |z.re| = p and |z.im| = q (or at i conj(1/z) for p = |z.im| and q = |z.re|):
// |Re 1/z| = p/|z|^2 and |Im 1/z| = q/|z|^2. For a small z the angles of 1/z are those of p + iq
// and ln 2|1/z| is ln 2 - ln|z|, where 1/z itself may overflow.
ArcSineParts ArcSineAtReciprocal(double p, double q) {
  if (p < 1.0 / kInverseFar && q < 1.0 / kInverseFar) {
    return ArcSineFar(p, q, COMPLEX_LN2 - ComplexLogAbs({p, q}));
  }
  const ReciprocalMagnitudes w = ReciprocalMagnitudesOf(p, q);
  return ArcSineNear(w.re, w.im, w.reLessOne);
}

// asin z = (asin angle, log part) with the signs of x and y.
COMPLEX_STRUCT AsinFromParts(const ArcSineParts& p, bool negativeRe, bool negativeIm) {
  return SnapTinyParts({Signed(p.asinAngle, negativeRe), Signed(p.logPart, negativeIm)});
}
// acos z = (acos angle, -log part), with acos(-z) = pi - acos z.
COMPLEX_STRUCT AcosFromParts(const ArcSineParts& p, bool negativeRe, bool positiveIm) {
  return SnapTinyParts({negativeRe ? PiLess(p.acosAngle) : p.acosAngle, Signed(p.logPart, positiveIm)});
}
// acosh z = (log part, acos z's real part with the sign of y): the real part at least 0.
COMPLEX_STRUCT AcoshFromParts(const ArcSineParts& p, bool negativeRe, bool negativeIm) {
  return SnapTinyParts({p.logPart, Signed(negativeRe ? PiLess(p.acosAngle) : p.acosAngle, negativeIm)});
}
// asinh z = -i asin(iz): the parts taken at |y| + i|x|.
COMPLEX_STRUCT AsinhFromParts(const ArcSineParts& p, bool negativeRe, bool negativeIm) {
  return SnapTinyParts({Signed(p.logPart, negativeRe), Signed(p.asinAngle, negativeIm)});
}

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
  if (HasNoValue(z)) return kNoValue;
  if (IsSmall(y) && y <= 0.0) {  // beyond 1, from below
    if (InfinitySign(x) == 1) return {COMPLEX_HALF_PI, -x};
    if (x > kLarge) return {COMPLEX_HALF_PI, -LogOfTwice(x)};
  }
  if (IsSmall(y) && y >= 0.0) {  // before -1, from above
    if (InfinitySign(x) == -1) return {-COMPLEX_HALF_PI, -x};
    if (x < -kLarge) return {-COMPLEX_HALF_PI, LogOfTwice(std::fabs(x))};
  }
  if (IsSmall(x)) {
    if (y > kLarge) return {0.0, LogOfTwice(y)};
    if (y < -kLarge) return {0.0, -LogOfTwice(std::fabs(y))};
  }
  if (y == 0.0) return RealAxisAsin(x);
  return AsinFromParts(ArcSineAt(std::fabs(x), std::fabs(y)), x < 0.0, y < 0.0);
}

COMPLEX_STRUCT ComplexAcos(COMPLEX_STRUCT z) {
  const double x = z.re, y = z.im;
  if (HasNoValue(z)) return kNoValue;
  if (IsSmall(y) && y <= 0.0) {
    if (InfinitySign(x) == 1) return {0.0, x};
    if (x > kLarge) return {0.0, LogOfTwice(x)};
  }
  if (IsSmall(y) && y >= 0.0) {
    if (InfinitySign(x) == -1) return {COMPLEX_PI, x};
    if (x < -kLarge) return {COMPLEX_PI, -LogOfTwice(std::fabs(x))};
  }
  if (IsSmall(x)) {
    if (y > kLarge) return {COMPLEX_HALF_PI, -LogOfTwice(y)};
    if (y < -kLarge) return {COMPLEX_HALF_PI, LogOfTwice(std::fabs(y))};
  }
  if (y == 0.0) return RealAxisAcos(x);
  return AcosFromParts(ArcSineAt(std::fabs(x), std::fabs(y)), x < 0.0, y > 0.0);
}

COMPLEX_STRUCT ComplexAtan(COMPLEX_STRUCT z) {
  const double x = z.re, y = z.im;
  if (HasNoValue(z)) return kNoValue;
  if (IsSmall(y) && InfinitySign(x) == 1) return SnapTinyParts({COMPLEX_HALF_PI, 0.0});
  if (IsSmall(y) && InfinitySign(x) == -1) return SnapTinyParts({-COMPLEX_HALF_PI, -0.0});
  if (IsSmall(x) && x <= 0.0 && InfinitySign(y) == 1) return SnapTinyParts({-COMPLEX_HALF_PI, -0.0});
  if (IsSmall(x) && x >= 0.0 && InfinitySign(y) == -1) return SnapTinyParts({COMPLEX_HALF_PI, 0.0});
  if (y == 0.0) return RealAxisAtan(x);
  if (x == 0.0 && std::fabs(y) == 1.0) return kNoValue;  // the poles +-i
  // atan z = -i atanh(iz), and atanh is taken at |y| + i|x|.
  const ArcTanhParts p = ArcTanhOf(std::fabs(y), std::fabs(x));
  const bool negativeRe = x == 0.0 ? y > 1.0 : x < 0.0;
  return SnapTinyParts({Signed(p.atanhAngle, negativeRe), Signed(p.re, y < 0.0)});
}

COMPLEX_STRUCT ComplexAcot(COMPLEX_STRUCT z) {
  const double x = z.re, y = z.im;
  if (HasNoValue(z)) return kNoValue;
  if (y == 0.0) return RealAxisAcot(x);
  if (x == 0.0 && std::fabs(y) == 1.0) return kNoValue;
  // acot z = atan(1/z) = -i acoth(-iz); between -i and i on the imaginary axis 1/z lies on atan's
  // cut, above 0 on its right-hand side and below 0 on its left-hand side.
  const ArcTanhParts p = ArcTanhOf(std::fabs(y), std::fabs(x));
  const bool negativeRe = x == 0.0 ? y < 0.0 : x < 0.0;
  return SnapTinyParts({Signed(p.acothAngle, negativeRe), Signed(p.re, y > 0.0)});
}

COMPLEX_STRUCT ComplexAsinh(COMPLEX_STRUCT z) {
  const double x = z.re, y = z.im;
  if (HasNoValue(z)) return kNoValue;
  if (IsSmall(y) && InfinitySign(x) != 0) return {x, 0.0};
  if (IsSmall(x) && x >= 0.0 && InfinitySign(y) == 1) return {y, COMPLEX_HALF_PI};
  if (IsSmall(x) && x >= 0.0 && InfinitySign(y) == -1) return {-y, -COMPLEX_HALF_PI};
  if (IsSmall(y) && x < -kLarge) return {-LogOfTwice(std::fabs(x)), 0.0};
  if (y == 0.0) return RealAxisAsinh(x);
  return AsinhFromParts(ArcSineAt(std::fabs(y), std::fabs(x)), x < 0.0, y < 0.0);
}

COMPLEX_STRUCT ComplexAcosh(COMPLEX_STRUCT z) {
  const double x = z.re, y = z.im;
  if (HasNoValue(z)) return kNoValue;
  if (IsSmall(y) && InfinitySign(x) == 1) return {x, 0.0};
  if (IsSmall(y) && y >= 0.0 && InfinitySign(x) == -1) return {x, COMPLEX_PI};
  if (IsSmall(x) && InfinitySign(y) != 0) return {y, COMPLEX_HALF_PI};
  // The principal value, acosh|x| + pi i, as at every other negative real argument.
  if (IsSmall(y) && y >= 0.0 && x < -kLarge) return {LogOfTwice(std::fabs(x)), COMPLEX_PI};
  if (y == 0.0) return RealAxisAcosh(x);
  return AcoshFromParts(ArcSineAt(std::fabs(x), std::fabs(y)), x < 0.0, y < 0.0);
}

COMPLEX_STRUCT ComplexAtanh(COMPLEX_STRUCT z) {
  const double x = z.re, y = z.im;
  if (HasNoValue(z)) return kNoValue;
  if (IsSmall(y) && y <= 0.0 && InfinitySign(x) == 1) return SnapTinyParts({0.0, -COMPLEX_HALF_PI});
  if (IsSmall(y) && y >= 0.0 && InfinitySign(x) == -1) return SnapTinyParts({-0.0, COMPLEX_HALF_PI});
  if (IsSmall(x) && InfinitySign(y) == 1) return SnapTinyParts({-0.0, COMPLEX_HALF_PI});
  if (IsSmall(x) && InfinitySign(y) == -1) return SnapTinyParts({0.0, -COMPLEX_HALF_PI});
  if (y == 0.0) return RealAxisAtanh(x);
  const ArcTanhParts p = ArcTanhOf(std::fabs(x), std::fabs(y));
  return SnapTinyParts({Signed(p.re, x < 0.0), Signed(p.atanhAngle, y < 0.0)});
}

// The reciprocal forms: a real argument is not inverted first, so that 1/x is not rounded; any
// other takes its base function's parts at 1/z, whose real part has the sign of x and whose
// imaginary part the sign opposite to y.
COMPLEX_STRUCT ComplexAcoth(COMPLEX_STRUCT z) {
  const double x = z.re, y = z.im;
  if (HasNoValue(z)) return kNoValue;
  if (y == 0.0) return RealAxisAcoth(x);
  const ArcTanhParts p = ArcTanhOf(std::fabs(x), std::fabs(y));
  return SnapTinyParts({Signed(p.re, x < 0.0), Signed(p.acothAngle, y > 0.0)});
}

COMPLEX_STRUCT ComplexAsec(COMPLEX_STRUCT z) {
  const double x = z.re, y = z.im;
  if (HasNoValue(z)) return kNoValue;
  if (y == 0.0) return RealAxisAsec(x);
  return AcosFromParts(ArcSineAtReciprocal(std::fabs(x), std::fabs(y)), x < 0.0, y < 0.0);
}

COMPLEX_STRUCT ComplexAcsc(COMPLEX_STRUCT z) {
  const double x = z.re, y = z.im;
  if (HasNoValue(z)) return kNoValue;
  if (y == 0.0) return RealAxisAcsc(x);
  return AsinFromParts(ArcSineAtReciprocal(std::fabs(x), std::fabs(y)), x < 0.0, y > 0.0);
}

COMPLEX_STRUCT ComplexAsech(COMPLEX_STRUCT z) {
  const double x = z.re, y = z.im;
  if (HasNoValue(z)) return kNoValue;
  if (y == 0.0) return RealAxisAsech(x);
  return AcoshFromParts(ArcSineAtReciprocal(std::fabs(x), std::fabs(y)), x < 0.0, y > 0.0);
}

COMPLEX_STRUCT ComplexAcsch(COMPLEX_STRUCT z) {
  const double x = z.re, y = z.im;
  if (HasNoValue(z)) return kNoValue;
  if (y == 0.0) return RealAxisAcsch(x);
  return AsinhFromParts(ArcSineAtReciprocal(std::fabs(y), std::fabs(x)), x < 0.0, y > 0.0);
}
