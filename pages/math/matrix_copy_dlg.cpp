/*
 * OK copies the current matrix into the chosen slot, if one is chosen, then calls Finish, after
 * which this dialog may already be deleted.
 */
#include "pages/math/matrix_copy_dlg.h"

#include "common/private_messages.h"
#include "pages/math/list_matrix_dlg.h"

CCopyToMatrixDlg::CCopyToMatrixDlg(CListMatrixDlg* page)
    : CMatrixNameDlg(IDD_COPY_MATRIX, IDC_COPY_MATRIX_NAME, WM_COPY_MATRIX_CLOSED, page) {}

void CCopyToMatrixDlg::OnOK() {
  const int slot = TakeChosenSlot();
  if (slot >= 0 && m_pPage) m_pPage->CopyMatrixTo(slot);
  Finish();
}
