// Number tokens are read without the library for plain decimals; every token must read exactly as
// wcstod reads it, and only when wcstod reads the whole token.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cwchar>
#include <random>
#include <string>
#include <vector>

#include "engine/scalar.h"

namespace {

// Outcome of reading one token. The exact bit pattern is kept, so a comparison also tells 0 from
// -0, which equal doubles would not.
struct Reading {
  bool read = false;
  std::uint64_t bits = 0;
  bool operator==(const Reading&) const = default;
};

// The reference reading. Tokens whose first character is not a digit, point or sign are refused
// before wcstod sees them, so its skipping of leading blanks and words such as "inf" or "nan" can
// never make a token count as read. "0x10" passes this check, so the engine must read it as wcstod
// does.
Reading ByWcstod(const std::wstring& token) {
  const wchar_t c = token.empty() ? L'\0' : token[0];
  if (!((c >= L'0' && c <= L'9') || c == L'.' || c == L'-' || c == L'+')) return {};
  wchar_t* end = nullptr;
  const double v = std::wcstod(token.c_str(), &end);
  // Refused when wcstod reads nothing or stops early; for example, "12a" stops at 'a' and "1.2.3"
  // stops at the second point.
  if (end == token.c_str() || *end != L'\0') return {};
  return {true, std::bit_cast<std::uint64_t>(v)};
}

Reading ByEngine(const std::wstring& token) {
  double v = 0;
  if (!ReadNumberToken(token.c_str(), &v)) return {};
  return {true, std::bit_cast<std::uint64_t>(v)};
}

TEST(NumberTokenTest, ReadsAsWcstodDoes) {
  std::vector<std::wstring> tokens = {L"0", L"00", L"0.", L".5", L".", L"..5", L"5..", L"1.2.3", L"-5", L"+5", L"-",
                                      L"1e5", L"1E5", L"0x10", L"inf", L"nan", L"infinity", L"12a", L"9007199254740992",
                                      L"9007199254740993", L"18446744073709551615", L"99999999999999999999",
                                      L"0.1", L"0.3", L"3.141592653589793", L"2.718281828459045",
                                      L"0.0000000000000000000001", L"0.00000000000000000000001", L"1.000000000000000000000",
                                      L"123456789012345678.9", L"4503599627370496.5", L""};
  // A fixed seed gives the same random tokens on every run.
  std::mt19937_64 random(99);
  const std::wstring digits = L"0123456789";
  for (int i = 0; i < 100000; ++i) {
    std::wstring token;
    // One to 24 digits. For the first digit, a third of the draws use a modulus of 1, which forces
    // a leading '0'; the extra draw happens only when k is 0.
    const int length = 1 + static_cast<int>(random() % 24);
    for (int k = 0; k < length; ++k) token += digits[random() % (k == 0 && random() % 3 == 0 ? 1 : 10)];
    // A point anywhere, or none; sometimes runs of leading or trailing zeros.
    if (random() % 4 != 0) token.insert(random() % (token.size() + 1), 1, L'.');
    if (random() % 5 == 0) token = L"000" + token;
    if (random() % 5 == 0) token += L"000";
    tokens.push_back(token);
  }
  // Every mismatch is counted, but only the first five are reported, which keeps the output short.
  int failures = 0;
  for (const std::wstring& token : tokens) {
    if (!(ByEngine(token) == ByWcstod(token)) && ++failures <= 5) ADD_FAILURE() << "\"" << token << "\"";
  }
  EXPECT_EQ(failures, 0);
}

}  // namespace
