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
      // One 21-point rule each, and the same again with nudged abscissae.
      {"the samples of two integrals", L"fnInt(t,t,0,1)+fnInt(t,t,0,1)", 2 * 2 * 21},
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
  EXPECT_EQ(IntegrateAdaptive(0, 1), 0.333333333333333);  // 1/3 to the shown digits
  EXPECT_EQ(GetCalcError(), 0);
  g_BoundExpression = nullptr;
  g_BoundVariable = nullptr;
}

// A range or step that is not a finite number (ln 0 is not a number, 1e999 infinite) is the
// function's own argument error; it counts no terms, and the next line's functions run as ever.
TEST_F(NumericWork, RangesThatAreNoNumbersAreArgumentErrors) {
  struct Case {
    const char* what;
    const wchar_t* text;
    int error;
  };
  const Case cases[] = {
      {"a sum to no number", L"fnSum(x,x,1,ln(0))", -41},
      {"a sum over one infinite value", L"fnSum(x,x,1e999,1e999)", -41},
      {"a sum from no number", L"fnSum(x,x,ln(0),3)", -41},
      {"a product by a step of no number", L"fnProduct(x,x,1,3,ln(0))", -41},
      {"a product from infinity", L"fnProduct(x,x,1e999,1)", -41},
      {"a sum beside the bad one", L"fnSum(x,x,1,3)+fnSum(x,x,1,ln(0))", -41},
      {"an integral over one infinite value", L"fnInt(x,x,1e999,1e999)", -9},
      {"an integral to no number", L"fnInt(x,x,0,ln(0))", -9},
      {"a root search from infinity", L"fnRoot(x,x,1e999,1)", -12},
      {"a root search from no number", L"fnRoot(x,x,ln(0),1)", -12},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Evaluate(c.text).error, c.error) << c.what;
    const Outcome next = Evaluate(L"fnSum(x,x,1,3)*fnInt(1,x,0,1)");
    EXPECT_EQ(next.error, 0) << c.what;
    EXPECT_EQ(next.value, 6) << c.what;
  }
}

// A count that is not a number of evaluations spends the line's work; the count left never wraps.
TEST_F(NumericWork, ACountBelowZeroSpendsTheLine) {
  {
    NumericWorkScope line;
    ClearCalcError();
    EXPECT_FALSE(SpendNumericEvaluations(-1));
    EXPECT_EQ(GetCalcError(), NUMERIC_WORK_ERROR);
    EXPECT_FALSE(SpendNumericEvaluations(1));
  }
  NumericWorkScope nextLine;
  ClearCalcError();
  EXPECT_TRUE(SpendNumericEvaluations(NUMERIC_EVALUATION_LIMIT));
  EXPECT_FALSE(SpendNumericEvaluations(1));
}

}  // namespace
