// What the preferences dialog saves reads back: a sound and a skin chosen by the user among the
// files of the program folder, whatever their names hold, are there after the dialog is opened
// again and after the program starts again in the same folder, with every other setting. The
// whole program started headless, driven by keys and taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "common/settings.h"
#include "platform/controls/controls.h"
#include "platform/core/utf.h"
#include "platform/user/user.h"
#include "shell/main_frame.h"
#include "tests/platform/support/fail_on_stall.h"
#include "tests/support/program.h"

namespace {

using e2e::Program;
namespace fs = std::filesystem;

// A skin's name of 200 characters, with a colon, spaces and accents (207 bytes as a file name).
std::wstring LongSkinName() {
  std::wstring name = L"Nuit \u00E9toil\u00E9e: ";
  while (name.size() < 200) name += L"bleu profond ";
  name.resize(199);
  return name + L"\u00E0";
}

// The settings the user had before choosing, none of them the first start's.
void StoreOtherSettings() {
  g_TransparencyLevel = 33;
  g_FixDigits = 7;
  g_HoldEntersShift = 0;
  std::reverse(g_CategoryOrder, g_CategoryOrder + CATEGORY_COUNT);
  g_CategoryEnabled[2] = 0;
  g_OutputMode = L"European";
  for (int key = 0; key < KEY_ACTION_COUNT; ++key) g_KeyActions[key] = KEY_ACTION_COUNT - 1 - key;
  CPreferencesEngine().Save();
  CPreferencesEngine::SetInitialValues();
}

// The settings the program holds are the chosen sound and skin and the other settings stored.
void ExpectChosenAndOthersKept(const std::string& when) {
  EXPECT_EQ(WideToUtf8(g_SoundFile.str()), "Rain: soft.wav") << when;
  EXPECT_EQ(WideToUtf8(g_SkinFile.str()), WideToUtf8(LongSkinName()) + ".inf") << when;
  EXPECT_EQ(g_TransparencyLevel, 33) << when;
  EXPECT_EQ(g_FixDigits, 7) << when;
  EXPECT_EQ(g_HoldEntersShift, 0) << when;
  EXPECT_EQ(g_CategoryOrder[0], 14) << when;
  EXPECT_EQ(g_CategoryEnabled[2], 0) << when;
  EXPECT_EQ(WideToUtf8(g_OutputMode.str()), "European") << when;
  EXPECT_EQ(g_KeyActions[0], 11) << when;
  EXPECT_EQ(g_KeyActions[11], 0) << when;
}

// A tap on a row of the list box `id` of the preferences page shown: the row's middle on the
// screen, read when the tap is played.
headless::ScriptStep TapPreferencesListRow(int id, int row) {
  return e2e::TapAt([id, row](CMainFrame&) {
    HWND dialog = ::FindWindow(nullptr, L"Preferences");
    for (HWND page = dialog ? ::GetWindow(dialog, GW_CHILD) : nullptr; page; page = ::GetWindow(page, GW_HWNDNEXT)) {
      HWND list = ::IsWindowVisible(page) ? ::GetDlgItem(page, id) : nullptr;
      RECT rect{};
      if (!list || ::SendMessage(list, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&rect)) == LB_ERR) continue;
      POINT middle{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
      ::ClientToScreen(list, &middle);
      return middle;
    }
    return POINT{-1, -1};
  });
}

constexpr int kListId = 1015;  // the Sounds and the Skins page's list

TEST(PreferencesRoundTrip, ASoundAndASkinChosenByTheirNamesReadBackWithEveryOtherSetting) {
  for (const SIZE& shape : {SIZE{240, 320}, SIZE{640, 480}}) {
    const std::string where = std::to_string(shape.cx) + "x" + std::to_string(shape.cy);
    const std::string longSkin = WideToUtf8(LongSkinName()) + ".inf";
    Program tallix({.width = shape.cx, .height = shape.cy, .prepare = [&](const fs::path& folder) {
                      fs::copy_file(folder / "Sounds" / "Sound 01.wav", folder / "Sounds" / "Rain: soft.wav");
                      fs::copy_file(folder / "Interfaces" / "default.inf", folder / "Interfaces" / longSkin);
                      StoreOtherSettings();
                    }});
    ASSERT_TRUE(tallix.Running()) << where;

    // Sounds page (the second "Tab"): "Rain: soft" sorts before "Sound 01". Skins page: "Default"
    // first, the long name below it. Then "Exit and Save".
    ::testing::internal::CaptureStderr();
    tallix.Play(e2e::Steps("key TOOLS; key *; wait 100; key F1; key F1; wait 50") + TapPreferencesListRow(kListId, 0) +
                e2e::Steps("key F1; wait 50") + TapPreferencesListRow(kListId, 0) +
                e2e::Steps("key DOWN; wait 50; key F2; key 1; wait 100"));
    ASSERT_FALSE(tallix.Shows(L"Preferences")) << where;
    ExpectChosenAndOthersKept(where + ", confirmed");

    // Opening the dialog again reads the file again; leaving it without saving keeps it all.
    tallix.Play("key TOOLS; key *; wait 100; key F2; key 2; wait 100");
    ASSERT_FALSE(tallix.Shows(L"Preferences")) << where;
    ExpectChosenAndOthersKept(where + ", the dialog opened again");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << where;

    // A start in the same folder: the skin is used as chosen and a key plays the chosen sound.
    ::testing::internal::CaptureStderr();
    tallix.Restart();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << where;
    ASSERT_TRUE(tallix.Running()) << where;
    ExpectChosenAndOthersKept(where + ", started again");
    EXPECT_FALSE(fs::exists(tallix.Folder() / "preferences.dat.bad")) << where;
    const size_t played = headless::Sounds().size();
    tallix.Play("key 2");
    ASSERT_GT(headless::Sounds().size(), played) << where;
    const std::wstring& sound = headless::Sounds().back().path;
    EXPECT_TRUE(sound.ends_with(L"Sounds\\Rain: soft.wav")) << where << ": " << WideToUtf8(sound);
    EXPECT_EQ(tallix.Line(), L"2") << where;
  }
}

}  // namespace
