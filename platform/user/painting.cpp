// Visible regions, invalidation and painting. Children and siblings are always clipped, as on
// the phone: a window's DC never draws over a shown child or a higher sibling (topmost ones
// included), so windows can paint in any order.
#include "platform/gdi/gdi.h"
#include "platform/user/internal.h"

namespace {

// Returns the window's pixels in screen coordinates: the whole window rectangle when it has no
// shape, else the shape (kept in window coordinates) moved by the rectangle's top-left and cut to
// it. For example, a shape {0,0,10,10} on a window at (100,50) becomes {100,50,110,60}.
gdi::Region ShapeOnScreen(HWND hwnd) {
  RECT r = user::WindowRectOnScreen(hwnd);
  const auto& windowShape = user::Of(hwnd).shape;
  if (!windowShape) return gdi::Region(r);
  gdi::Region shape = *windowShape;
  shape.Offset(r.left, r.top);
  shape.Intersect(r);
  return shape;
}

// The client area's screen origin plus the client size that ClientInWindow reports.
RECT ClientRectOnScreen(HWND hwnd) {
  POINT o = user::ClientOriginOnScreen(hwnd);
  RECT c = user::ClientInWindow(hwnd);
  return RECT{o.x, o.y, o.x + c.right - c.left, o.y + c.bottom - c.top};
}

// Removes a shown window's pixels from `region`; windows that cannot overlap it cost one
// rectangle test.
void SubtractWindow(gdi::Region& region, HWND w) {
  const user::Window& window = user::Of(w);
  // A hidden or dead window covers nothing, and an empty region has nothing left to lose.
  if (!window.visible || !window.alive || region.Empty()) return;
  const RECT where = user::WindowRectOnScreen(w);
  const RECT bounds = region.Bounds();
  RECT overlap;
  // No overlap leaves the region untouched, so no region subtraction is paid for.
  if (!IntersectRect(&overlap, &where, &bounds)) return;
  if (window.shape)
    region.Subtract(ShapeOnScreen(w));
  else
    region.Subtract(where);
}

// Excludes from `region` every shown sibling above `w` and the same for each ancestor, and keeps
// only what lies inside every ancestor's client area and shape.
void ClipByAncestorsAndSiblings(HWND w, gdi::Region& region) {
  HWND desktop = user::Desktop();
  // The desktop adds no clip of its own beyond the screen.
  region.Intersect(user::ScreenRect());
  // Climbs from the window to the desktop. Each step clips by the parent's client area and shape,
  // then removes the siblings above the current window; it stops early once nothing is left.
  for (HWND cur = w; cur && cur != desktop && !region.Empty(); cur = user::Of(cur).parent) {
    HWND parent = user::Of(cur).parent;
    if (!parent) break;
    // The desktop's client area is the screen, already applied above.
    if (parent != desktop) {
      region.Intersect(ClientRectOnScreen(parent));
      if (user::Of(parent).shape) region.Intersect(ShapeOnScreen(parent));
    }
    // Children are stored bottom first, so every sibling listed after `cur` lies above it.
    const auto& list = user::Of(parent).children;
    bool above = false;
    for (HWND sibling : list) {
      if (sibling == cur) {
        above = true;
        continue;
      }
      if (above) SubtractWindow(region, sibling);
    }
  }
}

// Paints black the part of `area` where the desktop itself shows, so no window covers it. The
// area's bounds serve as `within` to keep the region work small.
void FillDesktop(const gdi::Region& area) {
  const RECT bounds = area.Bounds();
  gdi::Region bare = user::VisibleClientRegion(user::Desktop(), true, &bounds);
  bare.Intersect(area);
  auto& pixels = user::Screen().Pixels();
  // Skips pixels that fall outside the surface.
  for (const RECT& r : bare.Rects())
    for (LONG y = r.top; y < r.bottom; ++y)
      for (LONG x = r.left; x < r.right; ++x)
        if (pixels.Inside(x, y)) pixels.Put(x, y, RGB(0, 0, 0));
}

// Draws a black frame over the visible part of the window that lies outside its client area. The
// DC's origin is the window's top-left, so `r` is the window rectangle in window coordinates. The
// clip keeps the drawing on the frame.
void DrawFrame(HWND hwnd) {
  const int b = user::BorderWidth(hwnd);
  if (b == 0) return;
  gdi::Region frame = user::VisibleWindowRegion(hwnd);
  frame.Subtract(ClientRectOnScreen(hwnd));
  if (frame.Empty()) return;
  HDC dc = gdi::CreateSurfaceDC(&user::Screen(), user::WindowOriginOnScreen(hwnd), frame);
  const RECT& rect = user::Of(hwnd).rect;
  RECT r{0, 0, rect.right - rect.left, rect.bottom - rect.top};
  FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  DeleteDC(dc);
}

// `clientArea` is in client coordinates. The erase flag is only ever set here; ForgetPaintState
// and the Validate functions clear it.
void AddToUpdate(HWND hwnd, const gdi::Region& clientArea, bool erase) {
  if (clientArea.Empty()) return;
  user::Window& window = user::Of(hwnd);
  window.update.Union(clientArea);
  if (erase) window.erase = true;
}

// The whole client area with its origin at 0,0, in client coordinates.
gdi::Region ClientArea(HWND hwnd) {
  RECT c = user::ClientInWindow(hwnd);
  return gdi::Region(RECT{0, 0, c.right - c.left, c.bottom - c.top});
}

}  // namespace

namespace user {

gdi::Region VisibleWindowRegion(HWND hwnd, const RECT* within) {
  // The desktop's window is the screen, or `within`, and nothing clips it.
  if (hwnd == Desktop()) return gdi::Region(within ? *within : ScreenRect());
  // Empty when the window or any ancestor is hidden.
  if (!IsShown(hwnd)) return gdi::Region();
  gdi::Region region = ShapeOnScreen(hwnd);
  if (within) region.Intersect(*within);
  ClipByAncestorsAndSiblings(hwnd, region);
  return region;
}

gdi::Region VisibleClientRegion(HWND hwnd, bool excludeChildren, const RECT* within) {
  gdi::Region region;
  if (hwnd == Desktop()) {
    region = gdi::Region(ScreenRect());
    if (within) region.Intersect(*within);
  } else {
    RECT client = ClientRectOnScreen(hwnd);
    // Narrowing the client rectangle first lets a request that misses the client area return
    // before any region work.
    if (within) {
      RECT limited;
      if (!IntersectRect(&limited, &client, within)) return gdi::Region();
      client = limited;
    }
    // The window's visible region, limited to the client rectangle, is its visible client area.
    region = VisibleWindowRegion(hwnd, &client);
  }
  // For the desktop, the children are the top-level windows, so what remains is the bare
  // background.
  if (excludeChildren)
    for (HWND child : user::Of(hwnd).children) SubtractWindow(region, child);
  return region;
}

// First repaints the bare desktop. Then, for each live, shown window that overlaps the area, it
// redraws the frame at once if some of it shows there. It also queues the visible client part for
// WM_PAINT, with erase set.
void InvalidateScreenArea(const gdi::Region& area) {
  if (area.Empty()) return;
  FillDesktop(area);
  std::vector<HWND> all;
  CollectWindows(Desktop(), all);
  const RECT bounds = area.Bounds();
  for (HWND w : all) {
    if (!user::Of(w).alive || !IsShown(w)) continue;
    // Most windows lie elsewhere; a rectangle test spares their region work.
    const RECT where = WindowRectOnScreen(w);
    RECT overlap;
    if (!IntersectRect(&overlap, &where, &bounds)) continue;
    if (BorderWidth(w)) {
      gdi::Region windowPart = VisibleWindowRegion(w, &bounds);
      windowPart.Intersect(area);
      // DrawFrame redraws the whole visible frame, not only the part inside `area`.
      if (!windowPart.Empty()) DrawFrame(w);
    }
    gdi::Region clientPart = VisibleClientRegion(w, true, &bounds);
    clientPart.Intersect(area);
    POINT o = ClientOriginOnScreen(w);
    // Converts to client coordinates. With the client origin at (30,40), screen pixel (35,45)
    // becomes (5,5).
    clientPart.Offset(-o.x, -o.y);
    AddToUpdate(w, clientPart, true);
  }
}

void InvalidateScreenRect(const RECT& screenRect) { InvalidateScreenArea(gdi::Region(screenRect)); }

// CollectWindows lists parents before children, so a parent is offered for painting before its
// children.
HWND FindWindowToPaint(HWND filter) {
  std::vector<HWND> all;
  CollectWindows(Desktop(), all);
  for (HWND w : all) {
    const Window& window = Of(w);
    if (!window.alive || window.update.Empty()) continue;
    // A hidden window's pending update is cleared rather than kept.
    if (!IsShown(w)) {
      ForgetPaintState(w);
      continue;
    }
    // Windows outside the filter's subtree keep their update region for a later call.
    if (filter && w != filter && !IsChild(filter, w)) continue;
    return w;
  }
  return nullptr;
}

// Called by BeginPaint, by ValidateRect with no rectangle, and by DispatchMessage when a paint
// handler skipped BeginPaint.
void ForgetPaintState(HWND hwnd) {
  Window& window = Of(hwnd);
  window.update.Clear();
  window.erase = false;
}

}  // namespace user

// ---- Invalidation ----

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  // With no window, the rectangle is in screen coordinates. The whole path runs, including the
  // desktop fill and frame redraw.
  if (!hwnd) {
    user::InvalidateScreenRect(rect ? *rect : user::ScreenRect());
    return TRUE;
  }
  if (!IsWindow(hwnd)) return FALSE;
  // A hidden window records nothing but still reports success.
  if (!user::IsShown(hwnd)) return TRUE;
  gdi::Region area = ClientArea(hwnd);
  // A rectangle outside the client area leaves an empty area, which AddToUpdate ignores.
  if (rect) area.Intersect(*rect);
  AddToUpdate(hwnd, area, erase != FALSE);
  return TRUE;
}

BOOL InvalidateRgn(HWND hwnd, HRGN rgn, BOOL erase) {
  if (!rgn) return InvalidateRect(hwnd, nullptr, erase);
  const gdi::Region* region = gdi::RegionOf(rgn);
  // RegionOf gives null for a handle that is not a region.
  if (!IsWindow(hwnd) || !region) return FALSE;
  if (!user::IsShown(hwnd)) return TRUE;
  gdi::Region area = ClientArea(hwnd);
  area.Intersect(*region);
  AddToUpdate(hwnd, area, erase != FALSE);
  return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
  if (!IsWindow(hwnd)) return FALSE;
  if (!rect) {
    user::ForgetPaintState(hwnd);
    return TRUE;
  }
  user::Window& window = user::Of(hwnd);
  window.update.Subtract(*rect);
  // The erase request is dropped only once no update area remains.
  if (window.update.Empty()) window.erase = false;
  return TRUE;
}

BOOL ValidateRgn(HWND hwnd, HRGN rgn) {
  if (!rgn) return ValidateRect(hwnd, nullptr);
  const gdi::Region* region = gdi::RegionOf(rgn);
  if (!IsWindow(hwnd) || !region) return FALSE;
  user::Window& window = user::Of(hwnd);
  window.update.Subtract(*region);
  if (window.update.Empty()) window.erase = false;
  return TRUE;
}

// The bounds are written even when the update region is empty. With `erase`, the flag is cleared
// before WM_ERASEBKGND is sent, so the later BeginPaint does not erase a second time.
BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase) {
  if (!IsWindow(hwnd)) return FALSE;
  user::Window& window = user::Of(hwnd);
  RECT bounds = window.update.Bounds();
  if (rect) *rect = bounds;
  if (window.update.Empty()) return FALSE;
  if (erase && window.erase) {
    window.erase = false;
    HDC dc = GetDC(hwnd);
    SendMessage(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    ReleaseDC(hwnd, dc);
  }
  return TRUE;
}

// The third argument is ignored. The update region is copied through a temporary handle, and the
// result is CombineRgn's region kind.
int GetUpdateRgn(HWND hwnd, HRGN rgn, BOOL) {
  if (!IsWindow(hwnd) || !gdi::RegionOf(rgn)) return RGN_ERROR;
  HRGN copy = gdi::CreateRegionHandle(user::Of(hwnd).update);
  int kind = CombineRgn(rgn, copy, copy, RGN_COPY);
  DeleteObject(copy);
  return kind;
}

BOOL UpdateWindow(HWND hwnd) {
  if (!IsWindow(hwnd)) return FALSE;
  // Sends WM_PAINT directly, bypassing the queue, and only when a shown window has something to
  // paint.
  if (!user::Of(hwnd).update.Empty() && user::IsShown(hwnd)) SendMessage(hwnd, WM_PAINT, 0, 0);
  return TRUE;
}

BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN rgn, UINT flags) {
  if (hwnd && !IsWindow(hwnd)) return FALSE;
  HWND target = hwnd ? hwnd : user::Desktop();
  std::vector<HWND> windows{target};
  if (flags & RDW_ALLCHILDREN) user::CollectWindows(target, windows);
  if (flags & RDW_INVALIDATE) {
    // For the desktop, `rect` is taken in screen coordinates and `rgn` is not used.
    if (target == user::Desktop()) {
      user::InvalidateScreenRect(rect ? *rect : user::ScreenRect());
    } else if (rgn) {
      InvalidateRgn(target, rgn, (flags & RDW_ERASE) != 0);
    } else {
      InvalidateRect(target, rect, (flags & RDW_ERASE) != 0);
    }
    // Each collected window after the first gets its whole client area invalidated.
    if (flags & RDW_ALLCHILDREN)
      for (size_t i = 1; i < windows.size(); ++i) InvalidateRect(windows[i], nullptr, (flags & RDW_ERASE) != 0);
  }
  // Either flag paints synchronously. IsWindow is checked again because an earlier paint handler
  // may have destroyed a later window.
  if (flags & (RDW_UPDATENOW | RDW_ERASENOW))
    for (HWND w : windows)
      if (IsWindow(w)) UpdateWindow(w);
  return TRUE;
}

// ---- Painting ----

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
  if (!IsWindow(hwnd) || !ps) return nullptr;
  *ps = PAINTSTRUCT{};
  user::Window& window = user::Of(hwnd);
  // DispatchMessage compares this count to tell whether the handler called BeginPaint.
  ++window.beginPaints;
  gdi::Region update = window.update;
  const bool erase = window.erase;
  // The state is cleared before any message is sent, so an invalidation made during painting waits
  // for the next WM_PAINT.
  user::ForgetPaintState(hwnd);
  DrawFrame(hwnd);

  POINT origin = user::ClientOriginOnScreen(hwnd);
  gdi::Region updateOnScreen = update;
  updateOnScreen.Offset(origin.x, origin.y);
  const RECT updateBounds = updateOnScreen.Bounds();
  // The update's screen bounds limit the visible-region work. The clip is the visible client area
  // cut to the update region, so drawing elsewhere is dropped.
  gdi::Region clip = user::VisibleClientRegion(hwnd, true, &updateBounds);
  clip.Intersect(updateOnScreen);
  HDC dc = gdi::CreateSurfaceDC(&user::Screen(), origin, clip);
  ps->hdc = dc;
  RECT bounds = update.Bounds();
  RECT client{};
  GetClientRect(hwnd, &client);
  // rcPaint is the update's bounding box, in client coordinates, cut to the client rectangle.
  IntersectRect(&ps->rcPaint, &bounds, &client);
  // fErase stays TRUE when the handler returned 0, meaning it did not erase the background.
  if (erase) ps->fErase = SendMessage(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) == 0;
  return dc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* ps) {
  // Deletes the DC that BeginPaint made; the window argument is unused.
  if (!ps || !ps->hdc) return FALSE;
  DeleteDC(ps->hdc);
  return TRUE;
}

HDC GetDC(HWND hwnd) {
  // The screen surface must exist before Screen() is used.
  user::EnsureScreen();
  // A null window gets a DC on the whole screen, which no window clips.
  if (!hwnd) return gdi::CreateSurfaceDC(&user::Screen(), POINT{0, 0}, gdi::Region(user::ScreenRect()));
  if (!IsWindow(hwnd)) return nullptr;
  // The origin is the client top-left; the clip is the visible client area minus shown children.
  return gdi::CreateSurfaceDC(&user::Screen(), user::ClientOriginOnScreen(hwnd), user::VisibleClientRegion(hwnd));
}

HDC GetWindowDC(HWND hwnd) {
  if (!hwnd) return GetDC(nullptr);
  if (!IsWindow(hwnd)) return nullptr;
  // Unlike GetDC, this clip includes the frame, and the origin is the window's top-left.
  gdi::Region clip = user::VisibleWindowRegion(hwnd);
  for (HWND child : user::Of(hwnd).children) SubtractWindow(clip, child);
  return gdi::CreateSurfaceDC(&user::Screen(), user::WindowOriginOnScreen(hwnd), clip);
}

// Returns 1 only when a DC was given and DeleteDC succeeded.
int ReleaseDC(HWND, HDC hdc) { return hdc && DeleteDC(hdc) ? 1 : 0; }
