// Orthonormal columns: classical Gram-Schmidt on a matrix record.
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
  std::vector<double> v(rows);
  for (int j = 0; j < cols; ++j) {
    // The projections are taken of the column as given (classical, not modified, Gram-Schmidt).
    for (int i = 0; i < rows; ++i) v[i] = MatrixAt(a, i, j);
    for (int k = 0; k < j; ++k) {
      double dot = 0;
      for (int i = 0; i < rows; ++i) dot += MatrixAt(a, i, j) * Q(i, k);
      for (int i = 0; i < rows; ++i) v[i] -= dot * Q(i, k);
    }
    double squares = 0;
    for (int i = 0; i < rows; ++i) squares += v[i] * v[i];
    if (squares < MATRIX_INDEPENDENCE) {
      g_ErrorCode = -48;
      return;
    }
    const double length = std::sqrt(squares);
    for (int i = 0; i < rows; ++i) Q(i, j) = v[i] / length;
  }
  std::memcpy(a->data, q.data(), q.size() * sizeof(double));
}
