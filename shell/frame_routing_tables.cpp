// Key maps, key actions and keypad cell geometry of the frame's routing.
#include "shell/frame_routing_tables.h"

#include <algorithm>
#include <cwctype>

#include "shell/button_codes.h"

// Walks the converter map up to its terminating null. A match at position 6 or later returns the
// character six places before it: 'i' (0x69) matches 'I' at position 6 through towlower and gives
// '+'. A match in the first six returns itself. Keys above 0xFFFF are refused before they are
// narrowed to wchar_t.
wchar_t ConverterKeyCharacter(UINT key) {
  if (key == 0x27 || key > 0xFFFF) return 0;
  const wchar_t* map = KEYPAD_MAP_CONVERTER;
  for (int p = 0; map[p]; ++p) {
    wchar_t c = map[p];
    if (static_cast<UINT>(c) == key || static_cast<UINT>(std::towlower(c)) == key) return p < 6 ? c : map[p - 6];
  }
  return 0;
}

// The digit range check means only the map's digit positions come back: '1' is at position 10, '0'
// at 15.
int HardwareDigitButton(UINT key) {
  if (key < L'0' || key > L'9') return -1;
  for (int p = 0; KEYPAD_MAP_HARDWARE[p]; ++p)
    if (static_cast<UINT>(KEYPAD_MAP_HARDWARE[p]) == key) return p;
  return -1;
}

// Every base code other than BTN_BIN and BTN_OCT, hex included, accepts 0..9. A negative digit is
// refused in every base.
bool DigitAcceptedInBase(int digit, int baseCode) {
  if (baseCode == BTN_BIN) return digit == 0 || digit == 1;
  if (baseCode == BTN_OCT) return digit >= 0 && digit <= 7;
  return digit >= 0 && digit <= 9;
}

// A digit's index is the digit itself; star and pound follow at 10 and 11.
int ShortcutKeyIndex(UINT key) {
  if (key >= L'0' && key <= L'9') return static_cast<int>(key - L'0');
  if (key == 119) return 10;  // star
  if (key == 120) return 11;  // pound
  return -1;
}

namespace {

enum ActionModes { ALL_BUT_TIP_AND_DATE, CALCULATOR_MODES, ALL_MODES };

struct KEY_ACTION_STRUCT {
  // 0 for the none entry and for the tools key, the same value KeyActionFocus gives an action out
  // of range.
  DWORD focus;
  ActionModes modes;
};

// Indexed by action 1..11: multiply, divide, add, subtract, comma, shift, "(", ")", "=", clear,
// main menu.
constexpr KEY_ACTION_STRUCT kKeyActions[KEY_ACTION_LAST + 1] = {
    {0, ALL_MODES},                        // none (never moves)
    {0x3010001, ALL_BUT_TIP_AND_DATE},     // pad row 1, column 3: "*"
    {0x3000001, ALL_BUT_TIP_AND_DATE},     // pad row 0, column 3: "/"
    {0x3030001, ALL_BUT_TIP_AND_DATE},     // pad row 3, column 3: "+"
    {0x3020001, ALL_BUT_TIP_AND_DATE},     // pad row 2, column 3: "-"
    {0x1030001, ALL_BUT_TIP_AND_DATE},     // pad row 3, column 1: "."
    {0x1000000, CALCULATOR_MODES},         // function row 0, column 1: shift
    {0x20000, CALCULATOR_MODES},           // function row 2, column 0: "("
    {0x1020000, CALCULATOR_MODES},         // function row 2, column 1: ")"
    {0x4030001, ALL_BUT_TIP_AND_DATE},     // pad row 3, column 4: "="
    {0x4000001, ALL_BUT_TIP_AND_DATE},     // pad row 0, column 4: "C"
    {0, ALL_MODES},                        // function row 0, column 0: the tools key
};

}  // namespace

// Action 0 and any action outside 1..KEY_ACTION_LAST give 0, so callers cannot index past the
// table.
DWORD KeyActionFocus(int action) {
  return action >= 1 && action <= KEY_ACTION_LAST ? kKeyActions[action].focus : 0;
}

// Action 0 is refused here even though its table entry is marked ALL_MODES.
bool KeyActionAllowedInMode(int action, int mode) {
  if (action < 1 || action > KEY_ACTION_LAST) return false;
  switch (kKeyActions[action].modes) {
    case ALL_BUT_TIP_AND_DATE: return mode != 6 && mode != 14;
    case CALCULATOR_MODES: return mode >= 0 && mode <= 2;
    default: return true;
  }
}

// The integer division drops the remainder, and the clamp in FixedGridCellAt gives it to the last
// row and column. A 103-wide grid of 4 columns has 25-wide cells, and offset 101 gives column 4,
// clamped to 3.
int GridCellAt(const RECT& grid, int rows, int columns, POINT p, RECT* cell) {
  int width = (grid.right - grid.left) / columns;
  int height = (grid.bottom - grid.top) / rows;
  return FixedGridCellAt(grid, rows, columns, width, height, p, cell);
}

// A cell size of zero or less returns -1 before any division. Indices are row-major: row 2, column
// 1 of a 5-column grid is 11.
int FixedGridCellAt(const RECT& grid, int rows, int columns, int cellWidth, int cellHeight, POINT p, RECT* cell) {
  if (!PtInRect(&grid, p) || cellWidth <= 0 || cellHeight <= 0) return -1;
  int column = std::min((p.x - grid.left) / cellWidth, columns - 1);
  int row = std::min((p.y - grid.top) / cellHeight, rows - 1);
  if (cell) {
    cell->left = grid.left + column * cellWidth;
    cell->top = grid.top + row * cellHeight;
    cell->right = cell->left + cellWidth;
    cell->bottom = cell->top + cellHeight;
  }
  return row * columns + column;
}

CRect GridCellRect(const RECT& grid, int rows, int columns, int row, int column) {
  int width = (grid.right - grid.left) / columns;
  int height = (grid.bottom - grid.top) / rows;
  int left = grid.left + column * width;
  int top = grid.top + row * height;
  return CRect(left, top, left + width, top + height);
}

// Indices 4 and 5 both return the rectangle of row 0, column 4 doubled in width, so either half of
// the clear key marks the whole key.
CRect LandscapePadKeyRect(const RECT& pad, int index) {
  int row = index / 7, column = index % 7;
  if (row == 0 && (column == 4 || column == 5)) {
    CRect first = GridCellRect(pad, 3, 7, 0, 4);
    first.right += first.Width();
    return first;
  }
  return GridCellRect(pad, 3, 7, row, column);
}

// States {2,1,4} with index 2 pressed become {2,0,2}: the latch at 0 stays, the plain press at 1
// is released, and the pressed latch flips from 4 to 2.
void PressFunctionKeyState(BYTE* states, int count, int index) {
  for (int i = 0; i < count; ++i) {
    if (i == index) {
      states[i] = states[i] == 2 ? 4 : (states[i] == 4 ? 2 : 1);
    } else if (states[i] != 2 && states[i] != 4) {
      states[i] = 0;
    }
  }
}

void PressNumberKeyState(BYTE* states, int count, int index) {
  for (int i = 0; i < count; ++i) states[i] = i == index ? 1 : 0;
}

bool IsEditingHoldFreeCellPortrait(int index) { return index >= 15 && index <= 17; }
bool IsEditingHoldFreeCellLandscape(int index) { return index == 6 || index == 7 || index == 23; }

// With inset 4, a cell 0..40 wide keeps x from 4 to 36. OnMouseMove treats leaving that band as
// sliding off the key.
bool InsideShrunk(const RECT& rect, int inset, POINT p) {
  return p.x >= rect.left + inset && p.x <= rect.right - inset && p.y >= rect.top + inset &&
         p.y <= rect.bottom - inset;
}
