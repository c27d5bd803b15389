// Evaluation of the bound expression as a real function of its variable.
#include <cmath>

#include "engine/engine.h"
#include "engine/numeric.h"
#include "engine/numeric_work.h"
#include "engine/sampler.h"

namespace {

// A sample whose imaginary part exceeds this is not a real function value.
constexpr double kImaginaryTolerance = 1e-8;
constexpr int kComplexNotSupported = -54;

double RealPartOf(const COMPLEX_STRUCT& value) {
  if (g_ErrorCode != 0) return 0.0;
  if (std::fabs(value.im) > kImaginaryTolerance) {
    g_ErrorCode = kComplexNotSupported;
    return 0.0;
  }
  return value.re;
}

}  // namespace

double EvaluateBoundAt(double x) {
  if (g_ErrorCode != 0) return 0.0;
  if (g_BoundExpression == nullptr) {
    g_ErrorCode = -1;
    return 0.0;
  }
  if (!SpendNumericEvaluations(1)) return 0.0;
  // Over the compiled form: the numerical methods evaluate one text many times.
  AngleUnitKept unit;
  COMPLEX_STRUCT value{0.0, 0.0};
  EvaluateTextAt(x, g_BoundExpression, &value);
  return RealPartOf(value);
}
