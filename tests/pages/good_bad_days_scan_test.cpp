// The remarkable-day scan of the good and bad days dialog and its row date texts. Expected rows
// were worked out separately with python3's datetime and the cycle lengths 23, 28, 33 and 38
// (maximum days 5, 6, 8, 9; minimum days 17, 20, 24, 28).
#include <gtest/gtest.h>

#include <string>

#include "pages/datetime/good_bad_days_dlg.h"

namespace {

// Compares only year, month and day, so the time part of a row date plays no part.
bool IsDay(const CMyDate& d, int y, int m, int day) {
  return d.GetYear() == y && d.GetMonth() == m && d.GetDay() == day;
}

// Each bool adds 1 when set and 0 when not.
int CountGood(const std::vector<RemarkableDay>& rows) {
  int n = 0;
  for (const RemarkableDay& r : rows) n += r.good;
  return n;
}

TEST(GoodBadDaysScan, FiveYearsFromTheBirthDayListTheRowsInDateOrder) {
  const CMyDate birth(1980, 1, 1, 0, 0, 0);
  // Row 0 is 74 days on: 31 days of January and 29 of leap February reach 1 March, and 14 more
  // reach 15 March. Also 74 mod 23 = 5 and 74 mod 33 = 8, both maximum days. Row 1 at 104 has 104
  // mod 28 = 20 and 104 mod 38 = 28, both minimum days.
  const std::vector<RemarkableDay> rows = ScanRemarkableDays(birth, CMyDate(1980, 1, 1, 15, 30, 0), 5, true, true);
  ASSERT_EQ(rows.size(), 26u);
  EXPECT_EQ(CountGood(rows), 12);
  EXPECT_EQ(rows[0].dayCount, 74);
  EXPECT_TRUE(rows[0].good);
  EXPECT_EQ(std::wstring(rows[0].cycles.GetString()), L"Physical, Intellectual");
  EXPECT_TRUE(IsDay(rows[0].date, 1980, 3, 15));
  EXPECT_EQ(rows[1].dayCount, 104);
  EXPECT_FALSE(rows[1].good);
  EXPECT_EQ(std::wstring(rows[1].cycles.GetString()), L"Emotional, Intuitional");
  EXPECT_TRUE(IsDay(rows[1].date, 1980, 4, 14));
  EXPECT_EQ(std::wstring(rows[2].cycles.GetString()), L"Physical, Emotional");
  EXPECT_EQ(rows.back().dayCount, 1757);
  // 1980 to 1983 add 1461 days to reach 1 January 1984, and the other 296 days land on 23 October
  // 1984.
  EXPECT_TRUE(IsDay(rows.back().date, 1984, 10, 23));
  // Less-or-equal, since two rows can share a day count, as the next test shows.
  for (size_t i = 1; i < rows.size(); ++i) EXPECT_LE(rows[i - 1].dayCount, rows[i].dayCount);

  const std::vector<RemarkableDay> oneYear = ScanRemarkableDays(birth, birth, 1, true, true);
  EXPECT_EQ(oneYear.size(), 4u);
  EXPECT_EQ(CountGood(oneYear), 2);
}

TEST(GoodBadDaysScan, ADayBothGoodAndBadGivesTheGoodRowFirst) {
  const CMyDate birth(1980, 1, 1, 0, 0, 0);
  // 92 671 days after the birth date is 22 September 2233: the view date itself is not listed.
  const std::vector<RemarkableDay> rows = ScanRemarkableDays(birth, CMyDate(2233, 9, 22, 0, 0, 0), 1, true, true);
  // Rows start the day after the view date, at 92672, not at 92671.
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0].dayCount, 92672);
  EXPECT_TRUE(rows[0].good);
  EXPECT_EQ(std::wstring(rows[0].cycles.GetString()), L"Physical, Intellectual");
  EXPECT_EQ(rows[1].dayCount, 92672);
  EXPECT_FALSE(rows[1].good);
  EXPECT_EQ(std::wstring(rows[1].cycles.GetString()), L"Emotional, Intuitional");
  EXPECT_TRUE(IsDay(rows[1].date, 2233, 9, 23));
}

TEST(GoodBadDaysScan, TheTickedKindsDecideWhichRowsAppear) {
  const CMyDate birth(1980, 1, 1, 0, 0, 0);
  struct Case {
    const char* name;
    bool good, bad;
    size_t rows;
    int goodRows;
  };
  const Case cases[] = {
      {"both", true, true, 26, 12},
      {"only bad days", false, true, 14, 0},
      {"only good days", true, false, 12, 12},
      {"neither", false, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<RemarkableDay> rows = ScanRemarkableDays(birth, birth, 5, c.good, c.bad);
    EXPECT_EQ(rows.size(), c.rows);
    EXPECT_EQ(CountGood(rows), c.goodRows);
  }
}

TEST(GoodBadDaysScan, AViewDateBeforeTheBirthStartsTheDayAfterTheBirth) {
  const std::vector<RemarkableDay> rows =
      ScanRemarkableDays(CMyDate(2000, 6, 15, 0, 0, 0), CMyDate(2000, 1, 10, 0, 0, 0), 5, true, true);
  ASSERT_EQ(rows.size(), 24u);
  // Counting starts from the birth: 15 June plus 74 days is 28 August 2000.
  EXPECT_EQ(rows[0].dayCount, 74);
  EXPECT_TRUE(IsDay(rows[0].date, 2000, 8, 28));
  // The last row, 29 December 2004, still lies within five years of the 10 January 2000 view date.
  EXPECT_TRUE(IsDay(rows.back().date, 2004, 12, 29));
  EXPECT_EQ(std::wstring(rows.back().cycles.GetString()), L"Emotional, Intellectual");
}

TEST(GoodBadDaysScan, APeriodFromTheLeapDayEndsOnTheLastDayOfFebruary) {
  // 2029 has no 29 February, so five years from the leap day end on 28 February, at midnight,
  // though the start was at noon.
  const CMyDate end = RemarkableDaysEnd(CMyDate(2024, 2, 29, 12, 0, 0), 5);
  EXPECT_TRUE(IsDay(end, 2029, 2, 28));
  EXPECT_EQ(end.GetHour(), 0);
  // February 2029 is in the period: its days 22 and 25 are remarkable for this person.
  const std::vector<RemarkableDay> rows =
      ScanRemarkableDays(CMyDate(1990, 1, 1, 0, 0, 0), CMyDate(2024, 2, 29, 0, 0, 0), 5, true, true);
  ASSERT_EQ(rows.size(), 24u);
  EXPECT_TRUE(IsDay(rows[rows.size() - 2].date, 2029, 2, 22));
  EXPECT_TRUE(IsDay(rows.back().date, 2029, 2, 25));
  // From 1 January 1990, 39 years with 10 leap days give 14245 days to reach 2029, and 55 more
  // days reach 25 February.
  EXPECT_EQ(rows.back().dayCount, 14300);
}

TEST(GoodBadDaysScan, RowDatesFollowTheConventionAndReadBack) {
  const CMyDate day(2025, 3, 7, 0, 0, 0);
  // Day, month and year are written without leading zeros, in the order the convention names. Any
  // other convention gives an empty text.
  EXPECT_EQ(std::wstring(FormatRemarkableDate(day, L"European").GetString()), L"7/3/2025");
  EXPECT_EQ(std::wstring(FormatRemarkableDate(day, L"United States").GetString()), L"3/7/2025");
  EXPECT_EQ(std::wstring(FormatRemarkableDate(day, L"Other").GetString()), L"");

  // A date unlike the expected one, so a read-back that left it untouched would fail the
  // comparison.
  CMyDate read(1, 1, 1, 0, 0, 0);
  ASSERT_TRUE(ParseRemarkableDate(L"7/3/2025", L"European", read));
  EXPECT_TRUE(read == day);
  ASSERT_TRUE(ParseRemarkableDate(L"3/7/2025", L"United States", read));
  EXPECT_TRUE(read == day);

  struct Case {
    const wchar_t* text;
    const char* why;
  };
  const Case rejected[] = {
      {L"", "empty"},
      {L"/3/2025", "nothing before the first slash"},
      {L"7/3", "one slash"},
      {L"7/3/", "nothing after the second slash"},
      {L"7-3-2025", "no slash"},
  };
  // Each of these texts has a slash part missing or empty, and each is refused.
  for (const Case& c : rejected) EXPECT_FALSE(ParseRemarkableDate(c.text, L"European", read)) << c.why;
}

TEST(GoodBadDaysScan, ArrowKeysMoveTheKeypadFocusByTheTable) {
  struct Case {
    int from;
    UINT key;
    int to;
  };
  const Case cases[] = {
      {3, VK_LEFT, 0},  {3, VK_RIGHT, 1}, {3, VK_UP, -1},   {3, VK_DOWN, -1}, {0, VK_UP, 3},
      {0, VK_DOWN, 1},  {0, VK_LEFT, -1}, {1, VK_UP, 0},    {1, VK_DOWN, 2},  {2, VK_LEFT, 1},
      {2, VK_RIGHT, 3}, {2, VK_DOWN, -1}, {2, VK_RETURN, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CGoodBadDayDlg::NextFocus(c.from, c.key), c.to) << c.from << " key " << c.key;
}

}  // namespace
