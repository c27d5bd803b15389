// The list view in report mode: columns, rows of texts (one per column) with a data value, an
// image and a state (selected, focused, check box), an optional header row, grid lines, full-row
// selection, check boxes, a small-image list, scrolling by rows and pixels, a vertical scroll bar
// while rows lie out of view and a horizontal one while columns do (unless LVS_NOSCROLL), hit
// tests, and label editing of column 0. The parent hears LVN_ITEMCHANGED, LVN_KEYDOWN, NM_CLICK,
// NM_RETURN, LVN_BEGINLABELEDIT / LVN_ENDLABELEDIT and LVN_DELETEITEM / LVN_DELETEALLITEMS.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls/control_common.h"
#include "platform/controls/thin_scroll_bar.h"

namespace controls {
namespace {

// Defined here because LVM_GETHEADER hands back the list itself, and the list answers this header
// message with its column count.
constexpr UINT HDM_GETITEMCOUNT = 0x1200;
// A row's state image index: 2 is a ticked box and 1 an empty one; a row with 0 there has neither.
constexpr UINT kStateChecked = INDEXTOSTATEIMAGEMASK(2);
constexpr UINT kStateUnchecked = INDEXTOSTATEIMAGEMASK(1);

// width is in pixels and is clamped to zero or more wherever it is set; only fmt's justify bits
// are read, to choose the alignment.
struct Column {
  std::wstring text;
  int width = 0;
  int fmt = LVCFMT_LEFT;
};
// texts may be shorter than the columns; a missing text is drawn as nothing and is created empty
// by TextSlot. state holds the LVIS_ flags and the state image bits; an image of -1 draws none.
struct Row {
  std::vector<std::wstring> texts;  // by column
  LPARAM data = 0;
  UINT state = 0;
  int image = -1;
};

// The list scrolls down by rows and across by pixels, each way on a scroll bar of its own.
enum class Axis { kVertical, kHorizontal };

// The stylus drags a scroll bar's thumb: where along the bar it went down and where the list was
// scrolled then.
struct ThumbDrag {
  Axis axis;
  int from;
  int startPosition;
};

// top counts rows and is not clamped when read; scrollX holds pixels as last set and is clamped by
// Position whenever it is used. mark is -1 when no row is marked; images is indexed by LVSIL_
// values; editor, editRow and editorProc describe a label edit in progress; drag is set only while
// a thumb is held.
struct ListViewState : CommonState {
  std::vector<Column> columns;
  std::vector<Row> rows;
  DWORD exStyle = 0;
  int top = 0;
  int scrollX = 0;
  int mark = -1;
  bool focused = false;
  HIMAGELIST images[3] = {nullptr, nullptr, nullptr};
  COLORREF back = kFieldColor;
  HWND editor = nullptr;
  int editRow = -1;
  WNDPROC editorProc = nullptr;
  std::optional<ThumbDrag> drag;
};
// Holds the state of each list view window, created on first use and dropped on WM_NCDESTROY.
StateTable<ListViewState>& States() {
  static StateTable<ListViewState> table;
  return table;
}

bool Valid(const ListViewState& s, int row) { return row >= 0 && row < static_cast<int>(s.rows.size()); }

// A text line plus 3 scaled pixels, raised to the small images' height plus 2 when they are
// taller: a line of 14 at scale 1 gives 17, and with images 20 high the row is 22.
int RowHeight(ListViewState& s) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, UsedFont(s.font));
  int h = LineHeight(dc) + 3 * ControlScale();
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  int cy = 0;
  if (s.images[LVSIL_SMALL] && ImageList_GetIconSize(s.images[LVSIL_SMALL], nullptr, &cy)) h = std::max(h, cy + 2);
  return h;
}

RECT ClientArea(HWND hwnd) {
  RECT r{};
  GetClientRect(hwnd, &r);
  return r;
}

// The header is one row high, and takes no room at all with LVS_NOCOLUMNHEADER.
int HeaderHeight(HWND hwnd, ListViewState& s) { return (StyleOf(hwnd) & LVS_NOCOLUMNHEADER) ? 0 : RowHeight(s); }

int RowCount(const ListViewState& s) { return static_cast<int>(s.rows.size()); }

int TotalWidth(const ListViewState& s) {
  int w = 0;
  for (const Column& c : s.columns) w += c.width;
  return w;
}

// Rows that fit whole in a height of the client area (below the header).
int RowsIn(HWND hwnd, ListViewState& s, int height) {
  // A height of 100 with a 17-pixel header and 17-pixel rows holds 4 rows (83 / 17); a height
  // smaller than the header gives 0.
  return std::max(0, (height - HeaderHeight(hwnd, s)) / RowHeight(s));
}

// The vertical bar stands at the right edge while some rows are out of view, the horizontal one at
// the bottom edge while the columns are wider than the rows' area; each takes room from the other
// direction, so one bar can bring the other. They say how much of the list shows and where, and
// the stylus moves the list on them. Both work alike, each in its own unit: rows down, pixels
// across.
struct Bars {
  bool vertical = false;
  bool horizontal = false;
  bool Has(Axis axis) const { return axis == Axis::kVertical ? vertical : horizontal; }
};
// The first guess uses the whole height for the vertical bar and the width less that bar for the
// horizontal one. When only the horizontal bar is shown, its height may hide the last row: if 5
// rows fit the full height exactly but only 4 fit above the bar, the vertical bar is added too,
// and the width is tested again with it in place. LVS_NOSCROLL shows neither bar.
Bars BarsShown(HWND hwnd, ListViewState& s) {
  if (StyleOf(hwnd) & LVS_NOSCROLL) return {};
  const RECT client = ClientArea(hwnd);
  const int width = client.right - client.left, height = client.bottom - client.top;
  const int bar = ThinBarWidth();
  Bars shown;
  shown.vertical = RowCount(s) > RowsIn(hwnd, s, height);
  shown.horizontal = TotalWidth(s) > width - (shown.vertical ? bar : 0);
  if (shown.horizontal && !shown.vertical) {
    shown.vertical = RowCount(s) > RowsIn(hwnd, s, height - bar);
    shown.horizontal = TotalWidth(s) > width - (shown.vertical ? bar : 0);
  }
  return shown;
}

// A rectangle's extent and a point's place along an axis, and a rectangle with its extent along
// the axis replaced.
int Start(const RECT& r, Axis axis) { return axis == Axis::kVertical ? r.top : r.left; }
int End(const RECT& r, Axis axis) { return axis == Axis::kVertical ? r.bottom : r.right; }
int Along(POINT p, Axis axis) { return axis == Axis::kVertical ? p.y : p.x; }
RECT Spanning(RECT r, Axis axis, int start, int end) {
  (axis == Axis::kVertical ? r.top : r.left) = start;
  (axis == Axis::kVertical ? r.bottom : r.right) = end;
  return r;
}

// A bar's strip at its edge of the client area, ending where the other bar begins; empty (no
// width) while the bar is not shown.
RECT BarRect(HWND hwnd, ListViewState& s, Axis axis) {
  const RECT client = ClientArea(hwnd);
  const Bars shown = BarsShown(hwnd, s);
  const int bar = ThinBarWidth();
  // The max keeps a bar from starting left of (or above) the client area when the window is
  // narrower than a bar.
  const int verticalLeft = shown.vertical ? std::max(client.left, client.right - bar) : client.right;
  const int horizontalTop = shown.horizontal ? std::max(client.top, client.bottom - bar) : client.bottom;
  // The vertical strip ends where the horizontal one begins, and the horizontal one stops at the
  // vertical one's left, so the corner square belongs to neither. A bar that is not shown starts
  // at the client's edge and has no extent.
  return axis == Axis::kVertical ? RECT{verticalLeft, client.top, client.right, horizontalTop}
                                 : RECT{client.left, horizontalTop, verticalLeft, client.bottom};
}

// Only the horizontal bar takes height from the rows; the vertical bar takes width only.
int PerPage(HWND hwnd, ListViewState& s) {
  const RECT r = ClientArea(hwnd);
  const int bar = BarsShown(hwnd, s).horizontal ? ThinBarWidth() : 0;
  return RowsIn(hwnd, s, static_cast<int>(r.bottom - r.top) - bar);
}

// Along an axis: the rows or pixels of the whole list, those in view at a time, and how far the
// list scrolls.
int Total(ListViewState& s, Axis axis) { return axis == Axis::kVertical ? RowCount(s) : TotalWidth(s); }
int InView(HWND hwnd, ListViewState& s, Axis axis) {
  if (axis == Axis::kVertical) return PerPage(hwnd, s);
  // Across, the view is as wide as the horizontal bar's strip, which is the client width less any
  // vertical bar.
  const RECT bar = BarRect(hwnd, s, Axis::kHorizontal);
  return bar.right - bar.left;
}
// 30 rows with 8 in view scroll up to 22; a list that fits scrolls 0.
int MaxScroll(HWND hwnd, ListViewState& s, Axis axis) { return std::max(0, Total(s, axis) - InView(hwnd, s, axis)); }

// Where the list is scrolled, as drawn: the top row (rows removed at the end can leave it past the
// last page) and the pixels across, kept within the columns (a list that grew wider, or whose
// columns narrowed, shows its columns from the left again).
int Position(HWND hwnd, ListViewState& s, Axis axis) {
  return axis == Axis::kVertical ? s.top : std::clamp(s.scrollX, 0, MaxScroll(hwnd, s, Axis::kHorizontal));
}

RECT ThumbRect(HWND hwnd, ListViewState& s, Axis axis) {
  const RECT bar = BarRect(hwnd, s, axis);
  const int track = End(bar, axis) - Start(bar, axis);
  const int total = Total(s, axis);
  // A bar that is not shown (no extent), or a list with nothing in it, gives the whole strip as
  // its thumb.
  if (bar.left == bar.right || bar.top == bar.bottom || total <= 0) return bar;
  const THUMB_SPAN span = ThumbAlong(track, total, InView(hwnd, s, axis), Position(hwnd, s, axis));
  return Spanning(bar, axis, Start(bar, axis) + span.offset, Start(bar, axis) + span.offset + span.length);
}

// The scroll bar a client point lies on, if any.
std::optional<Axis> BarUnder(HWND hwnd, ListViewState& s, POINT p) {
  const Bars shown = BarsShown(hwnd, s);
  // The vertical bar is tested first, by x alone, so a point in the corner square right of the
  // vertical bar's left edge counts as the vertical bar.
  if (shown.vertical && p.x >= BarRect(hwnd, s, Axis::kVertical).left) return Axis::kVertical;
  if (shown.horizontal && p.y >= BarRect(hwnd, s, Axis::kHorizontal).top) return Axis::kHorizontal;
  return std::nullopt;
}

// Where the rows are drawn: the client area less the scroll bars.
RECT Inner(HWND hwnd, ListViewState& s) {
  RECT r = ClientArea(hwnd);
  // A bar that is not shown has its strip at the client's edge, so Inner is then the whole client
  // area on that side.
  r.right = BarRect(hwnd, s, Axis::kVertical).left;
  r.bottom = BarRect(hwnd, s, Axis::kHorizontal).top;
  return r;
}

void ScrollTo(HWND hwnd, ListViewState& s, Axis axis, int position) {
  // Any request is held to 0..MaxScroll; one that lands where the list already is changes nothing
  // and does not repaint. A top row left past the last page is pulled back by the first scroll
  // that moves it.
  position = std::clamp(position, 0, MaxScroll(hwnd, s, axis));
  if (position == Position(hwnd, s, axis)) return;
  (axis == Axis::kVertical ? s.top : s.scrollX) = position;
  InvalidateRect(hwnd, nullptr, FALSE);
}

// WM_VSCROLL and WM_HSCROLL: a line (a row, or a step of pixels), a page (what is in view), the
// thumb's position, or either end.
void ScrollByRequest(HWND hwnd, ListViewState& s, Axis axis, UINT request, int position) {
  // A line is one row down, or 20 scaled pixels across.
  const int line = axis == Axis::kVertical ? 1 : 20 * ControlScale();
  // A page is at least 1, so paging always moves while there is room.
  const int page = std::max(1, InView(hwnd, s, axis));
  const int at = Position(hwnd, s, axis);
  switch (request) {
    case SB_LINEUP: ScrollTo(hwnd, s, axis, at - line); break;
    case SB_LINEDOWN: ScrollTo(hwnd, s, axis, at + line); break;
    case SB_PAGEUP: ScrollTo(hwnd, s, axis, at - page); break;
    case SB_PAGEDOWN: ScrollTo(hwnd, s, axis, at + page); break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: ScrollTo(hwnd, s, axis, position); break;
    case SB_TOP: ScrollTo(hwnd, s, axis, 0); break;
    case SB_BOTTOM: ScrollTo(hwnd, s, axis, MaxScroll(hwnd, s, axis)); break;
    default: break;
  }
}

// Scrolling goes through the window's WM_VSCROLL and WM_HSCROLL, so that a window built on the
// list (one that closes a cell editor before the rows move) sees it. The position rides in the
// message's high word, read back as the unsigned number it is: rows and pixels count from 0.
void RequestScroll(HWND hwnd, Axis axis, UINT request, int position = 0) {
  SendMessage(hwnd, axis == Axis::kVertical ? WM_VSCROLL : WM_HSCROLL,
              MAKELONG(static_cast<WORD>(request), static_cast<WORD>(position)), 0);
}
void TakeScrollRequest(HWND hwnd, ListViewState& s, Axis axis, WPARAM wParam) {
  ScrollByRequest(hwnd, s, axis, LOWORD(wParam), HIWORD(wParam));
}

// A press on a scroll bar: beside the thumb it pages towards the press, on the thumb it starts a
// drag.
void PressBar(HWND hwnd, ListViewState& s, Axis axis, POINT p) {
  const RECT thumb = ThumbRect(hwnd, s, axis);
  const int at = Along(p, axis);
  if (at < Start(thumb, axis)) {
    RequestScroll(hwnd, axis, SB_PAGEUP);
  } else if (at >= End(thumb, axis)) {
    RequestScroll(hwnd, axis, SB_PAGEDOWN);
  } else {
    // The drag keeps the press point and the position at that moment; the capture keeps moves
    // arriving while the stylus is off the list.
    s.drag = ThumbDrag{axis, at, Position(hwnd, s, axis)};
    SetCapture(hwnd);
  }
}

void DragThumb(HWND hwnd, ListViewState& s, POINT p) {
  const Axis axis = s.drag->axis;
  const RECT bar = BarRect(hwnd, s, axis), thumb = ThumbRect(hwnd, s, axis);
  // travel is how far the thumb itself can move. With a bar 100 long, a thumb 20 long and 40 rows
  // to scroll, moving the stylus 40 pixels scrolls 40 * 40 / 80 = 20 rows.
  const int travel = (End(bar, axis) - Start(bar, axis)) - (End(thumb, axis) - Start(thumb, axis));
  if (travel <= 0) return;
  const int max = MaxScroll(hwnd, s, axis);
  // The product is formed before the division so small moves are not lost to rounding.
  const int position = std::clamp(s.drag->startPosition + (Along(p, axis) - s.drag->from) * max / travel, 0, max);
  if (position != Position(hwnd, s, axis)) RequestScroll(hwnd, axis, SB_THUMBTRACK, position);
}

// A row's rectangle can lie above or below the rows' area; it starts at the scrolled left edge and
// is as wide as all columns together, whatever the client width.
RECT RowBounds(HWND hwnd, ListViewState& s, int row) {
  RECT inner = Inner(hwnd, s);
  const int rh = RowHeight(s);
  const int y = inner.top + HeaderHeight(hwnd, s) + (row - s.top) * rh;
  const int x = inner.left - Position(hwnd, s, Axis::kHorizontal);
  return RECT{x, y, x + TotalWidth(s), y + rh};
}

// 11 pixels at scale 1; CheckPart adds 4 scaled pixels of gap after it.
int CheckBoxSize() { return 11 * ControlScale(); }

// Widths of the leading parts of column 0: the check box and the small image.
int CheckPart(const ListViewState& s) { return (s.exStyle & LVS_EX_CHECKBOXES) ? CheckBoxSize() + 4 * ControlScale() : 0; }
// The small images' width plus 2 scaled pixels, or 0 while no small-image list is set.
int IconPart(const ListViewState& s) {
  int cx = 0;
  if (s.images[LVSIL_SMALL] && ImageList_GetIconSize(s.images[LVSIL_SMALL], &cx, nullptr)) return cx + 2 * ControlScale();
  return 0;
}

// The cell's left is the row's left plus the widths of the columns before it; a column past the
// last gives a zero-width cell at the row's right end.
RECT CellRect(HWND hwnd, ListViewState& s, int row, int column) {
  RECT r = RowBounds(hwnd, s, row);
  int x = r.left;
  for (int c = 0; c < column && c < static_cast<int>(s.columns.size()); ++c) x += s.columns[static_cast<size_t>(c)].width;
  const int w = column < static_cast<int>(s.columns.size()) ? s.columns[static_cast<size_t>(column)].width : 0;
  return RECT{x, r.top, x + w, r.bottom};
}

// lParam carries the row's data when the row exists; a row of -1 (every row deleted) leaves it 0.
// uChanged says LVIF_STATE for LVN_ITEMCHANGED only.
LRESULT SendItemNotify(HWND hwnd, UINT code, int row, int column, UINT newState, UINT oldState, POINT at = {0, 0}) {
  NMLISTVIEW nm{};
  nm.iItem = row;
  nm.iSubItem = column;
  nm.uNewState = newState;
  nm.uOldState = oldState;
  nm.uChanged = code == LVN_ITEMCHANGED ? LVIF_STATE : 0;
  nm.ptAction = at;
  ListViewState* s = States().Get(hwnd);
  if (s && Valid(*s, row)) nm.lParam = s->rows[static_cast<size_t>(row)].data;
  return NotifyParent(hwnd, &nm.hdr, code);
}

// The row's new state takes the given bits inside the mask and keeps its own outside it:
// SELECTED|FOCUSED set with state 0 and mask SELECTED becomes FOCUSED. No change means no repaint
// and no notice.
void SetState(HWND hwnd, ListViewState& s, int row, UINT state, UINT mask) {
  if (!Valid(s, row)) return;
  // One selected and one focused row at most (the phone's lists choose one row).
  if ((mask & LVIS_SELECTED) && (state & LVIS_SELECTED))
    for (int i = 0; i < static_cast<int>(s.rows.size()); ++i)
      if (i != row && (s.rows[static_cast<size_t>(i)].state & LVIS_SELECTED)) SetState(hwnd, s, i, 0, LVIS_SELECTED);
  if ((mask & LVIS_FOCUSED) && (state & LVIS_FOCUSED))
    for (int i = 0; i < static_cast<int>(s.rows.size()); ++i)
      if (i != row && (s.rows[static_cast<size_t>(i)].state & LVIS_FOCUSED)) SetState(hwnd, s, i, 0, LVIS_FOCUSED);
  Row& r = s.rows[static_cast<size_t>(row)];
  const UINT old = r.state;
  r.state = (r.state & ~mask) | (state & mask);
  if (r.state == old) return;
  InvalidateRect(hwnd, nullptr, FALSE);
  SendItemNotify(hwnd, LVN_ITEMCHANGED, row, 0, r.state, old);
}

// Moves the top only as far as needed, as the list box does, and does not clamp it; false only for
// a row out of range, and the list repaints whatever happens.
bool EnsureVisible(HWND hwnd, ListViewState& s, int row) {
  if (!Valid(s, row)) return false;
  const int page = std::max(1, PerPage(hwnd, s));
  if (row < s.top) s.top = row;
  if (row >= s.top + page) s.top = row - page + 1;
  InvalidateRect(hwnd, nullptr, FALSE);
  return true;
}

// The selection mark follows the row. The change notice goes to the parent, which may destroy the
// list, so the window is checked before scrolling.
void SelectRow(HWND hwnd, ListViewState& s, int row) {
  if (!Valid(s, row)) return;
  s.mark = row;
  SetState(hwnd, s, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  if (IsWindow(hwnd)) EnsureVisible(hwnd, s, row);
}

// A row that is not exactly ticked, with an empty box or no box state at all, becomes ticked.
void ToggleCheck(HWND hwnd, ListViewState& s, int row) {
  if (!Valid(s, row)) return;
  const bool checked = (s.rows[static_cast<size_t>(row)].state & LVIS_STATEIMAGEMASK) == kStateChecked;
  SetState(hwnd, s, row, checked ? kStateUnchecked : kStateChecked, LVIS_STATEIMAGEMASK);
}

// Each test in turn: a scroll bar, then the rows' area below the header, then the row's bounds,
// then the column and the part of the row. The parts are measured from the row's left: with a
// check part 15 wide and an icon part 18 wide, x 10 is the box, x 25 the image, and x 40 in column
// 0 the label.
void HitTest(HWND hwnd, ListViewState& s, LVHITTESTINFO* info) {
  info->flags = LVHT_NOWHERE;
  info->iItem = -1;
  info->iSubItem = 0;
  if (const std::optional<Axis> bar = BarUnder(hwnd, s, info->pt)) {
    info->flags = *bar == Axis::kVertical ? LVHT_TORIGHT : LVHT_BELOW;
    return;
  }
  RECT inner = Inner(hwnd, s);
  const int rh = RowHeight(s);
  const int y0 = inner.top + HeaderHeight(hwnd, s);
  if (info->pt.y < y0 || info->pt.y >= inner.bottom) return;
  // The row under the point, counted from the top row shown below the header.
  const int row = s.top + (info->pt.y - y0) / rh;
  if (!Valid(s, row)) return;
  RECT bounds = RowBounds(hwnd, s, row);
  if (info->pt.x < bounds.left || info->pt.x >= bounds.right) return;
  int x = bounds.left;
  for (size_t c = 0; c < s.columns.size(); ++c) {
    // Every column is passed, and the one that holds x sets the sub-item.
    if (info->pt.x >= x && info->pt.x < x + s.columns[c].width) info->iSubItem = static_cast<int>(c);
    x += s.columns[c].width;
  }
  const int check = CheckPart(s), icon = IconPart(s);
  const int rel = info->pt.x - bounds.left;
  info->iItem = row;
  if (rel < check) info->flags = LVHT_ONITEMSTATEICON;
  else if (rel < check + icon) info->flags = LVHT_ONITEMICON;
  else if (info->iSubItem == 0 || (s.exStyle & LVS_EX_FULLROWSELECT)) info->flags = LVHT_ONITEMLABEL;
  else {
    info->flags = LVHT_NOWHERE;
    info->iItem = -1;
  }
}

// The background and frame first, then the header and the rows inside a clip to the rows' area,
// and last the bars, which lie outside that clip.
void Paint(HWND hwnd, ListViewState& s) {
  PAINTSTRUCT ps;
  RECT r{};
  HDC dc = BeginFilledPaint(hwnd, ps, r, s.back);
  FocusFrame(dc, hwnd, s.focused);
  RECT inner = Inner(hwnd, s);
  HRGN clip = CreateRectRgn(inner.left, inner.top, inner.right, inner.bottom);
  SelectClipRgn(dc, clip);
  HGDIOBJ old = SelectObject(dc, UsedFont(s.font));
  const int scale = ControlScale(), rh = RowHeight(s), header = HeaderHeight(hwnd, s);
  const bool enabled = IsWindowEnabled(hwnd) != 0;
  if (header) {
    RECT band{inner.left, inner.top, inner.right, inner.top + header};
    Fill(dc, band, kButtonFace);
    // The header scrolls across together with the rows.
    int x = inner.left - Position(hwnd, s, Axis::kHorizontal);
    for (const Column& c : s.columns) {
      RECT cell{x + 3 * scale, band.top, x + c.width - 3 * scale, band.bottom};
      // The justify bits choose the alignment; the text is inset 3 scaled pixels on each side.
      const UINT align = (c.fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_RIGHT ? DT_RIGHT : (c.fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_CENTER ? DT_CENTER : DT_LEFT;
      DrawLine(dc, c.text, cell, align, kTextColor);
      x += c.width;
      // A 1-pixel line at each column's right edge separates the headings.
      RECT line{x - 1, band.top, x, band.bottom};
      Fill(dc, line, kFrameColor);
    }
  }
  // Selected rows show as selected only while the list has the focus or has LVS_SHOWSELALWAYS.
  const bool showSelection = s.focused || (StyleOf(hwnd) & LVS_SHOWSELALWAYS);
  for (int i = s.top; i < static_cast<int>(s.rows.size()); ++i) {
    RECT bounds = RowBounds(hwnd, s, i);
    // Rows are drawn from the top row down until one starts below the area.
    if (bounds.top >= inner.bottom) break;
    const Row& row = s.rows[static_cast<size_t>(i)];
    const bool selected = showSelection && (row.state & LVIS_SELECTED);
    int x = bounds.left;
    for (size_t c = 0; c < s.columns.size(); ++c) {
      const Column& col = s.columns[c];
      RECT cell{x, bounds.top, x + col.width, bounds.bottom};
      int textLeft = cell.left + 2 * scale;
      if (c == 0) {
        if (s.exStyle & LVS_EX_CHECKBOXES) {
          const int box = CheckBoxSize();
          // The box is centred in the row, 2 scaled pixels from the cell's left edge.
          RECT mark{cell.left + 2 * scale, cell.top + (rh - box) / 2, cell.left + 2 * scale + box, cell.top + (rh - box) / 2 + box};
          Fill(dc, mark, kFieldColor);
          Frame(dc, mark, kFrameColor);
          if ((row.state & LVIS_STATEIMAGEMASK) == kStateChecked) {
            RECT in = mark;
            // A ticked box shows as a filled square 3 scaled pixels inside its frame.
            InflateRect(&in, -3 * scale, -3 * scale);
            Fill(dc, in, kTextColor);
          }
          // The image is drawn where the text would have begun, and the text then moves past the
          // image's part.
          textLeft = cell.left + CheckPart(s);
        }
        if (s.images[LVSIL_SMALL] && row.image >= 0) {
          int cy = 0;
          ImageList_GetIconSize(s.images[LVSIL_SMALL], nullptr, &cy);
          ImageList_Draw(s.images[LVSIL_SMALL], row.image, dc, textLeft, cell.top + (rh - cy) / 2, ILD_TRANSPARENT);
        }
        textLeft += IconPart(s);
      }
      const bool highlight = selected && (c == 0 || (s.exStyle & LVS_EX_FULLROWSELECT));
      if (highlight) {
        // In column 0 the highlight starts just left of the text, so the box and the image stay
        // unmarked; in other columns it fills the cell.
        RECT sel{c == 0 ? textLeft - scale : cell.left, cell.top, cell.right, cell.bottom};
        Fill(dc, sel, enabled ? kSelectionColor : kGrayText);
      }
      RECT text{textLeft, cell.top, cell.right - 2 * scale, cell.bottom};
      const UINT align = (col.fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_RIGHT ? DT_RIGHT : (col.fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_CENTER ? DT_CENTER : DT_LEFT;
      // A missing text or a column of no width draws nothing.
      if (c < row.texts.size() && col.width > 0) {
        // Each text is clipped to its own cell within the rows' area, so long text stops at the
        // next column; the list's clip is selected again straight after.
        HRGN cellClip = CreateRectRgn(std::max(cell.left, inner.left), std::max(cell.top, inner.top), std::min(cell.right, inner.right),
                                      std::min(cell.bottom, inner.bottom));
        SelectClipRgn(dc, cellClip);
        DrawLine(dc, row.texts[c], text, align, highlight ? kSelectionText : (enabled ? kTextColor : kGrayText));
        SelectClipRgn(dc, clip);
        DeleteObject(cellClip);
      }
      x += col.width;
      if (s.exStyle & LVS_EX_GRIDLINES) {
        RECT v{x - 1, cell.top, x, cell.bottom};
        Fill(dc, v, kGridColor);
      }
    }
    if (s.exStyle & LVS_EX_GRIDLINES) {
      RECT h{bounds.left, bounds.bottom - 1, bounds.right, bounds.bottom};
      Fill(dc, h, kGridColor);
    }
  }
  SelectObject(dc, old);
  SelectClipRgn(dc, nullptr);
  DeleteObject(clip);
  // Drawn after the clip is removed, since both strips lie outside the rows' area.
  const Bars bars = BarsShown(hwnd, s);
  for (const Axis axis : {Axis::kVertical, Axis::kHorizontal}) {
    if (!bars.Has(axis)) continue;
    DrawThinBar(dc, BarRect(hwnd, s, axis), ThumbRect(hwnd, s, axis));
  }
  EndPaint(hwnd, &ps);
}

// The row's texts grow with empty strings up to the column asked for, so reading a column through
// this also lengthens the row.
std::wstring& TextSlot(Row& row, int column) {
  if (static_cast<int>(row.texts.size()) <= column) row.texts.resize(static_cast<size_t>(column) + 1);
  return row.texts[static_cast<size_t>(column)];
}

// Without a buffer only the length is given. Otherwise at most cchTextMax - 1 characters are
// copied and terminated: "hello" into a buffer of 4 gives "hel" and answers 3.
LRESULT CopyOut(const std::wstring& text, LVITEM* item) {
  if (!item || !item->pszText || item->cchTextMax <= 0) return static_cast<LRESULT>(text.size());
  const int n = std::min(static_cast<int>(text.size()), item->cchTextMax - 1);
  std::copy(text.begin(), text.begin() + n, item->pszText);
  item->pszText[n] = 0;
  return n;
}

// Text goes to any column, but the image, the data and the state are taken only from a sub-item 0
// item.
void ApplyItem(HWND hwnd, ListViewState& s, int index, const LVITEM& item) {
  Row& row = s.rows[static_cast<size_t>(index)];
  if (item.mask & LVIF_TEXT) TextSlot(row, item.iSubItem) = item.pszText ? item.pszText : L"";
  if (item.iSubItem == 0) {
    if (item.mask & LVIF_IMAGE) row.image = item.iImage;
    if (item.mask & LVIF_PARAM) row.data = item.lParam;
    if (item.mask & LVIF_STATE) SetState(hwnd, s, index, item.state, item.stateMask);
  }
  InvalidateRect(hwnd, nullptr, FALSE);
}

// ---- Label editing ----

void EndLabelEdit(HWND hwnd, ListViewState& s, bool keep);

// Subclasses the label editor and acts only while the edit is the list's current editor. Return
// keeps the text and Escape drops it; the WM_CHAR that follows each key is swallowed so the edit
// never receives it. WM_GETDLGCODE adds DLGC_WANTALLKEYS so a dialog hands both keys to the edit.
LRESULT EditorProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND list = GetParent(edit);
  ListViewState* s = States().Get(list);
  if (!s || s->editor != edit) return DefWindowProc(edit, message, wParam, lParam);
  WNDPROC base = s->editorProc;
  if (message == WM_GETDLGCODE) return CallWindowProc(base, edit, message, wParam, lParam) | DLGC_WANTALLKEYS;
  if (message == WM_KEYDOWN && (wParam == VK_RETURN || wParam == VK_ESCAPE)) {
    EndLabelEdit(list, *s, wParam == VK_RETURN);
    return 0;
  }
  if (message == WM_CHAR && (wParam == L'\r' || wParam == 27)) return 0;
  if (message == WM_KILLFOCUS) {
    LRESULT r = CallWindowProc(base, edit, message, wParam, lParam);
    // The edit handles losing the focus first; the edit then ends with its text kept.
    EndLabelEdit(list, *s, true);
    return r;
  }
  return CallWindowProc(base, edit, message, wParam, lParam);
}

void EndLabelEdit(HWND hwnd, ListViewState& s, bool keep) {
  HWND edit = s.editor;
  if (!edit) return;
  // The editor is cleared before anything else, so a call made again while this one runs (the edit
  // losing focus as it is destroyed, or the parent's handler) finds no editor and returns.
  s.editor = nullptr;
  const int row = s.editRow;
  // One extra character for the terminating zero, cut off again after the read.
  std::wstring text(static_cast<size_t>(GetWindowTextLength(edit)) + 1, L'\0');
  GetWindowText(edit, text.data(), static_cast<int>(text.size()));
  text.resize(text.size() - 1);
  NMLVDISPINFO info{};
  info.item.mask = LVIF_TEXT;
  info.item.iItem = row;
  // A null text tells the parent the edit was cancelled; the text is stored only when the parent
  // answers nonzero.
  info.item.pszText = keep ? text.data() : nullptr;
  info.item.cchTextMax = static_cast<int>(text.size());
  const LRESULT accept = NotifyParent(hwnd, &info.hdr, LVN_ENDLABELEDIT);
  // The parent's handler may have destroyed the list or removed the row.
  if (keep && accept && IsWindow(hwnd) && Valid(s, row)) {
    TextSlot(s.rows[static_cast<size_t>(row)], 0) = text;
    InvalidateRect(hwnd, nullptr, FALSE);
  }
  if (IsWindow(edit)) DestroyWindow(edit);
}

// Any label already being edited ends first, with its text kept; a nonzero answer to
// LVN_BEGINLABELEDIT refuses the edit. The editor covers column 0 past the check box and the
// image.
HWND BeginLabelEdit(HWND hwnd, ListViewState& s, int row) {
  if (!Valid(s, row) || !EnsureVisible(hwnd, s, row)) return nullptr;
  EndLabelEdit(hwnd, s, true);
  NMLVDISPINFO info{};
  info.item.iItem = row;
  info.item.mask = LVIF_TEXT;
  if (NotifyParent(hwnd, &info.hdr, LVN_BEGINLABELEDIT)) return nullptr;  // the parent refused
  RECT cell = CellRect(hwnd, s, row, 0);
  cell.left += CheckPart(s) + IconPart(s);
  const std::wstring& text = TextSlot(s.rows[static_cast<size_t>(row)], 0);
  HWND edit = CreateWindowEx(0, WC_EDIT, text.c_str(), WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, cell.left, cell.top,
                             cell.right - cell.left, cell.bottom - cell.top, hwnd, nullptr, nullptr, nullptr);
  if (!edit) return nullptr;
  SendMessage(edit, WM_SETFONT, reinterpret_cast<WPARAM>(UsedFont(s.font)), FALSE);
  s.editor = edit;
  s.editRow = row;
  // The editor's own procedure is kept so EditorProc can hand on every message it does not take.
  s.editorProc = reinterpret_cast<WNDPROC>(SetWindowLong(edit, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&EditorProc)));
  SetFocus(edit);
  // The whole text starts selected, so typing replaces it.
  SendMessage(edit, EM_SETSEL, 0, -1);
  return edit;
}

using Answer = std::optional<LRESULT>;  // none: a message of another group

// How the list looks: its background, its images and its extended styles.
Answer AnswerLook(HWND hwnd, ListViewState& s, UINT message, WPARAM wParam, LPARAM lParam) {
  const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
  switch (message) {
    case LVM_SETBKCOLOR: s.back = static_cast<COLORREF>(lParam); InvalidateRect(hwnd, nullptr, FALSE); return TRUE;
    case LVM_GETBKCOLOR: return s.back;
    case LVM_SETIMAGELIST: {
      // Three slots of images; the previous list is handed back and nothing here destroys it.
      if (index < 0 || index > 2) return 0;
      HIMAGELIST old = s.images[index];
      s.images[index] = reinterpret_cast<HIMAGELIST>(lParam);
      InvalidateRect(hwnd, nullptr, FALSE);
      return reinterpret_cast<LRESULT>(old);
    }
    case LVM_GETIMAGELIST: return index >= 0 && index <= 2 ? reinterpret_cast<LRESULT>(s.images[index]) : 0;
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
      const DWORD old = s.exStyle;
      // A wParam of 0 lets every bit change; a mask of LVS_EX_GRIDLINES with lParam 0 turns grid
      // lines off and leaves the other styles as they were.
      const DWORD mask = wParam ? static_cast<DWORD>(wParam) : 0xFFFFFFFFu;
      s.exStyle = (s.exStyle & ~mask) | (static_cast<DWORD>(lParam) & mask);
      // Turning check boxes on gives an empty box to every row that has no state image yet.
      if ((s.exStyle & LVS_EX_CHECKBOXES) && !(old & LVS_EX_CHECKBOXES))
        for (Row& r : s.rows)
          if (!(r.state & LVIS_STATEIMAGEMASK)) r.state |= kStateUnchecked;
      InvalidateRect(hwnd, nullptr, FALSE);
      return old;
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE: return s.exStyle;
    default: return std::nullopt;
  }
}

// Its columns: their texts, widths and alignments (the list answers for its header).
Answer AnswerColumns(HWND hwnd, ListViewState& s, UINT message, WPARAM wParam, LPARAM lParam) {
  const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
  auto* column = reinterpret_cast<LVCOLUMN*>(lParam);
  switch (message) {
    case HDM_GETITEMCOUNT: return static_cast<LRESULT>(s.columns.size());
    case LVM_GETHEADER: return reinterpret_cast<LRESULT>(hwnd);  // the list answers the header's count
    case LVM_INSERTCOLUMN: {
      if (!column) return -1;
      Column c;
      if (column->mask & LVCF_TEXT && column->pszText) c.text = column->pszText;
      if (column->mask & LVCF_WIDTH) c.width = std::max(0, column->cx);
      if (column->mask & LVCF_FMT) c.fmt = column->fmt;
      // The index is clamped into the columns: 99 with 2 columns inserts at 2.
      const int at = std::clamp(index, 0, static_cast<int>(s.columns.size()));
      s.columns.insert(s.columns.begin() + at, c);
      // Each row's texts move with their columns; a row with no text at or after the new column
      // needs no change.
      for (Row& r : s.rows)
        if (static_cast<int>(r.texts.size()) > at) r.texts.insert(r.texts.begin() + at, L"");
      InvalidateRect(hwnd, nullptr, FALSE);
      return at;
    }
    case LVM_DELETECOLUMN:
      if (index < 0 || index >= static_cast<int>(s.columns.size())) return FALSE;
      s.columns.erase(s.columns.begin() + index);
      for (Row& r : s.rows)
        if (static_cast<int>(r.texts.size()) > index) r.texts.erase(r.texts.begin() + index);
      InvalidateRect(hwnd, nullptr, FALSE);
      return TRUE;
    case LVM_GETCOLUMN:
    case LVM_SETCOLUMN: {
      if (!column || index < 0 || index >= static_cast<int>(s.columns.size())) return FALSE;
      Column& c = s.columns[static_cast<size_t>(index)];
      if (message == LVM_GETCOLUMN) {
        if (column->mask & LVCF_FMT) column->fmt = c.fmt;
        if (column->mask & LVCF_WIDTH) column->cx = c.width;
        if ((column->mask & LVCF_TEXT) && column->pszText && column->cchTextMax > 0) {
          // Cut to fit the buffer as CopyOut does.
          const int n = std::min(static_cast<int>(c.text.size()), column->cchTextMax - 1);
          std::copy(c.text.begin(), c.text.begin() + n, column->pszText);
          column->pszText[n] = 0;
        }
      } else {
        if (column->mask & LVCF_FMT) c.fmt = column->fmt;
        if (column->mask & LVCF_WIDTH) c.width = std::max(0, column->cx);
        if ((column->mask & LVCF_TEXT) && column->pszText) c.text = column->pszText;
        InvalidateRect(hwnd, nullptr, FALSE);
      }
      return TRUE;
    }
    case LVM_GETCOLUMNWIDTH: return index >= 0 && index < static_cast<int>(s.columns.size()) ? s.columns[static_cast<size_t>(index)].width : 0;
    case LVM_SETCOLUMNWIDTH:
      if (index < 0 || index >= static_cast<int>(s.columns.size())) return FALSE;
      // The width comes from the low word read as signed; a negative one becomes 0.
      s.columns[static_cast<size_t>(index)].width = std::max(0, static_cast<int>(static_cast<SHORT>(LOWORD(lParam))));
      InvalidateRect(hwnd, nullptr, FALSE);
      return TRUE;
    default: return std::nullopt;
  }
}

// Its rows: their texts, images and data, and the editor of a row's label.
Answer AnswerRows(HWND hwnd, ListViewState& s, UINT message, WPARAM wParam, LPARAM lParam) {
  const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
  auto* item = reinterpret_cast<LVITEM*>(lParam);
  switch (message) {
    case LVM_GETITEMCOUNT: return static_cast<LRESULT>(s.rows.size());
    case LVM_INSERTITEM: {
      // Only a sub-item 0 item makes a row; the position is clamped into 0..count.
      if (!item || item->iSubItem != 0) return -1;
      const int at = std::clamp(item->iItem, 0, static_cast<int>(s.rows.size()));
      Row r;
      // With check boxes, a new row starts with an empty box.
      if (s.exStyle & LVS_EX_CHECKBOXES) r.state = kStateUnchecked;
      s.rows.insert(s.rows.begin() + at, r);
      // The mark moves down with rows inserted at or above it.
      if (s.mark >= at) ++s.mark;
      LVITEM copy = *item;
      copy.mask &= ~LVIF_STATE;
      ApplyItem(hwnd, s, at, copy);
      // The state is applied last, through SetState, which may clear other rows' selection or
      // focus and sends its own notices.
      if (item->mask & LVIF_STATE) SetState(hwnd, s, at, item->state, item->stateMask);
      return at;
    }
    case LVM_SETITEM:
      if (!item || !Valid(s, item->iItem)) return FALSE;
      ApplyItem(hwnd, s, item->iItem, *item);
      return TRUE;
    case LVM_GETITEM: {
      if (!item || !Valid(s, item->iItem)) return FALSE;
      Row& r = s.rows[static_cast<size_t>(item->iItem)];
      // TextSlot may lengthen the row's texts up to the asked column.
      if (item->mask & LVIF_TEXT) CopyOut(TextSlot(r, item->iSubItem), item);
      if (item->mask & LVIF_IMAGE) item->iImage = r.image;
      if (item->mask & LVIF_PARAM) item->lParam = r.data;
      if (item->mask & LVIF_STATE) item->state = r.state & item->stateMask;
      return TRUE;
    }
    case LVM_SETITEMTEXT:
      if (!item || !Valid(s, index)) return FALSE;
      TextSlot(s.rows[static_cast<size_t>(index)], item->iSubItem) = item->pszText ? item->pszText : L"";
      InvalidateRect(hwnd, nullptr, FALSE);
      return TRUE;
    case LVM_GETITEMTEXT:
      if (!item || !Valid(s, index)) return 0;
      return CopyOut(TextSlot(s.rows[static_cast<size_t>(index)], item->iSubItem), item);
    case LVM_DELETEITEM:
      if (!Valid(s, index)) return FALSE;
      // The parent is told while the row still exists, so the notice carries its data.
      SendItemNotify(hwnd, LVN_DELETEITEM, index, 0, 0, 0);
      s.rows.erase(s.rows.begin() + index);
      if (s.mark == index) s.mark = -1;
      else if (s.mark > index) --s.mark;
      // The top is kept within the rows that are left.
      s.top = std::clamp(s.top, 0, std::max(0, static_cast<int>(s.rows.size()) - 1));
      InvalidateRect(hwnd, nullptr, FALSE);
      return TRUE;
    case LVM_DELETEALLITEMS:
      // One notice for all rows, with row -1.
      SendItemNotify(hwnd, LVN_DELETEALLITEMS, -1, 0, 0, 0);
      s.rows.clear();
      s.top = 0;
      s.mark = -1;
      InvalidateRect(hwnd, nullptr, FALSE);
      return TRUE;
    // The answer is the editor window, or null when the edit did not start.
    case LVM_EDITLABEL: return reinterpret_cast<LRESULT>(BeginLabelEdit(hwnd, s, index));
    case LVM_GETEDITCONTROL: return reinterpret_cast<LRESULT>(s.editor);
    default: return std::nullopt;
  }
}

// Which rows are selected, focused and checked.
Answer AnswerStates(HWND hwnd, ListViewState& s, UINT message, WPARAM wParam, LPARAM lParam) {
  const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
  auto* item = reinterpret_cast<LVITEM*>(lParam);
  switch (message) {
    case LVM_SETITEMSTATE:
      if (!item) return FALSE;
      // -1 sets the state on every row in order; as selecting a row clears the others, asking to
      // select all leaves only the last row selected.
      if (index == -1) {
        for (int i = 0; i < static_cast<int>(s.rows.size()); ++i) SetState(hwnd, s, i, item->state, item->stateMask);
        return TRUE;
      }
      if (!Valid(s, index)) return FALSE;
      SetState(hwnd, s, index, item->state, item->stateMask);
      return TRUE;
    // lParam chooses which state bits are read.
    case LVM_GETITEMSTATE: return Valid(s, index) ? static_cast<LRESULT>(s.rows[static_cast<size_t>(index)].state & static_cast<UINT>(lParam)) : 0;
    case LVM_GETNEXTITEM: {
      const UINT flags = static_cast<UINT>(lParam);
      // The search starts after the given row, so -1 starts at row 0; every flag asked for must be
      // present, and no flags gives the next row.
      for (int i = index + 1; i < static_cast<int>(s.rows.size()); ++i) {
        const UINT st = s.rows[static_cast<size_t>(i)].state;
        if ((flags & LVNI_SELECTED) && !(st & LVIS_SELECTED)) continue;
        if ((flags & LVNI_FOCUSED) && !(st & LVIS_FOCUSED)) continue;
        return i;
      }
      return -1;
    }
    case LVM_GETSELECTEDCOUNT: {
      int n = 0;
      for (const Row& r : s.rows) n += (r.state & LVIS_SELECTED) ? 1 : 0;
      return n;
    }
    case LVM_GETSELECTIONMARK: return s.mark;
    case LVM_SETSELECTIONMARK: {
      const int old = s.mark;
      // The new mark is stored as given, without a check against the rows.
      s.mark = static_cast<int>(lParam);
      return old;
    }
    default: return std::nullopt;
  }
}

// Where the rows lie and which of them show: rectangles, hit tests and scrolling.
Answer AnswerPlaces(HWND hwnd, ListViewState& s, UINT message, WPARAM wParam, LPARAM lParam) {
  const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
  switch (message) {
    case LVM_GETITEMRECT:
    case LVM_GETSUBITEMRECT: {
      auto* rect = reinterpret_cast<RECT*>(lParam);
      if (!rect || !Valid(s, index)) return FALSE;
      // On the way in, left carries the LVIR_ code and, for LVM_GETSUBITEMRECT, top carries the
      // column.
      const int code = rect->left;
      const int sub = message == LVM_GETSUBITEMRECT ? rect->top : 0;
      RECT bounds = RowBounds(hwnd, s, index);
      // A column above 0 gives its cell; column 0 is answered like a whole row.
      if (message == LVM_GETSUBITEMRECT && sub > 0) {
        *rect = CellRect(hwnd, s, index, sub);
        return TRUE;
      }
      RECT first = CellRect(hwnd, s, index, 0);
      const int iconLeft = bounds.left + CheckPart(s);
      switch (code) {
        // The icon part follows the check box; the label runs from past the image to column 0's
        // right edge; the selection bounds reach the row's end only with full-row selection; any
        // other code gives the whole row.
        case LVIR_ICON: *rect = RECT{iconLeft, bounds.top, iconLeft + IconPart(s), bounds.bottom}; break;
        case LVIR_LABEL: *rect = RECT{iconLeft + IconPart(s), bounds.top, first.right, bounds.bottom}; break;
        case LVIR_SELECTBOUNDS: *rect = RECT{iconLeft, bounds.top, (s.exStyle & LVS_EX_FULLROWSELECT) ? bounds.right : first.right, bounds.bottom}; break;
        default: *rect = bounds; break;
      }
      return TRUE;
    }
    case LVM_HITTEST:
    case LVM_SUBITEMHITTEST: {
      auto* info = reinterpret_cast<LVHITTESTINFO*>(lParam);
      if (!info) return -1;
      HitTest(hwnd, s, info);
      // The answer is the row under the point, or -1.
      return info->iItem;
    }
    case LVM_ENSUREVISIBLE: return EnsureVisible(hwnd, s, index) ? TRUE : FALSE;
    case LVM_GETTOPINDEX: return s.top;
    case LVM_GETCOUNTPERPAGE: return PerPage(hwnd, s);
    case LVM_SCROLL: {
      // wParam is a move across in pixels and lParam a move down in pixels; the latter is turned
      // into whole rows.
      const int dx = index, dy = static_cast<int>(lParam);
      s.scrollX = std::clamp(Position(hwnd, s, Axis::kHorizontal) + dx, 0, MaxScroll(hwnd, s, Axis::kHorizontal));
      // Division truncates towards zero: with rows 17 high, dy 40 moves 2 rows, dy -20 moves 1 up,
      // and anything under a row moves none.
      const int rows = dy / RowHeight(s);
      s.top = std::clamp(s.top + rows, 0, MaxScroll(hwnd, s, Axis::kVertical));
      InvalidateRect(hwnd, nullptr, FALSE);
      return TRUE;
    }
    case WM_VSCROLL: TakeScrollRequest(hwnd, s, Axis::kVertical, wParam); return 0;
    case WM_HSCROLL: TakeScrollRequest(hwnd, s, Axis::kHorizontal, wParam); return 0;
    default: return std::nullopt;
  }
}

// The keys and the keyboard focus: arrows and pages move the selection, Space checks a row, Return
// tells the parent.
Answer AnswerKeys(HWND hwnd, ListViewState& s, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_KEYDOWN: {
      NMLVKEYDOWN nm{};
      nm.wVKey = static_cast<WORD>(wParam);
      // The parent hears every key before the list acts on it, and may destroy the list.
      NotifyParent(hwnd, &nm.hdr, LVN_KEYDOWN);
      if (!IsWindow(hwnd)) return 0;
      // The last focused row found is used; with none, focus is -1, so Down goes to row 0 and Up
      // is clamped to 0.
      int focus = -1;
      for (int i = 0; i < static_cast<int>(s.rows.size()); ++i)
        if (s.rows[static_cast<size_t>(i)].state & LVIS_FOCUSED) focus = i;
      const int n = static_cast<int>(s.rows.size());
      switch (wParam) {
        case VK_UP: if (n) SelectRow(hwnd, s, std::max(0, focus - 1)); return 0;
        case VK_DOWN: if (n) SelectRow(hwnd, s, std::min(n - 1, focus + 1)); return 0;
        case VK_PRIOR: if (n) SelectRow(hwnd, s, std::max(0, focus - std::max(1, PerPage(hwnd, s)))); return 0;
        case VK_NEXT: if (n) SelectRow(hwnd, s, std::min(n - 1, focus + std::max(1, PerPage(hwnd, s)))); return 0;
        case VK_HOME: if (n) SelectRow(hwnd, s, 0); return 0;
        case VK_END: if (n) SelectRow(hwnd, s, n - 1); return 0;
        // Space toggles the focused row only while check boxes are on.
        case VK_SPACE: if ((s.exStyle & LVS_EX_CHECKBOXES) && focus >= 0) ToggleCheck(hwnd, s, focus); return 0;
        case VK_RETURN: {
          NMHDR nm2{};
          NotifyParent(hwnd, &nm2, NM_RETURN);
          return 0;
        }
        // Every other key is consumed here without going to DefWindowProc.
        default: return 0;
      }
    }
    case WM_SETFOCUS:
      FocusChanged(hwnd, s.focused, true);
      {
        NMHDR nm{};
        NotifyParent(hwnd, &nm, NM_SETFOCUS);
      }
      return 0;
    case WM_KILLFOCUS:
      FocusChanged(hwnd, s.focused, false);
      if (IsWindow(hwnd)) {
        NMHDR nm{};
        NotifyParent(hwnd, &nm, NM_KILLFOCUS);
      }
      return 0;
    default: return std::nullopt;
  }
}

// The stylus: a tap selects a row or checks its box, a press on a scroll bar pages or drags its
// thumb.
Answer AnswerStylus(HWND hwnd, ListViewState& s, UINT message, WPARAM, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      const POINT at{static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))};
      // A press on a bar is handled before the focus moves, so it leaves the focus where it was.
      if (const std::optional<Axis> bar = BarUnder(hwnd, s, at)) {
        PressBar(hwnd, s, *bar, at);
        return 0;
      }
      // Taking the focus can run the parent's code, which may destroy the list.
      if (GetFocus() != hwnd) SetFocus(hwnd);
      if (!IsWindow(hwnd)) return 0;
      LVHITTESTINFO info{};
      info.pt = at;
      HitTest(hwnd, s, &info);
      if (info.iItem >= 0) {
        // Ticking and then selecting each send notices that may destroy the list, hence a check
        // after each.
        if ((info.flags & LVHT_ONITEMSTATEICON) && (s.exStyle & LVS_EX_CHECKBOXES)) ToggleCheck(hwnd, s, info.iItem);
        if (!IsWindow(hwnd)) return 0;
        SelectRow(hwnd, s, info.iItem);
      }
      if (!IsWindow(hwnd)) return 0;
      // The parent hears the click even when it fell on no row, with row -1.
      NMITEMACTIVATE nm{};
      nm.iItem = info.iItem;
      nm.iSubItem = info.iSubItem;
      nm.ptAction = info.pt;
      NotifyParent(hwnd, &nm.hdr, message == WM_LBUTTONDBLCLK ? NM_DBLCLK : NM_CLICK);
      return 0;
    }
    case WM_MOUSEMOVE:
      // Moves scroll only while a thumb is held.
      if (s.drag) DragThumb(hwnd, s, POINT{static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))});
      return 0;
    case WM_LBUTTONUP:
      if (s.drag) {
        s.drag.reset();
        if (GetCapture() == hwnd) ReleaseCapture();
      }
      return 0;
    case WM_CAPTURECHANGED:
      // Losing the capture in any way ends the drag.
      s.drag.reset();
      return 0;
    default: return std::nullopt;
  }
}

}  // namespace

LRESULT ListViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  ListViewState* s = States().ForMessage(hwnd, message);
  if (!s) return DefWindowProc(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_PAINT: Paint(hwnd, *s); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_NCDESTROY: States().Drop(hwnd); return 0;
    default: break;
  }
  // The groups are tried in this order and the first one that answers wins; a message none of them
  // takes goes to CommonOrDefault.
  for (const auto answer :
       {&AnswerLook, &AnswerColumns, &AnswerRows, &AnswerStates, &AnswerPlaces, &AnswerKeys, &AnswerStylus})
    if (const Answer result = answer(hwnd, *s, message, wParam, lParam)) return *result;
  return CommonOrDefault(*s, hwnd, message, wParam, lParam);
}

}  // namespace controls

// 0 when the window has no list view state or no vertical bar is shown.
int ListViewScrollBarWidth(HWND list) {
  controls::ListViewState* s = controls::States().Get(list);
  if (!s) return 0;
  const RECT bar = controls::BarRect(list, *s, controls::Axis::kVertical);
  return bar.right - bar.left;
}

// 0 when the window has no list view state or no horizontal bar is shown.
int ListViewScrollBarHeight(HWND list) {
  controls::ListViewState* s = controls::States().Get(list);
  if (!s) return 0;
  const RECT bar = controls::BarRect(list, *s, controls::Axis::kHorizontal);
  return bar.bottom - bar.top;
}
