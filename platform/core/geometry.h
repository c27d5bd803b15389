// CPoint, CSize and CRect: the class library's geometry values over the plain POINT/SIZE/RECT
// records, plus the free rectangle functions (SetRect, PtInRect, IntersectRect, ...).
// Rectangles are half-open: right and bottom are outside. A rectangle whose right <= left or
// bottom <= top is empty; operations that produce an empty result store (0,0,0,0).
#pragma once

#include <algorithm>

#include "platform/core/types.h"

// ---- Free functions on RECT/POINT (they accept null pointers and then report failure) ----

inline BOOL SetRect(RECT* r, int left, int top, int right, int bottom) {
  // A null target is left untouched and reported with FALSE.
  if (!r) return FALSE;
  *r = RECT{left, top, right, bottom};
  return TRUE;
}
// Stores (0,0,0,0), the value IntersectRect and UnionRect also store for an empty result.
inline BOOL SetRectEmpty(RECT* r) { return SetRect(r, 0, 0, 0, 0); }
inline BOOL CopyRect(RECT* dst, const RECT* src) {
  if (!dst || !src) return FALSE;
  *dst = *src;
  return TRUE;
}
// A null pointer counts as empty, and so does any inverted or zero-width rectangle: {5,0,5,10} and
// {10,0,0,10} are both empty.
inline BOOL IsRectEmpty(const RECT* r) { return !r || r->right <= r->left || r->bottom <= r->top; }
// Right and bottom are outside: {0,0,10,10} holds (9,9) but not (10,0) or (0,10).
inline BOOL PtInRect(const RECT* r, POINT p) {
  return r && p.x >= r->left && p.x < r->right && p.y >= r->top && p.y < r->bottom;
}
// Two null pointers compare unequal, since either null gives FALSE.
inline BOOL EqualRect(const RECT* a, const RECT* b) {
  return a && b && a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}
inline BOOL OffsetRect(RECT* r, int dx, int dy) {
  if (!r) return FALSE;
  r->left += dx;
  r->right += dx;
  r->top += dy;
  r->bottom += dy;
  return TRUE;
}
// Positive dx and dy push each side outward, negative ones pull it in: {10,10,20,20} inflated by
// (2,3) gives {8,7,22,23}.
inline BOOL InflateRect(RECT* r, int dx, int dy) {
  if (!r) return FALSE;
  r->left -= dx;
  r->right += dx;
  r->top -= dy;
  r->bottom += dy;
  return TRUE;
}
// TRUE when the intersection is not empty; an empty intersection stores (0,0,0,0).
inline BOOL IntersectRect(RECT* dst, const RECT* a, const RECT* b) {
  if (!dst || !a || !b) return FALSE;
  // The overlap of {0,0,10,10} and {5,5,20,20} is {5,5,10,10}; rectangles that only touch, such as
  // {0,0,10,10} and {10,0,20,10}, give left 10 and right 10, which is empty.
  RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
         std::min(a->bottom, b->bottom)};
  if (IsRectEmpty(&r)) {
    SetRectEmpty(dst);
    return FALSE;
  }
  *dst = r;
  return TRUE;
}
// The smallest rectangle holding both; an empty operand is ignored.
inline BOOL UnionRect(RECT* dst, const RECT* a, const RECT* b) {
  if (!dst || !a || !b) return FALSE;
  // Ignoring empty operands keeps a (0,0,0,0) value from stretching the union to the origin: with
  // a empty and b {5,5,8,8} the result is b itself.
  if (IsRectEmpty(a) && IsRectEmpty(b)) {
    SetRectEmpty(dst);
    return FALSE;
  }
  if (IsRectEmpty(a)) {
    *dst = *b;
    return TRUE;
  }
  if (IsRectEmpty(b)) {
    *dst = *a;
    return TRUE;
  }
  *dst = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
              std::max(a->bottom, b->bottom)};
  return TRUE;
}

// ---- Class-library values ----

class CSize : public SIZE {
 public:
  CSize() : SIZE{0, 0} {}
  CSize(int cx_, int cy_) : SIZE{cx_, cy_} {}
  CSize(SIZE s) : SIZE(s) {}
  bool operator==(const SIZE& o) const { return cx == o.cx && cy == o.cy; }
  bool operator!=(const SIZE& o) const { return !(*this == o); }
  CSize operator+(SIZE o) const { return CSize(cx + o.cx, cy + o.cy); }
  CSize operator-(SIZE o) const { return CSize(cx - o.cx, cy - o.cy); }
};

class CPoint : public POINT {
 public:
  CPoint() : POINT{0, 0} {}
  CPoint(int x_, int y_) : POINT{x_, y_} {}
  CPoint(POINT p) : POINT(p) {}
  // A packed lParam of a mouse message: x in the low word, y in the high word, both signed.
  explicit CPoint(LPARAM packed)
      : POINT{static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(packed))),
              static_cast<SHORT>(HIWORD(static_cast<std::uintptr_t>(packed)))} {}
  // Shifts both coordinates; the += and -= operators below route through it.
  void Offset(int dx, int dy) { x += dx; y += dy; }
  void Offset(POINT p) { Offset(p.x, p.y); }
  void SetPoint(int x_, int y_) { x = x_; y = y_; }
  bool operator==(const POINT& o) const { return x == o.x && y == o.y; }
  bool operator!=(const POINT& o) const { return !(*this == o); }
  CPoint operator+(POINT o) const { return CPoint(x + o.x, y + o.y); }
  CPoint operator-(POINT o) const { return CPoint(x - o.x, y - o.y); }
  CPoint operator+(SIZE s) const { return CPoint(x + s.cx, y + s.cy); }
  CPoint operator-(SIZE s) const { return CPoint(x - s.cx, y - s.cy); }
  CPoint operator-() const { return CPoint(-x, -y); }
  CPoint& operator+=(POINT o) { Offset(o); return *this; }
  CPoint& operator-=(POINT o) { Offset(-o.x, -o.y); return *this; }
  CPoint& operator+=(SIZE s) { Offset(s.cx, s.cy); return *this; }
  CPoint& operator-=(SIZE s) { Offset(-s.cx, -s.cy); return *this; }
};

class CRect : public RECT {
 public:
  CRect() : RECT{0, 0, 0, 0} {}
  CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
  CRect(const RECT& r) : RECT(r) {}
  // A null pointer yields the empty rectangle instead of being dereferenced.
  CRect(const RECT* r) : RECT(r ? *r : RECT{0, 0, 0, 0}) {}
  // The size is added to the corner, so a negative size gives an inverted rectangle that
  // IsRectEmpty reports as empty.
  CRect(POINT topLeft, SIZE size) : RECT{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy} {}
  CRect(POINT topLeft, POINT bottomRight) : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}

  // These conversions let a CRect be passed straight to functions taking RECT*, such as the free
  // functions above.
  operator RECT*() { return this; }
  operator const RECT*() const { return this; }

  // Width and Height are right - left and bottom - top, negative for an inverted rectangle.
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  CSize Size() const { return CSize(Width(), Height()); }
  CPoint TopLeft() const { return CPoint(left, top); }
  CPoint BottomRight() const { return CPoint(right, bottom); }
  // Integer division truncates toward zero: {0,0,5,5} has center (2,2), and {-5,-5,0,0} has
  // (-2,-2).
  CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }

  // The :: prefix is needed because this member hides the free function of the same name.
  BOOL IsRectEmpty() const { return ::IsRectEmpty(this); }
  // Null means all four edges are zero, which is stricter than empty: {5,5,5,5} is empty but not
  // null.
  BOOL IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
  BOOL PtInRect(POINT p) const { return ::PtInRect(this, p); }
  BOOL EqualRect(const RECT* r) const { return ::EqualRect(this, r); }

  void SetRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
  void SetRect(POINT topLeft, POINT bottomRight) { SetRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y); }
  void SetRectEmpty() { SetRect(0, 0, 0, 0); }
  // A null source leaves the rectangle unchanged.
  void CopyRect(const RECT* r) { if (r) *static_cast<RECT*>(this) = *r; }

  void OffsetRect(int dx, int dy) { ::OffsetRect(this, dx, dy); }
  void OffsetRect(POINT p) { OffsetRect(p.x, p.y); }
  void OffsetRect(SIZE s) { OffsetRect(s.cx, s.cy); }
  // Keeps the width: right moves by the distance from the old left before left is set, so
  // {2,0,7,4}.MoveToX(10) gives {10,0,15,4}; doing the two steps the other way round would lose
  // the width.
  void MoveToX(int x) { right += x - left; left = x; }
  void MoveToY(int y) { bottom += y - top; top = y; }
  void MoveToXY(int x, int y) { MoveToX(x); MoveToY(y); }
  void MoveToXY(POINT p) { MoveToXY(p.x, p.y); }
  void InflateRect(int dx, int dy) { ::InflateRect(this, dx, dy); }
  // Grows each side by its own amount; DeflateRect below does the same with the signs reversed.
  void InflateRect(int l, int t, int r, int b) { left -= l; top -= t; right += r; bottom += b; }
  void DeflateRect(int dx, int dy) { ::InflateRect(this, -dx, -dy); }
  void DeflateRect(int l, int t, int r, int b) { left += l; top += t; right -= r; bottom -= b; }
  // Swaps edges so that left <= right and top <= bottom.
  void NormalizeRect() {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
  }
  // this may also be a or b, because the free functions read their operands before writing the
  // result.
  BOOL IntersectRect(const RECT* a, const RECT* b) { return ::IntersectRect(this, a, b); }
  BOOL UnionRect(const RECT* a, const RECT* b) { return ::UnionRect(this, a, b); }

  bool operator==(const RECT& r) const { return ::EqualRect(this, &r) != 0; }
  bool operator!=(const RECT& r) const { return !(*this == r); }
  CRect& operator=(const RECT& r) { CopyRect(&r); return *this; }
  CRect& operator+=(POINT p) { OffsetRect(p); return *this; }
  CRect& operator-=(POINT p) { OffsetRect(-p.x, -p.y); return *this; }
  CRect operator+(POINT p) const { CRect r(*this); r.OffsetRect(p); return r; }
  CRect operator-(POINT p) const { CRect r(*this); r.OffsetRect(-p.x, -p.y); return r; }
  // Intersects in place, with this as both target and operand; a disjoint r leaves (0,0,0,0).
  CRect& operator&=(const RECT& r) { IntersectRect(this, &r); return *this; }
  CRect& operator|=(const RECT& r) { UnionRect(this, &r); return *this; }
  // Works on a fresh CRect so *this is unchanged; the result is (0,0,0,0) when nothing overlaps.
  CRect operator&(const RECT& r) const { CRect out; out.IntersectRect(this, &r); return out; }
  // An empty operand is ignored, so the union of an empty rectangle with r is r.
  CRect operator|(const RECT& r) const { CRect out; out.UnionRect(this, &r); return out; }
};
