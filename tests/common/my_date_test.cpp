/*
 * Checks CMyDate's calendar rules: how the constructor and SetDateTime treat out-of-range fields,
 * steps by days, hours, minutes and seconds, comparisons, day differences, weekdays and Validate.
 * Two checks use references outside the class's own arithmetic: Zeller's congruence for weekdays,
 * and stepping one day at a time with NextDay and PrevDay for AddDays and DaysBetween. SetFields
 * stores raw fields without correction, so Validate and the day steps can be given fields such as
 * a field editor leaves.
 */
#include <gtest/gtest.h>

#include <random>

#include "common/my_date.h"

namespace {

struct Ymdhms {
  int y, mo, d, h, mi, s;
};

// Each field is checked on its own so a failure names the field; what tells the cases apart.
void ExpectDate(const CMyDate& date, Ymdhms want, const char* what) {
  EXPECT_EQ(date.GetYear(), want.y) << what;
  EXPECT_EQ(date.GetMonth(), want.mo) << what;
  EXPECT_EQ(date.GetDay(), want.d) << what;
  EXPECT_EQ(date.GetHour(), want.h) << what;
  EXPECT_EQ(date.GetMinute(), want.mi) << what;
  EXPECT_EQ(date.GetSecond(), want.s) << what;
}

CMyDate Make(Ymdhms v) { return CMyDate(v.y, v.mo, v.d, v.h, v.mi, v.s); }

TEST(MyDate, ConstructorReplacesAndSetDateTimeClamps) {
  // The constructor replaces a bad field with its lowest value: day 29 of February 2007 becomes 1,
  // hour 25 becomes 0, month 13 becomes 1, and minute 60 and second -1 become 0.
  ExpectDate(Make({2007, 2, 29, 0, 0, 0}), {2007, 2, 1, 0, 0, 0}, "29 Feb of a common year");
  ExpectDate(Make({2008, 2, 29, 25, 0, 0}), {2008, 2, 29, 0, 0, 0}, "leap day, bad hour");
  ExpectDate(Make({2007, 13, 5, 0, 0, 0}), {2007, 1, 5, 0, 0, 0}, "month 13");
  ExpectDate(Make({2007, 4, 0, 0, 60, -1}), {2007, 4, 1, 0, 0, 0}, "day 0, minute 60");
  CMyDate d(2000, 1, 1, 0, 0, 0);
  // SetDateTime instead clamps each field to its nearest limit: day 31 becomes the month's last
  // day, 24 becomes 23, 60 becomes 59 and -5 becomes 0.
  d.SetDateTime(2007, 2, 31, 24, 60, -5);
  ExpectDate(d, {2007, 2, 28, 23, 59, 0}, "SetDateTime common year");
  d.SetDateTime(2008, 2, 31, 24, 60, -5);
  ExpectDate(d, {2008, 2, 29, 23, 59, 0}, "SetDateTime leap year");
}

// 1900 is divisible by 100 but not by 400, so it has no 29 February, while 2000 is divisible by
// 400 and has one; 2004 is leap, so 366 days from 1 January land on 1 January 2005; the time of
// day rides along unchanged.
TEST(MyDate, DayStepsAcrossMonthsYearsAndCenturies) {
  struct Case {
    const char* what;
    Ymdhms start;
    int days;
    Ymdhms want;
  } cases[] = {
      {"into a leap day", {2008, 3, 1, 0, 0, 0}, -1, {2008, 2, 29, 0, 0, 0}},
      {"common February", {2007, 3, 1, 0, 0, 0}, -1, {2007, 2, 28, 0, 0, 0}},
      {"30-day month", {2007, 5, 1, 0, 0, 0}, -1, {2007, 4, 30, 0, 0, 0}},
      {"new year backwards", {2000, 1, 1, 7, 8, 9}, -1, {1999, 12, 31, 7, 8, 9}},
      {"1900 is not leap", {1900, 2, 28, 0, 0, 0}, 1, {1900, 3, 1, 0, 0, 0}},
      {"2000 is leap", {2000, 2, 28, 0, 0, 0}, 1, {2000, 2, 29, 0, 0, 0}},
      {"a whole leap year", {2004, 1, 1, 0, 0, 0}, 366, {2005, 1, 1, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    CMyDate d = Make(c.start);
    d.AddDays(c.days);
    ExpectDate(d, c.want, c.what);
  }
}

TEST(MyDate, HourMinuteAndSecondStepsCarry) {
  CMyDate d(2007, 12, 31, 22, 0, 0);
  d.AddHours(5);
  ExpectDate(d, {2008, 1, 1, 3, 0, 0}, "hours over new year");
  d = CMyDate(2008, 3, 1, 1, 30, 0);
  d.AddHours(-3);
  ExpectDate(d, {2008, 2, 29, 22, 30, 0}, "hours back into a leap day");
  d = CMyDate(2007, 5, 10, 23, 59, 0);
  // 1441 minutes is a day and a minute: 23:59 on 10 May plus one day is 23:59 on 11 May, and one
  // more minute is 00:00 on 12 May.
  d.AddMinutes(1441);
  ExpectDate(d, {2007, 5, 12, 0, 0, 0}, "a day and a minute");
  d = CMyDate(2007, 1, 1, 0, 0, 0);
  d.AddMinutes(-1);
  ExpectDate(d, {2006, 12, 31, 23, 59, 0}, "minute back over new year");
  CMyDate s(2007, 12, 31, 23, 59, 59);
  // AddSeconds returns the moved date and leaves s as it was, which the next line checks.
  ExpectDate(s.AddSeconds(1), {2008, 1, 1, 0, 0, 0}, "second over new year");
  ExpectDate(s, {2007, 12, 31, 23, 59, 59}, "AddSeconds leaves the object");
  // 86400 + 3600 + 61 seconds is one day, one hour, one minute and one second back from 23:59:59
  // on 31 December.
  ExpectDate(s.AddSeconds(-(86400 + 3600 + 61)), {2007, 12, 30, 22, 58, 58}, "mixed seconds back");
  // CTimeSpan(1, 2, 3, 4) is 1 day, 2 hours, 3 minutes and 4 seconds, carried over midnight and
  // the new year.
  ExpectDate(s + CTimeSpan(1, 2, 3, 4), {2008, 1, 2, 2, 3, 3}, "plus a span");
}

TEST(MyDate, ComparisonAndDifferences) {
  CMyDate jan(2008, 1, 5, 15, 0, 0), feb(2008, 2, 5, 10, 0, 0);
  EXPECT_FALSE(jan > feb);
  EXPECT_TRUE(feb > jan);
  EXPECT_FALSE(jan > jan);
  // DaysBetween is positive when the receiver is the later date, and it counts across 29 February
  // 2008.
  EXPECT_EQ(CMyDate(2008, 3, 1, 0, 0, 0).DaysBetween(CMyDate(2008, 2, 28, 0, 0, 0)), 2);
  EXPECT_EQ(CMyDate(2008, 2, 28, 0, 0, 0).DaysBetween(CMyDate(2008, 3, 1, 0, 0, 0)), -2);
  // Two times on the same day give 0, because only the dates count.
  EXPECT_EQ(CMyDate(2008, 2, 28, 8, 0, 0).DaysBetween(CMyDate(2008, 2, 28, 20, 0, 0)), 0);
  // Of the years 1900 to 1999 only 24 are leap, since 1900 is not: 100 x 365 + 24 = 36524.
  EXPECT_EQ(CMyDate(2000, 1, 1, 0, 0, 0).DaysBetween(CMyDate(1900, 1, 1, 0, 0, 0)), 36524);
  // The test expects a zero span, not a negative one, when the earlier date is on the left.
  EXPECT_EQ((jan - feb).GetTotalSeconds(), 0);
  EXPECT_EQ((feb - jan).GetTotalSeconds(), 31LL * 86400);
}

// Independent weekday rule (Zeller's congruence) to check the calendar-key method everywhere.
int ZellerIsoWeekday(int y, int m, int d) {
  // January and February count as months 13 and 14 of the year before, so a leap day falls at the
  // end of the counted year.
  if (m < 3) {
    m += 12;
    y -= 1;
  }
  int k = y % 100, j = y / 100;
  int h = (d + 13 * (m + 1) / 5 + k + k / 4 + j / 4 + 5 * j) % 7;  // 0 Saturday
  return (h + 5) % 7 + 1;                                           // 1 Monday .. 7 Sunday
}

TEST(MyDate, WeekdaysAgreeWithAnIndependentRule) {
  // With FALSE the week runs from 1 for Monday to 7 for Sunday, the form the Zeller loop checks;
  // with TRUE, Sunday 2 January 2000 gives 0.
  EXPECT_EQ(CMyDate(2000, 2, 29, 0, 0, 0).GetDayOfWeek(FALSE), 2);
  EXPECT_EQ(CMyDate(2000, 3, 1, 0, 0, 0).GetDayOfWeek(FALSE), 3);
  EXPECT_EQ(CMyDate(1900, 1, 1, 0, 0, 0).GetDayOfWeek(FALSE), 1);
  EXPECT_EQ(CMyDate(2000, 1, 2, 0, 0, 0).GetDayOfWeek(TRUE), 0);
  EXPECT_EQ(CMyDate(2000, 1, 1, 0, 0, 0).GetDayName(), L"Sat");
  // Starts at 1583, the first whole year of the Gregorian calendar; 13-day steps share no factor
  // with 7, so every weekday and many days of the month come up; ASSERT stops at the first
  // disagreement.
  for (CMyDate d(1583, 1, 1, 0, 0, 0); d.GetYear() < 2500; d.AddDays(13)) {
    ASSERT_EQ(d.GetDayOfWeek(FALSE), ZellerIsoWeekday(d.GetYear(), d.GetMonth(), d.GetDay()))
        << d.GetYear() << "-" << d.GetMonth() << "-" << d.GetDay();
  }
}

TEST(MyDate, ValidateReportsOnlyHighEndCorrections) {
  struct Case {
    const char* what;
    Ymdhms raw;
    bool changed;
    Ymdhms want;
  } cases[] = {
      {"31 April", {2007, 4, 31, 0, 0, 0}, true, {2007, 4, 30, 0, 0, 0}},
      {"hour 25", {2007, 4, 3, 25, 0, 0}, true, {2007, 4, 3, 23, 0, 0}},
      {"30 February of a leap year", {2008, 2, 30, 0, 0, 0}, true, {2008, 2, 29, 0, 0, 0}},
      {"day 0 is what the constructor makes too", {2007, 4, 0, 0, 0, 0}, false, {2007, 4, 1, 0, 0, 0}},
      {"hour -1 likewise", {2007, 4, 3, -1, 0, 0}, false, {2007, 4, 3, 0, 0, 0}},
      {"year 0 becomes 1", {0, 4, 3, 0, 0, 0}, true, {1, 4, 3, 0, 0, 0}},
      {"a valid date", {2007, 4, 30, 12, 0, 0}, false, {2007, 4, 30, 12, 0, 0}},
  };
  for (const auto& c : cases) {
    CMyDate d(2000, 1, 1, 0, 0, 0);
    // SetFields stores the raw fields, so Validate sees them uncorrected.
    d.SetFields(c.raw.y, c.raw.mo, c.raw.d, c.raw.h, c.raw.mi, c.raw.s);
    // Validate reports a change only for a field lowered from too high and for year 0 becoming 1;
    // day 0 and hour -1 are raised to the constructor's values without being reported.
    EXPECT_EQ(d.Validate() != FALSE, c.changed) << c.what;
    ExpectDate(d, c.want, c.what);
  }
}

// The day arithmetic as it was first written, stepping one day at a time: the reference the day
// numbers must agree with.
void SteppedAddDays(int& year, int& month, int& day, int n) {
  // Only one of the two loops runs, chosen by the sign of n, and NextDay and PrevDay change the
  // fields in place.
  for (; n > 0; --n) CMyDate::NextDay(year, month, day);
  for (; n < 0; ++n) CMyDate::PrevDay(year, month, day);
}

int SteppedDaysBetween(const CMyDate& self, const CMyDate& other) {
  const bool thisLater = self > other;
  const CMyDate& later = thisLater ? self : other;
  const CMyDate& earlier = thisLater ? other : self;
  CMyDate from(earlier), to(later);
  // Both ends are set to noon so the time of day cannot decide the count; SetDateTime also clamps,
  // so a raw 31 April left by SetFields counts as 30 April.
  from.SetDateTime(earlier.GetYear(), earlier.GetMonth(), earlier.GetDay(), 12, 0, 0);
  to.SetDateTime(later.GetYear(), later.GetMonth(), later.GetDay(), 12, 0, 0);
  // from.AddDays(1) while from != to and to > from; both at 12:00:00, so the dates decide.
  int count = 0;
  int y = from.GetYear(), m = from.GetMonth(), d = from.GetDay();
  const auto before = [&] {
    if (y != to.GetYear()) return y < to.GetYear();
    if (m != to.GetMonth()) return m < to.GetMonth();
    return d < to.GetDay();
  };
  while (before()) {
    CMyDate::NextDay(y, m, d);
    ++count;
  }
  // Steps are counted upward from the earlier date, and the sign says which side was the later
  // one.
  return thisLater ? count : -count;
}

TEST(MyDate, DayNumbersGiveWhatSteppingGives) {
  // A fixed seed makes every run the same; years from -800 to 4000 reach far outside the usual
  // range.
  std::mt19937 random(2024);
  std::uniform_int_distribution<int> years(-800, 4000);
  std::uniform_int_distribution<int> months(1, 12);
  std::uniform_int_distribution<int> days(1, 31);
  std::uniform_int_distribution<int> near(-20000, 20000);
  std::uniform_int_distribution<int> far(-1500000, 1500000);
  int failures = 0;
  for (int k = 0; k < 4000; ++k) {
    // Mostly spans of decades; every hundredth across millennia (the stepping costs a step a day).
    const int n = k % 100 == 0 ? far(random) : near(random);
    const int y = years(random), mo = months(random), d = days(random);
    CMyDate date(y, mo, d, 7, 8, 9);
    // The reference starts from the fields the constructor kept, not from the raw ones, so a day
    // 31 that became 1 is stepped from 1.
    int sy = date.GetYear(), sm = date.GetMonth(), sd = date.GetDay();
    SteppedAddDays(sy, sm, sd, n);
    CMyDate moved(date);
    moved.AddDays(n);
    // Both dates keep 07:08:09, so this equality tests the date alone.
    const bool sameDate = moved == CMyDate(sy, sm, sd, 7, 8, 9);
    const bool sameCount = date.DaysBetween(moved) == SteppedDaysBetween(date, moved) &&
                           moved.DaysBetween(date) == SteppedDaysBetween(moved, date);
    // Every failure is counted, but only the first five are printed.
    if ((!sameDate || !sameCount) && ++failures <= 5) ADD_FAILURE() << y << "-" << mo << "-" << d << " + " << n;
  }
  EXPECT_EQ(failures, 0);

  // Differences of unrelated dates, times of day and days the clamping moves (31 April).
  for (int k = 0; k < 2000; ++k) {
    // Years come out between 1880 and 2000; a is built by the constructor, while b takes raw
    // fields, perhaps 31 April, and a different hour.
    const CMyDate a(years(random) / 40 + 1900, months(random), days(random), k % 24, 0, 0);
    CMyDate b(2000, 1, 1, 0, 0, 0);
    b.SetFields(years(random) / 40 + 1900, months(random), days(random), (k * 7) % 24, 30, 0);
    if ((a.DaysBetween(b) != SteppedDaysBetween(a, b) || b.DaysBetween(a) != SteppedDaysBetween(b, a)) &&
        ++failures <= 5) {
      ADD_FAILURE() << a.GetYear() << "-" << a.GetMonth() << "-" << a.GetDay() << " and " << b.GetYear() << "-"
                    << b.GetMonth() << "-" << b.GetDay();
    }
  }
  EXPECT_EQ(failures, 0);
}

// Fields out of range, as a field editor leaves them until Validate: the steps take them as they
// always did.
TEST(MyDate, DaysFromFieldsOutOfRangeStepAsBefore) {
  const int fields[][3] = {{2007, 1, 40}, {2007, 2, 30}, {2007, 4, 0}, {2007, 4, -5}, {2007, 0, 10},
                           {2007, 13, 10}, {2007, 14, 31}, {2007, -2, 3}, {2008, 2, 31}, {2007, 12, 45}};
  for (const auto& f : fields) {
    for (int n : {-400, -40, -31, -3, -1, 1, 2, 3, 31, 40, 400}) {
      CMyDate date(2000, 1, 1, 0, 0, 0);
      // Raw fields such as day 40 or month 14 go in unchanged, and the reference steps the same
      // raw fields, so AddDays must treat them exactly as the steps do.
      date.SetFields(f[0], f[1], f[2], 0, 0, 0);
      date.AddDays(n);
      int y = f[0], m = f[1], d = f[2];
      SteppedAddDays(y, m, d, n);
      EXPECT_TRUE(date.GetYear() == y && date.GetMonth() == m && date.GetDay() == d)
          << f[0] << "-" << f[1] << "-" << f[2] << " + " << n << ": " << date.GetYear() << "-" << date.GetMonth()
          << "-" << date.GetDay() << ", stepped " << y << "-" << m << "-" << d;
    }
  }
}

}  // namespace
