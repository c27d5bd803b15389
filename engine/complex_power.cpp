// Powers of complex numbers within a few units in the last place of their true value.
//
// a ^ b = e^(b log a), with log a = L + iA (L = ln|a|, A = arg a) and b = c + di: the modulus is
// e^(cL - dA) and the angle cA + dL. The doubles a and b are exact binary numbers, so both have one
// true value however large b is; a rounding of L or A, or of a product with the exponent, would
// move the power by about |cA| + |dA| + |cL| + |dL| units in its last place, and beyond an angle of
// 2^53 lose it altogether. So:
// - a base on an axis has an exact angle, a whole number of quarter turns q: c turns it by c x q
//   quarter turns, reduced exactly (c modulo 4 is exact in doubles), so i^(1e15 + 0.5) keeps every
//   digit of i^0.5, and its modulus is the runtime's pow of |a| for a real exponent;
// - L is a short series of the logarithm near 1 of |a|^2 scaled by a power of two, also where
//   |a| is near 1 and ln p + ln sqrt(1 + (q/p)^2) would cancel; A is atan2 and the angle of a
//   turned back by it, with that sine and cosine in double-double. Each is carried to about
//   2^-104 of itself, not of 1: a base next to 1 at a small angle has both tiny, and takes
//   exponents of 1e21 and more before its products reach the switch below;
// - their products with the exponent are carried in double-double (the rounding error of a
//   product is exact by fma), the angle is reduced by a three-part pi/2 and the modulus by a
//   two-part ln 2: within a few units while those products stay below 2^40;
// - beyond that, b log a is worked out exactly from the doubles (complex_power_wide.cpp), so that
//   2^(1e300 i) has its true modulus 1 and its true angle;
// - a whole power whose every product is exact (small Gaussian integers, dyadic parts) is taken by
//   repeated squaring: nothing is rounded there. Where a step would round, squaring doubles that
//   rounding at every later step, so such powers go by the logarithm.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/complex.h"
#include "engine/complex_power_wide.h"
#include "engine/double_double.h"

namespace {

using namespace double_double;

constexpr double kTwoOverPi = 0.6366197723675814;
// ln 2 in two parts.
constexpr DoubleDouble kLn2 = {0.69314718055994529, 2.3190468138462996e-17};
constexpr DoubleDouble kHalfLn2 = {0.5 * kLn2.hi, 0.5 * kLn2.lo};
constexpr double kOneOverLn2 = 1.4426950408889634;

// A positive number m x 2^n with m near 1, so that a part m x cos(angle) x 2^n is rounded once,
// where it is itself subnormal, and overflows only where it does.
struct ScaledModulus {
  double m;
  std::int64_t n;
};

// e^(e.hi + e.lo). Beyond a million the value is infinite or 0 in any case: 2^(2^30) stands for
// infinity, so that a zero part of the angle's cosine or sine stays 0.
ScaledModulus ScaledExp(DoubleDouble e) {
  if (std::isnan(e.hi)) return {e.hi, 0};
  if (e.hi > 1e6) return {1.0, std::int64_t{1} << 30};
  if (e.hi < -1e6) return {0.0, 0};
  const double k = std::nearbyint(e.hi * kOneOverLn2);  // below 2^21 in magnitude
  const DoubleDouble r = Add(e, Times(kLn2, -k));      // at most 0.35
  const double m = std::exp(r.hi);
  return {m + m * r.lo, static_cast<std::int64_t>(k)};
}

// A finite positive number as m x 2^n.
ScaledModulus Scaled(double v) {
  int n = 0;
  const double m = std::frexp(v, &n);
  return {m, n};
}

// cos and sin of an angle of `quarterTurns` quarter turns (exact, any size) plus `radians`: a
// whole number of quarter turns is exact, so the axes come out as exactly 0 and +-1. Not a number
// for an angle beyond the doubles.
COMPLEX_STRUCT Rotation(double quarterTurns, DoubleDouble radians) {
  if (!std::isfinite(radians.hi) || !std::isfinite(radians.lo)) return {NAN, NAN};
  const double turns = std::fmod(quarterTurns, 4.0);  // exact
  double whole = std::nearbyint(turns);
  DoubleDouble angle = Add(Times(kHalfPi, turns - whole), radians);  // turns - whole is exact
  const double j = std::nearbyint(angle.hi * kTwoOverPi);
  if (j != 0.0) {
    // angle.hi - j x (pi/2) is exact by fma while j is whole and the remainder small; the lower
    // parts of pi/2 and of the angle follow.
    const double high = std::fma(-j, kHalfPi.hi, angle.hi);
    angle = Add(Add({high, 0.0}, TwoProduct(-j, kHalfPi.lo)), {angle.lo - j * kHalfPiLowest, 0.0});
    whole += j;
  }
  const double c = std::cos(angle.hi);
  const double s = std::sin(angle.hi);
  const double cosine = c - s * angle.lo;
  const double sine = s + c * angle.lo;
  // whole modulo 4 is exact; 0 - x keeps a zero part +0.
  switch (static_cast<int>(std::fmod(std::fmod(whole, 4.0) + 4.0, 4.0))) {
    case 1: return {0.0 - sine, cosine};
    case 2: return {0.0 - cosine, 0.0 - sine};
    case 3: return {sine, 0.0 - cosine};
    default: return {cosine, sine};
  }
}

// sin t and cos t of a double |t| <= pi in double-double: t less a whole number k of quarter turns
// (exact by fma, the two lower parts of pi/2 following) is at most pi/4, where the series
// r (1 - r^2/(2 x 3) (1 - r^2/(4 x 5) (...))) and 1 - r^2/(1 x 2) (1 - r^2/(3 x 4) (...)) reach
// 10^-33 by their 28th power.
void CosSinPrecise(double t, DoubleDouble* cosine, DoubleDouble* sine) {
  const double k = std::nearbyint(t * kTwoOverPi);  // -2 to 2
  const DoubleDouble r =
      Add(TwoSum(std::fma(-k, kHalfPi.hi, t), -k * kHalfPi.lo), {-k * kHalfPiLowest, 0.0});
  const DoubleDouble r2 = Times(r, r);
  DoubleDouble sineSeries = {1.0, 0.0};
  DoubleDouble cosineSeries = {1.0, 0.0};
  for (double n = 28.0; n >= 2.0; n -= 2.0) {
    sineSeries = Add({1.0, 0.0}, DividedBy(Times(r2, sineSeries), -n * (n + 1.0)));
    cosineSeries = Add({1.0, 0.0}, DividedBy(Times(r2, cosineSeries), -(n - 1.0) * n));
  }
  sineSeries = Times(r, sineSeries);
  const DoubleDouble minusSine = {-sineSeries.hi, -sineSeries.lo};
  const DoubleDouble minusCosine = {-cosineSeries.hi, -cosineSeries.lo};
  switch (static_cast<int>(k) & 3) {
    case 1: *cosine = minusSine, *sine = cosineSeries; break;
    case 2: *cosine = minusCosine, *sine = minusSine; break;
    case 3: *cosine = sineSeries, *sine = minusCosine; break;
    default: *cosine = cosineSeries, *sine = sineSeries; break;
  }
}

// arg a in double-double for a finite a off the axes: atan2 gives it within a unit; the rest is the
// angle of a turned back by that, a e^(-i atan2) = |a| e^(i rest), whose imaginary part over its
// real part is the rest to far below a rounding of it. A small angle keeps 2^-104 of itself, not of
// 1: both products in y cos - x sin are of its size, and carried to 2^-106 of it.
DoubleDouble ArgPrecise(COMPLEX_STRUCT a) {
  const double first = std::atan2(a.im, a.re);
  DoubleDouble c, s;
  CosSinPrecise(first, &c, &s);
  // a scaled by a power of two, exact, so that the products stay normal numbers.
  const int e = std::ilogb(std::fmax(std::fabs(a.re), std::fabs(a.im)));
  const double x = std::ldexp(a.re, -e);
  const double y = std::ldexp(a.im, -e);
  const DoubleDouble across = Add(Times(c, y), Times(s, -x));  // y cos - x sin
  const double along = x * c.hi + y * s.hi;                    // x cos + y sin
  return TwoSum(first, across.hi / along);
}

// ln(1 + s) for |s| below 0.42 in double-double: 2 atanh(u) with u = s / (2 + s), below 0.18, by
// its series 2 (u + u^3/3 + u^5/5 + ...), which reaches 10^-33 by its 41st power.
DoubleDouble Log1pPrecise(DoubleDouble s) {
  const DoubleDouble u = DividedBy(s, Add({2.0, 0.0}, s));
  const DoubleDouble u2 = Times(u, u);
  DoubleDouble series = {0.0, 0.0};
  for (double k = 41.0; k >= 1.0; k -= 2.0) series = Add(DividedBy({1.0, 0.0}, k), Times(u2, series));
  return Times(Times(u, series), 2.0);
}

// ln|a| in double-double, to about 2^-104 of itself whatever |a|, so that b ln|a| loses nothing but
// its own rounding, also where ln|a| is tiny beside 1 and the exponent huge (a = 1 + 1e-9 i, ln|a|
// = 4.5e-19, to the power 1e21): a = 2^e a', the larger part x of a' in [1, 2); |a'|^2 = x^2 + y^2
// lies in [1, 8), and 2^-j of it is near 1, where its logarithm is a short series of
// s = 2^-j |a'|^2 - 1. Then ln|a| = (2e + j) ln 2 / 2 + ln(1 + s) / 2.
//
// s is summed from the squares' exact parts, x^2 = X + X' and y^2 = Y + Y' (fma), with 2^j taken
// from X first: where |a| is near 1, X lies within a factor 2 of 2^j and X - 2^j is exact, so
// (X - 2^j) + Y is exact in two parts, and its sum with X' + Y' (exact too) is rounded once, to
// 2^-104 of s itself. The double-double sum of x^2 and y^2 taken first would round 1 + s to 2^-106
// of 1, which is all of s's digits below its 53rd where s is 1e-18. Elsewhere (X below half of
// 2^j) y is above 0.64 x, so arg a is above 0.57 and the switch to the exact exponent holds |b|
// under 2^41, too small for a rounding of s to 2^-106 of 1 to show.
DoubleDouble LogAbs(COMPLEX_STRUCT a) {
  const double larger = std::fmax(std::fabs(a.re), std::fabs(a.im));
  const int e = std::ilogb(larger);
  const double x = std::ldexp(larger, -e);
  const double y = std::ldexp(std::fmin(std::fabs(a.re), std::fabs(a.im)), -e);
  const DoubleDouble xx = TwoProduct(x, x);
  const DoubleDouble yy = TwoProduct(y, y);
  int j = 0;
  while (xx.hi + yy.hi >= std::ldexp(1.4142135623730951, j)) ++j;
  const DoubleDouble highParts = Add(TwoSum(xx.hi, -std::ldexp(1.0, j)), {yy.hi, 0.0});
  const DoubleDouble excess = Add(highParts, TwoSum(xx.lo, yy.lo));  // |a'|^2 - 2^j
  const DoubleDouble log = Log1pPrecise({std::ldexp(excess.hi, -j), std::ldexp(excess.lo, -j)});
  return Add(Times(kHalfLn2, 2.0 * e + j), {0.5 * log.hi, 0.5 * log.lo});
}

// ---- Whole powers by exact squaring --------------------------------------------------------

// A complex number as value x 2^scale, the value's larger part in [1, 2) and its smaller part 0
// or above 2^-400: every product of two such values and their sums are normal numbers, so fma
// tells whether each is exact. A scale beyond kFarScale only grows further: it is held there, and
// the number is then infinite or 0 whatever follows.
struct ExactScaled {
  static constexpr std::int64_t kFarScale = std::int64_t{1} << 20;
  COMPLEX_STRUCT value;
  std::int64_t scale;

  // Brings the larger part into [1, 2); false where the smaller part would lose a digit.
  bool Normalize() {
    const double larger = std::fmax(std::fabs(value.re), std::fabs(value.im));
    const int e = std::ilogb(larger);
    value = {std::ldexp(value.re, -e), std::ldexp(value.im, -e)};
    scale = std::clamp<std::int64_t>(scale + e, -kFarScale, kFarScale);
    const double smaller = std::fmin(std::fabs(value.re), std::fabs(value.im));
    return smaller == 0.0 || smaller >= 0x1p-400;
  }
  // this x other, false where a part would be rounded.
  bool MultiplyBy(const ExactScaled& other) {
    const COMPLEX_STRUCT a = value;
    const COMPLEX_STRUCT b = other.value;
    const DoubleDouble rr = TwoProduct(a.re, b.re);
    const DoubleDouble ii = TwoProduct(a.im, b.im);
    const DoubleDouble ir = TwoProduct(a.im, b.re);
    const DoubleDouble ri = TwoProduct(a.re, b.im);
    if (rr.lo != 0.0 || ii.lo != 0.0 || ir.lo != 0.0 || ri.lo != 0.0) return false;
    const DoubleDouble re = TwoSum(rr.hi, -ii.hi);
    const DoubleDouble im = TwoSum(ir.hi, ri.hi);
    if (re.lo != 0.0 || im.lo != 0.0 || (re.hi == 0.0 && im.hi == 0.0)) return false;
    value = {re.hi, im.hi};
    scale = std::clamp<std::int64_t>(scale + other.scale, -kFarScale, kFarScale);
    return Normalize();
  }
  COMPLEX_STRUCT Number() const {
    const int e = static_cast<int>(scale);
    return {std::ldexp(value.re, e), std::ldexp(value.im, e)};
  }
};

// z^n for a whole n where every product of the squaring is exact; false where one is not. The
// power is then exact, as value x 2^scale; a negative n takes the reciprocal of it.
bool ExactWholePower(COMPLEX_STRUCT z, double n, ExactScaled* result) {
  ExactScaled base{z, 0};
  if (!base.Normalize()) return false;
  // |n| = bits x 2^shift with bits below 2^53: from the top bit of `bits` down, the power so far
  // is squared and, for each bit set, multiplied by z; then squared `shift` times more.
  const double magnitude = std::fabs(n);
  const int shift = std::max(std::ilogb(magnitude) - 52, 0);
  const auto bits = static_cast<std::uint64_t>(std::ldexp(magnitude, -shift));
  ExactScaled power = base;
  for (int bit = static_cast<int>(std::bit_width(bits)) - 2; bit >= 0; --bit) {
    const ExactScaled square = power;
    if (!power.MultiplyBy(square)) return false;
    if (((bits >> bit) & 1) != 0 && !power.MultiplyBy(base)) return false;
  }
  for (int k = 0; k < shift; ++k) {
    const ExactScaled square = power;
    if (!power.MultiplyBy(square)) return false;
  }
  if (n < 0.0) power = {ComplexReciprocal(power.value), -power.scale};
  *result = power;
  return true;
}

// Whether a ^ b is a whole power of a base off the axes that repeated squaring gives exactly.
bool IsExactWholePower(COMPLEX_STRUCT a, COMPLEX_STRUCT b, ExactScaled* result) {
  const bool offAxes = a.im != 0.0 && a.re != 0.0;
  const bool wholeExponent = b.im == 0.0 && b.re != 0.0 && std::trunc(b.re) == b.re;
  return offAxes && wholeExponent && ExactWholePower(a, b.re, result);
}

// Where the double-double steps give b log a to far below a unit of the power: while the products
// c L, d L, d A (and c A off the axes) stay below 2^40, their rounding (about 2^-104 of each) moves
// the angle and the modulus's logarithm by less than 2^-64. Beyond, the exponent is worked out
// exactly (complex_power_wide.cpp), unless the modulus's logarithm lies so far beyond the doubles'
// range (e^3000, or e^-3000) that the power is infinite or 0 whatever the angle, and so is any
// product of it with a double. Two products beyond the doubles that leave no number in double-double
// are worked out exactly too: their difference may be small.
constexpr double kDoubleDoubleReach = 0x1p40;
constexpr double kModulusLogReach = 3000.0;
// A power below 2^-4000 is 0, and stays 0 in a product with any double.
constexpr std::int64_t kLowestScale = -4000;
bool NeedsExactExponent(double products, DoubleDouble modulusLog) {
  return products > kDoubleDoubleReach && !(std::fabs(modulusLog.hi) >= kModulusLogReach + products * 0x1p-90);
}

// a ^ b by the logarithm, as value x 2^scale with the parts of value below 2 in magnitude.
struct ScaledPower {
  COMPLEX_STRUCT value;
  std::int64_t scale;
};

ScaledPower PolarPower(COMPLEX_STRUCT a, COMPLEX_STRUCT b) {
  const bool real = a.im == 0.0;
  const bool imaginary = a.re == 0.0;
  const double c = b.re;
  const double d = b.im;

  double quarterTurns = 0.0;
  double axisQuarters = 0.0;
  DoubleDouble radians = {0.0, 0.0};
  DoubleDouble modulusLog;
  double products = 0.0;
  double rho = 0.0;
  if (real || imaginary) {
    // arg a = q pi/2 exactly; a real negative base takes the side of the cut its zero imaginary
    // part's sign names.
    rho = real ? std::fabs(a.re) : std::fabs(a.im);
    double q = imaginary ? (a.im > 0.0 ? 1.0 : -1.0) : 0.0;
    if (real && a.re < 0.0) q = std::signbit(a.im) ? -2.0 : 2.0;
    axisQuarters = q;
    const DoubleDouble l = LogAbs({rho, 0.0});
    // c x q modulo 4 from c modulo 4, both exact.
    quarterTurns = std::fmod(std::fmod(c, 4.0) * q, 4.0);
    radians = Times(l, d);
    modulusLog = Add(Times(l, c), Times(kHalfPi, -d * q));
    products = std::fabs(c * l.hi) + std::fabs(d) * (std::fabs(l.hi) + std::fabs(q) * kHalfPi.hi);
  } else {
    const DoubleDouble l = LogAbs(a);
    const DoubleDouble arg = ArgPrecise(a);
    radians = Add(Times(arg, c), Times(l, d));
    modulusLog = Add(Times(l, c), Times(arg, -d));
    products = (std::fabs(c) + std::fabs(d)) * (std::fabs(l.hi) + std::fabs(arg.hi));
  }
  if (NeedsExactExponent(products, modulusLog)) {
    const PowerExponent exact = ExactPowerExponent(a, b, axisQuarters);
    modulusLog = exact.modulusLog;
    quarterTurns = exact.quarterTurns;
    radians = exact.radians;
  }
  ScaledModulus modulus = ScaledExp(modulusLog);
  // For a real exponent of a base on an axis the runtime's pow gives the modulus rho^c within a
  // unit, and overflows exactly where the value does, which e^(c ln rho) would decide by the
  // rounding of ln rho: 2^1024 is no double, while e^(1024 x ln 2 rounded) is. Beyond the normal
  // numbers the modulus is the square of rho^(c/2), for a part that a quarter turn not whole keeps
  // within the range.
  if ((real || imaginary) && d == 0.0) {
    const double p = std::pow(rho, c);
    if (std::isnormal(p)) {
      modulus = Scaled(p);
    } else if (const double half = std::pow(rho, 0.5 * c); std::isnormal(half)) {
      const ScaledModulus h = Scaled(half);
      modulus = {h.m * h.m, 2 * h.n};
    }
  }
  // A modulus far below the doubles is 0 whatever the angle, which may then be too large to
  // reduce.
  if (modulus.m == 0.0 || modulus.n < kLowestScale) return {{0.0, 0.0}, 0};
  const COMPLEX_STRUCT unit = Rotation(quarterTurns, radians);
  return {{modulus.m * unit.re, modulus.m * unit.im}, modulus.n};
}

// A scale held within what any part of a power, or its product with a double, can need.
int ClampedScale(std::int64_t n) { return static_cast<int>(std::clamp<std::int64_t>(n, kLowestScale, -kLowestScale)); }

// x y - z w and x y + z w scaled by 2^n, for factors x, z of any size and y, w below 4: each
// product is formed with x and z scaled to [0.5, 1) by their own powers of two, added at the
// larger of the two scales (a term that falls far below the other loses only digits below its
// last one), and the sum scaled last, so that nothing overflows or underflows before the result
// does, and each step rounds at most once.
double ScaledSum(double x, double y, double z, double w, std::int64_t n) {
  int ex = 0;
  int ez = 0;
  const double fx = std::frexp(x, &ex);
  const double fz = std::frexp(z, &ez);
  const int top = x == 0.0 ? ez : z == 0.0 ? ex : std::max(ex, ez);
  const double sum = std::ldexp(fx * y, ex - top) + std::ldexp(fz * w, ez - top);
  return std::ldexp(sum, ClampedScale(top + n));
}

}  // namespace

COMPLEX_STRUCT PrincipalPower(COMPLEX_STRUCT a, COMPLEX_STRUCT b) {
  ExactScaled exact;
  if (IsExactWholePower(a, b, &exact)) return exact.Number();
  const ScaledPower p = PolarPower(a, b);
  const int n = ClampedScale(p.scale);
  return {std::ldexp(p.value.re, n) + 0.0, std::ldexp(p.value.im, n) + 0.0};
}

COMPLEX_STRUCT PrincipalPowerTimes(COMPLEX_STRUCT factor, COMPLEX_STRUCT a, COMPLEX_STRUCT b) {
  ExactScaled exact;
  const ScaledPower p = IsExactWholePower(a, b, &exact) ? ScaledPower{exact.value, exact.scale} : PolarPower(a, b);
  if (!IsFiniteComplex(factor) || !IsFiniteComplex(p.value)) {
    const int n = ClampedScale(p.scale);
    return ComplexMul(factor, {std::ldexp(p.value.re, n), std::ldexp(p.value.im, n)});
  }
  const COMPLEX_STRUCT v = p.value;
  return {ScaledSum(factor.re, v.re, -factor.im, v.im, p.scale), ScaledSum(factor.im, v.re, factor.re, v.im, p.scale)};
}
