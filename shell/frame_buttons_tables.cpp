// Button-action tables of the frame's keypads.
#include "shell/frame_buttons_tables.h"

#include <cwchar>

#include "shell/button_codes.h"
#include "shell/frame_focus.h"
#include "shell/frame_routing_tables.h"

// Portrait cells are numbered in grid-key order, so a cell from 0 through the cursor-right key is
// its own key; any other cell is no key.
int GridKeyOfPortraitCell(int cell) { return cell >= 0 && cell <= GRID_KEY_CURSOR_RIGHT ? cell : GRID_KEY_NONE; }

// Landscape cells 0 to 5 hold no key. For example, cell 10 gives key 2, the third of the sixteen
// keys listed here.
int GridKeyOfLandscapeCell(int cell) {
  if (cell == 6) return GRID_KEY_CURSOR_LEFT;
  if (cell == 7) return GRID_KEY_CURSOR_RIGHT;
  if (cell >= 8 && cell <= 23) return cell - 8;  // tools, shift, F0..F9, "(", ")", ",", delete
  return GRID_KEY_NONE;
}

// Reverses GridKeyOfLandscapeCell for the keys it places; a key with no landscape cell gives -1.
int LandscapeCellOfGridKey(int key) {
  if (key == GRID_KEY_CURSOR_LEFT) return 6;
  if (key == GRID_KEY_CURSOR_RIGHT) return 7;
  if (key >= GRID_KEY_TOOLS && key <= GRID_KEY_DELETE) return key + 8;
  return -1;
}

// The editing keys form one contiguous range of grid keys. EditingKeyCode maps them by offset onto
// button codes counted from BTN_OPEN_BRACKET, so both ranges must keep the same order.
bool IsEditingGridKey(int key) { return key >= GRID_KEY_OPEN_BRACKET && key <= GRID_KEY_CURSOR_RIGHT; }
int EditingKeyCode(int key) { return BTN_OPEN_BRACKET + (key - GRID_KEY_OPEN_BRACKET); }

namespace {

struct KeyRow {
  FUNCTION_KEY_ACTION unshifted;
  FUNCTION_KEY_ACTION shifted;
};

constexpr FUNCTION_KEY_ACTION Code(int code) { return {FKEY_CODE, code}; }
constexpr FUNCTION_KEY_ACTION Act(FunctionKeyKind kind) { return {kind, 0}; }
constexpr KeyRow Same(FUNCTION_KEY_ACTION a) { return {a, a}; }
constexpr KeyRow Codes(int unshifted, int shifted) { return {Code(unshifted), Code(shifted)}; }

// Rows: the shift key, then F0..F9.
constexpr int kKeysPerMode = 11;
// Indexed by mode 0 to 5, then by the key's offset from GRID_KEY_SHIFT. The hex-digit entries are
// sent only while the base is hex, a check made by the caller.
constexpr KeyRow kFunctionKeys[6][kKeysPerMode] = {
    // arithmetic
    {Same(Code(BTN_SHIFT)), {Act(FKEY_FUNCTIONS_LIST), Code(34)}, Codes(25, 35), Codes(26, 36), Codes(27, 37),
     Codes(28, 38), Codes(29, 39), Codes(30, 40), Codes(31, 41), Codes(32, 42), Codes(33, 43)},
    // trigonometry
    {Same(Code(BTN_SHIFT)), Codes(BTN_ANGLE_CYCLE, BTN_ANGLE_CYCLE), Codes(51, 60), Codes(52, 61), Codes(53, 62),
     Codes(54, 63), Codes(55, 64), Codes(56, 65), Codes(57, 66), Codes(58, 67), Codes(59, BTN_RECIPROCAL)},
    // base conversion: A..F only in HEX unshifted
    {Same(Code(BTN_SHIFT)),
     {Act(FKEY_CYCLE_BASE), Code(BTN_WORDSIZE_CYCLE)},
     Codes(69, 78),
     Codes(70, 79),
     Codes(71, 37),
     {{FKEY_HEX_DIGIT_CODE, 72}, Code(80)},
     {{FKEY_HEX_DIGIT_CODE, 73}, Code(81)},
     {{FKEY_HEX_DIGIT_CODE, 74}, Code(82)},
     {{FKEY_HEX_DIGIT_CODE, 75}, Code(83)},
     {{FKEY_HEX_DIGIT_CODE, 76}, Code(84)},
     {{FKEY_HEX_DIGIT_CODE, 77}, Code(85)}},
    // statistics
    {Same(Code(BTN_SHIFT)), Same(Act(FKEY_STATISTICS_PAD)), Same(Act(FKEY_BAR_CHART)), Same(Code(86)),
     Codes(87, 94), Codes(88, 95), Codes(89, 96), Codes(90, 97), Codes(91, 98), Codes(92, 99), Codes(93, 100)},
    // matrix: the shift key lists the matrices
    {Same(Act(FKEY_MATRIX_LIST)), Same(Code(101)), Same(Code(102)), Same(Code(103)), Same(Code(104)),
     Same(Code(105)), Same(Code(106)), Same(Code(107)), Same(Code(108)), Same(Code(109)), Same(Code(110))},
    // finance: the shift key and F0, F1 open the finance dialogs
    {Same(Act(FKEY_TVM_DIALOG)), Same(Act(FKEY_MORTGAGE_DIALOG)), Same(Act(FKEY_LOAN_DIALOG)), Same(Code(111)),
     Same(Code(112)), Same(Code(113)), Same(Code(114)), Same(Code(115)), Same(Code(116)), Same(Code(117)),
     Same(Code(118))},
};

}  // namespace

FUNCTION_KEY_ACTION FunctionKeyAction(int mode, int key, bool shifted) {
  // Only the shift key and F0..F9 have actions. A mode outside the table keeps only the shift key.
  // For example, mode 1, offset 3, shifted gives code 61.
  if (key < GRID_KEY_SHIFT || key > GRID_KEY_F9) return Act(FKEY_NOTHING);
  if (mode < 0 || mode > 5) return key == GRID_KEY_SHIFT ? Code(BTN_SHIFT) : Act(FKEY_NOTHING);
  const KeyRow& row = kFunctionKeys[mode][key - GRID_KEY_SHIFT];
  return shifted ? row.shifted : row.unshifted;
}

wchar_t PadKeyCharacter(bool landscape, int index) {
  const wchar_t* keys = landscape ? PAD_KEYS_LANDSCAPE : PAD_KEYS_PORTRAIT;
  int count = static_cast<int>(std::wcslen(keys));
  // Out of range gives 0, which PressPadKey takes as no key.
  return index >= 0 && index < count ? keys[index] : 0;
}

int LandscapePadCellOfKey(wchar_t key) {
  // A key of 0 is refused first, because wcschr would otherwise match the string's terminator.
  if (key == 0) return -1;
  const wchar_t* found = std::wcschr(PAD_KEYS_LANDSCAPE, key);
  return found ? static_cast<int>(found - PAD_KEYS_LANDSCAPE) : -1;
}

int FocusedGridCell(DWORD focus, bool landscape) {
  const int row = FocusRow(focus), column = FocusColumn(focus);
  // The focus addresses the function grid as three rows of six in portrait order. On landscape the
  // cell is found through its key; for example, row 1, column 2 is portrait cell 8.
  if (FocusBlock(focus) != FOCUS_BLOCK_FUNCTION || row >= 3 || column >= 6) return -1;
  const int portraitCell = row * 6 + column;
  return landscape ? LandscapeCellOfGridKey(GridKeyOfPortraitCell(portraitCell)) : portraitCell;
}

int FocusedPadCell(DWORD focus, bool landscape) {
  const int row = FocusRow(focus), column = FocusColumn(focus);
  // The pad focus is four rows of five. On landscape the same character is looked up in the
  // landscape string, and a character with no landscape key gives -1.
  if (FocusBlock(focus) != FOCUS_BLOCK_PAD || row >= 4 || column >= 5) return -1;
  const int portraitCell = row * 5 + column;
  return landscape ? LandscapePadCellOfKey(PadKeyCharacter(false, portraitCell)) : portraitCell;
}

int PadButtonCode(wchar_t key) {
  if (key == 0) return -1;
  // The button code is the character's position in KEYPAD_TEXT; a 0 key is refused, as wcschr
  // would match the terminator.
  const wchar_t* found = std::wcschr(KEYPAD_TEXT, key);
  return found ? static_cast<int>(found - KEYPAD_TEXT) : -1;
}

int PadDigit(wchar_t key) { return key >= L'0' && key <= L'9' ? key - L'0' : -1; }

bool PadKeyRefused(wchar_t key, int displayPage, int baseCode) {
  // The decimal point is refused only on display page 2, and a digit only when the base rejects
  // it; every other key passes.
  if (key == L'.') return displayPage == 2;
  int digit = PadDigit(key);
  return digit >= 0 && !DigitAcceptedInBase(digit, baseCode);
}

MacroPadAction MacroEditingPadAction(bool landscape, wchar_t key, int* code) {
  struct Row {
    wchar_t landscapeKey;  // 0: no such key in landscape
    wchar_t portraitKey;
    MacroPadAction action;
    int code;
  };
  static constexpr Row kRows[] = {
      {L'M', L'/', MACRO_PAD_NEXT_MODE, -1}, {L'C', L'C', MACRO_PAD_CLEAR, BTN_CLEAR},
      {L'R', L'*', MACRO_PAD_GREEK, -1},     {L'=', L'M', MACRO_PAD_CHECK, -1},
      {0, L'R', MACRO_PAD_CODE, BTN_MULTIPLY}, {0, L'=', MACRO_PAD_CODE, BTN_DIVIDE},
  };
  // The first row whose key for the current layout matches wins. For example, portrait '*' opens
  // the Greek list with code -1, and portrait 'R' sends BTN_MULTIPLY. Rows with a 0 landscape key
  // would match a key of 0, which PressPadKey never passes.
  for (const Row& row : kRows)
    if ((landscape ? row.landscapeKey : row.portraitKey) == key) {
      *code = row.code;
      return row.action;
    }
  *code = PadButtonCode(key);
  return MACRO_PAD_CODE;
}

int NextModeWhileEditingMacro(int mode) {
  // Modes step 0, 1, 11, then back to 0; any other mode goes to 0.
  if (mode == 0) return 1;
  if (mode == 1) return 11;
  return 0;
}

CRect FunctionsListRect(bool landscape, bool square, const RECT& grid, int cellWidth, int cellHeight, int column,
                        int s) {
  // The list is four cells wide from the pressed column. For example, portrait, not square, grid
  // at (0, 100), cells 40×30, column 2, scale 1 gives (80, 131, 240, 311).
  int left = grid.left + column * cellWidth;
  if (landscape) {
    int top = grid.top + 2 * cellHeight;
    return CRect(left, top, left + 4 * cellWidth, top + 141 * s);
  }
  int top = grid.top + cellHeight + s;
  return CRect(left, top, left + 4 * cellWidth, grid.top + cellHeight + (square ? 161 : 181) * s);
}

CRect GreekListRect(bool landscape, const RECT& key, int cellWidth, int cellHeight, int s) {
  // The list is two cells wide and ends at the key's left edge. For example, a portrait key at
  // (100, 200) with cells 40×30 and scale 1 gives (20, 145, 100, 285).
  int x0 = key.left - 2 * cellWidth;
  int y0 = key.top - cellHeight;
  return CRect(x0, y0 - 25 * s, x0 + 2 * cellWidth, y0 + (landscape ? 95 : 115) * s);
}

CHART_PLACE BarChartPlace(bool landscape, bool square, int s) {
  // Each screen shape has its own fixed place, scaled by s: landscape first, then square, with
  // portrait as the fallback.
  if (landscape) return {3 * s, 106 * s, 315 * s, 108 * s};
  if (square) return {3 * s, 139 * s, 234 * s, 102 * s};
  return {3 * s, 140 * s, 234 * s, 150 * s};
}
