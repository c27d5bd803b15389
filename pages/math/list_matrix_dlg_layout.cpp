#include "pages/math/list_matrix_dlg_layout.h"

#include "common/app_environment.h"

namespace {

enum { kPortrait = 0, kLandscape = 1, kSquare = 2 };

// Unscaled page rectangles by screen shape.
constexpr RECT kPageRects[] = {
    {3, 139, 238, 291},  // portrait
    {3, 106, 318, 214},  // landscape
    {3, 138, 238, 242},  // square
};

// Moves `wnd` to a rectangle given in screen terms, mapped into the page's client area.
void MoveToScreenRect(CWnd& page, CWnd& wnd, CRect rect) {
  page.ScreenToClient(&rect);
  wnd.MoveWindow(&rect);
}

}  // namespace

CRect GetDataPageRect() {
  int shape = GetScreenOrientation();
  if (shape < kPortrait || shape > kSquare) shape = kPortrait;
  const RECT& r = kPageRects[shape];
  const int s = g_ScreenScale;
  return CRect(r.left * s, r.top * s, r.right * s, r.bottom * s);
}

void PlaceDataPageOnInit(CWnd& page, CWnd& grid, const CRect& pageRect) {
  page.MoveWindow(&pageRect);
  if (!grid.m_hWnd) return;
  CRect place;
  grid.GetWindowRect(&place);
  const int s = g_ScreenScale;
  const bool square = GetScreenOrientation() == kSquare;
  CRect rect(place.left + 3, place.top + 3, pageRect.right - 3, square ? pageRect.bottom - 5 : pageRect.bottom + 23 * s);
  MoveToScreenRect(page, grid, rect);
}

void PlaceDataPageOnLayout(CWnd& page, CWnd& grid, const CRect& pageRect) {
  if (GetScreenOrientation() == kSquare) return;
  page.MoveWindow(&pageRect);
  if (!grid.m_hWnd) return;
  const int s = g_ScreenScale;
  MoveToScreenRect(page, grid,
                   CRect(pageRect.left + 3, pageRect.top + 50 * s, pageRect.right - 3, pageRect.bottom + 23 * s));
}

void PaintDataPageFrame(CWnd& page) {
  CPaintDC dc(&page);
  CRect rect;
  page.GetClientRect(&rect);
  const COLORREF rings[] = {g_BorderColors[2], g_BorderColors[3], g_BorderColors[4], RGB(255, 255, 255)};
  for (COLORREF colour : rings) {
    if (rect.IsRectEmpty()) break;
    dc.FillSolidRect(&rect, colour);
    rect.DeflateRect(1, 1);
  }
}

void CreateDataPageFont(CFont& font) {
  if (font.m_hObject) return;
  font.CreateFont(16 * g_ScreenScale, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                  CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, VARIABLE_PITCH | FF_SWISS, L"Tahoma");
}

void CommitGridEdit(gxListCtrl& grid, BOOL close) {
  gxEditCell* editor = g_ActiveEditCell;
  if (!editor || editor->GetList() != &grid || !editor->m_hWnd) return;
  editor->EndEdit();
  // Losing the focus closes the editor; its edit has ended, so nothing is stored twice.
  if (close && ::GetFocus() == editor->m_hWnd) grid.SetFocus();
}
