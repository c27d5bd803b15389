// What the keys of the frame's keypads do, as data: the logical keys of the function grid in its
// two layouts, the function keys' actions per mode (unshifted and shifted), the number pad's
// characters and codes, the pad's macro-editing actions, and the places of the popups and the
// bar chart that the keys open.
#pragma once

#include "platform/core/geometry.h"
#include "platform/core/types.h"

// Logical keys of the function grid; a portrait cell number is its logical key.
enum {
  GRID_KEY_NONE = -1,
  GRID_KEY_TOOLS = 0,
  GRID_KEY_SHIFT = 1,
  GRID_KEY_F0 = 2,  // F0..F9 are 2..11
  GRID_KEY_F9 = 11,
  GRID_KEY_OPEN_BRACKET = 12,
  GRID_KEY_CLOSE_BRACKET = 13,
  GRID_KEY_COMMA = 14,
  GRID_KEY_DELETE = 15,
  GRID_KEY_CURSOR_LEFT = 16,
  GRID_KEY_CURSOR_RIGHT = 17,
};

// Cell of the 3 x 6 grid (portrait, square, keypad focus) or of the 3 x 8 landscape grid to its
// logical key; GRID_KEY_NONE for the landscape cells under the display and for bad cells.
int GridKeyOfPortraitCell(int cell);
int GridKeyOfLandscapeCell(int cell);
// "(", ")", ",", delete, cursor left, cursor right give the display codes 44..49.
bool IsEditingGridKey(int key);
int EditingKeyCode(int key);
// The landscape cell that shows a logical key (the cursor keys sit in the top row, beside the
// display); -1 for none.
int LandscapeCellOfGridKey(int key);

// What the shift key or a function key does.
enum FunctionKeyKind {
  FKEY_NOTHING,
  FKEY_CODE,             // the code becomes the pending button
  FKEY_HEX_DIGIT_CODE,   // the code only while the display's base is HEX
  FKEY_FUNCTIONS_LIST,   // the functions popup list (arithmetic F0)
  FKEY_CYCLE_BASE,       // the frame's base cycle at once (base conversion F0)
  FKEY_STATISTICS_PAD,   // the statistics number pad
  FKEY_BAR_CHART,        // the statistics bar chart on or off
  FKEY_MATRIX_LIST,      // the matrix-name list (matrix S)
  FKEY_TVM_DIALOG,
  FKEY_MORTGAGE_DIALOG,
  FKEY_LOAN_DIALOG,
};
struct FUNCTION_KEY_ACTION {
  FunctionKeyKind kind;
  int code;
};
// key: GRID_KEY_SHIFT or GRID_KEY_F0..GRID_KEY_F9.
FUNCTION_KEY_ACTION FunctionKeyAction(int mode, int key, bool shifted);

// ---- Number pad ----
// The character of pad cell `index` in the landscape (3 x 7) or portrait (4 x 5) layout; 0 for a
// bad cell.
wchar_t PadKeyCharacter(bool landscape, int index);
// The landscape pad cell that shows a pad character (the clear key: the first of its two cells);
// -1 for none.
int LandscapePadCellOfKey(wchar_t key);
// The display code of a pad character: its position in "789/C456*M123-R0.~+="; -1 if none.
int PadButtonCode(wchar_t key);
// The digit value 0..9 of a pad character, else -1.
int PadDigit(wchar_t key);
// Keys the display's state refuses: "." on the base-conversion page, digits the base has not.
bool PadKeyRefused(wchar_t key, int displayPage, int baseCode);

// While a macro is being edited some pad keys take macro-editing meanings.
enum MacroPadAction {
  MACRO_PAD_CODE,        // the code given (the key's own code, or a replacement)
  MACRO_PAD_NEXT_MODE,   // arithmetic -> trigonometry -> macros -> arithmetic
  MACRO_PAD_CLEAR,       // reload the macro's own formula, then BTN_CLEAR
  MACRO_PAD_GREEK,       // the Greek-letter popup list
  MACRO_PAD_CHECK,       // check the formula; the result line says "valid" or "invalid"
};
MacroPadAction MacroEditingPadAction(bool landscape, wchar_t key, int* code);
int NextModeWhileEditingMacro(int mode);

// ---- The keypad focus on the screen ----
// The focus names a key by its place on the portrait keypad, whatever the screen shape: its
// arrow maps and the hold shortcuts' focus words are made for that layout. A landscape screen
// shows the same keys in other places, and there the focused key is drawn, pressed and redrawn in
// the cell that shows it. These give that cell (a 3 x 6 or 3 x 8 grid cell, a 4 x 5 or 3 x 7 pad
// cell, by the layout in use), or -1 when the focus is not on a key of that block.
int FocusedGridCell(DWORD focus, bool landscape);
int FocusedPadCell(DWORD focus, bool landscape);

// ---- Popups and the chart (s = screen scale; cell sizes are those of the grid in use) ----
// The functions list under the F0 key at grid column `column`.
CRect FunctionsListRect(bool landscape, bool square, const RECT& grid, int cellWidth, int cellHeight, int column,
                        int s);
// The Greek-letter list beside the pressed pad key.
CRect GreekListRect(bool landscape, const RECT& key, int cellWidth, int cellHeight, int s);
// The bar chart's place over the number pad for the screen shape: left, top, width, height.
struct CHART_PLACE {
  int left, top, width, height;
};
CHART_PLACE BarChartPlace(bool landscape, bool square, int s);
constexpr COLORREF BAR_CHART_PEN = 0x8C634A;
constexpr int BAR_CHART_MODE_BOX = 20;
