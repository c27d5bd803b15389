// Number texts of the finance dialogs' edit fields, read and written as the dialogs' data
// exchange does (15 significant digits), and the grouped money texts of their result dialogs.
#pragma once

#include "pages/finance/exact_integer.h"
#include "platform/core/cstring.h"

// Reads a field: blanks around it ignored, the whole rest one decimal number. FALSE for an
// empty text or one with anything else in it (*value untouched).
bool ReadFinanceField(const CString& text, double* value);
// The text an edit field shows for a value: "%.15g".
CString FinanceFieldText(double value);
// A count field is kept within 0..maximum by the integer its text starts with: above maximum
// the text becomes the maximum, below 0 it becomes "0". TRUE when the text was replaced.
bool ClampCountFieldText(CString& text, int maximum);
// printf-style text of a money or rate value with the output convention's marks.
CString GroupedFinanceText(const wchar_t* format, double value, const CString& outputMode);
// The exact text of a count of 10^-decimals units (cents with 2) with the convention's marks.
CString GroupedExactText(const ExactInteger& count, int decimals, const CString& outputMode);

// The shorter forms of a shown money or rate text (a trailing '%' kept), for a place too narrow
// for it: form 0 is the text itself, forms 1 to 7 scientific with 6 down to 0 digits after the
// point, in the convention's marks. A text that is no number has only itself.
constexpr int FINANCE_TEXT_FORMS = 8;
CString FinanceTextForm(const CString& shown, const CString& outputMode, int form);
