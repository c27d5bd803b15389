// Inside the engine: the sum of two numbers as the decimals they stand for. A double cannot hold
// 99.99 or 0.1; where two nearby values are subtracted, their representation errors would become
// the leading digits of the result (100 - 99.99 would be 0.01000000000000512). A number whose
// shortest text that reads back as it has at most 15 significant digits stands for that decimal;
// a longer text marks a computed value, which stands for its binary value. Where the sum cancels,
// it is worked out exactly from those values and rounded once; what is left of a computed value
// below its own rounding, a few units in the last place, is no value but rounding residue, and is
// 0 (0.1 + 0.2 - 0.3 is 0, 1.00000000000001 - 1 is 1e-14). Elsewhere the double sum is already
// the value the decimals give, to within its last digit. This is the arithmetic of typed lines,
// key sequences, matrices and the statistics.
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/exact_decimal.h"

// Set while a formula is evaluated as a function of its variable (numerical methods, the grapher):
// its sums are the plain double sums, as the methods' own arithmetic is, so that they lose nothing
// (a root, or the edge of a domain, may lie within a computed value's rounding).
extern bool g_BinarySums;

class BinarySumScope {
 public:
  // false leaves the enclosing rule.
  explicit BinarySumScope(bool binary) : saved_(g_BinarySums) { g_BinarySums = saved_ || binary; }
  ~BinarySumScope() { g_BinarySums = saved_; }
  BinarySumScope(const BinarySumScope&) = delete;
  BinarySumScope& operator=(const BinarySumScope&) = delete;

 private:
  bool saved_;
};

// How a double reads as a decimal.
struct DecimalReading {
  enum Kind {
    EXACT,     // a decimal of at most 15 digits that the double holds exactly (3, 0.5, 1e-3 is not)
    DECIMAL,   // a decimal of at most 15 digits that the double only comes nearest (0.1, 99.99)
    COMPUTED,  // its shortest text has 16 or 17 digits: the binary value itself
  };
  Kind kind = COMPUTED;
  bool negative = false;
  std::uint64_t digits = 0;  // the decimal is +-digits x 10^power (not for COMPUTED)
  int power = 0;
};

// The reading of a finite double: for magnitudes from 1e-8 to 1e22 by one rounded quotient, else
// by one shortest conversion to text.
DecimalReading ReadingOf(double x);

// The value a double stands for, exactly: the decimal of its reading, or a computed value's own.
ExactDecimal ExactValueOf(double x, const DecimalReading& r);
inline ExactDecimal ExactValueOf(double x) { return ExactValueOf(x, ReadingOf(x)); }

// a + b where the double sum s cancels, by the values a and b stand for.
double CancellingSum(double a, double b, double s);

// a + b by the values the operands stand for. The test is one comparison: a sum that keeps at
// least half of the larger operand has lost no leading digit. Infinite and not-a-number sums, and
// zeros, are the double sums.
inline double DecimalSum(double a, double b) {
  const double s = a + b;
  if (g_BinarySums) return s;
  const double larger = std::fabs(a) > std::fabs(b) ? std::fabs(a) : std::fabs(b);
  if (!(std::fabs(s) < 0.5 * larger)) return s;
  return CancellingSum(a, b, s);
}

inline double DecimalDifference(double a, double b) { return DecimalSum(a, -b); }
