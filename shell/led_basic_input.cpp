// "Basic-Standard" and "Basic-RPN": every key goes at once to the display's own key evaluator,
// and the line shows what the next key works on. The number being typed shows as typed (in DEC);
// any other value in the display's base, and where the base shows only part of it (BIN, OCT and
// HEX show the whole number within the word) the evaluator is handed back that part, so that the
// value used is the value shown. In DEC the display rounds to 15 digits for the eye only: the
// value keeps all of its digits. A failure, or a complex value (any imaginary part: the engine
// gives real results exactly where they are real), shows its message and ends the calculation (in
// "Basic-RPN" the entries below the failed operation stay); one-operand keys then have nothing to
// work on and leave the message.
#include <cmath>
#include <cwchar>

#include "common/settings.h"
#include "shell/display_text.h"
#include "shell/led_memory.h"
#include "shell/led_model.h"

namespace {

bool IsRpnInput() { return g_InputMode == L"Basic-RPN"; }

// The message a failed key shows: a complex value's, the engine error's, or an unknown code's.
CString FailureText(const COMPLEX_STRUCT& value, int error) {
  if (value.im != 0) return L"Invalid parameter(s)";
  if (error >= -ERROR_MESSAGE_COUNT && error <= -1) return g_ErrorMessages[error + ERROR_MESSAGE_COUNT];
  return L"Unknown error";
}

// The glyph the indicator shows for an operator that waits for its operand.
CString PendingOperatorGlyph(const wchar_t* op) {
  if (!op) return CString();
  if (std::wcscmp(op, L"+") == 0) return CString(L"+");
  if (std::wcscmp(op, L"-") == 0) return CString(GLYPH_MINUS);
  if (std::wcscmp(op, L"*") == 0) return CString(GLYPH_MULTIPLY);
  if (std::wcscmp(op, L"/") == 0) return CString(GLYPH_DIVIDE);
  return CString();
}

// The number being typed as the line shows it: its characters, the mantissa's digits grouped, 0
// for no digit yet, and the exponent after "exp" as the typed line writes it.
CString TypedNumberText(const std::wstring& typed) {
  const size_t mark = typed.find(L'e');
  std::wstring mantissa = typed.substr(0, mark);
  if (mantissa.empty() || mantissa == L"-") mantissa += L"0";
  CString text(mantissa.c_str());
  GroupDigits(text);
  if (mark != std::wstring::npos) text += CString((L"exp" + typed.substr(mark + 1)).c_str());
  return text;
}

}  // namespace

COMPLEX_STRUCT CLEDModel::SendKey(const wchar_t* token, int radixCode, bool rpn) {
  return rpn ? m_keyEvaluator.Rpn(token, radixCode) : m_keyEvaluator.Standard(token, radixCode);
}

void CLEDModel::EndKeyCalculation() {
  m_keyEvaluator.Reset();
  m_keyEvaluator.ForgetLastOperation();
  m_strPendingOperator.Empty();
}

bool CLEDModel::KeyLineUnchanged() const {
  return m_keyLine.page == m_nPage && m_keyLine.line == m_nLine && m_keyLine.text == Line().text;
}

// A line that other input changed ends the calculation it showed; the value the line shows now
// (a typed line evaluated, 0 for an empty one or one that is no number) is what the key works on.
void CLEDModel::TakeUpChangedLine(const BUTTON_STRUCT& button, bool rpn) {
  if (KeyLineUnchanged()) return;
  EndKeyCalculation();
  CString engineText;
  ToEvalText(Line().text, engineText);
  if (button.kind != BUTTON_CLEAR && !engineText.IsEmpty() && engineText.GetLength() < EXPRESSION_BUFFER_SIZE) {
    ClearCalcError();
    CALC_VALUE_STRUCT value{};
    EvaluateExpression(&value, engineText, 0, Radix());
    if (GetCalcError() == 0 && value.type != VALUE_MATRIX && value.im == 0)
      m_keyEvaluator.PutValue(COMPLEX_STRUCT{value.re, 0}, rpn);
    FreeCalcValue(&value);
    ClearCalcError();
  }
  m_keyLine = KEY_LINE_STRUCT{m_nPage, m_nLine, Line().text, false};
}

// M keeps the value shown whole (the display rounds it; in BIN, OCT and HEX it is the value the
// word shows) and ends the number typed: the next digit starts a new one. Nothing while a failure
// shows.
void CLEDModel::StoreMemoryBasic(bool rpn) {
  MEMORY_VALUE* memory = CurrentMemory(m_nPage);
  if (memory == nullptr || (KeyLineUnchanged() && m_keyLine.failure)) return;
  *memory = COMPLEX_STRUCT{m_keyEvaluator.Shown().re, 0};
  SendKey(L"Pop", KEY_RADIX_DEC, rpn);
}

// R puts the memory's value in the entry's place (0 for an empty memory); the display shows it in
// its base, cut to the word there as any value is.
void CLEDModel::RecallMemoryBasic(bool rpn) {
  const MEMORY_VALUE* memory = CurrentMemory(m_nPage);
  const COMPLEX_STRUCT value = memory != nullptr && *memory ? **memory : COMPLEX_STRUCT{0, 0};
  ClearLine();
  ShowKeyResult(m_keyEvaluator.PutValue(value, rpn));
}

// ANS puts the last answer (the answer slot, which "=" here and typed lines fill) in the entry's
// place, as R does a memory's value.
void CLEDModel::RecallAnswerBasic() {
  const CALC_VALUE_STRUCT& answer = g_Variables[ANSWER_SLOT];
  const COMPLEX_STRUCT value = answer.type == VALUE_MATRIX ? COMPLEX_STRUCT{0, 0} : COMPLEX_STRUCT{answer.re, answer.im};
  ClearLine();
  ShowKeyResult(m_keyEvaluator.PutValue(value, false));
}

// The answer of "=" goes to the answer slot, as a typed line's does.
void CLEDModel::StoreAnswerBasic() { SetComplexVariable(ANSWER_SLOT, m_keyEvaluator.Shown()); }

void CLEDModel::ButtonBasic(const BUTTON_STRUCT& button, bool rpn) {
  const wchar_t* const* keys = rpn && button.rpnOwnKeys ? button.rpnKeys : button.keys;
  if (button.kind == BUTTON_SHIFT) {
    m_bShift = !m_bShift;
  } else if (MemoryCommand(button)) {
    // Selecting, cycling and emptying memories leave the calculation and the line alone.
    if (button.kind == BUTTON_MEMORY_STORE || button.kind == BUTTON_MEMORY_RECALL) TakeUpChangedLine(button, rpn);
    if (button.kind == BUTTON_MEMORY_STORE) StoreMemoryBasic(rpn);
    if (button.kind == BUTTON_MEMORY_RECALL) RecallMemoryBasic(rpn);
    if (rpn) m_bShift = FALSE;
  } else if (button.code == BTN_ANS && !rpn) {
    TakeUpChangedLine(button, rpn);
    RecallAnswerBasic();
  } else if (keys[0] == nullptr) {
    // A base or word-size change shows the value again (the common tail): from the line's value
    // when other input changed the line.
    if (button.kind == BUTTON_BASE_CYCLE || button.kind == BUTTON_WORDSIZE_CYCLE) TakeUpChangedLine(button, rpn);
    m_bShift = FALSE;
  } else if (KeyLineUnchanged() && m_keyLine.failure && IsOneOperandKey(keys[0])) {
    // A one-operand key has nothing to work on while a failure shows: the message stays.
    m_bShift = FALSE;
  } else {
    TakeUpChangedLine(button, rpn);
    ClearLine();
    const int radixCode = button.readInBase ? m_nBase : KEY_RADIX_DEC;
    COMPLEX_STRUCT value{};
    for (int i = 0; keys[i]; ++i) value = SendKey(keys[i], radixCode, rpn);
    ShowKeyResult(value);
    if (button.kind == BUTTON_EQUALS && !rpn && !m_keyLine.failure) StoreAnswerBasic();
  }
  if (!rpn) ShowPendingOperator();
}

// The value (or the failure) of the last key.
void CLEDModel::ShowKeyResult(COMPLEX_STRUCT value) {
  int error = GetCalcError();
  // A value that cannot be shown fails: a complex one, and one that is no number (ln 0 gives one
  // without reporting it) as an overflow does.
  const bool unshowable = value.im != 0 || !std::isfinite(value.re);
  if (error == 0 && !std::isfinite(value.re)) error = g_ErrorCode = OUT_OF_RANGE_ERROR;
  if (error != 0 || unshowable) {
    const CString text = FailureText(value, error);
    if (!IsRpnInput()) {
      // Nothing of the failed calculation may reach the next one: not an operand left below the
      // failed operation, nor the operation a repeated "=" would do.
      EndKeyCalculation();
    } else if (unshowable) {
      // In reverse Polish entry a failed operation has taken its operands and the entries below
      // stay; a value that cannot be shown goes the same way.
      m_keyEvaluator.DropShown();
    }
    ShowKeyText(text, true);
    return;
  }
  value = m_keyEvaluator.Shown();
  CString text;
  if (Radix() == 10 && m_keyEvaluator.IsTyping()) {
    text = TypedNumberText(m_keyEvaluator.TypedText());
  } else {
    FormatNumber(text, value.re);
    m_keyEvaluator.ReplaceShown(value);
    GroupDigits(text);
  }
  ShowKeyText(text, false);
}

void CLEDModel::ShowKeyText(const CString& text, bool failure) {
  m_bShift = FALSE;
  InsertCharacters(text);
  m_keyLine = KEY_LINE_STRUCT{m_nPage, m_nLine, Line().text, failure};
  RedrawAndHelp();
}

// After a base or word-size change the value is shown again in the new form, without grouping.
// The number typed ends (its digits belong to the old base), and the new form is what is used.
void CLEDModel::ReshowKeyValueInBase() {
  const bool rpn = IsRpnInput();
  ClearLine();
  SendKey(L"Pop", KEY_RADIX_DEC, rpn);
  double value = m_keyEvaluator.Shown().re;
  CString text;
  FormatNumber(text, value);
  if (Radix() != 10) m_keyEvaluator.ReplaceShown(COMPLEX_STRUCT{value, 0});
  text.MakeUpper();
  InsertCharacters(text);
  m_keyLine = KEY_LINE_STRUCT{m_nPage, m_nLine, Line().text, false};
}

// The indicator shows the operator that waits for its operand, as long as it waits.
void CLEDModel::ShowPendingOperator() {
  m_strPendingOperator = PendingOperatorGlyph(m_keyEvaluator.WaitingOperator());
}
