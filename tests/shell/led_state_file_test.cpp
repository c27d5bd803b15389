// "led.dat": byte layout, round trip, and damaged files that must load as defaults.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "display_test_support.h"
#include "platform/files/paths.h"
#include "shell/display_text.h"
#include "shell/led_ctrl.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The archive encoding written out by hand: a marked UTF-16LE string (short form) and an int32.
void PutString(Bytes& out, const std::u16string& text) {
  out.insert(out.end(), {0xFF, 0xFE, 0xFF});
  out.push_back(static_cast<std::uint8_t>(text.size()));
  for (char16_t c : text) {
    out.push_back(static_cast<std::uint8_t>(c & 0xFF));
    out.push_back(static_cast<std::uint8_t>(c >> 8));
  }
}
// Writes the four bytes lowest first, so 258 becomes 02 01 00 00 and -1 becomes FF FF FF FF.
void PutInt(Bytes& out, std::int32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
}

// One saved line: its display text and its token map, where each map digit is the length of one
// token, so "2×sin(" has the map "114".
struct LineContent {
  int page, line;
  std::u16string text, map;
};
struct MemoryContent {
  int page, memory;
  std::u16string text;
};

// The mark after the format that this version writes: the memories are exact decimal values
// ("VMEM" little-endian). Files of older versions end before it.
constexpr std::int32_t kValueMemoriesMark = 0x4D454D56;

// Builds a whole state file the way SaveState lays it out: every page's lines in order as text and
// then map, then every page's memory texts, then the base and format codes and, unless told not
// to, the mark. A slot that no entry names is written as two empty strings, and when two entries
// name the same slot, the later one wins.
Bytes StateFile(const std::vector<LineContent>& lines, const std::vector<MemoryContent>& memories, std::int32_t base,
                std::int32_t format, bool valueMemories = true) {
  Bytes out;
  for (int p = 0; p < LED_PAGE_COUNT; ++p) {
    for (int l = 0; l < LED_LINE_COUNT; ++l) {
      std::u16string text, map;
      for (const LineContent& s : lines) {
        if (s.page == p && s.line == l) {
          text = s.text;
          map = s.map;
        }
      }
      PutString(out, text);
      PutString(out, map);
    }
  }
  for (int p = 0; p < LED_PAGE_COUNT; ++p) {
    for (int m = 0; m < LED_MEMORY_COUNT; ++m) {
      std::u16string text;
      for (const MemoryContent& s : memories) {
        if (s.page == p && s.memory == m) text = s.text;
      }
      PutString(out, text);
    }
  }
  PutInt(out, base);
  PutInt(out, format);
  if (valueMemories) PutInt(out, kValueMemoriesMark);
  return out;
}

class StateFileTest : public DisplayTest {
 protected:
  // Each test gets its own empty folder, so a file from one test never reaches the next.
  void SetUp() override {
    DisplayTest::SetUp();
    folder_ = MakeTempFolder();
    ASSERT_FALSE(folder_.empty());
  }
  // The program folder is reset before the folder is deleted, so no later display looks for
  // led.dat in a folder that is gone.
  void TearDown() override {
    SetProgramFolder(nullptr);
    std::filesystem::remove_all(folder_);
    DisplayTest::TearDown();
  }
  std::wstring PathOf(const char* name) const { return (folder_ / name).wstring(); }
  void Write(const char* name, const Bytes& bytes) const {
    std::ofstream out(folder_ / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // A missing file yields an empty vector, which compares unequal to any expected file.
  Bytes Read(const char* name) const {
    std::ifstream in(folder_ / name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // A memory counts as empty only when it holds no value at all; a stored zero would fail this
  // check.
  void ExpectAllEmpty(const RecordingDisplay& d) const {
    for (int p = 0; p < LED_PAGE_COUNT; ++p) {
      for (int l = 0; l < LED_LINE_COUNT; ++l) {
        EXPECT_TRUE(d.m_lines[p][l].text.IsEmpty()) << p << "/" << l;
        EXPECT_TRUE(d.m_lines[p][l].tokens.IsEmpty()) << p << "/" << l;
      }
      for (int m = 0; m < LED_MEMORY_COUNT; ++m) EXPECT_FALSE(d.m_arrMemory[p][m].has_value());
    }
  }

  std::filesystem::path folder_;
};

// Page 0 line 0 "2×sin(", page 11 line 4 "[ans]", memory M2 of page 2 1.5, HEX, SCI.
Bytes SampleFile(bool valueMemories = true) {
  return StateFile({{0, 0, u"2\u00D7sin(", u"114"}, {11, 4, u"[ans]", u"5"}}, {{2, 1, u"1.5"}}, BTN_HEX, BTN_SCI,
                   valueMemories);
}

TEST_F(StateFileTest, SavedStateHasTheDocumentedBytes) {
  display.InsertToken(0, L'1', L"2");
  display.InsertToken(1, L'1', L"\u00D7");
  display.InsertToken(2, L'4', L"sin(");
  display.m_nLine = 4;
  display.m_nPage = 11;
  display.InsertToken(0, L'5', L"[ans]");
  display.m_arrMemory[2][1] = COMPLEX_STRUCT{1.5, 0};
  display.m_nSavedBase = BTN_HEX;
  display.m_nFormat = BTN_SCI;
  // The result must match SampleFile byte for byte, including the mark after the format.
  display.SaveState(PathOf("led.dat").c_str());
  EXPECT_EQ(Read("led.dat"), SampleFile());
}

TEST_F(StateFileTest, LoadAndSaveGiveTheSameBytesBack) {
  Write("led.dat", SampleFile());
  display.LoadState(PathOf("led.dat").c_str());
  EXPECT_EQ(display.m_lines[0][0].text, L"2\u00D7sin(");
  EXPECT_EQ(display.m_lines[11][4].tokens, L"5");
  ASSERT_TRUE(display.m_arrMemory[2][1].has_value());
  EXPECT_EQ(display.m_arrMemory[2][1]->re, 1.5);
  EXPECT_EQ(display.m_nSavedBase, BTN_HEX);
  EXPECT_EQ(display.GetNumberFormat(), BTN_SCI);
  EXPECT_EQ(g_DisplayFormat, BTN_SCI);
  // Restored lines start with the cursor at the beginning and nothing measured.
  EXPECT_EQ(display.m_lines[0][0].cursor, 0);
  EXPECT_EQ(display.m_lines[0][0].firstVisible, 0);
  EXPECT_EQ(display.m_lines[0][0].lastVisible, -1);

  // Saving to a second name checks that a load followed by a save changes no byte.
  display.SaveState(PathOf("again.dat").c_str());
  EXPECT_EQ(Read("again.dat"), SampleFile());
}

TEST_F(StateFileTest, MissingFileKeepsDefaultsAndTheDisplayFormat) {
  // Unlike a short file, a missing one leaves the global display format as it was, so BTN_FIX
  // survives the load.
  g_DisplayFormat = BTN_FIX;
  display.LoadState(PathOf("absent.dat").c_str());
  ExpectAllEmpty(display);
  EXPECT_EQ(display.GetNumberFormat(), BTN_NORM);
  EXPECT_EQ(display.m_nSavedBase, BTN_DEC);
  EXPECT_EQ(g_DisplayFormat, BTN_FIX);
}

TEST_F(StateFileTest, ShortFilesLoadAsEmptyLinesAndNorm) {
  // This sample has no mark, so it ends right after the format code.
  const Bytes whole = SampleFile(false);
  // The cuts are: nothing at all, inside the first string's marker, inside the first string's
  // characters, somewhere in the middle, right after the base, and inside the format. Every one of
  // them drops all lines and memories.
  for (size_t cut : {size_t{0}, size_t{3}, size_t{15}, size_t{400}, whole.size() - 4, whole.size() - 1}) {
    Write("led.dat", Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut)));
    RecordingDisplay d;
    // BTN_FIX is set first, so the check for BTN_NORM proves that the load reset the format.
    d.m_nFormat = BTN_FIX;
    d.LoadState(PathOf("led.dat").c_str());
    SCOPED_TRACE(cut);
    ExpectAllEmpty(d);
    EXPECT_EQ(d.GetNumberFormat(), BTN_NORM);
    EXPECT_EQ(g_DisplayFormat, BTN_NORM);
  }
  // Cut inside the format: the base was read whole and is kept.
  Write("led.dat", Bytes(whole.begin(), whole.end() - 2));
  RecordingDisplay d;
  d.LoadState(PathOf("led.dat").c_str());
  EXPECT_EQ(d.m_nSavedBase, BTN_HEX);
}

TEST_F(StateFileTest, DamagedPartsTakeTheirDefaultsAndTheRestIsKept) {
  struct Case {
    const char* name;
    std::u16string text, map;
    std::int32_t base, format;
    bool lineKept;
    int savedBase, loadedFormat;
  } cases[] = {
      {"sound file", u"12", u"11", BTN_OCT, BTN_FIX, true, BTN_OCT, BTN_FIX},
      {"map shorter than the text", u"123", u"11", BTN_OCT, BTN_FIX, false, BTN_OCT, BTN_FIX},
      {"map longer than the text", u"1", u"19", BTN_OCT, BTN_FIX, false, BTN_OCT, BTN_FIX},
      {"zero-length token", u"12", u"02", BTN_OCT, BTN_FIX, false, BTN_OCT, BTN_FIX},
      {"letter in the map", u"12", u"a", BTN_OCT, BTN_FIX, false, BTN_OCT, BTN_FIX},
      {"map without text", u"", u"3", BTN_OCT, BTN_FIX, false, BTN_OCT, BTN_FIX},
      {"base code out of range", u"12", u"11", 149, BTN_FIX, true, BTN_DEC, BTN_FIX},
      {"negative base code", u"12", u"11", -1, BTN_FIX, true, BTN_DEC, BTN_FIX},
      {"format code out of range", u"12", u"11", BTN_OCT, 137, true, BTN_OCT, BTN_NORM},
  };
  for (const Case& c : cases) {
    Write("led.dat", StateFile({{3, 2, c.text, c.map}, {0, 0, u"7", u"1"}}, {{0, 0, u"9"}}, c.base, c.format));
    RecordingDisplay d;
    d.LoadState(PathOf("led.dat").c_str());
    SCOPED_TRACE(c.name);
    // An empty text gives an empty line even when the line is kept, as in "map without text".
    EXPECT_EQ(d.m_lines[3][2].text.IsEmpty(), !c.lineKept || c.text.empty());
    // Whether kept or cleared, the line must never be left with text and a map that disagree.
    EXPECT_TRUE(IsTokenMapConsistent(d.m_lines[3][2].text, d.m_lines[3][2].tokens));
    EXPECT_EQ(d.m_lines[0][0].text, L"7");  // the sound line next to it stays
    ASSERT_TRUE(d.m_arrMemory[0][0].has_value());
    EXPECT_EQ(d.m_arrMemory[0][0]->re, 9);
    // A bad base code falls back to BTN_DEC and a bad format code falls back to BTN_NORM; each
    // does so without disturbing the other.
    EXPECT_EQ(d.m_nSavedBase, c.savedBase);
    EXPECT_EQ(d.GetNumberFormat(), c.loadedFormat);
    EXPECT_EQ(g_DisplayFormat, c.loadedFormat);
  }
}

// A file that ends after the format, as older versions wrote it, or inside the mark, is whole: its
// lines are kept and its memories read as the texts a display showed.
TEST_F(StateFileTest, AFileWithoutTheMarkIsAnOlderVersionsWholeFile) {
  const Bytes marked = SampleFile();
  // A cut of 4 removes the mark exactly, and a cut of 1 leaves three of its bytes; both must load
  // like a file without a mark.
  for (size_t cut : {size_t{4}, size_t{1}}) {
    Write("led.dat", Bytes(marked.begin(), marked.end() - static_cast<std::ptrdiff_t>(cut)));
    RecordingDisplay d;
    d.LoadState(PathOf("led.dat").c_str());
    SCOPED_TRACE(cut);
    EXPECT_EQ(d.m_lines[0][0].text, L"2\u00D7sin(");
    EXPECT_EQ(d.GetNumberFormat(), BTN_SCI);
  }
}

// Older versions kept a memory as the text a display showed, and read it when R was pressed: a
// decimal number as it reads, the base page's digits in the base shown (the saved base, which
// that page starts with). They read so still, and are written back as values.
TEST_F(StateFileTest, MemoriesOfOlderVersionsReadAsTheyWereRecalled) {
  // Page 2 is used as the base page in these cases, and memory 3 holds the text under test.
  const struct {
    const char* name;
    int page;
    std::u16string text;
    int savedBase;
    bool valueMemories;
    COMPLEX_STRUCT value;
  } cases[] = {
      {"a decimal number", 0, u"1234.5", BTN_DEC, false, {1234.5, 0}},
      {"a European point", 0, u"1234\u00B85", BTN_DEC, false, {1234.5, 0}},
      {"a result's exponent", 0, u"1.4285714286exp-006", BTN_DEC, false, {1.4285714286e-6, 0}},
      {"a bracketed exponent", 0, u"1.5exp(-005)", BTN_DEC, false, {1.5e-5, 0}},
      {"a large exponent", 0, u"2.5exp020", BTN_DEC, false, {2.5e20, 0}},
      {"the converter's exponent", 0, u"1.5E-005", BTN_DEC, false, {1.5e-5, 0}},
      {"a negative result", 0, u"-0.25", BTN_DEC, false, {-0.25, 0}},
      {"the display's minus", 0, u"\u22120.25", BTN_DEC, false, {-0.25, 0}},
      {"a complex result", 0, u"3-2i", BTN_DEC, false, {3, -2}},
      {"a scientific complex result", 0, u"1.5000exp001 -2.0000exp-003i", BTN_DEC, false, {15, -0.002}},
      {"hexadecimal digits of the base page", 2, u"FF", BTN_HEX, false, {255, 0}},
      {"binary digits of the base page", 2, u"00000101", BTN_BIN, false, {5, 0}},
      {"and their digits as a decimal number", 2, u"10", BTN_HEX, false, {16, 0}},
      {"this version's value on the base page", 2, u"10", BTN_HEX, true, {10, 0}},
      {"a value with every digit", 0, u"0.3333333333333333", BTN_DEC, true, {1.0 / 3, 0}},
      {"a small value in powers of ten", 0, u"1.4285714285714286exp-6", BTN_DEC, true, {1.0 / 700000, 0}},
      {"a complex value", 0, u"-0.5+1.5exp-5i", BTN_DEC, true, {-0.5, 1.5e-5}},
  };
  for (const auto& c : cases) {
    // With the mark, the text is read as an exact decimal value; without it, it is read as the
    // older display text, so "10" on the HEX page gives 16 in one case and 10 in the other.
    Write("led.dat", StateFile({}, {{c.page, 3, c.text}}, c.savedBase, BTN_NORM, c.valueMemories));
    RecordingDisplay d;
    d.LoadState(PathOf("led.dat").c_str());
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(d.m_arrMemory[c.page][3].has_value());
    EXPECT_EQ(d.m_arrMemory[c.page][3]->re, c.value.re);
    EXPECT_EQ(d.m_arrMemory[c.page][3]->im, c.value.im);
  }
}

TEST_F(StateFileTest, ALineRestoredFromADamagedMapCanStillBeEdited) {
  // The map "9" claims nine characters for the three-character text "123", so the line is damaged
  // and loads empty.
  Write("led.dat", StateFile({{0, 0, u"123", u"9"}}, {}, BTN_DEC, BTN_NORM));
  display.LoadState(PathOf("led.dat").c_str());
  display.SetIndicatorFocus(TRUE);
  // Moving the cursor and deleting on the empty line must not fail, and the final code 10 then
  // types the "1" that is expected.
  Press({BTN_CURSOR_RIGHT, BTN_DELETE, BTN_DELETE, 10});
  EXPECT_EQ(Text(), L"1");
  EXPECT_EQ(Tokens(), L"1");
}

TEST_F(StateFileTest, TheDisplayWindowReadsAndWritesLedDatInTheProgramFolder) {
  // With the program folder set, the display window finds led.dat in the temp folder.
  SetProgramFolder(folder_.wstring().c_str());
  Write("led.dat", SampleFile());
  {
    // Building the control loads the file; leaving the braces destroys it, which writes the file
    // back before Read runs.
    CLEDCtrl led;
    EXPECT_EQ(led.m_lines[0][0].text, L"2\u00D7sin(");
    led.OnButton(BTN_CLEAR);  // page 0 line 0 emptied
    led.OnButton(10);
  }
  EXPECT_EQ(Read("led.dat"), StateFile({{0, 0, u"1", u"1"}, {11, 4, u"[ans]", u"5"}}, {{2, 1, u"1.5"}}, BTN_HEX,
                                       BTN_SCI));
}

}  // namespace
