// CWnd's thin members over the window manager. Every one does nothing (and answers 0, FALSE or
// null) for an object without a window.
#include "platform/mfc/app.h"
#include "platform/mfc/dc.h"
#include "platform/mfc/gdi_objects.h"
#include "platform/mfc/wnd.h"

// ---- Tree ----

CWnd* CWnd::GetParent() const { return m_hWnd ? FromHandle(::GetParent(m_hWnd)) : nullptr; }

// Returns the previous parent as FromHandle wraps it, or null when there is no window; a null
// newParent passes a null parent handle through to the window manager.
CWnd* CWnd::SetParent(CWnd* newParent) {
  if (!m_hWnd) return nullptr;
  return FromHandle(::SetParent(m_hWnd, newParent ? newParent->m_hWnd : nullptr));
}

// Climbs through parents for as long as the current window has the WS_CHILD style, stopping at the
// first window without it or at one whose parent is null. A window that is not a child is its own
// answer: for a button (WS_CHILD) inside a dialog without WS_CHILD, the result is the dialog.
CWnd* CWnd::GetTopLevelParent() const {
  if (!m_hWnd) return nullptr;
  HWND top = m_hWnd;
  while (::GetWindowLong(top, GWL_STYLE) & WS_CHILD) {
    HWND parent = ::GetParent(top);
    if (!parent) break;
    top = parent;
  }
  return FromHandle(top);
}

CWnd* CWnd::GetWindow(UINT relation) const { return m_hWnd ? FromHandle(::GetWindow(m_hWnd, relation)) : nullptr; }
CWnd* CWnd::GetDlgItem(int id) const { return m_hWnd ? FromHandle(::GetDlgItem(m_hWnd, id)) : nullptr; }
int CWnd::GetDlgCtrlID() const { return m_hWnd ? ::GetDlgCtrlID(m_hWnd) : 0; }

// FALSE when this object, wnd, or wnd's object has no window; otherwise the window manager
// decides.
BOOL CWnd::IsChild(const CWnd* wnd) const {
  return m_hWnd && wnd && wnd->m_hWnd ? ::IsChild(m_hWnd, wnd->m_hWnd) : FALSE;
}

// These four do not look at m_hWnd, so they answer the same whether or not this object has a
// window.
CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }
CWnd* CWnd::GetCapture() { return FromHandle(::GetCapture()); }
CWnd* CWnd::GetActiveWindow() { return FromHandle(::GetActiveWindow()); }
CWnd* CWnd::FindWindow(LPCTSTR className, LPCTSTR windowName) { return FromHandle(::FindWindow(className, windowName)); }

// ---- State ----

DWORD CWnd::GetStyle() const { return m_hWnd ? static_cast<DWORD>(::GetWindowLong(m_hWnd, GWL_STYLE)) : 0; }
DWORD CWnd::GetExStyle() const { return m_hWnd ? static_cast<DWORD>(::GetWindowLong(m_hWnd, GWL_EXSTYLE)) : 0; }

// The new style is (old & ~remove) | add, so a bit named in both remove and add ends up set.
// Example: old 0x10000000, remove 0x10000000, add 0x00800000 gives 0x00800000. When nothing
// changes, nothing is written and the answer is FALSE. SetWindowPos runs only when swpFlags is
// nonzero, and never moves, sizes, reorders or activates the window.
BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT swpFlags) {
  if (!m_hWnd) return FALSE;
  DWORD style = GetStyle();
  DWORD changed = (style & ~remove) | add;
  if (changed == style) return FALSE;
  ::SetWindowLong(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(changed));
  if (swpFlags) ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | swpFlags);
  return TRUE;
}

// Works like ModifyStyle, on GWL_EXSTYLE instead of GWL_STYLE.
BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT swpFlags) {
  if (!m_hWnd) return FALSE;
  DWORD style = GetExStyle();
  DWORD changed = (style & ~remove) | add;
  if (changed == style) return FALSE;
  ::SetWindowLong(m_hWnd, GWL_EXSTYLE, static_cast<LONG_PTR>(changed));
  if (swpFlags) ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | swpFlags);
  return TRUE;
}

void CWnd::SetWindowText(LPCTSTR text) {
  if (m_hWnd) ::SetWindowText(m_hWnd, text);
}

// Without a window the buffer still receives an empty string whenever it has room for one.
int CWnd::GetWindowText(LPTSTR buffer, int maxCount) const {
  if (!m_hWnd) {
    if (buffer && maxCount > 0) buffer[0] = L'\0';
    return 0;
  }
  return ::GetWindowText(m_hWnd, buffer, maxCount);
}

// The text is emptied first, so without a window the result is "". One extra character makes room
// for the terminator. ReleaseBuffer(got) keeps only the characters actually copied, which can be
// fewer than the length asked for.
void CWnd::GetWindowText(CString& text) const {
  text.Empty();
  if (!m_hWnd) return;
  int length = ::GetWindowTextLength(m_hWnd);
  wchar_t* buffer = text.GetBuffer(length + 1);
  int got = ::GetWindowText(m_hWnd, buffer, length + 1);
  text.ReleaseBuffer(got);
}

int CWnd::GetWindowTextLength() const { return m_hWnd ? ::GetWindowTextLength(m_hWnd) : 0; }

// A null font sends a null font handle with WM_SETFONT.
void CWnd::SetFont(CFont* font, BOOL redraw) {
  if (m_hWnd) SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font ? font->m_hObject : nullptr), redraw);
}

// Null when WM_GETFONT answers 0; otherwise the handle is wrapped by CFont::FromHandle.
CFont* CWnd::GetFont() const {
  if (!m_hWnd) return nullptr;
  HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessage(WM_GETFONT));
  return font ? CFont::FromHandle(static_cast<HFONT>(font)) : nullptr;
}

BOOL CWnd::EnableWindow(BOOL enable) { return m_hWnd ? ::EnableWindow(m_hWnd, enable) : FALSE; }
BOOL CWnd::IsWindowEnabled() const { return m_hWnd ? ::IsWindowEnabled(m_hWnd) : FALSE; }
BOOL CWnd::IsWindowVisible() const { return m_hWnd ? ::IsWindowVisible(m_hWnd) : FALSE; }

// ---- Showing, placing, painting ----

BOOL CWnd::ShowWindow(int command) { return m_hWnd ? ::ShowWindow(m_hWnd, command) : FALSE; }

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
  if (m_hWnd) ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

// Turns edges into a size: {10,20,110,70} becomes x 10, y 20, width 100, height 50. A null rect
// does nothing.
void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
  if (rect) MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

// A null insertAfter passes a null handle for the z-order position.
BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
  if (!m_hWnd) return FALSE;
  return ::SetWindowPos(m_hWnd, insertAfter ? insertAfter->m_hWnd : nullptr, x, y, cx, cy, flags);
}

void CWnd::BringWindowToTop() {
  if (m_hWnd) ::BringWindowToTop(m_hWnd);
}

int CWnd::SetWindowRgn(HRGN rgn, BOOL redraw) {
  if (!m_hWnd) return 0;
  return ::SetWindowRgn(m_hWnd, rgn, redraw);
}

// Without a window, or when the call fails, the rect is zeroed, so the caller never reads
// uninitialized values. A null rect is ignored.
void CWnd::GetClientRect(LPRECT rect) const {
  if (!rect) return;
  if (!m_hWnd || !::GetClientRect(m_hWnd, rect)) *rect = RECT{0, 0, 0, 0};
}

void CWnd::GetWindowRect(LPRECT rect) const {
  if (!rect) return;
  if (!m_hWnd || !::GetWindowRect(m_hWnd, rect)) *rect = RECT{0, 0, 0, 0};
}

void CWnd::ClientToScreen(LPPOINT point) const {
  if (m_hWnd && point) ::ClientToScreen(m_hWnd, point);
}

// A RECT is laid out as two POINTs (left/top, then right/bottom), so both corners are mapped to
// screen coordinates in one call to a null target.
void CWnd::ClientToScreen(LPRECT rect) const {
  if (!m_hWnd || !rect) return;
  ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(rect), 2);
}

void CWnd::ScreenToClient(LPPOINT point) const {
  if (m_hWnd && point) ::ScreenToClient(m_hWnd, point);
}

// Same two-corner mapping as ClientToScreen, in the other direction.
void CWnd::ScreenToClient(LPRECT rect) const {
  if (!m_hWnd || !rect) return;
  ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(rect), 2);
}

void CWnd::MapWindowPoints(CWnd* to, LPPOINT points, UINT count) const {
  if (m_hWnd && points) ::MapWindowPoints(m_hWnd, to ? to->m_hWnd : nullptr, points, count);
}

// Maps both corners of the rect as two points; a null `to` means screen coordinates.
void CWnd::MapWindowPoints(CWnd* to, LPRECT rect) const {
  if (rect) MapWindowPoints(to, reinterpret_cast<POINT*>(rect), 2);
}

void CWnd::Invalidate(BOOL erase) {
  if (m_hWnd) ::InvalidateRect(m_hWnd, nullptr, erase);
}

void CWnd::InvalidateRect(LPCRECT rect, BOOL erase) {
  if (m_hWnd) ::InvalidateRect(m_hWnd, rect, erase);
}

void CWnd::InvalidateRgn(HRGN rgn, BOOL erase) {
  if (m_hWnd) ::InvalidateRgn(m_hWnd, rgn, erase);
}

void CWnd::ValidateRect(LPCRECT rect) {
  if (m_hWnd) ::ValidateRect(m_hWnd, rect);
}

void CWnd::UpdateWindow() {
  if (m_hWnd) ::UpdateWindow(m_hWnd);
}

BOOL CWnd::RedrawWindow(LPCRECT rect, HRGN rgn, UINT flags) {
  return m_hWnd ? ::RedrawWindow(m_hWnd, rect, rgn, flags) : FALSE;
}

// The DC comes from this window and goes back through ReleaseDC on the same window. Null when
// there is no window or no DC.
CDC* CWnd::GetDC() {
  if (!m_hWnd) return nullptr;
  HDC hdc = ::GetDC(m_hWnd);
  return hdc ? CDC::FromHandle(hdc) : nullptr;
}

// 0, with nothing released, when there is no window or dc is null.
int CWnd::ReleaseDC(CDC* dc) {
  if (!m_hWnd || !dc) return 0;
  return ::ReleaseDC(m_hWnd, dc->m_hDC);
}

// ---- Focus, capture, timers ----

CWnd* CWnd::SetFocus() { return m_hWnd ? FromHandle(::SetFocus(m_hWnd)) : nullptr; }
CWnd* CWnd::SetCapture() { return m_hWnd ? FromHandle(::SetCapture(m_hWnd)) : nullptr; }
BOOL CWnd::SetForegroundWindow() { return m_hWnd ? ::SetForegroundWindow(m_hWnd) : FALSE; }
CWnd* CWnd::SetActiveWindow() { return m_hWnd ? FromHandle(::SetActiveWindow(m_hWnd)) : nullptr; }

// 0, with no timer set, when there is no window.
UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapseMs, TIMERPROC proc) {
  return m_hWnd ? ::SetTimer(m_hWnd, id, elapseMs, proc) : 0;
}

BOOL CWnd::KillTimer(UINT_PTR id) { return m_hWnd ? ::KillTimer(m_hWnd, id) : FALSE; }

// Unlike the other members, this shows a box even without a window, with a null owner. A missing
// caption becomes the application's name, or an empty string when there is no application object.
int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type) {
  if (!caption) {
    CWinApp* app = AfxGetApp();
    caption = app ? app->m_strAppName.GetString() : L"";
  }
  return ::MessageBox(m_hWnd, text, caption, type);
}
