// The texts of the loan result dialog: one line of five cells per payment and the four totals.
#pragma once

#include <vector>

#include "pages/finance/loan_calculate.h"
#include "platform/core/cstring.h"

struct LOAN_RESULT_LINE {
  CString period, years, balance, interest, principal;
};
struct LOAN_RESULT_TEXTS {
  std::vector<LOAN_RESULT_LINE> lines;
  CString ratePerPeriod, payment, totalPayments, totalInterest;
};
// Money and rate texts carry the marks of outputMode ("United States", "European").
void BuildLoanResultTexts(const CLoanCalculate& loan, const CString& outputMode,
                          LOAN_RESULT_TEXTS& out);
