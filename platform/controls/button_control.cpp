// BUTTON: push buttons, check boxes, radio buttons (a group runs from a WS_GROUP button to the
// next) and group boxes. A tap released on the button, BM_CLICK, or the action key while it has
// the focus clicks it: automatic check boxes toggle, automatic radio buttons take the check from
// the rest of their group, and the parent hears BN_CLICKED.
#include <string>

#include "platform/controls/control_common.h"
#include "platform/core/cstring.h"

namespace controls {
namespace {

// check holds BST_UNCHECKED, BST_CHECKED or the third state; pressed is what Paint draws as held
// down; tracking is true while a tap that began on the button still owns the capture.
struct ButtonState : CommonState {
  int check = BST_UNCHECKED;
  bool pressed = false;
  bool tracking = false;
  bool focused = false;
};
StateTable<ButtonState>& States() {
  // Built on first use and shared by every button window.
  static StateTable<ButtonState> table;
  return table;
}

DWORD TypeOf(HWND hwnd) { return StyleOf(hwnd) & BS_TYPEMASK; }
bool IsCheckType(DWORD t) { return t == BS_CHECKBOX || t == BS_AUTOCHECKBOX || t == BS_3STATE || t == BS_AUTO3STATE; }
bool IsRadioType(DWORD t) { return t == BS_RADIOBUTTON || t == BS_AUTORADIOBUTTON; }

std::wstring TextOf(HWND hwnd) {
  wchar_t text[512];
  // Captions longer than 511 characters are cut.
  GetWindowText(hwnd, text, 512);
  return text;
}

void Paint(HWND hwnd, ButtonState& s) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT r{};
  GetClientRect(hwnd, &r);
  const int scale = ControlScale();
  const DWORD type = TypeOf(hwnd);
  const bool enabled = IsWindowEnabled(hwnd) != 0;
  const COLORREF text = enabled ? kTextColor : kGrayText;
  HGDIOBJ oldFont = SelectObject(dc, UsedFont(s.font));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, text);
  if (type == BS_GROUPBOX) {
    Fill(dc, r, kFieldColor);
    const int lh = LineHeight(dc);
    // The frame starts half a line down so that the caption, drawn over a field-colored patch that
    // hides the frame line, sits across its top edge.
    RECT box{r.left, r.top + lh / 2, r.right, r.bottom};
    Frame(dc, box, kFrameColor);
    const std::wstring caption = TextOf(hwnd);
    if (!caption.empty()) {
      RECT label{r.left + 6 * scale, r.top, r.left + 6 * scale + TextWidth(dc, caption) + 4 * scale, r.top + lh};
      Fill(dc, label, kFieldColor);
      DrawLine(dc, caption, label, DT_CENTER, text);
    }
  } else if (IsCheckType(type) || IsRadioType(type)) {
    Fill(dc, r, kFieldColor);
    const int box = 11 * scale;
    const int top = r.top + (r.bottom - r.top - box) / 2;
    RECT mark{r.left + scale, top, r.left + scale + box, top + box};
    Fill(dc, mark, kFieldColor);
    Frame(dc, mark, s.focused ? kFocusColor : kFrameColor, s.focused ? 2 : 1);
    // While held, an unchecked mark shows its inner square in the pressed color; a checked mark
    // keeps the text color.
    if (s.check == BST_CHECKED || s.pressed) {
      RECT inner = mark;
      InflateRect(&inner, -3 * scale, -3 * scale);
      Fill(dc, inner, s.pressed && s.check != BST_CHECKED ? kButtonPressed : (enabled ? kTextColor : kGrayText));
    }
    RECT label{mark.right + 4 * scale, r.top, r.right, r.bottom};
    const std::wstring caption = TextOf(hwnd);
    RECT measure = label;
    DrawText(dc, caption.c_str(), -1, &measure, DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
    const int h = measure.bottom - measure.top;
    // Only a caption shorter than the label is centred vertically; a taller wrapped one starts at
    // the top.
    if (h < label.bottom - label.top) label.top += (label.bottom - label.top - h) / 2;
    DrawText(dc, caption.c_str(), -1, &label, DT_WORDBREAK | DT_NOPREFIX);
  } else {
    Fill(dc, r, s.pressed ? kButtonPressed : kButtonFace);
    const bool isDefault = type == BS_DEFPUSHBUTTON;
    // A default push button gets the 2-pixel frame even when it is not focused.
    Frame(dc, r, s.focused ? kFocusColor : kFrameColor, (s.focused || isDefault) ? 2 : 1);
    RECT label = r;
    DrawText(dc, TextOf(hwnd).c_str(), -1, &label, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  SelectObject(dc, oldFont);
  EndPaint(hwnd, &ps);
}

void SetCheck(HWND hwnd, ButtonState& s, int check) {
  if (s.check == check) return;
  s.check = check;
  InvalidateRect(hwnd, nullptr, FALSE);
}

void Click(HWND hwnd, ButtonState& s) {
  const DWORD type = TypeOf(hwnd);
  if (type == BS_AUTOCHECKBOX) SetCheck(hwnd, s, s.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
  // Three-state boxes cycle through the values 0, 1, 2 and back to 0.
  if (type == BS_AUTO3STATE) SetCheck(hwnd, s, (s.check + 1) % 3);
  if (type == BS_AUTORADIOBUTTON) {
    // The others are cleared by message, so each runs its own SetCheck and repaints; only then is
    // this one checked and the parent told.
    for (HWND other : RadioGroupOf(hwnd))
      if (other != hwnd) SendMessage(other, BM_SETCHECK, BST_UNCHECKED, 0);
    SetCheck(hwnd, s, BST_CHECKED);
  }
  // Types that are not automatic change nothing here; BN_CLICKED is still sent for them.
  NotifyCommand(hwnd, BN_CLICKED);
}

}  // namespace

LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  ButtonState* s = States().ForMessage(hwnd, message);
  if (!s) return DefWindowProc(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_PAINT: Paint(hwnd, *s); return 0;
    // Paint fills the whole client area itself, so erasing is skipped.
    case WM_ERASEBKGND: return 1;
    case WM_GETDLGCODE: {
      const DWORD type = TypeOf(hwnd);
      if (type == BS_GROUPBOX) return DLGC_STATIC;
      if (IsRadioType(type)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
      if (type == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
      if (type == BS_PUSHBUTTON) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
      return DLGC_BUTTON;
    }
    case BM_GETCHECK: return s->check;
    case BM_SETCHECK: SetCheck(hwnd, *s, static_cast<int>(wParam)); return 0;
    case BM_GETSTATE: return s->check | (s->pressed ? BST_PUSHED : 0) | (s->focused ? BST_FOCUS : 0);
    case BM_SETSTATE:
      s->pressed = wParam != 0;
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case BM_SETSTYLE:
      // Only the low 16 bits, the button's own styles, are replaced; the window styles above them
      // stay. A nonzero lParam repaints.
      SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG_PTR>((StyleOf(hwnd) & ~0xFFFFu) | (wParam & 0xFFFF)));
      if (lParam) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case BM_CLICK:
      if (IsWindowEnabled(hwnd)) Click(hwnd, *s);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (TypeOf(hwnd) == BS_GROUPBOX) return 0;
      // Push buttons (types up to BS_DEFPUSHBUTTON) take the focus even without WS_TABSTOP; the
      // IsWindow check that follows covers a window that went away while the focus moved.
      if (GetWindowLong(hwnd, GWL_STYLE) & WS_TABSTOP || TypeOf(hwnd) <= BS_DEFPUSHBUTTON) SetFocus(hwnd);
      if (!IsWindow(hwnd)) return 0;
      SetCapture(hwnd);
      s->tracking = true;
      s->pressed = true;
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_MOUSEMOVE:
      if (s->tracking) {
        RECT r{};
        GetClientRect(hwnd, &r);
        // Cast through SHORT so a captured pointer left of or above the button gives negative
        // numbers and counts as outside.
        const bool inside = PtInRect(&r, POINT{static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))}) != 0;
        if (inside != s->pressed) {
          s->pressed = inside;
          InvalidateRect(hwnd, nullptr, FALSE);
        }
      }
      return 0;
    case WM_LBUTTONUP:
      if (s->tracking) {
        // A click only when released over the button; the state is reset and the capture released
        // before Click, so the parent hears BN_CLICKED with the button at rest.
        const bool click = s->pressed;
        s->tracking = false;
        s->pressed = false;
        InvalidateRect(hwnd, nullptr, FALSE);
        if (GetCapture() == hwnd) ReleaseCapture();
        if (click) Click(hwnd, *s);
      }
      return 0;
    case WM_CAPTURECHANGED:
      // lParam is the window taking the capture; losing it to another window cancels the press
      // without a click.
      if (s->tracking && reinterpret_cast<HWND>(lParam) != hwnd) {
        s->tracking = false;
        s->pressed = false;
        InvalidateRect(hwnd, nullptr, FALSE);
      }
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_RETURN || wParam == VK_SPACE) {
        if (IsWindowEnabled(hwnd)) Click(hwnd, *s);
        return 0;
      }
      return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_SETFOCUS:
      FocusChanged(hwnd, s->focused, true, (StyleOf(hwnd) & BS_NOTIFY) != 0, BN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      FocusChanged(hwnd, s->focused, false, (StyleOf(hwnd) & BS_NOTIFY) != 0, BN_KILLFOCUS);
      return 0;
    case WM_NCDESTROY: States().Drop(hwnd); return 0;
    default: return CommonOrDefault(*s, hwnd, message, wParam, lParam);
  }
}

}  // namespace controls

std::vector<HWND> ChildrenInOrder(HWND parent) {
  std::vector<HWND> out;
  HWND top = GetWindow(parent, GW_CHILD);
  if (!top) return out;
  // Walks from the last sibling back to the first, so the list runs in the reverse of GW_HWNDNEXT
  // order.
  for (HWND w = GetWindow(top, GW_HWNDLAST); w; w = GetWindow(w, GW_HWNDPREV)) out.push_back(w);
  return out;
}

std::vector<HWND> RadioGroupOf(HWND radio) {
  std::vector<HWND> all = ChildrenInOrder(GetParent(radio));
  size_t at = 0;
  while (at < all.size() && all[at] != radio) ++at;
  // A radio not found among its parent's children is a group of its own.
  if (at == all.size()) return {radio};
  size_t first = at;
  while (first > 0 && !(GetWindowLong(all[first], GWL_STYLE) & WS_GROUP)) --first;
  std::vector<HWND> group;
  for (size_t i = first; i < all.size(); ++i) {
    // The group ends before the next child with WS_GROUP; only BUTTON-class radio types are kept,
    // so other controls in between are skipped.
    if (i > first && (GetWindowLong(all[i], GWL_STYLE) & WS_GROUP)) break;
    wchar_t cls[32];
    GetClassName(all[i], cls, 32);
    const DWORD type = static_cast<DWORD>(GetWindowLong(all[i], GWL_STYLE)) & BS_TYPEMASK;
    if (CompareTextNoCase(cls, WC_BUTTON) == 0 && (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON))
      group.push_back(all[i]);
  }
  return group;
}
