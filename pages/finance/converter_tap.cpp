#include "pages/finance/converter_tap.h"

#include "engine/engine.h"
#include "pages/finance/converter_numbers.h"

namespace {

// The result text of x converted, or an empty text where the conversion fails.
CString ConvertedText(CUnitConvert& engine, const CString& fromName, double x, const CString& toName,
                      const CString& outputMode, double* result) {
  CString text;
  if (ConvertUnit(engine, fromName, x, toName, result, nullptr)) FormatConversionResult(text, *result, outputMode);
  return text;
}

}  // namespace

CString TappedFieldNumber(CUnitConvert& engine, const CString& otherNumber, const CString& otherName,
                          const CString& tappedNumber, const CString& tappedName, const CString& outputMode) {
  if (!IsShownAmount(otherNumber) || !IsShownAmount(tappedNumber)) return tappedNumber;
  const double amount = ReadShownNumber(otherNumber, outputMode);
  double result = 0;
  // A text typed or kept there, or one made from another amount, is what it says.
  if (ConvertedText(engine, otherName, amount, tappedName, outputMode, &result) != tappedNumber) return tappedNumber;
  // A result that converts back to the amount as it stands needs nothing more: so too a field that
  // holds the amount itself (the other one, reached by Tab, showing its conversion).
  double back = 0;
  const CString backText =
      ConvertedText(engine, tappedName, ReadShownNumber(tappedNumber, outputMode), otherName, outputMode, &back);
  if (IsShownAmount(backText) && ReadShownNumber(backText, outputMode) == amount) return tappedNumber;
  CString full;
  FormatActiveNumber(full, result, KEY_ENTRY_IDLE, 0);
  PutConventionMarks(full, outputMode);
  return full;
}
