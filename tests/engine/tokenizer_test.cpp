/*
 * Tests the engine's tokenizer, which rewrites an expression in its buffer as lower-case tokens
 * separated by single blanks, or refuses it by returning false. In radix 16, 8 and 2 it also turns
 * literals into signed 32-bit decimal values. Each test copies its text into a buffer of the
 * engine's size and compares the rewritten buffer or "<refused>". The fixture clears the
 * calculator error first, because the tokenizer does nothing while an error is set.
 */
#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "engine/engine.h"

namespace {

class TokenizerTest : public ::testing::Test {
 protected:
  // Without this, an error left by an earlier test would make every call here return false and
  // leave its text untouched.
  void SetUp() override { ClearCalcError(); }
};

// Tokenizes a copy in a buffer of the engine's size: the tokens, or "<refused>".
std::wstring Tokenize(const wchar_t* text, int radix, const wchar_t* bound = nullptr) {
  // The buffer has the engine's size, so the buffer-size tests below reach the same limit the
  // engine has.
  wchar_t buffer[EXPRESSION_BUFFER_SIZE];
  // wcsncpy writes no terminator when the text fills all EXPRESSION_BUFFER_SIZE - 1 characters, so
  // the next line sets the last one; longer texts are cut short.
  std::wcsncpy(buffer, text, EXPRESSION_BUFFER_SIZE - 1);
  buffer[EXPRESSION_BUFFER_SIZE - 1] = 0;
  // On refusal the buffer may be partly rewritten, so it is not read.
  if (!TokenizeExpression(buffer, radix, bound)) return L"<refused>";
  return buffer;
}

// Matches the text Tokenize returns on refusal, so refusals compare as plain strings.
constexpr const wchar_t* kRefused = L"<refused>";

TEST_F(TokenizerTest, SplitsIntoLowerCaseTokens) {
  struct Case {
    const char* what;
    int radix;
    const wchar_t* text;
    const wchar_t* tokens;
  };
  const Case cases[] = {
      {"function, brackets and a slot", 10, L"sin(30)+[VA]*2", L"sin ( 30 ) + va * 2"},
      {"exponent and percent", 10, L"2.5E3%", L"2.5e3 %"},
      {"a signed exponent is the number's", 10, L"1/2E-3", L"1 / 2e-3"},
      {"an exponent's plus too", 10, L"1.5E+012*2", L"1.5e+012 * 2"},
      {"a fraction before the exponent", 10, L"0.5E-3", L"0.5e-3"},
      {"Euler's number minus three", 10, L"E-3", L"e - 3"},
      {"a name ending in E minus three", 10, L"[VE]-3", L"ve - 3"},
      {"a minus after a number mixed with letters", 10, L"2PIE-3", L"2pie - 3"},
      {"E minus a name", 10, L"2E-PI", L"2e - pi"},
      {"factorial may end a line", 10, L"3!", L"3 !"},
      {"percent after a bracket", 10, L"(2+3)%", L"( 2 + 3 ) %"},
      {"blank between minus signs", 10, L"2- -3", L"2 - - 3"},
      {"bracket order is left to the postfix step", 10, L"1)+(2", L"1 ) + ( 2"},
      {"constants pass as numbers", 10, L"PI*e+I", L"pi * e + i"},
      {"mixtures of number letters pass", 10, L"2PI", L"2pi"},
      {"word operators", 10, L"7 mod 3 XOR 1", L"7 mod 3 xor 1"},
      {"answer slot", 10, L"[VRE]^2", L"vre ^ 2"},
      {"hexadecimal literals", 16, L"FF+0A", L"255 + 10"},
      {"a hexadecimal E before a minus", 16, L"2E-3", L"46 - 3"},
      {"32 bits read signed", 16, L"FFFFFFFF", L"-1"},
      {"lowest signed 32-bit", 16, L"80000000", L"-2147483648"},
      {"literal beyond 32 bits wraps", 16, L"100000000", L"0"},
      {"E is a hexadecimal digit", 16, L"E", L"14"},
      {"slot names stay names", 16, L"VA+1", L"va + 1"},
      {"lower-case hexadecimal", 16, L"ff and 0f", L"255 and 15"},
      {"binary", 2, L"1010*11", L"10 * 3"},
      {"binary lowest signed", 2, L"10000000000000000000000000000000", L"-2147483648"},
      {"octal", 8, L"17 shl 2", L"15 shl 2"},
      {"base-n drops stray signs", 16, L"1,2=A", L"1 2 10"},
      {"base-n drops points and brackets", 8, L"[VA].7", L"va 7"},
  };
  // In radix 16, FFFFFFFF reads as -1 because literals are taken as signed 32 bits, and 100000000
  // wraps to 0.
  for (const auto& c : cases) EXPECT_EQ(Tokenize(c.text, c.radix), c.tokens) << c.what;
}

TEST_F(TokenizerTest, RefusesWhatCannotBeEvaluated) {
  struct Case {
    const char* what;
    int radix;
    const wchar_t* text;
  };
  const Case cases[] = {
      {"ends in an operator", 10, L"3+"},
      {"ends in a point", 10, L"3."},
      {"only an open bracket", 10, L"("},
      {"empty", 10, L""},
      {"only closing signs", 10, L") ! %"},
      {"unbalanced brackets", 10, L"5)"},
      {"open bracket left", 10, L"(5"},
      {"two minus signs", 10, L"2--3"},
      {"a run that is no keyword", 10, L"SIN30"},
      {"unknown name", 10, L"foo+1"},
      {"not is applied by keys only", 10, L"not 5"},
      {"iroot is applied by keys only", 10, L"8 iroot 3"},
      {"lg is no keyword", 10, L"lg 5"},
      {"comma in a decimal line", 10, L"1,2"},
      {"equals sign in a decimal line", 10, L"1=2"},
      {"pi in hexadecimal", 16, L"PI"},
      {"e in binary", 2, L"E"},
      {"i in octal", 8, L"I+1"},
      {"digit 2 in binary", 2, L"102"},
      {"unknown radix", 3, L"12"},
  };
  for (const auto& c : cases) EXPECT_EQ(Tokenize(c.text, c.radix), kRefused) << c.what;
}

// The bound name matches in either case, and only that name: with t bound, x is still refused.
TEST_F(TokenizerTest, BoundVariableIsANameInAnyCase) {
  EXPECT_EQ(Tokenize(L"X^2+x", 10, L"x"), L"x ^ 2 + x");
  EXPECT_EQ(Tokenize(L"x+1", 10, L"X"), L"x + 1");
  EXPECT_EQ(Tokenize(L"x+1", 10, nullptr), kRefused);
  EXPECT_EQ(Tokenize(L"t*x", 10, L"t"), kRefused);
}

TEST_F(TokenizerTest, DoesNothingWhileAnErrorIsSet) {
  // The test checks afterwards that the tokenizer neither rewrote this text nor changed the code.
  wchar_t buffer[EXPRESSION_BUFFER_SIZE] = L"1+2";
  g_ErrorCode = -5;
  EXPECT_FALSE(TokenizeExpression(buffer, 10, nullptr));
  EXPECT_STREQ(buffer, L"1+2");
  EXPECT_EQ(g_ErrorCode, -5);
}

// "1+1+...+1" with n ones becomes 4n - 3 characters of tokens.
std::wstring Sum(int ones) {
  std::wstring text = L"1";
  for (int i = 1; i < ones; ++i) text += L"+1";
  return text;
}

TEST_F(TokenizerTest, TokensMustFitTheBuffer) {
  // Each "+1" becomes " + 1", four characters after the first "1": 256 ones give 4 x 256 - 3 =
  // 1021 characters, which fit, while 257 ones give 1025 and are refused.
  EXPECT_EQ(Tokenize(Sum(256).c_str(), 10).size(), 1021u);
  EXPECT_EQ(Tokenize(Sum(257).c_str(), 10), kRefused);
  EXPECT_EQ(Tokenize(Sum(512).c_str(), 10), kRefused);  // 1023 characters of input
  // Expanded literals count too: each F becomes 15.
  std::wstring hex = L"F";
  // 301 F's are 601 characters of input, but as tokens "15" and " + " they are 301 x 2 + 300 x 3 =
  // 1502 characters, so the expansion itself overflows.
  for (int i = 0; i < 300; ++i) hex += L"+F";
  EXPECT_EQ(Tokenize(hex.c_str(), 16), kRefused);
  // Refusing does not set g_ErrorCode, so callers must set it themselves.
  EXPECT_EQ(g_ErrorCode, 0);  // the tokenizer leaves the code to its callers
}

TEST_F(TokenizerTest, RefusesATextWithoutEndInTheBuffer) {
  wchar_t buffer[EXPRESSION_BUFFER_SIZE];
  // With no terminator anywhere in the buffer, the text has no end, and the test expects the
  // tokenizer to refuse it.
  std::wmemset(buffer, L'1', EXPRESSION_BUFFER_SIZE);
  EXPECT_FALSE(TokenizeExpression(buffer, 10, nullptr));
}

}  // namespace
