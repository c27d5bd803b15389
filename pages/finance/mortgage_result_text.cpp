#include "pages/finance/mortgage_result_text.h"

#include "pages/finance/finance_dialog_numbers.h"

namespace {

const wchar_t* const kMonthNames[12] = {L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun",
                                        L"Jul", L"Aug", L"Sep", L"Oct", L"Nov", L"Dec"};

MORTGAGE_RESULT_LINE MakeLine(int year, const wchar_t* label, const MORTGAGE_ROW_STRUCT& row,
                              const CString& outputMode) {
  MORTGAGE_RESULT_LINE line;
  line.year.Format(L"%i", year);
  line.month = label;
  line.share = GroupedFinanceText(L"%.2f", row.share, outputMode);
  line.interest = GroupedFinanceText(L"%.2f", row.interest, outputMode);
  line.balance = GroupedFinanceText(L"%.2f", row.balance, outputMode);
  return line;
}

}  // namespace

void BuildMortgageResultTexts(const CMortgageCalculate& mortgage, double years,
                              const CString& outputMode, MORTGAGE_RESULT_TEXTS& out) {
  out.lines.clear();
  const double lastMonth = years * 12.0;
  const int wholeYears = years > 0 && years <= MORTGAGE_MAX_YEARS ? static_cast<int>(years) : -1;
  bool done = false;
  for (int y = 1; y <= wholeYears + 1 && !done; ++y) {
    for (int m = 1; m <= 12; ++m) {
      const int c = 12 * (y - 1) + m;
      MORTGAGE_ROW_STRUCT row{};
      if (c > lastMonth || !mortgage.GetMonth(y, m, row)) {
        done = true;
        break;
      }
      out.lines.push_back(MakeLine(y, kMonthNames[m - 1], row, outputMode));
      if (m == 12 && mortgage.GetYearTotals(y, row)) {
        out.lines.push_back(MakeLine(y, L"Totals", row, outputMode));
      }
    }
  }
  out.averageInterest = CString(L"Avg.monthly interest: ") +
                        GroupedFinanceText(L"%.2f", mortgage.GetAverageInterest(), outputMode);
  out.monthlyPayment = CString(L"Monthly payment:  ") +
                       GroupedFinanceText(L"%.2f", mortgage.GetMonthlyPayment(), outputMode);
  out.totalInterest = CString(L"Total Interest: ") +
                      GroupedFinanceText(L"%.2f", mortgage.GetTotalInterest(), outputMode);
  out.totalPayments = CString(L"Total Payments: ") +
                      GroupedFinanceText(L"%.2f", mortgage.GetTotalPayments(), outputMode);
}
