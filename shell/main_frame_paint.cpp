// The frame's own pictures: the skin file's image paths (read in one pass), the decoded key and
// label images, and the painting of the number pad, the function grid, the formula view's frame
// and size buttons and the converter logo - either the whole client area or only the one button
// just pressed or released. A skin change reloads everything and tells the skinned pages.
#include <cstdio>
#include <cwctype>
#include <initializer_list>

#include "common/app_environment.h"
#include "common/quorven_keyboard.h"
#include "common/settings.h"
#include "platform/files/paths.h"
#include "shell/frame_buttons_tables.h"
#include "shell/main_frame.h"

namespace {

constexpr int kSkinLineBytes = 255;

// A memory context showing one bitmap, for block transfers out of a skin image. A bitmap can be
// selected into one context at a time, and the skin images may already sit in their buffers' own
// contexts (pages and keyboards draw from the same "SmallButtons"), so a buffer that holds the
// bitmap lends its context; otherwise a context is made for the transfer.
class SourceDC {
 public:
  SourceDC(HDC reference, HBITMAP bitmap, std::initializer_list<CSTScreenBuffer*> owners = {}) {
    if (!bitmap) return;
    for (CSTScreenBuffer* owner : owners) {
      if (owner && owner->GetBitmap() == bitmap) {
        m_dc = owner->GetDC();
        return;
      }
    }
    m_dc = CreateCompatibleDC(reference);
    m_owned = m_dc != nullptr;
    if (m_owned) {
      m_previous = SelectObject(m_dc, bitmap);
      if (!m_previous) release();
    }
  }
  ~SourceDC() { release(); }
  SourceDC(const SourceDC&) = delete;
  SourceDC& operator=(const SourceDC&) = delete;
  HDC get() const { return m_dc; }

 private:
  void release() {
    if (m_owned && m_dc) {
      if (m_previous) SelectObject(m_dc, m_previous);
      DeleteDC(m_dc);
    }
    m_dc = nullptr;
    m_owned = false;
  }
  HDC m_dc = nullptr;
  bool m_owned = false;
  HGDIOBJ m_previous = nullptr;
};

void FillSolid(HDC hdc, const RECT& rect, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(hdc, &rect, brush);
  DeleteObject(brush);
}

CString Trimmed(const CString& text) {
  CString out = text;
  out.Trim();
  return out;
}

// "_VGA" goes before the last "." of an image name, or at its end when there is none or the
// only one is the first character.
CString VgaImageName(const CString& value) {
  const int dot = value.ReverseFind(L'.');
  if (dot <= 0) return value + L"_VGA";
  return value.Left(dot) + L"_VGA" + value.Mid(dot);
}

// The glyph strip of the number pad: narrow glyphs 0..14, wide ones from 15.
struct LargeGlyphs {
  int narrow, wide, height;
};
LargeGlyphs LargeGlyphSizes() {
  const int s = g_ScreenScale;
  return g_SquareScreen ? LargeGlyphs{15 * s, 40 * s, 22 * s} : LargeGlyphs{14 * s, 34 * s, 29 * s};
}
int LargeGlyphX(const LargeGlyphs& g, int glyph) {
  return glyph < 15 ? glyph * g.narrow : 15 * g.narrow + (glyph - 15) * g.wide;
}
int LargeGlyphWidth(const LargeGlyphs& g, int glyph) { return glyph < 15 ? g.narrow : g.wide; }

// A function key's label glyph, unscaled, in SmallFonts and the mode strips.
constexpr int kLabelWidth = 33;
constexpr int kLabelHeight = 24;

// The number pad of one screen shape: its tables, its cells on the screen and the part of each
// LargeButtons face (47s wide, a row per face) that a key shows.
struct NumberPadLayout {
  const BYTE* faces;
  BYTE* states;
  const BYTE* labels;
  int rows;
  int columns;
  POINT origin;
  int cellWidth;
  int cellHeight;
  int width;          // the part copied from a face
  int height;
  int faceInset;      // its offset into the face, across and down
  int faceRowHeight;  // one face row of the image
  bool wideClear;     // landscape: the clear key spans cells (0,4) and (0,5)

  bool IsWideClearKey(int row, int column) const { return wideClear && row == 0 && column == 4; }
  bool IsClearKeyTail(int row, int column) const { return wideClear && row == 0 && column == 5; }
};

NumberPadLayout NumberPadLayoutOf(bool landscape, const RECT& pad) {
  const int s = g_ScreenScale;
  if (landscape) {
    // Fixed 45 x 36 cells, each showing that much of its face from the face's second pixel.
    return {&g_NumberKeyFacesLandscape[0][0], &g_NumberKeyStatesLandscape[0][0], &g_NumberKeyLabelsLandscape[0][0],
            NUMBER_ROWS_LANDSCAPE, NUMBER_COLUMNS_LANDSCAPE, {pad.left, pad.top}, 45 * s, 36 * s, 45 * s, 36 * s, s,
            38 * s, true};
  }
  const int faceHeight = (g_SquareScreen ? 26 : 38) * s;
  return {&g_NumberKeyFacesPortrait[0][0],
          &g_NumberKeyStatesPortrait[0][0],
          &g_NumberKeyLabelsPortrait[0][0],
          NUMBER_ROWS_PORTRAIT,
          NUMBER_COLUMNS_PORTRAIT,
          {pad.left, pad.top},
          (pad.right - pad.left) / NUMBER_COLUMNS_PORTRAIT,
          (pad.bottom - pad.top) / NUMBER_ROWS_PORTRAIT,
          47 * s,
          faceHeight,
          0,
          faceHeight,
          false};
}

// The function grid of one screen shape: its tables, its cells on the screen and the part of each
// SmallButtons face (39s x 28s, a row per face) that a cell shows.
struct FunctionFaceLayout {
  const BYTE* faces = nullptr;
  const BYTE* states = nullptr;
  int columns = 0;
  POINT origin{};
  int cellWidth = 0;
  int cellHeight = 0;
  int width = 0;    // the part copied from a face
  int height = 0;
  int faceTop = 0;  // its top within the face's row
};

FunctionFaceLayout FunctionFaceLayoutOf(bool landscape, const RECT& grid) {
  const int s = g_ScreenScale;
  if (landscape) {
    // Fixed cells that show as much of each face, from its second pixel row.
    const int width = LANDSCAPE_FUNCTION_CELL_WIDTH * s;
    const int height = LANDSCAPE_FUNCTION_CELL_HEIGHT * s;
    return {&g_FunctionKeyFacesLandscape[0][0], &g_FunctionKeyStatesLandscape[0][0], FUNCTION_COLUMNS_LANDSCAPE,
            {grid.left, grid.top}, width, height, width, height, s};
  }
  return {&g_FunctionKeyFacesPortrait[0][0],
          &g_FunctionKeyStatesPortrait[0][0],
          FUNCTION_COLUMNS_PORTRAIT,
          {grid.left, grid.top},
          (grid.right - grid.left) / FUNCTION_COLUMNS_PORTRAIT,
          (grid.bottom - grid.top) / FUNCTION_ROWS,
          39 * s,
          28 * s,
          0};
}

// The face of the editing keys, which the landscape cursor keys show while they have the focus.
constexpr BYTE kEditingKeyFace = 0;

// A full repaint copies every key; a one-button repaint only the keys pressed or latched (states
// 1, 2, 4). The key in the focused cell shows the pressed face while pressed, else the focused
// one. A cell without a button of its own (the landscape cursor keys beside the display) shows
// its key only while that key has the focus, so that what the action key presses is seen.
void DrawFunctionFaces(HDC hdc, HDC source, const FunctionFaceLayout& layout, bool full, int focusedCell,
                       bool released) {
  const int faceStride = 28 * g_ScreenScale;
  for (int row = 0; row < FUNCTION_ROWS; ++row) {
    for (int column = 0; column < layout.columns; ++column) {
      const int cell = row * layout.columns + column;
      const bool focused = cell == focusedCell;
      BYTE face = layout.faces[cell];
      if (face == NO_BUTTON) {
        if (!focused) continue;
        face = kEditingKeyFace;
      }
      const BYTE state = layout.states[cell];
      if (!full && state != 1 && state != 2 && state != 4) continue;
      int sourceColumn = 0;
      if (focused) sourceColumn = full || released ? 2 : 1;
      BitBlt(hdc, layout.origin.x + column * layout.cellWidth, layout.origin.y + row * layout.cellHeight,
             layout.width, layout.height, source, sourceColumn * layout.width, layout.faceTop + face * faceStride,
             SRCCOPY);
    }
  }
}

}  // namespace

// ---- Skin loading ----

BOOL CMainFrame::LoadSkin() {
  CString folder;
  if (!GetAppPath(folder)) return FALSE;
  const CString interfaces = folder + L"Interfaces\\";
  std::FILE* file = std::fopen(ToHostPath(interfaces + g_SkinFile).c_str(), "rb");
  if (!file) return FALSE;

  // The keys this screen shape reads, with the path each one fills.
  struct KeyPath {
    const wchar_t* key;
    CString* path;
  };
  const bool square = g_SquareScreen;
  const KeyPath keys[] = {
      {square ? L"LargeButtonsSquare" : L"LargeButtons", &m_strLargeButtonsPath},
      {L"SmallButtons", &m_strSmallButtonsPath},
      {square ? L"LargeFontsSquare" : L"LargeFonts", &m_strLargeFontsPath},
      {L"SmallFonts", &m_strSmallFontsPath},
      {L"SmallFontsArithmetic", &m_strModeFontsPath[0]},
      {L"SmallFontsGeonometry", &m_strModeFontsPath[1]},
      {L"SmallFontsBaseConversion", &m_strModeFontsPath[2]},
      {L"SmallFontsStatistics", &m_strModeFontsPath[3]},
      {L"SmallFontsMatrix", &m_strModeFontsPath[4]},
      {L"SmallFontsFinance", &m_strModeFontsPath[5]},
      {L"SmallFontsGeneral", &m_strGeneralFontsPath},
  };

  char bytes[kSkinLineBytes + 1];
  while (std::fgets(bytes, sizeof bytes, file)) {
    CString line;
    for (const char* p = bytes; *p; ++p) line += static_cast<wchar_t>(static_cast<unsigned char>(*p));
    const int equals = line.Find(L'=');
    if (equals <= 0) continue;
    CString value = Trimmed(line.Mid(equals + 1));
    if (g_VgaScreen) value = VgaImageName(value);
    const CString key = Trimmed(line.Left(equals));
    // Every line is looked at, so a key given twice takes its last value.
    for (const KeyPath& entry : keys)
      if (key.CompareNoCase(entry.key) == 0) *entry.path = interfaces + value;
  }
  std::fclose(file);
  return TRUE;
}

void CMainFrame::ApplySkinBitmaps() {
  if (m_strLargeButtonsPath.IsEmpty() || m_strSmallButtonsPath.IsEmpty()) return;
  m_bufLargeButtons.LoadPng(m_strLargeButtonsPath);
  if (m_bufLargeButtons.GetBitmap()) m_crBackground = m_bufLargeButtons.GetKeyColor();
  m_bufSmallButtons.LoadPng(m_strSmallButtonsPath);
  if (!m_strLargeFontsPath.IsEmpty()) m_bufLargeFonts.LoadPng(m_strLargeFontsPath);
  if (!m_strSmallFontsPath.IsEmpty()) m_bufSmallFonts.LoadPng(m_strSmallFontsPath);
  if (m_nMode <= MODE_FINANCE) LoadModeFonts(m_nMode);
  // The on-screen keyboards take their key faces from the same image.
  SetKeyboardFaceImage(m_bufSmallButtons.GetBitmap() ? &m_bufSmallButtons : nullptr);
}

LRESULT CMainFrame::OnSkinChanged(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  LoadSkin();
  ReadSkinBorderColors();
  ApplySkinBitmaps();
  ForwardSkinChange();
  Invalidate(FALSE);
  return 0;
}

// ---- Painting ----

void CMainFrame::OnPaint() {
  PAINTSTRUCT ps;
  HDC screen = BeginPaint(m_hWnd, &ps);
  if (!screen) return;
  CRect client;
  GetClientRect(&client);
  HDC hdc = CreateCompatibleDC(screen);
  if (!hdc) {
    EndPaint(m_hWnd, &ps);
    return;
  }
  HBITMAP canvas = CreateCompatibleBitmap(screen, client.Width(), client.Height());
  HGDIOBJ previous = SelectObject(hdc, canvas);
  const COLORREF labelKey = m_bufModeFonts.GetKeyColor();
  const BOOL landscape = g_LandscapeScreen;

  auto drawNumberPad = [&] {
    if (landscape) {
      DrawNumberKeysLandscape(hdc, m_bufLargeButtons.GetBitmap());
      DrawNumberLabelsLandscape(hdc);
    } else {
      DrawNumberKeysPortrait(hdc, m_bufLargeButtons.GetBitmap());
      DrawNumberLabelsPortrait(hdc, m_rcNumberKeys);
    }
  };
  auto drawUpperPart = [&] {
    if (m_bFormulaShown) {
      DrawFormulaFrame(hdc);
      DrawFormulaButtons(hdc);
    } else if (landscape) {
      DrawFunctionKeysLandscape(hdc, m_bufSmallButtons.GetBitmap());
      DrawFunctionLabelsLandscape(hdc, m_bufSmallFonts.GetBitmap(), m_bufModeFonts.GetBitmap(), labelKey);
    } else {
      DrawFunctionKeysPortrait(hdc, m_bufSmallButtons.GetBitmap(), m_rcFunctionKeys);
      DrawFunctionLabelsPortrait(hdc, m_bufSmallFonts.GetBitmap(), m_bufModeFonts.GetBitmap(), labelKey,
                                 m_rcFunctionKeys);
    }
  };

  if (!m_bFullRepaint && (m_bCellPressed || m_bCellReleased)) {
    // Only the invalidated button reaches the screen (the paint is clipped to it). A cell that
    // shows no key (the landscape cursor keys while they have no focus) is background.
    FillSolid(hdc, m_rcPressedCell, m_crBackground);
    const CPoint centre = m_rcPressedCell.CenterPoint();
    const CRect pad = landscape ? m_rcNumberKeysLandscape : m_rcNumberKeys;
    if (pad.PtInRect(centre)) {
      drawNumberPad();
    } else {
      drawUpperPart();
    }
  } else {
    // A paint that shows no press draws every key, whatever cleared the flag before (a key-down
    // whose key-up changed the mode, say): the key and label painters read it.
    m_bFullRepaint = TRUE;
    CRect area = client;
    FillSolid(hdc, area, g_BorderColors[0]);
    area.DeflateRect(1, 1);
    FillSolid(hdc, area, g_BorderColors[1]);
    area.DeflateRect(1, 1);
    FillSolid(hdc, area, m_crBackground);
    drawNumberPad();
    drawUpperPart();
  }

  DrawCornerCaption(hdc);
  if (m_nMode == MODE_UNIT_CONVERTER || m_nMode == MODE_CURRENCY_CONVERTER) DrawLogo(hdc);
  BitBlt(screen, 0, 0, client.Width(), client.Height(), hdc, 0, 0, SRCCOPY);
  SelectObject(hdc, previous);
  DeleteObject(canvas);
  DeleteDC(hdc);
  EndPaint(m_hWnd, &ps);
}

void CMainFrame::DrawCornerCaption(HDC hdc) {
  const int s = g_ScreenScale;
  RECT box = {235 * s, 0, 320 * s, (m_nMode <= MODE_FINANCE ? 25 : 50) * s};
  HFONT font = CreateFont(16 * s, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, 0, 0, 0, 0, 0, L"Tahoma");
  HGDIOBJ previousFont = SelectObject(hdc, font);
  const int previousMode = SetBkMode(hdc, TRANSPARENT);
  const COLORREF previousColor = SetTextColor(hdc, RGB(255, 255, 255));
  DrawText(hdc, L"Landscape", -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  SetTextColor(hdc, previousColor);
  SetBkMode(hdc, previousMode);
  SelectObject(hdc, previousFont);
  DeleteObject(font);
}

// ---- Key faces ----

void CMainFrame::DrawNumberKeysPortrait(HDC hdc, HBITMAP largeButtons) {
  DrawNumberKeys(hdc, largeButtons, false, m_rcNumberKeys);
}

void CMainFrame::DrawNumberKeysLandscape(HDC hdc, HBITMAP largeButtons) {
  DrawNumberKeys(hdc, largeButtons, true, m_rcNumberKeysLandscape);
}

void CMainFrame::DrawNumberKeys(HDC hdc, HBITMAP largeButtons, bool landscape, const RECT& pad) {
  SourceDC source(hdc, largeButtons, {&m_bufLargeButtons});
  if (!hdc || !source.get()) return;
  const NumberPadLayout layout = NumberPadLayoutOf(landscape, pad);
  const int s = g_ScreenScale;
  const bool full = m_bFullRepaint;
  const int focusedCell = FocusedPadCell(m_dwFocus, landscape);
  for (int row = 0; row < layout.rows; ++row) {
    for (int column = 0; column < layout.columns; ++column) {
      const int cell = row * layout.columns + column;
      const BYTE face = layout.faces[cell];
      if (face == NO_BUTTON) continue;
      if (layout.IsClearKeyTail(row, column)) continue;  // the clear key is drawn once over both cells
      const bool clearKey = layout.IsWideClearKey(row, column);
      const BYTE state = clearKey ? static_cast<BYTE>(layout.states[4] | layout.states[5]) : layout.states[cell];
      if (!full && state != 1) continue;
      const bool focused = clearKey ? (focusedCell == 4 || focusedCell == 5) : cell == focusedCell;
      int sourceColumn = 0;
      if (focused) sourceColumn = full || m_bCellReleased ? 2 : 1;
      const int sourceX = layout.faceInset + 47 * s * sourceColumn;
      const int sourceY = layout.faceInset + layout.faceRowHeight * face;
      const int x = layout.origin.x + column * layout.cellWidth;
      const int y = layout.origin.y + row * layout.cellHeight;
      if (clearKey) {
        BlitStretched(hdc, x, y, 2 * layout.cellWidth, layout.cellHeight, source.get(), sourceX, sourceY, layout.width,
                      layout.height, SRCCOPY);
      } else {
        BitBlt(hdc, x, y, layout.width, layout.height, source.get(), sourceX, sourceY, SRCCOPY);
      }
      if (!full) return;  // a press redraws only its own key
    }
  }
}

void CMainFrame::DrawFunctionKeysPortrait(HDC hdc, HBITMAP smallButtons, const RECT& grid) {
  if (m_nMode >= MODE_TIP) return;
  DrawFunctionKeys(hdc, smallButtons, false, grid);
}

void CMainFrame::DrawFunctionKeysLandscape(HDC hdc, HBITMAP smallButtons) {
  DrawFunctionKeys(hdc, smallButtons, true, m_rcFunctionKeysLandscape);
}

void CMainFrame::DrawFunctionKeys(HDC hdc, HBITMAP smallButtons, bool landscape, const RECT& grid) {
  SetModeFaces();
  SourceDC source(hdc, smallButtons, {&m_bufSmallButtons});
  if (!hdc || !source.get()) return;
  DrawFunctionFaces(hdc, source.get(), FunctionFaceLayoutOf(landscape, grid), m_bFullRepaint,
                    GridShowsFocus() ? FocusedGridCell(m_dwFocus, landscape) : -1, m_bCellReleased);
}

void CMainFrame::BlitStretched(HDC hdc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                               int sourceWidth, int sourceHeight, DWORD rop) {
  (void)sourceHeight;
  if (sourceWidth == width) {
    BitBlt(hdc, x, y, width, height, source, sourceX, sourceY, rop);
    return;
  }
  const int quarter = sourceWidth / 4;
  const int middle = 2 * quarter;
  if (middle > 0) {
    for (int done = 0; done < width; done += middle) {
      const int piece = width - done < middle ? width - done : middle;
      BitBlt(hdc, x + done, y, piece, height, source, sourceX + quarter, sourceY, rop);
    }
  }
  BitBlt(hdc, x, y, quarter, height, source, sourceX, sourceY, rop);
  BitBlt(hdc, x + width - quarter, y, quarter, height, source, sourceX + sourceWidth - quarter, sourceY, rop);
}

// ---- Labels ----

void CMainFrame::DrawNumberLabelsPortrait(HDC hdc, const RECT& pad) { DrawNumberLabels(hdc, false, pad); }

void CMainFrame::DrawNumberLabelsLandscape(HDC hdc) { DrawNumberLabels(hdc, true, m_rcNumberKeysLandscape); }

// A one-button repaint draws only the first pressed key, 2s lower while it is held; when it shows
// the release, the key goes back to 0 and the release counts as painted.
void CMainFrame::DrawNumberLabels(HDC hdc, bool landscape, const RECT& pad) {
  HBITMAP glyphs = m_bufLargeFonts.GetBitmap();
  if (!hdc || !glyphs) return;
  const LargeGlyphs g = LargeGlyphSizes();
  const COLORREF key = m_bufLargeFonts.GetKeyColor();
  const NumberPadLayout layout = NumberPadLayoutOf(landscape, pad);
  const bool full = m_bFullRepaint;
  for (int row = 0; row < layout.rows; ++row) {
    for (int column = 0; column < layout.columns; ++column) {
      const int cell = row * layout.columns + column;
      if (layout.faces[cell] == NO_BUTTON) continue;
      if (layout.IsClearKeyTail(row, column)) continue;
      const bool clearKey = layout.IsWideClearKey(row, column);
      if (!full) {
        const bool pressed = clearKey ? (layout.states[4] == 1 || layout.states[5] == 1) : layout.states[cell] == 1;
        if (!pressed) continue;
      }
      const int glyph = layout.labels[cell];
      const int width = LargeGlyphWidth(g, glyph);
      const int span = clearKey ? 2 * layout.cellWidth : layout.cellWidth;
      const int x = layout.origin.x + column * layout.cellWidth + (span - width) / 2;
      int y = layout.origin.y + row * layout.cellHeight + (layout.cellHeight - g.height) / 2;
      if (!full && m_bCellPressed) y += 2 * g_ScreenScale;
      TransparentImage(hdc, x, y, width, g.height, glyphs, LargeGlyphX(g, glyph), 0, width, g.height, key);
      if (!full) {
        if (m_bCellReleased) {
          m_bCellReleased = FALSE;
          layout.states[cell] = 0;
          if (clearKey) layout.states[5] = 0;
        }
        return;
      }
    }
  }
}

void CMainFrame::DrawFunctionLabelsPortrait(HDC hdc, HBITMAP smallFonts, HBITMAP modeFonts, COLORREF transparent,
                                            const RECT& grid) {
  if (!hdc) return;
  const int s = g_ScreenScale;
  const int cellWidth = (grid.right - grid.left) / FUNCTION_COLUMNS_PORTRAIT;
  const int cellHeight = (grid.bottom - grid.top) / FUNCTION_ROWS;
  DrawFunctionLabelGrid(hdc, &g_FunctionKeyStatesPortrait[0][0], FUNCTION_COLUMNS_PORTRAIT, transparent,
                        [&](int row, int column) {
                          FunctionLabel label;
                          if (row == 0 && column == 0) return label;  // the tools key has its picture on its face
                          label.strip = row < 2 ? modeFonts : smallFonts;
                          label.glyph = row < 2 ? row * 6 + column - 1 : column;
                          label.x = grid.left + column * cellWidth + (cellWidth - kLabelWidth * s) / 2;
                          label.y = grid.top + row * cellHeight + (cellHeight - kLabelHeight * s) / 2;
                          return label;
                        });
}

void CMainFrame::DrawFunctionLabelsLandscape(HDC hdc, HBITMAP smallFonts, HBITMAP modeFonts, COLORREF transparent) {
  if (!hdc || m_nMode > MODE_FINANCE) return;
  const int s = g_ScreenScale;
  const int cellWidth = LANDSCAPE_FUNCTION_CELL_WIDTH * s;
  const int cellHeight = LANDSCAPE_FUNCTION_CELL_HEIGHT * s;
  const int focusedCell = GridShowsFocus() ? FocusedGridCell(m_dwFocus, true) : -1;
  DrawFunctionLabelGrid(hdc, &g_FunctionKeyStatesLandscape[0][0], FUNCTION_COLUMNS_LANDSCAPE, transparent,
                        [&](int row, int column) {
                          FunctionLabel label;
                          // The tools key has no label, nor the top row: the cursor keys beside
                          // the display show theirs only while they have the focus.
                          const int k = row * FUNCTION_COLUMNS_LANDSCAPE + column;
                          const int key = GridKeyOfLandscapeCell(k);
                          if (key == GRID_KEY_NONE || key == GRID_KEY_TOOLS || (row == 0 && k != focusedCell))
                            return label;
                          // The mode's strip holds the shift and function keys, SmallFonts the
                          // editing keys.
                          label.strip = key < GRID_KEY_OPEN_BRACKET ? modeFonts : smallFonts;
                          label.glyph = key < GRID_KEY_OPEN_BRACKET ? key - GRID_KEY_SHIFT : key - GRID_KEY_OPEN_BRACKET;
                          label.x = m_rcFunctionKeysLandscape.left + column * cellWidth + 3 * s;
                          label.y = m_rcFunctionKeysLandscape.top + row * cellHeight + (3 * s) / 2;
                          return label;
                        });
}

// Both screen shapes' function labels. A full repaint draws every label. A one-button repaint
// takes the cells in state 1 (drawn 2s lower while pressed); when it shows a release, the first of
// them goes back to 0 and the release counts as painted - also for a key without a label (the
// tools key, the landscape cursor keys) or whose strip is missing, since a release left unpainted
// would swallow the next tap.
void CMainFrame::DrawFunctionLabelGrid(HDC hdc, BYTE* states, int columns, COLORREF transparent,
                                       const std::function<FunctionLabel(int row, int column)>& labelOf) {
  const int s = g_ScreenScale;
  const int glyphWidth = kLabelWidth * s;
  const int glyphHeight = kLabelHeight * s;
  const bool full = m_bFullRepaint;
  bool drew = false;
  for (int row = 0; row < FUNCTION_ROWS; ++row) {
    for (int column = 0; column < columns; ++column) {
      BYTE& state = states[row * columns + column];
      if (!full && state != 1) continue;
      const FunctionLabel label = labelOf(row, column);
      if (label.strip) {
        const int y = !full && m_bCellPressed ? label.y + 2 * s : label.y;
        TransparentImage(hdc, label.x, y, glyphWidth, glyphHeight, label.strip, label.glyph * glyphWidth, 0,
                         glyphWidth, glyphHeight, transparent);
      } else if (full) {
        continue;
      }
      drew = true;
      if (!full && m_bCellReleased) {
        m_bCellReleased = FALSE;
        state = 0;
      }
    }
  }
  if (drew) m_bCellReleased = FALSE;
}

// ---- Formula view surroundings and the logo ----

void CMainFrame::DrawFormulaFrame(HDC hdc) {
  if (!hdc) return;
  CRect area;
  if (g_LandscapeScreen) {
    area = m_rcFunctionKeysLandscape;
    FillSolid(hdc, area, m_crBackground);
    area.top += 27 * g_ScreenScale;
  } else {
    area = m_rcFunctionKeys;
  }
  FillSolid(hdc, area, g_BorderColors[2]);
  area.DeflateRect(1, 1);
  FillSolid(hdc, area, g_BorderColors[3]);
  area.DeflateRect(1, 1);
  FillSolid(hdc, area, g_BorderColors[4]);
  area.DeflateRect(1, 1);
  FillSolid(hdc, area, RGB(0xF5, 0xF5, 0xF5));
}

void CMainFrame::DrawFormulaButtons(HDC hdc) {
  CString path;
  GetSkinImagePath(&path, L"FormulaButtons");
  if (path.IsEmpty()) return;
  CSTScreenBuffer image;
  if (!image.LoadPng(path) || !image.GetBitmap()) return;
  SourceDC source(hdc, image.GetBitmap(), {&image});
  if (!hdc || !source.get()) return;
  const int width = m_rcFormulaSizeUp.Width();
  const int height = m_rcFormulaSizeUp.Height();
  const int sourceX = m_bCellPressed ? width : 0;
  BitBlt(hdc, m_rcFormulaSizeUp.left, m_rcFormulaSizeUp.top, width, height, source.get(), sourceX, 0, SRCCOPY);
  BitBlt(hdc, m_rcFormulaSizeDown.left, m_rcFormulaSizeDown.top, width, height, source.get(), sourceX, height,
         SRCCOPY);
  m_bCellReleased = FALSE;
}

void CMainFrame::DrawLogo(HDC hdc) {
  CString path;
  GetSkinImagePath(&path, L"Logo");
  if (path.IsEmpty()) return;
  CSTScreenBuffer image;
  if (!image.LoadPng(path) || !image.GetBitmap()) return;
  SourceDC source(hdc, image.GetBitmap(), {&image});
  if (!hdc || !source.get()) return;
  BitBlt(hdc, 0, 0, image.GetWidth(), image.GetHeight() - g_ScreenScale, source.get(), 0, 0, SRCCOPY);
}

// ---- Skin change of the pages ----

void CMainFrame::ForwardSkinChange() {
  CWnd* const forwarded[] = {&m_wndBiorythm, &m_wndMacro, &m_wndConverter, &m_wndTip};
  for (CWnd* page : forwarded)
    if (page->m_hWnd) page->SendMessage(WM_SKIN_CHANGED, 0, 0);

  for (CKeypadPageWnd* page : {static_cast<CKeypadPageWnd*>(&m_wndDate), static_cast<CKeypadPageWnd*>(&m_wndTime)}) {
    if (!page->m_hWnd) continue;
    GivePageColors(*page);
    if (LoadKeypadPageImages(*page)) page->Invalidate(TRUE);
  }
  if (m_wndSolver.m_hWnd) {
    GivePageColors(m_wndSolver);
    if (LoadSolverImages()) m_wndSolver.Invalidate(TRUE);
  }
  if (m_wndGraph.m_hWnd) {
    GivePageColors(m_wndGraph);
    if (LoadGraphImages()) m_wndGraph.Invalidate(TRUE);
  }
}
