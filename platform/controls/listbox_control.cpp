// LISTBOX: rows of text with a data value each, one selected row, sorted with LBS_SORT. Up and
// Down move the selection, a tap selects the row under it; with LBS_NOTIFY both tell the parent
// LBN_SELCHANGE. LB_SELECTSTRING selects the first row that begins with a text, case ignored.
// While rows lie out of view a thin scroll bar at the right edge shows which part is in view; a
// tap on it beside its thumb moves the rows by a page.
#include <algorithm>
#include <string>

#include "platform/controls/control_common.h"
#include "platform/controls/list_items.h"
#include "platform/controls/thin_scroll_bar.h"

namespace controls {
namespace {

// selection is -1 while no row is chosen; top is the index of the first row drawn and can be left
// past the last page after rows are removed; focused decides whether the focus frame is drawn.
struct ListBoxState : CommonState {
  ListItems items;
  int selection = -1;
  int top = 0;
  bool focused = false;
};
// Holds the state of each list box window, created on first use; WM_NCDESTROY drops a window's
// entry.
StateTable<ListBoxState>& States() {
  static StateTable<ListBoxState> table;
  return table;
}

// Measured each time with a screen DC and the control's font: the line height plus 2 scaled
// pixels.
int RowHeight(ListBoxState& s) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, UsedFont(s.font));
  const int h = LineHeight(dc) + 2 * ControlScale();
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return h;
}

RECT Inner(HWND hwnd) {
  RECT r{};
  GetClientRect(hwnd, &r);
  return r;
}

// At least 1 even when the client area is shorter than a row, so paging always moves; a client 100
// high with rows 18 high gives 5.
int RowsPerPage(HWND hwnd, ListBoxState& s) {
  RECT r = Inner(hwnd);
  return std::max(1, static_cast<int>((r.bottom - r.top) / RowHeight(s)));
}

// The scroll bar is shown exactly while there are more rows than fit on one page.
bool Overflows(HWND hwnd, ListBoxState& s) { return s.items.Count() > RowsPerPage(hwnd, s); }

// The rows' area: the client area less the scroll bar while it is shown.
RECT RowArea(HWND hwnd, ListBoxState& s) {
  RECT r = Inner(hwnd);
  if (Overflows(hwnd, s)) r.right = VerticalBarRect(r).left;
  return r;
}

// The bar's thumb; a top row left past the last page (rows removed at the end) counts as the last
// page.
RECT ThumbRect(HWND hwnd, ListBoxState& s) {
  const int page = RowsPerPage(hwnd, s);
  return VerticalThumbRect(VerticalBarRect(Inner(hwnd)), s.items.Count(), page,
                           std::min(s.top, std::max(0, s.items.Count() - page)));
}

// A tap on the bar: the rows move a page towards it; the thumb itself stays.
void PressBar(HWND hwnd, ListBoxState& s, int y) {
  const int top = TopAfterBarTap(ThumbRect(hwnd, s), y, s.top, RowsPerPage(hwnd, s), s.items.Count());
  // A tap that leaves the top row where it was does not repaint.
  if (top == s.top) return;
  s.top = top;
  InvalidateRect(hwnd, nullptr, FALSE);
}

// Moves the top only as far as needed: a row above the view becomes the top, and a row below it
// becomes the last one shown. With 5 rows a page and top 0, row 7 sets top to 3. The clamp then
// bounds top by the last row, not by the last page.
void EnsureVisible(HWND hwnd, ListBoxState& s, int row) {
  if (row < 0) return;
  const int page = RowsPerPage(hwnd, s);
  if (row < s.top) s.top = row;
  if (row >= s.top + page) s.top = row - page + 1;
  s.top = std::clamp(s.top, 0, std::max(0, s.items.Count() - 1));
}

void Paint(HWND hwnd, ListBoxState& s) {
  PAINTSTRUCT ps;
  RECT r{};
  HDC dc = BeginFilledPaint(hwnd, ps, r, kFieldColor);
  FocusFrame(dc, hwnd, s.focused);
  RECT inner = RowArea(hwnd, s);
  HGDIOBJ old = SelectObject(dc, UsedFont(s.font));
  const int rh = RowHeight(s);
  const int pad = 2 * ControlScale();
  const bool enabled = IsWindowEnabled(hwnd) != 0;
  HRGN clip = CreateRectRgn(inner.left, inner.top, inner.right, inner.bottom);
  SelectClipRgn(dc, clip);
  // Rows are drawn from top until the area's bottom; the last one can be cut by the clip region.
  for (int i = s.top, y = inner.top; i < s.items.Count() && y < inner.bottom; ++i, y += rh) {
    RECT row{inner.left, y, inner.right, y + rh};
    const bool selected = i == s.selection;
    if (selected) Fill(dc, row, enabled ? kSelectionColor : kGrayText);
    RECT text = row;
    text.left += pad;
    DrawLine(dc, s.items.At(i).text, text, DT_LEFT, selected ? kSelectionText : (enabled ? kTextColor : kGrayText));
  }
  SelectClipRgn(dc, nullptr);
  DeleteObject(clip);
  SelectObject(dc, old);
  // The bar is drawn after the clip region is removed, since it lies outside the rows' area.
  if (Overflows(hwnd, s)) DrawThinBar(dc, VerticalBarRect(Inner(hwnd)), ThumbRect(hwnd, s));
  EndPaint(hwnd, &ps);
}

// A row out of range clears the selection. The parent is told only when the caller asks for it,
// the row really changed and the style has LBS_NOTIFY; messages from the program itself pass
// false.
void Select(HWND hwnd, ListBoxState& s, int row, bool notify) {
  if (!s.items.Valid(row)) row = -1;
  const bool changed = row != s.selection;
  s.selection = row;
  EnsureVisible(hwnd, s, row);
  InvalidateRect(hwnd, nullptr, FALSE);
  if (notify && changed && (StyleOf(hwnd) & LBS_NOTIFY)) NotifyCommand(hwnd, LBN_SELCHANGE);
}

// With a null out, only the length is returned (LB_GETTEXTLEN). The caller's buffer must have room
// for the text and its terminating zero, as no size comes with the message.
LRESULT CopyText(const ListItems& items, int row, LPARAM out) {
  if (!items.Valid(row)) return LB_ERR;
  const std::wstring& text = items.At(row).text;
  if (out) {
    auto* buffer = reinterpret_cast<wchar_t*>(out);
    std::copy(text.begin(), text.end(), buffer);
    buffer[text.size()] = 0;
  }
  return static_cast<LRESULT>(text.size());
}

}  // namespace

LRESULT ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  ListBoxState* s = States().ForMessage(hwnd, message);
  if (!s) return DefWindowProc(hwnd, message, wParam, lParam);
  // wParam is read as a signed number so that a row of -1 arrives as -1.
  const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
  // A null lParam reads as an empty text.
  auto text = [&] { return std::wstring(lParam ? reinterpret_cast<LPCWSTR>(lParam) : L""); };
  switch (message) {
    case WM_PAINT: Paint(hwnd, *s); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case LB_ADDSTRING: {
      const int at = s->items.Add(text(), (StyleOf(hwnd) & LBS_SORT) != 0);
      // The selected row moves down with any row that goes in at or above it, so the same text
      // stays selected.
      KeepSelectionOnInsert(s->selection, at);
      InvalidateRect(hwnd, nullptr, FALSE);
      return at;
    }
    case LB_INSERTSTRING: {
      const int at = s->items.Insert(index, text());
      if (at < 0) return LB_ERR;
      KeepSelectionOnInsert(s->selection, at);
      InvalidateRect(hwnd, nullptr, FALSE);
      return at;
    }
    case LB_DELETESTRING:
      if (!s->items.Remove(index)) return LB_ERR;
      KeepSelectionOnRemove(s->selection, index);
      // The top is kept within the rows that are left.
      s->top = std::clamp(s->top, 0, std::max(0, s->items.Count() - 1));
      InvalidateRect(hwnd, nullptr, FALSE);
      // The answer is the number of rows left.
      return s->items.Count();
    case LB_RESETCONTENT:
      s->items.Clear();
      s->selection = -1;
      s->top = 0;
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case LB_GETCOUNT: return s->items.Count();
    case LB_GETCURSEL: return s->selection;
    case LB_SETCURSEL:
      Select(hwnd, *s, index, false);
      // Select has already cleared the selection for an index out of range, so LB_SETCURSEL with
      // -1 clears it and answers LB_ERR.
      return s->items.Valid(index) ? index : LB_ERR;
    case LB_GETSEL: return s->items.Valid(index) ? (index == s->selection ? 1 : 0) : LB_ERR;
    // A nonzero wParam selects the row given in lParam; zero clears the selection whichever row is
    // named.
    case LB_SETSEL: Select(hwnd, *s, wParam ? static_cast<int>(lParam) : -1, false); return 0;
    case LB_GETTEXT: return CopyText(s->items, index, lParam);
    case LB_GETTEXTLEN: return CopyText(s->items, index, 0);
    case LB_GETITEMDATA: return s->items.Valid(index) ? s->items.At(index).data : LB_ERR;
    case LB_SETITEMDATA:
      if (!s->items.Valid(index)) return LB_ERR;
      s->items.At(index).data = lParam;
      return 0;
    case LB_FINDSTRING: return s->items.Find(index, text(), false);
    case LB_FINDSTRINGEXACT: return s->items.Find(index, text(), true);
    case LB_SELECTSTRING: {
      // The search starts after the row in wParam; the row found is selected without telling the
      // parent.
      const int found = s->items.Find(index, text(), false);
      if (found >= 0) Select(hwnd, *s, found, false);
      return found;
    }
    case LB_GETTOPINDEX: return s->top;
    case LB_SETTOPINDEX:
      if (!s->items.Valid(index)) return LB_ERR;
      s->top = index;
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case LB_GETITEMHEIGHT: return RowHeight(*s);
    case LB_GETITEMRECT: {
      if (!s->items.Valid(index) || !lParam) return LB_ERR;
      RECT inner = RowArea(hwnd, *s);
      const int rh = RowHeight(*s);
      *reinterpret_cast<RECT*>(lParam) = RECT{inner.left, inner.top + (index - s->top) * rh, inner.right,
                                              inner.top + (index - s->top + 1) * rh};
      return 0;
    }
    case WM_KEYDOWN: {
      const int page = RowsPerPage(hwnd, *s);
      int to = s->selection;
      switch (wParam) {
        // Up with nothing selected goes to row 0; Down from -1 also lands on 0, and Page Up from
        // -1 is clamped to 0 below.
        case VK_UP: to = s->selection < 0 ? 0 : s->selection - 1; break;
        case VK_DOWN: to = s->selection + 1; break;
        case VK_PRIOR: to = s->selection - page; break;
        case VK_NEXT: to = s->selection + page; break;
        case VK_HOME: to = 0; break;
        case VK_END: to = s->items.Count() - 1; break;
        default: return DefWindowProc(hwnd, message, wParam, lParam);
      }
      // Every target is clamped into the rows; an empty list ignores the keys.
      if (s->items.Count() > 0) Select(hwnd, *s, std::clamp(to, 0, s->items.Count() - 1), true);
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      // Taking the focus can run the parent's code, which may destroy the list; hence the IsWindow
      // check before the state is touched again.
      SetFocus(hwnd);
      if (!IsWindow(hwnd)) return 0;
      RECT inner = RowArea(hwnd, *s);
      const int y = static_cast<SHORT>(HIWORD(lParam));
      // A tap at or right of the rows' area is on the scroll bar while one is shown.
      if (static_cast<SHORT>(LOWORD(lParam)) >= inner.right) {
        PressBar(hwnd, *s, y);
        return 0;
      }
      // Division truncates towards zero, so a tap 5 pixels above the area with rows 18 high would
      // still give the top row; the y >= inner.top test below rules it out.
      const int row = s->top + (y - inner.top) / RowHeight(*s);
      if (y >= inner.top && s->items.Valid(row)) {
        Select(hwnd, *s, row, true);
        // The double-tap notice comes after the selection's own notice, and only if that one left
        // the window alive.
        if (message == WM_LBUTTONDBLCLK && (StyleOf(hwnd) & LBS_NOTIFY) && IsWindow(hwnd)) NotifyCommand(hwnd, LBN_DBLCLK);
      }
      return 0;
    }
    case WM_SETFOCUS:
      FocusChanged(hwnd, s->focused, true, (StyleOf(hwnd) & LBS_NOTIFY) != 0, LBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      FocusChanged(hwnd, s->focused, false, (StyleOf(hwnd) & LBS_NOTIFY) != 0, LBN_KILLFOCUS);
      return 0;
    // The window's state is freed here, with the window.
    case WM_NCDESTROY: States().Drop(hwnd); return 0;
    default: return CommonOrDefault(*s, hwnd, message, wParam, lParam);
  }
}

}  // namespace controls
