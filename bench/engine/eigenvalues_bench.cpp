// Speed of "eigl" and "eigv" on the largest matrix the matrix page makes, 30 x 30, through the
// matrix evaluator as the display calls it: a symmetric matrix (all eigenvalues real, some of
// equal magnitude), a non-symmetric one with real eigenvalues (a triangular matrix turned by an
// orthogonal similarity, so that the iteration has work to do), and a graded one whose rows and
// columns run over sixty powers of ten (its small eigenvalues come from the inverse).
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

// The turned triangular matrix with row i and column j scaled by 10^(i - j): a diagonal
// similarity, so the eigenvalues stay 1..n while the elements span sixty powers of ten.
std::vector<double> GradedMatrix(int n) {
  std::vector<double> a = TurnedTriangularMatrix(n);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) a[i * n + j] *= std::pow(10.0, i - j);
  return a;
}

void Evaluate(benchmark::State& state, const wchar_t* text, std::vector<double> (*make)(int)) {
  const std::vector<double> a = make(kLargestPageMatrix);
  SetMatrixVariable(kSlotVA, kLargestPageMatrix, kLargestPageMatrix, a.data());
  for (auto _ : state) {
    ClearCalcError();
    CALC_VALUE_STRUCT result{};
    EvaluateExpression(&result, text, 1, 10);
    if (GetCalcError() != 0) state.SkipWithError("the evaluation failed");
    benchmark::DoNotOptimize(result.data);
    FreeCalcValue(&result);
  }
  ClearVariable(kSlotVA);
}

const bool kRegistered = [] {
  benchmark::RegisterBenchmark("Tallix/eigl 30x30 symmetric", Evaluate, L"eigl(VA)", SymmetricMatrix);
  benchmark::RegisterBenchmark("Tallix/eigl 30x30 non-symmetric", Evaluate, L"eigl(VA)", TurnedTriangularMatrix);
  benchmark::RegisterBenchmark("Tallix/eigl 30x30 graded", Evaluate, L"eigl(VA)", GradedMatrix);
  benchmark::RegisterBenchmark("Tallix/eigv 30x30 symmetric", Evaluate, L"eigv(VA)", SymmetricMatrix);
  benchmark::RegisterBenchmark("Tallix/eigv 30x30 non-symmetric", Evaluate, L"eigv(VA)", TurnedTriangularMatrix);
  return true;
}();

}  // namespace
