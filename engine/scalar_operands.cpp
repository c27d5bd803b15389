// Steps every scalar handler shares: operand checks, stack moves, the not-a-number test and the
// 12-decimal rounding.
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>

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

// The decimal rounding by text: printing with twelve decimals and reading back is an exact
// decimal rounding; the largest double needs 309 integer digits, sign, point and decimals.
double RoundTo12DecimalsByText(double v) {
  char text[400];
  std::snprintf(text, sizeof text, "%.12f", v);
  return std::strtod(text, nullptr);
}

}  // namespace

double RoundTo12Decimals(double v) {
  // The same rounding in integers, for the values whose rounded multiple of 1e-12 is below 2^53
  // (|v| up to about 9007): v x 10^12 = m x 5^12 x 2^(e + 12) exactly, with m the 53-bit
  // significand, so the whole part and the remainder come from one 128-bit product. The printed
  // digits round half to even, as below; the quotient N / 1e12 of two exact doubles is the
  // correctly rounded value of the text N x 10^-12, just as reading it back gives.
  const auto bits = std::bit_cast<std::uint64_t>(v);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  if (biased == 0x7FF) return RoundTo12DecimalsByText(v);  // infinities and not-a-number
  std::uint64_t significand = bits & ((std::uint64_t{1} << 52) - 1);
  if (significand == 0 && biased == 0) return v;  // +0 and -0 print as themselves
  if (biased != 0) significand |= std::uint64_t{1} << 52;
  const int binaryExponent = (biased != 0 ? biased : 1) - 1075;  // |v| = significand x 2^binaryExponent
  const int shift = -binaryExponent - 12;                          // v x 10^12 = significand x 5^12 / 2^shift
  // Twelve fractional bits or fewer: v already has at most twelve decimals.
  if (shift <= 0) return v;
  constexpr unsigned __int128 kFivePower12 = 244140625;
  const unsigned __int128 scaled = static_cast<unsigned __int128>(significand) * kFivePower12;  // < 2^82
  if (shift >= 100) return std::signbit(v) ? -0.0 : 0.0;  // below 2^-18 x 1e-12: rounds to 0
  unsigned __int128 whole = scaled >> shift;
  const unsigned __int128 rest = scaled - (whole << shift);
  const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
  if (rest > half || (rest == half && (whole & 1) != 0)) ++whole;
  if (whole > (static_cast<unsigned __int128>(1) << 53)) return RoundTo12DecimalsByText(v);
  const double magnitude = static_cast<double>(static_cast<std::uint64_t>(whole)) / 1e12;
  return std::signbit(v) ? -magnitude : magnitude;
}
