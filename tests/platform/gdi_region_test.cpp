// Regions: the set operations the window manager and the tools panel outline rely on.
#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"

namespace {

// Counts pixels of a region inside a window of the plane, so shapes compare by pixels.
int CountPixels(const gdi::Region& r, const RECT& window) {
  int n = 0;
  for (LONG y = window.top; y < window.bottom; ++y)
    for (LONG x = window.left; x < window.right; ++x) n += r.Contains(x, y) ? 1 : 0;
  return n;
}

TEST(GdiRegion, SetOperationsCountPixels) {
  // Two overlapping squares: A = (0,0)-(10,10), B = (5,5)-(15,15); overlap 5 x 5.
  const RECT a{0, 0, 10, 10}, b{5, 5, 15, 15}, window{-2, -2, 20, 20};
  struct Case {
    const char* name;
    int mode;
    int pixels;
    int kind;
  };
  const Case cases[] = {
      {"union", RGN_OR, 100 + 100 - 25, COMPLEXREGION},
      {"intersection", RGN_AND, 25, SIMPLEREGION},
      {"difference", RGN_DIFF, 75, COMPLEXREGION},
      {"symmetric difference", RGN_XOR, 150, COMPLEXREGION},
      {"copy", RGN_COPY, 100, SIMPLEREGION},
  };
  for (const Case& c : cases) {
    HRGN ra = CreateRectRgnIndirect(&a), rb = CreateRectRgnIndirect(&b), dest = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(CombineRgn(dest, ra, rb, c.mode), c.kind) << c.name;
    EXPECT_EQ(CountPixels(*gdi::RegionOf(dest), window), c.pixels) << c.name;
    // Pixels are disjoint: the rectangles' areas add up to the pixel count.
    long area = 0;
    for (const RECT& r : gdi::RegionOf(dest)->Rects()) area += (r.right - r.left) * (r.bottom - r.top);
    EXPECT_EQ(area, c.pixels) << c.name;
    EXPECT_TRUE(DeleteObject(ra) && DeleteObject(rb) && DeleteObject(dest));
  }
}

TEST(GdiRegion, EdgesAreHalfOpenAndBoxesFollowTheShape) {
  HRGN r = CreateRectRgn(2, 3, 6, 8);
  EXPECT_TRUE(PtInRegion(r, 2, 3));
  EXPECT_TRUE(PtInRegion(r, 5, 7));
  EXPECT_FALSE(PtInRegion(r, 6, 7));  // right edge is outside
  EXPECT_FALSE(PtInRegion(r, 5, 8));  // bottom edge is outside
  HRGN hole = CreateRectRgn(3, 4, 5, 7);
  EXPECT_EQ(CombineRgn(r, r, hole, RGN_DIFF), COMPLEXREGION);  // destination may be a source
  EXPECT_FALSE(PtInRegion(r, 3, 4));
  RECT box{};
  EXPECT_EQ(GetRgnBox(r, &box), COMPLEXREGION);
  EXPECT_EQ(box.left, 2);
  EXPECT_EQ(box.top, 3);
  EXPECT_EQ(box.right, 6);
  EXPECT_EQ(box.bottom, 8);
  EXPECT_EQ(OffsetRgn(r, 10, -3), COMPLEXREGION);
  EXPECT_TRUE(PtInRegion(r, 12, 0));
  EXPECT_FALSE(PtInRegion(r, 13, 1));
  // Filling the hole back gives one rectangle again.
  OffsetRgn(hole, 10, -3);
  EXPECT_EQ(CombineRgn(r, r, hole, RGN_OR), SIMPLEREGION);
  HRGN whole = CreateRectRgn(12, 0, 16, 5);
  EXPECT_TRUE(EqualRgn(r, whole));
  DeleteObject(r);
  DeleteObject(hole);
  DeleteObject(whole);
}

TEST(GdiRegion, EmptyResultsAndBadHandles) {
  HRGN a = CreateRectRgn(0, 0, 4, 4), b = CreateRectRgn(10, 10, 12, 12);
  HRGN d = CreateRectRgn(0, 0, 1, 1);
  EXPECT_EQ(CombineRgn(d, a, b, RGN_AND), NULLREGION);
  RECT box{1, 1, 1, 1};
  EXPECT_EQ(GetRgnBox(d, &box), NULLREGION);
  EXPECT_EQ(box.right, 0);
  EXPECT_EQ(CombineRgn(d, a, b, 99), RGN_ERROR);
  HBRUSH notARegion = CreateSolidBrush(0);
  EXPECT_EQ(CombineRgn(d, a, reinterpret_cast<HRGN>(notARegion), RGN_OR), RGN_ERROR);
  EXPECT_TRUE(DeleteObject(a));
  EXPECT_FALSE(DeleteObject(a));  // already gone
  EXPECT_EQ(CombineRgn(d, a, b, RGN_OR), RGN_ERROR);
  EXPECT_FALSE(PtInRegion(a, 0, 0));
  DeleteObject(b);
  DeleteObject(d);
  DeleteObject(notARegion);
}

TEST(GdiRegion, RepeatedUnionsOfStripsStayCompact) {
  // An update region grown strip by strip must not pile up rectangles.
  gdi::Region r;
  for (LONG y = 0; y < 100; ++y) r.Union(RECT{0, y, 50, y + 1});
  EXPECT_EQ(r.Rects().size(), 1u);
  RECT b = r.Bounds();
  EXPECT_EQ(b.bottom, 100);
}

}  // namespace
