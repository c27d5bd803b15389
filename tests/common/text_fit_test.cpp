// Laying a text into a box: the largest size, down to half, at which it stands on one line or
// broken into lines the box holds.
#include <gtest/gtest.h>

#include "common/text_fit.h"
#include "platform/gdi/gdi.h"

namespace {

int WidthAt(HDC dc, LOGFONT font, const wchar_t* text) {
  HFONT f = CreateFontIndirect(&font);
  HGDIOBJ previous = SelectObject(dc, f);
  SIZE size{};
  GetTextExtentPoint32(dc, text, static_cast<int>(wcslen(text)), &size);
  SelectObject(dc, previous);
  DeleteObject(f);
  return static_cast<int>(size.cx);
}

TEST(FitTextToBox, OneLineThenSmallerThenLinesThenHalfOnOneLine) {
  HDC dc = CreateCompatibleDC(nullptr);
  const wchar_t* name = L"molar volume of ideal gas";
  for (int sign : {1, -1}) {
    const LOGFONT font = SansFont(L"Tahoma", sign * 20, FW_NORMAL);
    LOGFONT half = font;
    half.lfHeight /= 2;
    const int full = WidthAt(dc, font, name);
    const int least = WidthAt(dc, half, name);
    struct Case {
      const char* shows;
      int width, height;
      int size;  // the height given back, times the sign; 0: between half and full
      bool wrapped;
    } cases[] = {
        {"room enough keeps the size", full, 20, 20, false},
        {"a little narrower: smaller, one line", full - 4, 20, 0, false},
        {"too narrow even at half, room for lines under one another", least - 4, 100, 20, true},
        {"too narrow even at half, one line high: half on one line", least - 4, 15, 10, false},
    };
    for (const Case& c : cases) {
      const TEXT_BOX_FIT_STRUCT fit = FitTextToBox(dc, font, name, c.width, c.height, DT_SINGLELINE | DT_VCENTER);
      const char* where = sign > 0 ? "cell height" : "letter height";
      if (c.size) {
        EXPECT_EQ(fit.height, sign * c.size) << c.shows << " (" << where << ")";
      } else {
        EXPECT_LT(sign * fit.height, 20) << c.shows << " (" << where << ")";
        EXPECT_GT(sign * fit.height, 10) << c.shows << " (" << where << ")";
      }
      EXPECT_EQ(fit.wrapped, c.wrapped) << c.shows << " (" << where << ")";
    }
  }
  DeleteDC(dc);
}

// The largest size at which every text fits its width, for a font given by its cell height or
// by its letters' height alike.
TEST(FitFontHeight, SmallerUntilEveryTextFitsDownToTheMinimum) {
  HDC dc = CreateCompatibleDC(nullptr);
  const wchar_t* number = L"1207033356629.83";
  for (int sign : {1, -1}) {
    const LOGFONT font = SansFont(L"Tahoma", sign * 20, FW_NORMAL);
    LOGFONT half = font;
    half.lfHeight /= 2;
    const int full = WidthAt(dc, font, number);
    const char* where = sign > 0 ? "cell height" : "letter height";
    struct Case {
      const char* shows;
      int width;
      int size;  // times the sign; 0: between half and full
    } cases[] = {
        {"room enough keeps the size", full, 20},
        {"a little narrower: smaller", full - 6, 0},
        {"too narrow even at the minimum: the minimum", WidthAt(dc, half, number) - 4, 10},
    };
    for (const Case& c : cases) {
      const TEXT_FIT_STRUCT texts[] = {{number, c.width}, {L"1", c.width}};
      const int height = FitFontHeight(dc, font, half.lfHeight, texts);
      if (c.size) {
        EXPECT_EQ(height, sign * c.size) << c.shows << " (" << where << ")";
      } else {
        EXPECT_LT(sign * height, 20) << c.shows << " (" << where << ")";
        EXPECT_GT(sign * height, 10) << c.shows << " (" << where << ")";
        LOGFONT fitted = font;
        fitted.lfHeight = height;
        EXPECT_LE(WidthAt(dc, fitted, number), c.width) << c.shows << " (" << where << ")";
      }
    }
  }
  DeleteDC(dc);
}

}  // namespace
