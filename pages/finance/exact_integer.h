// A whole number of any size, held exactly: the loan and mortgage schedules count cents (and
// ten-thousandths of a percent, hundredths of a period) in it, so that every amount is exact and is
// rounded once, by the one rule of the finance pages, however large the amounts typed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine.h"

class ExactInteger {
 public:
  ExactInteger() = default;
  explicit ExactInteger(long long value);
  // How many 10^-scale units a rounded decimal holds (its exponent is at least -scale).
  static ExactInteger FromDecimal(const ROUNDED_DECIMAL& decimal, int scale);

  bool IsZero() const { return m_limbs.empty(); }
  bool IsNegative() const { return m_negative; }
  // Bits of the magnitude: 0 for 0.
  int BitLength() const;

  ExactInteger& operator+=(const ExactInteger& other);
  ExactInteger& operator-=(const ExactInteger& other);
  friend ExactInteger operator+(ExactInteger a, const ExactInteger& b) { return a += b; }
  friend ExactInteger operator-(ExactInteger a, const ExactInteger& b) { return a -= b; }
  friend ExactInteger operator*(const ExactInteger& a, const ExactInteger& b);
  // Times 2^bits (bits >= 0).
  ExactInteger Shifted(int bits) const;

  friend int Compare(const ExactInteger& a, const ExactInteger& b);
  friend bool operator==(const ExactInteger& a, const ExactInteger& b) { return Compare(a, b) == 0; }
  friend bool operator<(const ExactInteger& a, const ExactInteger& b) { return Compare(a, b) < 0; }
  friend bool operator<=(const ExactInteger& a, const ExactInteger& b) { return Compare(a, b) <= 0; }

  // This over divisor, rounded to a whole number with a half going away from zero; 0 for a
  // divisor of 0.
  ExactInteger DividedRounded(const ExactInteger& divisor) const;

  // This many 10^-decimals units as decimal text with that many decimals: "-1234.50".
  std::string DecimalText(int decimals) const;
  // The double nearest to that decimal (infinite beyond the doubles).
  double ToDouble(int decimals) const;

 private:
  void Trim();

  std::vector<std::uint32_t> m_limbs;  // the magnitude, least significant first, no leading zeros
  bool m_negative = false;             // never set for 0
};

// An amount rounded to `scale` decimals by the finance rule (RoundToDecimal) as a count of
// 10^-scale units (an amount with nothing to round is its double's exact decimal); 0 for a value
// that is no number.
ExactInteger ExactUnits(double x, int scale);
