// Rectangles, lines, pixels and clipping on small surfaces.
#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "platform/gdi/surface.h"
#include "tests/platform/gdi_test_canvas.h"

namespace {

constexpr COLORREF kInk = RGB(200, 10, 20);

TEST(GdiDraw, FillRectCoversLeftTopButNotRightBottom) {
  TestCanvas c(6, 5);
  HBRUSH b = CreateSolidBrush(kInk);
  RECT r{1, 1, 4, 3};
  // The right and bottom edges are excluded: {1,1,4,3} fills columns 1-3 and rows 1-2.
  FillRect(c.dc(), &r, b);
  EXPECT_EQ(c.Picture(kInk),
            "......\n"
            ".###..\n"
            ".###..\n"
            "......\n"
            "......\n");
  c.Clear(RGB(255, 255, 255));
  RECT frame{0, 0, 5, 4};
  // The one-pixel frame stays inside the same half-open bounds, covering columns 0-4 and rows 0-3
  // and leaving column 5 and row 4 untouched.
  FrameRect(c.dc(), &frame, b);
  EXPECT_EQ(c.Picture(kInk),
            "#####.\n"
            "#...#.\n"
            "#...#.\n"
            "#####.\n"
            "......\n");
  DeleteObject(b);
}

TEST(GdiDraw, RectangleOutlinesWithPenAndFillsWithBrush) {
  TestCanvas c(6, 5);
  const COLORREF fill = RGB(1, 2, 3);
  HPEN pen = CreatePen(PS_SOLID, 1, kInk);
  HBRUSH brush = CreateSolidBrush(fill);
  HGDIOBJ oldPen = SelectObject(c.dc(), pen);
  HGDIOBJ oldBrush = SelectObject(c.dc(), brush);
  // The pen outlines the inside edge of the half-open box (0,0)-(5,4), and the brush fills only
  // the interior, columns 1-3 and rows 1-2.
  Rectangle(c.dc(), 0, 0, 5, 4);
  EXPECT_EQ(c.Picture(kInk),
            "#####.\n"
            "#...#.\n"
            "#...#.\n"
            "#####.\n"
            "......\n");
  EXPECT_EQ(c.Picture(fill),
            "......\n"
            ".###..\n"
            ".###..\n"
            "......\n"
            "......\n");
  SelectObject(c.dc(), oldPen);
  SelectObject(c.dc(), oldBrush);
  DeleteObject(pen);
  DeleteObject(brush);
}

TEST(GdiDraw, LineToLeavesOutItsLastPixel) {
  struct Case {
    const char* name;
    POINT from, to;
    const char* picture;
  };
  // The end point is never inked: the horizontal line from (0,1) to (4,1) inks x 0-3, and the
  // zero-length line inks nothing.
  const Case cases[] = {
      {"horizontal", {0, 1}, {4, 1}, ".....\n####.\n.....\n.....\n.....\n"},
      {"vertical", {2, 0}, {2, 3}, "..#..\n..#..\n..#..\n.....\n.....\n"},
      {"diagonal", {0, 0}, {4, 4}, "#....\n.#...\n..#..\n...#.\n.....\n"},
      {"right to left", {4, 3}, {0, 3}, ".....\n.....\n.....\n.####\n.....\n"},
      {"zero length", {2, 2}, {2, 2}, ".....\n.....\n.....\n.....\n.....\n"},
  };
  for (const Case& k : cases) {
    TestCanvas c(5, 5);
    HPEN pen = CreatePen(PS_SOLID, 1, kInk);
    HGDIOBJ old = SelectObject(c.dc(), pen);
    MoveToEx(c.dc(), k.from.x, k.from.y, nullptr);
    LineTo(c.dc(), k.to.x, k.to.y);
    EXPECT_EQ(c.Picture(kInk), k.picture) << k.name;
    POINT pos{};
    // MoveToEx returns the previous position in pos, which reveals where LineTo left the current
    // position.
    MoveToEx(c.dc(), 0, 0, &pos);
    EXPECT_EQ(pos.x, k.to.x) << k.name;  // the end point becomes the current position
    EXPECT_EQ(pos.y, k.to.y) << k.name;
    SelectObject(c.dc(), old);
    DeleteObject(pen);
  }
}

TEST(GdiDraw, LinesWithFarEndPointsDrawOnlyTheirVisiblePart) {
  // A curve sample near infinity must neither hang the drawing nor wrap around.
  TestCanvas c(4, 4);
  HPEN pen = CreatePen(PS_SOLID, 1, kInk);
  HGDIOBJ old = SelectObject(c.dc(), pen);
  MoveToEx(c.dc(), 1, 1, nullptr);
  // The far end points make the spans 2,000,000,000 and 4,000,000,000 long. The second does not
  // fit a 32-bit signed int, and stepping pixel by pixel would take billions of steps. Only rows
  // 1-3 of column 1 and the whole of row 3 lie on the canvas.
  LineTo(c.dc(), 1, 2000000000);
  MoveToEx(c.dc(), -2000000000, 3, nullptr);
  LineTo(c.dc(), 2000000000, 3);
  EXPECT_EQ(c.Picture(kInk),
            "....\n"
            ".#..\n"
            ".#..\n"
            "####\n");
  SelectObject(c.dc(), old);
  DeleteObject(pen);
}

TEST(GdiDraw, PolylineJoinsPointsAndSkipsTheLast) {
  TestCanvas c(5, 4);
  HPEN pen = CreatePen(PS_SOLID, 1, kInk);
  HGDIOBJ old = SelectObject(c.dc(), pen);
  const POINT pts[] = {{0, 0}, {3, 0}, {3, 3}};
  // The segments are (0,0)-(3,0) and (3,0)-(3,3). Each leaves out its end point, so (3,0) comes
  // from the second segment's start and (3,3) is never drawn.
  Polyline(c.dc(), pts, 3);
  EXPECT_EQ(c.Picture(kInk),
            "####.\n"  // the corner comes from the second segment
            "...#.\n"
            "...#.\n"
            ".....\n");
  SelectObject(c.dc(), old);
  DeleteObject(pen);
}

TEST(GdiDraw, NullPenAndBrushDrawNothing) {
  TestCanvas c(4, 4);
  SelectObject(c.dc(), GetStockObject(NULL_PEN));
  SelectObject(c.dc(), GetStockObject(NULL_BRUSH));
  Rectangle(c.dc(), 0, 0, 4, 4);
  MoveToEx(c.dc(), 0, 0, nullptr);
  LineTo(c.dc(), 3, 3);
  // InkBox returns an all-zero rectangle when every pixel is still white, so right == 0 means that
  // the outline, the fill and the line all drew nothing.
  EXPECT_EQ(c.InkBox(RGB(255, 255, 255)).right, 0);
}

TEST(GdiClip, ClipRegionLimitsEveryKindOfDrawing) {
  TestCanvas c(6, 4);
  HRGN clip = CreateRectRgn(1, 1, 3, 3);
  HRGN more = CreateRectRgn(4, 0, 5, 4);
  CombineRgn(clip, clip, more, RGN_OR);
  // The union of the square (1,1)-(3,3) and the column x = 4 is not one rectangle, hence
  // COMPLEXREGION.
  EXPECT_EQ(SelectClipRgn(c.dc(), clip), COMPLEXREGION);
  DeleteObject(clip);  // the context keeps its own copy
  DeleteObject(more);
  HBRUSH b = CreateSolidBrush(kInk);
  RECT all{0, 0, 6, 4};
  FillRect(c.dc(), &all, b);
  const char* expected =
      "....#.\n"
      ".##.#.\n"
      ".##.#.\n"
      "....#.\n";
  EXPECT_EQ(c.Picture(kInk), expected);
  // Outside the clip both setting and reading a pixel fail with CLR_INVALID.
  EXPECT_EQ(SetPixel(c.dc(), 0, 0, kInk), CLR_INVALID);
  EXPECT_EQ(GetPixel(c.dc(), 0, 0), CLR_INVALID);  // outside the clip
  RECT box{};
  EXPECT_EQ(GetClipBox(c.dc(), &box), COMPLEXREGION);
  EXPECT_EQ(box.left, 1);
  // The box bounds the whole union: left 1 comes from the square and right 5 from the column.
  EXPECT_EQ(box.right, 5);
  // Narrowing further, then removing the program's clip altogether.
  EXPECT_EQ(IntersectClipRect(c.dc(), 0, 0, 2, 4), SIMPLEREGION);
  EXPECT_EQ(SelectClipRgn(c.dc(), nullptr), SIMPLEREGION);
  // With the clip gone (0,0) can be read again, and it is still white because the earlier fill was
  // clipped.
  EXPECT_EQ(GetPixel(c.dc(), 0, 0), RGB(255, 255, 255));
  DeleteObject(b);
}

TEST(GdiClip, BlocksAndTextStayInsideTheClip) {
  const COLORREF white = RGB(255, 255, 255);
  TestCanvas src(40, 30, kInk);
  TestCanvas c(40, 30);
  IntersectClipRect(c.dc(), 5, 5, 15, 12);
  // The whole 40x30 ink source is copied, yet ink may only land inside the clip (5,5)-(15,12).
  // InkBox's half-open result must match the clip exactly.
  BitBlt(c.dc(), 0, 0, 40, 30, src.dc(), 0, 0, SRCCOPY);
  SelectClipRgn(c.dc(), nullptr);  // GetPixel honours the clip too: look at everything
  RECT ink = c.InkBox(white);
  EXPECT_EQ(ink.left, 5);
  EXPECT_EQ(ink.top, 5);
  EXPECT_EQ(ink.right, 15);
  EXPECT_EQ(ink.bottom, 12);
  c.Clear(white);
  IntersectClipRect(c.dc(), 0, 0, 12, 30);
  SetBkMode(c.dc(), TRANSPARENT);
  RECT r{0, 0, 40, 30};
  // DT_NOCLIP turns off DrawText's own rectangle clip, so only the context's clip, x < 12, can
  // stop the text. The checks need some ink, all of it left of column 12.
  DrawText(c.dc(), L"WWWW", -1, &r, DT_NOCLIP);
  SelectClipRgn(c.dc(), nullptr);
  ink = c.InkBox(white);
  EXPECT_GT(ink.right, 0);
  EXPECT_LE(ink.right, 12);
}

TEST(GdiSurface, WindowContextDrawsAtItsOriginInsideItsRegion) {
  gdi::Surface screen(8, 6);
  screen.Fill(RGB(255, 255, 255));
  // A window whose client origin is (2, 1), visible only in surface rectangle (3,1)-(8,3).
  gdi::Region visible(RECT{3, 1, 8, 3});
  // The context's coordinates start at surface (2,1), and its drawing is limited to the visible
  // region given in surface coordinates.
  HDC dc = gdi::CreateSurfaceDC(&screen, POINT{2, 1}, visible);
  ASSERT_NE(dc, nullptr);
  HBRUSH b = CreateSolidBrush(kInk);
  // Shifted by (2,1) this becomes surface (2,1)-(5,5). Intersected with the visible (3,1)-(8,3) it
  // leaves (3,1)-(5,3), the 2x2 block in the picture.
  RECT r{0, 0, 3, 4};  // surface (2,1)-(5,5)
  FillRect(dc, &r, b);
  std::string picture;
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 8; ++x) picture += screen.Pixel(x, y) == kInk ? '#' : '.';
    picture += '\n';
  }
  EXPECT_EQ(picture,
            "........\n"
            "...##...\n"
            "...##...\n"
            "........\n"
            "........\n"
            "........\n");
  // Rows hold blue, green, red bytes.
  EXPECT_EQ(screen.Row(1)[3 * 3 + 0], GetBValue(kInk));
  EXPECT_EQ(screen.Row(1)[3 * 3 + 2], GetRValue(kInk));
  // The program's own clip narrows within the window's, never beyond it.
  HRGN everything = CreateRectRgn(-100, -100, 100, 100);
  // Even a region far larger than the surface is intersected with the window's visible region.
  // Context point (0,0) is surface (2,1), which lies outside (3,1)-(8,3).
  SelectClipRgn(dc, everything);
  EXPECT_EQ(GetPixel(dc, 0, 0), CLR_INVALID);  // surface (2, 1): not visible
  EXPECT_EQ(GetPixel(dc, 1, 0), kInk);         // surface (3, 1)
  DeleteObject(everything);
  DeleteDC(dc);
  DeleteObject(b);
}

}  // namespace
