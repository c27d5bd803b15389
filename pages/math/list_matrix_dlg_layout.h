// What the matrix page and the statistics data page share: their place under the display for each
// screen shape, the grid's place inside them, the framed background they paint and the grid font.
#pragma once

#include "platform/mfc/afxwin.h"

// The page's rectangle in the frame (scaled by g_ScreenScale) for the current screen shape.
CRect GetDataPageRect();

// Moves the page to `pageRect` and its grid below the tab row: left and top of the grid's template
// place + 3, right at the page's right - 3, bottom 23 x scale below the page (portrait, landscape)
// or 5 pixels above it (square). Taken in screen terms and mapped into the page's client area, as
// the page's rectangle is given in the frame's terms.
void PlaceDataPageOnInit(CWnd& page, CWnd& grid, const CRect& pageRect);
// The layout pass (also after a rotation): nothing on a square screen; otherwise the page goes to
// `pageRect` and the grid to (left + 3, top + 50 x scale, right - 3, bottom + 23 x scale).
void PlaceDataPageOnLayout(CWnd& page, CWnd& grid, const CRect& pageRect);

// The page's frame: the client area in border colour 2, then one pixel further in each colour 3,
// colour 4 and white.
void PaintDataPageFrame(CWnd& page);

// Tahoma, 16 x scale pixels high, normal weight, ClearType, swiss family.
void CreateDataPageFont(CFont& font);
