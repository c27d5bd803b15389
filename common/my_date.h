// CMyDate: a Gregorian date and time of day without time zone, passed by value. Days are added
// and counted through day numbers, with the results of stepping one day at a time along the month
// lengths and the leap-year rule; hours, minutes and seconds step through the calendar one unit at
// a time below a day.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/time.h"
#include "platform/core/types.h"

class CMyDate {
 public:
  // The current local date and time.
  CMyDate();
  // Out-of-range parts are replaced, not clamped: hour/minute/second -> 0, month -> 1, a day
  // below 1 or past the month's end -> 1. The year is kept as given.
  CMyDate(int year, int month, int day, int hour, int minute, int second);
  virtual ~CMyDate() = default;
  CMyDate(const CMyDate&) = default;
  CMyDate& operator=(const CMyDate&) = default;

  void SetToNow();
  // Clamps each part to its nearest valid value (day to the month's length); the year is kept.
  void SetDateTime(int year, int month, int day, int hour, int minute, int second);
  // Stores the parts unchecked, as a field editor does while the user types one cell at a time;
  // Validate brings them back into range.
  void SetFields(int year, int month, int day, int hour, int minute, int second);

  int GetYear() const { return m_nYear; }
  int GetMonth() const { return m_nMonth; }
  int GetDay() const { return m_nDay; }
  int GetHour() const { return m_nHour; }
  int GetMinute() const { return m_nMinute; }
  int GetSecond() const { return m_nSecond; }

  static BOOL IsLeapYear(int year);
  static int DaysInMonth(int year, int month);
  // Day numbers of the Gregorian calendar extended to every year (year 0 and the years before it
  // leap by the rule of IsLeapYear): 1 January 1970 is day 0. Every day the calendar steps through
  // has its own number, so they count days across any span; DateOfDayNumber turns one back.
  static long long DayNumber(long long year, int month, int day);
  static void DateOfDayNumber(long long number, long long& year, int& month, int& day);
  static void NextDay(int& year, int& month, int& day);
  static void PrevDay(int& year, int& month, int& day);

  BOOL operator==(const CMyDate& other) const;
  BOOL operator!=(const CMyDate& other) const { return !(*this == other); }

  void AddDays(int n);
  void SubtractDays(int n) { AddDays(-n); }
  CMyDate& operator++() {
    AddDays(1);
    return *this;
  }
  void AddHours(int n);
  void SubtractHours(int n) { AddHours(-n); }
  void AddMinutes(int n);
  void SubtractMinutes(int n) { AddMinutes(-n); }
  // These two return a moved copy and leave the object alone.
  CMyDate AddSeconds(int n) const;
  CMyDate SubtractSeconds(int n) const { return AddSeconds(-n); }
  CMyDate operator+(CTimeSpan span) const;

  // Signed calendar days from `other` to this; times of day do not count.
  int DaysBetween(const CMyDate& other) const;
  // Whole days from `other` to this as a span; zero when this is not later.
  CTimeSpan operator-(const CMyDate& other) const;

  // 1 Monday .. 7 Sunday; with sundayZero, Sunday is 0.
  int GetDayOfWeek(BOOL sundayZero) const;
  CString GetDayName() const;
  // Clamps the fields in place; TRUE when that changed the constructor-normalised value.
  BOOL Validate();

 private:
  int m_nYear = 1;
  int m_nMonth = 1;
  int m_nDay = 1;
  int m_nHour = 0;
  int m_nMinute = 0;
  int m_nSecond = 0;
};

// TRUE when left is later than right (year, month, day, hour, minute, second decide in turn).
BOOL operator>(const CMyDate& left, const CMyDate& right);
