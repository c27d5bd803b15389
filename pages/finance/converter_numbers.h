// The converter page's calculation, free of any window: number marks of the output convention,
// the texts of the active and the other value field, reading a shown number back, one key of
// the field calculator with its conversion, the currency date line and a constant's value as
// the main display takes it.
#pragma once

#include <cstddef>
#include <optional>

#include "engine/key_evaluator.h"
#include "pages/finance/unit_convert.h"
#include "platform/core/comma_glyph.h"
#include "platform/core/cstring.h"

// The longest amount the user types into a value field, in characters as typed (the group marks
// the field adds do not count). It limits typing only: results may be longer.
constexpr int CONVERTER_MAX_NUMBER_LENGTH = 18;
// Bytes of a shown number that are parsed when it is read back.
constexpr size_t CONVERTER_NUMBER_BYTES = 64;

// The marks of an output convention: "United States" writes "." and groups with U+00B8,
// "European" the reverse; any other convention writes "." and does not group.
struct CONVERTER_MARKS {
  wchar_t decimalMark;
  wchar_t groupSeparator;  // 0: none
};
CONVERTER_MARKS GetConverterMarks(const CString& outputMode);

// A phone key as the converter and tip pages read it: the letter keys that carry the digits on a
// QWERTY phone keyboard ("?WERSDFZXC" in either case) become '0'..'9'; any other key keeps its code.
UINT MapQwertyDigitKey(UINT key);

// A value field's number text is an amount (digits, the marks, a sign, an exponent), not a text
// that stands in its place (an error text); false for an empty text.
bool IsShownAmount(const CString& text);

// Puts the convention's marks into a plain number text (only under the two named conventions).
void PutConventionMarks(CString& text, const CString& outputMode);
// A shown number as plain text: the convention's group separators out, U+00B8 as the point.
CString PlainShownNumber(const CString& text, const CString& outputMode);
// Reads a shown number: plain text, the first 64 bytes parsed as a decimal number. A text that is
// no number (an error text) reads as 0.
double ReadShownNumber(const CString& text, const CString& outputMode);

// The active field's text of x while the field's key evaluator is in entryState with
// fractionDigits typed after the point: scientific below 1e-4 and from 1e15 on (every whole number below is
// shown with all its digits), else 15 significant digits, with typed trailing zeros and a typed
// point kept visible; upper case. No marks.
void FormatActiveNumber(CString& text, double x, int entryState, int fractionDigits);
// The other field's text of a result: for |r| <= 1e12 (and not below 1e-8 unless 0) in fixed
// notation with at most eight decimals and at most the 15 significant digits every double holds,
// trailing zeros dropped, but "%.10e" ("2.7777777778e-007") below 1e-4 where the eight decimals
// would cut its digits; else "%.8e" ("1.50000000e+012"); with the convention's marks (a European
// power of ten has the comma glyph for its point). A zero is "0", never "-0"; a result out of
// range is the engine's text for that, not a number.
void FormatConversionResult(CString& text, double r, const CString& outputMode);

// result = x * k + c for the conversion fromName -> toName. On failure the error text is the
// engine's (or "Out of memory") and the answer FALSE.
BOOL ConvertUnit(CUnitConvert& engine, const CString& fromName, double x, const CString& toName,
                 double* result, CString* error);

// The pair of value fields of the unit or currency mode, seen from the active field.
struct CONVERTER_PAIR {
  CString activeNumber;  // the active field's number text
  CString otherNumber;   // the other field's number text
  CString activeName;    // the unit or currency of the active field
  CString otherName;
};
// One calculator key for the active field: the token goes to the field's immediate-execution key
// evaluator `calculator`, the field shows the amount being typed as it was typed, or else the value the
// evaluator returns, and that amount as shown is converted into the other field (a failure shows
// the engine's error text there). A digit or point that would make the amount being typed longer
// than CONVERTER_MAX_NUMBER_LENGTH characters (as typed) is refused; every other key goes through
// whatever the field shows. The backspace token "\b" takes back the last character the field shows
// (a number in powers of ten goes whole; nothing left shows 0) and leaves a pending operation as it
// was; right after an operator it changes nothing.
// After "=" (and whenever nothing is begun: after Tab, at the start) the amount shown is the first
// operand of what follows: an operator goes on from it,
// while a digit or the point starts a new amount.
// When the evaluator fails (1/0=) or its value is out of range, the active field shows the
// engine's text for it ("Division error"), the other field is emptied and the evaluator cleared:
// the next key starts a new amount, and Backspace takes the error text away.
void ProcessConverterKey(CKeyEvaluator& calculator, CONVERTER_PAIR& pair, const wchar_t* token, CUnitConvert& engine,
                         const CString& outputMode);

// The memory recall key: the amount a memory register holds takes the place of the amount being
// typed, as the operand an operation waits for, or as a new amount after a result; digits typed
// next go on from it, as after a tap. The other field shows it converted. A register that holds no
// amount (empty, or a complex value) changes nothing.
void RecallConverterAmount(CKeyEvaluator& calculator, CONVERTER_PAIR& pair, std::optional<double> memory,
                           CUnitConvert& engine, const CString& outputMode);

// A tap on a value field: the key evaluator is cleared (the clear token twice) and, when the
// tap made the field active, continues from the number the field shows (marks taken out): digits
// typed next go on from it, after its point too. An empty number (a tap on the field already
// active) or a text that is no amount (an error text) only clears.
void RestartConverterEvaluator(CKeyEvaluator& calculator, const CString& shownNumber, const CString& outputMode);

// The status line of the currency mode from the first line of "currency.dat": the characters
// '#', 'D', 'a', 't', 'e', ':' and blank removed from its start, trailing white space removed.
CString CurrencyStatusText(const char* firstLine);
// The default "to" number of the currency mode: 1 / factor with eight decimals, trailing zeros
// and point removed, no grouping; empty for a zero factor.
CString CurrencyDefaultNumber(double factor);

// A constant's value label as the main display takes it: the unit text after the first blank
// dropped, "m e-11" exponents written as the EXP key enters them, "m exp-11" (without "+"), the
// marks of a grouped label removed (a label with a unit text was never grouped and keeps its
// points). Empty when the label is blank.
CString ConstantValueForDisplay(const CString& valueLabel, const CString& outputMode);
