// Moving around the viewer's page: keys, the scroll bar, dragging with the stylus, and the
// viewer's own menu on a held stylus.
#include <algorithm>

#include "platform/controls/menu.h"
#include "platform/controls/thin_scroll_bar.h"
#include "platform/htmlview/viewer.h"
#include "platform/shell/shell.h"

namespace htmlview {
namespace {

// Commands of the viewer's menu.
enum MenuCommand : UINT {
  CMD_TEXT_SIZE_FIRST = 100,  // + the text size index
  CMD_TOP = 200,
  CMD_END = 201,
};
const wchar_t* const kTextSizeNames[kTextSizeCount] = {L"Largest", L"Larger", L"Medium", L"Smaller", L"Smallest"};

RECT PageClient(const Viewer& v) {
  RECT r{};
  if (v.page) GetClientRect(v.page, &r);
  return r;
}

int ThumbTravel(const Viewer& v) {
  const RECT bar = BarRect(v), thumb = ThumbRect(v);
  return (bar.bottom - bar.top) - (thumb.bottom - thumb.top);
}

void SetTextSize(Viewer& v, int index) {
  if (index == v.textSize) return;
  // The same spot of the text stays at the top, as near as the new sizes allow.
  const int before = std::max(1, PageHeightPixels(v));
  const long long top = v.scrollTop;
  v.textSize = index;
  v.built = false;
  BuildAndLayout(v);
  ScrollTo(v, static_cast<int>(top * PageHeightPixels(v) / before));
}

void ShowMenu(Viewer& v, POINT at) {
  HMENU sizes = CreatePopupMenu();
  for (int i = 0; i < kTextSizeCount; ++i)
    AppendMenu(sizes, MF_STRING | (i == v.textSize ? MF_CHECKED : 0), CMD_TEXT_SIZE_FIRST + i, kTextSizeNames[i]);
  HMENU menu = CreatePopupMenu();
  AppendMenu(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sizes), L"Text Size");
  AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenu(menu, MF_STRING | (v.scrollTop > 0 ? 0 : MF_GRAYED), CMD_TOP, L"Top of Page");
  AppendMenu(menu, MF_STRING | (v.scrollTop < MaxScrollTop(v) ? 0 : MF_GRAYED), CMD_END, L"End of Page");
  const HWND page = v.page;
  ClientToScreen(page, &at);
  const UINT command = static_cast<UINT>(TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD, at.x,
                                                        at.y, 0, page, nullptr));
  DestroyMenu(menu);
  // The menu ran a loop of its own: the viewer may be gone.
  if (!IsWindow(page) || ViewerOfPage(page) != &v) return;
  if (command >= CMD_TEXT_SIZE_FIRST && command < CMD_TEXT_SIZE_FIRST + kTextSizeCount)
    SetTextSize(v, static_cast<int>(command - CMD_TEXT_SIZE_FIRST));
  else if (command == CMD_TOP)
    ScrollTo(v, 0);
  else if (command == CMD_END)
    ScrollTo(v, MaxScrollTop(v));
}

}  // namespace

int PageHeightPixels(const Viewer& v) {
  return v.document && v.layoutWidth > 0 ? ScaledPixels(v.document->height(), v.container.Scale()) : 0;
}

int ViewHeightPixels(const Viewer& v) { return PageClient(v).bottom; }

int MaxScrollTop(const Viewer& v) { return std::max(0, PageHeightPixels(v) - ViewHeightPixels(v)); }

void ScrollTo(Viewer& v, int top) {
  top = std::clamp(top, 0, MaxScrollTop(v));
  if (top == v.scrollTop) return;
  v.scrollTop = top;
  if (v.page) InvalidateRect(v.page, nullptr, FALSE);
}

int LineStep(const Viewer& v) {
  // The default text's line, with a little room, in screen pixels.
  return (TextSizePixels(v.textSize) * 3 / 2) * v.container.Scale();
}

bool ScrollByKey(Viewer& v, UINT vk) {
  const int line = LineStep(v);
  const int page = std::max(line, ViewHeightPixels(v) - line);
  switch (vk) {
    case VK_UP: ScrollTo(v, v.scrollTop - line); return true;
    case VK_DOWN: ScrollTo(v, v.scrollTop + line); return true;
    case VK_PRIOR: ScrollTo(v, v.scrollTop - page); return true;
    case VK_NEXT: ScrollTo(v, v.scrollTop + page); return true;
    default: return false;
  }
}

int BarWidth() { return controls::ThinBarWidth(); }

RECT BarRect(const Viewer& v) {
  const RECT client = PageClient(v);
  if (!v.bar) return RECT{client.right, 0, client.right, 0};
  return RECT{client.right - BarWidth(), 0, client.right, client.bottom};
}

RECT ThumbRect(const Viewer& v) {
  const RECT bar = BarRect(v);
  if (!v.bar) return bar;
  return controls::VerticalThumbRect(bar, PageHeightPixels(v), ViewHeightPixels(v), v.scrollTop);
}

void StylusDown(Viewer& v, POINT p) {
  v.drag = Drag::None;
  const RECT bar = BarRect(v);
  if (v.bar && p.x >= bar.left) {
    // On the bar: a tap beside the thumb pages towards it; the thumb itself is dragged.
    const RECT thumb = ThumbRect(v);
    const int page = std::max(LineStep(v), ViewHeightPixels(v) - LineStep(v));
    if (p.y < thumb.top) {
      ScrollTo(v, v.scrollTop - page);
    } else if (p.y >= thumb.bottom) {
      ScrollTo(v, v.scrollTop + page);
    } else {
      v.drag = Drag::Thumb;
      v.dragStartY = p.y;
      v.dragStartScroll = v.scrollTop;
      SetCapture(v.page);
    }
    return;
  }
  const HWND page = v.page;
  v.drag = Drag::Page;
  v.dragStartY = p.y;
  v.dragStartScroll = v.scrollTop;
  SetCapture(page);
  if (!v.contextMenu) return;
  SHRGINFO gesture{};
  gesture.cbSize = sizeof(gesture);
  gesture.hwndClient = page;
  gesture.ptDown = p;
  gesture.dwFlags = SHRG_RETURNCMD;
  const DWORD result = SHRecognizeGesture(&gesture);
  if (!IsWindow(page) || ViewerOfPage(page) != &v) return;
  if (result != GN_CONTEXTMENU) return;  // a tap or the start of a drag: the stylus goes on
  v.drag = Drag::None;
  if (GetCapture() == page) ReleaseCapture();
  ShowMenu(v, p);
}

void StylusMove(Viewer& v, POINT p) {
  const int dy = p.y - v.dragStartY;
  if (v.drag == Drag::Page) {
    // The page follows the stylus.
    ScrollTo(v, v.dragStartScroll - dy);
  } else if (v.drag == Drag::Thumb) {
    const int travel = ThumbTravel(v);
    if (travel > 0) ScrollTo(v, v.dragStartScroll + static_cast<int>(static_cast<long long>(dy) * MaxScrollTop(v) / travel));
  }
}

void StylusUp(Viewer& v) {
  const bool dragging = v.drag != Drag::None;
  v.drag = Drag::None;
  if (dragging && v.page && GetCapture() == v.page) ReleaseCapture();
}

}  // namespace htmlview
