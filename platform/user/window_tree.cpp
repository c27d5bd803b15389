// Window classes, window objects and the tree they form: creation, destruction, relations,
// window text and the window longs.
#include <algorithm>
#include <cwctype>
#include <map>
#include <unordered_set>

#include "platform/core/utf.h"
#include "platform/user/internal.h"

namespace {

struct NoCaseLess {
  bool operator()(const std::wstring& a, const std::wstring& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](wchar_t x, wchar_t y) {
      return std::towlower(static_cast<wint_t>(x)) < std::towlower(static_cast<wint_t>(y));
    });
  }
};

std::map<std::wstring, std::shared_ptr<WindowClass>, NoCaseLess>& Classes() {
  static std::map<std::wstring, std::shared_ptr<WindowClass>, NoCaseLess> classes;
  return classes;
}

ATOM g_nextAtom = 0xC000;
WindowCreationHook g_creationHook = nullptr;

// Every window made since the last reset; dead ones stay so their addresses are not reused.
std::vector<std::unique_ptr<HWND__>>& AllWindows() {
  static std::vector<std::unique_ptr<HWND__>> windows;
  return windows;
}
// The windows of earlier runs, emptied (a couple of hundred bytes each), kept for the life of the
// process: whatever still holds one of their handles after a reset (an object of a program that was
// never closed, a table keyed by handle) must not find it naming a window made afterwards, which
// the allocator would otherwise hand out at those addresses as the heap's layout happens to allow.
std::vector<std::unique_ptr<HWND__>>& RetiredWindows() {
  static std::vector<std::unique_ptr<HWND__>> windows;
  return windows;
}
std::unordered_set<HWND>& LiveSet() {
  static std::unordered_set<HWND> live;
  return live;
}

HWND__& DesktopObject() {
  static HWND__ desktop;
  return desktop;
}

bool SameName(const std::wstring& a, LPCWSTR b) {
  if (!b) return true;
  std::wstring other(b);
  return !NoCaseLess()(a, other) && !NoCaseLess()(other, a);
}

void SendDestroyPreOrder(HWND hwnd) {
  hwnd->destroying = true;
  SendMessage(hwnd, WM_DESTROY, 0, 0);
  std::vector<HWND> kids = hwnd->children;  // a handler may change the list
  for (HWND child : kids)
    if (user::IsLive(child) && child->parent == hwnd) SendDestroyPreOrder(child);
}

void FinishDestroyPostOrder(HWND hwnd) {
  std::vector<HWND> kids = hwnd->children;
  for (HWND child : kids)
    if (user::IsLive(child) && child->parent == hwnd) FinishDestroyPostOrder(child);
  user::KillTimersOf(hwnd);
  user::ForgetHotKeysOf(hwnd);
  user::ForgetFocusFor(hwnd);
  user::DropMessagesFor(hwnd);
  SendMessage(hwnd, WM_NCDESTROY, 0, 0);
  user::Unlink(hwnd);
  hwnd->alive = false;
  hwnd->update.Clear();
  LiveSet().erase(hwnd);
}

}  // namespace

// ---- Classes ----

ATOM RegisterClass(const WNDCLASS* wc) {
  if (!wc || !wc->lpszClassName || !*wc->lpszClassName) return 0;
  auto& classes = Classes();
  if (classes.count(wc->lpszClassName)) return 0;
  auto cls = std::make_shared<WindowClass>();
  cls->wc = *wc;
  cls->name = wc->lpszClassName;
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

HWND Desktop() {
  HWND__& d = DesktopObject();
  d.visible = true;
  d.rect = ScreenRect();
  return &d;
}

bool IsLive(HWND hwnd) { return hwnd && (hwnd == &DesktopObject() || LiveSet().count(hwnd) != 0); }

bool IsChildStyle(HWND hwnd) { return (hwnd->style & WS_CHILD) != 0; }

bool IsTopmost(HWND hwnd) { return (hwnd->exStyle & WS_EX_TOPMOST) != 0; }

int BorderWidth(HWND hwnd) { return (hwnd->style & WS_CAPTION) == WS_BORDER ? 1 : 0; }

RECT ClientInWindow(HWND hwnd) {
  const int b = BorderWidth(hwnd);
  RECT r{b, b, hwnd->rect.right - hwnd->rect.left - b, hwnd->rect.bottom - hwnd->rect.top - b};
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

POINT WindowOriginOnScreen(HWND hwnd) {
  POINT p{0, 0};
  for (HWND w = hwnd; w && w != Desktop(); w = w->parent) {
    p.x += w->rect.left;
    p.y += w->rect.top;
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
  return RECT{p.x, p.y, p.x + hwnd->rect.right - hwnd->rect.left, p.y + hwnd->rect.bottom - hwnd->rect.top};
}

bool IsShown(HWND hwnd) {
  for (HWND w = hwnd; w; w = w->parent) {
    if (w == Desktop()) return true;
    if (!w->visible || !w->alive) return false;
  }
  return false;
}

void Unlink(HWND hwnd) {
  if (!hwnd->parent) return;
  auto& list = hwnd->parent->children;
  list.erase(std::remove(list.begin(), list.end(), hwnd), list.end());
}

void LinkOnTop(HWND hwnd) {
  auto& list = hwnd->parent->children;
  if (IsTopmost(hwnd)) {
    list.push_back(hwnd);
    return;
  }
  auto firstTopmost = std::find_if(list.begin(), list.end(), [](HWND w) { return IsTopmost(w); });
  list.insert(firstTopmost, hwnd);
}

void LinkAtBottom(HWND hwnd) {
  auto& list = hwnd->parent->children;
  if (!IsTopmost(hwnd)) {
    list.insert(list.begin(), hwnd);
    return;
  }
  auto firstTopmost = std::find_if(list.begin(), list.end(), [](HWND w) { return IsTopmost(w); });
  list.insert(firstTopmost, hwnd);
}

void LinkAfter(HWND hwnd, HWND below) {
  auto& list = hwnd->parent->children;
  auto it = std::find(list.begin(), list.end(), below);
  // A topmost window stays among the topmost ones and a normal one below them.
  if (it == list.end() || IsTopmost(below) != IsTopmost(hwnd)) {
    LinkOnTop(hwnd);
    return;
  }
  list.insert(it + 1, hwnd);
}

HWND TopLevelOf(HWND hwnd) {
  HWND w = hwnd;
  while (w && w->parent && w->parent != Desktop()) w = w->parent;
  return w;
}

void CollectWindows(HWND root, std::vector<HWND>& out) {
  for (HWND child : root->children) {
    out.push_back(child);
    CollectWindows(child, out);
  }
}

std::string NarrowName(HWND hwnd) {
  if (!IsLive(hwnd)) return "(no window)";
  std::string text = WideToUtf8(hwnd->text);
  std::string cls = hwnd->cls ? WideToUtf8(hwnd->cls->name) : std::string("desktop");
  return "\"" + text + "\" (class " + cls + ")";
}

void ResetWindows() {
  // Windows die without messages: their objects (and the program objects behind them) may be gone.
  DesktopObject().children.clear();
  LiveSet().clear();
  for (std::unique_ptr<HWND__>& window : AllWindows()) {
    *window = HWND__{};
    window->alive = false;
    RetiredWindows().push_back(std::move(window));
  }
  AllWindows().clear();
}

}  // namespace user

// ---- Creation and destruction ----

HWND CreateWindowEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param) {
  if (!className) return nullptr;
  auto it = Classes().find(className);
  if (it == Classes().end()) return nullptr;
  const bool child = (style & WS_CHILD) != 0;
  if (child && !user::IsLive(parent)) return nullptr;
  if (parent && !user::IsLive(parent)) return nullptr;
  user::EnsureScreen();

  auto object = std::make_unique<HWND__>();
  HWND hwnd = object.get();
  AllWindows().push_back(std::move(object));
  LiveSet().insert(hwnd);

  hwnd->cls = it->second;
  hwnd->proc = it->second->wc.lpfnWndProc;
  hwnd->style = style & ~WS_VISIBLE;
  hwnd->exStyle = exStyle;
  hwnd->text = windowName ? windowName : L"";
  if (x == CW_USEDEFAULT) x = 0;
  if (y == CW_USEDEFAULT) y = 0;
  if (width == CW_USEDEFAULT) width = user::ScreenRect().right;
  if (height == CW_USEDEFAULT) height = user::ScreenRect().bottom;
  hwnd->rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
  if (child) {
    hwnd->parent = parent;
    hwnd->id = reinterpret_cast<LONG_PTR>(menuOrId);
  } else {
    hwnd->parent = user::Desktop();
    hwnd->owner = parent;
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
  cs.lpszName = hwnd->text.c_str();
  cs.lpszClass = hwnd->cls->name.c_str();
  cs.dwExStyle = exStyle;

  if (g_creationHook) g_creationHook(hwnd, &cs);
  if (!IsWindow(hwnd)) return nullptr;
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
  SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, static_cast<LPARAM>(MAKELONG(static_cast<WORD>(client.right),
                                                                         static_cast<WORD>(client.bottom))));
  SendMessage(hwnd, WM_MOVE, 0,
              static_cast<LPARAM>(MAKELONG(static_cast<WORD>(hwnd->rect.left), static_cast<WORD>(hwnd->rect.top))));
  if (!IsWindow(hwnd)) return nullptr;
  if (style & WS_VISIBLE) ShowWindow(hwnd, SW_SHOW);
  return IsWindow(hwnd) ? hwnd : nullptr;
}

BOOL DestroyWindow(HWND hwnd) {
  if (!IsWindow(hwnd) || hwnd->destroying) return FALSE;
  if (hwnd->visible) {
    RECT area = user::WindowRectOnScreen(hwnd);
    const bool shown = user::IsShown(hwnd);
    hwnd->visible = false;
    if (shown) user::InvalidateScreenRect(area);
  }
  // Handlers of WM_KILLFOCUS or WM_ACTIVATE may destroy the window themselves.
  user::LeaveFocusAndActivation(hwnd);
  if (!IsWindow(hwnd) || hwnd->destroying) return TRUE;
  SendDestroyPreOrder(hwnd);
  FinishDestroyPostOrder(hwnd);
  return TRUE;
}

BOOL IsWindow(HWND hwnd) { return hwnd && hwnd != user::Desktop() && LiveSet().count(hwnd) ? TRUE : FALSE; }

// ---- Window procedures ----

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!proc) return DefWindowProc(hwnd, message, wParam, lParam);
  return proc(hwnd, message, wParam, lParam);
}

LONG_PTR GetWindowLong(HWND hwnd, int index) {
  if (!IsWindow(hwnd)) return 0;
  switch (index) {
    case GWL_WNDPROC: return reinterpret_cast<LONG_PTR>(hwnd->proc);
    case GWL_STYLE: return static_cast<LONG_PTR>(hwnd->style | (hwnd->visible ? WS_VISIBLE : 0));
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(hwnd->exStyle);
    case GWL_ID: return hwnd->id;
    case GWL_USERDATA: return hwnd->userData;
    case GWL_HWNDPARENT:
      return reinterpret_cast<LONG_PTR>(user::IsChildStyle(hwnd) ? hwnd->parent : hwnd->owner);
    default: return 0;
  }
}

LONG_PTR SetWindowLong(HWND hwnd, int index, LONG_PTR value) {
  if (!IsWindow(hwnd)) return 0;
  LONG_PTR old = GetWindowLong(hwnd, index);
  switch (index) {
    case GWL_WNDPROC: hwnd->proc = reinterpret_cast<WNDPROC>(value); break;
    case GWL_STYLE: {
      const bool wantVisible = (static_cast<DWORD>(value) & WS_VISIBLE) != 0;
      hwnd->style = static_cast<DWORD>(value) & ~WS_VISIBLE;
      if (wantVisible != hwnd->visible) ShowWindow(hwnd, wantVisible ? SW_SHOWNA : SW_HIDE);
      break;
    }
    case GWL_EXSTYLE: {
      const bool wasTopmost = user::IsTopmost(hwnd);
      hwnd->exStyle = static_cast<DWORD>(value);
      if (wasTopmost != user::IsTopmost(hwnd)) {
        user::Unlink(hwnd);
        user::LinkOnTop(hwnd);
      }
      break;
    }
    case GWL_ID: hwnd->id = value; break;
    case GWL_USERDATA: hwnd->userData = value; break;
    case GWL_HWNDPARENT:
      if (!user::IsChildStyle(hwnd)) hwnd->owner = reinterpret_cast<HWND>(value);
      break;
    default: return 0;
  }
  return old;
}

// ---- Relations ----

HWND GetParent(HWND hwnd) {
  if (!IsWindow(hwnd)) return nullptr;
  if (user::IsChildStyle(hwnd)) return hwnd->parent;
  return IsWindow(hwnd->owner) ? hwnd->owner : nullptr;
}

HWND SetParent(HWND child, HWND newParent) {
  if (!IsWindow(child)) return nullptr;
  HWND target = newParent ? newParent : user::Desktop();
  if (!user::IsLive(target)) return nullptr;
  for (HWND w = target; w; w = w->parent)
    if (w == child) return nullptr;  // would make a cycle
  HWND old = GetParent(child);
  const bool shown = user::IsShown(child);
  if (shown) user::InvalidateScreenRect(user::WindowRectOnScreen(child));
  user::Unlink(child);
  child->parent = target;
  if (target == user::Desktop()) child->owner = nullptr;
  user::LinkOnTop(child);
  if (user::IsShown(child)) user::InvalidateScreenRect(user::WindowRectOnScreen(child));
  return old;
}

HWND GetDesktopWindow() { return user::Desktop(); }

HWND GetWindow(HWND hwnd, UINT relation) {
  if (!user::IsLive(hwnd)) return nullptr;
  if (relation == GW_CHILD) return hwnd->children.empty() ? nullptr : hwnd->children.back();
  if (relation == GW_OWNER) return IsWindow(hwnd->owner) ? hwnd->owner : nullptr;
  if (!hwnd->parent) return nullptr;
  // Sibling order as the program sees it: first = top of the z-order.
  const auto& list = hwnd->parent->children;
  auto it = std::find(list.begin(), list.end(), hwnd);
  if (it == list.end()) return nullptr;
  switch (relation) {
    case GW_HWNDFIRST: return list.back();
    case GW_HWNDLAST: return list.front();
    case GW_HWNDNEXT: return it == list.begin() ? nullptr : *(it - 1);
    case GW_HWNDPREV: return it + 1 == list.end() ? nullptr : *(it + 1);
    default: return nullptr;
  }
}

HWND GetTopWindow(HWND hwnd) {
  HWND parent = hwnd ? hwnd : user::Desktop();
  if (!user::IsLive(parent) || parent->children.empty()) return nullptr;
  return parent->children.back();
}

BOOL IsChild(HWND parent, HWND hwnd) {
  if (!IsWindow(parent) || !IsWindow(hwnd)) return FALSE;
  for (HWND w = hwnd; w && user::IsChildStyle(w); w = w->parent)
    if (w->parent == parent) return TRUE;
  return FALSE;
}

HWND GetDlgItem(HWND parent, int id) {
  if (!user::IsLive(parent)) return nullptr;
  for (HWND child : parent->children)
    if (child->id == id) return child;
  return nullptr;
}

int GetDlgCtrlID(HWND hwnd) { return IsWindow(hwnd) ? static_cast<int>(hwnd->id) : 0; }

HWND FindWindow(LPCWSTR className, LPCWSTR windowName) {
  const auto& list = user::Desktop()->children;
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    HWND w = *it;
    if (className && !SameName(w->cls->name, className)) continue;
    if (windowName && w->text != windowName) continue;
    return w;
  }
  return nullptr;
}

// ---- Text ----

int GetWindowText(HWND hwnd, LPWSTR buffer, int maxCount) {
  if (!buffer || maxCount <= 0) return 0;
  buffer[0] = 0;
  if (!IsWindow(hwnd)) return 0;
  return static_cast<int>(SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(maxCount), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND hwnd) {
  return IsWindow(hwnd) ? static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0)) : 0;
}

BOOL SetWindowText(HWND hwnd, LPCWSTR text) {
  if (!IsWindow(hwnd)) return FALSE;
  return SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : L"")) ? TRUE : FALSE;
}

int GetClassName(HWND hwnd, LPWSTR buffer, int maxCount) {
  if (!buffer || maxCount <= 0) return 0;
  buffer[0] = 0;
  if (!IsWindow(hwnd)) return 0;
  const std::wstring& name = hwnd->cls->name;
  const int n = std::min<int>(static_cast<int>(name.size()), maxCount - 1);
  std::copy(name.begin(), name.begin() + n, buffer);
  buffer[n] = 0;
  return n;
}
