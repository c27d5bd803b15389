#include "common/settings.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cwchar>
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
// The longest stored file name taken.
constexpr int kMaxFileNameLength = 128;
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

// A stored file name is a plain name of a file of its kind inside its folder: printable
// characters, no folder separators, and the extension the program gives such files.
bool IsPlainFileName(const CString& name, const wchar_t* extension) {
  const int length = name.GetLength();
  const int extensionLength = static_cast<int>(std::wcslen(extension));
  if (length <= extensionLength || length > kMaxFileNameLength) return false;
  for (int i = 0; i < length; ++i) {
    const wchar_t c = name[i];
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    const bool notACharacter = (c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF;
    if (control || notACharacter || c == L'\\' || c == L'/' || c == L':') return false;
  }
  return name.Right(extensionLength).CompareNoCase(extension) == 0;
}

bool IsCategoryPermutation(const BYTE* order) {
  BYTE sorted[CATEGORY_COUNT];
  std::copy(order, order + CATEGORY_COUNT, sorted);
  std::sort(sorted, sorted + CATEGORY_COUNT);
  return std::equal(sorted, sorted + CATEGORY_COUNT, kInitialCategoryOrder);
}

// The first setting read from the file that lies outside what the settings allow, in words;
// empty when every one is in its range. Switches hold any number (nonzero is on); the date of
// birth's month and day were already mended by the date, its year must be one a date can show.
std::string FirstValueOutOfRange() {
  if (g_TransparencyLevel < 0 || g_TransparencyLevel > 50) return "the transparency level is not 0 to 50";
  if (g_HoldDelay < 200 || g_HoldDelay > 600) return "the hold delay is not 200 to 600 ms";
  if (g_FixDigits > 10) return "the FIX digits are not 0 to 10";
  if (!IsCategoryPermutation(g_CategoryOrder)) return "the category order is not the nine categories";
  if (!IsPlainFileName(g_SoundFile, L".wav")) return "the sound is not the name of a .wav file";
  if (!IsPlainFileName(g_SkinFile, L".inf")) return "the skin is not the name of a .inf file";
  if (g_LastPage > 14) return "the last mode is not 0 to 14";
  if (g_BirthDate.GetYear() < 1 || g_BirthDate.GetYear() > 9999) return "the year of birth is not 1 to 9999";
  if (!OneOf(g_InputMode, kInputModes, 3)) return "the input mode is not one of the three";
  if (!OneOf(g_OutputMode, kOutputModes, 2)) return "the output mode is not one of the two";
  for (int action : g_KeyActions)
    if (action < 0 || action > 11) return "a key action is not 0 to 11";
  return std::string();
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
  std::string why;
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
    why = FirstValueOutOfRange();
    // A file that reads whole but holds values no setting allows is not ours to trust in part:
    // none of it is used, the hold delay included.
    if (!why.empty()) g_HoldDelay = holdDelayBefore;
  } catch (CException* e) {
    e->Delete();
    file.Abort();
    why = "it is cut short or damaged";
    // The hold delay keeps what was read before the damage, when that is a delay at all.
    if (g_HoldDelay < 200 || g_HoldDelay > 600) g_HoldDelay = holdDelayBefore;
  }
  if (why.empty()) return;
  SetFallbackValues();
  KeepUnusableFile(path, why);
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
