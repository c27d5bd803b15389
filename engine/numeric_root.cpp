// Root finding in a bracket. "fnRoot" takes Brent's method, which takes the secant or inverse
// quadratic interpolation step where it lands well inside the bracket and halves the bracket
// otherwise, carried on until the bracket's ends are neighbouring doubles (or f is 0 at one of
// them): the root to the last bit the bracket allows, in a few dozen evaluations where halving
// alone takes over a hundred. The rate search of the finance functions halves its bracket down to
// neighbouring doubles: its equation is flat to within its rounding over many doubles near the
// root, and of the sign changes there the halving finds the one its rates have always given.
#include <cmath>
#include <limits>

#include "engine/engine.h"

namespace {

constexpr int kRootNotFound = -12;
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
// Every third step at the latest halves the bracket, and halving a bracket of doubles reaches
// neighbouring values in under 2200 steps; the cap only guards against a function that keeps the
// search from narrowing at all.
constexpr int kMostSteps = 8192;

// Whether x and y are both positive or both negative: x y > 0 without the product, which
// underflows to 0 for two small values.
bool SameSign(double x, double y) { return (x > 0 && y > 0) || (x < 0 && y < 0); }

// A double between x and y; x or y itself only when they are neighbours.
double Midpoint(double x, double y) {
  const double m = (x + y) * 0.5;
  return std::isfinite(m) ? m : x * 0.5 + y * 0.5;
}

bool StrictlyBetween(double v, double x, double y) { return x < y ? x < v && v < y : y < v && v < x; }

enum class SearchEnd { kRoot, kError, kNotANumber, kTooManySteps };

struct Search {
  RootBracket bracket;  // a: the best end, with the smaller |f|
  double last;          // the point evaluated last
  SearchEnd end;
};

// Narrows a bracket (f(a) and f(b) of opposite signs, or one of them 0) to neighbouring doubles.
// A point where f sets g_ErrorCode (cleared before each point) or is not a number ends the search
// with the bracket as it stands.
Search Narrow(RootBracket r, RealFunction f) {
  // b: the best end; c: the other end of the bracket; a: the best end before the last step.
  double b = r.a, fb = r.fa, c = r.b, fc = r.fb;
  double a = c, fa = fc;
  double step = c - b;      // the last step
  double stepBefore = step;  // the one before it
  constexpr double kNone = std::numeric_limits<double>::infinity();
  double widths[3] = {kNone, kNone, kNone};  // of the bracket, the last three steps
  for (int k = 0; k < kMostSteps; ++k) {
    if (std::fabs(fc) < std::fabs(fb)) {
      a = b;
      fa = fb;
      b = c;
      fb = fc;
      c = a;
      fc = fa;
    }
    if (fb == 0) return {{b, fb, b, fb}, b, SearchEnd::kRoot};
    const double middle = Midpoint(b, c);
    if (middle == b || middle == c) return {{b, fb, c, fc}, b, SearchEnd::kRoot};

    const double half = middle - b;
    const double tolerance = 2.0 * kEpsilon * std::fabs(b) + std::numeric_limits<double>::denorm_min();
    const double width = std::fabs(c - b);
    // The bracket must halve every three steps; interpolation that creeps is replaced by halving.
    const bool creeping = width > 0.5 * widths[k % 3];
    widths[k % 3] = width;
    double next = middle;
    if (!creeping && std::fabs(stepBefore) >= tolerance && std::fabs(fa) > std::fabs(fb)) {
      const double s = fb / fa;
      double p, q;
      if (a == c) {
        // Secant through the two ends.
        p = 2.0 * half * s;
        q = 1.0 - s;
      } else {
        // Inverse quadratic interpolation through a, b and c.
        const double qa = fa / fc;
        const double rb = fb / fc;
        p = s * (2.0 * half * qa * (qa - rb) - (b - a) * (rb - 1.0));
        q = (qa - 1.0) * (rb - 1.0) * (s - 1.0);
      }
      if (p > 0) q = -q;
      p = std::fabs(p);
      // Taken only where it falls well inside the bracket and shrinks faster than the step before.
      if (2.0 * p < std::fmin(3.0 * half * q - std::fabs(tolerance * q), std::fabs(stepBefore * q))) {
        stepBefore = step;
        step = p / q;
        next = b + (std::fabs(step) > tolerance ? step : (half > 0 ? tolerance : -tolerance));
        if (!StrictlyBetween(next, b, c)) next = middle;
      } else {
        stepBefore = step = half;
      }
    } else {
      stepBefore = step = half;
    }
    if (next == middle) stepBefore = step = half;

    a = b;
    fa = fb;
    b = next;
    g_ErrorCode = 0;
    fb = f(b);
    if (g_ErrorCode != 0) return {{a, fa, c, fc}, b, SearchEnd::kError};
    if (std::isnan(fb)) return {{a, fa, c, fc}, b, SearchEnd::kNotANumber};
    if (SameSign(fb, fc)) {
      // The root lies between the new point and the old best end.
      c = a;
      fc = fa;
      stepBefore = step = b - a;
    }
  }
  return {{b, fb, c, fc}, b, SearchEnd::kTooManySteps};
}

}  // namespace

double FindRootInBracket(double a, double b, RealFunction f) {
  const double fa = f(a);
  if (g_ErrorCode != 0 || fa == 0) return a;
  const double fb = f(b);
  if (g_ErrorCode != 0 || fb == 0) return b;
  if (std::isnan(fa) || std::isnan(fb)) {
    g_ErrorCode = kRootNotFound;
    return a;
  }
  // Without a change of sign there is nothing to narrow: the better end is given for the caller
  // to judge.
  if (SameSign(fa, fb)) return std::fabs(fb) < std::fabs(fa) ? b : a;
  const Search s = Narrow({a, fa, b, fb}, f);
  switch (s.end) {
    case SearchEnd::kError:
      return s.last;
    case SearchEnd::kNotANumber:
    case SearchEnd::kTooManySteps:
      g_ErrorCode = kRootNotFound;
      return s.last;
    default:
      return std::fabs(s.bracket.fb) < std::fabs(s.bracket.fa) ? s.bracket.b : s.bracket.a;
  }
}

RootBracket NarrowRootBracket(RootBracket r, RealFunction f) {
  for (int halving = 0; halving < kMostSteps; ++halving) {
    const double m = (r.a + r.b) * 0.5;
    g_ErrorCode = 0;
    const double fm = f(m);
    if (g_ErrorCode != 0 || std::isnan(fm)) return r;
    if (fm == 0) return {m, fm, m, fm};
    const RootBracket before = r;
    if (SameSign(fm, r.fb)) {
      r.b = m;
      r.fb = fm;
    } else if (SameSign(fm, r.fa)) {
      r.a = m;
      r.fa = fm;
    }
    if (r.a == before.a && r.b == before.b) return r;
  }
  return r;
}
