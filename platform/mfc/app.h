// CWinApp: the application object. The program defines one global object of a class derived
// from it; its construction makes it the application (AfxGetApp). AfxWinMain runs it:
// InitInstance, then Run (the message loop) until WM_QUIT, then ExitInstance.
//
// The loop offers every message to PreTranslateMessage, which walks the window objects from the
// message's window up through its parents to the main window (CWnd::PreTranslateMessage); nested
// loops of the window manager do the same. When the main window is destroyed the application
// forgets it and the loop ends.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/types.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/wnd.h"

class CWinApp : public CCmdTarget {
 public:
  explicit CWinApp(LPCTSTR appName = nullptr);
  ~CWinApp() override;

  virtual BOOL InitInstance() { return TRUE; }
  // The exit code of the program: WM_QUIT's code after Run.
  virtual int ExitInstance() { return m_nExitCode; }
  // Pumps messages until WM_QUIT, with OnIdle whenever the queue runs dry; returns ExitInstance().
  // Between messages it serves an end request (EndIfRequested).
  virtual int Run();
  // The outermost loop's part when the program is to end (RequestEnd): the modal loops have ended
  // themselves; the main window is closed the ordinary way (WM_CLOSE: it saves what it saves at
  // any close) and the loop is to end, even if the window stays; once. Call it only where no modal
  // loop runs. TRUE when it acted. A close of the main window that comes while a modal loop runs
  // (WM_CLOSE from the window manager or another program) is taken as the end request, and so
  // closes the main window here, once every handler waiting in a loop has returned.
  BOOL EndIfRequested();
  // Called when the queue is empty; frees temporary objects. Return TRUE for more idle calls.
  virtual BOOL OnIdle(LONG count);
  virtual BOOL PreTranslateMessage(MSG* msg);

  // Names the place of the program's settings; recorded only (nothing is read or written).
  void SetRegistryKey(LPCTSTR key) { m_strRegistryKey = key ? key : L""; }

  CWnd* m_pMainWnd = nullptr;
  int m_nCmdShow = SW_SHOWNORMAL;
  HINSTANCE m_hInstance = nullptr;
  CString m_strAppName;
  CString m_strRegistryKey;
  int m_nExitCode = 0;

 private:
  bool m_bEndServed = false;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
// A message box owned by the main window, captioned with the application's name.
int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);

// Runs the application object: InitInstance; when that fails, destroys the main window if any
// and returns ExitInstance(); otherwise returns Run(). -1 when there is no application object.
int AfxWinMain();
