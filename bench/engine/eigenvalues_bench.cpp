// Speed of "eigl" on the largest matrix the matrix page makes, 30 x 30, through the matrix
// evaluator as the display calls it: a symmetric matrix (all eigenvalues real, some of equal
// magnitude) and a non-symmetric one with real eigenvalues (a triangular matrix turned by an
// orthogonal similarity, so that the iteration has work to do).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/engine.h"

namespace {

constexpr int kLargestPageMatrix = 30;  // the New Matrix dialog's limit on rows and columns
constexpr int kSlotVA = 2;

std::vector<double> SymmetricMatrix(int n) {
  std::vector<double> a(static_cast<size_t>(n) * n);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) a[i * n + j] = (i == j) ? 0 : 1.0 / (1 + std::abs(i - j)) * ((i + j) % 2 ? 1 : -1);
  return a;
}

// Q T Q^T with T upper triangular (eigenvalues 1..n on its diagonal) and Q a Householder
// reflection, which is its own transpose.
std::vector<double> TurnedTriangularMatrix(int n) {
  std::vector<double> t(static_cast<size_t>(n) * n, 0.0), v(n), q(static_cast<size_t>(n) * n), qt(t.size()),
      out(t.size());
  for (int i = 0; i < n; ++i)
    for (int j = i; j < n; ++j) t[i * n + j] = i == j ? i + 1.0 : std::sin(i + 2.0 * j);
  double norm = 0;
  for (int i = 0; i < n; ++i) norm += (v[i] = std::cos(1.0 + i)) * v[i];
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) q[i * n + j] = (i == j) - 2 * v[i] * v[j] / norm;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      double s = 0;
      for (int k = 0; k < n; ++k) s += q[i * n + k] * t[k * n + j];
      qt[i * n + j] = s;
    }
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      double s = 0;
      for (int k = 0; k < n; ++k) s += qt[i * n + k] * q[k * n + j];
      out[i * n + j] = s;
    }
  return out;
}

void Eigenvalues(benchmark::State& state, std::vector<double> (*make)(int)) {
  const std::vector<double> a = make(kLargestPageMatrix);
  SetMatrixVariable(kSlotVA, kLargestPageMatrix, kLargestPageMatrix, a.data());
  for (auto _ : state) {
    ClearCalcError();
    CALC_VALUE_STRUCT result{};
    EvaluateExpression(&result, L"eigl(VA)", 1, 10);
    if (GetCalcError() != 0) state.SkipWithError("eigl failed");
    benchmark::DoNotOptimize(result.data);
    FreeCalcValue(&result);
  }
  ClearVariable(kSlotVA);
}

const bool kRegistered = [] {
  benchmark::RegisterBenchmark("Tallix/eigl 30x30 symmetric", Eigenvalues, SymmetricMatrix);
  benchmark::RegisterBenchmark("Tallix/eigl 30x30 non-symmetric", Eigenvalues, TurnedTriangularMatrix);
  return true;
}();

}  // namespace
