// Wynn's epsilon algorithm over the even columns of its table, by the cross rule: around a centre
// C with N above and S below it in its column and W in the column before, the next column's entry
// is C + 1 / (1/(N - C) + 1/(S - C) - 1/(W - C)) (the column before the first is infinite). Each
// new element adds one ascending diagonal, made from the two before it. Where neighbouring entries
// agree to the last bits the rule has nothing left to divide and the diagonal ends there; where
// they agree to about four digits of the entry's size in a way the rule would magnify, the table
// is cut back as well. The error of an estimate compares it with the estimates of the last three
// calls, and is never below a few units of its last place.
#include "engine/numeric_epsilon.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
constexpr double kInfinite = std::numeric_limits<double>::infinity();
// The table holds at most this many elements (its diagonals half as many even entries); beyond it
// the oldest is dropped.
constexpr int kMostElements = 50;
// Below this, 1/(N-C) + 1/(S-C) - 1/(W-C) times C is noise that the rule would turn into an entry.
constexpr double kIrregular = 1e-4;

bool Agree(double x, double y) { return std::fabs(x - y) <= std::max(std::fabs(x), std::fabs(y)) * kEpsilon; }

}  // namespace

EpsilonExtrapolation::Estimate EpsilonExtrapolation::Add(double element) {
  ++calls_;
  ++count_;
  collapsed_ = false;
  std::vector<double> next{element};
  Estimate best{element, kInfinite};
  if (count_ < 3) {
    previous_.swap(latest_);
    latest_.swap(next);
    return best;
  }

  bool converged = false;
  const int entries = (count_ - 1) / 2;
  for (int k = 0; k < entries; ++k) {
    const double c = latest_[k];
    const double n = previous_[k];
    const double s = next[k];
    const double w = k > 0 ? previous_[k - 1] : kInfinite;
    if (Agree(s, c) && Agree(c, n)) {
      // Three entries of one column agree: that is the limit.
      best = {s, std::fabs(s - c) + std::fabs(c - n)};
      converged = true;
      count_ = 2 * k + 1;
      break;
    }
    const double sum = 1.0 / (s - c) + 1.0 / (n - c) - 1.0 / (w - c);
    if ((k > 0 && Agree(c, w)) || Agree(s, c) || Agree(c, n) || std::fabs(sum * c) <= kIrregular) {
      count_ = 2 * k + 1;
      break;
    }
    const double entry = c + 1.0 / sum;
    next.push_back(entry);
    const double error = std::fabs(s - c) + std::fabs(entry - s) + std::fabs(c - n);
    if (error <= best.error) best = {entry, error};
  }
  collapsed_ = count_ == 1;
  if (count_ > kMostElements - 1) {
    count_ = kMostElements - 1;
    next.resize((count_ - 1) / 2 + 1);
  }
  previous_.swap(latest_);
  latest_.swap(next);

  if (!converged) {
    // Three estimates are needed before one can be judged against the others.
    if (calls_ <= 3) {
      recent_[calls_ - 1] = best.value;
      best.error = kInfinite;
    } else {
      best.error = std::fabs(best.value - recent_[2]) + std::fabs(best.value - recent_[1]) +
                   std::fabs(best.value - recent_[0]);
      recent_[0] = recent_[1];
      recent_[1] = recent_[2];
      recent_[2] = best.value;
    }
  }
  best.error = std::max(best.error, 5.0 * kEpsilon * std::fabs(best.value));
  return best;
}
