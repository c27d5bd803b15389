// The matrix page: below the display in the matrix mode, a row of tabs, one per matrix, over a grid
// in which the current matrix is shown and edited cell by cell. Every matrix lives in one of the
// engine's value slots through a CMatrixData handle, so an expression on the display reaches it by
// its name ("[VA]"). The page has no buttons: the frame's command list calls ShowNewMatrixDialog,
// ShowCopyToDialog, ClearMatrix, DeleteMatrix and DeleteAllMatrices, and the frame hands it a
// matrix result with StoreResultMatrix. The page reads "matrix.dat" when it opens and writes it
// when its window is destroyed; the slots hold the matrices only while the page exists.
//
// The frame creates it modeless (Create(this)) with itself as parent, and destroys and deletes it
// when the mode is left. The page tells its parent WM_CHILD_DIALOG_OPENED (0, 0) after opening a
// sub-dialog and WM_CHILD_DIALOG_CLOSED (0, 0) after one has ended.
#pragma once

#include <vector>

#include "pages/math/data_page_dlg.h"
#include "pages/math/matrix_data.h"

class CNewMatrixDlg;
class CCopyToMatrixDlg;

constexpr UINT IDD_LIST_MATRIX = 130;
constexpr int IDC_MATRIX_GRID = 1002;
constexpr int IDC_MATRIX_TABS = 1003;
constexpr int IDC_MATRIX_SIZE = 1004;

// The slots a user matrix may take: "VA" (2) to "VW" (27).
constexpr int kFirstUserMatrixSlot = 2;
constexpr int kLastUserMatrixSlot = 27;
constexpr int kAnswerMatrixSlot = 1;  // "VRE", where a matrix result is shown
constexpr int kLastResultSlot = 0;    // "VVV", the engine's last result

extern const wchar_t kDeleteMatrixQuestion[];      // "Do you want to delete this matrix?"
extern const wchar_t kDeleteAllMatricesQuestion[];  // "Do you want to delete all matrix?"

class CListMatrixDlg : public CDataPageDlg {
 public:
  enum { IDD = IDD_LIST_MATRIX };

  explicit CListMatrixDlg(CWnd* parent = nullptr);
  ~CListMatrixDlg() override;

  // ---- Called by the frame ----
  // Shows the engine's last result (slot 0) as matrix "VRE" in the first tab, replacing an earlier
  // one; out = "[VRE]". With no matrix on the page nothing is shown and out is empty. Always TRUE.
  BOOL StoreResultMatrix(CString& out);
  // Opens the New Matrix dialog unless it is open.
  void ShowNewMatrixDialog();
  // Opens the Copy to dialog unless it is open or the page holds no matrix.
  void ShowCopyToDialog();
  // "Clear": every element of the current matrix 0.
  void ClearMatrix();
  // "Delete": asks, then removes matrix `index` (-1: the selected tab). TRUE when removed.
  BOOL DeleteMatrix(int index = -1);
  // "Delete all": asks, then removes every matrix.
  void DeleteAllMatrices();

  // The matrices in tab order, for the frame's list of names (row index = matrix index).
  int GetCount() const { return static_cast<int>(m_Matrices.size()); }
  const CMatrixData& GetMatrix(int index) const { return m_Matrices[static_cast<size_t>(index)]; }
  const std::vector<CMatrixData>& GetMatrices() const { return m_Matrices; }
  // The slot name of matrix `index` ("VA"); empty outside 0..count-1.
  CString GetMatrixName(int index) const;
  // The selected tab, -1 without matrices.
  int GetCurrentIndex() const;

  // ---- Called by the New Matrix and Copy to dialogs ----
  // A rows x cols zero matrix in `slot`, appended as the last tab and shown. FALSE (nothing added)
  // for a slot outside 2..27 or already on the page, or when memory runs out.
  BOOL AddMatrix(int rows, int cols, int slot);
  // A copy of the current matrix in `slot`, appended and shown; FALSE as for AddMatrix or when the
  // page holds no matrix.
  BOOL CopyMatrixTo(int slot);
  // The user slots 2..27, in order, that no matrix of the page uses.
  std::vector<int> GetFreeSlots() const;

  // Removes matrix `index` without asking (its slot is freed) and shows a neighbour.
  void RemoveMatrix(int index);

  // ---- The matrix file ----
  // Replaces the page's matrices by those of the file; TRUE when at least one was loaded.
  BOOL LoadMatrices(const wchar_t* path);
  // Writes every matrix of the page, the answer too (unless it has more than 30 rows or columns,
  // which the file cannot hold). FALSE when the file cannot be written.
  BOOL SaveMatrices(const wchar_t* path);

  // The open sub-dialogs, or null.
  CNewMatrixDlg* GetNewMatrixDlg() const { return m_pNewMatrixDlg; }
  CCopyToMatrixDlg* GetCopyToMatrixDlg() const { return m_pCopyToMatrixDlg; }
  // "Size: RxC" of the current matrix; empty without matrix.
  const CString& GetSizeText() const { return m_strSize; }

  CTabCtrl m_Tabs;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnDestroy() override;
  void OnSysKeyUp(UINT key, UINT repeat, UINT flags) override;

  LRESULT OnListEditDone(WPARAM wParam, LPARAM lParam);
  LRESULT OnNewMatrixClosed(WPARAM wParam, LPARAM lParam);
  LRESULT OnCopyMatrixClosed(WPARAM wParam, LPARAM lParam);
  LRESULT OnSettingChangeMessage(WPARAM wParam, LPARAM lParam);
  void OnTabSelChange(NMHDR* hdr, LRESULT* result);
  void OnTabSelChanging(NMHDR* hdr, LRESULT* result);
  void ShowValueTexts() override;

  DECLARE_MESSAGE_MAP()

 private:
  // Shows matrix `index` in the grid and its size text.
  void FillList(int index);
  CString ElementText(double v);
  // No matrix: tab row hidden, grid without rows and columns, size text empty.
  void ShowEmptyPage();
  void ShowSizeText();
  // Appends a tab for the new last handle, selects it and shows it.
  void ShowAppendedMatrix();
  BOOL IsSlotUsed(int slot) const;
  void CloseSubDialogs();

  CString m_strSize;
  std::vector<CMatrixData> m_Matrices;
  CNewMatrixDlg* m_pNewMatrixDlg = nullptr;
  CCopyToMatrixDlg* m_pCopyToMatrixDlg = nullptr;
};
