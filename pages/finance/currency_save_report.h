// What the currency table's Save tells the user: that the rates were saved (and which lines of the
// file it kept as they stood because they could not be read), or why nothing was written.
#pragma once

#include "pages/finance/unit_convert.h"
#include "platform/core/cstring.h"

// The message of a Save of `table` to "currency.dat" that came to `outcome`.
CString CurrencySaveReport(const CurrencySaveOutcome& outcome, const CUnitConvert& table);
// The message of a Save refused because the table was not read from the file it would replace.
CString CurrencySaveRefusedReport();
