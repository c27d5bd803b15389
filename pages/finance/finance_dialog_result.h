// The full-screen result dialog shared by the loan and mortgage calculators: a schedule list
// below four total lines, on the skinned frame background.
#pragma once

#include <vector>

#include "common/screen_buffer.h"
#include "pages/finance/finance_dialog_title.h"
#include "platform/mfc/afxcmn.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/dialog.h"

constexpr int IDC_FINANCE_RESULT_LIST = 1030;

// One column of a schedule list.
struct FINANCE_LIST_COLUMN {
  const wchar_t* heading;
  int format;
  int width;  // times the screen scale
};

class CFinanceResultDialog : public CDialog {
 public:
  CFinanceResultDialog(UINT templateId, CWnd* parent);

  // Puts the list below the total lines, across the rest of the dialog, its columns fitted to its
  // width, and fits every number to its place (FitNumbers).
  void PlaceList();

  CListCtrl m_List;
  // Square screens only: the back image at the top right closes the dialog when tapped.
  CRect m_BackRect;
  BOOL m_bBackPressed = FALSE;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void OnPaint() override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  // Columns, rows and the four total texts.
  virtual void FillList() = 0;
  // Adds the columns to the list in order, widths scaled to the screen.
  void InsertColumns(const FINANCE_LIST_COLUMN* columns, int count);
  // Shows a total line, its number last ("Total Interest: 1,599.68").
  void SetTotalText(int control, const CString& text);
  virtual const wchar_t* TitleText() const = 0;
  virtual FINANCE_TITLE_BOXES TitleBoxes() const = 0;
  void PlaceFullScreen();

  BOOL m_bInitializing = FALSE;

 private:
  void LoadBackImage();
  void DrawBackImage(CDC& dc);
  // A number too wide for its place is shown in scientific form, with as many digits as fit: the
  // total lines in their boxes, and the list's columns side by side in the list's width (a
  // column gives way for its widest numbers while it is the widest that can). Fitted again from
  // the texts as filled after every turn of the screen.
  void FitNumbers();
  void FitTotals();
  void FitCells();

  struct TotalLine {
    int control;
    CString text;
  };
  std::vector<TotalLine> m_Totals;
  std::vector<std::vector<CString>> m_FilledCells;  // by row, then column, as FillList left them

  CSTScreenBuffer m_BackImage;  // normal face left half, pressed face right half
  std::vector<int> m_ColumnWidths;  // the columns' preferred widths, scaled
};
