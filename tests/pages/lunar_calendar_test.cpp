// The lunar calendar engine against facts known independently of it: the Vietnamese new year
// (Tet) of many years, the leap months and solar terms, and a table of every month start from
// 1900 to 2100 made by an independent implementation of the same astronomy.
#include <gtest/gtest.h>

#include <cmath>

#include "pages/datetime/lunar_calendar.h"
#include "tests/pages/lunar_reference_table.h"

namespace {

struct Ymd {
  int year, month, day;
};

CMyDate Noon(int y, int m, int d) { return CMyDate(y, m, d, 12, 0, 0); }

void ExpectLunar(const CMyLunarDate& l, int year, int month, int day, bool leap) {
  EXPECT_EQ(l.GetYear(), year);
  EXPECT_EQ(l.GetMonth(), month);
  EXPECT_EQ(l.GetDay(), day);
  EXPECT_EQ(l.IsLeapMonth() != 0, leap);
}

// The number the leap month of a list bears; 0 without one.
int LeapNumber(const LUNAR_MONTH_LIST& list) {
  for (const LUNAR_MONTH_STRUCT& entry : list)
    if (entry.leap) return entry.lunarMonth;
  return 0;
}

void ExpectDate(const CMyDate& d, int y, int m, int day) {
  EXPECT_EQ(d.GetYear(), y);
  EXPECT_EQ(d.GetMonth(), m);
  EXPECT_EQ(d.GetDay(), day);
}

}  // namespace

TEST(LunarCalendar, TetOfKnownYears) {
  // The Vietnamese new year as published calendars give it, including the years where it differs
  // from the UTC+8 calendar (1968, 1985, 2007).
  const Ymd kTet[] = {
      {1968, 1, 29}, {1985, 1, 21}, {2000, 2, 5},  {2001, 1, 24}, {2002, 2, 12}, {2003, 2, 1},
      {2004, 1, 22}, {2005, 2, 9},  {2006, 1, 29}, {2007, 2, 17}, {2008, 2, 7},  {2009, 1, 26},
      {2010, 2, 14}, {2011, 2, 3},  {2012, 1, 23}, {2013, 2, 10}, {2014, 1, 31}, {2015, 2, 19},
      {2016, 2, 8},  {2017, 1, 28}, {2018, 2, 16}, {2019, 2, 5},  {2020, 1, 25}, {2021, 2, 12},
      {2022, 2, 1},  {2023, 1, 22}, {2024, 2, 10}, {2025, 1, 29}, {2026, 2, 17}, {2027, 2, 6},
      {2028, 1, 26}, {2029, 2, 13},
  };
  for (const Ymd& t : kTet) {
    SCOPED_TRACE(t.year);
    ExpectLunar(CMyDateConvert::SolarToLunar(Noon(t.year, t.month, t.day)), t.year, 1, 1, false);
    CMyDate eve = Noon(t.year, t.month, t.day);
    eve.AddDays(-1);
    CMyLunarDate last = CMyDateConvert::SolarToLunar(eve);
    EXPECT_EQ(last.GetYear(), t.year - 1);
    EXPECT_EQ(last.GetMonth(), 12);
    ExpectDate(CMyDateConvert::LunarToSolar(CMyLunarDate(t.year, 1, 1, 0)), t.year, t.month, t.day);
  }
}

TEST(LunarCalendar, EveryMonthStartFrom1900To2100) {
  const int n = static_cast<int>(sizeof(kLunarMonthStarts) / sizeof(kLunarMonthStarts[0]));
  ASSERT_GT(n, 2400);
  for (int i = 0; i < n; ++i) {
    const LunarMonthStartRow& r = kLunarMonthStarts[i];
    SCOPED_TRACE(testing::Message() << r.year << "-" << r.month << "-" << r.day);
    ExpectLunar(CMyDateConvert::SolarToLunar(Noon(r.year, r.month, r.day)), r.lunarYear, r.lunarMonth, 1,
                r.leap != 0);
    ExpectDate(CMyDateConvert::LunarToSolar(CMyLunarDate(r.lunarYear, r.lunarMonth, 1, r.leap)), r.year, r.month,
               r.day);
    if (i + 1 < n) {
      // The month's last day: 29 or 30 days after its start.
      CMyDate next = Noon(kLunarMonthStarts[i + 1].year, kLunarMonthStarts[i + 1].month, kLunarMonthStarts[i + 1].day);
      int length = next.DaysBetween(Noon(r.year, r.month, r.day));
      ASSERT_TRUE(length == 29 || length == 30) << length;
      next.AddDays(-1);
      ExpectLunar(CMyDateConvert::SolarToLunar(next), r.lunarYear, r.lunarMonth, length, r.leap != 0);
    }
  }
}

TEST(LunarCalendar, LeapMonthsOfTheYearsTheTableShows) {
  struct Case {
    int lunarYear, leapMonth;
    Ymd start;
  };
  const Case kLeaps[] = {
      {2020, 4, {2020, 5, 23}},
      {2023, 2, {2023, 3, 22}},
      {2025, 6, {2025, 7, 25}},
  };
  for (const Case& c : kLeaps) {
    SCOPED_TRACE(c.lunarYear);
    ExpectLunar(CMyDateConvert::SolarToLunar(Noon(c.start.year, c.start.month, c.start.day)), c.lunarYear,
                c.leapMonth, 1, true);
    ExpectDate(CMyDateConvert::LunarToSolar(CMyLunarDate(c.lunarYear, c.leapMonth, 1, 1)), c.start.year,
               c.start.month, c.start.day);
  }
  // Leap months of the Vietnamese calendar as published: each exists and converts back to itself.
  struct KnownLeap {
    int year, month;
  };
  const KnownLeap kKnownLeaps[] = {{1995, 8}, {1998, 5}, {2001, 4}, {2004, 2}, {2006, 7},  {2009, 5},
                                   {2012, 4}, {2014, 9}, {2017, 6}, {2028, 5}, {2031, 3}, {2033, 11}};
  for (const KnownLeap& leap : kKnownLeaps) {
    SCOPED_TRACE(leap.year);
    CMyDate start = CMyDateConvert::LunarToSolar(CMyLunarDate(leap.year, leap.month, 1, 1));
    ExpectLunar(CMyDateConvert::SolarToLunar(start), leap.year, leap.month, 1, true);
  }
  // The day before the leap month 2 of 2023 is the last day of the ordinary month 2, and the
  // March equinox begins on it.
  CMyLunarDate before = CMyDateConvert::SolarToLunar(Noon(2023, 3, 21));
  ExpectLunar(before, 2023, 2, 30, false);
  EXPECT_EQ(before.GetSolarTerm(), 1);
}

TEST(LunarCalendar, MonthListOf2023HasALeapSecondMonth) {
  LUNAR_MONTH_LIST list;
  int count = 0;
  CMyDateConvert::GetLunarYearMonths(2023, list, count);
  ASSERT_EQ(count, 14);
  struct Row {
    int y, m, d, number, leap;
  };
  const Row kExpected[] = {
      {2022, 11, 24, 11, 0}, {2022, 12, 23, 12, 0}, {2023, 1, 22, 1, 0},  {2023, 2, 20, 2, 0},  {2023, 3, 22, 2, 1},
      {2023, 4, 20, 3, 0},   {2023, 5, 19, 4, 0},   {2023, 6, 18, 5, 0},  {2023, 7, 18, 6, 0},  {2023, 8, 16, 7, 0},
      {2023, 9, 15, 8, 0},   {2023, 10, 15, 9, 0},  {2023, 11, 13, 10, 0}, {2023, 12, 13, 11, 0},
  };
  for (int i = 0; i < 14; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(list[i].year, kExpected[i].y);
    EXPECT_EQ(list[i].month, kExpected[i].m);
    EXPECT_EQ(list[i].day, kExpected[i].d);
    EXPECT_EQ(list[i].lunarMonth, kExpected[i].number);
    EXPECT_EQ(list[i].leap, kExpected[i].leap);
  }
  CMyDateConvert::FreeMonthList(list, count);
  EXPECT_EQ(count, 0);
  CMyDateConvert::GetLunarYearMonths(2024, list, count);
  ASSERT_EQ(count, 13);
  EXPECT_EQ(list.front().day, 13);
  EXPECT_EQ(list.back().year, 2024);
  EXPECT_EQ(list.back().month, 12);
  EXPECT_EQ(list.back().day, 1);
  EXPECT_EQ(list.back().lunarMonth, 11);
}

TEST(LunarCalendar, SolarToLunarAroundMonth11AndTheYearEnd) {
  struct Case {
    const char* shows;
    Ymd solar;
    int year, month, day;
  };
  const Case kCases[] = {
      {"first day of month 11 comes from next year's list", {2024, 12, 1}, 2024, 11, 1},
      {"new year's day of 2025 is in month 12 of lunar 2024", {2025, 1, 1}, 2024, 12, 2},
      {"new year's day of 2000", {2000, 1, 1}, 1999, 11, 25},
      {"the last day of a Gregorian year", {2024, 12, 31}, 2024, 12, 1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.shows);
    ExpectLunar(CMyDateConvert::SolarToLunar(Noon(c.solar.year, c.solar.month, c.solar.day)), c.year, c.month,
                c.day, false);
  }
  CMyLunarDate tet2024 = CMyDateConvert::SolarToLunar(Noon(2024, 2, 10));
  EXPECT_EQ(tet2024.GetDayOfWeek(), 6);  // a Saturday
}

TEST(LunarCalendar, SolarTermDays2000To2030) {
  // Every day of these years: the term that begins on it, or none.
  size_t next = 0;
  const size_t n = sizeof(kSolarTermDays) / sizeof(kSolarTermDays[0]);
  CMyDate day = Noon(2000, 1, 1);
  while (day.GetYear() <= 2030) {
    int expected = 0;
    if (next < n && kSolarTermDays[next].year == day.GetYear() && kSolarTermDays[next].month == day.GetMonth() &&
        kSolarTermDays[next].day == day.GetDay()) {
      expected = kSolarTermDays[next++].term;
    }
    ASSERT_EQ(CMyDateConvert::GetSolarTerm(day.GetDay(), day.GetMonth(), day.GetYear()), expected)
        << day.GetYear() << "-" << day.GetMonth() << "-" << day.GetDay();
    ++day;
  }
  EXPECT_EQ(next, n);
  // Known term days of 2024: start of spring, equinox, solstices.
  EXPECT_EQ(CMyDateConvert::SolarToLunar(Noon(2024, 2, 4)).GetSolarTerm(), 22);
  EXPECT_EQ(CMyDateConvert::SolarToLunar(Noon(2024, 3, 20)).GetSolarTerm(), 1);
  EXPECT_EQ(CMyDateConvert::SolarToLunar(Noon(2024, 6, 21)).GetSolarTerm(), 7);
  EXPECT_EQ(CMyDateConvert::SolarToLunar(Noon(2024, 12, 21)).GetSolarTerm(), 19);
  EXPECT_EQ(CMyDateConvert::SolarToLunar(Noon(2024, 12, 22)).GetSolarTerm(), 0);
}

TEST(LunarCalendar, DatesBefore1582AreReadInTheCalendarOfTheDateFields) {
  // The fields count every year by the Gregorian rule. In that calendar the new moon of March 1500
  // fell on the 10th at 13:23 UTC+7 (the series here and Meeus's full series with its time
  // correction agree to the minute), so the 15th and the 20th are days 6 and 11 of month 2; read as
  // Julian dates they would lie ten days later, and 29 February 1500, a Julian day only, would be
  // a month start.
  struct Case {
    Ymd solar;
    int year, month, day;
  };
  const Case kCases[] = {
      {{1500, 3, 15}, 1500, 2, 6}, {{1500, 3, 20}, 1500, 2, 11}, {{1500, 3, 10}, 1500, 2, 1},
      {{1500, 3, 9}, 1500, 1, 29}, {{1500, 2, 28}, 1500, 1, 20},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.solar.year << "-" << c.solar.month << "-" << c.solar.day);
    const CMyDate solar = Noon(c.solar.year, c.solar.month, c.solar.day);
    const CMyLunarDate lunar = CMyDateConvert::SolarToLunar(solar);
    ExpectLunar(lunar, c.year, c.month, c.day, false);
    EXPECT_TRUE(CMyDateConvert::LunarToSolar(lunar) == solar);
  }
  // Julian day numbers of dates in that calendar: 4 October 1582 is eleven days before the 15th,
  // and the day before the 15th comes back as the 14th.
  EXPECT_EQ(CMyDateConvert::JulianDay(4, 10, 1582), 2299149.5);
  EXPECT_EQ(CMyDateConvert::JulianDay(1, 1, 1), 1721425.5);
  EXPECT_EQ(CMyDateConvert::JulianDay(31, 12, 9999), 5373483.5);
  ExpectDate(CMyDateConvert::JulianDayToDate(2299159.5), 1582, 10, 14);
  ExpectDate(CMyDateConvert::JulianDayToDate(1721425.5), 1, 1, 1);
}

TEST(LunarCalendar, EveryDayTheFieldsHoldComesBackFromTheLunarCalendar) {
  // From 1 January of year 1 to 31 December 9999: each day to its lunar date and back, with a step
  // that meets every day of the lunar month in turn, then every day of the years where the
  // calendars part and of the ends of the range.
  const auto comesBack = [](const CMyDate& day) {
    const CMyLunarDate lunar = CMyDateConvert::SolarToLunar(day);
    const CMyDate back = CMyDateConvert::LunarToSolar(lunar);
    if (back == day) return testing::AssertionSuccess();
    return testing::AssertionFailure() << day.GetYear() << "-" << day.GetMonth() << "-" << day.GetDay() << " -> "
                                       << lunar.GetYear() << "/" << lunar.GetMonth() << (lunar.IsLeapMonth() ? "L" : "")
                                       << "/" << lunar.GetDay() << " -> " << back.GetYear() << "-" << back.GetMonth()
                                       << "-" << back.GetDay();
  };
  for (CMyDate day(1, 1, 1, 8, 30, 15); day.GetYear() <= 9999; day.AddDays(47)) ASSERT_TRUE(comesBack(day));
  const int kWholeYears[] = {1, 2, 4, 100, 1499, 1500, 1581, 1582, 1583, 1900, 2023, 2025, 9998, 9999};
  for (int year : kWholeYears)
    for (CMyDate day(year, 1, 1, 0, 0, 0); day.GetYear() == year; day.AddDays(1)) ASSERT_TRUE(comesBack(day));
}

TEST(LunarCalendar, EveryYearTheFieldsHoldHasItsTwelveMonthsAndAtMostOneLeapMonth) {
  // What makes every day come back: each list runs from month 11 to the next month 11 with each
  // month number once (twice for the leap month's number), its months 29 or 30 days long, and the
  // next year's list starts where it ends.
  for (int year = 1; year <= 10000; ++year) {
    SCOPED_TRACE(year);
    LUNAR_MONTH_LIST list;
    int count = 0;
    CMyDateConvert::GetLunarYearMonths(year, list, count);
    int leaps = 0, seen[13] = {};
    for (int i = 0; i + 1 < count; ++i) {
      leaps += list[i].leap;
      ++seen[list[i].lunarMonth];
      const CMyDate start(list[i].year, list[i].month, list[i].day, 0, 0, 0);
      const CMyDate next(list[i + 1].year, list[i + 1].month, list[i + 1].day, 0, 0, 0);
      const int length = next.DaysBetween(start);
      ASSERT_TRUE(length == 29 || length == 30) << "entry " << i << ": " << length << " days";
    }
    ASSERT_EQ(leaps, count == 14 ? 1 : 0);
    for (int m = 1; m <= 12; ++m) ASSERT_EQ(seen[m], m == LeapNumber(list) ? 2 : 1) << "month " << m;
    ASSERT_EQ(list.front().lunarMonth, 11);
    ASSERT_EQ(list.back().lunarMonth, 11);
    const CMyDate last(list.back().year, list.back().month, list.back().day, 0, 0, 0);
    CMyDateConvert::GetLunarYearMonths(year + 1, list, count);
    ASSERT_TRUE(CMyDate(list.front().year, list.front().month, list.front().day, 0, 0, 0) == last);
  }
}

TEST(LunarCalendar, RoundTripEveryWeekFrom1583To2500) {
  // Weekly steps walk through every lunar day number and every weekday in turn.
  CMyDate day(1583, 1, 1, 8, 30, 15);
  while (day.GetYear() < 2500) {
    CMyLunarDate lunar = CMyDateConvert::SolarToLunar(day);
    CMyDate back = CMyDateConvert::LunarToSolar(lunar);
    ASSERT_TRUE(back == day) << day.GetYear() << "-" << day.GetMonth() << "-" << day.GetDay() << " -> "
                             << back.GetYear() << "-" << back.GetMonth() << "-" << back.GetDay();
    day.AddDays(7);
  }
}

TEST(LunarCalendar, RoundTripSamplesAcrossTheFieldRange) {
  // The date fields produce years 0 to 9999: every tenth month start converts back and forth.
  for (int year = 1; year <= 9999; year += 37) {
    for (int m = 1; m <= 12; m += 5) {
      SCOPED_TRACE(testing::Message() << year << "/" << m);
      CMyDate start = CMyDateConvert::LunarToSolar(CMyLunarDate(year, m, 1, 1, 6, 7, 8, 0));
      CMyLunarDate lunar = CMyDateConvert::SolarToLunar(start);
      ExpectLunar(lunar, year, m, 1, false);
      EXPECT_EQ(lunar.GetHour(), 6);
      EXPECT_EQ(lunar.GetMinute(), 7);
      EXPECT_EQ(lunar.GetSecond(), 8);
    }
  }
}

TEST(LunarCalendar, LunarToSolarEdges) {
  // Day 30 of a 29-day month runs on into the next month.
  ExpectDate(CMyDateConvert::LunarToSolar(CMyLunarDate(2024, 1, 30, 0)), 2024, 3, 10);
  // Time of day passes through; out-of-range parts become 0.
  CMyDate timed = CMyDateConvert::LunarToSolar(CMyLunarDate(2024, 1, 1, 0, 23, 59, 58, 0));
  EXPECT_EQ(timed.GetHour(), 23);
  EXPECT_EQ(timed.GetMinute(), 59);
  EXPECT_EQ(timed.GetSecond(), 58);
  CMyDate bad = CMyDateConvert::LunarToSolar(CMyLunarDate(2024, 1, 1, 0, 24, 60, -1, 0));
  EXPECT_EQ(bad.GetHour(), 0);
  EXPECT_EQ(bad.GetMinute(), 0);
  EXPECT_EQ(bad.GetSecond(), 0);
}

TEST(LunarCalendar, MonthThatDoesNotExistGivesToday) {
  struct Case {
    const char* shows;
    CMyLunarDate lunar;
  };
  const Case kCases[] = {
      {"leap flag in a year without a leap month", CMyLunarDate(2024, 2, 1, 1)},
      {"leap flag on a month that is not the leap one", CMyLunarDate(2023, 3, 1, 1)},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.shows);
    CMyDate now;
    CMyDate got = CMyDateConvert::LunarToSolar(c.lunar);
    ExpectDate(got, now.GetYear(), now.GetMonth(), now.GetDay());
  }
}

TEST(LunarCalendar, ConstructorsReplaceMonthAndDayOutOfRange) {
  struct Case {
    int month, day, wantMonth, wantDay;
  };
  const Case kCases[] = {{0, 15, 1, 15}, {13, 15, 1, 15}, {5, 0, 5, 1}, {5, 31, 5, 1}, {12, 30, 12, 30}};
  for (const Case& c : kCases) {
    CMyLunarDate a(2000, c.month, c.day, 0);
    EXPECT_EQ(a.GetMonth(), c.wantMonth);
    EXPECT_EQ(a.GetDay(), c.wantDay);
    CMyLunarDate b(2000, c.month, c.day, 3, 25, 61, 99, 1);
    EXPECT_EQ(b.GetMonth(), c.wantMonth);
    EXPECT_EQ(b.GetDay(), c.wantDay);
    EXPECT_EQ(b.GetHour(), 25);  // kept as given
    EXPECT_EQ(b.GetSolarTerm(), 0);
  }
  CMyLunarDate zero;
  EXPECT_EQ(zero.GetYear() + zero.GetMonth() + zero.GetDay() + zero.GetHour() + zero.GetDayOfWeek(), 0);
}

TEST(LunarCalendar, JulianDaysAcrossTheCalendarReform) {
  EXPECT_EQ(CMyDateConvert::JulianDay(15, 10, 1582), 2299160.5);
  EXPECT_EQ(CMyDateConvert::JulianDay(14, 10, 1582), 2299159.5);
  EXPECT_EQ(CMyDateConvert::JulianDay(1, 1, 2000), 2451544.5);
  ExpectDate(CMyDateConvert::JulianDayToDate(2299160.5), 1582, 10, 15);
  EXPECT_EQ(CMyDateConvert::JulianDayToDate(2299160.5).GetHour(), 12);
  ExpectDate(CMyDateConvert::JulianDayToDate(2451544.5), 2000, 1, 1);
  // The new moon of 6 January 2000 (18:14 UT) and the sun at the 2000 March equinox (07:35 UT).
  EXPECT_NEAR(CMyDateConvert::NewMoon(1237), 2451550.26, 0.01);
  EXPECT_NEAR(CMyDateConvert::NewMoon(0), 2415021.076998695, 1e-9);
  double equinox = CMyDateConvert::SunLongitude(2451623.816);
  EXPECT_LT(std::fmin(equinox, 2 * M_PI - equinox), 0.0005);
  EXPECT_EQ(CMyDateConvert::ModOneToN(12, 12), 12);
  EXPECT_EQ(CMyDateConvert::ModOneToN(13, 12), 1);
  EXPECT_EQ(CMyDateConvert::ModOneToN(-1, 12), 11);
}

TEST(LunarCalendar, FarYearsConvertWithoutFault) {
  const int kYears[] = {0, -50, 9999, 100000};
  for (int year : kYears) {
    SCOPED_TRACE(year);
    CMyLunarDate l = CMyDateConvert::SolarToLunar(CMyDate(year, 6, 15, 0, 0, 0));
    EXPECT_GE(l.GetMonth(), 1);
    EXPECT_LE(l.GetMonth(), 12);
    EXPECT_GE(l.GetDay(), 1);
    EXPECT_LE(l.GetDay(), 30);
  }
}
