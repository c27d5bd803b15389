/*
 * Decides, from a GridShape alone, which cells take an editor, where each GridMove lands, and
 * whether typed text is a number that a cell accepts. FindGridMoveTarget computes one candidate
 * cell per move and then tests it with IsEditableCell, which joins the row and column rules.
 * ReadCellNumber narrows the text to basic Latin and accepts it only when DecimalPrefixLength
 * covers all of it, before strtod converts it. No state is kept between calls.
 */
#include "common/grid_edit_rules.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// Row 0 is the label row unless the shape opens it.
int FirstEditableRow(const GridShape& shape) { return shape.firstRowEditable ? 0 : 1; }

bool IsEditableColumn(const GridShape& shape, int column) {
  // Columns 0 and 1 are never editable; column 3 only when column3Editable is set.
  return column >= 2 && column < shape.columns && (column != 3 || shape.column3Editable);
}

bool IsEditableRow(const GridShape& shape, int row) { return row >= FirstEditableRow(shape) && row < shape.rows; }

// The first editable column from `column` stepping by `step`, or -1.
int EditableColumnFrom(const GridShape& shape, int column, int step) {
  // A step of 1 walks right and -1 walks left; the walk stops at the grid's edge.
  for (; column >= 0 && column < shape.columns; column += step)
    if (IsEditableColumn(shape, column)) return column;
  return -1;
}

// Length of the leading decimal number of an 8-bit text: [sign] digits [. digits] [e [sign] digits],
// with at least one digit before the exponent.
std::size_t DecimalPrefixLength(const std::string& text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  }
  // Digits on both sides of the point count together, so ".5" and "5." pass, while a lone "." or
  // sign gives 0.
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    const std::size_t exponentStart = j;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
    // An exponent without digits is left out of the prefix: "12e" gives 2, so ReadCellNumber
    // refuses it.
    if (j > exponentStart) i = j;
  }
  return i;
}

}  // namespace

bool IsEditableCell(const GridShape& shape, int row, int column) {
  return IsEditableRow(shape, row) && IsEditableColumn(shape, column);
}

bool FindGridMoveTarget(const GridShape& shape, int row, int column, GridMove move, int* targetRow,
                        int* targetColumn) {
  // A zero or negative page size counts as one row.
  const int pageRows = shape.rowsPerPage > 0 ? shape.rowsPerPage : 1;
  int r = row;
  int c = column;
  switch (move) {
    case GridMove::Up: r = row - 1; break;
    case GridMove::Down: r = row + 1; break;
    // PageUp stops at the first editable row, and PageDown stops at the last row.
    case GridMove::PageUp: r = row - pageRows < FirstEditableRow(shape) ? FirstEditableRow(shape) : row - pageRows; break;
    case GridMove::PageDown: r = row + pageRows < shape.rows ? row + pageRows : shape.rows - 1; break;
    case GridMove::FirstRow: r = FirstEditableRow(shape); break;
    case GridMove::LastRow: r = shape.rows - 1; break;
    case GridMove::NextCell:
      // Past the last editable column, Tab wraps to the first editable column of the next row;
      // whether that row exists is left to the check below.
      c = EditableColumnFrom(shape, column + 1, 1);
      if (c < 0) {
        r = row + 1;
        c = EditableColumnFrom(shape, 0, 1);
      }
      break;
    case GridMove::PreviousCell:
      c = EditableColumnFrom(shape, column - 1, -1);
      if (c < 0) {
        r = row - 1;
        c = EditableColumnFrom(shape, shape.columns - 1, -1);
      }
      break;
  }
  // Every candidate is tested here: a row outside the editable range, no column (-1), or no
  // movement at all, such as PageDown on the last row, gives false.
  if (!IsEditableCell(shape, r, c) || (r == row && c == column)) return false;
  *targetRow = r;
  *targetColumn = c;
  return true;
}

bool CanFormCellNumber(wchar_t ch) {
  // Control characters pass, so Backspace reaches the edit box.
  return ch < 0x20 || (ch >= L'0' && ch <= L'9') || ch == L'.' || ch == L'+' || ch == L'-' || ch == L'e' || ch == L'E';
}

bool ReadCellNumber(const CString& typed, double* value, CString* cellText) {
  CString text = typed;
  text.Trim();
  // The text is cut after trimming, so at most 128 characters are read.
  if (text.GetLength() > GRID_EDIT_MAX_CHARS) text = text.Left(GRID_EDIT_MAX_CHARS);
  // Only basic Latin can be part of a number.
  std::string narrow;
  for (int i = 0; i < text.GetLength(); ++i) {
    const wchar_t ch = text[i];
    // A zero or non-ASCII character refuses the whole text.
    if (ch <= 0 || ch >= 0x80) return false;
    narrow += static_cast<char>(ch);
  }
  // The prefix must be the whole text: in "1.2.3" it covers 3 of 5 characters, so the text fails.
  if (narrow.empty() || DecimalPrefixLength(narrow) != narrow.size()) return false;
  const double number = std::strtod(narrow.c_str(), nullptr);
  // strtod overflows "1e999" to infinity, which is refused.
  if (!std::isfinite(number)) return false;
  *value = number;
  // "-0" and "0.000" show as "0"; every other number keeps its trimmed text.
  if (cellText) *cellText = number == 0.0 ? CString(L"0") : text;
  return true;
}
