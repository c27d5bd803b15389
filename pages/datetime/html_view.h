// CMyHtmlCore: the child window that shows one HTML text at a time, the biorhythm page's report.
//
// It hosts the platform's HTML viewer control (platform/htmlview): the viewer library is loaded
// at run time, its class registered through the library's export number 1, and a viewer created
// over the whole client area. The wrapper replaces the viewer's text on request (clear, append,
// end of source), refuses every image the viewer asks for, and passes key releases that reach
// the viewer or its inner page on to its own parent, the page that owns the keypad: the two
// viewer windows are subclassed for that.
//
// The library handle and the two replaced window procedures are kept once for the process, so
// only one view may exist at a time (the biorhythm page makes its view in its own creation and
// deletes it when it is destroyed).
#pragma once

#include "platform/mfc/afxwin.h"

constexpr UINT IDC_HTML_VIEW = 3001;
// The control id the viewer gets through its window data.
constexpr int IDC_HTML_VIEWER = 12321;

class CMyHtmlCore : public CWnd {
 public:
  CMyHtmlCore();
  ~CMyHtmlCore() override;

  // Replaces the shown page; an empty text clears the view.
  void SetHtml(const CString& text);

  // The viewer and its first child, null until the viewer exists.
  HWND GetViewer() const { return m_hwndViewer; }
  HWND GetViewerChild() const { return m_hwndViewerChild; }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  int OnCreate(LPCREATESTRUCT cs) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;

 private:
  void CreateViewer();
  static LRESULT ViewerWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT ViewerChildWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  HWND m_hwndViewerChild = nullptr;
  HWND m_hwndViewer = nullptr;

  static HMODULE s_hViewerLibrary;
  static WNDPROC s_pfnViewerProc;
  static WNDPROC s_pfnViewerChildProc;
};
