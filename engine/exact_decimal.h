// Inside the engine: decimal numbers held exactly, for the sums that must not lose a digit (a
// difference of nearby typed values, the statistics' sums). Every double and every decimal of a
// few digits is one exactly; sums are exact; a value leaves as the double nearest it.
#pragma once

#include <cstdint>
#include <vector>

class ExactDecimal {
 public:
  // 0.
  ExactDecimal() = default;
  // The exact value of a finite double (0.1 is 0.1000000000000000055511151231257827...).
  static ExactDecimal OfDouble(double x);
  // +-digits x 10^power.
  static ExactDecimal OfDigits(bool negative, std::uint64_t digits, int power);

  // this := this + other, exactly.
  void Add(const ExactDecimal& other);
  // this := this - other, exactly.
  void Subtract(const ExactDecimal& other);
  // this := this x n, exactly.
  void MultiplyBy(std::uint32_t n);
  // this := this x 2^e, exactly (2^-k is 5^k x 10^-k).
  void ScaleByPowerOfTwo(int e);

  bool IsZero() const { return limbs_.empty(); }

  // The double nearest the value, ties to even (infinite beyond the doubles, 0 or a subnormal
  // number below the normal ones, as reading its digits gives).
  double Nearest() const;
  // The double nearest value / n, for n > 0.
  double NearestQuotient(std::uint32_t n) const;

 private:
  // Limbs of nine decimal digits, least significant first; empty for 0, never a zero last limb.
  using Limbs = std::vector<std::uint32_t>;

  void MultiplyLimbs(std::uint32_t factor);
  void MultiplyByPowerOfTwo(int n);
  void MultiplyByPowerOfFive(int n);
  // The coefficient times 10^n, the power lowered by n: the same value with n more digits.
  void Widen(int n);
  void AddSigned(const ExactDecimal& other, bool negateOther);
  // The coefficient's digits, most significant first.
  std::vector<char> Digits() const;
  static int CompareMagnitudes(const Limbs& a, const Limbs& b);

  bool negative_ = false;
  int power_ = 0;  // the value is +-coefficient x 10^power_
  Limbs limbs_;
};
