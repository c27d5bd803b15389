// The arithmetic signs' steps and the short route of powers, inline: the handlers of + - * / and ^
// use these, and the compiled form behind EvaluateAtX runs the same code without a call per sign,
// so both give the same values, bit for bit, and the same errors.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/complex.h"
#include "engine/decimal_sum.h"
#include "engine/scalar.h"

inline bool IsComplexZero(COMPLEX_STRUCT z) { return z.re == 0.0 && z.im == 0.0; }

// False for not-a-number, true for infinities (the callers refuse those by their size).
inline bool IsWhole(double x) { return std::trunc(x) == x; }
// Half of a whole number is exact (from 2^53 on every double is even, and its half whole), and
// has a fraction exactly when the number is odd.
inline bool IsOdd(double whole) { return std::trunc(whole * 0.5) != whole * 0.5; }

// How far, in units in the last place, the runtime's pow of m to the power kPower may lie from the
// exact value before it rounds its result, for a normal m = f x 2^e (f in [1, 2)): 0.009 from its
// exponential, and 1.3 x 2^-15 for each unit of |kPower ln m| <= kPower (|e| + 1) ln 2 from its
// logarithm. That is its documented analysis, whose worst case over all arguments is the 0.54 of
// a unit (rounding included) it states as its bound; within [2^-300, 2^300] squares stay below
// 0.026 and cubes below 0.034.
template <int kPower>
inline double PowSlack(double m) {
  const int e = static_cast<int>((std::bit_cast<std::uint64_t>(m) >> 52) & 0x7FF) - 1023;
  constexpr double kPerScale = kPower * COMPLEX_LN2 * 1.3 * 0x1p-15;
  return 0.009 + (std::abs(e) + 1) * kPerScale;
}

// Whether `nearest`, the double nearest a value nearest + rest, is certainly what the runtime's pow
// gives for that value, pow lying within `slack` units of it before rounding: when the value lies
// within 0.5 - slack of a unit of `nearest` (less a thousandth, for a margin), pow rounds to it and
// to no other double. Just below a power of two the units halve; there only an exact value is taken.
inline bool IsCertainlyPow(double nearest, double rest, double slack) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(nearest);
  if ((bits & 0x000FFFFFFFFFFFFFull) == 0) return rest == 0.0;
  const double unit = std::bit_cast<double>(bits & 0x7FF0000000000000ull) * 0x1p-52;
  return std::fabs(rest) <= (0.499 - slack) * unit;
}

// a x b - p exactly, p being a x b rounded, for operands whose products and their halves stay
// normal. Where fma is an instruction it is that; elsewhere a call of the library's fma costs more
// than the product, and Dekker's product of halves (each operand split into two 26-bit parts, whose
// products are exact) gives the same exact error in plain arithmetic, which such a target cannot
// contract into fused steps.
inline double ProductError(double a, double b, double p) {
#ifdef FP_FAST_FMA
  return std::fma(a, b, -p);
#else
  constexpr double kSplitter = 134217729.0;  // 2^27 + 1
  const double sa = kSplitter * a;
  const double aHigh = sa - (sa - a);
  const double aLow = a - aHigh;
  const double sb = kSplitter * b;
  const double bHigh = sb - (sb - b);
  const double bLow = b - bHigh;
  return ((aHigh * bHigh - p) + aHigh * bLow + aLow * bHigh) + aLow * bLow;
#endif
}

// Squares and cubes of a magnitude m in [2^-300, 2^300] as products, where those are certainly the
// runtime's pow: the exact square is hi + lo (lo the product's exact rounding error) and the exact
// cube p + t to far below a unit of it (lo x m is the only rounded term). In that range every such
// product and error is a normal number. False, a few times in a hundred, where pow must decide.
[[gnu::always_inline]] inline bool SquareAsProduct(double m, double* square) {
  const double hi = m * m;
  *square = hi;
  return IsCertainlyPow(hi, ProductError(m, m, hi), PowSlack<2>(m));
}
[[gnu::always_inline]] inline bool CubeAsProduct(double m, double* cube) {
  const double hi = m * m;
  const double lo = ProductError(m, m, hi);
  const double p = hi * m;
  const double t = ProductError(hi, m, p) + lo * m;
  *cube = p + t;
  return IsCertainlyPow(*cube, (p - *cube) + t, PowSlack<3>(m));
}

// The runtime's pow, called whatever the compiler knows of the exponent: a pow of the constant 2
// (as after a test for it) is compiled as the product m x m, which rounds an exact tie to even
// where the runtime's pow may round it the other way ((5 - 1e8)^2 is 9999999000000025, between
// two doubles). The exponent is read back through memory that the compiler does not look into.
inline double RuntimePow(double m, double exponent) {
  volatile double opaque = exponent;
  return std::pow(m, opaque);
}

// The runtime's pow of a magnitude m > 0, squares and cubes as products where those are certainly
// its value.
inline double PowerOfMagnitude(double m, double exponent) {
  if (m >= 0x1p-300 && m <= 0x1p300) {
    double product;
    if (exponent == 2.0 && SquareAsProduct(m, &product)) return product;
    if (exponent == 3.0 && CubeAsProduct(m, &product)) return product;
  }
  return RuntimePow(m, exponent);
}

// The real power of a real base: the runtime's pow for a positive base; for a negative base, whose
// exponent is the whole number `whole` (as typed; `exponent` is what pow is given), |base| to that
// power with the sign of (-1)^whole.
inline double SignedRealPower(double base, double exponent, double whole) {
  const double magnitude = PowerOfMagnitude(std::fabs(base), exponent);
  return base < 0.0 && IsOdd(whole) ? -magnitude : magnitude;
}

// a ^ b for a nonzero real a and a real b of moderate size, b taken as it stands (b twice
// reciprocated, a power as the (1/b)-th root of its base, would move it by a unit, and the power by
// |b ln a| units: 2^1023.9999999999999 to 1.79769313486203e308 from 1.79769313486217e308). With
// |a| = f x 2^e (f in [0.5, 1)), |ln|a|| <= (|e| + 1) ln 2, so |b| (|e| + 1) <= 400 keeps |b| ln|a|
// far below 709 (where the complex power's modulus would overflow). For a positive a, the complex
// power's imaginary part is then exactly 0 and the runtime's pow of a and the exponent is the
// result. A negative a takes the same only with a whole b: its power is real,
// (-a)^b with the sign of (-1)^b, where the polar form's angle b x pi, rounded, would leave a few
// units off in the last place and an imaginary residue that grows with the result. The ranges keep
// a^2, b^2 and the reciprocals normal and finite. False where not shown.
inline bool ModerateRealPower(COMPLEX_STRUCT a, COMPLEX_STRUCT b, COMPLEX_STRUCT* result) {
  if (a.im != 0.0 || b.im != 0.0 || !(a.re != 0.0)) return false;
  if (a.re < 0.0 && !IsWhole(b.re)) return false;
  // e as frexp gives it, from the biased exponent; subnormals and infinities fall outside the range.
  const int e = static_cast<int>((std::bit_cast<std::uint64_t>(a.re) >> 52) & 0x7FF) - 1022;
  const double magnitude = std::fabs(b.re);
  if (e < -500 || e > 500 || !(magnitude >= 0x1p-500) || !(magnitude * (std::abs(e) + 1) <= 400.0)) return false;
  *result = {SignedRealPower(a.re, b.re, b.re), 0.0};
  return true;
}

// a ^ b of nonzero b by the general route, which takes every power the short route above does not
// (and gives the same bits where that one does): infinite or not-a-number parts where the power
// has no double value.
COMPLEX_STRUCT GeneralPower(COMPLEX_STRUCT a, COMPLEX_STRUCT b);

// What ModerateRealPower needs to know of a real exponent b that is known ahead (a constant of a
// compiled formula), worked out once.
struct KnownExponent {
  double exponent = 0.0;  // b
  bool whole = false;     // IsWhole(b)
  bool odd = false;       // IsOdd(b), of a whole b
  // The largest |e| + 1 (at most 501, so |e| <= 500) with |b| (|e| + 1) <= 400 as computed, 0 when
  // |b| is below 2^-500: the product grows with |e|, so the bases taken are those up to it.
  int largestScale = 0;
};

inline KnownExponent KnowExponent(double b) {
  KnownExponent known;
  known.exponent = b;
  known.whole = IsWhole(b);
  known.odd = known.whole && IsOdd(b);
  const double magnitude = std::fabs(b);
  if (!(magnitude >= 0x1p-500)) return known;
  while (known.largestScale < 501 && magnitude * (known.largestScale + 1) <= 400.0) ++known.largestScale;
  return known;
}

// ModerateRealPower({a, 0}, {b, 0}) for the b that `known` describes.
inline bool ModerateRealPowerOfKnown(double a, const KnownExponent& known, double* result) {
  if (!(a != 0.0) || (a < 0.0 && !known.whole)) return false;
  const int e = static_cast<int>((std::bit_cast<std::uint64_t>(a) >> 52) & 0x7FF) - 1022;
  if (std::abs(e) + 1 > known.largestScale) return false;
  const double magnitude = PowerOfMagnitude(std::fabs(a), known.exponent);
  *result = a < 0.0 && known.odd ? -magnitude : magnitude;
  return true;
}

// Pops b (top) and a; false with -1 when the frame holds fewer than two values.
inline bool PopTwo(COMPLEX_STRUCT* stack, int* count, int frameBase, COMPLEX_STRUCT* a, COMPLEX_STRUCT* b) {
  if (!HasOperands(count, frameBase, 2)) return false;
  *b = PopOperand(stack, count);
  *a = PopOperand(stack, count);
  return true;
}

// a + b and a - b as the decimals the operands stand for, part by part (engine/decimal_sum.h).
inline COMPLEX_STRUCT DecimalComplexSum(COMPLEX_STRUCT a, COMPLEX_STRUCT b) {
  return {DecimalSum(a.re, b.re), DecimalSum(a.im, b.im)};
}
inline COMPLEX_STRUCT DecimalComplexDifference(COMPLEX_STRUCT a, COMPLEX_STRUCT b) {
  return {DecimalDifference(a.re, b.re), DecimalDifference(a.im, b.im)};
}

inline void AddOnStack(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  COMPLEX_STRUCT a, b;
  if (!PopTwo(stack, count, frameBase, &a, &b)) return;
  if (PushResult(stack, count, DecimalComplexSum(a, b))) g_LastOperand = b.re;
}

inline void MultiplyOnStack(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  COMPLEX_STRUCT a, b;
  if (!PopTwo(stack, count, frameBase, &a, &b)) return;
  if (PushResult(stack, count, ComplexMul(a, b))) g_LastOperand = b.re;
}

inline void MinusOnStack(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  // A minus sign with a single value in its frame is a negation: -3 reaches here as "3 -". The
  // negation of a real number stays real with a +0 imaginary part: a -0 there would put typed
  // negatives on the other side of the branch cuts (ln(-1) would be -pi i, 3 root (-8) 1 - 1.73i).
  if (g_ErrorCode == 0 && *count - frameBase == 1) {
    const COMPLEX_STRUCT z = PopOperand(stack, count);
    PushResult(stack, count, {-z.re, z.im == 0.0 ? 0.0 : -z.im});
    return;
  }
  COMPLEX_STRUCT a, b;
  if (!PopTwo(stack, count, frameBase, &a, &b)) return;
  if (PushResult(stack, count, DecimalComplexDifference(a, b))) g_LastOperand = b.re;
}

inline void DivideOnStack(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  COMPLEX_STRUCT a, b;
  if (!PopTwo(stack, count, frameBase, &a, &b)) return;
  if (IsComplexZero(b)) {
    g_ErrorCode = -5;  // division by zero
    return;
  }
  if (PushResult(stack, count, ComplexDiv(a, b))) g_LastOperand = b.re;
}
