// The window manager: window classes and window objects, the message queue and loop, focus,
// capture, timers, invalidation and painting, z-order, hot keys, the screen and its status strip.
//
// What callers may rely on (the program's code is written for exactly this):
// - One thread. SendMessage runs the target's window procedure before it returns. PostMessage
//   queues; GetMessage/PeekMessage return posted and input messages first (in order), then WM_QUIT
//   once PostQuitMessage was called, then WM_PAINT for a window whose update region is not empty,
//   then WM_TIMER for a due timer (earliest due first). Paint and timer messages are never queued:
//   they are made when the queue is empty, so a posted message always comes before them.
// - InvalidateRect accumulates the update region and an erase flag. BeginPaint sends
//   WM_ERASEBKGND (wParam = the paint DC) when the flag is set, validates the window and returns a
//   DC clipped to the update region. Every DC of a window is clipped to the visible part of its
//   client area: children, higher siblings and the window shape (SetWindowRgn) are excluded.
// - Sibling order: the first child drawn is the bottom one; SetWindowPos(HWND_TOPMOST) marks a
//   window topmost, and topmost siblings always stay above the others.
// - SetTimer on a running (window, id) restarts it with the new period; periods below 5 ms are
//   taken as 5 ms. A timer fires once per period at most (missed periods are not queued up).
// - Windows of the program are only destroyed by DestroyWindow (WM_CLOSE's default does that);
//   stale handles are refused by every function instead of being dereferenced.
// - Keys and stylus input come from the backend (backend/*) through the Input* functions below.
#pragma once

#include <cstdint>

#include "platform/core/geometry.h"
#include "platform/core/messages.h"
#include "platform/core/time.h"
#include "platform/core/types.h"

using ATOM = WORD;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using DWORD_PTR = std::uintptr_t;
using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);

// ---- Window classes ----

struct WNDCLASS {
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  // Brush that DefWindowProc's WM_ERASEBKGND fills with; a small integer COLOR_x + 1 names a system
  // colour; null = no erase.
  HBRUSH hbrBackground;
  LPCWSTR lpszMenuName;
  LPCWSTR lpszClassName;
};
using WNDCLASSW = WNDCLASS;

// Registers a class by name (names compare without regard to case). Returns 0 when the name is
// missing or already registered.
ATOM RegisterClass(const WNDCLASS* wc);
inline ATOM RegisterClassW(const WNDCLASS* wc) { return RegisterClass(wc); }
BOOL UnregisterClass(LPCWSTR className, HINSTANCE instance);
BOOL GetClassInfo(HINSTANCE instance, LPCWSTR className, WNDCLASS* out);

// ---- Creating and destroying windows ----

struct CREATESTRUCT {
  LPVOID lpCreateParams;
  HINSTANCE hInstance;
  HMENU hMenu;
  HWND hwndParent;
  int cy;
  int cx;
  int y;
  int x;
  LONG style;
  LPCWSTR lpszName;
  LPCWSTR lpszClass;
  DWORD dwExStyle;
};
using LPCREATESTRUCT = CREATESTRUCT*;

// Makes a window of a registered class. For a child (WS_CHILD) x/y are in the parent's client
// coordinates and `menuOrId` is its control id (ids need not be unique); a window without
// WS_CHILD is top-level with screen coordinates (a parent there is only its owner). The window
// gets WM_NCCREATE then WM_CREATE (lParam = CREATESTRUCT*); a FALSE from WM_NCCREATE or -1 from
// WM_CREATE destroys it and returns null. A new window is placed on top of its siblings (below
// any topmost ones unless it is topmost itself) and WS_VISIBLE shows it after WM_CREATE.
HWND CreateWindowEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param);
inline HWND CreateWindow(LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int width,
                         int height, HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param) {
  return CreateWindowEx(0, className, windowName, style, x, y, width, height, parent, menuOrId, instance,
                        param);
}
constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000);

// Destroys the window and its children (children first get WM_DESTROY after their parent, the
// order the class library expects: parent WM_DESTROY, children WM_DESTROY, then WM_NCDESTROY of
// every window, deepest first). Timers, hot keys, focus and capture held by the windows end.
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);

// Called for every window right after it exists and before it gets any message (the class
// library attaches its window object here). Null removes the hook.
using WindowCreationHook = void (*)(HWND hwnd, const CREATESTRUCT* cs);
void SetWindowCreationHook(WindowCreationHook hook);

// ---- Window procedures ----

// The default handling: WM_CLOSE destroys the window, WM_ERASEBKGND fills the update area with
// the class brush and returns TRUE (0 without a brush), WM_PAINT validates, WM_SETTEXT/WM_GETTEXT
// keep the window text, WM_NCCREATE returns TRUE, the rest return 0.
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
inline LRESULT DefWindowProcW(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProc(h, m, w, l); }
// Calls `proc`; the way a subclassing procedure hands a message on to the one it replaced.
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// GWL_WNDPROC (setting it subclasses the window: the returned old procedure is what the new one
// should CallWindowProc), GWL_STYLE, GWL_EXSTYLE, GWL_ID, GWL_USERDATA, GWL_HWNDPARENT. Values are
// pointer-sized here. An unknown index or a stale window returns 0.
LONG_PTR GetWindowLong(HWND hwnd, int index);
LONG_PTR SetWindowLong(HWND hwnd, int index, LONG_PTR value);
inline LONG_PTR GetWindowLongPtr(HWND hwnd, int index) { return GetWindowLong(hwnd, index); }
inline LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value) { return SetWindowLong(hwnd, index, value); }

// ---- Messages and the loop ----

// Runs the window procedure now and returns its result; 0 for a stale window.
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
inline LRESULT SendMessageW(HWND h, UINT m, WPARAM w, LPARAM l) { return SendMessage(h, m, w, l); }
// Queues the message; FALSE for a stale window. A null hwnd queues a message for the thread.
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
inline BOOL PostMessageW(HWND h, UINT m, WPARAM w, LPARAM l) { return PostMessage(h, m, w, l); }
// WM_QUIT comes out of the queue once everything posted before it is gone.
void PostQuitMessage(int exitCode);

// Waits for a message (the backend waits for input or the next timer). FALSE when WM_QUIT came
// out (msg->wParam is the exit code). `hwnd` limits the search to that window and its children,
// min/max to a message range (0, 0 = all).
BOOL GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax);
// Like GetMessage without waiting: FALSE when nothing is there. PM_REMOVE takes the message.
BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
inline BOOL GetMessageW(MSG* m, HWND h, UINT a, UINT b) { return GetMessage(m, h, a, b); }
inline BOOL PeekMessageW(MSG* m, HWND h, UINT a, UINT b, UINT f) { return PeekMessage(m, h, a, b, f); }
// Posts WM_CHAR after a WM_KEYDOWN of a key that types a character (digits, letters, *, #, the
// calculator's signs, Enter, Back, space). TRUE when a character was posted.
BOOL TranslateMessage(const MSG* msg);
// Sends a queued message to its window; WM_TIMER with a timer procedure calls that procedure.
LRESULT DispatchMessage(const MSG* msg);
inline LRESULT DispatchMessageW(const MSG* m) { return DispatchMessage(m); }
// Waits until a message is there (or the backend wakes up); returns at once when one is.
BOOL WaitMessage();
// The MSG that was last taken from the queue (its time and point).
DWORD GetMessageTime();

// Runs one step of a loop: takes a message (waiting for one when `wait`), gives it to the
// pre-translation hook, and unless that consumed it translates and dispatches it. Returns FALSE
// on WM_QUIT (re-posting it, so outer loops end too) or, without `wait`, when nothing was there.
BOOL PumpMessage(bool wait);
// Pre-translation step of every loop run by PumpMessage (the class library walks its window
// objects there); TRUE consumes the message.
using PreTranslateHook = BOOL (*)(MSG* msg);
void SetPreTranslateHook(PreTranslateHook hook);
// What every loop does with a message it does not take itself: the pre-translation step, then,
// unless that consumed it, TranslateMessage and DispatchMessage. The modal loops (a message box,
// a menu, a stylus hold) hand their other messages on this way too, so that the program's windows
// get a notice such as the screen's turn exactly as from the application's own loop.
void DeliverMessage(MSG* msg);
// A message box, a menu or a modal dialog is about to take the keys and the stylus: the active
// window hears WM_CANCELMODE, so that it ends what a key or the stylus held there had begun (a
// timer waiting for a held key, say). The rest of such a press (repeats, release) is the loop's.
void CancelActiveWindowModes();

// ---- Ending the program from outside ----
//
// The desktop window's close button and the end signals (SIGTERM, SIGINT) end the program from
// whatever it shows. The request stays until the program is gone: every modal loop sees it and
// ends as its Back would (a dialog is cancelled, a message box gives its Back answer, a menu or a
// hold closes choosing nothing), and a dialog or box opened on the way out (a question asked by a
// Cancel) ends at once too; the outermost loop then closes the main window the ordinary way, once
// (CWinApp::EndIfRequested). While the request stands, GetMessage and WaitMessage never wait:
// with nothing queued GetMessage returns WM_NULL, so that each loop gets to look.

// Called on the loop's own thread: by the desktop backend when its window is closed or the process
// gets SIGTERM or SIGINT (SDL's own handlers only note the signal, and the backend's wait reads it
// as a quit event), by the headless script's close step. No signal handler calls it.
void RequestEnd();
BOOL IsEndRequested();
// A new run of the program starts without the request (tests run several in one process).
void ForgetEndRequest();

// ---- Modal loops ----
//
// A loop that runs inside a handler until it is answered (a modal dialog, a message box, a menu, a
// stylus hold) marks itself running with a ModalLoopScope, so that a window can tell whether some
// handler still waits in one below it: what that handler works on must not go before the loop
// returns (the class library takes a close of the main window then as the end request).
BOOL IsInModalLoop();
class ModalLoopScope {
 public:
  ModalLoopScope();
  ~ModalLoopScope();
  ModalLoopScope(const ModalLoopScope&) = delete;
  ModalLoopScope& operator=(const ModalLoopScope&) = delete;
};

// ---- Focus, activation, capture ----

// Sends WM_KILLFOCUS to the old focus and WM_SETFOCUS to the new; returns the old focus.
HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND SetActiveWindow(HWND hwnd);
HWND GetActiveWindow();
HWND GetForegroundWindow();
BOOL SetForegroundWindow(HWND hwnd);
// While a window holds the capture every stylus message goes to it.
HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowEnabled(HWND hwnd);

// ---- Timers ----

// Starts (or restarts) timer `id` of the window; returns id (or a new id for a null window), 0 on
// failure. `proc`, when given, is called by DispatchMessage in place of the window procedure.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT_PTR id);

// ---- Invalidation and painting ----

struct PAINTSTRUCT {
  HDC hdc;
  BOOL fErase;     // TRUE when the background still needs erasing (WM_ERASEBKGND returned 0)
  RECT rcPaint;    // bounds of the area to paint, client coordinates
  BOOL fRestore;
  BOOL fIncUpdate;
  BYTE rgbReserved[32];
};
using LPPAINTSTRUCT = PAINTSTRUCT*;

// Adds `rect` (client coordinates; null = the whole client area) to the update region; `erase`
// asks BeginPaint to send WM_ERASEBKGND. Nothing happens for a hidden window.
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL InvalidateRgn(HWND hwnd, HRGN rgn, BOOL erase);
BOOL ValidateRect(HWND hwnd, const RECT* rect);
BOOL ValidateRgn(HWND hwnd, HRGN rgn);
// Bounds of the update region; FALSE when it is empty.
BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase);
int GetUpdateRgn(HWND hwnd, HRGN rgn, BOOL erase);
// Sends WM_PAINT now when the update region is not empty (no queue involved).
BOOL UpdateWindow(HWND hwnd);
BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN rgn, UINT flags);

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps);
// A DC on the visible part of the client area (any time, not only while painting); release it
// with ReleaseDC. A null hwnd gives a DC on the whole screen.
HDC GetDC(HWND hwnd);
HDC GetWindowDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC hdc);

// ---- Position, size, order, visibility ----

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
// Returns whether the window was visible before.
BOOL ShowWindow(HWND hwnd, int command);
// TRUE when the window and all its ancestors are shown.
BOOL IsWindowVisible(HWND hwnd);
BOOL BringWindowToTop(HWND hwnd);

BOOL GetClientRect(HWND hwnd, RECT* rect);
// Window rectangle in screen coordinates.
BOOL GetWindowRect(HWND hwnd, RECT* rect);
BOOL ClientToScreen(HWND hwnd, POINT* point);
BOOL ScreenToClient(HWND hwnd, POINT* point);
// Converts points from `from`'s client coordinates to `to`'s (null = the screen).
int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count);

// The window shape: only pixels inside `rgn` (window coordinates) are drawn and hit. The window
// takes ownership of the region (the caller must not delete it); null removes the shape.
int SetWindowRgn(HWND hwnd, HRGN rgn, BOOL redraw);
// Copies the shape into `rgn`; returns its kind, RGN_ERROR (0) when the window has none.
int GetWindowRgn(HWND hwnd, HRGN rgn);

// ---- Tree and lookup ----

HWND GetParent(HWND hwnd);
HWND SetParent(HWND child, HWND newParent);
HWND GetWindow(HWND hwnd, UINT relation);
HWND GetTopWindow(HWND hwnd);
HWND GetDesktopWindow();
BOOL IsChild(HWND parent, HWND hwnd);
// First child (bottom of the order first) with the control id.
HWND GetDlgItem(HWND parent, int id);
int GetDlgCtrlID(HWND hwnd);
// Top-level window by class name and/or window text (null = any).
HWND FindWindow(LPCWSTR className, LPCWSTR windowName);
inline HWND FindWindowW(LPCWSTR c, LPCWSTR n) { return FindWindow(c, n); }
// Deepest visible, enabled window under a screen point (honouring window shapes).
HWND WindowFromPoint(POINT screenPoint);
HWND ChildWindowFromPoint(HWND parent, POINT clientPoint);

int GetWindowText(HWND hwnd, LPWSTR buffer, int maxCount);
int GetWindowTextLength(HWND hwnd);
BOOL SetWindowText(HWND hwnd, LPCWSTR text);
int GetClassName(HWND hwnd, LPWSTR buffer, int maxCount);
inline int GetWindowTextW(HWND h, LPWSTR b, int n) { return GetWindowText(h, b, n); }
inline BOOL SetWindowTextW(HWND h, LPCWSTR t) { return SetWindowText(h, t); }
inline int GetClassNameW(HWND h, LPWSTR b, int n) { return GetClassName(h, b, n); }

// ---- Hot keys ----

// A key pressed with exactly `modifiers` (MOD_*) is delivered as WM_HOTKEY (wParam = id,
// lParam = MAKELONG(modifiers, vk)) to the window instead of a key message; with MOD_KEYUP the
// release comes too (MOD_KEYUP set in the low word), else it is swallowed. FALSE when another
// window holds the same key combination.
BOOL RegisterHotKey(HWND hwnd, int id, UINT modifiers, UINT vk);
BOOL UnregisterHotKey(HWND hwnd, int id);

// ---- Keyboard state ----

// High bit set while the key is down.
SHORT GetKeyState(int vk);
SHORT GetAsyncKeyState(int vk);
// The press of `vk` going on now is taken whole by the caller (a message box the press answered):
// its repeats and its release are dropped before any window sees them, so that the window below
// never takes them for a press of its own. The key's next fresh press is delivered as ever.
void ClaimKeyPress(UINT vk);
// Only the release of the press of `vk` going on now is the caller's (an open drop list that the
// press moved through): it is dropped before any window sees it, so that no dialog's own key
// handling takes it for a key of its own; the repeats still come, to the window with the focus.
void ClaimKeyRelease(UINT vk);

// ---- Cursors ----

// The phone shows a cursor only while the program is busy (the wait cursor); the desktop window
// keeps its own pointer. SetCursor returns the previous cursor so callers can restore it.
inline const LPCWSTR IDC_ARROW = reinterpret_cast<LPCWSTR>(32512);
inline const LPCWSTR IDC_WAIT = reinterpret_cast<LPCWSTR>(32514);
HCURSOR LoadCursor(HINSTANCE instance, LPCWSTR name);
inline HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name) { return LoadCursor(instance, name); }
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();

// ---- Message boxes ----

constexpr UINT MB_OK = 0x0;
constexpr UINT MB_OKCANCEL = 0x1;
constexpr UINT MB_ABORTRETRYIGNORE = 0x2;
constexpr UINT MB_YESNOCANCEL = 0x3;
constexpr UINT MB_YESNO = 0x4;
constexpr UINT MB_RETRYCANCEL = 0x5;
constexpr UINT MB_ICONHAND = 0x10;
constexpr UINT MB_ICONERROR = MB_ICONHAND;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONQUESTION = 0x20;
constexpr UINT MB_ICONEXCLAMATION = 0x30;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONASTERISK = 0x40;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr UINT MB_DEFBUTTON2 = 0x100;
constexpr UINT MB_APPLMODAL = 0x0;
constexpr UINT MB_SETFOREGROUND = 0x10000;
constexpr UINT MB_TOPMOST = 0x40000;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Asks the user; the backend shows it (the headless backend records it and answers from the
// test's script). Returns the ID* of the chosen button.
// While the end of the program is requested no box is shown: the Back answer comes at once.
int MessageBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);
inline int MessageBoxW(HWND o, LPCWSTR t, LPCWSTR c, UINT ty) { return MessageBox(o, t, c, ty); }
// The answer Back gives a box of that type: IDCANCEL where the box has a Cancel button, IDABORT
// for MB_ABORTRETRYIGNORE, IDNO for MB_YESNO, IDOK for MB_OK.
int MessageBoxBackAnswer(UINT type);
BOOL MessageBeep(UINT type);

// ---- Screen ----

// Screen size in pixels; SM_CXSCREEN/SM_CYSCREEN and the full-screen work area.
int GetSystemMetrics(int index);

// The phone screen's shapes: 240x320, 320x240, 240x240 and the doubled 480x640, 640x480, 480x480.
// Changing it resizes the screen and posts WM_SETTINGCHANGE (wParam SETTINGCHANGE_SCREEN_ROTATED)
// to every top-level window. FALSE for another size.
BOOL SetScreenSize(int width, int height);
// Turns the screen a quarter (width and height swap; square screens stay). Same messages.
BOOL RotateScreen();
// Height of the status strip at the top of the screen: 26 x scale (scale 2 on screens 480 or 640
// pixels high). Windows placed over it hide it.
int GetStatusStripHeight();
// Shows or removes the status strip: a window at the bottom of the z-order across the top of the
// screen showing the time. Backends show it; tests that look at pixels may leave it off.
void ShowStatusStrip(bool show);

// ---- Input from the backend ----

// A phone key went down or up (VK_* code). A desktop keyboard's Shift (VK_SHIFT) only changes the
// keyboard state that GetKeyState reads; it is sent to no window.
void InputKey(UINT vk, bool down);
// A typed character (letters on keyboards that have them) sent as WM_CHAR to the focus.
void InputChar(wchar_t ch);
// The key that types `ch`: a digit, a letter (either case; the key is the capital), "*" the star
// key, "#" the pound key, a calculator sign (VK_SIGN_*), the blank; 0 when no key types it.
UINT KeyOfCharacter(wchar_t ch);
// The character a key types, letters as capitals; 0 for a key that types none of the above.
wchar_t CharacterOfKey(UINT key);
// The stylus touched, moved (only while touching) or left the screen, in screen coordinates.
enum class StylusAction { Down, Move, Up };
void InputStylus(StylusAction action, POINT screenPoint);

// ---- Whole-manager reset ----

// Destroys every window, empties the queue and the timers, forgets focus, capture, hot keys, the
// quit and end requests, and brings the screen back to its start (between tests and runs).
void ResetWindowManager();

// The window objects that exist: one for each window not yet destroyed. A destroyed window's
// object goes with it and a reset frees them all, while their handles are never given again, so
// any number of runs in one process holds only the windows open now.
size_t CountWindowObjects();
