/*
 * Lays the mortgage schedule out as list lines: the months of year 1, 2 and so on, labelled Jan to
 * Dec, with a Totals line after each December. The list stops at the first month past years × 12
 * or past the computed schedule. Each cell is formatted from exact cents or hundredths of a
 * percent with two decimals, and the four summary texts take the exact totals.
 */
#include "pages/finance/mortgage_result_text.h"

#include "pages/finance/finance_dialog_numbers.h"

namespace {

const wchar_t* const kMonthNames[12] = {L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun",
                                        L"Jul", L"Aug", L"Sep", L"Oct", L"Nov", L"Dec"};

MORTGAGE_RESULT_LINE MakeLine(int year, const wchar_t* label, const MORTGAGE_ROW_CENTS& row,
                              const CString& outputMode) {
  MORTGAGE_RESULT_LINE line;
  line.year.Format(L"%i", year);
  line.month = label;
  line.share = GroupedExactText(row.share, 2, outputMode);
  line.interest = GroupedExactText(row.interest, 2, outputMode);
  line.balance = GroupedExactText(row.balance, 2, outputMode);
  return line;
}

}  // namespace

void BuildMortgageResultTexts(const CMortgageCalculate& mortgage, double years,
                              const CString& outputMode, MORTGAGE_RESULT_TEXTS& out) {
  out.lines.clear();
  // For years 2.5, lastMonth is 30, so month count 31 (Jul of year 3) ends the list.
  const double lastMonth = years * 12.0;
  // One year beyond the whole years lets a partial last year show: 2.5 years loops y = 1 to 3.
  // Years out of range give -1, so no year is listed.
  const int wholeYears = years > 0 && years <= MORTGAGE_MAX_YEARS ? static_cast<int>(years) : -1;
  bool done = false;
  for (int y = 1; y <= wholeYears + 1 && !done; ++y) {
    for (int m = 1; m <= 12; ++m) {
      const int c = 12 * (y - 1) + m;
      MORTGAGE_ROW_CENTS row;
      if (c > lastMonth || !mortgage.GetMonthCents(y, m, row)) {
        done = true;
        break;
      }
      out.lines.push_back(MakeLine(y, kMonthNames[m - 1], row, outputMode));
      // A December only exists for a complete year, so its totals follow it directly.
      if (m == 12 && mortgage.GetYearTotalsCents(y, row)) {
        out.lines.push_back(MakeLine(y, L"Totals", row, outputMode));
      }
    }
  }
  out.averageInterest =
      CString(L"Avg.monthly interest: ") + GroupedExactText(mortgage.GetAverageInterestCents(), 2, outputMode);
  out.monthlyPayment =
      CString(L"Monthly payment:  ") + GroupedExactText(mortgage.GetMonthlyPaymentCents(), 2, outputMode);
  out.totalInterest =
      CString(L"Total Interest: ") + GroupedExactText(mortgage.GetTotalInterestCents(), 2, outputMode);
  out.totalPayments =
      CString(L"Total Payments: ") + GroupedExactText(mortgage.GetTotalPaymentsCents(), 2, outputMode);
}
