#include "pages/finance/loan_result_text.h"

#include "pages/finance/finance_dialog_numbers.h"

void BuildLoanResultTexts(const CLoanCalculate& loan, const CString& outputMode,
                          LOAN_RESULT_TEXTS& out) {
  out.lines.clear();
  LOAN_ROW_STRUCT row{};
  for (int k = 0; loan.GetRow(k, row); ++k) {
    LOAN_RESULT_LINE line;
    line.period.Format(L"%i", k + 1);
    line.years.Format(L"%.3f", row.years);
    line.balance = GroupedFinanceText(L"%.2f", row.balance, outputMode);
    line.interest = GroupedFinanceText(L"%.2f", row.interest, outputMode);
    line.principal = GroupedFinanceText(L"%.2f", row.principal, outputMode);
    out.lines.push_back(line);
  }
  out.ratePerPeriod = CString(L"Interest rate per period: ") +
                      GroupedFinanceText(L"%.4f", loan.GetRatePerPeriod(), outputMode) + L"%";
  out.payment = CString(L"Payment per period: ") +
                GroupedFinanceText(L"%.2f", loan.GetPayment(), outputMode);
  out.totalPayments = CString(L"Total Payments: ") +
                      GroupedFinanceText(L"%.2f", loan.GetTotalPayments(), outputMode);
  out.totalInterest = CString(L"Total Interest: ") +
                      GroupedFinanceText(L"%.2f", loan.GetTotalInterest(), outputMode);
}
