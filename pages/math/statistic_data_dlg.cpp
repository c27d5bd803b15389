#include "pages/math/statistic_data_dlg.h"

#include <utility>

#include "common/app_environment.h"
#include "common/private_messages.h"
#include "pages/math/data_file_text.h"
#include "pages/math/list_matrix_dlg_layout.h"
#include "pages/math/statistic_data_size_dlg.h"

namespace {

constexpr int kIndexWidth = 34;   // grid column 1, times the screen scale
constexpr int kValueWidth = 100;  // grid column 2, times the screen scale

// Rows are numbered from 1, as the matrix page numbers its rows.
CString IndexText(int index) {
  CString text;
  text.Format(L"%d", index + 1);
  return text;
}

}  // namespace

BEGIN_MESSAGE_MAP(CQuorvenCalStatisticDataDlg, CDataPageDlg)
  ON_MESSAGE(WM_LISTEDIT_DONE, OnListEditDone)
  ON_MESSAGE(WM_CHILD_DIALOG_CLOSED, OnChildDialogClosed)
END_MESSAGE_MAP()

CQuorvenCalStatisticDataDlg::CQuorvenCalStatisticDataDlg(CWnd* parent)
    : CDataPageDlg(IDD_STATISTIC_DATA, parent), m_strCount(FormatStatisticCountText(0)) {}

CQuorvenCalStatisticDataDlg::~CQuorvenCalStatisticDataDlg() {
  if (m_hWnd) DestroyWindow();
  CloseSizeDialog();
  // m_List gives slot 29 back as it goes.
}

void CQuorvenCalStatisticDataDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_STATISTIC_GRID, m_Grid); }

BOOL CQuorvenCalStatisticDataDlg::OnInitDialog() {
  CDataPageDlg::OnInitDialog();
  const int s = g_ScreenScale;
  m_Grid.InsertColumn(0, L"", LVCFMT_CENTER, 0);
  m_Grid.InsertColumn(1, L"", LVCFMT_RIGHT, kIndexWidth * s);
  m_Grid.InsertColumn(2, L"", LVCFMT_RIGHT, kValueWidth * s);
  // Wide values widen their column while the grid has room, and are reached by scrolling when not.
  m_Grid.SetPreferredColumnWidths({0, kIndexWidth * s, kValueWidth * s});
  m_Grid.SetFirstRowEditable(TRUE);
  // A committed cell shows the number the list holds, as it reads after the page opens again.
  m_Grid.SetCommittedText([this](double value, const CString&, const CString&) { return DataText(value); });
  SetDlgItemText(IDC_STATISTIC_COUNT, m_strCount);

  CString folder;
  if (GetAppPath(folder)) Load(folder + L"statistics.dat");
  return TRUE;
}

void CQuorvenCalStatisticDataDlg::OnDestroy() {
  // An edit still open in the grid is kept: it is stored before the file is written.
  CommitGridEdit(m_Grid, FALSE);
  CDialog::OnDestroy();
  CString folder;
  if (GetAppPath(folder)) Save(folder + L"statistics.dat");
  CloseSizeDialog();
}

// ---- The grid ----

void CQuorvenCalStatisticDataDlg::SetCountText(int count) {
  m_strCount = FormatStatisticCountText(count);
  SetDlgItemText(IDC_STATISTIC_COUNT, m_strCount);
}

void CQuorvenCalStatisticDataDlg::FillList() {
  const int count = m_List.GetCount();
  if (count <= 0) return;
  SetCountText(0);
  m_Grid.DeleteAllItems();
  for (int i = 0; i < count; ++i) {
    m_Grid.InsertItem(i, L"");
    m_Grid.SetItemText(i, 1, IndexText(i));
    m_Grid.SetItemText(i, 2, DataText(m_List.GetValue(i)));
  }
  m_Grid.FitColumns();
  SetCountText(count);
}

CString CQuorvenCalStatisticDataDlg::DataText(double v) { return ValueText(v, kIndexWidth * g_ScreenScale); }

void CQuorvenCalStatisticDataDlg::ShowValueTexts() {
  for (int i = 0; i < m_List.GetCount() && i < m_Grid.GetItemCount(); ++i) m_Grid.SetItemText(i, 2, DataText(m_List.GetValue(i)));
  m_Grid.FitColumns();
}

void CQuorvenCalStatisticDataDlg::RenumberRows(int first) {
  for (int i = first; i < m_List.GetCount(); ++i) m_Grid.SetItemText(i, 1, IndexText(i));
}

LRESULT CQuorvenCalStatisticDataDlg::OnListEditDone(WPARAM, LPARAM) {
  int row = -1, column = -1;
  double value = 0;
  m_Grid.GetEditResult(row, column, value);
  if (row >= 0 && column >= 0) m_List.StoreEdit(row, column, value);
  return 1;
}

int CQuorvenCalStatisticDataDlg::TakeEditRow() {
  int row = -1, column = -1;
  m_Grid.GetEditCell(row, column);
  if (row < 0) return -1;
  // Taking the focus from the cell editor stores what it holds before the rows move.
  CommitGridEdit(m_Grid, TRUE);
  m_Grid.SetFocus();
  return row;
}

// ---- Row operations ----

BOOL CQuorvenCalStatisticDataDlg::InsertRow(int index) {
  CommitGridEdit(m_Grid, TRUE);
  if (!m_List.InsertRow(index)) return FALSE;
  m_Grid.InsertItem(index, L"");
  m_Grid.SetItemText(index, 1, IndexText(index));
  m_Grid.SetItemText(index, 2, L"0");
  RenumberRows(index + 1);
  SetCountText(m_List.GetCount());
  return TRUE;
}

BOOL CQuorvenCalStatisticDataDlg::DeleteRow(int index) {
  CommitGridEdit(m_Grid, TRUE);
  if (!m_List.DeleteRow(index)) return FALSE;
  m_Grid.DeleteItem(index);
  RenumberRows(index);
  SetCountText(m_List.GetCount());
  return TRUE;
}

void CQuorvenCalStatisticDataDlg::InsertRowAtSelection() {
  const int row = TakeEditRow();
  if (row >= 0) InsertRow(row);
}

void CQuorvenCalStatisticDataDlg::DeleteSelectedRow() {
  const int row = TakeEditRow();
  if (row >= 0) DeleteRow(row);
}

void CQuorvenCalStatisticDataDlg::ClearAll() {
  CommitGridEdit(m_Grid, TRUE);  // a number typed before "Clear all" is cleared too
  m_List.ClearAll();
  for (int i = 0; i < m_List.GetCount(); ++i) {
    m_Grid.SetItemText(i, 1, IndexText(i));
    m_Grid.SetItemText(i, 2, L"0");
  }
}

void CQuorvenCalStatisticDataDlg::DeleteAll() {
  CommitGridEdit(m_Grid, TRUE);
  m_List.DeleteAll();
  SetCountText(0);
  m_Grid.DeleteAllItems();
}

BOOL CQuorvenCalStatisticDataDlg::Resize(int n) {
  CommitGridEdit(m_Grid, TRUE);
  if (!m_List.Resize(n)) return FALSE;
  FillList();
  return TRUE;
}

// ---- New Data ----

void CQuorvenCalStatisticDataDlg::ShowSizeDialog() {
  if (m_pSizeDlg || !m_hWnd) return;
  m_pSizeDlg = new CQuorvenCalStatisticDataSizeDlg(this);
  m_pSizeDlg->m_nSize = m_List.GetCount();
  if (CreateOverPageOrDrop(m_pSizeDlg)) TellFrame(WM_CHILD_DIALOG_OPENED);
}

LRESULT CQuorvenCalStatisticDataDlg::OnChildDialogClosed(WPARAM, LPARAM lParam) {
  CQuorvenCalStatisticDataSizeDlg* dlg = std::exchange(m_pSizeDlg, nullptr);
  if (!dlg) return 1;
  dlg->DestroyWindow();
  if (lParam == kStatisticSizeAccepted) Resize(dlg->m_nSize);
  delete dlg;
  return 1;
}

void CQuorvenCalStatisticDataDlg::CloseSizeDialog() { DestroySubDialog(m_pSizeDlg); }

// ---- The statistics file ----

BOOL CQuorvenCalStatisticDataDlg::Load(const wchar_t* path) {
  const StatisticLoadResult result = m_List.Load(path);
  if (result == StatisticLoadResult::kOutOfMemory) MessageBox(kLoadStatisticsErrorText);
  if (result != StatisticLoadResult::kLoaded) return FALSE;
  FillList();
  return TRUE;
}

BOOL CQuorvenCalStatisticDataDlg::Save(const wchar_t* path) const { return m_List.Save(path); }
