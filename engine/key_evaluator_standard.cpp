// Immediate execution: each key is applied as it is typed, binary operators wait on a pending
// list until an operator of no higher priority, ")" or "=" comes, and "=" with nothing pending
// repeats the last operation with the last right operand.
#include <cstring>
#include <cwchar>
#include <string>

#include "engine/engine.h"
#include "engine/key_evaluator.h"
#include "engine/scalar.h"

namespace {

// The repeated "=" works on its own two entries (the shown value and the last right operand) so
// the operand stack stays as it is.
COMPLEX_STRUCT g_RepeatStack[2];

bool IsPending(const wchar_t* name) {
  return g_KeyOperatorList && g_KeyOperatorList->text && std::wcscmp(g_KeyOperatorList->text, name) == 0;
}

// Removes the most recent pending operator and applies it; "(" has no handler and only goes.
void ApplyPendingHead() {
  std::wstring name = g_KeyOperatorList->text ? g_KeyOperatorList->text : L"";
  g_KeyOperatorList = PopTokenNode(g_KeyOperatorList);
  ApplyKeyOperator(name.c_str());
}

// Applies pending operators, most recent first, while `more` allows. It stops at an error one of
// them reports: the operators after it would only find missing operands and hide the first error.
// An error left from an earlier key (the converter page does not clear it) does not stop it.
template <typename Predicate>
void ApplyPendingWhile(Predicate more) {
  const int before = g_ErrorCode;
  while (g_KeyOperatorList && g_ErrorCode == before && more(g_KeyOperatorList->text)) ApplyPendingHead();
}

int PriorityOf(const wchar_t* token) { return GetOperatorPriority(token); }

void EnterBinaryOperator(const wchar_t* op) {
  if (!g_KeyOperatorList) {
    if (g_KeyOperandCount == 0) EnterKeyNumber(L"0", KEY_RADIX_DEC);
    // An operator right after a result or a function takes the value shown as its left operand.
    g_KeyEntryState = KEY_ENTRY_INTEGER;
    g_KeyOperatorList = PushTokenNode(g_KeyOperatorList, op);
    g_KeyEntryState = KEY_ENTRY_OPERATOR;
    return;
  }
  if (g_KeyEntryState == KEY_ENTRY_OPERATOR) {
    // A second operator with no operand between replaces the first.
    g_KeyOperatorList = PopTokenNode(g_KeyOperatorList);
    g_KeyEntryState = KEY_ENTRY_INTEGER;
    EnterBinaryOperator(op);
    return;
  }
  int priority = PriorityOf(op);
  // Equal priorities go first, so every operator, "^" included, groups from the left.
  ApplyPendingWhile([priority](const wchar_t* pending) { return PriorityOf(pending) >= priority; });
  g_KeyOperatorList = PushTokenNode(g_KeyOperatorList, op);
  g_KeyEntryState = KEY_ENTRY_OPERATOR;
}

void CloseBracket() {
  g_KeyEntryState = KEY_ENTRY_IDLE;
  const int before = g_ErrorCode;
  ApplyPendingWhile([](const wchar_t* pending) { return std::wcscmp(pending, L"(") != 0; });
  if (IsPending(L"(")) {
    g_KeyOperatorList = PopTokenNode(g_KeyOperatorList);
  } else if (!g_KeyOperatorList && g_ErrorCode == before) {
    g_ErrorCode = -8;  // no "(" to close
  }
}

// "x + y %" adds y percent of x: the top becomes x * y / 100 while "+" or "-" waits.
void ApplyUnary(const wchar_t* token) {
  g_KeyEntryState = KEY_ENTRY_IDLE;
  if (std::wcscmp(token, L"%") == 0 && g_KeyOperandCount >= 2 && (IsPending(L"+") || IsPending(L"-"))) {
    COMPLEX_STRUCT x = g_KeyOperandStack[g_KeyOperandCount - 2];
    COMPLEX_STRUCT& y = g_KeyOperandStack[g_KeyOperandCount - 1];
    if (x.im != 0 || y.im != 0) {
      g_ErrorCode = -54;
      return;
    }
    y.re = x.re * y.re * 0.01;
    return;
  }
  ApplyKeyOperator(token);
}

// "=" with nothing pending: the last operation again, on the shown value and the last right
// operand. A one-operand function of the keys works on the shown value alone: the last right
// operand is a binary operation's, and tan of a 90 left by "+ 90" would fail the repeat of tan.
// Any other operator is tried on both entries; one that left both is applied to the shown value.
COMPLEX_STRUCT RepeatLastOperation() {
  g_ErrorCode = 0;
  const OPERATOR_STRUCT* op = g_LastOperatorName[0] ? FindScalarOperator(g_LastOperatorName) : nullptr;
  if (!op) return COMPLEX_STRUCT{g_KeyDisplayValue, 0};
  int count = IsKeyUnaryOperator(op->name) ? 1 : 2;
  op->handler(g_RepeatStack, &count, 0);
  if (g_ErrorCode == 0 && count == 2) {
    count = 1;
    op->handler(g_RepeatStack, &count, 0);
  }
  if (g_ErrorCode != 0) {
    ForgetLastKeyOperation();
    std::memset(g_RepeatStack, 0, sizeof g_RepeatStack);
    return COMPLEX_STRUCT{0, 0};
  }
  g_KeyDisplayValue = g_RepeatStack[0].re;
  return g_RepeatStack[0];
}

COMPLEX_STRUCT Equals() {
  if (!g_KeyOperatorList) {
    g_KeyEntryState = KEY_ENTRY_IDLE;
    return RepeatLastOperation();
  }
  ApplyPendingWhile([](const wchar_t*) { return true; });
  g_KeyEntryState = KEY_ENTRY_IDLE;
  COMPLEX_STRUCT top = KeyTopValue();
  g_KeyDisplayValue = top.re;
  return top;
}

COMPLEX_STRUCT Evaluate(const wchar_t* token, int radixCode) {
  COMPLEX_STRUCT shown;
  if (HandleSharedKeyToken(token, true, &shown)) return shown;
  if (std::wcscmp(token, L"=") == 0) return Equals();
  if (std::wcscmp(token, L"DoNothing") == 0) {
    g_KeyEntryState = KEY_ENTRY_IDLE;
    if (g_KeyOperatorList) ApplyPendingHead();
  } else if (std::wcscmp(token, L"(") == 0) {
    g_KeyOperatorList = PushTokenNode(g_KeyOperatorList, token);
    g_KeyEntryState = KEY_ENTRY_IDLE;
  } else if (std::wcscmp(token, L")") == 0) {
    CloseBracket();
  } else if (IsKeyBinaryOperator(token)) {
    EnterBinaryOperator(token);
  } else if (IsKeyUnaryOperator(token)) {
    ApplyUnary(token);
  } else {
    return EnterKeyNumber(token, radixCode);
  }
  return KeyTopValue();
}

}  // namespace

COMPLEX_STRUCT KeyEvaluateStandard(COMPLEX_STRUCT* out, const wchar_t* token, int radixCode) {
  g_RepeatStack[0] = COMPLEX_STRUCT{g_KeyDisplayValue, 0};
  g_RepeatStack[1] = COMPLEX_STRUCT{g_LastOperand, 0};
  COMPLEX_STRUCT shown = Evaluate(token ? token : L"", radixCode);
  if (out) *out = shown;
  return shown;
}
