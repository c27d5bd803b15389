/*
 * Picks font heights that make text fit a width or a box by trying candidate fonts one size at a
 * time, each selected into the context only long enough to measure. FitFontHeight makes a set of
 * strings fit their widths. FitTextToBox fits one text, on one line or wrapped. DrawTextFitted
 * draws with FitTextToBox's choice and places wrapped lines itself.
 */
#include "common/text_fit.h"

#include <algorithm>
#include <cwchar>

namespace {

// DrawText's format for a text broken into lines: no single line or vertical placement, word break.
UINT WrappedFormat(UINT format) { return (format & ~(DT_SINGLELINE | DT_VCENTER | DT_BOTTOM)) | DT_WORDBREAK; }

bool AllFit(HDC dc, std::span<const TEXT_FIT_STRUCT> texts) {
  for (const TEXT_FIT_STRUCT& t : texts)
    if (TextWidth(dc, t.text) > t.width) return false;
  return true;
}

}  // namespace

int FitFontHeight(HDC dc, LOGFONT font, int minimum, std::span<const TEXT_FIT_STRUCT> texts) {
  // A negative height asks for the letters' height rather than the cell's: the same steps apply.
  const int sign = font.lfHeight < 0 ? -1 : 1;
  int size = sign * static_cast<int>(font.lfHeight);
  // Steps down one unit a time and stops at the first size where every text fits. With lfHeight
  // -20 and minimum -12, sizes 20 to 13 are tried; if none fits, -12 is returned untested.
  for (; size > sign * minimum; --size) {
    font.lfHeight = sign * size;
    HFONT candidate = CreateFontIndirect(&font);
    HGDIOBJ previous = SelectObject(dc, candidate);
    const bool fits = AllFit(dc, texts);
    SelectObject(dc, previous);
    DeleteObject(candidate);
    if (fits) break;
  }
  return sign * size;
}

int TextWidth(HDC dc, const wchar_t* text) {
  SIZE size{};
  // A failed measurement counts as too wide, so that size is never chosen.
  if (!GetTextExtentPoint32(dc, text, static_cast<int>(std::wcslen(text)), &size)) return 0x7FFFFFFF;
  return static_cast<int>(size.cx);
}

LOGFONT SansFont(const wchar_t* face, int height, int weight) {
  LOGFONT font{};
  font.lfHeight = height;
  font.lfWeight = weight;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfQuality = CLEARTYPE_QUALITY;
  font.lfPitchAndFamily = FF_SWISS;
  // The zero-initialised font keeps the last name character 0, so the face name stays terminated.
  std::wcsncpy(font.lfFaceName, face, LF_FACESIZE - 1);
  return font;
}

TEXT_BOX_FIT_STRUCT FitTextToBox(HDC dc, LOGFONT font, const wchar_t* text, int width, int height, UINT format) {
  // A negative height asks for the letters' height rather than the cell's: the same steps apply.
  const int sign = font.lfHeight < 0 ? -1 : 1;
  const int largest = sign * static_cast<int>(font.lfHeight);
  // Sizes go down to half the requested one, at least 1: a height of 20 tries 20 to 10, and 10
  // unwrapped is returned when none fits.
  const int smallest = std::max(1, largest / 2);
  if (text == nullptr || *text == L'\0' || largest <= 1) return {static_cast<int>(font.lfHeight), false};
  for (int size = largest; size >= smallest; --size) {
    font.lfHeight = sign * size;
    HFONT candidate = CreateFontIndirect(&font);
    HGDIOBJ previous = SelectObject(dc, candidate);
    const bool oneLine = TextWidth(dc, text) <= width;
    bool lines = false;
    if (!oneLine) {
      RECT needed = {0, 0, width, 0};
      DrawText(dc, text, -1, &needed, WrappedFormat(format) | DT_CALCRECT);
      lines = needed.right <= width && needed.bottom <= height;
    }
    SelectObject(dc, previous);
    DeleteObject(candidate);
    if (oneLine || lines) return {sign * size, lines};
  }
  return {sign * smallest, false};
}

void DrawTextFitted(HDC dc, LOGFONT font, const wchar_t* text, const RECT& place, UINT format) {
  const int width = static_cast<int>(place.right - place.left);
  const int height = static_cast<int>(place.bottom - place.top);
  const TEXT_BOX_FIT_STRUCT fit = FitTextToBox(dc, font, text, width, height, format);
  font.lfHeight = fit.height;
  HFONT fitted = CreateFontIndirect(&font);
  HGDIOBJ previous = SelectObject(dc, fitted);
  RECT r = place;
  if (fit.wrapped) {
    const UINT lines = WrappedFormat(format);
    RECT needed = {0, 0, width, 0};
    DrawText(dc, text, -1, &needed, lines | DT_CALCRECT);
    const int textHeight = static_cast<int>(needed.bottom);
    // The wrapped format drops DT_VCENTER and DT_BOTTOM, so the measured block is placed here: a
    // 60-high box with 40 of text moves the top down 10.
    if (format & DT_VCENTER) r.top += (height - textHeight) / 2;
    else if (format & DT_BOTTOM) r.top = place.bottom - textHeight;
    r.bottom = r.top + textHeight;
    DrawText(dc, text, -1, &r, lines);
  } else {
    DrawText(dc, text, -1, &r, format);
  }
  SelectObject(dc, previous);
  DeleteObject(fitted);
}
