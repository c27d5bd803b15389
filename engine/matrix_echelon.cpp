// Row-echelon reduction and the row and column counts read off its result.
#include "engine/matrix.h"
#include "engine/matrix_rounded_rows.h"

namespace {

// The first row p, top <= p < row, whose element in col is not 0, or -1.
int PivotRowAbove(RoundedRows& a, int top, int row, int col) {
  for (int p = top; p < row; ++p)
    if (a.at(p, col) != 0) return p;
  return -1;
}

// Clears element (row, col) with the first pivot candidate from `top` down; with none, the row
// moves up one place, so that zero rows sink to the bottom.
void EliminateEntry(RoundedRows& a, int top, int row, int col) {
  const int pivotRow = PivotRowAbove(a, top, row, col);
  if (pivotRow >= 0)
    a.Eliminate(row, pivotRow, col);
  else if (row > 0)
    a.SwapRows(row, row - 1);
}

}  // namespace

void EliminateEntry(CALC_VALUE_STRUCT* a, int row, int col) {
  if (!IsMatrix(a)) return;
  RoundedRows rows(a->data, a->rows, a->cols);
  EliminateEntry(rows, col, row, col);
}

void ReduceToRowEchelon(CALC_VALUE_STRUCT* a) {
  if (!IsMatrix(a)) return;
  // One set of sizes for the whole reduction: each element's rounding is judged against all
  // that was subtracted from it.
  RoundedRows rows(a->data, a->rows, a->cols);
  // The rows above `top` hold the pivots found so far. A column without a pivot leaves `top`
  // where it is, so that the next column's pivot goes in that row and everything below it is
  // cleared (a zero column before a pivot is no reason to stop short).
  int top = 0;
  for (int col = 0; col < a->cols && top < a->rows; ++col) {
    for (int row = a->rows - 1; row > top; --row) EliminateEntry(rows, top, row, col);
    if (rows.at(top, col) != 0) ++top;
  }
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
