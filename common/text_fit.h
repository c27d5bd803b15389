// Fonts that fit: the largest size of a font at which texts fit the widths they are drawn into.
// A place that holds texts of any length (a name from a data file, a typed number) or a label
// whose room the screen shape decides shrinks its font rather than cut its letters.
#pragma once

#include <span>

#include "platform/gdi/gdi.h"

struct TEXT_FIT_STRUCT {
  const wchar_t* text;
  int width;  // pixels the text may take
};

// The largest height, from font.lfHeight (a cell height, positive) down to `minimum`, at which
// every text drawn in `font` is no wider than its width; `minimum` when even that is too wide.
// The context's selected font is kept.
int FitFontHeight(HDC dc, LOGFONT font, int minimum, std::span<const TEXT_FIT_STRUCT> texts);

// The look of the program's sans-serif texts: face, cell height and weight, ClearType.
LOGFONT SansFont(const wchar_t* face, int height, int weight);

// A one-line text's font: `font`, or a smaller one (down to half its height) when the text would
// not fit `width` in it. The caller deletes it.
HFONT CreateFontToFit(HDC dc, LOGFONT font, const wchar_t* text, int width);
