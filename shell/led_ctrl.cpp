/*
 * Gives the display model a window: mouse messages become taps, the hold timer's id drives
 * HoldTimerTick, and keys go to ArrowKeyDown first, with CWnd taking the rest. The model calls
 * back through the overridden hooks to repaint, show or hide the syntax tip, ask the frame link
 * about macro editing and run the hold timer. RepaintEqualsMark and RedrawAndHelp share
 * m_bTipHeldAfterEquals, so the first redraw after the equals mark only repaints. LoadState and
 * SaveState run only when StatePath finds the program folder.
 */
#include "shell/led_ctrl.h"

#include "common/app_environment.h"
#include "engine/engine.h"

CLEDCtrl::CLEDCtrl() {
  CString path = StatePath();
  if (!path.IsEmpty()) LoadState(path);
}

CLEDCtrl::~CLEDCtrl() {
  CString path = StatePath();
  if (!path.IsEmpty()) SaveState(path);
}

CString CLEDCtrl::StatePath() {
  CString folder;
  if (!GetAppPath(folder)) return CString();
  return folder + L"led.dat";
}

LRESULT CLEDCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CLEDCtrl::OnEraseBkgnd(CDC* /*dc*/) { return TRUE; }  // painting covers every pixel

void CLEDCtrl::OnLButtonDown(UINT /*flags*/, CPoint point) { TapDown(point); }

void CLEDCtrl::OnLButtonUp(UINT /*flags*/, CPoint point) { TapUp(point); }

void CLEDCtrl::OnMouseMove(UINT /*flags*/, CPoint point) { TapMove(point); }

void CLEDCtrl::OnTimer(UINT_PTR id) {
  if (id == TIMER_KEY_HOLD) {
    HoldTimerTick();
  } else {
    CWnd::OnTimer(id);
  }
}

void CLEDCtrl::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  if (!ArrowKeyDown(key)) CWnd::OnKeyDown(key, repeat, flags);
}

void CLEDCtrl::Repaint() {
  // Model hooks can run with no window attached; then there is nothing to invalidate.
  if (m_hWnd == nullptr) return;
  Invalidate(FALSE);
  UpdateWindow();
}

void CLEDCtrl::RepaintEqualsMark() {
  // Set before the handle check, so the next RedrawAndHelp skips the tip even without a window.
  m_bTipHeldAfterEquals = true;
  if (m_hWnd == nullptr) return;
  InvalidateRect(&m_rcIndicators[LED_RECT_EQUALS_MARK], FALSE);
  UpdateWindow();
}

BOOL CLEDCtrl::IsMacroEditing() const { return m_pFrameLink ? m_pFrameLink->IsMacroEditing() : FALSE; }

void CLEDCtrl::NotifyParent(UINT message) {
  if (CWnd* parent = GetParent()) parent->SendMessage(message, 0, 0);
}

void CLEDCtrl::ShowSyntaxTip(int tokenIndex) {
  CWnd* frame = m_hWnd != nullptr ? GetParent() : nullptr;
  if (frame == nullptr) return;
  m_wndVisualHelp.Show(frame, Line().text, Line().tokens, tokenIndex, m_ptCaret.x, m_ptCaret.y);
}

void CLEDCtrl::RedrawAndHelp() {
  if (m_bTipHeldAfterEquals) {
    m_bTipHeldAfterEquals = false;
    Repaint();
    return;
  }
  CLEDModel::RedrawAndHelp();
}

void CLEDCtrl::HideVisualHelp() { m_wndVisualHelp.Hide(); }

void CLEDCtrl::StartHoldTimer() { SetTimer(TIMER_KEY_HOLD, KEY_HOLD_PERIOD_MS); }

void CLEDCtrl::StopHoldTimer() { KillTimer(TIMER_KEY_HOLD); }
