// Root finding by bisection, shared by "fnRoot" and the rate search of the finance functions.
#include <cmath>

#include "engine/engine.h"

namespace {

constexpr double kRootTolerance = 1e-12;
constexpr double kBracketWidth = 1e-14;
constexpr int kRootNotFound = -12;
// Halving a bracket of doubles reaches neighbouring values in well under 2200 steps; the cap only
// guards against a function that keeps the loop from ever narrowing.
constexpr int kMaxHalvings = 4096;

// Whether x and y are both positive or both negative: x y > 0 without the product, which
// underflows to 0 for two small values.
bool SameSign(double x, double y) { return (x > 0 && y > 0) || (x < 0 && y < 0); }

enum class HalvingEnd { kNearZero, kError, kNotANumber, kNarrow, kStuck, kTooMany };

struct Halving {
  RootBracket bracket;
  double midpoint;
  HalvingEnd end;
};

// Halves the bracket, replacing the end where f has the midpoint's sign, until f at a midpoint is 0
// or below `tolerance` in magnitude, evaluating it sets g_ErrorCode (cleared before each midpoint)
// or gives not a number, the bracket is no wider than `width`, or it stops moving: far from the
// origin the bracket can reach neighbouring doubles (or, without a change of sign, stop moving)
// while |f| stays above the tolerance.
Halving Halve(RootBracket r, RealFunction f, double tolerance, double width) {
  double m = r.a;
  for (int halving = 0; halving < kMaxHalvings; ++halving) {
    m = (r.a + r.b) * 0.5;
    g_ErrorCode = 0;
    const double fm = f(m);
    if (g_ErrorCode != 0) return {r, m, HalvingEnd::kError};
    if (fm == 0 || std::fabs(fm) < tolerance) return {{m, fm, m, fm}, m, HalvingEnd::kNearZero};
    if (std::isnan(fm)) return {r, m, HalvingEnd::kNotANumber};
    const RootBracket before = r;
    if (SameSign(fm, r.fb)) {
      r.b = m;
      r.fb = fm;
    } else if (SameSign(fm, r.fa)) {
      r.a = m;
      r.fa = fm;
    }
    if (r.a == before.a && r.b == before.b) return {r, m, HalvingEnd::kStuck};
    if (!(std::fabs(r.b - r.a) > width)) return {r, m, HalvingEnd::kNarrow};
  }
  return {r, m, HalvingEnd::kTooMany};
}

}  // namespace

double FindRootBisection(double a, double b, RealFunction f) {
  if (std::fabs(f(a)) < kRootTolerance) return a;
  if (std::fabs(f(b)) < kRootTolerance) return b;
  const double fa = f(a);
  const double fb = f(b);
  const Halving h = Halve({a, fa, b, fb}, f, kRootTolerance, kBracketWidth);
  switch (h.end) {
    case HalvingEnd::kNotANumber:
    case HalvingEnd::kTooMany:
      g_ErrorCode = kRootNotFound;
      return h.midpoint;
    case HalvingEnd::kStuck:  // the best abscissa is then an end
      return std::fabs(h.bracket.fb) < std::fabs(h.bracket.fa) ? h.bracket.b : h.bracket.a;
    default:
      return h.midpoint;
  }
}

RootBracket NarrowRootBracket(RootBracket bracket, RealFunction f) { return Halve(bracket, f, 0.0, 0.0).bracket; }
