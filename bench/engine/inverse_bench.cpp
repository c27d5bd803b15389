// Speed of the inverse trigonometric and hyperbolic functions of complex arguments, called
// directly: each over the same 64 arguments, of ordinary size, next to +-1 and +-i, tiny and huge.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/complex.h"

namespace {

std::vector<COMPLEX_STRUCT> Arguments() {
  std::vector<COMPLEX_STRUCT> z;
  for (int k = 0; k < 16; ++k) {
    const double t = 0.4 * k - 3.0;
    z.push_back({3.0 * std::cos(t), 2.0 * std::sin(t)});                // ordinary
    z.push_back({1.0 + 1e-9 * std::cos(t), 1e-9 * std::sin(t)});        // next to 1
    z.push_back({1e-12 * std::cos(t) * (k + 1), 1e-200 * std::sin(t)});  // tiny
    z.push_back({1e200 * std::cos(t), 1e150 * std::sin(t) * (k + 1)});   // huge
  }
  return z;
}

void Inverse(benchmark::State& state, COMPLEX_STRUCT (*f)(COMPLEX_STRUCT)) {
  const std::vector<COMPLEX_STRUCT> arguments = Arguments();
  for (auto _ : state) {
    for (const COMPLEX_STRUCT& z : arguments) benchmark::DoNotOptimize(f(z));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(arguments.size()));
}

struct Function {
  const char* name;
  COMPLEX_STRUCT (*f)(COMPLEX_STRUCT);
};
const Function kFunctions[] = {{"asin", ComplexAsin},   {"acos", ComplexAcos},   {"atan", ComplexAtan},
                               {"acot", ComplexAcot},   {"asec", ComplexAsec},   {"acsc", ComplexAcsc},
                               {"asinh", ComplexAsinh}, {"acosh", ComplexAcosh}, {"atanh", ComplexAtanh},
                               {"acoth", ComplexAcoth}, {"asech", ComplexAsech}, {"acsch", ComplexAcsch}};

// Registered before the executable's main starts the runs.
const bool kRegistered = [] {
  for (const Function& f : kFunctions) {
    benchmark::RegisterBenchmark((std::string("Inverse/") + f.name).c_str(), Inverse, f.f);
  }
  return true;
}();

}  // namespace
