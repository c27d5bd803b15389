// The pages the frame's routing and commands talk to: every page object lives with the frame; a
// caller still checks that the page has a window before it sends it anything.
#include "shell/frame_helpers.h"
#include "shell/main_frame.h"

CQuorvenCalConverterWnd* CMainFrame::ConverterPage() { return &m_wndConverter; }
CQuorvenCalTipWnd* CMainFrame::TipPage() { return &m_wndTip; }
CBiorythmWnd* CMainFrame::BiorythmPage() { return &m_wndBiorythm; }
CQuorvenCalMacroWnd* CMainFrame::MacroPage() { return &m_wndMacro; }
CEquationsSolverWnd* CMainFrame::SolverPage() { return &m_wndSolver; }
CWnd* CMainFrame::DatePage() { return &m_wndDate; }
CWnd* CMainFrame::TimePage() { return &m_wndTime; }
CWnd* CMainFrame::GraphPage() { return &m_wndGraph; }
CWnd* CMainFrame::FormulaView() { return &m_wndExprRender; }

CWnd* CMainFrame::ToolKeyPage() {
  if (m_nMode == MODE_TIP) return HasWindow(TipPage()) ? TipPage() : nullptr;
  const bool amounts = m_nMode == MODE_UNIT_CONVERTER || m_nMode == MODE_CURRENCY_CONVERTER;
  return amounts && HasWindow(ConverterPage()) ? ConverterPage() : nullptr;
}
