// Statistics of the data list in slot 29. Expected values by hand for the list 1, 2, 2, 5:
// Sx = 10, Sxx = 34, mean 2.5, deviations -1.5 -0.5 -0.5 2.5.
#include <cmath>
#include <cwchar>
#include <vector>

#include <gtest/gtest.h>

#include "engine/special.h"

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

int StatisticIndex(const wchar_t* name) {
  for (int i = SPECIAL_FIRST_STATISTIC; i <= SPECIAL_LAST_STATISTIC; ++i)
    if (std::wcscmp(g_SpecialFunctionNames[i], name) == 0) return i;
  return -1;
}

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

// Lists a user types every day whose spread the sums Sx and Sxx cancel away: equal values, and
// values offset far from 0. Expected values are those of the decimal numbers typed, worked out in
// 25-digit decimal arithmetic (10000.1 is not quite 10000.1 as a double, and a spread of 0.1 shows
// that in its last digits). The statistic is read as computed, before the evaluation writes it
// into the text with sixteen decimals.
TEST_F(Statistics, SpreadOfRepeatedAndOffsetData) {
  struct Case {
    const char* shows;
    std::vector<double> list;
    const wchar_t* name;
    double expected;
    double tolerance;  // relative; 0: exact
  };
  const Case cases[] = {
      {"equal values: no spread (was not-a-number)", {1.7, 1.7, 1.7}, L"sdv", 0, 0},
      {"equal values: sample deviation", {1.7, 1.7, 1.7}, L"ssd", 0, 0},
      {"equal values: mean absolute deviation", {1.7, 1.7, 1.7}, L"avd", 0, 0},
      {"equal values: squared deviations", {1.7, 1.7, 1.7}, L"dsq", 0, 0},
      {"equal values: the mean is the value", {1.7, 1.7, 1.7}, L"avg", 1.7, 0},
      {"equal large values (was 0.0013)", {123456.7, 123456.7, 123456.7}, L"sdv", 0, 0},
      {"equal large values: squared deviations", {123456.7, 123456.7, 123456.7}, L"dsq", 0, 0},
      {"offset decimals (was 0.0816495380)", {10000.1, 10000.2, 10000.3}, L"sdv", 0.081649658092772603273, 1e-15},
      {"offset decimals: sample deviation", {10000.1, 10000.2, 10000.3}, L"ssd", 0.1, 1e-15},
      {"offset decimals: squared deviations", {10000.1, 10000.2, 10000.3}, L"dsq", 0.02, 1e-15},
      {"offset decimals: mean absolute deviation", {10000.1, 10000.2, 10000.3}, L"avd", 0.066666666666666666667, 1e-15},
      {"offset decimals: the mean", {10000.1, 10000.2, 10000.3}, L"avg", 10000.2, 0},
      {"small decimals: sample deviation", {0.1, 0.2, 0.4}, L"ssd", 0.15275252316519466689, 1e-15},
      {"small decimals: squared deviations", {0.1, 0.2, 0.4}, L"dsq", 0.046666666666666666667, 1e-15},
      {"offset integers (was 0)", {1000000001, 1000000002, 1000000003}, L"sdv", 0.81649658092772603273, 1e-13},
      {"offset integers: sample deviation (was 0)", {1000000001, 1000000002, 1000000003}, L"ssd", 1, 0},
      {"offset integers: squared deviations", {1000000001, 1000000002, 1000000003}, L"dsq", 2, 0},
      {"offset integers: mean absolute deviation", {1000000001, 1000000002, 1000000003}, L"avd",
       0.66666666666666666667, 1e-13},
      {"offset integers: mean", {1000000001, 1000000002, 1000000003}, L"avg", 1000000002, 0},
      {"huge values: their squares would overflow", {1e200, -1e200}, L"sdv", 9.9999999999999996973e199, 1e-13},
      {"huge values: sample deviation", {1e200, -1e200}, L"ssd", 1.414213562373095006e200, 1e-13},
      {"tiny values: their squares would vanish", {1e-200, 3e-200}, L"sdv", 9.999999999999999821e-201, 1e-13},
      {"a long list of tens: its product overflows", std::vector<double>(400, 10), L"gm", 10, 1e-13},
      {"a long list of tenths: its product vanishes", std::vector<double>(400, 0.1), L"gm", 0.1, 1e-13},
      {"a short list keeps the plain product", {2, 8}, L"gm", 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    SetList(c.list);
    ClearCalcError();
    const double value = ListStatistic(StatisticIndex(c.name));
    EXPECT_EQ(GetCalcError(), 0);
    if (c.tolerance == 0)
      EXPECT_EQ(value, c.expected);
    else
      EXPECT_NEAR(value, c.expected, c.tolerance * std::fabs(c.expected));
  }
  // The whole way from the text: no "Infinite result" for equal values.
  SetList({1.7, 1.7, 1.7});
  EXPECT_EQ(Evaluate(L"sdv()"), 0);
  EXPECT_EQ(GetCalcError(), 0);
}

// Sums of the decimals typed, means and spreads that neither overflow nor lose digits, values that
// enter the text whole. Expected values: Python's fractions on the decimals typed, mpmath for the
// roots.
TEST_F(Statistics, SumsAreExactAndValuesAreWhole) {
  struct Case {
    const char* shows;
    std::vector<double> list;
    const wchar_t* text;
    double expected;
    double tolerance = 0;  // relative; 0: exact
  };
  const Case cases[] = {
      {"a sum that cancels keeps the 1 (was 0)", {1e16, 1, -1e16}, L"sum()", 1},
      {"a sum of decimals returns to 0 (was 1e-16)", {0.1, 0.2, 0.3, -0.6}, L"sum()", 0},
      {"a sum of offset decimals", {10000.1, 10000.2, 10000.3}, L"sum()", 30000.6},
      {"the geometric mean of equal values is the value (was 9999999999.99999)", {1e10, 1e10, 1e10}, L"gm()",
       1e10},
      {"and of tenths", {0.1, 0.1, 0.1, 0.1, 0.1}, L"gm()", 0.1},
      {"a small spread enters the text whole (was 8.16497e-11)", {1e-10, 2e-10, 3e-10}, L"sdv()",
       8.16496580927726e-11},
      {"a tiny one (was 0)", {1e-200, 2e-200, 3e-200}, L"sdv()", 8.16496580927726e-201},
      {"the median of values whose sum overflows (was Infinite result)", {-1.2e308, -1.6e308}, L"median()",
       -1.4e308},
      {"the mean of values whose sum overflows", {1.7e308, 1.7e308, -1.7e308}, L"avg()", 5.666666666666667e307},
      {"their spread, though their deviations pass the largest double", {1.7e308, 1.7e308, -1.7e308}, L"sdv()",
       1.6027753706895077e308, 1e-15},
      {"their mean absolute deviation", {1.7e308, 1.7e308, -1.7e308}, L"avd()", 1.511111111111111e308,
       1e-15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    SetList(c.list);
    if (c.tolerance == 0)
      EXPECT_EQ(Evaluate(c.text), c.expected);
    else
      EXPECT_NEAR(Evaluate(c.text), c.expected, c.tolerance * std::fabs(c.expected));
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
