// Inside the engine: the scalar stack machine's operator table, its handlers, and the integer
// routines behind the bit operators and the integer special functions. Callers outside engine/
// use EvaluateComplex and EvaluateComplexCached of engine/engine.h.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/engine.h"

// ---- Operator table (scalar_operator_table.cpp) ----------------------------------------------

constexpr int SCALAR_STACK_SIZE = 1024;

// A handler applies one operator to a value stack of SCALAR_STACK_SIZE entries holding *count
// values. Only the values above frameBase (the count below the innermost open parenthesis, 0
// outside every parenthesis) are its operands. It pops its operands from the top and pushes its
// result, or sets g_ErrorCode (the stack is then not used again); too few operands are -1.
// While g_ErrorCode is set a handler does nothing.
using ScalarOperatorHandler = void (*)(COMPLEX_STRUCT* stack, int* count, int frameBase);

struct OPERATOR_STRUCT {
  const wchar_t* name;  // the token that selects the entry: lower case, or an operator sign
  ScalarOperatorHandler handler;
};

constexpr int SCALAR_OPERATOR_COUNT = 50;
extern const OPERATOR_STRUCT g_ScalarOperatorTable[SCALAR_OPERATOR_COUNT];

// The entry whose name equals `name` exactly (case-sensitive), or null. A match also records the
// name in g_LastOperatorName; no match leaves it alone.
const OPERATOR_STRUCT* FindScalarOperator(const wchar_t* name);
// The entry named by the first `length` characters of `name`, or null; records nothing, so an
// evaluator that looks up many tokens records only the last operator it applied.
const OPERATOR_STRUCT* LookupScalarOperator(const wchar_t* name, std::size_t length);
// Records an entry's name in g_LastOperatorName, as a match of FindScalarOperator does.
void RecordLastOperator(const OPERATOR_STRUCT* entry);

// ---- Handlers, in table order --------------------------------------------------------------

// Arithmetic, powers and logarithms (scalar_arithmetic.cpp).
void HandlePercent(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandleAdd(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandleMultiply(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandleMinus(COMPLEX_STRUCT* stack, int* count, int frameBase);  // negation with one operand
void HandleDivide(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandleSqrt(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandleLn(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandleLog(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandlePower(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandleExp(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandleRoot(COMPLEX_STRUCT* stack, int* count, int frameBase);   // degree left: 3 root 8
void HandleIroot(COMPLEX_STRUCT* stack, int* count, int frameBase);  // degree right: 8 iroot 3
void HandleIexp(COMPLEX_STRUCT* stack, int* count, int frameBase);   // a x 10^b

// Trigonometric functions and their inverses, in the angle unit g_AngleMode (scalar_trig.cpp).
void HandleSin(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandleAsin(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandleAcos(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandleCos(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandleTan(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandleAtan(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandleCtan(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandleAcot(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandleSec(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandleCsc(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandleAsec(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandleAcsc(COMPLEX_STRUCT* stack, int* count, int frameBase);

// Values of a real angle x in the unit g_AngleMode (real_trig.cpp): what HandleSin, HandleCos,
// HandleTan, HandleCtan, HandleSec and HandleCsc push as the real part for a real argument; not a
// number at a pole, where the handler sets its error. Degrees and grads are reduced to an eighth of
// a turn exactly, and a value that is 0, +-1/2 or +-1 within the rounding of x is exactly that.
double RealSin(double x);
double RealCos(double x);
double RealTan(double x);
double RealCot(double x);
double RealSec(double x);
double RealCsc(double x);
// RealSin(x) and RealCos(x) from one reduction and the runtime's sincos, bit for bit the same.
void RealSinCos(double x, double* sine, double* cosine);
// An angle in the unit g_AngleMode, in radians.
double AngleInRadians(double angle);
// The same, less whole turns first (exactly, in degrees and grads; radians are taken as they stand).
double TurnReducedRadians(double angle);
// An angle in radians, in the unit g_AngleMode.
double RadiansInUnit(double radians);

// Hyperbolic functions and their inverses (scalar_hyperbolic.cpp).
void HandleSinh(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandleAsinh(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandleAcosh(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandleAtanh(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandleAcoth(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandleCosh(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandleTanh(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandleCtanh(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandleSech(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandleCsch(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandleAsech(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandleAcsch(COMPLEX_STRUCT* stack, int* count, int frameBase);

// Integer operators: factorial, bit logic, remainder, shifts and rotations within g_WordSize
// (scalar_bits.cpp). An operand with an imaginary part is -54.
void HandleFactorial(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandleAnd(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandleOr(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandleNand(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandleNor(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandleXor(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandleMod(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandleShl(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandleShr(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandleRtl(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandleRtr(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandleNot(COMPLEX_STRUCT* stack, int* count, int frameBase);
void HandleCpl(COMPLEX_STRUCT* stack, int* count, int frameBase);

// ---- Shared steps of the handlers (scalar_operands.cpp) --------------------------------------

// True when at least `needed` operands lie above frameBase; else sets -1. False, changing
// nothing, while g_ErrorCode is already set.
// Defined here so that every handler's checks and stack moves compile inline.
inline bool HasOperands(const int* count, int frameBase, int needed) {
  // While an error stands nothing is applied, so the first error is the one that stays.
  if (g_ErrorCode != 0) return false;
  if (*count - frameBase >= needed) return true;
  g_ErrorCode = -1;
  return false;
}
inline COMPLEX_STRUCT PopOperand(COMPLEX_STRUCT* stack, int* count) { return stack[--*count]; }
inline bool HasInfinitePart(COMPLEX_STRUCT v) { return std::isinf(v.re) || std::isinf(v.im); }
// Pushes a handler's result; an infinite part is an overflow, refused with -7 ("Out of range
// error") like every other result out of range, instead of an infinity pushed with no error. True
// when pushed.
inline bool PushResult(COMPLEX_STRUCT* stack, int* count, COMPLEX_STRUCT value) {
  if (HasInfinitePart(value)) {
    g_ErrorCode = OUT_OF_RANGE_ERROR;
    return false;
  }
  stack[(*count)++] = value;
  return true;
}
// Pushes f(z) of the top entry, or sets `errorCode` when a part of the result is not a number.
void ApplyComplexFunction(COMPLEX_STRUCT* stack, int* count, int frameBase, COMPLEX_STRUCT (*f)(COMPLEX_STRUCT),
                          int errorCode);
// The value of a token that starts like a number (a digit, ".", "-" or "+") and is one whole:
// what wcstod reads when it reads the entire token; false for any other token, such as "inf" or
// "nan", which stay names.
bool ReadNumberToken(const wchar_t* token, double* value);
// v rounded to `places` decimals exactly as printing it with "%.*f" and reading the text back
// does (halves to even), without the text for 0 to 15 places.
double RoundToDecimalPlaces(double v, int places);

// ---- Integer routines (scalar_integer.cpp) --------------------------------------------------
//
// A value outside an integer type's range wraps as two's complement modulo 2^32 (2^64), after
// truncation toward zero, as the tokenizer does for base-n literals of 2^31 and more; a value
// that is not finite converts to 0. Nothing here converts a double by a plain cast.

std::uint32_t WrapToUint32(double v);
std::int32_t WrapToInt32(double v);
std::int64_t WrapToInt64(double v);
// Whole numbers that survive a round trip through a signed 32-bit (64-bit) integer.
bool IsWholeInt32(double v);
bool IsWholeInt64(double v);
// The word of the bit operators: 8, 16 or 32 bits by g_WordSize (any other value counts as 32).
int WordBits();
std::uint32_t WordMask();

// Remainder of the truncating division; b = 0 sets -5 and gives 0.
std::int64_t IntegerRemainder(std::int64_t a, std::int64_t b);
// a mod b for whole 32-bit numbers (else -53): the remainder of the truncating division, with
// the sign of a; b = 0 sets -5.
double ModuloChecked(double a, double b);
// Greatest common divisor; gcd(0, b) = b, gcd(a, 0) = a.
std::uint32_t Gcd(std::uint32_t a, std::uint32_t b);
// a x b / gcd in floating point (lcm of 0 and 0 is not a number); negative values enter the
// divisor as their 32-bit patterns.
double Lcm(std::int32_t a, std::int32_t b);
// F(n): 0 for n = 0, then 1, 1, 2, 3, 5, ... in floating point.
double Fibonacci(double n);
// -53 for a negative or non-whole n, -7 from 1477 on (F(1476) is the last below the overflow).
double FibonacciChecked(double n);
// One-bit rotations of x masked to the word.
std::uint32_t RotateRightOnce(std::uint32_t x);
std::uint32_t RotateLeftOnce(std::uint32_t x);
// Rotation of x masked to the word by n modulo the word size, so a negative count rotates the
// other way; x and n must be whole 64-bit numbers, else -53.
double RotateRight(double x, double n);
double RotateLeft(double x, double n);
// Shifts of x masked to the word by the low 8 bits of n (32 or more gives 0); right shifts are
// logical. x and n must be whole 64-bit numbers, else -53.
double ShiftLeft(double x, double n);
double ShiftRight(double x, double n);

// ---- Postfix cache (scalar_evaluator.cpp) ----------------------------------------------------

// The compiled (postfix) form of the text that g_BoundExpression pointed to when it was compiled.
extern wchar_t g_CachedPostfix[EXPRESSION_BUFFER_SIZE];
// How many texts EvaluateComplexCached has compiled: lets tests and benchmarks see the cache work.
extern int g_CachedCompileCount;
