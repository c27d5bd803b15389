/*
 * Builds dialogs from templates and moves data between controls and member variables.
 * CreateFromTemplate loads the template named by m_nIDHelp, creates the window hidden, adds the
 * controls, sends WM_INITDIALOG, sets focus and shows the window. DoModal disables the top-level
 * owner and pumps messages until EndDialog sets m_bEnded; EndDialog only hides the window, and
 * DoModal destroys it after the loop. UpdateData runs DoDataExchange, where each DDX/DDV helper
 * either loads a control or reads and checks it; a failure throws ExchangeFailed, which UpdateData
 * catches and turns into FALSE.
 */
#include "platform/mfc/dialog.h"

#include <cstdio>
#include <cwchar>
#include <string>

#include "platform/controls/controls.h"
#include "platform/mfc/app.h"
#include "platform/shell/soft_key_bar.h"

namespace {

// Thrown by CDataExchange::Fail; caught by UpdateData.
struct ExchangeFailed {};

}  // namespace

// ---- CDataExchange ----

HWND CDataExchange::PrepareCtrl(int id) {
  // A missing control is logged and throws, ending the whole exchange. A control that is found
  // becomes the last control, which Fail and DDV_MaxChars use.
  HWND w = m_pDlgWnd && m_pDlgWnd->m_hWnd ? ::GetDlgItem(m_pDlgWnd->m_hWnd, id) : nullptr;
  if (!w) {
    std::fprintf(stderr, "dialog %d: no control %d to exchange\n", m_pDlgWnd ? m_pDlgWnd->GetTemplateId() : 0, id);
    throw ExchangeFailed{};
  }
  m_hWndLastControl = w;
  return w;
}

void CDataExchange::Fail() {
  // Only while saving: the offending control gets focus and all its text is selected for
  // correction. Loading never moves focus.
  if (m_bSaveAndValidate && m_hWndLastControl && ::IsWindow(m_hWndLastControl)) {
    ::SetFocus(m_hWndLastControl);
    ::SendMessage(m_hWndLastControl, EM_SETSEL, 0, -1);
  }
  throw ExchangeFailed{};
}

// ---- CDialog ----

BOOL CDialog::CreateFromTemplate(HWND parentOrOwner, bool modal) {
  DialogTemplate tmpl;
  std::string error;
  if (!LoadDialogTemplate(static_cast<int>(m_nIDHelp), &tmpl, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return FALSE;
  }
  RegisterControlClasses();
  const SIZE size = DialogPixelSize(tmpl);
  // WS_VISIBLE is removed so the window stays hidden until its controls exist and WM_INITDIALOG
  // has run; it is shown later, or by DoModal.
  DWORD style = tmpl.style & ~WS_VISIBLE;
  int x = 0, y = 0;
  if (!(style & WS_CHILD)) {
    // Top-level dialogs are centred on the screen, and a negative position is clamped: a 300-pixel
    // dialog on a 240-pixel screen gives -30, then 0. Child dialogs stay at (0, 0).
    x = (GetSystemMetrics(SM_CXSCREEN) - size.cx) / 2;
    y = (GetSystemMetrics(SM_CYSCREEN) - size.cy) / 2;
    if (x < 0) x = 0;
    if (y < 0) y = 0;
  }
  // Reset so the same object can be run again.
  m_bEnded = false;
  m_bModal = modal;
  m_nModalResult = -1;
  if (!CreateEx(0, DialogClassFor(static_cast<int>(m_nIDHelp)), tmpl.caption.c_str(), style, x, y, size.cx, size.cy,
                parentOrOwner, nullptr))
    return FALSE;
  if (!CreateDialogControls(m_hWnd, tmpl)) {
    DestroyWindow();
    return FALSE;
  }
  HWND self = m_hWnd;
  // A nonzero answer asks for focus on the first tab item. The handler may destroy the window,
  // hence the IsWindow check that follows.
  const LRESULT focusDefault = ::SendMessage(self, WM_INITDIALOG, 0, 0);
  if (!::IsWindow(self)) return FALSE;
  // When the handler already called EndDialog, focus and showing are skipped.
  if (focusDefault && !m_bEnded) {
    if (HWND first = GetNextDlgTabItem(self, nullptr, FALSE)) {
      const bool visible = (tmpl.style & WS_VISIBLE) || modal;
      // A hidden modeless top-level dialog does not take focus; modal dialogs and child pages do.
      if (visible || (style & WS_CHILD)) ::SetFocus(first);
    }
  }
  if ((tmpl.style & WS_VISIBLE) && !modal && !m_bEnded) ShowWindow(SW_SHOW);
  return TRUE;
}

INT_PTR CDialog::DoModal() {
  // The dialog takes the keys: a key held in the window below has no more business there.
  ::CancelActiveWindowModes();
  HWND owner = m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : nullptr;
  if (!owner)
    if (CWnd* main = AfxGetMainWnd()) owner = main->GetSafeHwnd();
  while (owner && (::GetWindowLong(owner, GWL_STYLE) & WS_CHILD)) owner = ::GetParent(owner);
  // Disabled only when it is enabled now, so the re-enable at the end never enables a window that
  // was already disabled.
  const bool disableOwner = owner && ::IsWindowEnabled(owner);
  if (disableOwner) ::EnableWindow(owner, FALSE);
  INT_PTR result = -1;
  const ModalLoopScope loop;
  if (CreateFromTemplate(owner, true)) {
    if (!m_bEnded) {
      ShowWindow(SW_SHOW);
      if (m_hWnd && ::GetActiveWindow() != m_hWnd) ::SetActiveWindow(m_hWnd);
    }
    while (!m_bEnded && m_hWnd) {
      // An end request cancels the dialog as if Cancel were clicked, so its cancel handling runs.
      // EndDialog(IDCANCEL) then forces the end if that handling left it open.
      if (::IsEndRequested()) {
        ::SendMessage(m_hWnd, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
        if (!m_bEnded) EndDialog(IDCANCEL);
        break;
      }
      // When PumpMessage fails the loop stops and, without EndDialog, the result stays -1.
      if (!::PumpMessage(true)) break;
    }
    if (m_bEnded) result = m_nModalResult;
  }
  if (disableOwner) ::EnableWindow(owner, TRUE);
  // The owner is active again before the dialog goes, so the focus returns there.
  if (owner && ::IsWindowVisible(owner)) {
    HWND active = ::GetActiveWindow();
    // The owner is reactivated only when nothing, or the dialog itself, is active.
    if (!active || active == m_hWnd) ::SetActiveWindow(owner);
  }
  DestroyWindow();
  m_bModal = false;
  return result;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
  m_nIDHelp = templateId;
  // A null parent keeps any parent set before.
  if (parent) m_pParentWnd = parent;
  HWND p = m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : nullptr;
  if (!p)
    if (CWnd* main = AfxGetMainWnd()) p = main->GetSafeHwnd();
  return CreateFromTemplate(p, false);
}

void CDialog::EndDialog(int result) {
  m_nModalResult = result;
  m_bEnded = true;
  // Only hides the window; DoModal's loop sees m_bEnded and destroys it, and this call never
  // destroys a modeless one.
  if (m_hWnd) ShowWindow(SW_HIDE);
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  // A failed validation keeps the dialog open.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
  if (!m_hWnd) return FALSE;
  CDataExchange dx(this, saveAndValidate);
  try {
    // An ExchangeFailed from any helper unwinds to here. Values exchanged before the failure keep
    // their new contents.
    DoDataExchange(&dx);
  } catch (const ExchangeFailed&) {
    return FALSE;
  }
  return TRUE;
}

BOOL CDialog::PreTranslateMessage(MSG* msg) {
  if (!m_hWnd || !msg) return FALSE;
  // Only keyboard messages are handled; anything else goes on to the rest of the chain.
  if (msg->message < WM_KEYFIRST || msg->message > WM_KEYLAST) return FALSE;
  // A page inside another dialog leaves the keys to the outer dialog.
  if ((GetStyle() & WS_CHILD)) {
    HWND parent = ::GetParent(m_hWnd);
    if (parent && IsDialogWindow(parent)) return FALSE;
  } else if (::TranslateSoftKeys(m_hWnd, msg)) {
    return TRUE;
  }
  return ::IsDialogMessage(m_hWnd, msg);
}

BOOL CDialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  return AfxRouteNotify(this, wParam, lParam, result);
}

BOOL CDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  LRESULT unused = 0;
  if (!result) result = &unused;
  if (message == WM_INITDIALOG) {
    // A message-map entry for WM_INITDIALOG takes the place of OnInitDialog, and its answer
    // becomes the focus flag.
    if (const MessageMapEntry* e = FindMessageEntry(message)) {
      *result = (this->*(e->onMessage))(wParam, lParam);
      return TRUE;
    }
    *result = OnInitDialog();
    return TRUE;
  }
  if (message == WM_NOTIFY) {
    // A mapped WM_NOTIFY goes through the map; otherwise OnNotify routes it.
    if (FindMessageEntry(message)) return CWnd::OnWndMsg(message, wParam, lParam, result);
    if (OnNotify(wParam, lParam, result)) return TRUE;
    return FALSE;
  }
  return CWnd::OnWndMsg(message, wParam, lParam, result);
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
  // A command from a control (non-null lParam) is first reflected back to it, then offered to the
  // map. OnOK and OnCancel run only when neither handled it, so a mapped IDOK replaces OnOK.
  if (lParam && AfxReflectCommand(wParam, lParam)) return TRUE;
  if (CWnd::OnCommand(wParam, lParam)) return TRUE;
  if (HIWORD(wParam) == BN_CLICKED) {
    if (LOWORD(wParam) == IDOK) {
      OnOK();
      return TRUE;
    }
    if (LOWORD(wParam) == IDCANCEL) {
      OnCancel();
      return TRUE;
    }
  }
  return FALSE;
}

void CDialog::SetDlgItemText(int id, LPCTSTR text) {
  if (m_hWnd) ::SetDlgItemText(m_hWnd, id, text);
}

int CDialog::GetDlgItemText(int id, LPTSTR buffer, int maxCount) const {
  if (!m_hWnd) {
    // With no window, the buffer still gets an empty string when it has room.
    if (buffer && maxCount > 0) buffer[0] = 0;
    return 0;
  }
  return static_cast<int>(::GetDlgItemText(m_hWnd, id, buffer, maxCount));
}

int CDialog::GetDlgItemText(int id, CString& text) const {
  text.Empty();
  if (CWnd* w = GetDlgItem(id)) w->GetWindowText(text);
  return text.GetLength();
}

void CDialog::SetDlgItemInt(int id, UINT value, BOOL isSigned) {
  if (m_hWnd) ::SetDlgItemInt(m_hWnd, id, value, isSigned);
}

UINT CDialog::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
  if (!m_hWnd) {
    if (translated) *translated = FALSE;
    return 0;
  }
  return ::GetDlgItemInt(m_hWnd, id, translated, isSigned);
}

void CDialog::CheckDlgButton(int id, UINT check) {
  if (m_hWnd) ::CheckDlgButton(m_hWnd, id, check);
}
UINT CDialog::IsDlgButtonChecked(int id) const { return m_hWnd ? ::IsDlgButtonChecked(m_hWnd, id) : 0; }
void CDialog::CheckRadioButton(int firstId, int lastId, int checkId) {
  if (m_hWnd) ::CheckRadioButton(m_hWnd, firstId, lastId, checkId);
}
int CDialog::GetCheckedRadioButton(int firstId, int lastId) const {
  // Scans the inclusive range and returns the first checked id, or 0 when none is checked.
  for (int id = firstId; id <= lastId; ++id)
    if (IsDlgButtonChecked(id) == BST_CHECKED) return id;
  return 0;
}
LRESULT CDialog::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) const {
  return m_hWnd ? ::SendDlgItemMessage(m_hWnd, id, message, wParam, lParam) : 0;
}
void CDialog::GotoDlgCtrl(CWnd* control) {
  if (control && control->m_hWnd) {
    ::SetFocus(control->m_hWnd);
    // Only controls reporting DLGC_HASSETSEL, such as edits, get their whole text selected.
    if (::SendMessage(control->m_hWnd, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) ::SendMessage(control->m_hWnd, EM_SETSEL, 0, -1);
  }
}
void CDialog::NextDlgCtrl() const {
  if (HWND next = m_hWnd ? GetNextDlgTabItem(m_hWnd, ::GetFocus(), FALSE) : nullptr) ::SetFocus(next);
}
void CDialog::PrevDlgCtrl() const {
  if (HWND next = m_hWnd ? GetNextDlgTabItem(m_hWnd, ::GetFocus(), TRUE) : nullptr) ::SetFocus(next);
}
void CDialog::MapDialogRect(LPRECT rect) const { ::MapDialogRect(m_hWnd, rect); }

// ---- DDX ----

namespace {

CString TextOf(HWND w) {
  CString text;
  const int n = ::GetWindowTextLength(w);
  // One extra character holds the terminator; ReleaseBuffer keeps only the characters actually
  // copied.
  wchar_t* buffer = text.GetBuffer(n + 1);
  const int got = ::GetWindowText(w, buffer, n + 1);
  text.ReleaseBuffer(got);
  return text;
}

// Sets the text only when it differs, so a change handler that writes its control back does not
// hear itself again.
void SetTextIfChanged(HWND w, const wchar_t* text) {
  if (TextOf(w) != text) ::SetWindowText(w, text);
}

void ParseFailure(CDataExchange* dx, const wchar_t* message) {
  ::MessageBox(dx->m_pDlgWnd ? dx->m_pDlgWnd->m_hWnd : nullptr, message, AfxGetApp() ? AfxGetApp()->m_strAppName.GetString() : L"",
               MB_OK | MB_ICONEXCLAMATION);
  dx->Fail();
}

bool ParseWhole(const CString& in, long long* out) {
  CString t = in;
  t.Trim();
  // Blank or whitespace-only text fails, and the whole trimmed text must parse: " 12 " gives 12,
  // but "12a" fails.
  if (t.IsEmpty()) return false;
  wchar_t* end = nullptr;
  *out = std::wcstoll(t.GetString(), &end, 10);
  return end && !*end;
}

bool ParseWhole(const CString& in, double* out) {
  CString t = in;
  t.Trim();
  if (t.IsEmpty()) return false;
  wchar_t* end = nullptr;
  *out = std::wcstod(t.GetString(), &end);
  return end && !*end;
}

template <class T>
void ExchangeInteger(CDataExchange* dx, int id, T& value, long long lo, long long hi, bool isSigned) {
  HWND w = dx->PrepareEditCtrl(id);
  if (dx->m_bSaveAndValidate) {
    long long v = 0;
    // The range is checked on the wide value before narrowing: "300" fails for BYTE (upper bound
    // 255) and "-1" fails for UINT (lower bound 0). wcstoll clamps overflow to its limit, which is
    // past every bound here.
    if (!ParseWhole(TextOf(w), &v) || v < lo || v > hi) ParseFailure(dx, L"Please enter an integer.");
    value = static_cast<T>(v);
  } else {
    CString text;
    // Unsigned targets print with %llu, so a UINT above 2147483647 appears as a positive number.
    if (isSigned) text.Format(L"%lld", static_cast<long long>(value));
    else text.Format(L"%llu", static_cast<unsigned long long>(value));
    SetTextIfChanged(w, text);
  }
}

template <class T>
void ExchangeReal(CDataExchange* dx, int id, T& value, int digits) {
  HWND w = dx->PrepareEditCtrl(id);
  if (dx->m_bSaveAndValidate) {
    double v = 0;
    if (!ParseWhole(TextOf(w), &v)) ParseFailure(dx, L"Please enter a number.");
    value = static_cast<T>(v);
  } else {
    CString text;
    // %g with 15 digits for double and 6 for float, so 0.1f shows as "0.1" and not its full binary
    // expansion.
    text.Format(L"%.*g", digits, static_cast<double>(value));
    SetTextIfChanged(w, text);
  }
}

}  // namespace

void DDX_Text(CDataExchange* dx, int id, CString& value) {
  HWND w = dx->PrepareEditCtrl(id);
  // The text is taken as it is, with no trimming or check.
  if (dx->m_bSaveAndValidate) value = TextOf(w);
  else SetTextIfChanged(w, value);
}
void DDX_Text(CDataExchange* dx, int id, int& value) { ExchangeInteger(dx, id, value, -2147483648LL, 2147483647LL, true); }
void DDX_Text(CDataExchange* dx, int id, UINT& value) { ExchangeInteger(dx, id, value, 0, 4294967295LL, false); }
void DDX_Text(CDataExchange* dx, int id, long& value) { ExchangeInteger(dx, id, value, -2147483648LL, 2147483647LL, true); }
void DDX_Text(CDataExchange* dx, int id, BYTE& value) { ExchangeInteger(dx, id, value, 0, 255, false); }
void DDX_Text(CDataExchange* dx, int id, double& value) { ExchangeReal(dx, id, value, 15); }
void DDX_Text(CDataExchange* dx, int id, float& value) { ExchangeReal(dx, id, value, 6); }

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  // A control that already has an object is skipped, so repeated UpdateData calls subclass it only
  // once.
  if (control.m_hWnd) return;
  HWND w = dx->PrepareCtrl(id);
  if (!control.SubclassWindow(w)) {
    std::fprintf(stderr, "dialog %d: control %d already has an object\n", dx->m_pDlgWnd->GetTemplateId(), id);
    dx->Fail();
  }
}

void DDX_Radio(CDataExchange* dx, int id, int& value) {
  HWND first = dx->PrepareCtrl(id);
  // The value is an index within the radio group, starting at the first control. Reading gives -1
  // when none is checked, and loading any value outside the group unchecks them all.
  std::vector<HWND> group = RadioGroupOf(first);
  if (dx->m_bSaveAndValidate) {
    value = -1;
    for (size_t i = 0; i < group.size(); ++i)
      if (::SendMessage(group[i], BM_GETCHECK, 0, 0) == BST_CHECKED) {
        value = static_cast<int>(i);
        break;
      }
  } else {
    for (size_t i = 0; i < group.size(); ++i)
      ::SendMessage(group[i], BM_SETCHECK, static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED, 0);
  }
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
  HWND w = dx->PrepareCtrl(id);
  // The raw check state is stored: 0 unchecked, 1 checked, 2 indeterminate.
  if (dx->m_bSaveAndValidate) value = static_cast<int>(::SendMessage(w, BM_GETCHECK, 0, 0));
  else ::SendMessage(w, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

namespace {

CString RowText(HWND w, UINT lenMsg, UINT textMsg, int row) {
  CString text;
  const LRESULT n = ::SendMessage(w, lenMsg, static_cast<WPARAM>(row), 0);
  // A negative length (an error, such as a bad row) gives an empty string.
  if (n < 0) return text;
  wchar_t* buffer = text.GetBuffer(static_cast<int>(n) + 1);
  ::SendMessage(w, textMsg, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(buffer));
  text.ReleaseBuffer(static_cast<int>(n));
  return text;
}

void ExchangeListString(CDataExchange* dx, int id, CString& value, bool list, bool exact) {
  HWND w = dx->PrepareCtrl(id);
  const UINT getSel = list ? LB_GETCURSEL : CB_GETCURSEL;
  if (dx->m_bSaveAndValidate) {
    // No selection reads as an empty string.
    const int row = static_cast<int>(::SendMessage(w, getSel, 0, 0));
    value = row < 0 ? CString() : RowText(w, list ? LB_GETTEXTLEN : CB_GETLBTEXTLEN, list ? LB_GETTEXT : CB_GETLBTEXT, row);
    return;
  }
  if (exact) {
    // Searches the whole list from the start; with no exact match the current selection is left as
    // it is. The non-exact form selects the first item that begins with the value.
    const LRESULT row = ::SendMessage(w, list ? LB_FINDSTRINGEXACT : CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                      reinterpret_cast<LPARAM>(value.GetString()));
    if (row >= 0) ::SendMessage(w, list ? LB_SETCURSEL : CB_SETCURSEL, static_cast<WPARAM>(row), 0);
  } else {
    ::SendMessage(w, list ? LB_SELECTSTRING : CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.GetString()));
  }
}

}  // namespace

void DDX_LBString(CDataExchange* dx, int id, CString& value) { ExchangeListString(dx, id, value, true, false); }
void DDX_LBStringExact(CDataExchange* dx, int id, CString& value) { ExchangeListString(dx, id, value, true, true); }
void DDX_CBString(CDataExchange* dx, int id, CString& value) { ExchangeListString(dx, id, value, false, false); }
void DDX_CBStringExact(CDataExchange* dx, int id, CString& value) { ExchangeListString(dx, id, value, false, true); }

void DDX_LBIndex(CDataExchange* dx, int id, int& index) {
  HWND w = dx->PrepareCtrl(id);
  // Loading -1 clears the selection.
  if (dx->m_bSaveAndValidate) index = static_cast<int>(::SendMessage(w, LB_GETCURSEL, 0, 0));
  else ::SendMessage(w, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
  HWND w = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) index = static_cast<int>(::SendMessage(w, CB_GETCURSEL, 0, 0));
  else ::SendMessage(w, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_Slider(CDataExchange* dx, int id, int& value) {
  HWND w = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) value = static_cast<int>(::SendMessage(w, TBM_GETPOS, 0, 0));
  else ::SendMessage(w, TBM_SETPOS, TRUE, value);
}

void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue) {
  // Checks run only while saving, and both bounds are inclusive.
  if (!dx->m_bSaveAndValidate || (value >= minValue && value <= maxValue)) return;
  CString message;
  message.Format(L"Enter an integer between %d and %d.", minValue, maxValue);
  ParseFailure(dx, message);
}

void DDV_MinMaxDouble(CDataExchange* dx, double value, double minValue, double maxValue) {
  if (!dx->m_bSaveAndValidate || (value >= minValue && value <= maxValue)) return;
  CString message;
  message.Format(L"Enter a number between %g and %g.", minValue, maxValue);
  ParseFailure(dx, message);
}

void DDV_MaxChars(CDataExchange* dx, const CString& value, int count) {
  // While loading, the edit limit goes to the last prepared control, so this call must follow the
  // DDX_Text for the same control.
  if (dx->m_bSaveAndValidate && value.GetLength() > count) {
    CString message;
    message.Format(L"Enter no more than %d characters.", count);
    ParseFailure(dx, message);
  } else if (!dx->m_bSaveAndValidate && dx->m_hWndLastControl) {
    ::SendMessage(dx->m_hWndLastControl, EM_LIMITTEXT, static_cast<WPARAM>(count), 0);
  }
}
