/*
 * Checks how CString clamps positions and counts that fall out of range, what its searches and
 * edits return, trimming, formatting, tokenizing, buffer access and how gtest prints it. It then
 * checks the UTF-16LE, UTF-8 and Latin-1 conversions. The gtest-spi header supplies
 * EXPECT_NONFATAL_FAILURE, which lets a test expect a failing check and match its message.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/core/cstring.h"
#include "platform/core/utf.h"

namespace {

// "calculator" has 10 characters. Mid(8, 50) clamps the count to the 2 that remain, a negative
// start counts from 0, Right(-1) gives an empty string and GetAt past the end gives L'\0'.
TEST(CString, ClampsPositionsAndCounts) {
  CString s(L"calculator");
  EXPECT_EQ(s.Mid(4), L"ulator");
  EXPECT_EQ(s.Mid(4, 3), L"ula");
  EXPECT_EQ(s.Mid(8, 50), L"or");
  EXPECT_EQ(s.Mid(-3, 2), L"ca");
  EXPECT_EQ(s.Mid(20), L"");
  EXPECT_EQ(s.Left(100), L"calculator");
  EXPECT_EQ(s.Right(3), L"tor");
  EXPECT_EQ(s.Right(-1), L"");
  EXPECT_EQ(s.GetAt(99), L'\0');
}

// Find from 1 skips the first "sin" and returns 8, and ReverseFind returns the last '(' at 11.
// Replace returns how many it replaced, and Insert past the end appends.
TEST(CString, SearchesAndEdits) {
  CString s(L"sin(30)+sin(60)");
  EXPECT_EQ(s.Find(L"sin"), 0);
  EXPECT_EQ(s.Find(L"sin", 1), 8);
  EXPECT_EQ(s.Find(L'x'), -1);
  EXPECT_EQ(s.ReverseFind(L'('), 11);
  EXPECT_EQ(s.FindOneOf(L"+-"), 7);
  EXPECT_EQ(s.Replace(L"sin", L"cos"), 2);
  EXPECT_EQ(s, L"cos(30)+cos(60)");
  s.Delete(0, 4);
  EXPECT_EQ(s, L"30)+cos(60)");
  s.Insert(0, L"(");
  s.Insert(100, L'!');
  EXPECT_EQ(s, L"(30)+cos(60)!");
  EXPECT_EQ(s.Remove(L'0'), 2);
  EXPECT_EQ(s, L"(3)+cos(6)!");
}

// Only the original text is scanned, so each of the three "a" becomes "aa" once, giving 6
// characters and not an endless loop.
TEST(CString, ReplaceDoesNotRescanItsOwnOutput) {
  CString s(L"aaa");
  EXPECT_EQ(s.Replace(L"a", L"aa"), 3);
  EXPECT_EQ(s, L"aaaaaa");
}

TEST(CString, CaseAndTrim) {
  CString s(L"  Va \t");
  s.Trim();
  EXPECT_EQ(s, L"Va");
  EXPECT_EQ(s.CompareNoCase(L"VA"), 0);
  EXPECT_NE(s.Compare(L"VA"), 0);
  s.MakeUpper();
  EXPECT_EQ(s, L"VA");
  CString z(L"0012.500");
  // TrimRight removes the trailing zeros, giving "0012.5", and TrimLeft then removes the leading
  // ones.
  z.TrimRight(L'0');
  z.TrimLeft(L"0");
  EXPECT_EQ(z, L"12.5");
}

TEST(CString, FormatAndTokenize) {
  CString s;
  s.Format(L"%s=%.4e", L"x", 12345.0);
  EXPECT_EQ(s, L"x=1.2345e+004");
  s.AppendFormat(L";%d", 7);
  EXPECT_EQ(s, L"x=1.2345e+004;7");
  int pos = 0;
  CString csv(L"a,,b,c");
  // The empty field between the two commas is skipped. After the last token, Tokenize returns
  // empty text and sets pos to -1.
  EXPECT_EQ(csv.Tokenize(L",", pos), L"a");
  EXPECT_EQ(csv.Tokenize(L",", pos), L"b");
  EXPECT_EQ(csv.Tokenize(L",", pos), L"c");
  EXPECT_EQ(csv.Tokenize(L",", pos), L"");
  EXPECT_EQ(pos, -1);
}

TEST(CString, BufferAccess) {
  CString s;
  // ReleaseBuffer with no length takes the text up to the first null, so the length becomes 2 of
  // the 10 reserved.
  wchar_t* p = s.GetBuffer(10);
  p[0] = L'h';
  p[1] = L'i';
  p[2] = 0;
  s.ReleaseBuffer();
  EXPECT_EQ(s.GetLength(), 2);
  EXPECT_EQ(s, L"hi");
}

// A failing comparison of CStrings names both texts, as it would two wstrings (the printer every
// test executable includes).
TEST(CString, FailingChecksShowTheText) {
  // Non-ASCII characters print as hex escapes. The literal is split after \xD7 so the following
  // digit is not read as more hex.
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(CString(L"2+3"), CString(L"2\u00D73")), "Which is: L\"2\\xD7\" L\"3\"");
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(CString(L"sin(30)"), L"cos(30)"), "L\"sin(30)\"");
  EXPECT_EQ(::testing::PrintToString(CString(L"\u00B8")), ::testing::PrintToString(std::wstring(L"\u00B8")));
}

TEST(Utf, Utf16RoundTripIncludingSurrogates) {
  std::wstring text = L"a\x00E9\x221A";
  // The encoded bytes are 2 each for a, é and √, plus 4 for the surrogate pair, 10 in all.
  // Utf16Length counts code units, so 5.
  text += static_cast<wchar_t>(0x1F600);
  auto bytes = WideToUtf16Le(text);
  ASSERT_EQ(bytes.size(), 10u);
  EXPECT_EQ(bytes[6], 0x3D);  // high surrogate D83D, little-endian
  EXPECT_EQ(bytes[7], 0xD8);
  EXPECT_EQ(Utf16LeToWide(bytes.data(), bytes.size()), text);
  EXPECT_EQ(Utf16Length(text), 5u);
  // A lone high surrogate followed by 'A' decodes and encodes back to the same four bytes.
  const std::uint8_t lone[] = {0x00, 0xD8, 0x41, 0x00};
  std::wstring kept = Utf16LeToWide(lone, sizeof lone);
  EXPECT_EQ(WideToUtf16Le(kept), std::vector<std::uint8_t>(lone, lone + 4));
}

TEST(Utf, EightBitTextIsUtf8OrLatin1) {
  // Valid UTF-8 is decoded, while a lone 0xE9 byte that is not valid UTF-8 is taken as Latin-1,
  // giving the same é.
  EXPECT_EQ(Utf8OrLatin1ToWide("caf\xC3\xA9"), L"caf\x00E9");
  EXPECT_EQ(Utf8OrLatin1ToWide("caf\xE9"), L"caf\x00E9");
  EXPECT_EQ(WideToUtf8(L"\x221A"), "\xE2\x88\x9A");
}

}  // namespace
