// The evaluation entry: modes, radixes, the type of scalar results, slot 0 and the sticky error.
#include <string>

#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.h"

namespace {

class EvaluateExpressionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearCalcError();
    SetAngleMode(ANGLE_DEG);
    g_WordSize = 8;
  }
  void TearDown() override {
    ClearVariable(0);
    ClearVariable(1);
    ClearVariable(2);
    ClearCalcError();
  }
};

TEST_F(EvaluateExpressionTest, ScalarTextInEveryRadix) {
  struct Case {
    const char* name;
    const wchar_t* text;
    int radix;
    double expected;
  };
  const Case cases[] = {
      {"priorities", L"2+3*4", 10, 14},
      {"hexadecimal literals", L"FF+1", 16, 256},
      {"binary literals", L"101*11", 2, 15},
      {"octal literals", L"17", 8, 15},
      {"special function values are spliced in the radix", L"gcd(12,18)+1", 16, 7},
      {"the answer slot", L"[VRE]*2", 10, 6},
  };
  SetRealVariable(1, 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearCalcError();
    CALC_VALUE_STRUCT v{};
    EvaluateExpression(&v, c.text, 0, c.radix);
    EXPECT_EQ(GetCalcError(), 0);
    EXPECT_EQ(v.type, VALUE_REAL);
    EXPECT_EQ(v.re, c.expected);
    EXPECT_EQ(g_Variables[0].re, c.expected);  // slot 0 keeps the last value
    FreeCalcValue(&v);
  }
}

TEST_F(EvaluateExpressionTest, ComplexResults) {
  CALC_VALUE_STRUCT v{};
  EvaluateExpression(&v, L"sqrt(0-4)", 0, 10);
  EXPECT_EQ(v.type, VALUE_COMPLEX);
  EXPECT_EQ(v.re, 0);
  EXPECT_EQ(v.im, 2);

  // A complex result drops a real part below 1e-12; a real result keeps its tiny value.
  EvaluateExpression(&v, L"2*i+0.0000000000001", 0, 10);
  EXPECT_EQ(v.type, VALUE_COMPLEX);
  EXPECT_EQ(v.re, 0);
  EvaluateExpression(&v, L"0.0000000000001", 0, 10);
  EXPECT_EQ(v.type, VALUE_REAL);
  EXPECT_EQ(v.re, 1e-13);
  // Beside an imaginary part below 1, only a real part below 1e-12 of it is dropped.
  EvaluateExpression(&v, L"0.0000000000001*(1+i)", 0, 10);
  EXPECT_EQ(v.type, VALUE_COMPLEX);
  EXPECT_EQ(v.re, 1e-13);
  EXPECT_EQ(v.im, 1e-13);
  EvaluateExpression(&v, L"10^(0-300)*(2+i)", 0, 10);
  EXPECT_EQ(v.re, 2 * std::pow(10.0, -300));
  EvaluateExpression(&v, L"0.001*i+0.0000000000000001", 0, 10);
  EXPECT_EQ(v.re, 0);

  g_Variables[1] = CALC_VALUE_STRUCT{VALUE_COMPLEX, 3, 4, 0, 0, nullptr};
  EvaluateExpression(&v, L"[VRE]*2", 0, 10);
  EXPECT_EQ(v.type, VALUE_COMPLEX);
  EXPECT_EQ(v.re, 6);
  EXPECT_EQ(v.im, 8);
  EXPECT_EQ(GetCalcError(), 0);
}

// Results above 1e305 are values, shown with their digits; a complex result with a part that has
// no value is refused as a whole, so that no part's text runs into the other's.
TEST_F(EvaluateExpressionTest, ResultsAtTheTopOfTheRange) {
  const struct {
    const char* what;
    const wchar_t* text;
    int error;
    const wchar_t* re;  // FormatResult's scientific text of each part
    const wchar_t* im;
  } cases[] = {
      {"2^1023", L"2^1023", 0, L"8.9885e+307", L"0.0000e+000"},
      {"cosh 710", L"cosh(710)", 0, L"1.1170e+308", L"0.0000e+000"},
      {"a large power", L"1.5^1750", 0, L"1.4445e+308", L"0.0000e+000"},
      {"170! from a special function", L"npr(170,170)", 0, L"7.2574e+306", L"0.0000e+000"},
      {"a complex result of two large parts", L"2^1023*(1-i)", 0, L"8.9885e+307", L"-8.9885e+307"},
      {"a real result without a value is the formatting's to show", L"ln(0)", 0, L"Out of range error",
       L"0.0000e+000"},
      {"a complex one with a part without a value", L"ln(0)+i", -7, nullptr, nullptr},
  };
  SetAngleMode(ANGLE_RAD);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearCalcError();
    CALC_VALUE_STRUCT v{};
    EvaluateExpression(&v, c.text, 0, 10);
    EXPECT_EQ(GetCalcError(), c.error);
    if (c.error != 0) continue;
    wchar_t buffer[EXPRESSION_BUFFER_SIZE];
    FormatResult(v.re, 4, 1, buffer);
    EXPECT_STREQ(buffer, c.re);
    FormatResult(v.im, 4, 1, buffer);
    EXPECT_STREQ(buffer, c.im);
  }
}

TEST_F(EvaluateExpressionTest, FailuresLeaveTheRealNumberZero) {
  CALC_VALUE_STRUCT v{};
  EvaluateExpression(&v, L"3+", 0, 10);
  EXPECT_EQ(GetCalcError(), -1);
  EXPECT_EQ(v.type, VALUE_REAL);
  EXPECT_EQ(v.re, 0);

  ClearCalcError();
  EvaluateExpression(&v, L"gcd(2.5,5)*2", 0, 10);
  EXPECT_EQ(GetCalcError(), -11);
  EXPECT_EQ(g_Variables[0].re, 0);

  ClearCalcError();
  const std::wstring tooLong(1024, L'1');
  EvaluateExpression(&v, tooLong.c_str(), 0, 10);
  EXPECT_EQ(GetCalcError(), -7);

  ClearCalcError();
  EvaluateExpression(&v, L"2+2", 5, 10);  // no such mode
  EXPECT_EQ(GetCalcError(), 0);
  EXPECT_EQ(v.type, VALUE_REAL);
  EXPECT_EQ(v.re, 0);
}

TEST_F(EvaluateExpressionTest, StickyErrorReturnsSlotZeroUnchanged) {
  CALC_VALUE_STRUCT v{};
  EvaluateExpression(&v, L"7", 0, 10);
  g_ErrorCode = -5;
  EvaluateExpression(&v, L"1+1", 0, 10);
  EXPECT_EQ(GetCalcError(), -5);
  EXPECT_EQ(v.re, 7);
  EXPECT_EQ(g_Variables[0].re, 7);
}

TEST_F(EvaluateExpressionTest, MatrixResultsAreTheCallersOwnCopy) {
  const double a[] = {1, 2, 3, 4};
  SetMatrixVariable(2, 2, 2, a);
  CALC_VALUE_STRUCT v{};
  EvaluateExpression(&v, L"[VA]*2", 1, 10);
  ASSERT_EQ(GetCalcError(), 0);
  ASSERT_EQ(v.type, VALUE_MATRIX);
  ASSERT_EQ(v.rows, 2);
  ASSERT_EQ(v.cols, 2);
  EXPECT_EQ(v.data[3], 8);
  EXPECT_NE(v.data, g_Variables[0].data);
  FreeCalcValue(&v);
  // Slot 0 still owns a valid result, released by the next evaluation.
  ASSERT_EQ(g_Variables[0].type, VALUE_MATRIX);
  EXPECT_EQ(g_Variables[0].data[0], 2);
  EvaluateExpression(&v, L"1+1", 0, 10);
  EXPECT_EQ(g_Variables[0].type, VALUE_REAL);
  EXPECT_EQ(g_Variables[0].re, 2);
}

}  // namespace
