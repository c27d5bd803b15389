/*
 * Keeps one process-wide application pointer, set by the CWinApp constructor and cleared by its
 * destructor, and builds startup and the message loop on it. AfxWinMain calls InitInstance, then
 * Run, which checks for an end request before each message and runs OnIdle while the queue is
 * empty; ExitInstance gives the exit code. The Afx accessors read the shared pointer and answer
 * null when no application object exists.
 */
#include "platform/mfc/app.h"

#include "platform/user/user.h"

namespace {
CWinApp* g_app = nullptr;
}

CWinApp::CWinApp(LPCTSTR appName) : m_strAppName(appName ? appName : L"") { g_app = this; }

CWinApp::~CWinApp() {
  // Clears the pointer only when no later application object has replaced it, since the last one
  // constructed wins.
  if (g_app == this) g_app = nullptr;
}

BOOL CWinApp::OnIdle(LONG) {
  AfxDeleteTemporaryObjects();
  return FALSE;
}

BOOL CWinApp::PreTranslateMessage(MSG* msg) {
  return CWnd::WalkPreTranslateTree(m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr, msg);
}

BOOL CWinApp::EndIfRequested() {
  if (m_bEndServed || !::IsEndRequested()) return FALSE;
  m_bEndServed = true;
  if (CWnd* main = m_pMainWnd; main && main->m_hWnd) main->SendMessage(WM_CLOSE);
  // A closed main window has posted the quit already; this one ends the loop in every other case.
  ::PostQuitMessage(0);
  return TRUE;
}

int CWinApp::Run() {
  LONG idleCount = 0;
  for (;;) {
    EndIfRequested();
    MSG msg;
    if (!::PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
      // OnIdle gets 0, 1, 2… until it returns FALSE; the count restarts at 0 once a message is
      // waiting.
      while (OnIdle(idleCount++)) {
      }
    } else {
      idleCount = 0;
    }
    if (!::PumpMessage(true)) break;
  }
  // PumpMessage leaves WM_QUIT in the queue for outer loops; this is the outermost one.
  MSG quit;
  if (::PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) m_nExitCode = static_cast<int>(quit.wParam);
  return ExitInstance();
}

CWinApp* AfxGetApp() { return g_app; }
CWnd* AfxGetMainWnd() { return g_app ? g_app->m_pMainWnd : nullptr; }
HINSTANCE AfxGetInstanceHandle() { return g_app ? g_app->m_hInstance : nullptr; }
HINSTANCE AfxGetResourceHandle() { return AfxGetInstanceHandle(); }

int AfxMessageBox(LPCTSTR text, UINT type, UINT) {
  CWnd* main = AfxGetMainWnd();
  LPCTSTR caption = g_app ? g_app->m_strAppName.GetString() : L"";
  return ::MessageBox(main ? main->m_hWnd : nullptr, text, caption, type);
}

int AfxWinMain() {
  CWinApp* app = AfxGetApp();
  if (!app) return -1;
  if (!app->InitInstance()) {
    if (app->m_pMainWnd) app->m_pMainWnd->DestroyWindow();
    return app->ExitInstance();
  }
  return app->Run();
}
