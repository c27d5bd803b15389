// Stylus routing of the main frame: the hit tests that mark the pressed cell of the function grid
// or the number pad in the three screen shapes, the release that performs the key, and the slide
// off a pressed key, which performs it at once.
#include "common/settings.h"
#include "shell/frame_routing_tables.h"
#include "shell/main_frame.h"

void CMainFrame::OnLButtonDown(UINT nFlags, CPoint point) {
  if (PressKeyUnderStylus(nFlags, point)) CFrameWnd::OnLButtonDown(nFlags, point);
}

// A double click is taken as one more tap.
void CMainFrame::OnLButtonDblClk(UINT nFlags, CPoint point) {
  if (PressKeyUnderStylus(nFlags, point)) CFrameWnd::OnLButtonDblClk(nFlags, point);
}

BOOL CMainFrame::PressKeyUnderStylus(UINT nFlags, CPoint point) {
  // A tap that comes before the last release was painted is ignored.
  if (m_bCellReleased) {
    m_bCellReleased = FALSE;
    m_bCellPressed = FALSE;
    return FALSE;
  }
  if (g_LandscapeScreen) {
    HitTestLandscape(nFlags, point.x, point.y);
  } else {
    HitTestPortrait(nFlags, point.x, point.y);
  }
  return TRUE;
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

void CMainFrame::HitTestPortrait(UINT /*nFlags*/, int x, int y) { HitTestKeys(x, y, false); }

void CMainFrame::HitTestLandscape(UINT /*nFlags*/, int x, int y) { HitTestKeys(x, y, true); }

// The screen shapes differ in their rectangles and state tables; the landscape grid has cells of
// a fixed size and its clear key spans two pad cells.
void CMainFrame::HitTestKeys(int x, int y, bool landscape) {
  const POINT p{x, y};
  const int s = g_ScreenScale;
  RECT cell{};
  int index = -1;
  if (!m_bFormulaShown) {
    index = landscape ? FixedGridCellAt(m_rcFunctionKeysLandscape, FUNCTION_ROWS, FUNCTION_COLUMNS_LANDSCAPE,
                                        LANDSCAPE_FUNCTION_CELL_WIDTH * s, LANDSCAPE_FUNCTION_CELL_HEIGHT * s, p, &cell)
                      : GridCellAt(m_rcFunctionKeys, FUNCTION_ROWS, FUNCTION_COLUMNS_PORTRAIT, p, &cell);
  }
  if (index >= 0) {
    MarkGridCellPressed(index, landscape, cell);
    return;
  }
  index = landscape ? GridCellAt(m_rcNumberKeysLandscape, NUMBER_ROWS_LANDSCAPE, NUMBER_COLUMNS_LANDSCAPE, p, &cell)
                    : GridCellAt(m_rcNumberKeys, NUMBER_ROWS_PORTRAIT, NUMBER_COLUMNS_PORTRAIT, p, &cell);
  if (index >= 0) {
    MarkPadCellPressed(index, landscape, landscape ? LandscapePadKeyRect(m_rcNumberKeysLandscape, index) : cell);
    return;
  }
  if (m_bFormulaShown) {
    const CRect* button = m_rcFormulaSizeUp.PtInRect(p)     ? &m_rcFormulaSizeUp
                          : m_rcFormulaSizeDown.PtInRect(p) ? &m_rcFormulaSizeDown
                                                            : nullptr;
    if (button) MarkCellPressed(*button);
  }
}

// A stylus and the action key on the keypad focus press a cell alike: it is drawn pressed alone,
// and a function key held past the delay (not the cursor and delete keys) enters its shifted
// function.
void CMainFrame::MarkGridCellPressed(int cell, bool landscape, const RECT& rect) {
  if (landscape) {
    PressFunctionKeyState(&g_FunctionKeyStatesLandscape[0][0], FUNCTION_ROWS * FUNCTION_COLUMNS_LANDSCAPE, cell);
  } else {
    PressFunctionKeyState(&g_FunctionKeyStatesPortrait[0][0], FUNCTION_ROWS * FUNCTION_COLUMNS_PORTRAIT, cell);
  }
  const bool holdFree = landscape ? IsEditingHoldFreeCellLandscape(cell) : IsEditingHoldFreeCellPortrait(cell);
  if (!holdFree && g_HoldEntersShift) SetTimer(TIMER_TAP_AND_HOLD, static_cast<UINT>(g_HoldDelay));
  MarkCellPressed(rect);
}

void CMainFrame::MarkPadCellPressed(int cell, bool landscape, const RECT& rect) {
  if (landscape) {
    PressNumberKeyState(&g_NumberKeyStatesLandscape[0][0], NUMBER_ROWS_LANDSCAPE * NUMBER_COLUMNS_LANDSCAPE, cell);
  } else {
    PressNumberKeyState(&g_NumberKeyStatesPortrait[0][0], NUMBER_ROWS_PORTRAIT * NUMBER_COLUMNS_PORTRAIT, cell);
  }
  MarkCellPressed(rect);
}

void CMainFrame::MarkCellPressed(const RECT& rect) {
  m_bCellPressed = TRUE;
  m_bFullRepaint = FALSE;
  m_rcPressedCell = rect;
  InvalidateRect(&m_rcPressedCell, FALSE);
}
