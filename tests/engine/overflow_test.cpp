// An operation whose value overflows is refused with "Out of range error" (-7), whichever handler
// computes it, instead of an infinity pushed with no error; values that only pass through a large
// intermediate stay values.
#include "tests/engine/scalar_test_support.h"

namespace {

using namespace scalar_test;

TEST(Overflow, EveryHandlerRefusesAnInfiniteValue) {
  ExpectCases({
      Error("cosh", L"cosh(800)", -7),
      Error("cosh of a negative number", L"cosh(0-800)", -7),
      Error("sinh", L"sinh(800)", -7),
      Error("sinh to minus infinity", L"sinh(0-800)", -7),
      Error("exp", L"exp(1000)", -7),
      Error("exp of a complex number", L"exp(800+i)", -7),
      Error("product", L"1e300*1e300", -7),
      Error("sum", L"1e308+1e308", -7),
      Error("difference", L"(0-1e308)-1e308", -7),
      Error("quotient", L"1e300/0.000000000001", -7),
      Error("power of zero with a negative exponent", L"0^(-1)", -7),
      Error("root", L"0.5 root 1e300", -7),
      Error("a negated literal beyond the range", L"-1e400", -7),
  });
  EXPECT_EQ(ApplyOperator(L"iexp", {{1, 0}, {400, 0}}).error, -7);
}

// Reference values: mpmath, 50 digits.
TEST(Overflow, LargeValuesBelowTheOverflowStay) {
  ExpectCases({
      Near("cosh 700", L"cosh(700)", 5.0711602736750225e+303, 0, DEG, 1e-15),
      Value("tanh far out is 1", L"tanh(800)", 1),
      Value("sech far out is 0, not an error", L"sech(800)", 0),
      Value("csch far out is 0", L"csch(800)", 0),
      Value("csch far out on the left is 0", L"csch(0-800)", 0),
      Value("exp far to the left is 0", L"exp(0-1000)", 0),
      // GNU MPC at 300 bits: e^709.9 overflows, its products with cos 1 and sin 1 do not
      Near("exp of a complex number beyond the overflow of e^x", L"exp(709.9+i)", 1.09216819200799914963e+308,
           1.70095117885563633045e+308, DEG, 1e-15),
  });
}

// A refused operation leaves the last operand alone, as any other refused operation does.
TEST(Overflow, RefusedOperationKeepsTheLastOperand) {
  ClearCalcError();
  g_LastOperand = 5;
  EvaluateComplex(nullptr, L"1e300*1e300", nullptr, nullptr, 0, 10);
  EXPECT_EQ(g_ErrorCode, -7);
  EXPECT_EQ(g_LastOperand, 5);
  ClearCalcError();
}

}  // namespace
