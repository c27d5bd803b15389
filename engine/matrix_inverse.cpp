// Determinant by elimination with row pivoting, and inversion by Gauss-Jordan elimination with full
// pivoting.
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/matrix.h"

double DeterminantByElimination(const CALC_VALUE_STRUCT* a, bool* underflow) {
  *underflow = true;
  if (!IsSquareMatrix(a)) return 0;
  CALC_VALUE_STRUCT work{};
  if (!CopyCalcValue(&work, a)) return 0;
  const int n = a->rows;
  double d = 1;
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
      d = -(MatrixAt(&work, k, k) * d);
    } else {
      d = MatrixAt(&work, k, k) * d;
    }
    if (std::fabs(d) < MATRIX_DETERMINANT_UNDERFLOW) {
      FreeCalcValue(&work);
      return 0;
    }
    const double pivot = MatrixAt(&work, k, k);
    for (int j = k + 1; j < n; ++j) MatrixAt(&work, k, j) /= pivot;
    for (int i = k + 1; i < n; ++i)
      for (int j = k + 1; j < n; ++j) MatrixAt(&work, i, j) -= MatrixAt(&work, k, j) * MatrixAt(&work, i, k);
  }
  d *= MatrixAt(&work, n - 1, n - 1);
  FreeCalcValue(&work);
  *underflow = false;
  return d;
}

double Determinant(const CALC_VALUE_STRUCT* a) {
  if (g_ErrorCode != 0) return 0;
  bool underflow = false;
  double d = DeterminantByElimination(a, &underflow);
  if (underflow) {
    g_ErrorCode = -44;
    return 0;
  }
  return std::fabs(d) < MATRIX_DETERMINANT_ZERO ? 0 : d;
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
  bool underflow = false;
  double d = DeterminantByElimination(a, &underflow);
  if (underflow || std::fabs(d) < MATRIX_DETERMINANT_ZERO) return false;
  return GaussJordanInvert(a);
}

BOOL MatrixInvertInPlace(CALC_VALUE_STRUCT* m) {
  if (g_ErrorCode != 0 || !IsSquareMatrix(m)) return FALSE;
  if (Determinant(m) == 0) return FALSE;
  return GaussJordanInvert(m) ? TRUE : FALSE;
}
