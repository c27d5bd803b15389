// Derivatives of the bound expression: by the rules over its compiled steps where they reach
// (numeric_derivative_rules.cpp), else from differences over a shrinking step, extrapolated to a
// zero step (Ridders' method). Either way the result keeps only the digits its error estimate
// supports.
//
// The differences are central where the expression has values on both sides of x; near the edge of
// its domain the step first shrinks until both sides lie inside, and at the edge itself only the
// side inside is used. Central differences have errors in even powers of the step, one-sided ones
// in every power; each halving of the step adds a row to the table that removes one more of them,
// and the entry where neighbouring entries agree best is the result, their disagreement its error.
#include <algorithm>
#include <iterator>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/engine.h"
#include "engine/numeric.h"
#include "engine/numeric_work.h"
#include "engine/sampler.h"

namespace {

constexpr int kNoDerivative = -55;  // "Infinite result": the differences grow without bound
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
constexpr double kInfinite = std::numeric_limits<double>::infinity();
// The rules' own rounding, in units of the size of the terms a derivative is summed from.
constexpr double kRuleRounding = kEpsilon;
// The first step, relative to |x| (to 1 at 0), and how many times it is halved at most: down to
// about 1e-10 of it, where rounding has long swamped the differences.
constexpr double kFirstStep = 0.125;
constexpr int kRows = 36;
// The rounding of a difference of two values, in units of their size over the step: a unit in the
// last place of each, times what the extrapolation makes of it.
constexpr double kDifferenceRounding = 2 * kEpsilon;
// Halvings of the step in search of one whose two sides lie inside the domain.
constexpr int kMostProbes = 64;
// Differences that settle on fewer digits than this do not settle: they grow without bound (a
// vertical tangent at the edge of the domain), jump, or are rounding noise, among whose many
// entries a few agree by chance.
constexpr int kLeastDifferenceDigits = 6;
// A derivative by the rules that moves in its third digit when its steps move by a unit of their
// last place is noise too (the tangent of an angle whose rounding exceeds a turn).
constexpr int kLeastRuleDigits = 3;
// The nudged runs of the rules (DeriveCompiledSteps) that judge their rounding. Moves of a few
// units in the last place are the rounding every value carries, which the last shown digit
// absorbs; larger ones show a derivative that its steps' rounding spoils. (Tried over thousands of
// random formulas against exact derivatives: this keeps every digit shown right and the last
// digit where the old rules had it right, where a stricter judge drops it.)
constexpr unsigned kNudgeSeeds[4] = {0x9E3779B9u, 0x7F4A7C15u, 0x85EBCA6Bu, 0xC2B2AE35u};
constexpr double kUsualMove = 16 * kEpsilon;

// The bound expression at x; false when it has no real value there.
bool ValueAt(double x, double* value) {
  g_ErrorCode = 0;
  *value = EvaluateBoundAt(x);
  return g_ErrorCode == 0 && std::isfinite(*value);
}

struct Estimate {
  double value;
  double error;
  double scale;  // the size of the values the differences start from, over their step
};

// The table of differences from the step h0 down, on both sides (side 0) or on one (side +1 or
// -1); fx is the value at x. A step where the expression has no value (a domain that rounding
// frays, as x/x a unit above 1 under an arcsine) starts the table afresh below it. `nudge` moves
// the points by a unit of their last place.
Estimate Extrapolate(double x, double fx, double h0, int side, NudgeSequence nudge) {
  // Each column removes the next power of the step: h^2, h^4, ... for central differences.
  const double ratio = side == 0 ? 4.0 : 2.0;
  std::vector<double> row;
  std::vector<double> previousRow;
  std::vector<double> rowBefore;  // the one before previousRow
  Estimate best{0.0, kInfinite, 0.0};
  double h = h0;
  for (int i = 0; i < kRows; ++i, h *= 0.5) {
    // The points as doubles and the true distance between them.
    const double high = side >= 0 ? nudge.MoveAbscissa(x + h, x, kInfinite) : x;
    const double low = side <= 0 ? nudge.MoveAbscissa(x - h, -kInfinite, x) : x;
    double fHigh = fx, fLow = fx;
    const bool valued = (high == x || ValueAt(high, &fHigh)) && (low == x || ValueAt(low, &fLow));
    const double width = high - low;
    const double difference = (fHigh - fLow) / width;
    if (!valued || !(width > 0) || !std::isfinite(difference)) {
      previousRow.clear();
      rowBefore.clear();
      continue;
    }
    const double scale = (std::fabs(fHigh) + std::fabs(fLow)) / width;
    if (best.scale == 0.0) best.scale = scale;
    // The rounding of the two values, which moves the difference alike from row to row where
    // they lie on the doubles' grid as a straight line would: no comparison of entries shows it.
    const double rounding = kDifferenceRounding * scale;
    row.assign(1, difference);
    double factor = ratio;
    for (std::size_t j = 1; j <= previousRow.size(); ++j, factor *= ratio) {
      row.push_back((row[j - 1] * factor - previousRow[j - 1]) / (factor - 1.0));
      // Against the entries it was made from, and the one two rows up in its own column: where
      // rounding makes the values jump, two entries may agree by chance, three seldom do.
      double error = std::max(std::fabs(row[j] - row[j - 1]), std::fabs(row[j] - previousRow[j - 1]));
      if (j < rowBefore.size()) error = std::max(error, std::fabs(row[j] - rowBefore[j]));
      error += rounding;
      if (error <= best.error) best = {row[j], error, best.scale};
    }
    // Once the estimate is good and the diagonal drifts away from it, rounding has taken over.
    if (row.size() > 1 && best.error <= 1e-12 * std::fabs(best.value) &&
        std::fabs(row.back() - previousRow.back()) >= 2.0 * best.error) {
      break;
    }
    rowBefore.swap(previousRow);
    previousRow.swap(row);
  }
  return best;
}

enum class RuleOutcome { kShown, kNoDigit, kNoRule };

// The derivative by the rules over the compiled form of the bound expression, which has just been
// evaluated at x. Where they hold at x and at every nudged run they give the derivative, or show
// that rounding leaves it no digit (differences, made of the same values, would fare no better);
// where they do not, and at a point so close to an edge that a nudged run leaves them (a value
// moved past 1 under an arcsine, a base below 0), the differences judge it.
RuleOutcome SlopeByRules(double x, double* shown) {
  const std::vector<SamplerStep>* steps = CompiledFlatSteps();
  RuleSlope rule;
  if (steps == nullptr || !SpendNumericEvaluations(1 + std::size(kNudgeSeeds)) ||
      !DeriveCompiledSteps(*steps, x, 0, &rule)) {
    return RuleOutcome::kNoRule;
  }
  double moved = 0.0;
  // The size of the terms, also as the nudged runs see it: a term that is 0 only in the unnudged
  // run ((x*x-x^2)^2) has no size there.
  double magnitude = rule.magnitude;
  for (unsigned seed : kNudgeSeeds) {
    RuleSlope nudged;
    if (!DeriveCompiledSteps(*steps, x, seed, &nudged)) return RuleOutcome::kNoRule;
    moved = std::max(moved, std::fabs(nudged.slope - rule.slope));
    magnitude = std::max(magnitude, nudged.magnitude);
  }
  double error = kRuleRounding * magnitude;
  if (moved > kUsualMove * std::fabs(rule.slope)) error += moved;
  return RoundToSupportedDigits(rule.slope, error, magnitude, kLeastRuleDigits, shown) ? RuleOutcome::kShown
                                                                                       : RuleOutcome::kNoDigit;
}

}  // namespace

double DerivativeNumeric(double x) {
  double fx;
  if (!ValueAt(x, &fx)) {
    if (g_ErrorCode == 0) g_ErrorCode = kNoDerivative;
    return 0.0;
  }
  // The largest step whose two sides both lie inside the domain; failing that, the side inside.
  double h = kFirstStep * (x != 0 ? std::fabs(x) : 1.0);
  double oneSidedStep = 0.0;
  int side = 0;
  bool central = false;
  for (int probe = 0; probe < kMostProbes && x + h != x; ++probe, h *= 0.5) {
    double value;
    const bool high = ValueAt(x + h, &value);
    const bool low = ValueAt(x - h, &value);
    if (high && low) {
      central = true;
      break;
    }
    if (side == 0 && (high || low)) {
      side = high ? 1 : -1;
      oneSidedStep = h;
    }
  }
  if (!central && side == 0) {
    g_ErrorCode = kNoDerivative;
    return 0.0;
  }
  // Once as the points fall, once with each moved by a unit of its last place: where the values
  // hang on the last bits of their abscissae (an angle far from 0 under a tangent near its pole)
  // the two tables differ, though each may settle well.
  const double step = central ? h : oneSidedStep;
  const int sides = central ? 0 : side;
  Estimate e = Extrapolate(x, fx, step, sides, NudgeSequence(0));
  const Estimate nudged = Extrapolate(x, fx, step, sides, NudgeSequence(kNudgeSeeds[0]));
  e.error = std::max(e.error, nudged.error) + std::fabs(nudged.value - e.value);
  g_ErrorCode = 0;
  double shown;
  if (!RoundToSupportedDigits(e.value, e.error, e.scale, kLeastDifferenceDigits, &shown)) {
    g_ErrorCode = kNoDerivative;
    return 0.0;
  }
  return shown;
}

double DerivativeByRules(const wchar_t* expression, const wchar_t* variable, double x) {
  if (g_ErrorCode != 0) return 0.0;
  g_BoundExpression = expression;
  g_BoundVariable = variable;
  EvaluateBoundAt(x);
  if (g_ErrorCode != 0) return 0.0;
  double shown;
  switch (SlopeByRules(x, &shown)) {
    case RuleOutcome::kShown:
      return shown;
    case RuleOutcome::kNoDigit:
      g_ErrorCode = kNoDerivative;
      return 0.0;
    default:
      return DerivativeNumeric(x);
  }
}
