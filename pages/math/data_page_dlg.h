// CDataPageDlg: what the matrix page and the statistics data page share as dialogs: a modeless
// page under the display made from its template, a grid placed for the screen shape with the data
// page font and grid lines, the framed background, and Enter and Back changing nothing.
#pragma once

#include <utility>

#include "common/gx_list_ctrl.h"
#include "platform/mfc/afxcmn.h"

class CDataPageDlg : public CDialog {
 public:
  using CDialog::Create;
  // Creates the page from its template as a child of `parent` (the frame).
  BOOL Create(CWnd* parent) { return CDialog::Create(m_nIDHelp, parent); }

  // Places page and grid for the screen shape (the frame's layout pass, also after a rotation),
  // and writes the values again for the grid's new width.
  void RecalcLayout();

  gxListCtrl m_Grid;

 protected:
  CDataPageDlg(UINT templateId, CWnd* parent);

  // Places the page and its grid and gives the grid its font and lines; the pages fill the grid
  // after it.
  BOOL OnInitDialog() override;
  void OnPaint() override;
  // The page never ends itself: Enter and Back reaching it change nothing.
  void OnOK() override {}
  void OnCancel() override {}

  // Sends `message` (0, 0) to the frame, the page's parent, when there is one.
  void TellFrame(UINT message);
  // Writes every value cell's text again, as GridValueText gives it for the grid's width now.
  virtual void ShowValueTexts() {}
  // The text of a value in a column that shares the grid with `labels` pixels of label columns.
  CString ValueText(double v, int labels);

  // `dlg` holds a new sub-dialog: it is created over the page, or deleted and cleared when that
  // fails. TRUE when it opened.
  template <typename Dlg>
  static BOOL CreateOverPageOrDrop(Dlg*& dlg) {
    if (dlg->CreateOverPage()) return TRUE;
    delete std::exchange(dlg, nullptr);
    return FALSE;
  }
  // Destroys and deletes the sub-dialog `dlg` holds and clears it; TRUE when one was open.
  template <typename Dlg>
  static BOOL DestroySubDialog(Dlg*& dlg) {
    Dlg* open = std::exchange(dlg, nullptr);
    if (!open) return FALSE;
    open->DestroyWindow();
    delete open;
    return TRUE;
  }

  CFont m_Font;
  CRect m_rcPage;
};

// What the data pages' small modeless dialogs (New Matrix, Copy to, New Data) share: made over
// the page they were given, and left in place when the input panel comes and goes.
class CDataPageSubDlg : public CDialog {
 public:
  // Creates the dialog modeless over the page, raises and shows it in the middle of the screen,
  // where it stays when the screen turns.
  BOOL CreateOverPage();

 protected:
  CDataPageSubDlg(UINT templateId, CWnd* page) : CDialog(templateId, page) {}

  LRESULT OnSettingChangeMessage(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()
};
