// Derivatives of the bound expression: a central difference that retreats from the edge of the
// expression's domain, and the sum, product, quotient, root and power rules applied to the text
// with numeric derivatives at the leaves.
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/engine.h"

namespace {

constexpr double kDifferenceStep = 1e-6;
constexpr double kEdgeWidth = 1e-10;
constexpr int kInfiniteResult = -55;
// Texts with hundreds of split points would take hours even with every piece derived once; past
// this many characters of evaluated pieces (about a second of work) the derivative is refused as
// out of range.
constexpr long kMaxEvaluatedCharacters = 5000000;

// The nearest point toward `bad` (a point outside the domain) where the bound expression still
// evaluates, to within kEdgeWidth of the edge; `good` evaluates.
double NarrowToDomainEdge(double good, double bad) {
  // Each halving gains a bit; far from the origin neighbouring doubles may lie further apart than
  // the edge width, so the halvings are counted as well.
  for (int halving = 0; halving < 128 && std::fabs(bad - good) > kEdgeWidth; ++halving) {
    const double m = (good + bad) * 0.5;
    g_ErrorCode = 0;
    EvaluateBoundAt(m);
    if (g_ErrorCode != 0) {
      bad = m;
    } else {
      good = m;
    }
  }
  return good;
}

// The value of the bound expression at one side of x, moved back inside the domain when needed.
void SidePoint(double x, double offset, double* point, double* value) {
  double p = x + offset;
  g_ErrorCode = 0;
  double v = EvaluateBoundAt(p);
  if (g_ErrorCode != 0) {
    p = NarrowToDomainEdge(x, p);
    g_ErrorCode = 0;
    v = EvaluateBoundAt(p);
  }
  *point = p;
  *value = v;
}

// ---- Rule-based derivative ------------------------------------------------------------------

struct RuleContext {
  const wchar_t* variable;
  double x;
  // A piece's derivative depends only on its text, the error code it meets (a set code makes every
  // evaluation give 0) and the angle unit; the cache keeps texts with many split points from
  // costing exponential time.
  std::map<std::tuple<std::wstring, int, int>, std::tuple<double, int, int>> done;
  long evaluatedCharacters = 0;
  bool exhausted = false;
};

// Counts one evaluation of a piece; false once the budget is spent.
bool Spend(RuleContext& ctx, const std::wstring& piece, int times = 1) {
  ctx.evaluatedCharacters += (static_cast<long>(piece.size()) + 1) * times;
  if (ctx.evaluatedCharacters > kMaxEvaluatedCharacters) ctx.exhausted = true;
  return !ctx.exhausted;
}

bool IsBlank(wchar_t c) { return c == L' '; }

// Leading blanks skipped, trailing blanks ignored, one enclosing pair of parentheses removed.
std::wstring Prepare(const std::wstring& text) {
  size_t first = 0;
  while (first < text.size() && IsBlank(text[first])) ++first;
  size_t end = text.size();
  while (end > first && IsBlank(text[end - 1])) --end;
  std::wstring t = text.substr(first, end - first);
  if (t.size() >= 2 && t.front() == L'(' && t.back() == L')') {
    int depth = 0;
    size_t close = std::wstring::npos;
    for (size_t k = 0; k < t.size(); ++k) {
      if (t[k] == L'(') ++depth;
      if (t[k] == L')' && --depth == 0) {
        close = k;
        break;
      }
    }
    if (close == t.size() - 1) t = t.substr(1, t.size() - 2);
  }
  return t;
}

// Positions of the characters accepted by `match` that stand outside every parenthesis of t.
template <typename Match>
std::vector<size_t> TopLevel(const std::wstring& t, Match match) {
  std::vector<size_t> found;
  int depth = 0;
  for (size_t k = 0; k < t.size(); ++k) {
    const wchar_t c = t[k];
    if (c == L'(') {
      ++depth;
    } else if (c == L')') {
      --depth;
    } else if (depth == 0 && match(c)) {
      found.push_back(k);
    }
  }
  return found;
}

double ValueOf(const std::wstring& piece, RuleContext& ctx) {
  if (!Spend(ctx, piece)) return 0.0;
  g_BoundExpression = piece.c_str();
  g_BoundVariable = ctx.variable;
  const double v = EvaluateBoundAt(ctx.x);
  return v;
}

double Derive(const std::wstring& text, RuleContext& ctx);

double DeriveByRules(const std::wstring& t, RuleContext& ctx) {
  const std::vector<size_t> sums = TopLevel(t, [](wchar_t c) { return c == L'+' || c == L'-'; });
  if (!sums.empty()) {
    const size_t k = sums.front();
    const double dl = Derive(t.substr(0, k), ctx);
    const double dr = Derive(t.substr(k + 1), ctx);
    return t[k] == L'+' ? dl + dr : dl - dr;
  }

  const std::vector<size_t> products = TopLevel(t, [](wchar_t c) { return c == L'*' || c == L'/'; });
  if (!products.empty()) {
    const size_t k = products.front();
    const std::wstring left = t.substr(0, k);
    const std::wstring right = t.substr(k + 1);
    const double dl = Derive(left, ctx);
    const double l = ValueOf(Prepare(left), ctx);
    const double dr = Derive(right, ctx);
    const double r = ValueOf(Prepare(right), ctx);
    if (t[k] == L'*') return dr * l + r * dl;
    return (r * dl - dr * l) / (r * r);
  }

  // n root a: every "r" at the top level starts an attempt, also those inside words such as
  // "sqrt" or "xor"; those attempts end with a degree that does not evaluate to a positive number.
  for (size_t k : TopLevel(t, [](wchar_t c) { return c == L'r' || c == L'R'; })) {
    const double y = ValueOf(t, ctx);
    const std::wstring left = t.substr(0, k);
    const double n = ValueOf(Prepare(left), ctx);
    const double dn = Derive(left, ctx);
    const std::wstring right = k + 4 < t.size() ? t.substr(k + 4) : std::wstring();
    const double a = ValueOf(Prepare(right), ctx);
    const double da = Derive(right, ctx);
    if (n > 0) return y * ((da / a) * n - std::log(a) * dn) / (n * n);
  }

  for (size_t k : TopLevel(t, [](wchar_t c) { return c == L'^'; })) {
    const std::wstring base = t.substr(0, k);
    const std::wstring exponent = t.substr(k + 1);
    const double db = Derive(base, ctx);
    const double b = ValueOf(Prepare(base), ctx);
    const double de = Derive(exponent, ctx);
    const double e = ValueOf(Prepare(exponent), ctx);
    if (b > 0) return std::pow(b, e) * ((e / b) * db + std::log(b) * de);
  }

  // A numeric leaf evaluates its text three times, more near the edge of its domain.
  if (!Spend(ctx, t, 3)) return 0.0;
  g_BoundExpression = t.c_str();
  g_BoundVariable = ctx.variable;
  return DerivativeNumeric(ctx.x);
}

double Derive(const std::wstring& text, RuleContext& ctx) {
  if (ctx.exhausted) return 0.0;
  const std::wstring t = Prepare(text);
  const auto key = std::make_tuple(t, g_ErrorCode, g_AngleMode);
  const auto known = ctx.done.find(key);
  if (known != ctx.done.end()) {
    g_ErrorCode = std::get<1>(known->second);
    g_AngleMode = std::get<2>(known->second);
    return std::get<0>(known->second);
  }
  const double d = DeriveByRules(t, ctx);
  ctx.done[key] = std::make_tuple(d, g_ErrorCode, g_AngleMode);
  return d;
}

}  // namespace

double DerivativeNumeric(double x) {
  SetAngleMode(ANGLE_RAD);
  g_ErrorCode = 0;
  EvaluateBoundAt(x);
  if (g_ErrorCode != 0) return 0.0;

  double xl = 0.0, fl = 0.0, xr = 0.0, fr = 0.0;
  SidePoint(x, -kDifferenceStep, &xl, &fl);
  SidePoint(x, kDifferenceStep, &xr, &fr);
  if (xl == xr) {
    g_ErrorCode = kInfiniteResult;
    return 0.0;
  }
  g_ErrorCode = 0;
  return (fr - fl) / (xr - xl);
}

double DerivativeByRules(const wchar_t* expression, const wchar_t* variable, double x) {
  RuleContext ctx{variable, x, {}};
  const double d = Derive(expression != nullptr ? std::wstring(expression) : std::wstring(), ctx);
  // The pieces evaluated above are gone: leave the binding on the caller's own text.
  g_BoundExpression = expression;
  g_BoundVariable = variable;
  if (ctx.exhausted) {
    g_ErrorCode = OUT_OF_RANGE_ERROR;
    return 0.0;
  }
  return d;
}
