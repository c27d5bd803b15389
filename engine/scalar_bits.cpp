// Handlers of the integer operators: factorial, bit logic, remainder, shifts and rotations.
// Their operands must be real (-54); words are 8, 16 or 32 bits by g_WordSize.
#include <cstdint>

#include "engine/scalar.h"

namespace {

constexpr int kComplexNotSupported = -54;
constexpr int kNotWhole = -53;

bool PopRealOperand(COMPLEX_STRUCT* stack, int* count, int frameBase, double* x) {
  if (!HasOperands(count, frameBase, 1)) return false;
  const COMPLEX_STRUCT z = PopOperand(stack, count);
  if (z.im != 0.0) {
    g_ErrorCode = kComplexNotSupported;
    return false;
  }
  *x = z.re;
  return true;
}

// Pops b (top) and a, both real.
bool PopRealOperands(COMPLEX_STRUCT* stack, int* count, int frameBase, double* a, double* b) {
  if (!HasOperands(count, frameBase, 2)) return false;
  const COMPLEX_STRUCT right = PopOperand(stack, count);
  const COMPLEX_STRUCT left = PopOperand(stack, count);
  if (left.im != 0.0 || right.im != 0.0) {
    g_ErrorCode = kComplexNotSupported;
    return false;
  }
  *a = left.re;
  *b = right.re;
  return true;
}

void PushReal(COMPLEX_STRUCT* stack, int* count, double value) { PushResult(stack, count, {value, 0.0}); }

// Pushes op(a, b) of two real operands unless `op` set an error; records b as the last operand.
void ApplyBinaryInteger(COMPLEX_STRUCT* stack, int* count, int frameBase, double (*op)(double, double)) {
  double a, b;
  if (!PopRealOperands(stack, count, frameBase, &a, &b)) return;
  const double r = op(a, b);
  if (g_ErrorCode != 0) return;
  PushReal(stack, count, r);
  g_LastOperand = b;
}

bool CheckWhole32(double a, double b) {
  if (IsWholeInt32(a) && IsWholeInt32(b)) return true;
  g_ErrorCode = kNotWhole;
  return false;
}

// AND, OR and XOR work on signed 32-bit integers and are not reduced to the word.
double And(double a, double b) {
  if (!CheckWhole32(a, b)) return 0.0;
  return static_cast<double>(WrapToInt32(a) & WrapToInt32(b));
}
double Or(double a, double b) {
  if (!CheckWhole32(a, b)) return 0.0;
  return static_cast<double>(WrapToInt32(a) | WrapToInt32(b));
}
double Xor(double a, double b) {
  if (!CheckWhole32(a, b)) return 0.0;
  return static_cast<double>(WrapToInt32(a) ^ WrapToInt32(b));
}
// NAND and NOR complement within the word; NAND accepts any whole 64-bit operand, NOR 32-bit ones.
double Nand(double a, double b) {
  if (!IsWholeInt64(a) || !IsWholeInt64(b)) {
    g_ErrorCode = kNotWhole;
    return 0.0;
  }
  return static_cast<double>(~(WrapToUint32(a) & WrapToUint32(b)) & WordMask());
}
double Nor(double a, double b) {
  if (!CheckWhole32(a, b)) return 0.0;
  return static_cast<double>(~(WrapToUint32(a) | WrapToUint32(b)) & WordMask());
}

}  // namespace

void HandleFactorial(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  double x;
  if (!PopRealOperand(stack, count, frameBase, &x)) return;
  if (!IsWholeInt32(x)) {
    g_ErrorCode = kNotWhole;
    return;
  }
  // 170! is the last factorial below the overflow.
  if (x < 0 || x > 170) {
    g_ErrorCode = OUT_OF_RANGE_ERROR;
    return;
  }
  double product = 1.0;
  for (int k = 2; k <= static_cast<int>(x); ++k) product *= k;
  PushReal(stack, count, product);
}

void HandleAnd(COMPLEX_STRUCT* s, int* n, int base) { ApplyBinaryInteger(s, n, base, And); }
void HandleOr(COMPLEX_STRUCT* s, int* n, int base) { ApplyBinaryInteger(s, n, base, Or); }
void HandleXor(COMPLEX_STRUCT* s, int* n, int base) { ApplyBinaryInteger(s, n, base, Xor); }
void HandleNand(COMPLEX_STRUCT* s, int* n, int base) { ApplyBinaryInteger(s, n, base, Nand); }
void HandleNor(COMPLEX_STRUCT* s, int* n, int base) { ApplyBinaryInteger(s, n, base, Nor); }
void HandleMod(COMPLEX_STRUCT* s, int* n, int base) { ApplyBinaryInteger(s, n, base, ModuloChecked); }
void HandleShl(COMPLEX_STRUCT* s, int* n, int base) { ApplyBinaryInteger(s, n, base, ShiftLeft); }
void HandleShr(COMPLEX_STRUCT* s, int* n, int base) { ApplyBinaryInteger(s, n, base, ShiftRight); }
void HandleRtl(COMPLEX_STRUCT* s, int* n, int base) { ApplyBinaryInteger(s, n, base, RotateLeft); }
void HandleRtr(COMPLEX_STRUCT* s, int* n, int base) { ApplyBinaryInteger(s, n, base, RotateRight); }

// One's complement within the word: 5 not is 250 in an 8-bit word.
void HandleNot(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  double x;
  if (!PopRealOperand(stack, count, frameBase, &x)) return;
  PushReal(stack, count, static_cast<double>(~WrapToUint32(x) & WordMask()));
}

// Two's complement (negation) within the word: 5 cpl is 251 in an 8-bit word.
void HandleCpl(COMPLEX_STRUCT* stack, int* count, int frameBase) {
  double x;
  if (!PopRealOperand(stack, count, frameBase, &x)) return;
  PushReal(stack, count, static_cast<double>((0u - WrapToUint32(x)) & WordMask()));
}
