// Arithmetic signs, percent, powers, roots, exponential and logarithms through whole expressions.
#include "tests/engine/scalar_test_support.h"

namespace {

using namespace scalar_test;

TEST(ScalarArithmetic, SignsAndFrames) {
  ExpectCases({
      Value("a lone minus negates", L"-3", -3),
      Value("minus inside a parenthesis negates", L"2*(-3)", -6),
      Error("two binary operators in a row", L"2*-3", -1),
      Value("minus binds looser than the power", L"-2^2", -4),
      Value("a parenthesised negative base", L"(-2)^2", 4),
      Value("priorities", L"2+3*4", 14),
      Value("left-associative minus", L"10-4-3", 3),
      Value("left-associative division", L"8/4/2", 1),
      Value("complex product", L"(1+i)*(1-i)", 2, 0),
      Value("complex quotient", L"(1+i)/(1-i)", 0, 1),
      Error("division by zero", L"1/0", -5),
      Error("complex division by zero", L"(1+i)/(0*i)", -5),
      Value("percent of a number", L"50%", 0.5),
      Value("percent after a product", L"200*5%", 10),
      Error("percent of a complex number", L"(1+i)%", -54),
  });
}

TEST(ScalarArithmetic, PowersAndRoots) {
  ExpectCases({
      Value("power is right-associative", L"2^3^2", 512),
      Value("0^0 is 1", L"0^0", 1),
      Value("any number to the power 0", L"(3+4*i)^0", 1, 0),
      Value("square root as a power", L"2^0.5", 1.4142135623730951),
      Value("the exponent passes two reciprocals", L"2^49", 562949953421309.25),
      Error("0 to a negative power is infinite: an overflow", L"0^(-1)", -7),
      Value("a negative base to a whole power is exact", L"(-3)^3", -27, 0),
      Value("a large odd power of a negative base stays real", L"(-1000)^5", -1e15, 0),
      Value("a negative base takes the exponent the positive one takes", L"(-2)^49", -562949953421309.25, 0),
      Value("an even negative power", L"(-2)^(-2)", 0.25, 0),
      Value("i squared drops the rounding residue", L"i^2", -1, 0),
      Error("power beyond the overflow", L"10^400", -7),
      Error("tiny powers are refused like huge ones", L"10^(-400)", -7),
      Value("degree on the left", L"3 root 8", 2),
      Value("square root by root", L"2 root 4", 2),
      Near("odd root of a negative is the principal complex root", L"3 root (-8)", 1, 1.7320508075688772),
      Value("sqrt of a negative", L"sqrt(-4)", 0, 2),
      Value("sqrt", L"sqrt(16)", 4),
      Error("a number glued to a name is no number", L"3+4i", -1),
      Error("a power of a negative needs parentheses", L"0^-1", -1),
  });
}

TEST(ScalarArithmetic, ExponentialAndLogarithms) {
  ExpectCases({
      Value("exp 0", L"exp(0)", 1),
      Value("ln e is 1", L"ln(e)", 1),
      Value("log 1000 is exactly 3", L"log(1000)", 3),
      Value("log 0.001 is exactly -3", L"log(0.001)", -3),
      Near("log of a negative number", L"log(0-1000)", 3, 1.3643763538418414, DEG, 1e-15),
      Value("ln of -1 is +pi i", L"ln(-1)", 0, 3.141592653589793),
      Value("ln of a negative difference", L"ln(0-1)", 0, 3.141592653589793),
      Value("ln 0 is pushed as not a number, without an error", L"ln(0)", kNaN, 0),
      // reference values: mpmath, 50 digits
      Value("ln 2", L"ln(2)", 0.6931471805599453),
      Value("log 2", L"log(2)", 0.3010299956639812),
      Near("ln keeps the digits of a small result", L"ln(1.0000001)", 9.999999505838704e-08, 0, DEG, 1e-15),
      Near("log keeps the digits of a small result", L"log(1.0000001)", 4.3429446044209946e-08, 0, DEG, 1e-15),
  });
}

// Reference values computed at 40 digits (mpmath).
TEST(ScalarArithmetic, AgreeWithHighPrecisionReference) {
  ExpectCases({
      Near("real power", L"1.5^2.5", 2.7556759606310753605, 0),
      Near("real power with an inexact exponent", L"2^0.3", 1.2311444133449162845, 0),
      Near("complex power", L"(1+i)^(2-i)", 1.490014124359448175718709665, 4.125744470161809903413981274),
      Near("i to the power i", L"i^i", 0.2078795763507619085469556198, 0),
      Near("exp of a complex number", L"exp(1+i)", 1.4686939399158851571, 2.2873552871788423912),
  });
}

TEST(ScalarArithmetic, KeyOnlyOperators) {
  Applied r = ApplyOperator(L"iroot", {{8, 0}, {3, 0}});
  EXPECT_EQ(r.error, 0);
  EXPECT_EQ(r.top.re, 2.0);  // degree on the right
  EXPECT_EQ(g_LastOperand, 3.0);
  r = ApplyOperator(L"iexp", {{2.5, 0}, {3, 0}});
  EXPECT_EQ(r.error, 0);
  EXPECT_NEAR(r.top.re, 2500.0, 1e-9);
  EXPECT_EQ(r.count, 1);
}

TEST(ScalarArithmetic, LastOperandIsTheRightOperand) {
  const struct {
    const wchar_t* text;
    double lastOperand;
  } cases[] = {{L"2+3", 3}, {L"7-5", 5}, {L"6/4", 4}, {L"2^5", 5}, {L"3 root 8", 3}, {L"0^0", 0}};
  for (const auto& c : cases) {
    ClearCalcError();
    g_LastOperand = -99;
    int done = 0;
    EvaluateComplex(nullptr, c.text, &done, nullptr, 0, 10);
    EXPECT_EQ(g_LastOperand, c.lastOperand);
  }
  // A negation is not a binary operation.
  ClearCalcError();
  g_LastOperand = -99;
  EvaluateComplex(nullptr, L"-4", nullptr, nullptr, 0, 10);
  EXPECT_EQ(g_LastOperand, -99);
}

}  // namespace
