// The derivative by rules: the compiled steps of the expression run once more at x, each value
// carrying its derivative with respect to the variable. Every step's value is the handler's own,
// so the values are those of the evaluation; its derivative follows from the operands' by the sum,
// product, quotient, power and root rules and the chain rule with the derivative of each function
// the engine knows, in the user's angle unit (sin x in degrees has the slope cos x times pi/180).
// The result is exact up to the rounding of a few operations, where differences of step sizes
// keep about two thirds of the digits. Each value also carries the size of the terms its
// derivative was summed from: the derivative of sin(x)^2+cos(x)^2 is 2 sin cos - 2 cos sin, and
// what is left of that difference is rounding, which the size tells.
//
// The rules cover real values only: a step whose value is complex, an integer operator (factorial,
// bit logic, remainder, shifts) whose operand varies with the variable, or a rule that has no
// finite value at x (a power of a negative base by a varying exponent, the slope of a square root
// at 0) leaves the derivative to the differences of numeric_derivative.cpp.
#include <cmath>
#include <vector>

#include "engine/numeric.h"
#include "engine/scalar.h"

namespace {

constexpr double kLn10 = 2.302585092994046;

struct Dual {
  double value;
  double slope;      // the derivative with respect to the variable
  double magnitude;  // the size of the terms the slope was summed from: at least |slope|
};

// The slope of a function of one operand v (slope u) whose value is r, as a factor of u; false
// where the handler has no rule here.
bool UnarySlope(ScalarOperatorHandler h, double v, double r, double* factor) {
  const double unit = AngleInRadians(1.0);  // radians per unit of angle
  const double rootOfOneMinusSquare = std::sqrt((1.0 - v) * (1.0 + v));
  const double rootOfSquareMinusOne = std::sqrt((v - 1.0) * (v + 1.0));
  if (h == HandleMinus) *factor = -1.0;
  else if (h == HandlePercent) *factor = 0.01;
  else if (h == HandleSqrt) *factor = 0.5 / r;
  else if (h == HandleLn) *factor = 1.0 / v;
  else if (h == HandleLog) *factor = 1.0 / (v * kLn10);
  else if (h == HandleExp) *factor = r;
  else if (h == HandleSin) *factor = RealCos(v) * unit;
  else if (h == HandleCos) *factor = -RealSin(v) * unit;
  else if (h == HandleTan) *factor = (1.0 + r * r) * unit;
  else if (h == HandleCtan) *factor = -(1.0 + r * r) * unit;
  else if (h == HandleSec) *factor = r * RealTan(v) * unit;
  else if (h == HandleCsc) *factor = -r * RealCot(v) * unit;
  else if (h == HandleAsin) *factor = 1.0 / (unit * rootOfOneMinusSquare);
  else if (h == HandleAcos) *factor = -1.0 / (unit * rootOfOneMinusSquare);
  else if (h == HandleAtan) *factor = 1.0 / (unit * (1.0 + v * v));
  else if (h == HandleAcot) *factor = -1.0 / (unit * (1.0 + v * v));
  else if (h == HandleAsec) *factor = 1.0 / (unit * std::fabs(v) * rootOfSquareMinusOne);
  else if (h == HandleAcsc) *factor = -1.0 / (unit * std::fabs(v) * rootOfSquareMinusOne);
  else if (h == HandleSinh) *factor = std::cosh(v);
  else if (h == HandleCosh) *factor = std::sinh(v);
  else if (h == HandleTanh) *factor = 1.0 / (std::cosh(v) * std::cosh(v));
  else if (h == HandleCtanh) *factor = -1.0 / (std::sinh(v) * std::sinh(v));
  else if (h == HandleSech) *factor = -r * std::tanh(v);
  else if (h == HandleCsch) *factor = -r / std::tanh(v);
  else if (h == HandleAsinh) *factor = 1.0 / std::hypot(v, 1.0);
  else if (h == HandleAcosh) *factor = 1.0 / rootOfSquareMinusOne;
  else if (h == HandleAtanh || h == HandleAcoth) *factor = 1.0 / ((1.0 - v) * (1.0 + v));
  else if (h == HandleAsech) *factor = -1.0 / (v * rootOfOneMinusSquare);
  else if (h == HandleAcsch) *factor = -1.0 / (std::fabs(v) * std::hypot(v, 1.0));
  else return false;
  return true;
}

// r = a ^ e, with the slopes of a and e.
bool PowerSlope(const Dual& a, const Dual& e, double r, Dual* out) {
  if (e.slope == 0.0) {
    // A constant exponent: e a^(e-1) a'; a zero exponent gives the constant 1.
    const double factor = e.value == 0.0 ? 0.0 : e.value * std::pow(a.value, e.value - 1.0);
    *out = {r, factor * a.slope, std::fabs(factor) * a.magnitude};
    return true;
  }
  if (!(a.value > 0.0)) return false;
  const double logBase = std::log(a.value);
  *out = {r, r * (e.slope * logBase + e.value * a.slope / a.value),
          std::fabs(r) * (e.magnitude * std::fabs(logBase) + std::fabs(e.value) * a.magnitude / a.value)};
  return true;
}

// r = the n-th root of a.
bool RootSlope(const Dual& n, const Dual& a, double r, Dual* out) {
  if (n.slope == 0.0) {
    const double factor = r / (n.value * a.value);
    *out = {r, factor * a.slope, std::fabs(factor) * a.magnitude};
    return true;
  }
  if (!(a.value > 0.0)) return false;
  const double logRadicand = std::log(a.value);
  const double radicandFactor = r / (n.value * a.value);
  const double degreeFactor = -r * logRadicand / (n.value * n.value);
  *out = {r, radicandFactor * a.slope + degreeFactor * n.slope,
          std::fabs(radicandFactor) * a.magnitude + std::fabs(degreeFactor) * n.magnitude};
  return true;
}

bool BinarySlope(ScalarOperatorHandler h, const Dual& a, const Dual& b, double r, Dual* out) {
  if (h == HandleAdd) {
    *out = {r, a.slope + b.slope, a.magnitude + b.magnitude};
  } else if (h == HandleMinus) {
    *out = {r, a.slope - b.slope, a.magnitude + b.magnitude};
  } else if (h == HandleMultiply) {
    *out = {r, a.slope * b.value + a.value * b.slope,
            a.magnitude * std::fabs(b.value) + std::fabs(a.value) * b.magnitude};
  } else if (h == HandleDivide) {
    *out = {r, (a.slope - r * b.slope) / b.value, (a.magnitude + std::fabs(r) * b.magnitude) / std::fabs(b.value)};
  } else if (h == HandlePower) {
    return PowerSlope(a, b, r, out);
  } else if (h == HandleRoot) {
    return RootSlope(a, b, r, out);
  } else if (h == HandleIroot) {
    return RootSlope(b, a, r, out);
  } else if (h == HandleIexp) {
    // a x 10^b
    const double scale = a.magnitude == 0.0 ? 0.0 : std::pow(10.0, b.value);
    *out = {r, a.slope * scale + r * kLn10 * b.slope, a.magnitude * scale + std::fabs(r) * kLn10 * b.magnitude};
  } else {
    return false;
  }
  return true;
}

}  // namespace

bool DeriveCompiledSteps(const std::vector<SamplerStep>& steps, double x, unsigned nudgeSeed, RuleSlope* slope) {
  AngleUnitKept unit;
  NudgeSequence nudge(nudgeSeed);
  // A run never holds more values than it has steps.
  const int size = static_cast<int>(steps.size()) + 1;
  std::vector<COMPLEX_STRUCT> stack(size);
  std::vector<Dual> duals(size);
  int count = 0;
  auto push = [&](COMPLEX_STRUCT value, double derivative) {
    if (count == size) return false;
    stack[count] = value;
    duals[count] = {value.re, derivative, std::fabs(derivative)};
    ++count;
    return value.im == 0.0;
  };
  for (const SamplerStep& step : steps) {
    switch (step.kind) {
      case SamplerStep::CONSTANT:
        if (!push(step.value, 0.0)) return false;
        continue;
      case SamplerStep::VARIABLE:
        if (!push({x, 0.0}, 1.0)) return false;
        continue;
      case SamplerStep::SLOT: {
        const CALC_VALUE_STRUCT& slot = g_Variables[step.slot];
        if (slot.type == VALUE_MATRIX || !push({slot.re, slot.im}, 0.0)) return false;
        continue;
      }
      case SamplerStep::DIVIDE_BY_CONSTANT:
      case SamplerStep::POWER_OF_CONSTANT:
        // The constant and its sign, as unfused steps.
        if (!push(step.value, 0.0)) return false;
        break;
      case SamplerStep::NAN_CONSTANT:
      case SamplerStep::UNKNOWN_NAME:
      case SamplerStep::OPEN:
      case SamplerStep::CLOSE:
        return false;
      default:
        break;
    }
    // An operator over the values above its frame: the handler's value, the rule's slope.
    const int before = count;
    const Dual right = count >= 1 ? duals[count - 1] : Dual{};
    const Dual left = count >= 2 ? duals[count - 2] : Dual{};
    step.op->handler(stack.data(), &count, step.frameBase);
    if (g_ErrorCode != 0 || count < 1) return false;
    const COMPLEX_STRUCT r = stack[count - 1];
    if (r.im != 0.0) return false;
    Dual out{r.re, 0.0, 0.0};
    const int operands = before - count + 1;
    const ScalarOperatorHandler h = step.op->handler;
    // A constant operand (no terms at all) needs no rule: a factorial of a constant is constant.
    if (operands == 1) {
      double factor;
      if (right.magnitude != 0.0) {
        if (!UnarySlope(h, right.value, r.re, &factor)) return false;
        out = {r.re, factor * right.slope, std::fabs(factor) * right.magnitude};
      }
    } else if (operands == 2) {
      if ((left.magnitude != 0.0 || right.magnitude != 0.0) && !BinarySlope(h, left, right, r.re, &out)) return false;
    } else {
      return false;
    }
    if (!std::isfinite(out.slope) || !std::isfinite(out.magnitude)) return false;
    // What varies with the variable, and the rounded values of constant parts (2.1/1.97); whole
    // constants are exact and stay so (a whole exponent of a negative base must stay whole).
    if (out.magnitude != 0.0 || out.value != std::trunc(out.value)) {
      stack[count - 1].re = out.value = nudge.MoveValue(out.value);
      out.slope = nudge.MoveValue(out.slope);
    }
    duals[count - 1] = out;
  }
  if (count != 1) return false;
  *slope = {duals[0].slope, duals[0].magnitude};
  return true;
}
