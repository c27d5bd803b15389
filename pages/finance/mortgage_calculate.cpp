#include "pages/finance/mortgage_calculate.h"

#include <cmath>

#include "pages/finance/loan_calculate.h"

namespace {
constexpr double kOneTwelveHundredth = 0.0008333333333333334;
constexpr double kOneTwelfth = 0.08333333333333333;
}  // namespace

double CMortgageCalculate::RoundTo(double x, int n) { return CLoanCalculate::RoundTo(x, n); }

void CMortgageCalculate::Calculate(double amount, double annualRate, double years) {
  m_amount = RoundTo(amount, 2);
  m_annualRate = RoundTo(annualRate, 4);
  m_years = RoundTo(years, 2);
  m_rows.clear();
  m_totalInterest = 0;
  m_totalPayments = 0;
  m_averageInterest = 0;
  m_monthlyPayment = 0;

  const double n = RoundTo(m_years * 12.0, 2);
  // No schedule without a whole month, nor one beyond the longest mortgage the dialog takes.
  if (!(n >= 1) || n > MORTGAGE_MAX_YEARS * 12) return;
  // The monthly rate as it is, not rounded (as the loan's periodic rate): only what is shown is
  // rounded.
  const double i = m_annualRate * kOneTwelveHundredth;
  double p = i == 0 ? m_amount / n : i * m_amount / (1.0 - std::pow(1.0 + i, -n));
  p = RoundTo(p, 2);

  const int count = static_cast<int>(n);
  m_rows.reserve(static_cast<size_t>(count));
  double balance = m_amount;
  for (int k = 0; k < count; ++k) {
    MORTGAGE_ROW_STRUCT row{};
    row.interest = RoundTo(i * balance, 2);
    // The month whose payment covers what is left with its interest pays the mortgage off and
    // ends the schedule (the payment, rounded up, can pay it off months early); the last month
    // pays what is left in any case (a payment rounded down, or reckoned over a fraction of a
    // month more, leaves a remainder). So the schedule ends at 0, no balance goes below it, and
    // the payments come to the amount and the total interest.
    const bool paidOff = k + 1 == count || balance + row.interest <= p;
    const double payment = paidOff ? balance + row.interest : p;
    const double principal = paidOff ? balance : p - row.interest;
    row.share = payment != 0 ? RoundTo(principal / payment * 100.0, 2) : 0.0;
    balance -= principal;
    row.balance = balance;
    m_totalInterest += row.interest;
    m_rows.push_back(row);
    if (paidOff) break;
  }
  m_totalPayments = m_totalInterest + m_amount;
  // Over the months paid when the mortgage is paid off early.
  const double months = static_cast<int>(m_rows.size()) < count ? static_cast<double>(m_rows.size()) : n;
  m_averageInterest = RoundTo(m_totalInterest / months, 2);
  m_monthlyPayment = p;
}

BOOL CMortgageCalculate::GetMonth(int year, int month, MORTGAGE_ROW_STRUCT& out) const {
  if (year < 1 || month < 1 || month > 12) return FALSE;
  const long long k = (static_cast<long long>(year) - 1) * 12 + month - 1;
  if (k >= static_cast<long long>(m_rows.size())) return FALSE;
  out = m_rows[static_cast<size_t>(k)];
  return TRUE;
}

BOOL CMortgageCalculate::GetYearTotals(int year, MORTGAGE_ROW_STRUCT& out) const {
  if (year < 1 || static_cast<long long>(year) * 12 > static_cast<long long>(m_rows.size())) {
    return FALSE;
  }
  MORTGAGE_ROW_STRUCT totals{};
  double shares = 0;
  for (int k = 12 * year - 12; k < 12 * year; ++k) {
    totals.interest += m_rows[static_cast<size_t>(k)].interest;
    shares += m_rows[static_cast<size_t>(k)].share;
  }
  totals.share = shares * kOneTwelfth;
  totals.balance = m_rows[static_cast<size_t>(12 * year - 1)].balance;
  out = totals;
  return TRUE;
}

void RoundMortgageInput(MORTGAGE_INPUT& in) {
  in.amount = CMortgageCalculate::RoundTo(in.amount, 2);
  in.annualRate = CMortgageCalculate::RoundTo(in.annualRate, 4);
  in.years = CMortgageCalculate::RoundTo(in.years, 2);
}

bool IsMortgageInputValid(const MORTGAGE_INPUT& in) {
  // A term shorter than one month has no month to pay.
  const bool valid = in.amount > 0 && std::isfinite(in.amount) && in.annualRate >= 0 &&
                     std::isfinite(in.annualRate) && CMortgageCalculate::RoundTo(in.years * 12.0, 2) >= 1 &&
                     in.years <= MORTGAGE_MAX_YEARS;
  if (!valid) return false;
  // An amount or a rate so large that the payment, a month's interest or the totals pass the
  // doubles has nothing to show: the input is refused as any other.
  CMortgageCalculate mortgage;
  mortgage.Calculate(in.amount, in.annualRate, in.years);
  return std::isfinite(mortgage.GetMonthlyPayment()) && std::isfinite(mortgage.GetTotalInterest()) &&
         std::isfinite(mortgage.GetTotalPayments()) && std::isfinite(mortgage.GetAverageInterest());
}
