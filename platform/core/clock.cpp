/*
 * Routes the program's time functions through optional hooks. GetTickCount64, ClockSleep and
 * ClockLocalTime each call their hook when one is installed, and otherwise the machine clock:
 * steady_clock for ticks and system_clock in local time for the date. The hooks live in one global
 * copy that SetClockHooks replaces whole.
 */
#include "platform/core/clock.h"

#include <chrono>
#include <ctime>
#include <thread>


namespace {

ClockHooks g_hooks;

ULONGLONG MachineMilliseconds() {
  using namespace std::chrono;
  // steady_clock never goes backwards, as the contract of the milliseconds hook asks.
  return static_cast<ULONGLONG>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void MachineSleep(DWORD ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void MachineLocalTime(SYSTEMTIME* out) {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm parts{};
  localtime_r(&seconds, &parts);
  out->wYear = static_cast<WORD>(parts.tm_year + 1900);
  out->wMonth = static_cast<WORD>(parts.tm_mon + 1);
  out->wDayOfWeek = static_cast<WORD>(parts.tm_wday);
  out->wDay = static_cast<WORD>(parts.tm_mday);
  out->wHour = static_cast<WORD>(parts.tm_hour);
  out->wMinute = static_cast<WORD>(parts.tm_min);
  // tm_sec may be 60 on a leap second; it is held to 59 to keep wSecond within 0..59.
  out->wSecond = static_cast<WORD>(parts.tm_sec > 59 ? 59 : parts.tm_sec);
  out->wMilliseconds = static_cast<WORD>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
}

}  // namespace

void SetClockHooks(const ClockHooks& hooks) { g_hooks = hooks; }

ULONGLONG GetTickCount64() { return g_hooks.milliseconds ? g_hooks.milliseconds() : MachineMilliseconds(); }

void ClockSleep(DWORD ms) {
  if (g_hooks.sleep)
    g_hooks.sleep(ms);
  else
    MachineSleep(ms);
}

void ClockLocalTime(SYSTEMTIME* out) {
  if (g_hooks.localTime)
    g_hooks.localTime(out);
  else
    MachineLocalTime(out);
}
