// Rectangles, lines and single pixels.
#include <cstdlib>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi.h"

namespace gdi {
namespace {

// Plots pen pixels: a square of the pen's width centred on each point of the line.
class PenPlotter {
 public:
  PenPlotter(DeviceContext& dc, const PenObject& pen)
      : dc_(dc), visible_(dc.Visible()), pen_(pen), target_(dc.Target()) {}

  // Bresenham from a towards b, b itself excluded.
  void Line(POINT a, POINT b) {
    if (target_ == nullptr || pen_.style == PS_NULL) return;
    const LONG dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
    const LONG sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
    LONG err = dx + dy;
    LONG x = a.x, y = a.y;
    while (x != b.x || y != b.y) {
      Dot(x, y);
      const LONG e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        x += sx;
      }
      if (e2 <= dx) {
        err += dx;
        y += sy;
      }
    }
  }

 private:
  void Dot(LONG x, LONG y) {
    // Dashes: 6 pixels drawn, 3 skipped, counted along the whole figure.
    const bool on = pen_.style != PS_DASH || (step_ % 9) < 6;
    ++step_;
    if (!on) return;
    const int w = pen_.width;
    const RECT r{x - w / 2, y - w / 2, x - w / 2 + w, y - w / 2 + w};
    if (w == 1) {
      if (visible_.Contains(x, y)) target_->Put(x + dc_.origin.x, y + dc_.origin.y, pen_.color);
    } else {
      FillVisible(dc_, visible_, r, pen_.color);
    }
  }

  DeviceContext& dc_;
  Region visible_;
  const PenObject& pen_;
  PixelBuffer* target_;
  long step_ = 0;
};

}  // namespace
}  // namespace gdi

using gdi::DeviceContext;
using gdi::LookupDC;

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  DeviceContext* dc = LookupDC(hdc);
  const auto* b = gdi::LookupAs<gdi::BrushObject>(brush);
  if (dc == nullptr || b == nullptr || rect == nullptr) return 0;
  if (!b->hollow) gdi::FillVisible(*dc, dc->Visible(), *rect, b->color);
  return 1;
}

int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  DeviceContext* dc = LookupDC(hdc);
  const auto* b = gdi::LookupAs<gdi::BrushObject>(brush);
  if (dc == nullptr || b == nullptr || rect == nullptr) return 0;
  const RECT& r = *rect;
  if (gdi::RectEmpty(r)) return 1;
  if (b->hollow) return 1;
  gdi::Region frame(r);
  frame.Subtract(RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1});
  frame.Intersect(dc->Visible());
  gdi::FillVisible(*dc, frame, r, b->color);
  return 1;
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
  DeviceContext* dc = LookupDC(hdc);
  if (dc == nullptr) return FALSE;
  const RECT r = gdi::NormalizedRect(left, top, right, bottom);
  const gdi::Region visible = dc->Visible();
  const gdi::PenObject& pen = *dc->pen;
  if (pen.style == PS_NULL) {
    // Without an outline the filled area is one pixel narrower and shorter.
    if (!dc->brush->hollow)
      gdi::FillVisible(*dc, visible, RECT{r.left, r.top, r.right - 1, r.bottom - 1},
                       dc->brush->color);
    return TRUE;
  }
  // The outline lies inside the rectangle, pen width thick; the brush fills the rest.
  const int w = pen.width;
  const RECT inner{r.left + w, r.top + w, r.right - w, r.bottom - w};
  if (!dc->brush->hollow && !gdi::RectEmpty(inner))
    gdi::FillVisible(*dc, visible, inner, dc->brush->color);
  if (pen.style == PS_SOLID) {
    gdi::Region outline(r);
    if (!gdi::RectEmpty(inner)) outline.Subtract(inner);
    outline.Intersect(visible);
    gdi::FillVisible(*dc, outline, r, pen.color);
  } else {
    const POINT corners[5] = {{r.left, r.top},
                              {r.right - 1, r.top},
                              {r.right - 1, r.bottom - 1},
                              {r.left, r.bottom - 1},
                              {r.left, r.top}};
    Polyline(hdc, corners, 5);
    SetPixel(hdc, r.left, r.top, pen.color);
  }
  return TRUE;
}

BOOL MoveToEx(HDC hdc, int x, int y, POINT* previous) {
  DeviceContext* dc = LookupDC(hdc);
  if (dc == nullptr) return FALSE;
  if (previous != nullptr) *previous = dc->position;
  dc->position = POINT{x, y};
  return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y) {
  DeviceContext* dc = LookupDC(hdc);
  if (dc == nullptr) return FALSE;
  gdi::PenPlotter plot(*dc, *dc->pen);
  plot.Line(dc->position, POINT{x, y});
  dc->position = POINT{x, y};
  return TRUE;
}

BOOL Polyline(HDC hdc, const POINT* points, int count) {
  DeviceContext* dc = LookupDC(hdc);
  if (dc == nullptr || points == nullptr || count < 2) return FALSE;
  gdi::PenPlotter plot(*dc, *dc->pen);
  for (int i = 1; i < count; ++i) plot.Line(points[i - 1], points[i]);
  return TRUE;
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color) {
  DeviceContext* dc = LookupDC(hdc);
  if (dc == nullptr) return CLR_INVALID;
  gdi::PixelBuffer* target = dc->Target();
  if (target == nullptr || !dc->Visible().Contains(x, y)) return CLR_INVALID;
  target->Put(x + dc->origin.x, y + dc->origin.y, color & 0xFFFFFF);
  return color & 0xFFFFFF;
}

COLORREF GetPixel(HDC hdc, int x, int y) {
  DeviceContext* dc = LookupDC(hdc);
  if (dc == nullptr) return CLR_INVALID;
  const gdi::PixelBuffer* target = dc->Target();
  if (target == nullptr || !dc->Visible().Contains(x, y)) return CLR_INVALID;
  return target->Get(x + dc->origin.x, y + dc->origin.y);
}
