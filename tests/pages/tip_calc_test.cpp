// The tip calculator's arithmetic and box texts, without a window: typing into the three boxes
// under both output conventions, the box limits, reading the boxes back, the result and its text.
#include <gtest/gtest.h>

#include <string>

#include "common/settings.h"
#include "pages/finance/converter_numbers.h"
#include "pages/finance/tip_calc.h"

namespace {

// In the expected texts this glyph stands wherever a comma would: the thousands mark under the US
// convention and the decimal mark under the European one.
constexpr wchar_t C = 0xB8;  // the program's comma glyph

// Each test sets the global g_OutputMode per case, so the fixture saves it before a test and puts
// it back afterwards; otherwise the last case's convention would reach the tests that follow.
class TipCalc : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = g_OutputMode; }
  void TearDown() override { g_OutputMode = saved_; }

  // Types each character of keys (with '<' for Backspace) into an empty box of the field.
  static std::wstring Typed(int field, const std::wstring& keys) {
    // The empty box is only its suffix ("P" for people in the Backspace-on-empty case), and
    // TipEditLine edits that line in place, keeping the suffix at the end.
    CString line = TipSuffix(field);
    // '<' is sent as 8, the Backspace character code, so that a key sequence can be written as one
    // string.
    for (wchar_t k : keys) TipEditLine(line, field, k == L'<' ? 8 : k);
    return line.GetString();
  }
  CString saved_;
};

TEST_F(TipCalc, TypingGroupsDigitsByTheOutputConvention) {
  struct Case {
    const char* name;
    const wchar_t* mode;
    int field;
    std::wstring keys;
    std::wstring shown;
  };
  // In the bill case "1234567890123" the thirteenth digit is refused, giving 123,456,789,012$.
  // With "<" after it, the last kept digit goes and the rest regroups. In the people case the
  // eighth digit is refused in the same way. A second point is dropped while the digits after it
  // are kept, so "1.5.2" shows 1.52$.
  const Case cases[] = {
      {"US bill 1234.5", L"United States", TIP_FIELD_BILL, L"1234.5", std::wstring(L"1") + C + L"234.5$"},
      {"European bill 1234.5", L"European", TIP_FIELD_BILL, L"1234.5", std::wstring(L"1.234") + C + L"5$"},
      {"US percent 15", L"United States", TIP_FIELD_PERCENT, L"15", L"15%"},
      {"people stop at 9 characters", L"United States", TIP_FIELD_PEOPLE, L"12345678",
       std::wstring(L"1") + C + L"234" + C + L"567P"},
      {"bill stops at 16 characters", L"United States", TIP_FIELD_BILL, L"1234567890123",
       std::wstring(L"123") + C + L"456" + C + L"789" + C + L"012$"},
      {"Backspace is taken by a full box", L"United States", TIP_FIELD_BILL, L"1234567890123<",
       std::wstring(L"12") + C + L"345" + C + L"678" + C + L"901$"},
      {"Backspace regroups", L"European", TIP_FIELD_BILL, L"12345<", L"1.234$"},
      {"Backspace on an empty box", L"United States", TIP_FIELD_PEOPLE, L"<<", L"P"},
      {"a lone decimal mark", L"European", TIP_FIELD_PERCENT, L".", std::wstring(1, C) + L"%"},
      {"a second decimal mark is refused", L"United States", TIP_FIELD_BILL, L"1.5.2", L"1.52$"},
      {"other keys change nothing", L"United States", TIP_FIELD_BILL, L"1+a=", L"1$"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The convention has to be set before typing, because TipEditLine regroups the line by
    // g_OutputMode on every key.
    g_OutputMode = c.mode;
    EXPECT_EQ(Typed(c.field, c.keys), c.shown);
  }
}

TEST_F(TipCalc, QwertyLettersTypeDigits) {
  struct Case {
    UINT key;
    UINT mapped;
  };
  // Upper and lower case map alike ('W' and 'w' to '1', 'C' and 'c' to '9'), and keys outside the
  // map, such as 'G' or a digit, come back unchanged.
  const Case cases[] = {{'?', '0'}, {'W', '1'}, {'w', '1'}, {'E', '2'}, {'S', '4'},
                        {'x', '8'}, {'C', '9'}, {'c', '9'}, {'G', 'G'}, {'7', '7'}};
  for (const Case& c : cases) EXPECT_EQ(MapQwertyDigitKey(c.key), c.mapped) << static_cast<char>(c.key);
}

TEST_F(TipCalc, BoxesReadBackAsNumbers) {
  struct Case {
    const char* name;
    const wchar_t* mode;
    int field;
    std::wstring line;
    double value;
  };
  // Reading back drops the grouping marks and the suffix by the convention in force. A box holding
  // only its suffix reads as 0, and a line without a suffix still reads its number.
  const Case cases[] = {
      {"US grouped bill", L"United States", TIP_FIELD_BILL, std::wstring(L"1") + C + L"234.5$", 1234.5},
      {"European grouped bill", L"European", TIP_FIELD_BILL, std::wstring(L"1.234") + C + L"5$", 1234.5},
      {"European fraction", L"European", TIP_FIELD_PERCENT, std::wstring(1, C) + L"5%", 0.5},
      {"empty box", L"United States", TIP_FIELD_PEOPLE, L"P", 0},
      {"no suffix", L"United States", TIP_FIELD_PEOPLE, L"3", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_OutputMode = c.mode;
    EXPECT_DOUBLE_EQ(TipReadValue(CString(c.line.c_str()), c.field), c.value);
  }
}

TEST_F(TipCalc, ComputesTipAndShareOrRefuses) {
  struct Case {
    const char* name;
    double people, percent, bill;
    bool ok;
    double tip, perPerson;
  };
  // Hand-worked: 40 x 15% = 6, (6 + 40) / 2 = 23; 100 x 15% = 15, 115 / 3; 0% of 50 is 0.
  const Case cases[] = {
      {"two people", 2, 15, 40, true, 6, 23},
      {"three people", 3, 15, 100, true, 15, 115.0 / 3},
      {"no tip", 1, 0, 50, true, 0, 50},
      {"no people", 0, 15, 40, false, 0, 0},
      {"negative percent", 2, -1, 40, false, 0, 0},
      {"no bill", 2, 15, 0, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TipResult r;
    r.tip = r.perPerson = -7;  // untouched on refusal
    // TipCompute returns a BOOL, so it is compared against FALSE rather than against true.
    EXPECT_EQ(TipCompute(c.people, c.percent, c.bill, r) != FALSE, c.ok);
    EXPECT_DOUBLE_EQ(r.tip, c.ok ? c.tip : -7);
    EXPECT_DOUBLE_EQ(r.perPerson, c.ok ? c.perPerson : -7);
  }
}

// Nine significant digits, and every amount to the cent where the 15 digits a double holds reach
// the cents: a bill of 10 million or more keeps its cents, one of 10^13 or more is shown whole, and
// none shows a digit its double does not hold.
TEST_F(TipCalc, AmountsShowNineSignificantDigitsAndTheirCentsGrouped) {
  struct Case {
    const char* name;
    const wchar_t* mode;
    double value;
    std::wstring text;
  };
  // Worked through, 12345678.91 × 1.15 = 14197530.7465 shows .75, and 10^13 / 7 =
  // 1428571428571.428… shows .43. The cases 10^14 / 7 and 10^15 / 7 show no cents, rounding
  // 14285714285714.29 and 142857142857142.86 to whole numbers.
  const Case cases[] = {
      {"whole number", L"United States", 6, L"6"},
      {"thirds round down", L"United States", 100.0 / 3, L"33.3333333"},
      {"two thirds round up", L"United States", 200.0 / 3, L"66.6666667"},
      {"US grouping", L"United States", 1234.5, std::wstring(L"1") + C + L"234.5"},
      {"European grouping", L"European", 1234.5, std::wstring(L"1.234") + C + L"5"},
      {"nine digits before the point keep their tenths", L"United States", 123456789.4,
       std::wstring(L"123") + C + L"456" + C + L"789.4"},
      {"a total of 14 million to the cent", L"United States", 12345678.91 * 1.15,
       std::wstring(L"14") + C + L"197" + C + L"530.75"},
      {"European cents", L"European", 12345678.91 * 1.15, std::wstring(L"14.197.530") + C + L"75"},
      {"whole millions", L"United States", 20000000, std::wstring(L"20") + C + L"000" + C + L"000"},
      {"thirteen digits before the point to the cent", L"United States", 1e13 / 7,
       std::wstring(L"1") + C + L"428" + C + L"571" + C + L"428" + C + L"571.43"},
      // 10^15 / 7 is ...142.857142 in truth and ...142.84375 as a double: no cents.
      {"fifteen digits before the point, whole", L"United States", 1e15 / 7,
       std::wstring(L"142") + C + L"857" + C + L"142" + C + L"857" + C + L"143"},
      {"fourteen digits before the point, whole", L"United States", 1e14 / 7,
       std::wstring(L"14") + C + L"285" + C + L"714" + C + L"285" + C + L"714"},
      // 10^20 / 7 = 14285714285714285714.29: fifteen digits of it.
      {"beyond fifteen whole digits in powers of ten", L"United States", 1e20 / 7, L"1.42857142857143e+019"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_OutputMode = c.mode;
    // The CString is wrapped in std::wstring so that gtest can compare it and print both texts
    // when a case fails.
    EXPECT_EQ(std::wstring(TipFormatAmount(c.value).GetString()), c.text);
  }
}

}  // namespace
