// CTimeType: a duration of days, hours, minutes and seconds with a display mode that says into
// which units it is split. All arithmetic goes through the total number of seconds; the parts
// are only a way of showing that total.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/types.h"

enum : BYTE {
  TIME_DISPLAY_DAYS = 0,     // days, hours, minutes, seconds
  TIME_DISPLAY_HOURS = 1,    // hours, minutes, seconds
  TIME_DISPLAY_MINUTES = 2,  // minutes, seconds
  TIME_DISPLAY_SECONDS = 3,  // seconds
};

class CTimeType {
 public:
  CTimeType() = default;
  CTimeType(const CTimeType&) = default;
  CTimeType& operator=(const CTimeType&) = default;
  virtual ~CTimeType() = default;

  // Stores the parts folded into the units of the current mode, without carrying: in mode 0,
  // 90 minutes stay 90 minutes until Normalize. Nothing is stored under an unknown mode.
  void SetTime(LONGLONG days, LONGLONG hours, LONGLONG minutes, LONGLONG seconds);
  LONGLONG GetTotalSeconds() const;
  // The split of total by this object's mode (parts truncated toward zero, so a negative total
  // gives negative parts; an unknown mode gives zeros). The object is not changed.
  void SplitSeconds(LONGLONG total, LONGLONG& days, LONGLONG& hours, LONGLONG& minutes, LONGLONG& seconds) const;
  void Normalize();
  // Steps the mode 0 -> 1 -> 2 -> 3 -> 0 and re-splits the total.
  void CycleMode();

  // Sum and difference of the totals, split by this object's mode; the result's mode is 0.
  CTimeType operator+(CTimeType other) const;
  CTimeType operator-(CTimeType other) const;

  BOOL IsGreater(int n) const { return GetTotalSeconds() > n ? TRUE : FALSE; }
  BOOL IsLess(int n) const { return GetTotalSeconds() < n ? TRUE : FALSE; }
  BOOL IsEqual(int n) const { return GetTotalSeconds() == n ? TRUE : FALSE; }

  CString GetDaysText() const { return PartText(days); }
  CString GetHoursText() const { return PartText(hours); }
  CString GetMinutesText() const { return PartText(minutes); }
  CString GetSecondsText() const { return PartText(seconds); }

  LONGLONG GetDays() const { return days; }
  LONGLONG GetHours() const { return hours; }
  LONGLONG GetMinutes() const { return minutes; }
  LONGLONG GetSeconds() const { return seconds; }
  BYTE GetMode() const { return mode; }
  // One part as a typed cell gives it; the mode and the other parts are left alone.
  void SetDays(LONGLONG value) { days = value; }
  void SetHours(LONGLONG value) { hours = value; }
  void SetMinutes(LONGLONG value) { minutes = value; }
  void SetSeconds(LONGLONG value) { seconds = value; }

 private:
  static CString PartText(LONGLONG part);
  CTimeType SplitInto(LONGLONG total) const;

  LONGLONG days = 0;
  LONGLONG hours = 0;
  LONGLONG minutes = 0;
  LONGLONG seconds = 0;
  BYTE mode = TIME_DISPLAY_DAYS;
};
