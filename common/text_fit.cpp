#include "common/text_fit.h"

#include <cwchar>

namespace {

bool AllFit(HDC dc, std::span<const TEXT_FIT_STRUCT> texts) {
  for (const TEXT_FIT_STRUCT& t : texts) {
    SIZE size{};
    if (!GetTextExtentPoint32(dc, t.text, static_cast<int>(std::wcslen(t.text)), &size) || size.cx > t.width)
      return false;
  }
  return true;
}

}  // namespace

int FitFontHeight(HDC dc, LOGFONT font, int minimum, std::span<const TEXT_FIT_STRUCT> texts) {
  int height = static_cast<int>(font.lfHeight);
  for (; height > minimum; --height) {
    font.lfHeight = height;
    HFONT candidate = CreateFontIndirect(&font);
    HGDIOBJ previous = SelectObject(dc, candidate);
    const bool fits = AllFit(dc, texts);
    SelectObject(dc, previous);
    DeleteObject(candidate);
    if (fits) break;
  }
  return height;
}

LOGFONT SansFont(const wchar_t* face, int height, int weight) {
  LOGFONT font{};
  font.lfHeight = height;
  font.lfWeight = weight;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfQuality = CLEARTYPE_QUALITY;
  font.lfPitchAndFamily = FF_SWISS;
  std::wcsncpy(font.lfFaceName, face, LF_FACESIZE - 1);
  return font;
}

HFONT CreateFontToFit(HDC dc, LOGFONT font, const wchar_t* text, int width) {
  if (text != nullptr && *text != L'\0') {
    const TEXT_FIT_STRUCT line[] = {{text, width}};
    font.lfHeight = FitFontHeight(dc, font, font.lfHeight / 2, line);
  }
  return CreateFontIndirect(&font);
}
