// The fixed-payment mortgage: monthly payment, the month-by-month schedule and each year's
// totals. No windows.
#pragma once

#include <vector>

#include "platform/core/types.h"

// The longest mortgage in years (the years field is kept at or below it).
constexpr int MORTGAGE_MAX_YEARS = 100;

struct MORTGAGE_ROW_STRUCT {
  double interest;  // of the month, 2 decimals
  double share;     // principal part of the payment, percent, 2 decimals
  double balance;   // after the month
};

class CMortgageCalculate {
 public:
  virtual ~CMortgageCalculate() = default;

  void Calculate(double amount, double annualRate, double years);
  double GetMonthlyPayment() const { return m_monthlyPayment; }
  double GetAverageInterest() const { return m_averageInterest; }
  double GetTotalInterest() const { return m_totalInterest; }
  double GetTotalPayments() const { return m_totalPayments; }
  int GetMonthCount() const { return static_cast<int>(m_rows.size()); }
  // year 1.., month 1..12; FALSE for a month past the schedule.
  BOOL GetMonth(int year, int month, MORTGAGE_ROW_STRUCT& out) const;
  // FALSE unless the schedule has all twelve months of the year.
  BOOL GetYearTotals(int year, MORTGAGE_ROW_STRUCT& out) const;
  static double RoundTo(double x, int n);

 private:
  double m_amount = 0;
  double m_annualRate = 0;
  double m_years = 0;
  double m_averageInterest = 0;
  double m_monthlyPayment = 0;
  double m_totalInterest = 0;
  double m_totalPayments = 0;
  std::vector<MORTGAGE_ROW_STRUCT> m_rows;
};

struct MORTGAGE_INPUT {
  double amount;
  double annualRate;
  double years;
};
// Amount and years to 2 decimals, the rate to 4.
void RoundMortgageInput(MORTGAGE_INPUT& in);
bool IsMortgageInputValid(const MORTGAGE_INPUT& in);
