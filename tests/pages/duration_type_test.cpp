// The duration type: splitting a total by display mode, folding typed parts, arithmetic on
// totals, comparisons, and the digit-entry rules of the duration field's value cells.
#include <gtest/gtest.h>

#include "pages/datetime/time_field_entry.h"
#include "pages/datetime/time_type.h"

namespace {

struct Parts {
  LONGLONG d, h, m, s;
};

void ExpectParts(const CTimeType& t, Parts p) {
  EXPECT_EQ(t.GetDays(), p.d);
  EXPECT_EQ(t.GetHours(), p.h);
  EXPECT_EQ(t.GetMinutes(), p.m);
  EXPECT_EQ(t.GetSeconds(), p.s);
}

CTimeType InMode(int mode) {
  CTimeType t;
  for (int i = 0; i < mode; ++i) t.CycleMode();
  return t;
}

}  // namespace

TEST(DurationType, NewValueIsZeroInDaysMode) {
  CTimeType t;
  ExpectParts(t, {0, 0, 0, 0});
  EXPECT_EQ(t.GetMode(), TIME_DISPLAY_DAYS);
  EXPECT_EQ(t.GetTotalSeconds(), 0);
}

TEST(DurationType, CyclingTheModeResplitsTheTotal) {
  // 90061 s = 1 d 1 h 1 m 1 s.
  CTimeType t;
  t.SetTime(1, 1, 1, 1);
  ASSERT_EQ(t.GetTotalSeconds(), 90061);
  const Parts kShown[] = {{0, 25, 1, 1}, {0, 0, 1501, 1}, {0, 0, 0, 90061}, {1, 1, 1, 1}};
  for (int i = 0; i < 4; ++i) {
    t.CycleMode();
    EXPECT_EQ(t.GetMode(), (i + 1) % 4);
    ExpectParts(t, kShown[i]);
    EXPECT_EQ(t.GetTotalSeconds(), 90061);
  }
}

TEST(DurationType, SetTimeFoldsIntoTheModeWithoutCarrying) {
  struct Case {
    const char* shows;
    int mode;
    Parts given, stored;
  };
  const Case kCases[] = {
      {"days mode keeps 90 minutes", 0, {0, 0, 90, 0}, {0, 0, 90, 0}},
      {"hours mode folds days into hours", 1, {1, 6, 5, 4}, {0, 30, 5, 4}},
      {"minutes mode folds days and hours", 2, {1, 1, 1, 1}, {0, 0, 1501, 1}},
      {"seconds mode folds everything", 3, {1, 1, 1, 1}, {0, 0, 0, 90061}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.shows);
    CTimeType t = InMode(c.mode);
    t.SetTime(c.given.d, c.given.h, c.given.m, c.given.s);
    ExpectParts(t, c.stored);
    EXPECT_EQ(t.GetMode(), c.mode);
  }
  // Normalize then splits: 0 d 30 h in days mode shows 1 d 6 h.
  CTimeType t;
  t.SetTime(0, 30, 0, 0);
  t.Normalize();
  ExpectParts(t, {1, 6, 0, 0});
}

TEST(DurationType, NegativeTotalsSplitTowardZero) {
  CTimeType t;
  t.SetTime(0, 0, 0, -90061);
  t.Normalize();
  ExpectParts(t, {-1, -1, -1, -1});
  LONGLONG d, h, m, s;
  InMode(2).SplitSeconds(-61, d, h, m, s);
  EXPECT_EQ(m, -1);
  EXPECT_EQ(s, -1);
  EXPECT_EQ(t.GetDaysText(), CString(L"-1"));
}

TEST(DurationType, ArithmeticWorksOnTotalsAndSplitsByTheLeftMode) {
  CTimeType day;
  day.SetTime(1, 0, 0, 0);
  CTimeType second;
  second.SetTime(0, 0, 0, 1);
  CTimeType diff = day - second;
  ExpectParts(diff, {0, 23, 59, 59});
  EXPECT_EQ(diff.GetMode(), 0);

  CTimeType hoursLeft = InMode(1);
  hoursLeft.SetTime(2, 0, 0, 0);  // 48 h
  CTimeType sum = hoursLeft + day;
  ExpectParts(sum, {0, 72, 0, 0});  // split by the left operand's mode...
  EXPECT_EQ(sum.GetMode(), 0);      // ...but the result itself is in mode 0

  CTimeType negative = second - day;
  EXPECT_EQ(negative.GetTotalSeconds(), -86399);
  ExpectParts(negative, {0, -23, -59, -59});
}

TEST(DurationType, ComparisonsWithASignedNumber) {
  CTimeType minusOne;
  minusOne.SetTime(0, 0, 0, -1);
  EXPECT_FALSE(minusOne.IsGreater(0));
  EXPECT_FALSE(minusOne.IsEqual(0));
  EXPECT_TRUE(minusOne.IsLess(0));
  EXPECT_TRUE(minusOne.IsEqual(-1));
  CTimeType big;
  big.SetTime(100000, 0, 0, 0);  // 8.64e9 s, beyond 32 bits
  EXPECT_TRUE(big.IsGreater(2147483647));
  EXPECT_FALSE(big.IsEqual(static_cast<int>(8640000000LL & 0xFFFFFFFF)));
}

TEST(DurationType, PartTextsAreSignedDecimal) {
  CTimeType t;
  t.SetTime(123456789012LL, -5, 0, 7);
  EXPECT_EQ(t.GetDaysText(), CString(L"123456789012"));
  EXPECT_EQ(t.GetHoursText(), CString(L"-5"));
  EXPECT_EQ(t.GetMinutesText(), CString(L"0"));
  EXPECT_EQ(t.GetSecondsText(), CString(L"7"));
}

TEST(DurationFieldEntry, TypingDigitsIntoACell) {
  struct Case {
    const char* shows;
    const wchar_t* before;
    const wchar_t* typed;
    int maxDigits;
    const wchar_t* after;
  };
  const Case kCases[] = {
      {"digits append up to the limit, the sixth is ignored", L"0", L"123456", 5, L"12345"},
      {"a zero cell takes the digit in place of the zero", L"0", L"7", 5, L"7"},
      {"typing zero into zero keeps one zero", L"0", L"00", 5, L"0"},
      {"an empty cell takes the digit", L"", L"4", 5, L"4"},
      {"a cell with text appends", L"12", L"3", 5, L"123"},
      {"a cell that cannot hold a digit more keeps its text", L"12", L"3", 2, L"12"},
      {"letters are not digits", L"1", L"x", 5, L"1"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.shows);
    CString text(c.before);
    for (const wchar_t* p = c.typed; *p; ++p) TypeTimeCellDigit(text, *p, c.maxDigits);
    EXPECT_EQ(text, CString(c.after));
  }
}

TEST(DurationFieldEntry, CellsAndPartsStayInAgreement) {
  CTimeType value;
  const int kCells[] = {0, 2, 4, 6};
  const LONGLONG kParts[] = {12, 5, 99999, 0};
  for (int i = 0; i < 4; ++i) {
    CString text = TimePartTextOfCell(value, kCells[i]);
    EXPECT_EQ(text, CString(L"0"));
    CString typed;
    typed.Format(L"%I64d", kParts[i]);
    for (int k = 0; k < typed.GetLength(); ++k) TypeTimeCellDigit(text, typed[k], 5);
    SetTimePartOfCell(value, kCells[i], ParseTimeCell(text));
    EXPECT_EQ(TimePartTextOfCell(value, kCells[i]), text);
  }
  ExpectParts(value, {12, 5, 99999, 0});
  EXPECT_FALSE(IsTimeValueCell(1));
  EXPECT_FALSE(IsTimeValueCell(8));
  EXPECT_TRUE(IsTimeValueCell(6));
  EXPECT_EQ(TimePartTextOfCell(value, 7), CString(L"s"));
  EXPECT_EQ(TimePartTextOfCell(value, 9), CString());
  // Text that is no number reads as 0; an overlong one is held at the 64-bit range.
  EXPECT_EQ(ParseTimeCell(CString(L"")), 0);
  EXPECT_EQ(ParseTimeCell(CString(L"99999999999999999999999")), INT64_MAX);
}
