// Reverse Polish entry: numbers go onto the stack and every operator acts at once on the entries
// on top of it; a one-operand key puts its result in the top entry's place.
#include <cwchar>

#include "engine/key_evaluator_steps.h"

namespace {

// "x ENTER y %" makes y that percent of x, as "x + y %" does in immediate execution; a lone entry
// becomes its hundredth.
void ApplyOneOperandKey(KEY_CALCULATION& e, const wchar_t* token) {
  if (e.operandCount == 0 && !PushKeyOperand(e, COMPLEX_STRUCT{e.idleValue, 0})) return;
  COMPLEX_STRUCT& x = e.operands[e.operandCount - 1];
  const COMPLEX_STRUCT* left =
      std::wcscmp(token, L"%") == 0 && e.operandCount >= 2 ? &e.operands[e.operandCount - 2] : nullptr;
  COMPLEX_STRUCT result{};
  if (ComputeOneOperandKey(token, x, left, &result)) x = result;
}

}  // namespace

COMPLEX_STRUCT EvaluateRpnKey(KEY_CALCULATION& e, const wchar_t* token, int radixCode) {
  COMPLEX_STRUCT shown;
  if (HandleEntryControl(e, token, true, &shown)) return shown;
  if (std::wcscmp(token, L"=") == 0) return e.Shown();
  const bool binary = IsKeyBinaryOperator(token);
  const bool oneOperand = !binary && IsOneOperandKey(token);
  if (binary || oneOperand || std::wcscmp(token, L"(") == 0 || std::wcscmp(token, L")") == 0) {
    // Every key but a digit ends the number being typed; "(" and ")" do only that (the display
    // sends "(" as its Enter).
    EndTyping(e, true);
    e.entryState = KEY_ENTRY_IDLE;
    if (binary) {
      ApplyKeyOperator(e, token);
    } else if (oneOperand) {
      ApplyOneOperandKey(e, token);
    }
    return e.Shown();
  }
  return EnterKeyNumber(e, token, radixCode);
}
