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

// The grid's right and bottom for a page at `pageRect`, in screen terms: 3 pixels inside the page's
// right, and 23 x scale below its bottom (portrait, landscape) or 5 pixels above it (square). The
// page's rectangle is in the frame's terms, and the frame stands below the status strip, 26 x
// scale down the screen (a square frame 2 x scale up): so on the screen the grid ends 3 x scale
// above the page's bottom in portrait and landscape, and the page shows it whole with its last row
// and scroll bar.
CPoint GridBottomRight(const CRect& pageRect) {
  const bool square = GetScreenOrientation() == kSquare;
  return CPoint(pageRect.right - 3, square ? pageRect.bottom - 5 : pageRect.bottom + 23 * g_ScreenScale);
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
  const CPoint end = GridBottomRight(pageRect);
  MoveToScreenRect(page, grid, CRect(place.left + 3, place.top + 3, end.x, end.y));
}

void PlaceDataPageOnLayout(CWnd& page, CWnd& grid, const CRect& pageRect) {
  if (GetScreenOrientation() == kSquare) return;
  page.MoveWindow(&pageRect);
  if (!grid.m_hWnd) return;
  // The grid keeps the place the opening gave it under the tab row, so that a page laid out
  // again after a turn of the screen looks as one opened in the new shape.
  CRect place;
  grid.GetWindowRect(&place);
  const CPoint end = GridBottomRight(pageRect);
  MoveToScreenRect(page, grid, CRect(place.left, place.top, end.x, end.y));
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
