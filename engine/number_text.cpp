// Number text: the fixed, scientific and base-page forms of a result, and the plain decimal text
// with fifteen significant digits that the display shows in its normal format.
#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>

#include "engine/decimal_sum.h"
#include "engine/engine.h"
#include "platform/core/format.h"

namespace {

constexpr const wchar_t* kOutOfRangeText = L"Out of range error";
constexpr int kSignificantDigits = 15;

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

// What a value shows as: a negative zero is zero, and so is a value below the smallest normal
// double, which holds fewer digits than the display shows (1e-300 / 1e20 is 9.99988867182683e-321),
// as a hand calculator's underflow shows 0.
double AsShown(double value) { return std::fabs(value) < DBL_MIN ? 0.0 : value; }

// Every digit of a finite magnitude, in fixed notation: a double is a whole number times a power of
// two, whose fraction has as many decimals as that power has halvings.
std::string ExactDigits(double magnitude) {
  int exponent = 0;
  const double fraction = std::frexp(magnitude, &exponent);
  auto whole = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  int halvings = 53 - exponent;
  while (halvings > 0 && (whole & 1u) == 0) {
    whole >>= 1;
    --halvings;
  }
  std::string digits(512 + static_cast<std::size_t>(std::max(halvings, 0)), '\0');
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude, std::chars_format::fixed,
                                 std::max(halvings, 0)).ptr;
  digits.resize(static_cast<std::size_t>(end - digits.data()));
  return digits;
}

// The digits to round: those of the decimal the value stands for where its shortest text has at
// most 15 significant digits (0.000001180950635, a sum of typed decimals, is that tie and rounds up
// at the fourteenth decimal, though the double nearest it lies just below), else the exact digits.
std::string DigitsToRound(double magnitude) {
  if (ReadingOf(magnitude).kind == DecimalReading::COMPUTED) return ExactDigits(magnitude);
  char text[400];
  const auto end = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::fixed).ptr;
  return std::string(text, end);
}

// The decimal a reading stands for rounded half up to `places` decimals (negative: to a power of
// ten above 1), as digits x 10^(zeros - places); false for a computed value, which rounds its
// binary value. 0.00015 in four decimals is 0.0002, as typed, though its double lies just below
// the half.
bool RoundedReading(const DecimalReading& r, int places, std::uint64_t& digits, int& zeros) {
  if (r.kind == DecimalReading::COMPUTED || r.digits == 0) return false;
  const int drop = -places - r.power;  // digits of the reading below the last place kept
  digits = r.digits;
  zeros = drop < 0 ? -drop : 0;
  if (drop <= 0) return true;
  if (drop >= 17) {  // the reading has at most 15 digits: far below half of the last place
    digits = 0;
    return true;
  }
  std::uint64_t unit = 1;
  for (int k = 0; k < drop; ++k) unit *= 10;
  digits = r.digits / unit + (r.digits % unit >= unit / 2 ? 1 : 0);
  return true;
}

// Fixed text with `decimals` decimals of a value below 1e15 that stands for a decimal.
bool FixedReadingText(double value, int decimals, std::wstring& text) {
  std::uint64_t digits = 0;
  int zeros = 0;
  if (!(std::fabs(value) < 1e15) || !RoundedReading(ReadingOf(value), decimals, digits, zeros)) return false;
  std::string number = std::to_string(digits);
  if (digits != 0) number.append(static_cast<std::size_t>(zeros), '0');
  if (number.size() <= static_cast<std::size_t>(decimals)) number.insert(0, decimals + 1 - number.size(), '0');
  if (decimals > 0) number.insert(number.size() - static_cast<std::size_t>(decimals), 1, '.');
  if (value < 0 && digits != 0) number.insert(0, 1, '-');
  text.assign(number.begin(), number.end());
  return true;
}

// A value that stands for a decimal, rounded half up to `significant` digits as a double: printed
// in powers of ten with that many digits it shows the decimal's rounding, not its double's.
double ScientificReadingValue(double value, int significant) {
  const double magnitude = std::fabs(value);
  if (magnitude == 0 || !std::isfinite(magnitude)) return value;
  const DecimalReading r = ReadingOf(magnitude);
  if (r.kind == DecimalReading::COMPUTED) return value;
  const int places = significant - static_cast<int>(std::to_string(r.digits).size()) - r.power;
  std::uint64_t digits = 0;
  int zeros = 0;
  // A decimal with no more digits than are shown prints as itself.
  if (!RoundedReading(r, places, digits, zeros) || zeros > 0 || digits == 0) return value;
  char text[64];
  std::snprintf(text, sizeof text, "%llue%d", static_cast<unsigned long long>(digits), -places);
  const double rounded = std::strtod(text, nullptr);
  return value < 0 ? -rounded : rounded;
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
  value = AsShown(value);
  std::wstring text;
  if (notation == 0) {
    int decimals = (digits >= 0 && digits <= 9) ? digits : 10;
    if (!FixedReadingText(value, decimals, text)) text = FormatWide(L"%.*lf", decimals, value);
    // A value that rounds to zero in the decimals shown is zero, without a sign.
    if (text.find_first_of(L"123456789") == std::wstring::npos && !text.empty() && text[0] == L'-') text.erase(0, 1);
    if (trimZeros) RemoveTrailingFractionZeros(text);
  } else if (notation == 1) {
    const int significant = digits == 4 ? 5 : 11;
    text = FormatWide(digits == 4 ? L"%.4e" : L"%.10e", ScientificReadingValue(value, significant));
  }
  CopyBounded(buffer, text);
}

int RoundFractionDigits(CString& fraction, int integerDigits) {
  int keep = kSignificantDigits - integerDigits;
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
  const double magnitude = std::fabs(AsShown(value));
  // Far below the last of the fourteen decimals a number below 1 shows.
  if (magnitude < 1e-15) {
    text = L"0";
    return;
  }
  // The digits, rounded once: at the fifteenth significant digit, or at the fourteenth
  // decimal below 1, half up. (The fraction rounded to 15 places first and then again to fewer
  // would round 4.444444444444446 up twice, to 4.44444444444445.)
  const std::string exact = DigitsToRound(magnitude);
  const std::size_t point = std::min(exact.find('.'), exact.size());
  std::wstring integerText(exact.begin(), exact.begin() + static_cast<std::ptrdiff_t>(point));
  CString fraction(std::wstring(exact.begin() + static_cast<std::ptrdiff_t>(std::min(point + 1, exact.size())), exact.end()));
  const int integerDigits = static_cast<int>(integerText.size());
  // A carry into the integer part happens only where it has at most 15 digits: a double then.
  if (integerDigits <= kSignificantDigits && RoundFractionDigits(fraction, integerDigits))
    integerText = FormatWide(L"%.f", std::floor(magnitude) + 1);

  std::wstring result = integerText + L"." + fraction.str();
  RemoveTrailingFractionZeros(result);
  if (value < 0 && result != L"0") result.insert(0, 1, L'-');
  text = result.c_str();
}
