// The data behind the frame's keys and popups: key maps, key actions, keypad cells in the three
// screen shapes, function-key actions per mode, pad keys, list texts and number texts.
#include <gtest/gtest.h>

#include "common/settings.h"
#include "platform/core/messages.h"
#include "shell/button_codes.h"
#include "shell/frame_buttons_tables.h"
#include "shell/frame_commands_tables.h"
#include "shell/frame_routing_tables.h"

namespace {

// ConverterKeyCharacter turns a key code into the operator character that the converter page
// types, and returns 0 for any code outside its map. Several codes share each operator, while
// digits, Return and the larger codes at the end of the table map to nothing.
TEST(FrameKeyMaps, ConverterKeys) {
  struct Case {
    UINT key;
    wchar_t expected;
  };
  const Case cases[] = {
      {0x2B, L'+'}, {0x49, L'+'}, {0x69, L'+'}, {0x2D, L'-'}, {0x55, L'-'}, {0x75, L'-'},
      {0x2A, L'*'}, {0x41, L'*'}, {0x61, L'*'}, {0x2F, L'/'}, {0x56, L'/'}, {0x76, L'/'},
      {0x2E, L'.'}, {0x3D, L'='}, {0x4B, L'='}, {0x6B, L'='},
      {0x27, 0},  // the right arrow is never the "'" of the map
      {L'5', 0},    {VK_RETURN, 0}, {0x10049, 0},
  };
  // Streaming the key with std::hex makes a failure message show the code in the same hex form the
  // table uses.
  for (const Case& c : cases) EXPECT_EQ(ConverterKeyCharacter(c.key), c.expected) << std::hex << c.key;
}

TEST(FrameKeyMaps, DigitKeysAndBases) {
  // Each entry is the digit's index in the pad string "789/C456*M123-R0._+=", read in rows of
  // five: "7" sits at 0, "4" opens the second row at 5, and "0" opens the last row at 15. Keys
  // that are not digits give -1.
  const int positions[10] = {15, 10, 11, 12, 5, 6, 7, 0, 1, 2};  // "0".."9" in "789/C456*M123-R0._+="
  for (int d = 0; d <= 9; ++d) EXPECT_EQ(HardwareDigitButton(L'0' + d), positions[d]) << d;
  EXPECT_EQ(HardwareDigitButton(L'A'), -1);
  EXPECT_EQ(HardwareDigitButton(VK_ESCAPE), -1);

  // The base is passed as its button code. Binary accepts only 0 and 1, and octal accepts up to 7,
  // so 8 and 9 are refused there. Decimal and hex both take 9.
  struct Case {
    const char* name;
    int digit, base;
    bool accepted;
  };
  const Case cases[] = {
      {"BinaryOne", 1, BTN_BIN, true},  {"BinaryTwo", 2, BTN_BIN, false}, {"OctalSeven", 7, BTN_OCT, true},
      {"OctalEight", 8, BTN_OCT, false}, {"OctalNine", 9, BTN_OCT, false}, {"DecimalNine", 9, BTN_DEC, true},
      {"HexNine", 9, BTN_HEX, true},
  };
  for (const Case& c : cases) EXPECT_EQ(DigitAcceptedInBase(c.digit, c.base), c.accepted) << c.name;
}

TEST(FrameKeyMaps, ShortcutKeysAndActions) {
  // ShortcutKeyIndex gives twelve slots: "0".."9" map to 0..9, F8 maps to 10 and F9 to 11, and
  // every other key gives -1.
  EXPECT_EQ(ShortcutKeyIndex(L'0'), 0);
  EXPECT_EQ(ShortcutKeyIndex(L'9'), 9);
  EXPECT_EQ(ShortcutKeyIndex(VK_F8), 10);
  EXPECT_EQ(ShortcutKeyIndex(VK_F9), 11);
  EXPECT_EQ(ShortcutKeyIndex(VK_RETURN), -1);

  // Entries 1..11 are the focus words that KeyActionFocus returns for each action; index 0 is
  // never read. Entry 2 is the focus the routing test reaches when "2" is held (the pad's "/"
  // key). Action 11, named as the main menu in the cases below, has no focus word.
  const DWORD focus[12] = {0, 0x3010001, 0x3000001, 0x3030001, 0x3020001, 0x1030001,
                           0x1000000, 0x20000, 0x1020000, 0x4030001, 0x4000001, 0};
  for (int a = 1; a <= 11; ++a) EXPECT_EQ(KeyActionFocus(a), focus[a]) << a;

  struct Case {
    const char* name;
    int action, mode;
    bool allowed;
  };
  // Action 0 is refused in every mode shown, and 12 lies past the last action. The rest depend on
  // the page: multiply works in mode 5 but not 6, shift works in 2 but not 3, and the main menu
  // action is allowed on pages 6 and 14, where others are refused.
  const Case cases[] = {
      {"NoneNeverMoves", 0, 0, false},        {"MultiplyInFinance", 1, 5, true},
      {"MultiplyNotOnTipPage", 1, 6, false},  {"EqualsNotOnDatePage", 9, 14, false},
      {"ShiftInBaseConversion", 6, 2, true},  {"ShiftNotInStatistics", 6, 3, false},
      {"BracketNotOnConverter", 8, 7, false}, {"MainMenuOnDatePage", 11, 14, true},
      {"MainMenuOnTipPage", 11, 6, true},     {"UnknownAction", 12, 0, false},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyActionAllowedInMode(c.action, c.mode), c.allowed) << c.name;
}

// Keypad cells of the three screen shapes at both scales.
TEST(FrameKeypadCells, HitCellsInEveryShape) {
  // A fixedWidth of zero selects GridCellAt, which divides the grid evenly. Otherwise
  // FixedGridCellAt lays cells of that fixed size from the grid's corner. The index is row *
  // columns + column.
  struct Case {
    const char* name;
    RECT grid;
    int rows, columns;
    int fixedWidth, fixedHeight;  // 0: equal division of the grid
    POINT point;
    int expected;
    RECT cell;
  };
  // Portrait grid: 234/6 = 39 by 84/3 = 28, so (236,137) falls in column 5, row 2, giving index 17
  // and cell 198..237 x 110..138. x = 237 is the excluded right edge, so it misses. Square pad:
  // 104/4 = 26, so y = 191 is row 2 and the cell top is 138 + 52 = 190. Landscape fixed cells:
  // (281,82) gives column 277/39 = 7 and row 57/27 = 2, which is index 23.
  const Case cases[] = {
      {"PortraitGridTopLeft", {3, 54, 237, 138}, 3, 6, 0, 0, {3, 54}, 0, {3, 54, 42, 82}},
      {"PortraitGridLastCell", {3, 54, 237, 138}, 3, 6, 0, 0, {236, 137}, 17, {198, 110, 237, 138}},
      {"PortraitGridSecondRow", {3, 54, 237, 138}, 3, 6, 0, 0, {42, 82}, 7, {42, 82, 81, 110}},
      {"PortraitGridRightEdgeOutside", {3, 54, 237, 138}, 3, 6, 0, 0, {237, 100}, -1, {}},
      {"PortraitPadClearKey", {3, 139, 238, 291}, 4, 5, 0, 0, {191, 139}, 4, {191, 139, 238, 177}},
      {"PortraitPadEquals", {3, 139, 238, 291}, 4, 5, 0, 0, {237, 290}, 19, {191, 253, 238, 291}},
      {"SquarePadRowsAreShorter", {3, 138, 238, 242}, 4, 5, 0, 0, {10, 191}, 10, {3, 190, 50, 216}},
      {"LandscapeGridFixedCells", {4, 25, 316, 106}, 3, 8, 39, 27, {281, 82}, 23, {277, 79, 316, 106}},
      {"LandscapeGridUnderDisplay", {4, 25, 316, 106}, 3, 8, 39, 27, {5, 26}, 0, {4, 25, 43, 52}},
      {"LandscapePadSecondClearCell", {3, 106, 318, 214}, 3, 7, 0, 0, {229, 107}, 5, {228, 106, 273, 142}},
      {"VgaPortraitGrid", {6, 108, 474, 276}, 3, 6, 0, 0, {84, 164}, 7, {84, 164, 162, 220}},
      {"VgaLandscapeGrid", {8, 50, 632, 212}, 3, 8, 78, 54, {8 + 78 * 2, 50 + 54}, 10, {164, 104, 242, 158}},
  };
  for (const Case& c : cases) {
    RECT cell{};
    int index = c.fixedWidth ? FixedGridCellAt(c.grid, c.rows, c.columns, c.fixedWidth, c.fixedHeight, c.point, &cell)
                             : GridCellAt(c.grid, c.rows, c.columns, c.point, &cell);
    EXPECT_EQ(index, c.expected) << c.name;
    // On a miss the expected cell is empty, so the returned rectangle is not compared.
    if (index >= 0) {
      EXPECT_EQ(cell.left, c.cell.left) << c.name;
      EXPECT_EQ(cell.top, c.cell.top) << c.name;
      EXPECT_EQ(cell.right, c.cell.right) << c.name;
      EXPECT_EQ(cell.bottom, c.cell.bottom) << c.name;
    }
  }
  // The landscape clear key is one double-width key.
  RECT pad{3, 106, 318, 214};
  // The landscape pad has cells 315/7 = 45 wide and 108/3 = 36 high. Indices 4 and 5 both return
  // the merged clear key, 3 + 4*45 = 183 to 3 + 6*45 = 273. Index 20 is row 2, column 6: 273..318
  // x 178..214.
  for (int index : {4, 5}) {
    CRect key = LandscapePadKeyRect(pad, index);
    EXPECT_EQ(key, CRect(183, 106, 273, 142)) << index;
  }
  EXPECT_EQ(LandscapePadKeyRect(pad, 20), CRect(273, 178, 318, 214));
}

TEST(FrameKeypadCells, KeyStatesKeepLatches) {
  // States 1, 2 and 4 act as pressed, latched, and latched-and-pressed. A press sets its key to 1,
  // or toggles a latched key between 2 and 4, and clears every other plain 1 while leaving latches
  // untouched.
  BYTE states[6] = {2, 1, 4, 0, 1, 0};
  PressFunctionKeyState(states, 6, 3);
  EXPECT_EQ((std::vector<int>(states, states + 6)), (std::vector<int>{2, 0, 4, 1, 0, 0}));
  PressFunctionKeyState(states, 6, 0);  // latched -> latched and pressed
  EXPECT_EQ(states[0], 4);
  EXPECT_EQ(states[3], 0);
  PressFunctionKeyState(states, 6, 2);  // latched and pressed -> latched
  EXPECT_EQ(states[2], 2);

  BYTE pad[5] = {0, 1, 0, 1, 0};
  // Number keys have no latches: the pressed key becomes 1 and every other key becomes 0.
  PressNumberKeyState(pad, 5, 4);
  EXPECT_EQ((std::vector<int>(pad, pad + 5)), (std::vector<int>{0, 0, 0, 0, 1}));
}

TEST(FrameKeypadCells, SlideOffUsesAFourPixelInset) {
  // Shrinking by 4 leaves 14..46 x 14..36. Unlike the grid cells, both the right and bottom ends
  // count as inside, so only 47 and 37 fall out. The routing test's slide-off release relies on
  // this check.
  RECT r{10, 10, 50, 40};
  EXPECT_TRUE(InsideShrunk(r, 4, POINT{14, 14}));
  EXPECT_TRUE(InsideShrunk(r, 4, POINT{46, 36}));  // bounds included
  EXPECT_FALSE(InsideShrunk(r, 4, POINT{13, 20}));
  EXPECT_FALSE(InsideShrunk(r, 4, POINT{47, 20}));
  EXPECT_FALSE(InsideShrunk(r, 4, POINT{20, 37}));
}

TEST(FrameButtonTables, GridLayouts) {
  struct Case {
    int cell, expected;
  };
  // The landscape grid is 3 x 8. Cells 0..5 lie under the display and have no key, then come
  // cursor left and right, tools, shift, F0..F9 in cells 10..19, and the editing keys in 20..23.
  // Index 24 lies outside the grid.
  const Case landscape[] = {{0, GRID_KEY_NONE}, {5, GRID_KEY_NONE}, {6, GRID_KEY_CURSOR_LEFT},
                            {7, GRID_KEY_CURSOR_RIGHT}, {8, GRID_KEY_TOOLS}, {9, GRID_KEY_SHIFT},
                            {10, GRID_KEY_F0}, {19, GRID_KEY_F9}, {20, GRID_KEY_OPEN_BRACKET},
                            {23, GRID_KEY_DELETE}, {24, GRID_KEY_NONE}};
  for (const Case& c : landscape) EXPECT_EQ(GridKeyOfLandscapeCell(c.cell), c.expected) << c.cell;
  EXPECT_EQ(GridKeyOfPortraitCell(0), GRID_KEY_TOOLS);
  EXPECT_EQ(GridKeyOfPortraitCell(15), GRID_KEY_DELETE);
  EXPECT_EQ(GridKeyOfPortraitCell(18), GRID_KEY_NONE);
  // EditingKeyCode turns an editing grid key into the button code the display handles.
  EXPECT_EQ(EditingKeyCode(GRID_KEY_OPEN_BRACKET), 44);
  EXPECT_EQ(EditingKeyCode(GRID_KEY_DELETE), 47);
  EXPECT_EQ(EditingKeyCode(GRID_KEY_CURSOR_RIGHT), 49);
}

TEST(FrameButtonTables, FunctionKeysByMode) {
  const int F0 = GRID_KEY_F0, S = GRID_KEY_SHIFT;
  struct Case {
    const char* name;
    int mode, key;
    bool shifted;
    FunctionKeyKind kind;
    int code;
  };
  // Arithmetic F1 gives 25, and 35 when shifted; these are the codes the routing test sees for a
  // tapped and a held F1.
  const Case cases[] = {
      {"ArithmeticF0List", 0, F0, false, FKEY_FUNCTIONS_LIST, 0},
      {"ArithmeticF0Shifted", 0, F0, true, FKEY_CODE, 34},
      {"ArithmeticF1", 0, F0 + 1, false, FKEY_CODE, 25},
      {"ArithmeticF1Shifted", 0, F0 + 1, true, FKEY_CODE, 35},
      {"ArithmeticF9Shifted", 0, F0 + 9, true, FKEY_CODE, 43},
      {"ArithmeticShift", 0, S, false, FKEY_CODE, BTN_SHIFT},
      {"TrigonometryF0CyclesAngle", 1, F0, true, FKEY_CODE, 50},
      {"TrigonometryF8Shifted", 1, F0 + 8, true, FKEY_CODE, 67},
      {"TrigonometryF9ShiftedReciprocal", 1, F0 + 9, true, FKEY_CODE, 131},
      {"TrigonometryF9", 1, F0 + 9, false, FKEY_CODE, 59},
      {"BaseF0CyclesBase", 2, F0, false, FKEY_CYCLE_BASE, 0},
      {"BaseF0ShiftedWordSize", 2, F0, true, FKEY_CODE, 137},
      {"BaseF3Shifted", 2, F0 + 3, true, FKEY_CODE, 37},
      {"BaseF4HexOnly", 2, F0 + 4, false, FKEY_HEX_DIGIT_CODE, 72},
      {"BaseF9Shifted", 2, F0 + 9, true, FKEY_CODE, 85},
      {"StatisticsF0Pad", 3, F0, true, FKEY_STATISTICS_PAD, 0},
      {"StatisticsF1Chart", 3, F0 + 1, false, FKEY_BAR_CHART, 0},
      {"StatisticsF2", 3, F0 + 2, true, FKEY_CODE, 86},
      {"StatisticsF9Shifted", 3, F0 + 9, true, FKEY_CODE, 100},
      {"MatrixShiftLists", 4, S, true, FKEY_MATRIX_LIST, 0},
      {"MatrixF9Shifted", 4, F0 + 9, true, FKEY_CODE, 110},
      {"FinanceShiftTvm", 5, S, false, FKEY_TVM_DIALOG, 0},
      {"FinanceF0Mortgage", 5, F0, false, FKEY_MORTGAGE_DIALOG, 0},
      {"FinanceF1Loan", 5, F0 + 1, true, FKEY_LOAN_DIALOG, 0},
      {"FinanceF2", 5, F0 + 2, false, FKEY_CODE, 111},
      {"FinanceF9", 5, F0 + 9, true, FKEY_CODE, 118},
      {"ConverterShift", 7, S, false, FKEY_CODE, BTN_SHIFT},
      {"ConverterF3Nothing", 7, F0 + 3, false, FKEY_NOTHING, 0},
  };
  for (const Case& c : cases) {
    FUNCTION_KEY_ACTION a = FunctionKeyAction(c.mode, c.key, c.shifted);
    EXPECT_EQ(a.kind, c.kind) << c.name;
    // Only the code kinds carry a code. For the dialog, list and chart kinds, a.code is not
    // compared.
    if (c.kind == FKEY_CODE || c.kind == FKEY_HEX_DIGIT_CODE) {
      EXPECT_EQ(a.code, c.code) << c.name;
    }
  }
}

TEST(FrameButtonTables, PadKeys) {
  // The first argument selects the landscape pad, whose indices 4 and 5 both hold the double-width
  // "C". Index 21 is past its last key, so it gives 0. PadButtonCode gives "6", "C" and "=" their
  // positions in the portrait string 7, 4 and 19, and gives -1 for a character it does not know.
  EXPECT_EQ(PadKeyCharacter(true, 0), L'6');
  EXPECT_EQ(PadKeyCharacter(true, 4), L'C');
  EXPECT_EQ(PadKeyCharacter(true, 5), L'C');
  EXPECT_EQ(PadKeyCharacter(true, 20), L'=');
  EXPECT_EQ(PadKeyCharacter(true, 21), 0);
  EXPECT_EQ(PadKeyCharacter(false, 19), L'=');
  EXPECT_EQ(PadButtonCode(L'6'), 7);
  EXPECT_EQ(PadButtonCode(L'='), 19);
  EXPECT_EQ(PadButtonCode(L'C'), 4);
  EXPECT_EQ(PadButtonCode(L'~'), 17);
  EXPECT_EQ(PadButtonCode(L'G'), -1);

  struct Refusal {
    const char* name;
    wchar_t key;
    int page, base;
    bool refused;
  };
  // On page 2 the point is refused in every base, and digits are refused beyond the base, while
  // operators still pass. Off that page the point is accepted.
  const Refusal refusals[] = {
      {"PointOnBasePage", L'.', 2, BTN_DEC, true}, {"PointElsewhere", L'.', 0, BTN_DEC, false},
      {"TwoInBinary", L'2', 2, BTN_BIN, true},     {"OneInBinary", L'1', 2, BTN_BIN, false},
      {"EightInOctal", L'8', 2, BTN_OCT, true},    {"SevenInOctal", L'7', 2, BTN_OCT, false},
      {"PlusInBinary", L'+', 2, BTN_BIN, false},
  };
  for (const Refusal& r : refusals) EXPECT_EQ(PadKeyRefused(r.key, r.page, r.base), r.refused) << r.name;
}

TEST(FrameButtonTables, MacroEditingPad) {
  struct Case {
    const char* name;
    bool landscape;
    wchar_t key;
    MacroPadAction action;
    int code;
  };
  const Case cases[] = {
      {"PortraitSlashNextMode", false, L'/', MACRO_PAD_NEXT_MODE, -1},
      {"LandscapeMNextMode", true, L'M', MACRO_PAD_NEXT_MODE, -1},
      {"PortraitMChecks", false, L'M', MACRO_PAD_CHECK, -1},
      {"LandscapeEqualsChecks", true, L'=', MACRO_PAD_CHECK, -1},
      {"PortraitEqualsTypesDivide", false, L'=', MACRO_PAD_CODE, 3},
      {"PortraitRTypesMultiply", false, L'R', MACRO_PAD_CODE, 8},
      {"LandscapeRGreek", true, L'R', MACRO_PAD_GREEK, -1},
      {"PortraitStarGreek", false, L'*', MACRO_PAD_GREEK, -1},
      {"ClearReloads", false, L'C', MACRO_PAD_CLEAR, BTN_CLEAR},
      {"DigitKeepsItsCode", false, L'5', MACRO_PAD_CODE, 6},
      {"LandscapeSlashKeepsItsCode", true, L'/', MACRO_PAD_CODE, 3},
  };
  for (const Case& c : cases) {
    // code starts at -2, so the test can tell whether a value was written. It is compared only for
    // the CODE and CLEAR actions.
    int code = -2;
    EXPECT_EQ(MacroEditingPadAction(c.landscape, c.key, &code), c.action) << c.name;
    if (c.action == MACRO_PAD_CODE || c.action == MACRO_PAD_CLEAR) {
      EXPECT_EQ(code, c.code) << c.name;
    }
  }
  // While a macro is being edited, modes cycle 0 -> 1 -> 11 -> 0, and any other mode goes back to
  // 0.
  EXPECT_EQ(NextModeWhileEditingMacro(0), 1);
  EXPECT_EQ(NextModeWhileEditingMacro(1), 11);
  EXPECT_EQ(NextModeWhileEditingMacro(11), 0);
  EXPECT_EQ(NextModeWhileEditingMacro(5), 0);
}

TEST(FrameButtonTables, PopupPlaces) {
  RECT portrait{3, 54, 237, 138}, landscape{4, 25, 316, 106};
  EXPECT_EQ(FunctionsListRect(false, false, portrait, 39, 28, 2, 1), CRect(81, 83, 237, 263));
  // Setting the second flag lowers the list's bottom from 263 to 243 and leaves its other edges as
  // they were.
  EXPECT_EQ(FunctionsListRect(false, true, portrait, 39, 28, 2, 1), CRect(81, 83, 237, 243));
  EXPECT_EQ(FunctionsListRect(true, false, landscape, 39, 27, 2, 1), CRect(82, 79, 238, 220));
  EXPECT_EQ(FunctionsListRect(false, false, RECT{6, 108, 474, 276}, 78, 56, 2, 2), CRect(162, 166, 474, 526));

  // The "*" key of the portrait pad (row 1, column 3) and the "R" key of the landscape pad.
  EXPECT_EQ(GreekListRect(false, RECT{144, 177, 191, 215}, 47, 38, 1), CRect(50, 114, 144, 254));
  // Each Greek list ends where its key begins: the right edge is the key's left edge, 144 on the
  // portrait pad and 273 on the landscape pad.
  EXPECT_EQ(GreekListRect(true, RECT{273, 142, 318, 178}, 45, 36, 1), CRect(183, 81, 273, 201));

  CHART_PLACE p = BarChartPlace(false, false, 1);
  EXPECT_EQ((std::vector<int>{p.left, p.top, p.width, p.height}), (std::vector<int>{3, 140, 234, 150}));
  p = BarChartPlace(false, true, 2);
  EXPECT_EQ((std::vector<int>{p.left, p.top, p.width, p.height}), (std::vector<int>{6, 278, 468, 204}));
  // In landscape the chart fills the whole pad rectangle (3,106)-(318,214): width 315, height 108.
  p = BarChartPlace(true, false, 1);
  EXPECT_EQ((std::vector<int>{p.left, p.top, p.width, p.height}), (std::vector<int>{3, 106, 315, 108}));

  // In portrait the matrix list runs from the grid's column 1 edge, 3 + 39 = 42, to its column 5
  // edge, 3 + 5*39 = 198.
  EXPECT_EQ(MatrixListRect(false, false, portrait, landscape, 1), CRect(42, 82, 198, 262));
  EXPECT_EQ(MatrixListRect(false, true, portrait, landscape, 1), CRect(42, 82, 198, 242));
  EXPECT_EQ(MatrixListRect(true, false, portrait, landscape, 1), CRect(43, 79, 199, 220));
  EXPECT_EQ(PadMenuRect(false, portrait, landscape, 1), CRect(81, 83, 198, 262));
  EXPECT_EQ(PadMenuRect(true, portrait, landscape, 1), CRect(82, 79, 199, 259));
}

TEST(FrameCommandTables, ListTexts) {
  // List rows must match the table's texts exactly as they stand. A row without a code gives -1.
  EXPECT_EQ(FunctionsListCode(L"Integration"), 119);
  EXPECT_EQ(FunctionsListCode(L"Differentiation"), 120);
  EXPECT_EQ(FunctionsListCode(L"root"), 122);
  EXPECT_EQ(FunctionsListCode(L"Fibonaci"), 125);
  EXPECT_EQ(FunctionsListCode(L"area"), -1);
  // MacroRowText joins the name and the text with "-", or returns the name alone when the text is
  // empty. MatrixNameToken drops a leading "Matrix " and adds brackets. MacroNameOfRow strips
  // trailing spaces and stars.
  EXPECT_EQ(MacroRowText(L"f", L"area"), CString(L"f-area"));
  EXPECT_EQ(MacroRowText(L"g", L""), CString(L"g"));
  EXPECT_EQ(MatrixNameToken(L"Matrix VA"), CString(L"[VA]"));
  EXPECT_EQ(MatrixNameToken(L"VB"), CString(L"[VB]"));
  EXPECT_EQ(MacroNameOfRow(L"abc * "), CString(L"abc"));
  EXPECT_EQ(MacroNameOfRow(L"x**"), CString(L"x"));
  // The long unit name after "km - " is returned only when something follows it. Otherwise, or
  // when the row has no such prefix, the row comes back unchanged.
  EXPECT_EQ(UnitNameOfRow(L"km - kilometre", L"km"), CString(L"kilometre"));
  EXPECT_EQ(UnitNameOfRow(L"km - ", L"km"), CString(L"km - "));
  EXPECT_EQ(UnitNameOfRow(L"metre", L"m"), CString(L"metre"));
  EXPECT_EQ(MatrixMenuCommand(L"Delete all"), MENU_DELETE_ALL_MATRICES);
  EXPECT_EQ(MatrixMenuCommand(L"Delete"), MENU_DELETE_MATRIX);
  EXPECT_EQ(MatrixMenuCommand(L"Insert row"), MENU_NONE);
  EXPECT_EQ(StatisticsMenuCommand(L"delete row"), MENU_DELETE_ROW);
  // The table holds Unicode lowercase Greek letters from alpha (U+03B1) to omega (U+03C9).
  EXPECT_EQ(kGreekLetters[0], 0x03B1);
  EXPECT_EQ(kGreekLetters[15], 0x03C9);
}

class FrameNumberTexts : public ::testing::Test {
 protected:
  // g_OutputMode is global and the cases change it, so it is reset to the United States form for
  // any later test.
  void TearDown() override { g_OutputMode = L"United States"; }
};

TEST_F(FrameNumberTexts, BirthDatesFollowTheConvention) {
  struct Case {
    const char* name;
    const wchar_t* mode;
    const wchar_t* stored;
    const wchar_t* shown;
  };
  const Case cases[] = {
      {"EuropeanDayFirst", L"European", L"12/31/1990", L"31/12/1990"},
      {"UsUnchanged", L"United States", L"12/31/1990", L"12/31/1990"},
      {"NotThreePartsUnchanged", L"European", L"12/31", L"12/31"},
      {"FourPartsUnchanged", L"European", L"1/2/3/4", L"1/2/3/4"},
  };
  for (const Case& c : cases) {
    g_OutputMode = c.mode;
    // The European form swaps the first two slash-separated parts, and only when there are exactly
    // three of them. Two or four parts are returned as stored.
    EXPECT_EQ(BirthTextInConvention(c.stored), CString(c.shown)) << c.name;
  }
}

}  // namespace
