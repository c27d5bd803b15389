// Who has a key: decided when the key goes down and kept until it is let go, so that a key a
// page, list, editor or dialog takes never reaches the calculator below, neither its press, the
// hold timer that press would start, its repeats, nor its release. A key's release follows its
// press even when the focus moved in between.
#include "common/quorven_cal_edit.h"
#include "common/quorven_list_box.h"
#include "shell/frame_helpers.h"
#include "shell/frame_routing_tables.h"
#include "shell/main_frame.h"

namespace {

// The window or one of its children.
bool IsWithin(const CWnd* wnd, HWND hwnd) {
  return wnd && wnd->m_hWnd && (hwnd == wnd->m_hWnd || ::IsChild(wnd->m_hWnd, hwnd));
}

}  // namespace

CMainFrame::KeyOwner CMainFrame::OwnerOfKey(const MSG& msg) {
  // An open list or the tools panel takes every key; the frame's routing hands them over.
  if (ListOrPanelOpen()) return KEY_OWNER_FRAME;
  // The soft keys and the tools key are no control's: they stay the frame's wherever the focus is.
  const UINT key = static_cast<UINT>(msg.wParam);
  if (key == VK_F1 || key == VK_F2 || key == KEY_TOGGLE_TOOLS || key == VK_APP1 || key == VK_APP2)
    return KEY_OWNER_FRAME;
  // A value box with the focus (a name being typed) takes what is typed.
  if (dynamic_cast<CQuorvenCalEdit*>(CWnd::FromHandlePermanent(msg.hwnd))) return KEY_OWNER_VALUE_BOX;
  // The frame routes the keys of its display and of the pages it forwards keys to itself.
  bool routed = msg.hwnd == m_hWnd;
  for (const CWnd* page : {static_cast<CWnd*>(&m_wndLED), FormulaView(), static_cast<CWnd*>(ConverterPage()),
                           static_cast<CWnd*>(TipPage()), DatePage(), TimePage(), static_cast<CWnd*>(SolverPage()),
                           GraphPage(), static_cast<CWnd*>(MacroPage()), static_cast<CWnd*>(BiorythmPage())})
    routed = routed || IsWithin(page, msg.hwnd);
  if (routed) {
    // The statistics and matrix pages' number pad lies over the keypad and takes no keys: a key
    // pressed under it is nobody's, also when the pad has gone before it is let go.
    return NumberPadUp() && (m_nMode == MODE_STATISTICS || m_nMode == MODE_MATRIX) ? KEY_OWNER_NOBODY : KEY_OWNER_FRAME;
  }
  // Anything else with the focus (a data page's grid, a cell's editor, a control of a dialog
  // over a page) takes its own keys.
  return KEY_OWNER_WINDOW;
}

BOOL CMainFrame::HandKeyToOwner(MSG* msg, KeyOwner owner) {
  // The window that took the key may have gone while it was held (a dialog closed, the focus
  // moved): its repeats and release then go to nobody, never to the calculator it uncovered.
  if (owner == KEY_OWNER_NOBODY || OwnerOfKey(*msg) != owner) return TRUE;
  if (owner == KEY_OWNER_WINDOW) return CFrameWnd::PreTranslateMessage(msg);
  // A value box types a key at its release (a character as well would type it twice); it hears
  // the press too, for the case Shift gives the letter at that moment.
  const UINT key = static_cast<UINT>(msg->wParam);
  if (msg->message != WM_KEYUP && msg->message != WM_SYSKEYUP) {
    ::SendMessage(msg->hwnd, WM_KEYDOWN, msg->wParam, msg->lParam);
    return TRUE;
  }
  if (key == VK_RETURN) {
    // Return ends the typing, as the keyboard's close key does.
    SendMessage(WM_KEYBOARD_FUNCTION, 0, 0);
  } else {
    ::SendMessage(msg->hwnd, WM_KEYUP, msg->wParam, msg->lParam);
  }
  return TRUE;
}

BOOL CMainFrame::KeypadHasKeys() {
  // In these modes a page covers the keypad and takes the keys itself.
  if (m_nMode == MODE_BIORYTHM || m_nMode >= MODE_EQUATION_SOLVER) return FALSE;
  if (ListOrPanelOpen()) return FALSE;
  // The statistics and matrix pages' number pad lies over the function grid and takes no keys.
  return !NumberPadUp();
}

bool CMainFrame::ListOrPanelOpen() const { return HasWindow(m_pPopupList) || HasWindow(&m_wndToolsPanel); }

bool CMainFrame::NumberPadUp() const { return HasVisibleWindow(&m_wndNumberKeyboard); }
