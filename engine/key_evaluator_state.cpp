// The state of a key-driven calculation behind CKeyEvaluator, and the operators both evaluators
// apply.
#include <cwchar>

#include "engine/key_evaluator_steps.h"
#include "engine/scalar.h"

namespace {

// The keys IsKeyBinaryOperator accepts. "iexp" is among them, so the exponent key acts as the
// power-of-ten operator whenever HandleEntryControl does not take it as part of a typed number.
constexpr const wchar_t* kBinaryKeys[] = {L"+",   L"-",    L"*",   L"/",    L"^",   L"and",
                                          L"or",  L"nand", L"nor", L"xor",  L"iroot", L"iexp",
                                          L"mod", L"shl",  L"shr", L"rtl",  L"rtr"};

}  // namespace

KEY_CALCULATION::~KEY_CALCULATION() { FreeTokenStack(operators); }

// Keeps the repeat operation, idleValue, the digit limit and the answer and sign flags; the
// immediate-execution clear key calls ForgetLastOperation after this to drop the repeat too.
void KEY_CALCULATION::Reset() {
  FreeTokenStack(operators);
  operators = nullptr;
  operandCount = 0;
  entryKind = ENTRY_NONE;
  entryText.clear();
  entryState = KEY_ENTRY_IDLE;
  fractionDigits = 0;
}

void KEY_CALCULATION::ForgetLastOperation() {
  lastOperator.clear();
  lastOperand = 0;
  // With no operand held, Shown now gives 0.
  idleValue = 0;
}

// An empty stack shows idleValue instead of a stored operand.
COMPLEX_STRUCT KEY_CALCULATION::Shown() const {
  return operandCount > 0 ? operands[operandCount - 1] : COMPLEX_STRUCT{idleValue, 0};
}

// Non-null only while a binary operator waits with no operand after it; Equals then pushes a copy
// of the shown value, so "5 * =" squares.
const wchar_t* KEY_CALCULATION::WaitingOperator() const {
  return entryState == KEY_ENTRY_OPERATOR && operators ? operators->text : nullptr;
}

bool IsKeyBinaryOperator(const wchar_t* token) {
  if (!token) return false;
  for (const wchar_t* key : kBinaryKeys)
    if (std::wcscmp(token, key) == 0) return true;
  return false;
}

// The handler works on the operand array and count in place. True means only that a handler
// exists, even when it fails; callers read g_ErrorCode. For "(" this returns false, so
// ApplyPendingHead just drops it.
bool ApplyKeyOperator(KEY_CALCULATION& e, const wchar_t* name) {
  const OPERATOR_STRUCT* op = FindScalarOperator(name);
  if (!op) return false;
  op->handler(e.operands, &e.operandCount, 0);
  return true;
}

// ---- CKeyEvaluator ----------------------------------------------------------------------------

CKeyEvaluator::CKeyEvaluator() : m_calculation(std::make_unique<KEY_CALCULATION>()) {}

CKeyEvaluator::~CKeyEvaluator() = default;

COMPLEX_STRUCT CKeyEvaluator::Standard(const wchar_t* token, int radixCode) {
  // A null token is handled as an empty one.
  return EvaluateStandardKey(*m_calculation, token ? token : L"", radixCode);
}

COMPLEX_STRUCT CKeyEvaluator::Rpn(const wchar_t* token, int radixCode) {
  return EvaluateRpnKey(*m_calculation, token ? token : L"", radixCode);
}

COMPLEX_STRUCT CKeyEvaluator::PutValue(COMPLEX_STRUCT value, bool rpn) { return m_calculation->PutValue(value, rpn); }

void CKeyEvaluator::Reset() { m_calculation->Reset(); }

void CKeyEvaluator::ForgetLastOperation() { m_calculation->ForgetLastOperation(); }

// Zero or a negative count both mean no limit.
void CKeyEvaluator::SetEntryDigitLimit(int digits) { m_calculation->entryDigitLimit = digits > 0 ? digits : 0; }

void CKeyEvaluator::SetIdleValue(double value) { m_calculation->idleValue = value; }

COMPLEX_STRUCT CKeyEvaluator::Shown() const { return m_calculation->Shown(); }

void CKeyEvaluator::ReplaceShown(COMPLEX_STRUCT value) {
  KEY_CALCULATION& e = *m_calculation;
  // With an empty stack nothing changes, idleValue included.
  if (e.operandCount > 0) e.operands[e.operandCount - 1] = value;
}

void CKeyEvaluator::DropShown() {
  KEY_CALCULATION& e = *m_calculation;
  // Only the top operand and the entry go; pending operators stay and wait for a new operand.
  if (e.operandCount == 0) return;
  --e.operandCount;
  e.entryKind = KEY_CALCULATION::ENTRY_NONE;
  e.entryText.clear();
  e.entryState = KEY_ENTRY_IDLE;
}

int CKeyEvaluator::EntryState() const { return m_calculation->entryState; }

bool CKeyEvaluator::IsTyping() const { return m_calculation->IsTyping(); }

const std::wstring& CKeyEvaluator::TypedText() const { return m_calculation->entryText; }

int CKeyEvaluator::FractionDigits() const { return m_calculation->fractionDigits; }

int CKeyEvaluator::OperandCount() const { return m_calculation->operandCount; }

const wchar_t* CKeyEvaluator::WaitingOperator() const { return m_calculation->WaitingOperator(); }
