// Reverse Polish entry: numbers go onto the stack and every operator acts at once on the entries
// on top of it.
#include <cwchar>

#include "engine/engine.h"
#include "engine/key_evaluator.h"

namespace {

COMPLEX_STRUCT Evaluate(const wchar_t* token, int radixCode) {
  COMPLEX_STRUCT shown;
  if (HandleSharedKeyToken(token, false, &shown)) return shown;
  if (std::wcscmp(token, L"=") == 0) return KeyTopValue();
  // "(" and ")" only end an entry: the display uses "(" to separate numbers it sends in a row.
  if (std::wcscmp(token, L"DoNothing") == 0 || std::wcscmp(token, L"(") == 0 || std::wcscmp(token, L")") == 0) {
    g_KeyEntryState = KEY_ENTRY_IDLE;
  } else if (IsKeyBinaryOperator(token) || IsKeyUnaryOperator(token)) {
    g_KeyEntryState = KEY_ENTRY_IDLE;
    ApplyKeyOperator(token);
  } else {
    return EnterKeyNumber(token, radixCode);
  }
  return KeyTopValue();
}

}  // namespace

COMPLEX_STRUCT KeyEvaluateRPN(COMPLEX_STRUCT* out, const wchar_t* token, int radixCode) {
  COMPLEX_STRUCT shown = Evaluate(token ? token : L"", radixCode);
  if (out) *out = shown;
  return shown;
}
