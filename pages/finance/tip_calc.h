// The tip calculator's arithmetic and number texts, without any window: how a key edits one of
// the three value boxes (people, percent, bill), how a box's text is read back as a number and
// how the results are written for the result box.
//
// A value box's text is the digits typed, with the marks of the output convention as the
// converter's value fields write them (GetConverterMarks), followed by the box's suffix ("P", "%"
// or "$").
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/types.h"

enum TipField { TIP_FIELD_PEOPLE = 0, TIP_FIELD_PERCENT = 1, TIP_FIELD_BILL = 2, TIP_FIELD_COUNT = 3 };

constexpr wchar_t TIP_TIP_CAPTION[] = L"Tip Amount  = ";
constexpr wchar_t TIP_PER_PERSON_CAPTION[] = L"Total/Person = ";

// "P", "%" or "$".
const wchar_t* TipSuffix(int field);
// The longest text (suffix and group separators included) a box takes further characters at.
int TipLineLimit(int field);

// Edits a box's text with a digit, '.' (the decimal mark) or Backspace (8). FALSE when the key
// changes nothing: another key, a full box, a second decimal mark, Backspace on an empty box.
BOOL TipEditLine(CString& line, int field, UINT key);

// The number a box's text holds: suffix and group separators removed, the comma glyph read as
// the decimal point; a text that starts with no number reads as 0.
double TipReadValue(const CString& line, int field);

struct TipResult {
  double tip = 0;
  double perPerson = 0;
};
// FALSE (result untouched) when no result is possible: people <= 0, percent < 0 or bill <= 0.
BOOL TipCompute(double people, double percent, double bill, TipResult& result);

// A result amount with 9 significant digits, or more where the amount needs them to show its
// cents and the 15 digits a double holds reach them (else whole units, up to 15 digits),
// exponent notation only for very large or small values, trailing zeros dropped, grouped by the
// output convention.
CString TipFormatAmount(double value);
