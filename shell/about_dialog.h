// The About dialog: product name, version, legal notice, web site, the application icon and the
// formula renderer's credit line over a framed white page with the skin's logo. It fills the
// screen below the status strip in every screen shape, follows rotation, and closes from its menu
// bar's "Close" command or, on square screens (no room for the menu bar's use), from a close
// button drawn in its top-right corner.
#pragma once

#include "platform/mfc/afxwin.h"
#include "platform/mfc/command_bar.h"
#include "platform/mfc/dialog.h"

constexpr UINT IDD_ABOUT_PORTRAIT = 158;
constexpr UINT IDD_ABOUT_LANDSCAPE = 184;
constexpr UINT IDD_ABOUT_SQUARE = 192;
constexpr UINT IDR_ABOUT_MENU = 206;
constexpr UINT ID_ABOUT_CLOSE = 32790;
constexpr int IDC_ABOUT_CREDITS = 1061;
constexpr int IDC_ABOUT_GROUP = 1079;
constexpr int IDC_ABOUT_WEB_SITE = 1084;
constexpr int IDC_ABOUT_ICON = 1085;
constexpr UINT_PTR TIMER_ABOUT_CREDITS = 2435;
constexpr UINT_PTR TIMER_SHOW_MENU_BAR = 1331;
constexpr UINT ABOUT_TIMER_MS = 100;

// The line that credits the formula renderer, shown in the dialog's read-only box.
extern const wchar_t* const kFormulaRendererCredit;

class CQuorvenCalAboutDlg : public CDialog {
 public:
  explicit CQuorvenCalAboutDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // The square-screen close button as last laid out (empty elsewhere), for the owner and tests.
  CRect GetCloseRect() const { return m_rcClose; }
  BOOL IsClosePressed() const { return m_bClosePressed; }
  CCommandBar& GetCommandBar() { return m_wndCommandBar; }

 protected:
  void DoDataExchange(CDataExchange*) override {}
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  void OnTimer(UINT_PTR id) override;
  void OnActivate(UINT state, CWnd* other, BOOL minimized) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnCloseCommand();

  // Covers the screen below the status strip (the whole square screen) and hides the menu bar.
  void FullScreen();
  // Re-lays the controls from the template of the current screen shape.
  void LayoutForScreen();
  void DrawBackground(HDC hdc, const CRect& client);
  void DrawLogo(HDC hdc);
  void DrawCloseButton(HDC hdc);

  DECLARE_MESSAGE_MAP()

 private:
  BOOL m_bInitialising = FALSE;
  CCommandBar m_wndCommandBar;
  CRect m_rcClose;
  BOOL m_bClosePressed = FALSE;
};
