/*
 * Keeps a duration as four parts whose meaning depends on the mode. GetTotalSeconds folds the
 * parts into one count, and SplitSeconds spreads a count back out by the mode; Normalize,
 * CycleMode and the operators all go through these two.
 */
#include "pages/datetime/time_type.h"

void CTimeType::SetTime(LONGLONG d, LONGLONG h, LONGLONG m, LONGLONG s) {
  switch (mode) {
    case TIME_DISPLAY_DAYS:
      days = d, hours = h, minutes = m, seconds = s;
      break;
    case TIME_DISPLAY_HOURS:
      days = 0, hours = 24 * d + h, minutes = m, seconds = s;
      break;
    case TIME_DISPLAY_MINUTES:
      // Example: 1 day 2 hours 3 minutes 4 seconds in the minutes mode store 1563 minutes and 4
      // seconds.
      days = 0, hours = 0, minutes = (24 * d + h) * 60 + m, seconds = s;
      break;
    case TIME_DISPLAY_SECONDS:
      days = 0, hours = 0, minutes = 0, seconds = ((24 * d + h) * 60 + m) * 60 + s;
      break;
    default:
      break;
  }
}

LONGLONG CTimeType::GetTotalSeconds() const { return ((days * 24 + hours) * 60 + minutes) * 60 + seconds; }

void CTimeType::SplitSeconds(LONGLONG total, LONGLONG& d, LONGLONG& h, LONGLONG& m, LONGLONG& s) const {
  d = h = m = s = 0;
  switch (mode) {
    case TIME_DISPLAY_DAYS:
      d = total / 86400;
      total %= 86400;
      h = total / 3600;
      total %= 3600;
      m = total / 60;
      s = total % 60;
      break;
    case TIME_DISPLAY_HOURS:
      // Example: 93784 seconds in the hours mode give 26 hours, 3 minutes and 4 seconds; in the
      // days mode they give 1 day 2 hours 3 minutes 4 seconds.
      h = total / 3600;
      total %= 3600;
      m = total / 60;
      s = total % 60;
      break;
    case TIME_DISPLAY_MINUTES:
      m = total / 60;
      s = total % 60;
      break;
    case TIME_DISPLAY_SECONDS:
      s = total;
      break;
    default:
      break;
  }
}

void CTimeType::Normalize() { SplitSeconds(GetTotalSeconds(), days, hours, minutes, seconds); }

void CTimeType::CycleMode() {
  mode = static_cast<BYTE>((mode + 1) % 4);
  Normalize();
}

CTimeType CTimeType::SplitInto(LONGLONG total) const {
  // The parts follow this object's mode while the result's mode stays 0; CTimeCtrl::SetValue reads
  // only the parts and refolds them into its own mode.
  CTimeType result;  // mode 0
  SplitSeconds(total, result.days, result.hours, result.minutes, result.seconds);
  return result;
}

CTimeType CTimeType::operator+(CTimeType other) const { return SplitInto(GetTotalSeconds() + other.GetTotalSeconds()); }

CTimeType CTimeType::operator-(CTimeType other) const { return SplitInto(GetTotalSeconds() - other.GetTotalSeconds()); }

CString CTimeType::PartText(LONGLONG part) {
  CString text;
  text.Format(L"%I64d", part);
  return text;
}
