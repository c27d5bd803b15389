// Matrix product, transpose and the symmetry test.
#include <cfloat>
#include <cmath>

#include "engine/matrix.h"

namespace {

// Element (i, j) of a x b, summed in increasing k. A sum within rounding of its terms' own sizes
// is what cancellation leaves of a zero, and is 0 (v (v^-1) is the identity with exact zeros,
// however small or large the matrices are); any other is a number like any other, however small.
double ProductElement(const CALC_VALUE_STRUCT* a, const CALC_VALUE_STRUCT* b, int i, int j) {
  double sum = 0, magnitudes = 0;
  for (int k = 0; k < a->cols; ++k) {
    const double term = MatrixAt(a, i, k) * MatrixAt(b, k, j);
    sum += term;
    magnitudes += std::fabs(term);
  }
  if (!std::isfinite(sum)) return sum;  // beyond the doubles: no rounding to judge
  return std::fabs(sum) <= MATRIX_CANCELLATION_UNITS * a->cols * DBL_EPSILON * magnitudes ? 0 : sum;
}

}  // namespace

void MatrixMultiply(const CALC_VALUE_STRUCT* a, const CALC_VALUE_STRUCT* b, CALC_VALUE_STRUCT* out) {
  if (g_ErrorCode != 0) return;
  // Built aside first, so that `out` may be one of the factors.
  CALC_VALUE_STRUCT product{};
  bool fits = IsMatrix(a) && IsMatrix(b) && a->cols == b->rows;
  if (fits && !AllocateMatrix(&product, a->rows, b->cols)) fits = false;
  if (fits) {
    for (int i = 0; i < a->rows; ++i) {
      for (int j = 0; j < b->cols; ++j) MatrixAt(&product, i, j) = ProductElement(a, b, i, j);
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
