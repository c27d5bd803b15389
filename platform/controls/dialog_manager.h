// The dialog manager: dialog windows made from templates, their controls, the dialog's default
// handling and the keyboard navigation of a dialog.
//
// Navigation (IsDialogMessage, run by the class library's dialogs before a key is dispatched):
// - Up/Down move the focus to the previous/next control with WS_TABSTOP (wrapping), unless the
//   focused control wants arrows (list box, combo box, list view, multi-line edit, track bar);
//   in a radio group Left/Right move the check along the group. Tab/Shift+Tab always move.
// - Enter on a push button or check box clicks it; elsewhere (unless the control wants every key)
//   it sends WM_COMMAND IDOK to the dialog. Back (VK_ESCAPE) sends WM_COMMAND IDCANCEL.
// - A dialog that is a child window (a page of another window) leaves Enter and Back alone; a
//   shown child dialog inside a dialog lends its controls to the outer dialog's focus order.
// The WM_CHAR and WM_KEYUP of a press used this way are taken too, in that dialog only.
#pragma once

#include "platform/controls/dialog_template.h"
#include "platform/user/user.h"

// The window class of dialogs made from template `templateId`: "Dialog <id>", so that a report
// about a dialog window names its template.
LPCWSTR DialogClassFor(int templateId);
// The dialog procedure every dialog window starts with (white background, WM_CLOSE as IDCANCEL,
// the dialog font through WM_GETFONT).
LRESULT DefDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// The font of a template (face and points at the screen scale), shared and owned by the layer.
HFONT DialogFontFor(const DialogTemplate& tmpl);
// Sizes of a template in pixels.
SIZE DialogPixelSize(const DialogTemplate& tmpl);
// Makes the template's controls inside `dialog`, in order, each with the dialog font.
bool CreateDialogControls(HWND dialog, const DialogTemplate& tmpl);

BOOL IsDialogMessage(HWND dialog, MSG* msg);
bool IsDialogWindow(HWND hwnd);
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);

BOOL SetDlgItemText(HWND dialog, int id, LPCWSTR text);
UINT GetDlgItemText(HWND dialog, int id, LPWSTR buffer, int maxCount);
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
BOOL MapDialogRect(HWND dialog, RECT* rect);
