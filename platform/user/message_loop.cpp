// The message queue and the loop: SendMessage, PostMessage, GetMessage/PeekMessage with paint and
// timer messages made when the queue is empty, TranslateMessage, DispatchMessage.
#include <algorithm>
#include <cstdio>
#include <deque>

#include "platform/backend/backend.h"
#include "platform/user/internal.h"

namespace {

std::deque<MSG>& Queue() {
  static std::deque<MSG> queue;
  return queue;
}

bool g_quitPending = false;
int g_quitCode = 0;
// Set by RequestEnd on the loop's own thread (see user.h).
bool g_endRequested = false;
// How many modal loops run now, one inside the other (ModalLoopScope).
int g_modalLoops = 0;
MSG g_lastMessage{};
PreTranslateHook g_preTranslate = nullptr;

bool InRange(UINT message, UINT filterMin, UINT filterMax) {
  if (filterMin == 0 && filterMax == 0) return true;
  return message >= filterMin && message <= filterMax;
}

bool ForWindow(HWND target, HWND filter) {
  return !filter || target == filter || IsChild(filter, target);
}

MSG Stamp(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  MSG m{};
  m.hwnd = hwnd;
  m.message = message;
  m.wParam = wParam;
  m.lParam = lParam;
  m.time = GetTickCount();
  return m;
}

// The window a waiting loop serves: the active window, else the top shown top-level window.
HWND Waiter() {
  HWND active = GetActiveWindow();
  if (active) return active;
  const auto& list = user::Of(user::Desktop()).children;
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (user::Of(*it).visible) return *it;
  return nullptr;
}

bool WaitWithoutBackend(std::optional<ULONGLONG> deadline, HWND waiter) {
  if (!deadline) {
    std::fprintf(stderr, "message loop waiting on nothing: window %s\n", user::NarrowName(waiter).c_str());
    return false;
  }
  const ULONGLONG now = GetTickCount64();
  if (*deadline > now) Sleep(static_cast<DWORD>(std::min<ULONGLONG>(*deadline - now, 0x7FFFFFFF)));
  return true;
}

bool IsInput(const MSG& m) {
  return (m.message >= WM_KEYFIRST && m.message <= WM_KEYLAST) ||
         (m.message >= WM_MOUSEFIRST && m.message <= WM_MOUSELAST);
}

// What the loops read, in their order: posted and input messages, then WM_QUIT, then WM_PAINT,
// then a due WM_TIMER. `skipInput` leaves the keys and the stylus queued, and WM_QUIT pending.
BOOL TakeMessage(MSG* msg, HWND filter, UINT filterMin, UINT filterMax, UINT removeFlags, bool skipInput = false) {
  const bool remove = (removeFlags & PM_REMOVE) != 0;
  auto& queue = Queue();
  for (auto it = queue.begin(); it != queue.end();) {
    // A key press that a message box answered is the box's to its end, wherever the focus is now.
    if ((it->hwnd && !IsWindow(it->hwnd)) || user::IsClaimedKeyMessage(*it)) {
      it = queue.erase(it);
      continue;
    }
    if ((!filter || (it->hwnd && ForWindow(it->hwnd, filter))) && InRange(it->message, filterMin, filterMax) &&
        !(skipInput && IsInput(*it))) {
      *msg = *it;
      if (remove) queue.erase(it);
      return TRUE;
    }
    ++it;
  }
  if (g_quitPending && !skipInput) {
    *msg = Stamp(nullptr, WM_QUIT, static_cast<WPARAM>(g_quitCode), 0);
    if (remove) g_quitPending = false;
    return TRUE;
  }
  if (InRange(WM_PAINT, filterMin, filterMax)) {
    if (HWND w = user::FindWindowToPaint(filter)) {
      *msg = Stamp(w, WM_PAINT, 0, 0);
      return TRUE;
    }
  }
  if (InRange(WM_TIMER, filterMin, filterMax) && user::TakeDueTimer(filter, remove, msg)) return TRUE;
  return FALSE;
}

// Characters typed by keys; a letter's case follows Shift. (Key code 20 is the phone's tools key,
// not a caps lock.)
wchar_t CharOfKey(UINT vk) {
  if (vk >= '0' && vk <= '9') return static_cast<wchar_t>(vk);
  if (vk >= 'A' && vk <= 'Z') return static_cast<wchar_t>(GetKeyState(VK_SHIFT) < 0 ? vk : vk - 'A' + 'a');
  switch (vk) {
    case VK_RETURN: return L'\r';
    case VK_ESCAPE: return 27;
    case VK_BACK: return 8;
    default: return CharacterOfKey(vk);
  }
}

}  // namespace

namespace user {

void QueueInput(const MSG& msg) { Queue().push_back(msg); }

bool TakeInputThrough(const std::function<bool(const MSG&)>& stops, MSG* taken) {
  auto& queue = Queue();
  const auto picked = std::find_if(queue.begin(), queue.end(), [&](const MSG& m) { return IsInput(m) && stops(m); });
  if (picked == queue.end()) return false;
  if (taken) *taken = *picked;
  const auto end = queue.erase(picked);
  queue.erase(std::remove_if(queue.begin(), end, IsInput), end);
  return true;
}

bool TakeMessageOtherThanInput(MSG* msg) {
  if (!TakeMessage(msg, nullptr, 0, 0, PM_REMOVE, true)) return false;
  g_lastMessage = *msg;
  return true;
}

void DropMessagesFor(HWND hwnd) {
  auto& queue = Queue();
  for (auto it = queue.begin(); it != queue.end();) it = it->hwnd == hwnd ? queue.erase(it) : it + 1;
}

void ResetQueue() {
  Queue().clear();
  g_quitPending = false;
  g_quitCode = 0;
  g_endRequested = false;
  g_lastMessage = MSG{};
}

}  // namespace user

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!IsWindow(hwnd)) return 0;
  // Only the procedure runs after this point; the window may be destroyed inside it.
  WNDPROC proc = user::Of(hwnd).proc;
  return CallWindowProc(proc, hwnd, message, wParam, lParam);
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (hwnd && !IsWindow(hwnd)) return FALSE;
  Queue().push_back(Stamp(hwnd, message, wParam, lParam));
  return TRUE;
}

void PostQuitMessage(int exitCode) {
  g_quitPending = true;
  g_quitCode = exitCode;
}

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) {
  if (!msg) return FALSE;
  if (!TakeMessage(msg, hwnd, filterMin, filterMax, removeFlags)) return FALSE;
  if (removeFlags & PM_REMOVE) g_lastMessage = *msg;
  return TRUE;
}

void RequestEnd() { g_endRequested = true; }
BOOL IsEndRequested() { return g_endRequested ? TRUE : FALSE; }
void ForgetEndRequest() { g_endRequested = false; }

BOOL IsInModalLoop() { return g_modalLoops > 0 ? TRUE : FALSE; }
ModalLoopScope::ModalLoopScope() { ++g_modalLoops; }
ModalLoopScope::~ModalLoopScope() { --g_modalLoops; }

BOOL GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax) {
  if (!msg) return FALSE;
  for (;;) {
    if (PeekMessage(msg, hwnd, filterMin, filterMax, PM_REMOVE)) return msg->message != WM_QUIT;
    // The loop that asked is to end: it gets to look now rather than after a wait.
    if (g_endRequested) {
      *msg = Stamp(nullptr, WM_NULL, 0, 0);
      return TRUE;
    }
    const std::optional<ULONGLONG> deadline = user::NextTimerDue();
    const HWND waiter = Waiter();
    platform::Backend* backend = platform::GetBackend();
    const bool more = backend ? backend->Wait(deadline, waiter) : WaitWithoutBackend(deadline, waiter);
    if (!more) {
      *msg = Stamp(nullptr, WM_QUIT, 0, 0);
      return FALSE;
    }
  }
}

BOOL WaitMessage() {
  MSG msg;
  if (g_endRequested || TakeMessage(&msg, nullptr, 0, 0, PM_NOREMOVE)) return TRUE;
  platform::Backend* backend = platform::GetBackend();
  const std::optional<ULONGLONG> deadline = user::NextTimerDue();
  return (backend ? backend->Wait(deadline, Waiter()) : WaitWithoutBackend(deadline, Waiter())) ? TRUE : FALSE;
}

BOOL TranslateMessage(const MSG* msg) {
  if (!msg || msg->message != WM_KEYDOWN) return FALSE;
  const wchar_t ch = CharOfKey(static_cast<UINT>(msg->wParam));
  if (!ch) return FALSE;
  // The character comes out next, before anything queued after the key.
  MSG charMsg = *msg;
  charMsg.message = WM_CHAR;
  charMsg.wParam = static_cast<WPARAM>(ch);
  Queue().push_front(charMsg);
  return TRUE;
}

LRESULT DispatchMessage(const MSG* msg) {
  if (!msg) return 0;
  HWND hwnd = msg->hwnd;
  // A timer with a procedure calls it, also for a timer that belongs to no window.
  if (msg->message == WM_TIMER && msg->lParam && (!hwnd || IsWindow(hwnd))) {
    auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
    proc(hwnd, WM_TIMER, static_cast<UINT_PTR>(msg->wParam), GetTickCount());
    return 0;
  }
  if (!IsWindow(hwnd)) return 0;
  if (msg->message == WM_PAINT) {
    const unsigned before = user::Of(hwnd).beginPaints;
    LRESULT result = SendMessage(hwnd, WM_PAINT, 0, 0);
    // A paint handler that never called BeginPaint would be asked again forever.
    if (IsWindow(hwnd) && user::Of(hwnd).beginPaints == before) user::ForgetPaintState(hwnd);
    return result;
  }
  return SendMessage(hwnd, msg->message, msg->wParam, msg->lParam);
}

DWORD GetMessageTime() { return g_lastMessage.time; }

void SetPreTranslateHook(PreTranslateHook hook) { g_preTranslate = hook; }

BOOL PumpMessage(bool wait) {
  MSG msg{};
  if (wait) {
    if (!GetMessage(&msg, nullptr, 0, 0)) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return FALSE;
    }
  } else {
    if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) return FALSE;
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return FALSE;
    }
  }
  DeliverMessage(&msg);
  return TRUE;
}

void DeliverMessage(MSG* msg) {
  if (g_preTranslate && g_preTranslate(msg)) return;
  TranslateMessage(msg);
  DispatchMessage(msg);
}
