// The matrix page's two small modeless dialogs: "New Matrix" (a name, rows and columns) and
// "Copy to" (a name for a copy of the current matrix). Both offer only the user slots that no
// matrix of the page uses, "VA" to "VW" in slot order, and end by telling the page
// (WM_NEW_MATRIX_CLOSED, WM_COPY_MATRIX_CLOSED), which destroys and deletes them.
#pragma once

#include <vector>

#include "pages/math/data_page_dlg.h"
#include "platform/mfc/afxcmn.h"

class CListMatrixDlg;

constexpr UINT IDD_NEW_MATRIX = 131;
constexpr int IDC_NEW_MATRIX_NAME = 1008;
constexpr int IDC_NEW_MATRIX_ROWS = 1009;
constexpr int IDC_NEW_MATRIX_COLUMNS = 1010;
constexpr int IDC_NEW_MATRIX_ROWS_SPIN = 1011;
constexpr int IDC_NEW_MATRIX_COLUMNS_SPIN = 1012;

constexpr int kMaxNewMatrixDimension = 30;

// Fills a drop-down list with the names of `slots`, each with its slot as item data, and selects
// the first.
void FillMatrixNameList(CComboBox& list, const std::vector<int>& slots);
// The slot of the selected name, -1 when none is selected.
int SelectedMatrixSlot(const CComboBox& list);

// A rows or columns field as typed: its leading digits, 0 when there are none, at most 30.
int ReadMatrixDimensionField(const CWnd* dialog, int id);

// What New Matrix and Copy to share: made modeless over the page, a drop-down of the free names,
// and the page told (with the dialog's own message) when it ends.
class CMatrixNameDlg : public CDataPageSubDlg {
 public:
  CString m_strName;
  CComboBox m_NameList;

 protected:
  CMatrixNameDlg(UINT templateId, int nameId, UINT closedMessage, CListMatrixDlg* page);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnCancel() override { Finish(); }

  // The chosen name into m_strName (empty when none is chosen); its slot, -1 when none.
  int TakeChosenSlot();
  // Tells the page that the dialog has ended; the page destroys and deletes it while handling
  // that, so nothing may follow a call.
  void Finish();

  CListMatrixDlg* m_pPage;

 private:
  int m_nNameId;
  UINT m_nClosedMessage;
};

class CNewMatrixDlg : public CMatrixNameDlg {
 public:
  explicit CNewMatrixDlg(CListMatrixDlg* page);

  int m_nRows = 1;
  int m_nColumns = 1;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;

  void OnRowsSpin(NMHDR* hdr, LRESULT* result);
  void OnColumnsSpin(NMHDR* hdr, LRESULT* result);
  void OnRowsChange();
  void OnColumnsChange();

  DECLARE_MESSAGE_MAP()

 private:
  // Reads both fields (0..30) into m_nRows and m_nColumns.
  void ReadFields();
  void ShowFields();
  // The arrows: adds delta to the field `id`, kept within 1..30.
  void Step(int id, int delta);
  // A typed value above 30 is shown as 30.
  void ClampTypedField(int id);

  BOOL m_bWriting = FALSE;  // the dialog itself is writing a field (its change is not typing)
};
