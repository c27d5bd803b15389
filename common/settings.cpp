#include "common/settings.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "common/app_environment.h"
#include "platform/files/archive.h"
#include "platform/files/file.h"
#include "platform/files/paths.h"

namespace {

constexpr int kInitialTransparencyLevel = 8;
constexpr int kInitialHoldDelay = 200;
constexpr BYTE kInitialFixDigits = 4;
constexpr BYTE kInitialCategoryOrder[CATEGORY_COUNT] = {0, 1, 2, 6, 7, 8, 9, 10, 14};
constexpr int kInitialKeyActions[KEY_ACTION_COUNT] = {3, 11, 2, 10, 7, 1, 0, 8, 4, 5, 6, 9};
const wchar_t kInitialSoundFile[] = L"Sound 01.wav";
const wchar_t* const kInitialSkinFile = DEFAULT_SKIN_FILE;
const wchar_t* const kInputModes[] = {L"String-Standard", L"Basic-Standard", L"Basic-RPN"};
const wchar_t* const kOutputModes[] = {L"United States", L"European"};
// The years a date of birth can hold: those the date fields give.
constexpr int kFirstBirthYear = 1;
constexpr int kLastBirthYear = 9999;
// Unusable settings files kept side by side before the last such name is used again.
constexpr int kMostKeptFiles = 99;

CString PreferencesPath() {
  CString folder;
  GetAppPath(folder);
  return folder + L"preferences.dat";
}

// Every value the fallback after a damaged file sets: all but g_HoldDelay.
void SetFallbackValues() {
  g_EnableTransparency = 1;
  g_HoldEntersShift = 1;
  g_TransparencyLevel = kInitialTransparencyLevel;
  g_FixDigits = kInitialFixDigits;
  g_ScrollCategories = 1;
  g_EnableSound = 1;
  g_EnableTooltip = 1;
  std::fill(std::begin(g_CategoryEnabled), std::end(g_CategoryEnabled), 1);
  std::copy(std::begin(kInitialCategoryOrder), std::end(kInitialCategoryOrder), g_CategoryOrder);
  g_SoundFile = kInitialSoundFile;
  g_SkinFile = kInitialSkinFile;
  g_LastPage = 0;
  g_BirthDate.SetToNow();
  g_InputMode = kInputModes[0];
  g_OutputMode = kOutputModes[0];
  g_HoldActionsEnabled = 1;
  std::fill(std::begin(g_KeyActions), std::end(g_KeyActions), 0);
}

bool OneOf(const CString& text, const wchar_t* const* choices, size_t count) {
  for (size_t i = 0; i < count; ++i)
    if (text == choices[i]) return true;
  return false;
}

// A stored sound or skin is the name of a file inside its folder, whatever else it holds (the
// preference pages list every file of the folder and store the chosen name as it stands): only
// what could lead out of the folder or is no name at all is refused - a folder separator, "." or
// "..", a control character, a code that is no character, an empty name.
bool IsFileNameInFolder(const CString& name) {
  if (name.IsEmpty() || name == L"." || name == L"..") return false;
  for (int i = 0; i < name.GetLength(); ++i) {
    const unsigned c = static_cast<unsigned>(name[i]);
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    const bool notACharacter = (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF;
    if (control || notACharacter || c == L'\\' || c == L'/') return false;
  }
  return true;
}

bool IsCategoryPermutation(const BYTE* order) {
  BYTE sorted[CATEGORY_COUNT];
  std::copy(order, order + CATEGORY_COUNT, sorted);
  std::sort(sorted, sorted + CATEGORY_COUNT);
  return std::equal(sorted, sorted + CATEGORY_COUNT, kInitialCategoryOrder);
}

bool IsKeyAction(int action) { return action >= 0 && action < KEY_ACTION_KIND_COUNT; }

// The range of each setting that has one, with what is said when a stored value lies outside it
// and the default that then replaces that value alone. Switches hold any number (nonzero is on);
// the date of birth's month and day were already mended by the date itself.
struct SettingRange {
  const char* outside;
  bool (*holds)();
  void (*useDefault)();
};
const SettingRange kSettingRanges[] = {
    {"the transparency level is not 0 to 50", [] { return g_TransparencyLevel >= 0 && g_TransparencyLevel <= 50; },
     [] { g_TransparencyLevel = kInitialTransparencyLevel; }},
    {"the hold delay is not 200 to 600 ms", [] { return g_HoldDelay >= 200 && g_HoldDelay <= 600; },
     [] { g_HoldDelay = kInitialHoldDelay; }},
    {"the FIX digits are not 0 to 10", [] { return g_FixDigits <= 10; }, [] { g_FixDigits = kInitialFixDigits; }},
    {"the category order is not the nine categories", [] { return IsCategoryPermutation(g_CategoryOrder); },
     [] { std::copy(std::begin(kInitialCategoryOrder), std::end(kInitialCategoryOrder), g_CategoryOrder); }},
    {"the sound is not the name of a file", [] { return IsFileNameInFolder(g_SoundFile); },
     [] { g_SoundFile = kInitialSoundFile; }},
    {"the skin is not the name of a file", [] { return IsFileNameInFolder(g_SkinFile); },
     [] { g_SkinFile = kInitialSkinFile; }},
    {"the last mode is not 0 to 14", [] { return g_LastPage <= 14; }, [] { g_LastPage = 0; }},
    {"the year of birth is not 1 to 9999",
     [] { return g_BirthDate.GetYear() >= kFirstBirthYear && g_BirthDate.GetYear() <= kLastBirthYear; },
     [] { g_BirthDate.SetToNow(); }},
    {"the input mode is not one of the three", [] { return OneOf(g_InputMode, kInputModes, 3); },
     [] { g_InputMode = kInputModes[0]; }},
    {"the output mode is not one of the two", [] { return OneOf(g_OutputMode, kOutputModes, 2); },
     [] { g_OutputMode = kOutputModes[0]; }},
    {"a key action is not 0 to 11",
     [] { return std::all_of(std::begin(g_KeyActions), std::end(g_KeyActions), IsKeyAction); },
     [] {
       for (int i = 0; i < KEY_ACTION_COUNT; ++i)
         if (!IsKeyAction(g_KeyActions[i])) g_KeyActions[i] = kInitialKeyActions[i];
     }},
};

// Gives each setting read from the file that lies outside its range its default, keeping every
// other one, and says which on standard error.
void ReplaceValuesOutOfRange(const CString& path) {
  for (const SettingRange& range : kSettingRanges) {
    if (range.holds()) continue;
    range.useDefault();
    std::fprintf(stderr, "tallix: in %s %s; that setting takes its default, the others are kept\n",
                 std::filesystem::path(ToHostPath(path)).filename().string().c_str(), range.outside);
  }
}

// Moves a settings file the program cannot use out of the way, under a name of its own beside
// it, so that the next Save does not write over it unseen; says so on standard error.
void KeepUnusableFile(const CString& path, const std::string& why) {
  const std::filesystem::path file(ToHostPath(path));
  std::error_code error;
  std::filesystem::path kept;
  for (int n = 1; n <= kMostKeptFiles; ++n) {
    kept = file;
    kept += n == 1 ? std::string(".bad") : ".bad" + std::to_string(n);
    if (!std::filesystem::exists(kept, error)) break;
  }
  std::filesystem::rename(file, kept, error);
  if (error) {
    std::fprintf(stderr, "tallix: %s cannot be used (%s) and could not be kept aside (%s); the default settings are used\n",
                 file.filename().string().c_str(), why.c_str(), error.message().c_str());
    return;
  }
  std::fprintf(stderr, "tallix: %s cannot be used (%s); it was kept as %s and the default settings are used\n",
               file.filename().string().c_str(), why.c_str(), kept.filename().string().c_str());
}

}  // namespace

int g_EnableTransparency = 1;
int g_TransparencyLevel = kInitialTransparencyLevel;
int g_HoldEntersShift = 1;
int g_HoldDelay = kInitialHoldDelay;
BYTE g_FixDigits = kInitialFixDigits;
int g_ScrollCategories = 1;
int g_EnableSound = 1;
int g_EnableTooltip = 1;
int g_CategoryEnabled[CATEGORY_COUNT] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
BYTE g_CategoryOrder[CATEGORY_COUNT] = {0, 1, 2, 6, 7, 8, 9, 10, 14};
CString g_SoundFile(kInitialSoundFile);
CString g_SkinFile(kInitialSkinFile);
BYTE g_LastPage = 0;
CMyDate g_BirthDate;
CString g_InputMode(L"String-Standard");
CString g_OutputMode(L"United States");
BYTE g_HoldActionsEnabled = 1;
int g_KeyActions[KEY_ACTION_COUNT] = {3, 11, 2, 10, 7, 1, 0, 8, 4, 5, 6, 9};

void CPreferencesEngine::SetInitialValues() {
  SetFallbackValues();
  g_HoldDelay = kInitialHoldDelay;
  g_BirthDate = CMyDate();
  std::copy(std::begin(kInitialKeyActions), std::end(kInitialKeyActions), g_KeyActions);
}

void CPreferencesEngine::Load() {
  const CString path = PreferencesPath();
  CFile file;
  if (!file.Open(path, CFile::modeRead)) return;
  const int holdDelayBefore = g_HoldDelay;
  try {
    CArchive ar(&file, CArchive::load, 4096);
    ar >> g_EnableTransparency >> g_TransparencyLevel >> g_HoldEntersShift >> g_HoldDelay >> g_FixDigits >>
        g_ScrollCategories >> g_EnableSound >> g_EnableTooltip;
    for (int& enabled : g_CategoryEnabled) ar >> enabled;
    for (BYTE& mode : g_CategoryOrder) ar >> mode;
    ar >> g_SoundFile >> g_SkinFile >> g_LastPage;
    int year = 0, month = 0, day = 0;
    ar >> year >> month >> day;
    g_BirthDate = CMyDate(year, month, day, 0, 0, 0);
    ar >> g_InputMode >> g_OutputMode;
    BYTE holdActions = 0;
    ar >> holdActions;
    g_HoldActionsEnabled = holdActions ? 1 : 0;
    for (int& action : g_KeyActions) ar >> action;
    ar.Close();
    file.Close();
  } catch (CException* e) {
    e->Delete();
    file.Abort();
    // A file cut short or damaged is not ours to trust in part: none of it is used but the hold
    // delay read before the damage, when that is a delay at all.
    if (g_HoldDelay < 200 || g_HoldDelay > 600) g_HoldDelay = holdDelayBefore;
    SetFallbackValues();
    KeepUnusableFile(path, "it is cut short or damaged");
    return;
  }
  // A file that reads whole is used: a value outside its range costs that one setting only.
  ReplaceValuesOutOfRange(path);
}

void CPreferencesEngine::Save() {
  CFile file;
  if (!file.Open(PreferencesPath(), CFile::modeCreate | CFile::modeWrite)) return;
  try {
    CArchive ar(&file, CArchive::store, 4096);
    ar << g_EnableTransparency << g_TransparencyLevel << g_HoldEntersShift << g_HoldDelay << g_FixDigits
       << g_ScrollCategories << g_EnableSound << g_EnableTooltip;
    for (int enabled : g_CategoryEnabled) ar << enabled;
    for (BYTE mode : g_CategoryOrder) ar << mode;
    ar << g_SoundFile << g_SkinFile << g_LastPage;
    ar << g_BirthDate.GetYear() << g_BirthDate.GetMonth() << g_BirthDate.GetDay();
    ar << g_InputMode << g_OutputMode << static_cast<BYTE>(g_HoldActionsEnabled ? 1 : 0);
    for (int action : g_KeyActions) ar << action;
    ar.Close();
    file.Close();
  } catch (CException* e) {
    e->Delete();
    file.Abort();  // the old file stays as it was
  }
}
