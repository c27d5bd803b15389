// Inside the engine: complex arithmetic and the elementary, trigonometric and hyperbolic functions
// over COMPLEX_STRUCT, with their inverses. A real number is a complex number with imaginary part 0.
//
// Every function is pure and never touches g_ErrorCode: a value outside a function's domain comes
// back with a not-a-number part, which the operator handlers turn into that function's error code.
// The formulas are kept step for step (a square of a complex value is ComplexPow with exponent 2,
// not a product): the last digits of results, and which side of a branch cut a value lands on,
// depend on those steps.
#pragma once

#include <cmath>
#include <limits>

#include "engine/engine.h"

constexpr double COMPLEX_PI = 3.141592653589793;
constexpr double COMPLEX_HALF_PI = 1.5707963267948966;
constexpr double COMPLEX_LN2 = 0.6931471805599453;  // ln 2, the double nearest it

// ---- Basic operations (complex_arithmetic.cpp and complex_power.cpp; the arithmetic inline, as the
// handlers' hot steps)

// 1 for positive infinity, -1 for negative infinity, else 0.
int InfinitySign(double x);
// ln(1 + x) with the rounding of 1 + x compensated.
double Log1p(double x);
// sqrt(x*x + y*y), unscaled (overflows for parts beyond about 1e154).
inline double ComplexAbs(COMPLEX_STRUCT z) { return std::sqrt(z.re * z.re + z.im * z.im); }
// atan2(y, x); 0 for 0.
double ComplexArg(COMPLEX_STRUCT z);
// Both parts finite: neither infinite nor not a number.
inline bool IsFiniteComplex(COMPLEX_STRUCT z) { return std::isfinite(z.re) && std::isfinite(z.im); }
inline COMPLEX_STRUCT ComplexAdd(COMPLEX_STRUCT a, COMPLEX_STRUCT b) { return {a.re + b.re, a.im + b.im}; }
inline COMPLEX_STRUCT ComplexSub(COMPLEX_STRUCT a, COMPLEX_STRUCT b) { return {a.re - b.re, a.im - b.im}; }
inline COMPLEX_STRUCT ComplexMul(COMPLEX_STRUCT a, COMPLEX_STRUCT b) {
  return {a.re * b.re - a.im * b.im, a.im * b.re + a.re * b.im};
}
// Whether a divisor whose larger part has the magnitude m is taken as it stands: the squares of its
// parts, their sum and its reciprocal are then normal numbers.
inline bool InPlainReciprocalRange(double m) { return (m >= 0x1p-511) & (m < 0x1p510); }
// Whether 1/z and a/z are worked out as they stand. Beyond the plain range (up to the largest
// double) z is first scaled by a power of two, which gives the same digits without the squares
// overflowing to 1/z = 0 or underflowing to not a number. Zero, infinite and not-a-number parts
// are taken as they stand.
inline bool HasPlainReciprocal(COMPLEX_STRUCT z) {
  const double p = std::fabs(z.re);
  const double q = std::fabs(z.im);
  const double m = p > q ? p : q;
  if (InPlainReciprocalRange(m)) return true;
  return !(m > 0.0 && m <= std::numeric_limits<double>::max()) || std::isnan(z.re);
}
// 1/z; 0 gives not-a-number parts.
// Kept out of line: inlined, the compiler may move the negation into the product, which keeps
// every number but can flip the sign bit of a not-a-number result.
COMPLEX_STRUCT ComplexReciprocal(COMPLEX_STRUCT z);
// a / b where the plain product below does not give it: a divisor outside the plain range, or a
// product whose steps overflowed although the quotient may not. Both operands are scaled by
// powers of two, so the digits are those of the plain steps, rounded once more only where the
// quotient itself is subnormal.
COMPLEX_STRUCT ScaledQuotient(COMPLEX_STRUCT a, COMPLEX_STRUCT b);
// Whether b divides part by part: a finite nonzero real number.
inline bool IsRealDivisor(COMPLEX_STRUCT b) { return b.im == 0.0 && b.re != 0.0 && std::isfinite(b.re); }
// a / b for a real divisor b: each part one correctly rounded quotient (a x (1/b) rounds twice,
// and 0.3 / 0.3 would not be 1). A real quotient stays real with a +0 imaginary part, as a
// negation does: a -0 there would put it on the other side of the branch cuts.
inline COMPLEX_STRUCT QuotientByReal(COMPLEX_STRUCT a, double b) {
  return {a.re / b, a.im == 0.0 ? 0.0 : a.im / b};
}
// a / b: by a real divisor part by part, otherwise a times the reciprocal of b.
inline COMPLEX_STRUCT ComplexDiv(COMPLEX_STRUCT a, COMPLEX_STRUCT b) {
  if (IsRealDivisor(b)) return QuotientByReal(a, b.re);
  if (!HasPlainReciprocal(b)) return ScaledQuotient(a, b);
  const COMPLEX_STRUCT q = ComplexMul(a, ComplexReciprocal(b));
  if (IsFiniteComplex(q)) return q;
  return ScaledQuotient(a, b);
}
// ln|z| without overflowing the square; not a number for 0.
double ComplexLogAbs(COMPLEX_STRUCT z);
// Principal logarithm (ln|z|, arg z).
COMPLEX_STRUCT ComplexLog(COMPLEX_STRUCT z);
COMPLEX_STRUCT ComplexLog10(COMPLEX_STRUCT z);
// factor x e^t, finite wherever the product is: beyond t = 709.78 e^t overflows while a factor
// below 1 may keep the product within the doubles (e^(709.9 + i) is 1.0e308 + 1.6e308i).
double TimesExp(double factor, double t);
COMPLEX_STRUCT ComplexExp(COMPLEX_STRUCT z);
// z to the power w by the principal logarithm; 0 to any power (0 included) is 0.
COMPLEX_STRUCT ComplexPow(COMPLEX_STRUCT z, COMPLEX_STRUCT w);
// a ^ b by the principal logarithm for a finite nonzero a and a finite b, within a few units in the
// last place of the true power of those doubles at any size of b (complex_power.cpp says how): the
// angle b log a is reduced exactly, 2^(1e300 i) has modulus 1. On an axis arg a is a whole number
// of quarter turns that a real b turns by exactly: i^n is exactly 1, i, -1 or -i for any whole n,
// and i^(1e15 + 0.5) is i^0.5. A part overflows or underflows only where its value does.
COMPLEX_STRUCT PrincipalPower(COMPLEX_STRUCT a, COMPLEX_STRUCT b);
// factor x a ^ b for a finite nonzero a and a finite b, the power as PrincipalPower takes it, held
// apart from its power of two until the end: 1e300 x 10^-600 is 1e-300, though 10^-600 alone is 0.
COMPLEX_STRUCT PrincipalPowerTimes(COMPLEX_STRUCT factor, COMPLEX_STRUCT a, COMPLEX_STRUCT b);
// Principal square root, with the imaginary part's sign kept for negative real parts.
COMPLEX_STRUCT ComplexSqrt(COMPLEX_STRUCT z);

// ---- Trigonometric and hyperbolic functions (complex_trig.cpp), arguments in radians --------

COMPLEX_STRUCT ComplexSin(COMPLEX_STRUCT z);
COMPLEX_STRUCT ComplexCos(COMPLEX_STRUCT z);
COMPLEX_STRUCT ComplexTan(COMPLEX_STRUCT z);
COMPLEX_STRUCT ComplexCot(COMPLEX_STRUCT z);
COMPLEX_STRUCT ComplexSec(COMPLEX_STRUCT z);
COMPLEX_STRUCT ComplexCsc(COMPLEX_STRUCT z);
COMPLEX_STRUCT ComplexSinh(COMPLEX_STRUCT z);
COMPLEX_STRUCT ComplexCosh(COMPLEX_STRUCT z);
COMPLEX_STRUCT ComplexTanh(COMPLEX_STRUCT z);
COMPLEX_STRUCT ComplexCoth(COMPLEX_STRUCT z);
COMPLEX_STRUCT ComplexSech(COMPLEX_STRUCT z);
COMPLEX_STRUCT ComplexCsch(COMPLEX_STRUCT z);

// ---- Inverse functions (complex_inverse.cpp), results in radians ---------------------------

// Clears the parts that are rounding residue relative to the size of z (asin 1 is exactly pi/2).
COMPLEX_STRUCT SnapTinyParts(COMPLEX_STRUCT z);
COMPLEX_STRUCT ComplexAsin(COMPLEX_STRUCT z);
COMPLEX_STRUCT ComplexAcos(COMPLEX_STRUCT z);
COMPLEX_STRUCT ComplexAtan(COMPLEX_STRUCT z);
COMPLEX_STRUCT ComplexAcot(COMPLEX_STRUCT z);
COMPLEX_STRUCT ComplexAsinh(COMPLEX_STRUCT z);
COMPLEX_STRUCT ComplexAcosh(COMPLEX_STRUCT z);
COMPLEX_STRUCT ComplexAtanh(COMPLEX_STRUCT z);
COMPLEX_STRUCT ComplexAcoth(COMPLEX_STRUCT z);
COMPLEX_STRUCT ComplexAsec(COMPLEX_STRUCT z);
COMPLEX_STRUCT ComplexAcsc(COMPLEX_STRUCT z);
COMPLEX_STRUCT ComplexAsech(COMPLEX_STRUCT z);
COMPLEX_STRUCT ComplexAcsch(COMPLEX_STRUCT z);

// The same functions at a real argument x (complex_inverse_real.cpp): real in the real domain,
// the principal complex value outside it, not-a-number parts where the function has no value.
// Used by the functions above for every real argument that none of their large-argument cases
// takes.
COMPLEX_STRUCT RealAxisAsin(double x);
COMPLEX_STRUCT RealAxisAcos(double x);
COMPLEX_STRUCT RealAxisAtan(double x);
COMPLEX_STRUCT RealAxisAcot(double x);
COMPLEX_STRUCT RealAxisAsec(double x);
COMPLEX_STRUCT RealAxisAcsc(double x);
COMPLEX_STRUCT RealAxisAsinh(double x);
COMPLEX_STRUCT RealAxisAcosh(double x);
COMPLEX_STRUCT RealAxisAtanh(double x);
COMPLEX_STRUCT RealAxisAcoth(double x);
COMPLEX_STRUCT RealAxisAsech(double x);
COMPLEX_STRUCT RealAxisAcsch(double x);
