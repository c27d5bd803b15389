// Determinant by elimination with row pivoting, inversion by Gauss-Jordan elimination with full
// pivoting, and the test that tells a singular matrix from a regular one relative to its own
// elements.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/matrix.h"
#include "engine/scaled_product.h"

double DeterminantByElimination(const CALC_VALUE_STRUCT* a, bool* vanished) {
  *vanished = true;
  if (!IsSquareMatrix(a)) return 0;
  CALC_VALUE_STRUCT work{};
  if (!CopyCalcValue(&work, a)) return 0;
  const int n = a->rows;
  ScaledProduct d;
  // Each column scaled by a power of two towards a largest element near 1 (no further than keeps
  // its smallest element a normal double): every step then works on the same digits as on the
  // matrix itself (the pivots are chosen within columns), scaled exactly, and a row divided by a
  // tiny pivot does not overflow on the way.
  for (int j = 0; j < n; ++j) {
    double largest = 0, smallest = HUGE_VAL;
    for (int i = 0; i < n; ++i) {
      const double v = std::fabs(MatrixAt(&work, i, j));
      largest = std::max(largest, v);
      if (v > 0) smallest = std::min(smallest, v);
    }
    if (!(largest > 0) || !std::isfinite(largest)) continue;
    const int e = std::min(std::ilogb(largest), std::ilogb(smallest) - DBL_MIN_EXP + 1);
    for (int i = 0; i < n; ++i) MatrixAt(&work, i, j) = std::ldexp(MatrixAt(&work, i, j), -e);
    d.exponent += e;
  }
  for (int k = 0; k < n - 1; ++k) {
    // The row below with the largest pivot, taken only when it beats the one already in place.
    int pivotRow = -1;
    double largest = std::fabs(MatrixAt(&work, k, k));
    for (int p = k + 1; p < n; ++p)
      if (std::fabs(MatrixAt(&work, p, k)) > largest) {
        largest = std::fabs(MatrixAt(&work, p, k));
        pivotRow = p;
      }
    if (pivotRow >= 0) {
      SwapMatrixRows(&work, k, pivotRow);
      d.mantissa = -d.mantissa;
    }
    d.Multiply(MatrixAt(&work, k, k));
    if (d.mantissa == 0) {
      FreeCalcValue(&work);
      return 0;
    }
    const double pivot = MatrixAt(&work, k, k);
    for (int j = k + 1; j < n; ++j) MatrixAt(&work, k, j) /= pivot;
    for (int i = k + 1; i < n; ++i)
      for (int j = k + 1; j < n; ++j) MatrixAt(&work, i, j) -= MatrixAt(&work, k, j) * MatrixAt(&work, i, k);
  }
  d.Multiply(MatrixAt(&work, n - 1, n - 1));
  FreeCalcValue(&work);
  *vanished = false;
  const long bounded = std::clamp<long>(d.exponent, -4 * DBL_MAX_EXP, 4 * DBL_MAX_EXP);
  return std::ldexp(d.mantissa, static_cast<int>(bounded));
}

namespace {

constexpr int kPerronSteps = 100;  // power steps; each narrows the bounds on the spectral radius
constexpr double kPerronClose = 1.01;  // bounds this close give the radius well enough

// The spectral radius of |A^-1| sizes for the computed inverse `inverse` of a matrix whose
// elements are known to within rounding of `sizes` (n x n, row order); HUGE_VAL for an inverse
// beyond the doubles. A relative change of the elements below its reciprocal cannot make the
// matrix singular, and one somewhat larger can; it bounds the relative rounding of the inverse
// to a few times itself. Unlike a norm of that matrix, it does not change when rows or columns
// are scaled: a triangular matrix with huge elements above its diagonal is as regular as its
// diagonal.
double RoundingRadius(const double* inverse, const double* sizes, int n) {
  const size_t count = static_cast<size_t>(n) * n;
  std::vector<double> p(count, 0.0);
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < n; ++k) {
      const double v = std::fabs(inverse[static_cast<size_t>(i) * n + k]);
      if (v == 0) continue;
      for (int j = 0; j < n; ++j) p[static_cast<size_t>(i) * n + j] += v * sizes[static_cast<size_t>(k) * n + j];
    }
  for (double v : p)
    if (!std::isfinite(v)) return HUGE_VAL;
  // Power steps on P + I (positive diagonal, so every component stays positive and no cycle
  // stalls them); for x > 0 the spectral radius lies between the least and the greatest ratio
  // ((P + I) x)_i / x_i, and with x scaled to a largest component 1 the largest component of
  // (P + I) x tends to it. (The least ratio need not: a row of P with no path to the rest keeps
  // its own.)
  std::vector<double> x(n, 1.0), y(n);
  double largest = 0;
  for (int step = 0; step < kPerronSteps; ++step) {
    double lower = HUGE_VAL, upper = 0;
    largest = 0;
    for (int i = 0; i < n; ++i) {
      double sum = x[i];
      for (int j = 0; j < n; ++j) sum += p[static_cast<size_t>(i) * n + j] * x[j];
      y[i] = sum;
      lower = std::min(lower, sum / x[i]);
      upper = std::max(upper, sum / x[i]);
      largest = std::max(largest, sum);
    }
    if (upper <= kPerronClose * lower) return upper - 1;
    for (int i = 0; i < n; ++i) x[i] = std::max(y[i] / largest, DBL_MIN);
  }
  return largest - 1;
}

}  // namespace

double ComponentwiseCondition(const double* m, const double* sizes, int n) {
  const size_t count = static_cast<size_t>(n) * n;
  // Elements that are not finite numbers are left to the arithmetic: only a zero pivot counts.
  bool finite = true;
  for (size_t i = 0; i < count; ++i) finite = finite && std::isfinite(m[i]) && std::isfinite(sizes[i]);
  // Rows and then columns scaled by powers of two (exactly) to a largest size near 1: |A^-1| |A|
  // changes only by a similarity that leaves its spectral radius as it is, and the inverse stays
  // within the doubles whenever the matrix is regular.
  std::vector<int> row(n, 0), column(n, 0);
  auto Exponent = [](double largest) { return largest > 0 && std::isfinite(largest) ? -std::ilogb(largest) : 0; };
  for (int i = 0; finite && i < n; ++i) {
    double largest = 0;
    for (int j = 0; j < n; ++j) largest = std::max(largest, sizes[static_cast<size_t>(i) * n + j]);
    row[i] = Exponent(largest);
  }
  for (int j = 0; finite && j < n; ++j) {
    double largest = 0;
    for (int i = 0; i < n; ++i) largest = std::max(largest, std::ldexp(sizes[static_cast<size_t>(i) * n + j], row[i]));
    column[j] = Exponent(largest);
  }
  CALC_VALUE_STRUCT inverse{};
  if (!AllocateMatrix(&inverse, n, n)) return HUGE_VAL;
  std::vector<double> scaledSizes(count);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const size_t k = static_cast<size_t>(i) * n + j;
      inverse.data[k] = std::ldexp(m[k], row[i] + column[j]);
      scaledSizes[k] = std::ldexp(sizes[k], row[i] + column[j]);
    }
  double radius = HUGE_VAL;
  if (GaussJordanInvert(&inverse)) radius = finite ? RoundingRadius(inverse.data, scaledSizes.data(), n) : 0;
  FreeCalcValue(&inverse);
  return radius;
}

bool IsSingularWithin(const double* m, const double* sizes, int n) {
  return !(ComponentwiseCondition(m, sizes, n) < 1 / (MATRIX_SINGULAR_UNITS * DBL_EPSILON));
}

bool IsSingularToRounding(const CALC_VALUE_STRUCT* a) {
  if (!IsSquareMatrix(a)) return true;
  const size_t count = static_cast<size_t>(a->rows) * a->cols;
  std::vector<double> sizes(count);
  for (size_t i = 0; i < count; ++i) sizes[i] = std::fabs(a->data[i]);
  return IsSingularWithin(a->data, sizes.data(), a->rows);
}

double Determinant(const CALC_VALUE_STRUCT* a) {
  if (g_ErrorCode != 0) return 0;
  bool vanished = false;
  const double d = DeterminantByElimination(a, &vanished);
  if (vanished) {
    g_ErrorCode = -44;
    return 0;
  }
  return IsSingularToRounding(a) ? 0 : d;
}

bool GaussJordanInvert(CALC_VALUE_STRUCT* a) {
  if (!IsSquareMatrix(a)) return false;
  const int n = a->rows;
  // Worked on a copy so that a failure leaves the caller's elements as they were.
  CALC_VALUE_STRUCT work{};
  if (!CopyCalcValue(&work, a)) return false;
  std::vector<char> columnUsed(n, 0);
  std::vector<int> pivotRows(n), pivotColumns(n);
  for (int step = 0; step < n; ++step) {
    int pivotRow = -1, pivotColumn = -1;
    double largest = 0;
    for (int row = 0; row < n; ++row) {
      if (columnUsed[row]) continue;  // a row whose index is a used column already holds a pivot
      for (int col = 0; col < n; ++col) {
        if (columnUsed[col]) continue;
        double magnitude = std::fabs(MatrixAt(&work, row, col));
        if (magnitude >= largest) {  // the last of equal candidates wins
          largest = magnitude;
          pivotRow = row;
          pivotColumn = col;
        }
      }
    }
    if (pivotColumn < 0 || MatrixAt(&work, pivotRow, pivotColumn) == 0) {
      FreeCalcValue(&work);
      return false;
    }
    columnUsed[pivotColumn] = 1;
    if (pivotRow != pivotColumn) SwapMatrixRows(&work, pivotRow, pivotColumn);
    pivotRows[step] = pivotRow;
    pivotColumns[step] = pivotColumn;
    const int p = pivotColumn;
    const double reciprocal = 1.0 / MatrixAt(&work, p, p);
    MatrixAt(&work, p, p) = 1;
    for (int j = 0; j < n; ++j) MatrixAt(&work, p, j) *= reciprocal;
    for (int row = 0; row < n; ++row) {
      if (row == p) continue;
      const double factor = MatrixAt(&work, row, p);
      MatrixAt(&work, row, p) = 0;
      for (int j = 0; j < n; ++j) MatrixAt(&work, row, j) -= MatrixAt(&work, p, j) * factor;
    }
  }
  // Undo the row exchanges as column exchanges, last step first.
  for (int step = n - 1; step >= 0; --step) {
    if (pivotRows[step] == pivotColumns[step]) continue;
    for (int row = 0; row < n; ++row)
      std::swap(MatrixAt(&work, row, pivotRows[step]), MatrixAt(&work, row, pivotColumns[step]));
  }
  std::memcpy(a->data, work.data, static_cast<size_t>(n) * n * sizeof(double));
  FreeCalcValue(&work);
  return true;
}

bool InvertIfRegular(CALC_VALUE_STRUCT* a) {
  if (IsSingularToRounding(a)) return false;
  CALC_VALUE_STRUCT inverse{};
  if (!CopyCalcValue(&inverse, a)) return false;
  // An inverse beyond the doubles has no elements to show.
  const size_t count = static_cast<size_t>(a->rows) * a->cols;
  bool inverted = GaussJordanInvert(&inverse);
  for (size_t i = 0; inverted && i < count; ++i)
    inverted = std::isfinite(inverse.data[i]) || !std::isfinite(a->data[i]);
  if (inverted) std::memcpy(a->data, inverse.data, count * sizeof(double));
  FreeCalcValue(&inverse);
  return inverted;
}

BOOL MatrixInvertInPlace(CALC_VALUE_STRUCT* m) {
  if (g_ErrorCode != 0 || !IsSquareMatrix(m)) return FALSE;
  // A pivot column that vanishes on the way is reported as the determinant reports it.
  bool vanished = false;
  DeterminantByElimination(m, &vanished);
  if (vanished) {
    g_ErrorCode = -44;
    return FALSE;
  }
  return InvertIfRegular(m) ? TRUE : FALSE;
}
