// The memories' text in "led.dat": the exact decimal text of a value and its reading, this
// version's and older ones'.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "display_test_support.h"
#include "shell/led_memory.h"

namespace {

using LedMemoryTest = DisplayTest;

// The texts Python's repr gives for these doubles, written with the display's "exp" where the
// display shows powers of ten (below 1e-4, above 1e11).
TEST_F(LedMemoryTest, ExactValueTextsAreTheShortestThatReadBack) {
  const struct {
    const char* name;
    COMPLEX_STRUCT value;
    const wchar_t* text;
  } cases[] = {
      {"a third", {1.0 / 3, 0}, L"0.3333333333333333"},
      {"a sum's binary residue is kept", {0.1 + 0.2, 0}, L"0.30000000000000004"},
      {"a small value in powers of ten", {1.0 / 700000, 0}, L"1.4285714285714286exp-6"},
      {"a large one", {1.5e20, 0}, L"1.5exp20"},
      {"above 1e11", {123456789012.0, 0}, L"1.23456789012exp11"},
      {"1e11 itself is fixed", {1e11, 0}, L"100000000000"},
      {"1e-4 too", {0.0001, 0}, L"0.0001"},
      {"just below it", {0.00009, 0}, L"9exp-5"},
      {"a negative whole number", {-2, 0}, L"-2"},
      {"zero", {0, 0}, L"0"},
      {"negative zero is zero", {-0.0, 0}, L"0"},
      {"a complex value", {3, 2}, L"3+2i"},
      {"a negative imaginary part", {0.5, -0.8660254037844386}, L"0.5-0.8660254037844386i"},
      {"an imaginary value", {0, -1}, L"-1i"},
      {"parts in powers of ten", {1e-20, 1e20}, L"1exp-20+1exp20i"},
  };
  for (const auto& c : cases) EXPECT_EQ(ExactValueText(c.value).str(), c.text) << c.name;
}

TEST_F(LedMemoryTest, MemoryTextsReadAsTheNumberTheySpell) {
  const struct {
    const char* name;
    const wchar_t* text;
    int radix;
    bool stored;
    COMPLEX_STRUCT value;
  } cases[] = {
      {"empty", L"", 10, false, {}},
      {"a lone i", L"i", 10, true, {0, 1}},
      {"a negative one", L"-i", 10, true, {0, -1}},
      {"plus i", L"3+i", 10, true, {3, 1}},
      {"an imaginary part in powers of ten", L"1.5exp-9i", 10, true, {0, 1.5e-9}},
      {"the display's minus", L"\u22122.5", 10, true, {-2.5, 0}},
      {"a line that is no value", L"abc", 10, false, {}},
      {"a matrix name", L"[A]", 10, false, {}},
      {"octal digits", L"017", 8, true, {15, 0}},
  };
  for (const auto& c : cases) {
    const MEMORY_VALUE read = ReadMemoryFileText(c.text, c.radix);
    ASSERT_EQ(read.has_value(), c.stored) << c.name;
    if (!read) continue;
    EXPECT_EQ(read->re, c.value.re) << c.name;
    EXPECT_EQ(read->im, c.value.im) << c.name;
  }
}

// Any finite double, of any magnitude, real part or imaginary, reads back from its text as
// exactly itself, and no text of fewer significant digits (printf's rounding, an independent
// reference) would.
TEST_F(LedMemoryTest, EveryValueReadsBackExactlyFromTheFewestDigits) {
  std::mt19937_64 random(20240611);
  auto anyDouble = [&random]() {
    for (;;) {
      const double x = std::bit_cast<double>(random());
      if (std::isfinite(x)) return x;
    }
  };
  std::uniform_real_distribution<double> mantissa(-10, 10);
  std::uniform_int_distribution<int> exponent(-12, 14);
  for (int i = 0; i < 20000; ++i) {
    const double re = i % 2 ? anyDouble() : mantissa(random) * std::pow(10.0, exponent(random));
    const double im = i % 3 == 0 ? anyDouble() : 0;
    const CString text = ExactValueText(COMPLEX_STRUCT{re, im});
    const MEMORY_VALUE read = ReadMemoryFileText(text, 10);
    ASSERT_TRUE(read.has_value()) << text.str().c_str();
    ASSERT_EQ(read->re, re == 0 ? 0.0 : re) << text.str().c_str();
    ASSERT_EQ(read->im, im) << text.str().c_str();
    if (im != 0) continue;
    // The significant digits of the real text against the fewest that printf needs.
    std::string digits;
    for (wchar_t ch : text.str().substr(0, text.str().find(L"exp")))
      if (ch >= L'0' && ch <= L'9' && !(digits.empty() && ch == L'0')) digits += static_cast<char>(ch);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    int fewest = 1;
    char buffer[64];
    for (; fewest < 17; ++fewest) {
      std::snprintf(buffer, sizeof buffer, "%.*e", fewest - 1, re);
      if (std::strtod(buffer, nullptr) == re) break;
    }
    if (re != 0) {
      ASSERT_EQ(static_cast<int>(digits.size()), fewest) << text.str().c_str();
    }
  }
}

}  // namespace
