// Steps every scalar handler shares: operand checks, stack moves, the not-a-number test and the
// decimal rounding of the pole test.
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cwchar>

#include "engine/scalar.h"

void ApplyComplexFunction(COMPLEX_STRUCT* stack, int* count, int frameBase, COMPLEX_STRUCT (*f)(COMPLEX_STRUCT),
                          int errorCode) {
  if (!HasOperands(count, frameBase, 1)) return;
  const COMPLEX_STRUCT r = f(PopOperand(stack, count));
  if (std::isnan(r.re) || std::isnan(r.im)) {
    g_ErrorCode = errorCode;
    return;
  }
  PushResult(stack, count, r);
}

namespace {

// The decimal rounding by text: printing with `places` decimals and reading back is an exact
// decimal rounding; the largest double needs 309 integer digits, sign, point and decimals.
double RoundByText(double v, int places) {
  char text[400];
  std::snprintf(text, sizeof text, "%.*f", places, v);
  return std::strtod(text, nullptr);
}

constexpr std::uint64_t kPowersOfFive[16] = {1ULL,          5ULL,          25ULL,          125ULL,
                                             625ULL,        3125ULL,       15625ULL,       78125ULL,
                                             390625ULL,     1953125ULL,    9765625ULL,     48828125ULL,
                                             244140625ULL,  1220703125ULL, 6103515625ULL,  30517578125ULL};
constexpr double kPowersOfTen[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

}  // namespace

double RoundToDecimalPlaces(double v, int places) {
  if (places < 0 || places > 15) return RoundByText(v, places);
  // The same rounding in integers, for the values whose rounded multiple of 10^-places is below
  // 2^53: v x 10^places = m x 5^places x 2^(e + places) exactly, with m the 53-bit significand,
  // so the whole part and the remainder come from one 128-bit product. The printed digits round
  // half to even, as below; the quotient N / 10^places of two exact doubles is the correctly
  // rounded value of the text N x 10^-places, just as reading it back gives.
  const auto bits = std::bit_cast<std::uint64_t>(v);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  if (biased == 0x7FF) return RoundByText(v, places);  // infinities and not-a-number
  std::uint64_t significand = bits & ((std::uint64_t{1} << 52) - 1);
  if (significand == 0 && biased == 0) return v;  // +0 and -0 print as themselves
  if (biased != 0) significand |= std::uint64_t{1} << 52;
  const int binaryExponent = (biased != 0 ? biased : 1) - 1075;  // |v| = significand x 2^binaryExponent
  const int shift = -binaryExponent - places;                      // v x 10^places = m x 5^places / 2^shift
  // `places` fractional bits or fewer: v already has at most that many decimals.
  if (shift <= 0) return v;
  const unsigned __int128 scaled = static_cast<unsigned __int128>(significand) * kPowersOfFive[places];  // < 2^88
  if (shift >= 100) return std::signbit(v) ? -0.0 : 0.0;  // below 2^-12 x 10^-places: rounds to 0
  unsigned __int128 whole = scaled >> shift;
  const unsigned __int128 rest = scaled - (whole << shift);
  const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
  // Without branches: the remainder's side of the half is as good as random.
  whole += static_cast<unsigned>((rest > half) | ((rest == half) & ((whole & 1) != 0)));
  if (whole > (static_cast<unsigned __int128>(1) << 53)) return RoundByText(v, places);
  const double magnitude = static_cast<double>(static_cast<std::uint64_t>(whole)) / kPowersOfTen[places];
  return std::signbit(v) ? -magnitude : magnitude;
}

namespace {

constexpr double kExactPowersOfTen[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                          1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool ReadByWcstod(const wchar_t* token, double* value) {
  wchar_t* end = nullptr;
  *value = std::wcstod(token, &end);
  return end != token && *end == L'\0';
}

}  // namespace

bool ReadNumberToken(const wchar_t* token, double* value) {
  const wchar_t c = token[0];
  if (!((c >= L'0' && c <= L'9') || c == L'.' || c == L'-' || c == L'+')) return false;
  // Plain decimals ("12", "0.125", "3.") of at most 2^53 without their point need no library:
  // the digits make an exact integer M, 10^k is exact up to k = 22, and the one rounding of the
  // quotient M / 10^k is the correctly rounded value wcstod also gives. Anything else (signs,
  // exponents, long digit strings) is read by wcstod.
  std::uint64_t mantissa = 0;
  int significantDigits = 0;
  int fractionDigits = 0;
  bool point = false;
  bool anyDigit = false;
  for (const wchar_t* p = token; *p != L'\0'; ++p) {
    if (*p >= L'0' && *p <= L'9') {
      anyDigit = true;
      if (point) ++fractionDigits;
      if (mantissa == 0 && *p == L'0') continue;
      if (++significantDigits > 19) return ReadByWcstod(token, value);
      mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - L'0');
    } else if (*p == L'.' && !point) {
      point = true;
    } else {
      return ReadByWcstod(token, value);
    }
  }
  if (!anyDigit || mantissa > (std::uint64_t{1} << 53) || fractionDigits > 22) return ReadByWcstod(token, value);
  *value = static_cast<double>(mantissa) / kExactPowersOfTen[fractionDigits];
  return true;
}
