// The thin scroll bar of the lists (list boxes, dropped combo box lists, list views) and of the
// HTML viewer: a light track along the edge of what scrolls and a grey thumb as long as the part
// in view and placed where that part lies. It only shows; each control decides when it is shown
// and what a press on it does.
#pragma once

#include "platform/core/types.h"

namespace controls {

// The bar's thickness in pixels (5 x the control scale).
int ThinBarWidth();

// The thumb along a track `track` pixels long, for a whole of `total` units (rows or pixels) of
// which `inView` show, scrolled `position` units from the start: its length (the part in view,
// at least 12 x the control scale, at most the track) and its offset from the track's start.
struct THUMB_SPAN {
  int offset;
  int length;
};
THUMB_SPAN ThumbAlong(int track, long long total, long long inView, long long position);

// The right-edge strip of `area` that a vertical bar takes, and the thumb on it.
RECT VerticalBarRect(const RECT& area);
RECT VerticalThumbRect(const RECT& bar, long long total, long long inView, long long position);

// The top row of a list of `count` rows, `page` of them in view from `top`, after a tap at `y` on
// its vertical bar: a page up above the thumb, a page down below it, unchanged on it; never past
// the last page.
int TopAfterBarTap(const RECT& thumb, int y, int top, int page, int count);

// Draws a bar: its track, then its thumb.
void DrawThinBar(HDC dc, const RECT& bar, const RECT& thumb);

}  // namespace controls
