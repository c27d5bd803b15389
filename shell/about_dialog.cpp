#include "shell/about_dialog.h"

#include "common/app_environment.h"
#include "common/buffered_paint.h"
#include "common/screen_buffer.h"
#include "common/skin_image.h"
#include "pages/finance/page_dialog_placement.h"
#include "platform/res/resources.h"
#include "platform/shell/shell.h"

// The formula view runs the mimeTeX program (shell/formula_renderer.h).
const wchar_t* const kFormulaRendererCredit =
    L"Formulas are typeset by mimeTeX, (C) 2002-2017 John Forkosh Associates, Inc., under the GNU GPL.";

namespace {

constexpr DWORD kCommandBarStyle = 0x50002800;
constexpr int kCloseImageNormal = 190;
constexpr int kCloseImageVga = 191;
// A stylus that slides this far inside the close button's edge has left it (not scaled).
constexpr int kSlideMargin = 4;

void Fill(HDC hdc, const CRect& rect, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(hdc, &rect, brush);
  DeleteObject(brush);
}

}  // namespace

BEGIN_MESSAGE_MAP(CQuorvenCalAboutDlg, CDialog)
  ON_COMMAND(ID_ABOUT_CLOSE, OnCloseCommand)
END_MESSAGE_MAP()

CQuorvenCalAboutDlg::CQuorvenCalAboutDlg(CWnd* parent) : CDialog(IDD_ABOUT_PORTRAIT, parent) {
  m_rcClose.SetRectEmpty();
}

BOOL CQuorvenCalAboutDlg::OnInitDialog() {
  m_bInitialising = TRUE;
  CDialog::OnInitDialog();
  if (g_LandscapeScreen || g_SquareScreen) LayoutForScreen();
  SHINITDLGINFO info{SHIDIM_FLAGS, m_hWnd, SHIDIF_FULLSCREENNOMENUBAR};
  SHInitDialog(&info);
  FullScreen();
  SetTimer(TIMER_ABOUT_CREDITS, ABOUT_TIMER_MS, nullptr);
  m_bInitialising = FALSE;
  // The web site has room only in the portrait layout; elsewhere it would cover the credit box.
  if (CWnd* site = GetDlgItem(IDC_ABOUT_WEB_SITE))
    site->ShowWindow(!g_LandscapeScreen && !g_SquareScreen ? SW_SHOW : SW_HIDE);
  if (!m_wndCommandBar.Create(this, kCommandBarStyle, AFX_IDW_COMMAND_BAR)) return FALSE;
  m_wndCommandBar.InsertMenuBar(IDR_ABOUT_MENU);
  // Activation and rotation hide the menu bar; it is shown again on every tick.
  SetTimer(TIMER_SHOW_MENU_BAR, ABOUT_TIMER_MS, nullptr);
  return TRUE;
}

void CQuorvenCalAboutDlg::FullScreen() {
  // Square screens place it without repainting: the paint that follows the re-layout covers it.
  PlacePageDialogFullScreen(*this, !g_SquareScreen);
}

void CQuorvenCalAboutDlg::LayoutForScreen() {
  // The icon is hidden while the controls move and comes back with the credit line.
  if (CWnd* icon = GetDlgItem(IDC_ABOUT_ICON)) icon->ShowWindow(SW_HIDE);
  SetTimer(TIMER_ABOUT_CREDITS, ABOUT_TIMER_MS, nullptr);
  const UINT layout = g_SquareScreen ? IDD_ABOUT_SQUARE : g_LandscapeScreen ? IDD_ABOUT_LANDSCAPE : IDD_ABOUT_PORTRAIT;
  DRA::RelayoutDialog(AfxGetResourceHandle(), m_hWnd, MAKEINTRESOURCE(layout));
  if (CWnd* site = GetDlgItem(IDC_ABOUT_WEB_SITE))
    site->ShowWindow(!g_LandscapeScreen && !g_SquareScreen ? SW_SHOW : SW_HIDE);
  m_rcClose.SetRectEmpty();
  m_bClosePressed = FALSE;
  Invalidate(FALSE);
}

void CQuorvenCalAboutDlg::OnTimer(UINT_PTR id) {
  if (id == TIMER_ABOUT_CREDITS) {
    KillTimer(TIMER_ABOUT_CREDITS);
    if (GetDlgItem(IDC_ABOUT_CREDITS)) SetDlgItemText(IDC_ABOUT_CREDITS, kFormulaRendererCredit);
    if (CWnd* icon = GetDlgItem(IDC_ABOUT_ICON)) icon->ShowWindow(SW_SHOW);
  } else if (id == TIMER_SHOW_MENU_BAR) {
    if (m_wndCommandBar.m_hWnd) m_wndCommandBar.ShowWindow(SW_SHOW);
  } else {
    CDialog::OnTimer(id);
  }
}

void CQuorvenCalAboutDlg::OnActivate(UINT state, CWnd* other, BOOL minimized) {
  CDialog::OnActivate(state, other, minimized);
  if (state == WA_ACTIVE && !m_bInitialising) FullScreen();
}

LRESULT CQuorvenCalAboutDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETTINGCHANGE) {
    if (wParam == SPI_SETSIPINFO) return 0;
    if (wParam == SETTINGCHANGE_SCREEN_ROTATED) {
      FullScreen();
      LayoutForScreen();
    }
  }
  return CDialog::WindowProc(message, wParam, lParam);
}

void CQuorvenCalAboutDlg::OnCloseCommand() {
  KillTimer(TIMER_SHOW_MENU_BAR);
  EndDialog(IDOK);
}

// ---- Painting --------------------------------------------------------------------------------

BOOL CQuorvenCalAboutDlg::OnEraseBkgnd(CDC*) { return TRUE; }

void CQuorvenCalAboutDlg::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  PaintBufferedHdc(dc.m_hDC, client, [&](HDC memory) {
    DrawBackground(memory, client);
    DrawLogo(memory);
    if (g_SquareScreen) DrawCloseButton(memory);
  });
}

void CQuorvenCalAboutDlg::DrawBackground(HDC hdc, const CRect& client) {
  CRect rect = client;
  Fill(hdc, rect, g_BorderColors[0]);
  rect.DeflateRect(g_ScreenScale, g_ScreenScale);
  Fill(hdc, rect, g_BorderColors[1]);
  rect.DeflateRect(g_ScreenScale, g_ScreenScale);
  Fill(hdc, rect, RGB(255, 255, 255));
}

void CQuorvenCalAboutDlg::DrawLogo(HDC hdc) {
  CSTScreenBuffer logo;
  if (!LoadSkinImage(logo, L"Logo")) return;
  logo.Draw(hdc, 0, 0);
  // The banner runs the whole width of a wider screen: its last column is drawn out to the edge.
  CRect client;
  GetClientRect(&client);
  const int width = logo.GetWidth(), height = logo.GetHeight();
  if (client.right > width && width > 0)
    StretchBlt(hdc, width, 0, client.right - width, height, logo.GetDC(), width - 1, 0, 1, height, SRCCOPY);
}

// The close image holds the normal look in its left half and the pressed look in its right half.
void CQuorvenCalAboutDlg::DrawCloseButton(HDC hdc) {
  CSTScreenBuffer image;
  image.LoadPngResource(AfxGetResourceHandle(), g_VgaScreen ? kCloseImageVga : kCloseImageNormal);
  if (!image.GetBitmap()) return;
  const int half = image.GetWidth() / 2;
  const int h = image.GetHeight();
  const int right = 240 * g_ScreenScale;
  m_rcClose = CRect(right - half, 0, right, h);
  const COLORREF key = image.GetKeyColor();  // the first stored pixel
  TransparentImage(hdc, m_rcClose.left, 0, half, h, image.GetDC(), m_bClosePressed ? half : 0, 0, half, h, key);
}

// ---- Close button ----------------------------------------------------------------------------

void CQuorvenCalAboutDlg::OnLButtonDown(UINT flags, CPoint point) {
  m_bClosePressed = FALSE;
  if (g_SquareScreen && m_rcClose.PtInRect(point)) {
    m_bClosePressed = TRUE;
    SetCapture();
    InvalidateRect(&m_rcClose, FALSE);
  }
  CDialog::OnLButtonDown(flags, point);
}

void CQuorvenCalAboutDlg::OnLButtonUp(UINT flags, CPoint point) {
  if (m_bClosePressed && m_rcClose.PtInRect(point)) {
    m_bClosePressed = FALSE;
    ReleaseCapture();
    InvalidateRect(&m_rcClose, FALSE);
    KillTimer(TIMER_SHOW_MENU_BAR);
    EndDialog(IDOK);
  } else if (m_bClosePressed) {
    m_bClosePressed = FALSE;
    ReleaseCapture();
    InvalidateRect(&m_rcClose, FALSE);
  }
  CDialog::OnLButtonUp(flags, point);
}

void CQuorvenCalAboutDlg::OnMouseMove(UINT flags, CPoint point) {
  if (m_bClosePressed) {
    CRect inner = m_rcClose;
    inner.DeflateRect(kSlideMargin, kSlideMargin);
    if (!inner.PtInRect(point)) {
      OnLButtonUp(flags, m_rcClose.CenterPoint());
      return;
    }
  }
  CDialog::OnMouseMove(flags, point);
}
