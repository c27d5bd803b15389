// Statistics of the data list in slot 29. Expected values by hand for the list 1, 2, 2, 5:
// Sx = 10, Sxx = 34, mean 2.5, deviations -1.5 -0.5 -0.5 2.5.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace {

struct Case {
  const char* name;
  const wchar_t* text;
  double expected;
};

const Case kStatistics[] = {
    {"sum", L"sum()", 10},
    {"sum of squares", L"ssq()", 34},
    {"count", L"N()", 4},
    {"mean", L"avg()", 2.5},
    {"median of an even count", L"median()", 2},
    {"mode", L"md()", 2},
    {"smallest", L"min()", 1},
    {"largest", L"max()", 5},
    {"squared deviations", L"dsq()", 9},
    {"mean absolute deviation", L"avd()", 1.25},
    {"population deviation: sqrt((4 x 34 - 100) / 16)", L"sdv()", 1.5},
    {"sample deviation: sqrt(36 / 12)", L"ssd()", 1.7320508075688772},
    {"geometric mean: 20^(1/4)", L"gm()", 2.114742526881128},
};

double Evaluate(const wchar_t* text) {
  ClearCalcError();
  CALC_VALUE_STRUCT v{};
  EvaluateExpression(&v, text, 0, 10);
  const double re = v.re;
  FreeCalcValue(&v);
  return re;
}

class Statistics : public ::testing::Test {
 protected:
  void TearDown() override {
    ClearVariable(29);
    ClearCalcError();
  }
  static void SetList(const std::vector<double>& values) {
    SetMatrixVariable(29, static_cast<int>(values.size()), 1, values.data());
  }
};

TEST_F(Statistics, OfTheDataList) {
  SetList({1, 2, 2, 5});
  for (const Case& c : kStatistics) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(Evaluate(c.text), c.expected, 1e-12);
    EXPECT_EQ(GetCalcError(), 0);
  }
}

TEST_F(Statistics, ArgumentsAreIgnored) {
  SetList({1, 2, 2, 5});
  EXPECT_EQ(Evaluate(L"sum(7,8)"), 10);
  EXPECT_EQ(GetCalcError(), 0);
}

TEST_F(Statistics, OrderAndTies) {
  SetList({7, 3, 3, 7, 1});
  EXPECT_EQ(Evaluate(L"median()"), 3);  // odd count: the middle of 1 3 3 7 7
  EXPECT_EQ(Evaluate(L"md()"), 7);      // 7 and 3 both twice: the first in list order wins
  EXPECT_EQ(Evaluate(L"min()"), 1);
}

TEST_F(Statistics, RefusedLists) {
  SetList({5});
  EXPECT_EQ(Evaluate(L"ssd()"), 0);
  EXPECT_EQ(GetCalcError(), -5);  // a sample deviation needs two values

  SetList({-2, 3});
  EXPECT_EQ(Evaluate(L"gm()"), 0);
  EXPECT_EQ(GetCalcError(), -4);  // even count, negative product

  SetList({-2, 3, 1});
  Evaluate(L"gm()");
  EXPECT_EQ(GetCalcError(), -55);  // odd count, negative product: not finite

  const double two[] = {1, 2, 3, 4};
  SetMatrixVariable(29, 2, 2, two);
  Evaluate(L"sum()");
  EXPECT_EQ(GetCalcError(), -49);  // not one column
}

TEST_F(Statistics, NoListOrAnEmptyListIsNoList) {
  ClearVariable(29);
  for (const Case& c : kStatistics) {
    SCOPED_TRACE(c.name);
    Evaluate(c.text);
    EXPECT_EQ(GetCalcError(), -49);
  }
  // An N x 1 matrix with N = 0 holds nothing to read.
  g_Variables[29].type = VALUE_MATRIX;
  g_Variables[29].rows = 0;
  g_Variables[29].cols = 1;
  g_Variables[29].data = nullptr;
  for (const Case& c : kStatistics) {
    SCOPED_TRACE(c.name);
    Evaluate(c.text);
    EXPECT_EQ(GetCalcError(), -49);
  }
}

}  // namespace
