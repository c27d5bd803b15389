// Stylus routing of the main frame: the hit tests that mark the pressed cell of the function grid
// or the number pad in the three screen shapes, the release that performs the key, and the slide
// off a pressed key, which performs it at once.
#include "common/settings.h"
#include "shell/frame_routing_tables.h"
#include "shell/main_frame.h"

void CMainFrame::OnLButtonDown(UINT nFlags, CPoint point) {
  // A tap that comes before the last release was painted is ignored.
  if (m_bCellReleased) {
    m_bCellReleased = FALSE;
    m_bCellPressed = FALSE;
    return;
  }
  if (g_LandscapeScreen) {
    HitTestLandscape(nFlags, point.x, point.y);
  } else {
    HitTestPortrait(nFlags, point.x, point.y);
  }
  CFrameWnd::OnLButtonDown(nFlags, point);
}

void CMainFrame::OnLButtonDblClk(UINT nFlags, CPoint point) {
  if (m_bCellReleased) {
    m_bCellReleased = FALSE;
    m_bCellPressed = FALSE;
    return;
  }
  if (g_LandscapeScreen) {
    HitTestLandscape(nFlags, point.x, point.y);
  } else {
    HitTestPortrait(nFlags, point.x, point.y);
  }
  CFrameWnd::OnLButtonDblClk(nFlags, point);
}

void CMainFrame::OnLButtonUp(UINT nFlags, CPoint point) {
  KillTimer(TIMER_TAP_AND_HOLD);
  if (g_LandscapeScreen) {
    PressButtonLandscape(point.x, point.y);
  } else {
    PressButtonPortrait(point.x, point.y);
  }
  m_bHoldPress = FALSE;
  CFrameWnd::OnLButtonUp(nFlags, point);
}

void CMainFrame::OnMouseMove(UINT nFlags, CPoint point) {
  if (m_bCellPressed && !InsideShrunk(m_rcPressedCell, 4, point)) {
    OnLButtonUp(nFlags, m_rcPressedCell.CenterPoint());
    return;
  }
  CFrameWnd::OnMouseMove(nFlags, point);
}

void CMainFrame::HitTestPortrait(UINT /*nFlags*/, int x, int y) {
  const POINT p{x, y};
  RECT cell{};
  int index = m_bFormulaShown ? -1 : GridCellAt(m_rcFunctionKeys, FUNCTION_ROWS, FUNCTION_COLUMNS_PORTRAIT, p, &cell);
  if (index >= 0) {
    m_bCellPressed = TRUE;
    m_bFullRepaint = FALSE;
    m_rcPressedCell = cell;
    PressFunctionKeyState(&g_FunctionKeyStatesPortrait[0][0], FUNCTION_ROWS * FUNCTION_COLUMNS_PORTRAIT, index);
    if (!IsEditingHoldFreeCellPortrait(index) && g_HoldEntersShift)
      SetTimer(TIMER_TAP_AND_HOLD, static_cast<UINT>(g_HoldDelay));
    InvalidateRect(&m_rcPressedCell, FALSE);
    return;
  }
  index = GridCellAt(m_rcNumberKeys, NUMBER_ROWS_PORTRAIT, NUMBER_COLUMNS_PORTRAIT, p, &cell);
  if (index >= 0) {
    m_bCellPressed = TRUE;
    m_bFullRepaint = FALSE;
    m_rcPressedCell = cell;
    PressNumberKeyState(&g_NumberKeyStatesPortrait[0][0], NUMBER_ROWS_PORTRAIT * NUMBER_COLUMNS_PORTRAIT, index);
    InvalidateRect(&m_rcPressedCell, FALSE);
    return;
  }
  if (m_bFormulaShown) {
    const CRect* button = m_rcFormulaSizeUp.PtInRect(p)     ? &m_rcFormulaSizeUp
                          : m_rcFormulaSizeDown.PtInRect(p) ? &m_rcFormulaSizeDown
                                                            : nullptr;
    if (button) {
      m_rcPressedCell = *button;
      m_bFullRepaint = FALSE;
      m_bCellPressed = TRUE;
      InvalidateRect(&m_rcPressedCell, FALSE);
    }
  }
}

void CMainFrame::HitTestLandscape(UINT /*nFlags*/, int x, int y) {
  const POINT p{x, y};
  const int s = g_ScreenScale;
  RECT cell{};
  int index = m_bFormulaShown ? -1
                              : FixedGridCellAt(m_rcFunctionKeysLandscape, FUNCTION_ROWS, FUNCTION_COLUMNS_LANDSCAPE,
                                                39 * s, 27 * s, p, &cell);
  if (index >= 0) {
    m_bCellPressed = TRUE;
    m_bFullRepaint = FALSE;
    m_rcPressedCell = cell;
    PressFunctionKeyState(&g_FunctionKeyStatesLandscape[0][0], FUNCTION_ROWS * FUNCTION_COLUMNS_LANDSCAPE, index);
    if (!IsEditingHoldFreeCellLandscape(index) && g_HoldEntersShift)
      SetTimer(TIMER_TAP_AND_HOLD, static_cast<UINT>(g_HoldDelay));
    InvalidateRect(&m_rcPressedCell, FALSE);
    return;
  }
  index = GridCellAt(m_rcNumberKeysLandscape, NUMBER_ROWS_LANDSCAPE, NUMBER_COLUMNS_LANDSCAPE, p, &cell);
  if (index >= 0) {
    m_bCellPressed = TRUE;
    m_bFullRepaint = FALSE;
    m_rcPressedCell = LandscapePadKeyRect(m_rcNumberKeysLandscape, index);
    PressNumberKeyState(&g_NumberKeyStatesLandscape[0][0], NUMBER_ROWS_LANDSCAPE * NUMBER_COLUMNS_LANDSCAPE, index);
    InvalidateRect(&m_rcPressedCell, FALSE);
    return;
  }
  if (m_bFormulaShown) {
    const CRect* button = m_rcFormulaSizeUp.PtInRect(p)     ? &m_rcFormulaSizeUp
                          : m_rcFormulaSizeDown.PtInRect(p) ? &m_rcFormulaSizeDown
                                                            : nullptr;
    if (button) {
      m_rcPressedCell = *button;
      m_bFullRepaint = FALSE;
      m_bCellPressed = TRUE;
      InvalidateRect(&m_rcPressedCell, FALSE);
    }
  }
}
