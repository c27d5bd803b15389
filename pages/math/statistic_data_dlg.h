// The statistics data page: below the display in the statistics mode, a one-column grid of the
// numbers that the engine's statistics functions use. The numbers live in value slot 29 ("LIST")
// as an N x 1 matrix (CStatisticDataList) while the page exists; "statistics.dat" carries them
// from one opening of the page to the next (read when it opens, written when its window is
// destroyed). The page has no buttons: the frame's number pad and command list call
// ShowSizeDialog, InsertRowAtSelection, ClearAll, DeleteSelectedRow and DeleteAll, and the frame's
// bar chart takes a copy of the values (GetData, GetCount).
//
// The frame creates it modeless (Create(this)) with itself as parent and destroys and deletes it
// when the mode is left. The page tells its parent WM_CHILD_DIALOG_OPENED (0, 0) after opening the
// New Data dialog.
#pragma once

#include "pages/math/data_page_dlg.h"
#include "pages/math/statistic_data_list.h"

class CQuorvenCalStatisticDataSizeDlg;

constexpr UINT IDD_STATISTIC_DATA = 155;
constexpr int IDC_STATISTIC_GRID = 1060;
constexpr int IDC_STATISTIC_COUNT = 1064;

class CQuorvenCalStatisticDataDlg : public CDataPageDlg {
 public:
  enum { IDD = IDD_STATISTIC_DATA };

  explicit CQuorvenCalStatisticDataDlg(CWnd* parent = nullptr);
  ~CQuorvenCalStatisticDataDlg() override;

  // ---- Called by the frame ----
  // N, the number of values.
  int GetCount() const { return m_List.GetCount(); }
  // A new block of N + 16 doubles (zero beyond N) holding the values, for the caller to free with
  // std::free; null while there are no values.
  double* GetData() const { return m_List.GetData(); }
  // Opens the New Data dialog unless it is open.
  void ShowSizeDialog();
  // "Insert row": a 0 before the row of the grid's edit cell.
  void InsertRowAtSelection();
  // "Clear all": every value 0.
  void ClearAll();
  // "Delete row": drops the row of the grid's edit cell.
  void DeleteSelectedRow();
  // "Delete all": no values.
  void DeleteAll();

  // ---- Row operations (also for tests) ----
  // A 0 before row i: only when 1 <= N < 512 and 0 <= i < N.
  BOOL InsertRow(int index);
  // Drops row i: only when 0 <= i < N.
  BOOL DeleteRow(int index);
  // n zeros in place of the values: only when n differs from N and n >= 1.
  BOOL Resize(int n);

  // ---- The statistics file ----
  // TRUE when the file held a count of 1..512 and a line of values (the grid then shows them).
  BOOL Load(const wchar_t* path);
  // FALSE when the file cannot be written.
  BOOL Save(const wchar_t* path) const;

  const CStatisticDataList& GetList() const { return m_List; }
  // "N : %d" as shown under the grid.
  const CString& GetCountText() const { return m_strCount; }
  CQuorvenCalStatisticDataSizeDlg* GetSizeDlg() const { return m_pSizeDlg; }

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnDestroy() override;

  LRESULT OnListEditDone(WPARAM wParam, LPARAM lParam);
  LRESULT OnChildDialogClosed(WPARAM wParam, LPARAM lParam);
  void ShowValueTexts() override;

  DECLARE_MESSAGE_MAP()

 private:
  // The grid from the list: one row per value with its index and text.
  void FillList();
  CString DataText(double v);
  void SetCountText(int count);
  // Index texts of rows first..N-1.
  void RenumberRows(int first);
  // The row of the grid's edit cell, after giving the grid the focus (which commits a running
  // edit); -1 without an edit cell.
  int TakeEditRow();
  void CloseSizeDialog();

  CStatisticDataList m_List;
  CString m_strCount;
  CQuorvenCalStatisticDataSizeDlg* m_pSizeDlg = nullptr;
};
