/*
 * Implements the skinned list and its image-button variant. Row texts and values sit in parallel
 * vectors, and the button list adds a third vector that must stay the same length for its buttons
 * to show. Painting runs OnPaint, then the captured background, then DrawItems, which draws the
 * frame, the scroll bar (laid out by RecalcScrollBar) and the visible rows. DrawItems sets
 * m_nTopRow and m_nVisibleRows, and the key, stylus and timer handlers read them; SetCurSel and
 * MoveToRow call RecalcScrollBar themselves if nothing has been painted yet. Each outcome goes to
 * the parent by SendMessage through Notify, which is always the handler's last step.
 */
#include "common/quorven_list_box.h"

#include <algorithm>
#include <cstdlib>

#include "common/app_environment.h"
#include "common/buffered_paint.h"
#include "common/private_messages.h"
#include "common/skin_image.h"
#include "common/text_fit.h"
#include "common/three_slice.h"

namespace {

// The skin strip's unit: every element of the "ListBox" image is a multiple of it.
int Unit() { return 5 * g_ScreenScale; }

}  // namespace

// ---- CQuorvenListBox ----------------------------------------------------------------------------

CQuorvenListBox::CQuorvenListBox()
    : m_nRowHeight(24 * g_ScreenScale),
      m_strFontFace(L"Tahoma"),
      m_nBorderWidth(g_ScreenScale),
      m_nScrollGap(3 * g_ScreenScale) {}

CQuorvenListBox::~CQuorvenListBox() {
  m_arrTexts.clear();
  m_arrValues.clear();
}

// The id is stored before the window exists, so every later notification already carries it as its
// lParam.
BOOL CQuorvenListBox::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                             UINT id, void* createParam) {
  m_nControlId = id;
  return CWnd::Create(className, windowName, style, rect, parent, id, createParam);
}

int CQuorvenListBox::OnCreate(LPCREATESTRUCT cs) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  if (!LoadSkinImage(m_skin, L"ListBox")) return -1;
  if (m_nTransparency < 1 || m_nTransparency > 99) return 0;

  // The list sits over its owner's page; the page's pixels under it, blended toward the list's own
  // background, become its background for as long as it lives.
  CWnd* parent = GetParent();
  if (!parent) return 0;
  CRect screen;
  GetWindowRect(&screen);
  // The captured rectangle is the list's screen rectangle moved vertically by this scaled amount,
  // which depends only on g_SquareScreen.
  const int shift = g_SquareScreen ? 2 * g_ScreenScale : -26 * g_ScreenScale;
  screen.top += shift;
  screen.bottom += shift;
  HDC parentDC = ::GetDC(parent->m_hWnd);
  m_background.CreateFromDC(parentDC, screen.left, screen.top, screen.right, screen.bottom);
  ::ReleaseDC(parent->m_hWnd, parentDC);
  // If the capture yields no pixels, creation still succeeds and no blending is done.
  if (!m_background.GetPixels()) return 0;

  const COLORREF base = SkinBackground();
  // m_nTransparency is the page's share of each blended pixel. For example, 40 gives alpha 102; a
  // page channel of 200 over a base channel of 0 becomes (0*153 + 200*102) >> 8 = 79.
  const int alpha = m_nTransparency * 255 / 100;
  const int baseChannel[3] = {GetBValue(base), GetGValue(base), GetRValue(base)};  // stored order
  for (int y = 0; y < m_background.GetHeight(); ++y) {
    for (int x = 0; x < m_background.GetWidth(); ++x) {
      BYTE* pixel = m_background.PixelAt(x, y);
      for (int c = 0; c < 3; ++c)
        pixel[c] = static_cast<BYTE>((baseChannel[c] * (255 - alpha) + pixel[c] * alpha) >> 8);
    }
  }
  return 0;
}

BOOL CQuorvenListBox::PreTranslateMessage(MSG* msg) {
  // Key releases must reach the list itself (Enter's release selects), before any owner's
  // pre-translation can take them.
  if (msg->message == WM_KEYUP && msg->hwnd == m_hWnd) {
    // Returning TRUE ends the message's dispatch, so the key-up is handled once, by this
    // SendMessage.
    SendMessage(WM_KEYUP, msg->wParam, msg->lParam);
    return TRUE;
  }
  return CWnd::PreTranslateMessage(msg);
}

void CQuorvenListBox::SetColors(COLORREF border, COLORREF spare1, COLORREF spare2, COLORREF text,
                                COLORREF currentText) {
  m_crBorder = border;
  m_crSpare1 = spare1;
  m_crSpare2 = spare2;
  m_crText = text;
  m_crCurrentText = currentText;
}

// The pixel's row is four up-arrow heights. Once RecalcScrollBar has sized the arrow at 4 units,
// that row is 16 units, the top of the track tile that DrawScrollBar stretches. Before any scroll
// bar layout, as in OnCreate's blend, the row comes from the rectangle's initial height.
COLORREF CQuorvenListBox::SkinBackground() const { return ImagePixel(m_skin, 0, 4 * m_rcUpArrow.Height()); }

// There is no bounds check here; callers keep index within 0..count so that texts and values stay
// the same length.
void CQuorvenListBox::InsertRow(int index, const CString& text, const CString& value) {
  m_arrTexts.insert(m_arrTexts.begin() + index, text);
  m_arrValues.insert(m_arrValues.begin() + index, value);
}

BOOL CQuorvenListBox::DeleteString(int index) {
  if (index < 0 || index >= GetCount()) return FALSE;
  m_arrTexts.erase(m_arrTexts.begin() + index);
  m_arrValues.erase(m_arrValues.begin() + index);
  Redraw();
  return TRUE;
}

// An index out of range yields an empty string rather than failing.
void CQuorvenListBox::GetText(int index, CString& text) const {
  text = index >= 0 && index < GetCount() ? m_arrTexts[index] : CString();
}

void CQuorvenListBox::GetItem(int index, CString& text, CString& value) const {
  const bool valid = index >= 0 && index < GetCount();
  text = valid ? m_arrTexts[index] : CString();
  value = valid ? m_arrValues[index] : CString();
}

void CQuorvenListBox::Redraw() { Invalidate(FALSE); }

// Only the height changes, and it only shrinks. Width and position are kept.
void CQuorvenListBox::FitHeight() {
  if (GetCount() == 0 || !m_hWnd || m_nRowHeight == 0) return;
  CRect window;
  GetWindowRect(&window);
  const int height = window.Height();
  // The frame allowance is three border widths. For example, with scale 1 and height 200 the frame
  // is 3, and 197/24 gives 8 whole rows. With 5 rows the list becomes 3 + 120 = 123 tall; with 20
  // rows it becomes 195, dropping the leftover 5 pixels.
  const int frame = 3 * m_nBorderWidth;
  const int rows = (height - frame) / m_nRowHeight;
  int fitted = height;
  if (rows > GetCount())
    fitted = frame + m_nRowHeight * GetCount();
  else if (frame + m_nRowHeight * rows < height)
    fitted = frame + m_nRowHeight * rows;
  if (fitted != height) SetWindowPos(nullptr, 0, 0, window.Width(), fitted, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int CQuorvenListBox::HitTest(int x, int y) {
  CRect client;
  GetClientRect(&client);
  // While rows overflow, the scroll bar's column is not part of any row.
  if (RowsOverflow(client.Height())) client.right -= m_nScrollBarWidth;
  if (!client.PtInRect(CPoint(x, y))) return -1;
  if (m_nRowHeight < 1) return m_nTopRow;
  // For example, with top row 3, border 1 and row height 24, y 50 gives 3 + 49/24 = 5. The result
  // can pass the last row, so callers filter it through SelectableRow.
  return m_nTopRow + (y - m_nBorderWidth) / m_nRowHeight;
}

void CQuorvenListBox::RecalcScrollBar() {
  CRect client;
  GetClientRect(&client);
  // Without overflow, every value keeps what it last was, including m_nVisibleRows, which stays 0
  // on a list that never overflowed.
  if (m_nRowHeight < 1 || !RowsOverflow(client.Height())) return;
  const int u = Unit();
  const int m = m_nBorderWidth;
  const int g = m_nScrollGap;
  // The arrows are squares of 4 units in the top and bottom right corners, inset by the gap plus
  // the border. With scale 1 and client height 200, the up arrow spans y 4..24 and the down arrow
  // 176..196. The track is then 152 tall, and 20 rows of 24 give a thumb of 198*152/480 = 62,
  // which is above the 40 minimum.
  m_nScrollBarWidth = 4 * u;
  m_rcUpArrow.SetRect(client.right - g - m - 4 * u, client.top + g + m, client.right - g - m, client.top + g + m + 4 * u);
  m_rcDownArrow.SetRect(m_rcUpArrow.left, client.bottom - g - m - 4 * u, m_rcUpArrow.right, client.bottom - g - m);
  const int trackTop = m_rcUpArrow.bottom;
  const int trackHeight = m_rcDownArrow.top - trackTop;
  // RowsOverflow guarantees count x h > 0 here.
  m_nThumbHeight = std::max((client.Height() - 2 * m) * trackHeight / (GetCount() * m_nRowHeight), 8 * u);
  // The thumb keeps its previous top, clamped into the track. In the example above that range is
  // 24..114.
  m_nThumbTop = std::max(std::min(m_nThumbTop, m_rcDownArrow.top - m_nThumbHeight), trackTop);
  m_rcThumb.SetRect(m_rcUpArrow.left, m_nThumbTop, m_rcUpArrow.right, m_nThumbTop + m_nThumbHeight);
  // The visible-row count is whole rows only: 198/24 = 8 in the example.
  m_nVisibleRows = (client.Height() - 2 * m) / m_nRowHeight;
}

void CQuorvenListBox::PlaceThumbForTopRow() {
  // A track no taller than the thumb, or a list whose rows all show, leaves the thumb at the
  // track's top: the proportion has no range to spread over.
  const int trackTop = m_rcUpArrow.bottom;
  const int range = m_rcDownArrow.top - trackTop - m_nThumbHeight;
  const int hidden = GetCount() - m_nVisibleRows;
  // Continuing the example, the range is 176 - 24 - 62 = 90 and 12 rows are hidden, so top row 6
  // puts the thumb at 24 + 90*6/12 = 69.
  m_nThumbTop = range > 0 && hidden > 0 ? trackTop + range * m_nTopRow / hidden : trackTop;
}

void CQuorvenListBox::SetCurSel(int index) {
  if (index < 0 || index >= GetCount()) return;
  m_nCurrentRow = index;
  // Before the first paint the visible-row count is unknown. If the rows still fit, the top row is
  // left unchanged.
  if (m_nVisibleRows == 0) {
    RecalcScrollBar();
    if (m_nVisibleRows == 0) return;
  }
  if (std::abs(m_nTopRow - index) >= m_nVisibleRows) {
    // The new top is the index clamped so that the last page stays full. With 20 rows and 8
    // visible, index 18 gives top 12.
    m_nTopRow = std::max(0, std::min(index, GetCount() - m_nVisibleRows));
    PlaceThumbForTopRow();
  }
}

// ---- Painting -----------------------------------------------------------------------------------

BOOL CQuorvenListBox::OnEraseBkgnd(CDC*) { return TRUE; }

void CQuorvenListBox::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  // The background goes down first because rows are drawn with a transparent text background over
  // it.
  PaintBufferedHdc(dc.m_hDC, client, [&](HDC memory) {
    if (m_background.GetBitmap()) m_background.Draw(memory, 0, 0);
    DrawItems(memory, m_nTopRow);
  });
}

namespace {

// A brush is created and deleted on each call, so nothing is held between paints.
void FillColor(HDC hdc, const RECT& rect, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(hdc, &rect, brush);
  DeleteObject(brush);
}

// The border strips and the inner rectangle shared by both list kinds.
CRect DrawFrame(HDC hdc, const CRect& client, int m, COLORREF border) {
  FillColor(hdc, CRect(client.left, client.top, client.right, client.top + m), border);
  FillColor(hdc, CRect(client.left, client.bottom - m, client.right, client.bottom), border);
  FillColor(hdc, CRect(client.left, client.top, client.left + m, client.bottom), border);
  FillColor(hdc, CRect(client.right - m, client.top, client.right, client.bottom), border);
  return CRect(client.left + m, client.top + m, client.right - m, client.bottom - m);
}

}  // namespace

// The bar is 4 units plus 2 pixels per scale step: 22 at scale 1.
int CQuorvenListBox::SelectionBarHeight() { return 4 * Unit() + 2 * g_ScreenScale; }

// The bar's source is the skin strip at y 20 units and 8 units wide, spread across left..right.
void CQuorvenListBox::DrawSelectionBar(HDC hdc, int left, int right, int top) {
  DrawThreeSlice(hdc, left, top, right - left, m_skin.GetDC(), 0, 20 * Unit(), 8 * Unit(), SelectionBarHeight(),
                 SliceDirection::Horizontal);
}

int CQuorvenListBox::TextLeft(const CRect& inner) const { return inner.left + 2 * m_nScrollGap; }

void CQuorvenListBox::DrawItems(HDC hdc, int topRow) {
  // DrawItems also sets the top row and the visible-row count that key, stylus and selection logic
  // read afterwards.
  m_nTopRow = topRow;
  CRect client;
  GetClientRect(&client);
  const CRect inner = DrawFrame(hdc, client, m_nBorderWidth, m_crBorder);
  if (!m_background.GetBitmap()) FillColor(hdc, inner, SkinBackground());
  if (topRow < 0 || GetCount() == 0 || m_nRowHeight < 1) return;

  int textRight = inner.right;
  // This is the same overflow test as RowsOverflow, taken on the inner height. The text then ends
  // a gap short of the scroll bar.
  if (GetCount() * m_nRowHeight > inner.Height()) {
    DrawScrollBar(hdc);
    textRight = inner.right - m_nScrollGap - m_nScrollBarWidth;
  }
  // Near the end of the list fewer rows are drawn. With inner height 198, rows of 24 and 20 rows,
  // top 15 gives min(8, 5) = 5.
  m_nVisibleRows = std::min(inner.Height() / m_nRowHeight, GetCount() - topRow);

  const LOGFONT normalLook = SansFont(m_strFontFace, m_nFontHeight * g_ScreenScale, FW_NORMAL);
  const LOGFONT boldLook = SansFont(m_strFontFace, m_nCurrentFontHeight * g_ScreenScale, FW_BOLD);
  // Both fonts are created for each paint. The previous font is selected back before they are
  // deleted.
  HFONT normal = CreateFontIndirect(&normalLook);
  HFONT bold = CreateFontIndirect(&boldLook);
  HGDIOBJ previousFont = SelectObject(hdc, normal);
  SetBkMode(hdc, TRANSPARENT);
  const int textLeft = TextLeft(inner);
  for (int i = 0; i < m_nVisibleRows; ++i) {
    const int row = topRow + i;
    const int lineTop = inner.top + i * m_nRowHeight;
    DrawRowButton(hdc, row, lineTop, inner);
    // The text stands in the middle of the selection bar's height, clear of its edges.
    CRect textRect(textLeft, lineTop + 1, textRight, lineTop + 1 + SelectionBarHeight());
    // The button list suppresses the bar while its button column has the keypad focus.
    const bool current = row == m_nCurrentRow && BarOnCurrentRow();
    if (current) {
      // The bar starts one gap left of the text, so the text sits inside it.
      DrawSelectionBar(hdc, textLeft - m_nScrollGap, textRight - m_nScrollGap, lineTop + 1);
      SetTextColor(hdc, m_crCurrentText);
    } else {
      SetTextColor(hdc, m_crText);
    }
    SelectObject(hdc, current ? bold : normal);
    // A row longer than the list is drawn smaller, or on two lines, rather than lose letters.
    if (TextWidth(hdc, m_arrTexts[row]) <= textRect.Width())
      DrawText(hdc, m_arrTexts[row], -1, &textRect, DT_SINGLELINE | DT_VCENTER);
    else
      DrawTextFitted(hdc, current ? boldLook : normalLook, m_arrTexts[row], textRect, DT_SINGLELINE | DT_VCENTER);
  }
  SelectObject(hdc, previousFont);
  DeleteObject(normal);
  DeleteObject(bold);
}

// The layout is recomputed before drawing. Pressed arrows and a grabbed thumb take their faces
// from the skin column 4 units to the right.
void CQuorvenListBox::DrawScrollBar(HDC hdc) {
  RecalcScrollBar();
  const int u = Unit();
  HDC skin = m_skin.GetDC();
  BitBlt(hdc, m_rcUpArrow.left, m_rcUpArrow.top, 4 * u, 4 * u, skin, m_bUpPressed ? 4 * u : 0, 0, SRCCOPY);
  BitBlt(hdc, m_rcDownArrow.left, m_rcDownArrow.top, 4 * u, 4 * u, skin, m_bDownPressed ? 4 * u : 0, 12 * u, SRCCOPY);
  const int trackHeight = m_rcDownArrow.top - m_rcUpArrow.bottom;
  if (trackHeight > 0)
    StretchBlt(hdc, m_rcUpArrow.left, m_rcUpArrow.bottom, m_rcUpArrow.Width(), trackHeight, skin, 0, 16 * u, 4 * u,
               4 * u, SRCCOPY);
  DrawThreeSlice(hdc, m_rcThumb.left, m_rcThumb.top, m_nThumbHeight, skin, m_bThumbGrabbed ? 4 * u : 0, 4 * u, 4 * u,
                 8 * u, SliceDirection::Vertical);
}

// ---- Keys ---------------------------------------------------------------------------------------

void CQuorvenListBox::StepUp() {
  // The pressed face lasts until the next key-up, key-down or stylus release. At row 0 the current
  // row stays put. The list scrolls only when the current row moves above the top.
  m_bUpPressed = TRUE;
  if (m_nCurrentRow > 0) --m_nCurrentRow;
  if (m_nCurrentRow < m_nTopRow) m_nTopRow = m_nCurrentRow;
}

void CQuorvenListBox::StepDown() {
  if (m_nCurrentRow < GetCount() - 1) ++m_nCurrentRow;
  m_bDownPressed = TRUE;
  // The list scrolls by one row when the current row passes the last visible row. On the last row
  // nothing moves.
  if (m_nCurrentRow >= m_nTopRow + m_nVisibleRows) ++m_nTopRow;
}

bool CQuorvenListBox::TypeRowStart(UINT key) {
  // The star and pound keys are the phone's own keys, not text.
  const wchar_t ch = key == VK_F8 || key == VK_F9 ? 0 : CharacterOfKey(key);
  // Keys without a character fall through to arrow and default handling.
  if (ch == 0) return false;
  const int row = m_typeAhead.Type(ch, m_nCurrentRow, GetCount(),
                                   [this](int i) { return std::wstring(m_arrTexts[static_cast<size_t>(i)].str()); });
  if (row >= 0) MoveToRow(row);
  // A typed key is consumed even when no row matches it.
  return true;
}

void CQuorvenListBox::MoveToRow(int row) {
  if (row < 0 || row >= GetCount()) return;
  m_nCurrentRow = row;
  if (m_nVisibleRows == 0) RecalcScrollBar();
  if (m_nVisibleRows > 0) {
    if (row < m_nTopRow) m_nTopRow = row;
    // For example, with top 4 and 8 visible rows, row 14 makes the top 7.
    if (row >= m_nTopRow + m_nVisibleRows) m_nTopRow = row - m_nVisibleRows + 1;
    PlaceThumbForTopRow();
  }
  Redraw();
}

void CQuorvenListBox::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  // Enter's press is remembered so that only an Enter whose press reached this list selects on
  // release.
  if (key == VK_RETURN) m_bEnterPressed = TRUE;
  if (TypeRowStart(key)) return;
  if (key != VK_UP && key != VK_DOWN) {
    CWnd::OnKeyDown(key, repeat, flags);
    return;
  }
  m_bUpPressed = m_bDownPressed = FALSE;
  // A current row that the thumb scrolled out of view is first pulled to the visible range, so the
  // step starts from what is shown.
  if (m_nCurrentRow < m_nTopRow) m_nCurrentRow = m_nTopRow;
  if (m_nCurrentRow > m_nTopRow + m_nVisibleRows) m_nCurrentRow = m_nTopRow + m_nVisibleRows - 1;
  if (key == VK_UP)
    StepUp();
  else
    StepDown();
  PlaceThumbForTopRow();
  Redraw();
}

void CQuorvenListBox::OnKeyUp(UINT key, UINT repeat, UINT flags) {
  m_bUpPressed = m_bDownPressed = FALSE;
  InvalidateRect(&m_rcUpArrow, FALSE);
  InvalidateRect(&m_rcDownArrow, FALSE);
  // The flag is cleared on every Enter release, so a second release without a new press selects
  // nothing.
  const bool select = key == VK_RETURN && m_bEnterPressed;
  if (key == VK_RETURN) m_bEnterPressed = FALSE;
  if (select && SelectableRow(m_nCurrentRow) >= 0) {
    Notify(WM_LIST_SELECT, m_nCurrentRow, m_nControlId);
    return;
  }
  CWnd::OnKeyUp(key, repeat, flags);
}

// ---- Stylus -------------------------------------------------------------------------------------

void CQuorvenListBox::OnLButtonDblClk(UINT flags, CPoint point) { OnLButtonDown(flags, point); }

// A press only highlights a row; the selection is notified on release, from the row under the
// release.
void CQuorvenListBox::OnLButtonDown(UINT, CPoint point) {
  const int row = HitTest(point.x, point.y);
  if (SelectableRow(row) >= 0) {
    m_nCurrentRow = row;
    Redraw();
  }
  m_bUpPressed = m_bDownPressed = FALSE;
  if (m_rcUpArrow.PtInRect(point) || m_rcDownArrow.PtInRect(point)) {
    (m_rcUpArrow.PtInRect(point) ? m_bUpPressed : m_bDownPressed) = TRUE;
    // The first step comes when the repeat timer first fires (every 50 ms), not on the press
    // itself.
    SetTimer(TIMER_LIST_SCROLL_REPEAT, LIST_SCROLL_REPEAT_MS);
    Redraw();
  }
  if (m_rcThumb.PtInRect(point)) {
    m_bThumbGrabbed = TRUE;
    // The offset keeps the thumb from jumping so that its top lands under the stylus.
    m_nGrabOffset = point.y - m_nThumbTop;
    InvalidateRect(&m_rcThumb, FALSE);
  } else {
    m_bThumbGrabbed = FALSE;
  }
  // Capture keeps moves and the release coming when the stylus leaves the list.
  SetCapture();
}

void CQuorvenListBox::OnMouseMove(UINT, CPoint point) {
  if (!m_bThumbGrabbed) return;
  const int trackTop = m_rcUpArrow.bottom;
  const int range = m_rcDownArrow.top - trackTop - m_nThumbHeight;
  m_nThumbTop = std::max(std::min(point.y - m_nGrabOffset, m_rcDownArrow.top - m_nThumbHeight), trackTop);
  const int hidden = GetCount() - m_nVisibleRows;
  // This is the inverse of PlaceThumbForTopRow: in the example, thumb top 69 gives (69 - 24)*12/90
  // = 6.
  if (range > 0 && hidden > 0) m_nTopRow = (m_nThumbTop - trackTop) * hidden / range;
  Redraw();
}

// This ends every stylus interaction: the repeat timer, the capture, the grabbed thumb and the
// pressed arrows. Their rectangles are repainted in the plain look.
void CQuorvenListBox::ReleaseScrollParts() {
  KillTimer(TIMER_LIST_SCROLL_REPEAT);
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  m_bThumbGrabbed = FALSE;
  m_bUpPressed = m_bDownPressed = FALSE;
  InvalidateRect(&m_rcThumb, FALSE);
  InvalidateRect(&m_rcUpArrow, FALSE);
  InvalidateRect(&m_rcDownArrow, FALSE);
}

void CQuorvenListBox::OnLButtonUp(UINT, CPoint point) {
  // Release happens first, so the scroll parts are reset even when the tap selects nothing.
  ReleaseScrollParts();
  const int row = SelectableRow(HitTest(point.x, point.y));
  if (row < 0) return;
  m_nCurrentRow = row;
  Notify(WM_LIST_SELECT, row, m_nControlId);
}

void CQuorvenListBox::OnTimer(UINT_PTR id) {
  if (id != TIMER_LIST_SCROLL_REPEAT) {
    CWnd::OnTimer(id);
    return;
  }
  // The timer keeps running after a release until ReleaseScrollParts kills it. Ticks without a
  // pressed arrow do nothing.
  if (m_bUpPressed)
    StepUp();
  else if (m_bDownPressed)
    StepDown();
  else
    return;
  PlaceThumbForTopRow();
  Redraw();
}

void CQuorvenListBox::OnKillFocus(CWnd* newFocus) {
  CWnd::OnKillFocus(newFocus);
  Notify(WM_LIST_KILLFOCUS, 0, 0);
}

void CQuorvenListBox::Notify(UINT message, WPARAM wParam, LPARAM lParam) {
  // SendMessage returns only after the parent has handled the message, which is why each caller
  // does nothing after it.
  if (CWnd* parent = GetParent()) ::SendMessage(parent->m_hWnd, message, wParam, lParam);
}

// ---- CQuorvenButtonListBox ------------------------------------------------------------------------

int CQuorvenButtonListBox::OnCreate(LPCREATESTRUCT cs) {
  if (CQuorvenListBox::OnCreate(cs) == -1) return -1;
  // A missing "ListBoxButtons" image fails creation, just as a missing "ListBox" skin does.
  return LoadSkinImage(m_buttons, L"ListBoxButtons") ? 0 : -1;
}

BOOL CQuorvenButtonListBox::InsertItem(int index, const CString& text, const CString& value, int nImage,
                                       int nFocusImage, BOOL redraw) {
  if (index < 0 || index > GetCount()) return FALSE;
  InsertRow(index, text, value);
  // The button goes in at the same index as the text. That keeps the two vectors in step as long
  // as every row came through InsertItem.
  const int at = std::min<int>(index, static_cast<int>(m_arrButtons.size()));
  m_arrButtons.insert(m_arrButtons.begin() + at, BITMAP_BUTTON_STRUCT{nImage, nFocusImage});
  // The column width is set once, by the first row with an image: half the image's width. The
  // normal faces sit in the left half and the focused faces in the right, as DrawRowButton reads
  // them.
  if (m_nButtonColumnWidth == 0 && nImage >= 0) m_nButtonColumnWidth = m_buttons.GetWidth() / 2;
  if (redraw) Redraw();
  return TRUE;
}

BOOL CQuorvenButtonListBox::DeleteString(int index) {
  if (index < 0 || index >= GetCount()) return FALSE;
  // The button is erased first, while the index still names the same row in both vectors.
  if (index < static_cast<int>(m_arrButtons.size())) m_arrButtons.erase(m_arrButtons.begin() + index);
  return CQuorvenListBox::DeleteString(index);
}

int CQuorvenButtonListBox::HitTest(int x, int y) {
  CRect client;
  GetClientRect(&client);
  if (RowsOverflow(client.Height())) client.right -= m_nScrollBarWidth;
  // The button column and its gaps are cut from the left, so taps on a button are not row hits.
  if (m_nButtonColumnWidth > 0) client.left += m_nButtonColumnWidth + 2 * m_nScrollGap;
  if (!client.PtInRect(CPoint(x, y))) return -1;
  if (m_nRowHeight < 1) return m_nTopRow;
  return m_nTopRow + (y - m_nBorderWidth) / m_nRowHeight;
}

bool CQuorvenButtonListBox::HasButtonColumn() const { return m_nButtonColumnWidth > 0 && ButtonsInStep(); }

int CQuorvenButtonListBox::TextLeft(const CRect& inner) const {
  return HasButtonColumn() ? inner.left + 3 * m_nScrollGap + m_nButtonColumnWidth
                           : CQuorvenListBox::TextLeft(inner);
}

bool CQuorvenButtonListBox::BarOnCurrentRow() const { return !(ButtonsInStep() && m_bButtonFocus); }

void CQuorvenButtonListBox::DrawRowButton(HDC hdc, int row, int lineTop, const CRect& inner) {
  // Without a column, or when the buttons are out of step with the texts, rows draw as in the base
  // list.
  if (!HasButtonColumn() || m_arrButtons[row].nImage < 0) return;
  const int side = m_nButtonColumnWidth;
  const bool focused = m_bButtonFocus && row == m_nCurrentRow;
  const int imageRow = focused ? m_arrButtons[row].nFocusImage : m_arrButtons[row].nImage;
  // The square button is centred in the row: with row height 24 and side 20 it sits 2 pixels down.
  // Its source row is imageRow times the side.
  BitBlt(hdc, inner.left + m_nScrollGap, lineTop + (m_nRowHeight - side) / 2, side, side, m_buttons.GetDC(),
         focused ? side : 0, imageRow * side, SRCCOPY);
}

void CQuorvenButtonListBox::DrawItems(HDC hdc, int topRow) { CQuorvenListBox::DrawItems(hdc, topRow); }

void CQuorvenButtonListBox::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  if (key == VK_LEFT || key == VK_RIGHT) {
    // Left and Right swap the keypad focus between the button and the text, then the base handles
    // the key as usual.
    m_bButtonFocus = !m_bButtonFocus;
    Redraw();
  }
  CQuorvenListBox::OnKeyDown(key, repeat, flags);
}

void CQuorvenButtonListBox::OnKeyUp(UINT key, UINT repeat, UINT flags) {
  // Enter on a button sends WM_LIST_BUTTON instead of WM_LIST_SELECT, and clears the pressed state
  // the base would have cleared.
  if (key == VK_RETURN && m_bButtonFocus && m_bEnterPressed) {
    m_bEnterPressed = FALSE;
    m_bUpPressed = m_bDownPressed = FALSE;
    InvalidateRect(&m_rcUpArrow, FALSE);
    InvalidateRect(&m_rcDownArrow, FALSE);
    if (SelectableRow(m_nCurrentRow) >= 0) Notify(WM_LIST_BUTTON, m_nCurrentRow, m_nControlId);
    return;
  }
  CQuorvenListBox::OnKeyUp(key, repeat, flags);
}

void CQuorvenButtonListBox::OnLButtonDown(UINT flags, CPoint point) {
  m_nPressedButtonRow = -1;
  CRect client;
  GetClientRect(&client);
  const int left = client.left + m_nScrollGap;
  if (m_nButtonColumnWidth > 0 && m_nRowHeight > 0 && point.x >= left && point.x < left + m_nButtonColumnWidth &&
      point.y >= m_nBorderWidth) {
    // The row may lie past the last row; OnLButtonUp checks it against the count. The base press
    // that follows changes no current row here, because its HitTest excludes the column.
    m_nPressedButtonRow = m_nTopRow + (point.y - m_nBorderWidth) / m_nRowHeight;
    const int lineTop = m_nBorderWidth + (m_nPressedButtonRow - m_nTopRow) * m_nRowHeight;
    m_rcPressedButton.SetRect(left, lineTop, left + m_nButtonColumnWidth, lineTop + m_nRowHeight);
    InvalidateRect(&m_rcPressedButton, FALSE);
  }
  CQuorvenListBox::OnLButtonDown(flags, point);
}

void CQuorvenButtonListBox::OnLButtonUp(UINT flags, CPoint point) {
  const int pressed = m_nPressedButtonRow;
  m_nPressedButtonRow = -1;
  // A release with no button pressed acts as a plain list release.
  if (pressed < 0 || pressed >= GetCount()) {
    CQuorvenListBox::OnLButtonUp(flags, point);
    return;
  }
  // The button column lies outside the rows' hit area, so the base would select nothing here.
  ReleaseScrollParts();
  Notify(WM_LIST_BUTTON, pressed, m_nControlId);
}
