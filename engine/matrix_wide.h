// Inside the matrix library and the equation solver: a number carried to about 106 bits as the unevaluated sum of two
// doubles, with the arithmetic the eigenvalue iteration needs. The iteration runs on a matrix
// scaled to a size near 1, so no step here guards against overflow; the rounding of each step is
// about 2^-104 of its operands, far below the rounding of the matrix's own elements.
#pragma once

#include <cmath>

namespace matrix_wide {

// Relative rounding of one step (a few units of 2^-106).
constexpr double kWideEpsilon = 0x1p-102;

struct Wide {
  double hi = 0;
  double lo = 0;
  Wide() = default;
  constexpr Wide(double x) : hi(x), lo(0) {}  // NOLINT: a double is a Wide exactly
  constexpr Wide(double h, double l) : hi(h), lo(l) {}
};

// a + b exactly, for |a| >= |b| or a = 0.
inline Wide QuickTwoSum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

// a + b exactly.
inline Wide TwoSum(double a, double b) {
  const double s = a + b;
  const double v = s - a;
  return {s, (a - (s - v)) + (b - v)};
}

inline Wide operator-(Wide x) { return {-x.hi, -x.lo}; }

inline Wide operator+(Wide x, Wide y) {
  Wide s = TwoSum(x.hi, y.hi);
  const Wide t = TwoSum(x.lo, y.lo);
  s = QuickTwoSum(s.hi, s.lo + t.hi);
  return QuickTwoSum(s.hi, s.lo + t.lo);
}

inline Wide operator-(Wide x, Wide y) { return x + (-y); }

inline Wide operator*(Wide x, Wide y) {
  const double p = x.hi * y.hi;
  const double e = std::fma(x.hi, y.hi, -p) + (x.hi * y.lo + x.lo * y.hi);
  return QuickTwoSum(p, e);
}

inline Wide operator/(Wide x, Wide y) {
  const double q1 = x.hi / y.hi;
  Wide r = x - y * q1;
  const double q2 = r.hi / y.hi;
  r = r - y * q2;
  const double q3 = r.hi / y.hi;
  return QuickTwoSum(q1, q2) + q3;
}

inline Wide& operator+=(Wide& x, Wide y) { return x = x + y; }
inline Wide& operator-=(Wide& x, Wide y) { return x = x - y; }
inline Wide& operator*=(Wide& x, Wide y) { return x = x * y; }
inline Wide& operator/=(Wide& x, Wide y) { return x = x / y; }

inline bool operator<(Wide x, Wide y) { return x.hi < y.hi || (x.hi == y.hi && x.lo < y.lo); }
inline bool operator>(Wide x, Wide y) { return y < x; }
inline bool operator<=(Wide x, Wide y) { return !(y < x); }
inline bool operator>=(Wide x, Wide y) { return !(x < y); }
inline bool operator==(Wide x, Wide y) { return x.hi == y.hi && x.lo == y.lo; }
inline bool operator!=(Wide x, Wide y) { return !(x == y); }

inline Wide Abs(Wide x) { return x.hi < 0 || (x.hi == 0 && x.lo < 0) ? -x : x; }
inline bool IsNegative(Wide x) { return x.hi < 0 || (x.hi == 0 && x.lo < 0); }
// |x| with the sign of s.
inline Wide CopySign(Wide x, Wide s) { return IsNegative(s) != IsNegative(x) ? -x : x; }

// The square root by one Newton step from the double square root (0 for x <= 0).
inline Wide Sqrt(Wide x) {
  if (x.hi <= 0) return Wide(0.0);
  const double s = std::sqrt(x.hi);
  const double p = s * s;
  const Wide rest = x - Wide(p, std::fma(s, s, -p));
  return QuickTwoSum(s, rest.hi / (2 * s));
}

// The nearest double (up to the last bit).
inline double ToDouble(Wide x) { return x.hi + x.lo; }

}  // namespace matrix_wide
