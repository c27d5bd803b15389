/*
 * Tests the engine's radix handling: which characters count as digits of a radix, how digit
 * strings parse into a 32-bit value that wraps, and how every number in an expression is rewritten
 * into another radix under the global word size. Convert copies each result and frees it, turning
 * a null return into a marker. A refusal sets error -40, and a pending error makes conversion
 * return null without changing the error. Every test starts with the error cleared and an 8-bit
 * word.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/engine.h"

namespace {

class RadixTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearCalcError();
    g_WordSize = 8;
  }
  // Cases change g_WordSize, so it is reset here to keep later tests on an 8-bit word.
  void TearDown() override { g_WordSize = 8; }
};

// A null return is compared as this marker, so a failed conversion shows up as a distinct value in
// the expectations.
constexpr const wchar_t* kNull = L"<null>";

// The caller owns the returned buffer and must release it with std::free, which is why the text is
// copied into a std::wstring first.
std::wstring Convert(const wchar_t* text, int from, int to) {
  wchar_t* converted = ConvertExpressionRadix(text, from, to);
  if (!converted) return kNull;
  std::wstring result = converted;
  std::free(converted);
  return result;
}

TEST_F(RadixTest, RadixDigits) {
  struct Case {
    wchar_t c;
    int radix;
    bool digit;
  };
  const Case cases[] = {
      {L'1', 2, true},   {L'2', 2, false},  {L'7', 8, true},   {L'8', 8, false},
      {L'9', 10, true},  {L'A', 10, false}, {L'F', 16, true},  {L'G', 16, false},
      {L'f', 16, false}, {L'0', 3, false},  {L'/', 10, false}, {L':', 16, false},
  };
  // Only upper-case letters count as digits, so 'f' fails in radix 16. An unlisted radix such as 3
  // accepts nothing, not even '0'.
  for (const auto& c : cases) EXPECT_EQ(IsRadixDigit(c.c, c.radix), c.digit) << char(c.c) << " radix " << c.radix;
}

TEST_F(RadixTest, ParseDigitsWrapsModulo2To32) {
  struct Case {
    const char* what;
    const wchar_t* digits;
    int base;
    std::uint32_t value;
  };
  const Case cases[] = {
      {"hexadecimal", L"FF", 16, 255},
      {"octal", L"777", 8, 511},
      {"binary", L"1010", 2, 10},
      {"decimal", L"123", 10, 123},
      {"digits are not checked", L"A", 10, 10},
      {"empty", L"", 16, 0},
      {"unknown base", L"12", 7, 0},
      {"all 32 bits", L"FFFFFFFF", 16, 4294967295u},
      {"2^32 wraps to 0", L"100000000", 16, 0},
      {"33 bits keep the low 32", L"1FFFFFFFF", 16, 4294967295u},
      {"decimal beyond 32 bits", L"99999999999", 10, 1215752191u},
  };
  // Digits wrap modulo 2^32, so 99999999999 is 99999999999 - 23 x 4294967296 = 1215752191.
  for (const auto& c : cases) EXPECT_EQ(ParseDigitsInBase(c.digits, c.base), c.value) << c.what;
}

TEST_F(RadixTest, ConvertsEveryNumberOfALine) {
  struct Case {
    const char* what;
    int wordSize;
    int from;
    int to;
    const wchar_t* text;
    const wchar_t* result;
  };
  const Case cases[] = {
      {"blanks beside signs go", 8, 10, 16, L"255 + 1", L"FF+1"},
      {"reduced to the word", 8, 10, 16, L"300", L"2C"},
      {"to binary", 8, 16, 2, L"F", L"1111"},
      {"leading zeros go", 8, 10, 10, L"0012 * 3", L"12*3"},
      {"decimal of a byte is unsigned", 8, 16, 10, L"FF", L"255"},
      {"to octal", 8, 10, 8, L"8", L"10"},
      {"16-bit word", 16, 10, 16, L"65536+65535", L"0+FFFF"},
      {"32-bit decimal is signed", 32, 16, 10, L"FFFFFFFF", L"-1"},
      {"32-bit pattern in hexadecimal", 32, 10, 16, L"4294967295", L"FFFFFFFF"},
      {"32-bit negative decimal to binary", 32, 10, 2, L"2147483648",
       L"10000000000000000000000000000000"},
      {"lower-case words pass", 8, 10, 16, L"sin(255) mod 16", L"sin(FF) mod 10"},
      {"blanks away from signs stay", 8, 10, 2, L"3 and 1", L"11 and 1"},
      {"only blanks and signs", 8, 10, 16, L" + ", L" + "},
      {"zero", 8, 2, 10, L"0", L"0"},
  };
  // The word size is set per case, so a value is first reduced to that width: 300 in 8 bits is 300
  // - 256 = 44, which is 2C.
  for (const auto& c : cases) {
    g_WordSize = c.wordSize;
    EXPECT_EQ(Convert(c.text, c.from, c.to), c.result) << c.what;
    EXPECT_EQ(g_ErrorCode, 0) << c.what;
  }
}

TEST_F(RadixTest, RefusesWithRadixConversionError) {
  struct Case {
    const char* what;
    std::wstring text;
    int to;
  };
  std::wstring growsTooLong;
  for (int i = 0; i < 200; ++i) growsTooLong += L"255+";  // 800 characters, 1800 in binary
  growsTooLong += L"1";
  const Case cases[] = {
      {"empty text", L"", 16},
      {"result over 1023 characters", growsTooLong, 2},
      {"text over 1023 characters", std::wstring(1024, L'+'), 16},
      {"unknown target radix", L"12", 5},
  };
  for (const auto& c : cases) {
    ClearCalcError();
    EXPECT_EQ(Convert(c.text.c_str(), 10, c.to), kNull) << c.what;
    EXPECT_EQ(g_ErrorCode, -40) << c.what;
  }
}

TEST_F(RadixTest, ALongLineThatStillFitsConverts) {
  std::wstring text(1023, L'+');
  text[0] = L'F';
  std::wstring expected = text;
  expected.replace(0, 1, L"1111");
  // Rewriting F as 1111 adds three characters, so the 1023-character line becomes 1026 characters
  // and is refused.
  EXPECT_EQ(Convert(text.c_str(), 16, 2), kNull);  // 1026 characters would not fit
  ClearCalcError();
  // The shortened line of 1020 characters converts to 4 + 1019 = 1023 characters, the longest
  // result that is accepted.
  text.erase(1020);
  expected.erase(1023);
  EXPECT_EQ(Convert(text.c_str(), 16, 2), expected);
}

TEST_F(RadixTest, DoesNothingWhileAnErrorIsSet) {
  g_ErrorCode = -1;
  EXPECT_EQ(Convert(L"12", 10, 16), kNull);
  EXPECT_EQ(g_ErrorCode, -1);
}

}  // namespace
