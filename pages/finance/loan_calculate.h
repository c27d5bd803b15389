// The amortised loan: payment per period or number of payments, and the schedule of every
// period's balance, interest and principal with the totals. No windows.
#pragma once

#include <vector>

#include "pages/finance/exact_integer.h"
#include "platform/core/types.h"

// The payment field's value meaning "compute the payment".
constexpr double LOAN_PAYMENT_TO_COMPUTE = -1.0;
// The most payments a schedule lists (the count field is kept at or below it).
constexpr int LOAN_MAX_PAYMENTS = 1200;

struct LOAN_ROW_STRUCT {
  double years;      // payment number / periods per year, 3 decimals
  double balance;    // at the start of the period
  double interest;   // of the period
  double principal;  // of the period
};
// A row as the schedule keeps it, in whole cents.
struct LOAN_ROW_CENTS {
  ExactInteger balance, interest, principal;
};

// Every amount of the schedule is a whole number of cents, worked out exactly: a period's interest
// is the balance times the periodic rate (the rate and the periods per year as typed), rounded
// once to the cent with a half going up.
class CLoanCalculate {
 public:
  virtual ~CLoanCalculate() = default;

  // payment LOAN_PAYMENT_TO_COMPUTE computes the payment; a given payment computes how many
  // payments it takes (never more than were asked for); a payment of 0 lets the balance grow.
  void Calculate(double amount, double annualRate, double periodsPerYear, double payments,
                 double payment);
  BOOL GetRow(int k, LOAN_ROW_STRUCT& out) const;
  // The row in cents; null unless 0 <= k < GetRowCount().
  const LOAN_ROW_CENTS* GetRowCents(int k) const;
  double GetRatePerPeriod() const { return m_ratePerPeriod; }
  double GetPayment() const { return m_payment; }
  // The totals; infinite for a schedule whose amounts pass the doubles.
  double GetTotalPayments() const;
  double GetTotalInterest() const;
  const ExactInteger& GetPaymentCents() const { return m_paymentCents; }
  const ExactInteger& GetTotalPaymentsCents() const { return m_totalPaymentsCents; }
  const ExactInteger& GetTotalInterestCents() const { return m_totalInterestCents; }
  double GetPaymentCount() const { return m_payments; }
  int GetRowCount() const { return static_cast<int>(m_rows.size()); }
  // The finance rounding (CTVMCalc::Round): to nearest, a half away from zero.
  static double RoundTo(double x, int n);

 private:
  double m_amount = 0;
  double m_annualRate = 0;
  double m_periodsPerYear = 0;
  double m_payments = 0;
  double m_payment = 0;
  double m_ratePerPeriod = 0;  // percent
  ExactInteger m_paymentCents;
  ExactInteger m_totalPaymentsCents;
  ExactInteger m_totalInterestCents;
  bool m_beyondTheDoubles = false;
  std::vector<LOAN_ROW_CENTS> m_rows;
};

// The values of the loan input dialog.
struct LOAN_INPUT {
  double amount;
  double annualRate;
  double periodsPerYear;
  double payments;
  double payment;  // LOAN_PAYMENT_TO_COMPUTE when the payment is to be computed
};
// Rounds amount, periods per year, payments and payment to 2 decimals and the rate to 4
// (the "compute" marker stays).
void RoundLoanInput(LOAN_INPUT& in);
// What the calculation accepts; a count beyond the listable schedule is refused too.
bool IsLoanInputValid(const LOAN_INPUT& in);
