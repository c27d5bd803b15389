/*
 * Measures the plain FormatListValue text in the grid's own font, selected into a screen DC and
 * restored before release; without a grid window, or when the text exceeds room, the shortest
 * scientific form is returned instead.
 */
#include "pages/math/data_grid_text.h"

#include "common/text_fit.h"
#include "pages/math/data_file_text.h"

CString GridValueText(CListCtrl& grid, double v, int room) {
  const CString plain = FormatListValue(v);
  if (!grid.GetSafeHwnd()) return plain;
  HDC dc = ::GetDC(grid.m_hWnd);
  HGDIOBJ font = reinterpret_cast<HGDIOBJ>(grid.SendMessage(WM_GETFONT));
  HGDIOBJ previous = font ? SelectObject(dc, font) : nullptr;
  const bool fits = TextWidth(dc, plain) <= room;
  if (previous) SelectObject(dc, previous);
  ::ReleaseDC(grid.m_hWnd, dc);
  return fits ? plain : ShortestScientificText(v);
}
