// The real form of a compiled formula. Why its values are the complex steps' values: every value
// it holds is the real part of the value the complex steps hold at that point, bit for bit, and
// their imaginary part is a zero (of either sign). Inputs start so (x, real constants, slots with
// a zero imaginary part, all finite), and each step keeps it:
// - + and - act on real and imaginary parts apart (DecimalSum, the plain double sum while a
//   formula of a variable is evaluated); the negation is exact in both. A sum that overflows is left to the complex steps, whose handlers refuse every
//   infinite result.
// - In a product the imaginary parts contribute a zero to the real part, which leaves a nonzero
//   real product alone; a finite nonzero product also has finite operands, which keeps the
//   imaginary part a zero. A quotient by a finite nonzero real divisor is the quotient of the real
//   parts, with a +0 imaginary part. Zero and infinite results are left to the complex steps,
//   where the sign of a zero or a not-a-number part can differ.
// - A power takes the short route the handler takes first (ModerateRealPower), or is 1 for a zero
//   exponent; anything else is left to the handler.
// - The square root, exponential and logarithms of a positive real number are the runtime's, as
//   the complex functions' steps reduce to them; the trigonometric functions are the handlers' own
//   real values (RealSin, RealCos, RealTan).
// The checks fold into one flag tested at the end with the final value's finiteness (only a
// logarithm's stops the run at once): a sample that fails them is run again by the complex steps.
#include "engine/sampler_real.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/complex.h"
#include "engine/scalar_arithmetic_inline.h"

namespace {

// Nonzero and finite: the doubling drops the sign bit, so zero becomes 0 and the infinities and
// not-a-number values come at and above the doubled exponent field of all ones.
inline bool IsFiniteNonzero(double v) {
  return (std::bit_cast<std::uint64_t>(v) << 1) - 1 < (std::uint64_t{0x7FF} << 53) - 1;
}

// A sum, difference or product of finite values that overflows is the handlers' overflow error.
// It is not checked here: an infinite or not-a-number value stays one through every later step
// that does not check it itself (sums, differences, products, quotients, negation, percent, the
// square root), so the check of the final value finds it.
inline double Add(double a, double b, bool&) { return DecimalSum(a, b); }
inline double Subtract(double a, double b, bool&) { return DecimalDifference(a, b); }

// A zero product is checked at once: a later sum would hide it.
inline double Multiply(double a, double b, bool& ok) {
  const double r = a * b;
  ok &= r != 0.0;
  return r;
}

// A zero or infinite divisor is left to the complex steps (the division error, not-a-number parts).
inline double Divide(double a, double b, bool& ok) {
  const double r = a / b;
  ok &= std::isfinite(b) & (r != 0.0);
  return r;
}

// a ^ b as HandlePower takes it first: 1 for a zero b, else the short route.
inline double Power(double a, double b, bool& ok) {
  if (b == 0.0) {
    ok &= std::isfinite(a);  // an overflowed sum
    return 1.0;
  }
  COMPLEX_STRUCT r;
  if (ModerateRealPower({a, 0.0}, {b, 0.0}, &r)) return r.re;
  ok = false;
  return 0.0;
}

inline bool IsPositiveFinite(double v) { return v > 0.0 && v <= std::numeric_limits<double>::max(); }

// a ^ 2 or a ^ 3 as ModerateRealPowerOfKnown gives it for that constant exponent, whose largest
// scale (200 and 133) keeps |a| within the range of SquareAsProduct and CubeAsProduct. Only the
// powers that the products leave to pow make a call.
template <int kPower>
inline double SmallPower(double a, const KnownExponent& known, bool& ok) {
  const int e = static_cast<int>((std::bit_cast<std::uint64_t>(a) >> 52) & 0x7FF) - 1022;
  if (!(a != 0.0) || std::abs(e) + 1 > known.largestScale) {
    ok = false;
    return a;
  }
  const double m = std::fabs(a);
  double r;
  if (!(kPower == 2 ? SquareAsProduct(m, &r) : CubeAsProduct(m, &r))) r = RuntimePow(m, known.exponent);
  return kPower == 3 && a < 0.0 ? -r : r;
}

}  // namespace

bool RealSampler::Build(const std::vector<SamplerStep>& flat) {
  code_.clear();
  recordsLastOperand_ = false;
  lastOperator_ = nullptr;
  int depth = 0;
  for (const SamplerStep& step : flat) {
    if (step.depth > depth) depth = step.depth;
    if (step.op != nullptr) lastOperator_ = step.op;
  }
  if (depth >= kMaxDepth || !Translate(flat)) {
    code_.clear();
    return false;
  }
  ShareSinesAndCosinesOfX();
  TakeSquaresAndCubes();
  code_.push_back({END, -1, 0.0, {}});
  return true;
}

void RealSampler::ShareSinesAndCosinesOfX() {
  bool sines = false;
  bool cosines = false;
  for (const Instruction& in : code_) {
    sines |= in.op == SIN_X;
    cosines |= in.op == COS_X;
  }
  bool first = true;
  for (Instruction& in : code_) {
    if (in.op != SIN_X && in.op != COS_X) continue;
    const bool sine = in.op == SIN_X;
    if (!first) in.op = sine ? SAVED_SIN_X : SAVED_COS_X;
    else if (sines && cosines) in.op = sine ? SIN_AND_COS_X_SIN : SIN_AND_COS_X_COS;
    first = false;
  }
}

// Powers by the constants 2 and 3 get their own instructions; those and x times x are fused with a
// push of x before them.
void RealSampler::TakeSquaresAndCubes() {
  std::vector<Instruction> code;
  code.reserve(code_.size());
  for (Instruction in : code_) {
    if (in.op == POWER_CONSTANT && in.constant == 2.0) in.op = SQUARE;
    if (in.op == POWER_CONSTANT && in.constant == 3.0) in.op = CUBE;
    Op ofX = END;
    if (in.op == SQUARE) ofX = SQUARE_OF_X;
    if (in.op == CUBE) ofX = CUBE_OF_X;
    if (in.op == MULTIPLY_X) ofX = X_TIMES_X;
    if (ofX != END && !code.empty() && code.back().op == PUSH_X) {
      code.back() = in;
      code.back().op = ofX;
    } else {
      code.push_back(in);
    }
  }
  code_.swap(code);
}

bool RealSampler::Translate(const std::vector<SamplerStep>& flat) {
  for (std::size_t i = 0; i < flat.size(); ++i) {
    const SamplerStep& step = flat[i];
    Instruction in{PUSH_CONSTANT, -1, step.value.re, {}};
    // The kind of a binary sign that takes x or a constant as its right operand, given the kind
    // that takes it from the stack; the pushing step and the sign become one instruction.
    auto fuseWithNext = [&](Op pushed, int offset) {
      if (i + 1 >= flat.size()) return pushed;
      const SamplerStep& next = flat[i + 1];
      Op binary;
      switch (next.kind) {
        case SamplerStep::ADD: binary = ADD; break;
        case SamplerStep::SUBTRACT: binary = SUBTRACT; break;
        case SamplerStep::MULTIPLY: binary = MULTIPLY; break;
        case SamplerStep::DIVIDE: binary = DIVIDE; break;
        default:
          if (next.kind == SamplerStep::OPERATOR && next.op->handler == HandlePower) binary = POWER;
          else return pushed;
      }
      ++i;
      return static_cast<Op>(binary + offset);
    };
    switch (step.kind) {
      case SamplerStep::CONSTANT:
        if (step.value.im != 0.0 || !std::isfinite(step.value.re)) return false;
        in.op = fuseWithNext(PUSH_CONSTANT, 2);
        if (in.op == POWER_CONSTANT) {
          in.power = KnowExponent(step.value.re);
        }
        break;
      case SamplerStep::VARIABLE:
        in.op = fuseWithNext(PUSH_X, 1);
        if (in.op == PUSH_X && i + 1 < flat.size() && flat[i + 1].kind == SamplerStep::OPERATOR) {
          const ScalarOperatorHandler next = flat[i + 1].op->handler;
          if (next == HandleSin || next == HandleCos) {
            in.op = next == HandleSin ? SIN_X : COS_X;
            ++i;
          }
        }
        break;
      case SamplerStep::SLOT:
        in.op = PUSH_SLOT;
        in.slot = step.slot;
        break;
      case SamplerStep::ADD: in.op = ADD; break;
      case SamplerStep::SUBTRACT: in.op = SUBTRACT; break;
      case SamplerStep::MULTIPLY: in.op = MULTIPLY; break;
      case SamplerStep::DIVIDE: in.op = DIVIDE; break;
      case SamplerStep::NEGATE: in.op = NEGATE; break;
      case SamplerStep::DIVIDE_BY_CONSTANT:
        // A zero divisor is the division error, which the complex steps report.
        if (step.value.im != 0.0 || !IsFiniteNonzero(step.value.re)) return false;
        in.op = DIVIDE_CONSTANT;
        break;
      case SamplerStep::POWER_OF_CONSTANT:
        if (step.value.im != 0.0 || !std::isfinite(step.value.re)) return false;
        in.op = POWER_CONSTANT;
        in.power = KnowExponent(step.value.re);
        break;
      case SamplerStep::OPERATOR: {
        const ScalarOperatorHandler h = step.op->handler;
        if (h == HandlePower) in.op = POWER;
        else if (h == HandlePercent) in.op = PERCENT;
        else if (h == HandleSqrt) in.op = SQRT;
        else if (h == HandleExp) in.op = EXP;
        else if (h == HandleLn) in.op = LN;
        else if (h == HandleLog) in.op = LOG;
        else if (h == HandleSin) in.op = SIN;
        else if (h == HandleCos) in.op = COS;
        else if (h == HandleTan) in.op = TAN;
        else return false;
        break;
      }
      default:
        return false;
    }
    if (in.op >= ADD && in.op <= POWER_CONSTANT) recordsLastOperand_ = true;
    code_.push_back(in);
  }
  return true;
}

bool RealSampler::Run(double x, double* value, double* lastOperand) const {
  if (!std::isfinite(x)) return false;
  double stack[kMaxDepth];
  double* below = stack;  // the values under the top one
  double top = 0.0;
  double last = 0.0;
  double sineOfX = 0.0;
  double cosineOfX = 0.0;
  bool ok = true;
  // Threaded: each instruction jumps to the next one's code itself. One shared jump, as a switch
  // in a loop makes, is hard to predict and cost a third of a sample. In the order of Op.
  static const void* const kCode[] = {
      &&push_x, &&push_constant, &&push_slot,
      &&add, &&add_x, &&add_constant,
      &&subtract, &&subtract_x, &&subtract_constant,
      &&multiply, &&multiply_x, &&multiply_constant,
      &&divide, &&divide_x, &&divide_constant,
      &&power, &&power_x, &&power_constant,
      &&square, &&cube, &&square_of_x, &&cube_of_x, &&x_times_x,
      &&negate, &&percent, &&square_root, &&exponential, &&logarithm, &&logarithm,
      &&sine, &&cosine, &&tangent,
      &&sine_of_x, &&cosine_of_x, &&sine_and_cosine_of_x_sine, &&sine_and_cosine_of_x_cosine,
      &&saved_sine_of_x, &&saved_cosine_of_x, &&end};
  static_assert(sizeof kCode / sizeof kCode[0] == END + 1);
  const Instruction* in = code_.data();
#define TALLIX_NEXT() goto* kCode[(++in)->op]
  // A binary sign over the top value and its right operand: the stack's next value, x or a constant.
#define TALLIX_BINARY(LABEL, FUNCTION)         \
  LABEL : {                                     \
    const double b = top;                       \
    top = FUNCTION(*--below, b, ok);            \
    last = b;                                   \
    TALLIX_NEXT();                              \
  }                                             \
  LABEL##_x:                                    \
    top = FUNCTION(top, x, ok);                 \
    last = x;                                   \
    TALLIX_NEXT();                              \
  LABEL##_constant:                             \
    top = FUNCTION(top, in->constant, ok);      \
    last = in->constant;                        \
    TALLIX_NEXT();
  // The square or cube of the top value, and of x itself, pushed.
#define TALLIX_SMALL_POWER(LABEL, POWER)            \
  LABEL:                                            \
    top = SmallPower<POWER>(top, in->power, ok);    \
    last = in->constant;                            \
    TALLIX_NEXT();                                  \
  LABEL##_of_x:                                     \
    *below++ = top;                                 \
    top = SmallPower<POWER>(x, in->power, ok);      \
    last = in->constant;                            \
    TALLIX_NEXT();
  goto* kCode[in->op];
push_x:
  *below++ = top;
  top = x;
  TALLIX_NEXT();
push_constant:
  *below++ = top;
  top = in->constant;
  TALLIX_NEXT();
push_slot: {
  const CALC_VALUE_STRUCT& slot = g_Variables[in->slot];
  ok &= slot.type != VALUE_MATRIX && slot.im == 0.0 && std::isfinite(slot.re);
  *below++ = top;
  top = slot.re;
  TALLIX_NEXT();
}
  TALLIX_BINARY(add, Add)
  TALLIX_BINARY(subtract, Subtract)
  TALLIX_BINARY(multiply, Multiply)
  TALLIX_BINARY(divide, Divide)
power: {
  const double b = top;
  top = Power(*--below, b, ok);
  last = b;
  TALLIX_NEXT();
}
power_x:
  top = Power(top, x, ok);
  last = x;
  TALLIX_NEXT();
power_constant:
  if (in->constant == 0.0) {
    ok &= std::isfinite(top);
    top = 1.0;
  } else {
    ok &= ModerateRealPowerOfKnown(top, in->power, &top);
  }
  last = in->constant;
  TALLIX_NEXT();
  TALLIX_SMALL_POWER(square, 2)
  TALLIX_SMALL_POWER(cube, 3)
x_times_x:
  *below++ = top;
  top = Multiply(x, x, ok);
  last = x;
  TALLIX_NEXT();
negate:
  top = -top;
  TALLIX_NEXT();
percent:
  top *= 0.01;
  TALLIX_NEXT();
square_root:
  ok &= top > 0.0;
  top = std::sqrt(top);
  TALLIX_NEXT();
exponential:
  // exp(a) times cos 0 and sin 0: a finite value keeps the imaginary part a zero. An infinite a,
  // left by a sum, is checked here: exp would make -inf a finite 0.
  ok &= std::isfinite(top);
  top = std::exp(top);
  ok &= std::isfinite(top);
  TALLIX_NEXT();
logarithm:
  if (!IsPositiveFinite(top)) return false;
  top = in->op == LN ? std::log(top) : std::log10(top);
  TALLIX_NEXT();
sine:
  top = RealSin(top);
  ok &= !std::isnan(top);
  TALLIX_NEXT();
cosine:
  top = RealCos(top);
  ok &= !std::isnan(top);
  TALLIX_NEXT();
tangent:
  top = RealTan(top);
  ok &= !std::isnan(top);
  TALLIX_NEXT();
// x is finite, and so are its sine and cosine.
sine_of_x:
  *below++ = top;
  top = sineOfX = RealSin(x);
  TALLIX_NEXT();
cosine_of_x:
  *below++ = top;
  top = cosineOfX = RealCos(x);
  TALLIX_NEXT();
sine_and_cosine_of_x_sine:
  RealSinCos(x, &sineOfX, &cosineOfX);
  *below++ = top;
  top = sineOfX;
  TALLIX_NEXT();
sine_and_cosine_of_x_cosine:
  RealSinCos(x, &sineOfX, &cosineOfX);
  *below++ = top;
  top = cosineOfX;
  TALLIX_NEXT();
saved_sine_of_x:
  *below++ = top;
  top = sineOfX;
  TALLIX_NEXT();
saved_cosine_of_x:
  *below++ = top;
  top = cosineOfX;
  TALLIX_NEXT();
#undef TALLIX_SMALL_POWER
#undef TALLIX_BINARY
#undef TALLIX_NEXT
end:
  if (!ok || !std::isfinite(top)) return false;
  *value = top;
  *lastOperand = last;
  return true;
}
