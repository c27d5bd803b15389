// "New Data": the statistics page's modeless dialog that asks for a new number of values. It shows
// the current count, keeps a typed number within 0..512 and ends by telling the page
// WM_CHILD_DIALOG_CLOSED with lParam 1 (OK) or 2 (Cancel); the page reads m_nSize, then destroys
// and deletes it.
#pragma once

#include "pages/math/data_page_dlg.h"
#include "platform/mfc/afxcmn.h"

constexpr UINT IDD_STATISTIC_SIZE = 156;
constexpr int IDC_STATISTIC_SIZE = 1061;

constexpr LPARAM kStatisticSizeAccepted = 1;
constexpr LPARAM kStatisticSizeCancelled = 2;

// The field's integer value as typed: an optional "-" and the leading digits; 0 without digits.
// Values beyond the int range are held at its ends.
int ReadStatisticSizeField(const CString& text);

class CQuorvenCalStatisticDataSizeDlg : public CDataPageSubDlg {
 public:
  explicit CQuorvenCalStatisticDataSizeDlg(CWnd* page);

  int m_nSize = 0;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnSizeChange();

  DECLARE_MESSAGE_MAP()

 private:
  // The page destroys and deletes this dialog while handling the message: nothing may follow.
  void Finish(LPARAM how);

  CWnd* m_pPage;
  BOOL m_bWriting = FALSE;  // the dialog itself is writing the field
};
