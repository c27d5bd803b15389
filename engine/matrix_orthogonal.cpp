// Orthonormal columns: classical Gram-Schmidt on a matrix record.
#include <cfloat>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/matrix.h"

void GramSchmidt(CALC_VALUE_STRUCT* a) {
  if (g_ErrorCode != 0) return;
  // A record that is not a matrix has no first column to speak of: it is dependent.
  if (!IsMatrix(a)) {
    g_ErrorCode = -48;
    return;
  }
  const int rows = a->rows, cols = a->cols;
  std::vector<double> q(static_cast<size_t>(rows) * cols, 0.0);
  auto Q = [&](int i, int j) -> double& { return q[static_cast<size_t>(i) * cols + j]; };
  std::vector<double> v(rows), column(rows);
  for (int j = 0; j < cols; ++j) {
    // The column scaled by a power of two (exactly) to a largest element near 1, so that no
    // square leaves the doubles; its direction is all that counts.
    double largest = 0;
    for (int i = 0; i < rows; ++i) largest = std::fmax(largest, std::fabs(MatrixAt(a, i, j)));
    const int exponent = largest > 0 && std::isfinite(largest) ? std::ilogb(largest) : 0;
    double given = 0;
    for (int i = 0; i < rows; ++i) {
      column[i] = v[i] = std::ldexp(MatrixAt(a, i, j), -exponent);
      given += v[i] * v[i];
    }
    // The projections are taken of the column as given (classical, not modified, Gram-Schmidt).
    for (int k = 0; k < j; ++k) {
      double dot = 0;
      for (int i = 0; i < rows; ++i) dot += column[i] * Q(i, k);
      for (int i = 0; i < rows; ++i) v[i] -= dot * Q(i, k);
    }
    double squares = 0;
    for (int i = 0; i < rows; ++i) squares += v[i] * v[i];
    // What is left of a column that the earlier ones span is rounding of its own length.
    const double rounding = MATRIX_CANCELLATION_UNITS * rows * DBL_EPSILON;
    if (!(squares > rounding * rounding * given)) {
      g_ErrorCode = -48;
      return;
    }
    const double length = std::sqrt(squares);
    for (int i = 0; i < rows; ++i) Q(i, j) = v[i] / length;
  }
  std::memcpy(a->data, q.data(), q.size() * sizeof(double));
}
