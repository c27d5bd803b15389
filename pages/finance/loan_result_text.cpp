/*
 * Turns a calculated loan into display strings: one line per schedule row, read until GetRow finds
 * no row k, then the rate, payment and totals as captioned texts. Every money cell is formatted
 * from the exact cent values rather than the rows' doubles, with two decimals and outputMode's
 * grouping; only the years cell comes from the double row.
 */
#include "pages/finance/loan_result_text.h"

#include "pages/finance/finance_dialog_numbers.h"

void BuildLoanResultTexts(const CLoanCalculate& loan, const CString& outputMode,
                          LOAN_RESULT_TEXTS& out) {
  out.lines.clear();
  LOAN_ROW_STRUCT row{};
  for (int k = 0; loan.GetRow(k, row); ++k) {
    const LOAN_ROW_CENTS& cents = *loan.GetRowCents(k);
    LOAN_RESULT_LINE line;
    // Rows are indexed from 0 but shown from 1, so row 0 is period 1.
    line.period.Format(L"%i", k + 1);
    line.years.Format(L"%.3f", row.years);
    line.balance = GroupedExactText(cents.balance, 2, outputMode);
    line.interest = GroupedExactText(cents.interest, 2, outputMode);
    line.principal = GroupedExactText(cents.principal, 2, outputMode);
    out.lines.push_back(line);
  }
  out.ratePerPeriod = CString(L"Interest rate per period: ") +
                      GroupedFinanceText(L"%.4f", loan.GetRatePerPeriod(), outputMode) + L"%";
  out.payment = CString(L"Payment per period: ") + GroupedExactText(loan.GetPaymentCents(), 2, outputMode);
  out.totalPayments =
      CString(L"Total Payments: ") + GroupedExactText(loan.GetTotalPaymentsCents(), 2, outputMode);
  out.totalInterest =
      CString(L"Total Interest: ") + GroupedExactText(loan.GetTotalInterestCents(), 2, outputMode);
}
