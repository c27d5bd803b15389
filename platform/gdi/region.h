// Regions: sets of pixels described by rectangles, and the HRGN handle API over them.
//
// `gdi::Region` is a value type that the window manager uses directly for update regions, window
// shapes and clipping; HRGN handles (CreateRectRgn, CombineRgn, ...) wrap one Region each so the
// program's code can build shapes the phone way. Every RECT is half-open: right and bottom are
// outside, so an empty rectangle (right <= left or bottom <= top) contributes nothing.
#pragma once

#include <vector>

#include "platform/core/types.h"

namespace gdi {

// A set of pixels held as non-overlapping rectangles. All operations keep the rectangles disjoint
// and drop empty ones, so Rects() can be walked to draw each pixel exactly once.
class Region {
 public:
  Region() = default;
  explicit Region(const RECT& r);  // the pixels of r (nothing when r is empty)

  bool Empty() const { return rects_.empty(); }
  const std::vector<RECT>& Rects() const { return rects_; }
  // The smallest rectangle holding every pixel; {0,0,0,0} when empty.
  RECT Bounds() const;
  bool Contains(LONG x, LONG y) const;
  // TRUE when some pixel of r is in the region.
  bool Intersects(const RECT& r) const;
  // Same pixel sets (the rectangle decomposition may differ).
  bool SameAs(const Region& other) const;

  void Clear() { rects_.clear(); }
  void Set(const RECT& r);
  void Union(const Region& other);
  void Union(const RECT& r);
  void Intersect(const Region& other);
  void Intersect(const RECT& r);
  void Subtract(const Region& other);
  void Subtract(const RECT& r);
  void Xor(const Region& other);
  void Offset(LONG dx, LONG dy);

 private:
  std::vector<RECT> rects_;
};

// Rectangle helpers shared by the drawing code and the window manager.
bool RectEmpty(const RECT& r);
RECT RectIntersection(const RECT& a, const RECT& b);  // empty result when they do not meet

}  // namespace gdi

// ---- HRGN API ------------------------------------------------------------------------------

// Results of the region functions: what the resulting region looks like.
constexpr int RGN_ERROR = 0;      // bad handle or mode (the phone calls it ERROR)
constexpr int NULLREGION = 1;     // no pixels
constexpr int SIMPLEREGION = 2;   // one rectangle
constexpr int COMPLEXREGION = 3;  // more than one rectangle

// CombineRgn modes.
constexpr int RGN_AND = 1;
constexpr int RGN_OR = 2;
constexpr int RGN_XOR = 3;
constexpr int RGN_DIFF = 4;
constexpr int RGN_COPY = 5;

// A new rectangular region; free it with DeleteObject.
HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT* rect);
// dest = a <mode> b (RGN_COPY uses only a). dest may be a or b. Returns the kind of the result,
// RGN_ERROR when a handle is not a region or the mode is unknown (dest unchanged).
int CombineRgn(HRGN dest, HRGN a, HRGN b, int mode);
// Bounding box of the region into *rect; returns its kind (RGN_ERROR for a bad handle).
int GetRgnBox(HRGN rgn, RECT* rect);
int OffsetRgn(HRGN rgn, int dx, int dy);
BOOL PtInRegion(HRGN rgn, int x, int y);
BOOL RectInRegion(HRGN rgn, const RECT* rect);
BOOL SetRectRgn(HRGN rgn, int left, int top, int right, int bottom);
BOOL EqualRgn(HRGN a, HRGN b);

namespace gdi {
// The Region behind an HRGN; null when the handle is not a live region.
const Region* RegionOf(HRGN rgn);
// A new HRGN holding a copy of `region` (free it with DeleteObject).
HRGN CreateRegionHandle(const Region& region);
// Kind of a region as the HRGN functions report it.
int RegionKind(const Region& region);
}  // namespace gdi
