// Steps every scalar handler shares: operand checks, stack moves, the not-a-number test and the
// 12-decimal rounding.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/scalar.h"

bool HasOperands(const int* count, int frameBase, int needed) {
  // While an error stands nothing is applied, so the first error is the one that stays.
  if (g_ErrorCode != 0) return false;
  if (*count - frameBase >= needed) return true;
  g_ErrorCode = -1;
  return false;
}

COMPLEX_STRUCT PopOperand(COMPLEX_STRUCT* stack, int* count) { return stack[--*count]; }

void PushResult(COMPLEX_STRUCT* stack, int* count, COMPLEX_STRUCT value) { stack[(*count)++] = value; }

void ApplyComplexFunction(COMPLEX_STRUCT* stack, int* count, int frameBase, COMPLEX_STRUCT (*f)(COMPLEX_STRUCT),
                          int errorCode) {
  if (!HasOperands(count, frameBase, 1)) return;
  const COMPLEX_STRUCT r = f(PopOperand(stack, count));
  if (std::isnan(r.re) || std::isnan(r.im)) {
    g_ErrorCode = errorCode;
    return;
  }
  PushResult(stack, count, r);
}

double RoundTo12Decimals(double v) {
  // Printing with twelve decimals and reading back is an exact decimal rounding; the largest
  // double needs 309 integer digits, sign, point and decimals.
  char text[400];
  std::snprintf(text, sizeof text, "%.12f", v);
  return std::strtod(text, nullptr);
}
