/*
 * Reads the number typed into the statistics page's size dialog and holds it to the range
 * ClampStatisticSize allows. The field is rewritten as the user types, and OK stores the final
 * value in m_nSize. Both OK and Cancel end with a single message to the page through Finish.
 * m_bWriting marks the dialog's own writes, so the change handler ignores the edit notices they
 * cause.
 */
#include "pages/math/statistic_data_size_dlg.h"

#include <climits>

#include "common/private_messages.h"
#include "pages/math/statistic_data_list.h"

// Skips leading blanks and accepts a '+' as well as a '-'. It stops at the first non-digit, so
// "12ab" reads as 12 and "" reads as 0.
int ReadStatisticSizeField(const CString& text) {
  int i = 0;
  while (i < text.GetLength() && (text[i] == L' ' || text[i] == L'\t')) ++i;
  bool negative = false;
  if (i < text.GetLength() && (text[i] == L'-' || text[i] == L'+')) negative = text[i++] == L'-';
  long long value = 0;
  for (; i < text.GetLength() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
    value = value * 10 + (text[i] - L'0');
    // Capping at INT_MAX + 1 keeps the long long from overflowing on long digit runs. After
    // negation that cap is exactly INT_MIN, so "-99999999999" gives INT_MIN.
    if (value > INT_MAX) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

BEGIN_MESSAGE_MAP(CQuorvenCalStatisticDataSizeDlg, CDataPageSubDlg)
  ON_EN_CHANGE(IDC_STATISTIC_SIZE, OnSizeChange)
END_MESSAGE_MAP()

CQuorvenCalStatisticDataSizeDlg::CQuorvenCalStatisticDataSizeDlg(CWnd* page)
    : CDataPageSubDlg(IDD_STATISTIC_SIZE, page), m_pPage(page) {}

BOOL CQuorvenCalStatisticDataSizeDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CString text;
  text.Format(L"%d", m_nSize);
  m_bWriting = TRUE;
  SetDlgItemText(IDC_STATISTIC_SIZE, text);
  m_bWriting = FALSE;
  return TRUE;
}

void CQuorvenCalStatisticDataSizeDlg::OnSizeChange() {
  // Without this guard, the SetDlgItemText below would re-enter this handler for its own text.
  if (m_bWriting) return;
  CString typed;
  GetDlgItemText(IDC_STATISTIC_SIZE, typed);
  const int value = ReadStatisticSizeField(typed);
  const int clamped = ClampStatisticSize(value);
  // A value already in range keeps its typed text, so "007" is not rewritten to "7".
  if (clamped == value) return;
  CString text;
  text.Format(L"%d", clamped);
  m_bWriting = TRUE;
  SetDlgItemText(IDC_STATISTIC_SIZE, text);
  // Setting both ends of the selection to the text length puts the caret after the rewritten
  // number.
  SendDlgItemMessage(IDC_STATISTIC_SIZE, EM_SETSEL, static_cast<WPARAM>(text.GetLength()), text.GetLength());
  m_bWriting = FALSE;
}

void CQuorvenCalStatisticDataSizeDlg::OnOK() {
  CString typed;
  GetDlgItemText(IDC_STATISTIC_SIZE, typed);
  m_nSize = ClampStatisticSize(ReadStatisticSizeField(typed));
  Finish(kStatisticSizeAccepted);
}

void CQuorvenCalStatisticDataSizeDlg::OnCancel() { Finish(kStatisticSizeCancelled); }

void CQuorvenCalStatisticDataSizeDlg::Finish(LPARAM how) {
  if (m_pPage && m_pPage->m_hWnd) m_pPage->SendMessage(WM_CHILD_DIALOG_CLOSED, 0, how);
}
