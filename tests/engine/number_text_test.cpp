/*
 * These tests check the engine's number-to-text routines against fixed expected strings. They
 * cover FormatResult with its digit count, notation and zero trimming, and its signed-word output
 * when g_LastEvalPage is 2. They also cover DoubleToString's fifteen-significant-digit text and
 * RoundFractionDigits, which rounds a fraction digit string. The fixture resets the shared globals
 * that FormatResult reads, so a page or word size set by one test cannot reach another. Each test
 * walks a table of cases and streams the case's description into any failure message.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/engine.h"

namespace {

// Non-finite inputs are expected to give error text, not digits: "Out of range error" from
// FormatResult, and "overflow" or "Out of range error" from DoubleToString.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class NumberTextTest : public ::testing::Test {
 protected:
  // Clears any earlier calc error and restores the page and word size, since the base-page test
  // changes both globals.
  void SetUp() override {
    ClearCalcError();
    g_LastEvalPage = 0;
    g_WordSize = 8;
  }
  // Restores the same globals after each test, so suites that run later start from the defaults.
  void TearDown() override {
    g_LastEvalPage = 0;
    g_WordSize = 8;
  }
};

// FormatResult writes into the caller's buffer, and the text is copied into a wstring on return;
// trimZeros defaults to off.
std::wstring Format(double value, int digits, int notation, int trimZeros = 0) {
  wchar_t buffer[EXPRESSION_BUFFER_SIZE];
  FormatResult(value, digits, notation, buffer, trimZeros);
  return buffer;
}

// Notation 0 is fixed and 1 is scientific; any other notation gives empty text. A digit count of
// 12 or below zero means ten decimals, and scientific with 4 means four mantissa decimals.
// Trimming removes trailing fraction zeros only in fixed notation.
TEST_F(NumberTextTest, FormatResultFixedAndScientific) {
  struct Case {
    const char* what;
    double value;
    int digits;
    int notation;
    int trimZeros;
    const wchar_t* text;
  };
  // Rounding is half up on the decimal the double stands for. For example, 2.675 with two decimals
  // gives 2.68, though its double lies just below the half. A negative value that rounds to all
  // zeros prints without its minus.
  const Case cases[] = {
      {"fixed with the user's decimals", 2.0 / 3.0, 4, 0, 0, L"0.6667"},
      {"nine decimals", 1.0 / 3.0, 9, 0, 0, L"0.333333333"},
      {"twelve digits mean ten decimals", 2.0 / 3.0, 12, 0, 0, L"0.6666666667"},
      {"negative digits mean ten decimals", 2.0 / 3.0, -1, 0, 0, L"0.6666666667"},
      {"no decimals", 2.7, 0, 0, 0, L"3"},
      {"scientific with four digits", 12345.678, 4, 1, 0, L"1.2346e+004"},
      {"scientific with any other digits", -0.00012345, 12, 1, 0, L"-1.2345000000e-004"},
      {"unknown notation is empty", 1.0, 4, 2, 0, L""},
      {"a finite value above 1e305 is a value", 1e306, 4, 1, 0, L"1.0000e+306"},
      {"the largest power of two", 8.98846567431158e+307, 12, 1, 0, L"8.9884656743e+307"},
      {"the largest double", 1.7976931348623157e+308, 4, 1, 0, L"1.7977e+308"},
      {"infinity", kInf, 4, 1, 0, L"Out of range error"},
      {"minus infinity", -kInf, 4, 0, 0, L"Out of range error"},
      {"not a number", kNaN, 4, 1, 0, L"Out of range error"},
      {"trimmed fraction", 2.5, 4, 0, 1, L"2.5"},
      {"trimmed to the integer", 3.0, 4, 0, 1, L"3"},
      {"trimming keeps integer zeros", 100.0, 0, 0, 1, L"100"},
      {"trimming leaves scientific alone", 1.5, 4, 1, 1, L"1.5000e+000"},
      {"negative zero, fixed", -0.0, 4, 0, 0, L"0.0000"},
      {"negative zero, scientific", -0.0, 12, 1, 0, L"0.0000000000e+000"},
      {"a negative value whose decimals are all zero is zero", -0.00001, 4, 0, 0, L"0.0000"},
      {"a negative value keeps its sign", -0.00005, 4, 0, 0, L"-0.0001"},
      {"below the smallest normal double, fixed", -4.9406564584124654e-324, 2, 0, 0, L"0.00"},
      {"below the smallest normal double, scientific", 9.99988867182683e-321, 12, 1, 0, L"0.0000000000e+000"},
      {"the smallest normal double is a value", 2.2250738585072014e-308, 4, 1, 0, L"2.2251e-308"},
      // A value that stands for a decimal rounds that decimal, half up, though its double lies just
      // below the half (0.00015 is 0.000149999999999999986...): the digits a hand calculator shows.
      {"a typed half rounds up, fixed", 0.00015, 4, 0, 0, L"0.0002"},
      {"and with a minus", -0.00015, 4, 0, 0, L"-0.0002"},
      {"two decimals of 2.675", 2.675, 2, 0, 0, L"2.68"},
      {"no decimals of 2.5", 2.5, 0, 0, 0, L"3"},
      {"nine decimals", 0.1234567895, 9, 0, 0, L"0.123456790"},
      {"a typed half rounds up, scientific", 1.00005e-5, 4, 1, 0, L"1.0001e-005"},
      {"and carries into the exponent", 9.99995, 4, 1, 0, L"1.0000e+001"},
      {"eleven digits", 1.23456789015e-7, 12, 1, 0, L"1.2345678902e-007"},
      {"a computed value rounds its own digits", 0.1 * 3, 4, 0, 0, L"0.3000"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Format(c.value, c.digits, c.notation, c.trimZeros), c.text) << c.what;
}

// With no decimals in fixed notation, a huge value is not switched to an exponent; every integer
// digit of the exact double is printed, with a leading minus when negative.
TEST_F(NumberTextTest, FormatResultOfAHugeValueShowsAllItsDigits) {
  EXPECT_EQ(Format(1e306, 0, 0),
            L"1000000000000000017216064596736454828831087825013238982328892017892380671244575047987920"
            L"451875459594568606138861698291060311049225532948520696938805711440650122628514669428460"
            L"356992624968028329550689224175284346730060716088829214255439694630119794546505512415617"
            L"982143262670862918816362862119154749127262208");
  EXPECT_EQ(Format(-1e306, 0, 0),
            L"-1000000000000000017216064596736454828831087825013238982328892017892380671244575047987920"
            L"451875459594568606138861698291060311049225532948520696938805711440650122628514669428460"
            L"356992624968028329550689224175284346730060716088829214255439694630119794546505512415617"
            L"982143262670862918816362862119154749127262208");
}

// On this page each value is truncated toward zero, cut to its low wordSize bits and read as a
// signed word. For example, 200 in 8 bits is 200 - 256 = -56, and 1e10 in 32 bits is 1e10 - 2 *
// 4294967296 = 1410065408.
TEST_F(NumberTextTest, FormatResultOnTheBasePageShowsSignedWords) {
  struct Case {
    const char* what;
    double value;
    int wordSize;
    const wchar_t* text;
  };
  const Case cases[] = {
      {"all ones in 8 bits", 255, 8, L"-1"},
      {"largest 8-bit", 127, 8, L"127"},
      {"high bit in 8 bits", 200, 8, L"-56"},
      {"all ones in 16 bits", 65535, 16, L"-1"},
      {"truncated toward zero", -1.7, 8, L"-1"},
      {"32-bit all ones wraps", 4294967295.0, 32, L"-1"},
      {"above 32 bits wraps", 4294967301.0, 32, L"5"},
      {"far above 32 bits wraps", 1e10, 32, L"1410065408"},
      {"below the signed range wraps", -3000000000.0, 32, L"1294967296"},
      {"above the signed range wraps", 3000000000.0, 32, L"-1294967296"},
      {"minus infinity has no word", -kInf, 32, L"Out of range error"},
      {"infinity has none either", kInf, 8, L"Out of range error"},
      {"a value far above 32 bits wraps to its low bits", 1e306, 32, L"0"},
  };
  // Set once for the whole table; TearDown puts it back.
  g_LastEvalPage = 2;
  for (const auto& c : cases) {
    // The word size is set per case because FormatResult reads the global, not an argument.
    g_WordSize = c.wordSize;
    EXPECT_EQ(Format(c.value, 4, 1), c.text) << c.what;  // digits and notation do not count here
  }
}

// Fifteen significant digits are kept, rounded once from the exact value, with trailing zeros
// dropped. An integer part longer than fifteen digits keeps its whole fraction. Subnormal values
// print as "0", and so does negative zero.
TEST_F(NumberTextTest, DoubleToStringShowsFifteenSignificantDigits) {
  struct Case {
    const char* what;
    double value;
    const wchar_t* text;
  };
  const Case cases[] = {
      {"one tenth", 0.1, L"0.1"},
      {"a third: fourteen decimals below 1", 1.0 / 3.0, L"0.33333333333333"},
      {"two thirds round up", 2.0 / 3.0, L"0.66666666666667"},
      {"three sevenths", 3.0 / 7.0, L"0.42857142857143"},
      {"binary noise is rounded away", 0.1 + 0.2, L"0.3"},
      {"integer and fraction", 123.456, L"123.456"},
      {"negative", -2.5, L"-2.5"},
      {"whole number", 100, L"100"},
      {"small", 0.00001, L"0.00001"},
      {"below the last digit", -1e-16, L"0"},
      {"rounding carries into the integer", 9.999999999999996, L"10"},
      // Rounded once, from the exact value (Python's decimal, ROUND_HALF_UP): rounding the fraction
      // to 15 places first and then to fewer would round these up twice.
      {"9.999999999999995 is 9.99999999999999467: below the half", 9.999999999999995, L"9.99999999999999"},
      {"40 / 9 is 4.44444444444444464", 40.0 / 9.0, L"4.44444444444444"},
      {"5 / 13 is 0.384615384615384637", 5.0 / 13.0, L"0.38461538461538"},
      {"an exact half of the last digit rounds up", 12.00006103515625, L"12.0000610351563"},
      {"many integer digits, few decimals", 1234.5678901234567, L"1234.56789012346"},
      {"fifteen integer digits round the fraction away", 123456789012345.6, L"123456789012346"},
      {"fifteen integer digits carry", 999999999999999.5, L"1000000000000000"},
      {"longer integer parts keep the whole fraction", 1234567890123456.75, L"1234567890123456.75"},
      {"infinity", kInf, L"overflow"},
      {"minus infinity", -kInf, L"overflow"},
      {"zero", 0.0, L"0"},
      {"negative zero", -0.0, L"0"},
      {"below the smallest normal double: underflow", 9.99988867182683e-321, L"0"},
      {"a negative one too", -2.2250738585072009e-308, L"0"},
      {"fraction digits round up to a unit", 0.9999999999999999, L"1"},
      {"fraction rounded at the fourteenth decimal", 0.999999999999995, L"1"},
      // A decimal of fifteen decimals is the tie it stands for, though the double nearest it lies
      // just below (0.00563280138030499994...): half up, as typed.
      {"a tie at the fourteenth decimal rounds up", 0.005632801380305, L"0.00563280138031"},
      {"and so below 1e-5", 0.000001180950635, L"0.00000118095064"},
      {"and below 1e-3", -0.000292601411925, L"-0.00029260141193"},
      {"2^63 does not fit a 64-bit integer", 9223372036854775808.0, L"9223372036854775808"},
      {"far above 2^63", -1e20, L"-100000000000000000000"},
      {"not a number", kNaN, L"Out of range error"},
  };
  for (const auto& c : cases) {
    // Starts from non-empty text, so a case passes only if DoubleToString replaces the old
    // content.
    CString text(L"previous");
    DoubleToString(text, c.value);
    EXPECT_EQ(text, c.text) << c.what;
  }
}

// Keeps 15 - integerDigits fraction digits and rounds on the first dropped digit. The return value
// is 1 when the rounding carries out of the kept digits into the integer part. With 1 integer
// digit, "123456789012345" keeps fourteen digits, and the dropped 5 lifts the last 4 to give
// "12345678901235". With 16 integer digits the fraction is left unchanged.
TEST_F(NumberTextTest, RoundFractionDigitsKeepsFifteenSignificantDigits) {
  struct Case {
    const char* what;
    const wchar_t* fraction;
    int integerDigits;
    const wchar_t* kept;
    int carry;
  };
  const Case cases[] = {
      {"first dropped digit 5 rounds up", L"123456789012345", 1, L"12345678901235", 0},
      {"first dropped digit 4 keeps", L"123456789012344", 1, L"12345678901234", 0},
      {"nines carry into the integer", L"999999999999995", 1, L"00000000000000", 1},
      {"nines stop at a lower digit", L"199999999999995", 1, L"20000000000000", 0},
      {"a long integer keeps few digits", L"123456789012345", 12, L"123", 0},
      {"no digit kept, rounded up", L"500000000000000", 15, L"", 1},
      {"no digit kept, rounded down", L"499999999999999", 15, L"", 0},
      {"over fifteen integer digits", L"750000000000000", 16, L"750000000000000", 0},
  };
  // The fraction is rewritten in place, so both the carry and the trimmed text are checked for
  // each case.
  for (const auto& c : cases) {
    CString fraction(c.fraction);
    EXPECT_EQ(RoundFractionDigits(fraction, c.integerDigits), c.carry) << c.what;
    EXPECT_EQ(fraction, c.kept) << c.what;
  }
}

}  // namespace
