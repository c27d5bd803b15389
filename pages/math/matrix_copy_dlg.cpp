#include "pages/math/matrix_copy_dlg.h"

#include "common/private_messages.h"
#include "pages/math/list_matrix_dlg.h"
#include "pages/math/matrix_new_dlg.h"

BEGIN_MESSAGE_MAP(CCopyToMatrixDlg, CDialog)
  ON_MESSAGE(WM_SETTINGCHANGE, OnSettingChangeMessage)
END_MESSAGE_MAP()

CCopyToMatrixDlg::CCopyToMatrixDlg(CListMatrixDlg* page) : CDialog(IDD_COPY_MATRIX, page), m_pPage(page) {}

BOOL CCopyToMatrixDlg::CreateOverPage() {
  if (!CDialog::Create(IDD_COPY_MATRIX, m_pPage)) return FALSE;
  SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  return TRUE;
}

void CCopyToMatrixDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_COPY_MATRIX_NAME, m_NameList);
  DDX_CBString(dx, IDC_COPY_MATRIX_NAME, m_strName);
}

BOOL CCopyToMatrixDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  FillMatrixNameList(m_NameList, m_pPage ? m_pPage->GetFreeSlots() : std::vector<int>());
  return TRUE;
}

void CCopyToMatrixDlg::OnOK() {
  m_strName.Empty();
  const int row = m_NameList.GetCurSel();
  if (row >= 0) m_NameList.GetLBText(row, m_strName);
  const int slot = SelectedMatrixSlot(m_NameList);
  if (slot >= 0 && m_pPage) m_pPage->CopyMatrixTo(slot);
  OnCancel();
}

void CCopyToMatrixDlg::OnCancel() {
  // The page destroys and deletes this dialog while handling the message: nothing may follow.
  if (m_pPage && m_pPage->m_hWnd) m_pPage->SendMessage(WM_COPY_MATRIX_CLOSED, 0, 0);
}

LRESULT CCopyToMatrixDlg::OnSettingChangeMessage(WPARAM wParam, LPARAM) {
  if (wParam == SPI_SETSIPINFO) return 0;  // the input panel coming and going moves nothing
  return Default();
}
