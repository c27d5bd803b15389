// CDialog: a window made from a dialog template (platform/controls/dialog_template.h).
//
// - DoModal makes the dialog as a pop-up owned by the parent's top-level window (the main window
//   when none is given), disables that owner, runs OnInitDialog, shows the dialog and runs a
//   nested message loop until EndDialog; other windows keep painting and their timers keep
//   firing. It then enables the owner again, destroys the dialog and returns EndDialog's value
//   (-1 when the template is missing or the loop ended by WM_QUIT, which stays posted for the
//   outer loops). When the program is to end (RequestEnd) the loop cancels the dialog as Back
//   would (WM_COMMAND IDCANCEL, so OnCancel and the message map run) and, should the dialog stay
//   open, ends it with IDCANCEL.
// - Create makes it modeless: a child of the parent for a CHILD template, else an owned pop-up;
//   it is shown only when the template says VISIBLE. The owner destroys it with DestroyWindow.
// - OnInitDialog's base reads the members into the controls (UpdateData(FALSE)) and returns TRUE,
//   which gives the focus to the first control with WS_TABSTOP. OnOK reads the controls back
//   (UpdateData(TRUE)) and ends with IDOK unless that fails; OnCancel ends with IDCANCEL.
// - WM_COMMAND IDOK/IDCANCEL (Enter and Back through the dialog's key navigation) reach OnOK and
//   OnCancel unless the message map takes them. WM_NOTIFY and control commands are first offered
//   to the control's own object (notify_map.h).
#pragma once

#include "platform/controls/dialog_manager.h"
#include "platform/mfc/notify_map.h"
#include "platform/mfc/wnd.h"

using INT_PTR = std::intptr_t;

class CDialog;

class CDataExchange {
 public:
  CDataExchange(CDialog* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}
  BOOL m_bSaveAndValidate;
  CDialog* m_pDlgWnd;
  // The control's window; a missing control fails the exchange.
  HWND PrepareCtrl(int id);
  HWND PrepareEditCtrl(int id) { return PrepareCtrl(id); }
  // Stops the exchange (UpdateData returns FALSE); the focus goes to the last prepared control.
  [[noreturn]] void Fail();
  HWND m_hWndLastControl = nullptr;
};

class CDialog : public CWnd {
 public:
  CDialog() = default;
  explicit CDialog(UINT templateId, CWnd* parent = nullptr) : m_nIDHelp(templateId), m_pParentWnd(parent) {}

  virtual INT_PTR DoModal();
  virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
  void EndDialog(int result);

  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();
  virtual void DoDataExchange(CDataExchange* dx) { (void)dx; }
  // TRUE: controls -> members; FALSE: members -> controls. FALSE when an exchange failed.
  BOOL UpdateData(BOOL saveAndValidate = TRUE);

  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  // Dialog items by id.
  void SetDlgItemText(int id, LPCTSTR text);
  int GetDlgItemText(int id, LPTSTR buffer, int maxCount) const;
  int GetDlgItemText(int id, CString& text) const;
  void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
  UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
  void CheckDlgButton(int id, UINT check);
  UINT IsDlgButtonChecked(int id) const;
  void CheckRadioButton(int firstId, int lastId, int checkId);
  int GetCheckedRadioButton(int firstId, int lastId) const;
  LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  void GotoDlgCtrl(CWnd* control);
  void NextDlgCtrl() const;
  void PrevDlgCtrl() const;
  void MapDialogRect(LPRECT rect) const;

  int GetTemplateId() const { return static_cast<int>(m_nIDHelp); }
  BOOL IsModal() const { return m_bModal; }

  UINT m_nIDHelp = 0;  // the template id
  CWnd* m_pParentWnd = nullptr;

 protected:
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);

 private:
  BOOL CreateFromTemplate(HWND parentOrOwner, bool modal);
  bool m_bModal = false;
  bool m_bEnded = false;
  int m_nModalResult = -1;
};

// ---- Dialog data exchange ----
void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, UINT& value);
void DDX_Text(CDataExchange* dx, int id, long& value);
void DDX_Text(CDataExchange* dx, int id, BYTE& value);
void DDX_Text(CDataExchange* dx, int id, double& value);
void DDX_Text(CDataExchange* dx, int id, float& value);
// Attaches the control object to the dialog's control (once).
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
// The index of the checked button in the radio group starting at `id` (-1: none checked).
void DDX_Radio(CDataExchange* dx, int id, int& value);
void DDX_Check(CDataExchange* dx, int id, int& value);
// A list box's selected text; loading selects the first row beginning with the text, case ignored.
void DDX_LBString(CDataExchange* dx, int id, CString& value);
void DDX_LBStringExact(CDataExchange* dx, int id, CString& value);
void DDX_LBIndex(CDataExchange* dx, int id, int& index);
void DDX_CBString(CDataExchange* dx, int id, CString& value);
void DDX_CBStringExact(CDataExchange* dx, int id, CString& value);
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
void DDX_Slider(CDataExchange* dx, int id, int& value);
// On saving, a value outside [min, max] shows a message and fails the exchange.
void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue);
void DDV_MinMaxDouble(CDataExchange* dx, double value, double minValue, double maxValue);
void DDV_MaxChars(CDataExchange* dx, const CString& value, int count);
