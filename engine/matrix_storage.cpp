// Allocation, copying and row exchange of matrix records.
#include <cstdlib>
#include <cstring>
#include <utility>

#include "engine/matrix.h"

// True only for a matrix record with storage and at least one row and one column, so a 0 x n
// matrix from AllocateMatrix fails here.
bool IsMatrix(const CALC_VALUE_STRUCT* value) {
  return value && value->type == VALUE_MATRIX && value->data && value->rows > 0 && value->cols > 0;
}

bool IsSquareMatrix(const CALC_VALUE_STRUCT* value) { return IsMatrix(value) && value->rows == value->cols; }

// Zeroes the record first, so on any refusal it is left with no type and no storage to free.
bool AllocateMatrix(CALC_VALUE_STRUCT* value, int rows, int cols) {
  std::memset(value, 0, sizeof *value);
  // Rows and columns are stored as 16-bit counts, so larger sizes are refused rather than
  // truncated.
  if (rows < 0 || cols < 0 || rows > 0xFFFF || cols > 0xFFFF) return false;
  size_t count = static_cast<size_t>(rows) * static_cast<size_t>(cols);
  // A matrix with no elements still owns a block, so that every matrix record has storage to free.
  double* data = static_cast<double*>(std::calloc(count ? count : 1, sizeof(double)));
  if (!data) return false;
  value->type = VALUE_MATRIX;
  value->rows = static_cast<std::uint16_t>(rows);
  value->cols = static_cast<std::uint16_t>(cols);
  value->data = data;
  return true;
}

// A scalar copies field by field with its data pointer cleared; a matrix gets storage of its own,
// and a failed allocation leaves `copy` zeroed.
bool CopyCalcValue(CALC_VALUE_STRUCT* copy, const CALC_VALUE_STRUCT* source) {
  if (source->type != VALUE_MATRIX) {
    *copy = *source;
    copy->data = nullptr;
    return true;
  }
  if (!AllocateMatrix(copy, source->rows, source->cols)) return false;
  size_t count = static_cast<size_t>(source->rows) * source->cols;
  if (count && source->data) std::memcpy(copy->data, source->data, count * sizeof(double));
  return true;
}

// Rows a and b must lie within m; they are not checked.
void SwapMatrixRows(CALC_VALUE_STRUCT* m, int a, int b) {
  if (a == b) return;
  double* ra = m->data + static_cast<size_t>(a) * m->cols;
  double* rb = m->data + static_cast<size_t>(b) * m->cols;
  for (int j = 0; j < m->cols; ++j) std::swap(ra[j], rb[j]);
}
