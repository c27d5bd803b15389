// The loan schedule against values worked out independently, and its texts.
#include <cmath>

#include <gtest/gtest.h>

#include "pages/finance/finance_dialog_numbers.h"
#include "pages/finance/loan_calculate.h"
#include "pages/finance/loan_result_text.h"

namespace {

struct LoanCase {
  const char* name;
  double amount, rate, perYear, payments, payment;
  double expectPayment, expectRatePerPeriod;
  int expectRows;
  double firstBalance, firstInterest, firstPrincipal;
  double lastBalance, lastInterest, lastPrincipal;
  double totalPayments, totalInterest;
};

// The last payment pays the balance left and its interest, so the payments always come to the
// amount and the interest. Values worked out with Python's fractions: every interest the exact
// balance times the exact periodic rate, rounded to the cent with a half going up.
const LoanCase kLoanCases[] = {
    {"payment computed for the defaults", 1000, 7, 12, 12, LOAN_PAYMENT_TO_COMPUTE, 86.53, 0.5833,
     12, 1000.00, 5.83, 80.70, 85.98, 0.50, 85.98, 1038.31, 38.31},
    {"a given payment of 100 takes 11 payments", 1000, 7, 12, 12, 100, 100, 0.5833, 11, 1000.00,
     5.83, 94.17, 33.22, 0.19, 33.22, 1033.41, 33.41},
    // 11 x 83.33 leaves 83.37 for the last payment (the payment's rounding left 0.04 unpaid).
    {"no interest divides the amount", 1000, 0, 12, 12, LOAN_PAYMENT_TO_COMPUTE, 83.33, 0, 12,
     1000.00, 0, 83.33, 83.37, 0, 83.37, 1000.00, 0},
    // 360 x 536.82 left 1.32 unpaid: the last payment is 535.91 + 2.23. Among the interests,
    // 93039.60 x 5 / 1200 = 387.665 and 81735.60 x 5 / 1200 = 340.565 go up (in doubles one went
    // up and one down: 535.87 and 93256.48).
    {"the payment's rounding over 30 years", 100000, 5, 12, 360, LOAN_PAYMENT_TO_COMPUTE, 536.82, 0.4167, 360,
     100000.00, 416.67, 120.15, 535.91, 2.23, 535.91, 193256.52, 93256.52},
    // The periodic rate 0.065 / 12 taken whole: 200000 x 0.065 / 12 = 1083.33 (rounded to seven
    // decimals, 0.0054167, it gave 1083.34 and a total interest 6.32 higher).
    {"the periodic rate is not rounded", 200000, 6.5, 12, 360, LOAN_PAYMENT_TO_COMPUTE, 1264.14, 0.5417, 360,
     200000.00, 1083.33, 180.81, 1252.77, 6.79, 1252.77, 455085.82, 255085.82},
    {"no payment lets the balance grow until the last", 1000, 7, 12, 12, 0, 0, 0.5833, 12, 1000.00, 5.83,
     -5.83, 1066.08, 6.22, 1066.08, 1072.30, 72.30},
    {"a payment of exactly the interest runs the periods asked for", 1000, 12, 12, 24, 10, 10, 1,
     24, 1000.00, 10.00, 0, 1000.00, 10.00, 1000.00, 1240.00, 240.00},
    // 800 a quarter needs 7 payments: the fifth pays the 2176.38 left and its interest.
    {"fewer payments asked for than a given payment needs", 5000, 9.5, 4, 5, 800, 800, 2.375, 5, 5000.00,
     118.75, 681.25, 2176.38, 51.69, 2176.38, 5428.07, 428.07},
    // The first payment covers the amount and its interest, however far above them it is.
    {"a payment far above the amount pays it off at once", 1000, 7, 12, 12, 1e25, 1e25, 0.5833, 1, 1000.00,
     5.83, 1000.00, 1000.00, 5.83, 1000.00, 1005.83, 5.83},
    {"a payment beyond the amount by more than the doubles reach", 0.01, 7, 12, 12, 1e308, 1e308, 0.5833, 1,
     0.01, 0, 0.01, 0.01, 0, 0.01, 0.01, 0},
    {"no interest and a payment far above the amount", 1000, 0, 12, 12, 1e25, 1e25, 0, 1, 1000.00, 0, 1000.00,
     1000.00, 0, 1000.00, 1000.00, 0},
};

TEST(LoanCalculate, SchedulesMatchHandWorkedValues) {
  for (const LoanCase& c : kLoanCases) {
    SCOPED_TRACE(c.name);
    CLoanCalculate loan;
    loan.Calculate(c.amount, c.rate, c.perYear, c.payments, c.payment);
    EXPECT_NEAR(loan.GetPayment(), c.expectPayment, 1e-9);
    EXPECT_NEAR(loan.GetRatePerPeriod(), c.expectRatePerPeriod, 1e-9);
    ASSERT_EQ(loan.GetRowCount(), c.expectRows);
    EXPECT_DOUBLE_EQ(loan.GetPaymentCount(), c.expectRows);
    LOAN_ROW_STRUCT first{}, last{};
    ASSERT_TRUE(loan.GetRow(0, first));
    ASSERT_TRUE(loan.GetRow(c.expectRows - 1, last));
    LOAN_ROW_STRUCT outside{};
    EXPECT_FALSE(loan.GetRow(c.expectRows, outside));
    EXPECT_FALSE(loan.GetRow(-1, outside));
    EXPECT_NEAR(first.balance, c.firstBalance, 0.005);
    EXPECT_NEAR(first.interest, c.firstInterest, 0.005);
    EXPECT_NEAR(first.principal, c.firstPrincipal, 0.005);
    EXPECT_NEAR(last.balance, c.lastBalance, 0.005);
    EXPECT_NEAR(last.interest, c.lastInterest, 0.005);
    EXPECT_NEAR(last.principal, c.lastPrincipal, 0.005);
    EXPECT_NEAR(loan.GetTotalPayments(), c.totalPayments, 0.005);
    EXPECT_NEAR(loan.GetTotalInterest(), c.totalInterest, 0.005);
    EXPECT_NEAR(loan.GetTotalPayments() - loan.GetTotalInterest(), c.amount, 1e-6);
  }
}

// Over amounts, rates, periods per year and numbers of payments, with the payment computed: every
// value is a number, no balance or interest is below 0, the last payment pays the balance off, and
// the principal parts come to the amount to the cent. Among them the powers (1 + i)^n that overflow
// (99.99 % a year over 1200 yearly payments).
TEST(LoanCalculate, EveryComputedSchedulePaysTheAmountOff) {
  for (double amount : {0.01, 1.0, 1000.0, 250000.0, 1e9}) {
    for (double rate : {0.0, 0.0001, 1.0, 7.0, 25.0, 99.99}) {
      for (double perYear : {1.0, 4.0, 12.0, 52.0}) {
        for (double payments : {1.0, 12.0, 12.5, 360.0, 1200.0}) {
          SCOPED_TRACE(testing::Message() << amount << " at " << rate << " %, " << perYear << " a year, " << payments
                                          << " payments");
          CLoanCalculate loan;
          loan.Calculate(amount, rate, perYear, payments, LOAN_PAYMENT_TO_COMPUTE);
          ASSERT_TRUE(std::isfinite(loan.GetPayment()));
          const int rows = loan.GetRowCount();
          ASSERT_GT(rows, 0);
          double principals = 0;
          for (int k = 0; k < rows; ++k) {
            LOAN_ROW_STRUCT row{};
            ASSERT_TRUE(loan.GetRow(k, row));
            ASSERT_TRUE(std::isfinite(row.balance) && std::isfinite(row.interest) && std::isfinite(row.principal)) << k;
            ASSERT_GE(row.balance, 0) << k;
            ASSERT_GE(row.interest, 0) << k;
            ASSERT_GE(row.principal, 0) << k;
            principals += row.principal;
            if (k + 1 == rows) {
              EXPECT_EQ(row.principal, row.balance);
            }
          }
          EXPECT_NEAR(principals, amount, 0.005);
          EXPECT_NEAR(loan.GetTotalPayments() - loan.GetTotalInterest(), amount, 0.005);
        }
      }
    }
  }
  // The case that gave a payment that is no number: the interest takes all but the last payment.
  CLoanCalculate loan;
  loan.Calculate(1000, 99.99, 1, 1200, LOAN_PAYMENT_TO_COMPUTE);
  EXPECT_NEAR(loan.GetPayment(), 999.90, 1e-9);
  EXPECT_EQ(loan.GetRowCount(), 1200);
}

TEST(LoanCalculate, PaymentBelowInterestLeavesTheLoanUnpaidNotEmpty) {
  // 1 % a period on 1000 with 4 paid: the balance grows by 6 the first period; the payments
  // asked for are all listed (a negative or missing count would hide the schedule).
  CLoanCalculate loan;
  loan.Calculate(1000, 12, 12, 24, 4);
  ASSERT_EQ(loan.GetRowCount(), 24);
  LOAN_ROW_STRUCT second{};
  ASSERT_TRUE(loan.GetRow(1, second));
  EXPECT_NEAR(second.balance, 1006.00, 1e-9);
  // 23 payments of 4, then the grown balance 1154.31 with its interest 11.54.
  EXPECT_NEAR(loan.GetTotalPayments(), 92.00 + 1154.31 + 11.54, 1e-6);
  EXPECT_NEAR(loan.GetTotalInterest(), 257.85, 1e-6);
}

// The interests whose exact value ends in half a cent, in the 30-year schedule above: each goes up.
TEST(LoanCalculate, HalfCentInterestsGoUp) {
  CLoanCalculate loan;
  loan.Calculate(100000, 5, 12, 360, LOAN_PAYMENT_TO_COMPUTE);
  struct Case { const char* name; int row; const char* balance; const char* interest; };
  const Case cases[] = {
      {"row 53: 387.665", 52, "93039.60", "387.67"},
      {"row 119: 340.565", 118, "81735.60", "340.57"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LOAN_ROW_CENTS* row = loan.GetRowCents(c.row);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->balance.DecimalText(2), c.balance);
    EXPECT_EQ(row->interest.DecimalText(2), c.interest);
  }
  EXPECT_EQ(loan.GetRowCents(360), nullptr);
}

TEST(LoanCalculate, RoundToRoundsToNearestWithAHalfAwayFromZero) {
  struct Case { const char* name; double x; int n; double expect; };
  const Case cases[] = {
      {"exact half goes up", 0.125, 2, 0.13},
      {"above half goes up", 0.1251, 2, 0.13},
      {"below half goes down", 0.1249, 2, 0.12},
      {"negative goes to the nearest", -0.121, 2, -0.12},
      {"negative half goes away from zero", -0.125, 2, -0.13},
      {"whole number stays", 12, 2, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(CLoanCalculate::RoundTo(c.x, c.n), c.expect, 1e-12);
  }
}

TEST(LoanInput, RoundingAndValidation) {
  // The amounts as typed: 1000.005 and 7.00005 are halves, which go up.
  LOAN_INPUT in{1000.005, 7.00005, 12.004, 12.009, LOAN_PAYMENT_TO_COMPUTE};
  RoundLoanInput(in);
  EXPECT_NEAR(in.amount, 1000.01, 1e-9);
  EXPECT_NEAR(in.annualRate, 7.0001, 1e-9);
  EXPECT_NEAR(in.periodsPerYear, 12.00, 1e-9);
  EXPECT_NEAR(in.payments, 12.01, 1e-9);
  EXPECT_EQ(in.payment, LOAN_PAYMENT_TO_COMPUTE);
  EXPECT_TRUE(IsLoanInputValid(in));

  struct Case { const char* name; LOAN_INPUT in; bool valid; };
  const Case cases[] = {
      {"zero amount", {0, 7, 12, 12, 0}, false},
      {"negative rate", {1000, -1, 12, 12, 0}, false},
      {"zero rate", {1000, 0, 12, 12, 0}, true},
      {"zero periods per year", {1000, 7, 0, 12, 0}, false},
      {"zero payments", {1000, 7, 12, 0, 0}, false},
      {"less than one payment", {1000, 7, 12, 0.99, 0}, false},
      {"one payment", {1000, 7, 12, 1, 0}, true},
      {"negative payment", {1000, 7, 12, 12, -2}, false},
      {"more payments than a schedule lists", {1000, 7, 12, 1e9, 0}, false},
      {"the most payments", {1000, 7, 12, 1200.99, 0}, true},
      // A balance that grows by its interest: to 1000 x 1.9999^1000 = 1e304 it is shown, beyond
      // the doubles it has no totals.
      {"no payment, the balance within the doubles", {1000, 99.99, 1, 1000, 0}, true},
      {"no payment, the balance beyond the doubles", {1000, 99.99, 1, 1200, 0}, false},
      {"a payment below the interest, beyond the doubles", {1000, 99.99, 1, 1200, 10}, false},
      {"a computed payment where (1 + i)^n overflows", {1000, 99.99, 1, 1200, LOAN_PAYMENT_TO_COMPUTE}, true},
      {"a payment per period beyond the doubles", {1e306, 1e5, 1, 12, LOAN_PAYMENT_TO_COMPUTE}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsLoanInputValid(c.in), c.valid);
  }
}

TEST(LoanInput, CountFieldIsKeptWithinItsRange) {
  struct Case { const char* name; const wchar_t* text; int maximum; const wchar_t* expect; };
  const Case cases[] = {
      {"above the maximum", L"1500", 1200, L"1200"},
      {"the maximum itself", L"1200", 1200, L"1200"},
      {"a fraction over the maximum stays", L"1200.5", 1200, L"1200.5"},
      {"negative", L"-3", 1200, L"0"},
      {"not yet a number", L"-", 1200, L"-"},
      {"digits that would overflow", L"99999999999999999999999", 100, L"100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CString text = c.text;
    ClampCountFieldText(text, c.maximum);
    EXPECT_STREQ(text.GetString(), c.expect);
  }
}

TEST(LoanResultText, LinesAndTotalsCarryTheConventionMarks) {
  CLoanCalculate loan;
  loan.Calculate(1000, 7, 12, 12, LOAN_PAYMENT_TO_COMPUTE);
  LOAN_RESULT_TEXTS texts;
  BuildLoanResultTexts(loan, L"United States", texts);
  ASSERT_EQ(texts.lines.size(), 12u);
  EXPECT_STREQ(texts.lines[0].period.GetString(), L"1");
  EXPECT_STREQ(texts.lines[0].years.GetString(), L"0.083");
  EXPECT_STREQ(texts.lines[0].balance.GetString(), L"1\u00B8000.00");
  EXPECT_STREQ(texts.lines[0].interest.GetString(), L"5.83");
  EXPECT_STREQ(texts.lines[11].principal.GetString(), L"85.98");
  EXPECT_STREQ(texts.ratePerPeriod.GetString(), L"Interest rate per period: 0.5833%");
  EXPECT_STREQ(texts.payment.GetString(), L"Payment per period: 86.53");
  EXPECT_STREQ(texts.totalPayments.GetString(), L"Total Payments: 1\u00B8038.31");
  EXPECT_STREQ(texts.totalInterest.GetString(), L"Total Interest: 38.31");

  BuildLoanResultTexts(loan, L"European", texts);
  EXPECT_STREQ(texts.totalPayments.GetString(), L"Total Payments: 1.038\u00B831");
  EXPECT_STREQ(texts.lines[0].years.GetString(), L"0.083");

  // Amounts of 17 digits, which no double holds to the cent, show their exact cents (Python's
  // fractions).
  CLoanCalculate large;
  large.Calculate(1e15, 5, 12, 12, LOAN_PAYMENT_TO_COMPUTE);
  BuildLoanResultTexts(large, L"United States", texts);
  ASSERT_EQ(texts.lines.size(), 12u);
  EXPECT_STREQ(texts.lines[1].balance.GetString(), L"918\u00B8559\u00B8184\u00B8878\u00B8199.56");
  EXPECT_STREQ(texts.lines[1].interest.GetString(), L"3\u00B8827\u00B8329\u00B8936\u00B8992.50");
  EXPECT_STREQ(texts.payment.GetString(), L"Payment per period: 85\u00B8607\u00B8481\u00B8788\u00B8467.11");
  EXPECT_STREQ(texts.totalPayments.GetString(),
               L"Total Payments: 1\u00B8027\u00B8289\u00B8781\u00B8461\u00B8605.39");
}

}  // namespace
