// Inside the engine: the resolved steps of a formula compiled for sampling (numeric_sampler.cpp),
// which the straight-line real form (sampler_real.cpp) is made from.
#pragma once

#include "engine/scalar.h"

struct SamplerStep {
  enum Kind : unsigned char {
    OPERATOR,
    // The arithmetic signs, run inline; NEGATE and SUBTRACT are a minus sign once the flat steps
    // know which it is.
    ADD, MINUS, NEGATE, SUBTRACT, MULTIPLY, DIVIDE,
    DIVIDE_BY_CONSTANT, POWER_OF_CONSTANT,  // a constant and the sign that takes it at once
    CONSTANT, NAN_CONSTANT, VARIABLE, SLOT, UNKNOWN_NAME,
    OPEN, CLOSE  // parenthesis markers, which open and close a frame
  } kind;
  const OPERATOR_STRUCT* op;  // OPERATOR and the arithmetic signs
  COMPLEX_STRUCT value;       // CONSTANT and the two signs with a constant right operand
  int slot;                   // SLOT
  COMPLEX_STRUCT derived;     // 1 / value for DIVIDE_BY_CONSTANT
  // Recorded by the first run that succeeded: the frame the step ran in and the number of values
  // on the stack before it.
  int frameBase;
  int depth;
};
