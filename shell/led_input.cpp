// The display's input processor: one button code at a time, in the input mode g_InputMode.
// "String-Standard" edits the line for a later evaluation by the frame; "Basic-Standard" and
// "Basic-RPN" send key tokens to the display's key evaluator and show what the next key works
// on. Base, angle unit, format, word size, memories and SHIFT work in every mode.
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

template <typename T>
T Next(T value, T first, T last) {
  return value >= first && value < last ? value + 1 : first;
}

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
      RecallMemoryString();
    } else if (button.kind == BUTTON_MEMORY_STORE) {
      StoreResultToMemory();
    }
    RedrawAndHelp();
    return;
  }

  m_strResult = IsMacroEditing() ? L"macro editing ..." : L"";
  if (button.code != BTN_EQUALS) {
    m_dLastValue = 0;
    m_lastResult.reset();
    m_bComplexResult = FALSE;
    m_nFormat = g_DisplayFormat;
  }
  switch (button.kind) {
    case BUTTON_TOKEN:
    case BUTTON_RECIPROCAL:
    case BUTTON_POWER_OF_TEN:
      KeepFactorBeforeRootIndex(button);
      InsertKeyTokens(button.text);
      break;
    case BUTTON_DECIMAL_POINT: {
      static constexpr wchar_t kPoint[] = L".";
      static constexpr wchar_t kComma[] = {GLYPH_COMMA, 0};
      const wchar_t* const point[] = {g_OutputMode == L"United States" ? kPoint : kComma, nullptr};
      if (g_OutputMode == L"United States" || g_OutputMode == L"European") InsertKeyTokens(point);
      break;
    }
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
      if (MEMORY_VALUE* memory = CurrentMemory(m_nPage)) memory->reset();
      return true;
    case BUTTON_MEMORY_STORE:
    case BUTTON_MEMORY_RECALL: return true;
    default: return false;
  }
}

// M keeps the value of the result shown, whole; in BIN, OCT and HEX the value the word shows.
// Nothing while the result line shows no value.
void CLEDModel::StoreResultToMemory() {
  MEMORY_VALUE* memory = CurrentMemory(m_nPage);
  if (memory == nullptr || !m_lastResult || m_strResult.IsEmpty()) return;
  *memory = *m_lastResult;
  if (Radix() != 10) {
    double shown = m_lastResult->re;
    CString digits;
    FormatNumber(digits, shown);
    *memory = COMPLEX_STRUCT{shown, 0};
  }
}

// R puts the memory's value at the cursor as one operand: its exact decimal text, or in BIN, OCT
// and HEX the digits of the word it shows.
void CLEDModel::RecallMemoryString() {
  const MEMORY_VALUE* memory = CurrentMemory(m_nPage);
  if (memory == nullptr || !*memory) return;
  CString text = ExactValueText(**memory);
  if (Radix() != 10) {
    double value = (*memory)->re;
    FormatNumber(text, value);
  }
  InsertOperand(text);
}

// "Basic-Standard" and "Basic-RPN": led_basic_input.cpp.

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
