/*
 * Checks FormatWide and FormatNarrow, printf-style formatting that pads %e and %g exponents to
 * three digits, counting those digits in the field width. %S and %hs take narrow text in a wide
 * format, %ls takes wide text in a narrow one, and a null %s prints "(null)". WidenExponent pads
 * an exponent only where the text has one.
 */
#include <gtest/gtest.h>

#include "platform/core/format.h"

namespace {

struct WideCase {
  const char* what;
  std::wstring got;
  const wchar_t* expected;
};

// 2.675 is held in binary as slightly less than 2.675, so correct rounding gives 2.67. 1 << 40 is
// 1099511627776.
TEST(Format, FollowsThePhoneRuntime) {
  const WideCase cases[] = {
      {"three exponent digits", FormatWide(L"%.4e", 150000.0), L"1.5000e+005"},
      {"negative exponent", FormatWide(L"%.10e", 1.5e-7), L"1.5000000000e-007"},
      {"three digits already", FormatWide(L"%e", 1e300), L"1.000000e+300"},
      {"g keeps three digits", FormatWide(L"%g", 1e20), L"1e+020"},
      {"width counts the longer exponent", FormatWide(L"%12.2e", 5.0), L"   5.00e+000"},
      {"zero fill after the sign", FormatWide(L"%012.2e", -5.0), L"-005.00e+000"},
      {"fixed is correctly rounded", FormatWide(L"%.2f", 2.675), L"2.67"},
      {"wide %s", FormatWide(L"[%s]", L"abc"), L"[abc]"},
      {"narrow %S in a wide format", FormatWide(L"[%S]", "abc"), L"[abc]"},
      {"narrow %hs", FormatWide(L"%hs", "x"), L"x"},
      {"string width and precision", FormatWide(L"%-5.2s|", L"abcdef"), L"ab   |"},
      {"wide %c", FormatWide(L"%c%c", L'\x221A', L'a'), L"\x221A" L"a"},
      {"long", FormatWide(L"%ld", -5L), L"-5"},
      {"I64", FormatWide(L"%I64d", static_cast<long long>(1) << 40), L"1099511627776"},
      {"hex", FormatWide(L"%X", 255u), L"FF"},
      {"percent", FormatWide(L"100%%"), L"100%"},
      {"null string", FormatWide(L"%s", static_cast<const wchar_t*>(nullptr)), L"(null)"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST(Format, NarrowFormatTakesNarrowText) {
  EXPECT_EQ(FormatNarrow("%s=%d", "a", 3), "a=3");
  EXPECT_EQ(FormatNarrow("%ls", L"wide"), "wide");
  EXPECT_EQ(FormatNarrow("%.3e", 0.001), "1.000e-003");
}

// Text without an exponent, such as "12.5" or "inf", comes back unchanged, while "e+5" gains two
// zeros.
TEST(Format, WidenExponentLeavesOtherTextAlone) {
  EXPECT_EQ(WidenExponent("12.5"), "12.5");
  EXPECT_EQ(WidenExponent("1e+5"), "1e+005");
  EXPECT_EQ(WidenExponent("inf"), "inf");
}

}  // namespace
