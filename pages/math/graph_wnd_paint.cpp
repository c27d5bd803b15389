// The grapher page's painting: background and frames, row labels and colour boxes, the logo, and
// the keys' faces and glyphs from the skin strips; single keys are redrawn straight on the window.
#include "common/app_environment.h"
#include "common/three_slice.h"
#include "pages/math/graph_wnd.h"

namespace {

// "SmallButtons" holds its faces in three columns (normal, pressed, focused) of four rows.
constexpr int kFaceColumns = 3;

// TransparentImage leaves out pixels of this colour.
constexpr COLORREF kGlyphKey = 0xFF00FF;  // transparent colour of the glyph strips
constexpr COLORREF kLabelText = 0xFFFFFF;

// Glyphs per strip, by GRAPH_IMAGE_*.
constexpr int kGlyphCounts[GRAPH_IMAGE_COUNT] = {0, 0, 15, 6, 11, 11, 7};

// Drawn centred in each row's label rectangle.
const wchar_t* const kRowLabels[GRAPH_ROW_COUNT] = {L"y1", L"y2", L"y3"};

// Button rectangles include their right and bottom edges; GDI rectangles do not.
CRect Exclusive(const CRect& r) { return CRect(r.left, r.top, r.right + 1, r.bottom + 1); }

}  // namespace

// Glyphs are drawn after faces so they lie on top.
void CGraphWnd::PaintPage(HDC dc) {
  const int s = g_ScreenScale;
  CRect client;
  GetClientRect(&client);
  FillWith(dc, client, m_crBack);
  FrameWith(dc, client, m_crPanel);
  // The inner frame is inset by s on the left, top and right only.
  FrameWith(dc, CRect(client.left + s, client.top + s, client.right - s, client.bottom), m_crBorder);

  // The font is selected only when it was created, and the old one is put back.
  HGDIOBJ oldFont = m_hLabelFont ? SelectObject(dc, m_hLabelFont) : nullptr;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kLabelText);
  for (int row = 0; row < GRAPH_ROW_COUNT; ++row) {
    CRect label = Exclusive(m_arrButtonRects[GRAPH_BUTTON_FIRST_ROW_ITEM + 3 * row]);
    DrawText(dc, kRowLabels[row], -1, &label, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  if (oldFont) SelectObject(dc, oldFont);

  for (int row = 0; row < GRAPH_ROW_COUNT; ++row) {
    const int first = GRAPH_BUTTON_FIRST_ROW_ITEM + 3 * row;
    FrameWith(dc, Exclusive(m_arrButtonRects[first + 1]), m_crPanel);
    const CRect box = Exclusive(m_arrButtonRects[first + 2]);
    FrameWith(dc, box, 0x000000);
    // The fill inside the black frame shows the row's curve colour.
    FillWith(dc, CRect(box.left + s, box.top + s, box.right - s, box.bottom - s), m_arrCurveColors[row]);
  }

  const CRect& strip = m_arrButtonRects[0];
  CSTScreenBuffer& logo = m_arrImages[GRAPH_IMAGE_LOGO];
  // Only portrait gives button 0 a rectangle. The logo's first and last pixel rows are left out.
  if (!strip.IsRectNull() && logo.GetBitmap()) {
    if (HDC src = logo.GetDC()) BitBlt(dc, strip.left, strip.top, logo.GetWidth(), logo.GetHeight() - 2, src, 0, 1, SRCCOPY);
  }
  DrawButtonFaces(dc);
  DrawButtonLabels(dc);
}

void CGraphWnd::DrawButtonFaces(HDC dc) {
  // Button 0 is the logo, already drawn.
  for (int b = 1; b < GRAPH_BUTTON_COUNT; ++b) DrawButtonFace(dc, b, ShowsPressed(b));
}

void CGraphWnd::DrawButtonLabels(HDC dc) {
  for (int b = 1; b < GRAPH_BUTTON_COUNT; ++b) DrawButtonLabel(dc, b, ShowsPressed(b));
}

void CGraphWnd::DrawButtonFace(HDC dc, int button, BOOL pressed) {
  const int face = m_arrFaces[button];
  CSTScreenBuffer& faces = m_arrImages[GRAPH_IMAGE_SMALL_BUTTONS];
  if (face < 0 || !faces.GetBitmap()) return;
  HDC src = faces.GetDC();
  if (!src) return;
  const CRect key = Exclusive(m_arrButtonRects[button]);
  // A face cell is a third of the strip's width and a quarter of its height; the face index picks
  // the row, and `pressed` picks column 1.
  const int cellW = faces.GetWidth() / kFaceColumns, cellH = faces.GetHeight() / 4;
  const int srcX = pressed ? cellW : 0, srcY = face * cellH;
  // The tools key is copied at cell size; other keys are stretched to their key width by
  // three-slice.
  if (button == GRAPH_BUTTON_TOOLS) {
    BitBlt(dc, key.left, key.top, cellW, cellH, src, srcX, srcY, SRCCOPY);
  } else {
    DrawThreeSlice(dc, key.left, key.top, key.Width(), src, srcX, srcY, cellW, cellH, SliceDirection::Horizontal);
  }
}

void CGraphWnd::DrawButtonLabel(HDC dc, int button, BOOL pressed) {
  const int image = m_arrGlyphImages[button];
  const int glyph = m_arrGlyphs[button];
  // A count of 0 for SmallButtons and Logo stops the division below.
  if (image < 0 || glyph < 0 || kGlyphCounts[image] == 0) return;
  CSTScreenBuffer& strip = m_arrImages[image];
  if (!strip.GetBitmap()) return;
  HDC src = strip.GetDC();
  if (!src) return;
  const CRect key = Exclusive(m_arrButtonRects[button]);
  // NumberKeyboard holds 15 glyphs, so each glyph is a fifteenth of its strip's width.
  const int width = strip.GetWidth() / kGlyphCounts[image], height = strip.GetHeight();
  // A pressed glyph is offset by s to the right and down.
  const int shift = pressed ? g_ScreenScale : 0;
  const int x = key.left + (key.Width() - width) / 2 + shift;
  const int y = key.top + (key.Height() - height) / 2 + shift;
  TransparentImage(dc, x, y, width, height, src, glyph * width, 0, width, height, kGlyphKey);
}

void CGraphWnd::DrawButton(int button, BOOL pressed) {
  // Draws on a window DC outside WM_PAINT. Row-area items have no face, so a colour box needs
  // InvalidateRect instead.
  if (!GetSafeHwnd() || button < 1 || button >= GRAPH_BUTTON_COUNT || m_arrFaces[button] < 0) return;
  HDC dc = ::GetDC(m_hWnd);
  if (!dc) return;
  DrawButtonFace(dc, button, pressed);
  DrawButtonLabel(dc, button, pressed);
  ::ReleaseDC(m_hWnd, dc);
}
