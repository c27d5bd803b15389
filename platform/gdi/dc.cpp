// Device contexts: creation, selection of objects, text state and clipping.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/surface.h"

namespace gdi {

// Each Reselect to null drops the matching object's selection count. That is what lets those
// objects be deleted once the context is gone.
DeviceContext::~DeviceContext() {
  Reselect(pen, static_cast<PenObject*>(nullptr));
  Reselect(brush, static_cast<BrushObject*>(nullptr));
  Reselect(font, static_cast<FontObject*>(nullptr));
  Reselect(bitmap, static_cast<BitmapObject*>(nullptr));
}

// A surface takes precedence over a selected bitmap. An empty buffer is reported as null, so
// callers need only one test before drawing.
PixelBuffer* DeviceContext::Target() {
  PixelBuffer* p = surface != nullptr ? &surface->Pixels()
                   : bitmap != nullptr ? &bitmap->pixels
                                       : nullptr;
  return p != nullptr && !p->Empty() ? p : nullptr;
}

// Forwards to the non-const overload, which only reads the members.
const PixelBuffer* DeviceContext::Target() const {
  return const_cast<DeviceContext*>(this)->Target();
}

// The target's full area, in context coordinates: target pixel (0, 0) sits at (-origin.x,
// -origin.y). With origin (10, 20) on a 100 x 50 target this is (-10, -20, 90, 30) before the
// limit and clip cut it. Without a target the region is empty, so every drawing call that uses it
// touches nothing.
Region DeviceContext::Visible() const {
  const PixelBuffer* target = Target();
  if (target == nullptr) return Region();
  Region visible(RECT{-origin.x, -origin.y, target->Width() - origin.x,
                      target->Height() - origin.y});
  if (limited) visible.Intersect(limit);
  if (clipped) visible.Intersect(clip);
  return visible;
}

DeviceContext* LookupDC(HDC hdc) { return LookupAs<DeviceContext>(hdc); }

// r and visible are in context coordinates; each written pixel is shifted by origin into the
// target. Pixels are three bytes stored blue, green, red, which is why the colour is split in that
// order.
void FillVisible(DeviceContext& dc, const Region& visible, const RECT& r, COLORREF c) {
  PixelBuffer* target = dc.Target();
  if (target == nullptr || RectEmpty(r)) return;
  const BYTE b = GetBValue(c), g = GetGValue(c), red = GetRValue(c);
  for (const RECT& v : visible.Rects()) {
    const RECT part = RectIntersection(v, r);
    if (RectEmpty(part)) continue;
    for (LONG y = part.top; y < part.bottom; ++y) {
      BYTE* p = target->Row(y + dc.origin.y) + (part.left + dc.origin.x) * 3;
      for (LONG x = part.left; x < part.right; ++x, p += 3) {
        p[0] = b;
        p[1] = g;
        p[2] = red;
      }
    }
  }
}

// For example, corners (10, 5, 2, 8) become (2, 5, 10, 8).
RECT NormalizedRect(int left, int top, int right, int bottom) {
  return RECT{std::min(left, right), std::min(top, bottom), std::max(left, right),
              std::max(top, bottom)};
}

namespace {

// Every context starts with the default pen, brush and font selected. Drawing code can therefore
// dereference pen and brush without testing them. The bitmap slot stays null here.
std::unique_ptr<DeviceContext> NewContext() {
  auto dc = std::make_unique<DeviceContext>();
  Reselect(dc->pen, DefaultPen());
  Reselect(dc->brush, DefaultBrush());
  Reselect(dc->font, DefaultFont());
  return dc;
}

}  // namespace

// clip arrives in surface coordinates and is shifted into context coordinates. With origin (5, 5),
// a clip (5, 5, 50, 50) becomes the limit (0, 0, 45, 45).
HDC CreateSurfaceDC(Surface* surface, POINT origin, const Region& clip) {
  if (surface == nullptr) return nullptr;
  auto dc = NewContext();
  dc->surface = surface;
  dc->origin = origin;
  dc->limited = true;
  dc->limit = clip;
  dc->limit.Offset(-origin.x, -origin.y);
  return static_cast<HDC>(RegisterObject(std::move(dc)));
}

// Only contexts made for a surface are accepted. It re-bases the window limit the same way
// creation does and leaves the program's own clip as it is.
BOOL SetSurfaceDCClip(HDC hdc, POINT origin, const Region& clip) {
  DeviceContext* dc = LookupDC(hdc);
  if (dc == nullptr || dc->surface == nullptr) return FALSE;
  dc->origin = origin;
  dc->limit = clip;
  dc->limit.Offset(-origin.x, -origin.y);
  return TRUE;
}

}  // namespace gdi

using gdi::DeviceContext;
using gdi::LookupDC;

// The argument is ignored. The context starts on the shared default bitmap, so it has pixels
// before the program selects one.
HDC CreateCompatibleDC(HDC) {
  auto dc = gdi::NewContext();
  gdi::Reselect(dc->bitmap, gdi::DefaultBitmap());
  return static_cast<HDC>(gdi::RegisterObject(std::move(dc)));
}

BOOL DeleteDC(HDC hdc) {
  if (LookupDC(hdc) == nullptr) return FALSE;
  // The context's destructor releases its selections, so they become deletable.
  return gdi::DestroyObject(hdc) ? TRUE : FALSE;
}

// Returns the handle previously in the same slot, or null when either handle is unknown. A region
// is not stored as a selection: its clip result (a region kind or RGN_ERROR) comes back cast to a
// handle. Contexts cannot be selected.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
  DeviceContext* dc = LookupDC(hdc);
  gdi::GdiObject* o = gdi::LookupObject(object);
  if (dc == nullptr || o == nullptr) return nullptr;
  switch (o->kind) {
    case gdi::ObjectKind::Pen: {
      HGDIOBJ previous = dc->pen != nullptr ? gdi::HandleOf(dc->pen) : nullptr;
      gdi::Reselect(dc->pen, static_cast<gdi::PenObject*>(o));
      return previous;
    }
    case gdi::ObjectKind::Brush: {
      HGDIOBJ previous = dc->brush != nullptr ? gdi::HandleOf(dc->brush) : nullptr;
      gdi::Reselect(dc->brush, static_cast<gdi::BrushObject*>(o));
      return previous;
    }
    case gdi::ObjectKind::Font: {
      HGDIOBJ previous = dc->font != nullptr ? gdi::HandleOf(dc->font) : nullptr;
      gdi::Reselect(dc->font, static_cast<gdi::FontObject*>(o));
      return previous;
    }
    case gdi::ObjectKind::Bitmap: {
      auto* bitmap = static_cast<gdi::BitmapObject*>(o);
      if (dc->surface != nullptr) return nullptr;  // window contexts draw on the screen only
      // A bitmap lives in one context at a time (the shared 1 x 1 default excepted).
      if (bitmap != dc->bitmap && !bitmap->stock && bitmap->selections > 0) return nullptr;
      HGDIOBJ previous = dc->bitmap != nullptr ? gdi::HandleOf(dc->bitmap) : nullptr;
      gdi::Reselect(dc->bitmap, bitmap);
      return previous;
    }
    case gdi::ObjectKind::Region:
      return reinterpret_cast<HGDIOBJ>(
          static_cast<std::intptr_t>(SelectClipRgn(hdc, static_cast<HRGN>(object))));
    case gdi::ObjectKind::DC: return nullptr;
  }
  return nullptr;
}

// The colour is stored unchecked. The previous colour is returned, or CLR_INVALID for an unknown
// context.
COLORREF SetTextColor(HDC hdc, COLORREF color) {
  DeviceContext* dc = LookupDC(hdc);
  if (dc == nullptr) return CLR_INVALID;
  return std::exchange(dc->textColor, color);
}

COLORREF GetTextColor(HDC hdc) {
  DeviceContext* dc = LookupDC(hdc);
  return dc == nullptr ? CLR_INVALID : dc->textColor;
}

COLORREF SetBkColor(HDC hdc, COLORREF color) {
  DeviceContext* dc = LookupDC(hdc);
  if (dc == nullptr) return CLR_INVALID;
  return std::exchange(dc->bkColor, color);
}

COLORREF GetBkColor(HDC hdc) {
  DeviceContext* dc = LookupDC(hdc);
  return dc == nullptr ? CLR_INVALID : dc->bkColor;
}

// Only TRANSPARENT and OPAQUE are accepted; otherwise 0 is returned and the mode is unchanged.
int SetBkMode(HDC hdc, int mode) {
  DeviceContext* dc = LookupDC(hdc);
  if (dc == nullptr || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  return std::exchange(dc->bkMode, mode);
}

int GetBkMode(HDC hdc) {
  DeviceContext* dc = LookupDC(hdc);
  return dc == nullptr ? 0 : dc->bkMode;
}

// A null region removes the program's clip; otherwise the region is copied into the context. The
// result describes the whole visible region, which also includes the target area and the window
// limit.
int SelectClipRgn(HDC hdc, HRGN rgn) {
  DeviceContext* dc = LookupDC(hdc);
  if (dc == nullptr) return RGN_ERROR;
  if (rgn == nullptr) {
    dc->clipped = false;
    dc->clip.Clear();
  } else {
    const gdi::Region* r = gdi::RegionOf(rgn);
    if (r == nullptr) return RGN_ERROR;
    dc->clipped = true;
    dc->clip = *r;
  }
  return gdi::RegionKind(dc->Visible());
}

// With no clip yet, the clip becomes the rectangle itself. The target area and window limit still
// apply through Visible.
int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
  DeviceContext* dc = LookupDC(hdc);
  if (dc == nullptr) return RGN_ERROR;
  const RECT r = gdi::NormalizedRect(left, top, right, bottom);
  if (!dc->clipped) {
    dc->clipped = true;
    dc->clip.Set(r);
  } else {
    dc->clip.Intersect(r);
  }
  return gdi::RegionKind(dc->Visible());
}

int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom) {
  DeviceContext* dc = LookupDC(hdc);
  if (dc == nullptr) return RGN_ERROR;
  if (!dc->clipped) {
    // Start from everything the context can reach, then cut.
    dc->clip = dc->Visible();
    dc->clipped = true;
  }
  dc->clip.Subtract(gdi::NormalizedRect(left, top, right, bottom));
  return gdi::RegionKind(dc->Visible());
}

// Reports the bounds of everything drawing may touch, not just the program's clip.
int GetClipBox(HDC hdc, RECT* rect) {
  DeviceContext* dc = LookupDC(hdc);
  if (dc == nullptr || rect == nullptr) return RGN_ERROR;
  const gdi::Region visible = dc->Visible();
  *rect = visible.Bounds();
  return gdi::RegionKind(visible);
}
