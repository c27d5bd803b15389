// DIB sections and memory contexts: the byte layout that the screen buffer addresses directly.
#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"

namespace {

BITMAPINFO Header24(LONG width, LONG height) {
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bi.bmiHeader.biWidth = width;
  bi.bmiHeader.biHeight = height;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 24;
  bi.bmiHeader.biCompression = BI_RGB;
  return bi;
}

TEST(GdiDib, RowsArePaddedToFourBytes) {
  struct Case {
    LONG width;
    LONG rowBytes;
  };
  // 3 bytes a pixel rounded up to a multiple of 4.
  const Case cases[] = {{1, 4}, {2, 8}, {3, 12}, {4, 12}, {5, 16}, {8, 24}};
  for (const Case& c : cases) {
    BITMAPINFO bi = Header24(c.width, 2);
    void* bits = nullptr;
    HBITMAP bmp = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(bmp, nullptr);
    ASSERT_NE(bits, nullptr);
    BITMAP bm{};
    ASSERT_EQ(GetObject(bmp, sizeof bm, &bm), static_cast<int>(sizeof bm));
    EXPECT_EQ(bm.bmWidthBytes, c.rowBytes) << "width " << c.width;
    EXPECT_EQ(bm.bmBitsPixel, 24);
    EXPECT_EQ(bm.bmBits, bits);
    DeleteObject(bmp);
  }
}

TEST(GdiDib, BottomUpBlueGreenRedBytes) {
  // 3 x 2, rows of 12 bytes; the first stored row is the bottom row of the image.
  BITMAPINFO bi = Header24(3, 2);
  BYTE* bits = nullptr;
  HBITMAP bmp = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits),
                                 nullptr, 0);
  ASSERT_NE(bmp, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, bmp);
  SetPixel(dc, 0, 0, RGB(0x11, 0x22, 0x33));  // top-left
  SetPixel(dc, 2, 1, RGB(0xAA, 0xBB, 0xCC));  // bottom-right
  // Top row is stored second: bytes 12..14 are blue, green, red of (0, 0).
  EXPECT_EQ(bits[12], 0x33);
  EXPECT_EQ(bits[13], 0x22);
  EXPECT_EQ(bits[14], 0x11);
  // Bottom-right pixel: stored row 0, bytes 6..8.
  EXPECT_EQ(bits[6], 0xCC);
  EXPECT_EQ(bits[7], 0xBB);
  EXPECT_EQ(bits[8], 0xAA);
  // Writing memory directly shows through the context: bottom-left pixel = first stored bytes.
  bits[0] = 0xFF;  // blue
  bits[1] = 0x00;
  bits[2] = 0x00;
  EXPECT_EQ(GetPixel(dc, 0, 1), RGB(0, 0, 0xFF));
  DeleteDC(dc);
  DeleteObject(bmp);
}

TEST(GdiDib, NegativeHeightIsTopDown) {
  BITMAPINFO bi = Header24(2, -2);
  BYTE* bits = nullptr;
  HBITMAP bmp = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits),
                                 nullptr, 0);
  ASSERT_NE(bmp, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, bmp);
  SetPixel(dc, 1, 0, RGB(1, 2, 3));
  EXPECT_EQ(bits[3], 3);
  EXPECT_EQ(bits[5], 1);
  DeleteDC(dc);
  DeleteObject(bmp);
}

TEST(GdiDib, RefusesWhatItCannotMake) {
  struct Case {
    const char* name;
    WORD bitCount;
    DWORD compression;
    LONG width, height;
  };
  const Case cases[] = {
      {"8 bits a pixel", 8, BI_RGB, 4, 4},
      {"compressed", 24, 1, 4, 4},
      {"zero width", 24, BI_RGB, 0, 4},
      {"zero height", 24, BI_RGB, 4, 0},
      {"absurd size", 24, BI_RGB, 1 << 30, 1 << 30},
  };
  for (const Case& c : cases) {
    BITMAPINFO bi = Header24(c.width, c.height);
    bi.bmiHeader.biBitCount = c.bitCount;
    bi.bmiHeader.biCompression = c.compression;
    void* bits = &bi;
    EXPECT_EQ(CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr) << c.name;
    EXPECT_EQ(bits, nullptr) << c.name;
  }
}

TEST(GdiObjects, ABitmapLivesInOneContextAtATime) {
  HDC a = CreateCompatibleDC(nullptr), b = CreateCompatibleDC(nullptr);
  HBITMAP bmp = CreateCompatibleBitmap(a, 4, 4);
  HGDIOBJ original = SelectObject(a, bmp);
  ASSERT_NE(original, nullptr);
  EXPECT_EQ(SelectObject(b, bmp), nullptr);
  EXPECT_EQ(SelectObject(a, original), bmp);
  EXPECT_NE(SelectObject(b, bmp), nullptr);  // free again
  DeleteDC(a);
  DeleteDC(b);  // releases the bitmap
  EXPECT_TRUE(DeleteObject(bmp));
}

TEST(GdiObjects, DeletingASelectedObjectWaitsForItsContext) {
  // Painting code may delete a font or bitmap before deselecting it: the handle dies at once,
  // the context keeps drawing with the object, and it is freed with the context.
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bmp = CreateCompatibleBitmap(dc, 2, 2);
  SelectObject(dc, bmp);
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  SelectObject(dc, brush);
  EXPECT_TRUE(DeleteObject(bmp));
  EXPECT_TRUE(DeleteObject(brush));
  BITMAP bm{};
  EXPECT_EQ(GetObject(bmp, sizeof bm, &bm), 0);  // the handle is dead
  EXPECT_FALSE(DeleteObject(bmp));
  EXPECT_TRUE(PatBlt(dc, 0, 0, 2, 2, PATCOPY));   // still drawing on the deleted bitmap
  EXPECT_EQ(GetPixel(dc, 1, 1), RGB(1, 2, 3));
  EXPECT_TRUE(DeleteDC(dc));  // frees both (the sanitizer reports a leak or a stale use)
  EXPECT_FALSE(DeleteDC(dc));
}

TEST(GdiObjects, StockObjectsSurviveDeletion) {
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ white = GetStockObject(WHITE_BRUSH);
  EXPECT_TRUE(DeleteObject(white));
  RECT r{0, 0, 1, 1};
  EXPECT_EQ(FillRect(dc, &r, static_cast<HBRUSH>(white)), 1);
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 255, 255));
  EXPECT_EQ(GetStockObject(12345), nullptr);
  DeleteDC(dc);
}

TEST(GdiObjects, ForeignAndDeadHandlesAreRefused) {
  HDC dc = CreateCompatibleDC(nullptr);
  HPEN pen = CreatePen(PS_SOLID, 1, 0);
  HBITMAP gone = CreateCompatibleBitmap(dc, 2, 2);
  DeleteObject(gone);
  HDC penAsDc = reinterpret_cast<HDC>(pen);
  RECT r{0, 0, 1, 1};
  EXPECT_EQ(FillRect(penAsDc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 0);
  EXPECT_EQ(FillRect(dc, &r, reinterpret_cast<HBRUSH>(pen)), 0);
  EXPECT_FALSE(BitBlt(dc, 0, 0, 1, 1, penAsDc, 0, 0, SRCCOPY));
  EXPECT_FALSE(TransparentImage(dc, 0, 0, 1, 1, gone, 0, 0, 1, 1, 0));
  EXPECT_EQ(SelectObject(dc, gone), nullptr);
  EXPECT_EQ(SetTextColor(penAsDc, 0), CLR_INVALID);
  EXPECT_FALSE(DeleteDC(penAsDc));
  EXPECT_FALSE(DeleteObject(dc));  // contexts go through DeleteDC
  EXPECT_TRUE(BitBlt(dc, 0, 0, 1, 1, nullptr, 0, 0, BLACKNESS));  // needs no source
  DeleteObject(pen);
  DeleteDC(dc);
}

}  // namespace
