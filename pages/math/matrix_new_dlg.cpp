/*
 * Shared plumbing for the New Matrix and Copy to dialogs. The name drop-down is filled from the
 * page's free slots, each row carrying its slot as item data, and OK reads the slot back from the
 * selected row. New Matrix keeps rows and columns as text in two fields. The arrows read a field,
 * step it within 1..30 and write it back, while typed text is cut to 30 as it changes. m_bWriting
 * marks the dialog's own writes, so their change notices are not treated as typing. Both dialogs
 * end through Finish, which sends the dialog's closed message to the page.
 */
#include "pages/math/matrix_new_dlg.h"

#include <algorithm>

#include "common/private_messages.h"
#include "engine/engine.h"
#include "pages/math/list_matrix_dlg.h"

void FillMatrixNameList(CComboBox& list, const std::vector<int>& slots) {
  list.ResetContent();
  for (int slot : slots) {
    // A slot outside the engine's table is skipped, so no name is read past g_VariableNames.
    if (slot < 0 || slot >= VARIABLE_COUNT) continue;
    const int row = list.AddString(g_VariableNames[slot]);
    // The slot rides on the row itself, so the mapping holds even if the list sorts its names. A
    // failed AddString (negative row) gets no data.
    if (row >= 0) list.SetItemData(row, static_cast<DWORD_PTR>(slot));
  }
  if (list.GetCount() > 0) list.SetCurSel(0);
}

int SelectedMatrixSlot(const CComboBox& list) {
  const int row = list.GetCurSel();
  if (row < 0) return -1;
  return static_cast<int>(list.GetItemData(row));
}

int ReadMatrixDimensionField(const CWnd* dialog, int id) {
  CString text;
  if (CWnd* field = dialog ? dialog->GetDlgItem(id) : nullptr) field->GetWindowText(text);
  // Leading digits only: the field takes no sign, and a long run of digits is simply "too many".
  int value = 0;
  for (int i = 0; i < text.GetLength(); ++i) {
    const wchar_t c = text[i];
    if (c < L'0' || c > L'9') break;
    // Capping at 31 during the scan keeps the value from overflowing: "999" runs 9, then min(99,
    // 31) = 31, then 31 again, and the final cap gives 30. "12a5" stops at the letter and gives
    // 12.
    value = std::min(value * 10 + (c - L'0'), kMaxNewMatrixDimension + 1);
  }
  return std::min(value, kMaxNewMatrixDimension);
}

namespace {

// Writes a number into a field, the caret after it.
void WriteField(CWnd* dialog, int id, int value) {
  CWnd* field = dialog->GetDlgItem(id);
  if (!field) return;
  CString text;
  text.Format(L"%d", value);
  field->SetWindowText(text);
  ::SendMessage(field->m_hWnd, EM_SETSEL, static_cast<WPARAM>(text.GetLength()), text.GetLength());
}

}  // namespace

CMatrixNameDlg::CMatrixNameDlg(UINT templateId, int nameId, UINT closedMessage, CListMatrixDlg* page)
    : CDataPageSubDlg(templateId, page), m_pPage(page), m_nNameId(nameId), m_nClosedMessage(closedMessage) {}

void CMatrixNameDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, m_nNameId, m_NameList);
  DDX_CBString(dx, m_nNameId, m_strName);
}

BOOL CMatrixNameDlg::OnInitDialog() {
  // The base runs the data exchange, which attaches m_NameList to its control before it is filled
  // below.
  CDialog::OnInitDialog();
  // Without a page the list stays empty, so OK only ends the dialog.
  FillMatrixNameList(m_NameList, m_pPage ? m_pPage->GetFreeSlots() : std::vector<int>());
  return TRUE;
}

int CMatrixNameDlg::TakeChosenSlot() {
  // Cleared first, so no earlier name is left behind when nothing is selected.
  m_strName.Empty();
  const int row = m_NameList.GetCurSel();
  if (row >= 0) m_NameList.GetLBText(row, m_strName);
  return SelectedMatrixSlot(m_NameList);
}

void CMatrixNameDlg::Finish() {
  // SendMessage returns only after the page has handled the message, and the page may already have
  // deleted this dialog by then.
  if (m_pPage && m_pPage->m_hWnd) m_pPage->SendMessage(m_nClosedMessage, 0, 0);
}

BEGIN_MESSAGE_MAP(CNewMatrixDlg, CDataPageSubDlg)
  ON_NOTIFY(UDN_DELTAPOS, IDC_NEW_MATRIX_ROWS_SPIN, OnRowsSpin)
  ON_NOTIFY(UDN_DELTAPOS, IDC_NEW_MATRIX_COLUMNS_SPIN, OnColumnsSpin)
  ON_EN_CHANGE(IDC_NEW_MATRIX_ROWS, OnRowsChange)
  ON_EN_CHANGE(IDC_NEW_MATRIX_COLUMNS, OnColumnsChange)
END_MESSAGE_MAP()

CNewMatrixDlg::CNewMatrixDlg(CListMatrixDlg* page)
    : CMatrixNameDlg(IDD_NEW_MATRIX, IDC_NEW_MATRIX_NAME, WM_NEW_MATRIX_CLOSED, page) {}

BOOL CNewMatrixDlg::OnInitDialog() {
  CMatrixNameDlg::OnInitDialog();
  // "Up" on the arrows adds one: the range runs upwards.
  for (int spin : {IDC_NEW_MATRIX_ROWS_SPIN, IDC_NEW_MATRIX_COLUMNS_SPIN})
    SendDlgItemMessage(spin, UDM_SETRANGE32, 0, kMaxNewMatrixDimension);
  ShowFields();
  return TRUE;
}

void CNewMatrixDlg::ReadFields() {
  m_nRows = ReadMatrixDimensionField(this, IDC_NEW_MATRIX_ROWS);
  m_nColumns = ReadMatrixDimensionField(this, IDC_NEW_MATRIX_COLUMNS);
}

void CNewMatrixDlg::ShowFields() {
  m_bWriting = TRUE;
  WriteField(this, IDC_NEW_MATRIX_ROWS, m_nRows);
  WriteField(this, IDC_NEW_MATRIX_COLUMNS, m_nColumns);
  m_bWriting = FALSE;
}

void CNewMatrixDlg::Step(int id, int delta) {
  // The step starts from what the field shows now: a typed 7 with the up arrow becomes 8.
  ReadFields();
  int& value = id == IDC_NEW_MATRIX_ROWS ? m_nRows : m_nColumns;
  // An emptied field reads 0, so the down arrow gives clamp(-1) = 1.
  value = std::clamp(value + delta, 1, kMaxNewMatrixDimension);
  ShowFields();
}

void CNewMatrixDlg::OnRowsSpin(NMHDR* hdr, LRESULT* result) {
  Step(IDC_NEW_MATRIX_ROWS, reinterpret_cast<NMUPDOWN*>(hdr)->iDelta);
  *result = 1;  // the fields hold the value; the arrows keep no position of their own
}

void CNewMatrixDlg::OnColumnsSpin(NMHDR* hdr, LRESULT* result) {
  Step(IDC_NEW_MATRIX_COLUMNS, reinterpret_cast<NMUPDOWN*>(hdr)->iDelta);
  *result = 1;
}

void CNewMatrixDlg::ClampTypedField(int id) {
  // Without this, the SetWindowText inside WriteField would raise another change notice and come
  // back in here.
  if (m_bWriting) return;
  ReadFields();
  const int value = id == IDC_NEW_MATRIX_ROWS ? m_nRows : m_nColumns;
  // Only a value that had to be cut is written back, so typing is never disturbed; an emptied
  // field stays empty while the user types the next number (it reads as 0).
  CString typed;
  if (CWnd* field = GetDlgItem(id)) field->GetWindowText(typed);
  CString shown;
  shown.Format(L"%d", value);
  // Example: a typed "45" reads 30 and is rewritten as "30". A typed "007" or "5x" is rewritten as
  // "7" or "5".
  if (typed.IsEmpty() || typed == shown) return;
  m_bWriting = TRUE;
  WriteField(this, id, value);
  m_bWriting = FALSE;
}

void CNewMatrixDlg::OnRowsChange() { ClampTypedField(IDC_NEW_MATRIX_ROWS); }
void CNewMatrixDlg::OnColumnsChange() { ClampTypedField(IDC_NEW_MATRIX_COLUMNS); }

void CNewMatrixDlg::OnOK() {
  // The fields are read again here, since typed values never pass through Step.
  ReadFields();
  const int slot = TakeChosenSlot();
  if (slot >= 0 && m_pPage) m_pPage->AddMatrix(m_nRows, m_nColumns, slot);
  // Must stay the last step: the page may delete the dialog while handling Finish's message.
  Finish();
}
