#include "shell/led_key_memory.h"

#include <cmath>
#include <cwchar>
#include <string>

#include "platform/core/format.h"
#include "shell/display_text.h"
#include "shell/led_model.h"

namespace {

bool ReadsBackAs(const std::wstring& text, double value) { return std::wcstod(text.c_str(), nullptr) == value; }

// "1.500000e-005" -> "1.5e-005": the mantissa without trailing zeros.
std::wstring TrimMantissa(std::wstring text) {
  const size_t e = text.find(L'e');
  size_t end = e;
  while (end > 0 && text[end - 1] == L'0') --end;
  if (end > 0 && text[end - 1] == L'.') --end;
  return text.erase(end, e - end);
}

// The shortest of 15, 16 and 17 significant digits that reads back as the value.
std::wstring ExactDecimalText(double value) {
  const bool powersOfTen = ShownInPowersOfTen(value);
  std::wstring text;
  for (int digits = 15; digits <= 17; ++digits) {
    text = powersOfTen ? FormatWide(L"%.*e", digits - 1, value) : FormatWide(L"%.*g", digits, value);
    if (ReadsBackAs(text, value)) break;
  }
  return powersOfTen ? TrimMantissa(text) : text;
}

// A decimal number as memories hold it ("exp" for powers of ten, the comma glyph as the point of
// a European result, the display's minus) in the form the runtime reads; empty when it is not one.
std::wstring PlainDecimal(const CString& memory) {
  CString plain(memory);
  plain.Replace(L"exp(", L"e");
  plain.Replace(L"exp", L"e");
  plain.Remove(L')');
  plain.Replace(GLYPH_MINUS, L'-');
  plain.Replace(GLYPH_COMMA, L'.');
  std::wstring text = plain.str();
  if (text.empty()) return text;
  wchar_t* end = nullptr;
  std::wcstod(text.c_str(), &end);
  return *end == 0 ? text : std::wstring();
}

}  // namespace

CString KeyMemoryText(double value, int radix, const CString& shownDigits) {
  if (radix != 10) return shownDigits;
  // Powers of ten as the display's own tokens read them: "1.5e-005" -> "1.5exp(-005)".
  std::wstring text = ExactDecimalText(value);
  if (const size_t e = text.find(L'e'); e != std::wstring::npos) {
    const bool negative = text[e + 1] == L'-';
    text = text.substr(0, e) + (negative ? L"exp(-" + text.substr(e + 2) + L")" : L"exp" + text.substr(e + 2));
  }
  return CString(text.c_str());
}

bool ReadKeyMemory(const CString& text, int radix, COMPLEX_STRUCT* value) {
  if (radix == 10) {
    const std::wstring plain = PlainDecimal(text);
    if (!plain.empty()) {
      *value = COMPLEX_STRUCT{std::wcstod(plain.c_str(), nullptr), 0};
      return std::isfinite(value->re);
    }
  }
  CString engineText;
  DisplayToEvalText(text, engineText);
  CleanDecimalMarks(engineText);
  if (engineText.IsEmpty() || engineText.GetLength() >= EXPRESSION_BUFFER_SIZE) return false;
  const int error = GetCalcError();
  ClearCalcError();
  CALC_VALUE_STRUCT result{};
  EvaluateExpression(&result, engineText, 0, radix);
  const bool scalar = GetCalcError() == 0 && result.type != VALUE_MATRIX;
  if (scalar) *value = COMPLEX_STRUCT{result.re, result.type == VALUE_COMPLEX ? result.im : 0};
  FreeCalcValue(&result);
  g_ErrorCode = error;
  return scalar;
}
