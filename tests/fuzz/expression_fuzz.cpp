// Typed expressions through the calculator's "=" (tests/fuzz/support/typed_expression.h), over the
// whole language but the numerical methods: their nested calls can legitimately run far longer
// than an input may take, so they have their own target (numeric_fuzz.cpp).
#include "tests/fuzz/support/typed_expression.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::EvaluateTypedExpression(data, size, [](const CString& text) { return !fuzz::CallsNumericalMethod(text); });
  return 0;
}
