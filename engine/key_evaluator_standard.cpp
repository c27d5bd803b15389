// Immediate execution: each key is applied as it is typed, binary operators wait on a pending
// list until an operator of no higher priority, ")" or "=" comes, and "=" with nothing pending
// applies the last binary operation again, to the entry with its right operand.
#include <cwchar>
#include <string>

#include "engine/key_evaluator_steps.h"
#include "engine/scalar.h"

namespace {

bool IsPending(const KEY_CALCULATION& e, const wchar_t* name) {
  return e.operators && e.operators->text && std::wcscmp(e.operators->text, name) == 0;
}

// What was computed last is the finished entry: a digit starts a new number in its place, a
// one-operand key works on it.
void FinishEntry(KEY_CALCULATION& e) {
  e.entryState = KEY_ENTRY_IDLE;
  e.entryKind = e.operandCount > 0 ? KEY_CALCULATION::ENTRY_VALUE : KEY_CALCULATION::ENTRY_NONE;
}

// Only a binary operation that "=" applies is one a repeated "=" does again: an operation done
// inside brackets, or ahead of an operator of no higher priority, is no constant to repeat.
void ForgetRepeat(KEY_CALCULATION& e) {
  e.lastOperator.clear();
  e.lastOperand = 0;
}

// Removes the most recent pending operator and applies it; "(" has no handler and only goes.
// With `repeatable` a binary operation applied becomes the one a repeated "=" does again.
void ApplyPendingHead(KEY_CALCULATION& e, bool repeatable) {
  const std::wstring name = e.operators->text ? e.operators->text : L"";
  e.operators = PopTokenNode(e.operators);
  const double right = e.operandCount > 0 ? e.operands[e.operandCount - 1].re : 0;
  if (ApplyKeyOperator(e, name.c_str()) && g_ErrorCode == 0 && repeatable) {
    e.lastOperator = name;
    e.lastOperand = right;
  }
}

// Applies pending operators, most recent first, while `more` allows. It stops at an error one of
// them reports: the operators after it would only find missing operands and hide the first error.
// An error left from an earlier key (a caller that does not clear it) does not stop it.
template <typename Predicate>
void ApplyPendingWhile(KEY_CALCULATION& e, Predicate more, bool repeatable = false) {
  const int before = g_ErrorCode;
  while (e.operators && g_ErrorCode == before && more(e.operators->text)) ApplyPendingHead(e, repeatable);
}

void EnterBinaryOperator(KEY_CALCULATION& e, const wchar_t* op) {
  // A second operator with no operand between replaces the first; what waits before it is then
  // applied as for any operator ("2 - 3 * -" works out 2 - 3 and waits with "-").
  if (e.operators && e.entryState == KEY_ENTRY_OPERATOR) e.operators = PopTokenNode(e.operators);
  if (!e.operators) {
    // The value shown is the left operand: the entry, a result, or 0 when nothing is held.
    if (e.operandCount == 0) PushKeyOperand(e, COMPLEX_STRUCT{0, 0});
  } else {
    // Equal priorities go first, so every operator, "^" included, groups from the left.
    const int priority = GetOperatorPriority(op);
    ApplyPendingWhile(e, [priority](const wchar_t* pending) { return GetOperatorPriority(pending) >= priority; });
  }
  e.operators = PushTokenNode(e.operators, op);
  e.entryKind = KEY_CALCULATION::ENTRY_NONE;
  e.entryState = KEY_ENTRY_OPERATOR;
}

// A bracket starts an expression of its own. A value before it is a factor, as in a typed line
// ("2 ( 3 + 4 )" is 2 x 7), except the answer of "=", which gives way to it as to a digit.
void OpenBracket(KEY_CALCULATION& e) {
  if (e.entryKind != KEY_CALCULATION::ENTRY_NONE) {
    if (e.entryIsAnswer) {
      --e.operandCount;
    } else {
      EndTyping(e, false);
      EnterBinaryOperator(e, L"*");
    }
  }
  ForgetRepeat(e);
  e.operators = PushTokenNode(e.operators, L"(");
  e.entryKind = KEY_CALCULATION::ENTRY_NONE;
  e.entryState = KEY_ENTRY_IDLE;
}

void CloseBracket(KEY_CALCULATION& e) {
  const int before = g_ErrorCode;
  ApplyPendingWhile(e, [](const wchar_t* pending) { return std::wcscmp(pending, L"(") != 0; });
  if (IsPending(e, L"(")) {
    e.operators = PopTokenNode(e.operators);
  } else if (!e.operators && g_ErrorCode == before) {
    g_ErrorCode = -8;  // no "(" to close
  }
  ForgetRepeat(e);
  FinishEntry(e);
}

// A one-operand key works on the value shown: the entry, or after an operator the left operand,
// whose copy becomes the right one ("6 + sqrt" adds the root of 6). "x + y %" makes y that percent
// of x while "+" or "-" waits.
void ApplyOneOperandKey(KEY_CALCULATION& e, const wchar_t* token) {
  const bool entry = e.entryKind != KEY_CALCULATION::ENTRY_NONE;
  const COMPLEX_STRUCT x = e.Shown();
  const COMPLEX_STRUCT* left = nullptr;
  if (std::wcscmp(token, L"%") == 0 && (IsPending(e, L"+") || IsPending(e, L"-"))) {
    const int below = entry ? 2 : 1;
    if (e.operandCount >= below) left = &e.operands[e.operandCount - below];
  }
  COMPLEX_STRUCT result{};
  if (!ComputeOneOperandKey(token, x, left, &result)) {
    EndTyping(e, false);
    return;
  }
  if (entry) {
    e.operands[e.operandCount - 1] = result;
  } else if (!PushKeyOperand(e, result)) {
    return;
  }
  FinishEntry(e);
}

// "=" with nothing pending: the last binary operation again, on the entry and its right operand.
COMPLEX_STRUCT RepeatLastOperation(KEY_CALCULATION& e) {
  g_ErrorCode = 0;
  const COMPLEX_STRUCT x = e.Shown();
  if (e.lastOperator.empty()) {
    FinishEntry(e);
    e.entryIsAnswer = e.entryKind == KEY_CALCULATION::ENTRY_VALUE;
    return x;
  }
  const OPERATOR_STRUCT* op = FindScalarOperator(e.lastOperator.c_str());
  COMPLEX_STRUCT pair[2] = {x, COMPLEX_STRUCT{e.lastOperand, 0}};
  int count = 2;
  if (op) op->handler(pair, &count, 0);
  if (!op || g_ErrorCode != 0) {
    e.ForgetLastOperation();
    return COMPLEX_STRUCT{0, 0};
  }
  const COMPLEX_STRUCT answer = e.PutValue(pair[0], false);
  e.entryIsAnswer = e.entryKind == KEY_CALCULATION::ENTRY_VALUE;
  return answer;
}

COMPLEX_STRUCT Equals(KEY_CALCULATION& e) {
  if (!e.operators) return RepeatLastOperation(e);
  // An operator still waiting for its operand takes the value shown, its left operand, as a
  // one-operand key after it does: "5 * =" squares, "5 + =" doubles.
  if (e.WaitingOperator() && !PushKeyOperand(e, e.Shown())) return e.Shown();
  ForgetRepeat(e);
  ApplyPendingWhile(e, [](const wchar_t*) { return true; }, true);
  // An error stops the operators early; the rest go with the calculation.
  FreeTokenStack(e.operators);
  e.operators = nullptr;
  FinishEntry(e);
  e.entryIsAnswer = e.entryKind == KEY_CALCULATION::ENTRY_VALUE;
  return e.Shown();
}

COMPLEX_STRUCT ApplyStandardKey(KEY_CALCULATION& e, const wchar_t* token, int radixCode) {
  COMPLEX_STRUCT shown;
  if (HandleEntryControl(e, token, false, &shown)) return shown;
  if (std::wcscmp(token, L"=") == 0) return Equals(e);
  if (std::wcscmp(token, L"(") == 0) {
    OpenBracket(e);
  } else if (std::wcscmp(token, L")") == 0) {
    CloseBracket(e);
  } else if (IsKeyBinaryOperator(token)) {
    EnterBinaryOperator(e, token);
  } else if (IsOneOperandKey(token)) {
    ApplyOneOperandKey(e, token);
  } else {
    return EnterKeyNumber(e, token, radixCode);
  }
  return e.Shown();
}

}  // namespace

COMPLEX_STRUCT EvaluateStandardKey(KEY_CALCULATION& e, const wchar_t* token, int radixCode) {
  const COMPLEX_STRUCT shown = ApplyStandardKey(e, token, radixCode);
  // The answer of "=" stays one (its sign changed too) until another key; the sign the sign key
  // gave a finished value goes to a number typed right after it, and to nothing else.
  const bool signChange = token[0] == KEY_SIGN_CHANGE;
  if (!signChange && std::wcscmp(token, L"=") != 0) e.entryIsAnswer = false;
  if (!signChange) e.negativeNextNumber = false;
  return shown;
}
