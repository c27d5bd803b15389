// Where windows are: position, size, z-order, visibility, shape, coordinates and hit testing.
// Every change invalidates the screen area it touched, so whatever shows there repaints.
#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/user/internal.h"

namespace {

// Each value is cut to 16 bits and packed as low word then high word. So a left of -5 arrives as
// 0xFFFB in the low word. WM_MOVE and WM_SIZE below use it.
LPARAM PackSize(int w, int h) { return static_cast<LPARAM>(MAKELONG(static_cast<WORD>(w), static_cast<WORD>(h))); }

// These are the four pseudo-handles that SetWindowPos accepts as `insertAfter` without an IsWindow
// check.
bool IsSpecialInsertAfter(HWND h) {
  return h == HWND_TOP || h == HWND_BOTTOM || h == HWND_TOPMOST || h == HWND_NOTOPMOST;
}

// Windows owned by a top-level window stay above it: raising the owner raises them too, in
// their present order.
void RaiseOwnedAbove(HWND owner) {
  // The owned windows are collected first because Unlink and LinkOnTop change the desktop's child
  // list, which must not change while it is being walked. The list runs bottom first, so linking
  // each on top in turn keeps their relative order.
  std::vector<HWND> owned;
  for (HWND w : user::Of(user::Desktop()).children)
    if (user::Of(w).owner == owner && w != owner) owned.push_back(w);
  for (HWND w : owned) {
    user::Unlink(w);
    user::LinkOnTop(w);
    // Windows owned by an owned window are raised above it in the same way, so a whole chain of
    // owned windows ends up above its root.
    RaiseOwnedAbove(w);
  }
}

// The window is unlinked before the search. Unlinking first also means an `insertAfter` equal to
// `hwnd` is not found and the window goes on top.
void PlaceInOrder(HWND hwnd, HWND insertAfter) {
  user::Unlink(hwnd);
  // The topmost flag is set or cleared before linking, so the link is made with the new flag in
  // place.
  if (insertAfter == HWND_TOPMOST) {
    user::Of(hwnd).exStyle |= WS_EX_TOPMOST;
    user::LinkOnTop(hwnd);
  } else if (insertAfter == HWND_NOTOPMOST) {
    user::Of(hwnd).exStyle &= ~WS_EX_TOPMOST;
    user::LinkOnTop(hwnd);
  } else if (insertAfter == HWND_TOP) {
    user::LinkOnTop(hwnd);
  } else if (insertAfter == HWND_BOTTOM) {
    user::LinkAtBottom(hwnd);
  } else {
    // "Insert after" counts from the top: the window goes directly below `insertAfter`.
    auto& list = user::Of(user::Of(hwnd).parent).children;
    // The sibling list is ordered bottom first, so "directly below" is the element just before
    // `insertAfter`. For the list [A, B, C] and `insertAfter` B, the window is linked after A,
    // giving [A, hwnd, B, C].
    auto it = std::find(list.begin(), list.end(), insertAfter);
    if (it == list.end()) {
      // An `insertAfter` that is not a sibling (SetWindowPos only checks that it exists) puts the
      // window on top.
      user::LinkOnTop(hwnd);
    } else if (it == list.begin()) {
      user::LinkAtBottom(hwnd);
    } else {
      user::LinkAfter(hwnd, *(it - 1));
    }
  }
}

void Reorder(HWND hwnd, HWND insertAfter) {
  // Only a raise re-raises the owned windows; HWND_BOTTOM and a placement after a given sibling do
  // not. Only top-level windows (children of the desktop) have owned windows raised.
  const bool raising = insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST;
  PlaceInOrder(hwnd, insertAfter);
  if (raising && user::Of(hwnd).parent == user::Desktop()) RaiseOwnedAbove(hwnd);
}

// Siblings are tested from the top down (the list is reversed) and the first hit wins. Hidden,
// destroyed and disabled windows are skipped, so a point over them falls through to what lies
// below. The shape is tested in window coordinates.
HWND Hit(HWND parent, POINT screenPoint) {
  const auto& list = user::Of(parent).children;
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    HWND w = *it;
    const user::Window& window = user::Of(w);
    if (!window.visible || !window.alive || (window.style & WS_DISABLED)) continue;
    RECT r = user::WindowRectOnScreen(w);
    if (!PtInRect(&r, screenPoint)) continue;
    if (window.shape && !window.shape->Contains(screenPoint.x - r.left, screenPoint.y - r.top)) continue;
    POINT origin = user::ClientOriginOnScreen(w);
    RECT c = user::ClientInWindow(w);
    RECT client{origin.x, origin.y, origin.x + c.right - c.left, origin.y + c.bottom - c.top};
    // The search goes into the children only when the point is in the client area. A point on the
    // frame, or on no child, yields the window itself.
    if (PtInRect(&client, screenPoint)) {
      HWND deeper = Hit(w, screenPoint);
      if (deeper) return deeper;
    }
    return w;
  }
  return nullptr;
}

}  // namespace

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  if (!IsWindow(hwnd)) return FALSE;
  // `insertAfter` is checked only when the z-order changes, so MoveWindow's null handle passes.
  if (!(flags & SWP_NOZORDER) && !IsSpecialInsertAfter(insertAfter) && !IsWindow(insertAfter)) return FALSE;

  // The shown state and screen area are captured before any change, so the old area can still be
  // invalidated after the window has moved or hidden.
  const bool wasShown = user::IsShown(hwnd);
  const RECT before = user::WindowRectOnScreen(hwnd);
  const RECT oldRect = user::Of(hwnd).rect;
  RECT rect = oldRect;
  if (!(flags & SWP_NOMOVE)) {
    // A move keeps the width and height.
    rect.right = x + (rect.right - rect.left);
    rect.bottom = y + (rect.bottom - rect.top);
    rect.left = x;
    rect.top = y;
  }
  if (!(flags & SWP_NOSIZE)) {
    // Negative sizes become 0: a cx of -10 gives a width of 0.
    rect.right = rect.left + std::max(cx, 0);
    rect.bottom = rect.top + std::max(cy, 0);
  }
  user::Of(hwnd).rect = rect;
  const bool reordered = !(flags & SWP_NOZORDER);
  if (reordered) Reorder(hwnd, insertAfter);
  if (flags & SWP_SHOWWINDOW) user::Of(hwnd).visible = true;
  // When both flags are given, hide wins because it is applied last.
  if (flags & SWP_HIDEWINDOW) user::Of(hwnd).visible = false;

  const bool moved = rect.left != oldRect.left || rect.top != oldRect.top;
  const bool sized = (rect.right - rect.left) != (oldRect.right - oldRect.left) ||
                     (rect.bottom - rect.top) != (oldRect.bottom - oldRect.top);
  const bool shown = user::IsShown(hwnd);
  if (wasShown && !shown) user::LeaveFocusAndActivation(hwnd);
  // The window may have ended during the steps above; the call then stops here and still returns
  // TRUE.
  if (!IsWindow(hwnd)) return TRUE;
  // SWP_NOREDRAW suppresses invalidation only when visibility did not change.
  if (!(flags & SWP_NOREDRAW) || wasShown != shown) {
    // A pure reorder does not invalidate the old area, because the new area covers the same
    // pixels.
    if (wasShown && (moved || sized || !shown)) user::InvalidateScreenRect(before);
    if (shown && (moved || sized || reordered || !wasShown))
      user::InvalidateScreenRect(user::WindowRectOnScreen(hwnd));
  }
  // WM_MOVE carries the new rect's left/top, in the same coordinates as x and y.
  if (moved) SendMessage(hwnd, WM_MOVE, 0, PackSize(rect.left, rect.top));
  // WM_SIZE carries the client size, not the window size. The WM_MOVE handler may have destroyed
  // the window, hence the second check.
  if (sized && IsWindow(hwnd)) {
    RECT client{};
    GetClientRect(hwnd, &client);
    SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, PackSize(client.right, client.bottom));
  }
  // Activation happens only when SWP_SHOWWINDOW actually made a hidden window shown.
  if (IsWindow(hwnd) && (flags & SWP_SHOWWINDOW) && !wasShown && !(flags & SWP_NOACTIVATE))
    user::ActivateOnShow(hwnd);
  return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  // Activation and z-order are never touched. With `repaint` FALSE nothing is invalidated, because
  // a move cannot change visibility.
  return SetWindowPos(hwnd, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL ShowWindow(HWND hwnd, int command) {
  if (!IsWindow(hwnd)) return FALSE;
  const BOOL wasVisible = user::Of(hwnd).visible ? TRUE : FALSE;
  // Every command except SW_HIDE and SW_MINIMIZE shows the window.
  const bool show = command != SW_HIDE && command != SW_MINIMIZE;
  // When visibility is unchanged, no WM_SHOWWINDOW is sent and nothing is invalidated. A show
  // command still activates the window unless it is SW_SHOWNA or SW_SHOWNOACTIVATE.
  if (show == user::Of(hwnd).visible) {
    if (show && command != SW_SHOWNA && command != SW_SHOWNOACTIVATE) user::ActivateOnShow(hwnd);
    return wasVisible;
  }
  // The handler sees the old state, because the flag changes only after the message returns. The
  // handler may destroy the window, hence the next check.
  SendMessage(hwnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
  if (!IsWindow(hwnd)) return wasVisible;
  const RECT area = user::WindowRectOnScreen(hwnd);
  const HWND parent = user::Of(hwnd).parent;
  // A window under a hidden parent covers nothing on screen, so only children of shown parents and
  // top-level windows invalidate.
  const bool parentShown = user::IsShown(parent) || parent == user::Desktop();
  user::Of(hwnd).visible = show;
  if (!show) user::LeaveFocusAndActivation(hwnd);  // nothing hidden keeps the focus or stays active
  if (parentShown) user::InvalidateScreenRect(area);
  if (show && command != SW_SHOWNA && command != SW_SHOWNOACTIVATE) user::ActivateOnShow(hwnd);
  // The result is the window's own flag before the call, not whether its ancestors were shown.
  return wasVisible;
}

BOOL IsWindowVisible(HWND hwnd) { return IsWindow(hwnd) && user::IsShown(hwnd) ? TRUE : FALSE; }

// No SWP_SHOWWINDOW is passed, so there is no activation; the reorder still invalidates the
// window's area when it is shown.
BOOL BringWindowToTop(HWND hwnd) { return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

BOOL GetClientRect(HWND hwnd, RECT* rect) {
  if (!rect || !user::IsLive(hwnd)) return FALSE;
  // The desktop's client area is the whole screen.
  if (hwnd == user::Desktop()) {
    *rect = user::ScreenRect();
    return TRUE;
  }
  RECT c = user::ClientInWindow(hwnd);
  *rect = RECT{0, 0, c.right - c.left, c.bottom - c.top};
  return TRUE;
}

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
  if (!rect || !user::IsLive(hwnd)) return FALSE;
  *rect = user::WindowRectOnScreen(hwnd);
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* point) {
  if (!point || !user::IsLive(hwnd)) return FALSE;
  POINT o = user::ClientOriginOnScreen(hwnd);
  point->x += o.x;
  point->y += o.y;
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* point) {
  if (!point || !user::IsLive(hwnd)) return FALSE;
  POINT o = user::ClientOriginOnScreen(hwnd);
  point->x -= o.x;
  point->y -= o.y;
  return TRUE;
}

int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count) {
  // A null `from` or `to` stands for the screen, whose origin is (0, 0).
  if ((from && !IsWindow(from)) || (to && !IsWindow(to)) || (!points && count)) return 0;
  POINT a = from ? user::ClientOriginOnScreen(from) : POINT{0, 0};
  POINT b = to ? user::ClientOriginOnScreen(to) : POINT{0, 0};
  const LONG dx = a.x - b.x, dy = a.y - b.y;
  for (UINT i = 0; i < count; ++i) {
    points[i].x += dx;
    points[i].y += dy;
  }
  // Both offsets are cut to 16 bits. From a client origin of (10, 50) to one of (0, 26), the
  // points move by (10, 24) and the result is MAKELONG(10, 24).
  return static_cast<int>(MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy)));
}

int SetWindowRgn(HWND hwnd, HRGN rgn, BOOL redraw) {
  if (!IsWindow(hwnd)) return 0;
  const gdi::Region* region = rgn ? gdi::RegionOf(rgn) : nullptr;
  // A non-null handle that is not a region fails and leaves the old shape in place.
  if (rgn && !region) return 0;
  const bool shown = user::IsShown(hwnd);
  // The area is taken before the shape changes, and the whole window rectangle is repainted.
  const RECT area = user::WindowRectOnScreen(hwnd);
  if (region)
    user::Of(hwnd).shape = *region;
  else
    user::Of(hwnd).shape.reset();
  if (rgn) DeleteObject(rgn);  // the window owns the shape from now on
  if (shown && redraw) user::InvalidateScreenRect(area);
  return 1;
}

int GetWindowRgn(HWND hwnd, HRGN rgn) {
  if (!IsWindow(hwnd) || !user::Of(hwnd).shape || !gdi::RegionOf(rgn)) return RGN_ERROR;
  // The shape is copied into a temporary handle so CombineRgn can copy it into the caller's
  // region. The result is CombineRgn's region kind.
  HRGN copy = gdi::CreateRegionHandle(*user::Of(hwnd).shape);
  const int kind = CombineRgn(rgn, copy, copy, RGN_COPY);
  DeleteObject(copy);
  return kind;
}

HWND WindowFromPoint(POINT screenPoint) { return Hit(user::Desktop(), screenPoint); }

// Only direct children are tested, top first, by window rectangle alone: hidden and disabled
// children and shapes are not considered here. A point outside the client area gives null; a point
// on no child gives `parent`.
HWND ChildWindowFromPoint(HWND parent, POINT clientPoint) {
  if (!IsWindow(parent)) return nullptr;
  RECT client{};
  GetClientRect(parent, &client);
  if (!PtInRect(&client, clientPoint)) return nullptr;
  POINT screen = clientPoint;
  ClientToScreen(parent, &screen);
  const auto& list = user::Of(parent).children;
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    HWND w = *it;
    RECT r = user::WindowRectOnScreen(w);
    if (PtInRect(&r, screen)) return w;
  }
  return parent;
}
