/*
 * Tests skin-file lookup, border-colour parsing, the skin usability check, digit grouping and the
 * phone key maps. The skin tests write files into the ProgramFolderTest fixture's folder and read
 * them back through the environment's functions. Tests that change shared globals (g_VgaScreen,
 * g_BorderColors, g_OutputMode) put them back, so the next test starts from the defaults.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "common/app_environment.h"
#include "platform/core/utf.h"
#include "common/settings.h"
#include "program_folder_fixture.h"

namespace {

class SkinFiles : public ProgramFolderTest {
 protected:
  // Several skin tests switch to VGA names; resetting here keeps a failed expectation from leaving
  // later tests on VGA.
  void TearDown() override {
    g_VgaScreen = FALSE;
    ProgramFolderTest::TearDown();
  }
  // Returns the resolved path, empty when the key or the skin file is not found.
  CString Lookup(const wchar_t* key, const wchar_t* skin = L"test.inf") {
    CString out;
    GetSkinImagePath(&out, key, skin);
    return out;
  }
};

// The file is written as "Test.INF" but looked up as "test.inf". Keys are trimmed and matched
// case-insensitively, so "LOGO" finds "  Logo = a.png " before "logo=b.png". A leading ";" starts
// no comment here. On VGA, "_VGA" goes before the last dot: "a.b.png" gives "a.b_VGA.png". A name
// without a dot gets it appended, and so does one whose only dot is first (".png_VGA").
TEST_F(SkinFiles, FirstLineOfAKeyWinsAndBadLinesAreSkipped) {
  WriteFile("Interfaces/Test.INF",
            "noequals\r\n=Logo.png\r\n  Logo = a.png \r\nlogo=b.png\r\n;x=y\r\nKeys=Keys\r\nDot=.png\r\nTwo=a.b.png\r\n");
  CString interfaces = ProgramPath("Interfaces/");
  EXPECT_EQ(Lookup(L"LOGO"), interfaces + L"a.png");
  EXPECT_EQ(Lookup(L";x"), interfaces + L"y");
  EXPECT_EQ(Lookup(L"missing"), L"");
  EXPECT_EQ(Lookup(L"logo", L"nosuch.inf"), L"");
  g_VgaScreen = TRUE;
  EXPECT_EQ(Lookup(L"Logo"), interfaces + L"a_VGA.png");
  EXPECT_EQ(Lookup(L"Keys"), interfaces + L"Keys_VGA");
  EXPECT_EQ(Lookup(L"Dot"), interfaces + L".png_VGA");
  EXPECT_EQ(Lookup(L"Two"), interfaces + L"a.b_VGA.png");
}

// "Pad=" plus 251 x's fills 255 bytes, so the line reader stops there and reads "Logo=cut.png" as
// a line of its own.
TEST_F(SkinFiles, LongLinesContinueAsTheNextLine) {
  std::string longLine = "Pad=" + std::string(251, 'x') + "Logo=cut.png\n";  // 255 bytes, then the rest
  WriteFile("Interfaces/test.inf", longLine);
  EXPECT_EQ(Lookup(L"Logo"), ProgramPath("Interfaces/") + L"cut.png");
}

// A line needs three numbers: "10,20" is skipped, so the later "10,20,30" sets entry 2. Values
// keep their low byte: 256 gives 0 and 300 gives 44. "7x" reads as 7. An empty first value leaves
// entry 1 unchanged. ListBoxBoderColor lands in entry 6.
TEST_F(SkinFiles, BorderColorsParseMaskAndKeepOnFailure) {
  COLORREF before[BORDER_COLOR_COUNT];
  std::copy(g_BorderColors, g_BorderColors + BORDER_COLOR_COUNT, before);
  WriteFile("Interfaces/c.txt",
            "BoderColor2=10,20\nBoderColor2=10,20,30\nListBoxBoderColor = 256,1,2\nboDERcolor0= 300, 7x,8\n"
            "Unknown=1,2,3\nBoderColor1=,1,2\n");
  EXPECT_FALSE(ReadBorderColors(ProgramPath("Interfaces/none.txt")));
  EXPECT_TRUE(ReadBorderColors(ProgramPath("Interfaces/c.txt")));
  EXPECT_EQ(g_BorderColors[2], 0x1E140Au);
  EXPECT_EQ(g_BorderColors[6], 0x020100u);
  EXPECT_EQ(g_BorderColors[0], RGB(44, 7, 8));
  EXPECT_EQ(g_BorderColors[1], before[1]);
  std::copy(before, before + BORDER_COLOR_COUNT, g_BorderColors);
}

// A skin is usable only when every image it names for this screen decodes: an image cut short
// or damaged inside is as unusable as one that is missing, whatever its first bytes say.
TEST_F(SkinFiles, ASkinIsUsableOnlyWhenEveryImageDecodes) {
  struct Case {
    const char* shows;
    bool vga;
    std::function<void(std::string& image)> spoil;  // the bytes of the skin's LargeButtons image
    const char* problem;                             // what FindSkinProblem says; empty: usable
  };
  const Case cases[] = {
      {"the shipped skin", false, [](std::string&) {}, ""},
      {"the shipped skin on a VGA screen", true, [](std::string&) {}, ""},
      {"an image cut after 90 bytes", false, [](std::string& b) { b.resize(90); },
       "Interfaces/LargeButtons.png cannot be decoded"},
      {"a VGA image cut after 90 bytes", true, [](std::string& b) { b.resize(90); },
       "Interfaces/LargeButtons_VGA.png cannot be decoded"},
      {"an image cut inside its pixel data", false, [](std::string& b) { b.resize(b.size() / 2); },
       "Interfaces/LargeButtons.png cannot be decoded"},
      {"an image without its end", false, [](std::string& b) { b.resize(b.size() - 12); },
       "Interfaces/LargeButtons.png cannot be decoded"},
      {"an image whose pixel data is damaged", false, [](std::string& b) { b[b.size() / 2] ^= 0x5A; },
       "Interfaces/LargeButtons.png cannot be decoded"},
      {"an image that is only the PNG signature", false, [](std::string& b) { b.resize(8); },
       "Interfaces/LargeButtons.png cannot be decoded"},
      {"an image that is no PNG", false, [](std::string& b) { b = "GIF89a" + b; },
       "Interfaces/LargeButtons.png is not a PNG image"},
  };
  // Every case spoils one image in a fresh copy of the shipped skin. A damaged file therefore
  // never carries over into the next case.
  const std::filesystem::path shipped = std::filesystem::path(TALLIX_SOURCE_DIR) / "data" / "Interfaces";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    std::filesystem::remove_all(folder_ / "Interfaces");
    std::filesystem::copy(shipped, folder_ / "Interfaces");
    const std::string image = c.vga ? "Interfaces/LargeButtons_VGA.png" : "Interfaces/LargeButtons.png";
    std::string bytes = ReadFile(image);
    // More than 100 bytes means resize(90) really cuts the image short.
    ASSERT_GT(bytes.size(), 100u);
    c.spoil(bytes);
    WriteFile(image, bytes);
    // The screen flag picks which LargeButtons file FindSkinProblem checks, as the expected
    // message names show.
    g_VgaScreen = c.vga ? TRUE : FALSE;
    EXPECT_EQ(WideToUtf8(FindSkinProblem(L"default.inf").str()), c.problem);
  }
}

// US output groups with the cedilla sign and keeps "." as the point. European output swaps the
// two, so "1234.5" becomes "1.234" cedilla "5". Text that is already grouped, hex letters and
// exponents come out unchanged.
TEST(DigitGrouping, BothConventions) {
  const wchar_t cedilla = 0x00B8;
  struct Case {
    const char* what;
    const wchar_t* output;
    std::wstring in;
    std::wstring out;
  } cases[] = {
      {"US", L"United States", L"1234567.5", std::wstring(L"1") + cedilla + L"234" + cedilla + L"567.5"},
      {"US negative", L"United States", L"-123456", std::wstring(L"-123") + cedilla + L"456"},
      {"US short", L"United States", L"999", L"999"},
      {"hex letters", L"United States", L"FF", L"FF"},
      {"exponent", L"United States", L"1.5e+20", L"1.5e+20"},
      {"US regroup", L"United States", std::wstring(L"12") + cedilla + L"345" + cedilla + L"678.25",
       std::wstring(L"12") + cedilla + L"345" + cedilla + L"678.25"},
      {"European", L"European", L"1234.5", std::wstring(L"1.234") + cedilla + L"5"},
      {"European regroup", L"European", std::wstring(L"1.234") + cedilla + L"5", std::wstring(L"1.234") + cedilla + L"5"},
      {"European regroup integer", L"European", L"1.234.567", L"1.234.567"},
  };
  // The separators are chosen from g_OutputMode itself, so it is restored after the loop.
  CString saved = g_OutputMode;
  for (const auto& c : cases) {
    g_OutputMode = c.output;
    bool european = g_OutputMode == L"European";
    CString text(c.in.c_str());
    ApplyDigitGrouping(text, european ? cedilla : L'.', european ? L'.' : cedilla);
    EXPECT_EQ(text.str(), c.out) << c.what;
  }
  g_OutputMode = saved;
}

TEST(PhoneKeyMaps, DateTimeAndBiorhythmPages) {
  EXPECT_EQ(MapDateWndKey(0x1B), 28);
  EXPECT_EQ(MapTimeWndKey(0x1B), 26);
  EXPECT_EQ(MapDateWndKey(0x10035), 261);  // only the low 16 bits count
  EXPECT_EQ(MapTimeWndKey(0x77), 1);
  EXPECT_EQ(MapDateWndKey(0x78), 3);
  EXPECT_EQ(MapTimeWndKey(0x41), 0);
  // MapBiorythmKeyIndex answers through its pointer. Starting from 0 shows that 5 was written by
  // the call.
  int index = 0;
  MapBiorythmKeyIndex(0x78, &index);
  EXPECT_EQ(index, 5);
  EXPECT_EQ(MapBiorythmKey(0x30), 3);
}

}  // namespace
