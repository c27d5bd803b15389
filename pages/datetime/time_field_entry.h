// Digit entry of the duration field: the rules by which a typed digit changes one value cell of
// the days/hours/minutes/seconds row and the matching part of the held CTimeType. The field
// window keeps the cells; these steps keep the held value and the shown text in agreement.
#pragma once

#include "pages/datetime/time_type.h"
#include "platform/core/cstring.h"
#include "platform/core/types.h"

// The row's cells: values at 0, 2, 4, 6, each followed by its unit label.
constexpr int TIME_FIELD_CELL_COUNT = 8;
extern const wchar_t* const g_TimeFieldEmptyCells[TIME_FIELD_CELL_COUNT];  // "0" "d" "0" "h" "0" "m" "0" "s"

// TRUE for cells 0, 2, 4 and 6.
BOOL IsTimeValueCell(int cell);
// Types one digit into a cell's text: "" or "0" becomes the digit; otherwise the digit is
// appended while the text is shorter than maxDigits; at the limit it is ignored (FALSE).
BOOL TypeTimeCellDigit(CString& cellText, wchar_t digit, int maxDigits);
// The cell's text as a decimal integer (leading white space and a sign allowed; no number: 0).
LONGLONG ParseTimeCell(const CString& cellText);
// Writes the value of value cell `cell` into the matching part of the duration.
void SetTimePartOfCell(CTimeType& value, int cell, LONGLONG part);
// The text a value cell shows for the duration's matching part.
CString TimePartTextOfCell(const CTimeType& value, int cell);
