#include "pages/finance/tip_calc.h"

#include <algorithm>
#include <cmath>

#include "common/settings.h"
#include "pages/finance/converter_numbers.h"
#include "platform/core/format.h"

namespace {

struct FieldLook {
  const wchar_t* suffix;
  int limit;
};
constexpr FieldLook kFields[TIP_FIELD_COUNT] = {{L"P", 9}, {L"%", 9}, {L"$", 16}};
// The significant digits every double holds: any decimal of 15 digits comes back unchanged.
constexpr int kHeldDigits = 15;

int ValidField(int field) { return field >= 0 && field < TIP_FIELD_COUNT ? field : TIP_FIELD_PEOPLE; }

// The typed characters of a box: its text without the suffix at the end.
CString WithoutSuffix(const CString& line, int field) {
  CString suffix = kFields[ValidField(field)].suffix;
  if (line.GetLength() >= suffix.GetLength() && line.Right(suffix.GetLength()) == suffix)
    return line.Left(line.GetLength() - suffix.GetLength());
  return line;
}

}  // namespace

const wchar_t* TipSuffix(int field) { return kFields[ValidField(field)].suffix; }
int TipLineLimit(int field) { return kFields[ValidField(field)].limit; }

BOOL TipEditLine(CString& line, int field, UINT key) {
  bool backspace = key == 8;
  bool point = key == '.';
  bool digit = key >= '0' && key <= '9';
  if (!backspace && !point && !digit) return FALSE;
  if (!backspace && line.GetLength() >= TipLineLimit(field)) return FALSE;

  const CONVERTER_MARKS marks = GetConverterMarks(g_OutputMode);
  CString typed = WithoutSuffix(line, field);
  if (backspace) {
    if (typed.IsEmpty()) return FALSE;
    typed.Delete(typed.GetLength() - 1);
  } else if (point) {
    // A number has one decimal mark; a second one would make the value unreadable.
    if (typed.Find(marks.decimalMark) >= 0) return FALSE;
    typed += marks.decimalMark;
  } else {
    typed += static_cast<wchar_t>(key);
  }
  if (marks.groupSeparator != 0) typed.Remove(marks.groupSeparator);
  PutConventionMarks(typed, g_OutputMode);
  line = typed + TipSuffix(field);
  return TRUE;
}

double TipReadValue(const CString& line, int field) {
  return ReadShownNumber(WithoutSuffix(line, field), g_OutputMode);
}

BOOL TipCompute(double people, double percent, double bill, TipResult& result) {
  if (!(people > 0) || !(percent >= 0) || !(bill > 0)) return FALSE;
  result.tip = bill * percent * 0.01;
  result.perPerson = (result.tip + bill) / people;
  return TRUE;
}

CString TipFormatAmount(double value) {
  // Nine significant digits, and as many more as bring the amount to the cent (a bill of 10
  // million or more is taken whole) while the 15 digits every double holds reach the cents;
  // beyond them whole units, and past 15 whole digits powers of ten: a digit the double does not
  // hold would be a wrong one (10^15 / 7 is ...142.84375 as a double, ...142.857 in truth).
  int digits = 9;
  if (std::isfinite(value) && value != 0) {
    const int wholeDigits = static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1;
    digits = wholeDigits + 2 <= kHeldDigits ? std::max(wholeDigits + 2, 9) : std::clamp(wholeDigits, 9, kHeldDigits);
  }
  CString text(FormatWide(L"%.*g", digits, value).c_str());
  PutConventionMarks(text, g_OutputMode);
  return text;
}
