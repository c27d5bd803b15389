/*
 * Sets up the shared page dialog and the base of its sub-dialogs. OnInitDialog and RecalcLayout
 * both fetch the page rectangle before the layout helpers place the page and grid. RecalcLayout
 * then rewrites the value texts, because whether a text fits depends on the grid's width.
 * Sub-dialogs open from their own template over the page they were given and re-centre when the
 * screen turns.
 */
#include "pages/math/data_page_dlg.h"

#include <algorithm>

#include "common/list_columns.h"
#include "pages/math/data_grid_text.h"
#include "pages/math/list_matrix_dlg_layout.h"

CDataPageDlg::CDataPageDlg(UINT templateId, CWnd* parent)
    : CDialog(templateId, parent), m_Grid(CString(L"Some Text")) {}

BOOL CDataPageDlg::OnInitDialog() {
  m_rcPage = GetDataPageRect();
  CDialog::OnInitDialog();
  PlaceDataPageOnInit(*this, m_Grid, m_rcPage);
  CreateDataPageFont(m_Font);
  m_Grid.SetFont(&m_Font);
  m_Grid.SetExtendedStyle(m_Grid.GetExtendedStyle() | LVS_EX_GRIDLINES);
  return TRUE;
}

void CDataPageDlg::RecalcLayout() {
  m_rcPage = GetDataPageRect();
  // The rectangle is refreshed even before the window exists; placement and texts wait until it
  // does.
  if (!m_hWnd) return;
  PlaceDataPageOnLayout(*this, m_Grid, m_rcPage);
  ShowValueTexts();
}

CString CDataPageDlg::ValueText(double v, int labels) {
  return GridValueText(m_Grid, v, ListColumnTextRoom(m_Grid, labels));
}

void CDataPageDlg::OnPaint() { PaintDataPageFrame(*this); }

void CDataPageDlg::TellFrame(UINT message) {
  if (CWnd* frame = GetParent(); frame && frame->m_hWnd) frame->SendMessage(message, 0, 0);
}

BEGIN_MESSAGE_MAP(CDataPageSubDlg, CDialog)
  ON_MESSAGE(WM_SETTINGCHANGE, OnSettingChangeMessage)
END_MESSAGE_MAP()

BOOL CDataPageSubDlg::CreateOverPage() {
  if (!CDialog::Create(m_nIDHelp, m_pParentWnd)) return FALSE;
  SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  return TRUE;
}

LRESULT CDataPageSubDlg::OnSettingChangeMessage(WPARAM wParam, LPARAM) {
  if (wParam == SPI_SETSIPINFO) return 0;  // the input panel coming and going moves nothing
  if (wParam == SETTINGCHANGE_SCREEN_ROTATED) {
    // The dialog opened in the middle of the screen; it stays there when the screen turns.
    CRect place;
    GetWindowRect(&place);
    // Clamped at 0, so a dialog larger than the screen keeps its top-left corner on screen.
    const int left = std::max(0, (GetSystemMetrics(SM_CXSCREEN) - place.Width()) / 2);
    const int top = std::max(0, (GetSystemMetrics(SM_CYSCREEN) - place.Height()) / 2);
    MoveWindow(left, top, place.Width(), place.Height());
  }
  return Default();
}
