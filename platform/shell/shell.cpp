/*
 * Implements the shell calls on top of the window system. Full-screen requests are kept as
 * per-window flags in a map that SHFullScreenState reads back. Dialog set-up resizes a top-level
 * dialog to sit below the status strip and hides its menu bar. Gesture recognition runs its own
 * modal message loop, with a one-shot timer telling a hold from a lift or a move. Dialog re-layout
 * reapplies a template's rectangles and captions to the existing children, matched by id.
 */
#include "platform/shell/shell.h"

#include <cstdlib>
#include <map>
#include <vector>

#include "platform/controls/control_common.h"
#include "platform/controls/controls.h"
#include "platform/controls/dialog_template.h"
#include "platform/res/resources.h"

namespace {

// Nothing in this file erases entries; SHFullScreenState checks IsWindow, so a dead handle reads
// 0.
std::map<HWND, DWORD>& FullScreenStates() {
  static std::map<HWND, DWORD> states;
  return states;
}

constexpr UINT_PTR kGestureTimer = 0x5E57;
// Set only by the timer callback, and cleared at the start of each gesture so an earlier hold does
// not count.
bool g_gestureFired = false;

void GestureTimer(HWND hwnd, UINT, UINT_PTR id, DWORD) {
  g_gestureFired = true;
  KillTimer(hwnd, id);
}

}  // namespace

BOOL SHFullScreen(HWND hwnd, DWORD state) {
  if (!IsWindow(hwnd)) return FALSE;
  // operator[] makes a zero entry on first use, so a window starts with no flags.
  DWORD& kept = FullScreenStates()[hwnd];
  // A "show" flag clears its "hide" partner and the other way round.
  const DWORD pairs[3][2] = {{SHFS_SHOWTASKBAR, SHFS_HIDETASKBAR}, {SHFS_SHOWSIPBUTTON, SHFS_HIDESIPBUTTON},
                             {SHFS_SHOWSTARTICON, SHFS_HIDESTARTICON}};
  for (const auto& p : pairs) {
    // With kept = SHFS_HIDETASKBAR and state = SHFS_SHOWTASKBAR, kept becomes SHFS_SHOWTASKBAR; if
    // state holds both flags of a pair, the hide flag is applied last and wins.
    if (state & p[0]) kept = (kept & ~p[1]) | p[0];
    if (state & p[1]) kept = (kept & ~p[0]) | p[1];
  }
  return TRUE;
}

DWORD SHFullScreenState(HWND hwnd) {
  auto it = FullScreenStates().find(hwnd);
  return it == FullScreenStates().end() || !IsWindow(hwnd) ? 0 : it->second;
}

BOOL SHInitDialog(SHINITDLGINFO* info) {
  if (!info || !IsWindow(info->hDlg)) return FALSE;
  // Without the flags mask the flags are ignored and the call still succeeds.
  if (!(info->dwMask & SHIDIM_FLAGS)) return TRUE;
  const DWORD sizing = SHIDIF_FULLSCREENNOMENUBAR | SHIDIF_SIZEDLG | SHIDIF_SIZEDLGFULLSCREEN;
  if (info->dwFlags & sizing) {
    const int strip = GetStatusStripHeight();
    const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    // Only a top-level dialog is moved; a child dialog keeps its place. With a 20-pixel strip on a
    // 240x320 screen the dialog goes to (0,20) at 240x300.
    if (!(GetWindowLong(info->hDlg, GWL_STYLE) & WS_CHILD))
      SetWindowPos(info->hDlg, nullptr, 0, strip, w, h - strip, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (info->dwFlags & SHIDIF_FULLSCREENNOMENUBAR)
    if (HWND bar = SHFindMenuBar(info->hDlg)) ShowWindow(bar, SW_HIDE);
  return TRUE;
}

DWORD SHRecognizeGesture(SHRGINFO* info) {
  if (!info || !IsWindow(info->hwndClient)) return 0;
  HWND hwnd = info->hwndClient;
  POINT start = info->ptDown;
  // ptDown is in client coordinates; moves are compared in screen coordinates because they may
  // arrive for other windows.
  ClientToScreen(hwnd, &start);
  // The slop grows with the scale: at scale 2, a move of more than 10 pixels on either axis ends
  // the hold.
  const int slop = kGestureSlop * ControlScale();
  g_gestureFired = false;
  // The callback only sets a flag; the loop checks that flag after each delivered message.
  SetTimer(hwnd, kGestureTimer, (info->dwFlags & SHRG_LONGDELAY) ? kGestureLongHoldMs : kGestureHoldMs, &GestureTimer);
  DWORD result = 0;
  const ModalLoopScope loop;
  for (;;) {
    MSG msg{};
    if (!controls::GetModalMessage(msg)) break;
    bool ends = false;
    if (msg.message == WM_LBUTTONUP) ends = true;
    if (msg.message == WM_MOUSEMOVE && IsWindow(msg.hwnd)) {
      POINT p{static_cast<SHORT>(LOWORD(msg.lParam)), static_cast<SHORT>(HIWORD(msg.lParam))};
      ClientToScreen(msg.hwnd, &p);
      // Distance is measured per axis, not diagonally.
      ends = std::abs(p.x - start.x) > slop || std::abs(p.y - start.y) > slop;
    }
    if (ends) {
      // Not a hold: the lift or the move still reaches its window, after the loop.
      PostMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
      break;
    }
    DeliverMessage(&msg);
    if (g_gestureFired) {
      result = GN_CONTEXTMENU;
      break;
    }
    // If a delivered message destroys the client window, the loop ends with 0.
    if (!IsWindow(hwnd)) break;
  }
  // The timer is killed only while the window lives; if the timer fired, its callback already
  // killed it.
  if (IsWindow(hwnd)) KillTimer(hwnd, kGestureTimer);
  if (result && (info->dwFlags & SHRG_NOTIFYPARENT))
    if (HWND parent = GetParent(hwnd)) {
      NMRGINFO nm{};
      nm.hdr.hwndFrom = hwnd;
      // idFrom is the client's control id, which is also passed as wParam.
      nm.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(hwnd));
      nm.hdr.code = GN_CONTEXTMENU;
      // ptAction keeps the client coordinates given in ptDown.
      nm.ptAction = info->ptDown;
      SendMessage(parent, WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm));
    }
  return result;
}

namespace {

// A label, button, check box or radio button shows the template's caption (a shorter one on a
// smaller shape); edits and lists keep what they hold, icons their image, and an empty caption
// leaves a text set at run time.
bool TakesCaption(const DialogControl& c) {
  if (c.text.empty()) return false;
  if (c.className == WC_BUTTON) return true;
  const DWORD type = c.style & SS_TYPEMASK;
  return c.className == WC_STATIC && type != SS_ICON && type != SS_BITMAP;
}

}  // namespace

namespace DRA {

BOOL RelayoutDialog(HINSTANCE, HWND dialog, LPCWSTR templateId) {
  // Only an integer template id is accepted; a string name returns FALSE.
  if (!IsWindow(dialog) || !IS_INTRESOURCE(templateId)) return FALSE;
  DialogTemplate tmpl;
  if (!LoadDialogTemplate(static_cast<int>(reinterpret_cast<std::uintptr_t>(templateId)), &tmpl)) return FALSE;
  std::vector<HWND> children = ChildrenInOrder(dialog);
  // Each child is matched at most once, so the n-th template control with an id goes to the n-th
  // child with that id in ChildrenInOrder order.
  std::vector<bool> used(children.size(), false);
  // A template control with no matching child is skipped, and children the template does not name
  // keep their place.
  for (const DialogControl& c : tmpl.controls) {
    for (size_t i = 0; i < children.size(); ++i) {
      if (used[i] || GetDlgCtrlID(children[i]) != c.id) continue;
      used[i] = true;
      RECT r{c.x, c.y, c.x + c.cx, c.y + c.cy};
      // Template rectangles are in dialog units; they are mapped to pixels before the move.
      MapDialogUnits(&r);
      SetWindowPos(children[i], nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
      if (TakesCaption(c)) SetWindowText(children[i], c.text.c_str());
      break;
    }
  }
  // One erasing repaint covers the places the moved controls left.
  InvalidateRect(dialog, nullptr, TRUE);
  return TRUE;
}

}  // namespace DRA
