// Up-down arrows: a position in a range, usually with a buddy (the control before it in the
// template) that it sits beside and, with UDS_SETBUDDYINT, whose text shows the position. A tap on
// the upper (right) half steps up, the lower (left) half down; Up/Down keys on the arrows do the
// same. Each step first asks the parent with UDN_DELTAPOS (a non-zero answer refuses it), then
// moves, writes the buddy and tells the parent WM_VSCROLL (WM_HSCROLL with UDS_HORZ).
#include <algorithm>
#include <string>

#include "platform/controls/control_common.h"

namespace controls {
namespace {

constexpr UINT SB_THUMBPOSITION = 4;

struct UpDownState : CommonState {
  int min = 100, max = 0;  // the platform's default range runs downwards
  int pos = 0;
  HWND buddy = nullptr;
  int pressed = 0;  // +1 upper half, -1 lower half
};
StateTable<UpDownState>& States() {
  static StateTable<UpDownState> table;
  return table;
}

bool Horizontal(HWND hwnd) { return (StyleOf(hwnd) & UDS_HORZ) != 0; }

void WriteBuddy(HWND hwnd, UpDownState& s) {
  if (!IsWindow(s.buddy) || !(StyleOf(hwnd) & UDS_SETBUDDYINT)) return;
  SetWindowText(s.buddy, std::to_wstring(s.pos).c_str());
}

// The buddy's number when it shows one (the user may have typed there), else the kept position.
int CurrentPos(HWND hwnd, UpDownState& s) {
  if (IsWindow(s.buddy) && (StyleOf(hwnd) & UDS_SETBUDDYINT)) {
    wchar_t text[32];
    GetWindowText(s.buddy, text, 32);
    wchar_t* end = nullptr;
    const long v = std::wcstol(text, &end, 10);
    if (end != text) s.pos = static_cast<int>(v);
  }
  return s.pos;
}

void Step(HWND hwnd, UpDownState& s, int direction) {
  const int lo = std::min(s.min, s.max), hi = std::max(s.min, s.max);
  // "Up" moves towards max, whichever way the range runs.
  const int delta = s.max >= s.min ? direction : -direction;
  const int pos = CurrentPos(hwnd, s);
  NMUPDOWN nm{};
  nm.iPos = pos;
  nm.iDelta = delta;
  if (NotifyParent(hwnd, &nm.hdr, UDN_DELTAPOS)) return;
  if (!IsWindow(hwnd)) return;
  int next = pos + nm.iDelta;
  if (next > hi) next = (StyleOf(hwnd) & UDS_WRAP) ? lo : hi;
  if (next < lo) next = (StyleOf(hwnd) & UDS_WRAP) ? hi : lo;
  s.pos = next;
  WriteBuddy(hwnd, s);
  if (HWND parent = GetParent(hwnd))
    SendMessage(parent, Horizontal(hwnd) ? WM_HSCROLL : WM_VSCROLL, MAKELONG(SB_THUMBPOSITION, static_cast<WORD>(s.pos)),
                reinterpret_cast<LPARAM>(hwnd));
}

void Attach(HWND hwnd, UpDownState& s, HWND buddy) {
  s.buddy = buddy;
  if (!IsWindow(buddy)) return;
  const DWORD style = StyleOf(hwnd);
  if (!(style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT))) return;
  // Sit inside the buddy's right (left) edge, the buddy giving up that width.
  RECT b{}, me{};
  GetWindowRect(buddy, &b);
  GetWindowRect(hwnd, &me);
  HWND parent = GetParent(hwnd);
  POINT topLeft{b.left, b.top};
  ScreenToClient(parent, &topLeft);
  const int width = std::max<int>(me.right - me.left, 10 * ControlScale());
  const int bw = b.right - b.left, bh = b.bottom - b.top;
  if (style & UDS_ALIGNRIGHT) {
    SetWindowPos(buddy, nullptr, topLeft.x, topLeft.y, std::max(0, bw - width), bh, SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(hwnd, nullptr, topLeft.x + std::max(0, bw - width), topLeft.y, width, bh, SWP_NOZORDER | SWP_NOACTIVATE);
  } else {
    SetWindowPos(hwnd, nullptr, topLeft.x, topLeft.y, width, bh, SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(buddy, nullptr, topLeft.x + width, topLeft.y, std::max(0, bw - width), bh, SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void Paint(HWND hwnd, UpDownState& s) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT r{};
  GetClientRect(hwnd, &r);
  const int scale = ControlScale();
  const bool horizontal = Horizontal(hwnd);
  RECT up = r, down = r;
  if (horizontal) {
    down.right = up.left = (r.left + r.right) / 2;
  } else {
    up.bottom = down.top = (r.top + r.bottom) / 2;
  }
  const COLORREF ink = IsWindowEnabled(hwnd) ? kTextColor : kGrayText;
  for (int half = 0; half < 2; ++half) {
    RECT box = half == 0 ? up : down;
    const bool pressed = s.pressed == (half == 0 ? 1 : -1);
    Fill(dc, box, pressed ? kButtonPressed : kButtonFace);
    Frame(dc, box, kFrameColor);
    // A small triangle: upwards (rightwards) for the "up" half.
    const int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
    for (int i = 0; i < 3 * scale; ++i) {
      const int d = half == 0 ? i : 3 * scale - 1 - i;
      RECT line = horizontal ? RECT{cx - scale - 1 + i, cy - d, cx - scale + i, cy + d + 1}
                             : RECT{cx - d, cy - scale - 1 + i, cx + d + 1, cy - scale + i};
      Fill(dc, line, ink);
    }
  }
  EndPaint(hwnd, &ps);
}

}  // namespace

LRESULT UpDownProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  UpDownState* s = States().ForMessage(hwnd, message);
  if (!s) return DefWindowProc(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_PAINT: Paint(hwnd, *s); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case UDM_SETRANGE:
      s->max = static_cast<SHORT>(LOWORD(lParam));
      s->min = static_cast<SHORT>(HIWORD(lParam));
      return 0;
    case UDM_GETRANGE: return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(s->max), static_cast<WORD>(s->min)));
    case UDM_SETRANGE32: s->min = static_cast<int>(wParam); s->max = static_cast<int>(lParam); return 0;
    case UDM_GETRANGE32:
      if (wParam) *reinterpret_cast<int*>(wParam) = s->min;
      if (lParam) *reinterpret_cast<int*>(lParam) = s->max;
      return 0;
    case UDM_SETPOS:
    case UDM_SETPOS32: {
      const int old = s->pos;
      const int lo = std::min(s->min, s->max), hi = std::max(s->min, s->max);
      s->pos = std::clamp(static_cast<int>(message == UDM_SETPOS ? static_cast<SHORT>(LOWORD(lParam)) : lParam), lo, hi);
      WriteBuddy(hwnd, *s);
      return old;
    }
    case UDM_GETPOS: return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(CurrentPos(hwnd, *s)), 0));
    case UDM_GETPOS32: return CurrentPos(hwnd, *s);
    case UDM_SETBUDDY: {
      HWND old = s->buddy;
      Attach(hwnd, *s, reinterpret_cast<HWND>(wParam));
      return reinterpret_cast<LRESULT>(old);
    }
    case UDM_GETBUDDY: return reinterpret_cast<LRESULT>(s->buddy);
    case WM_LBUTTONDOWN: {
      RECT r{};
      GetClientRect(hwnd, &r);
      const int x = static_cast<SHORT>(LOWORD(lParam)), y = static_cast<SHORT>(HIWORD(lParam));
      s->pressed = Horizontal(hwnd) ? (x >= (r.left + r.right) / 2 ? 1 : -1) : (y < (r.top + r.bottom) / 2 ? 1 : -1);
      InvalidateRect(hwnd, nullptr, FALSE);
      Step(hwnd, *s, s->pressed);
      return 0;
    }
    case WM_LBUTTONUP:
      s->pressed = 0;
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_UP || wParam == VK_RIGHT) Step(hwnd, *s, 1);
      else if (wParam == VK_DOWN || wParam == VK_LEFT) Step(hwnd, *s, -1);
      else return DefWindowProc(hwnd, message, wParam, lParam);
      return 0;
    case WM_NCDESTROY: States().Drop(hwnd); return 0;
    default: return CommonOrDefault(*s, hwnd, message, wParam, lParam);
  }
}

}  // namespace controls
