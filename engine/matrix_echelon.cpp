// Row-echelon reduction and the row and column counts read off its result.
#include <cmath>

#include "engine/matrix.h"

void EliminateEntry(CALC_VALUE_STRUCT* a, int row, int col) {
  int pivotRow = -1;
  for (int p = col; p < row; ++p)
    if (MatrixAt(a, p, col) != 0) {
      pivotRow = p;
      break;
    }
  if (pivotRow < 0) {
    // No pivot above: let the row move up one place, so that zero rows sink to the bottom.
    if (row > 0) SwapMatrixRows(a, row, row - 1);
    return;
  }
  double factor = MatrixAt(a, row, col) / MatrixAt(a, pivotRow, col);
  for (int j = 0; j < a->cols; ++j) {
    double& element = MatrixAt(a, row, j);
    element -= factor * MatrixAt(a, pivotRow, j);
    if (std::fabs(element) < MATRIX_ELIMINATION_ZERO) element = 0;
  }
}

void ReduceToRowEchelon(CALC_VALUE_STRUCT* a) {
  if (!IsMatrix(a)) return;
  for (int col = 0; col < a->cols; ++col)
    for (int row = a->rows - 1; row > col; --row) EliminateEntry(a, row, col);
}

int CountNonZeroRows(const CALC_VALUE_STRUCT* a) {
  if (!IsMatrix(a)) return 0;
  int count = 0;
  for (int i = 0; i < a->rows; ++i)
    for (int j = 0; j < a->cols; ++j)
      if (MatrixAt(a, i, j) != 0) {
        ++count;
        break;
      }
  return count;
}

int CountNonZeroColumns(const CALC_VALUE_STRUCT* a) {
  if (!IsMatrix(a)) return 0;
  int count = 0;
  for (int j = 0; j < a->cols; ++j)
    for (int i = 0; i < a->rows; ++i)
      if (MatrixAt(a, i, j) != 0) {
        ++count;
        break;
      }
  return count;
}

int FindFirstZeroRow(const CALC_VALUE_STRUCT* a) {
  if (!IsMatrix(a)) return -1;
  for (int i = 0; i < a->rows; ++i) {
    bool zero = true;
    for (int j = 0; j < a->cols && zero; ++j) zero = MatrixAt(a, i, j) == 0;
    if (zero) return i;
  }
  return -1;
}

bool SplitMatrixAtZeroRow(const CALC_VALUE_STRUCT* a, CALC_VALUE_STRUCT* l, CALC_VALUE_STRUCT* r) {
  FreeCalcValue(l);
  FreeCalcValue(r);
  if (!IsMatrix(a)) return false;
  int z = FindFirstZeroRow(a);
  if (z < 0) z = a->rows;
  // The leading block must be square and inside the matrix.
  if (z == 0 || z > a->cols) return false;
  if (!AllocateMatrix(l, z, z)) return false;
  if (!AllocateMatrix(r, z, a->cols - z)) {
    FreeCalcValue(l);
    return false;
  }
  for (int i = 0; i < z; ++i) {
    for (int j = 0; j < z; ++j) MatrixAt(l, i, j) = MatrixAt(a, i, j);
    for (int j = z; j < a->cols; ++j) MatrixAt(r, i, j - z) = MatrixAt(a, i, j);
  }
  return true;
}
