// The key maps, key actions and keypad geometry that the main frame's key and stylus routing
// works from: plain data and small pure functions, so they can be read and tested without a
// window.
#pragma once

#include "platform/core/geometry.h"
#include "platform/core/types.h"

// Phone keys whose position in this map is the display's button code of that key. Only its digits
// are looked up; the "C" position stands for Back.
constexpr const wchar_t* KEYPAD_MAP_HARDWARE = L"789/C456*M123-R0._+=";
// Keys forwarded to the unit and currency converter: a key found among the last six (or their
// lower-case forms), a QWERTY phone's letter keys, stands for the operator six places before it.
// A PC keyboard's letters, which arrive as the same keys, are stopped before (RouteDesktopKey).
constexpr const wchar_t* KEYPAD_MAP_CONVERTER = L"+-*/.=IUAV'K";

// Number pad layouts: the character of every cell, row by row. The button code of a cell is the
// position of its character in KEYPAD_TEXT ("789/C456*M123-R0.~+=").
constexpr const wchar_t* PAD_KEYS_PORTRAIT = L"789/C456*M123-R0.~+=";      // 4 x 5
constexpr const wchar_t* PAD_KEYS_LANDSCAPE = L"6789CCM2345-*R01.~+/=";    // 3 x 7, "CC" one key

// Extra key codes of the phone.
constexpr UINT KEY_TOGGLE_TOOLS = 20;  // VK_CAPITAL on the phone: opens or closes the tools panel

// The operator character a key-up sends to the converter page, or 0 when the key is not in the
// converter map. The right arrow (0x27, "'") is never taken.
wchar_t ConverterKeyCharacter(UINT key);

// The display button code of a digit key 0x30..0x39 (its position in KEYPAD_MAP_HARDWARE), or -1.
int HardwareDigitButton(UINT key);
// Whether the display's number base (BTN_BIN, BTN_OCT, BTN_DEC, BTN_HEX) takes the digit 0..9.
bool DigitAcceptedInBase(int digit, int baseCode);

// ---- Key shortcuts (holding a phone key) ----
constexpr int KEY_ACTION_NONE = 0;
constexpr int KEY_ACTION_MAIN_MENU = 11;
constexpr int KEY_ACTION_LAST = 11;
// 0..9 for the digit keys, 10 for star, 11 for pound; -1 for any other key.
int ShortcutKeyIndex(UINT key);
// The focus word an action moves to (action 1..11), and whether the frame's mode lets it move
// there: the pad actions in every mode but the tip and date/time pages, shift and the brackets
// in the calculator modes 0..2, the main menu everywhere.
DWORD KeyActionFocus(int action);
bool KeyActionAllowedInMode(int action, int mode);

// ---- Keypad cells ----
// The cell of a grid of `rows` x `columns` equal cells over `grid` under point p (integer
// division of the offsets, clamped to the grid); -1 when p is outside `grid`. *cell (optional)
// gets the cell's rectangle.
int GridCellAt(const RECT& grid, int rows, int columns, POINT p, RECT* cell);
// The same with cells of a fixed size from the grid's top-left corner.
int FixedGridCellAt(const RECT& grid, int rows, int columns, int cellWidth, int cellHeight, POINT p, RECT* cell);
// The rectangle of cell (row, column) of a grid of equal cells.
CRect GridCellRect(const RECT& grid, int rows, int columns, int row, int column);
// The landscape pad's key rectangle: its double-width clear key (row 0, columns 4 and 5) spans
// both cells.
CRect LandscapePadKeyRect(const RECT& pad, int index);

// A press of cell `index` in a function-grid state table of `count` cells: every other cell keeps
// a latch (2 or 4) and is otherwise released; the pressed cell goes latched 2 <-> 4, else 1.
void PressFunctionKeyState(BYTE* states, int count, int index);
// A press in a number-pad state table: the pressed cell 1, every other 0.
void PressNumberKeyState(BYTE* states, int count, int index);

// Function cells that never start the tap-and-hold timer (delete and the two cursor keys).
bool IsEditingHoldFreeCellPortrait(int index);   // cells 15, 16, 17
bool IsEditingHoldFreeCellLandscape(int index);  // cells 6, 7, 23

// A rectangle shrunk by `inset` on every side contains p, bounds included (stylus slide-off test).
bool InsideShrunk(const RECT& rect, int inset, POINT p);
