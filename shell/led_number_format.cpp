// The text of a value shown by the key-driven input: decimal, or the word-size digits of BIN, OCT
// and HEX. (A number being typed in DEC shows as typed, not through here.)
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "shell/led_model.h"

namespace {

// The low 32 bits of the value's integer part in two's complement, so -1 reads as all ones.
// Values beyond the 64-bit range reduce the same way (modulo 2^32); non-numbers give 0.
std::uint32_t WrapToWord32(double value) {
  if (!std::isfinite(value)) return 0;
  double whole = std::trunc(value);
  if (std::fabs(whole) < 9.2e18) {
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(static_cast<std::int64_t>(whole)));
  }
  double low = std::fmod(whole, 4294967296.0);
  if (low < 0) low += 4294967296.0;
  return static_cast<std::uint32_t>(low);
}

CString DigitsInRadix(std::uint32_t value, int radix, int width) {
  static const wchar_t kDigits[] = L"0123456789ABCDEF";
  wchar_t buffer[40];
  int n = 0;
  do {
    buffer[n++] = kDigits[value % radix];
    value /= radix;
  } while (value != 0 && n < 32);
  while (n < width && n < 32) buffer[n++] = L'0';
  CString text;
  while (n > 0) text += buffer[--n];
  return text;
}

}  // namespace

bool ShownInPowersOfTen(double x) {
  const double magnitude = std::fabs(x);
  // Below the smallest normal double a value holds fewer digits than are shown: it shows as 0,
  // as a hand calculator's underflow does (the value itself stays whole).
  return (magnitude >= DBL_MIN && magnitude < 0.0001) || magnitude > 1e11;
}

void CLEDModel::FormatNumber(CString& out, double& value) {
  int radix = Radix();
  if (radix == 10) {
    if (ShownInPowersOfTen(value)) {
      wchar_t buffer[EXPRESSION_BUFFER_SIZE];
      FormatResult(value, 12, 1, buffer);
      out = buffer;
    } else {
      DoubleToString(out, value);
    }
  } else {
    std::uint32_t bits = WrapToWord32(value);
    int width = g_WordSize;
    if (g_WordSize == 8) bits &= 0xFF;
    if (g_WordSize == 16) bits &= 0xFFFF;
    if (radix == 8) width = g_WordSize / 3 + 1;
    if (radix == 16) width = g_WordSize / 4;
    out = DigitsInRadix(bits, radix, width);
    // The caller goes on with the value as the engine reads these digits back.
    value = bits;
    if (g_ErrorCode == 0) {
      CALC_VALUE_STRUCT result{};
      EvaluateExpression(&result, out, 0, radix);
      if (g_ErrorCode == 0) value = result.re;
      FreeCalcValue(&result);
    }
  }
  out.MakeUpper();
}
