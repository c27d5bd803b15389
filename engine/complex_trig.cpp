// Trigonometric and hyperbolic functions of a complex argument, with their reciprocal forms.
#include <cmath>

#include "engine/complex.h"

namespace {

constexpr COMPLEX_STRUCT kI = {0.0, 1.0};
constexpr COMPLEX_STRUCT kMinusI = {0.0, -1.0};

// 1/w for w, the cosh or sinh of z. Beyond 710 those of a real z overflow, and the reciprocal of
// an infinity comes out not a number (0 x infinity), while the true value is 0 to double precision.
COMPLEX_STRUCT ReciprocalOfHyperbolic(COMPLEX_STRUCT z, COMPLEX_STRUCT w) {
  if (z.im == 0.0 && std::isinf(w.re)) return {std::copysign(0.0, w.re), -0.0};
  return ComplexReciprocal(w);
}

}  // namespace

COMPLEX_STRUCT ComplexSin(COMPLEX_STRUCT z) {
  if (z.im == 0.0) return {std::sin(z.re), 0.0};
  return {std::sin(z.re) * std::cosh(z.im), std::cos(z.re) * std::sinh(z.im)};
}

COMPLEX_STRUCT ComplexCos(COMPLEX_STRUCT z) {
  if (z.im == 0.0) return {std::cos(z.re), 0.0};
  return {std::cos(z.re) * std::cosh(z.im), std::sinh(-z.im) * std::sin(z.re)};
}

COMPLEX_STRUCT ComplexTan(COMPLEX_STRUCT z) {
  const double x = z.re;
  const double y = z.im;
  if (std::fabs(y) < 1.0) {
    const double d = std::pow(std::cos(x), 2) + std::pow(std::sinh(y), 2);
    return {0.5 * std::sin(2.0 * x) / d, 0.5 * std::sinh(2.0 * y) / d};
  }
  // Far from the real axis sinh and cosh grow alike; working with exp(-y) keeps them finite.
  const double e = std::exp(-y);
  const double c = 2.0 * e / (1.0 - std::pow(e, 2));
  const double d = std::pow(c, 2) * std::pow(std::cos(x), 2) + 1.0;
  return {0.5 * std::sin(2.0 * x) * std::pow(c, 2) / d, 1.0 / (std::tanh(y) * d)};
}

COMPLEX_STRUCT ComplexCot(COMPLEX_STRUCT z) { return ComplexReciprocal(ComplexTan(z)); }
COMPLEX_STRUCT ComplexSec(COMPLEX_STRUCT z) { return ComplexReciprocal(ComplexCos(z)); }
COMPLEX_STRUCT ComplexCsc(COMPLEX_STRUCT z) { return ComplexReciprocal(ComplexSin(z)); }

COMPLEX_STRUCT ComplexSinh(COMPLEX_STRUCT z) {
  if (z.im == 0.0) return {std::sinh(z.re), 0.0};
  return ComplexMul(kMinusI, ComplexSin(ComplexMul(kI, z)));
}

COMPLEX_STRUCT ComplexCosh(COMPLEX_STRUCT z) {
  if (z.im == 0.0) return {std::cosh(z.re), 0.0};
  return ComplexCos(ComplexMul(kI, z));
}

COMPLEX_STRUCT ComplexTanh(COMPLEX_STRUCT z) {
  // Beyond 700 sinh and cosh overflow while their quotient is 1 to double precision.
  const bool smallIm = z.im > -1e-12 && z.im < 1e-12;
  if (smallIm && z.re > 700.0) return {1.0, 0.0};
  if (smallIm && z.re < -700.0) return {-1.0, 0.0};
  return ComplexDiv(ComplexSinh(z), ComplexCosh(z));
}

COMPLEX_STRUCT ComplexCoth(COMPLEX_STRUCT z) { return ComplexReciprocal(ComplexTanh(z)); }
COMPLEX_STRUCT ComplexSech(COMPLEX_STRUCT z) { return ReciprocalOfHyperbolic(z, ComplexCosh(z)); }
COMPLEX_STRUCT ComplexCsch(COMPLEX_STRUCT z) { return ReciprocalOfHyperbolic(z, ComplexSinh(z)); }
