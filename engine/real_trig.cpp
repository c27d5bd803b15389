// Trigonometric values of a real angle in the unit g_AngleMode: what the handlers push for a real
// argument, and what the compiled form of a sampled formula computes.
//
// Degrees and grads are reduced exactly to at most an eighth of a turn: the remainder by a whole
// turn is exact, and so is the subtraction of the nearest multiple of a quarter turn, the two
// numbers lying within a factor of two of each other (Sterbenz). So sin 180 and cos 90 are exactly
// 0 at any size, and the value at a small angle keeps its relative accuracy; the product of a large
// angle with pi/180 would lose both.
//
// A value that equals 0, 1/2 or 1 (or their negatives) within the rounding of its argument is made
// exactly that: in radians sin(pi) is the sine of the double nearest pi, 1.2e-16, nonzero only
// through that rounding, and sin 30 degrees is the sine of 30 x pi/180 rounded, one unit below 1/2.
// The rounding allowed is two units in the last place of the argument (a value a few operations
// have made), carried into radians, plus two units of the reduced angle for the conversion; it is
// scaled by the slope of the function at the exact value, and one unit of the value is added for
// the library's own rounding. A value is never moved by more than 5e-13. Every other value is the
// library's, unrounded.
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/scalar.h"

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kRadiansPerGrad = 0.015707963267948967;
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kGradsPerRadian = 63.66197723675814;
constexpr double kTwoOverPi = 0.6366197723675814;
constexpr double kOneOverPi = 0.3183098861837907;
constexpr double kLargestSnap = 5e-13;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double RadiansPerUnit() {
  if (g_AngleMode == ANGLE_DEG) return kRadiansPerDegree;
  if (g_AngleMode == ANGLE_GRAD) return kRadiansPerGrad;
  return 1.0;
}

// The angle as t + quadrant x pi/2, t in radians.
struct ReducedAngle {
  double t;
  int quadrant;
};

ReducedAngle Reduce(double x) {
  if (g_AngleMode != ANGLE_DEG && g_AngleMode != ANGLE_GRAD) return {x, 0};
  if (!std::isfinite(x)) return {kNaN, 0};
  const double quarter = g_AngleMode == ANGLE_DEG ? 90.0 : 100.0;
  const double r = std::fmod(x, 4.0 * quarter);
  const double k = std::round(r / quarter);  // -4 to 4
  // Nothing subtracted keeps the sign of a zero angle: sin(-0) is -0.
  const double reduced = k == 0.0 ? r : r - k * quarter;
  // k & 3 is k modulo 4 for the negative k too.
  return {reduced * RadiansPerUnit(), static_cast<int>(k) & 3};
}

double Ulp(double v) {
  const double a = std::fabs(v);
  return std::nextafter(a, std::numeric_limits<double>::infinity()) - a;
}

// How far, in radians, the angle x (reduced to t) may lie from the one it stands for.
double ArgumentRounding(double x, double t) {
  const double unit = RadiansPerUnit();
  if (unit == 1.0) return 2.0 * Ulp(x);
  return 2.0 * (Ulp(x) * unit + Ulp(t));
}

// Snap for a value within kLargestSnap of 0, 1/2 or 1 (or of their negatives), or not a number.
double SnapNear(double f, double x, double t, bool tangent) {
  const double a = std::fabs(f);
  double exact;
  if (a <= kLargestSnap) {
    exact = 0.0;
  } else if (!tangent && std::fabs(a - 0.5) <= kLargestSnap) {
    exact = 0.5;
  } else if (std::fabs(a - 1.0) <= kLargestSnap) {
    exact = 1.0;
  } else {
    return f;  // not a number too
  }
  if (a != exact) {
    const double slope = tangent ? 1.0 + exact * exact : std::sqrt(1.0 - exact * exact);
    const double own = exact == 0.0 ? 0.0 : Ulp(a);
    const double allowed = std::fmin(slope * ArgumentRounding(x, t) + own, kLargestSnap);
    if (!(std::fabs(a - exact) <= allowed)) return f;
  }
  if (exact == 0.0) return x == 0.0 ? f : 0.0;
  return std::copysign(exact, f);
}

// f, the value of sin or cos (of tan when `tangent`) at x, made exactly 0, 1/2 or 1 with its sign
// where it is that within the rounding of x. A zero value of a nonzero argument is +0. Nearly every
// value lies far from all three, which three comparisons show before anything else is worked out.
inline double Snap(double f, double x, double t, bool tangent) {
  const double a = std::fabs(f);
  if (a > kLargestSnap && std::fabs(a - 0.5) > kLargestSnap && std::fabs(a - 1.0) > kLargestSnap) return f;
  return SnapNear(f, x, t, tangent);
}

// sin(t + quadrant x pi/2) from sin t and cos t; cos of the same angle is the sine a quarter turn on.
double SinOfQuarterTurns(int quadrant, double sinT, double cosT) {
  switch (quadrant) {
    case 0: return sinT;
    case 1: return cosT;
    case 2: return -sinT;
    default: return -cosT;
  }
}
double CosOfQuarterTurns(int quadrant, double sinT, double cosT) {
  return SinOfQuarterTurns((quadrant + 1) & 3, sinT, cosT);
}

// The poles a function has: odd multiples of pi/2 (tan, sec), multiples of pi (csc), and
// multiples of pi but 0 (cot: beside 0 the argument is exact, and only 0 itself, where the tangent
// is 0, has no cotangent).
enum class Pole { kOddHalfPi, kPi, kNonzeroPi };

// Whether |t| (radians) is such a pole to 13 decimals of its quotient by pi/2 or pi. Quotients
// beyond the 32-bit range are never poles.
bool IsPole(double t, Pole pole) {
  const double q = std::fabs(t) * (pole == Pole::kOddHalfPi ? kTwoOverPi : kOneOverPi);
  const double nearest = RoundToDecimalPlaces(q, 0);
  if (!(nearest >= -2147483648.0 && nearest <= 2147483647.0)) return false;
  const std::int32_t k = static_cast<std::int32_t>(nearest);
  if (RoundToDecimalPlaces(q, 13) != static_cast<double>(k)) return false;
  if (pole == Pole::kOddHalfPi) return k % 2 != 0;
  return pole == Pole::kPi || k != 0;
}

}  // namespace

double AngleInRadians(double angle) { return angle * RadiansPerUnit(); }

double TurnReducedRadians(double angle) {
  if (g_AngleMode != ANGLE_DEG && g_AngleMode != ANGLE_GRAD) return angle;
  // The remainder by a whole turn is exact, and keeps the angle's relative accuracy in radians.
  return std::fmod(angle, g_AngleMode == ANGLE_DEG ? 360.0 : 400.0) * RadiansPerUnit();
}

double RadiansInUnit(double radians) {
  if (g_AngleMode == ANGLE_DEG) return radians * kDegreesPerRadian;
  if (g_AngleMode == ANGLE_GRAD) return radians * kGradsPerRadian;
  return radians;
}

// Each of these reads only one of sin t and cos t (by the parity of the quadrant), which is the
// only one computed.
double RealSin(double x) {
  const ReducedAngle a = Reduce(x);
  const double v = a.quadrant % 2 == 0 ? std::sin(a.t) : std::cos(a.t);
  return Snap(SinOfQuarterTurns(a.quadrant, v, v), x, a.t, false);
}

double RealCos(double x) {
  const ReducedAngle a = Reduce(x);
  const double v = a.quadrant % 2 == 0 ? std::cos(a.t) : std::sin(a.t);
  return Snap(CosOfQuarterTurns(a.quadrant, v, v), x, a.t, false);
}

void RealSinCos(double x, double* sine, double* cosine) {
  const ReducedAngle a = Reduce(x);
  // sin and cos of one argument, which the compiler makes one call of sincos.
  const double s = std::sin(a.t);
  const double c = std::cos(a.t);
  *sine = Snap(SinOfQuarterTurns(a.quadrant, s, c), x, a.t, false);
  *cosine = Snap(CosOfQuarterTurns(a.quadrant, s, c), x, a.t, false);
}

double RealTan(double x) {
  if (IsPole(AngleInRadians(x), Pole::kOddHalfPi)) return kNaN;
  const ReducedAngle a = Reduce(x);
  double f = std::tan(a.t);
  if (a.quadrant % 2 != 0) {
    if (f == 0.0) return kNaN;  // an odd multiple of a right angle, exactly
    f = -1.0 / f;
  }
  return Snap(f, x, a.t, true);
}

// cot(t + quadrant x pi/2) is cot t for an even quadrant and -tan t for an odd one.
double RealCot(double x) {
  if (IsPole(AngleInRadians(x), Pole::kNonzeroPi)) return kNaN;
  const ReducedAngle a = Reduce(x);
  double f = std::tan(a.t);
  if (a.quadrant % 2 == 0) {
    if (f == 0.0) return kNaN;  // a multiple of a half turn, exactly
    f = 1.0 / f;
  } else {
    f = -f;
  }
  return Snap(f, x, a.t, true);
}

double RealSec(double x) {
  if (IsPole(AngleInRadians(x), Pole::kOddHalfPi)) return kNaN;
  const double c = RealCos(x);
  return c == 0.0 ? kNaN : 1.0 / c;
}

double RealCsc(double x) {
  if (IsPole(AngleInRadians(x), Pole::kPi)) return kNaN;
  const double s = RealSin(x);
  return s == 0.0 ? kNaN : 1.0 / s;
}
