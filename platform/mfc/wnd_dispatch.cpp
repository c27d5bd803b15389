// CWnd::OnWndMsg: the message map first, then the virtual handler of a standard message. The
// standard messages and how their parameters are taken apart are one table.
#include <cstdint>

#include "platform/mfc/app.h"
#include "platform/mfc/dc.h"
#include "platform/mfc/notify_map.h"
#include "platform/mfc/wnd.h"

namespace {

CPoint PointOf(LPARAM lParam) { return CPoint(lParam); }
UINT Low(std::uintptr_t v) { return LOWORD(v); }
UINT High(std::uintptr_t v) { return HIWORD(v); }
// Key messages: repeat count in bits 0..15 of lParam, the rest of lParam's flags as its high word.
UINT Repeat(LPARAM lParam) { return Low(static_cast<std::uintptr_t>(lParam)); }
UINT KeyFlags(LPARAM lParam) { return High(static_cast<std::uintptr_t>(lParam)); }

// A close of the main window while a modal loop runs (the window manager's or another program's
// WM_CLOSE, sent or posted) would destroy the window, and every object it owns, under the handler
// that waits in that loop: it is taken as the end request instead. Every loop then ends with its
// Back answer, the handlers return, and the outermost loop closes the main window the ordinary
// way (CWinApp::EndIfRequested).
LRESULT Close(CWnd* wnd) {
  if (wnd == AfxGetMainWnd() && ::IsInModalLoop()) {
    ::RequestEnd();
    return 0;
  }
  wnd->OnClose();
  return 0;
}

struct StandardHandler {
  UINT message;
  LRESULT (*call)(CWnd* wnd, WPARAM wParam, LPARAM lParam);
};

const StandardHandler kStandardHandlers[] = {
    {WM_CREATE, [](CWnd* w, WPARAM, LPARAM l) -> LRESULT { return w->OnCreate(reinterpret_cast<LPCREATESTRUCT>(l)); }},
    {WM_DESTROY, [](CWnd* w, WPARAM, LPARAM) -> LRESULT { w->OnDestroy(); return 0; }},
    {WM_NCDESTROY, [](CWnd* w, WPARAM, LPARAM) -> LRESULT { w->OnNcDestroy(); return 0; }},
    {WM_CLOSE, [](CWnd* w, WPARAM, LPARAM) -> LRESULT { return Close(w); }},
    {WM_PAINT, [](CWnd* w, WPARAM, LPARAM) -> LRESULT { w->OnPaint(); return 0; }},
    {WM_ERASEBKGND, [](CWnd* w, WPARAM wp, LPARAM) -> LRESULT {
       return w->OnEraseBkgnd(CDC::FromHandle(reinterpret_cast<HDC>(wp)));
     }},
    {WM_KEYDOWN, [](CWnd* w, WPARAM wp, LPARAM l) -> LRESULT { w->OnKeyDown(static_cast<UINT>(wp), Repeat(l), KeyFlags(l)); return 0; }},
    {WM_KEYUP, [](CWnd* w, WPARAM wp, LPARAM l) -> LRESULT { w->OnKeyUp(static_cast<UINT>(wp), Repeat(l), KeyFlags(l)); return 0; }},
    {WM_CHAR, [](CWnd* w, WPARAM wp, LPARAM l) -> LRESULT { w->OnChar(static_cast<UINT>(wp), Repeat(l), KeyFlags(l)); return 0; }},
    {WM_SYSKEYDOWN, [](CWnd* w, WPARAM wp, LPARAM l) -> LRESULT { w->OnSysKeyDown(static_cast<UINT>(wp), Repeat(l), KeyFlags(l)); return 0; }},
    {WM_SYSKEYUP, [](CWnd* w, WPARAM wp, LPARAM l) -> LRESULT { w->OnSysKeyUp(static_cast<UINT>(wp), Repeat(l), KeyFlags(l)); return 0; }},
    {WM_LBUTTONDOWN, [](CWnd* w, WPARAM wp, LPARAM l) -> LRESULT { w->OnLButtonDown(static_cast<UINT>(wp), PointOf(l)); return 0; }},
    {WM_LBUTTONUP, [](CWnd* w, WPARAM wp, LPARAM l) -> LRESULT { w->OnLButtonUp(static_cast<UINT>(wp), PointOf(l)); return 0; }},
    {WM_LBUTTONDBLCLK, [](CWnd* w, WPARAM wp, LPARAM l) -> LRESULT { w->OnLButtonDblClk(static_cast<UINT>(wp), PointOf(l)); return 0; }},
    {WM_MOUSEMOVE, [](CWnd* w, WPARAM wp, LPARAM l) -> LRESULT { w->OnMouseMove(static_cast<UINT>(wp), PointOf(l)); return 0; }},
    {WM_TIMER, [](CWnd* w, WPARAM wp, LPARAM) -> LRESULT { w->OnTimer(static_cast<UINT_PTR>(wp)); return 0; }},
    {WM_SIZE, [](CWnd* w, WPARAM wp, LPARAM l) -> LRESULT {
       auto v = static_cast<std::uintptr_t>(l);
       w->OnSize(static_cast<UINT>(wp), static_cast<SHORT>(Low(v)), static_cast<SHORT>(High(v)));
       return 0;
     }},
    {WM_MOVE, [](CWnd* w, WPARAM, LPARAM l) -> LRESULT {
       auto v = static_cast<std::uintptr_t>(l);
       w->OnMove(static_cast<SHORT>(Low(v)), static_cast<SHORT>(High(v)));
       return 0;
     }},
    {WM_SETFOCUS, [](CWnd* w, WPARAM wp, LPARAM) -> LRESULT { w->OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wp))); return 0; }},
    {WM_KILLFOCUS, [](CWnd* w, WPARAM wp, LPARAM) -> LRESULT { w->OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wp))); return 0; }},
    {WM_ACTIVATE, [](CWnd* w, WPARAM wp, LPARAM l) -> LRESULT {
       w->OnActivate(Low(wp), CWnd::FromHandle(reinterpret_cast<HWND>(l)), High(wp) != 0);
       return 0;
     }},
    {WM_SETTINGCHANGE, [](CWnd* w, WPARAM wp, LPARAM l) -> LRESULT {
       w->OnSettingChange(static_cast<UINT>(wp), reinterpret_cast<LPCTSTR>(l));
       return 0;
     }},
    {WM_SHOWWINDOW, [](CWnd* w, WPARAM wp, LPARAM l) -> LRESULT { w->OnShowWindow(wp != 0, static_cast<UINT>(l)); return 0; }},
    {WM_CANCELMODE, [](CWnd* w, WPARAM, LPARAM) -> LRESULT { w->OnCancelMode(); return 0; }},
    {WM_HOTKEY, [](CWnd* w, WPARAM wp, LPARAM l) -> LRESULT {
       auto v = static_cast<std::uintptr_t>(l);
       w->OnHotKey(static_cast<UINT>(wp), Low(v), High(v));
       return 0;
     }},
};

}  // namespace

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  LRESULT unused = 0;
  if (!result) result = &unused;
  if (const MessageMapEntry* e = FindMessageEntry(message)) {
    *result = (this->*(e->onMessage))(wParam, lParam);
    return TRUE;
  }
  // A control's notification goes back to the control's own class first (reflection), so
  // controls behave the same under any parent, not only under dialogs.
  if (message == WM_NOTIFY) return AfxRouteNotify(this, wParam, lParam, result);
  if (message == WM_COMMAND) {
    if (lParam && AfxReflectCommand(wParam, lParam)) {
      *result = 0;
      return TRUE;
    }
    if (!OnCommand(wParam, lParam)) return FALSE;
    *result = 0;
    return TRUE;
  }
  for (const StandardHandler& h : kStandardHandlers) {
    if (h.message == message) {
      *result = h.call(this, wParam, lParam);
      return TRUE;
    }
  }
  return FALSE;
}
