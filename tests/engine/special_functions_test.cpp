// Special functions as typed: each row is evaluated through EvaluateExpression in radix 10 with the
// angle unit in degrees. Expected values are known constants or computed by hand / Python.
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace {

struct Case {
  const char* name;
  const wchar_t* text;
  double expected;
  double tolerance;  // absolute
  int error;         // expected code; the value is then not checked
};

class SpecialFunctions : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearCalcError();
    SetAngleMode(ANGLE_DEG);
    g_WordSize = 8;
    const double list[] = {1, 2, 2, 5};
    SetMatrixVariable(29, 4, 1, list);
  }
  void TearDown() override {
    ClearVariable(29);
    ClearVariable(0);
    ClearCalcError();
  }

  static void Run(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      ClearCalcError();
      SetAngleMode(ANGLE_DEG);
      CALC_VALUE_STRUCT v{};
      EvaluateExpression(&v, c.text, 0, 10);
      EXPECT_EQ(GetCalcError(), c.error);
      if (c.error == 0) {
        EXPECT_NEAR(v.re, c.expected, c.tolerance);
      }
      FreeCalcValue(&v);
    }
  }

  // The text ExpandSpecialFunctions leaves, or "" when it fails.
  static std::wstring Expanded(const wchar_t* text, int radix) {
    wchar_t buffer[EXPRESSION_BUFFER_SIZE] = {};
    std::wcsncpy(buffer, text, EXPRESSION_BUFFER_SIZE - 1);
    ClearCalcError();
    if (!ExpandSpecialFunctions(buffer, radix)) return L"";
    return buffer;
  }
};

TEST_F(SpecialFunctions, IntegerAndCombinatorics) {
  Run({
      {"root form", L"2*RT(3,8)", 4, 1e-12, 0},
      {"gcd of three", L"gcd(12,18,8)", 2, 0, 0},
      {"gcd with 0", L"gcd(0,5)", 5, 0, 0},
      {"gcd of negatives", L"gcd(0-12,18)", 6, 0, 0},
      {"lcm", L"lcm(4,6)", 12, 0, 0},
      {"gcd of a fraction", L"gcd(2.5,5)", 0, 0, -11},
      {"lcm of a fraction", L"lcm(2.5,5)", 0, 0, -35},
      {"lcm(0,0) is not finite", L"lcm(0,0)", 0, 0, -55},
      {"npr", L"npr(5,2)", 20, 0, 0},
      {"ncr", L"ncr(5,2)", 10, 0, 0},
      {"ncr with r 0", L"ncr(5,0)", 1, 0, 0},
      {"ncr with n below r", L"ncr(2,5)", 0, 0, -50},
      {"ncr of a fraction", L"ncr(5.5,2)", 0, 0, -11},
      {"fib", L"fib(10)", 55, 0, 0},
      {"module reads one argument and is 0", L"module(7,3)", 0, 0, 0},
      {"inner call in an argument", L"fib(gcd(10,15))", 5, 0, 0},
      {"empty argument stops the fold", L"gcd(4,6,,9)", 2, 0, 0},
      {"empty second argument", L"gcd(4,,6)", 0, 0, -8},
      {"missing second argument", L"gcd(4)", 0, 0, -8},
      {"no parenthesis after the name", L"gcd", 0, 0, -8},
      {"unbalanced call", L"gcd(4,6", 0, 0, -8},
      {"not in radix 10 with an 8-bit word", L"not(0)", 255, 0, 0},
      {"not of a fraction", L"not(1.5)", 0, 0, -53},
      {"complex argument", L"gcd(sqrt(0-4),2)", 0, 0, -54},
  });
}

TEST_F(SpecialFunctions, FunctionsOfAnExpression) {
  Run({
      {"fnEval", L"fnEval(x^2,x,3)", 9, 1e-12, 0},
      {"fnInt of x", L"fnInt(x,x,0,1)", 0.5, 0, 0},
      {"fnInt reversed", L"fnInt(x,x,1,0)", -0.5, 0, 0},
      {"fnInt empty range", L"fnInt(x,x,2,2)", 0, 0, 0},
      {"fnRoot of x^2-2 lies within 1e-12 of the square root of 2", L"fnRoot(x^2-2,x,0,2)",
       1.4142135623730951, 1e-12, 0},
      {"fnRoot without a root", L"fnRoot(x^2+1,x,0,2)", 0, 0, -12},
      {"fnSum of squares", L"fnSum(x^2,x,1,3)", 14, 1e-12, 0},
      {"fnProduct", L"fnProduct(x,x,1,4)", 24, 1e-12, 0},
      {"fnSum with step 0", L"fnSum(x,x,1,3,0)", 0, 0, -41},
      {"fnSum with a step larger than the range", L"fnSum(x,x,1,3,5)", 0, 0, -41},
      {"fnSum downward", L"fnSum(x,x,3,1,0-1)", 6, 1e-12, 0},
      {"fnSum of one term", L"fnSum(x,x,2,2)", 2, 1e-12, 0},
      {"fnSum with a fractional step", L"fnSum(x,x,0,1,0.25)", 2.5, 1e-12, 0},
      // Whole names only: the x of exp is not the variable. e + e^2 + e^3.
      {"fnSum keeps other words whole", L"fnSum(exp(x),x,1,3)", 30.19287485057736, 1e-9, 0},
      {"fnSum with a variable inside a longer name", L"fnSum(k*kk,k,1,2)", 0, 0, -1},
      {"fnSum with a missing variable", L"fnSum(x,,1,3)", 0, 0, -8},
      // ncr comes after fnSum in the table, so it is expanded per term: 4 + 6 + 4 + 1.
      {"fnSum of a later special function of the variable", L"fnSum(ncr(4,k),k,1,4)", 15, 1e-12, 0},
      // fib comes before fnSum in the table and is expanded first, while k is no name yet.
      {"fnSum of an earlier special function of the variable", L"fnSum(fib(k),k,1,5)", 0, 0, -1},
      {"fnSum over too many terms", L"fnSum(x,x,1,1e9)", 0, 0, -41},
      // 1e17 + 1 is 1e17 in doubles: the running value would never move.
      {"fnSum with a step below the spacing of doubles", L"fnSum(x,x,1e17,1e17+1000)", 0, 0, -41},
      {"fnProduct of a complex term", L"fnProduct(sqrt(x),x,0-1,1)", 0, 0, -54},
  });
}

TEST_F(SpecialFunctions, FinanceThroughText) {
  Run({
      {"fv", L"fv(12,12,100,1000,12)", -141.425271187727485950809, 1e-9, 0},
      {"fv paid at the beginning", L"fv(12,12,100,1000,12,1)", -154.1077742009244580169, 1e-9, 0},
      {"pmt", L"pmt(6,360,200000,0,12)", 1199.101050305504789183, 1e-9, 0},
      {"nper refuses payment 0", L"nper(12,0,1000,0,12)", 0, 0, -51},
      {"rate refuses inputs no positive rate fits", L"rate(10,90,1000,0,12)", 0, 0, -51},
      {"sln", L"sln(1000,100,9)", 100, 1e-12, 0},
      {"syd", L"syd(1000,100,9,1)", 180, 1e-12, 0},
      {"db with twelve months by default", L"db(1000,100,5,2)", 232.839, 1e-9, 0},
      {"db with seven months", L"db(1000,100,5,1,7)", 215.25, 1e-9, 0},
      // The last year of the life takes the rate of what is left (a spreadsheet's DB).
      {"db last year of two", L"db(100000,20000,2,2)", 24719.1, 1e-9, 0},
      {"db last year of three", L"db(100000,10000,3,3)", 11539.8656, 1e-9, 0},
  });
}

TEST_F(SpecialFunctions, ValuesEnterTheTextInTheRadix) {
  EXPECT_EQ(Expanded(L"not(0)", 16), L"ff");
  EXPECT_EQ(Expanded(L"cpl(1)", 16), L"ff");
  EXPECT_EQ(Expanded(L"not(0)", 10), L"(255)");
  EXPECT_EQ(Expanded(L"gcd(12,18)", 2), L"110");
  EXPECT_EQ(Expanded(L"2*RT(3,8)", 10), L"2*((3) root (8)) ");
  // The shortest text that reads back as the value (Python's repr of 1e-6 x 1e-6 x 1e-6): sixteen
  // decimals would cut it to zero.
  EXPECT_EQ(Expanded(L"fnEval(x*x*x,x,0.000001)", 10), L"(9.999999999999999e-19)");
  EXPECT_EQ(Expanded(L"fnEval(x/3,x,1)", 10), L"(0.3333333333333333)");
  // Names are found inside words: the upper-case LN is L followed by N().
  EXPECT_EQ(Expanded(L"LN(2)", 10), L"L(4)");
}

// Counts without factorials. References: Python's exact integers (math.comb, math.perm), rounded
// to the nearest double. Below 2^53 every count is exact; above, within a unit in the last place.
TEST_F(SpecialFunctions, CombinatoricsBeyondTheFactorials) {
  const struct {
    const char* what;
    const wchar_t* text;
    double expected;
    double relative;  // 0: exact
    int error;
  } cases[] = {
      {"r = 0 counts one arrangement", L"npr(5,0)", 1, 0, 0},
      {"ncr(0,0)", L"ncr(0,0)", 1, 0, 0},
      {"n = r", L"ncr(7,7)", 1, 0, 0},
      {"npr from 171 on", L"npr(200,2)", 39800, 0, 0},
      {"ncr from 171 on", L"ncr(200,2)", 19900, 0, 0},
      {"18! exactly", L"npr(18,18)", 6402373705728000, 0, 0},
      {"the largest 32-bit n", L"ncr(2147483647,2)", 2.3058430059924685e+18, 0, 0},
      {"npr of the largest 32-bit n", L"npr(2147483647,2)", 4.611686011984937e+18, 0, 0},
      {"above 2^53, exactly rounded", L"ncr(60,30)", 1.1826458156486142e+17, 0, 0},
      {"ncr(100,50)", L"ncr(100,50)", 1.008913445455642e+29, 0, 0},
      {"a billion choose 3", L"ncr(1000000000,3)", 1.6666666616666667e+26, 0, 0},
      {"near the largest double", L"ncr(1000,500)", 2.7028824094543655e+299, 4e-16, 0},
      {"npr(1000,100)", L"npr(1000,100)", 5.958926632240478e+297, 4e-16, 0},
      {"npr(300,120)", L"npr(300,120)", 1.5234619753573294e+285, 4e-16, 0},
      {"170!, above 1e305, is spliced with all its digits", L"npr(170,170)", 7.257415615307999e+306, 4e-16, 0},
      {"near the largest double", L"ncr(1029,514)", 1.429820686498904e+308, 4e-16, 0},
      {"beyond the largest double", L"ncr(2000,1000)", 0, 0, -55},
      {"beyond it at once for the largest n", L"npr(2147483647,2147483647)", 0, 0, -55},
      {"a negative r", L"ncr(5,0-1)", 0, 0, -50},
      {"a negative n", L"npr(0-5,0-6)", 0, 0, -50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearCalcError();
    CALC_VALUE_STRUCT v{};
    EvaluateExpression(&v, c.text, 0, 10);
    EXPECT_EQ(GetCalcError(), c.error);
    if (c.error == 0 && c.relative == 0) {
      EXPECT_EQ(v.re, c.expected);
    } else if (c.error == 0) {
      EXPECT_NEAR(v.re, c.expected, c.relative * c.expected);
    }
    FreeCalcValue(&v);
  }
  // Every count below 2^53 is exact: against Pascal's triangle in 128-bit integers.
  std::vector<unsigned __int128> row = {1};
  for (int n = 1; n <= 80; ++n) {
    std::vector<unsigned __int128> next(n + 1, 1);
    for (int r = 1; r < n; ++r) next[r] = row[r - 1] + row[r];
    row.swap(next);
    for (int r = 0; r <= n; ++r) {
      if (row[r] >= (static_cast<unsigned __int128>(1) << 53)) continue;
      ASSERT_EQ(Combinations(n, r), static_cast<double>(row[r])) << n << " choose " << r;
    }
  }
}

// "cpl" is both a special function, cpl(x), and the postfix operator of typed text, x cpl: a name
// with no "(" after it is left to the scalar evaluator.
TEST_F(SpecialFunctions, CplAsCallAndAsPostfixOperator) {
  const struct {
    const char* what;
    const wchar_t* text;
    int radix;
    int word;
    double expected;
    int error;
  } cases[] = {
      {"postfix in hexadecimal", L"39AE cpl", 16, 16, 0xC652, 0},
      {"called in hexadecimal", L"cpl(39AE)", 16, 16, 0xC652, 0},
      {"postfix in decimal", L"5 cpl", 10, 8, 251, 0},
      {"called with a blank before the parenthesis", L"cpl (5)", 10, 8, 251, 0},
      {"both in one line", L"5 cpl+cpl(1)", 10, 8, 251 + 255, 0},
      {"postfix inside a sum's term", L"fnSum(x cpl,x,1,3)", 10, 8, 255 + 254 + 253, 0},
      {"postfix applied to a call", L"cpl(1) cpl", 10, 8, 1, 0},
      {"a postfix operator needs its operand", L"cpl", 10, 8, 0, -1},
      {"a call needs its parenthesis closed", L"cpl(5", 10, 8, 0, -8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearCalcError();
    g_WordSize = c.word;
    CALC_VALUE_STRUCT v{};
    EvaluateExpression(&v, c.text, 0, c.radix);
    EXPECT_EQ(GetCalcError(), c.error);
    if (c.error == 0) {
      EXPECT_EQ(v.re, c.expected);
    }
    FreeCalcValue(&v);
  }
}

TEST_F(SpecialFunctions, BindingEndsWithTheCall) {
  CALC_VALUE_STRUCT v{};
  EvaluateExpression(&v, L"fnEval(x^2,x,3)+fnInt(x,x,0,1)", 0, 10);
  EXPECT_EQ(GetCalcError(), 0);
  EXPECT_EQ(g_BoundExpression, nullptr);
  EXPECT_EQ(g_BoundVariable, nullptr);
  // fnInt evaluates in the line's unit and leaves it so.
  EXPECT_EQ(g_AngleMode, ANGLE_DEG);
  FreeCalcValue(&v);
}

TEST_F(SpecialFunctions, RandomNumbersFollowTheTickCount) {
  g_TickCountHook = [] { return std::uint32_t{12345}; };
  const double a = RandomInRange(5, 2);
  const double b = RandomInRange(2, 5);
  EXPECT_GE(a, 2.0);
  EXPECT_LE(a, 5.0);
  EXPECT_EQ(a, b);  // the same millisecond gives the same number
  CALC_VALUE_STRUCT v{};
  EvaluateExpression(&v, L"ran(2,5)", 0, 10);
  EXPECT_EQ(GetCalcError(), 0);
  EXPECT_EQ(v.re, a);
  g_TickCountHook = nullptr;
}

TEST_F(SpecialFunctions, TextsThatWouldOutgrowTheirBufferAreRefused) {
  // Each fnEval(x/3,x,1) (15 characters) becomes (0.3333333333333333) (20): 60 of them need 1259.
  std::wstring many;
  for (int k = 0; k < 60; ++k) many += L"fnEval(x/3,x,1)+";
  many += L"1";
  ASSERT_LT(many.size(), 1024u);
  EXPECT_EQ(Expanded(many.c_str(), 10), L"");
  EXPECT_EQ(GetCalcError(), -7);

  // A term of fnSum grows the same way when the variable stands many times in it.
  std::wstring sum = L"fnSum(";
  for (int k = 0; k < 100; ++k) sum += L"x+";
  sum += L"x,x,1,2)";
  ClearCalcError();
  CALC_VALUE_STRUCT v{};
  EvaluateExpression(&v, sum.c_str(), 0, 10);
  EXPECT_EQ(GetCalcError(), -7);
  FreeCalcValue(&v);

  // A text of exactly 1023 characters without calls is left alone.
  const std::wstring full(1023, L'1');
  EXPECT_EQ(Expanded(full.c_str(), 10), full);
}

TEST_F(SpecialFunctions, SubstituteNameReplacesWholeNamesWithinTheBuffer) {
  wchar_t text[EXPRESSION_BUFFER_SIZE] = L"a+ab*a";
  SubstituteName(text, L"a", 3);
  EXPECT_STREQ(text, L"3.0+ab*3.0");
  SubstituteName(text, L"ab", -2);
  EXPECT_STREQ(text, L"3.0+(-2.0)*3.0");
  EXPECT_EQ(GetCalcError(), 0);

  std::wstring many;
  for (int k = 0; k < 400; ++k) many += L"a+";
  many += L"a";
  std::wcsncpy(text, many.c_str(), EXPRESSION_BUFFER_SIZE - 1);
  SubstituteName(text, L"a", 12345.0);
  EXPECT_EQ(GetCalcError(), -7);
  EXPECT_EQ(std::wstring(text), many);  // left as it was
}

TEST_F(SpecialFunctions, ValidateExpressionTriesEachParameter) {
  static std::uint32_t tick;
  g_TickCountHook = [] { return tick; };
  // Whatever trial values the tick count gives, a sound formula passes: negative values are put
  // in parentheses, so b = -5 reads a*(-5.0), not a*-5.0.
  for (tick = 0; tick < 200; tick += 7) {
    SCOPED_TRACE(tick);
    EXPECT_TRUE(ValidateExpression(L"a*b+a", L"a b"));
    EXPECT_TRUE(ValidateExpression(L"rate-rate2", L"rate rate2"));
    EXPECT_FALSE(ValidateExpression(L"a+c", L"a"));
    EXPECT_EQ(GetCalcError(), -1);
    EXPECT_FALSE(ValidateExpression(L"a+", L"a"));
  }
  g_TickCountHook = nullptr;
  ClearCalcError();
}

TEST(SpecialScanners, ArgumentsAndParentheses) {
  wchar_t out[EXPRESSION_BUFFER_SIZE];
  int position = 0;
  ClearCalcError();
  EXPECT_TRUE(ExtractParenthesized(L"fn (a,(b,c)) + 1", out, position));
  EXPECT_STREQ(out, L"a,(b,c)");
  EXPECT_EQ(position, 12);

  position = 0;
  EXPECT_TRUE(NextArgument(L"a,(b,c), d", out, position));
  EXPECT_STREQ(out, L"a");
  EXPECT_TRUE(NextArgument(L"a,(b,c), d", out, position));
  EXPECT_STREQ(out, L"(b,c)");
  EXPECT_TRUE(NextArgument(L"a,(b,c), d", out, position));
  EXPECT_STREQ(out, L" d");
  EXPECT_FALSE(NextArgument(L"a,(b,c), d", out, position));

  position = 0;
  EXPECT_FALSE(ExtractParenthesized(L"gcd(1,(2)", out, position));
  position = 0;
  EXPECT_EQ(FindSpecialFunction(L"1+fib(gcd(10,15))", position), 4);  // gcd comes first in the table
  EXPECT_EQ(position, 6);

  g_ParenDepth = 0;
  DecParenDepth();
  EXPECT_EQ(GetCalcError(), -8);
  ClearCalcError();
}

}  // namespace
