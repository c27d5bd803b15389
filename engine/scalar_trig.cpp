// Handlers of the trigonometric functions and their inverses. Real arguments and results are in
// the angle unit g_AngleMode; a complex argument (or a complex result of an inverse) switches the
// unit to radians for the rest of the evaluation, and the display shows that switch.
#include <cmath>

#include "engine/complex.h"
#include "engine/scalar.h"

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kRadiansPerGrad = 0.015707963267948967;
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kGradsPerRadian = 63.66197723675814;
constexpr double kTwoOverPi = 0.6366197723675814;
constexpr double kOneOverPi = 0.3183098861837907;

enum class Pole { kNone, kOddHalfPi, kPi };

struct AngleFunction {
  COMPLEX_STRUCT (*f)(COMPLEX_STRUCT);
  int errorCode;
  Pole pole;
  bool rounded;  // real part rounded to 12 decimals, so sin 180 in degrees is exactly 0
};

// Whether |t| (radians) is a multiple of pi/2 (odd ones only) or of pi, to 13 decimals of the
// quotient. Quotients beyond the 32-bit range are never poles.
bool IsPole(double t, Pole pole) {
  const double q = std::fabs(t) * (pole == Pole::kPi ? kOneOverPi : kTwoOverPi);
  const double nearest = RoundToDecimalPlaces(q, 0);
  if (!(nearest >= -2147483648.0 && nearest <= 2147483647.0)) return false;
  const std::int32_t k = static_cast<std::int32_t>(nearest);
  if (RoundToDecimalPlaces(q, 13) != static_cast<double>(k)) return false;
  return pole == Pole::kPi || k % 2 != 0;
}

// An angle in the unit g_AngleMode, in radians.
double ToRadians(double angle) {
  if (g_AngleMode == ANGLE_DEG) return angle * kRadiansPerDegree;
  if (g_AngleMode == ANGLE_GRAD) return angle * kRadiansPerGrad;
  return angle;
}

void ApplyAngleFunction(COMPLEX_STRUCT* stack, int* count, int frameBase, const AngleFunction& fn) {
  if (!HasOperands(count, frameBase, 1)) return;
  COMPLEX_STRUCT z = PopOperand(stack, count);
  if (z.im != 0.0) g_AngleMode = ANGLE_RAD;
  z.re = ToRadians(z.re);
  if (fn.pole != Pole::kNone && z.im == 0.0 && IsPole(z.re, fn.pole)) {
    g_ErrorCode = fn.errorCode;
    return;
  }
  COMPLEX_STRUCT r = fn.f(z);
  if (std::isnan(r.re) || std::isnan(r.im)) {
    g_ErrorCode = fn.errorCode;
    return;
  }
  if (fn.rounded) r.re = RoundTo12Decimals(r.re);
  PushResult(stack, count, r);
}

// Real arguments whose inverse is a whole number of degrees that its value in radians, times
// degrees per radian, misses by a unit (0, 45, 90 and 180 come out exact). No other real argument
// has a rational inverse in degrees: the only rational sines and cosines of rational angles are
// 0, +-1/2 and +-1, and the only rational tangents 0 and +-1.
struct WholeDegrees {
  double argument;
  double degrees;
};
constexpr WholeDegrees kArcsinDegrees[] = {{0.5, 30}, {-0.5, -30}};
constexpr WholeDegrees kArccosDegrees[] = {{0.5, 60}, {-0.5, 120}};
constexpr WholeDegrees kArcsecDegrees[] = {{2, 60}, {-2, 120}};
constexpr WholeDegrees kArccscDegrees[] = {{2, 30}, {-2, -30}};

struct InverseFunction {
  COMPLEX_STRUCT (*f)(COMPLEX_STRUCT);
  int errorCode;
  // The unit changes when the result is complex (asin, asec, acsc); otherwise when the argument
  // is (acos, atan, acot).
  bool switchOnResult;
  const WholeDegrees* whole;  // two entries, or null
};

// A real part in radians, in the unit g_AngleMode; `whole` (two entries, or null) gives the
// arguments whose value is a whole number of degrees.
double InverseInUnit(double radians, double argument, const WholeDegrees* whole) {
  if (g_AngleMode != ANGLE_DEG && g_AngleMode != ANGLE_GRAD) return radians;
  for (int k = 0; whole != nullptr && k < 2; ++k) {
    if (argument != whole[k].argument) continue;
    // A grad is 9/10 of a degree; ten times a whole number of degrees is exact.
    return g_AngleMode == ANGLE_DEG ? whole[k].degrees : whole[k].degrees * 10.0 / 9.0;
  }
  return radians * (g_AngleMode == ANGLE_DEG ? kDegreesPerRadian : kGradsPerRadian);
}

void ApplyInverseFunction(COMPLEX_STRUCT* stack, int* count, int frameBase, const InverseFunction& fn) {
  if (!HasOperands(count, frameBase, 1)) return;
  const COMPLEX_STRUCT z = PopOperand(stack, count);
  COMPLEX_STRUCT r = fn.f(z);
  if (std::isnan(r.re) || std::isnan(r.im)) {
    g_ErrorCode = fn.errorCode;
    return;
  }
  if ((fn.switchOnResult ? r.im : z.im) != 0.0) g_AngleMode = ANGLE_RAD;
  const bool real = z.im == 0.0 && r.im == 0.0;
  r.re = InverseInUnit(r.re, z.re, real ? fn.whole : nullptr);
  PushResult(stack, count, r);
}

}  // namespace

void HandleSin(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  ApplyAngleFunction(stack, count, frameBase, {ComplexSin, -19, Pole::kNone, true});
}
void HandleCos(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  ApplyAngleFunction(stack, count, frameBase, {ComplexCos, -20, Pole::kNone, true});
}
void HandleTan(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  ApplyAngleFunction(stack, count, frameBase, {ComplexTan, -21, Pole::kOddHalfPi, true});
}
void HandleCtan(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  ApplyAngleFunction(stack, count, frameBase, {ComplexCot, -22, Pole::kNone, false});
}
void HandleSec(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  ApplyAngleFunction(stack, count, frameBase, {ComplexSec, -27, Pole::kOddHalfPi, true});
}
void HandleCsc(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  ApplyAngleFunction(stack, count, frameBase, {ComplexCsc, -28, Pole::kPi, true});
}

void HandleAsin(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  ApplyInverseFunction(stack, count, frameBase, {ComplexAsin, -3, true, kArcsinDegrees});
}
void HandleAcos(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  ApplyInverseFunction(stack, count, frameBase, {ComplexAcos, -2, false, kArccosDegrees});
}
void HandleAtan(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  ApplyInverseFunction(stack, count, frameBase, {ComplexAtan, -17, false, nullptr});
}
void HandleAcot(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  ApplyInverseFunction(stack, count, frameBase, {ComplexAcot, -18, false, nullptr});
}
void HandleAsec(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  ApplyInverseFunction(stack, count, frameBase, {ComplexAsec, -31, true, kArcsecDegrees});
}
void HandleAcsc(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  ApplyInverseFunction(stack, count, frameBase, {ComplexAcsc, -32, true, kArccscDegrees});
}

// A real argument takes the complex functions' real branch (ComplexSin and ComplexCos of a real z
// are the runtime's sin and cos), so these are the handlers' values without the stack.
double RealSin(double x) { return RoundTo12Decimals(std::sin(ToRadians(x))); }
double RealCos(double x) { return RoundTo12Decimals(std::cos(ToRadians(x))); }

double RealTan(double x) {
  const double t = ToRadians(x);
  if (IsPole(t, Pole::kOddHalfPi)) return std::nan("");
  const COMPLEX_STRUCT r = ComplexTan({t, 0.0});
  if (std::isnan(r.re) || std::isnan(r.im)) return std::nan("");
  return RoundTo12Decimals(r.re);
}
