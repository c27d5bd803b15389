/*
 * Implements the on-screen keyboards as grids of cells. COnScreenKeyboard hit-tests, tracks one
 * held key with mouse capture, paints key faces from a shared face image and dispatches a released
 * key. Each derived keyboard supplies its layout, images, face table, glyph drawing and what its
 * cells send. Cells 0 to 2 are function keys that the mode (0 to 3) can merge into wider keys; the
 * other cells type into the focused window when it looks like an edit box. Painting needs a face
 * image given through SetKeyboardFaceImage; without one nothing is drawn.
 */
#include "common/quorven_keyboard.h"

#include <cwchar>

#include "common/app_environment.h"
#include "common/buffered_paint.h"
#include "common/private_messages.h"
#include "common/settings.h"
#include "common/skin_image.h"
#include "common/three_slice.h"

namespace {

// The face image shared by every keyboard, set with SetKeyboardFaceImage; this file never frees
// it.
CSTScreenBuffer* g_pKeyboardFaces = nullptr;

// Function key sent by cells 0, 1 and 2 under each mode, and the merged span of each cell.
constexpr int kFunctionKeys[4][3] = {{0, 1, 2}, {0, 0, 1}, {0, 0, 0}, {0, 1, 1}};
// For mode m and function cell c, the merged key runs from cell kSpanFirst[m][c] to
// kSpanLast[m][c]. In mode 1, cells 0 and 1 form one key sending function 0 and cell 2 sends 1. In
// mode 2 all three cells send 0. In mode 3, cell 0 sends 0 and cells 1 and 2 send 1.
constexpr int kSpanFirst[4][3] = {{0, 1, 2}, {0, 0, 2}, {0, 0, 0}, {0, 1, 1}};
constexpr int kSpanLast[4][3] = {{0, 1, 2}, {1, 1, 2}, {2, 2, 2}, {0, 2, 2}};

// Characters of the number pad's character cells, in cell order.
constexpr wchar_t kPadCharacters[] = L"1234567890.-";
// The twelve characters of kPadCharacters, not counting the terminating null.
constexpr int kPadCharacterCount = 12;

bool Landscape() { return GetScreenOrientation() == 1; }

// Draws part of a glyph strip, leaving its key colour out; nothing for a source outside the strip.
void DrawGlyph(HDC hdc, int x, int y, int width, int height, CSTScreenBuffer& strip, int srcX, int srcY,
               COLORREF key) {
  // A strip without a bitmap, or a source rectangle reaching past the strip, draws nothing.
  if (!strip.GetBitmap() || srcX < 0 || srcY < 0 || srcX + width > strip.GetWidth() || srcY + height > strip.GetHeight())
    return;
  TransparentImage(hdc, x, y, width, height, strip.GetDC(), srcX, srcY, width, height, key);
}

}  // namespace

void SetKeyboardFaceImage(CSTScreenBuffer* image) { g_pKeyboardFaces = image; }
CSTScreenBuffer* GetKeyboardFaceImage() { return g_pKeyboardFaces; }

// ---- COnScreenKeyboard ---------------------------------------------------------------------------

void COnScreenKeyboard::SetMode(UINT mode) {
  // Values above 3 are ignored, which keeps m_nMode a valid row of the three mode tables.
  if (mode <= 3) m_nMode = static_cast<BYTE>(mode);
}

int COnScreenKeyboard::CellAt(CPoint point) const {
  const KeyGridLayout grid = Layout();
  // Points left of or above the grid would truncate into row or column 0; they hit no key.
  if (grid.cellWidth <= 0 || grid.cellHeight <= 0 || point.x < grid.left || point.y < grid.top) return -1;
  // On the portrait number pad at scale 1 (cells 39 x 28 from the client's top left), point (80,
  // 30) gives column 2 and row 1, so cell 1 x 6 + 2 = 8.
  const int column = (point.x - grid.left) / grid.cellWidth;
  const int row = (point.y - grid.top) / grid.cellHeight;
  if (column >= grid.columns || row >= grid.rows) return -1;
  return row * grid.columns + column;
}

CRect COnScreenKeyboard::CellRect(int cell) const {
  const KeyGridLayout grid = Layout();
  // Cells are numbered row by row from the top left.
  const int left = grid.left + (cell % grid.columns) * grid.cellWidth;
  const int top = grid.top + (cell / grid.columns) * grid.cellHeight;
  return CRect(left, top, left + grid.cellWidth, top + grid.cellHeight);
}

void COnScreenKeyboard::FunctionSpan(int cell, int* first, int* last) const {
  *first = kSpanFirst[m_nMode][cell];
  *last = kSpanLast[m_nMode][cell];
}

int COnScreenKeyboard::FunctionKeyOfCell(int cell) const { return kFunctionKeys[m_nMode][cell]; }

CRect COnScreenKeyboard::KeyRect(int cell) const {
  // Cells from 3 on are always single. A function cell gets the rectangle that runs from the left
  // of the first cell of its merged key to the right of the last.
  if (cell < 0 || cell >= 3) return CellRect(cell);
  int first = 0, last = 0;
  FunctionSpan(cell, &first, &last);
  CRect rect = CellRect(first);
  rect.right = CellRect(last).right;
  return rect;
}

bool COnScreenKeyboard::IsCellPressed(int cell) const {
  // A cell counts as pressed when its centre lies in the held key's rectangle, so every cell of a
  // merged key shows as pressed together.
  return m_bPressed && m_rcPressed.PtInRect(CellRect(cell).CenterPoint());
}

HWND COnScreenKeyboard::FocusedTarget() {
  HWND focus = ::GetFocus();
  if (!focus) return nullptr;
  wchar_t className[64] = {};
  ::GetClassName(focus, className, 64);
  // A class name containing EDIT, Edit or edit counts as an edit box. Otherwise only a window
  // whose text compares equal to "QuorvenCalEdit" is typed into, and with neither the keyboard
  // types nothing.
  if (std::wcsstr(className, L"EDIT") || std::wcsstr(className, L"Edit") || std::wcsstr(className, L"edit"))
    return focus;
  wchar_t text[64] = {};
  ::GetWindowText(focus, text, 64);
  return CompareTextNoCase(text, L"QuorvenCalEdit") == 0 ? focus : nullptr;
}

int COnScreenKeyboard::OnCreate(LPCREATESTRUCT cs) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  // A keyboard whose images fail to load fails its own creation.
  return LoadImages() ? 0 : -1;
}

void COnScreenKeyboard::OnDestroy() {
  ReleaseImages();
  CWnd::OnDestroy();
}

BOOL COnScreenKeyboard::OnEraseBkgnd(CDC*) { return TRUE; }

void COnScreenKeyboard::OnPaint() {
  CPaintDC dc(this);
  CSTScreenBuffer* faces = GetKeyboardFaceImage();
  if (!faces || !faces->GetBitmap()) return;
  CRect client;
  GetClientRect(&client);
  PaintBufferedHdc(dc.m_hDC, client, [&](HDC memory) {
    // Outside the update region (the held key while pressed) the screen keeps its pixels.
    BitBlt(memory, 0, 0, client.Width(), client.Height(), dc.m_hDC, 0, 0, SRCCOPY);
    // Background, faces and glyphs are drawn in that order, each over the last.
    const KeyGridLayout layout = Layout();
    DrawBackground(memory, client);
    DrawFaces(memory, layout);
    DrawGlyphs(memory, layout);
  });
}

void COnScreenKeyboard::DrawBackground(HDC hdc, const CRect& client) {
  HBRUSH brush = CreateSolidBrush(GetKeyboardFaceImage()->GetKeyColor());
  FillRect(hdc, &client, brush);
  DeleteObject(brush);
}

void COnScreenKeyboard::DrawFaces(HDC hdc, const KeyGridLayout& layout) {
  CSTScreenBuffer* faces = GetKeyboardFaceImage();
  HDC source = faces->GetDC();
  const int s = g_ScreenScale;
  for (int cell = 0; cell < layout.rows * layout.columns; ++cell) {
    int faceCell = cell;
    CRect key = CellRect(cell);
    if (cell < 3) {
      int first = 0, last = 0;
      FunctionSpan(cell, &first, &last);
      if (cell != first) continue;  // drawn with the first cell of its merged key
      key = KeyRect(cell);
      faceCell = first;
    }
    // The face number selects the source row. In portrait it lies face x cellHeight down; in
    // landscape it lies 28 units per face after one unit. A pressed key is cut from pressedFaceX
    // across instead of 0.
    const int face = FaceOfCell(faceCell / layout.columns, faceCell % layout.columns, layout.landscape);
    const int srcX = IsCellPressed(cell) ? layout.pressedFaceX : 0;
    const int srcY = layout.landscape ? s + face * 28 * s : face * layout.cellHeight;
    // A merged key passes its full width with a source of one cell's size.
    DrawThreeSlice(hdc, key.left, key.top, key.Width(), source, srcX, srcY, layout.cellWidth, layout.cellHeight,
                   SliceDirection::Horizontal);
  }
}

void COnScreenKeyboard::OnLButtonDblClk(UINT flags, CPoint point) { OnLButtonDown(flags, point); }

// A press outside the grid is ignored. Otherwise the whole key, merged or single, is held and
// repainted pressed, and mouse capture keeps the release coming to this window.
void COnScreenKeyboard::OnLButtonDown(UINT, CPoint point) {
  const int cell = CellAt(point);
  if (cell < 0) return;
  m_bPressed = TRUE;
  m_rcPressed = KeyRect(cell);
  InvalidateRect(&m_rcPressed, FALSE);
  SetCapture();
}

void COnScreenKeyboard::OnMouseMove(UINT, CPoint point) {
  if (!m_bPressed) return;
  // The held key is let go once the pointer leaves its rectangle shrunk by 4 pixels on each side.
  // Moving back in does not press it again.
  CRect inner = m_rcPressed;
  inner.DeflateRect(4, 4);
  if (inner.PtInRect(point)) return;
  m_bPressed = FALSE;
  InvalidateRect(&m_rcPressed, FALSE);
}

void COnScreenKeyboard::OnLButtonUp(UINT, CPoint point) {
  // Capture is released first, so it is given up even when the release presses nothing.
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  if (!m_bPressed || !m_rcPressed.PtInRect(point)) return;
  m_bPressed = FALSE;
  if (g_EnableSound) PlayClickSound();
  InvalidateRect(&m_rcPressed, FALSE);
  // The cell is found again at the release point. For a merged key this may be any of its cells,
  // and all of them send the same function.
  const int cell = CellAt(point);
  if (cell < 0) return;
  // Sending is the last step: a function key may close the keyboard.
  if (cell < 3) {
    SendFunctionKey(FunctionKeyOfCell(cell));
    return;
  }
  // Cells from 3 on type only when a focused edit-like window exists.
  if (HWND target = FocusedTarget()) TypeCell(cell, target, Layout().landscape);
}

// ---- CQuorvenCalKeyboardWnd ----------------------------------------------------------------------

CQuorvenCalKeyboardWnd::CQuorvenCalKeyboardWnd() {
  // Face numbers for the first three cells of the top row; every other cell uses face 0.
  static constexpr BYTE kFirstRow[3] = {1, 2, 2};
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 6; ++c) m_PortraitFaces[r][c] = r == 0 && c < 3 ? kFirstRow[c] : 0;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 8; ++c) m_LandscapeFaces[r][c] = r == 0 && c < 3 ? kFirstRow[c] : 0;
}

KeyGridLayout CQuorvenCalKeyboardWnd::Layout() const {
  const int s = g_ScreenScale;
  CRect client;
  GetClientRect(&client);
  // Landscape has 4 rows of 8 cells, each 39 x 27 units, standing on the client's bottom: 4 x 27 =
  // 108 units up.
  if (Landscape()) return {4, 8, client.left, client.bottom - 108 * s, 39 * s, 27 * s, 39 * s, true};
  const int width = client.Width() / 6;
  // Portrait cells are a sixth of the client's width and 28 units tall, and the grid stands on the
  // client's bottom.
  return {m_nRows, m_nColumns, client.left, client.bottom - m_nRows * 28 * s, width, 28 * s, width, false};
}

BOOL CQuorvenCalKeyboardWnd::LoadImages() { return LoadSkinImage(m_glyphs, L"Keyboard"); }

int CQuorvenCalKeyboardWnd::FaceOfCell(int row, int column, bool landscape) const {
  // Cells outside the face tables use face 0.
  if (landscape) return row < 4 && column < 8 ? m_LandscapeFaces[row][column] : 0;
  return row < 5 && column < 6 ? m_PortraitFaces[row][column] : 0;
}

void CQuorvenCalKeyboardWnd::TypeCell(int cell, HWND target, bool) {
  // Cell 3 sends Backspace, and cells 4 to 29 send the letters in order: cell 4 is 'a' and cell 29
  // is 'z'.
  if (cell == 3)
    ::SendMessage(target, WM_CHAR, VK_BACK, 0);
  else if (cell >= 4 && cell <= 29)
    ::SendMessage(target, WM_CHAR, static_cast<WPARAM>(L'a' + cell - 4), 0);
}

void CQuorvenCalKeyboardWnd::SendFunctionKey(int key) {
  // Function keys go to the parent as WM_KEYBOARD_FUNCTION, with m_nKeyboardId as lParam.
  if (CWnd* parent = GetParent()) ::SendMessage(parent->m_hWnd, WM_KEYBOARD_FUNCTION, key, m_nKeyboardId);
}

void CQuorvenCalKeyboardWnd::DrawGlyphs(HDC hdc, const KeyGridLayout& layout) {
  const int s = g_ScreenScale;
  const COLORREF key = m_glyphs.GetKeyColor();
  const int glyphHeight = 24 * s;
  // Places a glyph of the given width in a key. In portrait it is centred; in landscape it sits at
  // the given x and 1.5 units below the key's top. A pressed key's glyph sits 2 units lower.
  auto place = [&](int cell, int width, int landscapeX, int* x, int* y) {
    const CRect rect = KeyRect(cell);
    if (layout.landscape) {
      *x = landscapeX;
      *y = rect.top + (3 * s) / 2;
    } else {
      *x = rect.left + (rect.Width() - width) / 2;
      *y = rect.top + (rect.Height() - glyphHeight) / 2;
    }
    if (IsCellPressed(cell)) *y += 2 * s;
  };
  int x = 0, y = 0;
  for (int cell = 4; cell <= 29 && cell < layout.rows * layout.columns; ++cell) {
    place(cell, 15 * s, CellRect(cell).left + 12 * s, &x, &y);
    // Letter glyphs are 15 units wide in a strip starting at 96 units, so at scale 1 cell 5 ('b')
    // is cut from x 111.
    DrawGlyph(hdc, x, y, 15 * s, glyphHeight, m_glyphs, 96 * s + (cell - 4) * 15 * s, 0, key);
  }
  if (m_nMode != 3) return;
  // Close, space (cells 1 and 2) and Backspace.
  struct Wide {
    int cell;
    int srcX;
    int landscapeX;
  } const wide[] = {{0, 0, (7 * s) / 2}, {1, 32 * s, 62 * s}, {3, 64 * s, 117 * s + (7 * s) / 2}};
  // Cell 1 stands for the space key merged from cells 1 and 2 in mode 3, and the landscape x
  // values are measured from the grid's left.
  for (const Wide& w : wide) {
    place(w.cell, 32 * s, layout.left + w.landscapeX, &x, &y);
    DrawGlyph(hdc, x, y, 32 * s, glyphHeight, m_glyphs, w.srcX, 0, key);
  }
}

// ---- CQuorvenCalNumberKeyboardWnd ----------------------------------------------------------------

CQuorvenCalNumberKeyboardWnd::CQuorvenCalNumberKeyboardWnd() {
  static constexpr BYTE kFirstRow[3] = {1, 2, 2};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 6; ++c) m_PortraitFaces[r][c] = r == 0 && c < 3 ? kFirstRow[c] : 0;
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 8; ++c) m_LandscapeFaces[r][c] = r == 0 && c < 3 ? kFirstRow[c] : 0;
}

BOOL CQuorvenCalNumberKeyboardWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                                          CWnd* parent, UINT id, void* createParam) {
  // The id is kept because WM_SOFTKEY_COMMAND names the sender by it.
  m_nControlId = id;
  return CWnd::Create(className, windowName, style, rect, parent, id, createParam);
}

COLORREF CQuorvenCalNumberKeyboardWnd::GetTransparentColor() const {
  CSTScreenBuffer* faces = GetKeyboardFaceImage();
  // White when no face image is loaded.
  return faces && faces->GetBitmap() ? faces->GetKeyColor() : 0xFFFFFF;
}

KeyGridLayout CQuorvenCalNumberKeyboardWnd::Layout() const {
  const int s = g_ScreenScale;
  CRect client;
  GetClientRect(&client);
  // Landscape has 2 rows of 8 and portrait 3 rows of 6, both from the client's top left, with
  // cells 39 units wide.
  if (Landscape()) return {2, 8, client.left, client.top, 39 * s, 27 * s, 39 * s, true};
  return {3, 6, client.left, client.top, 39 * s, 28 * s, 39 * s, false};
}

BOOL CQuorvenCalNumberKeyboardWnd::LoadImages() {
  // Both strips must load. If the first fails the second is not tried, and creation fails.
  return LoadSkinImage(m_glyphs, L"NumberKeyboard") && LoadSkinImage(m_functions, L"NumberKeyboardFunctions");
}

void CQuorvenCalNumberKeyboardWnd::ReleaseImages() {
  m_glyphs.Destroy();
  m_functions.Destroy();
}

int CQuorvenCalNumberKeyboardWnd::FaceOfCell(int row, int column, bool landscape) const {
  if (landscape) return row < 2 && column < 8 ? m_LandscapeFaces[row][column] : 0;
  return row < 3 && column < 6 ? m_PortraitFaces[row][column] : 0;
}

void CQuorvenCalNumberKeyboardWnd::TypeCell(int cell, HWND target, bool landscape) {
  // In portrait, cell 3 is Backspace, cells 4 and 5 send Left and Right as a key press and
  // release, and cells 6 to 17 send the pad characters (cell 8 gives index 2, '3'). Landscape has
  // no arrow cells, so cells 4 to 15 carry the characters.
  if (cell == 3) {
    ::SendMessage(target, WM_CHAR, VK_BACK, 0);
    return;
  }
  if (!landscape && (cell == 4 || cell == 5)) {
    const UINT arrow = cell == 4 ? VK_LEFT : VK_RIGHT;
    ::SendMessage(target, WM_KEYDOWN, arrow, 0);
    ::SendMessage(target, WM_KEYUP, arrow, 0);
    return;
  }
  const int index = cell - (landscape ? 4 : 6);
  if (index >= 0 && index < kPadCharacterCount) ::SendMessage(target, WM_CHAR, kPadCharacters[index], 0);
}

void CQuorvenCalNumberKeyboardWnd::SendFunctionKey(int key) {
  // Function keys go to the parent as WM_SOFTKEY_COMMAND, with the control id as lParam.
  if (CWnd* parent = GetParent()) ::SendMessage(parent->m_hWnd, WM_SOFTKEY_COMMAND, key, m_nControlId);
}

void CQuorvenCalNumberKeyboardWnd::DrawFunctionIcon(HDC hdc, int key, int x, const KeyGridLayout& layout) {
  const int s = g_ScreenScale;
  const int icon = m_FunctionIcons[key];
  // Icons are 24 units tall and centred in a cell's height from the top. The point 12 units down,
  // the icon's middle, decides whether the icon lies in the held key and is drawn 2 units lower.
  int y = (layout.cellHeight - 24 * s) / 2;
  if (m_bPressed && m_rcPressed.PtInRect(CPoint(x, y + 12 * s))) y += 2 * s;
  const COLORREF transparent = m_glyphs.GetKeyColor();
  // Icon numbers below 6 are 32-unit glyphs cut at icon x 32 units. Higher numbers are 60-unit
  // labels from 192 units on, drawn only for the merged key 1 of mode 3.
  if (icon < 6) {
    DrawGlyph(hdc, x, y, 32 * s, 24 * s, m_functions, icon * 32 * s, 0, transparent);
  } else if (m_nMode == 3 && key == 1) {
    // Past the image's end (0xFF, "no icon") DrawGlyph draws nothing.
    DrawGlyph(hdc, 39 * s + 9 * s, y, 60 * s, 24 * s, m_functions, 192 * s + (icon - 6) * 60 * s, 0, transparent);
  }
}

void CQuorvenCalNumberKeyboardWnd::DrawGlyphs(HDC hdc, const KeyGridLayout& layout) {
  const int s = g_ScreenScale;
  const COLORREF key = m_glyphs.GetKeyColor();
  const int cells = layout.rows * layout.columns;
  for (int cell = 3; cell < cells; ++cell) {
    // In portrait, cell 3 is glyph 0, cells 4 and 5 are glyphs 1 and 2, and cells 6 to 17 are
    // glyphs 3 to 14. In landscape, cells 4 to 15 skip to glyphs 3 to 14. Each glyph is 33 units
    // wide.
    int glyph = cell - 3;
    if (layout.landscape) {
      if (cell > 15) break;
      glyph = cell == 3 ? 0 : cell - 1;  // no Left or Right key in landscape
    }
    if (glyph > 14) break;
    const CRect rect = CellRect(cell);
    const int y = rect.top + (layout.landscape ? (3 * s) / 2 : 2 * s) + (IsCellPressed(cell) ? 2 * s : 0);
    DrawGlyph(hdc, rect.left + 3 * s, y, 33 * s, 24 * s, m_glyphs, glyph * 33 * s, 0, key);
  }
  // Mode 0 draws an icon in each function cell, 39 units apart. Mode 3 draws cell 0's icon and
  // puts key 1's icon further right when it is a 32-unit glyph than when it is a wide label. Modes
  // 1 and 2 draw no function icons.
  if (m_nMode == 0) {
    for (int j = 0; j < 3; ++j)
      if (m_FunctionIcons[j] < 6) DrawFunctionIcon(hdc, j, (7 * s) / 2 + j * 39 * s, layout);
  } else if (m_nMode == 3) {
    if (m_FunctionIcons[0] < 6) DrawFunctionIcon(hdc, 0, (7 * s) / 2, layout);
    DrawFunctionIcon(hdc, 1, m_FunctionIcons[1] < 6 ? 39 * s + 23 * s : 39 * s + 9 * s, layout);
  }
}
