// "Copy to": the matrix page's modeless dialog that copies the current matrix into a free user
// slot. OK copies (when a name is chosen) and both buttons end it by telling the page
// WM_COPY_MATRIX_CLOSED; the page destroys and deletes it.
#pragma once

#include "platform/mfc/afxcmn.h"

class CListMatrixDlg;

constexpr UINT IDD_COPY_MATRIX = 132;
constexpr int IDC_COPY_MATRIX_NAME = 1015;

class CCopyToMatrixDlg : public CDialog {
 public:
  explicit CCopyToMatrixDlg(CListMatrixDlg* page);

  // Creates the dialog modeless over the page, raises and shows it where its template puts it.
  BOOL CreateOverPage();

  CString m_strName;
  CComboBox m_NameList;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnCancel() override;
  LRESULT OnSettingChangeMessage(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  CListMatrixDlg* m_pPage;
};
