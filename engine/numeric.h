// Inside the engine: what the numerical methods (integral, derivative, root) share.
#pragma once

#include <cmath>
#include <limits>
#include <vector>

#include "engine/engine.h"
#include "engine/sampler_steps.h"

// Keeps the angle unit for the length of one evaluation made for a numerical method: each sample
// of an integral, a derivative or a root search is evaluated in the unit of the line, whatever an
// earlier sample met on its way, and the line goes on in that unit.
class AngleUnitKept {
 public:
  AngleUnitKept() : unit_(g_AngleMode) {}
  ~AngleUnitKept() { g_AngleMode = unit_; }
  AngleUnitKept(const AngleUnitKept&) = delete;
  AngleUnitKept& operator=(const AngleUnitKept&) = delete;

 private:
  int unit_;
};

// A fixed sequence of moves up and down, for the nudged runs that show how far rounding moves a
// numerical result: a seed gives the same moves every time, so a result never changes from one
// evaluation to the next. Seed 0 moves nothing.
class NudgeSequence {
 public:
  explicit NudgeSequence(unsigned seed) : state_(seed) {}
  // x moved by a unit in its last place toward `low` or `high`, unless that leaves (low, high).
  double MoveAbscissa(double x, double low, double high) {
    if (state_ == 0) return x;
    const double moved = std::nextafter(x, Up() ? high : low);
    return low < moved && moved < high ? moved : x;
  }
  // v moved by about a unit in its last place.
  double MoveValue(double v) {
    if (state_ == 0) return v;
    return v * (1.0 + (Up() ? 1.0 : -1.0) * std::numeric_limits<double>::epsilon());
  }

 private:
  bool Up() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return (state_ & 1u) != 0;
  }
  unsigned state_;
};

// The digits the calculator shows of a result.
constexpr int SHOWN_DIGITS = 15;

// `value` with the digits an absolute error estimate `error` supports: rounded (in decimal) to the
// last place that the error leaves right to half a unit (all SHOWN_DIGITS where it leaves the last
// of them right to a unit, as any result's last digit is), and to SHOWN_DIGITS at most, so that the
// text shown carries no digit the estimate does not back and later arithmetic meets no noise
// below the shown digits. Fewer than `leastDigits` digits are too few to trust: false. A value that
// keeps no digit is 0 when the error is negligible against `scale`, the size of the terms the value
// was formed from (a zero integral of a sizeable integrand); otherwise, and for a value or error
// that is not a finite number, false: the value says nothing.
bool RoundToSupportedDigits(double value, double error, double scale, int leastDigits, double* shown);

// The derivative the rules give over a formula's compiled steps at x: its value and the size of
// the terms it was summed from.
struct RuleSlope {
  double slope;
  double magnitude;
};
// The derivative of the formula whose flat steps are `steps` (CompiledFlatSteps), with respect to
// the bound variable at x, by the rules of each step; false where a step has no rule there (see
// numeric_derivative_rules.cpp), leaving the derivative to differences. A nonzero `nudgeSeed`
// moves every step's value and derivative by about a unit of their last place, up or down by a fixed
// sequence that the seed starts: how far that moves the result shows what rounding along the way
// leaves of it.
bool DeriveCompiledSteps(const std::vector<SamplerStep>& steps, double x, unsigned nudgeSeed, RuleSlope* slope);
