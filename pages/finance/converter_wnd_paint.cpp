// Painting the converter page: the hot-spot faces from the skin's "SmallButtons" image, the two
// currency icons, and the border colour of a new skin.
#include "common/app_environment.h"
#include "common/screen_buffer.h"
#include "pages/finance/converter_layout.h"
#include "pages/finance/converter_wnd.h"
#include "shell/tools_panel.h"

int CQuorvenCalConverterWnd::GetFocusedHotSpot() const {
  // Which hot spot has focus follows from the mode and the host's keypad focus.
  return ConverterHotSpotForFocus(m_nMode, GetHost()->GetKeypadFocus());
}

void CQuorvenCalConverterWnd::DrawHotSpots(HDC dc, HBITMAP bitmap) {
  if (!dc || !bitmap) return;
  // A bitmap lives in one context at a time: the frame's image is read through its own buffer's
  // context when that is where it is.
  CSTScreenBuffer* buttons = GetHost()->GetSmallButtons();
  if (buttons && buttons->GetBitmap() == bitmap) {
    if (HDC source = buttons->GetDC()) DrawHotSpotFaces(dc, source);
    return;
  }
  // Any other bitmap is drawn through a temporary context. If the bitmap cannot be selected into
  // it, nothing is drawn, and the old object is put back before the context is deleted.
  HDC source = CreateCompatibleDC(dc);
  if (!source) return;
  HGDIOBJ previous = SelectObject(source, bitmap);
  if (previous) {
    DrawHotSpotFaces(dc, source);
    SelectObject(source, previous);
  }
  DeleteDC(source);
}

void CQuorvenCalConverterWnd::DrawHotSpotFaces(HDC dc, HDC source) {
  // Every face is copied at the size of the tools hot spot. In landscape the source is offset by
  // d, which equals the screen scale.
  const int w = m_rcHotSpots[HOTSPOT_TOOLS].Width();
  const int h = m_rcHotSpots[HOTSPOT_TOOLS].Height();
  const int d = g_LandscapeScreen ? g_ScreenScale : 0;
  const int focused = GetFocusedHotSpot();
  for (int i = 0; i < CONVERTER_HOTSPOT_COUNT; ++i) {
    const int row = ConverterFaceRow(m_nMode, i, m_nConstantsMode);
    // A negative row means this hot spot has no face in the current mode, so it is left undrawn.
    if (row < 0) continue;
    int state = CONVERTER_FACE_NORMAL;
    // The focused hot spot shows the pressed face while a press is held and the focused face
    // otherwise. The tools hot spot also shows pressed while its panel is open.
    if (i == focused) state = m_bPressed ? CONVERTER_FACE_PRESSED : CONVERTER_FACE_FOCUSED;
    else if (i == HOTSPOT_TOOLS && g_ToolsPanelOpen) state = CONVERTER_FACE_PRESSED;
    const CRect face = ConverterFaceSource(state, row, w, h, d);
    BitBlt(dc, m_rcHotSpots[i].left, m_rcHotSpots[i].top, w, h, source, face.left, face.top, SRCCOPY);
  }
}

void CQuorvenCalConverterWnd::DrawIcons(HDC dc, HBITMAP bitmap, COLORREF keyColor) {
  // Icons are drawn only in currency mode. Each 32×24 icon, scaled, is cut from the image at x 96
  // or 128 and centred in a box the size of the rates hot spot.
  if (!dc || !bitmap || m_nMode != CONVERTER_MODE_CURRENCY) return;
  const int s = g_ScreenScale;
  const int iconW = 32 * s, iconH = 24 * s;
  const int boxW = m_rcHotSpots[HOTSPOT_RATES].Width();
  const int boxH = m_rcHotSpots[HOTSPOT_RATES].Height();
  const int focused = GetFocusedHotSpot();
  struct Icon {
    int hotSpot;
    int sourceX;
  };
  const Icon icons[] = {{HOTSPOT_RATES, 96 * s}, {HOTSPOT_SELECT, 128 * s}};
  for (const Icon& icon : icons) {
    const CRect& spot = m_rcHotSpots[icon.hotSpot];
    // A held press on the focused icon's hot spot shifts its icon down by 2 pixels times the
    // scale.
    const int down = m_bPressed && focused == icon.hotSpot ? 2 * s : 0;
    // For example, a 40×30 box with a 32×24 icon puts the icon 4 to the right and 3 down from the
    // hot spot's corner.
    const int x = spot.left + (boxW - iconW) / 2;
    const int y = spot.top + (boxH - iconH) / 2 + down;
    TransparentImage(dc, x, y, iconW, iconH, bitmap, icon.sourceX, 0, iconW, iconH, keyColor);
  }
}

void CQuorvenCalConverterWnd::OnPaint() {
  CPaintDC dc(this);
  CSTScreenBuffer* buttons = GetHost()->GetSmallButtons();
  if (buttons && buttons->GetBitmap()) {
    CRect client;
    GetClientRect(&client);
    CSTScreenBuffer canvas;
    // Drawing goes to a canvas filled with the key colour and is then copied to the window in one
    // step. Without the SmallButtons bitmap nothing is drawn.
    canvas.CreateFilled(client.Width(), client.Height(), buttons->GetKeyColor());
    HDC canvasDC = canvas.GetDC();
    if (canvasDC) {
      DrawHotSpots(canvasDC, buttons->GetBitmap());
      if (m_nMode == CONVERTER_MODE_CURRENCY) {
        CString path;
        GetSkinImagePath(&path, L"SmallFontsGeneral");
        CSTScreenBuffer icons;
        // The icons image is loaded on every paint, and they are drawn only when the skin has that
        // image and it loads.
        if (!path.IsEmpty() && icons.LoadPng(path) && icons.GetBitmap())
          DrawIcons(canvasDC, icons.GetBitmap(), icons.GetKeyColor());
      }
      canvas.Draw(dc.GetSafeHdc(), 0, 0);
    }
  }
  // Presses wait for this painting; without a skin image they must not wait for ever.
  if (m_bReleasePending) {
    m_bReleasePending = FALSE;
    m_pPressedHotSpot = nullptr;
  }
}

BOOL CQuorvenCalConverterWnd::OnEraseBkgnd(CDC*) {
  // Returning TRUE skips erasing, since painting covers the page. Any held press or waiting
  // release is dropped here, and the tools face is invalidated so it repaints as normal when the
  // panel is closed.
  m_bPressed = FALSE;
  m_bReleasePending = FALSE;
  if (!g_ToolsPanelOpen) InvalidateRect(&m_rcHotSpots[HOTSPOT_TOOLS], FALSE);
  return TRUE;
}

LRESULT CQuorvenCalConverterWnd::OnSkinChanged(WPARAM, LPARAM) {
  // The border colours are read again, and entry 5 goes to all eleven fields; only fields that
  // have a window are repainted.
  ReadSkinBorderColors();
  CQuorvenCalEdit* fields[] = {&m_editStatus,   &m_editCurrencyFrom, &m_editCurrencyTo,       &m_editCategory,
                               &m_editUnitFrom, &m_editUnitTo,       &m_editGroup,            &m_editConstant,
                               &m_editSubGroup, &m_editSubGroupConstant, &m_editValue};
  for (CQuorvenCalEdit* field : fields) {
    field->SetBorderColor(g_BorderColors[5]);
    if (field->GetSafeHwnd()) field->Invalidate(FALSE);
  }
  return 0;
}
