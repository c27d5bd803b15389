// The evaluation entry: modes, radixes, the type of scalar results, slot 0 and the sticky error.
#include <string>

#include <gtest/gtest.h>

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

  g_Variables[1] = CALC_VALUE_STRUCT{VALUE_COMPLEX, 3, 4, 0, 0, nullptr};
  EvaluateExpression(&v, L"[VRE]*2", 0, 10);
  EXPECT_EQ(v.type, VALUE_COMPLEX);
  EXPECT_EQ(v.re, 6);
  EXPECT_EQ(v.im, 8);
  EXPECT_EQ(GetCalcError(), 0);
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
