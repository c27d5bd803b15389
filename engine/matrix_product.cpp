// Matrix product, transpose and the symmetry test.
#include <cmath>

#include "engine/matrix.h"

void MatrixMultiply(const CALC_VALUE_STRUCT* a, const CALC_VALUE_STRUCT* b, CALC_VALUE_STRUCT* out) {
  if (g_ErrorCode != 0) return;
  // Built aside first, so that `out` may be one of the factors.
  CALC_VALUE_STRUCT product{};
  bool fits = IsMatrix(a) && IsMatrix(b) && a->cols == b->rows;
  if (fits && !AllocateMatrix(&product, a->rows, b->cols)) fits = false;
  if (fits) {
    for (int i = 0; i < a->rows; ++i) {
      for (int j = 0; j < b->cols; ++j) {
        double sum = 0;
        for (int k = 0; k < a->cols; ++k) sum += MatrixAt(a, i, k) * MatrixAt(b, k, j);
        MatrixAt(&product, i, j) = std::fabs(sum) < MATRIX_PRODUCT_ZERO ? 0 : sum;
      }
    }
  }
  FreeCalcValue(out);
  if (!fits) {
    g_ErrorCode = -38;
    return;
  }
  *out = product;
}

bool MatrixTranspose(const CALC_VALUE_STRUCT* a, CALC_VALUE_STRUCT* out) {
  CALC_VALUE_STRUCT t{};
  bool ok = IsMatrix(a) && AllocateMatrix(&t, a->cols, a->rows);
  if (ok)
    for (int i = 0; i < a->rows; ++i)
      for (int j = 0; j < a->cols; ++j) MatrixAt(&t, j, i) = MatrixAt(a, i, j);
  FreeCalcValue(out);
  *out = t;
  return ok;
}

bool IsMatrixSymmetric(const CALC_VALUE_STRUCT* a) {
  if (!a || a->type != VALUE_MATRIX || a->rows != a->cols) return false;
  if (a->rows == 0) return true;
  if (!a->data) return false;
  for (int i = 0; i < a->rows; ++i)
    for (int j = i + 1; j < a->cols; ++j)
      if (MatrixAt(a, i, j) != MatrixAt(a, j, i)) return false;
  return true;
}
