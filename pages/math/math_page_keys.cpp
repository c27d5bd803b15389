// The equation solver and the grapher at a desktop keyboard: a typed character presses the key of
// the page's keypad that shows it, as a tap on that key would; Return presses the page's main key
// (Solve, Plot) and Up and Down move among its fields. The frame hands the pages these keys.
#include <algorithm>

#include "common/app_environment.h"
#include "common/settings.h"
#include "pages/math/equations_solver_wnd.h"
#include "pages/math/graph_wnd.h"

namespace {

// A key and what it presses: a button code (the solver), or an entry of the grapher's code table
// with the entry of the key that shows it (an operator the shift key puts on another key).
struct TYPED_KEY_STRUCT {
  UINT key;
  int value;
  int shownOn = -1;  // the grapher entry of the key that shows the sign, when not its own
};

// The solver's keypad: digits, point, sign, delete and the cursor keys (button codes).
constexpr TYPED_KEY_STRUCT kSolverKeys[] = {
    {'7', 0},  {'8', 1},  {'9', 2},  {'4', 5},  {'5', 6},  {'6', 7},  {'1', 10}, {'2', 11},
    {'3', 12}, {'0', 15}, {VK_SIGN_POINT, 16}, {VK_SIGN_MINUS, 158}, {VK_ESCAPE, 47}, {VK_BACK, 47},
    {VK_LEFT, 48}, {VK_RIGHT, 49},
};

// The grapher's keypad (entries of its code table).
constexpr TYPED_KEY_STRUCT kGraphKeys[] = {
    {'X', 0}, {VK_SIGN_DIVIDE, 1}, {VK_F8, 2}, {VK_SIGN_MINUS, 4, 1}, {VK_SIGN_PLUS, 5, 2}, {VK_SIGN_POWER, 14},
    {'1', 30}, {'2', 31}, {'3', 32}, {'4', 33}, {'5', 34}, {'6', 35}, {'7', 36}, {'8', 37}, {'9', 38}, {'0', 39},
    {VK_SIGN_POINT, 40}, {VK_SIGN_OPEN_BRACKET, 42}, {VK_SIGN_CLOSE_BRACKET, 43}, {VK_SIGN_COMMA, 44},
    {VK_ESCAPE, 45}, {VK_BACK, 45}, {VK_LEFT, 46}, {VK_RIGHT, 47},
};

template <size_t N>
const TYPED_KEY_STRUCT* FindTypedKey(const TYPED_KEY_STRUCT (&table)[N], UINT key) {
  for (const TYPED_KEY_STRUCT& row : table)
    if (row.key == key) return &row;
  return nullptr;
}

constexpr int kSolverLastCoefficientField = 11;

}  // namespace

BOOL CEquationsSolverWnd::TypeKey(UINT key, BOOL down) {
  if (key == VK_UP || key == VK_DOWN) {
    if (!down) StepField(key == VK_DOWN ? 1 : -1);
    return TRUE;
  }
  int pressed = -1;
  if (key == VK_RETURN) {
    pressed = SOLVER_KEY_SOLVE;
  } else if (const TYPED_KEY_STRUCT* row = FindTypedKey(kSolverKeys, key)) {
    for (int k = 0; k < SOLVER_KEY_COUNT; ++k)
      if (m_arrKeys[k].code == row->value) pressed = k;
  }
  if (pressed < 0) return FALSE;
  if (!down) ActOnKey(pressed, FALSE);
  DrawItemNow(SOLVER_PRESSED_KEY_BASE + pressed, down);
  return TRUE;
}

void CEquationsSolverWnd::StepField(int step) {
  for (int field = m_nCurrentField + step; field >= 0 && field <= kSolverLastCoefficientField; field += step) {
    if (SolverModeShowsField(m_nMode, field)) {
      SelectField(field);
      return;
    }
  }
}

BOOL CGraphWnd::TypeKey(UINT key, BOOL down) {
  if (key == VK_UP || key == VK_DOWN) {
    if (!down) SelectRow(std::max(0, std::min(GRAPH_ROW_COUNT - 1, m_nCurrentRow + (key == VK_DOWN ? 1 : -1))));
    return TRUE;
  }
  const TYPED_KEY_STRUCT* row = key == VK_RETURN ? nullptr : FindTypedKey(kGraphKeys, key);
  if (key != VK_RETURN && !row) return FALSE;
  // The key that shows the sign; none while the canvas has put a view mode on it.
  int button = -1;
  for (int b = 0; b < GRAPH_BUTTON_COUNT; ++b) {
    const bool shows = row ? m_arrEntries[b] == (row->shownOn >= 0 ? row->shownOn : row->value)
                           : m_arrRoles[b] == GRAPH_ROLE_PLOT;
    if (shows && ViewModeOfButton(b) < 0) button = b;
  }
  if (!down) {
    if (g_EnableSound) PlayClickSound();
    if (row)
      m_arrRows[m_nCurrentRow].OnButton(EntryCode(row->value));
    else
      TogglePlot();
  }
  if (button >= 0) DrawButton(button, down || ShowsPressed(button));
  return TRUE;
}
