// Time value of money, depreciation and rounding. Expected values come from the closed-form annuity
// formulas evaluated with Python's decimal module (40 digits), or by hand.
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace {

struct Case {
  const char* name;
  std::function<double(CTVMCalc&)> call;
  double expected;
  double tolerance;  // absolute
  int error;         // expected g_ErrorCode; the value is then 0
};

void RunCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearCalcError();
    CTVMCalc calc;
    const double value = c.call(calc);
    EXPECT_EQ(GetCalcError(), c.error);
    if (c.error == 0) {
      EXPECT_NEAR(value, c.expected, c.tolerance);
    } else {
      EXPECT_EQ(value, 0.0);
    }
  }
}

// Cases whose 50-digit reference the function meets to 1e-14 of itself, with no error.
struct Reference {
  const char* name;
  std::function<double(CTVMCalc&)> call;
  double expected;
};

void ExpectReferences(const std::vector<Reference>& cases) {
  for (const Reference& c : cases) {
    SCOPED_TRACE(c.name);
    ClearCalcError();
    CTVMCalc calc;
    EXPECT_NEAR(c.call(calc), c.expected, 1e-14 * std::fabs(c.expected));
    EXPECT_EQ(GetCalcError(), 0);
  }
}

TEST(FinanceTvm, ClosedFormAnnuities) {
  RunCases({
      // 12 % a year monthly: i = 0.01, q = 1.01^12.
      {"fv end of period", [](CTVMCalc& t) { return t.FV(12, 12, 100, 1000, 12, 0); },
       -141.425271187727485950809, 1e-9, 0},
      {"fv beginning of period earns one more period on payments",
       [](CTVMCalc& t) { return t.FV(12, 12, 100, 1000, 12, 1); }, -154.1077742009244580169, 1e-9, 0},
      {"fv with a negative payment (deposits) at 8 % over 60 months",
       [](CTVMCalc& t) { return t.FV(8, 60, -100, 5000, 12, 1); }, 14845.89873686238103561, 1e-8, 0},
      {"fv at rate 0 uses the simple form", [](CTVMCalc& t) { return t.FV(0, 10, 50, 1000, 12, 0); },
       500, 0, 0},
      {"pv of a 30-year loan at 6 %", [](CTVMCalc& t) { return t.PV(6, 360, 1000, 0, 12, 0); },
       166791.6143923352940168, 1e-7, 0},
      {"pv at rate 0", [](CTVMCalc& t) { return t.PV(0, 10, 100, 50, 12, 0); }, 1050, 0, 0},
      {"pmt of a 30-year loan at 6 %", [](CTVMCalc& t) { return t.PMT(6, 360, 200000, 0, 12, 0); },
       1199.101050305504789183, 1e-9, 0},
      {"pmt at rate 0", [](CTVMCalc& t) { return t.PMT(0, 10, 1000, 0, 12, 0); }, 100, 0, 0},
      {"nper at 12 %", [](CTVMCalc& t) { return t.NPER(12, 100, 1000, 0, 12, 0); },
       10.58864445942323, 1e-11, 0},
      {"nper at rate 0", [](CTVMCalc& t) { return t.NPER(0, 100, 1000, 0, 12, 0); }, 10, 0, 0},
  });
}

// Tiny periodic rates: forming 1 + i kept only the digits of i that survive the addition, and
// (1 + i)^n - 1 cancelled most of the rest (errors up to 3e-9 relative for these rows). References:
// mpmath at 50 digits of the same formulas, with the periodic rate i as the double rate / (ppy x 100).
TEST(FinanceTvm, TinyPeriodicRatesKeepTheirDigits) {
  ExpectReferences({
      {"fv at 1.9096 % a year, daily", [](CTVMCalc& t) { return t.FV(1.9096, 457, 1641.63, 759429.21, 365, 1); },
       18519.80926704406813810886},
      {"fv at 0.0001 %", [](CTVMCalc& t) { return t.FV(0.0001, 360, 100, 50000, 12, 0); },
       14000.9615170825999681881},
      {"pv at 0.0005 %", [](CTVMCalc& t) { return t.PV(0.0005, 240, 250, 1000, 12, 1); }, 60996.91260501640773219194},
      {"pmt at 0.00002 %", [](CTVMCalc& t) { return t.PMT(0.00002, 600, 100000, 0, 12, 0); },
       166.6675013902777739081942},
      {"pmt at 0.001 %, weekly", [](CTVMCalc& t) { return t.PMT(0.001, 120, 5000, 100, 52, 1); },
       40.83381979338512081761568},
      {"nper at 0.0001 %", [](CTVMCalc& t) { return t.NPER(0.0001, 100, 10000, 0, 12, 0); },
       100.000420835665465952816},
  });
}

// Where (1 + i)^n overflows a double, or a term of the formula does, while the answer is finite:
// the value comes from the relation divided through by (1 + i)^n (or regrouped, for FV). An FV
// that is itself beyond the doubles is -7. References: mpmath with 500 digits of working precision
// (the terms cancel by hundreds of digits) of the closed forms, the periodic rate i being the double
// rate / (ppy x 100).
TEST(FinanceTvm, FiniteAnswersWhereThePowerOverflows) {
  ExpectReferences({
      {"pv at 37.5 % over 10000 periods", [](CTVMCalc& t) { return t.PV(37.5, 10000, 4491.49, -55107.93, 1, 1); },
       16468.79666666666586631133},
      {"pmt at 37.5 % over 10000 periods", [](CTVMCalc& t) { return t.PMT(37.5, 10000, 349854.79, -55107.93, 1, 1); },
       95414.94272727272155779329},
      {"pmt of 1200 yearly payments at 99.99 %", [](CTVMCalc& t) { return t.PMT(99.99, 1200, 1000, 0, 1, 0); },
       999.8999999999998999911099},
      {"pv of 1200 yearly payments at 99.99 %", [](CTVMCalc& t) { return t.PV(99.99, 1200, 999.9, 0, 1, 0); },
       1000.00000000000007727925},
      {"fv where the payments keep the balance level", [](CTVMCalc& t) { return t.FV(50, 2000, 50, 100, 1, 0); }, 100},
      {"fv whose two terms overflow apart", [](CTVMCalc& t) { return t.FV(50, 10, 4.95e306, 1e307, 1, 0); },
       1.566650390625000614271381e+307},
      {"pv whose payment term overflows", [](CTVMCalc& t) { return t.PV(50, 10, 1e307, 0, 1, 0); },
       1.965316940168334745362402e+307},
      {"pmt whose grown present value overflows", [](CTVMCalc& t) { return t.PMT(50, 10, 1e307, 0, 1, 0); },
       5.088237828522188640684881e+306},
  });
  // 1.5^2000 x 990 is about 1.49e355.
  RunCases({{"fv beyond the doubles", [](CTVMCalc& t) { return t.FV(50, 2000, 10, 1000, 1, 0); }, 0, 0, -7}});
}

// A term of the closed form overflows or underflows the doubles (or the logarithm's argument
// cancels) while the answer is a double. References: mpmath, 60 digits, of the same formulas from
// the doubles given.
TEST(FinanceTvm, AnswersWhoseTermsLeaveTheDoubles) {
  ExpectReferences({
      {"nper of a present value whose interest dwarfs the payment",
       [](CTVMCalc& t) { return t.NPER(12, 100, -1e20, 0, 12, 0); }, -3702.52628094017808850795},
      {"nper whose ratio is 1e-16: 1 less it is 1 in doubles",
       [](CTVMCalc& t) { return t.NPER(100, 1, -1e16, 0, 1, 0); }, -53.15084951819779771019461},
      {"fv whose growth overflows while the sum of the payments does not",
       [](CTVMCalc& t) { return t.FV(1e157, 2, -1, 0, 1, 0); }, 9.999999999999999833591802e+154},
      {"fv whose growth per payment times the payment underflows before the timing brings it back",
       [](CTVMCalc& t) { return t.FV(1e300, 0.5, 1e-300, 0, 1, 1); }, -1.000000000000000051311472e-151},
      {"pv whose payment term underflows likewise", [](CTVMCalc& t) { return t.PV(1e300, 0.5, 1e-300, 0, 1, 1); },
       1.000000000000000025059092e-300},
      {"pv of a future value discounted by a growth beyond the doubles",
       [](CTVMCalc& t) { return t.PV(1e6, 100, 0, 1e300, 1, 0); }, 9.90050328741209533692704e-101},
      {"pmt whose growth times timing overflows", [](CTVMCalc& t) { return t.PMT(1e142, 1.5, 0, -1e100, 1, 1); },
       9.999999999999999396694638e-111},
      {"pmt of a future value discounted by a growth beyond the doubles",
       [](CTVMCalc& t) { return t.PMT(1e6, 100, 0, 1e300, 1, 0); }, -9.90050328741209533692704e-97},
  });
  // Typed, the same counts and future value.
  const struct {
    const wchar_t* text;
    double expected;
  } typed[] = {{L"nper(12,100,(-100000000000000000000),0,12,0)", -3702.52628094017808850795},
               {L"nper(100,1,(-10000000000000000),0,1,0)", -53.15084951819779771019461},
               {L"fv(1e157,2,(-1),0,1,0)", 9.999999999999999833591802e+154}};
  for (const auto& c : typed) {
    ClearCalcError();
    CALC_VALUE_STRUCT result{};
    EvaluateExpression(&result, c.text, 0, 10);
    EXPECT_EQ(GetCalcError(), 0) << c.text;
    EXPECT_NEAR(result.re, c.expected, 1e-14 * std::fabs(c.expected)) << c.text;
    FreeCalcValue(&result);
  }
  ClearCalcError();
}

// Next to the overflow the growth (1 + i)^n decides whether FV has a value: -2^1024 is beyond the
// doubles although e to the rounded 1024 ln 2 is not, and -2^1023 is exact. References: mpmath,
// 50 digits.
TEST(FinanceTvm, FvNextToTheOverflow) {
  RunCases({
      {"fv of -1 at 100 % over 1024 periods is -2^1024", [](CTVMCalc& t) { return t.FV(100, 1024, 0, -1, 1, 0); }, 0,
       0, -7},
      {"over 1023 periods it is -2^1023", [](CTVMCalc& t) { return t.FV(100, 1023, 0, -1, 1, 0); },
       -8.9884656743115795386e+307, 0, 0},
      {"at 300 % over 512 periods, 4^512", [](CTVMCalc& t) { return t.FV(300, 512, 0, -1, 1, 0); }, 0, 0, -7},
      // below e^709 the growth is e^(n ln(1 + i)), within n ln(1 + i) units of the true power
      {"over 511 periods, -4^511", [](CTVMCalc& t) { return t.FV(300, 511, 0, -1, 1, 0); },
       -4.4942328371557897693e+307, 708 * 2.3e-16 * 4.5e307, 0},
  });
}

// Typed in an expression, the same calls give the same values, and the overflow its code.
TEST(FinanceTvm, ExpressionsGiveTheFunctionsValue) {
  const struct {
    const char* name;
    const wchar_t* text;
    double expected;
    int error;
  } cases[] = {
      {"pv where the power overflows", L"pv(37.5,10000,4491.49,-55107.93,1,1)", 16468.79666666666586631133, 0},
      {"pmt where the power overflows", L"pmt(37.5,10000,349854.79,-55107.93,1,1)", 95414.94272727272155779329, 0},
      {"fv beyond the doubles", L"fv(50,2000,10,1000,1)", 0, -7},
      {"fv of exactly -2^1024", L"fv(100,1024,0,-1,1,0)", 0, -7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearCalcError();
    CALC_VALUE_STRUCT result{};
    EvaluateExpression(&result, c.text, 0, 10);
    EXPECT_EQ(GetCalcError(), c.error);
    if (c.error == 0) {
      EXPECT_NEAR(result.re, c.expected, 1e-14 * c.expected);
    }
    FreeCalcValue(&result);
  }
  ClearCalcError();
}

TEST(FinanceTvm, InversesGiveBackTheirInputs) {
  ClearCalcError();
  CTVMCalc t;
  const double fv = t.FV(12, 12, 100, 1000, 12, 0);
  EXPECT_NEAR(t.PV(12, 12, 100, fv, 12, 0), 1000, 1e-9);
  EXPECT_NEAR(t.PMT(12, 12, 1000, fv, 12, 0), 100, 1e-9);
  EXPECT_NEAR(t.NPER(12, 100, 1000, fv, 12, 0), 12, 1e-9);
  const double fv1 = t.FV(7.5, 48, 250, 9000, 12, 1);
  EXPECT_NEAR(t.PMT(7.5, 48, 9000, fv1, 12, 1), 250, 1e-9);
  EXPECT_EQ(GetCalcError(), 0);
}

TEST(FinanceTvm, RefusedInputs) {
  const int kRefused = -51;
  RunCases({
      {"fv negative rate", [](CTVMCalc& t) { return t.FV(-1, 12, 100, 1000, 12, 0); }, 0, 0, kRefused},
      {"fv no periods per year", [](CTVMCalc& t) { return t.FV(12, 12, 100, 1000, 0, 0); }, 0, 0, kRefused},
      {"pv no periods", [](CTVMCalc& t) { return t.PV(12, 0, 100, 0, 12, 0); }, 0, 0, kRefused},
      {"pmt negative periods", [](CTVMCalc& t) { return t.PMT(12, -3, 1000, 0, 12, 0); }, 0, 0, kRefused},
      {"nper payment 0", [](CTVMCalc& t) { return t.NPER(0, 0, 1000, 0, 12, 0); }, 0, 0, kRefused},
      {"nper negative payment", [](CTVMCalc& t) { return t.NPER(12, -100, 1000, 0, 12, 0); }, 0, 0, kRefused},
      // Interest alone (10 a month) outruns a payment of 5: the balance never reaches 0.
      {"nper payment below the interest", [](CTVMCalc& t) { return t.NPER(12, 5, 1000, 0, 12, 0); },
       0, 0, kRefused},
      {"nper payment equal to the interest", [](CTVMCalc& t) { return t.NPER(12, 10, 1000, 0, 12, 0); },
       0, 0, kRefused},
  });
}

TEST(FinanceTvm, RateFindsThePeriodicRateOrRefuses) {
  RunCases({
      {"rate 0 when the plain sum already balances",
       [](CTVMCalc& t) { return t.RATE(10, 100, 1000, 0, 12, 0); }, 0, 0, 0},
      // The true rate of these doubles is 12.000000000000002 (mpmath, 240 digits).
      {"rate of the fv example", [](CTVMCalc& t) { return t.RATE(12, 100, 1000, -141.425271187727485950809, 12, 0); },
       12.000000000000002, 4e-15, 0},
      {"rate of a 30-year loan", [](CTVMCalc& t) { return t.RATE(360, 1199.101050305504789183, 200000, 0, 12, 0); },
       6, 1e-9, 0},
      {"rate with payments at the beginning",
       [](CTVMCalc& t) { return t.RATE(12, 100, 1000, -154.1077742009244580169, 12, 1); }, 12, 1e-9, 0},
      // A loan repaid with less than it borrowed needs a negative rate, which is not searched.
      {"rate refused without a change of sign",
       [](CTVMCalc& t) { return t.RATE(10, 90, 1000, 0, 12, 0); }, 0, 0, -51},
      {"rate refused when the equation has no value anywhere",
       [](CTVMCalc& t) { return t.RATE(10, 100, std::numeric_limits<double>::quiet_NaN(), 0, 12, 0); },
       0, 0, -51},
      // 6^2000 overflows at the top of the interval; the search still finds 1 % a month.
      {"rate of a very long loan",
       [](CTVMCalc& t) { return t.RATE(2000, 10.000000022764202262, 1000, 0, 12, 0); }, 12, 1e-6, 0},
      // (1 + i)^n overflows the doubles at the rate sought, and the terms of the balance with it.
      // References: mpmath, 60 digits.
      {"rate of a million payments, where 1.01^1000000 is far beyond the doubles",
       [](CTVMCalc& t) { return t.RATE(1e6, 1, 100, 0, 1, 0); }, 1, 1e-9, 0},
      {"rate of amounts near the largest double",
       [](CTVMCalc& t) { return t.RATE(360, 1e306, 1e308, 0, 12, 0); }, 11.62709498709831760357695, 1e-9, 0},
      // A periodic rate of 1e-8 over a million periods, and 1e-10 over a billion: a bracket of
      // 1e-14 would leave six or four digits, and a balance that does not hold to 1e-9 of its terms.
      // References: mpmath, 240 digits, of the doubles given.
      {"rate of a small periodic rate over many periods",
       [](CTVMCalc& t) { return t.RATE(1e6, 0.0010050083383194028, 1000, 0, 1, 0); }, 1.000000000000003e-6, 4e-22,
       0},
      {"rate of a smaller one over more periods",
       [](CTVMCalc& t) { return t.RATE(1e9, 1.0508331945274634e-06, 1000, 0, 12, 0); }, 1.2000000000000017e-07,
       4e-23, 0},
  });
}

TEST(FinanceDepreciation, Methods) {
  RunCases({
      {"sln", [](CTVMCalc& t) { return t.SLN(1000, 100, 9); }, 100, 0, 0},
      {"sln refuses life 0", [](CTVMCalc& t) { return t.SLN(1000, 100, 0); }, 0, 0, -51},
      {"syd first year", [](CTVMCalc& t) { return t.SYD(1000, 100, 9, 1); }, 180, 1e-12, 0},
      {"syd last year", [](CTVMCalc& t) { return t.SYD(1000, 100, 9, 9); }, 20, 1e-12, 0},
      {"syd refuses negative life", [](CTVMCalc& t) { return t.SYD(1000, 100, -9, 1); }, 0, 0, -51},
      // r = Round(1 - 0.1^0.2, 3) = 0.369.
      {"db first year", [](CTVMCalc& t) { return t.DB(1000, 100, 5, 1, 12); }, 369, 1e-9, 0},
      {"db second year", [](CTVMCalc& t) { return t.DB(1000, 100, 5, 2, 12); }, 232.839, 1e-9, 0},
      {"db third year", [](CTVMCalc& t) { return t.DB(1000, 100, 5, 3, 12); }, 146.921409, 1e-9, 0},
      {"db fifth year", [](CTVMCalc& t) { return t.DB(1000, 100, 5, 5, 12); }, 58.498375128849, 1e-9, 0},
      {"db first year of seven months", [](CTVMCalc& t) { return t.DB(1000, 100, 5, 1, 7); }, 215.25, 1e-9, 0},
      {"db second year after seven months", [](CTVMCalc& t) { return t.DB(1000, 100, 5, 2, 7); },
       289.57275, 1e-9, 0},
      {"db: a first year of twelve months leaves no months after the life",
       [](CTVMCalc& t) { return t.DB(1000, 100, 5, 6, 12); }, 0, 1e-9, 0},
      // The usual declining-balance formula, as spreadsheets compute it (worked in Python with
      // exact fractions from the rate rounded to 3 decimals): every year of the life takes the
      // rate of the cost less the years before, the last year too, though what is left then falls
      // below the salvage value.
      {"db last year of a two-year life", [](CTVMCalc& t) { return t.DB(100000, 20000, 2, 2, 12); }, 24719.1, 1e-9,
       0},
      {"db last year of a three-year life", [](CTVMCalc& t) { return t.DB(100000, 10000, 3, 3, 12); }, 11539.8656,
       1e-9, 0},
      {"db last year of a four-year life", [](CTVMCalc& t) { return t.DB(10000, 1000, 4, 4, 12); }, 777.46895664,
       1e-9, 0},
      {"db tenth year of ten", [](CTVMCalc& t) { return t.DB(50000, 5000, 10, 10, 12); }, 1291.878725988206, 1e-9,
       0},
      // A first year of 7 (or 3) months leaves 5 (or 9) for the year after the life.
      {"db year after the life takes the months the first year lacked",
       [](CTVMCalc& t) { return t.DB(1000, 100, 5, 6, 7); }, 19.127749950985105, 1e-9, 0},
      {"db year after a four-year life", [](CTVMCalc& t) { return t.DB(10000, 1000, 4, 5, 3); }, 519.25207941594,
       1e-9, 0},
      {"db refuses a period beyond life + 1", [](CTVMCalc& t) { return t.DB(1000, 100, 5, 7, 12); }, 0, 0, -51},
      {"db refuses cost 0", [](CTVMCalc& t) { return t.DB(0, 100, 5, 1, 12); }, 0, 0, -51},
      {"db refuses period 0", [](CTVMCalc& t) { return t.DB(1000, 100, 5, 0, 12); }, 0, 0, -51},
  });
}

// A term overflows, underflows or cancels while the depreciation is a double. References: mpmath,
// 60 digits, of the same formulas from the doubles given (DB's rate rounded to 3 decimals).
TEST(FinanceDepreciation, AnswersWhoseTermsLeaveTheDoubles) {
  ExpectReferences({
      {"sln whose cost less salvage overflows", [](CTVMCalc& t) { return t.SLN(1e308, -1e308, 10); },
       2.000000000000000021958127e+307},
      {"syd whose numerator overflows", [](CTVMCalc& t) { return t.SYD(1e300, 0, 1e10, 1); },
       1.99999999980000010502952e+290},
      {"syd whose denominator overflows", [](CTVMCalc& t) { return t.SYD(1e100, 0, 1e200, 2); },
       2.000000000000000092339538e-100},
      {"db whose cost x rate x months overflows", [](CTVMCalc& t) { return t.DB(1e308, 1e307, 5, 1, 12); },
       3.689999999999999835676597e+307},
      // salvage / cost is 1e-600: its 1000th root 0.2512 makes the rate 0.749, not 1
      {"db whose salvage ratio is below the doubles", [](CTVMCalc& t) { return t.DB(1e300, 1e-300, 1000, 1, 12); },
       7.489999999999999977482132e+299},
  });
  // At a rate of 0.999 what is left after five years is 1e-15 of the cost: as cost - total it kept
  // about two digits (2 % off). The rate itself is 0.999 rounded to a double, whose error the five
  // periods raise to a few parts in 1e13.
  RunCases({{"db whose cost less total cancels", [](CTVMCalc& t) { return t.DB(1000, 1e-30, 10, 6, 12); },
             9.990000000000554001844399e-13, 1e-23, 0}});
}

TEST(FinanceDepreciation, LongLifeEndsPromptly) {
  // A life of 1e12 periods rounds the rate to 0: every period depreciates nothing.
  ClearCalcError();
  CTVMCalc t;
  EXPECT_EQ(t.DB(1000, 100, 1e12, 1e12, 12), 0.0);
  // Rate 1: the whole cost goes in the first year and nothing is left afterwards.
  EXPECT_EQ(t.DB(1000, 0, 1, 2, 12), 0.0);
  EXPECT_EQ(GetCalcError(), 0);
}

// The number as the calculator shows it (15 significant digits), rounded with a half going away
// from zero: Python's decimal, Decimal(format(x, ".14e")).quantize(..., ROUND_HALF_UP).
TEST(FinanceRound, NearestWithAHalfAwayFromZero) {
  struct RoundCase {
    const char* name;
    double x;
    int digits;
    double expected;
  };
  const RoundCase cases[] = {
      {"2.345 is a half: up", 2.345, 2, 2.35},
      {"an exact half goes up", 2.5, 0, 3},
      {"1.005 is a half as typed, though its double lies below", 1.005, 2, 1.01},
      {"6.0075 to three decimals", 6.0075, 3, 6.008},
      {"negative values go to the nearest", -1.234, 2, -1.23},
      {"a negative half goes away from zero", -2.345, 2, -2.35},
      {"a negative whole half", -2.5, 0, -3},
      {"a savings payment to the cent", -150.83188721933018, 2, -150.83},
      {"a small negative value rounds to 0, not to -0.01", -0.001, 2, 0},
      {"large amounts keep their cents", 123456789.12, 2, 123456789.12},
      {"beyond 32 bits after scaling", 98765432109.876, 2, 98765432109.88},
      {"no decimals", 7.6, 0, 8},
      {"negative digits round to tens", 1234.0, -1, 1230},
      {"a half ten goes up", 1235.0, -1, 1240},
      {"a sum's binary residue is no digit", 0.1 + 0.2, 2, 0.3},
      {"a place below the shown digits leaves the value", 1.0 / 3.0, 20, 1.0 / 3.0},
      {"powers beyond the doubles' integers", 5e300, -301, 1e301},
      {"a place far above the value", 123.456, -5, 0},
  };
  CTVMCalc t;
  for (const RoundCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(t.Round(c.x, c.digits), c.expected);
  }
}

TEST(FinanceTvm, StickyErrorReturnsAtOnce) {
  g_ErrorCode = -5;
  CTVMCalc t;
  EXPECT_EQ(t.FV(12, 12, 100, 1000, 12, 0), 0.0);
  EXPECT_EQ(t.RATE(12, 100, 1000, 0, 12, 0), 0.0);
  EXPECT_EQ(GetCalcError(), -5);
  ClearCalcError();
}

}  // namespace
