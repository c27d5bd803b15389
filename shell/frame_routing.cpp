// Key routing of the main frame: the pre-translation step that decides, in a fixed order, which
// window gets a key; the frame's own key-down and key-up handling (display editing keys, keypad
// focus moves, Enter on the focused button, digit entry filtered by the number base); the frame's
// timers and the hold shortcuts of the phone keys.
#include <cwchar>
#include <optional>

#include "common/app_environment.h"
#include "common/quorven_list_box.h"
#include "common/settings.h"
#include "shell/frame_buttons_tables.h"
#include "shell/frame_focus.h"
#include "shell/frame_helpers.h"
#include "shell/frame_routing_tables.h"
#include "platform/shell/shell.h"
#include "shell/main_frame.h"

namespace {

bool IsKeyUp(UINT message) { return message == WM_KEYUP || message == WM_SYSKEYUP; }
bool IsKeyMessage(UINT message) {
  return message == WM_KEYDOWN || message == WM_SYSKEYDOWN || IsKeyUp(message);
}
bool IsArrow(UINT key) { return key >= VK_LEFT && key <= VK_DOWN; }

// The display marks the focus when it sits on its line (column 0) or an indicator, and nothing
// when it is elsewhere.
void ShowFocusOnDisplay(CLEDCtrl& display, int block, int column) {
  if (block == FOCUS_BLOCK_DISPLAY) {
    display.SetIndicatorFocus(column == 0);
    display.SetFocusedIndicator(column);
  } else {
    display.SetFocusedIndicator(-1);
    display.SetIndicatorFocus(FALSE);
  }
}

}  // namespace

BOOL CMainFrame::PreTranslateMessage(MSG* msg) {
  if (IsKeyMessage(msg->message)) {
    if (const std::optional<BOOL> answer = KeyOwnedElsewhere(msg)) return *answer;
    // The frame's own key: the first of these to take it ends its way.
    if (RouteDesktopKey(msg) || FrameKeyActs(*msg) || ConverterTakesKey(*msg) || SystemKeyToHolder(*msg) ||
        PageTakesEveryKey(*msg) || FormulaViewTakesKey(*msg) || ConverterFocusTakesKey(*msg))
      return TRUE;
  } else if (msg->message == WM_LBUTTONDOWN || msg->message == WM_LBUTTONUP || msg->message == WM_LBUTTONDBLCLK) {
    // A touch is the user's next press: a key still held waits no longer for its shortcut, as when
    // another key goes down (its release types it as a short press would).
    if (msg->message != WM_LBUTTONUP) StopKeyHoldTimers();
    if (const std::optional<BOOL> answer = TapTaken(msg)) return *answer;
  }

  // Everything else, with system keys as plain ones unless they came with the Alt bit.
  MSG copy = *msg;
  if (!(copy.lParam & (1 << 29))) {
    if (copy.message == WM_SYSKEYUP) copy.message = WM_KEYUP;
    else if (copy.message == WM_SYSKEYDOWN) copy.message = WM_KEYDOWN;
    else if (copy.message == WM_SYSCHAR) copy.message = WM_CHAR;
  }
  if (RouteKey(&copy)) return TRUE;
  return CFrameWnd::PreTranslateMessage(msg);
}

std::optional<BOOL> CMainFrame::KeyOwnedElsewhere(MSG* msg) {
  // A key for a dialog, a message box or a menu (windows of their own over the frame) is theirs
  // alone: nothing of it reaches the calculator below.
  if (msg->hwnd != m_hWnd && !::IsChild(m_hWnd, msg->hwnd)) return FALSE;
  const size_t code = static_cast<size_t>(msg->wParam) & 0xFF;
  // A key pressed while a menu or dialog (since gone) had the keys is theirs to the end: its
  // release, and the repeats of its key-down while held, are dropped.
  const bool repeat = (msg->lParam & (1L << 30)) != 0;
  if (IsKeyUp(msg->message)) {
    if (!m_keysDown.test(code)) return TRUE;
    m_keysDown.reset(code);
  } else if (repeat && !m_keysDown.test(code)) {
    return TRUE;
  } else {
    // Who has the key is settled by its first press and holds for its repeats and release.
    if (!repeat) m_keyOwners[code] = OwnerOfKey(*msg);
    m_keysDown.set(code);
  }
  if (m_keyOwners[code] != KEY_OWNER_FRAME) return HandKeyToOwner(msg, m_keyOwners[code]);
  return std::nullopt;
}

BOOL CMainFrame::FrameKeyActs(const MSG& msg) {
  if (!IsKeyUp(msg.message)) return FALSE;
  const UINT key = static_cast<UINT>(msg.wParam);
  // The soft keys step through the categories.
  if ((key == VK_F1 || key == VK_F2 || key == VK_RETURN) && !m_bFormulaShown && ScrollCategory(key)) return TRUE;
  // The tools key, in every mode.
  if (key == KEY_TOGGLE_TOOLS) {
    ToggleToolsPanel();
    return TRUE;
  }
  // Back closes a popup list, else the tools panel.
  if (key == VK_ESCAPE) {
    if (HasWindow(m_pPopupList) && msg.hwnd != m_pPopupList->m_hWnd) {
      ClosePopupList();
      m_bCellReleased = FALSE;
      return TRUE;
    }
    if (HasWindow(&m_wndToolsPanel)) {
      const CRect& grid = m_rcFunctionKeysLandscape;
      m_rcPressedCell = CRect(grid.left, grid.top, grid.left + grid.Width() / 8, grid.top + grid.Height() / 3);
      InvalidateRect(&m_rcPressedCell, FALSE);
      ToggleToolsPanel();
      return TRUE;
    }
  }
  return FALSE;
}

BOOL CMainFrame::ConverterTakesKey(const MSG& msg) {
  const UINT key = static_cast<UINT>(msg.wParam);
  if (!IsKeyUp(msg.message) || (m_nMode != MODE_UNIT_CONVERTER && m_nMode != MODE_CURRENCY_CONVERTER) ||
      key == VK_RIGHT)
    return FALSE;
  CWnd* converter = ConverterPage();
  if (key == VK_F2) {
    if (HasWindow(converter)) converter->SendMessage(WM_TOOL_KEY, L'G', 0);
    return TRUE;
  }
  if (wchar_t c = ListOrPanelOpen() ? 0 : ConverterKeyCharacter(key)) {
    if (HasWindow(converter)) converter->SendMessage(WM_TOOL_KEY, c, 0);
    return TRUE;
  }
  return FALSE;
}

BOOL CMainFrame::SystemKeyToHolder(const MSG& msg) {
  if (msg.message != WM_SYSKEYDOWN && msg.message != WM_SYSKEYUP) return FALSE;
  const UINT plain = msg.message == WM_SYSKEYDOWN ? WM_KEYDOWN : WM_KEYUP;
  CWnd* target = nullptr;
  if (HasWindow(&m_wndToolsPanel)) {
    target = &m_wndToolsPanel;
  } else if (HasWindow(m_pPopupList)) {
    target = m_pPopupList;
  } else if (m_nMode == MODE_DATE_TIME) {
    target = HasVisibleWindow(DatePage()) ? DatePage() : TimePage();
  }
  if (target) {
    if (target->m_hWnd) target->SendMessage(plain, msg.wParam, msg.lParam);
    return TRUE;
  }
  // A converter hears Return, which the routing goes on to hand the frame as well.
  if (IsConverterMode(m_nMode) && msg.wParam == VK_RETURN && HasWindow(ConverterPage()))
    ConverterPage()->SendMessage(plain, VK_RETURN, 0);
  return FALSE;
}

BOOL CMainFrame::PageTakesEveryKey(const MSG& msg) {
  if (msg.message != WM_KEYDOWN && msg.message != WM_KEYUP) return FALSE;
  // The date and time pages take every key while the tools panel is closed.
  if (HasWindow(&m_wndToolsPanel)) return FALSE;
  CWnd* page = HasVisibleWindow(DatePage()) ? DatePage() : (HasVisibleWindow(TimePage()) ? TimePage() : nullptr);
  if (page) {
    page->SendMessage(msg.message, msg.wParam, msg.lParam);
    return TRUE;
  }
  // The equation solver and the grapher take the keys their keypads show, and every other key
  // stays out of the calculator hidden behind them, while no list is open either.
  if (HasWindow(m_pPopupList)) return FALSE;
  const UINT key = static_cast<UINT>(msg.wParam);
  if (m_nMode == MODE_EQUATION_SOLVER && HasWindow(SolverPage())) {
    SolverPage()->TypeKey(key, msg.message == WM_KEYDOWN);
    return TRUE;
  }
  if (m_nMode == MODE_FUNCTION_GRAPH && HasWindow(&m_wndGraph)) {
    m_wndGraph.TypeKey(key, msg.message == WM_KEYDOWN);
    return TRUE;
  }
  return FALSE;
}

BOOL CMainFrame::FormulaViewTakesKey(const MSG& msg) {
  const UINT key = static_cast<UINT>(msg.wParam);
  if ((msg.message != WM_KEYDOWN && msg.message != WM_KEYUP) || key == VK_RETURN || !m_bFormulaShown) return FALSE;
  // The soft keys size the view, other keys scroll it.
  const bool sizeKey = key == VK_F1 || key == VK_F2;
  if (msg.message == WM_KEYUP) {
    m_bCellPressed = FALSE;
    m_bFullRepaint = TRUE;
    if (key == VK_F2) {
      if (m_nFormulaSize < 5) ShowFormula(++m_nFormulaSize);
    } else if (key == VK_F1) {
      if (m_nFormulaSize > 0) ShowFormula(--m_nFormulaSize);
    }
  } else {
    if (!sizeKey) {
      if (HasWindow(FormulaView())) FormulaView()->SendMessage(WM_KEYDOWN, msg.wParam, msg.lParam);
      return TRUE;
    }
    m_bCellPressed = TRUE;
    m_bFullRepaint = FALSE;
  }
  if (sizeKey) {
    m_rcPressedCell = key == VK_F2 ? m_rcFormulaSizeUp : m_rcFormulaSizeDown;
    InvalidateRect(&m_rcPressedCell, FALSE);
  }
  return TRUE;
}

BOOL CMainFrame::ConverterFocusTakesKey(const MSG& msg) {
  const UINT key = static_cast<UINT>(msg.wParam);
  if ((msg.message != WM_KEYDOWN && msg.message != WM_KEYUP) || !(IsArrow(key) || key == VK_RETURN) ||
      ListOrPanelOpen())
    return FALSE;
  const int block = FocusBlock(m_dwFocus);
  const bool converterFocus = (IsConverterMode(m_nMode) && block == FOCUS_BLOCK_FUNCTION) ||
                              (m_nMode == MODE_CURRENCY_CONVERTER && m_wndNumberKeyboard.m_hWnd);
  if (!converterFocus) return FALSE;
  if (HasWindow(ConverterPage())) ConverterPage()->SendMessage(msg.message, msg.wParam, msg.lParam);
  SendMessage(msg.message, msg.wParam, msg.lParam);
  return TRUE;
}

std::optional<BOOL> CMainFrame::TapTaken(MSG* msg) {
  // The solver, grapher, date and time pages handle their own taps.
  for (CWnd* page : {static_cast<CWnd*>(SolverPage()), GraphPage(), DatePage(), TimePage()})
    if (HasWindow(page) && (msg->hwnd == page->m_hWnd || ::IsChild(page->m_hWnd, msg->hwnd)))
      return CFrameWnd::PreTranslateMessage(msg);
  // An open popup list or tools panel swallows a tap elsewhere (a tap on the tools key still
  // closes the panel).
  if (HasWindow(m_pPopupList) && msg->hwnd != m_pPopupList->m_hWnd) {
    ClosePopupList();
    m_bCellReleased = FALSE;
    return TRUE;
  }
  if (HasWindow(&m_wndToolsPanel) && msg->hwnd != m_wndToolsPanel.m_hWnd &&
      !::IsChild(m_wndToolsPanel.m_hWnd, msg->hwnd)) {
    const CRect& grid = m_rcFunctionKeys;
    CRect toolsKey(grid.left, grid.top, grid.left + grid.Width() / 6, grid.top + grid.Height() / 3);
    ClientToScreen(&toolsKey);
    if (!toolsKey.PtInRect(msg->pt)) return TRUE;
  }
  return std::nullopt;
}

BOOL CMainFrame::RouteKey(MSG* msg) {
  CWnd* target = nullptr;
  if (HasWindow(&m_wndToolsPanel)) {
    target = &m_wndToolsPanel;
  } else if (HasWindow(m_pPopupList)) {
    target = m_pPopupList;
  }
  switch (msg->message) {
    case WM_KEYUP:
      if (!target) {
        if (NumberPadUp()) return TRUE;
        SendMessage(WM_KEYUP, msg->wParam, msg->lParam);
        return TRUE;
      }
      if (msg->wParam == VK_APP1 || msg->wParam == VK_APP2) {
        SendMessage(WM_KEYUP, msg->wParam, msg->lParam);
      } else {
        // The release of a key held into a shortcut that opened this list or panel is the list's
        // or panel's (the panel ignores it); for the frame it still ends that key, or the next
        // key typed would be taken for its release. The panel may have ended the program.
        const bool shortcutKey = m_bShortcutFired && static_cast<int>(msg->wParam) == m_nShortcutFiredKey;
        const HWND frame = m_hWnd;
        target->SendMessage(WM_KEYUP, msg->wParam, msg->lParam);
        if (shortcutKey && ::IsWindow(frame)) EndKeyUp(static_cast<UINT>(msg->wParam));
      }
      return TRUE;
    case WM_KEYDOWN:
      if (target) {
        target->SendMessage(WM_KEYDOWN, msg->wParam, msg->lParam);
        return TRUE;
      }
      // The pages' number pad takes no keys, their presses no more than their releases.
      if (NumberPadUp()) return TRUE;
      SendMessage(WM_KEYDOWN, msg->wParam, msg->lParam);
      // The message also goes on to its own window (normally the display) - unless that is the
      // frame itself, which has just had it: a second key-down would press the focused key twice.
      return msg->hwnd == m_hWnd;
    case WM_SETTINGCHANGE:
      // Every top-level window gets the notice, and the notices of the windows the frame owns (its
      // dialogs, a message box) pass this pre-translation too: the frame turns with its own.
      if (msg->wParam == SETTINGCHANGE_SCREEN_ROTATED && msg->hwnd == m_hWnd) OnScreenRotated();
      return FALSE;
    default:
      return FALSE;
  }
}

void CMainFrame::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  // A release that has not been painted yet: this key-down only marks the key pressed again.
  if (m_bCellReleased) {
    m_bCellReleased = FALSE;
    m_bCellPressed = TRUE;
    m_bKeyDownSeen = TRUE;
    return;
  }
  m_bKeyDownSeen = TRUE;
  (void)nRepCnt;
  (void)nFlags;

  if (nChar != VK_RETURN) {
    // A held key runs its shortcut only where the calculator's keypad has the keys.
    if (g_HoldActionsEnabled && KeypadHasKeys()) {
      m_bCellPressed = TRUE;
      m_bFullRepaint = FALSE;
      m_nShortcutKey = static_cast<int>(nChar);
      SetTimer(TIMER_SHORTCUT_KEY, SHORTCUT_KEY_DELAY_MS);
    }
    return;
  }

  // The focused key is drawn pressed in the cell of the screen shape that shows it.
  const int block = FocusBlock(m_dwFocus);
  const bool landscape = g_LandscapeScreen != FALSE;
  if (block == FOCUS_BLOCK_FUNCTION && !m_bFormulaShown) {
    if (IsConverterMode(m_nMode)) return;
    const int cell = FocusedGridCell(m_dwFocus, landscape);
    if (cell >= 0) MarkGridCellPressed(cell, landscape, KeypadCellRect(true, cell));
  } else if (block == FOCUS_BLOCK_PAD) {
    const int cell = FocusedPadCell(m_dwFocus, landscape);
    if (cell >= 0) MarkPadCellPressed(cell, landscape, KeypadCellRect(false, cell));
  }
}

void CMainFrame::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) {
  (void)nRepCnt;
  (void)nFlags;
  StopKeyHoldTimers();

  if (nChar == VK_ESCAPE) {
    // The tip page and the converters hide the display: Back goes to them (the converters empty
    // their amounts, the tip page leaves its boxes as they are), not to the hidden line.
    if (CWnd* page = ToolKeyPage()) {
      page->SendMessage(WM_TOOL_KEY, VK_ESCAPE, 0);
    } else if (m_nMode == MODE_CONSTANTS && m_wndLED.m_hWnd) {
      // The constants page's calculator clears its line with Back, as its C does and as Back
      // empties the other converters' amounts; Backspace deletes one token there.
      PressPortraitPadKey(static_cast<int>(std::wcschr(PAD_KEYS_PORTRAIT, L'C') - PAD_KEYS_PORTRAIT));
    } else if (m_wndLED.m_hWnd) {
      DeleteTokenBeforeCursor();
    }
  } else if (IsArrow(nChar)) {
    if ((nChar == VK_LEFT || nChar == VK_RIGHT) && FocusBlock(m_dwFocus) == FOCUS_BLOCK_DISPLAY &&
        FocusColumn(m_dwFocus) == 0) {
      m_wndLED.OnButton(nChar == VK_LEFT ? BTN_CURSOR_LEFT : BTN_CURSOR_RIGHT);
    } else {
      MoveKeypadFocus(nChar);
    }
  } else if (nChar == VK_RETURN) {
    if (m_bKeyDownSeen) {
      if (m_bHoldFired) {
        // The held press already acted; this release only draws the key released.
        m_bHoldFired = FALSE;
        m_bCellPressed = FALSE;
        m_bCellReleased = TRUE;
        m_nPendingButton = -1;
        InvalidateRect(&m_rcPressedCell, FALSE);
      } else {
        PressFocusedButton();
        if (m_bHoldPress && !m_bHoldFired) {
          m_bHoldFired = TRUE;
          m_bHoldPress = FALSE;
        }
      }
    }
  } else if (nChar == VK_TAB) {
    // Tab steps to the tip calculator's next box and to a converter's other amount.
    if (CWnd* page = ToolKeyPage()) page->SendMessage(WM_TOOL_KEY, VK_TAB, 0);
  } else if (nChar >= L'0' && nChar <= L'9') {
    do {
      if (g_HoldActionsEnabled && m_bShortcutFired) break;  // the shortcut took this key
      const bool toolPage = HasWindow(TipPage()) || HasWindow(ConverterPage());
      if (toolPage && m_hToolKeyTarget) {
        ::SendMessage(m_hToolKeyTarget, WM_TOOL_KEY, nChar, 0);
        ::SendMessage(m_hToolKeyTarget, WM_TOOL_KEY, 0x102, 0);
        ClickSound();
        break;
      }
      if (!g_MacroEditing && (m_nMode == MODE_TIP || m_nMode == MODE_UNIT_CONVERTER ||
                              m_nMode == MODE_CURRENCY_CONVERTER || m_nMode >= MODE_BIORYTHM))
        break;
      if (!m_wndLED.m_hWnd) break;
      if (!DigitAcceptedInBase(static_cast<int>(nChar - L'0'), m_wndLED.GetBase())) break;
      m_wndLED.OnButton(HardwareDigitButton(nChar));
      ClickSound();
    } while (false);
  }

  EndKeyUp(nChar);
}

void CMainFrame::DeleteTokenBeforeCursor() {
  // Back is the delete key, wherever the keypad focus is: the display deletes the token before
  // the cursor, nothing at the start of the line.
  m_wndLED.OnButton(BTN_DELETE);
  ClickSound();
}

void CMainFrame::MoveKeypadFocus(UINT key) {
  int constantsMode = CONVERTER_MODE_CONSTANTS;
  if (CQuorvenCalConverterWnd* converter = ConverterPage()) constantsMode = converter->m_nConstantsMode;
  NavigateFocusFn navigate = FocusNavigatorOfMode(m_nMode, constantsMode);
  const DWORD oldFocus = m_dwFocus;
  const DWORD newFocus = MoveFocus(navigate, oldFocus, key);
  const int oldBlock = FocusBlock(oldFocus), newBlock = FocusBlock(newFocus);
  const int newColumn = FocusColumn(newFocus);

  if (navigate) {
    if (m_nMode == MODE_TIP && newBlock == FOCUS_BLOCK_FUNCTION && newColumn >= 1 && newColumn <= 3) {
      // The focus reaching a value box activates it as a tap would.
      if (CQuorvenCalTipWnd* tip = TipPage(); tip && tip->m_hWnd) {
        CQuorvenCalEdit& box = tip->ValueBox(newColumn - 1);
        if (box.m_hWnd) box.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELONG(1, 1));
      }
    } else if ((m_nMode == MODE_UNIT_CONVERTER || m_nMode == MODE_CURRENCY_CONVERTER) &&
               newBlock == FOCUS_BLOCK_FUNCTION && (newColumn == 3 || newColumn == 5)) {
      if (CQuorvenCalConverterWnd* converter = ConverterPage(); converter && converter->m_hWnd) {
        const bool units = m_nMode == MODE_UNIT_CONVERTER;
        CQuorvenCalEdit& box = newColumn == 3 ? (units ? converter->m_editUnitFrom : converter->m_editCurrencyFrom)
                                              : (units ? converter->m_editUnitTo : converter->m_editCurrencyTo);
        if (box.m_hWnd) box.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELONG(1, 1));
      }
    } else if (m_nMode == MODE_CONSTANTS && newBlock != FOCUS_BLOCK_PAD) {
      ShowFocusOnDisplay(m_wndLED, newBlock, newColumn);
    }
  }
  m_dwFocus = newFocus;

  // Repaint what the focus left and what it reached.
  if (m_nMode == MODE_DATE_TIME) {
    if (HasWindow(DatePage())) DatePage()->Invalidate(TRUE);
    if (HasWindow(TimePage())) TimePage()->Invalidate(TRUE);
  } else if (m_nMode >= MODE_TIP && m_nMode <= MODE_CONSTANTS) {
    const bool pageBlock = oldBlock == FOCUS_BLOCK_FUNCTION || newBlock == FOCUS_BLOCK_FUNCTION;
    if (m_nMode == MODE_TIP) {
      if (pageBlock && HasWindow(TipPage())) TipPage()->Invalidate(FALSE);
    } else if (pageBlock && HasWindow(ConverterPage())) {
      ConverterPage()->Invalidate(TRUE);
    }
    if (oldBlock == FOCUS_BLOCK_PAD || newBlock == FOCUS_BLOCK_PAD) Invalidate(TRUE);
  } else if (m_nMode != MODE_BIORYTHM) {
    if (m_wndLED.m_hWnd) ShowFocusOnDisplay(m_wndLED, newBlock, newColumn);
    Invalidate(TRUE);
  }
}

void CMainFrame::OnTimer(UINT_PTR nIDEvent) {
  switch (nIDEvent) {
    case TIMER_PENDING_BUTTON:
      KillTimer(TIMER_PENDING_BUTTON);
      DeliverPendingButton();
      break;
    case TIMER_TAP_AND_HOLD:
      KillTimer(TIMER_TAP_AND_HOLD);
      if (m_nMode <= MODE_BASE_CONVERSION) {
        m_bHoldPress = TRUE;
        OnKeyUp(VK_RETURN, 1, 0);
      }
      break;
    case TIMER_FULLSCREEN:
      KillTimer(TIMER_FULLSCREEN);
      SHFullScreen(m_hWnd, SHFS_HIDESIPBUTTON);
      break;
    case TIMER_SHORTCUT_KEY:
      KillTimer(TIMER_SHORTCUT_KEY);
      PressShortcutKey(static_cast<UINT>(m_nShortcutKey));
      break;
    default:
      break;
  }
  CFrameWnd::OnTimer(nIDEvent);
}

void CMainFrame::OnCancelMode() {
  // A message box, menu or dialog takes the keys now: the keys held here are over for the frame.
  // None runs its shortcut under it, and their releases, which are its, are waited for no more, so
  // that every key pressed after it is taken as ever.
  StopKeyHoldTimers();
  if (m_keysDown.any()) EndKeyUp(0);
  m_keysDown.reset();
  CFrameWnd::OnCancelMode();
}

void CMainFrame::PressShortcutKey(UINT key) {
  const int index = ShortcutKeyIndex(key);
  if (index < 0) return;
  const int action = g_KeyActions[index];
  // An action the mode has no button for counts as none: the key then types as a short press.
  if (action != KEY_ACTION_NONE && KeyActionAllowedInMode(action, m_nMode)) {
    m_dwFocus = KeyActionFocus(action);
    m_bShortcutFired = TRUE;
    m_nShortcutFiredKey = static_cast<int>(key);
    PressFocusedButton();
    Invalidate(TRUE);
  }
  m_bKeyDownSeen = FALSE;
}
