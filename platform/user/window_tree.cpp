// Window classes, window objects and the tree they form: creation, destruction, relations,
// window text and the window longs.
#include <algorithm>
#include <cwctype>
#include <map>
#include <cstdint>

#include "platform/core/utf.h"
#include "platform/user/internal.h"

namespace {

// Orders strings case-insensitively by comparing towlower of each character in turn, and a proper
// prefix sorts first. Used as the map comparator, so "Edit" and "EDIT" are one key.
struct NoCaseLess {
  bool operator()(const std::wstring& a, const std::wstring& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](wchar_t x, wchar_t y) {
      return std::towlower(static_cast<wint_t>(x)) < std::towlower(static_cast<wint_t>(y));
    });
  }
};

// The class registry, built on first use. It is keyed case-insensitively, so registering,
// unregistering and lookup all ignore case.
std::map<std::wstring, std::shared_ptr<WindowClass>, NoCaseLess>& Classes() {
  static std::map<std::wstring, std::shared_ptr<WindowClass>, NoCaseLess> classes;
  return classes;
}

// Each successful RegisterClass takes the next atom from here. Atoms are never handed back, and
// nothing in this file looks a class up by atom.
ATOM g_nextAtom = 0xC000;
WindowCreationHook g_creationHook = nullptr;

// The live windows: a handle is (count << kSlotBits) | slot, the count never repeats in the
// process, and a slot is reused once its window is gone.
constexpr int kSlotBits = 20;
// With 20 slot bits the mask is 0xFFFFF. For example, count 5 in slot 3 gives the handle (5 << 20)
// | 3 = 0x500003, and masking that handle gives back slot 3.
constexpr uintptr_t kSlotMask = (uintptr_t{1} << kSlotBits) - 1;
// 1 names the desktop.
uintptr_t g_lastCount = 1;

// handle is the exact handle last given out for this slot. Lookups compare against it, so an old
// handle with an earlier count fails even after the slot holds a new window.
struct Slot {
  HWND handle = nullptr;
  std::unique_ptr<user::Window> window;
};
std::vector<Slot>& Slots() {
  static std::vector<Slot> slots;
  return slots;
}
// Freed slot indices are reused last-in, first-out before the table grows.
std::vector<size_t>& FreeSlots() {
  static std::vector<size_t> free;
  return free;
}
// Counts the windows held in the table; the desktop object is not included.
size_t g_liveObjects = 0;

HWND HandleOf(uintptr_t count, size_t slot) { return reinterpret_cast<HWND>((count << kSlotBits) | slot); }

// The desktop lives outside the table. Its handle is count 1 in slot 0. Counts for table windows
// start at 2, so a window in slot 0 never gets the desktop's handle.
user::Window& DesktopObject() {
  static user::Window desktop;
  return desktop;
}
HWND DesktopHandle() { return HandleOf(1, 0); }

// A new window's object and its handle; null when the table is full.
HWND NewWindow() {
  auto& slots = Slots();
  size_t slot;
  if (!FreeSlots().empty()) {
    slot = FreeSlots().back();
    FreeSlots().pop_back();
  } else {
    // The table holds at most kSlotMask + 1 slots, so every index fits in the slot bits.
    if (slots.size() > kSlotMask) return nullptr;
    slot = slots.size();
    slots.emplace_back();
  }
  // Pre-incrementing means the first window gets count 2, after the desktop's 1.
  slots[slot].handle = HandleOf(++g_lastCount, slot);
  slots[slot].window = std::make_unique<user::Window>();
  ++g_liveObjects;
  return slots[slot].handle;
}

void FreeWindow(HWND hwnd) {
  const size_t slot = reinterpret_cast<uintptr_t>(hwnd) & kSlotMask;
  auto& slots = Slots();
  // A handle that no longer matches its slot is ignored, so freeing the same handle twice does
  // nothing the second time.
  if (slot >= slots.size() || slots[slot].handle != hwnd) return;
  // Replacing the slot destroys the window object owned by its unique_ptr.
  slots[slot] = Slot{};
  FreeSlots().push_back(slot);
  --g_liveObjects;
}

// A null name matches anything. Otherwise the names match when neither sorts before the other,
// which is equality ignoring case.
bool SameName(const std::wstring& a, LPCWSTR b) {
  if (!b) return true;
  std::wstring other(b);
  return !NoCaseLess()(a, other) && !NoCaseLess()(other, a);
}

// Parents get WM_DESTROY before their children. destroying is set first, so a DestroyWindow call
// from inside the handlers returns FALSE instead of starting over.
void SendDestroyPreOrder(HWND hwnd) {
  user::Of(hwnd).destroying = true;
  SendMessage(hwnd, WM_DESTROY, 0, 0);
  std::vector<HWND> kids = user::Of(hwnd).children;  // a handler may change the list
  for (HWND child : kids)
    if (user::IsLive(child) && user::Of(child).parent == hwnd) SendDestroyPreOrder(child);
}

// Children are finished before their parent. The parent check skips any child that a handler
// reparented or already destroyed.
void FinishDestroyPostOrder(HWND hwnd) {
  std::vector<HWND> kids = user::Of(hwnd).children;
  for (HWND child : kids)
    if (user::IsLive(child) && user::Of(child).parent == hwnd) FinishDestroyPostOrder(child);
  // Timers, hot keys, focus and queued messages are dropped before WM_NCDESTROY, so nothing
  // reaches the window after its last message.
  user::KillTimersOf(hwnd);
  user::ForgetHotKeysOf(hwnd);
  user::ForgetFocusFor(hwnd);
  user::DropMessagesFor(hwnd);
  // WM_NCDESTROY is sent while the object still exists and is still linked, so its handler can
  // read its own state.
  SendMessage(hwnd, WM_NCDESTROY, 0, 0);
  user::Unlink(hwnd);
  FreeWindow(hwnd);
}

}  // namespace

// ---- Classes ----

ATOM RegisterClass(const WNDCLASS* wc) {
  // A null WNDCLASS, a null name or an empty name is rejected with atom 0.
  if (!wc || !wc->lpszClassName || !*wc->lpszClassName) return 0;
  auto& classes = Classes();
  // A name already present, in any case, fails with 0.
  if (classes.count(wc->lpszClassName)) return 0;
  auto cls = std::make_shared<WindowClass>();
  cls->wc = *wc;
  cls->name = wc->lpszClassName;
  // The stored copy points at the class's own name string rather than the caller's, and its menu
  // name is cleared.
  cls->wc.lpszClassName = cls->name.c_str();
  cls->wc.lpszMenuName = nullptr;
  classes[cls->name] = cls;
  return g_nextAtom++;
}

BOOL UnregisterClass(LPCWSTR className, HINSTANCE) {
  if (!className) return FALSE;
  return Classes().erase(className) ? TRUE : FALSE;
}

BOOL GetClassInfo(HINSTANCE, LPCWSTR className, WNDCLASS* out) {
  if (!className || !out) return FALSE;
  auto it = Classes().find(className);
  if (it == Classes().end()) return FALSE;
  *out = it->second->wc;
  return TRUE;
}

void SetWindowCreationHook(WindowCreationHook hook) { g_creationHook = hook; }

// ---- Tree helpers ----

namespace user {

// Each call refreshes the desktop's visibility and rectangle from the current screen.
HWND Desktop() {
  Window& d = DesktopObject();
  d.visible = true;
  d.rect = ScreenRect();
  return DesktopHandle();
}

// Decodes the slot from the handle and accepts it only if the slot still holds exactly this
// handle.
Window* Find(HWND hwnd) {
  if (!hwnd) return nullptr;
  if (hwnd == DesktopHandle()) return &DesktopObject();
  const size_t slot = reinterpret_cast<uintptr_t>(hwnd) & kSlotMask;
  const auto& slots = Slots();
  return slot < slots.size() && slots[slot].handle == hwnd ? slots[slot].window.get() : nullptr;
}

// Never fails. For a dead or null handle it returns a shared blank Window with alive false, reset
// on every such call, so writes to it are lost. Use IsLive to tell the cases apart.
Window& Of(HWND hwnd) {
  if (Window* window = Find(hwnd)) return *window;
  static Window gone;
  gone = Window{};
  gone.alive = false;
  return gone;
}

bool IsLive(HWND hwnd) { return Find(hwnd) != nullptr; }

bool IsChildStyle(HWND hwnd) { return (Of(hwnd).style & WS_CHILD) != 0; }

bool IsTopmost(HWND hwnd) { return (Of(hwnd).exStyle & WS_EX_TOPMOST) != 0; }

// Gives a one-pixel border only when, of the WS_CAPTION bits, exactly WS_BORDER is set; otherwise
// 0.
int BorderWidth(HWND hwnd) { return (Of(hwnd).style & WS_CAPTION) == WS_BORDER ? 1 : 0; }

// Gives the client area in window coordinates, inset by the border and clamped so it never
// inverts. For example, a 100x50 window with border 1 gives {1, 1, 99, 49}.
RECT ClientInWindow(HWND hwnd) {
  const int b = BorderWidth(hwnd);
  const RECT& rect = Of(hwnd).rect;
  RECT r{b, b, rect.right - rect.left - b, rect.bottom - rect.top - b};
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

// Each rect is relative to its parent's client area, so the walk adds every ancestor's position
// plus its client offset. For example, a child at (5,5) in a bordered parent at (10,20) on the
// desktop ends at (16,26).
POINT WindowOriginOnScreen(HWND hwnd) {
  POINT p{0, 0};
  for (HWND w = hwnd; w && w != Desktop(); w = Of(w).parent) {
    const RECT& rect = Of(w).rect;
    p.x += rect.left;
    p.y += rect.top;
    if (w != hwnd) {
      RECT c = ClientInWindow(w);
      p.x += c.left;
      p.y += c.top;
    }
  }
  return p;
}

POINT ClientOriginOnScreen(HWND hwnd) {
  if (hwnd == Desktop()) return POINT{0, 0};
  POINT p = WindowOriginOnScreen(hwnd);
  RECT c = ClientInWindow(hwnd);
  return POINT{p.x + c.left, p.y + c.top};
}

RECT WindowRectOnScreen(HWND hwnd) {
  if (hwnd == Desktop()) return ScreenRect();
  POINT p = WindowOriginOnScreen(hwnd);
  const RECT& rect = Of(hwnd).rect;
  return RECT{p.x, p.y, p.x + rect.right - rect.left, p.y + rect.bottom - rect.top};
}

// True only if every window up the chain is visible and alive and the chain reaches the desktop; a
// chain that ends in null gives false.
bool IsShown(HWND hwnd) {
  for (HWND w = hwnd; w; w = Of(w).parent) {
    if (w == Desktop()) return true;
    const Window& window = Of(w);
    if (!window.visible || !window.alive) return false;
  }
  return false;
}

void Unlink(HWND hwnd) {
  const HWND parent = Of(hwnd).parent;
  if (!parent) return;
  auto& list = Of(parent).children;
  list.erase(std::remove(list.begin(), list.end(), hwnd), list.end());
}

// Child lists run bottom to top, so the back is the top of the z-order. Topmost windows stay
// together at the back, and a normal window goes just below the first of them.
void LinkOnTop(HWND hwnd) {
  auto& list = Of(Of(hwnd).parent).children;
  if (IsTopmost(hwnd)) {
    list.push_back(hwnd);
    return;
  }
  auto firstTopmost = std::find_if(list.begin(), list.end(), [](HWND w) { return IsTopmost(w); });
  list.insert(firstTopmost, hwnd);
}

// A normal window goes to the very front of the list; a topmost one goes to the bottom of the
// topmost group.
void LinkAtBottom(HWND hwnd) {
  auto& list = Of(Of(hwnd).parent).children;
  if (!IsTopmost(hwnd)) {
    list.insert(list.begin(), hwnd);
    return;
  }
  auto firstTopmost = std::find_if(list.begin(), list.end(), [](HWND w) { return IsTopmost(w); });
  list.insert(firstTopmost, hwnd);
}

void LinkAfter(HWND hwnd, HWND below) {
  auto& list = Of(Of(hwnd).parent).children;
  auto it = std::find(list.begin(), list.end(), below);
  // A topmost window stays among the topmost ones and a normal one below them.
  if (it == list.end() || IsTopmost(below) != IsTopmost(hwnd)) {
    LinkOnTop(hwnd);
    return;
  }
  // Inserting after below places hwnd directly above it in the z-order.
  list.insert(it + 1, hwnd);
}

// Climbs until the parent is the desktop or null. A null handle gives null.
HWND TopLevelOf(HWND hwnd) {
  HWND w = hwnd;
  while (w && Of(w).parent && Of(w).parent != Desktop()) w = Of(w).parent;
  return w;
}

// Appends every descendant depth-first, each window before its own children, in list order.
void CollectWindows(HWND root, std::vector<HWND>& out) {
  for (HWND child : Of(root).children) {
    out.push_back(child);
    CollectWindows(child, out);
  }
}

// Builds a readable label; the desktop has no class and is shown as "desktop".
std::string NarrowName(HWND hwnd) {
  if (!IsLive(hwnd)) return "(no window)";
  const Window& window = Of(hwnd);
  std::string text = WideToUtf8(window.text);
  std::string cls = window.cls ? WideToUtf8(window.cls->name) : std::string("desktop");
  return "\"" + text + "\" (class " + cls + ")";
}

void ResetWindows() {
  // Windows die without messages: their objects (and the program objects behind them) may be gone.
  // Their handles stay unused: the count goes on.
  Of(Desktop()).children.clear();
  // Clearing the table destroys every window object at once.
  Slots().clear();
  FreeSlots().clear();
  g_liveObjects = 0;
}

}  // namespace user

// ---- Creation and destruction ----

HWND CreateWindowEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param) {
  if (!className) return nullptr;
  auto it = Classes().find(className);
  if (it == Classes().end()) return nullptr;
  const bool child = (style & WS_CHILD) != 0;
  // A WS_CHILD window needs a live parent. Any parent passed in, for a child or as an owner, must
  // be live.
  if (child && !user::IsLive(parent)) return nullptr;
  if (parent && !user::IsLive(parent)) return nullptr;
  user::EnsureScreen();

  const HWND hwnd = NewWindow();
  if (!hwnd) return nullptr;
  user::Window& window = user::Of(hwnd);

  window.cls = it->second;
  window.proc = it->second->wc.lpfnWndProc;
  // WS_VISIBLE is kept out of the stored style. Visibility lives in window.visible and is applied
  // only after the creation messages, through ShowWindow.
  window.style = style & ~WS_VISIBLE;
  window.exStyle = exStyle;
  window.text = windowName ? windowName : L"";
  // CW_USEDEFAULT places the window at 0 and sizes it to the screen.
  if (x == CW_USEDEFAULT) x = 0;
  if (y == CW_USEDEFAULT) y = 0;
  if (width == CW_USEDEFAULT) width = user::ScreenRect().right;
  if (height == CW_USEDEFAULT) height = user::ScreenRect().bottom;
  // Negative sizes become 0, so the rect never inverts. CREATESTRUCT still gets the sizes as
  // passed.
  window.rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
  // For a child, the given parent becomes its parent and menuOrId becomes its id. For a top-level
  // window, the desktop is the parent and the given window becomes the owner.
  if (child) {
    window.parent = parent;
    window.id = reinterpret_cast<LONG_PTR>(menuOrId);
  } else {
    window.parent = user::Desktop();
    window.owner = parent;
  }
  user::LinkOnTop(hwnd);

  CREATESTRUCT cs{};
  cs.lpCreateParams = param;
  cs.hInstance = instance;
  cs.hMenu = menuOrId;
  cs.hwndParent = parent;
  cs.cx = width;
  cs.cy = height;
  cs.x = x;
  cs.y = y;
  cs.style = static_cast<LONG>(style);
  // Copies: a handler may destroy the window, and its object with it, while the messages run.
  const std::wstring name = window.text, classText = window.cls->name;
  cs.lpszName = name.c_str();
  cs.lpszClass = classText.c_str();
  cs.dwExStyle = exStyle;

  // The hook sees the window before any message and may destroy it, so every later step checks
  // IsWindow again.
  if (g_creationHook) g_creationHook(hwnd, &cs);
  if (!IsWindow(hwnd)) return nullptr;
  // WM_NCCREATE returning 0, or WM_CREATE returning -1, aborts creation and destroys the window.
  if (!SendMessage(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
    DestroyWindow(hwnd);
    return nullptr;
  }
  if (!IsWindow(hwnd)) return nullptr;
  if (SendMessage(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow(hwnd);
    return nullptr;
  }
  if (!IsWindow(hwnd)) return nullptr;
  RECT client{};
  GetClientRect(hwnd, &client);
  // Width and height are cut to 16 bits each and packed into the low and high words.
  SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, static_cast<LPARAM>(MAKELONG(static_cast<WORD>(client.right),
                                                                         static_cast<WORD>(client.bottom))));
  SendMessage(hwnd, WM_MOVE, 0,
              static_cast<LPARAM>(MAKELONG(static_cast<WORD>(user::Of(hwnd).rect.left), static_cast<WORD>(user::Of(hwnd).rect.top))));
  if (!IsWindow(hwnd)) return nullptr;
  if (style & WS_VISIBLE) ShowWindow(hwnd, SW_SHOW);
  return IsWindow(hwnd) ? hwnd : nullptr;
}

BOOL DestroyWindow(HWND hwnd) {
  // Fails for the desktop, for dead handles and for a window already being torn down.
  if (!IsWindow(hwnd) || user::Of(hwnd).destroying) return FALSE;
  // Hiding first repaints the covered screen area, but only if the window was actually on screen.
  if (user::Of(hwnd).visible) {
    RECT area = user::WindowRectOnScreen(hwnd);
    const bool shown = user::IsShown(hwnd);
    user::Of(hwnd).visible = false;
    if (shown) user::InvalidateScreenRect(area);
  }
  // Handlers of WM_KILLFOCUS or WM_ACTIVATE may destroy the window themselves.
  user::LeaveFocusAndActivation(hwnd);
  // Still returns TRUE when the focus and activation handlers destroyed the window themselves.
  if (!IsWindow(hwnd) || user::Of(hwnd).destroying) return TRUE;
  SendDestroyPreOrder(hwnd);
  FinishDestroyPostOrder(hwnd);
  return TRUE;
}

size_t CountWindowObjects() { return g_liveObjects; }

// The desktop is live but is not a window for the public API.
BOOL IsWindow(HWND hwnd) { return hwnd && hwnd != user::Desktop() && user::Find(hwnd) ? TRUE : FALSE; }

// ---- Window procedures ----

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // A null procedure falls back to the default handling.
  if (!proc) return DefWindowProc(hwnd, message, wParam, lParam);
  return proc(hwnd, message, wParam, lParam);
}

LONG_PTR GetWindowLong(HWND hwnd, int index) {
  if (!IsWindow(hwnd)) return 0;
  const user::Window& window = user::Of(hwnd);
  switch (index) {
    case GWL_WNDPROC: return reinterpret_cast<LONG_PTR>(window.proc);
    // The stored style never holds WS_VISIBLE, so the bit is added back from the visibility flag.
    case GWL_STYLE: return static_cast<LONG_PTR>(window.style | (window.visible ? WS_VISIBLE : 0));
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(window.exStyle);
    case GWL_ID: return window.id;
    case GWL_USERDATA: return window.userData;
    case GWL_HWNDPARENT:
      // Reports the parent for child-style windows and the owner otherwise.
      return reinterpret_cast<LONG_PTR>(user::IsChildStyle(hwnd) ? window.parent : window.owner);
    default: return 0;
  }
}

LONG_PTR SetWindowLong(HWND hwnd, int index, LONG_PTR value) {
  if (!IsWindow(hwnd)) return 0;
  // The value returned is read before the change. An unknown index returns 0 and changes nothing.
  LONG_PTR old = GetWindowLong(hwnd, index);
  switch (index) {
    case GWL_WNDPROC: user::Of(hwnd).proc = reinterpret_cast<WNDPROC>(value); break;
    case GWL_STYLE: {
      const bool wantVisible = (static_cast<DWORD>(value) & WS_VISIBLE) != 0;
      user::Of(hwnd).style = static_cast<DWORD>(value) & ~WS_VISIBLE;
      // A visibility change goes through ShowWindow. SW_SHOWNA shows the window without activating
      // it.
      if (wantVisible != user::Of(hwnd).visible) ShowWindow(hwnd, wantVisible ? SW_SHOWNA : SW_HIDE);
      break;
    }
    case GWL_EXSTYLE: {
      const bool wasTopmost = user::IsTopmost(hwnd);
      user::Of(hwnd).exStyle = static_cast<DWORD>(value);
      // Flipping WS_EX_TOPMOST moves the window to the top of its new group so the topmost block
      // stays together.
      if (wasTopmost != user::IsTopmost(hwnd)) {
        user::Unlink(hwnd);
        user::LinkOnTop(hwnd);
      }
      break;
    }
    case GWL_ID: user::Of(hwnd).id = value; break;
    case GWL_USERDATA: user::Of(hwnd).userData = value; break;
    case GWL_HWNDPARENT:
      // Child-style windows ignore this index but still return their old parent.
      if (!user::IsChildStyle(hwnd)) user::Of(hwnd).owner = reinterpret_cast<HWND>(value);
      break;
    default: return 0;
  }
  return old;
}

// ---- Relations ----

HWND GetParent(HWND hwnd) {
  if (!IsWindow(hwnd)) return nullptr;
  const user::Window& window = user::Of(hwnd);
  if (user::IsChildStyle(hwnd)) return window.parent;
  return IsWindow(window.owner) ? window.owner : nullptr;
}

HWND SetParent(HWND child, HWND newParent) {
  if (!IsWindow(child)) return nullptr;
  // A null new parent means the desktop. Rejecting the child itself or any of its ancestors keeps
  // the tree acyclic.
  HWND target = newParent ? newParent : user::Desktop();
  if (!user::IsLive(target)) return nullptr;
  for (HWND w = target; w; w = user::Of(w).parent)
    if (w == child) return nullptr;  // would make a cycle
  // Uses GetParent's result, so a top-level window reports its owner or null, not the desktop.
  HWND old = GetParent(child);
  const bool shown = user::IsShown(child);
  if (shown) user::InvalidateScreenRect(user::WindowRectOnScreen(child));
  user::Unlink(child);
  user::Of(child).parent = target;
  // Moving to the desktop drops any owner.
  if (target == user::Desktop()) user::Of(child).owner = nullptr;
  user::LinkOnTop(child);
  if (user::IsShown(child)) user::InvalidateScreenRect(user::WindowRectOnScreen(child));
  return old;
}

HWND GetDesktopWindow() { return user::Desktop(); }

HWND GetWindow(HWND hwnd, UINT relation) {
  if (!user::IsLive(hwnd)) return nullptr;
  const user::Window& window = user::Of(hwnd);
  // The first child a program sees is the top of the z-order, which is the back of the list.
  if (relation == GW_CHILD) return window.children.empty() ? nullptr : window.children.back();
  if (relation == GW_OWNER) return IsWindow(window.owner) ? window.owner : nullptr;
  if (!window.parent) return nullptr;
  // Sibling order as the program sees it: first = top of the z-order.
  const auto& list = user::Of(window.parent).children;
  auto it = std::find(list.begin(), list.end(), hwnd);
  if (it == list.end()) return nullptr;
  switch (relation) {
    case GW_HWNDFIRST: return list.back();
    case GW_HWNDLAST: return list.front();
    // The next window is the one below, which comes earlier in the list.
    case GW_HWNDNEXT: return it == list.begin() ? nullptr : *(it - 1);
    case GW_HWNDPREV: return it + 1 == list.end() ? nullptr : *(it + 1);
    default: return nullptr;
  }
}

HWND GetTopWindow(HWND hwnd) {
  HWND parent = hwnd ? hwnd : user::Desktop();
  if (!user::IsLive(parent) || user::Of(parent).children.empty()) return nullptr;
  return user::Of(parent).children.back();
}

// Climbs only through WS_CHILD windows, so owned top-level windows never count as children.
BOOL IsChild(HWND parent, HWND hwnd) {
  if (!IsWindow(parent) || !IsWindow(hwnd)) return FALSE;
  for (HWND w = hwnd; w && user::IsChildStyle(w); w = user::Of(w).parent)
    if (user::Of(w).parent == parent) return TRUE;
  return FALSE;
}

HWND GetDlgItem(HWND parent, int id) {
  if (!user::IsLive(parent)) return nullptr;
  // Searches direct children only, bottom-most first, and returns the first matching id.
  for (HWND child : user::Of(parent).children)
    if (user::Of(child).id == id) return child;
  return nullptr;
}

int GetDlgCtrlID(HWND hwnd) { return IsWindow(hwnd) ? static_cast<int>(user::Of(hwnd).id) : 0; }

// Scans only top-level windows, from the top of the z-order down. Class names match ignoring case,
// titles match exactly, and both null returns the top window.
HWND FindWindow(LPCWSTR className, LPCWSTR windowName) {
  const auto& list = user::Of(user::Desktop()).children;
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    HWND w = *it;
    if (className && !SameName(user::Of(w).cls->name, className)) continue;
    if (windowName && user::Of(w).text != windowName) continue;
    return w;
  }
  return nullptr;
}

// ---- Text ----

int GetWindowText(HWND hwnd, LPWSTR buffer, int maxCount) {
  if (!buffer || maxCount <= 0) return 0;
  // The buffer is emptied before the handle check, so callers get an empty string on failure. The
  // count returned comes from the WM_GETTEXT handler.
  buffer[0] = 0;
  if (!IsWindow(hwnd)) return 0;
  return static_cast<int>(SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(maxCount), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND hwnd) {
  return IsWindow(hwnd) ? static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0)) : 0;
}

BOOL SetWindowText(HWND hwnd, LPCWSTR text) {
  if (!IsWindow(hwnd)) return FALSE;
  // A null text is sent as an empty string.
  return SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : L"")) ? TRUE : FALSE;
}

int GetClassName(HWND hwnd, LPWSTR buffer, int maxCount) {
  if (!buffer || maxCount <= 0) return 0;
  buffer[0] = 0;
  if (!IsWindow(hwnd)) return 0;
  const std::wstring& name = user::Of(hwnd).cls->name;
  // Copies at most maxCount - 1 characters and always terminates. For example, "Button" with
  // maxCount 4 gives "But" and returns 3.
  const int n = std::min<int>(static_cast<int>(name.size()), maxCount - 1);
  std::copy(name.begin(), name.begin() + n, buffer);
  buffer[n] = 0;
  return n;
}
