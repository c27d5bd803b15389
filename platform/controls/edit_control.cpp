// EDIT: a single-line box (scrolling sideways to keep the caret in view with ES_AUTOHSCROLL) or a
// multi-line one (wrapped at words), left, centred or right aligned, read-only on request, with
// a selection and a caret. Every change of the text, typed or set, tells the parent EN_CHANGE.
#include <algorithm>
#include <cwctype>
#include <string>

#include "platform/controls/control_common.h"
#include "platform/gdi/text_overflow.h"

namespace controls {
namespace {

// State of one edit box, kept in the StateTable by window and dropped on WM_NCDESTROY.
struct EditState : CommonState {
  // The anchor may lie after the caret; every reader orders the two with min and max.
  int selStart = 0;  // anchor
  int selEnd = 0;    // caret
  // Used only by the single-line layout: KeepCaretVisible leaves it alone for multi-line boxes,
  // and WM_SETTEXT resets it.
  int scroll = 0;    // pixels scrolled sideways (single line)
  // The largest text length that typing and EM_REPLACESEL may produce; EM_LIMITTEXT with 0
  // restores 30000.
  int limit = 30000;
  bool focused = false;
  // Set by each edit through Changed; cleared by WM_SETTEXT and EM_SETMODIFY.
  bool modified = false;
};
StateTable<EditState>& States() {
  static StateTable<EditState> table;
  return table;
}

std::wstring TextOf(HWND hwnd) {
  const int n = GetWindowTextLength(hwnd);
  // One extra character for GetWindowText's terminator, trimmed off after the copy.
  std::wstring text(static_cast<size_t>(n) + 1, L'\0');
  GetWindowText(hwnd, text.data(), n + 1);
  text.resize(static_cast<size_t>(n));
  return text;
}

bool Multi(HWND hwnd) { return (StyleOf(hwnd) & ES_MULTILINE) != 0; }
bool ReadOnly(HWND hwnd) { return (StyleOf(hwnd) & ES_READONLY) != 0; }

RECT TextArea(HWND hwnd) {
  RECT r{};
  GetClientRect(hwnd, &r);
  // Insets the text by 2 pixels at scale 1 on the left and right only; the top and bottom keep the
  // whole client height.
  const int pad = 2 * ControlScale();
  InflateRect(&r, -pad, 0);
  return r;
}

// x of the line's start in client pixels, for the single-line layout.
int LineOrigin(HWND hwnd, HDC dc, EditState& s, const std::wstring& text) {
  RECT area = TextArea(hwnd);
  const int width = TextWidth(dc, text);
  const DWORD align = StyleOf(hwnd) & 3;
  int x = area.left;
  // Alignment applies only while the text fits: in a 100-pixel area, a centred 40-pixel text
  // starts 30 pixels in, while a wider text starts at the left, shifted by the scroll.
  if (width < area.right - area.left) {
    if (align == ES_CENTER) x = area.left + (area.right - area.left - width) / 2;
    if (align == ES_RIGHT) x = area.right - width;
    return x;
  }
  return area.left - s.scroll;
}

void KeepCaretVisible(HWND hwnd, EditState& s) {
  if (Multi(hwnd)) return;
  HDC dc = GetDC(hwnd);
  HGDIOBJ old = SelectObject(dc, UsedFont(s.font));
  const std::wstring text = TextOf(hwnd);
  RECT area = TextArea(hwnd);
  const int room = area.right - area.left;
  const int width = TextWidth(dc, text);
  const int caretX = TextWidth(dc, text.substr(0, static_cast<size_t>(s.selEnd)));
  // Example: with room 100, text width 300 and caret at 150 while scroll is 0, the caret is past
  // 99, so scroll becomes 51 and the caret sits on the last pixel; the scroll is never more than
  // 201.
  if (width <= room) {
    s.scroll = 0;
  } else {
    if (caretX - s.scroll > room - 1) s.scroll = caretX - room + 1;
    if (caretX - s.scroll < 0) s.scroll = caretX;
    s.scroll = std::clamp(s.scroll, 0, width - room + 1);
  }
  SelectObject(dc, old);
  ReleaseDC(hwnd, dc);
}

void Paint(HWND hwnd, EditState& s) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT r{};
  GetClientRect(hwnd, &r);
  const bool enabled = IsWindowEnabled(hwnd) != 0;
  // Paint fills the whole background itself, which is why WM_ERASEBKGND returns 1 without erasing.
  Fill(dc, r, kFieldColor);
  FocusFrame(dc, hwnd, s.focused);
  HGDIOBJ old = SelectObject(dc, UsedFont(s.font));
  SetBkMode(dc, TRANSPARENT);
  const std::wstring text = TextOf(hwnd);
  RECT area = TextArea(hwnd);
  const COLORREF color = enabled ? kTextColor : kGrayText;
  // The multi-line layout draws only the wrapped text; the selection and caret code below belongs
  // to the single-line layout.
  if (Multi(hwnd)) {
    SetTextColor(dc, color);
    UINT format = DT_WORDBREAK | DT_NOPREFIX;
    const DWORD align = StyleOf(hwnd) & 3;
    if (align == ES_CENTER) format |= DT_CENTER;
    if (align == ES_RIGHT) format |= DT_RIGHT;
    DrawText(dc, text.c_str(), static_cast<int>(text.size()), &area, format);
  } else {
    // The clip region keeps scrolled-off text out of the padding around the text area.
    HRGN clip = CreateRectRgn(area.left, area.top, area.right, area.bottom);
    SelectClipRgn(dc, clip);
    const int lh = LineHeight(dc);
    const int top = area.top + (area.bottom - area.top - lh) / 2;
    const int x0 = LineOrigin(hwnd, dc, s, text);
    // A line wider than the box shows only the part scrolled into it: a number read there can
    // read as another one.
    const int width = TextWidth(dc, text);
    if (width > area.right - area.left) gdi::ReportTextOverflow({text, area, SIZE{width, lh}, 0});
    const int a = std::min(s.selStart, s.selEnd), b = std::max(s.selStart, s.selEnd);
    const int xa = x0 + TextWidth(dc, text.substr(0, static_cast<size_t>(a)));
    const int xb = x0 + TextWidth(dc, text.substr(0, static_cast<size_t>(b)));
    SetTextColor(dc, color);
    // The whole line is drawn first; the selected part is then drawn again over a selection-colour
    // fill, at the same x, so both drawings line up.
    ExtTextOut(dc, x0, top, 0, nullptr, text.c_str(), static_cast<UINT>(text.size()), nullptr);
    if (s.focused && b > a) {
      RECT sel{xa, top, xb, top + lh};
      Fill(dc, sel, kSelectionColor);
      SetTextColor(dc, kSelectionText);
      const std::wstring part = text.substr(static_cast<size_t>(a), static_cast<size_t>(b - a));
      ExtTextOut(dc, xa, top, 0, nullptr, part.c_str(), static_cast<UINT>(part.size()), nullptr);
    }
    // The caret is ControlScale() pixels wide and is hidden in a read-only box, though its
    // selection still shows.
    if (s.focused && !ReadOnly(hwnd)) {
      const int cx = x0 + TextWidth(dc, text.substr(0, static_cast<size_t>(s.selEnd)));
      RECT caret{cx, top, cx + ControlScale(), top + lh};
      Fill(dc, caret, kTextColor);
    }
    SelectClipRgn(dc, nullptr);
    DeleteObject(clip);
  }
  SelectObject(dc, old);
  EndPaint(hwnd, &ps);
}

// Order matters: scroll first so that the repaint shows the caret, then tell the parent, whose
// handler may read the new text.
void Changed(HWND hwnd, EditState& s) {
  s.modified = true;
  KeepCaretVisible(hwnd, s);
  InvalidateRect(hwnd, nullptr, FALSE);
  NotifyCommand(hwnd, EN_CHANGE);
}

void ReplaceSelection(HWND hwnd, EditState& s, const std::wstring& with) {
  std::wstring text = TextOf(hwnd);
  const int a = std::min(s.selStart, s.selEnd), b = std::max(s.selStart, s.selEnd);
  std::wstring insert = with;
  // Room is the limit minus the text that remains once the selection is removed: with limit 10, 8
  // characters and 2 selected, room is 4, and "abcdef" is cut to "abcd".
  const int room = s.limit - (static_cast<int>(text.size()) - (b - a));
  if (static_cast<int>(insert.size()) > room) {
    insert.resize(static_cast<size_t>(std::max(room, 0)));
    // Nothing fits and nothing is selected, so the text cannot change: the parent gets EN_MAXTEXT
    // instead. With a selection, the selection is still deleted.
    if (insert.empty() && !with.empty() && a == b) {
      NotifyCommand(hwnd, EN_MAXTEXT);
      return;
    }
  }
  text.replace(static_cast<size_t>(a), static_cast<size_t>(b - a), insert);
  // Goes to DefWindowProc directly, because this control's own WM_SETTEXT would reset the caret
  // and the modified flag and send EN_CHANGE a second time.
  DefWindowProc(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  s.selStart = s.selEnd = a + static_cast<int>(insert.size());
  Changed(hwnd, s);
}

// Finds the character boundary nearest to x by measuring each prefix. For a character spanning
// pixels 10 to 18, x 13 gives its left edge ((3 * 2) < 8) and x 14 its right edge. Clicks left of
// the text give 0, clicks past its end give the length.
int PositionAt(HWND hwnd, EditState& s, int x) {
  HDC dc = GetDC(hwnd);
  HGDIOBJ old = SelectObject(dc, UsedFont(s.font));
  const std::wstring text = TextOf(hwnd);
  const int x0 = LineOrigin(hwnd, dc, s, text);
  int best = 0;
  for (int i = 0; i <= static_cast<int>(text.size()); ++i) {
    const int cx = x0 + TextWidth(dc, text.substr(0, static_cast<size_t>(i)));
    if (cx <= x) best = i;
    int next = i < static_cast<int>(text.size()) ? x0 + TextWidth(dc, text.substr(0, static_cast<size_t>(i) + 1)) : cx;
    if (x >= cx && x < next) {
      best = (x - cx) * 2 < (next - cx) ? i : i + 1;
      break;
    }
  }
  SelectObject(dc, old);
  ReleaseDC(hwnd, dc);
  return best;
}

void MoveCaret(HWND hwnd, EditState& s, int to, bool extend) {
  const int n = GetWindowTextLength(hwnd);
  // The caret is clamped to 0..length; without extend the anchor follows it, so any selection
  // collapses.
  s.selEnd = std::clamp(to, 0, n);
  if (!extend) s.selStart = s.selEnd;
  KeepCaretVisible(hwnd, s);
  InvalidateRect(hwnd, nullptr, FALSE);
}

}  // namespace

LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // A null state means there is nothing to act on, so the message goes to the default procedure.
  EditState* s = States().ForMessage(hwnd, message);
  if (!s) return DefWindowProc(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_PAINT: Paint(hwnd, *s); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_GETDLGCODE: {
      // DLGC_HASSETSEL makes the dialog manager select all the text when the focus arrives by
      // keys. A multi-line box with ES_WANTRETURN takes every key, so Enter, Tab and Escape reach
      // it rather than the dialog.
      LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL;
      if (Multi(hwnd)) code |= DLGC_WANTARROWS;
      if (Multi(hwnd) && (StyleOf(hwnd) & ES_WANTRETURN)) code |= DLGC_WANTALLKEYS;
      return code;
    }
    case WM_SETTEXT: {
      DefWindowProc(hwnd, message, wParam, lParam);
      // Text set from outside puts the caret at 0 and counts as unmodified, but still sends
      // EN_CHANGE.
      s->selStart = s->selEnd = 0;
      s->scroll = 0;
      s->modified = false;
      InvalidateRect(hwnd, nullptr, FALSE);
      NotifyCommand(hwnd, EN_CHANGE);
      return TRUE;
    }
    case EM_GETSEL: {
      const int a = std::min(s->selStart, s->selEnd), b = std::max(s->selStart, s->selEnd);
      if (wParam) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(a);
      if (lParam) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(b);
      // The packed return value keeps only 16 bits of each position; the pointer outputs carry the
      // full values.
      return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(a), static_cast<WORD>(b)));
    }
    case EM_SETSEL: {
      const int n = GetWindowTextLength(hwnd);
      int a = static_cast<int>(static_cast<std::intptr_t>(wParam));
      int b = static_cast<int>(lParam);
      // Otherwise b below 0 or past the end means the end, so (0, -1) selects all; a above b
      // leaves the caret before the anchor.
      if (a < 0) {  // -1 removes the selection, keeping the caret
        s->selStart = s->selEnd;
      } else {
        if (b < 0 || b > n) b = n;
        s->selStart = std::min(a, n);
        s->selEnd = b;
      }
      KeepCaretVisible(hwnd, *s);
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    }
    case EM_GETRECT:
      if (lParam) *reinterpret_cast<RECT*>(lParam) = TextArea(hwnd);
      return 0;
    case EM_SCROLLCARET: KeepCaretVisible(hwnd, *s); InvalidateRect(hwnd, nullptr, FALSE); return TRUE;
    case EM_REPLACESEL:
      ReplaceSelection(hwnd, *s, lParam ? reinterpret_cast<LPCWSTR>(lParam) : L"");
      return 0;
    case EM_LIMITTEXT: s->limit = wParam ? static_cast<int>(wParam) : 30000; return 0;
    case EM_SETREADONLY:
      SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG_PTR>(wParam ? (StyleOf(hwnd) | ES_READONLY) : (StyleOf(hwnd) & ~ES_READONLY)));
      InvalidateRect(hwnd, nullptr, FALSE);
      return TRUE;
    case EM_GETMODIFY: return s->modified ? TRUE : FALSE;
    case EM_SETMODIFY: s->modified = wParam != 0; return 0;
    case EM_GETLINECOUNT: {
      const std::wstring text = TextOf(hwnd);
      // An empty text still counts as one line.
      return 1 + std::count(text.begin(), text.end(), L'\n');
    }
    case WM_CHAR: {
      if (ReadOnly(hwnd)) return 0;
      const wchar_t ch = static_cast<wchar_t>(wParam);
      // Backspace with no selection first widens it by one character to the left; at position 0
      // nothing happens.
      if (ch == 8) {
        if (s->selStart == s->selEnd && s->selEnd > 0) s->selStart = s->selEnd - 1;
        if (s->selStart != s->selEnd) ReplaceSelection(hwnd, *s, L"");
        return 0;
      }
      if (ch == L'\r') {
        // A single-line box ignores Enter; a multi-line one inserts a CR LF pair.
        if (Multi(hwnd)) ReplaceSelection(hwnd, *s, L"\r\n");
        return 0;
      }
      // Remaining control characters and DEL are dropped, as are non-digits under ES_NUMBER.
      if (ch < 32 || ch == 127) return 0;
      if ((StyleOf(hwnd) & ES_NUMBER) && !(ch >= L'0' && ch <= L'9')) return 0;
      std::wstring one(1, ch);
      if (StyleOf(hwnd) & ES_UPPERCASE) one[0] = static_cast<wchar_t>(std::towupper(ch));
      if (StyleOf(hwnd) & ES_LOWERCASE) one[0] = static_cast<wchar_t>(std::towlower(ch));
      ReplaceSelection(hwnd, *s, one);
      return 0;
    }
    case WM_KEYDOWN: {
      const bool shift = GetKeyState(VK_SHIFT) < 0;
      switch (wParam) {
        // Arrows step from the caret end of the selection; with Shift the anchor stays and the
        // selection grows.
        case VK_LEFT: MoveCaret(hwnd, *s, s->selEnd - 1, shift); return 0;
        case VK_RIGHT: MoveCaret(hwnd, *s, s->selEnd + 1, shift); return 0;
        case VK_HOME: MoveCaret(hwnd, *s, 0, shift); return 0;
        case VK_END: MoveCaret(hwnd, *s, GetWindowTextLength(hwnd), shift); return 0;
        case VK_DELETE:
          if (ReadOnly(hwnd)) return 0;
          // Delete with no selection widens it by one character to the right, unless the caret is
          // at the end.
          if (s->selStart == s->selEnd) s->selEnd = std::min(s->selEnd + 1, GetWindowTextLength(hwnd));
          if (s->selStart != s->selEnd) ReplaceSelection(hwnd, *s, L"");
          return 0;
        default: return DefWindowProc(hwnd, message, wParam, lParam);
      }
    }
    case WM_LBUTTONDOWN: {
      // The focus change runs other windows' handlers, which may destroy this box, hence the
      // IsWindow check before using its state.
      SetFocus(hwnd);
      if (!IsWindow(hwnd)) return 0;
      // Casting through SHORT keeps coordinates left of the window negative.
      const int at = PositionAt(hwnd, *s, static_cast<SHORT>(LOWORD(lParam)));
      MoveCaret(hwnd, *s, at, false);
      return 0;
    }
    case WM_SETFOCUS:
      FocusChanged(hwnd, s->focused, true, true, EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      FocusChanged(hwnd, s->focused, false, true, EN_KILLFOCUS);
      return 0;
    case WM_NCDESTROY: States().Drop(hwnd); return 0;
    default: return CommonOrDefault(*s, hwnd, message, wParam, lParam);
  }
}

}  // namespace controls
