// Time: the class library's CTimeSpan (a signed count of seconds), the tick count, Sleep and the
// local date and time. All three clock functions go through the hooks of core/clock.h.
#pragma once

#include "platform/core/clock.h"
#include "platform/core/types.h"

// Milliseconds since the clock's start, wrapping at 2^32.
DWORD GetTickCount();
// Lets `ms` milliseconds pass. Under the headless backend this advances the virtual clock.
void Sleep(DWORD ms);
// The local date and time (Gregorian, day of week 0 = Sunday).
void GetLocalTime(SYSTEMTIME* out);

// A duration in whole seconds, signed 64-bit. The component getters split the total toward zero:
// -90061 s is -1 day, -1 hour, -1 minute, -1 second.
class CTimeSpan {
 public:
  CTimeSpan() = default;
  CTimeSpan(LONGLONG totalSeconds) : seconds_(totalSeconds) {}
  CTimeSpan(LONG days, int hours, int minutes, int seconds)
      : seconds_(((static_cast<LONGLONG>(days) * 24 + hours) * 60 + minutes) * 60 + seconds) {}

  LONGLONG GetDays() const { return seconds_ / 86400; }
  LONG GetHours() const { return static_cast<LONG>(seconds_ / 3600 % 24); }
  LONG GetMinutes() const { return static_cast<LONG>(seconds_ / 60 % 60); }
  LONG GetSeconds() const { return static_cast<LONG>(seconds_ % 60); }
  LONGLONG GetTotalHours() const { return seconds_ / 3600; }
  LONGLONG GetTotalMinutes() const { return seconds_ / 60; }
  LONGLONG GetTotalSeconds() const { return seconds_; }
  LONGLONG GetTimeSpan() const { return seconds_; }

  CTimeSpan operator+(CTimeSpan o) const { return CTimeSpan(seconds_ + o.seconds_); }
  CTimeSpan operator-(CTimeSpan o) const { return CTimeSpan(seconds_ - o.seconds_); }
  CTimeSpan& operator+=(CTimeSpan o) { seconds_ += o.seconds_; return *this; }
  CTimeSpan& operator-=(CTimeSpan o) { seconds_ -= o.seconds_; return *this; }
  CTimeSpan operator-() const { return CTimeSpan(-seconds_); }
  bool operator==(CTimeSpan o) const { return seconds_ == o.seconds_; }
  bool operator!=(CTimeSpan o) const { return seconds_ != o.seconds_; }
  bool operator<(CTimeSpan o) const { return seconds_ < o.seconds_; }
  bool operator>(CTimeSpan o) const { return seconds_ > o.seconds_; }
  bool operator<=(CTimeSpan o) const { return seconds_ <= o.seconds_; }
  bool operator>=(CTimeSpan o) const { return seconds_ >= o.seconds_; }

 private:
  LONGLONG seconds_ = 0;
};
