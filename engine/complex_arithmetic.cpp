// Complex arithmetic, logarithm, exponential, powers and square root.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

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

// A complex number as value x 2^scale, the value's larger part kept between 2^-400 and 2^400, so
// that the parts of a product of two values and their sums stay normal numbers and every product
// is that of the unscaled numbers, shifted. A scale beyond kFarScale only grows further under
// squaring and products with a normal number's value: it is held there, and its number is then
// infinite or 0 whatever follows.
struct Scaled {
  static constexpr std::int64_t kFarScale = std::int64_t{1} << 20;
  COMPLEX_STRUCT value;
  std::int64_t scale;

  void Rescale() {
    const double m = std::fmax(std::fabs(value.re), std::fabs(value.im));
    if (m >= 0x1p-400 && m <= 0x1p400) return;
    const int e = ScaleOf(value);
    value = TimesPowerOfTwo(value, -e);
    scale += e;
  }
  void Hold() {
    if (scale > kFarScale) scale = kFarScale;
    if (scale < -kFarScale) scale = -kFarScale;
  }
  void Square() {
    value = ComplexMul(value, value);
    scale *= 2;
    Rescale();
    Hold();
  }
  void MultiplyBy(const Scaled& other) {
    value = ComplexMul(value, other.value);
    scale += other.scale;
    Rescale();
    Hold();
  }
  // The number itself, rounded once where it is subnormal; infinite parts where it overflows.
  COMPLEX_STRUCT Number() const {
    const int e = static_cast<int>(scale);
    return {std::ldexp(value.re, e), std::ldexp(value.im, e)};
  }
};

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

COMPLEX_STRUCT ComplexExp(COMPLEX_STRUCT z) {
  const double m = std::exp(z.re);
  return {m * std::cos(z.im), m * std::sin(z.im)};
}

COMPLEX_STRUCT ComplexPow(COMPLEX_STRUCT z, COMPLEX_STRUCT w) {
  if (z.re == 0.0 && z.im == 0.0) return {0.0, 0.0};
  // The steps of ComplexPowFromPolar, written out here rather than called: the compiler then
  // keeps these steps in this order, and with them the sign of a not-a-number result.
  const double l = ComplexLogAbs(z);
  const double a = ComplexArg(z);
  const double r = std::exp(w.re * l - w.im * a);
  const double theta = w.re * a + w.im * l;
  return {r * std::cos(theta), r * std::sin(theta)};
}

COMPLEX_STRUCT ComplexPowFromPolar(double l, double a, COMPLEX_STRUCT w) {
  const double r = std::exp(w.re * l - w.im * a);
  const double theta = w.re * a + w.im * l;
  return {r * std::cos(theta), r * std::sin(theta)};
}

COMPLEX_STRUCT ComplexWholePower(COMPLEX_STRUCT z, double n) {
  // |n| = bits x 2^shift with bits below 2^53: from the top bit of `bits` down, the power so far is
  // squared and, for each bit set, multiplied by z; then squared `shift` times more.
  const double magnitude = std::fabs(n);
  const int shift = std::max(std::ilogb(magnitude) - 52, 0);
  const auto bits = static_cast<std::uint64_t>(std::ldexp(magnitude, -shift));
  const int e = ScaleOf(z);
  const Scaled base{TimesPowerOfTwo(z, -e), e};
  Scaled power = base;
  for (int bit = static_cast<int>(std::bit_width(bits)) - 2; bit >= 0; --bit) {
    power.Square();
    if ((bits >> bit) & 1) power.MultiplyBy(base);
  }
  for (int k = 0; k < shift; ++k) power.Square();
  if (n < 0.0) power = {ComplexReciprocal(power.value), -power.scale};
  return power.Number();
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
