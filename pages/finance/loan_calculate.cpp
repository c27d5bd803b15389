#include "pages/finance/loan_calculate.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "pages/finance/schedule_cents.h"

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
  m_paymentCents = ExactInteger();
  m_totalPaymentsCents = ExactInteger();
  m_totalInterestCents = ExactInteger();
  m_beyondTheDoubles = false;
  m_ratePerPeriod = 0;
  if (!(m_periodsPerYear > 0) || !(m_amount > 0) || !std::isfinite(m_amount) || !std::isfinite(m_annualRate) ||
      !std::isfinite(m_periodsPerYear)) {
    return;
  }

  // The periodic rate as typed, rate / (100 x periods per year): in ten-thousandths of a percent
  // over hundredths of a period, times 10^4. Rounded, its error would grow with every period's
  // interest (200000 at 6.5 % monthly would pay 1083.34 of interest in its first month, not
  // 1083.33). The double serves the payment's annuity factor and the count of payments.
  const ExactInteger amountCents = ExactUnits(m_amount, 2);
  const ExactInteger rateUnits = ExactUnits(m_annualRate, 4);
  const ExactInteger perPeriod = ExactUnits(m_periodsPerYear, 2) * ExactInteger(10000);
  const double i = m_annualRate / m_periodsPerYear * 0.01;
  if (m_payment == LOAN_PAYMENT_TO_COMPUTE) {
    if (!(m_payments > 0)) return;
    if (!LevelPaymentCents(amountCents, rateUnits, perPeriod, i, m_payments, &m_paymentCents)) {
      m_payment = HUGE_VAL;
      m_beyondTheDoubles = true;
      return;
    }
    m_payment = m_paymentCents.ToDouble(2);
  } else {
    m_paymentCents = ExactUnits(m_payment, 2);
    if (m_payment != 0) {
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
  }
  m_ratePerPeriod = RoundTo(m_annualRate / m_periodsPerYear, 4);
  // A payment beyond the doubles has no schedule to show.
  if (!std::isfinite(m_payment)) {
    m_beyondTheDoubles = true;
    return;
  }

  // A count beyond the listable schedule lists nothing rather than exhaust memory.
  if (!(m_payments > 0) || m_payments >= LOAN_MAX_PAYMENTS + 1) return;
  const int count = static_cast<int>(m_payments);
  m_rows.reserve(static_cast<size_t>(count));
  ExactInteger balance = amountCents;
  for (int k = 1; k <= count; ++k) {
    LOAN_ROW_CENTS row;
    row.balance = balance;
    row.interest = PeriodInterestCents(balance, rateUnits, perPeriod);
    m_totalInterestCents += row.interest;
    // The loan is paid off by the payment that covers the balance and its interest, and at the
    // latest by the last one: whatever is left then (the rounding of the payment, or a payment too
    // small to pay the loan off in the periods asked for) is paid with it, so the payments always
    // come to the amount and its interest.
    if (row.interest + balance <= m_paymentCents || k == count) {
      row.principal = balance;
      m_totalPaymentsCents += row.interest + balance;
      m_rows.push_back(row);
      m_payments = k;
      break;
    }
    row.principal = m_paymentCents - row.interest;
    m_totalPaymentsCents += m_paymentCents;
    balance -= row.principal;
    m_rows.push_back(row);
    // A balance that grows past the doubles (no payment, or one below the interest, at a high
    // rate) has no totals to show: the schedule stops there.
    if (balance.BitLength() > SCHEDULE_BEYOND_THE_DOUBLES_BITS) {
      m_beyondTheDoubles = true;
      break;
    }
  }
}

double CLoanCalculate::GetTotalPayments() const {
  return m_beyondTheDoubles ? HUGE_VAL : m_totalPaymentsCents.ToDouble(2);
}

double CLoanCalculate::GetTotalInterest() const {
  return m_beyondTheDoubles ? HUGE_VAL : m_totalInterestCents.ToDouble(2);
}

const LOAN_ROW_CENTS* CLoanCalculate::GetRowCents(int k) const {
  if (k < 0 || k >= GetRowCount()) return nullptr;
  return &m_rows[static_cast<size_t>(k)];
}

BOOL CLoanCalculate::GetRow(int k, LOAN_ROW_STRUCT& out) const {
  const LOAN_ROW_CENTS* row = GetRowCents(k);
  if (!row) return FALSE;
  out.years = RoundTo((k + 1) / m_periodsPerYear, 3);
  out.balance = row->balance.ToDouble(2);
  out.interest = row->interest.ToDouble(2);
  out.principal = row->principal.ToDouble(2);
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
