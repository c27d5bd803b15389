// Eigenvectors read off the null space of B - lambda I for each eigenvalue of the balanced matrix
// B, then taken back to the matrix itself and given unit length.
#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <vector>

#include "engine/matrix.h"

namespace {

// x := D x for the balancing scales D (powers of two), then x / |x|; false when x is 0.
bool Unbalance(const BALANCED_MATRIX_STRUCT& m, std::vector<double>& x) {
  int top = INT_MIN;
  for (int i = 0; i < m.n; ++i)
    if (x[i] != 0) top = std::max(top, std::ilogb(x[i]) + m.scaleExponent[i]);
  if (top == INT_MIN) return false;
  // Taken to a largest component near 1 first, so that neither the scales nor the squares leave
  // the doubles.
  double squares = 0;
  for (int i = 0; i < m.n; ++i) {
    x[i] = std::ldexp(x[i], m.scaleExponent[i] - top);
    squares += x[i] * x[i];
  }
  const double length = std::sqrt(squares);
  for (double& e : x) e /= length;
  return true;
}

// Modified Gram-Schmidt on vectors (each of length n, unit length already): within one
// eigenvalue's null space any combination is an eigenvector, and orthonormal ones are the
// natural choice (for a symmetric matrix, the whole result is then orthonormal).
void Orthonormalise(std::vector<std::vector<double>>& vectors) {
  for (size_t j = 0; j < vectors.size(); ++j) {
    std::vector<double>& v = vectors[j];
    for (size_t k = 0; k < j; ++k) {
      double dot = 0;
      for (size_t i = 0; i < v.size(); ++i) dot += v[i] * vectors[k][i];
      for (size_t i = 0; i < v.size(); ++i) v[i] -= dot * vectors[k][i];
    }
    double squares = 0;
    for (double e : v) squares += e * e;
    const double length = std::sqrt(squares);
    if (length > 0)
      for (double& e : v) e /= length;
  }
}

// An eigenvector's sign is free: its last component beyond rounding is made positive, as the
// last free place of a null-space vector is.
void Orient(std::vector<double>& x) {
  double largest = 0;
  for (double e : x) largest = std::max(largest, std::fabs(e));
  for (size_t i = x.size(); i-- > 0;) {
    if (std::fabs(x[i]) <= x.size() * DBL_EPSILON * largest) continue;
    if (x[i] < 0)
      for (double& e : x) e = -e + 0.0;
    return;
  }
}

}  // namespace

void ComputeEigenvectors(const CALC_VALUE_STRUCT* a, CALC_VALUE_STRUCT* vectors) {
  if (g_ErrorCode != 0) return;
  FreeCalcValue(vectors);
  BALANCED_MATRIX_STRUCT m;
  if (!IsSquareMatrix(a) || !PrepareEigenproblem(a->data, a->rows, &m)) {
    g_ErrorCode = -47;
    return;
  }
  const int n = m.n;
  std::vector<RAW_EIGENVALUE_STRUCT> values;
  if (const int error = BalancedEigenvalues(m, values)) {
    g_ErrorCode = error;
    return;
  }
  CALC_VALUE_STRUCT out{};
  if (!AllocateMatrix(&out, n, n)) {
    g_ErrorCode = -47;
    return;
  }
  // Eigenvalues this close, against the matrix's own size, share one null space.
  const double equal = MATRIX_EQUAL_EIGENVALUE_UNITS * n * DBL_EPSILON * BalancedNorm(m);
  std::vector<char> done(n, 0);
  std::vector<double> shifted, sizes, found;
  for (int k = 0; k < n; ++k) {
    if (done[k]) continue;
    std::vector<int> group;
    for (int j = k; j < n; ++j)
      if (!done[j] && std::fabs(values[j].re - values[k].re) <= equal) {
        group.push_back(j);
        done[j] = 1;
      }
    ShiftedBalancedMatrix(m, values[k].re, EigenvalueUncertainty(values[k], n), shifted, sizes);
    const int count = NullSpaceVectors(shifted, sizes, n, static_cast<int>(group.size()), found);
    std::vector<std::vector<double>> basis;
    for (int t = 0; t < count; ++t) {
      std::vector<double> x(found.begin() + static_cast<size_t>(t) * n, found.begin() + static_cast<size_t>(t + 1) * n);
      if (Unbalance(m, x)) basis.push_back(std::move(x));
    }
    if (basis.empty()) {
      FreeCalcValue(&out);
      g_ErrorCode = -47;
      return;
    }
    Orthonormalise(basis);
    for (std::vector<double>& x : basis) Orient(x);
    // A defective eigenvalue has fewer eigenvectors than its multiplicity: its last one stands
    // for the rest, so that every column is still an eigenvector of the eigenvalue in its place.
    for (size_t t = 0; t < group.size(); ++t) {
      const std::vector<double>& x = basis[std::min(t, basis.size() - 1)];
      for (int i = 0; i < n; ++i) MatrixAt(&out, i, group[t]) = x[i];
    }
  }
  *vectors = out;
}
