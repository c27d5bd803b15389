// The formula view's place in the frame: the typeset form of the display's line, shown over the
// function grid on the display's request, with the frame's two size buttons beside it.
#include "common/app_environment.h"
#include "shell/main_frame.h"

void CMainFrame::ShowFormula(int size) {
  if (!m_wndLED.m_hWnd || !m_wndExprRender.m_hWnd) return;
  // An empty, overlong or untypesettable line says so on the display and shows nothing.
  if (!m_wndExprRender.ShowExpression(m_wndLED, size)) {
    m_wndLED.Invalidate(FALSE);
    return;
  }
  m_bFormulaShown = TRUE;
  const CRect grid = g_LandscapeScreen ? m_rcFunctionKeysLandscape : m_rcFunctionKeys;
  InvalidateRect(&grid, FALSE);
  // The view covers what lies under it.
  if (m_nMode == MODE_CONSTANTS && m_wndConverter.m_hWnd && m_wndConverter.IsWindowVisible())
    m_wndConverter.ShowWindow(SW_HIDE);
  if (m_nMode == MODE_MACROS && m_wndMacro.m_hWnd) m_wndMacro.ShowWindow(SW_HIDE);
  if (m_wndNumberKeyboard.m_hWnd && m_wndNumberKeyboard.IsWindowVisible()) m_wndNumberKeyboard.ShowWindow(SW_HIDE);
  m_wndExprRender.ShowWindow(SW_SHOW);
}

void CMainFrame::ToggleFormulaView() {
  if (!m_wndExprRender.m_hWnd) {
    const CRect view = FormulaViewRect(g_LandscapeScreen);
    m_wndExprRender.Create(view.top, view.left, view.Width(), view.Height(), this);
  }
  if (m_wndExprRender.m_hWnd && m_wndExprRender.IsWindowVisible()) {
    m_bFormulaShown = FALSE;
    m_wndExprRender.ShowWindow(SW_HIDE);
    if (m_nMode == MODE_CONSTANTS && m_wndConverter.m_hWnd && !m_wndConverter.IsWindowVisible())
      m_wndConverter.ShowWindow(SW_SHOW);
    if (m_nMode == MODE_MACROS && m_wndMacro.m_hWnd) m_wndMacro.ShowWindow(SW_SHOW);
    if (m_wndNumberKeyboard.m_hWnd && !m_wndNumberKeyboard.IsWindowVisible())
      m_wndNumberKeyboard.ShowWindow(SW_SHOW);
    const CRect grid = g_LandscapeScreen ? m_rcFunctionKeysLandscape : m_rcFunctionKeys;
    InvalidateRect(&grid, FALSE);
    return;
  }
  ShowFormula(m_nFormulaSize);
}

LRESULT CMainFrame::OnDisplayToggleFormula() {
  ToggleFormulaView();
  return 1;
}
