// Internal: the window objects behind HWND and what the window-manager files share.
//
// A handle is a number, not the address of the window's object: a count that never repeats in the
// process, and the window's place in the table of live windows. A window's object is freed when
// the window is destroyed (or the window manager reset); its handle then finds nothing, and no
// later window gets it, so whatever still holds it (an object of a program that was never closed,
// a table keyed by handle) cannot mistake a newer window for the old one. Every function refuses a
// stale handle with IsWindow.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/region.h"
#include "platform/gdi/surface.h"
#include "platform/user/user.h"

struct WindowClass {
  WNDCLASS wc{};
  std::wstring name;
};

namespace user {

struct Window {
  std::shared_ptr<WindowClass> cls;  // null only for the desktop
  WNDPROC proc = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  LONG_PTR id = 0;
  LONG_PTR userData = 0;
  std::wstring text;
  HWND parent = nullptr;  // children: the parent; top-level windows: the desktop
  HWND owner = nullptr;   // top-level windows: the window given as parent at creation
  std::vector<HWND> children;  // bottom first; topmost ones at the end
  RECT rect{};                 // window rectangle in the parent's client coordinates
  bool visible = false;
  bool alive = true;
  bool destroying = false;
  gdi::Region update;  // client coordinates
  bool erase = false;
  unsigned beginPaints = 0;  // counts BeginPaint calls (a WM_PAINT handler must make one)
  std::optional<gdi::Region> shape;  // window coordinates
  HWND lastFocus = nullptr;  // top-level windows: the window inside that last had the focus
};

// The object of a live window (the desktop's included); null for any other handle.
Window* Find(HWND hwnd);
// The object of a window the caller knows is live. A stale handle gets an empty window that is not
// alive (and keeps nothing written to it), so a slip costs no crash.
Window& Of(HWND hwnd);

// ---- Tree (window_tree.cpp) ----
HWND Desktop();
bool IsLive(HWND hwnd);
bool IsChildStyle(HWND hwnd);
bool IsTopmost(HWND hwnd);
// Width of the window's frame inside its window rectangle (1 for WS_BORDER, else 0).
int BorderWidth(HWND hwnd);
// Client rectangle relative to the window rectangle's origin.
RECT ClientInWindow(HWND hwnd);
// Screen position of the window rectangle's and the client area's top-left corner.
POINT WindowOriginOnScreen(HWND hwnd);
POINT ClientOriginOnScreen(HWND hwnd);
// The window rectangle in screen coordinates.
RECT WindowRectOnScreen(HWND hwnd);
// Shown itself and all ancestors up to the desktop.
bool IsShown(HWND hwnd);
// Removes from / inserts into the parent's child list, keeping topmost children on top.
void Unlink(HWND hwnd);
void LinkOnTop(HWND hwnd);
void LinkAfter(HWND hwnd, HWND below);  // puts hwnd directly above `below`
void LinkAtBottom(HWND hwnd);
HWND TopLevelOf(HWND hwnd);
// Every live window, parents before children, bottom siblings first.
void CollectWindows(HWND root, std::vector<HWND>& out);
std::string NarrowName(HWND hwnd);

// ---- Painting (painting.cpp) ----
// The screen pixels of the window's client area that are visible: inside every ancestor's client
// area, outside higher siblings of the window and of every ancestor, outside the window's own
// shown children, inside the window shapes. Surface coordinates. Empty for a hidden window.
// `within` (screen coordinates), when given, limits the work to that rectangle.
gdi::Region VisibleClientRegion(HWND hwnd, bool excludeChildren = true, const RECT* within = nullptr);
// The same for the whole window rectangle (used for the frame and hit tests).
gdi::Region VisibleWindowRegion(HWND hwnd, const RECT* within = nullptr);
// Adds a screen area to the update region of every window that shows some of it (erase set).
void InvalidateScreenArea(const gdi::Region& area);
void InvalidateScreenRect(const RECT& screenRect);
// Windows that want WM_PAINT (non-empty update region), in paint order; first one under `filter`.
HWND FindWindowToPaint(HWND filter);
void ForgetPaintState(HWND hwnd);

// ---- Queue (message_loop.cpp) ----
void QueueInput(const MSG& msg);
void DropMessagesFor(HWND hwnd);
// Takes from the queue the first input message (key or stylus) that `stops` picks, together with
// every input message queued before it, which a loop reading input in order would have had to
// read first; the other messages stay. False, the queue untouched, when none is picked.
bool TakeInputThrough(const std::function<bool(const MSG&)>& stops, MSG* taken);
// Takes the next message that is no key or stylus input, in the loops' order (posted messages,
// WM_PAINT, a due WM_TIMER), leaving the input queued and WM_QUIT pending: the work a loop that
// reads its own answer from the input (the headless message box) lets go on meanwhile.
bool TakeMessageOtherThanInput(MSG* msg);
void ResetQueue();

// ---- Timers (timers.cpp) ----
// Earliest due timer (matching filter) at or before now; fills the message. Remove = reschedule.
bool TakeDueTimer(HWND filter, bool remove, MSG* msg);
// Time of the earliest timer, if any.
std::optional<ULONGLONG> NextTimerDue();
void KillTimersOf(HWND hwnd);
void ResetTimers();

// ---- Focus (focus.cpp) ----
void ForgetFocusFor(HWND hwnd);  // the window is going away
// A window (and its children) is hidden or about to be destroyed: the focus, the activation and
// the capture move away now, with their messages, while it can still take them.
void LeaveFocusAndActivation(HWND hwnd);
void ActivateNextTopLevel(HWND leaving);
void ResetFocus();
void ActivateOnShow(HWND hwnd);

// ---- Input (input.cpp) ----
void ForgetHotKeysOf(HWND hwnd);
// A key message of a press that ClaimKeyPress took, which no window may see (its repeats and its
// release; only the release after ClaimKeyRelease); the release ends the claim, and so does a
// fresh press of the key, which is seen.
bool IsClaimedKeyMessage(const MSG& msg);
void ResetInput();

// ---- Screen (screen.cpp) ----
gdi::Surface& Screen();
RECT ScreenRect();
void EnsureScreen();
void ResetScreen();

// ---- Tree reset ----
void ResetWindows();

}  // namespace user
