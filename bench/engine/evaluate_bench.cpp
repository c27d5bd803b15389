// Speed of the evaluation entry and of sampling one formula at many points, next to muparser
// parsing and evaluating the same texts; the run ends with the ratio of each pair.
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <muParser.h>
// muparser and the platform's text types both name a _T macro; ours is the one used below.
#undef _T

#include "engine/engine.h"

namespace {

struct Expression {
  const char* label;
  const wchar_t* tallix;  // engine syntax
  const char* muparser;   // the same text
};

const Expression kExpressions[] = {
    {"short", L"2+3*4", "2+3*4"},
    {"medium", L"sin(30)+2^10/7-sqrt(2)*ln(5)", "sin(30)+2^10/7-sqrt(2)*ln(5)"},
    {"line80", L"sin(30)+cos(45)*2^3-sqrt(16)/4+ln(10)*exp(1)-tan(60)/(3+4*5)+sqrt(2)*7-1.5*(8-3)",
     "sin(30)+cos(45)*2^3-sqrt(16)/4+ln(10)*exp(1)-tan(60)/(3+4*5)+sqrt(2)*7-1.5*(8-3)"},
};

// 40-character formulas of x, sampled at the 640 points of a grapher curve: one with the
// trigonometric functions and one without.
const Expression kCurves[] = {
    {"curve640", L"x^3-2*x^2+sin(x)*cos(x)+sqrt(x*x+10)/3-1", "x^3-2*x^2+sin(x)*cos(x)+sqrt(x*x+10)/3-1"},
    {"curve640_algebraic", L"x^3-2*x^2+x/(x*x+1)-sqrt(x*x+10)/3-1.125",
     "x^3-2*x^2+x/(x*x+1)-sqrt(x*x+10)/3-1.125"},
};
constexpr int kCurvePoints = 640;

// Powers by the general route (complex bases and exponents, a negative base to a fraction, roots),
// powers whose angle lies beyond what double-double keeps, and the dearest of those: both parts of
// the exponent next to the largest double and a base off the axes, whose products with ln|a| and
// arg a overflow, so that only the exact exponent tells the modulus (e^-1e308, the power 0) and
// works out every number to its most limbs. The entry alone, without a counterpart.
const Expression kPowers[] = {
    {"powers", L"(1.5+0.5*i)^(2.5+0.3*i)+(-8)^(1/3)+3 root 5+(2+i)^0.5", nullptr},
    {"powers_huge_angle", L"2^(1E300*i)+(0.6+0.8*i)^1E17", nullptr},
    {"powers_exact_dearest", L"(-3+4*i)^(1.7E308+1.7E308*i)", nullptr},
};

double CurveX(int k) { return -5.0 + 10.0 * k / (kCurvePoints - 1); }

void TallixEvaluate(benchmark::State& state, const Expression& e) {
  SetAngleMode(ANGLE_DEG);
  for (auto _ : state) {
    ClearCalcError();
    CALC_VALUE_STRUCT v{};
    EvaluateExpression(&v, e.tallix, 0, 10);
    benchmark::DoNotOptimize(v.re);
    FreeCalcValue(&v);
  }
  if (GetCalcError() != 0) state.SkipWithError("the expression failed");
}

void MuparserEvaluate(benchmark::State& state, const Expression& e) {
  mu::Parser parser;
  for (auto _ : state) {
    parser.SetExpr(e.muparser);
    benchmark::DoNotOptimize(parser.Eval());
  }
}

void TallixCurve(benchmark::State& state, const Expression& e) {
  static wchar_t formula[EXPRESSION_BUFFER_SIZE];
  std::wcsncpy(formula, e.tallix, EXPRESSION_BUFFER_SIZE - 1);
  SetAngleMode(ANGLE_RAD);
  g_BoundVariable = L"x";
  g_BoundExpression = nullptr;
  int failures = 0;
  for (auto _ : state) {
    for (int k = 0; k < kCurvePoints; ++k) {
      ClearCalcError();
      benchmark::DoNotOptimize(EvaluateAtX(CurveX(k), formula));
      failures += GetCalcError() != 0;
    }
  }
  g_BoundExpression = nullptr;
  g_BoundVariable = nullptr;
  if (failures != 0) state.SkipWithError("samples failed");
  state.SetItemsProcessed(state.iterations() * kCurvePoints);
}

void MuparserCurve(benchmark::State& state, const Expression& e) {
  mu::Parser parser;
  double x = 0;
  parser.DefineVar("x", &x);
  parser.SetExpr(e.muparser);
  for (auto _ : state) {
    for (int k = 0; k < kCurvePoints; ++k) {
      x = CurveX(k);
      benchmark::DoNotOptimize(parser.Eval());
    }
  }
  state.SetItemsProcessed(state.iterations() * kCurvePoints);
}

// Console output as usual, then each Tallix figure next to muparser's for the same text.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // With repetitions the median is the figure; a single run stands for itself.
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type == Run::RT_Iteration && seen_median_.count(run.run_name.function_name) == 0) {
        times_[run.run_name.function_name] = run.GetAdjustedRealTime();
      } else if (median) {
        times_[run.run_name.function_name] = run.GetAdjustedRealTime();
        seen_median_[run.run_name.function_name] = true;
      }
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%-20s %14s %14s %8s\n", "text", "Tallix (ns)", "muparser (ns)", "ratio");
    for (const char* label : {"short", "medium", "line80", "curve640", "curve640_algebraic"}) {
      const auto t = times_.find(std::string("Tallix/") + label);
      const auto m = times_.find(std::string("muparser/") + label);
      if (t == times_.end() || m == times_.end() || m->second <= 0) continue;
      std::printf("%-20s %14.1f %14.1f %8.2f\n", label, t->second, m->second, t->second / m->second);
    }
    for (const char* label : {"curve640", "curve640_algebraic"}) {
      const auto curve = times_.find(std::string("Tallix/") + label);
      if (curve == times_.end()) continue;
      std::printf("EvaluateAtX, %s: %.1f ns a point\n", label, curve->second / kCurvePoints);
    }
  }

 private:
  std::map<std::string, double> times_;
  std::map<std::string, bool> seen_median_;
};

}  // namespace

int main(int argc, char** argv) {
  for (const Expression& e : kExpressions) {
    benchmark::RegisterBenchmark((std::string("Tallix/") + e.label).c_str(), TallixEvaluate, e);
    benchmark::RegisterBenchmark((std::string("muparser/") + e.label).c_str(), MuparserEvaluate, e);
  }
  for (const Expression& e : kPowers) {
    benchmark::RegisterBenchmark((std::string("Tallix/") + e.label).c_str(), TallixEvaluate, e);
  }
  for (const Expression& e : kCurves) {
    benchmark::RegisterBenchmark((std::string("Tallix/") + e.label).c_str(), TallixCurve, e);
    benchmark::RegisterBenchmark((std::string("muparser/") + e.label).c_str(), MuparserCurve, e);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
