/*
 * Wraps the HTML viewer control in an MFC child window that fills its client area. On creation it
 * loads the viewer library, calls the library's export number 1 with the library's handle, and
 * then creates the viewer. It then subclasses the viewer and its first child so that WM_KEYUP
 * climbs from window to window up to the owning page. SetHtml replaces the viewer's content with
 * three messages in a fixed order, and OnSize keeps the viewer sized to the client area. OnDestroy
 * puts back both saved window procedures and frees the library. The library handle and saved
 * procedures are static, so every instance shares them.
 */
#include "pages/datetime/html_view.h"

#include "platform/htmlview/htmlview.h"
#include "platform/modules/modules.h"
#include "platform/res/resources.h"

// CreateViewer loads the library only while this is null. The destructor and OnDestroy each free
// it and reset it to null, so whichever runs second finds nothing left to free.
HMODULE CMyHtmlCore::s_hViewerLibrary = nullptr;
// The procedures the viewer and its child had before subclassing. The static procedures below
// forward every message except WM_KEYUP to them, and OnDestroy restores them.
WNDPROC CMyHtmlCore::s_pfnViewerProc = nullptr;
WNDPROC CMyHtmlCore::s_pfnViewerChildProc = nullptr;

namespace {

using InitHtmlControlProc = BOOL (*)(HINSTANCE);

// A key release goes to the window's parent instead of the window: the child's reach the viewer,
// the viewer's the wrapper, the wrapper's the page.
bool PassKeyUpToParent(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Any other message is left to the caller's usual handling, which the false result signals.
  if (message != WM_KEYUP) return false;
  ::SendMessage(::GetParent(hwnd), WM_KEYUP, wParam, lParam);
  // A true result tells the caller the release was consumed, so the caller returns 1 without
  // running the window's own procedure.
  return true;
}

}  // namespace

CMyHtmlCore::CMyHtmlCore() = default;

CMyHtmlCore::~CMyHtmlCore() {
  if (s_hViewerLibrary) {
    ::FreeLibrary(s_hViewerLibrary);
    s_hViewerLibrary = nullptr;
  }
}

int CMyHtmlCore::OnCreate(LPCREATESTRUCT cs) {
  // If MFC's creation fails, -1 aborts the window before any viewer exists.
  if (CWnd::OnCreate(cs) == -1) return -1;
  CreateViewer();
  // The viewer's own menu on a held stylus.
  ::SendMessage(m_hwndViewer, DTM_ENABLECONTEXTMENU, 0, TRUE);
  return 0;
}

void CMyHtmlCore::CreateViewer() {
  // Loaded once and reused by later calls until OnDestroy or the destructor frees it.
  if (!s_hViewerLibrary) s_hViewerLibrary = ::LoadLibraryW(L"htmlview.dll");
  // Export number 1 runs with the library handle before CreateWindow asks for WC_HTMLVIEW, so the
  // class exists by the time the window is made.
  if (auto init = reinterpret_cast<InitHtmlControlProc>(::GetProcAddress(s_hViewerLibrary, MAKEINTRESOURCE(1))))
    init(s_hViewerLibrary);
  CRect client;
  GetClientRect(&client);
  m_hwndViewer = ::CreateWindow(WC_HTMLVIEW, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, client.Width(),
                                client.Height(), m_hWnd, nullptr, s_hViewerLibrary, nullptr);
  // With no viewer, SetHtml and OnSize do nothing, because both check m_hwndViewer first.
  if (!m_hwndViewer) return;  // the view stays empty
  ::SetWindowLong(m_hwndViewer, GWL_ID, IDC_HTML_VIEWER);
  ::SetFocus(m_hwndViewer);
  ::SendMessage(m_hwndViewer, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
  // The first child may be null; in that case only the viewer itself is subclassed.
  m_hwndViewerChild = ::GetWindow(m_hwndViewer, GW_CHILD);
  // SetWindowLong returns the procedure it replaced, and that value is kept so ViewerWndProc can
  // forward to it.
  s_pfnViewerProc = reinterpret_cast<WNDPROC>(
      ::SetWindowLong(m_hwndViewer, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&CMyHtmlCore::ViewerWndProc)));
  if (m_hwndViewerChild)
    s_pfnViewerChildProc = reinterpret_cast<WNDPROC>(::SetWindowLong(
        m_hwndViewerChild, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&CMyHtmlCore::ViewerChildWndProc)));
}

// First clears the viewer with an empty WM_SETTEXT, then appends the whole text, then sends
// DTM_ENDOFSOURCE to mark that no more text follows.
void CMyHtmlCore::SetHtml(const CString& text) {
  if (!m_hwndViewer) return;
  ::SendMessage(m_hwndViewer, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
  ::SendMessage(m_hwndViewer, DTM_ADDTEXTW, FALSE, reinterpret_cast<LPARAM>(text.GetString()));
  ::SendMessage(m_hwndViewer, DTM_ENDOFSOURCE, 0, 0);
}

// The viewer is moved to cover the whole client area again after the base handler has run.
void CMyHtmlCore::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  CRect client;
  GetClientRect(&client);
  if (m_hwndViewer) ::MoveWindow(m_hwndViewer, 0, 0, client.Width(), client.Height(), TRUE);
}

// Both original procedures are put back, and the statics are reset so a later CreateViewer saves
// fresh ones.
void CMyHtmlCore::OnDestroy() {
  CWnd::OnDestroy();
  if (m_hwndViewer && s_pfnViewerProc)
    ::SetWindowLong(m_hwndViewer, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(s_pfnViewerProc));
  if (m_hwndViewerChild && s_pfnViewerChildProc)
    ::SetWindowLong(m_hwndViewerChild, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(s_pfnViewerChildProc));
  // After this reset, the forwarding procedures fall back to DefWindowProc if they are still
  // reached.
  s_pfnViewerProc = s_pfnViewerChildProc = nullptr;
  if (s_hViewerLibrary) {
    ::FreeLibrary(s_hViewerLibrary);
    s_hViewerLibrary = nullptr;
  }
}

LRESULT CMyHtmlCore::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // A key release aimed at this window goes to the page, and 1 is returned.
  if (PassKeyUpToParent(m_hWnd, message, wParam, lParam)) return 1;
  if (message == WM_NOTIFY) {
    // The header is checked for null before its code is read. Only an NM_INLINE_IMAGE notification
    // is then treated as the larger NMINLINEIMAGE, whose cookie identifies the refused image.
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // Reports hold no pictures: every image is refused at once, so the viewer never waits.
    if (header && header->code == NM_INLINE_IMAGE)
      ::SendMessage(header->hwndFrom, DTM_IMAGEFAIL, 0,
                    static_cast<LPARAM>(reinterpret_cast<const NMINLINEIMAGE*>(lParam)->dwCookie));
  }
  // Every message that is not a key release still reaches MFC, including a WM_NOTIFY that was just
  // answered.
  return CWnd::WindowProc(message, wParam, lParam);
}

// This is static because the system calls it with no object, so it can reach the old procedure
// only through the static saved value.
LRESULT CMyHtmlCore::ViewerWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (PassKeyUpToParent(hwnd, message, wParam, lParam)) return 1;
  // If the saved procedure is null, for example after OnDestroy's reset, the message goes to
  // DefWindowProc instead.
  return s_pfnViewerProc ? ::CallWindowProc(s_pfnViewerProc, hwnd, message, wParam, lParam)
                         : ::DefWindowProc(hwnd, message, wParam, lParam);
}

// Handles the viewer's inner child in the same way, using its own saved procedure.
LRESULT CMyHtmlCore::ViewerChildWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (PassKeyUpToParent(hwnd, message, wParam, lParam)) return 1;
  return s_pfnViewerChildProc ? ::CallWindowProc(s_pfnViewerChildProc, hwnd, message, wParam, lParam)
                              : ::DefWindowProc(hwnd, message, wParam, lParam);
}
