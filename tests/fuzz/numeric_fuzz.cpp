// The numerical methods (integration, derivative, root, sum, product) in typed expressions through
// the calculator's "=" (tests/fuzz/support/typed_expression.h): only texts that call one of them.
//
// One line's numerical methods share a count of evaluations. The program's count allows a few
// seconds of work, which takes far longer under the sanitizers than an input may: here a line
// gets a two-hundredth of it (still more than one integral takes), and its text at most 160
// characters, so that the count is reached, and refused, well within the time of an input.
#include "engine/numeric_work.h"
#include "tests/fuzz/support/typed_expression.h"

constexpr std::size_t kLongestInput = 5 + 160;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kLongestInput) return 0;
  SetNumericEvaluationLimit(NUMERIC_EVALUATION_LIMIT / 200);
  fuzz::EvaluateTypedExpression(data, size, fuzz::CallsNumericalMethod);
  return 0;
}
