// Statistics of the data list (value slot 29, an N x 1 matrix).
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "engine/special.h"

namespace {

constexpr int kListSlot = 29;
constexpr int kNoList = -49;

struct ListView {
  const double* x;
  int n;
};

using Statistic = double (*)(const ListView&);

// Orders numbers as usual with not-a-number values last, so that sorting stays well defined.
bool Before(double a, double b) { return a < b || (std::isnan(b) && !std::isnan(a)); }

std::vector<double> SortedCopy(const ListView& l) {
  std::vector<double> sorted(l.x, l.x + l.n);
  std::sort(sorted.begin(), sorted.end(), Before);
  return sorted;
}

double Sum(const ListView& l) {
  double s = 0;
  for (int k = 0; k < l.n; ++k) s += l.x[k];
  return s;
}

double SumOfSquares(const ListView& l) {
  double s = 0;
  for (int k = 0; k < l.n; ++k) s += l.x[k] * l.x[k];
  return s;
}

double Count(const ListView& l) { return l.n; }

// The mean as the first value plus the mean offset from it, then corrected once by the mean of
// what is left over. Offsets between values of one size are exact, so a list of equal values has
// exactly that value as its mean, and values far from 0 keep the digits that Sx / N rounds away;
// values so far apart that their offsets overflow fall back to the plain sum.
double Mean(const ListView& l) {
  const double origin = l.x[0];
  double offsets = 0;
  for (int k = 0; k < l.n; ++k) offsets += l.x[k] - origin;
  double mean = origin + offsets / l.n;
  if (!std::isfinite(mean)) mean = Sum(l) / l.n;
  if (!std::isfinite(mean)) return mean;
  double remainder = 0;
  for (int k = 0; k < l.n; ++k) remainder += l.x[k] - mean;
  return std::isfinite(remainder) ? mean + remainder / l.n : mean;
}

// The sum of squared deviations from the mean, as scale^2 x sum: the deviations are scaled by a
// power of two (exactly) so that their squares neither overflow nor vanish below the doubles.
struct SquaredDeviations {
  double scale = 1;
  double sum = 0;
};

SquaredDeviations DeviationsFromMean(const ListView& l) {
  const double m = Mean(l);
  double largest = 0;
  for (int k = 0; k < l.n; ++k) {
    const double deviation = std::fabs(l.x[k] - m);
    if (!(deviation <= largest)) largest = deviation;  // a not-a-number value is kept
  }
  SquaredDeviations d;
  if (largest == 0 || !std::isfinite(largest)) {
    d.sum = largest;
    return d;
  }
  int exponent = 0;
  std::frexp(largest, &exponent);
  d.scale = std::ldexp(1.0, exponent);
  for (int k = 0; k < l.n; ++k) {
    const double scaled = std::ldexp(l.x[k] - m, -exponent);
    d.sum += scaled * scaled;
  }
  return d;
}

// Square root of the mean squared deviation over `divisor` values.
double Deviation(const ListView& l, double divisor) {
  const SquaredDeviations d = DeviationsFromMean(l);
  return d.scale * std::sqrt(d.sum / divisor);
}

double PopulationDeviation(const ListView& l) { return Deviation(l, l.n); }

double SampleDeviation(const ListView& l) {
  if (l.n <= 1) {
    g_ErrorCode = -5;
    return 0.0;
  }
  return Deviation(l, l.n - 1.0);
}

double Smallest(const ListView& l) {
  double m = l.x[0];
  for (int k = 1; k < l.n; ++k)
    if (l.x[k] < m) m = l.x[k];
  return m;
}

double Largest(const ListView& l) {
  double m = l.x[0];
  for (int k = 1; k < l.n; ++k)
    if (l.x[k] > m) m = l.x[k];
  return m;
}

double MeanAbsoluteDeviation(const ListView& l) {
  const double m = Mean(l);
  double s = 0;
  for (int k = 0; k < l.n; ++k) s += std::fabs(l.x[k] - m);
  return s / l.n;
}

double Median(const ListView& l) {
  const std::vector<double> sorted = SortedCopy(l);
  if (l.n % 2 == 1) return sorted[l.n / 2];
  return (sorted[l.n / 2 - 1] + sorted[l.n / 2]) / 2.0;
}

double Mode(const ListView& l) {
  // The first value with the highest count wins; a sorted copy counts each value in N log N.
  const std::vector<double> sorted = SortedCopy(l);
  int bestCount = 0;
  double best = l.x[0];
  for (int k = 0; k < l.n; ++k) {
    const auto range = std::equal_range(sorted.begin(), sorted.end(), l.x[k], Before);
    const int count = static_cast<int>(range.second - range.first);
    if (count > bestCount) {
      bestCount = count;
      best = l.x[k];
    }
  }
  return best;
}

double SumOfSquaredDeviations(const ListView& l) {
  const SquaredDeviations d = DeviationsFromMean(l);
  return d.sum * d.scale * d.scale;
}

double GeometricMean(const ListView& l) {
  // The product is carried as mantissa x 2^exponent, so that a long list of large or small values
  // neither overflows nor vanishes on the way; where the plain product stays within the doubles
  // it is that product, bit for bit.
  double mantissa = 1;
  long exponent = 0;
  for (int k = 0; k < l.n; ++k) {
    int e = 0;
    mantissa = std::frexp(mantissa * l.x[k], &e);
    exponent += e;
  }
  if (l.n % 2 == 0 && mantissa < 0) {
    g_ErrorCode = -4;
    return 0.0;
  }
  if (mantissa == 0 || !std::isfinite(mantissa)) return std::pow(mantissa, 1.0 / l.n);
  const bool withinDoubles = exponent >= DBL_MIN_EXP && exponent <= DBL_MAX_EXP;
  if (withinDoubles) return std::pow(std::ldexp(mantissa, static_cast<int>(exponent)), 1.0 / l.n);
  // A negative product with an odd count stays not-a-number here as in pow.
  return std::pow(mantissa, 1.0 / l.n) * std::exp2(static_cast<double>(exponent) / l.n);
}

// In the order of g_SpecialFunctionNames from "sum" to "gm".
constexpr Statistic kStatistics[] = {
    Sum,      SumOfSquares, Count,  Mean,  PopulationDeviation,   SampleDeviation, Smallest,
    Largest,  MeanAbsoluteDeviation, Median, Mode, SumOfSquaredDeviations, GeometricMean};
static_assert(sizeof(kStatistics) / sizeof(kStatistics[0]) ==
              SPECIAL_LAST_STATISTIC - SPECIAL_FIRST_STATISTIC + 1);

}  // namespace

double ListStatistic(int index) {
  if (index < SPECIAL_FIRST_STATISTIC || index > SPECIAL_LAST_STATISTIC) return 0.0;
  const CALC_VALUE_STRUCT& list = g_Variables[kListSlot];
  // An empty list has no smallest value, no mean and no median: nothing may read its storage.
  if (list.type != VALUE_MATRIX || list.cols != 1 || list.rows == 0 || list.data == nullptr) {
    g_ErrorCode = kNoList;
    return 0.0;
  }
  return kStatistics[index - SPECIAL_FIRST_STATISTIC](ListView{list.data, list.rows});
}
