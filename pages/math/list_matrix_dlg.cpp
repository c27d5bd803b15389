#include "pages/math/list_matrix_dlg.h"

#include <utility>
#include <vector>

#include "common/app_environment.h"
#include "common/private_messages.h"
#include "pages/math/data_file_text.h"
#include "pages/math/list_matrix_dlg_layout.h"
#include "pages/math/matrix_copy_dlg.h"
#include "pages/math/matrix_file.h"
#include "pages/math/matrix_new_dlg.h"
#include "platform/mfc/app.h"

const wchar_t kDeleteMatrixQuestion[] = L"Do you want to delete this matrix?";
const wchar_t kDeleteAllMatricesQuestion[] = L"Do you want to delete all matrix?";

namespace {

constexpr int kRowNumberWidth = 26;  // grid column 1, times the screen scale
constexpr int kValueWidth = 70;      // grid columns 2.., times the screen scale

bool IsUserSlot(int slot) { return slot >= kFirstUserMatrixSlot && slot <= kLastUserMatrixSlot; }

// At most 30 rows and columns: a larger header is skipped by the file reader, which would then
// take the matrix's value lines for headers of other matrices.
bool FitsMatrixFile(const CMatrixData& m) {
  return m.GetRows() <= kMatrixFileMaxDimension && m.GetCols() <= kMatrixFileMaxDimension;
}

}  // namespace

BEGIN_MESSAGE_MAP(CListMatrixDlg, CDataPageDlg)
  ON_MESSAGE(WM_LISTEDIT_DONE, OnListEditDone)
  ON_MESSAGE(WM_NEW_MATRIX_CLOSED, OnNewMatrixClosed)
  ON_MESSAGE(WM_COPY_MATRIX_CLOSED, OnCopyMatrixClosed)
  ON_MESSAGE(WM_SETTINGCHANGE, OnSettingChangeMessage)
  ON_NOTIFY(TCN_SELCHANGE, IDC_MATRIX_TABS, OnTabSelChange)
  ON_NOTIFY(TCN_SELCHANGING, IDC_MATRIX_TABS, OnTabSelChanging)
END_MESSAGE_MAP()

CListMatrixDlg::CListMatrixDlg(CWnd* parent) : CDataPageDlg(IDD_LIST_MATRIX, parent) {}

CListMatrixDlg::~CListMatrixDlg() {
  if (m_hWnd) DestroyWindow();
  CloseSubDialogs();
  m_Matrices.clear();
}

void CListMatrixDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_MATRIX_GRID, m_Grid);
  DDX_Control(dx, IDC_MATRIX_TABS, m_Tabs);
}

BOOL CListMatrixDlg::OnInitDialog() {
  CDataPageDlg::OnInitDialog();
  // A committed cell shows the number the matrix holds, as it reads after the page opens again,
  // not the digits typed (a double keeps about 16 of them).
  m_Grid.SetCommittedText([this](double value, const CString&, const CString&) { return ElementText(value); });
  CString folder;
  if (GetAppPath(folder)) LoadMatrices(folder + L"matrix.dat");
  if (!m_Matrices.empty()) {
    m_Tabs.SetCurSel(0);
    FillList(0);
  } else {
    ShowEmptyPage();
  }
  return TRUE;
}

void CListMatrixDlg::OnDestroy() {
  // An edit still open in the grid is kept: it is stored before the file is written.
  CommitGridEdit(m_Grid, FALSE);
  CString folder;
  if (GetAppPath(folder)) SaveMatrices(folder + L"matrix.dat");
  CDialog::OnDestroy();
  m_Matrices.clear();
  CloseSubDialogs();
}

void CListMatrixDlg::OnSysKeyUp(UINT key, UINT repeat, UINT flags) {
  if (CWnd* frame = AfxGetMainWnd(); frame && frame != this) frame->OnKeyUp(key, repeat, flags);
  CDialog::OnSysKeyUp(key, repeat, flags);
}

LRESULT CListMatrixDlg::OnSettingChangeMessage(WPARAM wParam, LPARAM) {
  if (wParam == SPI_SETSIPINFO) return 0;  // the input panel coming and going moves nothing
  return Default();
}

// ---- Showing ----

int CListMatrixDlg::GetCurrentIndex() const {
  if (m_Matrices.empty()) return -1;
  const int selected = m_Tabs.GetCurSel();
  return selected >= 0 && selected < GetCount() ? selected : -1;
}

CString CListMatrixDlg::GetMatrixName(int index) const {
  CString name;
  if (index >= 0 && index < GetCount()) m_Matrices[static_cast<size_t>(index)].GetName(name);
  return name;
}

void CListMatrixDlg::ShowSizeText() { SetDlgItemText(IDC_MATRIX_SIZE, m_strSize); }

void CListMatrixDlg::FillList(int index) {
  if (index < 0 || index >= GetCount()) return;
  const CMatrixData& matrix = m_Matrices[static_cast<size_t>(index)];
  const int rows = matrix.GetRows();
  const int cols = matrix.GetCols();
  const int s = g_ScreenScale;

  m_Grid.DeleteAllItems();
  while (m_Grid.DeleteColumn(0)) {
  }
  std::vector<int> widths = {0, kRowNumberWidth * s};
  widths.resize(static_cast<size_t>(cols) + 2, kValueWidth * s);
  for (int c = 0; c < static_cast<int>(widths.size()); ++c)
    m_Grid.InsertColumn(c, L"", c == 0 ? LVCFMT_CENTER : LVCFMT_RIGHT, widths[static_cast<size_t>(c)]);

  CString text;
  for (int r = 0; r <= rows; ++r) m_Grid.InsertItem(r, L"");
  for (int c = 0; c < cols; ++c) {
    text.Format(L"%d    ", c + 1);
    m_Grid.SetItemText(0, c + 2, text);
  }
  for (int r = 0; r < rows; ++r) {
    text.Format(L"%2d", r + 1);
    m_Grid.SetItemText(r + 1, 1, text);
    for (int c = 0; c < cols; ++c) m_Grid.SetItemText(r + 1, c + 2, ElementText(matrix.GetAt(r, c)));
  }
  // The columns share the grid's width when they can; the others are reached by scrolling.
  m_Grid.SetPreferredColumnWidths(std::move(widths));
  m_strSize.Format(L"Size: %dx%d", rows, cols);
  ShowSizeText();
}

CString CListMatrixDlg::ElementText(double v) { return ValueText(v, kRowNumberWidth * g_ScreenScale); }

void CListMatrixDlg::ShowValueTexts() {
  const int index = GetCurrentIndex();
  if (index < 0) return;
  const CMatrixData& matrix = m_Matrices[static_cast<size_t>(index)];
  for (int r = 0; r < matrix.GetRows(); ++r)
    for (int c = 0; c < matrix.GetCols(); ++c) m_Grid.SetItemText(r + 1, c + 2, ElementText(matrix.GetAt(r, c)));
  m_Grid.FitColumns();
}

void CListMatrixDlg::ShowEmptyPage() {
  m_Tabs.ShowWindow(SW_HIDE);
  m_Grid.DeleteAllItems();
  while (m_Grid.DeleteColumn(0)) {
  }
  m_Grid.SetPreferredColumnWidths({});
  m_strSize.Empty();
  ShowSizeText();
}

void CListMatrixDlg::ShowAppendedMatrix() {
  const int index = GetCount() - 1;
  m_Tabs.ShowWindow(SW_SHOW);
  m_Tabs.InsertItem(index, GetMatrixName(index));
  m_Tabs.SetCurSel(index);
  FillList(index);
}

// ---- Adding and copying ----

std::vector<int> CListMatrixDlg::GetFreeSlots() const {
  std::vector<int> free;
  for (int slot = kFirstUserMatrixSlot; slot <= kLastUserMatrixSlot; ++slot)
    if (!IsSlotUsed(slot)) free.push_back(slot);
  return free;
}

BOOL CListMatrixDlg::IsSlotUsed(int slot) const {
  for (const CMatrixData& m : m_Matrices)
    if (m.GetSlot() == slot) return TRUE;
  return FALSE;
}

BOOL CListMatrixDlg::AddMatrix(int rows, int cols, int slot) {
  if (!IsUserSlot(slot) || IsSlotUsed(slot)) return FALSE;
  if (rows < 0 || cols < 0 || rows > kMatrixFileMaxDimension || cols > kMatrixFileMaxDimension) return FALSE;
  CommitGridEdit(m_Grid, TRUE);
  CMatrixData handle;
  if (!handle.Create(rows, cols, slot)) return FALSE;
  m_Matrices.push_back(std::move(handle));
  ShowAppendedMatrix();
  return TRUE;
}

BOOL CListMatrixDlg::CopyMatrixTo(int slot) {
  const int current = GetCurrentIndex();
  if (current < 0 || !IsUserSlot(slot) || IsSlotUsed(slot)) return FALSE;
  CommitGridEdit(m_Grid, TRUE);  // the copy holds what was typed
  const CMatrixData& source = m_Matrices[static_cast<size_t>(current)];
  CMatrixData handle;
  if (!handle.Create(source.GetRows(), source.GetCols(), slot) || !handle.CopyFrom(source)) return FALSE;
  m_Matrices.push_back(std::move(handle));
  ShowAppendedMatrix();
  return TRUE;
}

// ---- The answer ----

BOOL CListMatrixDlg::StoreResultMatrix(CString& out) {
  out.Empty();
  if (m_Matrices.empty()) return TRUE;
  CommitGridEdit(m_Grid, TRUE);
  // The answer has one tab: the earlier one goes, wherever a file put it.
  for (int i = GetCount() - 1; i >= 0; --i)
    if (m_Matrices[static_cast<size_t>(i)].GetSlot() == kAnswerMatrixSlot) RemoveMatrix(i);

  const CALC_VALUE_STRUCT& last = g_Variables[kLastResultSlot];
  const bool matrix = last.type == VALUE_MATRIX;
  CMatrixData handle;
  if (!handle.Create(matrix ? last.rows : 1, matrix ? last.cols : 1, kAnswerMatrixSlot) ||
      !handle.SetValue(g_Variables[kLastResultSlot])) {
    // Without memory for the copy the page keeps what it showed.
    if (!m_Matrices.empty()) FillList(GetCurrentIndex());
    return TRUE;
  }
  m_Tabs.ShowWindow(SW_SHOW);
  m_Matrices.insert(m_Matrices.begin(), std::move(handle));
  m_Tabs.InsertItem(0, GetMatrixName(0));
  m_Tabs.SetCurSel(0);
  FillList(0);
  out = L"[VRE]";
  return TRUE;
}

// ---- Clearing and removing ----

void CListMatrixDlg::ClearMatrix() {
  const int current = GetCurrentIndex();
  if (current < 0) return;
  CommitGridEdit(m_Grid, TRUE);  // a number typed before "Clear" is cleared too
  CMatrixData& matrix = m_Matrices[static_cast<size_t>(current)];
  matrix.Zero();
  // The cells read 0.00000 until the matrix is shown again, then 0.
  CString zero;
  zero.Format(L"%.5f", 0.0);
  for (int r = 0; r < matrix.GetRows(); ++r)
    for (int c = 0; c < matrix.GetCols(); ++c) m_Grid.SetItemText(r + 1, c + 2, zero);
}

void CListMatrixDlg::RemoveMatrix(int index) {
  if (index < 0 || index >= GetCount()) return;
  CommitGridEdit(m_Grid, TRUE);
  m_Matrices.erase(m_Matrices.begin() + index);
  m_Tabs.DeleteItem(index);
  if (m_Matrices.empty()) {
    ShowEmptyPage();
    return;
  }
  const int next = index > 0 ? index - 1 : 0;
  m_Tabs.SetCurSel(next);
  FillList(next);
}

BOOL CListMatrixDlg::DeleteMatrix(int index) {
  if (m_Matrices.empty()) return FALSE;
  const int target = index == -1 ? GetCurrentIndex() : index;
  if (target < 0 || target >= GetCount()) return FALSE;
  if (MessageBox(kDeleteMatrixQuestion, nullptr, MB_OKCANCEL | MB_ICONQUESTION) != IDOK) return FALSE;
  RemoveMatrix(target);
  return TRUE;
}

void CListMatrixDlg::DeleteAllMatrices() {
  if (m_Matrices.empty()) return;
  if (MessageBox(kDeleteAllMatricesQuestion, nullptr, MB_OKCANCEL | MB_ICONQUESTION) != IDOK) return;
  CommitGridEdit(m_Grid, TRUE);
  m_Tabs.DeleteAllItems();
  m_Matrices.clear();
  ShowEmptyPage();
}

// ---- Sub-dialogs ----

void CListMatrixDlg::ShowNewMatrixDialog() {
  if (m_pNewMatrixDlg || !m_hWnd) return;
  m_pNewMatrixDlg = new CNewMatrixDlg(this);
  if (CreateOverPageOrDrop(m_pNewMatrixDlg)) TellFrame(WM_CHILD_DIALOG_OPENED);
}

void CListMatrixDlg::ShowCopyToDialog() {
  if (m_pCopyToMatrixDlg || m_Matrices.empty() || !m_hWnd) return;
  m_pCopyToMatrixDlg = new CCopyToMatrixDlg(this);
  if (CreateOverPageOrDrop(m_pCopyToMatrixDlg)) TellFrame(WM_CHILD_DIALOG_OPENED);
}

LRESULT CListMatrixDlg::OnNewMatrixClosed(WPARAM, LPARAM) {
  if (DestroySubDialog(m_pNewMatrixDlg)) TellFrame(WM_CHILD_DIALOG_CLOSED);
  return 1;
}

LRESULT CListMatrixDlg::OnCopyMatrixClosed(WPARAM, LPARAM) {
  if (DestroySubDialog(m_pCopyToMatrixDlg)) TellFrame(WM_CHILD_DIALOG_CLOSED);
  return 1;
}

void CListMatrixDlg::CloseSubDialogs() {
  DestroySubDialog(m_pNewMatrixDlg);
  DestroySubDialog(m_pCopyToMatrixDlg);
}

// ---- Grid and tabs ----

LRESULT CListMatrixDlg::OnListEditDone(WPARAM, LPARAM) {
  int row = -1, column = -1;
  double value = 0;
  m_Grid.GetEditResult(row, column, value);
  const int current = GetCurrentIndex();
  if (row < 0 || column < 0 || current < 0) return 1;
  m_Matrices[static_cast<size_t>(current)].SetAt(row - 1, column - 2, value);
  return 1;
}

void CListMatrixDlg::OnTabSelChanging(NMHDR*, LRESULT* result) {
  // The focus leaving the cell editor stores its value in the matrix still selected.
  m_Grid.SetFocus();
  *result = 0;
}

void CListMatrixDlg::OnTabSelChange(NMHDR*, LRESULT* result) {
  m_Grid.SetFocus();
  FillList(GetCurrentIndex());
  *result = 0;
}

// ---- The matrix file ----

BOOL CListMatrixDlg::LoadMatrices(const wchar_t* path) {
  m_Tabs.DeleteAllItems();
  const MatrixFileLoadResult result = LoadMatrixFile(path, m_Matrices);
  for (int i = 0; i < GetCount(); ++i) m_Tabs.InsertItem(i, GetMatrixName(i));
  if (result.outOfMemory) MessageBox(kMatrixDataErrorText);
  return m_Matrices.empty() ? FALSE : TRUE;
}

BOOL CListMatrixDlg::SaveMatrices(const wchar_t* path) {
  // An answer larger than 30 x 30 is left out, so that its values are never read back as headers
  // of other matrices. The handles move out and back; their slots stay as they are.
  std::vector<CMatrixData> kept;
  std::vector<size_t> places;
  for (size_t i = 0; i < m_Matrices.size(); ++i) {
    if (!FitsMatrixFile(m_Matrices[i])) continue;
    places.push_back(i);
    kept.push_back(std::move(m_Matrices[i]));
  }
  const BOOL saved = SaveMatrixFile(path, kept);
  for (size_t k = 0; k < places.size(); ++k) m_Matrices[places[k]] = std::move(kept[k]);
  return saved;
}
