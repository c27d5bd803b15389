// Statistics of the data list (value slot 29, an N x 1 matrix).
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/double_double.h"
#include "engine/scaled_product.h"
#include "engine/special.h"

namespace {

using double_double::Add;
using double_double::DividedBy;
using double_double::DoubleDouble;
using double_double::Times;
using double_double::TwoSum;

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

// The decimal number a value stands for: the shortest text of at most 17 significant digits that
// reads back as it, carried to about 106 bits as value + correction. Data are typed and kept as
// decimals; 10000.1 is stored as 10000.100000000000364 and 10000.2 as 10000.200000000000728, and
// a spread of such values is small enough for those representation errors to show in its last
// digits. Deviations from the decimal numbers give the spread of the numbers typed. A value
// whose text needs a power of ten beyond 10^22 either way keeps its binary value.
DoubleDouble DecimalValue(double x) {
  if (x == 0 || !std::isfinite(x)) return {x, 0.0};
  char text[40];
  int digits = 1;
  for (; digits < 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*e", digits - 1, x);
    if (std::strtod(text, nullptr) == x) break;
  }
  std::snprintf(text, sizeof text, "%.*e", digits - 1, x);
  std::uint64_t mantissa = 0;
  const char* c = text;
  for (; *c != 'e'; ++c)
    if (*c >= '0' && *c <= '9') mantissa = mantissa * 10 + static_cast<unsigned>(*c - '0');
  const int power = std::atoi(c + 1) - (digits - 1);
  if (power < -22 || power > 22) return {x, 0.0};
  // The mantissa (below 10^17 < 2^57) as two doubles that hold it exactly.
  const std::uint64_t low = mantissa & 0xFFFFFFFFu;
  DoubleDouble decimal = TwoSum(static_cast<double>(mantissa - low), static_cast<double>(low));
  const double scale = std::pow(10.0, std::abs(power));  // exact up to 10^22
  decimal = power >= 0 ? Times(decimal, scale) : DividedBy(decimal, DoubleDouble{scale, 0.0});
  if (x < 0) decimal = {-decimal.hi, -decimal.lo};
  // hi rounds to x itself; what is left is the correction.
  const DoubleDouble correction = Add(decimal, DoubleDouble{-x, 0.0});
  return {x, correction.hi};
}

DoubleDouble Minus(DoubleDouble a, DoubleDouble b) { return Add(a, DoubleDouble{-b.hi, -b.lo}); }

// The mean and each value's deviation from it, from the decimal numbers the values stand for.
// The mean is the first value plus the mean offset from it: a list of equal values has exactly
// that value as its mean, and values far from 0 keep the digits that Sx / N rounds away. Values
// so far apart that their offsets overflow fall back to the plain sum.
struct Centred {
  double mean;
  std::vector<double> deviations;
};

Centred AboutTheMean(const ListView& l) {
  std::vector<DoubleDouble> decimal(l.n);
  for (int k = 0; k < l.n; ++k) decimal[k] = DecimalValue(l.x[k]);
  DoubleDouble offsets{0.0, 0.0};
  for (int k = 0; k < l.n; ++k) offsets = Add(offsets, Minus(decimal[k], decimal[0]));
  DoubleDouble mean = Add(decimal[0], DividedBy(offsets, static_cast<double>(l.n)));
  if (!std::isfinite(mean.hi)) mean = {Sum(l) / l.n, 0.0};
  Centred c{mean.hi, std::vector<double>(l.n)};
  for (int k = 0; k < l.n; ++k)
    c.deviations[k] = std::isfinite(mean.hi) ? Minus(decimal[k], mean).hi : l.x[k] - mean.hi;
  return c;
}

double Mean(const ListView& l) { return AboutTheMean(l).mean; }

// The sum of squared deviations from the mean, as scale^2 x sum: the deviations are scaled by a
// power of two (exactly) so that their squares neither overflow nor vanish below the doubles.
struct SquaredDeviations {
  double scale = 1;
  double sum = 0;
};

SquaredDeviations DeviationsFromMean(const ListView& l) {
  const std::vector<double> deviations = AboutTheMean(l).deviations;
  double largest = 0;
  for (double deviation : deviations)
    if (!(std::fabs(deviation) <= largest)) largest = std::fabs(deviation);  // not-a-number is kept
  SquaredDeviations d;
  if (largest == 0 || !std::isfinite(largest)) {
    d.sum = largest;
    return d;
  }
  int exponent = 0;
  std::frexp(largest, &exponent);
  d.scale = std::ldexp(1.0, exponent);
  for (double deviation : deviations) {
    const double scaled = std::ldexp(deviation, -exponent);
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
  double s = 0;
  for (double deviation : AboutTheMean(l).deviations) s += std::fabs(deviation);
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
  // A long list of large or small values neither overflows nor vanishes on the way; where the
  // plain product stays within the doubles it is that product, bit for bit.
  ScaledProduct product;
  for (int k = 0; k < l.n; ++k) product.Multiply(l.x[k]);
  const double mantissa = product.mantissa;
  const long exponent = product.exponent;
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
