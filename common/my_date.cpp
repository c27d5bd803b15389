/*
 * Implements CMyDate: the constructor replaces out-of-range fields, SetDateTime and Validate clamp
 * them, and SetFields stores them raw. Whole days move through day numbers; a remainder below the
 * next unit is stepped one unit at a time by the Fields helpers, which carry into the date through
 * NextDay and PrevDay. The weekday comes from the year's last two digits with a correction per
 * century.
 */
#include "common/my_date.h"

#include <cstdlib>

namespace {

// Indexed by GetDayOfWeek's 1 Monday .. 7 Sunday, less one.
const wchar_t* const kDayNames[7] = {L"Mon", L"Tue", L"Wed", L"Thu", L"Fri", L"Sat", L"Sun"};
const int kMonthKeys[12] = {6, 2, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};

int ClampTo(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// One step of a clock field with carry into the next coarser field.
struct Fields {
  int year, month, day, hour, minute, second;
};

// Crossing midnight carries into the date: 23 forward gives 0 on the next day, 0 back gives 23 on
// the day before.
void StepHour(Fields& f, bool forward) {
  if (forward) {
    if (++f.hour > 23) {
      f.hour = 0;
      CMyDate::NextDay(f.year, f.month, f.day);
    }
  } else if (--f.hour < 0) {
    f.hour = 23;
    CMyDate::PrevDay(f.year, f.month, f.day);
  }
}

// Carries into the hour as StepHour carries into the day, so 23:59 forward becomes 0:00 of the
// next day.
void StepMinute(Fields& f, bool forward) {
  if (forward) {
    if (++f.minute > 59) {
      f.minute = 0;
      StepHour(f, true);
    }
  } else if (--f.minute < 0) {
    f.minute = 59;
    StepHour(f, false);
  }
}

void StepSecond(Fields& f, bool forward) {
  if (forward) {
    if (++f.second > 59) {
      f.second = 0;
      StepMinute(f, true);
    }
  } else if (--f.second < 0) {
    f.second = 59;
    StepMinute(f, false);
  }
}

int SignOf(int n) { return n < 0 ? -1 : 1; }

bool IsValidDate(int year, int month, int day) {
  return month >= 1 && month <= 12 && day >= 1 && day <= CMyDate::DaysInMonth(year, month);
}

}  // namespace

CMyDate::CMyDate() { SetToNow(); }

CMyDate::CMyDate(int year, int month, int day, int hour, int minute, int second) {
  m_nYear = year;
  m_nMonth = (month < 1 || month > 12) ? 1 : month;
  m_nDay = (day < 1 || day > DaysInMonth(year, m_nMonth)) ? 1 : day;
  m_nHour = (hour < 0 || hour > 23) ? 0 : hour;
  m_nMinute = (minute < 0 || minute > 59) ? 0 : minute;
  m_nSecond = (second < 0 || second > 59) ? 0 : second;
}

void CMyDate::SetToNow() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  m_nYear = now.wYear;
  m_nMonth = now.wMonth;
  m_nDay = now.wDay;
  m_nHour = now.wHour;
  m_nMinute = now.wMinute;
  m_nSecond = now.wSecond;
}

// The month is clamped first so the day is clamped to that month's length: (2023, 2, 30) gives 28
// February.
void CMyDate::SetDateTime(int year, int month, int day, int hour, int minute, int second) {
  m_nYear = year;
  m_nMonth = ClampTo(month, 1, 12);
  m_nDay = ClampTo(day, 1, DaysInMonth(year, m_nMonth));
  m_nHour = ClampTo(hour, 0, 23);
  m_nMinute = ClampTo(minute, 0, 59);
  m_nSecond = ClampTo(second, 0, 59);
}

void CMyDate::SetFields(int year, int month, int day, int hour, int minute, int second) {
  m_nYear = year;
  m_nMonth = month;
  m_nDay = day;
  m_nHour = hour;
  m_nMinute = minute;
  m_nSecond = second;
}

BOOL CMyDate::IsLeapYear(int year) { return (year % 400 == 0) || (year % 4 == 0 && year % 100 != 0); }

// A month out of range counts 31 days, so NextDay and PrevDay still step fields stored by
// SetFields.
int CMyDate::DaysInMonth(int year, int month) {
  static const int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 31;
  return month == 2 && IsLeapYear(year) ? 29 : kLengths[month - 1];
}

// Counted in 400-year cycles of 146097 days from 1 March of year 0: February comes last in its
// year, so a leap day needs no case of its own.
long long CMyDate::DayNumber(long long year, int month, int day) {
  year -= month <= 2 ? 1 : 0;
  // Floor division for negative years: year -1 gives cycle -1 and year 399 of it.
  const long long cycle = (year >= 0 ? year : year - 399) / 400;
  const long long yearOfCycle = year - cycle * 400;                      // 0 .. 399
  // Months counted from March: 1 May is month 2, (306 + 2) / 5 = 61 days in, the length of March
  // and April.
  const long long dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;  // 0 .. 365
  const long long dayOfCycle = yearOfCycle * 365 + yearOfCycle / 4 - yearOfCycle / 100 + dayOfYear;
  // 1 January 1970 falls in cycle 4 as its day 135080; 4 * 146097 + 135080 = 719468, so it comes
  // out as 0.
  return cycle * 146097 + dayOfCycle - 719468;
}

void CMyDate::DateOfDayNumber(long long number, long long& year, int& month, int& day) {
  number += 719468;
  const long long cycle = (number >= 0 ? number : number - 146096) / 146097;
  const long long dayOfCycle = number - cycle * 146097;  // 0 .. 146096
  const long long yearOfCycle =
      (dayOfCycle - dayOfCycle / 1460 + dayOfCycle / 36524 - dayOfCycle / 146096) / 365;  // 0 .. 399
  const long long dayOfYear = dayOfCycle - (365 * yearOfCycle + yearOfCycle / 4 - yearOfCycle / 100);
  const long long monthFromMarch = (5 * dayOfYear + 2) / 153;  // 0 March .. 11 February
  day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  // January and February belong to the year after the one counted from March, undoing DayNumber's
  // shift.
  year = yearOfCycle + cycle * 400 + (month <= 2 ? 1 : 0);
}

void CMyDate::NextDay(int& year, int& month, int& day) {
  if (++day > DaysInMonth(year, month)) {
    day = 1;
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
}

void CMyDate::PrevDay(int& year, int& month, int& day) {
  if (--day < 1) {
    if (--month < 1) {
      month = 12;
      --year;
    }
    day = DaysInMonth(year, month);
  }
}

BOOL CMyDate::operator==(const CMyDate& o) const {
  return m_nYear == o.m_nYear && m_nMonth == o.m_nMonth && m_nDay == o.m_nDay && m_nHour == o.m_nHour &&
         m_nMinute == o.m_nMinute && m_nSecond == o.m_nSecond;
}

BOOL operator>(const CMyDate& l, const CMyDate& r) {
  const int left[6] = {l.GetYear(), l.GetMonth(), l.GetDay(), l.GetHour(), l.GetMinute(), l.GetSecond()};
  const int right[6] = {r.GetYear(), r.GetMonth(), r.GetDay(), r.GetHour(), r.GetMinute(), r.GetSecond()};
  for (int i = 0; i < 6; ++i)
    if (left[i] != right[i]) return left[i] > right[i];
  return FALSE;
}

void CMyDate::AddDays(int n) {
  // Fields out of range (set through SetFields) are stepped as NextDay and PrevDay take them until
  // they make a date; from a date on, n days are n day numbers.
  for (; n > 0 && !IsValidDate(m_nYear, m_nMonth, m_nDay); --n) NextDay(m_nYear, m_nMonth, m_nDay);
  for (; n < 0 && !IsValidDate(m_nYear, m_nMonth, m_nDay); ++n) PrevDay(m_nYear, m_nMonth, m_nDay);
  // With n zero nothing moves, out-of-range fields included.
  if (n == 0) return;
  long long year = 0;
  DateOfDayNumber(DayNumber(m_nYear, m_nMonth, m_nDay) + n, year, m_nMonth, m_nDay);
  m_nYear = static_cast<int>(year);
}

// The part below a day is stepped hour by hour, carrying into the date; whole days go to AddDays.
// Example: 31 December 23:00 plus 25 hours steps to 1 January 0:00, then a day to 2 January.
void CMyDate::AddHours(int n) {
  int sign = SignOf(n);
  int magnitude = std::abs(n);
  Fields f{m_nYear, m_nMonth, m_nDay, m_nHour, m_nMinute, m_nSecond};
  for (int i = 0; i < magnitude % 24; ++i) StepHour(f, n > 0);
  CMyDate moved(f.year, f.month, f.day, f.hour, m_nMinute, m_nSecond);
  moved.AddDays(sign * (magnitude / 24));
  *this = moved;
}

// 1505 minutes step 5 single minutes, then 1505 / 1440 = 1 day and 65 / 60 = 1 hour.
void CMyDate::AddMinutes(int n) {
  int sign = SignOf(n);
  int magnitude = std::abs(n);
  Fields f{m_nYear, m_nMonth, m_nDay, m_nHour, m_nMinute, m_nSecond};
  for (int i = 0; i < magnitude % 60; ++i) StepMinute(f, n > 0);
  CMyDate moved(f.year, f.month, f.day, f.hour, f.minute, m_nSecond);
  moved.AddDays(sign * (magnitude / 1440));
  moved.AddHours(sign * (magnitude % 1440 / 60));
  *this = moved;
}

// The same split down to seconds: 90061 steps 1 second, then adds 1 day, 1 hour and 1 minute.
CMyDate CMyDate::AddSeconds(int n) const {
  int sign = SignOf(n);
  int magnitude = std::abs(n);
  Fields f{m_nYear, m_nMonth, m_nDay, m_nHour, m_nMinute, m_nSecond};
  for (int i = 0; i < magnitude % 60; ++i) StepSecond(f, n > 0);
  CMyDate moved(f.year, f.month, f.day, f.hour, f.minute, f.second);
  moved.AddDays(sign * (magnitude / 86400));
  moved.AddHours(sign * (magnitude % 86400 / 3600));
  moved.AddMinutes(sign * (magnitude % 3600 / 60));
  return moved;
}

CMyDate CMyDate::operator+(CTimeSpan span) const {
  CMyDate result(*this);
  // The copy is clamped first, so fields stored by SetFields reach the additions in range.
  result.SetDateTime(m_nYear, m_nMonth, m_nDay, m_nHour, m_nMinute, m_nSecond);
  result.AddDays(static_cast<int>(span.GetDays()));
  result.AddHours(span.GetHours());
  result.AddMinutes(span.GetMinutes());
  return result.AddSeconds(span.GetSeconds());
}

int CMyDate::DaysBetween(const CMyDate& other) const {
  bool thisLater = *this > other;
  const CMyDate& later = thisLater ? *this : other;
  const CMyDate& earlier = thisLater ? other : *this;
  CMyDate from(earlier), to(later);
  from.SetDateTime(earlier.m_nYear, earlier.m_nMonth, earlier.m_nDay, 12, 0, 0);
  to.SetDateTime(later.m_nYear, later.m_nMonth, later.m_nDay, 12, 0, 0);
  // The days that step the earlier date to the later one; none when the clamping of the day
  // (31 April is 30 April) leaves the later date before it.
  const long long days =
      DayNumber(to.m_nYear, to.m_nMonth, to.m_nDay) - DayNumber(from.m_nYear, from.m_nMonth, from.m_nDay);
  const int count = days > 0 ? static_cast<int>(days) : 0;
  return thisLater ? count : -count;
}

CTimeSpan CMyDate::operator-(const CMyDate& other) const {
  int days = DaysBetween(other);
  // A negative count, this being the earlier date, gives an empty span.
  return CTimeSpan(static_cast<LONGLONG>(days > 0 ? days : 0) * 86400);
}

// Sums the year's last two digits, a quarter of them, the month's key and the day, less one in
// January and February of a leap year; 1 January 2024 sums to 36 with no correction, and 36 % 7 =
// 1 is Monday.
int CMyDate::GetDayOfWeek(BOOL sundayZero) const {
  int a = std::abs(m_nYear);
  int y2 = a - a / 100 * 100;
  int s = y2 + y2 / 4 + kMonthKeys[ClampTo(m_nMonth, 1, 12) - 1] + m_nDay;
  if (IsLeapYear(m_nYear) && m_nMonth <= 2) s -= 1;
  // Each century before the 2000s moves the weekday on by 1 (divisible by four) or 2; each
  // century after moves it back the same way.
  int century = m_nYear / 100;
  int correction = 0;
  for (int c = century + 1; c <= 20; ++c) correction += c % 4 == 0 ? 1 : 2;
  for (int c = 21; c <= century; ++c) correction -= c % 4 == 0 ? 1 : 2;
  // Adding 7 keeps a negative sum's remainder in 0 .. 6; 0 then stands for Sunday as 7.
  int day = ((s + correction) % 7 + 7) % 7;
  if (day == 0) day = 7;
  return sundayZero && day == 7 ? 0 : day;
}

CString CMyDate::GetDayName() const { return CString(kDayNames[GetDayOfWeek(FALSE) - 1]); }

// before is normalised by the constructor (a bad field replaced), after by clamping: 31 April
// gives 1 April before and 30 April after, so TRUE; a date already in range gives FALSE.
BOOL CMyDate::Validate() {
  CMyDate before(m_nYear, m_nMonth, m_nDay, m_nHour, m_nMinute, m_nSecond);
  m_nSecond = ClampTo(m_nSecond, 0, 59);
  m_nMinute = ClampTo(m_nMinute, 0, 59);
  m_nHour = ClampTo(m_nHour, 0, 23);
  m_nMonth = ClampTo(m_nMonth, 1, 12);
  // The year is raised before the day is clamped, so the day fits that year's February.
  if (m_nYear < 1) m_nYear = 1;
  m_nDay = ClampTo(m_nDay, 1, DaysInMonth(m_nYear, m_nMonth));
  CMyDate after(m_nYear, m_nMonth, m_nDay, m_nHour, m_nMinute, m_nSecond);
  return before != after;
}
