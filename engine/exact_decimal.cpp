#include "engine/exact_decimal.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace {

constexpr std::uint32_t kLimbBase = 1000000000;  // 10^9
constexpr int kLimbDigits = 9;
constexpr std::uint32_t kPowersOfTen[kLimbDigits] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
// The digits a dividend is carried to before a division. A point halfway between two doubles has
// at most 767 significant digits, so no such point lies strictly between two quotients this long
// (of at least 790 digits, the divisor having at most 10): the quotient's last digit, and whether
// anything is left over, then decide the rounding as the exact value would.
constexpr int kDividendDigits = 800;

void TrimHighZeros(std::vector<std::uint32_t>& limbs) {
  while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
}

std::vector<std::uint32_t> LimbsOf(std::uint64_t n) {
  std::vector<std::uint32_t> limbs;
  for (; n != 0; n /= kLimbBase) limbs.push_back(static_cast<std::uint32_t>(n % kLimbBase));
  return limbs;
}

// The double that +-digits x 10^power reads as. Reading reports a value beyond the doubles, or one
// that rounds to 0, as out of range: those are the infinity and the zero of its sign.
double ReadDigits(bool negative, const std::vector<char>& digits, int power) {
  if (digits.empty()) return 0.0;
  std::string text(digits.begin(), digits.end());
  text += 'e';
  text += std::to_string(power);
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) {
    const long magnitude = static_cast<long>(digits.size()) + power;  // the value is below 10^magnitude
    value = magnitude > 0 ? HUGE_VAL : 0.0;
  }
  return negative ? -value : value;
}

}  // namespace

ExactDecimal ExactDecimal::OfDouble(double x) {
  ExactDecimal d;
  if (x == 0.0 || !std::isfinite(x)) return d;
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(x), &exponent);
  // |x| = whole x 2^exponent with a whole number of at most 53 bits, its trailing zero bits shed.
  auto whole = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  exponent -= 53;
  while ((whole & 1u) == 0) {
    whole >>= 1;
    ++exponent;
  }
  d.negative_ = x < 0;
  d.limbs_ = LimbsOf(whole);
  if (exponent >= 0) {
    d.MultiplyByPowerOfTwo(exponent);
  } else {
    // whole x 2^-n = whole x 5^n x 10^-n.
    d.MultiplyByPowerOfFive(-exponent);
    d.power_ = exponent;
  }
  return d;
}

ExactDecimal ExactDecimal::OfDigits(bool negative, std::uint64_t digits, int power) {
  ExactDecimal d;
  d.limbs_ = LimbsOf(digits);
  if (d.limbs_.empty()) return d;
  d.negative_ = negative;
  d.power_ = power;
  return d;
}

void ExactDecimal::MultiplyLimbs(std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (std::uint32_t& limb : limbs_) {
    const std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
    limb = static_cast<std::uint32_t>(product % kLimbBase);
    carry = product / kLimbBase;
  }
  for (; carry != 0; carry /= kLimbBase) limbs_.push_back(static_cast<std::uint32_t>(carry % kLimbBase));
  TrimHighZeros(limbs_);
}

void ExactDecimal::MultiplyByPowerOfTwo(int n) {
  for (; n >= 31; n -= 31) MultiplyLimbs(std::uint32_t{1} << 31);
  if (n > 0) MultiplyLimbs(std::uint32_t{1} << n);
}

void ExactDecimal::MultiplyByPowerOfFive(int n) {
  constexpr std::uint32_t kFiveToThe13th = 1220703125;
  for (; n >= 13; n -= 13) MultiplyLimbs(kFiveToThe13th);
  std::uint32_t rest = 1;
  for (; n > 0; --n) rest *= 5;
  if (rest != 1) MultiplyLimbs(rest);
}

void ExactDecimal::Widen(int n) {
  if (n <= 0 || limbs_.empty()) return;
  limbs_.insert(limbs_.begin(), static_cast<std::size_t>(n / kLimbDigits), 0u);
  if (n % kLimbDigits != 0) MultiplyLimbs(kPowersOfTen[n % kLimbDigits]);
  power_ -= n;
}

void ExactDecimal::MultiplyBy(std::uint32_t n) { MultiplyLimbs(n); }

void ExactDecimal::ScaleByPowerOfTwo(int e) {
  if (IsZero()) return;
  if (e >= 0) {
    MultiplyByPowerOfTwo(e);
  } else {
    MultiplyByPowerOfFive(-e);
    power_ += e;
  }
}

int ExactDecimal::CompareMagnitudes(const Limbs& a, const Limbs& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (std::size_t i = a.size(); i-- > 0;) {
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  }
  return 0;
}

void ExactDecimal::AddSigned(const ExactDecimal& other, bool negateOther) {
  if (other.IsZero()) return;
  const bool otherNegative = other.negative_ != negateOther;
  if (IsZero()) {
    *this = other;
    negative_ = otherNegative;
    return;
  }
  // Both at the lower of the two powers of ten.
  ExactDecimal aligned = other;
  if (power_ > aligned.power_) Widen(power_ - aligned.power_);
  aligned.Widen(aligned.power_ - power_);
  const Limbs& b = aligned.limbs_;
  if (negative_ == otherNegative) {
    if (limbs_.size() < b.size()) limbs_.resize(b.size(), 0u);
    std::uint32_t carry = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      std::uint32_t sum = limbs_[i] + carry + (i < b.size() ? b[i] : 0u);
      carry = sum >= kLimbBase ? 1u : 0u;
      limbs_[i] = sum - carry * kLimbBase;
    }
    if (carry != 0) limbs_.push_back(carry);
    return;
  }
  // Opposite signs: the larger magnitude less the smaller, with the larger one's sign.
  const int order = CompareMagnitudes(limbs_, b);
  if (order == 0) {
    *this = ExactDecimal();
    return;
  }
  const Limbs& larger = order > 0 ? limbs_ : b;
  const Limbs& smaller = order > 0 ? b : limbs_;
  Limbs difference(larger.size(), 0u);
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < larger.size(); ++i) {
    std::int64_t limb = static_cast<std::int64_t>(larger[i]) - borrow - (i < smaller.size() ? smaller[i] : 0);
    borrow = limb < 0 ? 1 : 0;
    difference[i] = static_cast<std::uint32_t>(limb + borrow * kLimbBase);
  }
  TrimHighZeros(difference);
  if (order < 0) negative_ = otherNegative;
  limbs_.swap(difference);
}

void ExactDecimal::Add(const ExactDecimal& other) { AddSigned(other, false); }
void ExactDecimal::Subtract(const ExactDecimal& other) { AddSigned(other, true); }

std::vector<char> ExactDecimal::Digits() const {
  std::vector<char> digits;
  if (limbs_.empty()) return digits;
  digits.reserve(limbs_.size() * kLimbDigits);
  char text[16];
  auto [top, ignored] = std::to_chars(text, text + sizeof text, limbs_.back());
  digits.insert(digits.end(), text, top);
  for (std::size_t i = limbs_.size() - 1; i-- > 0;) {
    std::uint32_t limb = limbs_[i];
    char group[kLimbDigits];
    for (int k = kLimbDigits - 1; k >= 0; --k, limb /= 10) group[k] = static_cast<char>('0' + limb % 10);
    digits.insert(digits.end(), group, group + kLimbDigits);
  }
  return digits;
}

double ExactDecimal::Nearest() const { return ReadDigits(negative_, Digits(), power_); }

double ExactDecimal::NearestQuotient(std::uint32_t n) const {
  if (IsZero()) return 0.0;
  ExactDecimal dividend = *this;
  const int digitCount = static_cast<int>(Digits().size());
  dividend.Widen(kDividendDigits - digitCount);
  std::vector<std::uint32_t> quotient(dividend.limbs_.size(), 0u);
  std::uint64_t remainder = 0;
  for (std::size_t i = dividend.limbs_.size(); i-- > 0;) {
    const std::uint64_t part = remainder * kLimbBase + dividend.limbs_[i];
    quotient[i] = static_cast<std::uint32_t>(part / n);
    remainder = part % n;
  }
  TrimHighZeros(quotient);
  ExactDecimal q;
  q.negative_ = negative_;
  q.power_ = dividend.power_;
  q.limbs_.swap(quotient);
  std::vector<char> digits = q.Digits();
  int power = q.power_;
  // A remainder puts the value strictly between this quotient and the next: a last digit 1 says so.
  if (remainder != 0) {
    digits.push_back('1');
    --power;
  }
  return ReadDigits(negative_, digits, power);
}
