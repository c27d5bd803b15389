// Tab control: a row of tabs across its top, one selected. A tap on a tab or Left/Right asks the
// parent with TCN_SELCHANGING (a non-zero answer keeps the old tab), selects and then tells it
// TCN_SELCHANGE; TCM_SETCURSEL selects without telling.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/controls/control_common.h"

namespace controls {
namespace {

// One tab as stored: its text, plus the TCIF_PARAM value and TCIF_IMAGE index, which are kept only
// to be handed back by TCM_GETITEM; Paint draws just the text.
struct Tab {
  std::wstring text;
  LPARAM data = 0;
  int image = -1;
};
// `selection` is the index of the selected tab. The handlers below keep it at -1 exactly when
// `tabs` is empty: an insert into an empty control selects tab 0, and deleting the selected tab
// picks a neighbour.
struct TabState : CommonState {
  std::vector<Tab> tabs;
  int selection = -1;
  bool focused = false;
};
// One table for all tab controls, keyed by window. TabProc looks up the state on each message and
// drops it at WM_NCDESTROY.
StateTable<TabState>& States() {
  static StateTable<TabState> table;
  return table;
}

// The row's height is the line height of the control's font, measured on a screen DC, plus 6
// scaled pixels of padding.
int RowHeight(TabState& s) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, UsedFont(s.font));
  const int h = LineHeight(dc) + 6 * ControlScale();
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return h;
}

// Lays the tabs out left to right from x = 0 with no wrapping, each as wide as its text plus a
// scaled pad of 6 on both sides. For example, at scale 1 a tab whose text is 40 pixels wide gets
// 52 pixels. Tabs past the right edge lie outside the client area.
std::vector<RECT> TabRects(TabState& s) {
  std::vector<RECT> out;
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, UsedFont(s.font));
  const int h = RowHeight(s), pad = 6 * ControlScale();
  int x = 0;
  for (const Tab& t : s.tabs) {
    const int w = TextWidth(dc, t.text) + 2 * pad;
    out.push_back(RECT{x, 0, x + w, h});
    x += w;
  }
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return out;
}

void Paint(HWND hwnd, TabState& s) {
  PAINTSTRUCT ps;
  RECT r{};
  HDC dc = BeginFilledPaint(hwnd, ps, r, kFieldColor);
  HGDIOBJ old = SelectObject(dc, UsedFont(s.font));
  const std::vector<RECT> rects = TabRects(s);
  const int h = RowHeight(s);
  RECT base{r.left, h - 1, r.right, h};
  Fill(dc, base, kFrameColor);
  for (size_t i = 0; i < rects.size(); ++i) {
    const bool selected = static_cast<int>(i) == s.selection;
    RECT t = rects[i];
    // Unselected tabs start 2 scaled pixels lower, so the selected one stands raised above the
    // line under the row.
    if (!selected) t.top += 2 * ControlScale();
    Fill(dc, t, selected ? (s.focused ? kSelectionColor : kButtonPressed) : kButtonFace);
    Frame(dc, t, kFrameColor);
    DrawLine(dc, s.tabs[i].text, t, DT_CENTER, selected && s.focused ? kSelectionText : kTextColor);
  }
  SelectObject(dc, old);
  EndPaint(hwnd, &ps);
}

// Every user-driven change goes through here. An index out of range or equal to the current tab is
// ignored, which is what makes Left on the first tab and Right on the last do nothing.
void Change(HWND hwnd, TabState& s, int to) {
  if (to < 0 || to >= static_cast<int>(s.tabs.size()) || to == s.selection) return;
  NMHDR nm{};
  if (NotifyParent(hwnd, &nm, TCN_SELCHANGING)) return;
  // The parent's TCN_SELCHANGING handler may have destroyed this window, and `s` with it.
  if (!IsWindow(hwnd)) return;
  s.selection = to;
  InvalidateRect(hwnd, nullptr, FALSE);
  NMHDR done{};
  NotifyParent(hwnd, &done, TCN_SELCHANGE);
}

}  // namespace

LRESULT TabProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  TabState* s = States().ForMessage(hwnd, message);
  if (!s) return DefWindowProc(hwnd, message, wParam, lParam);
  const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
  auto* item = reinterpret_cast<TCITEM*>(lParam);
  const int count = static_cast<int>(s->tabs.size());
  switch (message) {
    case WM_PAINT: Paint(hwnd, *s); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_GETDLGCODE: return 0;
    case TCM_GETITEMCOUNT: return count;
    case TCM_INSERTITEM: {
      if (!item) return -1;
      // An out-of-range index is clamped: with 3 tabs, index 10 appends at 3 and -5 inserts at 0.
      // The index actually used is returned.
      const int at = std::clamp(index, 0, count);
      Tab t;
      if (item->mask & TCIF_TEXT && item->pszText) t.text = item->pszText;
      if (item->mask & TCIF_PARAM) t.data = item->lParam;
      if (item->mask & TCIF_IMAGE) t.image = item->iImage;
      s->tabs.insert(s->tabs.begin() + at, t);
      // Keeps the same tab selected: with selection 1, an insert at 0 makes it 2.
      if (s->selection >= at) ++s->selection;
      if (s->selection < 0) s->selection = 0;
      InvalidateRect(hwnd, nullptr, FALSE);
      return at;
    }
    case TCM_SETITEM:
    case TCM_GETITEM: {
      if (!item || index < 0 || index >= count) return FALSE;
      Tab& t = s->tabs[static_cast<size_t>(index)];
      if (message == TCM_SETITEM) {
        if (item->mask & TCIF_TEXT) t.text = item->pszText ? item->pszText : L"";
        if (item->mask & TCIF_PARAM) t.data = item->lParam;
        if (item->mask & TCIF_IMAGE) t.image = item->iImage;
        InvalidateRect(hwnd, nullptr, FALSE);
      } else {
        if ((item->mask & TCIF_TEXT) && item->pszText && item->cchTextMax > 0) {
          // Copies at most cchTextMax - 1 characters, then terminates. For example, 8 characters
          // of text into a buffer of 4 gives the first 3.
          const int n = std::min(static_cast<int>(t.text.size()), item->cchTextMax - 1);
          std::copy(t.text.begin(), t.text.begin() + n, item->pszText);
          item->pszText[n] = 0;
        }
        if (item->mask & TCIF_PARAM) item->lParam = t.data;
        if (item->mask & TCIF_IMAGE) item->iImage = t.image;
      }
      return TRUE;
    }
    case TCM_DELETEITEM:
      if (index < 0 || index >= count) return FALSE;
      s->tabs.erase(s->tabs.begin() + index);
      // Deleting the selected tab selects the one that slid into its place, or else the new last
      // tab. With 3 tabs and tab 2 selected, deleting 2 selects 1.
      if (s->selection == index) s->selection = s->tabs.empty() ? -1 : std::min(index, static_cast<int>(s->tabs.size()) - 1);
      else if (s->selection > index) --s->selection;
      InvalidateRect(hwnd, nullptr, FALSE);
      return TRUE;
    case TCM_DELETEALLITEMS: s->tabs.clear(); s->selection = -1; InvalidateRect(hwnd, nullptr, FALSE); return TRUE;
    case TCM_GETCURSEL: return s->selection;
    case TCM_SETCURSEL: {
      // Selects without asking or telling the parent. Returns the previous selection, or -1 with
      // no change for an index out of range.
      if (index < 0 || index >= count) return -1;
      const int old = s->selection;
      s->selection = index;
      InvalidateRect(hwnd, nullptr, FALSE);
      return old;
    }
    case TCM_GETCURFOCUS: return s->selection;
    // Unlike TCM_SETCURSEL, this goes through Change, so the parent is asked and told.
    case TCM_SETCURFOCUS: Change(hwnd, *s, index); return 0;
    case TCM_GETITEMRECT: {
      const std::vector<RECT> rects = TabRects(*s);
      if (!lParam || index < 0 || index >= count) return FALSE;
      *reinterpret_cast<RECT*>(lParam) = rects[static_cast<size_t>(index)];
      return TRUE;
    }
    case TCM_HITTEST: {
      auto* info = reinterpret_cast<TCHITTESTINFO*>(lParam);
      if (!info) return -1;
      const std::vector<RECT> rects = TabRects(*s);
      for (size_t i = 0; i < rects.size(); ++i)
        if (PtInRect(&rects[i], info->pt)) {
          info->flags = 6;  // on the item
          return static_cast<LRESULT>(i);
        }
      info->flags = 1;  // nowhere
      return -1;
    }
    case TCM_ADJUSTRECT: {
      auto* rect = reinterpret_cast<RECT*>(lParam);
      if (!rect) return 0;
      // A non-zero wParam grows the rectangle upwards by the row height; zero shrinks it from the
      // top by the same amount.
      rect->top += wParam ? -RowHeight(*s) : RowHeight(*s);
      return 0;
    }
    case WM_LBUTTONDOWN: {
      TCHITTESTINFO info{POINT{static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))}, 0};
      // Reuses the TCM_HITTEST handler through a direct call, with the click point sign-extended
      // from the packed coordinates.
      const int hit = static_cast<int>(TabProc(hwnd, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)));
      if (hit >= 0) Change(hwnd, *s, hit);
      return 0;
    }
    case WM_KEYDOWN:
      if (wParam == VK_LEFT) Change(hwnd, *s, s->selection - 1);
      else if (wParam == VK_RIGHT) Change(hwnd, *s, s->selection + 1);
      else return DefWindowProc(hwnd, message, wParam, lParam);
      return 0;
    case WM_SETFOCUS: FocusChanged(hwnd, s->focused, true); return 0;
    case WM_KILLFOCUS: FocusChanged(hwnd, s->focused, false); return 0;
    case WM_NCDESTROY: States().Drop(hwnd); return 0;
    default: return CommonOrDefault(*s, hwnd, message, wParam, lParam);
  }
}

}  // namespace controls
