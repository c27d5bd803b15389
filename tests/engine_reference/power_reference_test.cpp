// Powers a ^ b against MPC's, swept from a fixed seed: bases on the axes and off them, near the
// axes and near |a| = 1, whole exponents from 1 to 1e18, exponents next to whole ones, complex
// exponents, and powers at the ends of the doubles' range.
//
// The bound: b log a = (c + di)(L + iA), with L = ln|a| and A = arg a, sets the modulus e^(cL - dA)
// and the angle cA + dL of the power. A rounding of ln|a| or arg a, or of b, moves them by
// |cL| + |dA| and |cA| + |dL| units, so the power is as good as its inputs allow within a few units
// of |cA| + |dA| + |cL| + |dL| + 1. On an axis A is a whole number of quarter turns, which a real c
// turns by exactly, so |cA| drops out: i^(1e15 + 0.5) is as exact as i^0.5. Repeated squaring
// doubles every rounding at each step and misses the bound by far where A and L are small beside
// the exponent.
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

// The truth of a ^ b and its bound, in units in the last place.
void CheckPower(Sweep& sweep, const Operands& o) {
  MpComplex a(o.aRe, o.aIm);
  MpComplex b(o.bRe, o.bIm);
  MpComplex power;
  mpc_pow(power, a, b, MPC_RNDNN);
  MpComplex logA;
  mpc_log(logA, a, MPC_RNDNN);
  const long double l = TruthOf(logA).re;
  const long double arg = TruthOf(logA).im;
  const bool onAxis = o.aRe == 0.0 || o.aIm == 0.0;
  const long double condition = std::fabs(o.bRe * l) + std::fabs(o.bIm * arg) +
                                (onAxis ? 0.0L : std::fabs(o.bRe * arg)) + std::fabs(o.bIm * l);
  const std::wstring exponent = o.bIm == 0.0 ? Typed(o.bRe) : Typed(o.bRe, o.bIm);
  sweep.Check(Typed(o.aRe, o.aIm) + L"^" + exponent, TruthOf(power), kPowerUnits * (condition + 1.0));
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
void SweepPowers(const char* family, std::uint64_t seed, int count, SetExponent setExponent) {
  Sweep sweep(family);
  Draw draw(seed);
  for (int k = 0; k < count; ++k) {
    Operands o = Base(draw);
    if ((o.aRe == 0.0 && o.aIm == 0.0) || !setExponent(draw, o)) continue;
    CheckPower(sweep, o);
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
// is refused only where its value overflows, and keeps its digits down to the smallest double.
TEST(PowerReference, EndsOfTheRange) {
  SweepPowers("powers at the ends of the range", 3805, 1000, [](Draw& draw, Operands& o) {
    const double magnitude = std::hypot(o.aRe, o.aIm);
    if (std::fabs(std::log(magnitude)) < 1e-3) return false;  // too near 1 to reach the ends
    const double binades = draw.Coin() ? 1024.0 + draw.Uniform(-2, 2) : -1022.0 - draw.Uniform(0, 54);
    o.bRe = binades * std::log(2.0) / std::log(magnitude);
    if (draw.Coin()) o.bRe = std::round(o.bRe);
    return true;
  });
}

}  // namespace
