#include "pages/datetime/lunar_calendar.h"

#include <algorithm>
#include <climits>
#include <cmath>

int g_LunarTimeZone = 7;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kDegToRad = 0.017453292519943295;
constexpr double kThreeHalfPi = 4.71238898038469;
constexpr double kSectorsPerRadian = 1.909859317102744;  // 6/pi: 30-degree sectors
constexpr double kFirstNewMoon = 2415021.076998695;      // the new moon of 1 January 1900
constexpr double kInvSynodicMonth = 0.0338631919931529;  // 1/29.530588853
constexpr double kInvHoursPerDay = 0.041666666666666664;
constexpr double kJulianDayOfDayZero = 2440587.5;  // 0h UT of 1 January 1970
// Day numbers far beyond any year an int holds: what a date is made of stays a number.
constexpr double kFarthestDayNumber = 1e12;

// int() of a double, truncating toward zero. Far out of range (only for absurd years) it is
// held at the int range instead of being undefined.
int TruncToInt(double v) {
  if (!(v > static_cast<double>(INT_MIN))) return INT_MIN;
  if (!(v < static_cast<double>(INT_MAX))) return INT_MAX;
  return static_cast<int>(v);
}
int FloorToInt(double v) { return TruncToInt(std::floor(v)); }

int CountOf(const LUNAR_MONTH_LIST& list) { return static_cast<int>(list.size()); }

// The day number of the Gregorian day on which a month of a list begins.
long long StartDay(const LUNAR_MONTH_STRUCT& entry) { return CMyDate::DayNumber(entry.year, entry.month, entry.day); }

}  // namespace

const double g_SolarTermLongitudes[24] = {
    0 * kPi / 12,  1 * kPi / 12,  2 * kPi / 12,  3 * kPi / 12,  4 * kPi / 12,  5 * kPi / 12,
    6 * kPi / 12,  7 * kPi / 12,  8 * kPi / 12,  9 * kPi / 12,  10 * kPi / 12, 11 * kPi / 12,
    12 * kPi / 12, 13 * kPi / 12, 14 * kPi / 12, 15 * kPi / 12, 16 * kPi / 12, 17 * kPi / 12,
    18 * kPi / 12, 19 * kPi / 12, 20 * kPi / 12, 21 * kPi / 12, 22 * kPi / 12, 23 * kPi / 12,
};

// ---- CMyLunarDate ----

CMyLunarDate::CMyLunarDate(int year_, int month_, int day_, int leap_)
    : year(year_),
      month(month_ < 1 || month_ > 12 ? 1 : month_),
      day(day_ < 1 || day_ > 30 ? 1 : day_),
      leap(leap_) {}

CMyLunarDate::CMyLunarDate(int year_, int month_, int day_, int dayOfWeek_, int hour_, int minute_, int second_,
                           int leap_)
    : hour(hour_),
      minute(minute_),
      second(second_),
      dayOfWeek(dayOfWeek_),
      year(year_),
      month(month_ < 1 || month_ > 12 ? 1 : month_),
      day(day_ < 1 || day_ > 30 ? 1 : day_),
      leap(leap_) {}

// ---- Julian days ----

double CMyDateConvert::JulianDay(int day, int month, int year) {
  // In the calendar of the date fields, every year by the Gregorian rule: a date the fields show
  // before 15 October 1582 is that day of the extended Gregorian calendar, not of the Julian one.
  return static_cast<double>(CMyDate::DayNumber(year, month, day)) + kJulianDayOfDayZero;
}

double CMyDateConvert::LocalJulianDay(int day, int month, int year) {
  return JulianDay(day, month, year) - g_LunarTimeZone * kInvHoursPerDay;
}

CMyDate CMyDateConvert::JulianDayToDate(double jd) {
  // The calendar day that holds the instant.
  const double day = std::floor(jd - kJulianDayOfDayZero);
  const double held = std::clamp(day, -kFarthestDayNumber, kFarthestDayNumber);
  long long year = 0;
  int month = 1, date = 1;
  CMyDate::DateOfDayNumber(static_cast<long long>(held), year, month, date);
  return CMyDate(static_cast<int>(std::clamp<long long>(year, INT_MIN, INT_MAX)), month, date, 12, 0, 0);
}

CMyDate CMyDateConvert::LocalJulianDayToDate(double jd) {
  return JulianDayToDate(g_LunarTimeZone * kInvHoursPerDay + jd);
}

// ---- Astronomy ----

double CMyDateConvert::NewMoon(int k) {
  const double T = k * 0.0008085054776246109;  // lunations / 1236.85: Julian centuries from 1900
  const double T2 = T * T;
  const double T3 = T2 * T;
  const double J = ((29.53058868 * k + 0.0001178 * T2) + 2415020.75933) - 0.000000155 * T3 +
                   0.00033 * std::sin(((132.87 * T + 166.56) - 0.009173 * T2) * kDegToRad);
  const double M = ((29.10535608 * k + 359.2242) - 0.0000333 * T2) - 0.00000347 * T3;  // sun's mean anomaly
  const double Mm = ((0.00001236 * T3 + 0.0107306 * T2) + 385.81691806 * k) + 306.0253;  // moon's
  const double F = ((390.67050646 * k + 21.2964) - 0.0016528 * T2) - 0.00000239 * T3;  // argument of latitude
  const double m = M * kDegToRad;
  const double mm = Mm * kDegToRad;
  double c1 = (0.1734 - 0.000393 * T) * std::sin(m);
  c1 += 0.0021 * std::sin(2 * m);
  c1 -= 0.4068 * std::sin(mm);
  c1 += 0.0161 * std::sin(2 * mm);
  c1 -= 0.0004 * std::sin(3 * mm);
  c1 += 0.0104 * std::sin(F * 0.03490658503988659);
  c1 -= 0.0051 * std::sin((Mm + M) * kDegToRad);
  c1 -= 0.0074 * std::sin((M - Mm) * kDegToRad);
  c1 += 0.0004 * std::sin((2 * F + M) * kDegToRad);
  c1 -= 0.0004 * std::sin((2 * F - M) * kDegToRad);
  c1 -= 0.0006 * std::sin((2 * F + Mm) * kDegToRad);
  c1 += 0.0005 * std::sin((2 * Mm + M) * kDegToRad);
  c1 += 0.0010 * std::sin((2 * F - Mm) * kDegToRad);
  double deltaT;
  if (T < -11) {
    deltaT = ((0.000839 * T + 0.0002261 * T2) + 0.001) - 0.00000845 * T3 - 0.000000081 * T3 * T;
  } else {
    deltaT = (0.000262 * T2 + 0.000265 * T) - 0.000278;
  }
  return (c1 + J) - deltaT;
}

double CMyDateConvert::SunLongitude(double jd) {
  const double T = (jd - 2451545.0) * 2.7378507871321012e-5;  // Julian centuries from J2000
  const double T2 = T * T;
  const double M = ((35999.0503 * T + 357.5291) - 0.0001559 * T2) - 0.00000048 * T2 * T;  // mean anomaly
  const double m = M * kDegToRad;
  const double centre = ((1.9146 - 0.004817 * T) - 0.000014 * T2) * std::sin(m) +
                        (0.019993 - 0.000101 * T) * std::sin(2 * m) + 0.00029 * std::sin(3 * m);
  const double meanLongitude = (0.0003032 * T2 + 36000.76983 * T) + 280.46645;
  double L = (centre + meanLongitude) * kDegToRad;
  L = L - TruncToInt(L * 0.15915494309189535) * kTwoPi;
  if (L < 0) {
    while (L < 0) L += kTwoPi;
  } else {
    while (L > kTwoPi) L -= kTwoPi;
  }
  return L;
}

int CMyDateConvert::ModOneToN(int x, int n) {
  const int v = TruncToInt(n * std::floor(static_cast<double>(x) / n));
  return x == v ? n : x - v;
}

// ---- Month lists ----

CMyDate CMyDateConvert::GetLunarMonth11(int year) {
  const int k = FloorToInt((LocalJulianDay(31, 12, year) - kFirstNewMoon) * kInvSynodicMonth);
  const CMyDate d = LocalJulianDayToDate(NewMoon(k));
  // A new moon after the solstice begins month 12; month 11 then began one lunation earlier.
  if (SunLongitude(LocalJulianDay(d)) > kThreeHalfPi) return LocalJulianDayToDate(NewMoon(k - 1));
  return d;
}

void CMyDateConvert::GetLunarYearMonths(int year, LUNAR_MONTH_LIST& list, int& count) {
  const CMyDate first = GetLunarMonth11(year - 1);
  const double firstJd = LocalJulianDay(first);
  const int k = FloorToInt((firstJd - kFirstNewMoon) * kInvSynodicMonth + 0.5);
  const CMyDate last = GetLunarMonth11(year);
  count = LocalJulianDay(last) - firstJd > 365.0 ? 14 : 13;

  list.assign(count, LUNAR_MONTH_STRUCT{});
  for (int i = 0; i < count; ++i) {
    CMyDate start = i == 0 ? first : i == count - 1 ? last : LocalJulianDayToDate(NewMoon(k + i));
    list[i] = {start.GetDay(), start.GetMonth(), start.GetYear(), ModOneToN(i + 11, 12), 0};
  }
  if (count == 14) MarkLeapMonth(list, count);
}

void CMyDateConvert::MarkLeapMonth(LUNAR_MONTH_LIST& list, int count) {
  if (count > CountOf(list)) count = CountOf(list);
  std::vector<double> sector(count);
  for (int i = 0; i < count; ++i) {
    const double L = SunLongitude(LocalJulianDay(list[i].day, list[i].month, list[i].year));
    sector[i] = std::floor(L * kSectorsPerRadian);
  }
  // The leap month is the first one in which the sun enters no new 30-degree sector.
  for (int i = 0; i + 1 < count; ++i) {
    if (sector[i] != sector[i + 1]) continue;
    list[i].leap = 1;
    list[i].lunarMonth = ModOneToN(i + 10, 12);
    for (int j = i + 1; j < count; ++j) list[j].lunarMonth = ModOneToN(j + 10, 12);
    return;
  }
}

void CMyDateConvert::FreeMonthList(LUNAR_MONTH_LIST& list, int& count) {
  list.clear();
  list.shrink_to_fit();
  count = 0;
}

// ---- Conversions ----

int CMyDateConvert::GetSolarTerm(int day, int month, int year) {
  const double L1 = SunLongitude(LocalJulianDay(day, month, year));
  CMyDate next(year, month, day, 12, 0, 0);
  ++next;
  const double L2 = SunLongitude(LocalJulianDay(next));
  for (int n = 2; n <= 24; ++n) {
    if (L1 <= g_SolarTermLongitudes[n - 1] && L2 > g_SolarTermLongitudes[n - 1]) return n;
  }
  // The March equinox: the longitude wraps through 0 during the day.
  if (L1 > g_SolarTermLongitudes[23] && L1 <= kTwoPi && L2 > 0 && L2 < g_SolarTermLongitudes[1]) return 1;
  return 0;
}

CMyLunarDate CMyDateConvert::SolarToLunar(CMyDate date) {
  const int D = date.GetDay(), M = date.GetMonth(), Y = date.GetYear();
  LUNAR_MONTH_LIST list;
  int count = 0;
  int listYear = Y;
  GetLunarYearMonths(Y, list, count);
  // Days are counted by their numbers: local Julian days, each less a fraction of a day, would
  // differ by a hair less than the days between them.
  const long long day = CMyDate::DayNumber(Y, M, D);
  if (day >= StartDay(list[count - 1])) {
    // On or after the start of month 11: the day belongs to next year's list.
    FreeMonthList(list, count);
    listYear = Y + 1;
    GetLunarYearMonths(listYear, list, count);
  }
  int i = count - 1;
  while (i > 0 && StartDay(list[i]) > day) --i;
  const LUNAR_MONTH_STRUCT& entry = list[i];
  const int lunarDay = static_cast<int>(day - StartDay(entry)) + 1;
  const int lunarYear = entry.lunarMonth >= 11 ? listYear - 1 : listYear;
  CMyLunarDate result(lunarYear, entry.lunarMonth, lunarDay, entry.leap);
  result.SetSolarTerm(GetSolarTerm(D, M, Y));
  result.SetHour(date.GetHour());
  result.SetMinute(date.GetMinute());
  result.SetSecond(date.GetSecond());
  result.SetDayOfWeek(date.GetDayOfWeek(TRUE));
  FreeMonthList(list, count);
  return result;
}

BOOL CMyDateConvert::FindMonthStart(int year, int month, int leap, long long& start) {
  LUNAR_MONTH_LIST list;
  int count = 0;
  // Months 11 and 12 of a lunar year begin late in the Gregorian year and lie in the next list.
  GetLunarYearMonths(month >= 11 ? year + 1 : year, list, count);
  const int wantedLeap = leap != 0 ? 1 : 0;
  BOOL found = FALSE;
  for (const LUNAR_MONTH_STRUCT& entry : list) {
    if (entry.lunarMonth == month && entry.leap == wantedLeap) {
      start = StartDay(entry);
      found = TRUE;
      break;
    }
  }
  FreeMonthList(list, count);
  return found;
}

BOOL CMyDateConvert::HasLunarMonth(int year, int month, BOOL leap) {
  long long start = 0;
  return FindMonthStart(year, month, leap, start);
}

CMyDate CMyDateConvert::LunarToSolar(CMyLunarDate lunar) {
  long long start = 0;
  if (!FindMonthStart(lunar.GetYear(), lunar.GetMonth(), lunar.IsLeapMonth(), start)) return CMyDate();
  long long year = 0;
  int month = 1, day = 1;
  CMyDate::DateOfDayNumber(start + lunar.GetDay() - 1, year, month, day);
  return CMyDate(static_cast<int>(year), month, day, lunar.GetHour(), lunar.GetMinute(), lunar.GetSecond());
}
