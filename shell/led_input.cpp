// The display's input processor: one button code at a time, in the input mode g_InputMode.
// "String-Standard" edits the line for a later evaluation by the frame; "Basic-Standard" and
// "Basic-RPN" send key tokens to the engine's key-driven evaluators and show the value they
// return. Base, angle unit, format, word size, memories and SHIFT work in every mode.
#include <cmath>
#include <cwchar>

#include "common/app_environment.h"
#include "common/settings.h"
#include "shell/display_text.h"
#include "shell/led_model.h"

namespace {

enum InputMode { INPUT_STRING, INPUT_BASIC_STANDARD, INPUT_BASIC_RPN };

InputMode CurrentInputMode() {
  if (g_InputMode == L"Basic-Standard") return INPUT_BASIC_STANDARD;
  if (g_InputMode == L"Basic-RPN") return INPUT_BASIC_RPN;
  return INPUT_STRING;
}

bool IsScientificRange(double x) {
  double magnitude = std::fabs(x);
  return (magnitude > 0 && magnitude < 0.0001) || magnitude > 1e11;
}

template <typename T>
T Next(T value, T first, T last) {
  return value >= first && value < last ? value + 1 : first;
}

constexpr double kRealTolerance = 1e-8;

}  // namespace

void CLEDModel::OnButton(int code) {
  if (code < 0 || code >= BUTTON_CODE_COUNT) return;
  if (code == BTN_PRESS_INDICATOR) {
    PressFocusedIndicator();
    return;
  }
  if ((code == BTN_CURSOR_LEFT || code == BTN_CURSOR_RIGHT) && !m_bIndicatorFocus) return;
  m_bShowEquals = FALSE;
  ClearCalcError();
  const BUTTON_STRUCT& button = GetButton(code);
  InputMode mode = CurrentInputMode();
  if (mode == INPUT_STRING) {
    ButtonString(button);
  } else {
    ButtonBasic(button, mode == INPUT_BASIC_RPN);
  }
  ButtonCommonTail(button, mode != INPUT_STRING);
}

// ---- "String-Standard" ------------------------------------------------------------------------

void CLEDModel::ButtonString(const BUTTON_STRUCT& button) {
  switch (button.kind) {
    case BUTTON_LINE_UP: m_nLine = (m_nLine + 1) % LED_LINE_COUNT; break;
    case BUTTON_LINE_DOWN: m_nLine = (m_nLine + LED_LINE_COUNT - 1) % LED_LINE_COUNT; break;
    case BUTTON_LINE_SELECT: m_nLine = button.code - BTN_LINE_1; break;
    case BUTTON_SHIFT:
      m_bShift = !m_bShift;
      RedrawAndHelp();
      return;
    default: break;
  }
  m_bShift = FALSE;
  if (MemoryCommand(button)) {
    if (button.kind == BUTTON_MEMORY_RECALL) {
      if (CString* memory = CurrentMemory(m_nPage)) InsertOperand(*memory);
    } else if (button.kind == BUTTON_MEMORY_STORE) {
      StoreResultToMemory();
    }
    RedrawAndHelp();
    return;
  }

  m_strResult = IsMacroEditing() ? L"macro editing ..." : L"";
  if (button.code != BTN_EQUALS) {
    m_dLastValue = 0;
    m_bComplexResult = FALSE;
    m_nFormat = g_DisplayFormat;
  }
  switch (button.kind) {
    case BUTTON_TOKEN:
    case BUTTON_RECIPROCAL:
    case BUTTON_POWER_OF_TEN:
      KeepFactorBeforeRootIndex(button);
      for (int i = 0; button.text[i]; ++i) InsertToken(Line().cursor, L'0', button.text[i]);
      break;
    case BUTTON_DECIMAL_POINT:
      if (g_OutputMode == L"United States") InsertToken(Line().cursor, L'1', L".");
      if (g_OutputMode == L"European") InsertToken(Line().cursor, L'1', CString(GLYPH_COMMA));
      break;
    case BUTTON_CLEAR: ClearLine(); break;
    case BUTTON_DELETE: DeleteTokenBeforeCursor(); break;
    case BUTTON_CURSOR_LEFT:
    case BUTTON_CURSOR_RIGHT:
    case BUTTON_CURSOR_BACK_10:
    case BUTTON_CURSOR_FORWARD_10: MoveCursor(button.code); break;
    default: break;
  }
  RedrawAndHelp();
  if (button.code == BTN_EQUALS) {
    HideVisualHelp();
    if (!Line().text.IsEmpty()) {
      m_bShowEquals = TRUE;
      CopyLineIntoHistory();
      RepaintEqualsMark();
    }
  }
}

void CLEDModel::MoveCursor(int code) {
  LED_LINE_STRUCT& line = Line();
  int count = line.tokens.GetLength();
  auto revealRight = [&]() {
    if (line.cursor > line.lastVisible && line.cursor >= 1 && line.cursor < count) {
      ++line.lastVisible;
      m_nScrollFix = 2;
    } else {
      m_nScrollFix = 1;
    }
  };
  switch (code) {
    case BTN_CURSOR_LEFT:
      if (line.cursor > 0) {
        --line.cursor;
        if (line.cursor < line.firstVisible) {
          --line.firstVisible;
          m_nScrollFix = 1;
        }
      }
      break;
    case BTN_CURSOR_RIGHT:
      if (line.cursor < count) {
        ++line.cursor;
        revealRight();
      }
      break;
    case BTN_CURSOR_BACK_10:
      if (line.cursor == 0) break;
      line.cursor = line.cursor >= 10 ? line.cursor - 10 : 0;
      if (line.cursor < line.firstVisible) {
        line.firstVisible = line.cursor;
        m_nScrollFix = 1;
      }
      break;
    case BTN_CURSOR_FORWARD_10:
      if (line.cursor >= count) break;
      line.cursor = line.cursor + 10 <= count ? line.cursor + 10 : count;
      if (line.cursor > line.lastVisible && line.cursor >= 1 && line.cursor < count) {
        line.lastVisible = line.cursor;
        m_nScrollFix = 2;
      } else {
        m_nScrollFix = 1;
      }
      break;
    default: break;
  }
}

// "=" keeps the evaluated line and pushes lines L..3 one place down (the old line 4 is lost), so
// the line below shows a copy of the evaluated expression.
void CLEDModel::CopyLineIntoHistory() {
  LED_LINE_STRUCT* lines = m_lines[m_nPage];
  for (int to = LED_LINE_COUNT - 1; to > m_nLine; --to) {
    lines[to] = lines[to - 1];
    lines[to].widths.clear();
  }
}

bool CLEDModel::MemoryCommand(const BUTTON_STRUCT& button) {
  switch (button.kind) {
    case BUTTON_MEMORY_SELECT: m_nMemory = button.code; return true;
    case BUTTON_MEMORY_CYCLE: m_nMemory = Next(m_nMemory, static_cast<int>(BTN_M1), static_cast<int>(BTN_M5)); return true;
    case BUTTON_MEMORY_CLEAR:
      if (CString* memory = CurrentMemory(m_nPage)) memory->Empty();
      return true;
    case BUTTON_MEMORY_STORE:
    case BUTTON_MEMORY_RECALL: return true;
    default: return false;
  }
}

void CLEDModel::StoreResultToMemory() {
  CString* memory = CurrentMemory(m_nPage);
  if (memory == nullptr || m_strResult.IsEmpty()) return;
  *memory = m_dLastValue == 0 ? CString(L"0") : ResultToMemoryText(m_strResult, m_nBase == BTN_HEX);
}

// ---- "Basic-Standard" and "Basic-RPN" --------------------------------------------------------

COMPLEX_STRUCT CLEDModel::SendKey(const wchar_t* token, int radixCode, bool rpn) {
  m_answerEntry.reset();
  COMPLEX_STRUCT value{};
  if (rpn) {
    KeyEvaluateRPN(&value, token, radixCode);
  } else {
    KeyEvaluateStandard(&value, token, radixCode);
  }
  return value;
}

// 1/x and 10 to the x: the shown value is taken off ("Pop") and typed back into a sequence.
void CLEDModel::SendPowerSequence(const BUTTON_STRUCT& button, bool rpn) {
  COMPLEX_STRUCT x = SendKey(L"Pop", KEY_RADIX_DEC, rpn);
  CString xText;
  DoubleToString(xText, x.re);
  const bool reciprocal = button.kind == BUTTON_RECIPROCAL;
  const wchar_t* first = reciprocal ? L"1" : L"10";
  const wchar_t* op = reciprocal ? L"/" : L"^";
  if (rpn) {
    const wchar_t* sequence[] = {first, L"(", xText, op};
    for (const wchar_t* key : sequence) g_DisplayKeyValue = SendKey(key, KEY_RADIX_DEC, rpn);
  } else {
    const wchar_t* sequence[] = {first, op, xText, L"DoNothing"};
    for (const wchar_t* key : sequence) g_DisplayKeyValue = SendKey(key, KEY_RADIX_DEC, rpn);
  }
}

// The answer is typed back as a finished entry, so the evaluator's own delete (the key token ".")
// would take it for no entry at all and clear the last operation with it. While the evaluator
// holds nothing but the answer, emptying it drops just the answer, as deleting an entry being
// typed does; the last operation survives the reset.
void CLEDModel::DropAnswerEntry() {
  m_answerEntry.reset();
  ResetKeyEvaluator();
  g_DisplayKeyValue = COMPLEX_STRUCT{};
}

// Whether the answer of "=" is still the key evaluator's only entry is the evaluator's to say:
// no key of this display has gone to it since, but a mode change or another page may have emptied
// or used it (the converters do), while others leave it as it was.
bool CLEDModel::AnswerIsTheOnlyEntry() const {
  return m_answerEntry && KeyEvaluatorHoldsOnly(*m_answerEntry);
}

void CLEDModel::EndKeyCalculation() {
  DropAnswerEntry();
  ForgetLastKeyOperation();
}

void CLEDModel::RecallMemoryBasic() {
  m_answerEntry.reset();
  ClearLine();
  CString text;
  if (CString* memory = CurrentMemory(m_nPage)) text = *memory;
  KeyEvaluateStandard(&g_DisplayKeyValue, text, m_nBase);
  KeyEvaluateStandard(nullptr, L"Pop", KEY_RADIX_DEC);
  GroupDigits(text);
  InsertCharacters(text);
}

void CLEDModel::ButtonBasic(const BUTTON_STRUCT& button, bool rpn) {
  if (!rpn) m_strPendingOperator.Empty();
  bool show = false;
  if (MemoryCommand(button)) {
    if (button.kind == BUTTON_MEMORY_STORE) {
      if (CString* memory = CurrentMemory(m_nPage)) ToEvalText(Line().text, *memory);
      if (rpn) SendKey(L"(", KEY_RADIX_DEC, true);
    } else if (button.kind == BUTTON_MEMORY_RECALL) {
      RecallMemoryBasic();
    }
    if (rpn) m_bShift = FALSE;
  } else if (button.kind == BUTTON_SHIFT) {
    m_bShift = !m_bShift;
  } else if (button.kind == BUTTON_EQUALS && !rpn) {
    ClearLine();
    COMPLEX_STRUCT result = SendKey(L"=", KEY_RADIX_DEC, false);
    ResetKeyEvaluator();
    g_DisplayKeyValue = result;
    // The answer is typed back as the start of the next calculation, as a finished entry: an
    // operator goes on from it, a digit or the point begins a new number instead of extending it.
    // A failed "=" has no answer.
    if (std::fabs(result.im) < kRealTolerance && GetCalcError() == 0) {
      CString text;
      if (IsScientificRange(result.re)) {
        wchar_t buffer[EXPRESSION_BUFFER_SIZE];
        FormatResult(result.re, 12, 1, buffer);
        text = buffer;
      } else {
        DoubleToString(text, result.re);
      }
      g_DisplayKeyValue = SendKey(text, KEY_RADIX_DEC, false);
      SendKey(L"Pop", KEY_RADIX_DEC, false);
      m_answerEntry = g_DisplayKeyValue;
    }
    show = true;
  } else if (button.kind == BUTTON_DELETE && !rpn && AnswerIsTheOnlyEntry()) {
    ClearLine();
    DropAnswerEntry();
    show = true;
  } else if (button.kind == BUTTON_RECIPROCAL || button.kind == BUTTON_POWER_OF_TEN) {
    ClearLine();
    SendPowerSequence(button, rpn);
    show = true;
  } else {
    const wchar_t* const* keys = rpn && button.rpnOwnKeys ? button.rpnKeys : button.keys;
    if (keys[0] == nullptr) {
      m_bShift = FALSE;
    } else {
      ClearLine();
      int radixCode = button.readInBase ? m_nBase : KEY_RADIX_DEC;
      for (int i = 0; keys[i]; ++i) g_DisplayKeyValue = SendKey(keys[i], radixCode, rpn);
      if (!rpn) {
        switch (button.code) {
          case BTN_PLUS: m_strPendingOperator = L"+"; break;
          case BTN_DIVIDE: m_strPendingOperator = CString(GLYPH_DIVIDE); break;
          case BTN_MULTIPLY: m_strPendingOperator = CString(GLYPH_MULTIPLY); break;
          case BTN_MINUS: m_strPendingOperator = CString(GLYPH_MINUS); break;
          default: break;
        }
      }
      show = true;
    }
  }
  if (!rpn) {
    // A key that fails ends its calculation: nothing of it may reach the next one, not an operand
    // left below the failed operation, nor the failed operation itself, whose operator the lookup
    // recorded without the operand it never got (a repeated "=" would apply it to an earlier
    // operation's operand). The error stays shown. A value that is no number (ln 0 gives one
    // without reporting it) fails as an overflow does.
    if (GetCalcError() == 0 && !std::isfinite(g_DisplayKeyValue.re)) g_ErrorCode = OUT_OF_RANGE_ERROR;
    if (GetCalcError() != 0) EndKeyCalculation();
    if (std::fabs(g_DisplayKeyValue.im) < kRealTolerance) {
      g_KeyDisplayValue = g_DisplayKeyValue.re;
    } else {
      ForgetLastKeyOperation();
    }
  }
  if (show) ShowKeyValue();
}

// The value (or the error) of the last key, grouped by the convention, one token per character.
void CLEDModel::ShowKeyValue() {
  m_bShift = FALSE;
  CString text;
  int error = GetCalcError();
  if (std::fabs(g_DisplayKeyValue.im) > kRealTolerance) {
    text = L"Invalid parameter(s)";
  } else if (error >= -ERROR_MESSAGE_COUNT && error <= -1) {
    text = g_ErrorMessages[error + ERROR_MESSAGE_COUNT];
  } else if (error != 0) {
    text = L"Unknown error";
  } else {
    FormatNumber(text, g_DisplayKeyValue.re);
  }
  GroupDigits(text);
  InsertCharacters(text);
  RedrawAndHelp();
}

// After a base or word-size change the value is shown again in the new form, without grouping.
void CLEDModel::ReshowKeyValueInBase() {
  ClearLine();
  CString text;
  FormatNumber(text, g_DisplayKeyValue.re);
  text.MakeUpper();
  InsertCharacters(text);
}

// ---- Every mode ------------------------------------------------------------------------------

void CLEDModel::ButtonCommonTail(const BUTTON_STRUCT& button, bool basic) {
  const int code = button.code;
  switch (button.kind) {
    case BUTTON_BASE_CYCLE:
      m_nBase = Next(m_nBase, static_cast<int>(BTN_BIN), static_cast<int>(BTN_HEX));
      if (basic) ReshowKeyValueInBase();
      break;
    case BUTTON_BASE_SET: m_nBase = code; break;
    case BUTTON_ANGLE_CYCLE: m_nAngle = Next(m_nAngle, static_cast<int>(BTN_DEG), static_cast<int>(BTN_GRA)); break;
    case BUTTON_ANGLE_SET: m_nAngle = code; break;
    case BUTTON_FORMAT_CYCLE:
      // NORM, FIX, SCI, NORM
      m_nFormat = m_nFormat == BTN_NORM ? BTN_FIX : m_nFormat == BTN_FIX ? BTN_SCI : BTN_NORM;
      break;
    case BUTTON_FORMAT_SET: m_nFormat = code; break;
    case BUTTON_WORDSIZE_CYCLE:
      m_nWordSize = Next(m_nWordSize, static_cast<int>(BTN_8_BIT), static_cast<int>(BTN_32_BIT));
      // The digits shown again are padded and masked to the new size.
      g_WordSize = WordBits();
      if (basic) ReshowKeyValueInBase();
      break;
    case BUTTON_WORDSIZE_SET: m_nWordSize = code; break;
    default: break;
  }
  if (basic) m_nFormat = BTN_NORM;
  RedrawAndHelp();
  SetAngleMode(m_nAngle - BTN_DEG);
  g_WordSize = WordBits();
}

void CLEDModel::RedrawAndHelp() {
  Repaint();
  if (g_EnableTooltip) ShowSyntaxTip(Line().cursor);
}
