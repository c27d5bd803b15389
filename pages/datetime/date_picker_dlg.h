// CDatePickerDlg: a small modal pop-up that asks for one Gregorian date. A title band on top and a
// date field below; digits come from the keypad or from the letter keys that carry the digits on a
// QWERTY phone keyboard, Left and Right move between day, month and year, Enter confirms and Back
// (or Backspace) cancels: DoModal says which. The owner places the dialog over the field it edits.
#pragma once

#include "common/my_date.h"
#include "pages/datetime/date_ctrl.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/dialog.h"

constexpr UINT IDD_DATE_PICKER = 205;
constexpr UINT IDC_DATE_PICKER_FIELD = 9989;

class CDatePickerDlg : public CDialog {
 public:
  explicit CDatePickerDlg(CWnd* parent = nullptr);

  // The dialog's place on the screen, in pixels of the 1x screens (doubled on the VGA screens);
  // an open dialog moves there at once (after a turn: its field is laid out for the new shape).
  void SetDialogRect(int left, int top, int right, int bottom);
  void SetTitle(const CString& title) { m_strTitle = title; }
  // Keeps the year, month and day; the time of day becomes 00:00:00.
  void SetDate(CMyDate date);
  // The chosen date at 00:00:00 (what was typed, even when the dialog was cancelled).
  void GetDate(CMyDate& out) const;

  // The digit a key code types, or -1 for a key that types none.
  static int DigitOfKey(UINT key);

  CDatePicker m_Picker;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void DoDataExchange(CDataExchange* dx) override { (void)dx; }
  void OnPaint() override;
  void OnKeyUp(UINT key, UINT repeat, UINT flags) override;
  void DrawTitle(CDC* dc, const CRect& client);

 private:
  CMyDate m_Date;
  CRect m_DialogRect{61, 64, 198, 104};
  CString m_strTitle;
};
