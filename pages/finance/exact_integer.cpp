#include "pages/finance/exact_integer.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

using Limbs = std::vector<std::uint32_t>;
constexpr std::uint64_t kLimbBase = 1ULL << 32;
// The largest power of ten below 2^32, so decimal text is taken nine digits per division.
constexpr std::uint32_t kBillion = 1000000000U;

void TrimLimbs(Limbs& a) {
  while (!a.empty() && a.back() == 0) a.pop_back();
}

// Length decides first, which holds only because both inputs are trimmed.
int CompareMagnitudes(const Limbs& a, const Limbs& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (size_t k = a.size(); k-- > 0;)
    if (a[k] != b[k]) return a[k] < b[k] ? -1 : 1;
  return 0;
}

Limbs AddMagnitudes(const Limbs& a, const Limbs& b) {
  // One limb more than the longer input takes the final carry: {0xFFFFFFFF} + {1} gives {0, 1}.
  Limbs sum(std::max(a.size(), b.size()) + 1);
  std::uint64_t carry = 0;
  for (size_t k = 0; k + 1 < sum.size(); ++k) {
    carry += static_cast<std::uint64_t>(k < a.size() ? a[k] : 0) + (k < b.size() ? b[k] : 0);
    sum[k] = static_cast<std::uint32_t>(carry);
    carry >>= 32;
  }
  sum.back() = static_cast<std::uint32_t>(carry);
  TrimLimbs(sum);
  return sum;
}

// a - b for a >= b.
Limbs SubtractMagnitudes(const Limbs& a, const Limbs& b) {
  Limbs difference(a.size());
  std::uint64_t borrow = 0;
  for (size_t k = 0; k < a.size(); ++k) {
    const std::uint64_t taken = static_cast<std::uint64_t>(k < b.size() ? b[k] : 0) + borrow;
    // When a[k] is below what is taken, 2^32 is borrowed from the next limb: a[k] = 0 and taken =
    // 1 give 0xFFFFFFFF with borrow 1. A final borrow is dropped, hence the a >= b precondition.
    borrow = a[k] < taken ? 1 : 0;
    difference[k] = static_cast<std::uint32_t>(borrow * kLimbBase + a[k] - taken);
  }
  TrimLimbs(difference);
  return difference;
}

Limbs MultiplyMagnitudes(const Limbs& a, const Limbs& b) {
  if (a.empty() || b.empty()) return {};
  Limbs product(a.size() + b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    std::uint64_t carry = 0;
    for (size_t j = 0; j < b.size(); ++j) {
      // At most (2^32-1)^2 + 2(2^32-1) = 2^64-1, so t never overflows.
      const std::uint64_t t = static_cast<std::uint64_t>(a[i]) * b[j] + product[i + j] + carry;
      product[i + j] = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
    product[i + b.size()] = static_cast<std::uint32_t>(carry);
  }
  TrimLimbs(product);
  return product;
}

void MultiplyBySmall(Limbs& a, std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (std::uint32_t& limb : a) {
    const std::uint64_t t = static_cast<std::uint64_t>(limb) * factor + carry;
    limb = static_cast<std::uint32_t>(t);
    carry = t >> 32;
  }
  if (carry != 0) a.push_back(static_cast<std::uint32_t>(carry));
  TrimLimbs(a);
}

// a := a / divisor; the remainder.
std::uint32_t DivideBySmall(Limbs& a, std::uint32_t divisor) {
  std::uint64_t remainder = 0;
  for (size_t k = a.size(); k-- > 0;) {
    // The remainder is below the divisor, so it fits the upper 32 bits and each quotient digit
    // fits one limb; the divisor must not be 0.
    const std::uint64_t current = (remainder << 32) | a[k];
    a[k] = static_cast<std::uint32_t>(current / divisor);
    remainder = current % divisor;
  }
  TrimLimbs(a);
  return static_cast<std::uint32_t>(remainder);
}

// a x 2^bits, 0 <= bits < 32, into `size` limbs (enough to hold it).
Limbs ShiftedWithin(const Limbs& a, int bits, size_t size) {
  Limbs shifted(size, 0);
  for (size_t k = 0; k < a.size(); ++k) {
    const std::uint64_t t = static_cast<std::uint64_t>(a[k]) << bits;
    shifted[k] |= static_cast<std::uint32_t>(t);
    // Bits pushed out of each limb go into the next one. A size of a.size() drops the top limb's
    // spill, which is right only when those top bits are zero, as for the normalised divisor.
    if (k + 1 < size) shifted[k + 1] |= static_cast<std::uint32_t>(t >> 32);
  }
  return shifted;
}

// Long division of magnitudes (the classic schoolbook method on 32-bit digits, with each
// quotient digit estimated from the leading digits and corrected): quotient and remainder.
void DivideMagnitudes(const Limbs& u, const Limbs& v, Limbs& quotient, Limbs& remainder) {
  if (CompareMagnitudes(u, v) < 0) {
    quotient.clear();
    remainder = u;
    return;
  }
  // The main loop reads vn[n - 2], so it needs a divisor of two limbs or more; a one-limb divisor
  // goes through DivideBySmall.
  if (v.size() == 1) {
    quotient = u;
    const std::uint32_t r = DivideBySmall(quotient, v[0]);
    remainder = r != 0 ? Limbs{r} : Limbs{};
    return;
  }
  const size_t n = v.size();
  const size_t m = u.size() - n;
  // Normalised so that the divisor's leading digit has its top bit set.
  const int shift = std::countl_zero(v.back());
  const Limbs vn = ShiftedWithin(v, shift, n);
  // un gets one extra limb for the bits shifted out of u's top. It then has m + n + 1 limbs, so
  // un[j + n] exists for j = m.
  Limbs un = ShiftedWithin(u, shift, u.size() + 1);
  quotient.assign(m + 1, 0);
  for (size_t j = m + 1; j-- > 0;) {
    // The estimate divides the window's top two limbs by the divisor's top limb; it can be too
    // large but never too small.
    const std::uint64_t top = (static_cast<std::uint64_t>(un[j + n]) << 32) | un[j + n - 1];
    std::uint64_t qhat = top / vn[n - 1];
    std::uint64_t rhat = top % vn[n - 1];
    // The test against vn[n - 2] lowers most too-large estimates. Once rhat reaches 2^32 the test
    // can no longer fail and rhat << 32 would lose bits, so the loop stops.
    while (qhat >= kLimbBase || qhat * vn[n - 2] > ((rhat << 32) | un[j + n - 2])) {
      --qhat;
      rhat += vn[n - 1];
      if (rhat >= kLimbBase) break;
    }
    // un[j .. j + n] -= qhat x vn.
    std::int64_t borrow = 0;
    for (size_t i = 0; i < n; ++i) {
      const std::uint64_t p = qhat * vn[i];
      const std::int64_t t = static_cast<std::int64_t>(un[i + j]) - borrow - static_cast<std::int64_t>(p & 0xFFFFFFFFULL);
      un[i + j] = static_cast<std::uint32_t>(t);
      // t >> 32 is an arithmetic floor of t / 2^32, so a negative t adds to the borrow carried
      // into the next limb the amount it wrapped below zero.
      borrow = static_cast<std::int64_t>(p >> 32) - (t >> 32);
    }
    const std::int64_t t = static_cast<std::int64_t>(un[j + n]) - borrow;
    un[j + n] = static_cast<std::uint32_t>(t);
    if (t < 0) {
      // The estimate was one too large: add the divisor back.
      --qhat;
      std::uint64_t carry = 0;
      for (size_t i = 0; i < n; ++i) {
        const std::uint64_t s = static_cast<std::uint64_t>(un[i + j]) + vn[i] + carry;
        un[i + j] = static_cast<std::uint32_t>(s);
        carry = s >> 32;
      }
      un[j + n] = static_cast<std::uint32_t>(un[j + n] + carry);
    }
    quotient[j] = static_cast<std::uint32_t>(qhat);
  }
  TrimLimbs(quotient);
  // The remainder, shifted back.
  remainder.assign(n, 0);
  for (size_t i = 0; i < n; ++i) {
    const std::uint64_t pair = (static_cast<std::uint64_t>(un[i + 1]) << 32) | un[i];
    remainder[i] = static_cast<std::uint32_t>(pair >> shift);
  }
  TrimLimbs(remainder);
}

// A finite double as the shortest decimal that reads back as it: 17 significant digits at most.
ROUNDED_DECIMAL ShortestDecimal(double x) {
  ROUNDED_DECIMAL d{x < 0, 0, 0, false};
  if (x == 0) return ROUNDED_DECIMAL{false, 0, 0, false};
  char text[40];
  // Scientific format without a precision gives the shortest digits that read back as x; the
  // buffer's last byte is kept for the terminator.
  const std::to_chars_result end = std::to_chars(text, text + sizeof text - 1, std::fabs(x), std::chars_format::scientific);
  *end.ptr = 0;
  int fractionDigits = 0;
  bool fraction = false;
  const char* p = text;
  for (; *p != 0 && *p != 'e'; ++p) {
    if (*p == '.') {
      fraction = true;
    } else {
      d.significand = d.significand * 10 + static_cast<unsigned>(*p - '0');
      if (fraction) ++fractionDigits;
    }
  }
  // The exponent is lowered by the digits read after the point: "1.2345e+03" gives significand
  // 12345 and exponent 3 - 4 = -1, that is 1234.5.
  d.exponent = (*p == 'e' ? std::atoi(p + 1) : 0) - fractionDigits;
  return d;
}

}  // namespace

ExactInteger::ExactInteger(long long value) : m_negative(value < 0) {
  // Negating in unsigned arithmetic also covers LLONG_MIN, whose negation does not fit a long
  // long.
  std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  while (magnitude != 0) {
    m_limbs.push_back(static_cast<std::uint32_t>(magnitude));
    magnitude >>= 32;
  }
}

ExactInteger ExactInteger::FromDecimal(const ROUNDED_DECIMAL& decimal, int scale) {
  ExactInteger count;
  for (std::uint64_t s = decimal.significand; s != 0; s >>= 32) count.m_limbs.push_back(static_cast<std::uint32_t>(s));
  // Example: 1234.5 is significand 12345 with exponent -1. With scale 2, tens is 1 and the count
  // is 123450 cents; with scale 0, tens is -1 and the division below rounds 12345 / 10 to 1235.
  long long tens = static_cast<long long>(decimal.exponent) + scale;
  for (; tens >= 9 && !count.IsZero(); tens -= 9) MultiplyBySmall(count.m_limbs, kBillion);
  for (; tens > 0 && !count.IsZero(); --tens) MultiplyBySmall(count.m_limbs, 10);
  if (tens < 0) {
    // A decimal with digits below the unit: rounded by the same rule.
    ExactInteger unit(1);
    for (; tens < 0; ++tens) MultiplyBySmall(unit.m_limbs, 10);
    count = count.DividedRounded(unit);
  }
  // The sign is set after rounding, so an amount that rounds to 0 is not a negative zero.
  count.m_negative = decimal.negative && !count.IsZero();
  return count;
}

void ExactInteger::Trim() {
  TrimLimbs(m_limbs);
  if (m_limbs.empty()) m_negative = false;
}

int ExactInteger::BitLength() const {
  if (m_limbs.empty()) return 0;
  return static_cast<int>(32 * m_limbs.size()) - std::countl_zero(m_limbs.back());
}

ExactInteger& ExactInteger::operator+=(const ExactInteger& other) {
  // Opposite signs subtract the smaller magnitude from the larger and take the larger one's sign;
  // equal magnitudes give zero, which Trim makes positive.
  if (m_negative == other.m_negative) {
    m_limbs = AddMagnitudes(m_limbs, other.m_limbs);
  } else if (CompareMagnitudes(m_limbs, other.m_limbs) >= 0) {
    m_limbs = SubtractMagnitudes(m_limbs, other.m_limbs);
  } else {
    m_limbs = SubtractMagnitudes(other.m_limbs, m_limbs);
    m_negative = other.m_negative;
  }
  Trim();
  return *this;
}

ExactInteger& ExactInteger::operator-=(const ExactInteger& other) {
  ExactInteger negated = other;
  negated.m_negative = !other.m_negative && !other.IsZero();
  return *this += negated;
}

ExactInteger operator*(const ExactInteger& a, const ExactInteger& b) {
  ExactInteger product;
  product.m_limbs = MultiplyMagnitudes(a.m_limbs, b.m_limbs);
  product.m_negative = a.m_negative != b.m_negative;
  product.Trim();
  return product;
}

ExactInteger ExactInteger::Shifted(int bits) const {
  if (IsZero() || bits <= 0) return *this;
  ExactInteger shifted;
  // Whole limbs of the shift become zero limbs below the magnitude, and the remaining 0..31 bits
  // go through ShiftedWithin with one limb of room: bits = 40 gives one zero limb and a shift of
  // 8.
  shifted.m_limbs.assign(static_cast<size_t>(bits / 32), 0);
  const Limbs within = ShiftedWithin(m_limbs, bits % 32, m_limbs.size() + 1);
  shifted.m_limbs.insert(shifted.m_limbs.end(), within.begin(), within.end());
  shifted.m_negative = m_negative;
  shifted.Trim();
  return shifted;
}

int Compare(const ExactInteger& a, const ExactInteger& b) {
  // Different signs decide at once, which holds because zero is never negative; for two negatives
  // the larger magnitude is the smaller number.
  if (a.m_negative != b.m_negative) return a.m_negative ? -1 : 1;
  const int magnitudes = CompareMagnitudes(a.m_limbs, b.m_limbs);
  return a.m_negative ? -magnitudes : magnitudes;
}

ExactInteger ExactInteger::DividedRounded(const ExactInteger& divisor) const {
  if (divisor.IsZero()) return ExactInteger();
  ExactInteger quotient;
  Limbs remainder;
  DivideMagnitudes(m_limbs, divisor.m_limbs, quotient.m_limbs, remainder);
  // A half or more of the divisor left over rounds the quotient away from zero.
  if (CompareMagnitudes(AddMagnitudes(remainder, remainder), divisor.m_limbs) >= 0)
    quotient.m_limbs = AddMagnitudes(quotient.m_limbs, Limbs{1});
  // Example: 7 / 2 leaves 1, and 1 + 1 >= 2 gives 4; -7 / 2 gives -4. 1 / 3 leaves 1, and 2 < 3
  // keeps 0, whose sign Trim clears.
  quotient.m_negative = m_negative != divisor.m_negative;
  quotient.Trim();
  return quotient;
}

std::string ExactInteger::DecimalText(int decimals) const {
  decimals = std::max(decimals, 0);
  std::string digits;
  Limbs rest = m_limbs;
  while (!rest.empty()) {
    std::uint32_t chunk = DivideBySmall(rest, kBillion);
    // Each chunk gives nine digits, least significant first, except the top chunk, which stops at
    // its last non-zero digit so the text has no leading zeros.
    for (int k = 0; k < 9 && (chunk != 0 || !rest.empty()); ++k) {
      digits.push_back(static_cast<char>('0' + chunk % 10));
      chunk /= 10;
    }
  }
  while (static_cast<int>(digits.size()) < decimals + 1) digits.push_back('0');
  // Padding to decimals + 1 digits gives a leading "0.": 5 with decimals 2 is "5", padded to
  // "500", reversed to "005" and shown as "0.05".
  std::reverse(digits.begin(), digits.end());
  if (decimals > 0) digits.insert(digits.end() - decimals, '.');
  return m_negative ? "-" + digits : digits;
}

double ExactInteger::ToDouble(int decimals) const {
  // Below 2^53 the count is a double and ten to the decimals too: one division rounds once.
  if (m_limbs.size() <= 2 && decimals >= 0 && decimals <= 22) {
    const std::uint64_t magnitude =
        (m_limbs.size() > 1 ? static_cast<std::uint64_t>(m_limbs[1]) << 32 : 0) | (m_limbs.empty() ? 0 : m_limbs[0]);
    if (magnitude < (1ULL << 53)) {
      double power = 1;
      for (int k = 0; k < decimals; ++k) power *= 10;
      const double value = static_cast<double>(magnitude) / power;
      return m_negative ? -value : value;
    }
  }
  return std::strtod(DecimalText(decimals).c_str(), nullptr);
}

ExactInteger ExactUnits(double x, int scale) {
  ROUNDED_DECIMAL decimal{};
  // A value that RoundToDecimal does not take gives 0.
  if (!RoundToDecimal(x, scale, &decimal)) return ExactInteger();
  // Nothing to round: the amount is the double's own decimal, which keeps an amount of more than
  // 15 digits (the largest double) as it is; any digit of it below the unit is rounded by the
  // same rule.
  if (!decimal.cut) decimal = ShortestDecimal(x);
  return ExactInteger::FromDecimal(decimal, scale);
}
