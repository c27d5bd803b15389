// Handlers of the arithmetic signs, percent, powers and roots, exponential and logarithms.
#include <cmath>

#include "engine/complex.h"
#include "engine/scalar.h"
#include "engine/scalar_arithmetic_inline.h"

namespace {

constexpr int kComplexNotSupported = -54;

// A power's part that is rounding residue beside the other part, below 1e-12 of it, is dropped:
// (-4)^0.5 is 2i, without the 1.2e-16 that cos(pi/2) rounded leaves, and i^2 is -1. Only relative
// to the other part: a tiny power, (-10)^(-20.5) = -3.16e-21i, is no residue.
COMPLEX_STRUCT WithoutResidue(COMPLEX_STRUCT r) {
  if (std::fabs(r.im) < 1e-12 * std::fabs(r.re)) r.im = 0.0;
  if (std::fabs(r.re) < 1e-12 * std::fabs(r.im)) r.re = 0.0;
  return r;
}

// The power of a zero or non-finite base, or by a non-finite exponent, by the logarithm's formula
// as it stands; a real base, exponent and power take the runtime's real pow. A negligible part is
// dropped.
COMPLEX_STRUCT PowerAsItStands(COMPLEX_STRUCT radicand, COMPLEX_STRUCT exponent) {
  COMPLEX_STRUCT r = ComplexPow(radicand, exponent);
  // A zero imaginary part of a negative radicand's power is an underflow: its real pow has no value.
  if (r.im == 0.0 && radicand.im == 0.0 && exponent.im == 0.0 && !(radicand.re < 0.0)) {
    r = {std::pow(radicand.re, exponent.re), 0.0};
  }
  return WithoutResidue(r);
}

}  // namespace

// A real power of a positive base, and a whole one of a negative base, is the
// runtime's real pow at any size: it overflows and underflows exactly where the value does. Every
// other power goes by the principal logarithm, within a few units of its true value at any size of
// the exponent (repeated squaring would double each rounding at every step); 0 and infinities by the
// logarithm's formula as it stands (0 to any power is 0, or the real pow's infinity for a negative
// real exponent).
COMPLEX_STRUCT GeneralPower(COMPLEX_STRUCT a, COMPLEX_STRUCT b) {
  if (IsComplexZero(a) || !IsFiniteComplex(a) || !IsFiniteComplex(b)) return PowerAsItStands(a, b);
  if (a.im == 0.0 && b.im == 0.0 && (a.re > 0.0 || IsWhole(b.re))) return {SignedRealPower(a.re, b.re, b.re), 0.0};
  return WithoutResidue(PrincipalPower(a, b));
}

void HandlePercent(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  if (!HasOperands(count, frameBase, 1)) return;
  const COMPLEX_STRUCT z = PopOperand(stack, count);
  if (z.im != 0.0) {
    g_ErrorCode = kComplexNotSupported;
    return;
  }
  PushResult(stack, count, {z.re * 0.01, 0.0});
}

void HandleAdd(COMPLEX_STRUCT* stack, int* count, int frameBase) { AddOnStack(stack, count, frameBase); }
void HandleMultiply(COMPLEX_STRUCT* stack, int* count, int frameBase) { MultiplyOnStack(stack, count, frameBase); }
void HandleMinus(COMPLEX_STRUCT* stack, int* count, int frameBase) { MinusOnStack(stack, count, frameBase); }
void HandleDivide(COMPLEX_STRUCT* stack, int* count, int frameBase) { DivideOnStack(stack, count, frameBase); }

void HandleSqrt(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  ApplyComplexFunction(stack, count, frameBase, ComplexSqrt, -4);
}

// The logarithms report nothing: ln 0 pushes its not-a-number value for the result formatting.
void HandleLn(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  if (!HasOperands(count, frameBase, 1)) return;
  PushResult(stack, count, ComplexLog(PopOperand(stack, count)));
}

// The real part of a real argument's logarithm is the runtime's log10, exact at the powers of ten
// (ln 1000 / ln 10 is one unit below 3).
void HandleLog(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  if (!HasOperands(count, frameBase, 1)) return;
  const COMPLEX_STRUCT z = PopOperand(stack, count);
  COMPLEX_STRUCT r = ComplexLog10(z);
  if (z.im == 0.0 && z.re != 0.0 && std::isfinite(z.re)) r.re = std::log10(std::fabs(z.re));
  PushResult(stack, count, r);
}

void HandleExp(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  if (!HasOperands(count, frameBase, 1)) return;
  PushResult(stack, count, ComplexExp(PopOperand(stack, count)));
}

void HandlePower(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  COMPLEX_STRUCT a, b;
  if (!PopTwo(stack, count, frameBase, &a, &b)) return;
  if (IsComplexZero(b)) {
    PushResult(stack, count, {1.0, 0.0});  // 0 ^ 0 too
    g_LastOperand = b.re;
    return;
  }
  COMPLEX_STRUCT r;
  if (!ModerateRealPower(a, b, &r)) {
    r = GeneralPower(a, b);
    // Only a result that overflows (or has no value) is refused; one that underflows is 0, or a
    // number too small for its full precision, as any other operation gives it.
    if (!IsFiniteComplex(r)) {
      g_ErrorCode = OUT_OF_RANGE_ERROR;
      return;
    }
  }
  if (PushResult(stack, count, r)) g_LastOperand = b.re;
}

namespace {

// A root is the power of the radicand by the degree's reciprocal, by the one rule of "^": a real
// radicand and exponent take the runtime's pow (3 root 8 is exactly 2), and every other root the
// principal power, exact in its angle: the degree 2^-40 gives (-1)^(2^40) = 1, where the angle
// 2^40 pi rounded would leave -0.00013i. A real degree's reciprocal is the quotient 1 / n, rounded
// once (1/n^2 times n would round twice, and the root move by the exponent's error times ln x).
//
// An odd whole degree of a negative real radicand gives the real root, as on a hand calculator: the
// negative of the root of its magnitude (3 root -8 is -2, exactly as 3 root 8 is 2). Even and
// fractional degrees keep the principal root.
COMPLEX_STRUCT RootOf(COMPLEX_STRUCT radicand, COMPLEX_STRUCT degree) {
  if (radicand.im == 0.0 && degree.im == 0.0 && radicand.re < 0.0 && std::isfinite(degree.re) &&
      IsWhole(degree.re) && IsOdd(degree.re)) {
    const COMPLEX_STRUCT magnitude = RootOf({-radicand.re, 0.0}, degree);
    return {-magnitude.re, magnitude.im};
  }
  const COMPLEX_STRUCT exponent = degree.im == 0.0 ? COMPLEX_STRUCT{1.0 / degree.re, 0.0} : ComplexReciprocal(degree);
  return GeneralPower(radicand, exponent);
}

}  // namespace

void HandleRoot(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  COMPLEX_STRUCT a, b;
  if (!PopTwo(stack, count, frameBase, &a, &b)) return;
  if (PushResult(stack, count, RootOf(b, a))) g_LastOperand = a.re;
}

void HandleIroot(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  COMPLEX_STRUCT a, b;
  if (!PopTwo(stack, count, frameBase, &a, &b)) return;
  if (PushResult(stack, count, RootOf(a, b))) g_LastOperand = b.re;
}

// a x 10^b with the power held apart from its power of two until the product is formed: 1e300 x
// 10^-600 is 1e-300 and 1e-300 x 10^400 is 1e100, though 10^-600 alone is 0 and 10^400 beyond the
// doubles. Only a product without a finite value is refused.
void HandleIexp(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  COMPLEX_STRUCT a, b;
  if (!PopTwo(stack, count, frameBase, &a, &b)) return;
  const COMPLEX_STRUCT r = IsFiniteComplex(a) && IsFiniteComplex(b) ? PrincipalPowerTimes(a, {10.0, 0.0}, b)
                                                                    : COMPLEX_STRUCT{NAN, NAN};
  if (!IsFiniteComplex(r)) {
    g_ErrorCode = OUT_OF_RANGE_ERROR;
    return;
  }
  if (PushResult(stack, count, r)) g_LastOperand = b.re;
}
