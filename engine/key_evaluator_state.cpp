// The state of a key-driven calculation, the evaluator the converter page shares with the
// functions of engine.h, and the operators both evaluators apply.
#include <cwchar>

#include "engine/engine.h"
#include "engine/key_evaluator.h"
#include "engine/scalar.h"

CKeyEvaluator g_KeyEvaluator;
COMPLEX_STRUCT (&g_KeyOperandStack)[KEY_OPERAND_STACK_SIZE] = g_KeyEvaluator.operands;
int& g_KeyOperandCount = g_KeyEvaluator.operandCount;
int& g_KeyEntryState = g_KeyEvaluator.entryState;
double& g_FractionDigitCount = g_KeyEvaluator.fractionDigits;
double& g_KeyDisplayValue = g_KeyEvaluator.displayValue;

namespace {

constexpr const wchar_t* kBinaryKeys[] = {L"+",   L"-",    L"*",   L"/",    L"^",   L"and",
                                          L"or",  L"nand", L"nor", L"xor",  L"iroot", L"iexp",
                                          L"mod", L"shl",  L"shr", L"rtl",  L"rtr"};

}  // namespace

CKeyEvaluator::~CKeyEvaluator() { FreeTokenStack(operators); }

void CKeyEvaluator::Reset() {
  FreeTokenStack(operators);
  operators = nullptr;
  operandCount = 0;
  entryKind = ENTRY_NONE;
  entryText.clear();
  entryState = KEY_ENTRY_IDLE;
  fractionDigits = 0;
}

void CKeyEvaluator::ForgetLastOperation() {
  lastOperator.clear();
  lastOperand = 0;
  displayValue = 0;
}

COMPLEX_STRUCT CKeyEvaluator::Shown() const {
  return operandCount > 0 ? operands[operandCount - 1] : COMPLEX_STRUCT{displayValue, 0};
}

void CKeyEvaluator::ReplaceShown(COMPLEX_STRUCT value) {
  if (operandCount > 0) operands[operandCount - 1] = value;
}

void CKeyEvaluator::DropShown() {
  if (operandCount == 0) return;
  --operandCount;
  entryKind = ENTRY_NONE;
  entryText.clear();
  entryState = KEY_ENTRY_IDLE;
}

const wchar_t* CKeyEvaluator::WaitingOperator() const {
  return entryState == KEY_ENTRY_OPERATOR && operators ? operators->text : nullptr;
}

bool IsKeyBinaryOperator(const wchar_t* token) {
  if (!token) return false;
  for (const wchar_t* key : kBinaryKeys)
    if (std::wcscmp(token, key) == 0) return true;
  return false;
}

bool ApplyKeyOperator(CKeyEvaluator& e, const wchar_t* name) {
  const OPERATOR_STRUCT* op = FindScalarOperator(name);
  if (!op) return false;
  op->handler(e.operands, &e.operandCount, 0);
  return true;
}

COMPLEX_STRUCT KeyEvaluateStandard(COMPLEX_STRUCT* out, const wchar_t* token, int radixCode) {
  const COMPLEX_STRUCT shown = g_KeyEvaluator.Standard(token, radixCode);
  if (out) *out = shown;
  return shown;
}

COMPLEX_STRUCT KeyEvaluateRPN(COMPLEX_STRUCT* out, const wchar_t* token, int radixCode) {
  const COMPLEX_STRUCT shown = g_KeyEvaluator.Rpn(token, radixCode);
  if (out) *out = shown;
  return shown;
}

void ResetKeyEvaluator() { g_KeyEvaluator.Reset(); }

void ForgetLastKeyOperation() { g_KeyEvaluator.ForgetLastOperation(); }
