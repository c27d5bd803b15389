// The main frame at a desktop keyboard: the keys a PC adds to the phone's (typed signs, Return
// beside the action key, Backspace beside Back) and what they press, from the one table of
// shell/desktop_keys.h. Everything else keeps the phone's routing.
#include "common/quorven_list_box.h"
#include "common/settings.h"
#include "shell/desktop_keys.h"
#include "shell/frame_buttons_tables.h"
#include "shell/frame_focus.h"
#include "shell/frame_helpers.h"
#include "shell/frame_routing_tables.h"
#include "shell/main_frame.h"

namespace {

bool IsKeyDown(UINT message) { return message == WM_KEYDOWN || message == WM_SYSKEYDOWN; }
bool IsKeyUp(UINT message) { return message == WM_KEYUP || message == WM_SYSKEYUP; }

}  // namespace

BOOL CMainFrame::CalculatorHasKeys(HWND target) {
  // The calculator modes, the constants page's calculator below its lists, and the macro page
  // while a macro's formula is typed on the display.
  const bool calculator =
      m_nMode <= MODE_FINANCE || m_nMode == MODE_CONSTANTS || (m_nMode == MODE_MACROS && g_MacroEditing);
  if (!calculator) return FALSE;
  return target == m_hWnd || (m_wndLED.m_hWnd && target == m_wndLED.m_hWnd) ||
         (HasWindow(FormulaView()) && target == FormulaView()->m_hWnd);
}

BOOL CMainFrame::TakesTypedKeys(HWND target) {
  if (ListOrPanelOpen()) return FALSE;
  // The tip page and the unit and currency converters take the pad's keys as characters, from the
  // frame's pad as from the keyboard.
  if (ToolKeyPage()) return m_hToolKeyTarget != nullptr;
  if (!CalculatorHasKeys(target)) return FALSE;
  return !NumberPadUp();
}

bool CMainFrame::ConverterButtonHasFocus() {
  return IsConverterMode(m_nMode) && FocusBlock(m_dwFocus) == FOCUS_BLOCK_FUNCTION &&
         HasVisibleWindow(ConverterPage()) && ConverterPage()->GetFocusedHotSpot() >= 0;
}

BOOL CMainFrame::RouteDesktopKey(MSG* msg) {
  const UINT message = msg->message;
  if (!IsKeyDown(message) && !IsKeyUp(message)) return FALSE;
  const DESKTOP_KEY_STRUCT* row = FindDesktopKey(static_cast<UINT>(msg->wParam));
  if (!row) return FALSE;

  // Backspace takes back the last character typed into the tip calculator's box or a converter's
  // amount (Back, which the phone has alone, empties the amounts there), and one token of the
  // constants page's calculator, whose Back is its C. Everywhere else the frame routes keys it is
  // Back, which in the calculator deletes a token.
  // Space is the action key of the calculator, whose Return evaluates. Both are rewritten in the
  // message itself, so the window it is for gets the same key.
  if (row->action == CALC_KEY_BACK) {
    CWnd* page = ListOrPanelOpen() ? nullptr : ToolKeyPage();
    const bool constantsLine = m_nMode == MODE_CONSTANTS && TakesTypedKeys(msg->hwnd);
    if (!page && !constantsLine) {
      msg->wParam = VK_ESCAPE;
      return FALSE;
    }
    if (IsKeyUp(message)) {
      StopKeyHoldTimers();
      if (page) {
        page->SendMessage(WM_TOOL_KEY, VK_BACK, 0);
        ClickSound();
      } else {
        DeleteTokenBeforeCursor();
      }
      EndKeyUp(VK_BACK);
    }
    return TRUE;
  }
  if (row->action == CALC_KEY_ACTION) {
    // In an open list Space is a blank of what is typed to choose a row.
    if (CalculatorHasKeys(msg->hwnd) && !HasWindow(m_pPopupList)) msg->wParam = VK_RETURN;
    return FALSE;
  }

  const UINT key = static_cast<UINT>(msg->wParam);
  // A PC keyboard's letters arrive as the phone's letter keys, which in the unit and currency
  // converters stand for the pad's signs (KEYPAD_MAP_CONVERTER); a PC keyboard types the signs
  // themselves, and its letters do nothing there (in an open list they still choose a row).
  const bool amountsShown = (m_nMode == MODE_UNIT_CONVERTER || m_nMode == MODE_CURRENCY_CONVERTER) &&
                            HasVisibleWindow(ConverterPage());
  if (key >= L'A' && key <= L'Z' && amountsShown && !ListOrPanelOpen()) {
    if (IsKeyUp(message)) EndKeyUp(key);
    return TRUE;
  }
  bool typed = row->action == CALC_KEY_PAD || row->action == CALC_KEY_GRID || row->action == CALC_KEY_POWER ||
               row->action == CALC_KEY_EVALUATE;
  // The tip page's and the converters' digits keep the phone's way to them; their other signs are
  // the pad's, and in the unit and currency converters Return works the amount out as "=" does
  // (the phone's action key would press the keypad's focused key, the clear key when the page
  // opens).
  if (ToolKeyPage())
    typed = (row->action == CALC_KEY_PAD && !(key >= L'0' && key <= L'9')) ||
            (row->action == CALC_KEY_EVALUATE && m_nMode != MODE_TIP);
  // On a converter page's own button that has the keypad focus (a list button, the key that sends a
  // constant to the line) Return stays the phone's action key that presses it.
  if (row->action == CALC_KEY_EVALUATE && ConverterButtonHasFocus()) typed = false;
  if (!typed || !TakesTypedKeys(msg->hwnd)) return FALSE;
  if (IsKeyDown(message)) {
    // A sign's key-down goes on to the phone's routing (a held digit or star runs its shortcut);
    // Return here is no action key, so nothing may press the focused button.
    return row->action == CALC_KEY_EVALUATE;
  }
  StopKeyHoldTimers();
  const bool shortcutTookKey = g_HoldActionsEnabled && m_bShortcutFired && ShortcutKeyIndex(key) >= 0;
  if (!shortcutTookKey) TypeCalculatorKey(key, row->action);
  EndKeyUp(key);
  return TRUE;
}

void CMainFrame::TypeCalculatorKey(UINT key, int action) {
  // A stylus press of a moment ago goes first; the formula view goes down as for a pad key.
  DeliverPendingButton();
  if (m_bFormulaShown) ToggleFormulaView();
  const bool rpn = g_InputMode == L"Basic-RPN";
  switch (action) {
    case CALC_KEY_PAD: PressPadSign(CharacterOfKey(key)); break;
    case CALC_KEY_GRID: PressGridSign(CharacterOfKey(key)); break;
    case CALC_KEY_POWER:
      // The power operator whatever the display's SHIFT, in modes whose keys show no x^y as well;
      // the matrix mode's evaluator has no power.
      if (m_wndLED.m_hWnd && m_nMode != MODE_MATRIX) m_wndLED.OnButton(BTN_POWER);
      break;
    case CALC_KEY_EVALUATE:
      if (rpn)
        PressGridSign(L'(');  // "(" ends the entry in reverse Polish input
      else
        PressPadSign(L'=');
      break;
    default: break;
  }
  // Grid keys hand their code over 5 ms later; a typed key is in the line before the next one.
  DeliverPendingButton();
}

void CMainFrame::PressPadSign(wchar_t sign) {
  const int glyph = PadGlyphOfSign(sign);
  if (glyph < 0) return;
  // The key that shows the sign: while a macro is edited some keys show other signs.
  for (int row = 0; row < NUMBER_ROWS_PORTRAIT; ++row)
    for (int column = 0; column < NUMBER_COLUMNS_PORTRAIT; ++column) {
      if (g_NumberKeyLabelsPortrait[row][column] != glyph) continue;
      PressPortraitPadKey(row * NUMBER_COLUMNS_PORTRAIT + column);
      return;
    }
}

void CMainFrame::PressPortraitPadKey(int index) {
  const CRect cell = GridCellRect(m_rcNumberKeys, NUMBER_ROWS_PORTRAIT, NUMBER_COLUMNS_PORTRAIT,
                                  index / NUMBER_COLUMNS_PORTRAIT, index % NUMBER_COLUMNS_PORTRAIT);
  PressPadKey(PadKeyCharacter(false, index), cell, ENTRY_FOCUS);
}

void CMainFrame::PressGridSign(wchar_t sign) {
  const int key = GridKeyOfSign(sign);
  if (key != GRID_KEY_NONE) PressGridKey(key, key % FUNCTION_COLUMNS_PORTRAIT, ENTRY_FOCUS);
}

void CMainFrame::DeliverPendingButton() {
  if (m_nPendingButton < 0) return;
  KillTimer(TIMER_PENDING_BUTTON);
  if (m_nPendingButton == BTN_CURSOR_LEFT || m_nPendingButton == BTN_CURSOR_RIGHT) {
    if (m_wndLED.m_hWnd) PressLineButton(m_nPendingButton);
  } else if (m_wndLED.m_hWnd) {
    m_wndLED.OnButton(m_nPendingButton);
  }
  m_nPendingButton = -1;
}

void CMainFrame::StopKeyHoldTimers() {
  KillTimer(TIMER_TAP_AND_HOLD);
  KillTimer(TIMER_SHORTCUT_KEY);
  m_nShortcutKey = -1;
}

void CMainFrame::EndKeyUp(UINT key) {
  // A phone key's key-down marks a key pressed while its shortcut may come; once it is let go no
  // key is held any more, so a later stylus slide cannot release that stale cell.
  if (key != VK_RETURN) m_bCellPressed = FALSE;
  m_bKeyDownSeen = FALSE;
  m_bShortcutFired = FALSE;
  m_nShortcutFiredKey = -1;
}
