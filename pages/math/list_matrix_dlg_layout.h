// What the matrix page and the statistics data page share: their place under the display for each
// screen shape, the grid's place inside them, the framed background they paint, the grid font and
// the ending of an edit still open in the grid.
#pragma once

#include "common/gx_list_ctrl.h"
#include "platform/mfc/afxwin.h"

// The page's rectangle in the frame (scaled by g_ScreenScale) for the current screen shape.
CRect GetDataPageRect();

// Moves the page to `pageRect` and its grid below the tab row: left and top of the grid's template
// place + 3, right at the page's right - 3, bottom 23 x scale below the page (portrait, landscape)
// or 5 pixels above it (square). Taken in screen terms and mapped into the page's client area, as
// the page's rectangle is given in the frame's terms.
void PlaceDataPageOnInit(CWnd& page, CWnd& grid, const CRect& pageRect);
// The layout pass (also after a rotation): nothing on a square screen; otherwise the page goes to
// `pageRect`, and the grid keeps its left and top in the page and ends as on the opening.
void PlaceDataPageOnLayout(CWnd& page, CWnd& grid, const CRect& pageRect);

// The page's frame: the client area in border colour 2, then one pixel further in each colour 3,
// colour 4 and white.
void PaintDataPageFrame(CWnd& page);

// Tahoma, 16 x scale pixels high, normal weight, ClearType, swiss family.
void CreateDataPageFont(CFont& font);

// Stores what the grid's open cell editor holds (the owner hears WM_LISTEDIT_DONE) before the page
// changes the rows under it, so a typed number never lands in a row or matrix shown afterwards.
// With `close` the editor also goes (the grid takes the focus). Nothing without an open editor.
void CommitGridEdit(gxListCtrl& grid, BOOL close);
