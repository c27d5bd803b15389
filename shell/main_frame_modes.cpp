// The mode switch and the pages: which page each mode shows, which window gets the tool keys,
// the input mode the calculator modes keep aside, re-layout on a screen turn, and the pages and
// popups made on demand.
#include "common/app_environment.h"
#include "common/quorven_list_box.h"
#include "common/settings.h"
#include "engine/engine.h"
#include "pages/math/bar_chart.h"
#include "shell/main_frame.h"

namespace {

// The modes whose entry puts the keypad focus back on the pad's "C" key.
bool ResetsFocus(int mode) {
  switch (mode) {
    case MODE_ARITHMETIC: case MODE_TRIGONOMETRY: case MODE_BASE_CONVERSION: case MODE_TIP:
    case MODE_UNIT_CONVERTER: case MODE_CURRENCY_CONVERTER: case MODE_CONSTANTS:
      return true;
    default:
      return false;
  }
}

// The modes that show the display over the keypads.
bool ShowsDisplay(int mode) {
  return (mode >= MODE_ARITHMETIC && mode <= MODE_FINANCE) || mode == MODE_CONSTANTS || mode == MODE_MACROS;
}

// Modes the macro editor keeps the user out of.
bool RefusedWhileEditing(int mode) { return mode >= MODE_BASE_CONVERSION && mode <= MODE_BIORYTHM; }

bool IsCalculatorMode(int mode) { return mode >= MODE_ARITHMETIC && mode <= MODE_BASE_CONVERSION; }

const wchar_t kStringStandard[] = L"String-Standard";

}  // namespace

void CMainFrame::SetMode(int nMode) {
  if (nMode == m_nMode) return;
  // The focus goes back to the "C" key even when the switch is refused below.
  if (ResetsFocus(nMode)) m_dwFocus = FOCUS_CLEAR_KEY;
  if (nMode < 0 || nMode >= MODE_COUNT) return;
  if (g_MacroEditing && RefusedWhileEditing(nMode)) return;

  const int oldMode = m_nMode;
  if (oldMode == MODE_BASE_CONVERSION || nMode == MODE_BASE_CONVERSION) m_wndLED.OnButton(BTN_CLEAR);
  m_nMode = static_cast<BYTE>(nMode);
  m_hToolKeyTarget = nullptr;
  m_bCellReleased = m_bCellPressed = FALSE;
  if (m_wndLED.m_hWnd && !g_MacroEditing) {
    m_wndLED.SetMode(nMode);
    m_wndLED.Invalidate(FALSE);
  }
  if (nMode <= MODE_FINANCE) LoadModeFonts(nMode);

  CloseOtherPages(nMode);
  if (ShowsDisplay(nMode)) {
    if (m_wndLED.m_hWnd && !m_wndLED.IsWindowVisible()) m_wndLED.ShowWindow(SW_SHOW);
    const int s = g_ScreenScale;
    const CRect top(0, 0, (g_LandscapeScreen ? 320 : 240) * s,
                    g_LandscapeScreen ? m_rcFunctionKeysLandscape.bottom : m_rcFunctionKeys.bottom);
    InvalidateRect(&top, FALSE);
    m_wndLED.SetFocus();
  }
  OpenPageOfMode(nMode);

  // Only the calculator modes run with the user's input mode; every other mode types whole
  // expressions.
  if (IsCalculatorMode(nMode) && !IsCalculatorMode(oldMode)) {
    g_InputMode = m_strSavedInputMode;
  } else if (!IsCalculatorMode(nMode) && IsCalculatorMode(oldMode)) {
    m_strSavedInputMode = g_InputMode;
    g_InputMode = kStringStandard;
  }
  m_wndLED.ValidateIndicatorFocus();
}

void CMainFrame::LoadModeFonts(int nMode) {
  if (nMode < 0 || nMode > MODE_FINANCE) return;
  if (!m_strModeFontsPath[nMode].IsEmpty()) m_bufModeFonts.LoadPng(m_strModeFontsPath[nMode]);
}

void CMainFrame::CloseOtherPages(int nMode) {
  if (nMode != MODE_STATISTICS) CloseStatisticsPage();
  if (nMode != MODE_MATRIX) CloseMatrixPage();
  if (m_pPopupList && m_pPopupList->m_hWnd) ClosePopupList();
  if (nMode != MODE_MACROS && m_wndKeyboard.m_hWnd) m_wndKeyboard.DestroyWindow();
}

void CMainFrame::OpenPageOfMode(int nMode) {
  switch (nMode) {
    case MODE_TIP:
    case MODE_UNIT_CONVERTER:
    case MODE_CURRENCY_CONVERTER:
    case MODE_EQUATION_SOLVER:
    case MODE_DATE_TIME:
      if (m_wndLED.m_hWnd) m_wndLED.ShowWindow(SW_HIDE);
      break;
    default:
      break;
  }
  if (nMode == MODE_UNIT_CONVERTER || nMode == MODE_CURRENCY_CONVERTER) ResetKeyEvaluator();
}

void CMainFrame::LayoutPages() {
  const BOOL landscape = IsLandscapeScreen();
  if (m_wndToolsPanel.m_hWnd) {
    const CRect panel = landscape ? CRect(51, 5, 270, 212) : CRect(10, 83, 229, 290);
    const int s = g_ScreenScale;
    m_wndToolsPanel.MoveWindow(panel.left * s, panel.top * s, panel.Width() * s, panel.Height() * s);
  }
  if (m_wndNumberKeyboard.m_hWnd) {
    const CRect area = PageArea();
    m_wndNumberKeyboard.MoveWindow(&area);
    m_wndNumberKeyboard.UpdateLayout();
  }
  if (m_wndLED.m_hWnd) {
    const CRect display = DisplayRect();
    m_wndLED.MoveWindow(&display);
  }
  if (m_wndKeyboard.m_hWnd) {
    const int s = g_ScreenScale;
    CRect client;
    GetClientRect(&client);
    CRect rect;
    if (landscape) {
      rect = CRect(client.left + 3, client.bottom - 26 * s - 108 * s, client.right - 2, client.bottom - 26 * s);
    } else if (g_SquareScreen) {
      rect = CRect(client.left + 3, client.bottom - 140 * s, client.right - 3, client.bottom);
    } else {
      rect = CRect(client.left + 3, client.bottom - 29 * s - 152 * s, client.right - 3, client.bottom - 29 * s);
    }
    m_wndKeyboard.MoveWindow(&rect);
  }
  ComputeFormulaButtons(landscape);
}

void CMainFrame::OnScreenRotated() {
  ClosePopupList();
  g_LandscapeScreen = IsLandscapeScreen();
  SetFullScreen();
  LayoutPages();
  CloseChart();
}

void CMainFrame::ScaleButtonRects() {
  static bool scaled = false;
  if (!g_VgaScreen || scaled) return;
  scaled = true;
}

void CMainFrame::ToggleToolsPanel() { m_wndToolsPanel.Toggle(this); }

void CMainFrame::ShowNumberKeyboard() {}

void CMainFrame::OpenCurrencyEditor(CUnitConvert* /*table*/) {}

void CMainFrame::CloseCurrencyEditor() {}

BOOL CMainFrame::CloseMatrixPage() { return FALSE; }

LRESULT CMainFrame::ClosePopupList() {
  if (m_pPopupList && m_pPopupList->m_hWnd) {
    CQuorvenListBox* list = m_pPopupList;
    m_pPopupList = nullptr;
    list->DestroyWindow();
    delete list;
  }
  return 1;
}

void CMainFrame::CloseStatisticsPage() { CloseChart(); }

void CMainFrame::CloseChart() {
  if (m_pChartWnd) {
    if (m_pChartWnd->m_hWnd) {
      m_pChartWnd->Destroy();
      m_pChartWnd->DestroyWindow();
    }
    delete m_pChartWnd;
    m_pChartWnd = nullptr;
  }
  m_bChartShown = FALSE;
}

LRESULT CMainFrame::OnChildDialogClosed() {
  if (m_wndLED.m_hWnd) {
    m_wndLED.SetFocus();
    m_wndLED.SetFormulaButton(TRUE);
    m_wndLED.Invalidate(FALSE);
  }
  return 0;
}

BOOL CMainFrame::OpenTimePage() { return TRUE; }
BOOL CMainFrame::OpenDatePage() { return TRUE; }
BOOL CMainFrame::OpenGraphPage() { return TRUE; }
BOOL CMainFrame::OpenSolverPage() { return TRUE; }

HWND CMainFrame::GetDatePageWindow() { return nullptr; }
HWND CMainFrame::GetBiorythmPageWindow() { return nullptr; }
void CMainFrame::ResetTipPage() {}
void CMainFrame::ClearConverterBoxes() {}

void CMainFrame::StoreMatrixResult(CString& /*result*/) {}

void CMainFrame::ForwardSkinChange() {}
