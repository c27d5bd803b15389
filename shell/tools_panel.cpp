#include "shell/tools_panel.h"

#include <algorithm>

#include "common/app_environment.h"
#include "common/buffered_paint.h"
#include "common/settings.h"
#include "common/skin_image.h"
#include "platform/gdi/region.h"
#include "shell/about_dialog.h"

BOOL g_ToolsPanelOpen = FALSE;

namespace {

// Icon positions (left, top) on a 240-pixel-wide screen, items 0..11; the About stop follows.
constexpr POINT kItemPositions[TOOLS_ITEM_COUNT] = {
    {20, 10}, {94, 10}, {166, 10}, {20, 60}, {94, 60}, {166, 60},
    {20, 111}, {94, 111}, {166, 111}, {19, 170}, {67, 170}, {168, 170}};
constexpr POINT kSecondStopPosition = {116, 170};
// The mode each grid icon switches to.
constexpr int kItemModes[9] = {0, 1, 9, 6, 10, 14, 2, 7, 8};
constexpr COLORREF kMaskKey = RGB(255, 0, 255);
constexpr int kBottomRow = 3;
// A stylus that slides this far inside the pressed icon's edge has left it (not scaled).
constexpr int kSlideMargin = 4;

}  // namespace

CQuorvenCalToolsWnd::CQuorvenCalToolsWnd()
    : m_nIconWidth(35 * g_ScreenScale), m_nIconHeight(35 * g_ScreenScale), m_nBottomRowHeight(30 * g_ScreenScale) {
  m_rcHighlight.SetRectEmpty();
  for (int i = 0; i < TOOLS_ITEM_COUNT; ++i)
    m_ptItems[i] = CPoint(kItemPositions[i].x * g_ScreenScale, kItemPositions[i].y * g_ScreenScale);
  m_ptSecondStop = CPoint(kSecondStopPosition.x * g_ScreenScale, kSecondStopPosition.y * g_ScreenScale);
}

CQuorvenCalToolsWnd::~CQuorvenCalToolsWnd() {
  if (m_hWnd) DestroyWindow();
}

int CQuorvenCalToolsWnd::ModeOfItem(int item) { return item >= 0 && item < 9 ? kItemModes[item] : -1; }

CRect CQuorvenCalToolsWnd::ItemRect(int item, bool secondStop) const {
  if (item < 0 || item >= TOOLS_ITEM_COUNT) return CRect(0, 0, 0, 0);
  const CPoint at = item == TOOLS_ITEM_ABOUT && secondStop ? m_ptSecondStop : m_ptItems[item];
  const int height = item / 3 == kBottomRow ? m_nBottomRowHeight : m_nIconHeight;
  return CRect(at.x, at.y, at.x + m_nIconWidth, at.y + height);
}

CRect CQuorvenCalToolsWnd::PanelRect() {
  CRect rect(10, 83, 229, 290);
  if (g_LandscapeScreen)
    rect = CRect(51, 5, 270, 212);
  else if (g_SquareScreen)
    rect = CRect(10, 31, 229, 238);
  return CRect(rect.left * g_ScreenScale, rect.top * g_ScreenScale, rect.right * g_ScreenScale,
               rect.bottom * g_ScreenScale);
}

BOOL CQuorvenCalToolsWnd::Toggle(CWnd* frame) {
  if (m_hWnd) {
    SendMessage(WM_CLOSE);
    return TRUE;
  }
  if (g_EnableTransparency) SetTransparency(g_TransparencyLevel);
  if (!Create(nullptr, L"QuorvenCalToolsPanel", WS_CHILD | WS_VISIBLE, PanelRect(), frame, TOOLS_PANEL_ID))
    return FALSE;
  SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  // The panel takes the focus so that its keys pass nothing below it on their way to the frame: a
  // page or dialog under it (the currency table, a data page) would take Back or Return itself.
  m_hwndFocusBefore = ::GetFocus();
  SetFocus();
  return TRUE;
}

int CQuorvenCalToolsWnd::OnCreate(LPCREATESTRUCT cs) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  m_bFirstKey = 1;
  if (!LoadSkinImage(m_image, L"ToolsPanel")) return -1;
  // The pages draw their tools key pressed while the panel is open: they show it so before the
  // panel catches their pixels.
  g_ToolsPanelOpen = TRUE;
  PaintParentNow();
  if (m_nTransparency >= 1 && m_nTransparency <= 99) BlendWithParent();
  if (m_pHost) {
    const int mode = m_pHost->GetCurrentMode();
    for (int item = 0; item < 9; ++item)
      if (kItemModes[item] == mode) {
        m_nSelected = static_cast<BYTE>(item);
        m_bSecondStop = 0;
        m_rcHighlight = ItemRect(item);
        break;
      }
  }
  SetChamferedRegion(5 * g_ScreenScale);
  return 0;
}

void CQuorvenCalToolsWnd::PaintParentNow() {
  if (CWnd* parent = GetParent())
    parent->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void CQuorvenCalToolsWnd::OnScreenTurned() {
  if (!m_hWnd) return;
  MoveWindow(PanelRect(), FALSE);
  CatchTurnedFrame();
}

// The pixels caught at the opening belong to the old shape. The panel steps aside while the frame
// paints its new shape, catches those pixels as an opening would, and comes back.
void CQuorvenCalToolsWnd::CatchTurnedFrame() {
  ShowWindow(SW_HIDE);
  PaintParentNow();
  if (LoadSkinImage(m_image, L"ToolsPanel") && m_nTransparency >= 1 && m_nTransparency <= 99) BlendWithParent();
  SetChamferedRegion(5 * g_ScreenScale);
  SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  Invalidate(FALSE);
}


// The frame's pixels under the panel, caught once, show through the panel's background colour;
// icons and borders stay opaque.
void CQuorvenCalToolsWnd::BlendWithParent() {
  CWnd* parent = GetParent();
  if (!parent) return;
  CRect screen;
  GetWindowRect(&screen);
  const int shift = g_SquareScreen ? 2 * g_ScreenScale : -26 * g_ScreenScale;
  screen.OffsetRect(0, shift);
  CSTScreenBuffer under;
  HDC parentDC = ::GetDC(parent->m_hWnd);
  under.CreateFromDC(parentDC, screen.left, screen.top, screen.right, screen.bottom);
  ::ReleaseDC(parent->m_hWnd, parentDC);
  if (!under.GetPixels()) return;

  const COLORREF panel = ImagePixel(m_image, 8 * g_ScreenScale, 8 * g_ScreenScale);
  const int alpha = m_nTransparency * 255 / 100;
  const int width = std::min(m_image.GetWidth(), under.GetWidth());
  const int height = std::min(m_image.GetHeight(), under.GetHeight());
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if (ImagePixel(m_image, x, y) != panel) continue;
      BYTE* pixel = m_image.PixelAt(x, y);
      const BYTE* copied = under.PixelAt(x, y);
      for (int c = 0; c < 3; ++c) pixel[c] = static_cast<BYTE>((copied[c] * alpha + pixel[c] * (255 - alpha)) >> 8);
    }
}

void CQuorvenCalToolsWnd::SetChamferedRegion(int corner) {
  CRect client;
  GetClientRect(&client);
  const int width = client.Width();
  const int height = client.Height();
  HRGN shape = CreateRectRgn(0, 0, 0, 0);
  auto addRow = [&](int y, int left, int right) {
    HRGN row = CreateRectRgn(left, y, right, y + 1);
    CombineRgn(shape, shape, row, RGN_OR);
    DeleteObject(row);
  };
  for (int y = 0; y <= corner; ++y) addRow(y, corner - y, width - corner + y);
  if (height - corner - 1 > corner + 1) {
    HRGN middle = CreateRectRgn(0, corner + 1, width, height - corner - 1);
    CombineRgn(shape, shape, middle, RGN_OR);
    DeleteObject(middle);
  }
  for (int j = 0; j <= corner; ++j) addRow(height - corner - 1 + j, j, width - j);
  SetWindowRgn(shape, TRUE);  // the window owns the region from here on
}

void CQuorvenCalToolsWnd::OnDestroy() {
  // The focus goes back where it was, unless an item chosen moved it (a new mode, a dialog) or
  // the window that had it went meanwhile.
  const HWND focus = ::GetFocus();
  if ((focus == m_hWnd || !focus) && m_hwndFocusBefore && ::IsWindow(m_hwndFocusBefore)) ::SetFocus(m_hwndFocusBefore);
  m_hwndFocusBefore = nullptr;
  m_image.Destroy();
  g_ToolsPanelOpen = FALSE;
  m_nTransparency = 0;
  m_bPressed = FALSE;
  CWnd::OnDestroy();
}

BOOL CQuorvenCalToolsWnd::OnEraseBkgnd(CDC*) { return TRUE; }

void CQuorvenCalToolsWnd::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  PaintBufferedHdc(dc.m_hDC, client, [&](HDC memory) {
    if (m_image.GetBitmap()) BitBlt(memory, 0, 0, client.Width(), client.Height(), m_image.GetDC(), 0, 0, SRCCOPY);
    DrawHighlight(memory);
  });
}

// The mask's ring around the selected icon; the bottom row's shorter icons take the ring's top
// and bottom halves so it keeps its corners.
void CQuorvenCalToolsWnd::DrawHighlight(HDC hdc) {
  const CRect& r = m_rcHighlight;
  if (r.Width() < 1 || r.Height() < 1) return;
  CSTScreenBuffer mask;
  if (!LoadSkinImage(mask, L"ToolsPanelMask")) return;
  HDC source = mask.GetDC();
  const int h = r.Height();
  if (h >= m_nIconHeight) {
    TransparentImage(hdc, r.left, r.top, r.Width(), h, source, 0, 0, r.Width(), h, kMaskKey);
  } else {
    TransparentImage(hdc, r.left, r.top, r.Width(), h / 2, source, 0, 0, r.Width(), h / 2, kMaskKey);
    TransparentImage(hdc, r.left, r.top + h / 2, r.Width(), h / 2, source, 0, m_nIconHeight - h / 2, r.Width(),
                     h / 2, kMaskKey);
  }
}

void CQuorvenCalToolsWnd::Select(int item, bool secondStop) {
  if (m_hWnd && !m_rcHighlight.IsRectEmpty()) InvalidateRect(&m_rcHighlight, FALSE);
  m_nSelected = static_cast<BYTE>(item);
  m_bSecondStop = secondStop ? 1 : 0;
  m_rcHighlight = ItemRect(item, secondStop);
  if (m_hWnd) InvalidateRect(&m_rcHighlight, FALSE);
}

// ---- Stylus ----------------------------------------------------------------------------------

void CQuorvenCalToolsWnd::OnLButtonDown(UINT, CPoint point) {
  for (int item = 0; item < TOOLS_ITEM_COUNT; ++item) {
    // The stylus picks what is drawn under it: item 10's icon (About) sits at its second stop;
    // the first stop, reached by the keys only, shows nothing to tap.
    const bool aboutStop = item == TOOLS_ITEM_ABOUT;
    if (!ItemRect(item, aboutStop).PtInRect(point)) continue;
    Select(item, aboutStop);
    // Only a press on an icon can act: a stray tap on the panel's background must not run
    // whatever was selected before (which may be "end the program").
    m_bPressed = TRUE;
    SetCapture();
    return;
  }
}

void CQuorvenCalToolsWnd::OnMouseMove(UINT, CPoint point) {
  if (!m_bPressed) return;
  CRect inner = m_rcHighlight;
  inner.DeflateRect(kSlideMargin, kSlideMargin);
  if (inner.PtInRect(point)) return;
  m_bPressed = FALSE;
  ReleaseCapture();
  Execute();
}

void CQuorvenCalToolsWnd::OnLButtonUp(UINT, CPoint) {
  if (!m_bPressed) return;
  m_bPressed = FALSE;
  ReleaseCapture();
  Execute();
}

// ---- Keys ------------------------------------------------------------------------------------

void CQuorvenCalToolsWnd::OnKeyDown(UINT key, UINT, UINT) {
  const bool shortcutFired = m_pHost && m_pHost->IsShortcutFired();
  m_bArmed = shortcutFired && m_bFirstKey ? 0 : 1;
  if (key == VK_UP || key == VK_DOWN || key == VK_LEFT || key == VK_RIGHT) MoveSelection(key);
}

// Up and Down wrap through the four rows, Left and Right through the columns; the bottom row is
// walked as item 9, item 10, item 10's About stop, item 11.
void CQuorvenCalToolsWnd::MoveSelection(UINT key) {
  // With nothing selected yet the walk starts from the first icon.
  const int current = m_nSelected < TOOLS_ITEM_COUNT ? m_nSelected : 0;
  int row = current / 3;
  int column = current - 3 * row;
  bool secondStop = m_bSecondStop != 0;
  switch (key) {
    case VK_UP:
      row = row == 0 ? kBottomRow : row - 1;
      secondStop = false;
      break;
    case VK_DOWN:
      row = row == kBottomRow ? 0 : row + 1;
      secondStop = false;
      break;
    case VK_LEFT:
      if (row == kBottomRow && column == 1 && secondStop) {
        secondStop = false;
      } else if (row == kBottomRow && column == 2) {
        column = 1;
        secondStop = true;
      } else {
        column = column == 0 ? 2 : column - 1;
        secondStop = false;
      }
      break;
    case VK_RIGHT:
      if (row == kBottomRow && column == 1 && !secondStop) {
        secondStop = true;
      } else if (row == kBottomRow && column == 0) {
        column = 1;
        secondStop = false;
      } else {
        column = column == 2 ? 0 : column + 1;
        secondStop = false;
      }
      break;
  }
  const int item = 3 * row + column;
  Select(item, secondStop && item == TOOLS_ITEM_ABOUT);
}

void CQuorvenCalToolsWnd::OnKeyUp(UINT key, UINT, UINT) {
  if (m_pHost && m_pHost->IsShortcutFired() && m_bFirstKey) {
    // The key that opened the panel through a hold shortcut: its release is not a choice.
    m_bFirstKey = 0;
    return;
  }
  const bool armed = m_bArmed != 0;
  m_bArmed = 0;
  if (key >= '1' && key <= '9') {
    Select(static_cast<int>(key - '1'), false);
    if (armed) Execute();
  } else if (key == VK_RETURN) {
    if (armed) Execute();
  } else if (key == VK_ESCAPE) {
    if (m_pHost) m_pHost->ReleaseToolsKey();
    Close();
  } else if (key == '0') {
    Select(TOOLS_ITEM_ABOUT, true);
    Execute();
  } else if (key == VK_F8) {
    Select(TOOLS_ITEM_PREFERENCES, false);
    Execute();
  } else if (key == VK_F9) {
    Select(TOOLS_ITEM_END, false);
    Execute();
  }
}

// ---- Acting ----------------------------------------------------------------------------------

void CQuorvenCalToolsWnd::Close() {
  if (m_hWnd) SendMessage(WM_CLOSE);
}

void CQuorvenCalToolsWnd::Execute() {
  if (!m_pHost || m_nSelected >= TOOLS_ITEM_COUNT) return;
  const int item = m_nSelected;
  const bool aboutStop = item == TOOLS_ITEM_ABOUT && m_bSecondStop;
  if (item == TOOLS_ITEM_ABOUT && !aboutStop) return;  // the idle stop leaves everything as it is

  m_pHost->ReleaseToolsKey();
  if (item < 9) m_pHost->SetMode(kItemModes[item]);
  CWnd* frame = GetParent();
  Close();
  if (item == TOOLS_ITEM_END) {
    if (frame && ::IsWindow(frame->m_hWnd)) frame->SendMessage(WM_CLOSE);
  } else if (aboutStop) {
    CQuorvenCalAboutDlg about(nullptr);
    about.DoModal();
  } else if (item == TOOLS_ITEM_PREFERENCES) {
    m_pHost->RunPreferences();
  }
}
