#include "shell/led_memory.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cwchar>
#include <string>

#include "shell/display_text.h"
#include "shell/led_model.h"

namespace {

// One part of a value in its fewest exact digits: fixed, or "1.5exp-9" where the display shows
// powers of ten.
std::wstring ExactPartText(double x) {
  if (x == 0) return L"0";
  // A value too small for the display to show (it shows 0) still keeps its digits here.
  const bool powersOfTen = ShownInPowersOfTen(x) || std::fabs(x) < DBL_MIN;
  char buffer[64];
  const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, x,
                                                     powersOfTen ? std::chars_format::scientific : std::chars_format::fixed);
  std::string text(buffer, written.ptr);
  if (const size_t e = text.find('e'); e != std::string::npos)
    text = text.substr(0, e) + "exp" + std::to_string(std::stoi(text.substr(e + 1)));
  return std::wstring(text.begin(), text.end());
}

// A decimal number read whole, or nothing: "+" and "-" alone (of "3+i") are 1 and -1 when `unit`.
std::optional<double> ReadDecimal(const std::wstring& text, bool unit) {
  if (unit && (text.empty() || text == L"+")) return 1.0;
  if (unit && text == L"-") return -1.0;
  if (text.empty()) return std::nullopt;
  wchar_t* end = nullptr;
  const double value = std::wcstod(text.c_str(), &end);
  if (*end != 0 || !std::isfinite(value)) return std::nullopt;
  return value;
}

// A decimal value with an optional imaginary part after its sign ("3", "3+2i", "-2i", "3-i"), in
// the form the runtime reads: the display's exponents, minus and European point made plain.
std::optional<COMPLEX_STRUCT> ReadDecimalValue(const CString& memory) {
  CString plain(memory);
  plain.Replace(L"exp(", L"e");
  plain.Replace(L"exp", L"e");
  plain.Remove(L')');
  plain.Remove(L' ');
  plain.Replace(GLYPH_MINUS, L'-');
  plain.Replace(GLYPH_COMMA, L'.');
  const std::wstring text = plain.str();
  if (text.empty() || text.find_first_not_of(L"0123456789.eE+-i") != std::wstring::npos) return std::nullopt;
  if (text.back() != L'i') {
    const std::optional<double> re = ReadDecimal(text, false);
    if (!re) return std::nullopt;
    return COMPLEX_STRUCT{*re, 0};
  }
  // The imaginary part begins at the last sign that does not follow an exponent's "e".
  size_t split = 0;
  for (size_t k = text.size() - 1; k > 0; --k) {
    if ((text[k] == L'+' || text[k] == L'-') && text[k - 1] != L'e' && text[k - 1] != L'E') {
      split = k;
      break;
    }
  }
  const std::optional<double> re = split == 0 ? std::optional<double>(0.0) : ReadDecimal(text.substr(0, split), false);
  const std::optional<double> im = ReadDecimal(text.substr(split, text.size() - 1 - split), true);
  if (!re || !im) return std::nullopt;
  return COMPLEX_STRUCT{*re, *im};
}

// Any other text is read as the line it is, in the radix given.
MEMORY_VALUE EvaluateMemoryLine(const CString& text, int radix) {
  CString engineText;
  DisplayToEvalText(text, engineText);
  CleanDecimalMarks(engineText);
  if (engineText.IsEmpty() || engineText.GetLength() >= EXPRESSION_BUFFER_SIZE) return std::nullopt;
  const int error = GetCalcError();
  ClearCalcError();
  CALC_VALUE_STRUCT result{};
  EvaluateExpression(&result, engineText, 0, radix);
  MEMORY_VALUE value;
  if (GetCalcError() == 0 && result.type != VALUE_MATRIX)
    value = COMPLEX_STRUCT{result.re, result.type == VALUE_COMPLEX ? result.im : 0};
  FreeCalcValue(&result);
  g_ErrorCode = error;
  return value;
}

}  // namespace

CString ExactValueText(const COMPLEX_STRUCT& value) {
  if (value.im == 0) return CString(ExactPartText(value.re).c_str());
  std::wstring text = value.re != 0 ? ExactPartText(value.re) : std::wstring();
  if (!text.empty() && value.im > 0) text += L"+";
  text += ExactPartText(value.im) + L"i";
  return CString(text.c_str());
}

CString MemoryFileText(const MEMORY_VALUE& memory) { return memory ? ExactValueText(*memory) : CString(); }

MEMORY_VALUE ReadMemoryFileText(const CString& text, int radix) {
  if (text.IsEmpty()) return std::nullopt;
  if (radix == 10) {
    if (const std::optional<COMPLEX_STRUCT> value = ReadDecimalValue(text)) return value;
  }
  return EvaluateMemoryLine(text, radix);
}
