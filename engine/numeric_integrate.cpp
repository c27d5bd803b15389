// Integration of the bound expression: globally adaptive 21-point Gauss-Kronrod quadrature with
// extrapolation of the partial sums by the epsilon algorithm.
//
// The range is cut into pieces; each piece gets the 21-point Kronrod value and, from its
// difference to the embedded 10-point Gauss value, an error estimate; the piece with the largest
// estimate is halved until the estimates sum to the precision the display shows, a bounded number
// of pieces is reached, or rounding stops the progress. No rule samples the ends of a piece, so an
// integrable singularity at an end of the range is never evaluated. There the halving alone
// converges slowly; the sums after each round of halvings near the singularity form a sequence
// whose limit the epsilon algorithm finds, while the pieces away from it are brought to the
// precision first. The sum, or the extrapolated value where it is the better estimate, is given
// with as many digits as its error estimate supports; an integral that grows without bound, or
// whose estimate supports no digit, is an integration error.
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/numeric.h"
#include "engine/numeric_epsilon.h"

namespace {

constexpr int kIntegrationError = -9;
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
constexpr double kInfinite = std::numeric_limits<double>::infinity();
// At most this many pieces: 21 x (2 x 1000 - 1) = 41979 samples a run.
constexpr int kMostPieces = 1000;
// The estimated error sought: a unit in the 15th digit of the integral, or, where the integrand's
// positive and negative parts cancel, rounding errors of its magnitude.
constexpr double kRelativeTarget = 1e-15;
constexpr double kMagnitudeTarget = 8 * kEpsilon;
// A rule's own rounding: its estimate never claims less than this fraction of the magnitude.
constexpr double kRuleRounding = 2 * kEpsilon;

// The 21-point Kronrod rule on [-1, 1]: the nodes from the outermost inward (the odd positions are
// the nodes of the 10-point Gauss rule), then the weights, the centre's last.
constexpr double kKronrodNodes[10] = {
    0.995657163025808080736, 0.973906528517171720078, 0.930157491355708226001, 0.865063366688984510732,
    0.780817726586416897064, 0.679409568299024406234, 0.562757134668604683339, 0.433395394129247190799,
    0.294392862701460198131, 0.148874338981631210885};
constexpr double kKronrodWeights[11] = {
    0.0116946388673718742781, 0.0325581623079647274788, 0.0547558965743519960314, 0.075039674810919952767,
    0.0931254545836976055351, 0.109387158802297641899,  0.123491976262065851078,  0.134709217311473325928,
    0.142775938577060080797,  0.147739104901338491375,  0.149445554002916905665};
// The Gauss weights of the nodes kKronrodNodes[1], [3], ..., [9].
constexpr double kGaussWeights[5] = {0.0666713443086881375936, 0.149451349150580593146, 0.219086362515982043996,
                                     0.269266719309996355091, 0.295524224714752870174};

class WaitCursor {
 public:
  WaitCursor() {
    if (g_WaitCursorHook != nullptr) g_WaitCursorHook(true);
  }
  ~WaitCursor() {
    if (g_WaitCursorHook != nullptr) g_WaitCursorHook(false);
  }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// Where the integrand's value depends on its abscissa's last bits (1 - x^2 near x = 1 keeps few
// of them), the rules' estimates cannot tell: their samples carry the same rounding. A second run
// with every abscissa moved by a unit of its last place shows it in the difference of the two
// results.
constexpr unsigned kNudgeSeed = 0x9E3779B9u;

// The integrand at x; false with g_ErrorCode set when it has no value there (a value that is not
// a finite number is an integration error).
bool Sample(double x, double* value) {
  *value = EvaluateBoundAt(x);
  if (g_ErrorCode != 0) return false;
  if (std::isfinite(*value)) return true;
  g_ErrorCode = kIntegrationError;
  return false;
}

struct Piece {
  double a, b;
  double value;
  double error;
  double magnitude;  // the integral of |f|, by the same rule
  double deviation;  // the integral of |f - its mean|: what the error is judged against
};

// The piece [a, b] by the rule; false with g_ErrorCode set when a sample fails.
bool ApplyRule(double a, double b, NudgeSequence& nudge, Piece* piece) {
  const double centre = a * 0.5 + b * 0.5;
  const double half = b * 0.5 - a * 0.5;
  double fc;
  if (!Sample(nudge.MoveAbscissa(centre, a, b), &fc)) return false;
  double f[10][2];
  for (int j = 0; j < 10; ++j) {
    // Strictly inside: where the piece is only a few doubles wide a node would round onto an end.
    const double left = std::max(centre - half * kKronrodNodes[j], std::nextafter(a, b));
    const double right = std::min(centre + half * kKronrodNodes[j], std::nextafter(b, a));
    if (!Sample(nudge.MoveAbscissa(left, a, b), &f[j][0]) || !Sample(nudge.MoveAbscissa(right, a, b), &f[j][1])) return false;
  }
  double kronrod = kKronrodWeights[10] * fc;
  double gauss = 0.0;
  double magnitude = kKronrodWeights[10] * std::fabs(fc);
  for (int j = 0; j < 10; ++j) {
    kronrod += kKronrodWeights[j] * (f[j][0] + f[j][1]);
    magnitude += kKronrodWeights[j] * (std::fabs(f[j][0]) + std::fabs(f[j][1]));
    if (j % 2 == 1) gauss += kGaussWeights[j / 2] * (f[j][0] + f[j][1]);
  }
  const double mean = kronrod * 0.5;
  double deviation = kKronrodWeights[10] * std::fabs(fc - mean);
  for (int j = 0; j < 10; ++j) {
    deviation += kKronrodWeights[j] * (std::fabs(f[j][0] - mean) + std::fabs(f[j][1] - mean));
  }
  const double width = std::fabs(half);
  double error = std::fabs((kronrod - gauss) * half);
  deviation *= width;
  magnitude *= width;
  // The difference of the two rules overstates the Kronrod value's error once the rules agree
  // well; scaled by the deviation it shrinks faster as they converge.
  if (deviation != 0.0 && error != 0.0) error = deviation * std::min(1.0, std::pow(200.0 * error / deviation, 1.5));
  error = std::max(error, kRuleRounding * magnitude);
  *piece = {a, b, kronrod * half, error, magnitude, deviation};
  return true;
}

struct IntegralEstimate {
  double value;
  double error;
  double scale;  // the integral of |f|
  bool divergent;
};

// Summation with a running correction: the pieces' values may cancel.
double SumOfValues(const std::vector<Piece>& pieces) {
  double sum = 0.0;
  double correction = 0.0;
  for (const Piece& p : pieces) {
    const double t = sum + p.value;
    correction += std::fabs(sum) >= std::fabs(p.value) ? (sum - t) + p.value : (p.value - t) + sum;
    sum = t;
  }
  return sum + correction;
}

// A piece so narrow beside its distance from 0 that its halves' nodes would fall together.
bool TooNarrow(const Piece& p) {
  return std::max(std::fabs(p.a), std::fabs(p.b)) <=
         (1.0 + 100.0 * kEpsilon) * (std::fabs(p.a * 0.5 + p.b * 0.5) + 1000.0 * std::numeric_limits<double>::min());
}

class AdaptiveIntegral {
 public:
  explicit AdaptiveIntegral(bool nudged) : nudge_(nudged ? kNudgeSeed : 0u) {}
  // False with g_ErrorCode set when a sample fails.
  bool Run(double a, double b, IntegralEstimate* estimate);

 private:
  enum class Stop { kNone, kEnoughPieces, kRounding, kTooNarrow, kNoConvergence };

  double Target(double value) const {
    return std::max(kRelativeTarget * std::fabs(value), kMagnitudeTarget * magnitude_);
  }
  // The piece with the largest error among those wider than `width` (all with 0); -1 when none.
  int LargestError(double width) const {
    int best = -1;
    for (int k = 0; k < static_cast<int>(pieces_.size()); ++k) {
      if (std::fabs(pieces_[k].b - pieces_[k].a) <= width) continue;
      if (best < 0 || pieces_[k].error > pieces_[best].error) best = k;
    }
    return best;
  }
  bool Halve(int k, Stop* stop);
  EpsilonExtrapolation::Estimate AddToTable(double sum);
  IntegralEstimate Final(Stop stop, bool roundingInTable, const Piece& first) const;
  IntegralEstimate SumOfPieces(bool withEnds) const;

  NudgeSequence nudge_;
  std::vector<Piece> pieces_;
  // The range, and how much the piece at each of its ends shrank in magnitude when last halved
  // (0 before that): near an integrable singularity by a steady ratio below 1, and not at all
  // where the integral grows without bound.
  double low_ = 0.0;
  double high_ = 0.0;
  double endShrink_[2] = {0.0, 0.0};
  double area_ = 0.0;
  double errorSum_ = 0.0;
  double magnitude_ = 0.0;
  // Halvings that left the value and error alone (outside and during extrapolation) or made the
  // error grow: rounding has taken over.
  int steady_ = 0;
  int steadyExtrapolating_ = 0;
  int growing_ = 0;
  bool extrapolating_ = false;
  // What the last halving did: the error it replaced, the new pieces' errors and their width.
  double replacedError_ = 0.0;
  double newError_ = 0.0;
  double newWidth_ = 0.0;
  EpsilonExtrapolation table_;
  // The last sum given to the table and its change from the one before: the table holds only sums
  // whose changes shrink. Halving a piece far wider than a peak it holds can make them grow for a
  // while (the rule's nodes miss the peak less and less), and the epsilon algorithm would
  // extrapolate that growth to a limit that is none.
  double tableSum_ = 0.0;
  double tableChange_ = kInfinite;
  bool tableConverges_ = false;
  EpsilonExtrapolation::Estimate extrapolated_{0.0, kInfinite};
  // The error of the pieces wider than the smallest when the best extrapolation was made: added to
  // it where rounding spoilt the table.
  double correction_ = 0.0;
};

bool AdaptiveIntegral::Halve(int k, Stop* stop) {
  const Piece p = pieces_[k];
  const double middle = p.a * 0.5 + p.b * 0.5;
  Piece left, right;
  if (!ApplyRule(p.a, middle, nudge_, &left) || !ApplyRule(middle, p.b, nudge_, &right)) return false;
  if (p.magnitude > 0.0) {
    if (p.a == low_) endShrink_[0] = left.magnitude / p.magnitude;
    if (p.b == high_) endShrink_[1] = right.magnitude / p.magnitude;
  }
  const double value = left.value + right.value;
  const double error = left.error + right.error;
  // Estimates that are not their deviations are trusted: only they tell rounding from progress.
  if (left.deviation != left.error && right.deviation != right.error) {
    if (std::fabs(p.value - value) <= 1e-5 * std::fabs(value) && error >= 0.99 * p.error) {
      ++(extrapolating_ ? steadyExtrapolating_ : steady_);
    }
    if (pieces_.size() > 9 && error > p.error) ++growing_;
  }
  pieces_[k] = left;
  pieces_.push_back(right);
  // Summed afresh: running sums would keep the rounding of the large early errors, which can
  // leave more than the small late ones (or a negative sum).
  area_ = SumOfValues(pieces_);
  errorSum_ = 0.0;
  magnitude_ = 0.0;
  for (const Piece& piece : pieces_) {
    errorSum_ += piece.error;
    magnitude_ += piece.magnitude;
  }
  replacedError_ = p.error;
  newError_ = error;
  newWidth_ = std::fabs(middle - p.a);
  if (steady_ + steadyExtrapolating_ >= 10 || growing_ >= 20) *stop = Stop::kRounding;
  if (static_cast<int>(pieces_.size()) == kMostPieces) *stop = Stop::kEnoughPieces;
  if (TooNarrow(left) || TooNarrow(right)) *stop = Stop::kTooNarrow;
  return true;
}

EpsilonExtrapolation::Estimate AdaptiveIntegral::AddToTable(double sum) {
  const double change = std::fabs(sum - tableSum_);
  tableConverges_ = change < tableChange_;
  tableSum_ = sum;
  tableChange_ = change;
  // Sums that do not converge yet say nothing of the limit: the table starts afresh.
  if (!tableConverges_) table_ = EpsilonExtrapolation();
  return table_.Add(sum);
}

bool AdaptiveIntegral::Run(double a, double b, IntegralEstimate* estimate) {
  low_ = a;
  high_ = b;
  Piece first;
  if (!ApplyRule(a, b, nudge_, &first)) return false;
  pieces_.assign(1, first);
  area_ = first.value;
  errorSum_ = first.error;
  magnitude_ = first.magnitude;
  if ((first.error <= Target(area_) && first.error != first.deviation) || first.error == 0.0) {
    *estimate = {first.value, first.error, first.magnitude, false};
    return true;
  }
  AddToTable(first.value);
  Stop stop = Stop::kNone;
  bool roundingInTable = false;
  bool noExtrapolation = false;
  int unimproved = 0;  // extrapolations in a row that did not improve the best one
  double smallest = 0.0;
  double largerError = 0.0;  // the error of the pieces wider than `smallest`
  double extrapolationTarget = 0.0;
  int next = 0;
  for (;;) {
    if (!Halve(next, &stop)) return false;
    if (steadyExtrapolating_ >= 5) roundingInTable = true;
    if (errorSum_ <= Target(area_)) {
      *estimate = SumOfPieces(false);
      return true;
    }
    if (stop != Stop::kNone) break;
    if (pieces_.size() == 2) {
      smallest = std::fabs(b - a) * 0.375;
      largerError = errorSum_;
      extrapolationTarget = Target(area_);
      AddToTable(area_);
      next = LargestError(0.0);
      continue;
    }
    next = LargestError(0.0);
    if (noExtrapolation) continue;
    largerError -= replacedError_;
    if (newWidth_ > smallest) largerError += newError_;
    if (!extrapolating_) {
      // Halve the pieces with the largest errors until the largest is among the smallest.
      if (std::fabs(pieces_[next].b - pieces_[next].a) > smallest) continue;
      extrapolating_ = true;
    }
    if (!roundingInTable && largerError > extrapolationTarget) {
      // The larger pieces first, so that their error does not swamp the extrapolation.
      const int larger = LargestError(smallest);
      if (larger >= 0) {
        next = larger;
        continue;
      }
    }
    const EpsilonExtrapolation::Estimate e = AddToTable(area_);
    if (++unimproved > 5 && extrapolated_.error < 1e-3 * errorSum_) stop = Stop::kNoConvergence;
    if (e.error < extrapolated_.error && tableConverges_) {
      unimproved = 0;
      extrapolated_ = e;
      correction_ = largerError;
      extrapolationTarget = Target(e.value);
      if (extrapolated_.error <= extrapolationTarget) break;
    }
    if (table_.Collapsed()) noExtrapolation = true;
    if (stop == Stop::kNoConvergence) break;
    next = LargestError(0.0);
    extrapolating_ = false;
    smallest *= 0.5;
    largerError = errorSum_;
  }
  *estimate = Final(stop, roundingInTable, first);
  return true;
}

// The sum of the pieces or the extrapolated value, whichever the estimates favour. An extrapolated
// value far from the sum, or a sum whose error exceeds it, means the integral grows without bound.
IntegralEstimate AdaptiveIntegral::Final(Stop stop, bool roundingInTable, const Piece& first) const {
  const IntegralEstimate sum = SumOfPieces(true);
  if (extrapolated_.error == kInfinite) return sum;
  const double value = extrapolated_.value;
  const double error = extrapolated_.error + (roundingInTable ? correction_ : 0.0);
  if (stop != Stop::kNone || roundingInTable) {
    if (value != 0.0 && area_ != 0.0) {
      if (error / std::fabs(value) > errorSum_ / std::fabs(area_)) return sum;
    } else if (error > errorSum_) {
      return sum;
    } else if (area_ == 0.0) {
      return {value, error, magnitude_, false};
    }
  }
  const bool oneSigned = std::fabs(first.value) >= (1.0 - 50.0 * kEpsilon) * first.magnitude;
  if (!oneSigned && std::max(std::fabs(value), std::fabs(area_)) <= first.magnitude * 0.01) {
    return {value, error, magnitude_, false};
  }
  const double ratio = value / area_;
  const bool divergent = ratio < 0.01 || ratio > 100.0 || errorSum_ > std::fabs(area_);
  return {value, error, magnitude_, divergent};
}

// The sum of the pieces and its error. Where the halving stopped short of the precision sought,
// the error also counts what the pieces at the ends of the range leave out: where the end piece
// shrank by a ratio r when last halved, halving it on would go on changing the sum by its error
// times about r / (1 - r); a ratio of 1 means the integral grows without bound.
IntegralEstimate AdaptiveIntegral::SumOfPieces(bool withEnds) const {
  double error = errorSum_;
  if (!withEnds) return {area_, error, magnitude_, false};
  for (const Piece& p : pieces_) {
    for (int end = 0; end < 2; ++end) {
      if ((end == 0 ? p.a != low_ : p.b != high_) || endShrink_[end] == 0.0) continue;
      const double r = endShrink_[end];
      error += r >= 1.0 ? kInfinite : p.error * r / (1.0 - r);
    }
  }
  return {area_, error, magnitude_, false};
}

double Fail() {
  g_ErrorCode = kIntegrationError;
  return 0.0;
}

}  // namespace

double IntegrateAdaptive(double a, double b) {
  if (g_ErrorCode != 0) return 0.0;
  // A bound that is not a finite number has no width, not even when both are the same infinity.
  if (!std::isfinite(a) || !std::isfinite(b)) return Fail();
  if (a == b) return 0.0;
  double sign = 1.0;
  if (a > b) {
    std::swap(a, b);
    sign = -1.0;
  }
  if (!std::isfinite(b - a)) return Fail();

  WaitCursor busy;
  IntegralEstimate estimate{};
  if (!AdaptiveIntegral(false).Run(a, b, &estimate)) return 0.0;
  if (estimate.divergent) return Fail();
  // The same integral with nudged abscissae: the difference is what rounding in the integrand
  // leaves uncertain. A nudged run that fails tells nothing of it.
  IntegralEstimate nudged{};
  if (AdaptiveIntegral(true).Run(a, b, &nudged)) {
    if (nudged.divergent) return Fail();
    estimate.error = std::max(estimate.error, nudged.error) + std::fabs(nudged.value - estimate.value);
  } else {
    g_ErrorCode = 0;
  }
  double shown;
  if (!RoundToSupportedDigits(estimate.value, estimate.error, estimate.scale, 1, &shown)) return Fail();
  return sign * shown;
}
