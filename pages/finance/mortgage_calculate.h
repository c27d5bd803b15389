// The fixed-payment mortgage: monthly payment, the month-by-month schedule and each year's
// totals. No windows.
#pragma once

#include <vector>

#include "pages/finance/exact_integer.h"
#include "platform/core/types.h"

// The longest mortgage in years (the years field is kept at or below it).
constexpr int MORTGAGE_MAX_YEARS = 100;

struct MORTGAGE_ROW_STRUCT {
  double interest;  // of the month, 2 decimals
  double share;     // principal part of the payment, percent, 2 decimals
  double balance;   // after the month
};
// A month (or a year's totals) as the schedule keeps it: cents, hundredths of a percent, cents.
struct MORTGAGE_ROW_CENTS {
  ExactInteger interest, share, balance;
};

// Every amount of the schedule is a whole number of cents, worked out exactly: a month's interest
// is the balance times the rate / 1200 (the rate as typed), rounded once to the cent with a half
// going up, and so are the shares and the averages.
class CMortgageCalculate {
 public:
  virtual ~CMortgageCalculate() = default;

  void Calculate(double amount, double annualRate, double years);
  double GetMonthlyPayment() const { return m_monthlyPayment; }
  // The average and the totals; infinite for a schedule whose amounts pass the doubles.
  double GetAverageInterest() const;
  double GetTotalInterest() const;
  double GetTotalPayments() const;
  const ExactInteger& GetMonthlyPaymentCents() const { return m_paymentCents; }
  const ExactInteger& GetAverageInterestCents() const { return m_averageInterestCents; }
  const ExactInteger& GetTotalInterestCents() const { return m_totalInterestCents; }
  const ExactInteger& GetTotalPaymentsCents() const { return m_totalPaymentsCents; }
  int GetMonthCount() const { return static_cast<int>(m_rows.size()); }
  // year 1.., month 1..12; FALSE for a month past the schedule.
  BOOL GetMonth(int year, int month, MORTGAGE_ROW_STRUCT& out) const;
  BOOL GetMonthCents(int year, int month, MORTGAGE_ROW_CENTS& out) const;
  // FALSE unless the schedule has all twelve months of the year. The share is the average of
  // the twelve months' shares.
  BOOL GetYearTotals(int year, MORTGAGE_ROW_STRUCT& out) const;
  BOOL GetYearTotalsCents(int year, MORTGAGE_ROW_CENTS& out) const;
  // The finance rounding (CTVMCalc::Round): to nearest, a half away from zero.
  static double RoundTo(double x, int n);

 private:
  double m_amount = 0;
  double m_annualRate = 0;
  double m_years = 0;
  double m_monthlyPayment = 0;
  ExactInteger m_paymentCents;
  ExactInteger m_averageInterestCents;
  ExactInteger m_totalInterestCents;
  ExactInteger m_totalPaymentsCents;
  bool m_beyondTheDoubles = false;
  std::vector<MORTGAGE_ROW_CENTS> m_rows;
};

struct MORTGAGE_INPUT {
  double amount;
  double annualRate;
  double years;
};
// Amount and years to 2 decimals, the rate to 4.
void RoundMortgageInput(MORTGAGE_INPUT& in);
bool IsMortgageInputValid(const MORTGAGE_INPUT& in);
