// Fonts and text: face matching, pinned extents, and where DrawText puts its text.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/gdi/gdi.h"
#include "platform/gdi/text_overflow.h"
#include "tests/platform/gdi_test_canvas.h"

namespace {

const char kDejaVuSans[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char kTahoma[] = "/usr/share/wine/fonts/tahoma.ttf";
const char kTahomaBold[] = "/usr/share/wine/fonts/tahomabd.ttf";

HFONT MakeFont(const wchar_t* face, int height, int weight = FW_NORMAL,
               BYTE quality = NONANTIALIASED_QUALITY) {
  return CreateFont(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, quality, FF_SWISS, face);
}

TEST(GdiFontMatch, FacesResolveToTheirFiles) {
  struct Case {
    const char* name;
    const wchar_t* face;
    int weight;
    const char* file;
  };
  const Case cases[] = {
      {"Tahoma regular", L"Tahoma", FW_NORMAL, kTahoma},
      {"Tahoma at weight 500 stays regular", L"Tahoma", FW_MEDIUM, kTahoma},
      {"Tahoma bold", L"Tahoma", FW_BOLD, kTahomaBold},
      {"face names ignore case", L"tahoma", FW_NORMAL, kTahoma},
      {"unknown face falls back", L"No Such Face At All", FW_NORMAL, kDejaVuSans},
      {"DejaVu Sans itself", L"DejaVu Sans", FW_NORMAL, kDejaVuSans},
  };
  for (const Case& c : cases) {
    HFONT f = MakeFont(c.face, 16, c.weight);
    ASSERT_NE(f, nullptr) << c.name;
    EXPECT_EQ(gdi::FontFilePath(f), c.file) << c.name;
    DeleteObject(f);
  }
}

TEST(GdiFontMatch, MissingGlyphComesFromDejaVuSans) {
  HFONT f = MakeFont(L"Tahoma", 16);
  EXPECT_EQ(gdi::FontFileForChar(f, L'A'), kTahoma);
  EXPECT_EQ(gdi::FontFileForChar(f, L'\x03B4'), kDejaVuSans);  // Greek small delta
  // The fallback glyph is really drawn, not an empty box.
  TestCanvas c(30, 30);
  SelectObject(c.dc(), f);
  SetBkMode(c.dc(), TRANSPARENT);
  ExtTextOut(c.dc(), 5, 5, 0, nullptr, L"\x03B4", 1, nullptr);
  EXPECT_GT(c.InkBox(RGB(255, 255, 255)).right, 0);
  SelectObject(c.dc(), GetStockObject(SYSTEM_FONT));
  DeleteObject(f);
}

// A bold font draws heavier strokes than the regular one of its family, whether its file has bold
// outlines (DejaVu Sans Bold) or, like the shipped Tahoma Bold, regular outlines with bold spacing.
// U+00B8 is how numbers store their comma (digit groups, the European decimal mark): it is drawn
// and measured as the comma, in both faces and at both sizes the program draws numbers with.
TEST(GdiFontMatch, TheNumbersCommaMarkIsDrawnAsAComma) {
  for (const wchar_t* face : {L"Tahoma", L"DejaVu Sans"}) {
    for (int height : {13, 26}) {
      HFONT f = MakeFont(face, height);
      const auto draw = [&](const wchar_t* text) {
        TestCanvas c(80, 40);
        SelectObject(c.dc(), f);
        SetBkMode(c.dc(), TRANSPARENT);
        ExtTextOut(c.dc(), 2, 2, 0, nullptr, text, 5, nullptr);
        SIZE size{};
        GetTextExtentPoint32(c.dc(), text, 5, &size);
        std::string picture = c.Picture(RGB(0, 0, 0)) + std::to_string(size.cx);
        SelectObject(c.dc(), GetStockObject(SYSTEM_FONT));
        return picture;
      };
      EXPECT_EQ(draw(L"1\u00B8024"), draw(L"1,024")) << face << " " << height;
      DeleteObject(f);
    }
  }
}

TEST(GdiFontMatch, BoldFontsDrawHeavierStrokes) {
  struct Case {
    const char* name;
    const wchar_t* face;
    int height;
    BYTE quality;
  };
  const Case cases[] = {
      {"Tahoma at a list row's size", L"Tahoma", 17, ANTIALIASED_QUALITY},
      {"Tahoma small", L"Tahoma", 12, ANTIALIASED_QUALITY},
      {"Tahoma doubled for VGA", L"Tahoma", 36, ANTIALIASED_QUALITY},
      {"Tahoma without smoothing", L"Tahoma", 18, NONANTIALIASED_QUALITY},
      {"DejaVu Sans", L"DejaVu Sans", 17, ANTIALIASED_QUALITY},
  };
  // The ink of a row of strokes: the darkness of every pixel, summed.
  auto ink = [](const Case& c, int weight) {
    TestCanvas canvas(200, 60);
    HFONT f = MakeFont(c.face, c.height, weight, c.quality);
    HGDIOBJ old = SelectObject(canvas.dc(), f);
    SetBkMode(canvas.dc(), TRANSPARENT);
    ExtTextOut(canvas.dc(), 2, 2, 0, nullptr, L"lllll", 5, nullptr);
    long sum = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 200; ++x) sum += 255 - GetRValue(GetPixel(canvas.dc(), x, y));
    SelectObject(canvas.dc(), old);
    DeleteObject(f);
    return sum;
  };
  for (const Case& c : cases) {
    const long regular = ink(c, FW_NORMAL), bold = ink(c, FW_BOLD);
    ASSERT_GT(regular, 0) << c.name;
    // A bold stem is about 1.6 to 2 times as wide as a regular one.
    EXPECT_GT(bold * 10, regular * 14) << c.name << ": regular " << regular << ", bold " << bold;
  }
}

// Widths below are the fonts' advance widths (hmtx) scaled to the pixel size and rounded, per
// character: DejaVu Sans has 2048 units to the em, H 1540, e 1260, l 569, o 1253, ',' 651,
// ' ' 651, W 2025, r 842, d 1300, i 569; windows ascent 1901, descent 483.
class GdiTextExtent : public ::testing::Test {
 protected:
  void SetUp() override {
    font_ = MakeFont(L"DejaVu Sans", -20);  // a 20-pixel em
    ASSERT_EQ(gdi::FontFilePath(font_), kDejaVuSans);
    old_ = SelectObject(canvas_.dc(), font_);
  }
  void TearDown() override {
    SelectObject(canvas_.dc(), old_);
    DeleteObject(font_);
  }
  TestCanvas canvas_{4, 4};
  HFONT font_ = nullptr;
  HGDIOBJ old_ = nullptr;
};

TEST_F(GdiTextExtent, WidthIsTheSumOfCharacterWidths) {
  SIZE size{};
  ASSERT_TRUE(GetTextExtentPoint32(canvas_.dc(), L"Hello, World", 12, &size));
  // 15 + 12 + 6 + 6 + 12 + 6 + 6 + 20 + 12 + 8 + 6 + 13
  EXPECT_EQ(size.cx, 122);
  EXPECT_EQ(size.cy, 24);  // 19 above the baseline + 5 below
  // Measured one character at a time the widths add up to the same.
  int sum = 0;
  for (wchar_t ch : std::wstring(L"Hello, World")) {
    GetTextExtentPoint32(canvas_.dc(), &ch, 1, &size);
    sum += size.cx;
  }
  EXPECT_EQ(sum, 122);
  ASSERT_TRUE(GetTextExtentPoint32(canvas_.dc(), L"", 0, &size));
  EXPECT_EQ(size.cx, 0);
}

TEST_F(GdiTextExtent, FitAndPartialWidths) {
  int fit = -1;
  int dx[5] = {};
  SIZE size{};
  ASSERT_TRUE(GetTextExtentExPoint(canvas_.dc(), L"Hello", 5, 40, &fit, dx, &size));
  EXPECT_EQ(fit, 4);  // "Hell" is 39 wide, "Hello" 51
  const int expected[5] = {15, 27, 33, 39, 51};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(dx[i], expected[i]) << i;
  EXPECT_EQ(size.cx, 51);
}

TEST_F(GdiTextExtent, MetricsForCharacterAndCellHeights) {
  TEXTMETRIC tm{};
  ASSERT_TRUE(GetTextMetrics(canvas_.dc(), &tm));
  EXPECT_EQ(tm.tmAscent, 19);
  EXPECT_EQ(tm.tmDescent, 5);
  EXPECT_EQ(tm.tmHeight, 24);
  EXPECT_EQ(tm.tmInternalLeading, 4);
  // A positive height asks for the whole cell: 30 pixels split 1901 : 483.
  HFONT cell = MakeFont(L"DejaVu Sans", 30);
  SelectObject(canvas_.dc(), cell);
  ASSERT_TRUE(GetTextMetrics(canvas_.dc(), &tm));
  EXPECT_EQ(tm.tmHeight, 30);
  EXPECT_EQ(tm.tmAscent, 24);
  EXPECT_EQ(tm.tmDescent, 6);
  SelectObject(canvas_.dc(), font_);
  DeleteObject(cell);
}

// DrawText placement, seen through the opaque background cell the text is drawn on: the cell
// is exactly the text's extent, 21 x 24 for "Hi" (15 + 6 wide).
TEST(GdiDrawText, AlignmentInItsRectangle) {
  const COLORREF white = RGB(255, 255, 255);
  struct Case {
    const char* name;
    UINT format;
    RECT cell;
  };
  const Case cases[] = {
      {"left top", DT_LEFT, {0, 0, 21, 24}},
      {"centred", DT_CENTER, {39, 0, 60, 24}},  // (100 - 21) / 2
      {"right", DT_RIGHT, {79, 0, 100, 24}},
      {"vertically centred single line", DT_VCENTER | DT_SINGLELINE, {0, 8, 21, 32}},
      {"DT_VCENTER alone does nothing", DT_VCENTER, {0, 0, 21, 24}},
      {"bottom single line", DT_BOTTOM | DT_SINGLELINE, {0, 16, 21, 40}},
      {"centred both ways", DT_CENTER | DT_VCENTER | DT_SINGLELINE, {39, 8, 60, 32}},
      {"right and centred (value box top line)", 0x26, {79, 8, 100, 32}},
  };
  HFONT font = MakeFont(L"DejaVu Sans", -20);
  for (const Case& c : cases) {
    TestCanvas canvas(100, 40);
    SelectObject(canvas.dc(), font);
    SetBkMode(canvas.dc(), OPAQUE);
    SetBkColor(canvas.dc(), RGB(0, 0, 255));
    SetTextColor(canvas.dc(), RGB(255, 255, 0));
    RECT r{0, 0, 100, 40};
    EXPECT_EQ(DrawText(canvas.dc(), L"Hi", -1, &r, c.format) > 0, true) << c.name;
    const RECT ink = canvas.InkBox(white);
    EXPECT_EQ(ink.left, c.cell.left) << c.name;
    EXPECT_EQ(ink.top, c.cell.top) << c.name;
    EXPECT_EQ(ink.right, c.cell.right) << c.name;
    EXPECT_EQ(ink.bottom, c.cell.bottom) << c.name;
    EXPECT_NE(canvas.Picture(RGB(255, 255, 0)).find('#'), std::string::npos) << c.name;
    SelectObject(canvas.dc(), GetStockObject(SYSTEM_FONT));
  }
  DeleteObject(font);
}

TEST(GdiDrawText, ClippedToItsRectangleUnlessNoClip) {
  const COLORREF white = RGB(255, 255, 255);
  HFONT font = MakeFont(L"DejaVu Sans", -20);
  for (UINT extra : {0u, DT_NOCLIP}) {
    TestCanvas canvas(120, 40);
    SelectObject(canvas.dc(), font);
    SetBkMode(canvas.dc(), TRANSPARENT);
    RECT r{10, 5, 40, 20};  // narrower and lower than "Hello, World"
    DrawText(canvas.dc(), L"Hello, World", -1, &r, DT_SINGLELINE | extra);
    const RECT ink = canvas.InkBox(white);
    if (extra == 0) {
      EXPECT_GE(ink.left, 10);
      EXPECT_GE(ink.top, 5);
      EXPECT_LE(ink.right, 40);
      EXPECT_LE(ink.bottom, 20);
    } else {
      EXPECT_GT(ink.right, 100);  // the whole 122-pixel text runs on past the rectangle
      EXPECT_GT(ink.bottom, 20);
    }
    SelectObject(canvas.dc(), GetStockObject(SYSTEM_FONT));
  }
  DeleteObject(font);
}

TEST(GdiDrawText, LinesPrefixesAndMeasuring) {
  HFONT font = MakeFont(L"DejaVu Sans", -20);
  TestCanvas canvas(4, 4);
  SelectObject(canvas.dc(), font);
  struct Case {
    const char* name;
    const wchar_t* text;
    UINT format;
    LONG width, height;
  };
  const Case cases[] = {
      {"two lines", L"Hi\nHello", 0, 51, 48},
      {"CR LF", L"Hi\r\nHi", 0, 21, 48},
      {"single line ignores breaks", L"Hi\nHi", DT_SINGLELINE, 42, 24},
      {"prefix underlines, takes no room", L"&Hi", 0, 21, 24},
      {"double ampersand is one", L"&&", 0, 16, 24},  // '&' is 1597 units: 16 pixels
      {"no prefix keeps ampersands", L"&&", DT_NOPREFIX, 32, 24},
      {"words wrap at the width", L"Hi Hi Hi", DT_WORDBREAK, 48, 48}  // "Hi Hi" | "Hi",
  };
  for (const Case& c : cases) {
    RECT r{5, 5, 55, 100};
    const int h = DrawText(canvas.dc(), c.text, -1, &r, c.format | DT_CALCRECT);
    EXPECT_EQ(r.right - r.left, c.width) << c.name;
    EXPECT_EQ(r.bottom - r.top, c.height) << c.name;
    EXPECT_EQ(h, c.height) << c.name;
  }
  SelectObject(canvas.dc(), GetStockObject(SYSTEM_FONT));
  DeleteObject(font);
}

// DrawText tells the overflow hook about each line whose letters it cuts, and about no other.
TEST(GdiDrawText, LinesThatDoNotFitAreReported) {
  struct Case {
    const char* name;
    const wchar_t* text;
    RECT box;
    UINT format;
    RECT clip;  // the program's clip region; empty for none
    const wchar_t* reported;  // null: nothing
  };
  const Case cases[] = {
      {"fits", L"Hi", {0, 0, 30, 30}, DT_SINGLELINE | DT_VCENTER, {}, nullptr},
      {"exactly as wide as its box", L"Hi", {0, 0, 21, 30}, DT_SINGLELINE, {}, nullptr},
      {"wider than its box", L"Hello", {0, 0, 30, 30}, DT_SINGLELINE, {}, L"Hello"},
      {"letters below a low box", L"Hi", {0, 0, 40, 12}, DT_SINGLELINE, {}, L"Hi"},
      {"line spacing outside, letters inside", L"Hi", {0, 0, 40, 17}, DT_SINGLELINE | DT_VCENTER, {}, nullptr},
      {"wrapped text out of height", L"Hi Hi Hi", {0, 0, 50, 30}, DT_WORDBREAK, {}, L"Hi"},
      {"no clipping asked", L"Hello", {0, 0, 30, 30}, DT_SINGLELINE | DT_NOCLIP, {}, nullptr},
      {"only measured", L"Hello", {0, 0, 30, 30}, DT_SINGLELINE | DT_CALCRECT, {}, nullptr},
      {"a cell running out of the list's clip", L"Hello", {0, 0, 100, 30}, DT_SINGLELINE, {0, 0, 30, 40}, L"Hello"},
      {"a cell wholly outside the clip is not shown", L"Hi", {50, 0, 100, 30}, DT_SINGLELINE, {0, 0, 30, 40}, nullptr},
  };
  HFONT font = MakeFont(L"DejaVu Sans", -20);
  std::vector<std::wstring> reported;
  gdi::SetTextOverflowHook([&reported](const gdi::TextOverflow& o) { reported.push_back(o.text); });
  for (const Case& c : cases) {
    reported.clear();
    TestCanvas canvas(120, 60);
    SelectObject(canvas.dc(), font);
    if (c.clip.right > c.clip.left) {
      HRGN clip = CreateRectRgnIndirect(&c.clip);
      SelectClipRgn(canvas.dc(), clip);
      DeleteObject(clip);
    }
    RECT r = c.box;
    DrawText(canvas.dc(), c.text, -1, &r, c.format);
    if (c.reported == nullptr) {
      EXPECT_TRUE(reported.empty()) << c.name;
    } else {
      EXPECT_EQ(reported, std::vector<std::wstring>{c.reported}) << c.name;
    }
    SelectObject(canvas.dc(), GetStockObject(SYSTEM_FONT));
  }
  gdi::SetTextOverflowHook(nullptr);
  DeleteObject(font);
}

TEST(GdiExtTextOut, OpaqueRectangleWithoutText) {
  TestCanvas canvas(6, 4);
  SetBkColor(canvas.dc(), RGB(7, 8, 9));
  RECT r{1, 1, 4, 3};
  EXPECT_TRUE(ExtTextOut(canvas.dc(), 0, 0, ETO_OPAQUE, &r, L"", 0, nullptr));
  EXPECT_EQ(canvas.Picture(RGB(7, 8, 9)), "......\n.###..\n.###..\n......\n");
}

TEST(GdiAddFontResource, ProgramFolderFontBecomesAvailable) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("gdi_fonts_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path copy = folder / "Skin.ttf";
  fs::copy_file("/usr/share/wine/fonts/marlett.ttf", copy, fs::copy_options::overwrite_existing);
  const fs::path notAFont = folder / "notes.ttf";
  std::FILE* f = std::fopen(notAFont.c_str(), "wb");
  std::fputs("not a font", f);
  std::fclose(f);

  // Asked for before the file is added, the family is drawn with another face, and that answer
  // is not kept once the file is added.
  HFONT before = MakeFont(L"Marlett", 14);
  EXPECT_NE(gdi::FontFilePath(before), copy.string());
  DeleteObject(before);

  // The program names files with backslashes.
  std::wstring wide;
  for (char ch : copy.string()) wide += ch == '/' ? L'\\' : static_cast<wchar_t>(ch);
  EXPECT_EQ(AddFontResource(wide.c_str()), 1);
  HFONT font = MakeFont(L"Marlett", 14);
  EXPECT_EQ(gdi::FontFilePath(font), copy.string());
  DeleteObject(font);
  EXPECT_EQ(AddFontResource(notAFont.wstring().c_str()), 0);
  fs::remove_all(folder);
}

}  // namespace
