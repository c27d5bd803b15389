// The numerical functions of one line share one count of evaluations: nested calls, whose work
// multiplies, are refused as soon as the count runs out, however the functions in between treat
// the errors of their samples.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/numeric_work.h"

namespace {

struct Outcome {
  double value;
  int error;
};

Outcome Evaluate(const wchar_t* text) {
  ClearCalcError();
  SetAngleMode(ANGLE_RAD);
  CALC_VALUE_STRUCT v{};
  EvaluateExpression(&v, text, 0, 10);
  const Outcome outcome{v.re, GetCalcError()};
  FreeCalcValue(&v);
  return outcome;
}

class NumericWork : public ::testing::Test {
 protected:
  void TearDown() override {
    SetNumericEvaluationLimit(NUMERIC_EVALUATION_LIMIT);
    ClearCalcError();
  }
};

TEST_F(NumericWork, NestedSumsAreBoundedTogether) {
  // A million terms, each a sum of a million terms: refused before the second inner sum runs.
  EXPECT_EQ(Evaluate(L"fnSum(fnSum(y,y,1,999999),x,1,999999)").error, NUMERIC_WORK_ERROR);
  EXPECT_EQ(Evaluate(L"fnSum(fnProduct(1,y,1,999999),x,1,999999)").error, NUMERIC_WORK_ERROR);
  // A single sum of the most terms a sum takes, and a double sum of a million terms in all.
  const Outcome single = Evaluate(L"fnSum(x,x,1,999999)");
  EXPECT_EQ(single.error, 0);
  EXPECT_EQ(single.value, 499999500000.0);
  const Outcome nested = Evaluate(L"fnSum(fnSum(x*y,x,1,1000),y,1,1000)");
  EXPECT_EQ(nested.error, 0);
  EXPECT_EQ(nested.value, 500500.0 * 500500.0);
  // The count is the line's: each line starts afresh.
  EXPECT_EQ(Evaluate(L"fnSum(x,x,1,999999)+fnSum(x,x,1,999999)").error, 0);
  EXPECT_EQ(Evaluate(L"fnSum(x,x,1,999999)+fnSum(x,x,1,999999)+fnSum(x,x,1,999999)").error, NUMERIC_WORK_ERROR);
  EXPECT_EQ(Evaluate(L"fnSum(x,x,1,999999)").error, 0);
}

// With a small limit: every numerical function's samples count, and a refused sample is never
// taken for a point outside the domain by the root search or the derivative, which clear the
// error code between their samples. (Special functions before fnSum in the table are expanded
// before it, once; the later fnProduct is evaluated again for every term.)
TEST_F(NumericWork, EverySampleCounts) {
  struct Case {
    const char* what;
    const wchar_t* text;
    long evaluationsNeeded;  // the least limit that lets the line through
  };
  const Case cases[] = {
      {"the samples of two integrals", L"fnInt(t,t,0,1)+fnInt(t,t,0,1)", 2 * 2048},
      {"a value and a sum", L"fnEval(t,t,1)+fnSum(t,t,1,10)", 1 + 10},
      {"products in a sum", L"fnSum(fnProduct(t,t,1,k),k,1,10)", 10 + 55},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetNumericEvaluationLimit(c.evaluationsNeeded);
    EXPECT_EQ(Evaluate(c.text).error, 0);
    SetNumericEvaluationLimit(c.evaluationsNeeded - 1);
    EXPECT_EQ(Evaluate(c.text).error, NUMERIC_WORK_ERROR);
  }

  // A root search and derivatives whose samples run out part way.
  SetNumericEvaluationLimit(4);
  for (const wchar_t* text : {L"fnRoot(t^2-2,t,0,2)", L"fnDeriv(sqrt(t),t,0)", L"fnDeriv(t^3,t,2)"}) {
    SCOPED_TRACE(::testing::Message() << static_cast<const void*>(text));
    EXPECT_EQ(Evaluate(text).error, NUMERIC_WORK_ERROR);
  }
  // Outside a line nothing is counted.
  ClearCalcError();
  g_BoundExpression = L"x*x";
  g_BoundVariable = L"x";
  EXPECT_EQ(IntegrateRect(0, 1), 2794155.0 / 8388608.0);  // the left-point sum, exact here
  EXPECT_EQ(GetCalcError(), 0);
  g_BoundExpression = nullptr;
  g_BoundVariable = nullptr;
}

}  // namespace
