// The Vietnamese lunisolar calendar: CMyLunarDate (a lunar date with its leap flag, solar term,
// weekday and time of day) and CMyDateConvert, which converts between it and CMyDate.
//
// Everything is computed from astronomy for the fixed zone UTC+7: the new moons come from the
// mean lunation with periodic corrections and the months are placed by the sun's longitude.
// There are no tables of years, so every year number converts, and nothing is cached: each
// conversion builds the month list of the year it needs.
#pragma once

#include <vector>

#include "common/my_date.h"
#include "platform/core/types.h"

// Hours east of UT of the calendar's zone.
extern int g_LunarTimeZone;
// The longitudes (radians) at which the 24 solar terms begin: k x 15 degrees, term k + 1.
extern const double g_SolarTermLongitudes[24];

class CMyLunarDate {
 public:
  // Every field 0.
  CMyLunarDate() = default;
  // A month outside 1..12 or a day outside 1..30 becomes 1; time, weekday and term are 0.
  CMyLunarDate(int year, int month, int day, int leap);
  // The same month and day rule; the other values are kept as given.
  CMyLunarDate(int year, int month, int day, int dayOfWeek, int hour, int minute, int second, int leap);
  CMyLunarDate(const CMyLunarDate&) = default;
  CMyLunarDate& operator=(const CMyLunarDate&) = default;

  int GetYear() const { return year; }
  int GetMonth() const { return month; }
  int GetDay() const { return day; }
  BOOL IsLeapMonth() const { return leap != 0 ? TRUE : FALSE; }
  int GetHour() const { return hour; }
  int GetMinute() const { return minute; }
  int GetSecond() const { return second; }
  // 0 Sunday .. 6 Saturday, of the Gregorian day.
  int GetDayOfWeek() const { return dayOfWeek; }
  // 0 none, else 1..24: the solar term that begins on this day.
  int GetSolarTerm() const { return solarTerm; }

  void SetHour(int value) { hour = value; }
  void SetMinute(int value) { minute = value; }
  void SetSecond(int value) { second = value; }
  void SetDayOfWeek(int value) { dayOfWeek = value; }
  void SetSolarTerm(int value) { solarTerm = value; }

 private:
  int hour = 0;
  int minute = 0;
  int second = 0;
  int dayOfWeek = 0;
  int year = 0;
  int month = 0;
  int day = 0;
  int leap = 0;
  int solarTerm = 0;
};

// One lunar month of a month list: the Gregorian day it begins on, its number and leap flag.
struct LUNAR_MONTH_STRUCT {
  int day;
  int month;
  int year;
  int lunarMonth;  // 1..12
  int leap;        // 0 or 1
};

// A month list: 13 or 14 months in order of time, from the month 11 that begins late in the
// year before to the month 11 that begins late in the year itself.
using LUNAR_MONTH_LIST = std::vector<LUNAR_MONTH_STRUCT>;

// Static operations only; never instantiated.
class CMyDateConvert {
 public:
  CMyDateConvert() = delete;

  // The lunar date of a Gregorian day, with its solar term, weekday and the argument's time.
  static CMyLunarDate SolarToLunar(CMyDate date);
  // The Gregorian day of a lunar date with the argument's time of day (out-of-range time parts
  // become 0). A lunar month that does not exist in its year gives the current local date and
  // time. A day past the month's end runs on into the next month.
  static CMyDate LunarToSolar(CMyLunarDate lunar);
  // TRUE when the lunar year has that month: with `leap`, when its leap month bears that number.
  static BOOL HasLunarMonth(int year, int month, BOOL leap);

  // Julian day of 0h UT of a date of the Gregorian calendar extended to every year, the calendar
  // of CMyDate and the date fields (no Julian calendar before 15 October 1582): every date the
  // fields hold has its own day and comes back from JulianDayToDate.
  static double JulianDay(int day, int month, int year);
  // Julian day of the local midnight that begins the date.
  static double LocalJulianDay(int day, int month, int year);
  static double LocalJulianDay(const CMyDate& date) {
    return LocalJulianDay(date.GetDay(), date.GetMonth(), date.GetYear());
  }
  // The date (at 12:00:00) of a Julian day, in the same calendar.
  static CMyDate JulianDayToDate(double jd);
  // The local date of a Julian day.
  static CMyDate LocalJulianDayToDate(double jd);
  // Julian day (UT) of the k-th new moon after the one of 1 January 1900.
  static double NewMoon(int k);
  // The sun's apparent longitude in radians, 0..2 pi, at a Julian day (UT).
  static double SunLongitude(double jd);
  // The local day on which the month 11 that holds the December solstice of the year begins.
  static CMyDate GetLunarMonth11(int year);
  // Builds the month list of a Gregorian year; count is its length (13 or 14).
  static void GetLunarYearMonths(int year, LUNAR_MONTH_LIST& list, int& count);
  // Flags the leap month of a 14-month list and renumbers the months after it.
  static void MarkLeapMonth(LUNAR_MONTH_LIST& list, int count);
  static void FreeMonthList(LUNAR_MONTH_LIST& list, int& count);
  // 1..24 when a solar term begins on the day, else 0.
  static int GetSolarTerm(int day, int month, int year);
  // x mod n in the range 1..n.
  static int ModOneToN(int x, int n);

 private:
  // The day number (CMyDate::DayNumber) of the day on which that month of the lunar year begins;
  // FALSE when it has none.
  static BOOL FindMonthStart(int year, int month, int leap, long long& start);
};
