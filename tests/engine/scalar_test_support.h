// Case tables for the scalar evaluator: an expression with its angle unit, word size and radix,
// and the value or error code it must give.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <span>

#include "engine/scalar.h"

namespace scalar_test {

constexpr int DEG = ANGLE_DEG;
constexpr int RAD = ANGLE_RAD;
constexpr int GRAD = ANGLE_GRAD;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Case {
  const char* what;
  const wchar_t* text;
  int angle;
  int word;
  int radix;
  double re;
  double im;
  int error;             // 0: the value is expected
  double tolerance = 0;  // 0: bit-exact (NaN expects NaN); else relative to the value's size
  bool eachPart = false;  // the tolerance relative to each part's own size: a small part is held too
};

// Shorthands for rows: a value, a value within a relative tolerance, an error.
inline Case Value(const char* what, const wchar_t* text, double re, double im = 0, int angle = DEG, int word = 8,
                  int radix = 10) {
  return {what, text, angle, word, radix, re, im, 0};
}
inline Case Near(const char* what, const wchar_t* text, double re, double im, int angle = DEG, double tolerance = 5e-15) {
  return {what, text, angle, 8, 10, re, im, 0, tolerance};
}
inline Case Error(const char* what, const wchar_t* text, int error, int angle = DEG, int word = 8, int radix = 10) {
  return {what, text, angle, word, radix, 0, 0, error};
}

inline void ExpectPart(double actual, double expected, double tolerance, double size, const Case& c) {
  if (std::isnan(expected)) {
    EXPECT_TRUE(std::isnan(actual)) << c.what;
  } else if (tolerance == 0) {
    EXPECT_EQ(actual, expected) << c.what;
  } else {
    EXPECT_NEAR(actual, expected, tolerance * size) << c.what;
  }
}

// Runs each row from a cleared error state: on an error the result must be 0 + 0i and the done
// flag untouched.
inline void ExpectCases(std::span<const Case> cases) {
  for (const Case& c : cases) {
    ClearCalcError();
    g_AngleMode = c.angle;
    g_WordSize = c.word;
    COMPLEX_STRUCT result{99, 99};
    int done = 7;
    const COMPLEX_STRUCT returned = EvaluateComplex(&result, c.text, &done, nullptr, 0.0, c.radix);
    if (c.error != 0) {
      EXPECT_EQ(g_ErrorCode, c.error) << c.what;
      EXPECT_EQ(result.re, 0.0) << c.what;
      EXPECT_EQ(result.im, 0.0) << c.what;
      EXPECT_EQ(done, 7) << c.what;
      continue;
    }
    EXPECT_EQ(g_ErrorCode, 0) << c.what;
    EXPECT_EQ(done, 1) << c.what;
    const double size = std::hypot(c.re, c.im);
    ExpectPart(result.re, c.re, c.tolerance, c.eachPart ? std::fabs(c.re) : size, c);
    ExpectPart(result.im, c.im, c.tolerance, c.eachPart ? std::fabs(c.im) : size, c);
    ExpectPart(returned.re, result.re, 0, 0, c);
  }
}
inline void ExpectCases(std::initializer_list<Case> cases) { ExpectCases(std::span(cases.begin(), cases.size())); }

// Applies one handler directly (for the operators typed expressions cannot reach: "not",
// "iroot", "iexp") to the given operands with frame base 0.
struct Applied {
  COMPLEX_STRUCT top;
  int count;
  int error;
};
inline Applied ApplyOperator(const wchar_t* name, std::initializer_list<COMPLEX_STRUCT> operands, int word = 8) {
  ClearCalcError();
  g_WordSize = word;
  COMPLEX_STRUCT stack[SCALAR_STACK_SIZE] = {};
  int count = 0;
  for (const COMPLEX_STRUCT& z : operands) stack[count++] = z;
  const OPERATOR_STRUCT* op = FindScalarOperator(name);
  EXPECT_NE(op, nullptr) << "no operator";
  if (op == nullptr) return {{0, 0}, count, g_ErrorCode};
  op->handler(stack, &count, 0);
  return {count > 0 ? stack[count - 1] : COMPLEX_STRUCT{0, 0}, count, g_ErrorCode};
}

}  // namespace scalar_test
