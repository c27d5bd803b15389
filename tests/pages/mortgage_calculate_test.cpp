// The mortgage schedule against values worked out independently, and its list texts.
#include <cmath>

#include <gtest/gtest.h>

#include "pages/finance/finance_dialog_numbers.h"
#include "pages/finance/mortgage_calculate.h"
#include "pages/finance/mortgage_result_text.h"

namespace {

// Values worked out with Python's fractions: every interest the exact balance times the rate
// / 1200, rounded to the cent with a half going up; the payment from the exact annuity.
TEST(MortgageCalculate, SchedulesMatchHandWorkedValues) {
  struct Case {
    const char* name;
    double amount, rate, years;
    double payment;
    int months;
    MORTGAGE_ROW_STRUCT first, last, firstYear;  // interest, share, balance
    double totalInterest, averageInterest;
  };
  const Case cases[] = {
      // The last month pays the 192.25 left and its interest (193.21, not 193.33: the payment's
      // rounding would have left -0.12); its share is 192.25 / 193.21.
      {"the defaults", 10000, 6, 5, 193.33, 60, {50.00, 74.14, 9856.67}, {0.96, 99.50, 0}, {551.91, 76.21, 8231.95},
       1599.68, 26.66},
      // The monthly rate 6.5 / 1200 taken whole: rounded to seven decimals (0.0054167) it gave a
      // first interest of 1083.34 and a total interest 6.32 higher.
      {"the monthly rate is not rounded", 200000, 6.5, 30, 1264.14, 360, {1083.33, 14.30, 199819.19},
       {6.79, 99.46, 0}, {12934.18, 14.74, 197764.50}, 255085.82, 708.57},
      // Its half-cent interests go up (in doubles some went down: 364975.79).
      {"300000 at 6.25 % for 30 years", 300000, 6.25, 30, 1847.15, 360, {1562.50, 15.41, 299715.35},
       {9.58, 99.48, 0}, {18650.44, 15.86, 296484.64}, 364975.80, 1013.82},
      {"100000 at 5 % for 30 years, the loan's schedule", 100000, 5, 30, 536.82, 360, {416.67, 22.38, 99879.85},
       {2.23, 99.59, 0}, {4966.50, 22.90, 98524.66}, 93256.52, 259.05},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CMortgageCalculate m;
    m.Calculate(c.amount, c.rate, c.years);
    EXPECT_NEAR(m.GetMonthlyPayment(), c.payment, 1e-9);
    ASSERT_EQ(m.GetMonthCount(), c.months);
    const int lastYear = c.months / 12;
    MORTGAGE_ROW_STRUCT row{};
    ASSERT_TRUE(m.GetMonth(1, 1, row));
    EXPECT_NEAR(row.interest, c.first.interest, 1e-9);
    EXPECT_NEAR(row.share, c.first.share, 1e-9);
    EXPECT_NEAR(row.balance, c.first.balance, 1e-6);
    ASSERT_TRUE(m.GetMonth(lastYear, 12, row));
    EXPECT_NEAR(row.interest, c.last.interest, 1e-9);
    EXPECT_NEAR(row.share, c.last.share, 1e-9);
    EXPECT_EQ(row.balance, 0);
    EXPECT_FALSE(m.GetMonth(lastYear + 1, 1, row));
    EXPECT_FALSE(m.GetMonth(1, 13, row));
    ASSERT_TRUE(m.GetYearTotals(1, row));
    EXPECT_NEAR(row.interest, c.firstYear.interest, 1e-6);
    EXPECT_NEAR(row.share, c.firstYear.share, 0.005);
    EXPECT_NEAR(row.balance, c.firstYear.balance, 1e-6);
    EXPECT_FALSE(m.GetYearTotals(lastYear + 1, row));
    EXPECT_NEAR(m.GetTotalInterest(), c.totalInterest, 1e-6);
    EXPECT_NEAR(m.GetTotalPayments(), c.amount + c.totalInterest, 1e-6);
    EXPECT_NEAR(m.GetAverageInterest(), c.averageInterest, 1e-9);
  }
}

TEST(MortgageCalculate, NoInterestDividesTheAmount) {
  CMortgageCalculate m;
  m.Calculate(12000, 0, 2.5);
  EXPECT_NEAR(m.GetMonthlyPayment(), 400.00, 1e-9);
  ASSERT_EQ(m.GetMonthCount(), 30);
  MORTGAGE_ROW_STRUCT row{};
  ASSERT_TRUE(m.GetMonth(3, 6, row));
  EXPECT_EQ(row.interest, 0);
  EXPECT_NEAR(row.share, 100.00, 1e-9);
  EXPECT_NEAR(row.balance, 0, 1e-6);
  EXPECT_EQ(m.GetTotalInterest(), 0);
}

// Every schedule ends at a balance of 0, and its payments (each month's interest and the part of
// the balance it pays) come to the amount and the total interest.
TEST(MortgageCalculate, PaymentsComeToTheAmountAndTheInterest) {
  struct Case { const char* name; double amount, rate, years, lastPayment; };
  const Case cases[] = {
      {"defaults: 192.25 left and 0.96 interest", 10000, 6, 5, 193.21},
      // 60 x 166.67 would pay 0.20 too much.
      {"no interest, the payment rounded up", 10000, 0, 5, 166.47},
      // The payment is reckoned over 30.6 months, of which 30 are listed.
      {"a fraction of a month", 10000, 6, 2.55, 0},
      {"thirty years", 250000, 4.25, 30, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CMortgageCalculate m;
    m.Calculate(c.amount, c.rate, c.years);
    double balance = c.amount;
    double payments = 0;
    double payment = 0;
    const int months = m.GetMonthCount();
    ASSERT_GT(months, 0);
    for (int k = 0; k < months; ++k) {
      MORTGAGE_ROW_STRUCT row{};
      ASSERT_TRUE(m.GetMonth(k / 12 + 1, k % 12 + 1, row));
      payment = row.interest + (balance - row.balance);
      payments += payment;
      balance = row.balance;
    }
    EXPECT_EQ(balance, 0);
    EXPECT_NEAR(payments, c.amount + m.GetTotalInterest(), 1e-6);
    EXPECT_NEAR(m.GetTotalPayments(), payments, 1e-6);
    if (c.lastPayment != 0) {
      EXPECT_NEAR(payment, c.lastPayment, 1e-6);
    }
  }
}

// A payment rounded up pays the mortgage off before its last month: the schedule stops there with
// a last payment of what is left and its interest (values worked out with Python's fractions).
TEST(MortgageCalculate, ScheduleStopsWhenPaidOff) {
  struct Case { const char* name; double amount, rate, years; int months; double payment, lastPayment, totalInterest; };
  const Case cases[] = {
      // 20.85 pays 0.0042 a month more than 360 months need (20.8458).
      {"1000 at 25 % for 30 years", 1000, 25, 30, 347, 20.85, 4.67, 6218.77},
      // 1250.01 against interest of 1250.00: a cent a month at first, then ever more. Its many
      // half-cent interests all go up (in doubles each went its own way: 478 months, 547312.99).
      {"50000 at 30 % for 40 years", 50000, 30, 40, 479, 1250.01, 940.80, 548445.58},
      // 5208.33, the payment 5208.3333 rounded down, is no more than the interest of 250000 at
      // 25 / 1200: the balance stays, and the last month pays it.
      {"250000 at 25 % for 100 years", 250000, 25, 100, 1200, 5208.33, 255208.33, 6249996.00},
      // 0.06 a month: 16 months pay 0.96, the 17th the 0.04 left.
      {"1.00 without interest for 1.5 years", 1, 0, 1.5, 17, 0.06, 0.04, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CMortgageCalculate m;
    m.Calculate(c.amount, c.rate, c.years);
    EXPECT_NEAR(m.GetMonthlyPayment(), c.payment, 1e-9);
    ASSERT_EQ(m.GetMonthCount(), c.months);
    MORTGAGE_ROW_STRUCT before{}, last{};
    ASSERT_TRUE(m.GetMonth((c.months - 2) / 12 + 1, (c.months - 2) % 12 + 1, before));
    ASSERT_TRUE(m.GetMonth((c.months - 1) / 12 + 1, (c.months - 1) % 12 + 1, last));
    EXPECT_NEAR(before.balance + last.interest, c.lastPayment, 1e-6);
    EXPECT_EQ(last.balance, 0);
    EXPECT_NEAR(m.GetTotalInterest(), c.totalInterest, 1e-6);
    EXPECT_NEAR(m.GetTotalPayments(), c.amount + c.totalInterest, 1e-6);
    // The average is over the months paid.
    EXPECT_NEAR(m.GetAverageInterest(), CMortgageCalculate::RoundTo(c.totalInterest / c.months, 2), 1e-9);
  }
}

// Over amounts, rates and terms: every month's interest and balance is a number, not below 0, each
// month pays at least its interest, the schedule ends at 0, and the principal parts come to the
// amount to the cent.
TEST(MortgageCalculate, EverySchedulePaysTheAmountOffWithoutGoingBelowZero) {
  for (double amount : {0.01, 1.0, 999.99, 10000.0, 250000.0, 1e9}) {
    for (double rate : {0.0, 0.0001, 1.0, 6.0, 25.0, 99.99}) {
      for (double years : {0.09, 0.5, 1.0, 1.5, 2.55, 30.0, 100.0}) {
        SCOPED_TRACE(testing::Message() << amount << " at " << rate << " % for " << years << " years");
        CMortgageCalculate m;
        m.Calculate(amount, rate, years);
        const int months = m.GetMonthCount();
        ASSERT_GT(months, 0);
        ASSERT_LE(months, static_cast<int>(years * 12));
        double balance = amount, principals = 0;
        for (int k = 0; k < months; ++k) {
          MORTGAGE_ROW_STRUCT row{};
          ASSERT_TRUE(m.GetMonth(k / 12 + 1, k % 12 + 1, row));
          ASSERT_TRUE(std::isfinite(row.interest) && std::isfinite(row.share) && std::isfinite(row.balance)) << k;
          ASSERT_GE(row.interest, 0) << k;
          ASSERT_GE(row.balance, 0) << k;
          ASSERT_GE(row.share, 0) << k;
          ASSERT_LE(row.balance, balance) << k;
          principals += balance - row.balance;
          balance = row.balance;
        }
        EXPECT_EQ(balance, 0);
        EXPECT_NEAR(principals, amount, 0.005);
        EXPECT_NEAR(m.GetTotalPayments() - m.GetTotalInterest(), amount, 0.005);
        EXPECT_GE(m.GetTotalInterest(), 0);
        EXPECT_TRUE(std::isfinite(m.GetMonthlyPayment()) && std::isfinite(m.GetAverageInterest()));
      }
    }
  }
}

TEST(MortgageCalculate, InputOutsideTheScheduleListsNothing) {
  struct Case { const char* name; double amount, rate, years; };
  const Case cases[] = {
      {"no years", 10000, 6, 0},
      {"less than a month", 10000, 6, 0.08},
      {"more years than the dialog takes", 10000, 6, 1e9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CMortgageCalculate m;
    m.Calculate(c.amount, c.rate, c.years);
    EXPECT_EQ(m.GetMonthCount(), 0);
    EXPECT_EQ(m.GetMonthlyPayment(), 0);
  }
}

TEST(MortgageInput, RoundingAndValidation) {
  // The amounts as typed: 6.00005 and 2.505 are halves, which go up.
  MORTGAGE_INPUT in{10000.126, 6.00005, 2.505};
  RoundMortgageInput(in);
  EXPECT_NEAR(in.amount, 10000.13, 1e-9);
  EXPECT_NEAR(in.annualRate, 6.0001, 1e-9);
  EXPECT_NEAR(in.years, 2.51, 1e-9);
  struct Case { const char* name; MORTGAGE_INPUT in; bool valid; };
  const Case cases[] = {
      {"defaults", {10000, 6, 5}, true},
      {"zero amount", {0, 6, 5}, false},
      {"negative rate", {10000, -0.5, 5}, false},
      {"zero rate", {10000, 0, 5}, true},
      {"zero years", {10000, 6, 0}, false},
      {"0.96 of a month", {10000, 6, 0.08}, false},
      {"a month and a bit", {10000, 6, 0.09}, true},
      {"longest mortgage", {10000, 6, 100}, true},
      {"beyond the longest", {10000, 6, 100.01}, false},
      // Amounts and rates of any size are typed: the largest whose payment and totals are numbers
      // are shown, beyond them the payment or the totals would be infinite.
      {"the largest double at no interest", {1.7976931348623157e308, 0, 100}, true},
      {"a huge amount at 6 %", {1e307, 6, 5}, true},
      {"a huge amount whose total payments pass the doubles", {1.7e308, 6, 5}, false},
      {"a huge amount whose total interest passes the doubles", {1e308, 25, 30}, false},
      {"a huge rate, one month's interest pays all", {1000, 1e300, 5}, true},
      {"a huge rate whose payment passes the doubles", {1e6, 1e306, 5}, false},
      {"a huge rate on a huge amount", {1e303, 1e10, 1}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsMortgageInputValid(c.in), c.valid);
  }
}

TEST(MortgageResultText, MonthsWithTotalsAfterEachFullYearOnly) {
  CMortgageCalculate m;
  m.Calculate(12000, 0, 2.5);
  MORTGAGE_RESULT_TEXTS texts;
  BuildMortgageResultTexts(m, 2.5, L"United States", texts);
  // 30 months and totals after months 12 and 24, none after the partial third year.
  ASSERT_EQ(texts.lines.size(), 32u);
  EXPECT_STREQ(texts.lines[0].year.GetString(), L"1");
  EXPECT_STREQ(texts.lines[0].month.GetString(), L"Jan");
  EXPECT_STREQ(texts.lines[0].share.GetString(), L"100.00");
  EXPECT_STREQ(texts.lines[0].balance.GetString(), L"11\u00B8600.00");
  EXPECT_STREQ(texts.lines[12].month.GetString(), L"Totals");
  EXPECT_STREQ(texts.lines[12].balance.GetString(), L"7\u00B8200.00");
  EXPECT_STREQ(texts.lines[25].month.GetString(), L"Totals");
  EXPECT_STREQ(texts.lines[31].year.GetString(), L"3");
  EXPECT_STREQ(texts.lines[31].month.GetString(), L"Jun");
  EXPECT_STREQ(texts.monthlyPayment.GetString(), L"Monthly payment:  400.00");
  EXPECT_STREQ(texts.totalPayments.GetString(), L"Total Payments: 12\u00B8000.00");

  CMortgageCalculate d;
  d.Calculate(10000, 6, 5);
  BuildMortgageResultTexts(d, 5, L"European", texts);
  ASSERT_EQ(texts.lines.size(), 65u);
  EXPECT_STREQ(texts.lines[12].share.GetString(), L"76\u00B821");
  EXPECT_STREQ(texts.lines[12].interest.GetString(), L"551\u00B891");
  EXPECT_STREQ(texts.averageInterest.GetString(), L"Avg.monthly interest: 26\u00B866");
  EXPECT_STREQ(texts.totalInterest.GetString(), L"Total Interest: 1.599\u00B868");
}

// A shown number too wide for its place has shorter forms: scientific with fewer and fewer digits,
// in the convention's marks; a rate keeps its "%"; a text that is no number stays itself.
TEST(FinanceTextForms, ShorterFormsOfAShownNumber) {
  struct Case {
    const char* shows;
    const wchar_t* text;
    const wchar_t* mode;
    int form;
    const wchar_t* shorter;
  } cases[] = {
      {"form 0 is the text", L"1\u00B8599.68", L"United States", 0, L"1\u00B8599.68"},
      {"six digits", L"1\u00B8599\u00B8680\u00B8917.65", L"United States", 1, L"1.599681e+009"},
      {"none", L"1\u00B8599\u00B8680\u00B8917.65", L"United States", 7, L"2e+009"},
      {"European marks", L"1.599.680.917\u00B865", L"European", 2, L"1\u00B859968e+009"},
      {"a rate keeps its sign", L"0.5833%", L"United States", 5, L"5.83e-001%"},
      {"a negative balance", L"-0.12", L"United States", 6, L"-1.2e-001"},
      {"a month's name", L"Jan", L"United States", 3, L"Jan"},
      {"forms past the last are the last", L"25", L"United States", 9, L"2e+001"},
  };
  for (const Case& c : cases)
    EXPECT_STREQ(FinanceTextForm(c.text, c.mode, c.form).GetString(), c.shorter) << c.shows;
}

}  // namespace
