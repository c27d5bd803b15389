/*
 * Implements CWnd's link between window handles and objects, and its message routing. CreateEx and
 * SubclassWindow hook a window so that AfxWndProc receives its messages. AfxWndProc finds the
 * permanent object, pushes the message on a shared stack so that Default() can replay it, and
 * calls WindowProc. After WM_NCDESTROY it detaches the object and runs PostNcDestroy. Messages
 * that are not handled fall back to the window's former procedure or to the system default.
 */
#include "platform/mfc/wnd.h"

#include <set>
#include <string>
#include <vector>

#include "platform/mfc/app.h"
#include "platform/mfc/dc.h"
#include "platform/mfc/gdi_objects.h"
#include "platform/mfc/handle_maps.h"

namespace {

// The message each object is handling now, innermost last; Default() hands the top one on.
struct CurrentMessage {
  CWnd* wnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};
// Shared by every window; a message sent from inside a handler pushes its frame on top of the
// outer one.
std::vector<CurrentMessage>& MessageStack() {
  static auto* stack = new std::vector<CurrentMessage>;  // outlives static window objects
  return *stack;
}

// The object whose window CreateEx is making; the creation hook attaches it to the new window
// before the window sees its first message.
CWnd* g_creatingWnd = nullptr;

// Every window created with a null class name shares this one class: CS_DBLCLKS, with no cursor,
// brush or icon.
LPCTSTR PlainWindowClass() {
  return AfxRegisterWndClass(CS_DBLCLKS);
}

// With no application object, the message is offered up the whole parent chain of its target with
// no stop window.
BOOL PreTranslateThroughApp(MSG* msg) {
  if (CWinApp* app = AfxGetApp()) return app->PreTranslateMessage(msg);
  return CWnd::WalkPreTranslateTree(nullptr, msg);
}

}  // namespace

// A null g_creatingWnd means the window is not being made by CreateEx, so it is left unhooked.
void AfxAttachCreatingWindow(HWND hwnd, const CREATESTRUCT*) {
  CWnd* wnd = g_creatingWnd;
  if (!wnd) return;
  g_creatingWnd = nullptr;  // only the outermost window being created belongs to this object
  wnd->HookWindow(hwnd);
}

namespace mfc {
// Installs the window manager hooks the class library lives on. Done again before every creation,
// so that a reset of the window manager between runs cannot leave them out.
void InstallHooks() {
  SetWindowCreationHook(&AfxAttachCreatingWindow);
  SetPreTranslateHook(&PreTranslateThroughApp);
}
}  // namespace mfc

// These markers are built with the temporary constructor: they hold only a placement handle, are
// never mapped, and their destructor does nothing.
const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

// The object has no window until CreateEx, Attach or SubclassWindow gives it one.
CWnd::CWnd() { mfc::InstallHooks(); }

CWnd::CWnd(HWND attachTo) : m_hWnd(attachTo), m_bTemporary(true) {}

CWnd::~CWnd() {
  if (m_bTemporary || !m_hWnd) return;
  HWND hwnd = m_hWnd;
  // m_bHooked is read before ReleaseWindow because Detach clears it.
  bool hooked = m_bHooked;
  ReleaseWindow();
  // The object goes first, so that the window's last messages never reach a half-destroyed
  // object; a window this object created or took over goes with it.
  if (hooked && ::IsWindow(hwnd)) ::DestroyWindow(hwnd);
  // This keeps the application's main-window pointer from naming a destroyed object.
  if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this) app->m_pMainWnd = nullptr;
}

// ---- Objects and handles ----

CWnd* CWnd::FromHandle(HWND hwnd) {
  if (!hwnd) return nullptr;
  if (CWnd* wnd = mfc::PermanentWindow(hwnd)) return wnd;
  return mfc::TemporaryWindow(hwnd);
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd) { return hwnd ? mfc::PermanentWindow(hwnd) : nullptr; }

BOOL CWnd::Attach(HWND hwnd) {
  // A window that already has a permanent object is refused, so each handle maps to at most one
  // permanent object.
  if (!hwnd || m_hWnd || !::IsWindow(hwnd) || mfc::PermanentWindow(hwnd)) return FALSE;
  m_hWnd = hwnd;
  mfc::MapPermanentWindow(hwnd, this);
  return TRUE;
}

HWND CWnd::Detach() {
  HWND hwnd = m_hWnd;
  if (hwnd) mfc::UnmapPermanentWindow(hwnd, this);
  m_hWnd = nullptr;
  // Clearing the hook state leaves the object reusable for another Attach, SubclassWindow or
  // CreateEx.
  m_bHooked = false;
  m_pfnSuper = nullptr;
  return hwnd;
}

void CWnd::HookWindow(HWND hwnd) {
  m_hWnd = hwnd;
  mfc::MapPermanentWindow(hwnd, this);
  WNDPROC old = reinterpret_cast<WNDPROC>(::GetWindowLong(hwnd, GWL_WNDPROC));
  // When the window already uses AfxWndProc, m_pfnSuper is left as it was, so DefWindowProc does
  // not route back into AfxWndProc.
  if (old != &AfxWndProc) {
    m_pfnSuper = old;
    ::SetWindowLong(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc));
  }
  m_bHooked = true;
}

void CWnd::ReleaseWindow() {
  // The procedure is restored only if it is still AfxWndProc; a procedure installed over it later
  // is left in place rather than cut out of the chain.
  if (m_bHooked && m_hWnd && ::IsWindow(m_hWnd)) {
    WNDPROC current = reinterpret_cast<WNDPROC>(::GetWindowLong(m_hWnd, GWL_WNDPROC));
    if (current == &AfxWndProc) {
      WNDPROC back = m_pfnSuper ? m_pfnSuper : &::DefWindowProc;
      ::SetWindowLong(m_hWnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(back));
    }
  }
  Detach();
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
  // The same refusals apply as in Attach; on success the messages are routed here, and
  // PreSubclassWindow lets the class adjust the control it took over.
  if (!hwnd || m_hWnd || !::IsWindow(hwnd) || mfc::PermanentWindow(hwnd)) return FALSE;
  HookWindow(hwnd);
  PreSubclassWindow();
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  if (!parent || !parent->m_hWnd) return FALSE;
  // An unknown id yields a null handle, which SubclassWindow refuses.
  return SubclassWindow(::GetDlgItem(parent->m_hWnd, static_cast<int>(id)));
}

HWND CWnd::UnsubclassWindow() {
  HWND hwnd = m_hWnd;
  ReleaseWindow();
  return hwnd;
}

// ---- Creation and destruction ----

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs) {
  if (!cs.lpszClass) cs.lpszClass = PlainWindowClass();
  return TRUE;
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU idOrMenu, void* createParam) {
  if (m_hWnd) return FALSE;  // one window per object
  // The hooks are installed again here because the creation hook is what attaches this object to
  // the new window.
  mfc::InstallHooks();
  CREATESTRUCT cs{};
  cs.dwExStyle = exStyle;
  cs.lpszClass = className;
  cs.lpszName = windowName;
  cs.style = static_cast<LONG>(style);
  cs.x = x;
  cs.y = y;
  cs.cx = width;
  cs.cy = height;
  cs.hwndParent = parent;
  cs.hMenu = idOrMenu;
  cs.lpCreateParams = createParam;
  // A refusal still runs PostNcDestroy, so an object made with new may already be deleted when
  // FALSE returns.
  if (!PreCreateWindow(cs)) {
    PostNcDestroy();
    return FALSE;
  }
  // The outer pending object is saved because a CreateEx can run while another creation is in
  // progress.
  CWnd* outer = g_creatingWnd;
  g_creatingWnd = this;
  HWND hwnd = ::CreateWindowEx(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x,
                               cs.y, cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
  // The outer object is put back only when the hook never fired; once the hook has run,
  // g_creatingWnd stays null.
  if (g_creatingWnd == this) g_creatingWnd = outer;
  // A window refused by WM_CREATE is already gone, and with it the link to this object.
  return hwnd != nullptr ? TRUE : FALSE;
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id, void* createParam) {
  // For example, rect {10,20,110,70} gives x 10, y 20, width 100 and height 50; the id travels in
  // the HMENU slot.
  return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                  rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr,
                  reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)), createParam);
}

BOOL CWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  void* createParam) {
  // WS_CHILD is always added, so a top-level window needs CreateEx.
  return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id, createParam);
}

BOOL CWnd::DestroyWindow() {
  if (!m_hWnd) return FALSE;
  // The object is detached later, in AfxWndProc after WM_NCDESTROY, and not here.
  return ::DestroyWindow(m_hWnd);
}

// ---- Message routing ----

LRESULT AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // A window with no permanent object, such as one after Detach, gets only the system default.
  CWnd* wnd = mfc::PermanentWindow(hwnd);
  if (!wnd) return ::DefWindowProc(hwnd, message, wParam, lParam);
  // Popped however the handler ends (a handler may let a file exception pass).
  struct Frame {
    Frame(CWnd* w, UINT m, WPARAM wp, LPARAM lp) { MessageStack().push_back({w, m, wp, lp}); }
    ~Frame() { MessageStack().pop_back(); }
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
  };
  LRESULT result;
  {
    Frame frame(wnd, message, wParam, lParam);
    // Nested messages push further frames, so Default() in an outer handler still replays its own
    // message after an inner handler returns.
    result = wnd->WindowProc(message, wParam, lParam);
  }
  // The mapping is checked again because a handler may have detached the object or handed the
  // window to another object; only the object that is still mapped is torn down.
  if (message == WM_NCDESTROY && mfc::PermanentWindow(hwnd) == wnd) wnd->AfterNcDestroy();
  return result;
}

void CWnd::AfterNcDestroy() {
  CWinApp* app = AfxGetApp();
  // Destroying the main window ends the message loop.
  if (app && app->m_pMainWnd == this) {
    app->m_pMainWnd = nullptr;
    ::PostQuitMessage(0);
  }
  // Detach runs before PostNcDestroy, so a self-deleting object's destructor finds no window and
  // leaves it alone.
  Detach();
  PostNcDestroy();  // may delete this
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  // The message goes to the former procedure unless OnWndMsg reports it handled.
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!m_hWnd) return 0;
  // A window hooked while it already ran AfxWndProc has no usable former procedure, so the system
  // default is used instead of recursing.
  if (m_pfnSuper && m_pfnSuper != &AfxWndProc) return ::CallWindowProc(m_pfnSuper, m_hWnd, message, wParam, lParam);
  return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
  auto& stack = MessageStack();
  // The stack is searched from the top for this object's frame, so a message the object is not
  // handling itself is never replayed; outside any of its handlers the result is 0.
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
    if (it->wnd == this) return DefWindowProc(it->message, it->wParam, it->lParam);
  }
  return 0;
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

BOOL CWnd::WalkPreTranslateTree(HWND stop, MSG* msg) {
  if (!msg) return FALSE;
  for (HWND hwnd = msg->hwnd; hwnd && ::IsWindow(hwnd); hwnd = ::GetParent(hwnd)) {
    if (CWnd* wnd = mfc::PermanentWindow(hwnd); wnd && wnd->PreTranslateMessage(msg)) return TRUE;
    // The stop window is offered the message before the walk ends; windows without objects are
    // skipped, not treated as the end of the chain.
    if (hwnd == stop) break;
  }
  return FALSE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM) {
  // HIWORD is the notification code and LOWORD the id; for example, wParam 0x00000065 finds an
  // ON_COMMAND entry for id 101.
  const MessageMapEntry* e = FindCommandEntry(HIWORD(wParam), LOWORD(wParam));
  if (!e) return FALSE;
  (this->*(e->onCommand))();
  return TRUE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return m_hWnd ? ::SendMessage(m_hWnd, message, wParam, lParam) : 0;
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return m_hWnd ? ::PostMessage(m_hWnd, message, wParam, lParam) : FALSE;
}

// ---- Default handlers ----

int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
// Each base handler replays the current message through Default, so an override that calls its
// base gets the window's former behaviour.
void CWnd::OnDestroy() { Default(); }
void CWnd::OnNcDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
void CWnd::OnSettingChange(UINT, LPCTSTR) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnHotKey(UINT, UINT, UINT) { Default(); }
void CWnd::OnCancelMode() { Default(); }

// ---- Window classes ----

LPCTSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon) {
  // Names are kept in a set so that equal arguments always return the same pointer; set nodes
  // never move.
  static std::set<std::wstring> names;
  // The name encodes all four arguments, so requests that differ in any one of them get distinct
  // classes.
  std::wstring name = L"Tallix:" + std::to_wstring(classStyle) + L":" +
                      std::to_wstring(reinterpret_cast<std::uintptr_t>(cursor)) + L":" +
                      std::to_wstring(reinterpret_cast<std::uintptr_t>(background)) + L":" +
                      std::to_wstring(reinterpret_cast<std::uintptr_t>(icon));
  auto [it, added] = names.insert(name);
  WNDCLASS existing{};
  // A known name is registered again when GetClassInfo no longer finds the class, such as after
  // the window manager is reset between runs.
  if (added || !::GetClassInfo(nullptr, it->c_str(), &existing)) {
    WNDCLASS wc{};
    wc.style = classStyle;
    // The class uses the system default procedure; CreateEx hooks AfxWndProc over it, and it
    // becomes m_pfnSuper.
    wc.lpfnWndProc = &::DefWindowProc;
    wc.hCursor = cursor;
    wc.hbrBackground = background;
    wc.hIcon = icon;
    wc.lpszClassName = it->c_str();
    ::RegisterClass(&wc);
  }
  return it->c_str();
}
