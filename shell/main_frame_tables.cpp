// The keypads' button tables: which face and label each cell shows and the state each cell is in.
// Routing writes the states, painting reads everything, the macro page rewrites three pad keys.
#include <cstring>

#include "shell/main_frame.h"

namespace {

// Start values, kept apart so that ResetButtonTables can put them back.
const BYTE kNumberFacesPortrait[NUMBER_ROWS_PORTRAIT][NUMBER_COLUMNS_PORTRAIT] = {
    {0, 0, 0, 1, 2}, {0, 0, 0, 1, 1}, {0, 0, 0, 1, 1}, {0, 0, 0, 1, 1}};
const BYTE kNumberFacesLandscape[NUMBER_ROWS_LANDSCAPE][NUMBER_COLUMNS_LANDSCAPE] = {
    {0, 0, 0, 0, 2, 2, 1}, {0, 0, 0, 0, 1, 1, 1}, {0, 0, 0, 0, 1, 1, 1}};
// Glyphs of "789/C456*M123-R0.~+=" and of the landscape "6789CCM2345-*R01.~+/=".
const BYTE kNumberLabelsPortrait[NUMBER_ROWS_PORTRAIT][NUMBER_COLUMNS_PORTRAIT] = {
    {7, 8, 9, 14, 19}, {4, 5, 6, 13, 17}, {1, 2, 3, 12, 18}, {0, 10, 16, 11, 15}};
const BYTE kNumberLabelsLandscape[NUMBER_ROWS_LANDSCAPE][NUMBER_COLUMNS_LANDSCAPE] = {
    {6, 7, 8, 9, 19, 19, 17}, {2, 3, 4, 5, 12, 13, 18}, {0, 1, 10, 16, 11, 14, 15}};
// Face 3 is the tools key; the three faces after it follow the mode (SetModeFaces).
const BYTE kFunctionFacesPortrait[FUNCTION_ROWS][FUNCTION_COLUMNS_PORTRAIT] = {
    {3, 1, 2, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}};
const BYTE kFunctionFacesLandscape[FUNCTION_ROWS][FUNCTION_COLUMNS_LANDSCAPE] = {
    {NO_BUTTON, NO_BUTTON, NO_BUTTON, NO_BUTTON, NO_BUTTON, NO_BUTTON, NO_BUTTON, NO_BUTTON},
    {3, 1, 2, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0}};

}  // namespace

BYTE g_NumberKeyFacesPortrait[NUMBER_ROWS_PORTRAIT][NUMBER_COLUMNS_PORTRAIT];
BYTE g_NumberKeyFacesLandscape[NUMBER_ROWS_LANDSCAPE][NUMBER_COLUMNS_LANDSCAPE];
BYTE g_NumberKeyLabelsPortrait[NUMBER_ROWS_PORTRAIT][NUMBER_COLUMNS_PORTRAIT];
BYTE g_NumberKeyLabelsLandscape[NUMBER_ROWS_LANDSCAPE][NUMBER_COLUMNS_LANDSCAPE];
BYTE g_FunctionKeyFacesPortrait[FUNCTION_ROWS][FUNCTION_COLUMNS_PORTRAIT];
BYTE g_FunctionKeyFacesLandscape[FUNCTION_ROWS][FUNCTION_COLUMNS_LANDSCAPE];
BYTE g_FunctionKeyStatesPortrait[FUNCTION_ROWS][FUNCTION_COLUMNS_PORTRAIT];
BYTE g_FunctionKeyStatesLandscape[FUNCTION_ROWS][FUNCTION_COLUMNS_LANDSCAPE];
BYTE g_NumberKeyStatesPortrait[NUMBER_ROWS_PORTRAIT][NUMBER_COLUMNS_PORTRAIT];
BYTE g_NumberKeyStatesLandscape[NUMBER_ROWS_LANDSCAPE][NUMBER_COLUMNS_LANDSCAPE];

void ResetButtonTables() {
  std::memcpy(g_NumberKeyFacesPortrait, kNumberFacesPortrait, sizeof g_NumberKeyFacesPortrait);
  std::memcpy(g_NumberKeyFacesLandscape, kNumberFacesLandscape, sizeof g_NumberKeyFacesLandscape);
  std::memcpy(g_NumberKeyLabelsPortrait, kNumberLabelsPortrait, sizeof g_NumberKeyLabelsPortrait);
  std::memcpy(g_NumberKeyLabelsLandscape, kNumberLabelsLandscape, sizeof g_NumberKeyLabelsLandscape);
  std::memcpy(g_FunctionKeyFacesPortrait, kFunctionFacesPortrait, sizeof g_FunctionKeyFacesPortrait);
  std::memcpy(g_FunctionKeyFacesLandscape, kFunctionFacesLandscape, sizeof g_FunctionKeyFacesLandscape);
  std::memset(g_FunctionKeyStatesPortrait, 0, sizeof g_FunctionKeyStatesPortrait);
  std::memset(g_FunctionKeyStatesLandscape, 0, sizeof g_FunctionKeyStatesLandscape);
  std::memset(g_NumberKeyStatesPortrait, 0, sizeof g_NumberKeyStatesPortrait);
  std::memset(g_NumberKeyStatesLandscape, 0, sizeof g_NumberKeyStatesLandscape);
  // The tools key starts latched.
  g_FunctionKeyStatesPortrait[0][0] = 2;
  g_FunctionKeyStatesLandscape[1][0] = 2;
}

namespace {
// The tables hold their start values before anything runs.
struct ButtonTablesInit {
  ButtonTablesInit() { ResetButtonTables(); }
} g_buttonTablesInit;
}  // namespace

void CMainFrame::SetModeFaces() {
  BYTE a = 1, b = 2, c = 0;
  switch (m_nMode) {
    case MODE_FINANCE: a = 2; b = 2; c = 2; break;
    case MODE_MATRIX: a = 2; b = 0; c = 0; break;
    case MODE_STATISTICS: c = 2; break;
    default: break;
  }
  g_FunctionKeyFacesPortrait[0][1] = a;
  g_FunctionKeyFacesPortrait[0][2] = b;
  g_FunctionKeyFacesPortrait[0][3] = c;
  g_FunctionKeyFacesLandscape[1][1] = a;
  g_FunctionKeyFacesLandscape[1][2] = b;
  g_FunctionKeyFacesLandscape[1][3] = c;
}
