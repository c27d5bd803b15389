// The macro page's three buttons and its painting (see macro_wnd.h).
#include <cstring>

#include "common/app_environment.h"
#include "common/buffered_paint.h"
#include "common/private_messages.h"
#include "common/quorven_list_box.h"
#include "common/screen_buffer.h"
#include "common/settings.h"
#include "shell/macro_store.h"
#include "shell/macro_wnd.h"
#include "shell/tools_panel.h"

namespace {

// SmallButtons faces of the three buttons.
constexpr int FACE_EDIT = 1;
// FACE_* are rows of the SmallButtons image, each 28*s high. GLYPH_* are columns of the
// SmallFontsGeneral image, each 32*s wide.
constexpr int FACE_LIST = 2;
constexpr int FACE_TOOLS = 3;
// SmallFontsGeneral glyphs.
constexpr int GLYPH_EDIT = 0;
constexpr int GLYPH_EDITING = 1;
constexpr int GLYPH_LIST = 2;

// Makes a bold Tahoma font of the given height. The struct is zeroed, so copying at most
// LF_FACESIZE-1 characters keeps the name terminated. The caller deletes the font.
HFONT MakeLabelFont(int height) {
  LOGFONT logfont = {};
  logfont.lfHeight = height;
  logfont.lfWeight = FW_BOLD;
  std::wcsncpy(logfont.lfFaceName, L"Tahoma", LF_FACESIZE - 1);
  return CreateFontIndirect(&logfont);
}

}  // namespace

// Three buttons 39*s wide sit side by side at the top, 27*s high in landscape and 28*s otherwise.
// With s=2 they span 0 to 78, 78 to 156 and 156 to 234.
void CQuorvenCalMacroWnd::SetButtonRects() {
  const int s = g_ScreenScale;
  const int w = 39 * s;
  const int h = (g_LandscapeScreen ? 27 : 28) * s;
  m_rcToolsButton.SetRect(0, 0, w, h);
  m_rcEditButton.SetRect(w, 0, 2 * w, h);
  m_rcListButton.SetRect(2 * w, 0, 3 * w, h);
}

void CQuorvenCalMacroWnd::OnPaint() {
  IMacroPageHost* host = Host();
  CSTScreenBuffer* buttons = host != nullptr ? host->GetSmallButtons() : nullptr;
  if (buttons == nullptr || buttons->GetBitmap() == nullptr) {
    { CPaintDC dc(this); }  // nothing to draw with; the paint is still answered
    m_bButtonUp = FALSE;    // and the release it waited for is done
    m_pPressedButton = nullptr;
    return;
  }
  const int s = g_ScreenScale;
  const COLORREF key = buttons->GetKeyColor();
  PaintBuffered(this, [&](CDC* dc) {
    const HDC hdc = dc->GetSafeHdc();
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(&client, key);

    // Labels beside the boxes.
    const int w = m_rcToolsButton.Width();
    const int h = m_rcToolsButton.Height();
    const HFONT font = MakeLabelFont(16 * s);
    const HGDIOBJ oldFont = SelectObject(hdc, font);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, 0xFFFFFF);
    // "Name" is drawn in the second row band, left of the title box at 2w. In landscape "Formula"
    // moves to 4w+w/3 to 6w, just left of the formula box at 234*s = 6w.
    RECT nameRect = {w / 3, h, 2 * w, 2 * h};
    RECT formulaRect = {w / 3, 2 * h, 2 * w, 3 * h};
    if (g_LandscapeScreen) formulaRect = {w / 3 + 4 * w, h, 6 * w, 2 * h};
    DrawText(hdc, L"Name", -1, &nameRect, DT_VCENTER | DT_SINGLELINE);
    DrawText(hdc, L"Formula", -1, &formulaRect, DT_VCENTER | DT_SINGLELINE);
    SelectObject(hdc, oldFont);
    DeleteObject(font);

    // Button faces: column 0 normal, column 1 pressed.
    const HDC source = buttons->GetDC();
    // In landscape the faces are read one scaled pixel lower in the image.
    const int faceTop = g_LandscapeScreen ? s : 0;
    auto face = [&](const CRect& r, int row, bool pressed) {
      if (source == nullptr) return;
      // The source x is 0 for the normal face and 39*s for the pressed one; y is row*28*s plus
      // that offset.
      BitBlt(hdc, r.left, r.top, r.Width(), r.Height(), source, pressed ? 39 * s : 0, 28 * s * row + faceTop, SRCCOPY);
    };
    // The tools face follows g_ToolsPanelOpen rather than the press, so it stays down while the
    // panel is open.
    face(m_rcToolsButton, FACE_TOOLS, g_ToolsPanelOpen != FALSE);
    face(m_rcEditButton, FACE_EDIT, m_bButtonDown && m_pPressedButton == &m_rcEditButton);
    face(m_rcListButton, FACE_LIST, m_bButtonDown && m_pPressedButton == &m_rcListButton);

    // Glyphs, looked up at each painting; none when the skin has no such image.
    CString glyphPath;
    // The glyph image is loaded from its file at every paint.
    GetSkinImagePath(&glyphPath, L"SmallFontsGeneral");
    CSTScreenBuffer glyphs;
    if (!glyphPath.IsEmpty() && glyphs.LoadPng(glyphPath) && glyphs.GetDC() != nullptr) {
      const int gw = 32 * s;
      const int gh = 24 * s;
      auto glyph = [&](const CRect& r, int index) {
        const bool pressed = m_bButtonDown && m_pPressedButton == &r;
        // Both glyphs are centred using the edit button's size, and a pressed one is drawn 2*s
        // lower.
        const int x = r.left + (m_rcEditButton.Width() - gw) / 2;
        const int y = r.top + (m_rcEditButton.Height() - gh) / 2 + (pressed ? 2 * s : 0);
        TransparentImage(hdc, x, y, gw, gh, glyphs.GetDC(), gw * index, 0, gw, gh, glyphs.GetKeyColor());
      };
      glyph(m_rcEditButton, g_MacroEditing ? GLYPH_EDITING : GLYPH_EDIT);
      glyph(m_rcListButton, GLYPH_LIST);
    }
  });
  // A release waits for this paint to draw the button raised; after it, nothing counts as pressed.
  if (m_bButtonUp) {
    m_bButtonUp = FALSE;
    m_pPressedButton = nullptr;
  }
}

BOOL CQuorvenCalMacroWnd::OnEraseBkgnd(CDC* /*dc*/) {
  // An erase drops any press state. While the panel is closed the tools button is repainted, and
  // TRUE skips erasing because OnPaint fills the whole client area.
  m_bButtonDown = FALSE;
  m_bButtonUp = FALSE;
  if (!g_ToolsPanelOpen) InvalidateRect(&m_rcToolsButton, FALSE);
  return TRUE;
}

void CQuorvenCalMacroWnd::OnLButtonDown(UINT /*flags*/, CPoint point) {
  // Presses are ignored until the paint that follows a release has run.
  if (m_bButtonUp) return;
  if (m_rcToolsButton.PtInRect(point)) {
    m_bButtonDown = TRUE;
    m_pPressedButton = &m_rcToolsButton;
    // The flag is flipped at once, so the face shows the panel's next state; ReleaseAt flips it
    // back.
    g_ToolsPanelOpen = !g_ToolsPanelOpen;  // drawn pressed at once
  } else if (m_rcEditButton.PtInRect(point)) {
    m_bButtonDown = TRUE;
    m_pPressedButton = &m_rcEditButton;
  } else if (m_rcListButton.PtInRect(point) && !g_MacroEditing) {
    m_bButtonDown = TRUE;
    m_pPressedButton = &m_rcListButton;
  } else {
    return;
  }
  // Capture makes a release outside the button still reach ReleaseAt.
  SetCapture();
  InvalidateRect(m_pPressedButton, FALSE);
}

void CQuorvenCalMacroWnd::ReleaseAt(CPoint point) {
  if (!m_bButtonDown || m_pPressedButton == nullptr) return;
  const CRect* pressed = m_pPressedButton;
  // Marks the release so the next paint clears the pressed button.
  m_bButtonUp = TRUE;
  m_bButtonDown = FALSE;
  if (GetCapture() == this) ReleaseCapture();
  IMacroPageHost* host = Host();
  // Only a release over the pressed button runs its action.
  const bool onPressed = pressed->PtInRect(point) != FALSE;
  InvalidateRect(pressed, FALSE);
  if (pressed == &m_rcToolsButton) {
    // The press only showed the panel's next state; the panel itself sets it when it opens or
    // closes, so a toggle that does not happen leaves the true state.
    g_ToolsPanelOpen = !g_ToolsPanelOpen;
    if (onPressed && host != nullptr) host->ToggleToolsPanel();
  } else if (onPressed && pressed == &m_rcEditButton) {
    ToggleEditing();
  } else if (onPressed && pressed == &m_rcListButton && !g_MacroEditing && host != nullptr) {
    CQuorvenListBox* list = host->GetPopupList();
    // The list button toggles: it opens the list when none is open. Otherwise it closes the list
    // through the frame's message, or directly through the host when there is no frame window.
    if (list == nullptr || list->GetSafeHwnd() == nullptr) {
      OpenMacroList();
    } else if (CWnd* frame = host->GetFrameWnd(); frame != nullptr && frame->GetSafeHwnd() != nullptr) {
      frame->SendMessage(WM_CLOSE_POPUP_LIST, 0, 0);
    } else {
      host->ClosePopupList();
    }
  }
  // The click sounds even when the release falls outside the button.
  if (g_EnableSound) PlayClickSound();
}

void CQuorvenCalMacroWnd::OnLButtonUp(UINT /*flags*/, CPoint point) { ReleaseAt(point); }

void CQuorvenCalMacroWnd::OnMouseMove(UINT /*flags*/, CPoint point) {
  if (!m_bButtonDown || m_pPressedButton == nullptr) return;
  CRect inner = *m_pPressedButton;
  inner.DeflateRect(4, 4);
  // Leaving an area 4 pixels inside the button releases it at its centre, which counts as a
  // release on the button, so its action runs.
  if (!inner.PtInRect(point)) ReleaseAt(m_pPressedButton->CenterPoint());
}

// Routes the two private messages to their handlers; everything else goes to CWnd.
LRESULT CQuorvenCalMacroWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_EDITBOX_CLICKED:
      return OnEditBoxClicked(wParam, lParam);
    case WM_SKIN_CHANGED:
      return OnSkinChanged(wParam, lParam);
    default:
      return CWnd::WindowProc(message, wParam, lParam);
  }
}
