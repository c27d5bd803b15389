/*
 * Implements the Region rectangle-set operations and the HRGN functions over them. Union and
 * Subtract are built on AppendDifference, which splits one rectangle around another, so results
 * stay disjoint. Intersect pairs every rectangle of both sides, and Xor and SameAs are put
 * together from Subtract and Union. Each editing operation except Offset ends with Coalesce. The
 * HRGN functions find a RegionObject by handle, refuse anything that is not a live region, and
 * report the result's kind through RegionKind.
 */
#include "platform/gdi/region.h"

#include <algorithm>
#include <memory>

#include "platform/gdi/objects.h"

namespace gdi {

bool RectEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

RECT RectIntersection(const RECT& a, const RECT& b) {
  // Overlap is the larger near edges and the smaller far edges; {0,0,10,10} and {5,5,20,20} give
  // {5,5,10,10}, while {0,0,5,5} and {5,0,9,5} give left == right, which is empty.
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
         std::min(a.bottom, b.bottom)};
  // Every empty overlap is returned as all zeros, so callers never see inverted edges.
  if (RectEmpty(r)) return RECT{0, 0, 0, 0};
  return r;
}

namespace {

// Appends the parts of a that lie outside b (at most four disjoint rectangles).
void AppendDifference(const RECT& a, const RECT& b, std::vector<RECT>& out) {
  const RECT overlap = RectIntersection(a, b);
  if (RectEmpty(overlap)) {
    out.push_back(a);
    return;
  }
  // Top and bottom bands take a's full width; left and right pieces take only the overlap's rows,
  // so the pieces never overlap. {0,0,10,10} minus {3,3,6,6} gives {0,0,10,3}, {0,6,10,10},
  // {0,3,3,6} and {6,3,10,6}.
  if (a.top < overlap.top) out.push_back(RECT{a.left, a.top, a.right, overlap.top});
  if (overlap.bottom < a.bottom) out.push_back(RECT{a.left, overlap.bottom, a.right, a.bottom});
  if (a.left < overlap.left) out.push_back(RECT{a.left, overlap.top, overlap.left, overlap.bottom});
  if (overlap.right < a.right)
    out.push_back(RECT{overlap.right, overlap.top, a.right, overlap.bottom});
}

// Joins neighbours that together form one rectangle, so repeated edits of a window's update
// region do not pile up slivers.
void Coalesce(std::vector<RECT>& rects) {
  bool merged = true;
  // Each merge restarts the scan, because growing rects[i] and erasing rects[j] can make pairs
  // already checked mergeable. It stops after a full pass with no merge.
  while (merged) {
    merged = false;
    for (std::size_t i = 0; i < rects.size() && !merged; ++i) {
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        RECT& a = rects[i];
        const RECT& b = rects[j];
        // Only exactly matching edges merge, so the merged box holds exactly the pixels of both
        // and disjointness is kept; {0,0,5,4} and {5,0,9,4} become {0,0,9,4}.
        const bool sideBySide = a.top == b.top && a.bottom == b.bottom &&
                                (a.right == b.left || b.right == a.left);
        const bool stacked = a.left == b.left && a.right == b.right &&
                             (a.bottom == b.top || b.bottom == a.top);
        if (sideBySide || stacked) {
          a = RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                   std::max(a.bottom, b.bottom)};
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
          break;
        }
      }
    }
  }
}

}  // namespace

Region::Region(const RECT& r) { Set(r); }

void Region::Set(const RECT& r) {
  rects_.clear();
  // An empty rectangle is not stored, which keeps the rule that the region holds no empty
  // rectangles.
  if (!RectEmpty(r)) rects_.push_back(r);
}

RECT Region::Bounds() const {
  if (rects_.empty()) return RECT{0, 0, 0, 0};
  // Starts from a real rectangle, not zeros, so a region away from the origin does not stretch to
  // take in (0,0).
  RECT b = rects_.front();
  for (const RECT& r : rects_) {
    b.left = std::min(b.left, r.left);
    b.top = std::min(b.top, r.top);
    b.right = std::max(b.right, r.right);
    b.bottom = std::max(b.bottom, r.bottom);
  }
  return b;
}

bool Region::Contains(LONG x, LONG y) const {
  for (const RECT& r : rects_) {
    // Half-open test: a point on the right or bottom edge is outside.
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
  }
  return false;
}

bool Region::Intersects(const RECT& r) const {
  for (const RECT& own : rects_) {
    if (!RectEmpty(RectIntersection(own, r))) return true;
  }
  return false;
}

bool Region::SameAs(const Region& other) const {
  // Compares pixel sets, not decompositions: each side minus the other must leave nothing.
  Region a = *this;
  a.Subtract(other);
  if (!a.Empty()) return false;
  Region b = other;
  b.Subtract(*this);
  return b.Empty();
}

void Region::Union(const RECT& r) { Union(Region(r)); }

void Region::Union(const Region& other) {
  // Each incoming rectangle is cut by every rectangle already held, and only its uncovered pieces
  // are appended. Pieces appended for earlier rectangles of other are held by then, so later ones
  // are cut by them too.
  for (const RECT& add : other.rects_) {
    std::vector<RECT> pieces{add};
    for (const RECT& have : rects_) {
      std::vector<RECT> next;
      for (const RECT& p : pieces) AppendDifference(p, have, next);
      pieces.swap(next);
      // The rectangle is already fully covered, so further cutting is pointless.
      if (pieces.empty()) break;
    }
    rects_.insert(rects_.end(), pieces.begin(), pieces.end());
  }
  Coalesce(rects_);
}

void Region::Intersect(const RECT& r) { Intersect(Region(r)); }

void Region::Intersect(const Region& other) {
  std::vector<RECT> out;
  // Overlaps of two disjoint sets are themselves disjoint, so no further cutting is needed.
  for (const RECT& a : rects_) {
    for (const RECT& b : other.rects_) {
      const RECT i = RectIntersection(a, b);
      if (!RectEmpty(i)) out.push_back(i);
    }
  }
  rects_.swap(out);
  Coalesce(rects_);
}

void Region::Subtract(const RECT& r) { Subtract(Region(r)); }

void Region::Subtract(const Region& other) {
  // Each cut splits every held rectangle into the parts outside it. Once nothing is left, later
  // cuts cannot change the result.
  for (const RECT& cut : other.rects_) {
    std::vector<RECT> next;
    for (const RECT& have : rects_) AppendDifference(have, cut, next);
    rects_.swap(next);
    if (rects_.empty()) break;
  }
  Coalesce(rects_);
}

void Region::Xor(const Region& other) {
  // The result is (this minus other) plus (other minus this). onlyOther is taken first because
  // Subtract changes *this.
  Region onlyOther = other;
  onlyOther.Subtract(*this);
  Subtract(other);
  Union(onlyOther);
}

void Region::Offset(LONG dx, LONG dy) {
  // A shift keeps the shape, so the rectangles stay disjoint and need no coalescing.
  for (RECT& r : rects_) {
    r.left += dx;
    r.right += dx;
    r.top += dy;
    r.bottom += dy;
  }
}

int RegionKind(const Region& region) {
  if (region.Empty()) return NULLREGION;
  // The kind counts stored rectangles: one is simple, more is complex.
  return region.Rects().size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

const Region* RegionOf(HRGN rgn) {
  // LookupAs gives null both for dead handles and for live objects of another kind.
  const RegionObject* o = LookupAs<RegionObject>(rgn);
  return o != nullptr ? &o->region : nullptr;
}

HRGN CreateRegionHandle(const Region& region) {
  auto o = std::make_unique<RegionObject>();
  o->region = region;
  return static_cast<HRGN>(RegisterObject(std::move(o)));
}

}  // namespace gdi

using gdi::LookupAs;
using gdi::RegionObject;

// Corners are sorted, so (3,8,1,2) gives {1,2,3,8}. Equal corners give an empty region, not a
// failure.
HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  // The phone accepts corners in either order.
  RECT r{std::min(left, right), std::min(top, bottom), std::max(left, right),
         std::max(top, bottom)};
  return gdi::CreateRegionHandle(gdi::Region(r));
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
  if (rect == nullptr) return nullptr;
  return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

int CombineRgn(HRGN dest, HRGN a, HRGN b, int mode) {
  RegionObject* d = LookupAs<RegionObject>(dest);
  const RegionObject* ra = LookupAs<RegionObject>(a);
  if (d == nullptr || ra == nullptr) return RGN_ERROR;
  // RGN_COPY needs only a, so b is not looked up and may be any value.
  if (mode == RGN_COPY) {
    d->region = ra->region;
    return gdi::RegionKind(d->region);
  }
  const RegionObject* rb = LookupAs<RegionObject>(b);
  if (rb == nullptr) return RGN_ERROR;
  // The result is built in a copy and stored only on success. An unknown mode therefore leaves
  // dest unchanged, and dest may be a or b without an operand changing mid-operation.
  gdi::Region result = ra->region;
  switch (mode) {
    case RGN_AND: result.Intersect(rb->region); break;
    case RGN_OR: result.Union(rb->region); break;
    case RGN_XOR: result.Xor(rb->region); break;
    case RGN_DIFF: result.Subtract(rb->region); break;
    default: return RGN_ERROR;
  }
  d->region = std::move(result);
  return gdi::RegionKind(d->region);
}

int GetRgnBox(HRGN rgn, RECT* rect) {
  const RegionObject* o = LookupAs<RegionObject>(rgn);
  // On error *rect is left untouched.
  if (o == nullptr || rect == nullptr) return RGN_ERROR;
  *rect = o->region.Bounds();
  return gdi::RegionKind(o->region);
}

int OffsetRgn(HRGN rgn, int dx, int dy) {
  RegionObject* o = LookupAs<RegionObject>(rgn);
  if (o == nullptr) return RGN_ERROR;
  o->region.Offset(dx, dy);
  return gdi::RegionKind(o->region);
}

BOOL PtInRegion(HRGN rgn, int x, int y) {
  const RegionObject* o = LookupAs<RegionObject>(rgn);
  // A bad handle answers FALSE, the same as a point outside.
  return o != nullptr && o->region.Contains(x, y) ? TRUE : FALSE;
}

BOOL RectInRegion(HRGN rgn, const RECT* rect) {
  const RegionObject* o = LookupAs<RegionObject>(rgn);
  return o != nullptr && rect != nullptr && o->region.Intersects(*rect) ? TRUE : FALSE;
}

BOOL SetRectRgn(HRGN rgn, int left, int top, int right, int bottom) {
  RegionObject* o = LookupAs<RegionObject>(rgn);
  if (o == nullptr) return FALSE;
  // Corners are sorted as in CreateRectRgn. The region is replaced wholesale, whatever shape it
  // had.
  o->region.Set(RECT{std::min(left, right), std::min(top, bottom), std::max(left, right),
                     std::max(top, bottom)});
  return TRUE;
}

BOOL EqualRgn(HRGN a, HRGN b) {
  const RegionObject* ra = LookupAs<RegionObject>(a);
  const RegionObject* rb = LookupAs<RegionObject>(b);
  // FALSE when either handle is not a live region, even if both are bad.
  return ra != nullptr && rb != nullptr && ra->region.SameAs(rb->region) ? TRUE : FALSE;
}
