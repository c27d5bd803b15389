#include "engine/decimal_sum.h"

#include <charconv>
#include <limits>

bool g_BinarySums = false;

namespace {

constexpr int kDecimalDigits = 15;
// What is left of a computed operand within this many units in the last place of the larger
// operand is rounding residue: a computed value carries the roundings of the steps that made it
// (0.1 x 3 is 0.30000000000000004, a unit above 0.3; 2966.7 x 1.64 - 2966.7 x 0.64 lies two units
// below 2966.7).
constexpr double kResidueUnits = 4.0;

// 5^n for n <= 27, the powers whose multiples a 64-bit whole number can be.
std::uint64_t PowerOfFive(int n) {
  std::uint64_t p = 1;
  for (int k = 0; k < n; ++k) p *= 5;
  return p;
}

// Whether digits x 10^power is a number the double holds exactly: a whole number below 2^53, or
// a fraction whose denominator, once reduced, is a power of two (1.25, 0.375). Unsure cases say
// no; they are then worked out as decimals, which gives the same value.
bool HoldsExactly(std::uint64_t digits, int power) {
  constexpr std::uint64_t kWholeLimit = std::uint64_t{1} << 53;
  if (power >= 0) {
    std::uint64_t whole = digits;
    for (int k = 0; k < power; ++k) {
      if (whole > kWholeLimit / 10) return false;
      whole *= 10;
    }
    return whole <= kWholeLimit;
  }
  // digits / 10^n = (digits / 5^n) / 2^n: exact when 5^n divides digits (and the double is normal).
  return -power <= 27 && digits % PowerOfFive(-power) == 0;
}

// The unit in the last place of a finite magnitude m.
double UnitInLastPlace(double m) {
  if (m < std::numeric_limits<double>::min()) return std::numeric_limits<double>::denorm_min();
  return std::ldexp(1.0, std::ilogb(m) - 52);
}

// 10^0 .. 10^22, each a double exactly.
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kLargestExactPower = 22;

// The digits and power of a decimal reading, its trailing zeros shed.
void SetDigits(DecimalReading& r, std::uint64_t digits, int power) {
  while (digits != 0 && digits % 10 == 0) {
    digits /= 10;
    ++power;
  }
  r.digits = digits;
  r.power = power;
  r.kind = HoldsExactly(digits, power) ? DecimalReading::EXACT : DecimalReading::DECIMAL;
}

// The reading from the shortest text std::to_chars gives: d.ddddde+XX.
DecimalReading ReadingByText(double x) {
  DecimalReading r;
  r.negative = x < 0;
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, std::fabs(x), std::chars_format::scientific);
  std::uint64_t digits = 0;
  int count = 0;
  const char* p = text;
  for (; p < result.ptr && *p != 'e'; ++p) {
    if (*p == '.') continue;
    if (++count > kDecimalDigits) return r;  // COMPUTED
    digits = digits * 10 + static_cast<unsigned>(*p - '0');
  }
  int exponent = 0;
  std::from_chars(*(p + 1) == '+' ? p + 2 : p + 1, result.ptr, exponent);
  SetDigits(r, digits, exponent - (count - 1));
  return r;
}

}  // namespace

DecimalReading ReadingOf(double x) {
  DecimalReading r;
  if (x == 0.0) {
    r.kind = DecimalReading::EXACT;
    return r;
  }
  // For magnitudes from 10^-8 to 10^22 the reading needs no text. The digits of a decimal of at
  // most 15 digits that reads as m are the whole number nearest y = m x 10^k, scaled into
  // [10^13, 10^15] (m lies within half a unit of its last place of the decimal, which is within
  // 0.12 of a unit of y, and y is rounded by at most 0.07 more): the decimal is that number over
  // 10^k, and it reads as m exactly when the one rounding of the quotient (both parts exact
  // doubles) gives m back. Elsewhere the shortest text decides.
  const double m = std::fabs(x);
  // floor(log10 m), or one more where m lies just below a power of ten that the double nearest it
  // exceeds; never less: m lies in [2^e, 2^(e+1)).
  const int e = std::ilogb(m);
  int decimalExponent = (e * 78913) >> 18;  // floor(e log10 2), exact for |e| < 2^11
  const int next = decimalExponent + 1;
  if (next < -kLargestExactPower || next > kLargestExactPower) return ReadingByText(x);
  if (m >= (next >= 0 ? kPowersOfTen[next] : 1.0 / kPowersOfTen[-next])) decimalExponent = next;
  const int k = kDecimalDigits - 1 - decimalExponent;
  if (k > kLargestExactPower) return ReadingByText(x);
  const double y = k >= 0 ? m * kPowersOfTen[k] : m / kPowersOfTen[-k];
  const double digits = std::nearbyint(y);
  const double back = k >= 0 ? digits / kPowersOfTen[k] : digits * kPowersOfTen[-k];
  if (back != m) return r;  // COMPUTED
  r.negative = x < 0;
  SetDigits(r, static_cast<std::uint64_t>(digits), -k);
  return r;
}

ExactDecimal ExactValueOf(double x, const DecimalReading& r) {
  if (r.kind == DecimalReading::COMPUTED) return ExactDecimal::OfDouble(x);
  return ExactDecimal::OfDigits(r.negative, r.digits, r.power);
}

double CancellingSum(double a, double b, double s) {
  const DecimalReading ra = ReadingOf(a);
  const DecimalReading rb = ReadingOf(b);
  double sum = s;  // two binary values: s, a difference of two doubles within a factor 2, is exact
  if (ra.kind == DecimalReading::DECIMAL || rb.kind == DecimalReading::DECIMAL) {
    ExactDecimal exact = ExactValueOf(a, ra);
    exact.Add(ExactValueOf(b, rb));
    sum = exact.Nearest();
  }
  if (sum == 0.0) return 0.0;
  // With a computed operand, a result within its rounding is residue, whether the decimal operand
  // is taken as the decimal or as its double (s, the exact difference of the doubles): 2.0 x 1.42
  // is the double nearest 2.84 and reads as 2.84, while (19.4 + 2) x 1.42 - 19.4 x 1.42 carries
  // the roundings of products near 30.
  if (ra.kind == DecimalReading::COMPUTED || rb.kind == DecimalReading::COMPUTED) {
    const double residue = kResidueUnits * UnitInLastPlace(std::fmax(std::fabs(a), std::fabs(b)));
    if (std::fabs(sum) <= residue || std::fabs(s) <= residue) return 0.0;
  }
  return sum;
}
