// The compiled form behind EvaluateAtX: a grapher samples one formula at hundreds of points, so
// the formula is tokenized, put in postfix order and resolved (operators to their handlers, number
// texts to values) once, and every sample only runs the resolved steps over the scalar handlers
// (after a first clean run, as flat steps; see CompiledFormula; and a sample that stays real, over
// plain doubles: sampler_real.h). The steps give the same values and errors as the scalar
// evaluator's walk over the same text.
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <string>
#include <vector>

#include "engine/decimal_sum.h"
#include "engine/sampler.h"
#include "engine/sampler_real.h"
#include "engine/sampler_steps.h"
#include "engine/scalar.h"
#include "engine/scalar_arithmetic_inline.h"

namespace {

constexpr int kSyntax = -1;

using Step = SamplerStep;

// A constant that is the right operand of the sign after it is pushed and popped at once: the pair
// becomes one step that keeps what every sample would compute of the constant alone. The steps
// still run the handlers' code (ComplexDiv is the product with the reciprocal of a complex
// divisor, the quotient of each part by a real one; a power of the constant takes
// ModerateRealPower first), so the values stay the same bit for bit.
void FuseConstantOperands(std::vector<Step>& steps) {
  std::vector<Step> fused;
  fused.reserve(steps.size());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    Step step = steps[i];
    if (step.kind == Step::CONSTANT && i + 1 < steps.size()) {
      const Step& next = steps[i + 1];
      // A divisor outside the plain range takes the scaled steps of ComplexDiv, not its reciprocal.
      if (next.kind == Step::DIVIDE && HasPlainReciprocal(step.value)) {
        step.kind = Step::DIVIDE_BY_CONSTANT;
        step.derived = ComplexReciprocal(step.value);
      } else if (next.kind == Step::OPERATOR && next.op->handler == HandlePower) {
        step.kind = Step::POWER_OF_CONSTANT;
      }
      if (step.kind != Step::CONSTANT) {
        step.op = next.op;
        ++i;
      }
    }
    fused.push_back(step);
  }
  steps.swap(fused);
}

struct CompiledFormula {
  bool valid = false;
  std::wstring text;
  std::wstring boundName;
  std::vector<Step> steps;
  // The steps without the parenthesis markers, each with the frame it ran in: every handler pops
  // and pushes the same number of values whatever the values are, so once a run has gone through
  // without an error every later run meets the same frames and stack depths, up to its own first
  // error. The operand checks of the arithmetic signs are then known to pass, and a minus sign is
  // known to be a negation (one value in its frame) or a subtraction.
  std::vector<Step> flat;
  bool flatReady = false;
  // The flat steps over real numbers, where the formula has that form.
  RealSampler real;
};

CompiledFormula g_Compiled;

bool SameIgnoringCase(const wchar_t* token, const wchar_t* name) {
  for (; *token != L'\0' && *name != L'\0'; ++token, ++name) {
    if (std::towlower(*token) != std::towlower(*name)) return false;
  }
  return *token == *name;
}

Step Resolve(const wchar_t* token, const wchar_t* boundName) {
  Step step{Step::CONSTANT, nullptr, {0.0, 0.0}, -1, {0.0, 0.0}, 0, 0};
  double number = 0.0;
  if (const OPERATOR_STRUCT* op = LookupScalarOperator(token, std::wcslen(token))) {
    step.op = op;
    // The arithmetic signs run inline, with the handlers' own steps.
    if (op->handler == HandleAdd) step.kind = Step::ADD;
    else if (op->handler == HandleMinus) step.kind = Step::MINUS;
    else if (op->handler == HandleMultiply) step.kind = Step::MULTIPLY;
    else if (op->handler == HandleDivide) step.kind = Step::DIVIDE;
    else step.kind = Step::OPERATOR;
  } else if (std::wcscmp(token, L"(") == 0) {
    step.kind = Step::OPEN;
  } else if (std::wcscmp(token, L")") == 0) {
    step.kind = Step::CLOSE;
  } else if (ReadNumberToken(token, &number)) {
    step.value = {number, 0.0};
  } else if (boundName != nullptr && SameIgnoringCase(token, boundName)) {
    step.kind = Step::VARIABLE;
  } else if (std::wcscmp(token, L"pi") == 0) {
    step.value = {3.141592653589793, 0.0};
  } else if (std::wcscmp(token, L"e") == 0) {
    step.value = {std::exp(1.0), 0.0};
  } else if (std::wcscmp(token, L"i") == 0) {
    step.value = {0.0, 1.0};
  } else {
    // Slots are read when the step runs: the matrix and statistics pages may change them.
    step.slot = FindVariable(token);
    step.kind = step.slot >= 0 ? Step::SLOT : Step::UNKNOWN_NAME;
  }
  // A constant that is not a number stops the walk where it stands, as reading it would.
  if (step.kind == Step::CONSTANT && std::isnan(step.value.re)) step.kind = Step::NAN_CONSTANT;
  return step;
}

bool Compile(const wchar_t* text, const wchar_t* boundName) {
  g_Compiled.valid = false;
  const std::size_t length = std::wcslen(text);
  if (length >= static_cast<std::size_t>(EXPRESSION_BUFFER_SIZE)) {
    g_ErrorCode = kSyntax;
    return false;
  }
  std::vector<wchar_t> postfix(text, text + length + 1);
  postfix.resize(EXPRESSION_BUFFER_SIZE, L'\0');
  if (!TokenizeExpression(postfix.data(), 10, boundName) || !InfixToPostfix(postfix.data())) {
    if (g_ErrorCode == 0) g_ErrorCode = kSyntax;
    return false;
  }
  std::vector<Step> steps;
  const wchar_t* p = postfix.data();
  std::wstring token;
  while (*p != L'\0') {
    while (*p == L' ') ++p;
    if (*p == L'\0') break;
    const wchar_t* end = p;
    while (*end != L'\0' && *end != L' ') ++end;
    token.assign(p, end);
    steps.push_back(Resolve(token.c_str(), boundName));
    p = end;
  }
  FuseConstantOperands(steps);
  g_Compiled.text.assign(text);
  g_Compiled.boundName.assign(boundName != nullptr ? boundName : L"");
  g_Compiled.steps.swap(steps);
  g_Compiled.flat.clear();
  g_Compiled.flatReady = false;
  g_Compiled.real.Clear();
  g_Compiled.valid = true;
  g_BoundExpression = text;
  return true;
}

// Texts equal to the end: the same buffer is equal to itself without reading it.
bool SameText(const wchar_t* a, const wchar_t* b) { return a == b || std::wcscmp(a, b) == 0; }

// The same for the short names compared at every sample, without a library call.
bool SameName(const wchar_t* a, const wchar_t* b) {
  for (; *a == *b; ++a, ++b) {
    if (*a == L'\0') return true;
  }
  return false;
}

inline bool IsCompiled(const wchar_t* text, const wchar_t* boundName) {
  // The key is the pointer and the text it shows now, as for the postfix cache: a caller that
  // rewrites the buffer in place sets g_BoundExpression to null first (engine.h). Comparing the
  // text with a copy of the compiled one at every sample would cost a tenth of a sample.
  if (!g_Compiled.valid || g_BoundExpression == nullptr || !SameText(text, g_BoundExpression)) return false;
  return SameName(boundName != nullptr ? boundName : L"", g_Compiled.boundName.c_str());
}

// A binary sign whose two operands a run has shown to be there: the handler's value and last
// operand, without its operand checks; false for an overflow, which the handler refuses.
template <COMPLEX_STRUCT (*Sign)(COMPLEX_STRUCT, COMPLEX_STRUCT)>
bool ApplyToKnownOperands(COMPLEX_STRUCT* stack, int& count) {
  const COMPLEX_STRUCT r = Sign(stack[count - 2], stack[count - 1]);
  if (HasInfinitePart(r)) return false;
  --count;
  stack[count - 1] = r;
  g_LastOperand = stack[count].re;
  return true;
}

// Runs the steps with the variable at x: 0, or the error code that stopped them (g_ErrorCode is
// then set by a handler, or is to be set to the code returned). *lastOperator is the last
// operator applied. kFlat runs the flat steps in their recorded frames; otherwise the steps keep
// their frames themselves and record them.
template <bool kFlat>
int Execute(double x, COMPLEX_STRUCT* value, const OPERATOR_STRUCT** lastOperator) {
  // Left uninitialised: only the entries below count and frameCount are ever read.
  COMPLEX_STRUCT stack[SCALAR_STACK_SIZE];
  int frames[SCALAR_STACK_SIZE];
  int count = 0;
  int frameCount = 0;
  int openFrameBase = 0;  // the count below the innermost open parenthesis, 0 outside all of them
  for (Step& step : kFlat ? g_Compiled.flat : g_Compiled.steps) {
    if constexpr (!kFlat) {
      step.frameBase = openFrameBase;
      step.depth = count;
    }
    const int frameBase = step.frameBase;
    COMPLEX_STRUCT operand;
    switch (step.kind) {
      case Step::OPERATOR:
        *lastOperator = step.op;
        step.op->handler(stack, &count, frameBase);
        if (g_ErrorCode != 0) return g_ErrorCode;
        continue;
      // The flat steps of the arithmetic signs: the handlers' values, without their checks.
      case Step::NEGATE: {
        *lastOperator = step.op;
        COMPLEX_STRUCT& z = stack[count - 1];
        if (HasInfinitePart(z)) return OUT_OF_RANGE_ERROR;
        z = {-z.re, z.im == 0.0 ? 0.0 : -z.im};
        continue;
      }
      case Step::SUBTRACT:
        *lastOperator = step.op;
        if (!ApplyToKnownOperands<DecimalComplexDifference>(stack, count)) return OUT_OF_RANGE_ERROR;
        continue;
      case Step::ADD:
        *lastOperator = step.op;
        if constexpr (kFlat) {
          if (!ApplyToKnownOperands<DecimalComplexSum>(stack, count)) return OUT_OF_RANGE_ERROR;
          continue;
        }
        AddOnStack(stack, &count, frameBase);
        if (g_ErrorCode != 0) return g_ErrorCode;
        continue;
      case Step::MULTIPLY:
        *lastOperator = step.op;
        if constexpr (kFlat) {
          if (!ApplyToKnownOperands<ComplexMul>(stack, count)) return OUT_OF_RANGE_ERROR;
          continue;
        }
        MultiplyOnStack(stack, &count, frameBase);
        if (g_ErrorCode != 0) return g_ErrorCode;
        continue;
      case Step::MINUS:
      case Step::DIVIDE:
        *lastOperator = step.op;
        if (step.kind == Step::MINUS) MinusOnStack(stack, &count, frameBase);
        else DivideOnStack(stack, &count, frameBase);
        if (g_ErrorCode != 0) return g_ErrorCode;
        continue;
      case Step::DIVIDE_BY_CONSTANT:
      case Step::POWER_OF_CONSTANT: {
        *lastOperator = step.op;
        if (count == SCALAR_STACK_SIZE) return kSyntax;  // where the constant's push would stop
        COMPLEX_STRUCT power;
        if (count - frameBase >= 1) {
          COMPLEX_STRUCT& a = stack[count - 1];
          if (step.kind == Step::DIVIDE_BY_CONSTANT && !IsComplexZero(step.value)) {
            const COMPLEX_STRUCT quotient =
                IsRealDivisor(step.value) ? QuotientByReal(a, step.value.re) : ComplexMul(a, step.derived);
            // A product that is not finite is left to the handler, whose scaled steps may find
            // the quotient finite.
            if (IsFiniteComplex(quotient)) {
              a = quotient;
              g_LastOperand = step.value.re;
              continue;
            }
          }
          if (step.kind == Step::POWER_OF_CONSTANT && ModerateRealPower(a, step.value, &power)) {
            a = power;
            g_LastOperand = step.value.re;
            continue;
          }
        }
        // Every other case as unfused: the constant pushed, the handler's own steps.
        stack[count++] = step.value;
        if (step.kind == Step::DIVIDE_BY_CONSTANT) DivideOnStack(stack, &count, frameBase);
        else step.op->handler(stack, &count, frameBase);
        if (g_ErrorCode != 0) return g_ErrorCode;
        continue;
      }
      case Step::OPEN:
        if (frameCount == SCALAR_STACK_SIZE) return kSyntax;
        frames[frameCount++] = count;
        openFrameBase = count;
        continue;
      case Step::CLOSE:
        if (frameCount > 0) --frameCount;
        openFrameBase = frameCount > 0 ? frames[frameCount - 1] : 0;
        continue;
      case Step::UNKNOWN_NAME:
        return kSyntax;
      case Step::NAN_CONSTANT:
        return OUT_OF_RANGE_ERROR;
      case Step::CONSTANT:
        operand = step.value;
        break;
      case Step::VARIABLE:
        if (std::isnan(x)) return OUT_OF_RANGE_ERROR;
        operand = {x, 0.0};
        break;
      case Step::SLOT: {
        const CALC_VALUE_STRUCT& slot = g_Variables[step.slot];
        if (slot.type == VALUE_MATRIX) return kSyntax;
        if (std::isnan(slot.re)) return OUT_OF_RANGE_ERROR;
        operand = {slot.re, slot.im};
        break;
      }
    }
    if (count == SCALAR_STACK_SIZE) return kSyntax;
    stack[count++] = operand;
  }
  if (count != 1) return kSyntax;
  *value = stack[0];
  return 0;
}

// Records the last operator a walk applied, as the scalar evaluator's walk does. Samples of one
// formula name the same one over and over: a name already recorded stays.
inline void RecordLastOperatorName(const OPERATOR_STRUCT* lastOperator) {
  if (lastOperator != nullptr && !SameName(g_LastOperatorName, lastOperator->name)) {
    std::wcsncpy(g_LastOperatorName, lastOperator->name, OPERATOR_NAME_SIZE - 1);
    g_LastOperatorName[OPERATOR_NAME_SIZE - 1] = L'\0';
  }
}

// The sample at x from the real form, with what a run records; false, changing nothing, where the
// real form does not give it.
inline bool RunReal(double x, double* re) {
  const RealSampler& real = g_Compiled.real;
  double lastOperand;
  if (!real.Ready() || !real.Run(x, re, &lastOperand)) return false;
  if (real.RecordsLastOperand()) g_LastOperand = lastOperand;
  RecordLastOperatorName(real.LastOperator());
  return true;
}

// Runs the steps with the variable at x; false with g_ErrorCode set on failure.
bool Run(double x, COMPLEX_STRUCT* value) {
  if (double re; RunReal(x, &re)) {
    *value = {re, 0.0};
    return true;
  }
  const OPERATOR_STRUCT* lastOperator = nullptr;
  int error;
  if (g_Compiled.flatReady) {
    error = Execute<true>(x, value, &lastOperator);
  } else {
    error = Execute<false>(x, value, &lastOperator);
    if (error == 0) {
      for (Step step : g_Compiled.steps) {
        if (step.kind == Step::OPEN || step.kind == Step::CLOSE) continue;
        if (step.kind == Step::MINUS) step.kind = step.depth - step.frameBase == 1 ? Step::NEGATE : Step::SUBTRACT;
        g_Compiled.flat.push_back(step);
      }
      g_Compiled.flatReady = true;
      g_Compiled.real.Build(g_Compiled.flat);
    }
  }
  RecordLastOperatorName(lastOperator);
  if (error != 0 && g_ErrorCode == 0) g_ErrorCode = error;
  return error == 0;
}

}  // namespace

bool EvaluateCompiledAt(double x, const wchar_t* text, COMPLEX_STRUCT* value) {
  *value = {0.0, 0.0};
  if (g_ErrorCode != 0) return false;
  if (text == nullptr) {
    g_ErrorCode = kSyntax;
    return false;
  }
  if (!IsCompiled(text, g_BoundVariable) && !Compile(text, g_BoundVariable)) return false;
  return Run(x, value);
}

bool EvaluateTextAt(double x, const wchar_t* text, COMPLEX_STRUCT* value) {
  // A formula of the bound variable is a function for the numerical methods: plain double sums.
  const BinarySumScope sums(true);
  *value = {0.0, 0.0};
  if (g_ErrorCode != 0) return false;
  if (text == nullptr) {
    g_ErrorCode = kSyntax;
    return false;
  }
  const wchar_t* boundName = g_BoundVariable != nullptr ? g_BoundVariable : L"";
  const bool compiled = g_Compiled.valid && g_Compiled.text == text && g_Compiled.boundName == boundName;
  if (!compiled && !Compile(text, g_BoundVariable)) return false;
  return Run(x, value);
}

const std::vector<SamplerStep>* CompiledFlatSteps() {
  return g_Compiled.valid && g_Compiled.flatReady ? &g_Compiled.flat : nullptr;
}

double EvaluateAtX(double x, const wchar_t* text) {
  // A curve is a function of x: its sums are the plain double sums (engine/decimal_sum.h).
  const BinarySumScope sums(true);
  // A curve's samples after its first: the same compiled text, a value its real form gives.
  if (double re; g_ErrorCode == 0 && text != nullptr && IsCompiled(text, g_BoundVariable) && RunReal(x, &re)) return re;
  COMPLEX_STRUCT value{0.0, 0.0};
  if (!EvaluateCompiledAt(x, text, &value)) return 0.0;
  // A sample with an imaginary part is no point of a real curve.
  if (std::fabs(value.im) > 1e-8) {
    g_ErrorCode = -54;
    return 0.0;
  }
  return value.re;
}
