// Inside the engine: the real form of a formula compiled for sampling. Most samples of a curve
// never leave the real numbers, and there the complex steps spend half their work on imaginary
// parts that stay zero and on operand checks a first run has already passed. This form runs the
// same steps over plain doubles, one value in a register, and gives a sample only where it can
// show the value is the complex steps' value bit for bit; every other sample is left to them.
#pragma once

#include <vector>

#include "engine/sampler_steps.h"
#include "engine/scalar_arithmetic_inline.h"

class RealSampler {
 public:
  // Made from the flat steps of a run that succeeded; false, leaving the form empty, when a step
  // has no real form (every sample then takes the complex steps).
  bool Build(const std::vector<SamplerStep>& flat);
  void Clear() { code_.clear(); }
  bool Ready() const { return !code_.empty(); }

  // The value at x, true where it is the complex steps' value (whose imaginary part is then zero)
  // and *lastOperand the right operand they record last. False, changing nothing, where that is
  // not shown: x not finite, a slot that is not a finite real number, a sum that overflows, a
  // square root or logarithm of a number that is not positive, a power outside the short route, a
  // product or quotient that is zero or not finite, a function value that is not a number.
  bool Run(double x, double* value, double* lastOperand) const;

  // Whether a run records a right operand (a formula without a binary sign records none), and the
  // operator a run applies last.
  bool RecordsLastOperand() const { return recordsLastOperand_; }
  const OPERATOR_STRUCT* LastOperator() const { return lastOperator_; }

 private:
  enum Op : unsigned char {
    PUSH_X, PUSH_CONSTANT, PUSH_SLOT,
    // The binary signs, by where the right operand comes from: the stack, x or a constant.
    ADD, ADD_X, ADD_CONSTANT,
    SUBTRACT, SUBTRACT_X, SUBTRACT_CONSTANT,
    MULTIPLY, MULTIPLY_X, MULTIPLY_CONSTANT,
    DIVIDE, DIVIDE_X, DIVIDE_CONSTANT,
    POWER, POWER_X, POWER_CONSTANT,
    // POWER_CONSTANT of the constants 2 and 3, the same of x itself, pushed, and x times x, pushed.
    SQUARE, CUBE, SQUARE_OF_X, CUBE_OF_X, X_TIMES_X,
    NEGATE, PERCENT, SQRT, EXP, LN, LOG, SIN, COS, TAN,
    // The sine or cosine of x itself, pushed. A form that takes both, or one twice, works them out
    // at the first of them (both at once where both are taken) and pushes the saved values later.
    SIN_X, COS_X, SIN_AND_COS_X_SIN, SIN_AND_COS_X_COS, SAVED_SIN_X, SAVED_COS_X,
    END  // the last instruction of every form
  };
  struct Instruction {
    Op op;
    int slot;             // PUSH_SLOT
    double constant;      // the constant pushed or taken as right operand
    KnownExponent power;  // POWER_CONSTANT: the constant as an exponent
  };
  static constexpr int kMaxDepth = 64;

  bool Translate(const std::vector<SamplerStep>& flat);
  void ShareSinesAndCosinesOfX();
  void TakeSquaresAndCubes();

  std::vector<Instruction> code_;
  bool recordsLastOperand_ = false;
  const OPERATOR_STRUCT* lastOperator_ = nullptr;
};
