// The exponent of a power, b log a, from the doubles a and b to far below a unit of any result,
// whatever their size.
//
// The doubles typed are exact binary numbers, so the angle of 2^(1e300 i), 1e300 x ln 2 radians,
// has one value, and so have its sine and cosine; but that product in doubles, or in double-double,
// keeps none of the digits below a whole turn. Here ln|a| and arg a are carried in fixed point and
// taken in turns (over 2 pi), so that the whole turns of c arg a + d ln|a| are the bits before the
// point and drop out exactly, as in the reduction of large arguments that a runtime's sine makes
// with 2/pi to many bits. The modulus's logarithm c ln|a| - d arg a is worked out in the same
// numbers, so that two huge products that cancel to a modest modulus are exact too.
//
// The numbers have 1280 bits after the point and 1152 before it (room for c ln|a| up to 2^1034), in
// two's complement, and are worked out only to the bits that the exponent's size needs: for parts
// of b below 2^e, e + 128 bits after the point rounded up to whole limbs, so that the products with
// b keep 128 bits of a turn. The truncations of the series' steps take a few of those: at every
// size of b up to 2^1024 the angle is within about 2^-118 of a turn and the modulus's logarithm
// within about 2^-118 (2^-125 the worst measured against MPFR), not the 1280 bits the numbers
// could hold, but far below the 2^-53 of a unit of the power.
// ln|a| is a short series of atanh near 1, arg a one of atan below 1/16 from the nearest eighth;
// ln 2, pi and atan(k/8) are the series of atanh(1/3), atan(1/5), atan(1/239) and atan(k/8),
// worked out once, at the first power that takes this road (about 2 ms).
//
// What it costs grows with the limbs and the series' terms, so with the larger part of b: about
// 10 to 40 microseconds for an exponent up to 1e17 off the axes or 1e300 on an axis, and about
// 0.2 ms (0.3 ms on a loaded machine) for the dearest, both parts of b near 1.7e308 and a base off
// the axes, where every number carries 18 limbs and the series of both ln|a| and arg a run (bench
// powers_exact_dearest). The power takes this road only where the double-double steps would lose
// digits (complex_power.cpp).
#include "engine/complex_power_wide.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

using double_double::DoubleDouble;
using Limb = std::uint64_t;
using DoubleLimb = unsigned __int128;

constexpr int kFractionLimbs = 20;
constexpr int kLimbs = 38;
constexpr int kFractionBits = 64 * kFractionLimbs;

// kLimbs limbs, lowest first, the lowest kFractionLimbs after the point; two's complement.
struct Fixed {
  std::array<Limb, kLimbs> limb{};
};

bool IsNegative(const Fixed& x) { return (x.limb[kLimbs - 1] >> 63) != 0; }

bool IsZero(const Fixed& x) {
  for (const Limb l : x.limb) {
    if (l != 0) return false;
  }
  return true;
}

Fixed Sum(const Fixed& x, const Fixed& y) {
  Fixed s;
  Limb carry = 0;
  for (int k = 0; k < kLimbs; ++k) {
    const DoubleLimb t = DoubleLimb{x.limb[k]} + y.limb[k] + carry;
    s.limb[k] = static_cast<Limb>(t);
    carry = static_cast<Limb>(t >> 64);
  }
  return s;
}

Fixed Negated(const Fixed& x) {
  Fixed n;
  Limb carry = 1;
  for (int k = 0; k < kLimbs; ++k) {
    const DoubleLimb t = DoubleLimb{~x.limb[k]} + carry;
    n.limb[k] = static_cast<Limb>(t);
    carry = static_cast<Limb>(t >> 64);
  }
  return n;
}

Fixed Difference(const Fixed& x, const Fixed& y) { return Sum(x, Negated(y)); }
Fixed Magnitude(const Fixed& x) { return IsNegative(x) ? Negated(x) : x; }
Fixed WithSign(const Fixed& magnitude, bool negative) { return negative ? Negated(magnitude) : magnitude; }

// x x 2^n: bits shifted below the last limb are dropped (toward minus infinity).
Fixed Shifted(const Fixed& x, int n) {
  const Limb fill = IsNegative(x) ? ~Limb{0} : 0;
  const auto limbAt = [&](int k) { return k < 0 ? Limb{0} : k >= kLimbs ? fill : x.limb[k]; };
  Fixed r;
  for (int k = 0; k < kLimbs; ++k) {
    const int source = 64 * k - n;  // the bit of x that lands at bit 64k
    const int whole = source >= 0 ? source / 64 : -((63 - source) / 64);
    const int part = source - 64 * whole;
    r.limb[k] = limbAt(whole) >> part;
    if (part != 0) r.limb[k] |= limbAt(whole + 1) << (64 - part);
  }
  return r;
}

// v x 2^scale for a finite double v, exactly where its bits lie above the last limb.
Fixed FromDouble(double v, int scale) {
  Fixed x;
  if (v == 0.0) return x;
  int e = 0;
  const double f = std::frexp(std::fabs(v), &e);  // |v| = f x 2^e, f in [0.5, 1)
  x.limb[0] = static_cast<Limb>(std::ldexp(f, 53));
  return WithSign(Shifted(x, e - 53 + scale + kFractionBits), v < 0.0);
}

Fixed One() { return FromDouble(1.0, 0); }

// x as hi + lo, to about 106 bits: its three highest limbs in six exact pieces of 32 bits, added
// from the smallest.
DoubleDouble ToDoubleDouble(const Fixed& x) {
  const Fixed m = Magnitude(x);
  int top = kLimbs - 1;
  while (top > 0 && m.limb[top] == 0) --top;
  DoubleDouble sum = {0.0, 0.0};
  for (int k = top >= 2 ? top - 2 : 0; k <= top; ++k) {
    const int scale = 64 * (k - kFractionLimbs);
    sum = double_double::Add(sum, {std::ldexp(static_cast<double>(m.limb[k] & 0xFFFFFFFFu), scale), 0.0});
    sum = double_double::Add(sum, {std::ldexp(static_cast<double>(m.limb[k] >> 32), scale + 32), 0.0});
  }
  return IsNegative(x) ? DoubleDouble{-sum.hi, -sum.lo} : sum;
}

double ToDouble(const Fixed& x) { return ToDoubleDouble(x).hi; }

// x times a whole number m.
Fixed TimesWhole(const Fixed& x, Limb m) {
  const Fixed a = Magnitude(x);
  Fixed r;
  Limb carry = 0;
  for (int k = 0; k < kLimbs; ++k) {
    const DoubleLimb t = DoubleLimb{a.limb[k]} * m + carry;
    r.limb[k] = static_cast<Limb>(t);
    carry = static_cast<Limb>(t >> 64);
  }
  return WithSign(r, IsNegative(x));
}

// x over a whole number d, truncated: long division from the highest limb that is not 0.
Fixed OverWhole(const Fixed& x, Limb d) {
  const Fixed a = Magnitude(x);
  Fixed r;
  int k = kLimbs - 1;
  while (k > 0 && a.limb[k] == 0) --k;
  Limb rest = 0;
  for (; k >= 0; --k) {
    const DoubleLimb t = (DoubleLimb{rest} << 64) | a.limb[k];
    const Limb q = static_cast<Limb>(t / d);
    r.limb[k] = q;
    rest = a.limb[k] - q * d;  // t - q d, below d: its high limb is 0
  }
  return WithSign(r, IsNegative(x));
}

// x times a double c = m x 2^e (m whole), exactly where the product's bits lie above the last limb.
Fixed TimesDouble(const Fixed& x, double c) {
  if (c == 0.0) return Fixed{};
  int e = 0;
  const double f = std::frexp(std::fabs(c), &e);
  const Fixed product = Shifted(TimesWhole(x, static_cast<Limb>(std::ldexp(f, 53))), e - 53);
  return c < 0.0 ? Negated(product) : product;
}

// x y, truncated below the limb `lowest` (limbs below it are left 0, and the partial products
// below the one before it left out, which moves the product by less than 40 units of that limb).
Fixed Product(const Fixed& x, const Fixed& y, int lowest) {
  const Fixed a = Magnitude(x);
  const Fixed b = Magnitude(y);
  const auto lowestOf = [](const Fixed& v) {
    int k = 0;
    while (k < kLimbs - 1 && v.limb[k] == 0) ++k;
    return k;
  };
  const auto highest = [](const Fixed& v) {
    int k = kLimbs - 1;
    while (k > 0 && v.limb[k] == 0) --k;
    return k;
  };
  // Column k + 1 holds limb k of the product; column 0 the limb below the last, for its carries.
  std::array<Limb, kLimbs + 2> column{};
  const auto add = [&column](int at, Limb v) {
    for (; v != 0 && at < kLimbs + 2; ++at) {
      column[at] += v;
      v = column[at] < v ? 1 : 0;
    }
  };
  const int aTop = highest(a);
  const int bTop = highest(b);
  for (int i = lowestOf(a); i <= aTop; ++i) {
    if (a.limb[i] == 0) continue;
    for (int j = std::max(lowestOf(b), kFractionLimbs - 1 + lowest - i); j <= bTop; ++j) {
      const int at = i + j - kFractionLimbs + 1;
      if (at >= kLimbs + 1) break;  // beyond the range: no product here comes near it
      const DoubleLimb p = DoubleLimb{a.limb[i]} * b.limb[j];
      add(at, static_cast<Limb>(p));
      add(at + 1, static_cast<Limb>(p >> 64));
    }
  }
  Fixed r;
  for (int k = lowest; k < kLimbs; ++k) r.limb[k] = column[k + 1];
  return WithSign(r, IsNegative(x) != IsNegative(y));
}

// The numbers below are worked out to the limb `lowest` after the point, from 0 (all 1280 bits) to
// kFractionLimbs - 1: an exponent of 2^60 needs three limbs, not twenty.

// 1 / d for d in [1, 8): Newton's steps r + r (1 - d r) from the double quotient, each doubling
// its 53 correct bits, five of them past the 1280 bits.
Fixed Reciprocal(const Fixed& d, int lowest) {
  Fixed r = FromDouble(1.0 / ToDouble(d), 0);
  for (int step = 0; step < 5; ++step) r = Sum(r, Product(r, Difference(One(), Product(d, r, lowest)), lowest));
  return r;
}

Fixed Quotient(const Fixed& n, const Fixed& d, int lowest) { return Product(n, Reciprocal(d, lowest), lowest); }

// The sum over k of s^k p_k / (2k + 1), s = -1 (atan) or 1 (atanh), from the first power p_0 of
// the argument, each p_(k+1) = next(p_k) the last times the argument's square, until the powers
// leave the limbs kept.
template <typename NextPower>
Fixed OddPowerSeries(Fixed power, bool alternating, NextPower next) {
  Fixed sum;
  bool subtract = false;
  for (Limb k = 1; !IsZero(power); k += 2) {
    const Fixed term = OverWhole(power, k);
    sum = subtract ? Difference(sum, term) : Sum(sum, term);
    subtract = alternating && !subtract;
    power = next(power);
  }
  return sum;
}

// atanh u for |u| <= 0.2 (each term below 1/25 of the last), atan t for |t| <= 1/16 (below 1/256).
Fixed OddPowerSeriesOf(const Fixed& x, bool alternating, int lowest) {
  const Fixed square = Product(x, x, lowest);
  return OddPowerSeries(x, alternating, [&](const Fixed& p) { return Product(p, square, lowest); });
}
Fixed Atanh(const Fixed& u, int lowest) { return OddPowerSeriesOf(u, false, lowest); }
Fixed Atan(const Fixed& t, int lowest) { return OddPowerSeriesOf(t, true, lowest); }

// atanh(n/m) and atan(n/m) for whole n < m, to every limb, each power the last times n^2 / m^2.
Fixed SeriesOfFraction(Limb n, Limb m, bool alternating) {
  return OddPowerSeries(OverWhole(TimesWhole(One(), n), m), alternating,
                        [n, m](const Fixed& p) { return OverWhole(TimesWhole(p, n * n), m * m); });
}

const Fixed& Ln2() {
  static const Fixed ln2 = TimesWhole(SeriesOfFraction(1, 3, false), 2);
  return ln2;
}

const Fixed& Pi() {
  static const Fixed pi =
      Difference(TimesWhole(SeriesOfFraction(1, 5, true), 16), TimesWhole(SeriesOfFraction(1, 239, true), 4));
  return pi;
}

const Fixed& TurnsPerRadian() {
  static const Fixed turns = Reciprocal(TimesWhole(Pi(), 2), 0);
  return turns;
}

// atan(k/8) for k = 0 to 3: the points from which the arctangent below tan(pi/8) is taken.
const Fixed& ArctanOfEighths(int k) {
  static const std::array<Fixed, 4> table = {Fixed{}, SeriesOfFraction(1, 8, true), SeriesOfFraction(2, 8, true),
                                             SeriesOfFraction(3, 8, true)};
  return table[k];
}

// The parts of a as |re| and |im| times 2^-e, the larger in [1, 2).
struct ScaledParts {
  Fixed x;
  Fixed y;
  int e;
};

ScaledParts Scaled(COMPLEX_STRUCT a) {
  const int e = std::ilogb(std::fmax(std::fabs(a.re), std::fabs(a.im)));
  return {FromDouble(std::fabs(a.re), -e), FromDouble(std::fabs(a.im), -e), e};
}

// ln|a| = e ln 2 + ln(x^2 + y^2) / 2: the sum of squares s lies in [1, 8), and s / 2^j in [0.75,
// 1.5), whose logarithm is 2 atanh((s - 1) / (s + 1)).
Fixed LogModulus(COMPLEX_STRUCT a, int lowest) {
  const ScaledParts p = Scaled(a);
  Fixed square = Sum(Product(p.x, p.x, 0), Product(p.y, p.y, 0));
  int j = 0;
  while (ToDouble(square) >= 1.5) {
    square = Shifted(square, -1);
    ++j;
  }
  const Fixed u = Quotient(Difference(square, One()), Sum(square, One()), lowest);
  const int halves = 2 * p.e + j;  // of ln 2
  const Fixed whole = Shifted(TimesWhole(Ln2(), static_cast<Limb>(std::abs(halves))), -1);
  return Sum(WithSign(whole, halves < 0), Atanh(u, lowest));
}

// atan t for 0 <= t <= tan(pi/8) = 0.4142: from the nearest eighth k/8,
// atan(k/8) + atan((t - k/8) / (1 + t k/8)), whose argument lies below 1/16.
Fixed SmallArctan(const Fixed& t, int lowest) {
  const int k = std::clamp(static_cast<int>(std::nearbyint(8.0 * ToDouble(t))), 0, 3);
  if (k == 0) return Atan(t, lowest);
  const Fixed eighths = OverWhole(TimesWhole(One(), static_cast<Limb>(k)), 8);
  const Fixed r = Quotient(Difference(t, eighths), Sum(One(), Product(t, eighths, lowest)), lowest);
  return Sum(ArctanOfEighths(k), Atan(r, lowest));
}

// arg a for a off the axes: the arctangent of t, the smaller part over the larger, taken above
// tan(pi/8) as pi/4 - atan((1 - t) / (1 + t)), and carried to the octant and quadrant of a.
Fixed Argument(COMPLEX_STRUCT a, int lowest) {
  const ScaledParts p = Scaled(a);
  const bool steep = std::fabs(a.im) > std::fabs(a.re);
  const Fixed t = steep ? Quotient(p.x, p.y, lowest) : Quotient(p.y, p.x, lowest);  // in [0, 1]
  Fixed angle;
  if (ToDouble(t) > 0.4142) {
    const Fixed complement = Quotient(Difference(One(), t), Sum(One(), t), lowest);
    angle = Difference(Shifted(Pi(), -2), SmallArctan(complement, lowest));
  } else {
    angle = SmallArctan(t, lowest);
  }
  if (steep) angle = Difference(Shifted(Pi(), -1), angle);
  if (a.re < 0.0) angle = Difference(Pi(), angle);
  return a.im < 0.0 ? Negated(angle) : angle;
}

// The lowest limb that b log a needs: its products with parts of b below 2^e keep 64 bits after
// the point of a turn, with a margin of 64 more for the rounding of the series' steps.
int LowestLimbFor(COMPLEX_STRUCT b) {
  int e = 0;
  for (const double part : {b.re, b.im}) {
    if (part != 0.0) e = std::max(e, std::ilogb(part) + 1);
  }
  const int needed = (e + 128 + 63) / 64;
  return std::max(0, kFractionLimbs - needed);
}

}  // namespace

PowerExponent ExactPowerExponent(COMPLEX_STRUCT a, COMPLEX_STRUCT b, double axisQuarters) {
  const bool onAxis = a.re == 0.0 || a.im == 0.0;
  const int lowest = LowestLimbFor(b);
  const Fixed logModulus = LogModulus(a, lowest);
  const Fixed angle = onAxis ? TimesDouble(Pi(), 0.5 * axisQuarters) : Argument(a, lowest);
  const Fixed angleTurns = onAxis ? FromDouble(0.25 * axisQuarters, 0) : Product(angle, TurnsPerRadian(), lowest);
  const Fixed logTurns = Product(logModulus, TurnsPerRadian(), lowest);

  PowerExponent exponent;
  exponent.modulusLog = ToDoubleDouble(Difference(TimesDouble(logModulus, b.re), TimesDouble(angle, b.im)));
  // The limbs after the point of a two's complement number are its fraction above the whole number
  // below it: the angle in [0, 1) turn, four times that in quarter turns, and the rest taken to
  // [-1/2, 1/2) of a quarter turn.
  Fixed turns = Sum(TimesDouble(angleTurns, b.re), TimesDouble(logTurns, b.im));
  for (int k = kFractionLimbs; k < kLimbs; ++k) turns.limb[k] = 0;
  Fixed rest = Shifted(turns, 2);
  Limb quarters = rest.limb[kFractionLimbs];
  rest.limb[kFractionLimbs] = 0;
  if ((rest.limb[kFractionLimbs - 1] >> 63) != 0) {
    rest = Difference(rest, One());
    ++quarters;
  }
  exponent.quarterTurns = static_cast<double>(quarters & 3);
  exponent.radians = double_double::Times(ToDoubleDouble(rest), double_double::kHalfPi);
  return exponent;
}
