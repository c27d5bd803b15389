// The rules of the grid list's in-place editing, apart from any window: which cells may be
// edited, where each keyboard move takes the editor, and how typed text becomes a cell's number
// and text. Tables built on the grid have a label row (row 0) and label columns (0 and 1):
// neither taps nor keyboard moves open an editor there.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/types.h"

struct GridShape {
  int rows = 0;
  int columns = 0;
  int rowsPerPage = 1;
  BOOL firstRowEditable = FALSE;
  BOOL column3Editable = TRUE;
};

// Rows from 1 (0 too when the first row is editable), columns from 2 except 3 when it is closed.
bool IsEditableCell(const GridShape& shape, int row, int column);

enum class GridMove {
  Up,            // one row up
  Down,          // one row down (also Enter: the cell below takes the next number of a column)
  PageUp,        // a page up, at most to the first editable row
  PageDown,      // a page down, at most to the last row
  FirstRow,      // Ctrl+Home: first editable row, same column
  LastRow,       // Ctrl+End: last row, same column
  NextCell,      // Tab: next editable cell in reading order
  PreviousCell,  // Shift+Tab: previous editable cell in reading order
};

// The editable cell a move from (row, column) reaches; false (outputs untouched) when it reaches
// none or stays where it is, so the open editor stays open.
bool FindGridMoveTarget(const GridShape& shape, int row, int column, GridMove move, int* targetRow,
                        int* targetColumn);

constexpr int GRID_EDIT_MAX_CHARS = 128;

// Whether a typed character can be part of a cell's number: digits, the point, signs and the
// exponent's e. Control characters (Backspace) are no part of the text and pass too.
bool CanFormCellNumber(wchar_t ch);

// Reads the number a user typed into a cell: the text trimmed and cut to its first 128
// characters must be one decimal number as a whole ([sign] digits [. digits] [e [sign] digits],
// at least one digit before the exponent) within the doubles. `cellText` gets the text shown for
// it: as typed, or "0" for any zero. False, outputs untouched, for anything else: empty, letters,
// "1.2.3", "12abc", "1e999".
bool ReadCellNumber(const CString& typed, double* value, CString* cellText);
