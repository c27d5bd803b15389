// Rectangles, lines and single pixels.
#include <algorithm>
#include <cstdlib>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi.h"

namespace gdi {
namespace {

// Plots pen pixels: a square of the pen's width centred on each point of the line.
class PenPlotter {
 public:
  // The visible region and target are taken once, at construction. step_ keeps counting across
  // Line calls, so the dash pattern carries over from one segment to the next while the same
  // plotter is used.
  PenPlotter(DeviceContext& dc, const PenObject& pen)
      : dc_(dc), visible_(dc.Visible()), pen_(pen), target_(dc.Target()) {}

  // From a towards b, b itself excluded. One pixel per step along the longer axis; the other
  // coordinate is the exact line rounded to the nearest pixel. Only the steps that can reach
  // the visible area are walked, so a far-off end point (a curve shooting off to infinity) costs
  // no more than a short line.
  void Line(POINT a, POINT b) {
    // 64-bit differences and step counts, so end points at the extremes of LONG cannot overflow.
    const long long dx = static_cast<long long>(b.x) - a.x, dy = static_cast<long long>(b.y) - a.y;
    const long long steps = std::max(std::llabs(dx), std::llabs(dy));
    // Nothing is drawn, but step_ still advances so later segments keep their dash phase.
    if (target_ == nullptr || pen_.style == PS_NULL || steps == 0 || visible_.Empty()) {
      step_ += steps;
      return;
    }
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const long long majorStart = xMajor ? a.x : a.y, minorStart = xMajor ? a.y : a.x;
    const long long majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const long long minorDelta = xMajor ? dy : dx;
    const long long minorSign = minorDelta < 0 ? -1 : 1, minorRun = std::llabs(minorDelta);
    const RECT bounds = visible_.Bounds();
    const long long reach = pen_.width;
    // The bounds are widened by the pen width so that thick dots just outside still get drawn. For
    // example, on an x-major line from x = -1000 to 1000 with bounds 0..100 and width 1: lo = -1
    // and hi = 101, so only steps 999 to 1101 of the 2000 are walked.
    const long long lo = (xMajor ? bounds.left : bounds.top) - reach;
    const long long hi = (xMajor ? bounds.right : bounds.bottom) + reach;
    long long first = 0, last = steps - 1;
    if (majorSign > 0) {
      first = std::max(first, lo - majorStart);
      last = std::min(last, hi - majorStart);
    } else {
      first = std::max(first, majorStart - hi);
      last = std::min(last, majorStart - lo);
    }
    for (long long t = first; t <= last; ++t) {
      const long long major = majorStart + majorSign * t;
      // Rounds t * minorRun / steps to the nearest integer, halves going up. With steps 4, run 1
      // and t 2: (4 + 4) / 8 = 1.
      const long long minor = minorStart + minorSign * ((2 * t * minorRun + steps) / (2 * steps));
      const long long x = xMajor ? major : minor, y = xMajor ? minor : major;
      Dot(static_cast<LONG>(x), static_cast<LONG>(y), step_ + t);
    }
    step_ += steps;
  }

 private:
  // step is the position along the whole figure, which decides the dashes. A width above 1 fills a
  // w x w square: for x = 10 and w = 3 the columns are 9..11, and for w = 4 they are 8..11.
  void Dot(LONG x, LONG y, long long step) {
    // Dashes: 6 pixels drawn, 3 skipped, counted along the whole figure.
    if (pen_.style == PS_DASH && step % 9 >= 6) return;
    const int w = pen_.width;
    if (w == 1) {
      if (visible_.Contains(x, y)) target_->Put(x + dc_.origin.x, y + dc_.origin.y, pen_.color);
    } else {
      const RECT r{x - w / 2, y - w / 2, x - w / 2 + w, y - w / 2 + w};
      FillVisible(dc_, visible_, r, pen_.color);
    }
  }

  DeviceContext& dc_;
  Region visible_;
  const PenObject& pen_;
  PixelBuffer* target_;
  long long step_ = 0;
};

}  // namespace
}  // namespace gdi

using gdi::DeviceContext;
using gdi::LookupDC;

// A hollow brush draws nothing but still reports success.
int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  DeviceContext* dc = LookupDC(hdc);
  const auto* b = gdi::LookupAs<gdi::BrushObject>(brush);
  if (dc == nullptr || b == nullptr || rect == nullptr) return 0;
  if (!b->hollow) gdi::FillVisible(*dc, dc->Visible(), *rect, b->color);
  return 1;
}

// The frame is r minus r inset by one pixel, cut to the visible area. For r (0, 0, 4, 3) the inset
// (1, 1, 3, 2) is removed, leaving a one-pixel border.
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

// The corners are sorted first. The pen and brush are dereferenced unchecked; a context always
// starts with defaults selected.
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
  // For r (0, 0, 10, 10) and w 2, the inner rectangle is (2, 2, 8, 8).
  const RECT inner{r.left + w, r.top + w, r.right - w, r.bottom - w};
  if (!dc->brush->hollow && !gdi::RectEmpty(inner))
    gdi::FillVisible(*dc, visible, inner, dc->brush->color);
  if (pen.style == PS_SOLID) {
    gdi::Region outline(r);
    if (!gdi::RectEmpty(inner)) outline.Subtract(inner);
    outline.Intersect(visible);
    gdi::FillVisible(*dc, outline, r, pen.color);
  } else {
    // RECT right and bottom are exclusive, so the corners use right - 1 and bottom - 1. Polyline
    // leaves each segment's end point undrawn.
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

// The end point is not drawn, and it becomes the new position. Each call builds a new plotter, so
// dashes start over at step 0.
BOOL LineTo(HDC hdc, int x, int y) {
  DeviceContext* dc = LookupDC(hdc);
  if (dc == nullptr) return FALSE;
  gdi::PenPlotter plot(*dc, *dc->pen);
  plot.Line(dc->position, POINT{x, y});
  dc->position = POINT{x, y};
  return TRUE;
}

// One plotter serves all segments, so dashes run on through the corners. The current position is
// not changed.
BOOL Polyline(HDC hdc, const POINT* points, int count) {
  DeviceContext* dc = LookupDC(hdc);
  if (dc == nullptr || points == nullptr || count < 2) return FALSE;
  gdi::PenPlotter plot(*dc, *dc->pen);
  for (int i = 1; i < count; ++i) plot.Line(points[i - 1], points[i]);
  return TRUE;
}

// The stored and returned colour keeps only its low 24 bits. CLR_INVALID is returned when the
// point lies outside the visible area.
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
