// STATIC: a text (left, centred or right, wrapped at words) or an icon.
#include <cwchar>
#include <string>

#include "platform/controls/control_common.h"
#include "platform/res/resources.h"

namespace controls {
namespace {

// `ownsIcon` says whether the control destroys the icon when it is replaced or when the control
// goes: true for an icon loaded from the text at creation, false for one given with STM_SETICON.
struct StaticState : CommonState {
  HICON icon = nullptr;
  bool ownsIcon = false;
};
StateTable<StaticState>& States() {
  static StateTable<StaticState> table;
  return table;
}

void Paint(HWND hwnd, StaticState& s) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT r{};
  GetClientRect(hwnd, &r);
  const DWORD style = StyleOf(hwnd);
  const DWORD type = style & SS_TYPEMASK;
  if (type == SS_ICON) {
    // The icon is smaller than its place: the rest of the box is the control's, not whatever
    // was on the screen before.
    Fill(dc, r, kFieldColor);
    if (s.icon) {
      const SIZE size = IconSize(s.icon);
      int x = 0, y = 0;
      // Without SS_CENTERIMAGE the icon sits at the top left. Centred, a 16-pixel icon in a 32×32
      // control is drawn at (8,8).
      if (style & SS_CENTERIMAGE) {
        x = (r.right - size.cx) / 2;
        y = (r.bottom - size.cy) / 2;
      }
      DrawIcon(dc, x, y, s.icon);
    }
  } else {
    Fill(dc, r, kFieldColor);
    HGDIOBJ old = SelectObject(dc, UsedFont(s.font));
    SetTextColor(dc, IsWindowEnabled(hwnd) ? kTextColor : kGrayText);
    SetBkMode(dc, TRANSPARENT);
    UINT format = DT_NOPREFIX;
    if (type == SS_CENTER) format |= DT_CENTER;
    if (type == SS_RIGHT) format |= DT_RIGHT;
    // SS_LEFTNOWORDWRAP draws a single line; every other text type wraps at words.
    format |= type == SS_LEFTNOWORDWRAP ? DT_SINGLELINE : DT_WORDBREAK;
    wchar_t text[1024];
    // Only the first 1023 characters of the text are drawn.
    GetWindowText(hwnd, text, 1024);
    DrawText(dc, text, -1, &r, format);
    SelectObject(dc, old);
  }
  EndPaint(hwnd, &ps);
}

void SetIcon(HWND hwnd, StaticState& s, HICON icon, bool owns) {
  // The previous icon is destroyed only if this control loaded it.
  if (s.ownsIcon && s.icon) DestroyIcon(s.icon);
  s.icon = icon;
  s.ownsIcon = owns;
  InvalidateRect(hwnd, nullptr, TRUE);
}

}  // namespace

LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  StaticState* s = States().ForMessage(hwnd, message);
  if (!s) return DefWindowProc(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_CREATE: {
      // An icon static names its icon resource in its text ("#128" or "128").
      if ((StyleOf(hwnd) & SS_TYPEMASK) == SS_ICON) {
        wchar_t text[32];
        GetWindowText(hwnd, text, 32);
        // The leading '#' is optional. A text with no digits, or one that gives 0, loads no icon.
        const wchar_t* digits = text[0] == L'#' ? text + 1 : text;
        const int id = static_cast<int>(std::wcstol(digits, nullptr, 10));
        if (id > 0) SetIcon(hwnd, *s, LoadIcon(nullptr, MAKEINTRESOURCE(id)), true);
      }
      return 0;
    }
    case WM_PAINT: Paint(hwnd, *s); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_GETDLGCODE: return DLGC_STATIC;
    case STM_SETICON: {
      HICON old = s->icon;
      SetIcon(hwnd, *s, reinterpret_cast<HICON>(wParam), false);
      // The new icon stays the caller's, and the previous handle is returned.
      return reinterpret_cast<LRESULT>(old);
    }
    case STM_GETICON: return reinterpret_cast<LRESULT>(s->icon);
    case WM_LBUTTONDOWN:
      // A click notifies the parent only when the control has SS_NOTIFY.
      if (StyleOf(hwnd) & SS_NOTIFY) NotifyCommand(hwnd, STN_CLICKED);
      return 0;
    case WM_NCDESTROY:
      if (s->ownsIcon && s->icon) DestroyIcon(s->icon);
      // The owned icon is freed before the state that records it is dropped.
      States().Drop(hwnd);
      return 0;
    default: return CommonOrDefault(*s, hwnd, message, wParam, lParam);
  }
}

}  // namespace controls
