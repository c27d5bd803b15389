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

// The largest height, from font.lfHeight down to `minimum`, at which every text drawn in `font`
// is no wider than its width; `minimum` when even that is too wide. A negative height (the
// letters' height) steps as a positive one (the cell's), `minimum` of the same sign. The
// context's selected font is kept.
int FitFontHeight(HDC dc, LOGFONT font, int minimum, std::span<const TEXT_FIT_STRUCT> texts);

// The width of a one-line text in the context's font; more than any place holds when it cannot be
// measured.
int TextWidth(HDC dc, const wchar_t* text);

// The look of the program's sans-serif texts: face, cell height and weight, ClearType.
LOGFONT SansFont(const wchar_t* face, int height, int weight);

// How a text is laid into a box: the font's cell height, and whether the text is broken into lines
// after its blanks (one line otherwise).
struct TEXT_BOX_FIT_STRUCT {
  int height;
  bool wrapped;
};

// The largest height, from font.lfHeight down to half of it, at which `text` fits a box of
// width x height: on one line, or broken after its blanks into lines that the box holds one under
// another (DrawText's word break with `format`'s other flags). One line wins at equal heights; a
// narrow box thus shows a long name on two lines rather than in letters too small to read. When
// nothing fits: one line at half the height.
TEXT_BOX_FIT_STRUCT FitTextToBox(HDC dc, LOGFONT font, const wchar_t* text, int width, int height, UINT format);

// Draws a text of one line (`format` single-line) into `place` in `font`, or as FitTextToBox lays
// it when it does not fit: smaller, or on lines standing where the one line would (centred or at
// the bottom as `format` says). The context's selected font is kept.
void DrawTextFitted(HDC dc, LOGFONT font, const wchar_t* text, const RECT& place, UINT format);
