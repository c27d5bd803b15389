// The numerical methods (integration, derivative, root, sum, product) in typed expressions through
// the calculator's "=" (tests/fuzz/support/typed_expression.h): only texts that call one of them.
#include "tests/fuzz/support/typed_expression.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::EvaluateTypedExpression(data, size, fuzz::CallsNumericalMethod);
  return 0;
}
