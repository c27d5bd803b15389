#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/settings.h"
#include "platform/core/clock.h"
#include "platform/core/utf.h"
#include "program_folder_fixture.h"

namespace {

const int kInitialKeyActions[KEY_ACTION_COUNT] = {3, 11, 2, 10, 7, 1, 0, 8, 4, 5, 6, 9};

// Every setting at one moment, to compare whole and to print readably when they differ.
struct AllSettings {
  int transparency, transparencyLevel, holdEntersShift, holdDelay, fixDigits, scrollCategories, sound, tooltip;
  std::array<int, CATEGORY_COUNT> categoryEnabled;
  std::array<int, CATEGORY_COUNT> categoryOrder;
  std::wstring soundFile, skinFile;
  int lastPage, birthYear, birthMonth, birthDay;
  std::wstring inputMode, outputMode;
  int holdActions;
  std::array<int, KEY_ACTION_COUNT> keyActions;

  static AllSettings Now() {
    AllSettings now{};
    now.transparency = g_EnableTransparency;
    now.transparencyLevel = g_TransparencyLevel;
    now.holdEntersShift = g_HoldEntersShift;
    now.holdDelay = g_HoldDelay;
    now.fixDigits = g_FixDigits;
    now.scrollCategories = g_ScrollCategories;
    now.sound = g_EnableSound;
    now.tooltip = g_EnableTooltip;
    std::copy(std::begin(g_CategoryEnabled), std::end(g_CategoryEnabled), now.categoryEnabled.begin());
    std::copy(std::begin(g_CategoryOrder), std::end(g_CategoryOrder), now.categoryOrder.begin());
    now.soundFile = g_SoundFile.str();
    now.skinFile = g_SkinFile.str();
    now.lastPage = g_LastPage;
    now.birthYear = g_BirthDate.GetYear();
    now.birthMonth = g_BirthDate.GetMonth();
    now.birthDay = g_BirthDate.GetDay();
    now.inputMode = g_InputMode.str();
    now.outputMode = g_OutputMode.str();
    now.holdActions = g_HoldActionsEnabled;
    std::copy(std::begin(g_KeyActions), std::end(g_KeyActions), now.keyActions.begin());
    return now;
  }
  bool operator==(const AllSettings&) const = default;
};

void PrintTo(const AllSettings& s, std::ostream* out) {
  auto list = [](const auto& values) {
    std::string text;
    for (int v : values) text += std::to_string(v) + " ";
    return text;
  };
  *out << "transparency " << s.transparency << " level " << s.transparencyLevel << ", hold shift " << s.holdEntersShift
       << " delay " << s.holdDelay << ", FIX " << s.fixDigits << ", scroll " << s.scrollCategories << ", sound "
       << s.sound << ", tooltip " << s.tooltip << ", categories " << list(s.categoryEnabled) << "/ "
       << list(s.categoryOrder) << ", sound file \"" << WideToUtf8(s.soundFile) << "\", skin \""
       << WideToUtf8(s.skinFile) << "\", last page " << s.lastPage << ", born " << s.birthYear << "-" << s.birthMonth
       << "-" << s.birthDay << ", " << WideToUtf8(s.inputMode) << ", " << WideToUtf8(s.outputMode) << ", hold actions "
       << s.holdActions << ": " << list(s.keyActions);
}

// Fixes the local date and time for as long as it lives.
class TodayIs {
 public:
  explicit TodayIs(const SYSTEMTIME& when) {
    fixed_ = when;
    ClockHooks hooks;
    hooks.localTime = [](SYSTEMTIME* out) { *out = fixed_; };
    SetClockHooks(hooks);
  }
  ~TodayIs() { SetClockHooks({}); }
  TodayIs(const TodayIs&) = delete;
  TodayIs& operator=(const TodayIs&) = delete;

 private:
  static inline SYSTEMTIME fixed_{};
};

// Names of files a user's folders may hold, as the Sounds and Skins pages list them (the file
// name cut before its last full stop); the pages store the chosen one with its extension again.
const std::vector<std::wstring>& ListedFileNames() {
  static const std::vector<std::wstring> names = [] {
    // 200 characters: words with a colon, spaces and accents, then more of the same.
    std::wstring longName = L"Pluie d'\u00E9t\u00E9: ";
    while (longName.size() < 200) longName += L"tr\u00E8s longue ";
    longName.resize(200);
    return std::vector<std::wstring>{
        L"Rain: soft",
        L"Nuit \u00E9toil\u00E9e",
        longName,
        L"\U0001F327 Storm",              // beyond the 16-bit characters: two UTF-16 units
        L" spaced  out ",
        L"a.b.c",
        L".wav",                          // the file ".wav" is listed whole
        L"What? *Now* <x|y> \"q\" #1 %20",
        L"12:30",
        L"Default",
        L"Sound 01",
    };
  }();
  return names;
}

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
  // Loads the file and expects the settings `written` back, without a word and without setting the
  // file aside.
  void ExpectLoadGives(const AllSettings& written) {
    ::testing::internal::CaptureStderr();
    CPreferencesEngine().Load();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(AllSettings::Now(), written);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "preferences.dat.bad"));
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

// What the program writes reads back: every value that a page of the preferences dialog can
// give its setting (and the settings the program keeps itself: the last mode, the date of birth),
// written and read back equal, without a word on standard error and without setting the file
// aside.
TEST_F(Settings, EveryValueThePreferencePagesCanProduceReadsBack) {
  struct Case {
    std::string shows;
    std::function<void()> set;
  };
  std::vector<Case> cases;
  // General: each position of the transparency slider, each FIX digit count, the hold delay from
  // one end of its slider to the other, the switches on and off.
  for (int i = 0; i <= 50; ++i) {
    cases.push_back({"General: transparency " + std::to_string(i) + ", hold delay " + std::to_string(200 + 8 * i) +
                         ", FIX " + std::to_string(i % 11),
                     [i] {
                       g_TransparencyLevel = i;
                       g_HoldDelay = 200 + 8 * i;
                       g_FixDigits = static_cast<BYTE>(i % 11);
                       g_EnableTransparency = i & 1;
                       g_HoldEntersShift = (i >> 1) & 1;
                       g_EnableTooltip = (i >> 2) & 1;
                     }});
  }
  // Categories: every exchange of two rows, the reversed order, each check mark off.
  for (int a = 0; a < CATEGORY_COUNT; ++a) {
    for (int b = a + 1; b < CATEGORY_COUNT; ++b) {
      cases.push_back({"Categories: rows " + std::to_string(a) + " and " + std::to_string(b) + " exchanged", [a, b] {
                         std::swap(g_CategoryOrder[a], g_CategoryOrder[b]);
                         g_CategoryEnabled[a] = 0;
                         g_ScrollCategories = b & 1;
                       }});
    }
  }
  cases.push_back({"Categories: the order reversed", [] { std::reverse(g_CategoryOrder, g_CategoryOrder + CATEGORY_COUNT); }});
  // Sounds and Skins: the names of whatever files the folders hold.
  for (const std::wstring& name : ListedFileNames()) {
    cases.push_back({"Sounds and Skins: " + WideToUtf8(name), [name] {
                       g_SoundFile = CString((name + L".wav").c_str());
                       g_SkinFile = CString((name + L".inf").c_str());
                       g_EnableSound = 0;
                     }});
  }
  // Modes: each input and output mode.
  for (const wchar_t* input : {L"String-Standard", L"Basic-Standard", L"Basic-RPN"}) {
    for (const wchar_t* output : {L"United States", L"European"}) {
      cases.push_back({"Modes: " + WideToUtf8(input) + ", " + WideToUtf8(output), [input, output] {
                         g_InputMode = input;
                         g_OutputMode = output;
                       }});
    }
  }
  // Buttons: every action on every key, the hold actions on and off.
  for (int turn = 0; turn < KEY_ACTION_COUNT; ++turn) {
    cases.push_back({"Buttons: every key's action moved on by " + std::to_string(turn), [turn] {
                       for (int key = 0; key < KEY_ACTION_COUNT; ++key) g_KeyActions[key] = (key + turn) % KEY_ACTION_COUNT;
                       g_HoldActionsEnabled = turn & 1;
                     }});
  }
  // Kept by the program itself: each last mode, dates of birth the date fields can give.
  for (int mode = 0; mode <= 14; ++mode)
    cases.push_back({"last mode " + std::to_string(mode), [mode] { g_LastPage = static_cast<BYTE>(mode); }});
  for (const CMyDate& born : {CMyDate(1, 1, 1, 0, 0, 0), CMyDate(9999, 12, 31, 0, 0, 0), CMyDate(2000, 2, 29, 0, 0, 0)})
    cases.push_back({"born " + std::to_string(born.GetYear()) + "-" + std::to_string(born.GetMonth()),
                     [born] { g_BirthDate = born; }});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    ResetToInitialValues();
    c.set();
    const AllSettings written = AllSettings::Now();
    CPreferencesEngine().Save();
    CPreferencesEngine::SetInitialValues();
    ExpectLoadGives(written);
  }
}

// A stored value outside what its setting allows costs that setting alone: it takes its default,
// a line on standard error names it, every other setting keeps what the file holds, and the file
// stays where it is (the next Save writes the mended values over it).
TEST_F(Settings, AValueOutOfItsRangeGivesThatSettingItsDefaultAndKeepsTheOthers) {
  struct Case {
    const char* shows;
    std::function<void()> spoil;
    std::function<void()> mend;  // what the setting reads back as: its default
    const char* said;            // what the line on standard error gives as the reason
  };
  const Case cases[] = {
      {"a transparency level above 50", [] { g_TransparencyLevel = 99; }, [] { g_TransparencyLevel = 8; },
       "transparency level"},
      {"a hold delay above 600", [] { g_HoldDelay = 5000; }, [] { g_HoldDelay = 200; }, "hold delay"},
      {"fixed digits above 10", [] { g_FixDigits = 11; }, [] { g_FixDigits = 4; }, "FIX digits"},
      {"a category order that is not the nine categories", [] { g_CategoryOrder[0] = 3; },
       [] {
         const BYTE order[CATEGORY_COUNT] = {0, 1, 2, 6, 7, 8, 9, 10, 14};
         std::copy(order, order + CATEGORY_COUNT, g_CategoryOrder);
       },
       "category order"},
      {"a last mode above 14", [] { g_LastPage = 15; }, [] { g_LastPage = 0; }, "last mode"},
      {"a year of birth past 9999", [] { g_BirthDate = CMyDate(50462976, 5, 6, 0, 0, 0); },
       [] { g_BirthDate = CMyDate(); }, "year of birth"},
      {"a year of birth 0", [] { g_BirthDate = CMyDate(0, 5, 6, 0, 0, 0); }, [] { g_BirthDate = CMyDate(); },
       "year of birth"},
      {"a key action above 11 and a negative one: those two keys only",
       [] {
         g_KeyActions[0] = 12;
         g_KeyActions[5] = -1;
       },
       [] {
         g_KeyActions[0] = 3;
         g_KeyActions[5] = 1;
       },
       "key action"},
      {"a skin name with a control character", [] { g_SkinFile = L"Nig\x01ht.inf"; }, [] { g_SkinFile = L"default.inf"; },
       "skin"},
      {"a skin name with a line break", [] { g_SkinFile = L"Night\n.inf"; }, [] { g_SkinFile = L"default.inf"; }, "skin"},
      {"a skin name with a control character of the upper half", [] { g_SkinFile = L"Night\x85.inf"; },
       [] { g_SkinFile = L"default.inf"; }, "skin"},
      {"a skin name with a folder in it", [] { g_SkinFile = L"../Night.inf"; }, [] { g_SkinFile = L"default.inf"; },
       "skin"},
      {"a skin name with a backslash folder in it", [] { g_SkinFile = L"..\\Night.inf"; },
       [] { g_SkinFile = L"default.inf"; }, "skin"},
      {"a skin name that is the folder above", [] { g_SkinFile = L".."; }, [] { g_SkinFile = L"default.inf"; }, "skin"},
      {"a skin name that is the folder itself", [] { g_SkinFile = L"."; }, [] { g_SkinFile = L"default.inf"; }, "skin"},
      {"an empty skin name", [] { g_SkinFile = L""; }, [] { g_SkinFile = L"default.inf"; }, "skin"},
      {"a skin name with half a character", [] { g_SkinFile = CString(std::wstring(1, wchar_t(0xD800)).c_str()); },
       [] { g_SkinFile = L"default.inf"; }, "skin"},
      {"a sound in another folder", [] { g_SoundFile = L"/etc/Rain.wav"; }, [] { g_SoundFile = L"Sound 01.wav"; },
       "sound"},
      {"an empty sound name", [] { g_SoundFile = L""; }, [] { g_SoundFile = L"Sound 01.wav"; }, "sound"},
      {"a sound name with a delete character", [] { g_SoundFile = L"Rain\x7F.wav"; }, [] { g_SoundFile = L"Sound 01.wav"; },
       "sound"},
      {"an input mode that is none of the three", [] { g_InputMode = L"Xtring-Standard"; },
       [] { g_InputMode = L"String-Standard"; }, "input mode"},
      {"an output mode that is none of the two", [] { g_OutputMode = L""; }, [] { g_OutputMode = L"United States"; },
       "output mode"},
  };
  // A date of birth that takes its default is today: a day of the test's choosing.
  const TodayIs today({2024, 3, 5, 15, 10, 20, 30, 0});
  // The settings around the spoilt one: none of them at its default.
  auto setTheOthers = [] {
    g_EnableTransparency = 0;
    g_TransparencyLevel = 33;
    g_HoldDelay = 250;
    g_FixDigits = 7;
    std::reverse(g_CategoryOrder, g_CategoryOrder + CATEGORY_COUNT);
    g_CategoryEnabled[4] = 0;
    g_SoundFile = L"Rain: soft.wav";
    g_SkinFile = L"Night: blue.inf";
    g_LastPage = 9;
    g_BirthDate = CMyDate(1975, 6, 30, 0, 0, 0);
    g_InputMode = L"Basic-RPN";
    g_OutputMode = L"European";
    g_HoldActionsEnabled = 0;
    for (int key = 0; key < KEY_ACTION_COUNT; ++key) g_KeyActions[key] = 11 - key;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    ResetToInitialValues();
    setTheOthers();
    c.mend();
    AllSettings expected = AllSettings::Now();
    ResetToInitialValues();
    setTheOthers();
    c.spoil();
    CPreferencesEngine().Save();
    const std::string bytes = ReadFile("preferences.dat");
    CPreferencesEngine::SetInitialValues();
    ::testing::internal::CaptureStderr();
    CPreferencesEngine().Load();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(AllSettings::Now(), expected);
    EXPECT_NE(said.find("preferences.dat"), std::string::npos) << said;
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(ReadFile("preferences.dat"), bytes) << "the file stays as it is";
    EXPECT_FALSE(std::filesystem::exists(folder_ / "preferences.dat.bad"));
  }
}

// Only a file the program cannot read as it writes one is set aside whole: cut short anywhere, or
// a string whose length marker is damaged. Every setting then takes its value after a bad file,
// the hold delay that read before the damage.
TEST_F(Settings, AFileCutShortOrDamagedIsSetAsideWhole) {
  struct Case {
    const char* shows;
    std::function<void(std::string&)> spoil;
    int holdDelay;  // after the load: the file's 450 when the damage comes after it, else the 300 before
  };
  const Case cases[] = {
      {"an empty file", [](std::string& b) { b.clear(); }, 300},
      {"cut inside the hold delay", [](std::string& b) { b.resize(14); }, 300},
      {"cut inside the sound's name", [](std::string& b) { b.resize(90); }, 450},
      {"cut inside the last key action", [](std::string& b) { b.pop_back(); }, 450},
      {"a sound name whose marker is damaged", [](std::string& b) { b[76] = '\x01'; }, 450},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    ResetToInitialValues();
    g_HoldDelay = 450;
    g_TransparencyLevel = 33;
    g_SoundFile = L"Rain: soft.wav";
    std::string bytes = Saved();
    c.spoil(bytes);
    WriteFile("preferences.dat", bytes);
    ResetToInitialValues();
    g_HoldDelay = 300;
    ::testing::internal::CaptureStderr();
    CPreferencesEngine().Load();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(g_HoldDelay, c.holdDelay);
    EXPECT_EQ(g_TransparencyLevel, 8);
    EXPECT_EQ(g_SoundFile, L"Sound 01.wav");
    EXPECT_TRUE(std::all_of(g_KeyActions, g_KeyActions + KEY_ACTION_COUNT, [](int a) { return a == 0; }));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "preferences.dat"));
    EXPECT_EQ(ReadFile("preferences.dat.bad"), bytes);
    EXPECT_NE(said.find("preferences.dat cannot be used (it is cut short or damaged); it was kept as preferences.dat.bad"),
              std::string::npos)
        << said;
    std::filesystem::remove(folder_ / "preferences.dat.bad");
  }
}

TEST_F(Settings, UnusableFilesAreKeptSideBySideAndNeverWrittenOver) {
  // The bytes 0 to 199: read as settings, the file ends inside the skin's name.
  const std::string hostile = [] {
    std::string bytes;
    for (int i = 0; i < 200; ++i) bytes += static_cast<char>(i & 0xFF);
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

// A file that reads whole is used as far as it goes, whatever follows its last field.
TEST_F(Settings, BytesAfterTheLastFieldAreNotRead) {
  g_TransparencyLevel = 33;
  g_SoundFile = L"Rain: soft.wav";
  g_KeyActions[11] = 0;
  const AllSettings written = AllSettings::Now();
  WriteFile("preferences.dat", Saved() + std::string("\0\xFF\xFE\xFFmore", 8));
  ResetToInitialValues();
  ExpectLoadGives(written);
}

// Foreign bytes that happen to read whole as settings leave every setting in its range.
TEST_F(Settings, ForeignBytesThatReadWholeLeaveEverySettingInItsRange) {
  std::string foreign;
  for (int i = 0; i < 2048; ++i) foreign += static_cast<char>(i & 0xFF);
  WriteFile("preferences.dat", foreign);
  ::testing::internal::CaptureStderr();
  CPreferencesEngine().Load();
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("in preferences.dat the transparency level is not 0 to 50"), std::string::npos) << said;
  EXPECT_TRUE(g_TransparencyLevel >= 0 && g_TransparencyLevel <= 50);
  EXPECT_TRUE(g_HoldDelay >= 200 && g_HoldDelay <= 600);
  EXPECT_LE(g_FixDigits, 10);
  BYTE order[CATEGORY_COUNT];
  std::copy(g_CategoryOrder, g_CategoryOrder + CATEGORY_COUNT, order);
  std::sort(order, order + CATEGORY_COUNT);
  EXPECT_EQ(std::vector<BYTE>(order, order + CATEGORY_COUNT), (std::vector<BYTE>{0, 1, 2, 6, 7, 8, 9, 10, 14}));
  EXPECT_EQ(g_SoundFile, L"Sound 01.wav");
  EXPECT_EQ(g_SkinFile, L"default.inf");
  EXPECT_LE(g_LastPage, 14);
  EXPECT_TRUE(g_BirthDate.GetYear() >= 1 && g_BirthDate.GetYear() <= 9999);
  EXPECT_TRUE(g_InputMode == L"String-Standard" || g_InputMode == L"Basic-Standard" || g_InputMode == L"Basic-RPN");
  EXPECT_TRUE(g_OutputMode == L"United States" || g_OutputMode == L"European");
  EXPECT_TRUE(std::all_of(g_KeyActions, g_KeyActions + KEY_ACTION_COUNT, [](int a) { return a >= 0 && a <= 11; }));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "preferences.dat.bad"));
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
