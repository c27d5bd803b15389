/*
 * Checks CSTScreenBuffer, a bottom-up 24-bit BGR bitmap with padded rows whose key colour is its
 * bottom-left pixel and which can be drawn through its own memory context. PNG files built by
 * png_fixture check the decoding of palette, 16-bit grey and alpha images. Failed loads, whether
 * from files or from streams, must leave the previous image, and a missing resource id makes no
 * bitmap.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>

#include "common/screen_buffer.h"
#include "platform/core/cstring.h"
#include "platform/gdi/gdi.h"
#include "platform/res/memory_stream.h"
#include "platform/res/resources.h"
#include "png_fixture.h"

namespace {

std::string TempPath(const char* name) {
  // The process id in the name keeps runs side by side from sharing files.
  return (std::filesystem::temp_directory_path() / (std::string("tallix_sb_") + std::to_string(getpid()) + name)).string();
}

// Blue, green, red of the pixel at (x, y) counted from the top.
std::vector<int> Bgr(const CSTScreenBuffer& b, int x, int y) {
  const BYTE* p = b.PixelAt(x, y);
  return {p[0], p[1], p[2]};
}

TEST(ScreenBuffer, LayoutIsBottomUpBgrWithPaddedRows) {
  CSTScreenBuffer b;
  b.Create(5, 2);
  ASSERT_NE(b.GetBitmap(), nullptr);
  // The pitch counts pixels, rounded up to a multiple of 4: width 5 gives 8, whose 24 bytes
  // bmWidthBytes confirms, and width 1 gives 4.
  EXPECT_EQ(b.GetRowPitch(), 8);  // rows of 24 bytes
  BITMAP info{};
  GetObject(b.GetBitmap(), sizeof info, &info);
  EXPECT_EQ(info.bmWidthBytes, 24);
  CSTScreenBuffer one;
  one.Create(1, 1);
  EXPECT_EQ(one.GetRowPitch(), 4);

  // The input is R, G, B per pixel; the single row is stored as B, G, R, so red reads 0, 0, 255.
  const BYTE rgb[] = {255, 0, 0, 0, 255, 0};  // red, green
  CSTScreenBuffer two;
  two.CreateFromRGB(rgb, 2, 1);
  const BYTE* bottom = two.GetPixels();
  EXPECT_EQ(std::vector<int>(bottom, bottom + 6), (std::vector<int>{0, 0, 255, 0, 255, 0}));
  // The key colour is the first pixel of the bottom row, here red, which is 0x0000FF as a
  // COLORREF.
  EXPECT_EQ(two.GetKeyColor(), 0x0000FFu);
}

TEST(ScreenBuffer, FillKeyColourAndEmptyBuffer) {
  CSTScreenBuffer empty;
  // With no bitmap the key colour is white and Draw fails.
  EXPECT_EQ(empty.GetKeyColor(), 0xFFFFFFu);
  EXPECT_FALSE(empty.Draw(nullptr, 0, 0));
  CSTScreenBuffer b;
  b.CreateFilled(3, 2, RGB(255, 0, 0));
  EXPECT_EQ(Bgr(b, 2, 1), (std::vector<int>{0, 0, 255}));
  EXPECT_EQ(b.GetKeyColor(), RGB(255, 0, 0));
  // Drawing through the memory context sees the same pixels.
  HDC dc = b.GetDC();
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 0, 0));
  SetPixel(dc, 0, 1, RGB(1, 2, 3));
  // Writing through the context changes the key colour at once, so GetKeyColor reads the current
  // pixel.
  EXPECT_EQ(b.GetKeyColor(), RGB(1, 2, 3));  // (0, 1) is the bottom-left pixel
  EXPECT_EQ(b.GetDC(), dc);
  CSTScreenBuffer copy;
  copy.Create(3, 2);
  HDC target = copy.GetDC();
  // Draw copies the pixels into another buffer's context, the bottom-left pixel included.
  EXPECT_TRUE(b.Draw(target, 0, 0));
  EXPECT_EQ(copy.GetKeyColor(), RGB(1, 2, 3));
}

TEST(ScreenBuffer, DecodesTheImageKindsOfSkins) {
  PngSpec paletteWithBackground;
  paletteWithBackground.width = 2;
  paletteWithBackground.colorType = PNG_COLOR_TYPE_PALETTE;
  paletteWithBackground.palette = {10, 20, 30, 200, 100, 50};
  paletteWithBackground.trns = {0};  // entry 0 fully transparent
  paletteWithBackground.pixels = {0, 1};
  paletteWithBackground.withBackground = true;
  paletteWithBackground.backgroundIndex = 1;

  PngSpec grey16;
  grey16.colorType = PNG_COLOR_TYPE_GRAY;
  grey16.bitDepth = 16;
  grey16.pixels = {0x80, 0x7F};

  PngSpec rgbaWithoutBackground;
  rgbaWithoutBackground.colorType = PNG_COLOR_TYPE_RGB_ALPHA;
  rgbaWithoutBackground.width = 2;
  rgbaWithoutBackground.pixels = {255, 0, 255, 0, 1, 2, 3, 128};

  struct Case {
    const char* what;
    PngSpec spec;
    std::vector<std::vector<int>> bgrLeftToRight;
  } cases[] = {
      {"palette + tRNS + bKGD: transparent entry becomes the background", paletteWithBackground,
       {{50, 100, 200}, {50, 100, 200}}},
      {"16-bit grey: 8-bit RGB with equal channels", grey16, {{0x80, 0x80, 0x80}}},
      {"alpha without a background keeps each pixel's colour", rgbaWithoutBackground, {{255, 0, 255}, {3, 2, 1}}},
  };
  // In the palette case, entry 0 is fully transparent and bKGD names entry 1, so pixel 0 takes
  // entry 1's colour (200, 100, 50); the 16-bit grey 0x807F keeps its high byte; in the alpha
  // case, the transparent pixel 0 and the half-transparent pixel 1 both keep their colours
  // unblended.
  for (const auto& c : cases) {
    std::string path = TempPath("case.png");
    WriteBytes(path, EncodePng(c.spec));
    CSTScreenBuffer b;
    ASSERT_TRUE(b.LoadPng(CString(path.c_str()))) << c.what;
    ASSERT_EQ(b.GetWidth(), c.spec.width) << c.what;
    for (size_t x = 0; x < c.bgrLeftToRight.size(); ++x)
      EXPECT_EQ(Bgr(b, static_cast<int>(x), 0), c.bgrLeftToRight[x]) << c.what << " pixel " << x;
    std::remove(path.c_str());
  }
}

TEST(ScreenBuffer, FailedLoadsKeepThePreviousImage) {
  PngSpec spec;
  spec.width = 4;
  spec.height = 4;
  spec.pixels.assign(4 * 4 * 3, 7);
  std::vector<std::uint8_t> bytes = EncodePng(spec);
  std::string truncated = TempPath("cut.png"), notPng = TempPath("text.png");
  WriteBytes(truncated, std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + bytes.size() / 2));
  WriteBytes(notPng, {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'});

  CSTScreenBuffer b;
  b.CreateFilled(1, 1, RGB(9, 8, 7));
  // A half file, a text file, a missing path and null each fail, and the 1 by 1 image keeps its
  // key colour.
  EXPECT_FALSE(b.LoadPng(CString(truncated.c_str())));
  EXPECT_FALSE(b.LoadPng(CString(notPng.c_str())));
  EXPECT_FALSE(b.LoadPng(L"/nonexistent/none.png"));
  EXPECT_FALSE(b.LoadPng(nullptr));
  EXPECT_EQ(b.GetWidth(), 1);
  EXPECT_EQ(b.GetKeyColor(), RGB(9, 8, 7));

  CxMemFile half(bytes.data(), bytes.size() / 2);
  EXPECT_FALSE(b.LoadPngStream(&half));
  CxMemFile whole(bytes.data(), bytes.size());
  // The same bytes are read from memory: half of them fails, and all of them replace the image
  // with the 4 by 4 one.
  EXPECT_TRUE(b.LoadPngStream(&whole));
  EXPECT_EQ(b.GetWidth(), 4);
  std::remove(truncated.c_str());
  std::remove(notPng.c_str());
}

TEST(ScreenBuffer, LoadsPngResourcesById) {
  PngSpec spec;
  spec.width = 3;
  spec.pixels = {0, 0, 255, 0, 0, 255, 0, 0, 255};
  // The bytes and the table are static, so the pointers in the table stay valid after the test
  // returns.
  static std::vector<std::uint8_t> bytes = EncodePng(spec);
  static const EmbeddedResource table[] = {{L"PNGBITMAP", 190, bytes.data(), bytes.size()}};
  RegisterResources(table, 1);
  CSTScreenBuffer b;
  // Id 191 is not in the table, so no bitmap is made.
  b.LoadPngResource(nullptr, 191);
  EXPECT_EQ(b.GetBitmap(), nullptr);
  b.LoadPngResource(nullptr, 190);
  ASSERT_NE(b.GetBitmap(), nullptr);
  EXPECT_EQ(b.GetKeyColor(), RGB(0, 0, 255));
  // Clears the table so later tests find no resources.
  ClearRegisteredResources();
}

}  // namespace
