// Number text: the fixed, scientific and base-page forms of a result, and the plain decimal text
// with fifteen significant digits that the display shows in its normal format.
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <string>

#include "engine/engine.h"
#include "platform/core/format.h"

namespace {

constexpr const wchar_t* kOutOfRangeText = L"Out of range error";
constexpr int kFractionDigits = 15;

// Copies text into a result buffer of EXPRESSION_BUFFER_SIZE characters, never past its end.
void CopyBounded(wchar_t* buffer, const std::wstring& text) {
  size_t n = text.size();
  if (n > EXPRESSION_BUFFER_SIZE - 1) n = EXPRESSION_BUFFER_SIZE - 1;
  std::wmemcpy(buffer, text.data(), n);
  buffer[n] = 0;
}

// The value as a whole number of the word size, the way integer results show on the base page:
// truncated toward zero, wrapped into 32 bits as two's complement (a plain cast would be undefined
// outside the 32-bit range), then sign-extended from 8 or 16 bits for the smaller words.
long WordSizeInteger(double value) {
  double wrapped = std::fmod(std::trunc(value), 4294967296.0);  // exact; sign of value
  if (wrapped < 0) wrapped += 4294967296.0;
  std::uint32_t bits = static_cast<std::uint32_t>(wrapped);
  if (g_WordSize == 8) return static_cast<std::int8_t>(bits & 0xFFu);
  if (g_WordSize == 16) return static_cast<std::int16_t>(bits & 0xFFFFu);
  return static_cast<std::int32_t>(bits);
}

void RemoveTrailingFractionZeros(std::wstring& text) {
  if (text.find(L'.') == std::wstring::npos) return;
  while (!text.empty() && text.back() == L'0') text.pop_back();
  if (!text.empty() && text.back() == L'.') text.pop_back();
}

}  // namespace

void FormatResult(double value, int digits, int notation, wchar_t* buffer, int trimZeros) {
  std::wmemset(buffer, 0, EXPRESSION_BUFFER_SIZE);
  // Every operation refuses a result that overflows, so any finite value, up to the largest
  // double, is a result and shows as one; only a value without digits is the error's text.
  if (!std::isfinite(value)) {
    CopyBounded(buffer, kOutOfRangeText);
    return;
  }
  if (g_LastEvalPage == 2) {
    CopyBounded(buffer, FormatWide(L"%ld", WordSizeInteger(value)));
    return;
  }
  std::wstring text;
  if (notation == 0) {
    int decimals = (digits >= 0 && digits <= 9) ? digits : 10;
    text = FormatWide(L"%.*lf", decimals, value);
    if (trimZeros) RemoveTrailingFractionZeros(text);
  } else if (notation == 1) {
    text = FormatWide(digits == 4 ? L"%.4e" : L"%.10e", value);
  }
  CopyBounded(buffer, text);
}

int RoundFractionDigits(CString& fraction, int integerDigits) {
  int keep = kFractionDigits - integerDigits;
  if (keep < 0 || keep >= fraction.GetLength()) return 0;
  bool roundUp = fraction[keep] >= L'5';
  std::wstring kept = fraction.Left(keep).str();
  int carry = roundUp ? 1 : 0;
  for (int i = keep - 1; i >= 0 && carry; --i) {
    if (kept[static_cast<size_t>(i)] == L'9') {
      kept[static_cast<size_t>(i)] = L'0';
    } else {
      ++kept[static_cast<size_t>(i)];
      carry = 0;
    }
  }
  fraction = kept.c_str();
  return carry;
}

void DoubleToString(CString& text, double value) {
  if (std::isinf(value)) {
    text = L"overflow";
    return;
  }
  // Not a number has no digits; it reads as the same error the formatted forms show.
  if (std::isnan(value)) {
    text = kOutOfRangeText;
    return;
  }
  bool negative = value < 0;
  double magnitude = std::fabs(value);
  // The integer part stays a double: it is a whole number and exact, so values of 2^63 and more
  // print their digits as any other (their fraction is always 0).
  double integerPart = std::floor(magnitude);
  std::wstring digits = FormatWide(L"%.f", (magnitude - integerPart) * 1e15);
  if (digits.size() > static_cast<size_t>(kFractionDigits)) {
    // The fraction rounded up to a whole unit: its leading digits belong to the integer part.
    size_t lead = digits.size() - kFractionDigits;
    integerPart += std::wcstod(digits.substr(0, lead).c_str(), nullptr);
    digits.erase(0, lead);
  }
  digits.insert(0, kFractionDigits - digits.size(), L'0');
  CString fraction(digits);

  std::wstring integerText = FormatWide(L"%.f", integerPart);
  int integerDigits = static_cast<int>(integerText.size());
  if (integerDigits <= kFractionDigits && RoundFractionDigits(fraction, integerDigits))
    integerText = FormatWide(L"%.f", integerPart + 1);

  std::wstring result = integerText + L"." + fraction.str();
  RemoveTrailingFractionZeros(result);
  if (negative && result != L"0") result.insert(0, 1, L'-');
  text = result.c_str();
}
