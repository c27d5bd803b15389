/*
 * Converts between doubles and the texts of the finance dialogs' fields and result lines. Fields
 * are parsed whole with wcstod and written with 15 significant digits, and count fields are
 * clamped by their leading integer. Grouped texts get the output mode's marks through
 * PutConventionMarks; FinanceTextForm removes them with PlainShownNumber, re-reads the value and
 * writes a shorter scientific form.
 */
#include "pages/finance/finance_dialog_numbers.h"

#include <cmath>
#include <cwchar>

#include "pages/finance/converter_numbers.h"

bool ReadFinanceField(const CString& text, double* value) {
  CString t = text;
  t.Trim();
  if (t.IsEmpty()) return false;
  wchar_t* end = nullptr;
  const double v = std::wcstod(t.GetString(), &end);
  // wcstod stops at the first character it cannot use, so anything left after the trimmed text, as
  // in "12abc", rejects the field.
  if (end == nullptr || *end != 0) return false;
  *value = v;
  return true;
}

CString FinanceFieldText(double value) {
  CString text;
  text.Format(L"%.15g", value);
  return text;
}

bool ClampCountFieldText(CString& text, int maximum) {
  // The integer the text starts with, as a C library conversion reads it; a long run of digits
  // is only compared, so it cannot wrap.
  const wchar_t* p = text.GetString();
  while (*p == L' ' || *p == L'\t') ++p;
  bool negative = false;
  if (*p == L'+' || *p == L'-') negative = (*p++ == L'-');
  long long whole = 0;
  bool any = false;
  for (; *p >= L'0' && *p <= L'9'; ++p) {
    any = true;
    // Digits stop accumulating once whole passes maximum: "99999" with maximum 1200 stops at 9999,
    // which is still above 1200 and is clamped.
    if (whole <= maximum) whole = whole * 10 + (*p - L'0');
  }
  if (!any) return false;
  // A negative start such as "-3" becomes "0"; "-0" is left as it is because whole is 0.
  if (negative && whole > 0) {
    text = L"0";
    return true;
  }
  if (!negative && whole > maximum) {
    text.Format(L"%d", maximum);
    return true;
  }
  return false;
}

CString GroupedFinanceText(const wchar_t* format, double value, const CString& outputMode) {
  CString text;
  text.Format(format, value);
  PutConventionMarks(text, outputMode);
  return text;
}

CString GroupedExactText(const ExactInteger& count, int decimals, const CString& outputMode) {
  CString text(count.DecimalText(decimals).c_str());
  PutConventionMarks(text, outputMode);
  return text;
}

CString FinanceTextForm(const CString& shown, const CString& outputMode, int form) {
  if (form <= 0) return shown;
  CString number = shown;
  const bool percent = number.GetLength() > 0 && number[number.GetLength() - 1] == L'%';
  if (percent) number = number.Left(number.GetLength() - 1);
  double value = 0;
  if (!ReadFinanceField(PlainShownNumber(number, outputMode), &value) || !std::isfinite(value)) return shown;
  // Form 1 keeps 6 digits after the point and form 7 keeps 0, and any larger form also keeps 0:
  // 1234567.89 in form 1 is 1.234568e+06.
  const int digits = form < FINANCE_TEXT_FORMS ? FINANCE_TEXT_FORMS - 1 - form : 0;
  CString text;
  text.Format(L"%.*e", digits, value);
  // The convention's decimal mark only: a mantissa of one digit has no groups.
  text.Replace(L'.', GetConverterMarks(outputMode).decimalMark);
  return percent ? text + L"%" : text;
}
