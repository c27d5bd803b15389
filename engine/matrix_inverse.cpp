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

// The test of IsSingularToRounding on `a` and its computed inverse.
bool InverseShowsSingular(const CALC_VALUE_STRUCT* a, const CALC_VALUE_STRUCT* inverse) {
  const int n = a->rows;
  const size_t count = static_cast<size_t>(n) * n;
  for (size_t i = 0; i < count; ++i)
    if (!std::isfinite(a->data[i])) return false;
  // Row sums of |A|, then the largest row sum of |A^-1| |A|: how far a relative change of the
  // elements moves the matrix towards a singular one, whatever the scale of rows and columns.
  std::vector<double> rowSums(n, 0.0);
  for (int k = 0; k < n; ++k)
    for (int j = 0; j < n; ++j) rowSums[k] += std::fabs(MatrixAt(a, k, j));
  double condition = 0;
  for (int i = 0; i < n; ++i) {
    double sum = 0;
    for (int k = 0; k < n; ++k) sum += std::fabs(MatrixAt(inverse, i, k)) * rowSums[k];
    if (!(sum <= condition)) condition = sum;  // not-a-number counts as singular too
  }
  return !(condition * MATRIX_SINGULAR_UNITS * DBL_EPSILON < 1);
}

// The inverse of the square matrix `a` into *inverse (for the caller to free); false when `a` is
// singular to within rounding.
bool RegularInverse(const CALC_VALUE_STRUCT* a, CALC_VALUE_STRUCT* inverse) {
  if (!IsSquareMatrix(a) || !CopyCalcValue(inverse, a)) return false;
  return GaussJordanInvert(inverse) && !InverseShowsSingular(a, inverse);
}

}  // namespace

bool IsSingularToRounding(const CALC_VALUE_STRUCT* a) {
  CALC_VALUE_STRUCT inverse{};
  const bool regular = RegularInverse(a, &inverse);
  FreeCalcValue(&inverse);
  return !regular;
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
  CALC_VALUE_STRUCT inverse{};
  const bool regular = RegularInverse(a, &inverse);
  if (regular) std::memcpy(a->data, inverse.data, static_cast<size_t>(a->rows) * a->cols * sizeof(double));
  FreeCalcValue(&inverse);
  return regular;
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
