// Speed of the decimal arithmetic: the reading of a value as the decimal it stands for (once per
// operand of a sum that cancels, once per value of the statistics), typed lines whose differences
// cancel, and the statistics of a list of 1,000 typed values.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "engine/decimal_sum.h"
#include "engine/engine.h"

namespace {

constexpr int kValues = 1000;
constexpr int kListSlot = 29;

// Prices and measures as typed: 0.01 to 99999.99 with two decimals.
std::vector<double> TypedValues() {
  std::vector<double> values;
  unsigned seed = 12345;
  for (int k = 0; k < kValues; ++k) {
    seed = seed * 1103515245u + 12345u;
    values.push_back(static_cast<double>(seed % 10000000u + 1) / 100.0);
  }
  return values;
}

// Results of a computation: thirds, sevenths and roots.
std::vector<double> ComputedValues() {
  std::vector<double> values;
  for (int k = 1; k <= kValues; ++k) values.push_back(k / 3.0 + k / 7.0);
  return values;
}

void Reading(benchmark::State& state, std::vector<double> (*make)()) {
  const std::vector<double> values = make();
  for (auto _ : state) {
    for (double x : values) benchmark::DoNotOptimize(ReadingOf(x));
  }
  state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK_CAPTURE(Reading, typed_values, TypedValues);
BENCHMARK_CAPTURE(Reading, computed_values, ComputedValues);

void Line(benchmark::State& state, const wchar_t* text) {
  for (auto _ : state) {
    ClearCalcError();
    CALC_VALUE_STRUCT v{};
    EvaluateExpression(&v, text, 0, 10);
    benchmark::DoNotOptimize(v.re);
    FreeCalcValue(&v);
  }
  if (GetCalcError() != 0) state.SkipWithError("the line failed");
}
// Differences that cancel: two typed decimals, and a computed value beside a typed one.
BENCHMARK_CAPTURE(Line, cancelling_decimals, L"10000.3-10000.2");
BENCHMARK_CAPTURE(Line, cancelling_computed, L"1/3-0.333333333333333");

void ListStatistic(benchmark::State& state, const wchar_t* text) {
  const std::vector<double> values = TypedValues();
  SetMatrixVariable(kListSlot, kValues, 1, values.data());
  Line(state, text);
  ClearVariable(kListSlot);
}
BENCHMARK_CAPTURE(ListStatistic, sum_of_1000, L"sum()");
BENCHMARK_CAPTURE(ListStatistic, sdv_of_1000, L"sdv()");
BENCHMARK_CAPTURE(ListStatistic, gm_of_1000, L"gm()");

}  // namespace
