// Button actions of the frame's keypads: what a released key of the function grid or the number
// pad does, for the three ways a key is pressed (a stylus on a landscape screen, a stylus on a
// portrait or square screen, Enter or a shortcut on the keypad focus). The keys themselves are
// the data of frame_buttons_tables.cpp; the popups they open are in frame_buttons_popups.cpp.
#include "common/app_environment.h"
#include "common/settings.h"
#include "shell/frame_buttons_tables.h"
#include "shell/frame_helpers.h"
#include "shell/frame_routing_tables.h"
#include "shell/main_frame.h"

void CMainFrame::StartPendingButton(int code) {
  m_nPendingButton = code;
  SetTimer(TIMER_PENDING_BUTTON, PENDING_BUTTON_DELAY_MS);
}

void CMainFrame::PressLineButton(int code) {
  const BYTE lineFocus = m_wndLED.m_bIndicatorFocus;
  const int indicator = m_wndLED.m_nFocusedIndicator;
  m_wndLED.SetIndicatorFocus(TRUE);
  m_wndLED.OnButton(code);
  m_wndLED.m_bIndicatorFocus = lineFocus;
  m_wndLED.m_nFocusedIndicator = indicator;
  // The press painted the line as focused; the focus it had is drawn again.
  if ((!lineFocus || indicator != 0) && m_wndLED.m_hWnd) m_wndLED.Invalidate(FALSE);
}

void CMainFrame::PressButtonLandscape(int x, int y) { ReleaseKeyUnderStylus(x, y, true); }

void CMainFrame::PressButtonPortrait(int x, int y) { ReleaseKeyUnderStylus(x, y, false); }

// The screen shapes differ only in their rectangles and cell tables; the landscape clear key
// spans two pad cells.
void CMainFrame::ReleaseKeyUnderStylus(int x, int y, bool landscape) {
  if (!m_bCellPressed) return;
  m_bCellPressed = FALSE;
  m_bFullRepaint = FALSE;
  m_bCellReleased = TRUE;
  m_nPendingButton = -1;
  const KeypadEntry entry = landscape ? ENTRY_LANDSCAPE : ENTRY_PORTRAIT;
  const POINT p{x, y};
  RECT cell{};
  const int gridColumns = landscape ? FUNCTION_COLUMNS_LANDSCAPE : FUNCTION_COLUMNS_PORTRAIT;
  int index = GridCellAt(landscape ? m_rcFunctionKeysLandscape : m_rcFunctionKeys, FUNCTION_ROWS, gridColumns, p, &cell);
  if (index >= 0 && !m_bFormulaShown) {
    m_rcPressedCell = cell;
    InvalidateRect(&m_rcPressedCell, FALSE);
    PressGridKey(landscape ? GridKeyOfLandscapeCell(index) : GridKeyOfPortraitCell(index), index % gridColumns, entry);
    return;
  }
  const CRect& pad = landscape ? m_rcNumberKeysLandscape : m_rcNumberKeys;
  index = landscape ? GridCellAt(pad, NUMBER_ROWS_LANDSCAPE, NUMBER_COLUMNS_LANDSCAPE, p, &cell)
                    : GridCellAt(pad, NUMBER_ROWS_PORTRAIT, NUMBER_COLUMNS_PORTRAIT, p, &cell);
  if (index >= 0) {
    m_rcPressedCell = landscape ? CRect(LandscapePadKeyRect(pad, index)) : CRect(cell);
    InvalidateRect(&m_rcPressedCell, FALSE);
    PressPadKey(PadKeyCharacter(landscape, index), m_rcPressedCell, entry);
    return;
  }
  if (m_bFormulaShown) {
    if (m_rcFormulaSizeUp.PtInRect(p)) {
      PressFormulaSizeButton(TRUE);
    } else if (m_rcFormulaSizeDown.PtInRect(p)) {
      PressFormulaSizeButton(FALSE);
    }
  }
}

void CMainFrame::PressFocusedButton() {
  m_bCellPressed = FALSE;
  m_bFullRepaint = FALSE;
  m_nPendingButton = -1;
  const int block = FocusBlock(m_dwFocus), row = FocusRow(m_dwFocus), column = FocusColumn(m_dwFocus);
  // The focused key is pressed where the screen shows it, as that screen's stylus would press it.
  const bool landscape = g_LandscapeScreen != FALSE;
  const KeypadEntry entry = landscape ? ENTRY_FOCUS_LANDSCAPE : ENTRY_FOCUS;

  if (m_nMode == MODE_TIP && block == FOCUS_BLOCK_FUNCTION && row == 0 && column == 0) {
    if (m_bKeyDownSeen) ToggleToolsPanel();
    m_bKeyDownSeen = FALSE;
    return;
  }
  const bool displayModes = m_nMode <= MODE_BASE_CONVERSION || m_nMode == MODE_CONSTANTS;
  if (displayModes && block == FOCUS_BLOCK_DISPLAY) {
    if (m_wndLED.m_hWnd) m_wndLED.OnButton(BTN_PRESS_INDICATOR);
    return;
  }

  if (block == FOCUS_BLOCK_FUNCTION) {
    // While the formula view is up the soft keys size it; Enter on the grid does nothing.
    if (m_bFormulaShown) return;
    // On the tip page block 0 names the page's value boxes, which the focus itself activates;
    // Enter there works the tip out, as the page's own "=" does, and must not reach the hidden
    // calculator's keys (its shift would stay latched).
    if (m_nMode == MODE_TIP) {
      if (HasWindow(TipPage())) TipPage()->SendMessage(WM_TOOL_KEY, VK_RETURN, 0);
      return;
    }
    if (IsConverterMode(m_nMode)) {
      // The converter's own controls take Enter themselves; only a shortcut reaches the tools key.
      if (m_bShortcutFired) ToggleToolsPanel();
      m_bKeyDownSeen = FALSE;
      return;
    }
    const int cell = FocusedGridCell(m_dwFocus, landscape);
    if (cell < 0) return;
    const int key = landscape ? GridKeyOfLandscapeCell(cell) : GridKeyOfPortraitCell(cell);
    m_rcPressedCell = KeypadCellRect(true, cell);
    // A held press leaves the key drawn pressed until Enter is let go.
    if (!m_bHoldPress || IsEditingGridKey(key) || key == GRID_KEY_TOOLS) {
      m_bCellReleased = TRUE;
      InvalidateRect(&m_rcPressedCell, FALSE);
    }
    if (key == GRID_KEY_TOOLS) {
      if (m_bKeyDownSeen) {
        ClickSound();
        ToggleToolsPanel();
      }
      return;
    }
    PressGridKey(key, cell % (landscape ? FUNCTION_COLUMNS_LANDSCAPE : FUNCTION_COLUMNS_PORTRAIT), entry);
  } else if (block == FOCUS_BLOCK_PAD) {
    const int cell = FocusedPadCell(m_dwFocus, landscape);
    if (cell < 0) return;
    m_rcPressedCell = KeypadCellRect(false, cell);
    m_bCellReleased = TRUE;
    InvalidateRect(&m_rcPressedCell, FALSE);
    PressPadKey(PadKeyCharacter(landscape, cell), m_rcPressedCell, entry);
  }
}

CRect CMainFrame::KeypadCellRect(bool functionGrid, int cell) const {
  if (!g_LandscapeScreen) {
    return functionGrid ? GridCellRect(m_rcFunctionKeys, FUNCTION_ROWS, FUNCTION_COLUMNS_PORTRAIT,
                                       cell / FUNCTION_COLUMNS_PORTRAIT, cell % FUNCTION_COLUMNS_PORTRAIT)
                        : GridCellRect(m_rcNumberKeys, NUMBER_ROWS_PORTRAIT, NUMBER_COLUMNS_PORTRAIT,
                                       cell / NUMBER_COLUMNS_PORTRAIT, cell % NUMBER_COLUMNS_PORTRAIT);
  }
  if (!functionGrid) return LandscapePadKeyRect(m_rcNumberKeysLandscape, cell);
  // The landscape grid's cells have a fixed size from its corner.
  const int s = g_ScreenScale;
  const int width = LANDSCAPE_FUNCTION_CELL_WIDTH * s;
  const int height = LANDSCAPE_FUNCTION_CELL_HEIGHT * s;
  const int left = m_rcFunctionKeysLandscape.left + (cell % FUNCTION_COLUMNS_LANDSCAPE) * width;
  const int top = m_rcFunctionKeysLandscape.top + (cell / FUNCTION_COLUMNS_LANDSCAPE) * height;
  return CRect(left, top, left + width, top + height);
}

void CMainFrame::PressGridKey(int key, int column, KeypadEntry entry) {
  if (key == GRID_KEY_NONE) return;
  ClickSound();
  if (key == GRID_KEY_TOOLS) {
    ToggleToolsPanel();
    return;
  }
  if (!m_wndLED.m_hWnd) return;

  if (IsEditingGridKey(key)) {
    const int code = EditingKeyCode(key);
    CQuorvenCalMacroWnd* macro = MacroPage();
    const bool rebuildHeader = key == GRID_KEY_DELETE && g_MacroEditing && HasWindow(macro);
    if (entry == ENTRY_LANDSCAPE) {
      if (rebuildHeader) macro->BuildHeader();
      StartPendingButton(code);
    } else {
      // The editing keys act on the line wherever the keypad focus is: the display moves its
      // cursor only while it holds the focus, which a stylus user never gives it.
      PressLineButton(code);
      if (rebuildHeader) macro->BuildHeader();
    }
    return;
  }

  const bool shifted = m_wndLED.GetShift() || m_bHoldPress;
  const FUNCTION_KEY_ACTION action = FunctionKeyAction(m_nMode, key, shifted);
  switch (action.kind) {
    case FKEY_CODE:
      StartPendingButton(action.code);
      break;
    case FKEY_HEX_DIGIT_CODE:
      if (m_wndLED.GetBase() == BTN_HEX) StartPendingButton(action.code);
      break;
    case FKEY_FUNCTIONS_LIST:
      OpenFunctionsList(column, entry);
      break;
    case FKEY_CYCLE_BASE:
      CycleBase();
      break;
    case FKEY_STATISTICS_PAD:
      ShowStatisticsPad(entry);
      break;
    case FKEY_BAR_CHART:
      ToggleBarChart(entry);
      break;
    case FKEY_MATRIX_LIST:
      ShowMatrixList();
      break;
    case FKEY_TVM_DIALOG:
    case FKEY_MORTGAGE_DIALOG:
    case FKEY_LOAN_DIALOG:
      RunFinanceDialog(action.kind);
      break;
    case FKEY_NOTHING:
      break;
  }
}

void CMainFrame::PressPadKey(wchar_t key, const CRect& keyRect, KeypadEntry entry) {
  if (key == 0) return;
  ClickSound();
  m_nPendingButton = -1;
  if (m_bFormulaShown) ToggleFormulaView();

  // The tip and converter pages take the pad's characters themselves. The clear key sends "G",
  // their clear, and the memory recall key its own code, however they are pressed: the pages read
  // a "C" and an "R" as the phone's letter keys of 9 and 3.
  if ((HasWindow(TipPage()) || HasWindow(ConverterPage())) && m_hToolKeyTarget) {
    UINT sent = key;
    if (key == L'C') sent = L'G';
    else if (key == L'R') sent = TOOL_KEY_MEMORY_RECALL;
    ::SendMessage(m_hToolKeyTarget, WM_TOOL_KEY, sent, 0);
    return;
  }
  if (!m_wndLED.m_hWnd) return;

  int code = PadButtonCode(key);
  CQuorvenCalMacroWnd* macro = MacroPage();
  if (g_MacroEditing && HasWindow(macro)) {
    switch (MacroEditingPadAction(IsLandscapeEntry(entry), key, &code)) {
      case MACRO_PAD_NEXT_MODE:
        SetMode(NextModeWhileEditingMacro(m_nMode));
        return;
      case MACRO_PAD_GREEK:
        OpenGreekList(keyRect, entry);
        return;
      case MACRO_PAD_CHECK:
        m_wndLED.HideVisualHelp();
        m_wndLED.SetResult(macro->CheckFormula() ? L"valid" : L"invalid");
        m_wndLED.Invalidate(FALSE);
        return;
      case MACRO_PAD_CLEAR: {
        // "C" brings the macro's own call form back into the formula box and forgets the
        // parameters typed so far.
        CString bottom, name;
        macro->m_editMacro.GetText(bottom, name);
        if (!name.IsEmpty()) {
          macro->m_editFormula.SetText(bottom, name + L"()");
          macro->m_strParameters.Empty();
          macro->m_nParameters = 0;
        }
        break;
      }
      case MACRO_PAD_CODE:
        break;
    }
  } else {
    if (m_nMode == MODE_MACROS) return;
    if (m_wndLED.GetShift()) {
      if (key == L'M') {
        code = BTN_MEMORY_CYCLE;
      } else if (key == L'R') {
        code = BTN_MEMORY_CLEAR;
      } else if (key == L'=') {
        m_wndLED.OnButton(BTN_ANS);
        return;
      }
    } else if (key == L'=') {
      Evaluate();
      return;
    }
    if (PadKeyRefused(key, m_wndLED.GetPage(), m_wndLED.GetBase())) return;
  }
  if (code < 0) return;
  if (IsFocusEntry(entry)) {
    m_wndLED.OnButton(code);
  } else {
    StartPendingButton(code);
  }
}

void CMainFrame::PressFormulaSizeButton(BOOL up) {
  if (up) {
    if (m_nFormulaSize < 5) ShowFormula(++m_nFormulaSize);
    m_rcPressedCell = m_rcFormulaSizeUp;
  } else {
    if (m_nFormulaSize > 0) ShowFormula(--m_nFormulaSize);
    m_rcPressedCell = m_rcFormulaSizeDown;
  }
  InvalidateRect(&m_rcPressedCell, FALSE);
}
