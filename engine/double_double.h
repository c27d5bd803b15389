// Inside the engine: numbers carried to about 106 bits as the unevaluated sum of two doubles, for
// the steps of a power whose rounding in plain doubles would show in the result (complex_power.cpp,
// complex_power_wide.cpp).
#pragma once

#include <cmath>

namespace double_double {

// hi + lo with |lo| at most half a unit of hi: a number carried to about 106 bits.
struct DoubleDouble {
  double hi;
  double lo;
};

// a + b exactly as hi + lo; an infinite or not-a-number sum as it stands.
inline DoubleDouble TwoSum(double a, double b) {
  const double s = a + b;
  if (!std::isfinite(s)) return {s, 0.0};
  const double bPart = s - a;
  return {s, (a - (s - bPart)) + (b - bPart)};
}

// a x b exactly as hi + lo (the rounding error of a product is exact by fma, where the product is a
// normal number); a product beyond the doubles as it stands.
inline DoubleDouble TwoProduct(double a, double b) {
  const double p = a * b;
  if (!std::isfinite(p)) return {p, 0.0};
  return {p, std::fma(a, b, -p)};
}

// x + y, the low parts summed exactly too, so that a sum which cancels keeps its digits.
inline DoubleDouble Add(DoubleDouble x, DoubleDouble y) {
  const DoubleDouble high = TwoSum(x.hi, y.hi);
  const DoubleDouble low = TwoSum(x.lo, y.lo);
  const DoubleDouble s = TwoSum(high.hi, high.lo + low.hi);
  return TwoSum(s.hi, s.lo + low.lo);
}

inline DoubleDouble Times(DoubleDouble x, double b) {
  const DoubleDouble p = TwoProduct(x.hi, b);
  return TwoSum(p.hi, p.lo + x.lo * b);
}

inline DoubleDouble Times(DoubleDouble x, DoubleDouble y) {
  const DoubleDouble p = TwoProduct(x.hi, y.hi);
  return TwoSum(p.hi, p.lo + (x.hi * y.lo + x.lo * y.hi));
}

// x / y: the remainder of the first quotient is exact enough to give the second.
inline DoubleDouble DividedBy(DoubleDouble x, DoubleDouble y) {
  const double q = x.hi / y.hi;
  const DoubleDouble rest = Add(x, Times(y, -q));
  return TwoSum(q, rest.hi / y.hi);
}

// x / d for a whole d below 2^26, whose quotient's remainder is exact.
inline DoubleDouble DividedBy(DoubleDouble x, double d) {
  const double q = x.hi / d;
  const DoubleDouble p = TwoProduct(q, d);
  return TwoSum(q, (((x.hi - p.hi) - p.lo) + x.lo) / d);
}

// pi/2 in three parts. kHalfPi.hi is the double nearest pi/2; a multiple j of it is subtracted by
// fma, exactly while the remainder is small.
constexpr DoubleDouble kHalfPi = {1.5707963267948966, 6.123233995736766e-17};
constexpr double kHalfPiLowest = -1.4973849048591698e-33;  // pi/2 to 160 bits with the two above

}  // namespace double_double
