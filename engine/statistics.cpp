// Statistics of the data list (value slot 29, an N x 1 matrix).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/decimal_sum.h"
#include "engine/double_double.h"
#include "engine/special.h"

namespace {

using double_double::DividedBy;
using double_double::DoubleDouble;
using double_double::Times;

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

bool AllFinite(const ListView& l) {
  for (int k = 0; k < l.n; ++k)
    if (!std::isfinite(l.x[k])) return false;
  return true;
}

// The sum of the decimals the values stand for (engine/decimal_sum.h): the data are typed and kept
// as decimals.
ExactDecimal ExactSum(const ListView& l) {
  ExactDecimal sum;
  for (int k = 0; k < l.n; ++k) sum.Add(ExactValueOf(l.x[k]));
  return sum;
}

// The plain sum of values that are not all finite: infinite or not a number, as the splice reports.
double PlainSum(const ListView& l) {
  double s = 0;
  for (int k = 0; k < l.n; ++k) s += l.x[k];
  return s;
}

// Sx: 1e16 + 1 - 1e16 is 1, and 0.1 + 0.2 + 0.3 - 0.6 is 0.
double Sum(const ListView& l) { return AllFinite(l) ? ExactSum(l).Nearest() : PlainSum(l); }

double SumOfSquares(const ListView& l) {
  double s = 0;
  for (int k = 0; k < l.n; ++k) s += l.x[k] * l.x[k];
  return s;
}

double Count(const ListView& l) { return l.n; }

double Mean(const ListView& l) {
  return AllFinite(l) ? ExactSum(l).NearestQuotient(static_cast<std::uint32_t>(l.n)) : PlainSum(l) / l.n;
}

// Each value's deviation from the mean, of the decimal numbers the values stand for, times
// 2^-scale. 10000.1 is stored as 10000.100000000000364 and 10000.2 as 10000.200000000000728, and a
// spread of such values is small enough for those representation errors to show in its last
// digits; deviations of equal values are exactly 0. The deviation of x from the mean S / n is
// (n x - S) / n, its numerator exact; it is scaled by a power of two first, so that the deviations
// of values near the largest doubles do not overflow (those of 1.7e308, 1.7e308 and -1.7e308 from
// their mean reach 2.3e308; their spread is 1.6e308).
struct Centred {
  int scale = 0;
  std::vector<double> deviations;  // not-a-number where a value is not finite
};

Centred AboutTheMean(const ListView& l) {
  Centred c{0, std::vector<double>(l.n, NAN)};
  if (!AllFinite(l)) return c;
  double largest = 0;
  for (int k = 0; k < l.n; ++k) largest = std::fmax(largest, std::fabs(l.x[k]));
  if (largest == 0) {
    std::fill(c.deviations.begin(), c.deviations.end(), 0.0);
    return c;
  }
  c.scale = std::ilogb(largest);
  const auto n = static_cast<std::uint32_t>(l.n);
  const ExactDecimal sum = ExactSum(l);
  for (int k = 0; k < l.n; ++k) {
    ExactDecimal numerator = ExactValueOf(l.x[k]);
    numerator.MultiplyBy(n);
    numerator.Subtract(sum);
    numerator.ScaleByPowerOfTwo(-c.scale);
    c.deviations[k] = numerator.Nearest() / n;
  }
  return c;
}

// The sum of squared deviations from the mean, as sum x 2^(2 scale): the deviations are scaled by a
// power of two (exactly) so that their squares neither overflow nor vanish below the doubles.
struct SquaredDeviations {
  int scale = 0;
  double sum = 0;
};

SquaredDeviations DeviationsFromMean(const ListView& l) {
  const Centred c = AboutTheMean(l);
  double largest = 0;
  for (double deviation : c.deviations)
    if (!(std::fabs(deviation) <= largest)) largest = std::fabs(deviation);  // not-a-number is kept
  SquaredDeviations d;
  if (largest == 0 || !std::isfinite(largest)) {
    d.sum = largest;
    return d;
  }
  const int exponent = std::ilogb(largest) + 1;
  d.scale = c.scale + exponent;
  for (double deviation : c.deviations) {
    const double scaled = std::ldexp(deviation, -exponent);
    d.sum += scaled * scaled;
  }
  return d;
}

// Square root of the mean squared deviation over `divisor` values.
double Deviation(const ListView& l, double divisor) {
  const SquaredDeviations d = DeviationsFromMean(l);
  return std::ldexp(std::sqrt(d.sum / divisor), d.scale);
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
  const Centred c = AboutTheMean(l);
  double s = 0;
  for (double deviation : c.deviations) s += std::fabs(deviation);
  return std::ldexp(s / l.n, c.scale);
}

// The mean of the two middle values, of the decimals they stand for as avg takes it, without the
// overflow of their sum (-1.2e308 and -1.6e308).
double Median(const ListView& l) {
  const std::vector<double> sorted = SortedCopy(l);
  if (l.n % 2 == 1) return sorted[l.n / 2];
  const double a = sorted[l.n / 2 - 1];
  const double b = sorted[l.n / 2];
  if (!std::isfinite(a) || !std::isfinite(b)) return (a + b) / 2;
  ExactDecimal sum = ExactValueOf(a);
  sum.Add(ExactValueOf(b));
  return sum.NearestQuotient(2);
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
  return std::ldexp(d.sum, 2 * d.scale);
}

// A product carried to about 106 bits as (hi + lo) x 2^exponent, hi in [1, 2) by magnitude, so that
// a long product of large or small factors neither overflows nor vanishes, nor loses digits.
struct WideProduct {
  DoubleDouble value{1.0, 0.0};
  long exponent = 0;

  void Multiply(DoubleDouble factor, long factorExponent = 0) {
    value = Times(value, factor);
    exponent += factorExponent;
    if (value.hi == 0 || !std::isfinite(value.hi)) return;
    const int e = std::ilogb(value.hi);
    value = {std::ldexp(value.hi, -e), std::ldexp(value.lo, -e)};
    exponent += e;
  }
};

// y^n, n >= 1, by squaring.
WideProduct PowerOf(double y, long n) {
  WideProduct result;
  WideProduct square;
  square.Multiply({y, 0.0});
  for (; n > 0; n >>= 1) {
    if (n & 1) result.Multiply(square.value, square.exponent);
    if (n > 1) square.Multiply(square.value, square.exponent);
  }
  return result;
}

double GeometricMean(const ListView& l) {
  WideProduct product;
  for (int k = 0; k < l.n; ++k) product.Multiply({l.x[k], 0.0});
  const double mantissa = product.value.hi;
  if (l.n % 2 == 0 && mantissa < 0) {
    g_ErrorCode = -4;
    return 0.0;
  }
  // 0, and a negative product with an odd count (not-a-number), as pow gives them.
  if (!(mantissa > 0) || !std::isfinite(mantissa)) return std::pow(mantissa, 1.0 / l.n);
  // The root to about 15 digits, then one Newton step on y^n = P carried to about 106 bits, so
  // that the mean is the root of the product rounded once: that of equal values is the value
  // itself (pow of 1e30 to the power 1/3, rounded, gives 9999999999.999998).
  const double y = std::exp2((std::log2(mantissa) + static_cast<double>(product.exponent)) / l.n);
  const WideProduct power = PowerOf(y, l.n);
  DoubleDouble ratio = DividedBy(product.value, power.value);
  const double shift = static_cast<double>(product.exponent - power.exponent);
  ratio = {std::ldexp(ratio.hi, static_cast<int>(shift)), std::ldexp(ratio.lo, static_cast<int>(shift))};
  return y + y * (((ratio.hi - 1.0) + ratio.lo) / l.n);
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
