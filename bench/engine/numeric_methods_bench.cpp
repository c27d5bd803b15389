// Speed of the numerical methods as typed: integrals (smooth, with a singular end, with a narrow
// peak), derivatives (by the rules, by differences), roots, and the finance rate that the root
// finder solves. Each run checks the value against the true one (mpmath), so a faster wrong answer
// shows as an error, and reports how many evaluations of the expression the method made.
#include <cmath>

#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/numeric_work.h"

namespace {

// Evaluations made by one line: the line's limit less what the smallest sufficient limit leaves.
long EvaluationsOf(const wchar_t* text) {
  long low = 0, high = NUMERIC_EVALUATION_LIMIT;
  while (low < high) {
    const long middle = (low + high) / 2;
    SetNumericEvaluationLimit(middle);
    ClearCalcError();
    CALC_VALUE_STRUCT v{};
    EvaluateExpression(&v, text, 0, 10);
    FreeCalcValue(&v);
    if (GetCalcError() == NUMERIC_WORK_ERROR) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  SetNumericEvaluationLimit(NUMERIC_EVALUATION_LIMIT);
  ClearCalcError();
  return low;
}

void Method(benchmark::State& state, const wchar_t* text, double exact, double tolerance) {
  SetAngleMode(ANGLE_RAD);
  for (auto _ : state) {
    ClearCalcError();
    CALC_VALUE_STRUCT v{};
    EvaluateExpression(&v, text, 0, 10);
    if (GetCalcError() != 0 || !(std::fabs(v.re - exact) <= tolerance)) state.SkipWithError("not the true value");
    FreeCalcValue(&v);
  }
  state.counters["evaluations"] = static_cast<double>(EvaluationsOf(text));
}

BENCHMARK_CAPTURE(Method, integral_smooth, L"fnInt(x^2*sin(x),x,0,3)", 5.7766675245623215, 1e-14)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Method, integral_singular_end, L"fnInt(1/sqrt(x),x,0,1)", 2, 1e-14)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Method, integral_narrow_peak, L"fnInt(1/(1+x^2),x,0,1000)", 1.5697963271282298, 1e-14)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Method, derivative_rules, L"fnDeriv(exp(sin(x))*x^2,x,1)", 5.8929344169251532, 1e-14)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Method, derivative_differences, L"fnDeriv((x*i)^2,x,3)", -6, 1e-8)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Method, root, L"fnRoot(cos(x)-x,x,0,1)", 0.73908513321516064, 1e-15)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Method, rate, L"rate(360,1199.101050305504789183,200000,0,12)", 6, 1e-13)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
