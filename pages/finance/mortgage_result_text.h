// The texts of the mortgage result dialog: a line per month, a totals line after each full
// year, and the four summary texts.
#pragma once

#include <vector>

#include "pages/finance/mortgage_calculate.h"
#include "platform/core/cstring.h"

struct MORTGAGE_RESULT_LINE {
  CString year, month, share, interest, balance;  // month "Jan".."Dec" or "Totals"
};
struct MORTGAGE_RESULT_TEXTS {
  std::vector<MORTGAGE_RESULT_LINE> lines;
  CString averageInterest, monthlyPayment, totalInterest, totalPayments;
};
// years: the (rounded) length the schedule was computed for; it decides where the list stops.
void BuildMortgageResultTexts(const CMortgageCalculate& mortgage, double years,
                              const CString& outputMode, MORTGAGE_RESULT_TEXTS& out);
