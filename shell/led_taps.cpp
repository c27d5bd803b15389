// Stylus taps on the display, the held scroll arrows and the display's own arrow keys.
#include <cstdlib>

#include "common/settings.h"
#include "platform/core/messages.h"
#include "shell/led_model.h"

namespace {

// Focused indicator (1..7) -> the rectangle a press of it taps.
constexpr int kIndicatorRectOfFocus[8] = {-1,
                                          LED_RECT_LINE_NUMBER,
                                          LED_RECT_BASE,
                                          LED_RECT_ANGLE,
                                          LED_RECT_FORMAT,
                                          LED_RECT_WORD_SIZE,
                                          LED_RECT_MEMORY,
                                          LED_RECT_FORMULA_BUTTON};

}  // namespace

// Maps focus 1..7 to its rectangle and taps that rectangle's centre; any other focus does nothing.
// The pending flag is set first because TapUp ignores a tap that has no TapDown before it.
void CLEDModel::PressFocusedIndicator() {
  if (m_nFocusedIndicator < 1 || m_nFocusedIndicator > 7) return;
  const CRect& r = m_rcIndicators[kIndicatorRectOfFocus[m_nFocusedIndicator]];
  m_bTapPending = TRUE;
  TapUp(CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
}

// An arrow starts repeating only when tokens are scrolled off on its side; the formula button is
// only drawn pressed here, and its action waits for TapUp.
void CLEDModel::TapDown(CPoint point) {
  m_bTapPending = TRUE;
  const LED_LINE_STRUCT& line = Line();
  if (m_rcIndicators[LED_RECT_LEFT_ARROW].PtInRect(point) && line.firstVisible > 0) {
    m_nHeldButton = BTN_CURSOR_LEFT;
    StartHoldTimer();
  } else if (m_rcIndicators[LED_RECT_RIGHT_ARROW].PtInRect(point) && line.lastVisible < TokenCount() - 1) {
    m_nHeldButton = BTN_CURSOR_RIGHT;
    StartHoldTimer();
  }
  if (m_rcIndicators[LED_RECT_FORMULA_BUTTON].PtInRect(point) && m_bShowFormulaButton) {
    m_bFormulaButtonDown = TRUE;
    Repaint();
  }
}

// A value of -1, which TapUp leaves, means no arrow is held.
void CLEDModel::HoldTimerTick() {
  if (m_nHeldButton >= 0) OnButton(m_nHeldButton);
}

void CLEDModel::TapMove(CPoint point) {
  if (!m_bFormulaButtonDown) return;
  CRect inner = m_rcIndicators[LED_RECT_FORMULA_BUTTON];
  inner.DeflateRect(4, 4);
  // Moving more than 4 pixels inside the button's edge ends the tap as one at the button's centre;
  // the later real lift then finds no pending tap and does nothing.
  if (!inner.PtInRect(point)) TapUp(m_rcIndicators[LED_RECT_FORMULA_BUTTON].CenterPoint());
}

// Runs once per TapDown. The rectangles are tested in this order and only the first match acts.
void CLEDModel::TapUp(CPoint point) {
  if (!m_bTapPending) return;
  m_bTapPending = FALSE;
  StopHoldTimer();
  m_nHeldButton = -1;
  auto in = [&](int rect) { return m_rcIndicators[rect].PtInRect(point) != FALSE; };
  const LED_LINE_STRUCT& line = Line();
  const int count = TokenCount();

  if (in(LED_RECT_BASE) && m_bShowBase && m_nPage == 2) {
    NotifyParent(WM_DISPLAY_CYCLE_BASE);
  } else if (in(LED_RECT_ANGLE) && m_bShowAngle) {
    OnButton(BTN_ANGLE_CYCLE);
  } else if (in(LED_RECT_FORMAT) && m_bShowFormat) {
    // A complex result leaves the format tap without effect.
    if (!m_bComplexResult) {
      OnButton(BTN_FORMAT_CYCLE);
      g_DisplayFormat = m_nFormat;
      NotifyParent(WM_DISPLAY_REFORMAT);
    }
  } else if (in(LED_RECT_LEFT_ARROW) && line.firstVisible > 0) {
    OnButton(BTN_CURSOR_LEFT);
  } else if (in(LED_RECT_RIGHT_ARROW) && line.lastVisible < count - 1) {
    OnButton(BTN_CURSOR_RIGHT);
  } else if (in(LED_RECT_EXPRESSION) && g_InputMode == L"String-Standard") {
    // The visible tokens laid out from the line's left edge with their drawn widths.
    int x = m_rcIndicators[LED_RECT_EXPRESSION].left;
    // With no tokens, last is -1 and the loop does not run.
    int last = line.lastVisible < count ? line.lastVisible : count - 1;
    for (int k = line.firstVisible; k <= last; ++k) {
      int width = k < static_cast<int>(line.widths.size()) ? line.widths[k] : 0;
      // The bounds are strict: with left 10 and widths 20 and 30, x in 11..29 picks token 0 and
      // 31..59 token 1, while x of 30 picks none.
      if (point.x > x && point.x < x + width) {
        Line().cursor = k;
        Repaint();
        if (g_EnableTooltip) ShowSyntaxTip(k + 1);
        return;
      }
      x += width;
    }
    // A tap right of the last token, when the line's end is visible, puts the cursor after every
    // token.
    if (last >= 0 && last == count - 1 && point.x >= x) {
      Line().cursor = count;
      Repaint();
      if (g_EnableTooltip) ShowSyntaxTip(count);
    }
  } else if (in(LED_RECT_MEMORY) && m_bShowMemory) {
    OnButton(BTN_MEMORY_CYCLE);
  } else if (in(LED_RECT_LINE_NUMBER) && m_bShowLineNumber) {
    OnButton(BTN_LINE_UP);
  } else if (in(LED_RECT_FORMULA_BUTTON) && m_bShowFormulaButton) {
    m_bFormulaButtonDown = FALSE;
    Repaint();
    NotifyParent(WM_DISPLAY_TOGGLE_FORMULA);
  } else if (in(LED_RECT_WORD_SIZE) && m_bShowWordSize) {
    TapWordSize();
  }
}

// The next word size, with the numbers of a typed line masked to it by a radix conversion in
// place; the key-driven input shows its value again in the new size itself.
void CLEDModel::TapWordSize() {
  CString text;
  if (g_InputMode == L"String-Standard") GetExpression(text);
  ClearCalcError();
  if (!text.IsEmpty()) {
    // Cycles 8, 16, 32, and any other size becomes 8. Here this happens only for a non-empty typed
    // line, before the word-size button is also pressed.
    g_WordSize = g_WordSize == 8 ? 16 : g_WordSize == 16 ? 32 : 8;
    const int radix = Radix();
    // The same radix on both sides converts the numbers in place under the new word size.
    if (wchar_t* converted = ConvertExpressionRadix(text, radix, radix)) {
      SetLineText(CString(converted), TRUE);
      std::free(converted);
    }
  }
  OnButton(BTN_WORDSIZE_CYCLE);
  Repaint();
}

BOOL CLEDModel::ArrowKeyDown(UINT key) {
  if (key != VK_LEFT && key != VK_RIGHT) return FALSE;
  if (!m_bIndicatorFocus) return FALSE;
  // TRUE means the key is handled; FALSE leaves it to the caller.
  if (m_nFocusedIndicator == 0) return TRUE;  // the frame's key-up moves the cursor
  const bool left = key == VK_LEFT;
  // Focus wraps within 1..7.
  int focused = m_nFocusedIndicator + (left ? -1 : 1);
  if (focused < 1) focused = 7;
  if (focused > 7) focused = 1;
  // On pages 0, 1 and 9 the format indicator (4) is skipped, so 3 moves right to 5. On any other
  // page focus always lands on 6.
  if (m_nPage == 0 || m_nPage == 1 || m_nPage == 9) {
    if (focused == 4) focused = left ? 3 : 5;
  } else {
    focused = 6;
  }
  SetFocusedIndicator(focused);
  return TRUE;
}
