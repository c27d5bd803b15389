// Texts and conversions of the frame's popup-list commands.
#include "shell/frame_commands_tables.h"

#include "common/settings.h"

const wchar_t* const kFunctionsListRows[FUNCTIONS_LIST_FIXED_ROWS] = {
    L"Differentiation", L"Integration", L"Evaluation", L"Root", L"Product", L"Summation", L"Fibonaci",
};

// Searches the rows in order, without regard to case, and returns the code at the same index of
// kCodes; for example "integration" matches row 1 and gives 119. So the order of kCodes must
// follow kFunctionsListRows.
int FunctionsListCode(const CString& rowText) {
  static constexpr int kCodes[FUNCTIONS_LIST_FIXED_ROWS] = {120, 119, 121, 122, 123, 124, 125};
  for (int i = 0; i < FUNCTIONS_LIST_FIXED_ROWS; ++i)
    if (rowText.CompareNoCase(kFunctionsListRows[i]) == 0) return kCodes[i];
  return -1;
}

// For example, name "m1" and title "area" give "m1-area"; an empty title leaves "m1".
CString MacroRowText(const CString& name, const CString& title) {
  CString text = name;
  if (!title.IsEmpty()) text += L"-" + title;
  return text;
}

const wchar_t kGreekLetters[GREEK_LETTER_COUNT] = {
    0x03B1, 0x03B2, 0x03B3, 0x03B5, 0x03B7, 0x03B8, 0x03BB, 0x03BC,
    0x03BD, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03C6, 0x03C8, 0x03C9,
};

const wchar_t* const kMatrixMenuRows[MATRIX_MENU_ROWS] = {L"New matrix", L"Copy to", L"Clear", L"Delete",
                                                          L"Delete all"};
const wchar_t* const kStatisticsMenuRows[STATISTICS_MENU_ROWS] = {L"Insert row", L"Clear all", L"Delete row",
                                                                  L"Delete all"};

namespace {

// Rows and commands are parallel arrays of count entries, and the first row that matches without
// regard to case gives its command.
MenuCommand FindCommand(const CString& text, const wchar_t* const* rows, const MenuCommand* commands, int count) {
  for (int i = 0; i < count; ++i)
    if (text.CompareNoCase(rows[i]) == 0) return commands[i];
  return MENU_NONE;
}

}  // namespace

// FindCommand pairs the entries by index, so kCommands must keep the order of kMatrixMenuRows.
MenuCommand MatrixMenuCommand(const CString& rowText) {
  static constexpr MenuCommand kCommands[MATRIX_MENU_ROWS] = {MENU_NEW_MATRIX, MENU_COPY_MATRIX, MENU_CLEAR_MATRIX,
                                                              MENU_DELETE_MATRIX, MENU_DELETE_ALL_MATRICES};
  return FindCommand(rowText, kMatrixMenuRows, kCommands, MATRIX_MENU_ROWS);
}

MenuCommand StatisticsMenuCommand(const CString& rowText) {
  static constexpr MenuCommand kCommands[STATISTICS_MENU_ROWS] = {MENU_INSERT_ROW, MENU_CLEAR_ALL, MENU_DELETE_ROW,
                                                                  MENU_DELETE_ALL};
  return FindCommand(rowText, kStatisticsMenuRows, kCommands, STATISTICS_MENU_ROWS);
}

// Only the first blank splits the text: "Matrix A" gives "[A]", and "Matrix A B" gives "[A B]".
CString MatrixNameToken(const CString& rowText) {
  int blank = rowText.Find(L' ');
  CString name = blank >= 0 ? rowText.Mid(blank + 1) : rowText;
  return L"[" + name + L"]";
}

// Swaps the first two slash-separated parts: "12/31/1990" becomes "31/12/1990".
CString BirthTextInConvention(const CString& monthDayYear) {
  if (g_OutputMode != L"European") return monthDayYear;
  int first = monthDayYear.Find(L'/');
  int second = first >= 0 ? monthDayYear.Find(L'/', first + 1) : -1;
  // A text with fewer or more than two slashes is returned unchanged.
  if (first < 0 || second < 0 || monthDayYear.Find(L'/', second + 1) >= 0) return monthDayYear;
  return monthDayYear.Mid(first + 1, second - first - 1) + L"/" + monthDayYear.Left(first) + L"/" +
         monthDayYear.Mid(second + 1);
}

// TrimRight with a character set strips any trailing run of blanks and asterisks, so "sum **"
// becomes "sum".
CString MacroNameOfRow(const CString& rowText) {
  CString name = rowText;
  name.TrimRight(L" *");
  return name;
}

// For example, value "km" and text "km - kilometre" give "kilometre", while a text that is exactly
// "km - " is returned whole.
CString UnitNameOfRow(const CString& text, const CString& value) {
  CString prefix = value + L" - ";
  if (text.GetLength() > prefix.GetLength() && text.Left(prefix.GetLength()) == prefix)
    return text.Mid(prefix.GetLength());
  return text;
}

// The offsets are unscaled pixels multiplied by s. With s = 2 in portrait, the list starts 78
// pixels right of the grid's left edge and is 312 pixels wide.
CRect MatrixListRect(bool landscape, bool square, const RECT& portraitGrid, const RECT& landscapeGrid, int s) {
  if (landscape) {
    int left = landscapeGrid.left + 39 * s, top = landscapeGrid.top + 54 * s;
    return CRect(left, top, left + 156 * s, top + 141 * s);
  }
  int left = portraitGrid.left + 39 * s;
  return CRect(left, portraitGrid.top + 28 * s, left + 156 * s, portraitGrid.top + (square ? 188 : 208) * s);
}

// The menu uses the same scaling as the matrix list but is narrower (117 * s) and starts further
// right (78 * s).
CRect PadMenuRect(bool landscape, const RECT& portraitGrid, const RECT& landscapeGrid, int s) {
  if (landscape) {
    int left = landscapeGrid.left + 78 * s, top = landscapeGrid.top + 54 * s;
    return CRect(left, top, left + 117 * s, top + 180 * s);
  }
  int left = portraitGrid.left + 78 * s;
  return CRect(left, portraitGrid.top + 29 * s, left + 117 * s, portraitGrid.top + 208 * s);
}
