/*
 * Forwards the time calls to the clock hooks, truncating ticks to 32 bits.
 */
#include "platform/core/time.h"

DWORD GetTickCount() { return static_cast<DWORD>(GetTickCount64()); }

void Sleep(DWORD ms) { ClockSleep(ms); }

void GetLocalTime(SYSTEMTIME* out) {
  if (out) ClockLocalTime(out);
}
