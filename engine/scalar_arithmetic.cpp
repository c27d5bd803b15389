// Handlers of the arithmetic signs, percent, powers and roots, exponential and logarithms.
#include <cmath>

#include "engine/complex.h"
#include "engine/scalar.h"

namespace {

constexpr int kComplexNotSupported = -54;
constexpr int kDivision = -5;
constexpr int kOutOfRange = -7;

bool IsZero(COMPLEX_STRUCT z) { return z.re == 0.0 && z.im == 0.0; }

// radicand to the power 1/degree. A real radicand, degree and power take the runtime's real pow,
// so 3 root 8 is exactly 2; `testDegree` makes the degree's imaginary part stand in for the
// radicand's in that test. An imaginary residue below 1e-12 is dropped.
COMPLEX_STRUCT PowerOfReciprocal(COMPLEX_STRUCT radicand, COMPLEX_STRUCT degree, bool testDegree) {
  const COMPLEX_STRUCT exponent = ComplexReciprocal(degree);
  COMPLEX_STRUCT r = ComplexPow(radicand, exponent);
  const double tested = testDegree ? degree.im : radicand.im;
  if (r.im == 0.0 && tested == 0.0 && exponent.im == 0.0) r = {std::pow(radicand.re, exponent.re), 0.0};
  if (std::fabs(r.im) < 1e-12) r.im = 0.0;
  return r;
}

// Pops b (top) and a; false with -1 when the frame holds fewer than two values.
bool PopTwo(COMPLEX_STRUCT* stack, int* count, int frameBase, COMPLEX_STRUCT* a, COMPLEX_STRUCT* b) {
  if (!HasOperands(count, frameBase, 2)) return false;
  *b = PopOperand(stack, count);
  *a = PopOperand(stack, count);
  return true;
}

}  // namespace

void HandlePercent(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  if (!HasOperands(count, frameBase, 1)) return;
  const COMPLEX_STRUCT z = PopOperand(stack, count);
  if (z.im != 0.0) {
    g_ErrorCode = kComplexNotSupported;
    return;
  }
  PushResult(stack, count, {z.re * 0.01, 0.0});
}

void HandleAdd(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  COMPLEX_STRUCT a, b;
  if (!PopTwo(stack, count, frameBase, &a, &b)) return;
  PushResult(stack, count, ComplexAdd(a, b));
  g_LastOperand = b.re;
}

void HandleMultiply(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  COMPLEX_STRUCT a, b;
  if (!PopTwo(stack, count, frameBase, &a, &b)) return;
  PushResult(stack, count, ComplexMul(a, b));
  g_LastOperand = b.re;
}

void HandleMinus(COMPLEX_STRUCT* stack, int* count, int frameBase) {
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
  PushResult(stack, count, ComplexSub(a, b));
  g_LastOperand = b.re;
}

void HandleDivide(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  COMPLEX_STRUCT a, b;
  if (!PopTwo(stack, count, frameBase, &a, &b)) return;
  if (IsZero(b)) {
    g_ErrorCode = kDivision;
    return;
  }
  PushResult(stack, count, ComplexDiv(a, b));
  g_LastOperand = b.re;
}

void HandleSqrt(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  ApplyComplexFunction(stack, count, frameBase, ComplexSqrt, -4);
}

// The logarithms report nothing: ln 0 pushes its not-a-number value for the result formatting.
void HandleLn(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  if (!HasOperands(count, frameBase, 1)) return;
  COMPLEX_STRUCT r = ComplexLog(PopOperand(stack, count));
  r.re = RoundTo12Decimals(r.re);
  PushResult(stack, count, r);
}

void HandleLog(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  if (!HasOperands(count, frameBase, 1)) return;
  COMPLEX_STRUCT r = ComplexLog10(PopOperand(stack, count));
  r.re = RoundTo12Decimals(r.re);
  PushResult(stack, count, r);
}

void HandleExp(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  if (!HasOperands(count, frameBase, 1)) return;
  PushResult(stack, count, ComplexExp(PopOperand(stack, count)));
}

void HandlePower(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  COMPLEX_STRUCT a, b;
  if (!PopTwo(stack, count, frameBase, &a, &b)) return;
  if (IsZero(b)) {
    PushResult(stack, count, {1.0, 0.0});  // 0 ^ 0 too
    g_LastOperand = b.re;
    return;
  }
  // Refuses results near or beyond the overflow (and tiny ones alike) before computing them.
  const double size = ComplexAbs(b) * std::log(ComplexAbs(a));
  if (!(size < 305.0)) {
    g_ErrorCode = kOutOfRange;
    return;
  }
  // a ^ b is the (1/b)-th root of a, which gives real powers of real numbers the runtime's pow.
  PushResult(stack, count, PowerOfReciprocal(a, ComplexReciprocal(b), false));
  g_LastOperand = b.re;
}

void HandleRoot(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  COMPLEX_STRUCT a, b;
  if (!PopTwo(stack, count, frameBase, &a, &b)) return;
  PushResult(stack, count, PowerOfReciprocal(b, a, false));
  g_LastOperand = a.re;
}

void HandleIroot(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  COMPLEX_STRUCT a, b;
  if (!PopTwo(stack, count, frameBase, &a, &b)) return;
  PushResult(stack, count, PowerOfReciprocal(a, b, true));
  g_LastOperand = b.re;
}

void HandleIexp(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  COMPLEX_STRUCT a, b;
  if (!PopTwo(stack, count, frameBase, &a, &b)) return;
  PushResult(stack, count, ComplexMul(a, ComplexPow({10.0, 0.0}, b)));
  g_LastOperand = b.re;
}
