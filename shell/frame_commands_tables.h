// The texts and small conversions behind the frame's popup-list and soft-key commands: the rows
// of the lists the frame builds, what a chosen row means, and the places of the matrix and
// statistics lists.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/geometry.h"
#include "platform/core/types.h"

// ---- Functions list (F0 in the arithmetic mode) ----
constexpr int FUNCTIONS_LIST_FIXED_ROWS = 7;
extern const wchar_t* const kFunctionsListRows[FUNCTIONS_LIST_FIXED_ROWS];
// The display code of a fixed row ("Differentiation" 120 .. "Fibonaci" 125), compared without
// regard to case; -1 for any other text (a macro row).
int FunctionsListCode(const CString& rowText);
// A macro's row: its name, and "-" and its title when it has one.
CString MacroRowText(const CString& name, const CString& title);

// ---- Greek letters (a parameter of the macro being edited) ----
constexpr int GREEK_LETTER_COUNT = 16;
extern const wchar_t kGreekLetters[GREEK_LETTER_COUNT];

// ---- Matrix and statistics menus of the frame's number pad ----
enum MenuCommand {
  MENU_NONE,
  MENU_NEW_MATRIX,
  MENU_COPY_MATRIX,
  MENU_CLEAR_MATRIX,
  MENU_DELETE_MATRIX,
  MENU_DELETE_ALL_MATRICES,
  MENU_INSERT_ROW,
  MENU_CLEAR_ALL,
  MENU_DELETE_ROW,
  MENU_DELETE_ALL,
};
constexpr int MATRIX_MENU_ROWS = 5;
constexpr int STATISTICS_MENU_ROWS = 4;
extern const wchar_t* const kMatrixMenuRows[MATRIX_MENU_ROWS];
extern const wchar_t* const kStatisticsMenuRows[STATISTICS_MENU_ROWS];
// The command of a row text of the matrix (1011) or statistics (1012) menu, compared without
// regard to case; MENU_NONE for any other text.
MenuCommand MatrixMenuCommand(const CString& rowText);
MenuCommand StatisticsMenuCommand(const CString& rowText);

// ---- Matrix-name list ----
constexpr const wchar_t* MATRIX_ROW_PREFIX = L"Matrix ";
constexpr const wchar_t* EDIT_MATRIX_ROW = L"Edit Matrix...";
// "[" + the text after the row's first blank (the whole text without one) + "]".
CString MatrixNameToken(const CString& rowText);

// ---- Persons list of the biorhythm page ----
constexpr const wchar_t* NEW_PERSON_ROW = L"New person...";
constexpr const wchar_t* BIRTH_DATE_LABEL = L"Date of birth";
// A stored birth-date text (month/day/year) in the order of the output convention g_OutputMode:
// day/month/year under "European", unchanged otherwise or when it is not three parts.
CString BirthTextInConvention(const CString& monthDayYear);

// ---- Macro-name list of the macro page ----
// The macro name of a row: trailing blanks and "*" removed.
CString MacroNameOfRow(const CString& rowText);

// ---- Unit and currency choices ----
// The unit name of a chosen row: the text without a leading value + " - " (only when the text is
// longer than that prefix).
CString UnitNameOfRow(const CString& text, const CString& value);

// ---- Places of the number pad's lists (P the portrait function grid, L the landscape one) ----
CRect MatrixListRect(bool landscape, bool square, const RECT& portraitGrid, const RECT& landscapeGrid, int s);
CRect PadMenuRect(bool landscape, const RECT& portraitGrid, const RECT& landscapeGrid, int s);

// ---- Sender ids of WM_SOFTKEY_COMMAND handled by the frame ----
constexpr LPARAM SOFTKEY_MATRIX_PAD = 2000;
constexpr LPARAM SOFTKEY_STATISTICS_PAD = 2001;
constexpr LPARAM SOFTKEY_CURRENCY_EDITOR = 2006;
