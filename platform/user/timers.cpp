// Window timers. A timer is due when the clock reaches its due time; it then yields one WM_TIMER
// (when the queue and the paint list are empty) and is due again one period after it was taken,
// so a slow loop never receives a burst of stale timer messages.
#include <algorithm>
#include <vector>

#include "platform/user/internal.h"

namespace {

constexpr UINT kShortestPeriodMs = 5;

struct Timer {
  HWND hwnd;
  UINT_PTR id;
  UINT period;
  ULONGLONG due;
  TIMERPROC proc;
  unsigned long long order;  // ties on the due time go in the order the timers were set
};

std::vector<Timer>& Timers() {
  static std::vector<Timer> timers;
  return timers;
}
unsigned long long g_order = 0;
UINT_PTR g_nextThreadTimerId = 0x7F00;

}  // namespace

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc) {
  if (hwnd && !IsWindow(hwnd)) return 0;
  if (!hwnd) id = ++g_nextThreadTimerId;
  const UINT period = std::max(elapseMs, kShortestPeriodMs);
  const ULONGLONG due = GetTickCount64() + period;
  for (Timer& t : Timers()) {
    if (t.hwnd == hwnd && t.id == id) {
      t.period = period;
      t.due = due;
      t.proc = proc;
      t.order = ++g_order;
      return id == 0 ? 1 : id;
    }
  }
  Timers().push_back(Timer{hwnd, id, period, due, proc, ++g_order});
  return id == 0 ? 1 : id;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
  auto& timers = Timers();
  auto it = std::find_if(timers.begin(), timers.end(), [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
  if (it == timers.end()) return FALSE;
  timers.erase(it);
  return TRUE;
}

namespace user {

bool TakeDueTimer(HWND filter, bool remove, MSG* msg) {
  const ULONGLONG now = GetTickCount64();
  Timer* best = nullptr;
  for (Timer& t : Timers()) {
    if (t.due > now) continue;
    if (t.hwnd && !IsWindow(t.hwnd)) continue;
    if (filter && t.hwnd != filter && !IsChild(filter, t.hwnd)) continue;
    if (!best || t.due < best->due || (t.due == best->due && t.order < best->order)) best = &t;
  }
  if (!best) return false;
  *msg = MSG{};
  msg->hwnd = best->hwnd;
  msg->message = WM_TIMER;
  msg->wParam = best->id;
  msg->lParam = reinterpret_cast<LPARAM>(best->proc);
  msg->time = static_cast<DWORD>(now);
  if (remove) {
    best->due = now + best->period;
    best->order = ++g_order;
  }
  return true;
}

std::optional<ULONGLONG> NextTimerDue() {
  std::optional<ULONGLONG> next;
  for (const Timer& t : Timers()) {
    if (t.hwnd && !IsWindow(t.hwnd)) continue;
    if (!next || t.due < *next) next = t.due;
  }
  return next;
}

void KillTimersOf(HWND hwnd) {
  auto& timers = Timers();
  timers.erase(std::remove_if(timers.begin(), timers.end(), [&](const Timer& t) { return t.hwnd == hwnd; }),
               timers.end());
}

void ResetTimers() { Timers().clear(); }

}  // namespace user
