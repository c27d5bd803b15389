// Statistics of the data list (value slot 29, an N x 1 matrix).
#include <algorithm>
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
double Mean(const ListView& l) { return Sum(l) / l.n; }

double PopulationDeviation(const ListView& l) {
  const double sx = Sum(l);
  return std::sqrt((l.n * SumOfSquares(l) - sx * sx) / (static_cast<double>(l.n) * l.n));
}

double SampleDeviation(const ListView& l) {
  if (l.n <= 1) {
    g_ErrorCode = -5;
    return 0.0;
  }
  const double sx = Sum(l);
  return std::sqrt((l.n * SumOfSquares(l) - sx * sx) / ((l.n - 1.0) * l.n));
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
  const double m = Mean(l);
  double s = 0;
  for (int k = 0; k < l.n; ++k) s += (l.x[k] - m) * (l.x[k] - m);
  return s;
}

double GeometricMean(const ListView& l) {
  double p = 1;
  for (int k = 0; k < l.n; ++k) p *= l.x[k];
  if (l.n % 2 == 0 && p < 0) {
    g_ErrorCode = -4;
    return 0.0;
  }
  return std::pow(p, 1.0 / l.n);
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
