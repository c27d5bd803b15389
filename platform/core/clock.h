// The clock behind GetTickCount, Sleep and GetLocalTime. By default it is the machine's clock;
// a backend (the headless one in tests) installs its own so that time only moves when the test
// says so and timers fire deterministically.
#pragma once

#include "platform/core/types.h"

struct SYSTEMTIME {
  WORD wYear;
  WORD wMonth;      // 1..12
  WORD wDayOfWeek;  // 0 = Sunday
  WORD wDay;        // 1..31
  WORD wHour;
  WORD wMinute;
  WORD wSecond;
  WORD wMilliseconds;
};
using LPSYSTEMTIME = SYSTEMTIME*;

struct ClockHooks {
  // Milliseconds since an arbitrary start; never goes backwards.
  ULONGLONG (*milliseconds)() = nullptr;
  // Lets `ms` milliseconds pass (a real sleep, or advancing a virtual clock).
  void (*sleep)(DWORD ms) = nullptr;
  // The local date and time now.
  void (*localTime)(SYSTEMTIME* out) = nullptr;
};

// Installs hooks; a null member keeps the machine clock for that function. Passing {} restores
// the machine clock entirely.
void SetClockHooks(const ClockHooks& hooks);

// Milliseconds on the current clock, 64-bit (GetTickCount is its low 32 bits).
ULONGLONG GetTickCount64();
// Lets `ms` milliseconds pass on the current clock (Sleep calls it).
void ClockSleep(DWORD ms);
// The local date and time on the current clock (GetLocalTime calls it).
void ClockLocalTime(SYSTEMTIME* out);
