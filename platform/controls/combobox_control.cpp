// COMBOBOX, the drop-down list kind: a one-line box showing the selected row, with an arrow.
// Its window keeps the height of that line; the height it was made (or moved) with is the height
// of its dropped list. Closed, Up/Down and Left/Right step the selection and tell the parent
// CBN_SELCHANGE then CBN_SELENDOK (a step is a confirmed choice). Enter or a tap drops the list;
// there the arrows move (CBN_SELCHANGE), Enter or a tap on a row confirms (CBN_SELENDOK,
// CBN_CLOSEUP) and Back or losing the focus cancels (the old row comes back, CBN_SELENDCANCEL).
// A key the open list acts on is the list's to its release: no window hears the release.
// A dropped list that cannot show every row has a thin scroll bar at its right edge; a tap on it
// beside the thumb moves the rows by a page.
// Typed characters choose the row they begin (type_ahead.h), open or closed.
#include <algorithm>
#include <string>

#include "platform/controls/control_common.h"
#include "platform/controls/list_items.h"
#include "platform/controls/thin_scroll_bar.h"
#include "platform/controls/type_ahead.h"

namespace controls {
namespace {

constexpr LPCWSTR kDropClass = L"ComboDropList";

struct ComboState : CommonState {
  ListItems items;
  int selection = -1;
  int dropHeight = 0;
  bool focused = false;
  bool resizing = false;
  HWND drop = nullptr;    // the dropped list while open
  int selectionAtDrop = -1;
  int dropTop = 0;
  int shownRows = 1;  // rows the open list has room for
  TypeAhead typeAhead;  // typed characters choose the row they begin
};

StateTable<ComboState>& States() {
  static StateTable<ComboState> table;
  return table;
}

int RowHeight(ComboState& s) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, UsedFont(s.font));
  const int h = LineHeight(dc) + 2 * ControlScale();
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return h;
}

int FieldHeight(ComboState& s) { return RowHeight(s) + 2 * ControlScale() + 2; }

void FitField(HWND hwnd, ComboState& s) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  const int field = FieldHeight(s);
  if (r.bottom - r.top == field || s.resizing) return;
  s.dropHeight = std::max(s.dropHeight, static_cast<int>(r.bottom - r.top));
  POINT origin{r.left, r.top};
  if (HWND parent = GetParent(hwnd); parent && (GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD)) ScreenToClient(parent, &origin);
  s.resizing = true;
  SetWindowPos(hwnd, nullptr, origin.x, origin.y, r.right - r.left, field, SWP_NOZORDER | SWP_NOACTIVATE);
  s.resizing = false;
}

void PaintField(HWND hwnd, ComboState& s) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT r{};
  GetClientRect(hwnd, &r);
  const int scale = ControlScale();
  const bool enabled = IsWindowEnabled(hwnd) != 0;
  Fill(dc, r, kFieldColor);
  Frame(dc, r, s.focused ? kFocusColor : kFrameColor, s.focused ? 2 : 1);
  const int arrowW = 11 * scale;
  RECT arrow{r.right - arrowW - 2, r.top + 2, r.right - 2, r.bottom - 2};
  Fill(dc, arrow, kButtonFace);
  // A small down-pointing triangle of horizontal lines.
  const int cx = (arrow.left + arrow.right) / 2, cy = (arrow.top + arrow.bottom) / 2 - scale;
  for (int i = 0; i < 3 * scale; ++i) {
    RECT line{cx - 3 * scale + i, cy + i, cx + 3 * scale - i + 1, cy + i + 1};
    Fill(dc, line, enabled ? kTextColor : kGrayText);
  }
  HGDIOBJ old = SelectObject(dc, UsedFont(s.font));
  if (s.items.Valid(s.selection)) {
    RECT text{r.left + 3 * scale, r.top, arrow.left - scale, r.bottom};
    DrawLine(dc, s.items.At(s.selection).text, text, DT_LEFT, enabled ? kTextColor : kGrayText);
  }
  SelectObject(dc, old);
  EndPaint(hwnd, &ps);
}

void Notify(HWND hwnd, UINT code) { NotifyCommand(hwnd, code); }

void SetSelection(HWND hwnd, ComboState& s, int row) {
  s.selection = s.items.Valid(row) ? row : -1;
  InvalidateRect(hwnd, nullptr, FALSE);
  if (s.drop) InvalidateRect(s.drop, nullptr, FALSE);
}

int DropRows(HWND hwnd, ComboState& s) {
  (void)hwnd;
  return std::max(1, (s.dropHeight - FieldHeight(s)) / RowHeight(s));
}

void KeepDropRowVisible(ComboState& s) {
  const int rows = s.shownRows;
  if (s.selection < s.dropTop) s.dropTop = std::max(0, s.selection);
  if (s.selection >= s.dropTop + rows) s.dropTop = s.selection - rows + 1;
}

void CloseDrop(HWND hwnd, ComboState& s, bool confirm) {
  if (!s.drop) return;
  HWND drop = s.drop;
  s.drop = nullptr;
  DestroyWindow(drop);
  if (!confirm && s.selection != s.selectionAtDrop) SetSelection(hwnd, s, s.selectionAtDrop);
  Notify(hwnd, confirm ? CBN_SELENDOK : CBN_SELENDCANCEL);
  if (IsWindow(hwnd)) Notify(hwnd, CBN_CLOSEUP);
}

void OpenDrop(HWND hwnd, ComboState& s) {
  if (s.drop || s.items.Count() == 0) return;
  Notify(hwnd, CBN_DROPDOWN);
  if (!IsWindow(hwnd)) return;
  RECT r{};
  GetWindowRect(hwnd, &r);
  const int rh = RowHeight(s);
  // The list opens below the box, or above it when only there all its rows fit; where it cannot
  // show them all it shows as many as fit on the side with more room, and scrolls.
  const int below = GetSystemMetrics(SM_CYSCREEN) - static_cast<int>(r.bottom) - 2;
  const int above = static_cast<int>(r.top) - 2;
  const int wanted = std::min(DropRows(hwnd, s), s.items.Count());
  const bool up = wanted * rh > below && above > below;
  const int rows = std::max(1, std::min(wanted, (up ? above : below) / rh));
  s.shownRows = rows;
  const int height = rows * rh + 2;
  const int top = up ? static_cast<int>(r.top) - height : static_cast<int>(r.bottom);
  s.selectionAtDrop = s.selection;
  s.dropTop = 0;
  KeepDropRowVisible(s);
  s.drop = CreateWindowEx(WS_EX_TOPMOST | WS_EX_NOACTIVATE, kDropClass, L"", WS_POPUP | WS_BORDER, r.left, top,
                          r.right - r.left, height, hwnd, nullptr, nullptr, nullptr);
  if (s.drop) ShowWindow(s.drop, SW_SHOWNA);
}

// Selects row `to` for the user and tells the parent.
void ChooseRow(HWND hwnd, ComboState& s, int to) {
  if (to == s.selection) return;
  SetSelection(hwnd, s, to);
  if (s.drop) {
    KeepDropRowVisible(s);
    Notify(hwnd, CBN_SELCHANGE);
    return;
  }
  Notify(hwnd, CBN_SELCHANGE);
  if (IsWindow(hwnd)) Notify(hwnd, CBN_SELENDOK);
}

// A key the open list acts on is the list's to its release: a dialog that acts on the keys
// released in it (Back closing it, an arrow moving its focus) must not take that release for a
// press of its own. Return and Back close the list, so their repeats go too (a held Back would
// otherwise close the dialog behind the list); an arrow leaves the list open, and its repeats go
// on moving in it. Taken before the list acts, whose notice may start a loop of its own.
void TakePressForOpenList(UINT key) {
  switch (key) {
    case VK_RETURN: case VK_ESCAPE: ClaimKeyPress(key); return;
    case VK_UP: case VK_DOWN: case VK_LEFT: case VK_RIGHT: ClaimKeyRelease(key); return;
    default: return;
  }
}

void Step(HWND hwnd, ComboState& s, int delta) {
  if (s.items.Count() == 0) return;
  ChooseRow(hwnd, s, std::clamp(s.selection < 0 ? 0 : s.selection + delta, 0, s.items.Count() - 1));
}

LRESULT CopyText(const ListItems& items, int row, LPARAM out) {
  if (!items.Valid(row)) return CB_ERR;
  const std::wstring& text = items.At(row).text;
  if (out) {
    auto* buffer = reinterpret_cast<wchar_t*>(out);
    std::copy(text.begin(), text.end(), buffer);
    buffer[text.size()] = 0;
  }
  return static_cast<LRESULT>(text.size());
}

bool DropOverflows(ComboState& s) { return s.items.Count() > s.shownRows; }

RECT DropThumb(const RECT& bar, ComboState& s) {
  return VerticalThumbRect(bar, s.items.Count(), s.shownRows, s.dropTop);
}

// A tap on the dropped list's bar: the rows move a page towards it; the choice stays.
void PressDropBar(HWND drop, ComboState& s, const RECT& bar, int y) {
  const int top = TopAfterBarTap(DropThumb(bar, s), y, s.dropTop, s.shownRows, s.items.Count());
  if (top == s.dropTop) return;
  s.dropTop = top;
  InvalidateRect(drop, nullptr, FALSE);
}

// The dropped list: draws the combo's rows and reports a tap to its combo.
LRESULT DropProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND combo = GetParent(hwnd);
  ComboState* s = IsWindow(combo) ? States().Get(combo) : nullptr;
  if (!s) return DefWindowProc(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      RECT r{};
      HDC dc = BeginFilledPaint(hwnd, ps, r, kFieldColor);
      HGDIOBJ old = SelectObject(dc, UsedFont(s->font));
      const int rh = RowHeight(*s);
      const RECT bar = VerticalBarRect(r);
      const int rowsRight = DropOverflows(*s) ? bar.left : r.right;
      for (int i = s->dropTop, y = r.top; i < s->items.Count() && y < r.bottom; ++i, y += rh) {
        RECT row{r.left, y, rowsRight, y + rh};
        const bool selected = i == s->selection;
        if (selected) Fill(dc, row, kSelectionColor);
        row.left += 3 * ControlScale();
        DrawLine(dc, s->items.At(i).text, row, DT_LEFT, selected ? kSelectionText : kTextColor);
      }
      if (DropOverflows(*s)) DrawThinBar(dc, bar, DropThumb(bar, *s));
      SelectObject(dc, old);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_LBUTTONDOWN: {
      RECT r{};
      GetClientRect(hwnd, &r);
      const RECT bar = VerticalBarRect(r);
      if (DropOverflows(*s) && static_cast<SHORT>(LOWORD(lParam)) >= bar.left) {
        PressDropBar(hwnd, *s, bar, static_cast<SHORT>(HIWORD(lParam)));
        return 0;
      }
      const int row = s->dropTop + static_cast<SHORT>(HIWORD(lParam)) / RowHeight(*s);
      if (!s->items.Valid(row)) return 0;
      if (row != s->selection) {
        SetSelection(combo, *s, row);
        Notify(combo, CBN_SELCHANGE);
      }
      if (IsWindow(combo)) CloseDrop(combo, *s, true);
      return 0;
    }
    default: return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace

LRESULT ComboBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    States().Make(hwnd);
    RegisterOne(kDropClass, &DropProc);
  }
  ComboState* s = States().Get(hwnd);
  if (!s) return DefWindowProc(hwnd, message, wParam, lParam);
  LRESULT result = 0;
  const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
  auto text = [&] { return std::wstring(lParam ? reinterpret_cast<LPCWSTR>(lParam) : L""); };
  switch (message) {
    case WM_CREATE:
      s->dropHeight = reinterpret_cast<CREATESTRUCT*>(lParam)->cy;
      return 0;
    case WM_SIZE: FitField(hwnd, *s); return 0;
    case WM_PAINT: PaintField(hwnd, *s); return 0;
    case WM_ERASEBKGND: return 1;
    // Open, the list takes every key (Enter confirms, Back cancels); closed, only the arrows.
    case WM_GETDLGCODE: return s->drop ? DLGC_WANTARROWS | DLGC_WANTALLKEYS : DLGC_WANTARROWS;
    case CB_ADDSTRING: {
      const int at = s->items.Add(text(), (StyleOf(hwnd) & CBS_SORT) != 0);
      KeepSelectionOnInsert(s->selection, at);
      InvalidateRect(hwnd, nullptr, FALSE);
      return at;
    }
    case CB_INSERTSTRING: {
      const int at = s->items.Insert(index, text());
      if (at < 0) return CB_ERR;
      KeepSelectionOnInsert(s->selection, at);
      InvalidateRect(hwnd, nullptr, FALSE);
      return at;
    }
    case CB_DELETESTRING:
      if (!s->items.Remove(index)) return CB_ERR;
      KeepSelectionOnRemove(s->selection, index);
      InvalidateRect(hwnd, nullptr, FALSE);
      return s->items.Count();
    case CB_RESETCONTENT:
      CloseDrop(hwnd, *s, false);
      s->items.Clear();
      s->selection = -1;
      InvalidateRect(hwnd, nullptr, FALSE);
      return CB_OKAY;
    case CB_GETCOUNT: return s->items.Count();
    case CB_GETCURSEL: return s->selection;
    case CB_SETCURSEL: SetSelection(hwnd, *s, index); return s->items.Valid(index) ? index : CB_ERR;
    case CB_GETLBTEXT: return CopyText(s->items, index, lParam);
    case CB_GETLBTEXTLEN: return CopyText(s->items, index, 0);
    case CB_GETITEMDATA: return s->items.Valid(index) ? s->items.At(index).data : CB_ERR;
    case CB_SETITEMDATA:
      if (!s->items.Valid(index)) return CB_ERR;
      s->items.At(index).data = lParam;
      return CB_OKAY;
    case CB_FINDSTRING: return s->items.Find(index, text(), false);
    case CB_FINDSTRINGEXACT: return s->items.Find(index, text(), true);
    case CB_SELECTSTRING: {
      const int found = s->items.Find(index, text(), false);
      if (found >= 0) SetSelection(hwnd, *s, found);
      return found;
    }
    case CB_SHOWDROPDOWN:
      if (wParam) OpenDrop(hwnd, *s);
      else CloseDrop(hwnd, *s, true);
      return TRUE;
    case CB_GETDROPPEDSTATE: return s->drop ? TRUE : FALSE;
    case WM_GETTEXT: {
      auto* buffer = reinterpret_cast<wchar_t*>(lParam);
      const int room = static_cast<int>(wParam);
      if (!buffer || room <= 0) return 0;
      const std::wstring shown = s->items.Valid(s->selection) ? s->items.At(s->selection).text : L"";
      const int n = std::min(static_cast<int>(shown.size()), room - 1);
      std::copy(shown.begin(), shown.begin() + n, buffer);
      buffer[n] = 0;
      return n;
    }
    case WM_GETTEXTLENGTH: return s->items.Valid(s->selection) ? static_cast<LRESULT>(s->items.At(s->selection).text.size()) : 0;
    case WM_KEYDOWN:
      if (s->drop) TakePressForOpenList(static_cast<UINT>(wParam));
      switch (wParam) {
        case VK_UP: case VK_LEFT: Step(hwnd, *s, -1); return 0;
        case VK_DOWN: case VK_RIGHT: Step(hwnd, *s, +1); return 0;
        case VK_RETURN:
          if (s->drop) CloseDrop(hwnd, *s, true);
          else OpenDrop(hwnd, *s);
          return 0;
        case VK_ESCAPE:
          if (s->drop) CloseDrop(hwnd, *s, false);
          return 0;
        default: return DefWindowProc(hwnd, message, wParam, lParam);
      }
    case WM_CHAR: {
      if (wParam < L' ') return 0;
      const ListItems& items = s->items;
      const int found = s->typeAhead.Type(static_cast<wchar_t>(wParam), s->selection, items.Count(),
                                          [&items](int row) { return items.At(row).text; });
      if (found >= 0) ChooseRow(hwnd, *s, found);
      return 0;
    }
    case WM_LBUTTONDOWN:
      SetFocus(hwnd);
      if (!IsWindow(hwnd)) return 0;
      if (s->drop) CloseDrop(hwnd, *s, true);
      else OpenDrop(hwnd, *s);
      return 0;
    case WM_SETFOCUS:
      FocusChanged(hwnd, s->focused, true, true, CBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      s->focused = false;
      CloseDrop(hwnd, *s, false);
      InvalidateRect(hwnd, nullptr, FALSE);
      if (IsWindow(hwnd)) Notify(hwnd, CBN_KILLFOCUS);
      return 0;
    case WM_DESTROY:
      if (s->drop) DestroyWindow(s->drop);
      s->drop = nullptr;
      return 0;
    case WM_NCDESTROY: States().Drop(hwnd); return 0;
    default:
      if (message == WM_SETFONT) {
        HandleCommon(*s, hwnd, message, wParam, lParam, &result);
        FitField(hwnd, *s);
        return 0;
      }
      if (HandleCommon(*s, hwnd, message, wParam, lParam, &result)) return result;
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace controls
