// Eigenvectors read off the null space of A - lambda I for each eigenvalue.
#include <cmath>
#include <vector>

#include "engine/matrix.h"

void ComputeEigenvectors(const CALC_VALUE_STRUCT* a, CALC_VALUE_STRUCT* vectors) {
  if (g_ErrorCode != 0) return;
  FreeCalcValue(vectors);
  if (!IsSquareMatrix(a)) {
    g_ErrorCode = -47;
    return;
  }
  const int n = a->rows;
  std::vector<double> values(n);
  if (const int error = EigenDecompose(a->data, values.data(), n)) {
    g_ErrorCode = error;
    return;
  }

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
