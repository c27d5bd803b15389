#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "common/settings.h"
#include "program_folder_fixture.h"

namespace {

const int kInitialKeyActions[KEY_ACTION_COUNT] = {3, 11, 2, 10, 7, 1, 0, 8, 4, 5, 6, 9};

class Settings : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    ResetToInitialValues();
  }
  void TearDown() override {
    ResetToInitialValues();
    ProgramFolderTest::TearDown();
  }
  static void ResetToInitialValues() {
    g_EnableTransparency = 1;
    g_TransparencyLevel = 8;
    g_HoldEntersShift = 1;
    g_HoldDelay = 200;
    g_FixDigits = 4;
    g_ScrollCategories = g_EnableSound = g_EnableTooltip = 1;
    std::fill(std::begin(g_CategoryEnabled), std::end(g_CategoryEnabled), 1);
    const BYTE order[CATEGORY_COUNT] = {0, 1, 2, 6, 7, 8, 9, 10, 14};
    std::copy(order, order + CATEGORY_COUNT, g_CategoryOrder);
    g_SoundFile = L"Sound 01.wav";
    g_SkinFile = L"default.inf";
    g_LastPage = 0;
    g_BirthDate = CMyDate(1980, 1, 1, 0, 0, 0);
    g_InputMode = L"String-Standard";
    g_OutputMode = L"United States";
    g_HoldActionsEnabled = 1;
    std::copy(kInitialKeyActions, kInitialKeyActions + KEY_ACTION_COUNT, g_KeyActions);
  }
  std::string Saved() {
    CPreferencesEngine().Save();
    return ReadFile("preferences.dat");
  }
};

TEST_F(Settings, InitialValuesWriteTheKnown254Bytes) {
  std::string bytes = Saved();
  ASSERT_EQ(bytes.size(), 254u);
  EXPECT_EQ(bytes.substr(0, 17), std::string("\x01\0\0\0\x08\0\0\0\x01\0\0\0\xC8\0\0\0\x04", 17));
  EXPECT_EQ(bytes.substr(74, 6), std::string("\xFF\xFE\xFF\x0CS\0", 6));
  EXPECT_EQ(bytes.substr(102, 4), std::string("\xFF\xFE\xFF\x0B", 4));  // "default.inf"
  EXPECT_EQ(bytes[128], '\0');                                          // last page
  EXPECT_EQ(bytes.substr(129, 4), std::string("\xBC\x07\0\0", 4));      // 1980
  EXPECT_EQ(bytes.substr(141, 4), std::string("\xFF\xFE\xFF\x0F", 4));  // "String-Standard"
  EXPECT_EQ(bytes.substr(175, 4), std::string("\xFF\xFE\xFF\x0D", 4));  // "United States"
  EXPECT_EQ(bytes[205], '\x01');
  EXPECT_EQ(bytes.substr(206, 4), std::string("\x03\0\0\0", 4));
}

TEST_F(Settings, RoundTripAndMissingFile) {
  CPreferencesEngine().Load();  // no file: nothing changes
  EXPECT_TRUE(std::equal(g_KeyActions, g_KeyActions + KEY_ACTION_COUNT, kInitialKeyActions));
  g_TransparencyLevel = 33;
  g_HoldDelay = 450;
  g_SkinFile = L"Night.inf";
  g_InputMode = L"Basic-RPN";
  g_OutputMode = L"European";
  g_LastPage = 14;
  g_BirthDate = CMyDate(1975, 6, 30, 13, 14, 15);
  g_KeyActions[11] = 0;
  std::string first = Saved();
  ResetToInitialValues();
  CPreferencesEngine().Load();
  EXPECT_EQ(g_TransparencyLevel, 33);
  EXPECT_EQ(g_HoldDelay, 450);
  EXPECT_EQ(g_SkinFile, L"Night.inf");
  EXPECT_EQ(g_InputMode, L"Basic-RPN");
  EXPECT_EQ(g_OutputMode, L"European");
  EXPECT_EQ(g_LastPage, 14);
  EXPECT_EQ(g_BirthDate, CMyDate(1975, 6, 30, 0, 0, 0));  // the time is not stored
  EXPECT_EQ(g_KeyActions[11], 0);
  EXPECT_EQ(Saved(), first);
}

TEST_F(Settings, ACutFileGivesTheFallbackValuesButKeepsTheHoldDelay) {
  g_HoldDelay = 321;
  g_SoundFile = L"Other.wav";
  std::string full = Saved();
  WriteFile("preferences.dat", full.substr(0, 110));  // ends inside the skin file's name
  ResetToInitialValues();
  g_TransparencyLevel = 40;
  CPreferencesEngine().Load();
  EXPECT_EQ(g_HoldDelay, 321);
  EXPECT_EQ(g_TransparencyLevel, 8);
  EXPECT_EQ(g_SoundFile, L"Sound 01.wav");
  EXPECT_TRUE(std::all_of(g_KeyActions, g_KeyActions + KEY_ACTION_COUNT, [](int a) { return a == 0; }));
}

TEST_F(Settings, ADateAndASwitchAreMendedAndTheFileIsKept) {
  std::string bytes = Saved();
  auto putInt = [&](size_t at, int v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  putInt(0, 7);       // a switch holding 7 is on
  putInt(129, 2007);  // 30 February 2007 ...
  putInt(133, 2);
  putInt(137, 30);
  bytes[205] = 5;     // hold actions flag 5
  WriteFile("preferences.dat", bytes);
  CPreferencesEngine().Load();
  EXPECT_EQ(g_EnableTransparency, 7);
  EXPECT_EQ(g_BirthDate, CMyDate(2007, 2, 1, 0, 0, 0));
  EXPECT_EQ(g_HoldActionsEnabled, 1);
  EXPECT_TRUE(std::equal(g_KeyActions, g_KeyActions + KEY_ACTION_COUNT, kInitialKeyActions));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "preferences.dat.bad"));
}

// A file holding a value no setting allows is not used at all: every setting takes its value
// after a bad file, and the file is kept beside under another name, where no Save reaches it.
TEST_F(Settings, AFileWithAValueOutOfItsRangeIsUnusableAndKeptAside) {
  struct Case {
    const char* shows;
    std::function<void(std::string&)> spoil;
    const char* said;  // what the line on standard error gives as the reason
  };
  auto putInt = [](std::string& bytes, size_t at, int v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  // The skin's name is 11 characters at 106 ("default.inf").
  auto skinCharacter = [](std::string& bytes, int index, wchar_t c) {
    bytes[106 + 2 * index] = static_cast<char>(c & 0xFF);
    bytes[107 + 2 * index] = static_cast<char>(c >> 8);
  };
  const Case cases[] = {
      {"a transparency level above 50", [&](std::string& b) { putInt(b, 4, 99); }, "transparency level"},
      {"a hold delay above 600", [&](std::string& b) { putInt(b, 12, 5000); }, "hold delay"},
      {"fixed digits above 10", [](std::string& b) { b[16] = 11; }, "FIX digits"},
      {"a category order that is not the nine categories", [](std::string& b) { b[65] = 3; }, "category order"},
      {"a last mode above 14", [](std::string& b) { b[128] = 15; }, "last mode"},
      {"a year of birth past 9999", [&](std::string& b) { putInt(b, 129, 50462976); }, "year of birth"},
      {"a key action above 11", [&](std::string& b) { putInt(b, 206, 12); }, "key action"},
      {"a negative key action", [&](std::string& b) { putInt(b, 210, -1); }, "key action"},
      {"a skin name with a control character", [&](std::string& b) { skinCharacter(b, 3, 0x0001); }, "skin"},
      {"a skin name with a folder in it", [&](std::string& b) { skinCharacter(b, 3, L'/'); }, "skin"},
      {"a skin name that is no skin file", [&](std::string& b) { skinCharacter(b, 10, L'x'); }, "skin"},
      {"a skin name with half a character", [&](std::string& b) { skinCharacter(b, 0, 0xD800); }, "skin"},
      {"a sound that is no sound file", [&](std::string& b) { b[78 + 2 * 11] = 'x'; }, "sound"},
      {"an input mode that is none of the three", [&](std::string& b) { b[145] = 'X'; }, "input mode"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    ResetToInitialValues();
    g_HoldDelay = 250;
    g_TransparencyLevel = 33;
    std::string bytes = Saved();
    c.spoil(bytes);
    WriteFile("preferences.dat", bytes);
    ResetToInitialValues();
    g_HoldDelay = 300;
    ::testing::internal::CaptureStderr();
    CPreferencesEngine().Load();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(g_TransparencyLevel, 8);
    EXPECT_EQ(g_HoldDelay, 300) << "nothing of the file is used";
    EXPECT_EQ(g_SkinFile, L"default.inf");
    EXPECT_EQ(g_SoundFile, L"Sound 01.wav");
    EXPECT_EQ(g_InputMode, L"String-Standard");
    EXPECT_TRUE(std::all_of(g_KeyActions, g_KeyActions + KEY_ACTION_COUNT, [](int a) { return a == 0; }));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "preferences.dat"));
    EXPECT_EQ(ReadFile("preferences.dat.bad"), bytes);
    EXPECT_NE(said.find("preferences.dat cannot be used"), std::string::npos) << said;
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    EXPECT_NE(said.find("kept as preferences.dat.bad"), std::string::npos) << said;
    std::filesystem::remove(folder_ / "preferences.dat.bad");
  }
}

TEST_F(Settings, UnusableFilesAreKeptSideBySideAndNeverWrittenOver) {
  const std::string hostile = [] {
    std::string bytes;
    for (int i = 0; i < 2048; ++i) bytes += static_cast<char>(i & 0xFF);
    return bytes;
  }();
  const std::string cut = Saved().substr(0, 110);
  WriteFile("preferences.dat", hostile);
  ::testing::internal::CaptureStderr();
  CPreferencesEngine().Load();
  WriteFile("preferences.dat", cut);
  CPreferencesEngine().Load();
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(ReadFile("preferences.dat.bad"), hostile);
  EXPECT_EQ(ReadFile("preferences.dat.bad2"), cut);
  EXPECT_NE(said.find("cut short or damaged"), std::string::npos) << said;
  // What the program saves next goes into a file of its own.
  CPreferencesEngine().Save();
  EXPECT_EQ(ReadFile("preferences.dat.bad"), hostile);
  EXPECT_EQ(ReadFile("preferences.dat").size(), 254u);
}

TEST_F(Settings, FileNamesCannotLeaveTheirFolder) {
  g_SkinFile = L"..\\..\\secret.inf";
  g_SoundFile = L"/etc/passwd";
  Saved();
  ResetToInitialValues();
  g_SkinFile = L"x";
  CPreferencesEngine().Load();
  EXPECT_EQ(g_SkinFile, L"default.inf");
  EXPECT_EQ(g_SoundFile, L"Sound 01.wav");
}

}  // namespace
