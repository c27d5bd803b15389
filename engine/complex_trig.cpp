// Trigonometric and hyperbolic functions of a complex argument, with their reciprocal forms.
#include <cmath>

#include "engine/complex.h"

namespace {

constexpr COMPLEX_STRUCT kI = {0.0, 1.0};
constexpr COMPLEX_STRUCT kMinusI = {0.0, -1.0};

// Beyond this |x| the hyperbolic tangent of x + iy is sign(x) + 4 sin y cos y e^(-2|x|) i to
// double precision: the rest of its expansion lies more than 600 binades below each part.
constexpr double kTanhIsItsLimit = 700.0;

// Whether w, the cosh or sinh of z (or the cos or sin of z / i), has a part that overflowed for a
// finite z: then 1/w, which the steps give as not a number (0 x infinity), is tiny or 0.
bool Overflowed(COMPLEX_STRUCT z, COMPLEX_STRUCT w) { return !IsFiniteComplex(w) && IsFiniteComplex(z); }

// 1/cosh z (`sine` false) or 1/sinh z (`sine` true) where cosh z overflows, that is |x| > 710.
// There cosh z and sinh z are e^|x| / 2 times cos y + i s sin y and s cos y + i sin y (s the sign
// of x) to far below a rounding, so their reciprocals are 2 e^-|x| times cos y - i s sin y and
// s cos y - i sin y. e^-|x| is taken as the square of e^(-|x|/2), a normal number up to
// |x| = 1400, so that a value among the subnormal numbers is rounded once. A real z keeps the -0
// imaginary part of a real number's reciprocal.
COMPLEX_STRUCT FarReciprocalOfHyperbolic(COMPLEX_STRUCT z, bool sine) {
  const double s = std::signbit(z.re) ? -1.0 : 1.0;
  const double half = std::exp(-0.5 * std::fabs(z.re));
  const double re = 2.0 * half * (sine ? s * std::cos(z.im) : std::cos(z.im)) * half;
  if (z.im == 0.0) return {re, -0.0};
  return {re, 2.0 * half * -(sine ? std::sin(z.im) : s * std::sin(z.im)) * half};
}

// factor x cosh t (`sine` false) or factor x sinh t (`sine` true), finite wherever the product is:
// beyond |t| = 710.48 cosh and sinh overflow, while they are e^|t| / 2 (with the sign of t for
// sinh) to far below a rounding, and a sine or cosine below 1 may keep the product a double up to
// |t| = 746 (sin(0.5 + 710.6i) is 9.9e307 + 1.8e308i).
double HyperbolicTimes(double factor, double t, bool sine) {
  const double h = sine ? std::sinh(t) : std::cosh(t);
  if (std::isfinite(h) || std::isnan(t)) return factor * h;
  const double sign = sine && t < 0.0 ? -0.5 : 0.5;
  return TimesExp(sign * factor, std::fabs(t));
}

}  // namespace

COMPLEX_STRUCT ComplexSin(COMPLEX_STRUCT z) {
  if (z.im == 0.0) return {std::sin(z.re), 0.0};
  return {HyperbolicTimes(std::sin(z.re), z.im, false), HyperbolicTimes(std::cos(z.re), z.im, true)};
}

COMPLEX_STRUCT ComplexCos(COMPLEX_STRUCT z) {
  if (z.im == 0.0) return {std::cos(z.re), 0.0};
  return {HyperbolicTimes(std::cos(z.re), z.im, false), HyperbolicTimes(std::sin(z.re), -z.im, true)};
}

COMPLEX_STRUCT ComplexTan(COMPLEX_STRUCT z) {
  const double x = z.re;
  const double y = z.im;
  if (std::fabs(y) < 1.0) {
    const double d = std::pow(std::cos(x), 2) + std::pow(std::sinh(y), 2);
    return {0.5 * std::sin(2.0 * x) / d, 0.5 * std::sinh(2.0 * y) / d};
  }
  // Far from the real axis sinh and cosh grow alike; working with exp(-y) keeps them finite above
  // the axis. Below it tan z is the conjugate of tan of the conjugate of z, which lies above:
  // exp(-y) would grow there, and 2 exp(-y) overflow from y = -709.09 on.
  if (y < 0.0) {
    const COMPLEX_STRUCT above = ComplexTan({x, -y});
    return {above.re, -above.im};
  }
  const double e = std::exp(-y);
  const double c = 2.0 * e / (1.0 - std::pow(e, 2));
  const double d = std::pow(c, 2) * std::pow(std::cos(x), 2) + 1.0;
  return {0.5 * std::sin(2.0 * x) * std::pow(c, 2) / d, 1.0 / (std::tanh(y) * d)};
}

COMPLEX_STRUCT ComplexCot(COMPLEX_STRUCT z) { return ComplexReciprocal(ComplexTan(z)); }

// cos z is cosh(iz) and sin z is -i sinh(iz): far from the real axis their reciprocals are those
// of the hyperbolic functions far from the imaginary axis.
COMPLEX_STRUCT ComplexSec(COMPLEX_STRUCT z) {
  const COMPLEX_STRUCT w = ComplexCos(z);
  if (Overflowed(z, w)) return FarReciprocalOfHyperbolic({-z.im, z.re}, false);
  return ComplexReciprocal(w);
}

COMPLEX_STRUCT ComplexCsc(COMPLEX_STRUCT z) {
  const COMPLEX_STRUCT w = ComplexSin(z);
  if (Overflowed(z, w)) {
    const COMPLEX_STRUCT csch = FarReciprocalOfHyperbolic({-z.im, z.re}, true);
    return {-csch.im, csch.re};  // i csch(iz)
  }
  return ComplexReciprocal(w);
}

COMPLEX_STRUCT ComplexSinh(COMPLEX_STRUCT z) {
  if (z.im == 0.0) return {std::sinh(z.re), 0.0};
  return ComplexMul(kMinusI, ComplexSin(ComplexMul(kI, z)));
}

COMPLEX_STRUCT ComplexCosh(COMPLEX_STRUCT z) {
  if (z.im == 0.0) return {std::cosh(z.re), 0.0};
  return ComplexCos(ComplexMul(kI, z));
}

COMPLEX_STRUCT ComplexTanh(COMPLEX_STRUCT z) {
  // Beyond 700 sinh and cosh overflow, or their quotient keeps only the rounding of its imaginary
  // part, while the value is +-1 with a tiny imaginary part (0 once that underflows).
  const bool smallIm = z.im > -1e-12 && z.im < 1e-12;
  if (smallIm && z.re > kTanhIsItsLimit) return {1.0, 0.0};
  if (smallIm && z.re < -kTanhIsItsLimit) return {-1.0, 0.0};
  if (std::fabs(z.re) > kTanhIsItsLimit) {
    const double decay = std::exp(-std::fabs(z.re));  // its square is e^(-2|x|)
    return {std::copysign(1.0, z.re), 4.0 * decay * std::sin(z.im) * std::cos(z.im) * decay};
  }
  return ComplexDiv(ComplexSinh(z), ComplexCosh(z));
}

COMPLEX_STRUCT ComplexCoth(COMPLEX_STRUCT z) { return ComplexReciprocal(ComplexTanh(z)); }

COMPLEX_STRUCT ComplexSech(COMPLEX_STRUCT z) {
  const COMPLEX_STRUCT w = ComplexCosh(z);
  return Overflowed(z, w) ? FarReciprocalOfHyperbolic(z, false) : ComplexReciprocal(w);
}

COMPLEX_STRUCT ComplexCsch(COMPLEX_STRUCT z) {
  const COMPLEX_STRUCT w = ComplexSinh(z);
  return Overflowed(z, w) ? FarReciprocalOfHyperbolic(z, true) : ComplexReciprocal(w);
}
