// The grid list's editing rules: editable cells, keyboard moves that never land on a label cell,
// and how typed text becomes a cell's number and text.
#include <gtest/gtest.h>

#include <string>

#include "common/grid_edit_rules.h"

namespace {

// A table of 6 rows (row 0 labels) and 5 columns (0 and 1 labels), 3 rows a page.
GridShape Table() {
  // The two editable flags keep their defaults here; the move cases below depend on those defaults
  // leaving row 0 closed and column 3 open.
  GridShape shape;
  shape.rows = 6;
  shape.columns = 5;
  // With 3 rows a page, PageDown from row 1 lands on row 4, and from row 4 it is cut short at the
  // last row, 5.
  shape.rowsPerPage = 3;
  return shape;
}

TEST(GridEditRules, LabelRowAndColumnsAreClosedUnlessOpened) {
  GridShape shape = Table();
  struct Case {
    const char* what;
    BOOL firstRow;
    BOOL column3;
    int row, column;
    bool editable;
  } cases[] = {
      {"a value cell", FALSE, TRUE, 1, 2, true},
      {"the label row", FALSE, TRUE, 0, 2, false},
      {"label column 0", FALSE, TRUE, 3, 0, false},
      {"label column 1", FALSE, TRUE, 3, 1, false},
      {"the label row once opened", TRUE, TRUE, 0, 2, true},
      {"column 3 once closed", FALSE, FALSE, 2, 3, false},
      {"column 4 with 3 closed", FALSE, FALSE, 2, 4, true},
      {"past the last row", FALSE, TRUE, 6, 2, false},
      {"past the last column", FALSE, TRUE, 1, 5, false},
  };
  for (const Case& c : cases) {
    // Both flags are set on every pass, so no case inherits the previous case's settings from the
    // shared shape.
    shape.firstRowEditable = c.firstRow;
    shape.column3Editable = c.column3;
    // Row 6 and column 5 equal the row and column counts, so they are the first indices outside
    // the table and must be refused.
    EXPECT_EQ(IsEditableCell(shape, c.row, c.column), c.editable) << c.what;
  }
}

TEST(GridEditRules, KeyboardMovesSkipLabelCellsAndStopAtTheEdges) {
  struct Case {
    const char* what;
    GridMove move;
    int row, column;
    bool moves;
    int toRow, toColumn;
  } cases[] = {
      {"Up from row 2", GridMove::Up, 2, 3, true, 1, 3},
      {"Up from row 1 stays off the label row", GridMove::Up, 1, 3, false, 0, 0},
      {"Down from the last row", GridMove::Down, 5, 2, false, 0, 0},
      {"Down", GridMove::Down, 4, 2, true, 5, 2},
      {"PageUp stops at row 1", GridMove::PageUp, 2, 4, true, 1, 4},
      {"PageUp on row 1 stays", GridMove::PageUp, 1, 4, false, 0, 0},
      {"PageDown a page", GridMove::PageDown, 1, 2, true, 4, 2},
      {"PageDown stops at the last row", GridMove::PageDown, 4, 2, true, 5, 2},
      {"Ctrl+Home goes to row 1, not the labels", GridMove::FirstRow, 4, 3, true, 1, 3},
      {"Ctrl+End", GridMove::LastRow, 2, 3, true, 5, 3},
      {"Tab to the next column", GridMove::NextCell, 2, 2, true, 2, 3},
      {"Tab from the last column to the next row's first value", GridMove::NextCell, 2, 4, true, 3, 2},
      {"Tab on the last cell stays", GridMove::NextCell, 5, 4, false, 0, 0},
      {"Shift+Tab to the previous column", GridMove::PreviousCell, 2, 3, true, 2, 2},
      {"Shift+Tab from the first value to the previous row's last", GridMove::PreviousCell, 2, 2, true, 1, 4},
      {"Shift+Tab on the first cell stays off the labels", GridMove::PreviousCell, 1, 2, false, 0, 0},
  };
  for (const Case& c : cases) {
    // -7 is a value no move can produce, so a refused move that still wrote its outputs would be
    // caught.
    int row = -7, column = -7;
    EXPECT_EQ(FindGridMoveTarget(Table(), c.row, c.column, c.move, &row, &column), c.moves) << c.what;
    if (c.moves) {
      EXPECT_EQ(row, c.toRow) << c.what;
      EXPECT_EQ(column, c.toColumn) << c.what;
    } else {
      EXPECT_EQ(row, -7) << c.what;
    }
  }
  // With row 0 opened, Ctrl+Home reaches the label row, and Tab from column 2 skips the closed
  // column 3 straight to 4.
  GridShape open = Table();
  open.firstRowEditable = TRUE;
  open.column3Editable = FALSE;
  int row = 0, column = 0;
  EXPECT_TRUE(FindGridMoveTarget(open, 3, 2, GridMove::FirstRow, &row, &column));
  EXPECT_EQ(row, 0);
  // row and column still hold the previous result here; only the new column is checked.
  EXPECT_TRUE(FindGridMoveTarget(open, 1, 2, GridMove::NextCell, &row, &column));
  EXPECT_EQ(column, 4) << "Tab passes a closed column 3";
}

TEST(GridEditRules, OnlyAWholeNumberIsTakenWithTheTextItShows) {
  struct Case {
    const char* what;
    const wchar_t* typed;
    bool taken;
    double value;
    const wchar_t* text;
  } cases[] = {
      {"a plain number", L"42", true, 42, L"42"},
      {"spaces are trimmed", L"  -3.5  ", true, -3.5, L"-3.5"},
      {"an exponent", L"1.5e3", true, 1500, L"1.5e3"},
      {"a leading point", L".25", true, 0.25, L".25"},
      {"a plus sign", L"+7", true, 7, L"+7"},
      {"zero written long is 0", L"0.000", true, 0, L"0"},
      {"trailing letters", L"12abc", false, 0, nullptr},
      {"letters alone", L"xyz", false, 0, nullptr},
      {"two points", L"1.2.3", false, 0, nullptr},
      {"an exponent without digits", L"7e", false, 0, nullptr},
      {"a sign alone", L"-", false, 0, nullptr},
      {"nothing", L"", false, 0, nullptr},
      {"blanks only", L"   ", false, 0, nullptr},
      {"hexadecimal", L"0x1A", false, 0, nullptr},
      {"infinity", L"inf", false, 0, nullptr},
      {"too large for a double", L"1e999", false, 0, nullptr},
      {"a letter outside basic Latin", L"5\u00e97", false, 0, nullptr},
  };
  for (const Case& c : cases) {
    // Sentinels: a refused entry must leave both outputs exactly as they were.
    double value = -1;
    CString text(L"before");
    EXPECT_EQ(ReadCellNumber(c.typed, &value, &text), c.taken) << c.what;
    if (c.taken) {
      // The stored text is the trimmed entry as typed, exponent and leading point included, except
      // that a zero is written as plain 0.
      EXPECT_DOUBLE_EQ(value, c.value) << c.what;
      EXPECT_EQ(std::wstring(text.GetString()), std::wstring(c.text)) << c.what;
    } else {
      EXPECT_EQ(value, -1) << c.what << ": untouched";
      EXPECT_EQ(text, CString(L"before")) << c.what << ": untouched";
    }
  }
  // Only the first 128 characters count: 127 nines and a 1, then more digits.
  CString longText(L'9', 127);
  longText += L"1";
  longText += CString(L'5', 72);
  CString text;
  double value = 0;
  ASSERT_TRUE(ReadCellNumber(longText, &value, &text));
  // The kept text is 127 nines then 1, which is 10^128 minus 9 and rounds to the same double as
  // 1e128; had the 72 fives been kept, all 200 digits would read near 1e200.
  EXPECT_EQ(text.GetLength(), 128);
  EXPECT_EQ(text.Right(1), L"1");
  EXPECT_DOUBLE_EQ(value, 1e128);
}

TEST(GridEditRules, ACellTakesOnlyCharactersThatCanFormANumber) {
  // Backspace is accepted alongside digits, signs, point and both exponent letters, so typed text
  // can be mended in the cell.
  for (wchar_t ch : std::wstring(L"0123456789.+-eE\b")) EXPECT_TRUE(CanFormCellNumber(ch)) << static_cast<int>(ch);
  // x is refused, so a hexadecimal entry cannot even be typed; a space and letters outside basic
  // Latin are refused too.
  for (wchar_t ch : std::wstring(L"axyzX ,/*()%\u00b8\u00e9")) EXPECT_FALSE(CanFormCellNumber(ch)) << static_cast<int>(ch);
}

}  // namespace
