// CFrameWnd: a top-level window object of the class library. It is made with new and deletes
// itself once its window is gone (PostNcDestroy) - also when creation fails, so a caller must not
// use the object after a failed Create or LoadFrame. Closing it (WM_CLOSE) destroys the window;
// the main window's destruction ends the application's loop.
#pragma once

#include "platform/mfc/wnd.h"

// Style flag of LoadFrame asking for the document name in the title; the title is the program's
// own here, so the flag is taken off before the window is made.
constexpr DWORD FWS_ADDTOTITLE = 0x00008000;

class CFrameWnd : public CWnd {
 public:
  static const RECT rectDefault;  // the window manager's default position and size

  CFrameWnd() = default;

  virtual BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style = WS_OVERLAPPEDWINDOW,
                      const RECT& rect = rectDefault, CWnd* parent = nullptr, LPCTSTR menuName = nullptr,
                      DWORD exStyle = 0, void* context = nullptr);
  // Creates the frame from a resource id (no resources are read; the id is kept).
  virtual BOOL LoadFrame(UINT resourceId, DWORD style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                         CWnd* parent = nullptr, void* context = nullptr);
  // Defaults the class to one of this library (double clicks, the window colour as background)
  // and takes FWS_ADDTOTITLE off the style.
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void PostNcDestroy() override;
  virtual void RecalcLayout(BOOL notify = TRUE) { (void)notify; }

  UINT m_nIDHelp = 0;  // the resource id given to LoadFrame
};
