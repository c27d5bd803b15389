// Keyboard focus, the active top-level window, stylus capture and enabling.
#include "platform/user/internal.h"

namespace {

// These are raw handles; the getters check IsWindow, so a destroyed window reads as null.
HWND g_focus = nullptr;
HWND g_active = nullptr;
HWND g_capture = nullptr;

// SetFocus, ActivateNextTopLevel and ActivateOnShow activate a window only when it passes this
// test.
bool Activatable(HWND w) {
  if (!w) return false;
  const user::Window& window = user::Of(w);
  return window.alive && !window.destroying && window.visible && !(window.exStyle & WS_EX_NOACTIVATE) &&
         !(window.style & WS_DISABLED);
}

}  // namespace

namespace user {

void ActivateNextTopLevel(HWND leaving) {
  const auto& list = Of(Desktop()).children;
  // The desktop's children are tried from the end of the list backwards; the first activatable one
  // other than leaving is activated.
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (*it != leaving && Activatable(*it)) {
      SetActiveWindow(*it);
      return;
    }
  // When no candidate is left, activation is cleared only if leaving still holds it.
  if (g_active == leaving) SetActiveWindow(nullptr);
}

}  // namespace user

HWND SetFocus(HWND hwnd) {
  if (hwnd && !IsWindow(hwnd)) return nullptr;
  HWND old = g_focus;
  if (hwnd == old) return old;
  if (hwnd) {
    HWND top = user::TopLevelOf(hwnd);
    // Focusing into another top-level window first activates it, sending WM_ACTIVATE to the old
    // window and then to the new one.
    if (top != g_active && Activatable(top)) {
      // Activation may move the focus itself; the request still wins.
      HWND previous = GetActiveWindow();
      g_active = top;
      if (previous) SendMessage(previous, WM_ACTIVATE, MAKELONG(WA_INACTIVE, 0), reinterpret_cast<LPARAM>(top));
      if (IsWindow(top) && g_active == top) SendMessage(top, WM_ACTIVATE, MAKELONG(WA_ACTIVE, 0), reinterpret_cast<LPARAM>(previous));
      // A WM_ACTIVATE handler may destroy the target or set the focus itself; these checks stop a
      // stale request and a second round of focus messages.
      if (!IsWindow(hwnd)) return nullptr;
      old = g_focus;
      if (hwnd == old) return old;
    }
  }
  g_focus = hwnd;
  // Recording lastFocus on the top-level window lets DefWindowProc's WM_ACTIVATE restore it later.
  if (hwnd) user::Of(user::TopLevelOf(hwnd)).lastFocus = hwnd;
  // WM_KILLFOCUS is sent first; a handler that moves the focus again suppresses the WM_SETFOCUS
  // below, because g_focus no longer equals hwnd.
  if (IsWindow(old)) SendMessage(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
  if (hwnd && IsWindow(hwnd) && g_focus == hwnd) SendMessage(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
  // A destroyed old focus is reported as null.
  return IsWindow(old) ? old : nullptr;
}

HWND GetFocus() { return IsWindow(g_focus) ? g_focus : nullptr; }

HWND SetActiveWindow(HWND hwnd) {
  if (hwnd && !IsWindow(hwnd)) return nullptr;
  // A child is replaced by its top-level window.
  if (hwnd) hwnd = user::TopLevelOf(hwnd);
  HWND old = GetActiveWindow();
  if (hwnd == old) return old;
  g_active = hwnd;
  if (old) SendMessage(old, WM_ACTIVATE, MAKELONG(WA_INACTIVE, 0), reinterpret_cast<LPARAM>(hwnd));
  // If the deactivation handler changed activation, the activating message is not sent.
  if (hwnd && IsWindow(hwnd) && g_active == hwnd)
    SendMessage(hwnd, WM_ACTIVATE, MAKELONG(WA_ACTIVE, 0), reinterpret_cast<LPARAM>(old));
  return old;
}

HWND GetActiveWindow() { return IsWindow(g_active) ? g_active : nullptr; }
HWND GetForegroundWindow() { return GetActiveWindow(); }

void CancelActiveWindowModes() {
  if (HWND active = GetActiveWindow()) SendMessage(active, WM_CANCELMODE, 0, 0);
}

BOOL SetForegroundWindow(HWND hwnd) {
  if (!IsWindow(hwnd)) return FALSE;
  HWND top = user::TopLevelOf(hwnd);
  BringWindowToTop(top);
  SetActiveWindow(top);
  return TRUE;
}

HWND SetCapture(HWND hwnd) {
  if (hwnd && !IsWindow(hwnd)) return nullptr;
  HWND old = GetCapture();
  g_capture = hwnd;
  // Only a real change notifies the old window, with the new capture in lParam.
  if (old && old != hwnd) SendMessage(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
  return old;
}

BOOL ReleaseCapture() {
  HWND old = GetCapture();
  g_capture = nullptr;
  if (old) SendMessage(old, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

HWND GetCapture() { return IsWindow(g_capture) ? g_capture : nullptr; }

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  if (!IsWindow(hwnd)) return FALSE;
  const BOOL wasDisabled = (user::Of(hwnd).style & WS_DISABLED) ? TRUE : FALSE;
  if (enable) {
    user::Of(hwnd).style &= ~WS_DISABLED;
  } else {
    user::Of(hwnd).style |= WS_DISABLED;
    HWND focus = GetFocus();
    // Disabling a window drops the focus when the focus is on it or inside it.
    if (focus && (focus == hwnd || IsChild(hwnd, focus))) SetFocus(nullptr);
  }
  // WM_ENABLE is sent only when the state changes; the return value is nonzero when the window was
  // disabled before.
  if (wasDisabled != (enable ? FALSE : TRUE)) SendMessage(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
  return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) { return IsWindow(hwnd) && !(user::Of(hwnd).style & WS_DISABLED) ? TRUE : FALSE; }

namespace user {

void ForgetFocusFor(HWND hwnd) {
  // The focus and activation left before WM_DESTROY (DestroyWindow); anything a handler set on
  // the dying window since is dropped without messages.
  if (g_focus == hwnd) g_focus = nullptr;
  if (g_capture == hwnd) g_capture = nullptr;
  if (g_active == hwnd) {
    g_active = nullptr;
    // Only a top-level window hands activation on to another window.
    if (!user::IsChildStyle(hwnd)) ActivateNextTopLevel(hwnd);
  }
}

// Unlike ForgetFocusFor, this sends messages: focus, then activation, then capture leave the
// window and its descendants.
void LeaveFocusAndActivation(HWND hwnd) {
  HWND focus = GetFocus();
  if (focus && (focus == hwnd || IsChild(hwnd, focus))) SetFocus(nullptr);
  if (IsWindow(hwnd) && GetActiveWindow() == hwnd) ActivateNextTopLevel(hwnd);
  HWND capture = GetCapture();
  if (capture && (capture == hwnd || IsChild(hwnd, capture))) ReleaseCapture();
}

void ActivateOnShow(HWND hwnd) {
  if (user::IsChildStyle(hwnd) || !Activatable(hwnd)) return;
  SetActiveWindow(hwnd);
}

// Clears all three handles without sending any messages.
void ResetFocus() {
  g_focus = nullptr;
  g_active = nullptr;
  g_capture = nullptr;
}

}  // namespace user
