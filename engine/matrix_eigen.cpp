// Eigenvalues by orthogonal (simultaneous) iteration and eigenvectors read off the null space of
// A - lambda I.
#include <cmath>
#include <vector>

#include "engine/matrix.h"

namespace {

// c := a^T b for n x n row-order arrays when `transposeA`, else c := a b.
void MultiplySquare(const double* a, const double* b, double* c, int n, bool transposeA) {
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      double sum = 0;
      for (int k = 0; k < n; ++k) sum += (transposeA ? a[k * n + i] : a[i * n + k]) * b[k * n + j];
      c[i * n + j] = sum;
    }
}

}  // namespace

void EigenDecompose(const double* a, double* values, int n) {
  if (n <= 0) return;
  const size_t size = static_cast<size_t>(n) * n;
  std::vector<double> q(size, 0.0), r(size), w(size), s(size);
  for (int i = 0; i < n; ++i) q[i * n + i] = 1;
  // No convergence test: the iteration count is fixed, and matrices with complex eigenvalues,
  // which never settle, still get the diagonal that the last step leaves.
  for (int step = 0; step < MATRIX_EIGEN_ITERATIONS; ++step) {
    MultiplySquare(a, q.data(), w.data(), n, false);
    QRDecompose(w.data(), q.data(), r.data(), n);
  }
  MultiplySquare(q.data(), a, w.data(), n, true);   // w := Q^T A
  MultiplySquare(w.data(), q.data(), s.data(), n, false);  // s := Q^T A Q
  for (int i = 0; i < n; ++i) values[i] = s[i * n + i];
}

void ComputeEigenvectors(const CALC_VALUE_STRUCT* a, CALC_VALUE_STRUCT* vectors) {
  if (g_ErrorCode != 0) return;
  FreeCalcValue(vectors);
  if (!IsSquareMatrix(a)) {
    g_ErrorCode = -47;
    return;
  }
  const int n = a->rows;
  std::vector<double> values(n);
  EigenDecompose(a->data, values.data(), n);

  CALC_VALUE_STRUCT out{}, m{}, l{}, r{}, column{}, x{};
  if (!AllocateMatrix(&out, n, n)) {
    g_ErrorCode = -47;
    return;
  }
  auto Release = [&] {
    FreeCalcValue(&m);
    FreeCalcValue(&l);
    FreeCalcValue(&r);
    FreeCalcValue(&column);
    FreeCalcValue(&x);
  };
  // One flag per eigenvalue: values closer than MATRIX_EQUAL_EIGENVALUES share one null space.
  std::vector<char> done(n, 0);
  int nextColumn = 0;
  for (int k = 0; k < n && g_ErrorCode == 0; ++k) {
    if (done[k]) continue;
    for (int later = k + 1; later < n; ++later)
      if (std::fabs(values[later] - values[k]) < MATRIX_EQUAL_EIGENVALUES) done[later] = 1;

    Release();
    if (!CopyCalcValue(&m, a)) {
      g_ErrorCode = -47;
      break;
    }
    for (int i = 0; i < n; ++i) MatrixAt(&m, i, i) -= values[k];
    ReduceToRowEchelon(&m);
    // With M = [L R; 0 0], the null space is spanned by the columns [-L^-1 R e_q; e_q].
    if (!SplitMatrixAtZeroRow(&m, &l, &r) || !InvertIfRegular(&l)) {
      g_ErrorCode = -47;
      break;
    }
    const int z = l.rows;
    for (int q = 0; q < r.cols && g_ErrorCode == 0; ++q) {
      if (nextColumn >= n) {
        // Rounding split a repeated eigenvalue in two: more vectors than the space has dimensions
        // cannot be independent.
        g_ErrorCode = -48;
        break;
      }
      FreeCalcValue(&column);
      if (!AllocateMatrix(&column, z, 1)) {
        g_ErrorCode = -47;
        break;
      }
      for (int i = 0; i < z; ++i) MatrixAt(&column, i, 0) = -MatrixAt(&r, i, q);
      MatrixMultiply(&l, &column, &x);
      if (g_ErrorCode != 0) break;
      for (int i = 0; i < z; ++i) MatrixAt(&out, i, nextColumn) = MatrixAt(&x, i, 0);
      MatrixAt(&out, z + q, nextColumn) = 1;
      ++nextColumn;
    }
  }
  Release();
  GramSchmidt(&out);  // a column left empty (an eigenvalue without a null space) reports -48 here
  if (g_ErrorCode != 0) {
    FreeCalcValue(&out);
    return;
  }
  *vectors = out;
}
