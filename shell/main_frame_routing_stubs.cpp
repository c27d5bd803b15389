// Placeholder bodies of the frame's key and stylus routing and commands until their own files
// replace this one: every handler falls back to the default processing.
#include "shell/main_frame.h"

BOOL CMainFrame::PreTranslateMessage(MSG* msg) { return CFrameWnd::PreTranslateMessage(msg); }
void CMainFrame::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) { CFrameWnd::OnKeyDown(nChar, nRepCnt, nFlags); }
void CMainFrame::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) { CFrameWnd::OnKeyUp(nChar, nRepCnt, nFlags); }
void CMainFrame::OnLButtonDown(UINT nFlags, CPoint point) { CFrameWnd::OnLButtonDown(nFlags, point); }
void CMainFrame::OnLButtonUp(UINT nFlags, CPoint point) { CFrameWnd::OnLButtonUp(nFlags, point); }
void CMainFrame::OnLButtonDblClk(UINT nFlags, CPoint point) { CFrameWnd::OnLButtonDblClk(nFlags, point); }
void CMainFrame::OnMouseMove(UINT nFlags, CPoint point) { CFrameWnd::OnMouseMove(nFlags, point); }
void CMainFrame::OnTimer(UINT_PTR nIDEvent) {
  // The one-shot full-screen timer of creation is the only timer until routing exists.
  if (nIDEvent == TIMER_FULLSCREEN) KillTimer(TIMER_FULLSCREEN);
  CFrameWnd::OnTimer(nIDEvent);
}
LRESULT CMainFrame::OnListSelect(WPARAM, LPARAM) { return 1; }
LRESULT CMainFrame::OnListButton(WPARAM, LPARAM) { return 1; }
LRESULT CMainFrame::OnSoftkeyCommand(WPARAM, LPARAM) { return 1; }
LRESULT CMainFrame::OnKeyboardFunction(WPARAM, LPARAM) { return 1; }
