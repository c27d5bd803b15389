#include "common/settings.h"

#include <algorithm>
#include <cstring>

#include "common/app_environment.h"
#include "platform/files/archive.h"
#include "platform/files/file.h"

namespace {

constexpr int kInitialTransparencyLevel = 8;
constexpr int kInitialHoldDelay = 200;
constexpr BYTE kInitialFixDigits = 4;
constexpr BYTE kInitialCategoryOrder[CATEGORY_COUNT] = {0, 1, 2, 6, 7, 8, 9, 10, 14};
constexpr int kInitialKeyActions[KEY_ACTION_COUNT] = {3, 11, 2, 10, 7, 1, 0, 8, 4, 5, 6, 9};
const wchar_t kInitialSoundFile[] = L"Sound 01.wav";
const wchar_t kInitialSkinFile[] = L"default.inf";
const wchar_t* const kInputModes[] = {L"String-Standard", L"Basic-Standard", L"Basic-RPN"};
const wchar_t* const kOutputModes[] = {L"United States", L"European"};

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

// A stored file name must stay a plain name inside its folder.
bool IsPlainFileName(const CString& name) {
  return !name.IsEmpty() && name.FindOneOf(L"\\/:") < 0 && name != L"." && name != L"..";
}

bool IsCategoryPermutation(const BYTE* order) {
  BYTE sorted[CATEGORY_COUNT];
  std::copy(order, order + CATEGORY_COUNT, sorted);
  std::sort(sorted, sorted + CATEGORY_COUNT);
  return std::equal(sorted, sorted + CATEGORY_COUNT, kInitialCategoryOrder);
}

// A value read from the file that no page could use takes its initial value.
void ReplaceOutOfRangeValues() {
  if (g_TransparencyLevel < 0 || g_TransparencyLevel > 50) g_TransparencyLevel = kInitialTransparencyLevel;
  if (g_HoldDelay < 200 || g_HoldDelay > 600) g_HoldDelay = kInitialHoldDelay;
  if (g_FixDigits > 10) g_FixDigits = kInitialFixDigits;
  if (!IsCategoryPermutation(g_CategoryOrder))
    std::copy(std::begin(kInitialCategoryOrder), std::end(kInitialCategoryOrder), g_CategoryOrder);
  if (!IsPlainFileName(g_SoundFile)) g_SoundFile = kInitialSoundFile;
  if (!IsPlainFileName(g_SkinFile)) g_SkinFile = kInitialSkinFile;
  if (g_LastPage > 14) g_LastPage = 0;
  if (!OneOf(g_InputMode, kInputModes, 3)) g_InputMode = kInputModes[0];
  if (!OneOf(g_OutputMode, kOutputModes, 2)) g_OutputMode = kOutputModes[0];
  for (int i = 0; i < KEY_ACTION_COUNT; ++i)
    if (g_KeyActions[i] < 0 || g_KeyActions[i] > 11) g_KeyActions[i] = kInitialKeyActions[i];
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
  CFile file;
  if (!file.Open(PreferencesPath(), CFile::modeRead)) return;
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
    SetFallbackValues();
  }
  ReplaceOutOfRangeValues();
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
