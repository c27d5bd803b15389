// Speed of the sums: a million terms of a plain expression (target: under 0.2 s), and a sum whose
// terms hold a sum. Each run checks the value against the exact one.
#include <benchmark/benchmark.h>

#include "engine/engine.h"

namespace {

void Sum(benchmark::State& state, const wchar_t* text, double exact) {
  SetAngleMode(ANGLE_DEG);
  for (auto _ : state) {
    ClearCalcError();
    CALC_VALUE_STRUCT v{};
    EvaluateExpression(&v, text, 0, 10);
    if (GetCalcError() != 0 || v.re != exact) state.SkipWithError("the sum is not the exact value");
    FreeCalcValue(&v);
  }
}

// 1 + 2 + ... + 999999.
BENCHMARK_CAPTURE(Sum, fnSum_x_1_999999, L"fnSum(x,x,1,999999)", 499999500000.0)->Unit(benchmark::kMillisecond);
// The sum over y = 1..1000 of the sum over x = 1..1000 of x*y: 500500^2.
BENCHMARK_CAPTURE(Sum, nested_1000_by_1000, L"fnSum(fnSum(x*y,x,1,1000),y,1,1000)", 250500250000.0)
    ->Unit(benchmark::kMillisecond);

}  // namespace
