#include "pages/finance/mortgage_calculate.h"

#include <cmath>

#include "pages/finance/loan_calculate.h"
#include "pages/finance/schedule_cents.h"

namespace {

constexpr double kOneTwelveHundredth = 0.0008333333333333334;
// The monthly rate is the rate in ten-thousandths of a percent over 1200 x 10^4.
constexpr long long kMonthlyRateDivisor = 12000000;

MORTGAGE_ROW_STRUCT RowOfCents(const MORTGAGE_ROW_CENTS& cents) {
  return {cents.interest.ToDouble(2), cents.share.ToDouble(2), cents.balance.ToDouble(2)};
}

}  // namespace

double CMortgageCalculate::RoundTo(double x, int n) { return CLoanCalculate::RoundTo(x, n); }

void CMortgageCalculate::Calculate(double amount, double annualRate, double years) {
  m_amount = RoundTo(amount, 2);
  m_annualRate = RoundTo(annualRate, 4);
  m_years = RoundTo(years, 2);
  m_rows.clear();
  m_paymentCents = ExactInteger();
  m_averageInterestCents = ExactInteger();
  m_totalInterestCents = ExactInteger();
  m_totalPaymentsCents = ExactInteger();
  m_beyondTheDoubles = false;
  m_monthlyPayment = 0;

  const double n = RoundTo(m_years * 12.0, 2);
  // No schedule without a whole month, nor one beyond the longest mortgage the dialog takes.
  if (!(n >= 1) || n > MORTGAGE_MAX_YEARS * 12 || !std::isfinite(m_amount) || !std::isfinite(m_annualRate)) return;
  const ExactInteger amountCents = ExactUnits(m_amount, 2);
  const ExactInteger rateUnits = ExactUnits(m_annualRate, 4);
  const ExactInteger perMonth(kMonthlyRateDivisor);
  // The monthly rate as it is, not rounded (as the loan's periodic rate): only what is shown is
  // rounded.
  const double i = m_annualRate * kOneTwelveHundredth;
  if (!LevelPaymentCents(amountCents, rateUnits, perMonth, i, n, &m_paymentCents)) {
    m_monthlyPayment = HUGE_VAL;
    m_beyondTheDoubles = true;
    return;
  }
  m_monthlyPayment = m_paymentCents.ToDouble(2);
  if (!std::isfinite(m_monthlyPayment)) {
    m_beyondTheDoubles = true;
    return;
  }

  const int count = static_cast<int>(n);
  m_rows.reserve(static_cast<size_t>(count));
  ExactInteger balance = amountCents;
  const ExactInteger hundredthsOfAPercent(10000);
  for (int k = 0; k < count; ++k) {
    MORTGAGE_ROW_CENTS row;
    row.interest = PeriodInterestCents(balance, rateUnits, perMonth);
    // The month whose payment covers what is left with its interest pays the mortgage off and
    // ends the schedule (the payment, rounded up, can pay it off months early); the last month
    // pays what is left in any case (a payment rounded down, or reckoned over a fraction of a
    // month more, leaves a remainder). So the schedule ends at 0, no balance goes below it, and
    // the payments come to the amount and the total interest.
    const bool paidOff = k + 1 == count || balance + row.interest <= m_paymentCents;
    const ExactInteger payment = paidOff ? balance + row.interest : m_paymentCents;
    const ExactInteger principal = paidOff ? balance : m_paymentCents - row.interest;
    row.share = (principal * hundredthsOfAPercent).DividedRounded(payment);
    balance -= principal;
    row.balance = balance;
    m_totalInterestCents += row.interest;
    m_rows.push_back(row);
    if (paidOff) break;
    // A balance that grows past the doubles (a payment rounded below the interest of an amount or
    // a rate beyond all use) has no totals to show: the schedule stops there.
    if (balance.BitLength() > SCHEDULE_BEYOND_THE_DOUBLES_BITS) {
      m_beyondTheDoubles = true;
      break;
    }
  }
  m_totalPaymentsCents = m_totalInterestCents + amountCents;
  // Over the months paid when the mortgage is paid off early.
  const ExactInteger months = static_cast<int>(m_rows.size()) < count
                                  ? ExactInteger(static_cast<long long>(m_rows.size()) * 100)
                                  : ExactUnits(n, 2);
  m_averageInterestCents = (m_totalInterestCents * ExactInteger(100)).DividedRounded(months);
}

double CMortgageCalculate::GetAverageInterest() const {
  return m_beyondTheDoubles ? HUGE_VAL : m_averageInterestCents.ToDouble(2);
}

double CMortgageCalculate::GetTotalInterest() const {
  return m_beyondTheDoubles ? HUGE_VAL : m_totalInterestCents.ToDouble(2);
}

double CMortgageCalculate::GetTotalPayments() const {
  return m_beyondTheDoubles ? HUGE_VAL : m_totalPaymentsCents.ToDouble(2);
}

BOOL CMortgageCalculate::GetMonthCents(int year, int month, MORTGAGE_ROW_CENTS& out) const {
  if (year < 1 || month < 1 || month > 12) return FALSE;
  const long long k = (static_cast<long long>(year) - 1) * 12 + month - 1;
  if (k >= static_cast<long long>(m_rows.size())) return FALSE;
  out = m_rows[static_cast<size_t>(k)];
  return TRUE;
}

BOOL CMortgageCalculate::GetMonth(int year, int month, MORTGAGE_ROW_STRUCT& out) const {
  MORTGAGE_ROW_CENTS cents;
  if (!GetMonthCents(year, month, cents)) return FALSE;
  out = RowOfCents(cents);
  return TRUE;
}

BOOL CMortgageCalculate::GetYearTotalsCents(int year, MORTGAGE_ROW_CENTS& out) const {
  if (year < 1 || static_cast<long long>(year) * 12 > static_cast<long long>(m_rows.size())) {
    return FALSE;
  }
  MORTGAGE_ROW_CENTS totals;
  ExactInteger shares;
  for (int k = 12 * year - 12; k < 12 * year; ++k) {
    totals.interest += m_rows[static_cast<size_t>(k)].interest;
    shares += m_rows[static_cast<size_t>(k)].share;
  }
  totals.share = shares.DividedRounded(ExactInteger(12));
  totals.balance = m_rows[static_cast<size_t>(12 * year - 1)].balance;
  out = totals;
  return TRUE;
}

BOOL CMortgageCalculate::GetYearTotals(int year, MORTGAGE_ROW_STRUCT& out) const {
  MORTGAGE_ROW_CENTS cents;
  if (!GetYearTotalsCents(year, cents)) return FALSE;
  out = RowOfCents(cents);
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
