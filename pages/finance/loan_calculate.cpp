#include "pages/finance/loan_calculate.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

double CLoanCalculate::RoundTo(double x, int n) {
  CTVMCalc tvm;
  return tvm.Round(x, n);
}

void CLoanCalculate::Calculate(double amount, double annualRate, double periodsPerYear,
                               double payments, double payment) {
  m_amount = RoundTo(amount, 2);
  m_annualRate = RoundTo(annualRate, 4);
  m_periodsPerYear = RoundTo(periodsPerYear, 2);
  m_payments = RoundTo(payments, 2);
  m_payment = payment == LOAN_PAYMENT_TO_COMPUTE ? payment : RoundTo(payment, 2);
  m_rows.clear();
  m_totalPayments = 0;
  m_totalInterest = 0;
  m_ratePerPeriod = 0;
  if (!(m_periodsPerYear > 0) || !(m_amount > 0)) return;

  // The periodic rate is used as it is: rounded, its error would grow with every period's
  // interest (200000 at 6.5 % monthly would pay 1083.34 of interest in its first month, not
  // 1083.33). Only what is shown is rounded.
  const double i = m_annualRate / m_periodsPerYear * 0.01;
  if (m_payment == LOAN_PAYMENT_TO_COMPUTE) {
    if (!(m_payments > 0)) return;
    double p;
    if (i != 0) {
      const double q = std::pow(1.0 + i, m_payments);
      p = m_amount * i * q / (q - 1.0);
      // Where (1 + i)^n overflows the payment is still finite: divided through by (1 + i)^n,
      // A i / (1 - (1 + i)^-n), nothing overflows.
      if (!std::isfinite(p)) p = m_amount * i / -std::expm1(-m_payments * std::log1p(i));
    } else {
      p = m_amount / m_payments;
    }
    m_payment = RoundTo(p, 2);
  } else if (m_payment != 0) {
    const double ratio = m_payment / m_amount;
    // A payment that does not exceed the first period's interest never pays the loan off: the
    // schedule then runs the periods asked for, as with no payment at all.
    if (i == 0 || ratio > i) {
      // ln(P/A) - ln(P/A - i) taken as -ln(1 - i A/P): the difference of two nearly equal logs
      // is 0 for a payment far above the amount, which would list no payment at all.
      double k = i != 0 ? -std::log1p(-i / ratio) / std::log1p(i) : m_amount / m_payment;
      // Such a payment pays the loan off: after one payment at least, even where k comes out 0
      // (a payment so far above the amount that i A/P is lost).
      k = std::max(1.0, std::ceil(k));
      if (!(m_payments < k)) m_payments = k;
    }
  }
  m_ratePerPeriod = RoundTo(m_annualRate / m_periodsPerYear, 4);

  // A count beyond the listable schedule lists nothing rather than exhaust memory.
  if (!(m_payments > 0) || m_payments >= LOAN_MAX_PAYMENTS + 1) return;
  const int count = static_cast<int>(m_payments);
  m_rows.reserve(static_cast<size_t>(count));
  double balance = m_amount;
  for (int k = 1; k <= count; ++k) {
    LOAN_ROW_STRUCT row{};
    row.years = RoundTo(k / m_periodsPerYear, 3);
    row.balance = balance;
    row.interest = RoundTo(balance * i, 2);
    m_totalInterest += row.interest;
    // The loan is paid off by the payment that covers the balance and its interest, and at the
    // latest by the last one: whatever is left then (the rounding of the payment, or a payment too
    // small to pay the loan off in the periods asked for) is paid with it, so the payments always
    // come to the amount and its interest.
    if (row.interest + balance <= m_payment || k == count) {
      row.principal = balance;
      m_totalPayments += row.interest + balance;
      m_rows.push_back(row);
      m_payments = k;
      break;
    }
    row.principal = m_payment - row.interest;
    m_totalPayments += m_payment;
    balance -= row.principal;
    m_rows.push_back(row);
  }
}

BOOL CLoanCalculate::GetRow(int k, LOAN_ROW_STRUCT& out) const {
  if (k < 0 || k >= GetRowCount()) return FALSE;
  out = m_rows[static_cast<size_t>(k)];
  return TRUE;
}

void RoundLoanInput(LOAN_INPUT& in) {
  in.amount = CLoanCalculate::RoundTo(in.amount, 2);
  in.annualRate = CLoanCalculate::RoundTo(in.annualRate, 4);
  in.periodsPerYear = CLoanCalculate::RoundTo(in.periodsPerYear, 2);
  in.payments = CLoanCalculate::RoundTo(in.payments, 2);
  if (in.payment != LOAN_PAYMENT_TO_COMPUTE) in.payment = CLoanCalculate::RoundTo(in.payment, 2);
}

bool IsLoanInputValid(const LOAN_INPUT& in) {
  // Fewer than one payment would list no schedule at all.
  const bool valid = in.amount > 0 && in.annualRate >= 0 && in.periodsPerYear > 0 && in.payments >= 1 &&
                     in.payments < LOAN_MAX_PAYMENTS + 1 && std::isfinite(in.amount) &&
                     std::isfinite(in.annualRate) && std::isfinite(in.periodsPerYear) &&
                     (in.payment >= 0 || in.payment == LOAN_PAYMENT_TO_COMPUTE) && std::isfinite(in.payment);
  if (!valid) return false;
  // A schedule whose balance grows past the doubles (no payment, or one below the interest, at a
  // high rate over many periods) has no totals to show: the input is refused as any other.
  CLoanCalculate loan;
  loan.Calculate(in.amount, in.annualRate, in.periodsPerYear, in.payments, in.payment);
  return std::isfinite(loan.GetPayment()) && std::isfinite(loan.GetTotalPayments()) &&
         std::isfinite(loan.GetTotalInterest());
}
