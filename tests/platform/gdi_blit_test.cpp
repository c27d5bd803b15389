// Block transfers: raster operations, scaling, overlapping copies and colour-keyed copies.
#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "tests/platform/gdi_test_canvas.h"

namespace {

// Each case copies a 2x2 source filled with s onto the lower-right 2x2 of a 3x3 destination filled
// with d while a p brush is selected, so pixel (2,2) shows the combined result and (0,0) must keep
// d. For example, SRCAND on red gives 0xCC & 0xAA = 0x88, and SRCINVERT gives 0xCC ^ 0xAA = 0x66.
TEST(GdiBlit, RasterOperationsCombineSourceDestinationAndBrush) {
  const COLORREF s = RGB(0xCC, 0xF0, 0x0F), d = RGB(0xAA, 0x3C, 0xFF), p = RGB(0xF0, 0x55, 0x00);
  struct Case {
    const char* name;
    DWORD rop;
    COLORREF expected;
  };
  // Expected bytes worked out channel by channel (red, green, blue).
  const Case cases[] = {
      {"SRCCOPY", SRCCOPY, RGB(0xCC, 0xF0, 0x0F)},
      {"SRCAND", SRCAND, RGB(0x88, 0x30, 0x0F)},
      {"SRCPAINT", SRCPAINT, RGB(0xEE, 0xFC, 0xFF)},
      {"SRCINVERT", SRCINVERT, RGB(0x66, 0xCC, 0xF0)},
      {"SRCERASE", SRCERASE, RGB(0x44, 0xC0, 0x00)},
      {"NOTSRCCOPY", NOTSRCCOPY, RGB(0x33, 0x0F, 0xF0)},
      {"NOTSRCERASE", NOTSRCERASE, RGB(0x11, 0x03, 0x00)},
      {"MERGECOPY", MERGECOPY, RGB(0xC0, 0x50, 0x00)},
      {"MERGEPAINT", MERGEPAINT, RGB(0xBB, 0x3F, 0xFF)},
      {"PATCOPY", PATCOPY, RGB(0xF0, 0x55, 0x00)},
      {"PATPAINT", PATPAINT, RGB(0xFB, 0x7F, 0xFF)},
      {"PATINVERT", PATINVERT, RGB(0x5A, 0x69, 0xFF)},
      {"DSTINVERT", DSTINVERT, RGB(0x55, 0xC3, 0x00)},
      {"BLACKNESS", BLACKNESS, RGB(0, 0, 0)},
      {"WHITENESS", WHITENESS, RGB(0xFF, 0xFF, 0xFF)},
  };
  for (const Case& c : cases) {
    // Both canvases are rebuilt for each case, so one operation's result never becomes the next
    // case's destination.
    TestCanvas src(2, 2, s), dst(3, 3, d);
    HBRUSH brush = CreateSolidBrush(p);
    // The brush is selected into the destination because the pattern operations (MERGECOPY,
    // PATCOPY, PATPAINT, PATINVERT) read it from there. The old object is restored before the
    // brush is deleted.
    HGDIOBJ old = SelectObject(dst.dc(), brush);
    EXPECT_TRUE(BitBlt(dst.dc(), 1, 1, 2, 2, src.dc(), 0, 0, c.rop)) << c.name;
    EXPECT_EQ(GetPixel(dst.dc(), 2, 2), c.expected) << c.name;
    EXPECT_EQ(GetPixel(dst.dc(), 0, 0), d) << c.name;  // outside the target rectangle
    SelectObject(dst.dc(), old);
    DeleteObject(brush);
  }
}

// The source is only 2 pixels wide but the copy asks for 4, so only x = 0 and 1 may take the
// source colour while x = 2 and 3 keep RGB(1, 1, 1).
TEST(GdiBlit, SourceOutsideItsBitmapLeavesTheDestination) {
  TestCanvas src(2, 1, RGB(9, 9, 9)), dst(4, 1, RGB(1, 1, 1));
  BitBlt(dst.dc(), 0, 0, 4, 1, src.dc(), 0, 0, SRCCOPY);
  EXPECT_EQ(dst.Picture(RGB(9, 9, 9)), "##..\n");
}

TEST(GdiBlit, OverlappingCopyWithinOneBitmap) {
  TestCanvas c(5, 1);
  // The red value x + 1 tags each pixel with its original column, 1 to 5.
  for (int x = 0; x < 5; ++x) SetPixel(c.dc(), x, 0, RGB(x + 1, 0, 0));
  // Source and destination overlap. A plain left-to-right copy would smear column 0 across the row
  // (1,1,1,1,1), so the expected 1,1,2,3,4 needs the source to behave as if it were read before
  // any write.
  BitBlt(c.dc(), 1, 0, 4, 1, c.dc(), 0, 0, SRCCOPY);  // scroll right by one
  const int expected[] = {1, 1, 2, 3, 4};
  for (int x = 0; x < 5; ++x) EXPECT_EQ(GetRValue(GetPixel(c.dc(), x, 0)), expected[x]) << x;
}

TEST(GdiBlit, StretchRepeatsAndMirrorsPixels) {
  const COLORREF a = RGB(10, 0, 0), b = RGB(20, 0, 0);
  TestCanvas src(2, 1);
  SetPixel(src.dc(), 0, 0, a);
  SetPixel(src.dc(), 1, 0, b);
  TestCanvas dst(4, 2);
  // Going from 2x1 to 4x2 doubles both axes, so each source pixel becomes a 2x2 block.
  StretchBlt(dst.dc(), 0, 0, 4, 2, src.dc(), 0, 0, 2, 1, SRCCOPY);
  EXPECT_EQ(dst.Picture(a), "##..\n##..\n");
  EXPECT_EQ(dst.Picture(b), "..##\n..##\n");
  // A negative destination width mirrors: the span runs leftwards from x = 4.
  StretchBlt(dst.dc(), 4, 0, -4, 1, src.dc(), 0, 0, 2, 1, SRCCOPY);
  // Only the top row is rewritten, mirrored so b lands at x 0-1. The bottom row keeps the first
  // stretch's layout.
  EXPECT_EQ(dst.Picture(b), "##..\n..##\n");
}

TEST(GdiTransparentImage, SkipsPixelsOfTheKeyColour) {
  const COLORREF key = RGB(255, 0, 255), ink = RGB(0, 0, 200), back = RGB(0, 128, 0);
  TestCanvas glyphs(3, 2, key);
  SetPixel(glyphs.dc(), 1, 0, ink);
  SetPixel(glyphs.dc(), 0, 1, ink);
  TestCanvas dst(4, 3, back);
  // The glyphs land at offset (1,1): glyph (1,0) becomes destination (2,1) and glyph (0,1) becomes
  // (1,2). Every key-coloured pixel leaves back showing.
  EXPECT_TRUE(TransparentImage(dst.dc(), 1, 1, 3, 2, glyphs.dc(), 0, 0, 3, 2, key));
  EXPECT_EQ(dst.Picture(ink), "....\n..#.\n.#..\n");
  EXPECT_EQ(dst.Picture(back), "####\n##.#\n#.##\n");
  // A bitmap handle is a valid source too, and sizes that differ scale the image.
  TestCanvas big(6, 4, back);
  // The bitmap is filled from glyphs through a temporary memory context. It is selected back out
  // and that context is deleted before the bare handle is passed as the source.
  HBITMAP bmp = CreateCompatibleBitmap(big.dc(), 3, 2);
  HDC holder = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(holder, bmp);
  BitBlt(holder, 0, 0, 3, 2, glyphs.dc(), 0, 0, SRCCOPY);
  SelectObject(holder, old);
  DeleteDC(holder);
  // Scaling 3x2 up to 6x4 doubles each axis: glyph (1,0) covers x 2-3, y 0-1, and glyph (0,1)
  // covers x 0-1, y 2-3.
  EXPECT_TRUE(TransparentImage(big.dc(), 0, 0, 6, 4, bmp, 0, 0, 3, 2, key));
  EXPECT_EQ(big.Picture(ink),
            "..##..\n"
            "..##..\n"
            "##....\n"
            "##....\n");
  DeleteObject(bmp);
}

TEST(GdiTransparentImage, KeyIsTheFirstStoredPixelOfASkinImage) {
  // A skin strip: its bottom-left pixel (first stored bytes) names the transparent colour.
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bi.bmiHeader.biWidth = 4;
  bi.bmiHeader.biHeight = 2;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 24;
  BYTE* bits = nullptr;
  HBITMAP strip = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits),
                                   nullptr, 0);
  ASSERT_NE(strip, nullptr);
  // Every pixel magenta except the top-right one, which is white.
  for (int row = 0; row < 2; ++row)
    for (int x = 0; x < 4; ++x) {
      // A 24-bit row of 4 pixels is 12 bytes, already a multiple of 4, so it needs no padding.
      // Each pixel is stored as blue, green, red.
      BYTE* p = bits + row * 12 + x * 3;
      p[0] = 0xFF, p[1] = 0x00, p[2] = 0xFF;
    }
  // With a positive biHeight the image is stored bottom-up, so stored row 1 is the top row, and x
  // = 3 is the "...#" of the expected first line.
  BYTE* topRight = bits + 1 * 12 + 3 * 3;
  topRight[0] = topRight[1] = topRight[2] = 0xFF;
  // bits[0..2] are the first stored pixel in blue, green, red order, so RGB takes them reversed.
  const COLORREF key = RGB(bits[2], bits[1], bits[0]);
  EXPECT_EQ(key, RGB(255, 0, 255));
  TestCanvas dst(4, 2, RGB(0, 0, 0));
  TransparentImage(dst.dc(), 0, 0, 4, 2, strip, 0, 0, 4, 2, key);
  EXPECT_EQ(dst.Picture(RGB(255, 255, 255)), "...#\n....\n");
  DeleteObject(strip);
}

}  // namespace
