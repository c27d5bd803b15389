// Keypad focus of the main frame: the focus word and the arrow-key maps that move it.
//
// On a phone without a stylus one cell of the frame's keypad (or of the tip and converter pages'
// controls) carries the focus, drawn highlighted, and Enter presses it. The maps are pure
// functions from the identifier of the focused cell and an arrow key to the next identifier; the
// Navigate* functions turn the frame's (block, row, column) into that identifier and back.
#pragma once

#include "platform/core/types.h"

// The focus word (the frame's m_dwFocus): block in bits 0..15, row 16..23, column 24..31.
enum { FOCUS_BLOCK_FUNCTION = 0, FOCUS_BLOCK_PAD = 1, FOCUS_BLOCK_DISPLAY = 2 };
constexpr DWORD MakeFocus(int block, int row, int column) {
  return static_cast<DWORD>(block & 0xFFFF) | (static_cast<DWORD>(row & 0xFF) << 16) |
         (static_cast<DWORD>(column & 0xFF) << 24);
}
constexpr int FocusBlock(DWORD focus) { return static_cast<int>(focus & 0xFFFF); }
constexpr int FocusRow(DWORD focus) { return static_cast<int>((focus >> 16) & 0xFF); }
constexpr int FocusColumn(DWORD focus) { return static_cast<int>((focus >> 24) & 0xFF); }
// The number pad's "C" key: the focus at start and on entering modes 0, 1, 2, 6, 7, 8 and 9.
constexpr DWORD FOCUS_CLEAR_KEY = 0x4000001;

// Navigation identifiers: the form in which the maps see a cell.
constexpr int FunctionCellId(int row, int column) { return row * 6 + column + 9; }      // 9..26
constexpr int PadCellId(int row, int column) { return (row * 5 + column + 1) * 65536; }  // 0x10000..
constexpr int DisplayCellId(int column) { return column + 1; }                         // 1..8
constexpr int PageControlId(int row, int column) { return row * 8 + column + 1; }       // tip, converter

// The maps: identifier and arrow key (37 left, 38 up, 39 right, 40 down) to the next identifier.
int NextKeypadFocusId(int id, UINT key);              // modes 0 and 1
int NextBaseConversionFocusId(int id, UINT key);      // mode 2
int NextTipFocusId(int id, UINT key);                 // mode 6
int NextUnitConverterFocusId(int id, UINT key);       // mode 7
int NextCurrencyConverterFocusId(int id, UINT key);   // mode 8
int NextConstantsListFocusId(int id, UINT key);       // mode 9, the converter shows constants
int NextConstantsFocusId(int id, UINT key);           // mode 9, the converter shows sub-groups

// The frame's side: (block, row, column) and a key to the next (block, row, column). A map result
// that names no cell (left or right on the display line, which the line itself takes) leaves the
// focus where it is.
using NavigateFocusFn = void (*)(int block, int row, int column, UINT key, int* outBlock, int* outRow,
                                 int* outColumn);
void NavigateCalculatorKeys(int block, int row, int column, UINT key, int* outBlock, int* outRow, int* outColumn);
void NavigateTrigonometryKeys(int block, int row, int column, UINT key, int* outBlock, int* outRow,
                              int* outColumn);
void NavigateBaseConversionKeys(int block, int row, int column, UINT key, int* outBlock, int* outRow,
                                int* outColumn);
void NavigateTipKeys(int block, int row, int column, UINT key, int* outBlock, int* outRow, int* outColumn);
void NavigateUnitConverterKeys(int block, int row, int column, UINT key, int* outBlock, int* outRow,
                               int* outColumn);
void NavigateCurrencyConverterKeys(int block, int row, int column, UINT key, int* outBlock, int* outRow,
                                   int* outColumn);
void NavigateConstantsListKeys(int block, int row, int column, UINT key, int* outBlock, int* outRow,
                               int* outColumn);
void NavigateConstantsKeys(int block, int row, int column, UINT key, int* outBlock, int* outRow,
                           int* outColumn);

// The frame's map for a mode (9 by the converter's constants mode: 2 the list, else sub-groups);
// null where arrows do not move the focus.
NavigateFocusFn FocusNavigatorOfMode(int mode, int constantsMode);

// Moves a focus word with a navigator; the word is unchanged without one.
DWORD MoveFocus(NavigateFocusFn navigate, DWORD focus, UINT key);
