/*
 * Implements the keypad-typed cell row. Set-up calls fill parallel vectors of texts, widths,
 * editable flags and digit maxima, and turn the widths into cell rectangles. LayoutPage then
 * re-spreads the rectangles for the page that NextPage scrolled to, and derives each value cell's
 * digit capacity from the font's width of "8". Left/Right key-ups and taps move m_nCurrentCell
 * over editable cells at or after m_nFirstVisible and call the subclass hook OnEntryMoved; a tap
 * also zero-pads the cell just left and notifies the parent. Painting draws the background, border
 * and visible cells into a memory bitmap and then copies it to the screen.
 */
#include "pages/datetime/kb_date_time_ctrl.h"

#include <algorithm>

#include "common/private_messages.h"
#include "common/text_fit.h"

namespace {

// The cell font asks for the OEM character set; the face decides the glyphs.
constexpr BYTE kCellFontCharSet = 255;

}  // namespace

CKBDateTimeCtrl::CKBDateTimeCtrl() = default;

CKBDateTimeCtrl::~CKBDateTimeCtrl() {
  // ReleaseCells nulls m_hFont after deleting it, so a font already released when the window was
  // destroyed is not deleted again here.
  if (m_hFont) DeleteObject(m_hFont);
}

LRESULT CKBDateTimeCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return CWnd::WindowProc(message, wParam, lParam);
}

// The font is recreated at once; digit capacities measured with the old font stay until LayoutPage
// runs ComputeCellCapacity again.
void CKBDateTimeCtrl::SetFont(const CString& face, int height) {
  m_strFontFace = face;
  m_nFontHeight = height;
  CreateCellFont();
}

void CKBDateTimeCtrl::CreateCellFont() {
  // The old font is deleted before the new one is made, so repeated SetFont calls keep only one
  // font handle alive.
  if (m_hFont) DeleteObject(m_hFont);
  m_hFont = CreateFont(m_nFontHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, kCellFontCharSet, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, FF_SWISS | VARIABLE_PITCH, m_strFontFace);
}

void CKBDateTimeCtrl::AddField(int, const CString& text) { m_CellTexts.push_back(text); }

void CKBDateTimeCtrl::SetFieldWidths(const int widths[], int count) {
  // A negative count copies nothing, but the count is still stored in m_nCellCount, which NextPage
  // and LayoutPage use as the row length.
  m_CellWidths.assign(widths, widths + (count > 0 ? count : 0));
  m_nCellCount = count;
  // Rectangles are laid out from x = 0 at their natural widths with no page offset; LayoutPage
  // later adjusts them for the visible page.
  LayoutCellRects();
}

void CKBDateTimeCtrl::SetEditable(const bool flags[], int count) {
  m_CellEditable.assign(flags, flags + (count > 0 ? count : 0));
  // This overwrites m_nCellCount too, so whichever of SetFieldWidths or SetEditable runs last
  // decides the row length.
  m_nCellCount = count;
}

// Replacing (not appending) keeps a second call from leaving the first row's maxima in front.
void CKBDateTimeCtrl::SetMaxDigits(const int maxima[], int count) {
  m_CellMaxDigits.assign(maxima, maxima + (count > 0 ? count : 0));
}

bool CKBDateTimeCtrl::IsEditableCell(int cell) const {
  // Any index outside the flags, including -1 (no current cell), counts as not editable.
  return cell >= 0 && cell < static_cast<int>(m_CellEditable.size()) && m_CellEditable[cell];
}

int CKBDateTimeCtrl::MaxDigitsOf(int cell) const {
  if (cell < 0 || cell >= static_cast<int>(m_CellMaxDigits.size())) return -1;
  return m_CellMaxDigits[cell];
}

// Requires a created window, because the rectangles take the client area's height.
void CKBDateTimeCtrl::LayoutCellRects() {
  CRect client;
  GetClientRect(&client);
  m_CellRects.clear();
  int x = 0;
  // Each cell spans the client height minus the bottom border; widths {20, 6, 20} give x ranges
  // 0-20, 20-26 and 26-46.
  for (int width : m_CellWidths) {
    m_CellRects.emplace_back(x, client.top, x + width, client.bottom - m_nBorderWidth);
    x += width;
  }
}

void CKBDateTimeCtrl::SetActive(bool active) {
  m_bFreshEntry = true;
  m_bActive = active;
  OnEntryMoved();
  // Invalidate(TRUE) is used because the background switches between m_crBk and m_crActiveBk.
  Invalidate(TRUE);
}

void CKBDateTimeCtrl::NextPage() {
  // With 8 cells and a step of 3, the first visible cell goes 0, 3, 6, then 9, which is at least 8
  // and wraps to 0.
  m_nFirstVisible += m_nPageStep;
  // A step that does not divide the row evenly would run past its end; that wraps too.
  if (m_nFirstVisible >= m_nCellCount || m_nFirstVisible < 0) m_nFirstVisible = 0;
  // Only a current cell now hidden to the left is pulled forward; after a wrap to 0 the current
  // cell keeps its index.
  if (m_nCurrentCell < m_nFirstVisible) m_nCurrentCell = m_nFirstVisible;
  LayoutPage();
  Invalidate(TRUE);
}

void CKBDateTimeCtrl::LayoutPage() {
  // The count is bounded by the cell count and both vectors, so the indexed loops below stay
  // inside each of them.
  const int count = std::min<int>(m_nCellCount, static_cast<int>(std::min(m_CellWidths.size(), m_CellRects.size())));
  int hidden = 0;
  for (int i = 0; i < m_nFirstVisible && i < count; ++i) hidden += m_CellWidths[i];
  // Values and labels alternate, so half the visible cells share the hidden width.
  const int valueCells = (m_nCellCount - m_nFirstVisible) / 2;
  const int extra = valueCells > 0 ? hidden / valueCells : 0;
  int x = 0;
  // Hidden cells keep their old rectangles; hit testing and drawing start at m_nFirstVisible, so
  // they are never reached.
  for (int i = m_nFirstVisible; i < count; ++i) {
    CRect& r = m_CellRects[i];
    r.left = x;
    r.right = x + m_CellWidths[i] + (IsEditableCell(i) ? extra : 0);
    x = r.right;
  }
  // Capacities follow the new widths, so widened value cells accept more digits.
  ComputeCellCapacity();
}

void CKBDateTimeCtrl::ComputeCellCapacity() {
  // A memory DC compatible with the screen is enough to measure the font without the window's DC.
  HDC hdc = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = m_hFont ? SelectObject(hdc, m_hFont) : nullptr;
  SIZE digit{0, 0};
  // "8" stands for a digit: a 46-pixel cell with 7-pixel digits gets a capacity of 46/7 = 6.
  GetTextExtentPoint32(hdc, L"8", 1, &digit);
  if (previous) SelectObject(hdc, previous);
  DeleteDC(hdc);
  // When measuring fails, the capacities are left as they were, and nothing divides by zero.
  if (digit.cx <= 0) return;
  // Missing maxima are padded with -1 (no maximum); for editable visible cells the measured
  // capacity replaces whatever SetMaxDigits gave.
  if (m_CellMaxDigits.size() < m_CellRects.size()) m_CellMaxDigits.resize(m_CellRects.size(), -1);
  for (int i = m_nFirstVisible; i < static_cast<int>(m_CellRects.size()); ++i)
    if (IsEditableCell(i)) m_CellMaxDigits[i] = m_CellRects[i].Width() / digit.cx;
}

int CKBDateTimeCtrl::GetScreenOrientation() {
  // Equal width and height give SCREEN_SQUARE.
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  if (width < height) return SCREEN_PORTRAIT;
  if (width > height) return SCREEN_LANDSCAPE;
  return SCREEN_SQUARE;
}

void CKBDateTimeCtrl::ReleaseCells() {
  // Only handles and vectors are dropped; the cell count and indices remain, and the bounds checks
  // make the row behave as empty.
  if (m_hFont) DeleteObject(m_hFont);
  m_hFont = nullptr;
  m_CellTexts.clear();
  m_CellEditable.clear();
  m_CellWidths.clear();
  m_CellMaxDigits.clear();
  m_CellRects.clear();
}

void CKBDateTimeCtrl::OnDestroy() {
  ReleaseCells();
  CWnd::OnDestroy();
}

// ---- Keys and taps ------------------------------------------------------------------------------

void CKBDateTimeCtrl::OnKeyUp(UINT key, UINT repeat, UINT flags) {
  // With cells 0-5, cells 0, 2 and 4 editable, first visible 0 and current 4, Right tries 5, wraps
  // to 0 and stops there.
  const int cells = static_cast<int>(m_CellWidths.size());
  if ((key == VK_RIGHT || key == VK_LEFT) && cells > 0) {
    // At most one lap: a row without a value cell in view leaves the current cell alone.
    int cell = m_nCurrentCell;
    for (int step = 0; step <= cells; ++step) {
      if (key == VK_RIGHT) {
        if (++cell >= cells) cell = m_nFirstVisible;
      } else {
        if (--cell < m_nFirstVisible) cell = cells - 1;
      }
      if (IsEditableCell(cell) && cell >= m_nFirstVisible) {
        m_nCurrentCell = cell;
        break;
      }
    }
    // This runs even when no editable cell was found and the current cell did not change.
    OnEntryMoved();
  }
  // Every key-up repaints, including keys this control ignores.
  Invalidate(FALSE);
  CWnd::OnKeyUp(key, repeat, flags);
}

void CKBDateTimeCtrl::OnLButtonDown(UINT flags, CPoint point) {
  // Only visible cells are hit-tested; the stale rectangles of hidden cells are skipped.
  int hit = -1;
  for (int i = m_nFirstVisible; i < static_cast<int>(m_CellRects.size()); ++i) {
    if (m_CellRects[i].PtInRect(point)) {
      hit = i;
      break;
    }
  }
  if (hit >= 0) {
    m_nPreviousCell = m_nCurrentCell;
    // Tapping the cell already current keeps m_bFreshEntry as it was, so typing continues in that
    // cell.
    m_bFreshEntry = hit != m_nCurrentCell;
    m_nCurrentCell = hit;
    // Separators and labels follow their value.
    if (!IsEditableCell(m_nCurrentCell) && m_nCurrentCell % 2 == 1) --m_nCurrentCell;
    // A row that starts with a label and a separator: its first value is cell 2.
    if (m_nCurrentCell == 0 && !IsEditableCell(0) && m_nCellCount > 2) m_nCurrentCell = 2;

    // Leaving a cell pads it on the left: with a maximum of 2, "7" becomes "07". Cells with no
    // maximum (-1) or tapped again are untouched.
    const int previous = m_nPreviousCell;
    if (previous >= 0 && previous < static_cast<int>(m_CellTexts.size()) && MaxDigitsOf(previous) >= 1 &&
        m_nCurrentCell != previous && m_bZeroPad) {
      CString& text = m_CellTexts[previous];
      while (text.GetLength() < MaxDigitsOf(previous)) text.Insert(0, L'0');
    }
    OnEntryMoved();
  }
  Invalidate(TRUE);
  CWnd::OnLButtonDown(flags, point);
  // The parent is told after the base handler, even when the tap hit no cell; wParam identifies
  // the field.
  if (CWnd* parent = GetParent()) ::SendMessage(parent->m_hWnd, WM_FIELD_CLICKED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

// A double tap is treated as a second tap, so quick taps still move the current cell.
void CKBDateTimeCtrl::OnLButtonDblClk(UINT flags, CPoint point) { OnLButtonDown(flags, point); }

// ---- Painting -----------------------------------------------------------------------------------

BOOL CKBDateTimeCtrl::OnEraseBkgnd(CDC*) { return TRUE; }

void CKBDateTimeCtrl::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  // Drawn off screen first so a repaint never shows a half-drawn row.
  HDC memory = CreateCompatibleDC(dc.m_hDC);
  // The bitmap is one pixel larger than the client area in each direction, and the copy covers the
  // same size.
  HBITMAP bitmap = CreateCompatibleBitmap(dc.m_hDC, client.Width() + 1, client.Height() + 1);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  DrawControl(memory, client);
  BitBlt(dc.m_hDC, 0, 0, client.Width() + 1, client.Height() + 1, memory, 0, 0, SRCCOPY);
  // The old bitmap is put back before the new one is deleted, because a bitmap still selected into
  // a DC is not deleted.
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
}

void CKBDateTimeCtrl::DrawControl(HDC hdc, const CRect& client) {
  // Cells are drawn over the filled background and its border.
  DrawBackground(hdc, client);
  DrawCells(hdc);
}

void CKBDateTimeCtrl::DrawBackground(HDC hdc, const CRect& client) {
  HBRUSH brush = CreateSolidBrush(m_bActive ? m_crActiveBk : m_crBk);
  FillRect(hdc, &client, brush);
  DeleteObject(brush);
  if (m_nBorderWidth >= 1) {
    HPEN pen = CreatePen(PS_SOLID, m_nBorderWidth, m_crBorder);
    HGDIOBJ old = SelectObject(hdc, pen);
    // Right and bottom are exclusive, so the outline uses right - 1 and bottom - 1 to stay inside
    // the client area.
    const POINT outline[] = {{client.left, client.top},
                             {client.right - 1, client.top},
                             {client.right - 1, client.bottom - 1},
                             {client.left, client.bottom - 1},
                             {client.left, client.top}};
    Polyline(hdc, outline, 5);
    SelectObject(hdc, old);
    DeleteObject(pen);
  }
}

void CKBDateTimeCtrl::DrawCells(HDC hdc) {
  // Without a cell font, the DC's current font is used and nothing is restored afterwards.
  HGDIOBJ oldFont = m_hFont ? SelectObject(hdc, m_hFont) : nullptr;
  LOGFONT look{};
  // DrawTextFitted needs the LOGFONT to shrink text; if the LOGFONT cannot be read, plain DrawText
  // is used.
  const bool fits = m_hFont && GetObject(m_hFont, sizeof look, &look) == sizeof look;
  SetBkMode(hdc, TRANSPARENT);
  const int count = static_cast<int>(std::min(m_CellTexts.size(), m_CellRects.size()));
  for (int i = m_nFirstVisible; i < count; ++i) {
    CRect r = m_CellRects[i];
    if (r.IsRectEmpty()) continue;  // a cell the field's shape leaves out (the time of a date field)
    // Only the current editable cell of an active field gets the selection fill and text colour.
    if (m_bActive && i == m_nCurrentCell && IsEditableCell(i)) {
      HBRUSH fill = CreateSolidBrush(m_crSelFill);
      FillRect(hdc, &r, fill);
      DeleteObject(fill);
      ::SetTextColor(hdc, m_crSelText);
    } else {
      ::SetTextColor(hdc, m_crText);
    }
    // A computed number wider than its cell (days of an interval across millennia) is drawn in
    // smaller letters rather than losing its first digits.
    if (fits)
      DrawTextFitted(hdc, look, m_CellTexts[i], r, m_nTextFormat | DT_VCENTER | DT_SINGLELINE);
    else
      DrawText(hdc, m_CellTexts[i], -1, &r, m_nTextFormat | DT_VCENTER | DT_SINGLELINE);
  }
  // The previous font is restored so the memory DC is deleted without the cell font selected.
  if (oldFont) SelectObject(hdc, oldFont);
}
