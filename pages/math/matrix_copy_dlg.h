// "Copy to": the matrix page's modeless dialog that copies the current matrix into a free user
// slot. OK copies (when a name is chosen) and both buttons end it by telling the page
// WM_COPY_MATRIX_CLOSED; the page destroys and deletes it.
#pragma once

#include "pages/math/matrix_new_dlg.h"

constexpr UINT IDD_COPY_MATRIX = 132;
constexpr int IDC_COPY_MATRIX_NAME = 1015;

class CCopyToMatrixDlg : public CMatrixNameDlg {
 public:
  explicit CCopyToMatrixDlg(CListMatrixDlg* page);

 protected:
  void OnOK() override;
};
