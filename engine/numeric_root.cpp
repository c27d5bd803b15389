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

}  // namespace

double FindRootBisection(double a, double b, RealFunction f) {
  if (std::fabs(f(a)) < kRootTolerance) return a;
  if (std::fabs(f(b)) < kRootTolerance) return b;
  double fa = f(a);
  double fb = f(b);

  double m = a;
  for (int halving = 0; halving < kMaxHalvings; ++halving) {
    m = (a + b) * 0.5;
    g_ErrorCode = 0;
    const double fm = f(m);
    if (g_ErrorCode != 0 || std::fabs(fm) < kRootTolerance) return m;
    if (std::isnan(fm)) {
      g_ErrorCode = kRootNotFound;
      return m;
    }
    const double oldA = a;
    const double oldB = b;
    if (fm * fb > 0) {
      b = m;
      fb = fm;
    } else if (fm * fa > 0) {
      a = m;
      fa = fm;
    }
    // Far from the origin the bracket can reach neighbouring doubles (or, without a change of
    // sign, stop moving) while |f| stays above the tolerance: the best abscissa is then an end.
    if (a == oldA && b == oldB) return std::fabs(fb) < std::fabs(fa) ? b : a;
    if (!(std::fabs(b - a) > kBracketWidth)) return m;
  }
  g_ErrorCode = kRootNotFound;
  return m;
}
