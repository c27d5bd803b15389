// The equation solver and the grapher at a desktop keyboard: a typed character presses the key of
// the page's keypad that shows it, as a tap on that key would; Return presses the page's main key
// (Solve, Plot) and Up and Down move among its fields. The frame hands the pages these keys.
#include <algorithm>

#include "common/app_environment.h"
#include "common/settings.h"
#include "pages/math/equations_solver_wnd.h"
#include "pages/math/graph_wnd.h"
#include "shell/button_codes.h"
#include "shell/frame_routing_tables.h"

namespace {

// A key and the button code it presses. A grapher key whose sign is another key's shifted one
// (minus and plus) shows pressed as that key, named by its unshifted code.
struct TYPED_KEY_STRUCT {
  UINT key;
  int code;
  int shownOn = -1;
};

// The solver's keypad besides the digits: point, sign, delete and the cursor keys.
constexpr TYPED_KEY_STRUCT kSolverKeys[] = {
    {VK_SIGN_POINT, BTN_DECIMAL_POINT}, {VK_SIGN_MINUS, BTN_CHANGE_SIGN}, {VK_ESCAPE, BTN_DELETE},
    {VK_BACK, BTN_DELETE},              {VK_LEFT, BTN_CURSOR_LEFT},        {VK_RIGHT, BTN_CURSOR_RIGHT},
};

// The grapher's keypad besides the digits.
constexpr TYPED_KEY_STRUCT kGraphKeys[] = {
    {'X', BTN_VARIABLE_X},
    {VK_SIGN_DIVIDE, BTN_DIVIDE},
    {VK_TSTAR, BTN_MULTIPLY},
    {VK_SIGN_MINUS, BTN_MINUS, BTN_DIVIDE},
    {VK_SIGN_PLUS, BTN_PLUS, BTN_MULTIPLY},
    {VK_SIGN_POWER, BTN_POWER},
    {VK_SIGN_POINT, BTN_DECIMAL_POINT},
    {VK_SIGN_OPEN_BRACKET, BTN_OPEN_BRACKET},
    {VK_SIGN_CLOSE_BRACKET, BTN_CLOSE_BRACKET},
    {VK_SIGN_COMMA, BTN_COMMA},
    {VK_ESCAPE, BTN_DELETE},
    {VK_BACK, BTN_DELETE},
    {VK_LEFT, BTN_CURSOR_LEFT},
    {VK_RIGHT, BTN_CURSOR_RIGHT},
};

// The button code a typed key presses (-1 none): a digit its digit's code on either page, another
// key its row's. `shownOn` gets the code of the key that shows the sign.
template <size_t N>
int TypedCode(const TYPED_KEY_STRUCT (&table)[N], UINT key, int& shownOn) {
  shownOn = HardwareDigitButton(key);
  if (shownOn >= 0) return shownOn;
  for (const TYPED_KEY_STRUCT& row : table) {
    if (row.key == key) {
      shownOn = row.shownOn >= 0 ? row.shownOn : row.code;
      return row.code;
    }
  }
  return -1;
}

constexpr int kSolverLastCoefficientField = 11;

}  // namespace

BOOL CEquationsSolverWnd::TypeKey(UINT key, BOOL down) {
  if (key == VK_UP || key == VK_DOWN) {
    if (!down) StepField(key == VK_DOWN ? 1 : -1);
    return TRUE;
  }
  int pressed = -1;
  int shownOn = -1;
  if (key == VK_RETURN) {
    pressed = SOLVER_KEY_SOLVE;
  } else if (const int code = TypedCode(kSolverKeys, key, shownOn); code >= 0) {
    for (int k = 0; k < SOLVER_KEY_COUNT; ++k)
      if (m_arrKeys[k].code == code) pressed = k;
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
  int shownOn = -1;
  const int code = key == VK_RETURN ? -1 : TypedCode(kGraphKeys, key, shownOn);
  if (key != VK_RETURN && code < 0) return FALSE;
  // The entry of the code table that sends a code unshifted: the one its key carries.
  const auto entryOf = [](int sent) {
    for (int entry = 0; entry < GRAPH_CODE_COUNT; ++entry)
      if (EntryCode(entry) == sent) return entry;
    return -1;
  };
  // The key that shows the sign; none while the canvas has put a view mode on it.
  int button = -1;
  for (int b = 0; b < GRAPH_BUTTON_COUNT; ++b) {
    const bool shows = code >= 0 ? m_arrEntries[b] == entryOf(shownOn) : m_arrRoles[b] == GRAPH_ROLE_PLOT;
    if (shows && ViewModeOfButton(b) < 0) button = b;
  }
  if (!down) {
    if (g_EnableSound) PlayClickSound();
    if (code >= 0)
      m_arrRows[m_nCurrentRow].OnButton(code);
    else
      TogglePlot();
  }
  if (button >= 0) DrawButton(button, down || ShowsPressed(button));
  return TRUE;
}
