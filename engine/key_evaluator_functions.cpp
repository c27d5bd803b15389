// The one-operand keys of the key-driven evaluators: the scalar functions, and the keys a hand
// calculator has that are one operation with a constant (x^2, x^3, the cube root, 1/x, 10^x).
// Each works on one value and gives one value in its place (1/x of the right operand leaves the
// left one and the operator waiting for it as they were), and a repeated "=" never repeats them.
#include <cmath>
#include <cwchar>

#include "engine/key_evaluator_steps.h"
#include "engine/scalar.h"

namespace {

constexpr const wchar_t* kScalarFunctionKeys[] = {
    L"sin",  L"cos",   L"tan",   L"ctan",  L"asin", L"acos", L"atan", L"actan", L"acot",
    L"sinh", L"cosh",  L"tanh",  L"ctanh", L"asinh", L"acosh", L"atanh", L"acoth", L"sec",
    L"csc",  L"sech",  L"csch",  L"asec",  L"acsc", L"asech", L"acsch", L"sqrt", L"lg",
    L"ln",   L"log",   L"exp",   L"inv",   L"trans", L"det", L"rank", L"eigl", L"eigv",
    L"diag", L"orth",  L"tri",   L"%",     L"!",    L"not",  L"cpl"};

// A key that is one binary operation of x with a constant, or a real function of its own.
struct CONSTANT_OPERATION_STRUCT {
  const wchar_t* key;
  const wchar_t* op;        // the scalar operator applied
  double constant;          // its other operand
  bool constantFirst;       // the constant is the left operand
  double (*real)(double);   // a real x takes this function in place of the operator
};

// The cube root of a negative real is the real one (-8 gives -2), as on a hand calculator; the
// root of degree 3 would give the principal complex root.
constexpr CONSTANT_OPERATION_STRUCT kConstantOperations[] = {
    {L"x^2", L"^", 2, false, nullptr},
    {L"x^3", L"^", 3, false, nullptr},
    {L"x^(1/3)", L"iroot", 3, false, [](double x) { return std::cbrt(x); }},
    {L"1/x", L"/", 1, true, nullptr},
    {L"10^x", L"^", 10, true, nullptr},
};

const CONSTANT_OPERATION_STRUCT* FindConstantOperation(const wchar_t* token) {
  for (const CONSTANT_OPERATION_STRUCT& row : kConstantOperations)
    if (std::wcscmp(token, row.key) == 0) return &row;
  return nullptr;
}

bool IsScalarFunctionKey(const wchar_t* token) {
  for (const wchar_t* key : kScalarFunctionKeys)
    if (std::wcscmp(token, key) == 0) return true;
  return false;
}

// Applies a scalar handler to operands of its own; false when the name has none.
bool ApplyHandler(const wchar_t* name, const COMPLEX_STRUCT* operands, int count, COMPLEX_STRUCT* result) {
  const OPERATOR_STRUCT* op = FindScalarOperator(name);
  if (!op) return false;
  COMPLEX_STRUCT stack[4] = {};
  for (int i = 0; i < count; ++i) stack[i] = operands[i];
  op->handler(stack, &count, 0);
  if (g_ErrorCode == 0 && count > 0) *result = stack[count - 1];
  return true;
}

}  // namespace

bool IsOneOperandKey(const wchar_t* token) {
  return token && (IsScalarFunctionKey(token) || FindConstantOperation(token) != nullptr);
}

bool ComputeOneOperandKey(const wchar_t* token, COMPLEX_STRUCT x, const COMPLEX_STRUCT* left,
                          COMPLEX_STRUCT* result) {
  if (std::wcscmp(token, L"%") == 0 && left) {
    // x percent of the left operand.
    if (x.im != 0 || left->im != 0) {
      g_ErrorCode = -54;
      return false;
    }
    *result = COMPLEX_STRUCT{left->re * x.re * 0.01, 0};
    return true;
  }
  if (const CONSTANT_OPERATION_STRUCT* row = FindConstantOperation(token)) {
    if (row->real && x.im == 0) {
      *result = COMPLEX_STRUCT{row->real(x.re), 0};
      return true;
    }
    const COMPLEX_STRUCT constant{row->constant, 0};
    const COMPLEX_STRUCT operands[2] = {row->constantFirst ? constant : x, row->constantFirst ? x : constant};
    return ApplyHandler(row->op, operands, 2, result) && g_ErrorCode == 0;
  }
  return ApplyHandler(token, &x, 1, result) && g_ErrorCode == 0;
}
