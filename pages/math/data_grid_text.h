// The numbers the matrix and statistics grids show. A value is written as the files keep it
// (FormatListValue: 3, 2.5, -0.125); one whose text would make its column wider than the grid's
// view, where its first or last digits would stand out of sight, is written in the shortest
// scientific form that reads back as the same number, which the cell's editor takes back as it is.
#pragma once

#include "platform/core/cstring.h"
#include "platform/mfc/afxcmn.h"

// The text of v for a column whose text may take `room` pixels in the grid's font.
CString GridValueText(CListCtrl& grid, double v, int room);
