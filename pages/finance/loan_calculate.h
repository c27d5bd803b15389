// The amortised loan: payment per period or number of payments, and the schedule of every
// period's balance, interest and principal with the totals. No windows.
#pragma once

#include <vector>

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

class CLoanCalculate {
 public:
  virtual ~CLoanCalculate() = default;

  // payment LOAN_PAYMENT_TO_COMPUTE computes the payment; a given payment computes how many
  // payments it takes (never more than were asked for); a payment of 0 lets the balance grow.
  void Calculate(double amount, double annualRate, double periodsPerYear, double payments,
                 double payment);
  BOOL GetRow(int k, LOAN_ROW_STRUCT& out) const;
  double GetRatePerPeriod() const { return m_ratePerPeriod; }
  double GetPayment() const { return m_payment; }
  double GetTotalPayments() const { return m_totalPayments; }
  double GetTotalInterest() const { return m_totalInterest; }
  double GetPaymentCount() const { return m_payments; }
  int GetRowCount() const { return static_cast<int>(m_rows.size()); }
  // Rounds half down; negative values always go down.
  static double RoundTo(double x, int n);

 private:
  double m_amount = 0;
  double m_annualRate = 0;
  double m_periodsPerYear = 0;
  double m_payments = 0;
  double m_payment = 0;
  double m_ratePerPeriod = 0;  // percent
  double m_totalPayments = 0;
  double m_totalInterest = 0;
  std::vector<LOAN_ROW_STRUCT> m_rows;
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
