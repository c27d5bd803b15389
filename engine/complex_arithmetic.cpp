// Complex arithmetic, logarithm, exponential, powers and square root.
#include <cmath>

#include "engine/complex.h"

int InfinitySign(double x) {
  if (std::isinf(x)) return x > 0 ? 1 : -1;
  return 0;
}

double Log1p(double x) {
  // u - 1 is what the addition kept of x; the difference corrects the logarithm to first order.
  const double u = 1.0 + x;
  return std::log(u) - ((u - 1.0) - x) / u;
}

namespace {

// 1/z by the squares of its parts. For 0 the scale is infinite and infinity times 0 is not a
// number: that is the division error.
COMPLEX_STRUCT PlainReciprocal(COMPLEX_STRUCT z) {
  const double s = 1.0 / (z.im * z.im + z.re * z.re);
  return {s * z.re, -(s * z.im)};
}

// The binary exponent of the larger part of z, finite and nonzero: z times 2 to minus it has its
// larger part in [1, 2).
int ScaleOf(COMPLEX_STRUCT z) { return std::ilogb(std::fmax(std::fabs(z.re), std::fabs(z.im))); }

// z times 2^e, exact wherever the result is a normal number.
COMPLEX_STRUCT TimesPowerOfTwo(COMPLEX_STRUCT z, int e) { return {std::ldexp(z.re, e), std::ldexp(z.im, e)}; }

bool IsZero(COMPLEX_STRUCT z) { return z.re == 0.0 && z.im == 0.0; }

}  // namespace

COMPLEX_STRUCT ComplexReciprocal(COMPLEX_STRUCT z) {
  if (HasPlainReciprocal(z)) return PlainReciprocal(z);
  // 1/z = 2^-e / (z 2^-e): the scaled steps are the plain ones with every exponent shifted.
  const int e = ScaleOf(z);
  return TimesPowerOfTwo(PlainReciprocal(TimesPowerOfTwo(z, -e)), -e);
}

COMPLEX_STRUCT ScaledQuotient(COMPLEX_STRUCT a, COMPLEX_STRUCT b) {
  const bool bScales = IsFiniteComplex(b) && !IsZero(b);
  if (!bScales || !IsFiniteComplex(a)) return ComplexMul(a, ComplexReciprocal(b));
  // a/b = 2^(ea - eb) (a 2^-ea) / (b 2^-eb), every part of the scaled steps near 1.
  const int eb = ScaleOf(b);
  const int ea = IsZero(a) ? 0 : ScaleOf(a);
  const COMPLEX_STRUCT q = ComplexMul(TimesPowerOfTwo(a, -ea), PlainReciprocal(TimesPowerOfTwo(b, -eb)));
  return TimesPowerOfTwo(q, ea - eb);
}

double ComplexArg(COMPLEX_STRUCT z) {
  if (z.re == 0.0 && z.im == 0.0) return 0.0;
  return std::atan2(z.im, z.re);
}

double ComplexLogAbs(COMPLEX_STRUCT z) {
  const double p = std::fabs(z.re);
  const double q = std::fabs(z.im);
  if (p >= q) {
    const double t = q / p;
    return std::log(p) + 0.5 * Log1p(t * t);
  }
  const double t = p / q;
  return std::log(q) + 0.5 * Log1p(t * t);
}

COMPLEX_STRUCT ComplexLog(COMPLEX_STRUCT z) { return {ComplexLogAbs(z), ComplexArg(z)}; }

COMPLEX_STRUCT ComplexLog10(COMPLEX_STRUCT z) {
  const COMPLEX_STRUCT l = ComplexLog(z);
  const double ln10 = std::log(10.0);
  return {l.re / ln10, l.im / ln10};
}

double TimesExp(double factor, double t) {
  const double m = std::exp(t);
  if (std::isfinite(m) || std::isnan(t)) return factor * m;
  // e^t is the square of e^(t/2), a normal number up to t = 1418.
  const double half = std::exp(0.5 * t);
  return factor * half * half;
}

COMPLEX_STRUCT ComplexExp(COMPLEX_STRUCT z) { return {TimesExp(std::cos(z.im), z.re), TimesExp(std::sin(z.im), z.re)}; }

COMPLEX_STRUCT ComplexPow(COMPLEX_STRUCT z, COMPLEX_STRUCT w) {
  if (z.re == 0.0 && z.im == 0.0) return {0.0, 0.0};
  const double l = ComplexLogAbs(z);
  const double a = ComplexArg(z);
  const double r = std::exp(w.re * l - w.im * a);
  const double theta = w.re * a + w.im * l;
  return {r * std::cos(theta), r * std::sin(theta)};
}

COMPLEX_STRUCT ComplexSqrt(COMPLEX_STRUCT z) {
  if (z.re == 0.0 && z.im == 0.0) return {0.0, 0.0};
  const double p = std::fabs(z.re);
  const double q = std::fabs(z.im);
  double w;
  // Scaling by the larger part keeps the squares from overflowing.
  if (q == 0.0 && p >= q) {
    // A real z: the general steps below give sqrt(p) x sqrt(0.5 x (1 + sqrt(1))), which is
    // exactly sqrt(p).
    w = std::sqrt(p);
  } else if (p >= q) {
    const double t = q / p;
    w = std::sqrt(p) * std::sqrt(0.5 * (1.0 + std::sqrt(1.0 + t * t)));
  } else {
    const double t = p / q;
    w = std::sqrt(q) * std::sqrt(0.5 * (t + std::sqrt(1.0 + t * t)));
  }
  if (z.re >= 0.0) return {w, z.im / (2.0 * w)};
  if (z.im < 0.0) w = -w;
  return {z.im / (2.0 * w), w};
}
