// The equation solver's painting: panel, grid frames and captions, the mode title, the keypad
// from the skin strips, and the press feedback drawn straight on the window.
#include <vector>

#include "common/app_environment.h"
#include "common/text_fit.h"
#include "common/three_slice.h"
#include "pages/math/equations_solver_wnd.h"
#include "pages/math/solver_frame_calls.h"

namespace {

// "SmallButtons" holds its faces in three columns (normal, pressed, focused) of four rows.
constexpr int kFaceColumns = 3;

constexpr COLORREF kTitleFill = 0xF0D0D0;
constexpr COLORREF kCaptionText = 0xFFFFFF;
constexpr COLORREF kLabelKey = 0xFF00FF;  // transparent colour of the label strips
// The number-key label strip is cut into this many equal cells, one per labelIndex 0..14 of the
// digit, point and sign keys; DrawKey divides the strip's width by it, so a 600-pixel strip gives
// 40-pixel cells.
constexpr int kNumberLabelCount = 15;
// Solve's label comes from the function strip at this unscaled x and width, both multiplied by the
// screen scale in DrawKey.
constexpr int kSolveLabelX = 192;
constexpr int kSolveLabelWidth = 60;
constexpr int kCaptionFontHeight = 16;  // the page's bold font, x the screen scale
constexpr int kCaptionGap = 2;          // kept free between a caption and each box beside it

// One caption text drawn in grid cell (row, col) for one solver mode; cols 1, 3 and 5 are the
// narrow cells between boxes, and row 3 is the result row.
struct SOLVER_CAPTION_TEXT_STRUCT {
  int mode, row, col;
  const wchar_t* text;
};

// The mode number is compared with m_nMode; mode 2, for instance, draws twelve captions over rows
// 0 to 3.
constexpr SOLVER_CAPTION_TEXT_STRUCT kCaptionTexts[] = {
    {0, 0, 1, L"x\u00B2+"}, {0, 0, 3, L"x+"}, {0, 0, 5, L"= 0"}, {0, 3, 1, L"=x1"}, {0, 3, 3, L"=x2"},
    {1, 0, 1, L"x+"}, {1, 0, 3, L"y "}, {1, 0, 5, L"= "},
    {1, 1, 1, L"x+"}, {1, 1, 3, L"y "}, {1, 1, 5, L"= "},
    {1, 3, 1, L"=x"}, {1, 3, 3, L"=y"},
    {2, 0, 1, L"x+"}, {2, 0, 3, L"y+"}, {2, 0, 5, L"z="},
    {2, 1, 1, L"x+"}, {2, 1, 3, L"y+"}, {2, 1, 5, L"z="},
    {2, 2, 1, L"x+"}, {2, 2, 3, L"y+"}, {2, 2, 5, L"z="},
    {2, 3, 1, L"=x"}, {2, 3, 3, L"=y"}, {2, 3, 5, L"=z"},
};

}  // namespace

void CEquationsSolverWnd::PaintPage(HDC dc) {
  CRect client;
  GetClientRect(&client);
  FillWith(dc, CRect(0, 0, client.Width() + 1, client.Height() + 1), m_crBack);
  FrameWith(dc, CRect(0, 0, client.right, m_nFrameHeight), m_crPanel);

  HGDIOBJ oldFont = m_fontBold ? SelectObject(dc, m_fontBold) : nullptr;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kCaptionText);
  // FieldRect deflates a grid cell by one pixel, so inflating it back frames the cell's own edge
  // around each field the mode shows.
  for (int field = 0; field < SOLVER_FIELD_COUNT; ++field) {
    if (!SolverModeShowsField(m_nMode, field)) continue;
    CRect cell = FieldRect(field);
    cell.InflateRect(1, 1);
    FrameWith(dc, cell, m_crPanel);
  }
  // The mode's captions share one size: the bold font's, or a smaller one where a caption would
  // touch the boxes beside it.
  std::vector<TEXT_FIT_STRUCT> captions;
  // Each caption's room is its cell's width less kCaptionGap screen-scaled pixels on each side: at
  // scale 2, 8 pixels less than the cell.
  for (const SOLVER_CAPTION_TEXT_STRUCT& caption : kCaptionTexts)
    if (caption.mode == m_nMode)
      captions.push_back({caption.text, GridCell(caption.row, caption.col).Width() - 2 * kCaptionGap * g_ScreenScale});
  const LOGFONT boldLook = SansFont(L"Tahoma", kCaptionFontHeight * g_ScreenScale, FW_BOLD);
  // Half the bold height is the smallest size passed to the fit; a result below the bold height
  // gets its own font, selected for the captions only.
  const int height = FitFontHeight(dc, boldLook, boldLook.lfHeight / 2, captions);
  HFONT smaller = nullptr;
  if (height < boldLook.lfHeight) {
    LOGFONT look = boldLook;
    look.lfHeight = height;
    smaller = CreateFontIndirect(&look);
    SelectObject(dc, smaller);
  }
  for (const SOLVER_CAPTION_TEXT_STRUCT& caption : kCaptionTexts) {
    if (caption.mode != m_nMode) continue;
    CRect cell = GridCell(caption.row, caption.col);
    DrawText(dc, caption.text, -1, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  // The bold font goes back into the DC before the smaller font is deleted, since a font still
  // selected into a DC must not be deleted.
  if (smaller) {
    if (m_fontBold) SelectObject(dc, m_fontBold);
    DeleteObject(smaller);
  }

  CRect title = m_arrCaptions[SOLVER_CAPTION_TITLE].rect;
  FillWith(dc, title, kTitleFill);
  FrameWith(dc, title, m_crPanel);
  if (m_fontNormal) SelectObject(dc, m_fontNormal);
  SetTextColor(dc, 0x000000);
  DrawText(dc, m_arrModeNames[m_nMode], -1, &title, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  // oldFont is non-null only when m_fontBold was selected above, so the DC's first font is
  // restored only in that case.
  if (oldFont) SelectObject(dc, oldFont);

  // A white rule between the equations and the results.
  const CRect& rowTwoFirst = GridCell(2, 0);
  const CRect& rowTwoLast = GridCell(2, 6);
  // The rule sits halfway across the gap between row 2's bottom and row 3's top, a gap that
  // includes kLastRowDrop, and spans cells 0 to 6 of row 2.
  const int ruleY = (rowTwoFirst.bottom + GridCell(3, 0).top) / 2;
  HPEN white = CreatePen(PS_SOLID, 1, 0xFFFFFF);
  HGDIOBJ oldPen = SelectObject(dc, white);
  MoveToEx(dc, rowTwoFirst.left, ruleY, nullptr);
  LineTo(dc, rowTwoLast.right, ruleY);
  SelectObject(dc, oldPen);
  DeleteObject(white);

  DrawKeypad(dc);
}

void CEquationsSolverWnd::DrawKeypad(HDC dc) {
  DrawCaptionImage(dc, SOLVER_CAPTION_TOOLS, PageToolsPanelOpen());
  DrawCaptionImage(dc, SOLVER_CAPTION_MODES, PagePopupList() != nullptr);
  // Only portrait, orientation 0, has a non-empty logo rectangle in the layout table.
  if (GetScreenOrientation() == 0 && m_imgLogo.GetBitmap()) {
    const CRect& logo = m_arrCaptions[SOLVER_CAPTION_LOGO].rect;
    if (HDC src = m_imgLogo.GetDC()) BitBlt(dc, logo.left, logo.top, logo.Width(), logo.Height(), src, 0, 1, SRCCOPY);
  }
  for (int k = 0; k < SOLVER_KEY_COUNT; ++k) DrawKey(dc, k, FALSE);
}

void CEquationsSolverWnd::DrawCaptionImage(HDC dc, int caption, BOOL pressed) {
  const SOLVER_CAPTION_STRUCT& c = m_arrCaptions[caption];
  // The logo and title captions carry imageRow -1 and draw nothing here; tools uses face row 3 and
  // modes row 2.
  if (c.imageRow < 0 || !m_imgSmallButtons.GetBitmap()) return;
  HDC src = m_imgSmallButtons.GetDC();
  if (!src) return;
  // The skin is a grid of three columns by four rows: pressed takes column 1, otherwise column 0.
  const int cellW = m_imgSmallButtons.GetWidth() / kFaceColumns, cellH = m_imgSmallButtons.GetHeight() / 4;
  BitBlt(dc, c.rect.left, c.rect.top, cellW, cellH, src, pressed ? cellW : 0, c.imageRow * cellH, SRCCOPY);
}

void CEquationsSolverWnd::DrawKey(HDC dc, int key, BOOL pressed) {
  const SOLVER_KEY_STRUCT& k = m_arrKeys[key];
  if (k.rect.IsRectEmpty()) return;
  const int s = g_ScreenScale;
  if (k.faceRow >= 0 && m_imgSmallButtons.GetBitmap()) {
    if (HDC src = m_imgSmallButtons.GetDC()) {
      const int cellW = m_imgSmallButtons.GetWidth() / kFaceColumns, cellH = m_imgSmallButtons.GetHeight() / 4;
      const int srcX = pressed ? cellW : 0, srcY = k.faceRow * cellH;
      // Solve, two places wide, and every landscape key stretch the face to the key's width in
      // three slices; the other keys blit the face at its cell size.
      const bool stretch = key == SOLVER_KEY_SOLVE || GetScreenOrientation() == 1;
      if (stretch) {
        DrawThreeSlice(dc, k.rect.left, k.rect.top, k.rect.Width(), src, srcX, srcY, cellW, cellH,
                       SliceDirection::Horizontal);
      } else {
        BitBlt(dc, k.rect.left, k.rect.top, cellW, cellH, src, srcX, srcY, SRCCOPY);
      }
    }
  }
  // The label, centred; a pressed key shows it one screen pixel right and down.
  CSTScreenBuffer* strip = k.labelStrip == 0 ? &m_imgNumberKeyboard : k.labelStrip == 1 ? &m_imgKeyboardFunctions : nullptr;
  if (!strip || !strip->GetBitmap()) return;
  HDC src = strip->GetDC();
  if (!src) return;
  int srcX, width;
  if (k.labelStrip == 0) {
    width = strip->GetWidth() / kNumberLabelCount;
    srcX = k.labelIndex * width;
  } else {
    srcX = kSolveLabelX * s;
    width = kSolveLabelWidth * s;
  }
  const int height = strip->GetHeight();
  const int shift = pressed ? s : 0;
  // For a 78-pixel key and a 40-pixel label at scale 2, x is left + 19, or left + 21 when pressed.
  const int x = k.rect.left + (k.rect.Width() - width) / 2 + shift;
  const int y = k.rect.top + (k.rect.Height() - height) / 2 + shift;
  TransparentImage(dc, x, y, width, height, src, srcX, 0, width, height, kLabelKey);
}

// Draws one item on the window's own DC outside WM_PAINT: items at or above
// SOLVER_PRESSED_KEY_BASE are keys offset by that base, lower items are caption indices.
void CEquationsSolverWnd::DrawItemNow(int item, BOOL pressed) {
  // Nothing is drawn before the window exists or for a negative item.
  if (!GetSafeHwnd() || item < 0) return;
  HDC dc = ::GetDC(m_hWnd);
  if (!dc) return;
  if (item >= SOLVER_PRESSED_KEY_BASE) {
    DrawKey(dc, item - SOLVER_PRESSED_KEY_BASE, pressed);
  } else {
    DrawCaptionImage(dc, item, pressed);
  }
  ::ReleaseDC(m_hWnd, dc);
}
