// Powers a ^ b against MPC's, swept from a fixed seed: bases on the axes and off them, near the
// axes and near |a| = 1, whole exponents from 1 to 1e18, exponents next to whole ones, complex
// exponents, powers at the ends of the doubles' range, powers whose angle b log a is huge, and
// bases next to 1 at small angles to the huge exponents their tiny logarithms allow.
//
// The bound: b log a = (c + di)(L + iA), with L = ln|a| and A = arg a, sets the modulus e^(cL - dA)
// and the angle cA + dL of the power. A rounding of ln|a| or arg a, or of b, moves them by
// |cL| + |dA| and |cA| + |dL| units, so the power is as good as its inputs allow within a few units
// of |cA| + |dA| + |cL| + |dL| + 1. On an axis A is a whole number of quarter turns, which a real c
// turns by exactly, so |cA| drops out: i^(1e15 + 0.5) is as exact as i^0.5. Repeated squaring
// doubles every rounding at each step and misses the bound by far where A and L are small beside
// the exponent.
//
// The doubles typed are exact binary numbers, though, and their power has one true value however
// large that condition is: the families of huge angles, of the ends of the range and of bases next
// to 1 hold the power to a few units of it outright. There the plain polar form in doubles, whose angle and modulus
// carry the rounding of b log a, misses by hundreds of units or by everything: 2^(1e300 i) has
// modulus 1, and its angle 1e300 ln 2 is known only when ln 2 is carried to more than 1000 bits.
#include <cmath>
#include <string>

#include "tests/engine_reference/mp_reference.h"

namespace {

using namespace mp_reference;

constexpr double kPowerUnits = 4.0;  // the "few units" of the bound
constexpr double kPi = 3.141592653589793;

struct Operands {
  double aRe, aIm;  // the base
  double bRe, bIm;  // the exponent
};

// The truth of a ^ b: e^(b log a) with log a carried to far more bits than the 1024 that an
// exponent up to 2^1024 moves in front of the point of its angle.
constexpr mpfr_prec_t kWideBits = 1600;

Truth TruePower(const Operands& o) {
  MpComplex a(o.aRe, o.aIm, kWideBits);
  MpComplex b(o.bRe, o.bIm, kWideBits);
  MpComplex power(kWideBits);
  mpc_log(power, a, MPC_RNDNN);
  mpc_mul(power, power, b, MPC_RNDNN);
  mpc_exp(power, power, MPC_RNDNN);
  return TruthOf(power);
}

// How near the truth a power must lie: within a few units of its condition, or of the truth itself.
enum class Bound { kCondition, kExact };

void CheckPower(Sweep& sweep, const Operands& o, Bound bound = Bound::kCondition) {
  double condition = 0.0;
  if (bound == Bound::kCondition) {
    MpComplex a(o.aRe, o.aIm);
    MpComplex logA;
    mpc_log(logA, a, MPC_RNDNN);
    const long double l = TruthOf(logA).re;
    const long double arg = TruthOf(logA).im;
    const bool onAxis = o.aRe == 0.0 || o.aIm == 0.0;
    condition = static_cast<double>(std::fabs(o.bRe * l) + std::fabs(o.bIm * arg) +
                                    (onAxis ? 0.0L : std::fabs(o.bRe * arg)) + std::fabs(o.bIm * l));
  }
  const std::wstring exponent = o.bIm == 0.0 ? Typed(o.bRe) : Typed(o.bRe, o.bIm);
  sweep.Check(Typed(o.aRe, o.aIm) + L"^" + exponent, TruePower(o), kPowerUnits * (condition + 1.0));
}

// A base of modulus m at angle t, rounded to doubles.
Operands Polar(double m, double t) { return {m * std::cos(t), m * std::sin(t), 0.0, 0.0}; }

// A modulus near 1 (above or below by 10^-16 to 10^-1), or anywhere from 10^-3 to 10^3.
double Modulus(Draw& draw) {
  if (draw.Coin()) return 1.0 + draw.Sign() * draw.Decades(-16, -1);
  return draw.Decades(-3, 3);
}

// A base: on one of the four half-axes, next to an axis, near |a| = 1 at any angle, anywhere, or a
// small Gaussian integer.
Operands Base(Draw& draw) {
  const double m = Modulus(draw);
  switch (draw.Below(5)) {
    case 0: {
      const int quarter = draw.Below(4);
      return {quarter == 0 ? m : quarter == 2 ? -m : 0.0, quarter == 1 ? m : quarter == 3 ? -m : 0.0, 0.0, 0.0};
    }
    case 1: {
      const double off = draw.Sign() * draw.Decades(-12, -2);  // the angle from the axis
      return Polar(m, off + draw.Below(4) * 0.5 * kPi);
    }
    case 2: return Polar(1.0 + draw.Sign() * draw.Decades(-16, -4), draw.Uniform(-kPi, kPi));
    case 3: return Polar(m, draw.Uniform(-kPi, kPi));
    default: return {static_cast<double>(draw.Below(11) - 5), static_cast<double>(draw.Below(11) - 5), 0, 0};
  }
}

// A whole exponent from 1 to 1e18, of either sign.
double WholeExponent(Draw& draw) { return draw.Sign() * std::round(draw.Decades(0, 18)); }

// An exponent next to a whole one: a half, a quarter or any fraction past it, below 1e15.
double NearWholeExponent(Draw& draw) {
  const double whole = std::round(draw.Decades(0, 15));
  const double fractions[] = {0.5, 0.25, 0.75, draw.Uniform(0.0, 1.0)};
  return draw.Sign() * (whole + fractions[draw.Below(4)]);
}

// `count` bases drawn from `seed` (0 passed over), each given its exponent by `setExponent`,
// which may pass a base over by returning false.
template <typename SetExponent>
void SweepPowers(const char* family, std::uint64_t seed, int count, SetExponent setExponent,
                 Bound bound = Bound::kCondition) {
  Sweep sweep(family);
  Draw draw(seed);
  for (int k = 0; k < count; ++k) {
    Operands o = Base(draw);
    if ((o.aRe == 0.0 && o.aIm == 0.0) || !setExponent(draw, o)) continue;
    CheckPower(sweep, o, bound);
  }
}

TEST(PowerReference, WholeExponents) {
  SweepPowers("whole powers", 38, 1000, [](Draw& draw, Operands& o) {
    o.bRe = WholeExponent(draw);
    return true;
  });
}

TEST(PowerReference, ExponentsNextToWholeOnes) {
  SweepPowers("powers next to whole ones", 3802, 1000, [](Draw& draw, Operands& o) {
    o.bRe = NearWholeExponent(draw);
    return true;
  });
}

TEST(PowerReference, ComplexExponents) {
  SweepPowers("complex exponents", 3803, 700, [](Draw& draw, Operands& o) {
    o.bRe = draw.Coin() ? WholeExponent(draw) * 1e-12 : draw.Sign() * draw.Decades(-3, 3);
    o.bIm = draw.Sign() * draw.Decades(-3, 2);
    return true;
  });
}

// Exponents that put the power next to the largest double or among the subnormal ones: a power
// is refused only where its value overflows, and keeps its digits down to the smallest double,
// within a few units of its true value (the polar form in doubles misses by up to 700 units off
// the axes, the rounding of c ln|a| near 709).
TEST(PowerReference, EndsOfTheRange) {
  SweepPowers("powers at the ends of the range", 3805, 1000, [](Draw& draw, Operands& o) {
    const double magnitude = std::hypot(o.aRe, o.aIm);
    if (std::fabs(std::log(magnitude)) < 1e-3) return false;  // too near 1 to reach the ends
    const double binades = draw.Coin() ? 1024.0 + draw.Uniform(-2, 2) : -1022.0 - draw.Uniform(0, 54);
    o.bRe = binades * std::log(2.0) / std::log(magnitude);
    if (draw.Coin()) o.bRe = std::round(o.bRe);
    return true;
  }, Bound::kExact);
}

// Exponents whose angle b log a runs up to 1e308 radians while the modulus stays within the
// doubles: imaginary parts up to 1e308 of a positive real base, or of a base off the axes but so
// near the positive real axis that d arg a stays below 700, with a real part that keeps c ln|a|
// below 700 too.
TEST(PowerReference, ImaginaryExponentsUpTo1e308) {
  Sweep sweep("imaginary exponents up to 1e308");
  CheckPower(sweep, {2.0, 0.0, 0.0, 1e300}, Bound::kExact);  // 0.85941436363622085 - 0.51127971950366813i
  CheckPower(sweep, {2.0, 0.0, 0.0, 1e33}, Bound::kExact);   // 0.96436674046643935 - 0.26456906448437091i
  Draw draw(3806);
  for (int k = 0; k < 600; ++k) {
    Operands o{draw.Decades(-300, 300), 0.0, 0.0, draw.Sign() * draw.Decades(0, 308)};
    if (k % 3 == 1) o.aRe = Modulus(draw);
    if (k % 3 == 2) o.aIm = o.aRe * draw.Sign() * draw.Uniform(0, 700) / std::fabs(o.bIm);
    const double l = std::log(std::hypot(o.aRe, o.aIm));
    if (draw.Coin() && std::fabs(l) > 1e-300) o.bRe = draw.Uniform(-700, 700) / l;
    CheckPower(sweep, o, Bound::kExact);
  }
}

// A real part of an exponent from 100 to 1e300, of either sign: up to 1e17 or so the rounded d
// leaves c ln|a| - d arg a within the doubles' range of moduli, beyond it mostly far outside.
double Huge(Draw& draw) { return draw.Sign() * (draw.Coin() ? draw.Decades(2, 18) : draw.Decades(18, 300)); }

// Other powers with a huge angle and a modulus within the doubles: a base off the axes with |a|
// near 1 to a real exponent up to 1e19 (the angle c arg a), and real and complex bases whose
// complex exponent has a huge c ln|a| that a huge d arg a all but cancels (the modulus's logarithm
// a difference of two products near 1e300, and the angle as large).
TEST(PowerReference, HugeAnglesOfOtherBases) {
  Sweep sweep("huge angles of other bases");
  Draw draw(3807);
  for (int k = 0; k < 900; ++k) {
    Operands o = Polar(1.0 + draw.Sign() * draw.Decades(-16, -5), draw.Uniform(-kPi, kPi));
    const double l = std::log(std::hypot(o.aRe, o.aIm));
    switch (k % 3) {
      case 0:
        o.bRe = draw.Uniform(-700, 700) / l;
        break;
      case 1: {  // a base off the axes: d = c L / A, rounded
        o = Polar(draw.Decades(-3, 3), draw.Uniform(-kPi, kPi));
        MpComplex a(o.aRe, o.aIm);
        MpComplex logA;
        mpc_log(logA, a, MPC_RNDNN);
        o.bRe = Huge(draw);
        o.bIm = static_cast<double>(o.bRe * TruthOf(logA).re / TruthOf(logA).im);
        break;
      }
      default:  // a negative real base, arg a = pi
        o = {-draw.Decades(-3, 3), 0.0, Huge(draw), 0.0};
        o.bIm = static_cast<double>(o.bRe * std::log(static_cast<long double>(-o.aRe)) / 3.14159265358979323846L);
        break;
    }
    if (!std::isfinite(o.bRe) || !std::isfinite(o.bIm)) continue;
    CheckPower(sweep, o, Bound::kExact);
  }
}

// Bases next to 1 at a small angle (1e-12 to 1e-6): ln|a| is as small as the angle's square over 2
// where the real part is exactly 1, a few units of 2^-53 a few units off 1, or 1e-16 to 1e-12, and
// such a base takes an exponent up to about 1e34 before its modulus leaves the doubles, while its
// products c ln|a|, d arg a and c arg a mostly stay within the double-double route's reach. A
// rounding of ln|a| to a unit of 1 rather than of itself is multiplied by that exponent:
// (1+0.00000000095266666666666669*i)^1.1529868259078628E21 lost 442 units so. The exponent's real
// part c sets the modulus's logarithm t (-700 to 700); half of the exponents have an imaginary part
// d, whose d arg a (1e-3 to 1e12) c offsets: c = (t + d arg a) / ln|a|, rounded. Each power is held
// to a few units of its true value outright.
TEST(PowerReference, BasesNextToOneAtSmallAngles) {
  Sweep sweep("bases next to 1 at small angles");
  CheckPower(sweep, {1.0, 0.00000000095266666666666669, 1.1529868259078628E21, 0.0}, Bound::kExact);
  Draw draw(3808);
  for (int k = 0; k < 1200; ++k) {
    const double angle = draw.Sign() * draw.Decades(-12, -6);
    Operands o{1.0, angle, 0.0, 0.0};
    switch (k % 4) {
      case 0: break;  // |a| - 1 is the angle's square over 2
      case 1: o.aRe = 1.0 + draw.Sign() * std::ldexp(draw.Below(8) + 1.0, -53); break;  // a few units off 1
      default: o = Polar(1.0 + draw.Sign() * draw.Decades(-16, -12), angle); break;
    }
    MpComplex a(o.aRe, o.aIm);
    MpComplex logA;
    mpc_log(logA, a, MPC_RNDNN);
    const long double l = TruthOf(logA).re;
    const long double arg = TruthOf(logA).im;
    const long double t = draw.Sign() * draw.Decades(-3, std::log10(700.0));
    if (draw.Coin()) o.bIm = static_cast<double>(draw.Sign() * draw.Decades(-3, 12) / arg);
    o.bRe = static_cast<double>((t + o.bIm * arg) / l);
    if (!std::isfinite(o.bRe)) continue;
    CheckPower(sweep, o, Bound::kExact);
  }
}

}  // namespace
