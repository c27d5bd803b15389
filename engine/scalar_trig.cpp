// Handlers of the trigonometric functions and their inverses. Arguments and results, real or
// complex, are in the angle unit g_AngleMode, which no evaluation changes: sin(30 + i) in degrees is
// the sine of 30 + i degrees, and asin 2 in degrees is 90 - 75.456i degrees, whose sine is 2 again.
#include <cmath>

#include "engine/complex.h"
#include "engine/scalar.h"

namespace {

// Which factor of the real part of a complex value is the sine or cosine of the real part of the
// argument: where that factor is 0 within the argument's rounding, the real part is 0 (cos(pi/2 + i)
// is -1.1752011936438014i).
enum class RealFactor { kNone, kSin, kCos, kSinOrCos };

struct AngleFunction {
  COMPLEX_STRUCT (*f)(COMPLEX_STRUCT);  // of a complex argument, in radians
  // Of a real argument in the unit g_AngleMode, not a number at a pole.
  double (*real)(double);
  int errorCode;
  RealFactor factor;
  // The imaginary part pushed with a real value: the reciprocal forms give a complex
  // reciprocal's -0, which later decides the side of a branch cut (ln(sec 180) is -pi i).
  double realImaginaryPart;
};

bool FactorVanishes(RealFactor factor, double x) {
  switch (factor) {
    case RealFactor::kSin: return RealSin(x) == 0.0;
    case RealFactor::kCos: return RealCos(x) == 0.0;
    case RealFactor::kSinOrCos: return RealSin(x) == 0.0 || RealCos(x) == 0.0;
    default: return false;
  }
}

void ApplyAngleFunction(COMPLEX_STRUCT* stack, int* count, int frameBase, const AngleFunction& fn) {
  if (!HasOperands(count, frameBase, 1)) return;
  const COMPLEX_STRUCT z = PopOperand(stack, count);
  if (z.im == 0.0) {
    const double v = fn.real(z.re);
    if (std::isnan(v)) {
      g_ErrorCode = fn.errorCode;
      return;
    }
    PushResult(stack, count, {v, fn.realImaginaryPart});
    return;
  }
  COMPLEX_STRUCT r = fn.f({TurnReducedRadians(z.re), AngleInRadians(z.im)});
  if (std::isnan(r.re) || std::isnan(r.im)) {
    g_ErrorCode = fn.errorCode;
    return;
  }
  if (FactorVanishes(fn.factor, z.re)) r.re = 0.0;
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
  return RadiansInUnit(radians);
}

void ApplyInverseFunction(COMPLEX_STRUCT* stack, int* count, int frameBase, const InverseFunction& fn) {
  if (!HasOperands(count, frameBase, 1)) return;
  const COMPLEX_STRUCT z = PopOperand(stack, count);
  COMPLEX_STRUCT r = fn.f(z);
  if (std::isnan(r.re) || std::isnan(r.im)) {
    g_ErrorCode = fn.errorCode;
    return;
  }
  const bool real = z.im == 0.0 && r.im == 0.0;
  r.re = InverseInUnit(r.re, z.re, real ? fn.whole : nullptr);
  r.im = RadiansInUnit(r.im);
  PushResult(stack, count, r);
}

}  // namespace

void HandleSin(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  ApplyAngleFunction(stack, count, frameBase, {ComplexSin, RealSin, -19, RealFactor::kSin, 0.0});
}
void HandleCos(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  ApplyAngleFunction(stack, count, frameBase, {ComplexCos, RealCos, -20, RealFactor::kCos, 0.0});
}
void HandleTan(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  ApplyAngleFunction(stack, count, frameBase, {ComplexTan, RealTan, -21, RealFactor::kSinOrCos, 0.0});
}
void HandleCtan(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  ApplyAngleFunction(stack, count, frameBase, {ComplexCot, RealCot, -22, RealFactor::kNone, -0.0});
}
void HandleSec(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  ApplyAngleFunction(stack, count, frameBase, {ComplexSec, RealSec, -27, RealFactor::kCos, -0.0});
}
void HandleCsc(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  ApplyAngleFunction(stack, count, frameBase, {ComplexCsc, RealCsc, -28, RealFactor::kSin, -0.0});
}

void HandleAsin(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  ApplyInverseFunction(stack, count, frameBase, {ComplexAsin, -3, kArcsinDegrees});
}
void HandleAcos(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  ApplyInverseFunction(stack, count, frameBase, {ComplexAcos, -2, kArccosDegrees});
}
void HandleAtan(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  ApplyInverseFunction(stack, count, frameBase, {ComplexAtan, -17, nullptr});
}
void HandleAcot(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  ApplyInverseFunction(stack, count, frameBase, {ComplexAcot, -18, nullptr});
}
void HandleAsec(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  ApplyInverseFunction(stack, count, frameBase, {ComplexAsec, -31, kArcsecDegrees});
}
void HandleAcsc(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  ApplyInverseFunction(stack, count, frameBase, {ComplexAcsc, -32, kArccscDegrees});
}
