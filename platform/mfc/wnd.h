// CWnd: the class library's window object, a thin wrapper over an HWND of the window manager.
//
// - A window created through Create/CreateEx, or taken over with SubclassWindow, sends its
//   messages to the object: WindowProc -> the message map (message_map.h) -> the virtual handler
//   of a standard message (OnPaint, OnTimer, ...) -> DefWindowProc. A handler's base version does
//   the default processing of the message being handled (Default()).
// - DefWindowProc hands a message to the procedure the window had before the object took it over
//   (its class's procedure), so built-in controls keep their own behaviour.
// - Attach only links handle and object (FromHandle finds the object); it does not route messages.
// - A CWnd without a window is legal: every member that would act on the window does nothing and
//   answers 0 / FALSE / null.
// - When the window is gone (WM_NCDESTROY) the object lets go of it and PostNcDestroy runs, where
//   an object made with new may delete itself (CFrameWnd does). Destroying an object that still
//   has a window first lets go of the window and then destroys it.
// - FromHandle gives the object of a handle, or a temporary object for a window that has none;
//   temporary objects stay valid until the application's next idle time.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/geometry.h"
#include "platform/core/messages.h"
#include "platform/core/types.h"
#include "platform/mfc/message_map.h"
#include "platform/user/user.h"

class CDC;
class CFont;

class CWnd : public CCmdTarget {
 public:
  CWnd();
  explicit CWnd(HWND attachTo);  // a temporary or attached object
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;
  ~CWnd() override;

  HWND m_hWnd = nullptr;

  operator HWND() const { return m_hWnd; }
  HWND GetSafeHwnd() const { return m_hWnd; }

  // ---- Objects and handles ----
  // The permanent object of a window, else a temporary one; null for a null handle.
  static CWnd* FromHandle(HWND hwnd);
  // The permanent object only (created through this class library, attached or subclassed).
  static CWnd* FromHandlePermanent(HWND hwnd);
  BOOL Attach(HWND hwnd);
  HWND Detach();
  // Takes over the window's messages (its procedure is kept for DefWindowProc).
  BOOL SubclassWindow(HWND hwnd);
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  // Gives the window its own procedure back and detaches.
  HWND UnsubclassWindow();

  // ---- Creation and destruction ----
  // className null: a plain class of this library (double clicks, no background brush).
  virtual BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                      UINT id, void* createParam = nullptr);
  virtual BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y,
                        int width, int height, HWND parent, HMENU idOrMenu, void* createParam = nullptr);
  BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                CWnd* parent, UINT id, void* createParam = nullptr);
  virtual BOOL DestroyWindow();
  // Lets the class adjust the creation request (class name, style) before the window exists.
  virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
  // Called once the object has taken over a window by subclassing.
  virtual void PreSubclassWindow() {}
  // Runs after the window is gone; the object no longer has a window. Default: nothing.
  virtual void PostNcDestroy() {}

  // ---- Messages ----
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // The message map and standard handlers; TRUE (with *result) when something handled it.
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // The default processing of the message now being handled by this object.
  LRESULT Default();
  // Seen by every loop before a message is translated and dispatched, for the target window and
  // then its parents up to the main window. TRUE: the message is used up.
  virtual BOOL PreTranslateMessage(MSG* msg);
  // WM_COMMAND: the message map's ON_COMMAND/ON_CONTROL entries. TRUE when one handled it.
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  // Offers msg to PreTranslateMessage of the window at msg->hwnd and its parents, stopping after
  // `stop` (null: go to the top). TRUE when one of them used it up.
  static BOOL WalkPreTranslateTree(HWND stop, MSG* msg);

  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

  // ---- Standard message handlers (the base versions do the default processing) ----
  virtual int OnCreate(LPCREATESTRUCT cs);
  virtual void OnDestroy();
  virtual void OnNcDestroy();
  virtual void OnClose();
  virtual void OnPaint();
  virtual BOOL OnEraseBkgnd(CDC* dc);
  virtual void OnKeyDown(UINT key, UINT repeat, UINT flags);
  virtual void OnKeyUp(UINT key, UINT repeat, UINT flags);
  virtual void OnChar(UINT ch, UINT repeat, UINT flags);
  virtual void OnSysKeyDown(UINT key, UINT repeat, UINT flags);
  virtual void OnSysKeyUp(UINT key, UINT repeat, UINT flags);
  virtual void OnLButtonDown(UINT flags, CPoint point);
  virtual void OnLButtonUp(UINT flags, CPoint point);
  virtual void OnLButtonDblClk(UINT flags, CPoint point);
  virtual void OnMouseMove(UINT flags, CPoint point);
  virtual void OnTimer(UINT_PTR id);
  virtual void OnSize(UINT type, int cx, int cy);
  virtual void OnMove(int x, int y);
  virtual void OnSetFocus(CWnd* oldFocus);
  virtual void OnKillFocus(CWnd* newFocus);
  virtual void OnActivate(UINT state, CWnd* other, BOOL minimized);
  virtual void OnSettingChange(UINT flags, LPCTSTR section);
  virtual void OnShowWindow(BOOL show, UINT status);
  virtual void OnHotKey(UINT id, UINT modifiers, UINT key);
  virtual void OnCancelMode();

  // ---- Tree ----
  CWnd* GetParent() const;
  CWnd* SetParent(CWnd* newParent);
  CWnd* GetTopLevelParent() const;
  CWnd* GetWindow(UINT relation) const;
  CWnd* GetDlgItem(int id) const;
  int GetDlgCtrlID() const;
  BOOL IsChild(const CWnd* wnd) const;
  static CWnd* GetFocus();
  static CWnd* GetCapture();
  static CWnd* GetActiveWindow();
  static CWnd* FindWindow(LPCTSTR className, LPCTSTR windowName);

  // ---- State ----
  DWORD GetStyle() const;
  DWORD GetExStyle() const;
  BOOL ModifyStyle(DWORD remove, DWORD add, UINT swpFlags = 0);
  BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT swpFlags = 0);
  void SetWindowText(LPCTSTR text);
  int GetWindowText(LPTSTR buffer, int maxCount) const;
  void GetWindowText(CString& text) const;
  int GetWindowTextLength() const;
  void SetFont(CFont* font, BOOL redraw = TRUE);
  CFont* GetFont() const;
  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL IsWindowEnabled() const;
  BOOL IsWindowVisible() const;

  // ---- Showing, placing, painting ----
  BOOL ShowWindow(int command);
  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
  void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
  BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
  void BringWindowToTop();
  int SetWindowRgn(HRGN rgn, BOOL redraw);
  void GetClientRect(LPRECT rect) const;
  void GetWindowRect(LPRECT rect) const;
  void ClientToScreen(LPPOINT point) const;
  void ClientToScreen(LPRECT rect) const;
  void ScreenToClient(LPPOINT point) const;
  void ScreenToClient(LPRECT rect) const;
  void MapWindowPoints(CWnd* to, LPPOINT points, UINT count) const;
  void MapWindowPoints(CWnd* to, LPRECT rect) const;
  void Invalidate(BOOL erase = TRUE);
  void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
  void InvalidateRgn(HRGN rgn, BOOL erase = TRUE);
  void ValidateRect(LPCRECT rect);
  void UpdateWindow();
  BOOL RedrawWindow(LPCRECT rect = nullptr, HRGN rgn = nullptr, UINT flags = RDW_INVALIDATE | RDW_ERASE);
  // A DC on the client area; give it back with ReleaseDC. Null without a window.
  CDC* GetDC();
  int ReleaseDC(CDC* dc);

  // ---- Focus, capture, timers ----
  CWnd* SetFocus();
  CWnd* SetCapture();
  BOOL SetForegroundWindow();
  CWnd* SetActiveWindow();
  UINT_PTR SetTimer(UINT_PTR id, UINT elapseMs, TIMERPROC proc = nullptr);
  BOOL KillTimer(UINT_PTR id);

  // Owned by this window; a null caption is the application's name.
  int MessageBox(LPCTSTR text, LPCTSTR caption = nullptr, UINT type = MB_OK);

  // Placement markers for SetWindowPos.
  static const CWnd wndTop;
  static const CWnd wndBottom;
  static const CWnd wndTopMost;
  static const CWnd wndNoTopMost;

 protected:
  // The procedure the window had before this object took it over (null: the default one).
  WNDPROC m_pfnSuper = nullptr;

 private:
  friend LRESULT AfxWndProc(HWND, UINT, WPARAM, LPARAM);
  friend void AfxAttachCreatingWindow(HWND hwnd, const CREATESTRUCT* cs);
  void HookWindow(HWND hwnd);       // attach and route the window's messages here
  void ReleaseWindow();             // undo HookWindow without destroying the window
  void AfterNcDestroy();
  bool m_bTemporary = false;
  bool m_bHooked = false;
};

// The window procedure that routes a window's messages to its object.
LRESULT AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// A window class with the given style, cursor, background brush and icon, registered on first
// use; the returned name lives as long as the program.
LPCTSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                            HICON icon = nullptr);

// Frees the temporary window, DC and drawing objects made by the FromHandle functions. The
// application calls it at idle time; a caller must not hold a temporary object across it.
void AfxDeleteTemporaryObjects();
