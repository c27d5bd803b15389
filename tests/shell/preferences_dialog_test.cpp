// The preferences dialog run modally from the program's own templates: what it loads when it
// opens, what confirming writes into the settings and "preferences.dat", what cancelling keeps,
// the category moves, the skin and sound lists of the program folder, and whom it tells.
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/app_environment.h"
#include "common/private_messages.h"
#include "common/settings.h"
#include "platform/files/paths.h"
#include "resources/embedded_resources.h"
#include "platform/shell/shell.h"
#include "shell/preferences_dlg.h"
#include "shell/tallix_app.h"
#include "tests/platform/support/dialog_fixture.h"
#include "tests/platform/support/window_bounds.h"

namespace {

namespace fs = std::filesystem;

// A window that counts the private messages the dialog sends it.
class RecordingWnd : public CWnd {
 public:
  // Only the skin and date-format messages are recorded. Every message still goes on to
  // CWnd::WindowProc, so the window keeps working normally.
  std::vector<UINT> received;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_SKIN_CHANGED || message == WM_DATE_FORMAT_CHANGED) received.push_back(message);
    return CWnd::WindowProc(message, wParam, lParam);
  }
  // A 10 by 10 popup without a parent is enough to give the dialog a real window handle to send
  // to.
  BOOL Make() { return CreateEx(0, nullptr, L"recorder", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr); }
};

// The frame's side of a confirmation, recorded.
class FakeHost : public IPreferencesHost {
 public:
  // These three windows stand for the main frame, the date page and the biorythm page.
  RecordingWnd main, date, biorythm;
  bool dateOpen = false, biorythmOpen = false;
  int clearedLines = 0, tipResets = 0, converterClears = 0;
  std::vector<int> buttons;
  int mode = 0;
  CString savedInput = L"String-Standard";

  HWND GetMainWindow() override { return main.m_hWnd; }
  // The page windows are handed out only while their flags are set, so a test can tell a page that
  // is open from one that was never made.
  HWND GetDatePageWindow() override { return dateOpen ? date.m_hWnd : nullptr; }
  HWND GetBiorythmPageWindow() override { return biorythmOpen ? biorythm.m_hWnd : nullptr; }
  void ClearDisplayLine() override { ++clearedLines; }
  // Codes are kept in the order pressed, so a test can check both which buttons were pressed and
  // in what sequence.
  void PressDisplayButton(int code) override { buttons.push_back(code); }
  void ResetTipPage() override { ++tipResets; }
  void ClearConverterBoxes() override { ++converterClears; }
  int GetCurrentMode() override { return mode; }
  // A reference is returned, so whatever the dialog stores lands in savedInput, where the test
  // reads it after DoModal.
  CString& SavedInputMode() override { return savedInput; }
};

// The settings are globals that outlive any one dialog. This baseline is applied in SetUp, in
// TearDown and at the start of each looped case, so one test's changes never reach another.
void ResetSettings() {
  g_EnableTransparency = 1;
  g_TransparencyLevel = 8;
  g_HoldEntersShift = 1;
  g_HoldDelay = 200;
  g_FixDigits = 4;
  g_ScrollCategories = 1;
  g_EnableSound = 1;
  g_EnableTooltip = 1;
  // This is the same order the Categories page's Default restores: Arithmetic first and Date -
  // Time last.
  const BYTE order[CATEGORY_COUNT] = {0, 1, 2, 6, 7, 8, 9, 10, 14};
  for (int i = 0; i < CATEGORY_COUNT; ++i) {
    g_CategoryEnabled[i] = 1;
    g_CategoryOrder[i] = order[i];
  }
  g_SoundFile = L"Sound 01.wav";
  g_SkinFile = L"default.inf";
  g_LastPage = 0;
  g_InputMode = L"String-Standard";
  g_OutputMode = L"United States";
  g_HoldActionsEnabled = 1;
  // The Buttons page's Default puts back exactly these twelve values.
  const int actions[KEY_ACTION_COUNT] = {3, 11, 2, 10, 7, 1, 0, 8, 4, 5, 6, 9};
  for (int i = 0; i < KEY_ACTION_COUNT; ++i) g_KeyActions[i] = actions[i];
}

class Preferences : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // Registering the embedded resources makes the dialog's templates available before any dialog
    // is built.
    RegisterEmbeddedResources();
    // One folder, not one in another: a parameterized test's name holds a '/'.
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '_');
    // The process id keeps concurrent runs of the same test in separate folders.
    folder_ = fs::temp_directory_path() / ("tallix_prefs_" + test + "_" + std::to_string(getpid()));
    fs::remove_all(folder_);
    // The Interfaces and Sounds folders start empty, so each test places exactly the files its
    // lists should show.
    fs::create_directories(folder_ / "Interfaces");
    fs::create_directories(folder_ / "Sounds");
    // With the program folder set, "preferences.dat" is read and written inside the temporary
    // folder.
    SetProgramFolder(CString(folder_.string().c_str()));
    // The dialog's layout depends on these screen globals, so they are set to a 1x portrait screen
    // here.
    g_ScreenScale = 1;
    g_LandscapeScreen = FALSE;
    g_SquareScreen = FALSE;
    ResetSettings();
    ASSERT_TRUE(host_.main.Make());
    ASSERT_TRUE(host_.date.Make());
    ASSERT_TRUE(host_.biorythm.Make());
  }
  // The recording windows are destroyed, and the program folder is unset before its directory is
  // removed.
  void TearDown() override {
    host_.main.DestroyWindow();
    host_.date.DestroyWindow();
    host_.biorythm.DestroyWindow();
    SetProgramFolder(nullptr);
    fs::remove_all(folder_);
    ResetSettings();
    DialogTest::TearDown();
  }
  // The lists look only at file names, so a single byte of content is enough.
  void Touch(const std::string& relative) { std::ofstream(folder_ / relative) << "x"; }
  std::string ReadFile(const std::string& relative) {
    // The file is read in binary mode, so a comparison of two reads matches byte for byte.
    std::ifstream in(folder_ / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Confirms through the menu bar: "Exit" soft key, then "Exit and Save" (the first row).
  void ThenExitAndSave() {
    ThenKey(VK_F2);
    ThenKey(VK_RETURN);
  }
  // Down moves one row below "Exit and Save", and the tests expect that choice to end DoModal with
  // IDCANCEL.
  void ThenExitWithoutSave() {
    ThenKey(VK_F2);
    ThenKey(VK_DOWN);
    ThenKey(VK_RETURN);
  }
  static std::wstring ListRow(const CListBox& list, int row) {
    CString text;
    list.GetText(row, text);
    return std::wstring(text.GetString());
  }
  static std::vector<std::wstring> Rows(const CListBox& list) {
    std::vector<std::wstring> rows;
    for (int i = 0; i < list.GetCount(); ++i) rows.push_back(ListRow(list, i));
    return rows;
  }
  static std::vector<std::wstring> CategoryRows(CPreferencesCategoriesDlg& page) {
    std::vector<std::wstring> rows;
    for (int i = 0; i < CATEGORY_COUNT; ++i) rows.push_back(page.m_listCategories.GetItemText(i, 0).GetString());
    return rows;
  }
  // The control's own WS_VISIBLE bit is read instead of IsWindowVisible, so a control counts as
  // shown even while its page is hidden.
  static bool Shown(CDialog& page, int id) { return (page.GetDlgItem(id)->GetStyle() & WS_VISIBLE) != 0; }
  // The message is built as the button itself would send BN_CLICKED, so the page's click handler
  // runs. Any check state must be set before the call.
  static void Click(CDialog& page, int id) { page.SendMessage(WM_COMMAND, static_cast<WPARAM>(MAKELONG(id, BN_CLICKED)), reinterpret_cast<LPARAM>(page.GetDlgItem(id)->m_hWnd)); }
  // Other notification codes are sent the same way, because SetCurSel and SetCheck alone send no
  // notification.
  static void Notify(CDialog& page, int id, int code) {
    page.SendMessage(WM_COMMAND, static_cast<WPARAM>(MAKELONG(id, code)), reinterpret_cast<LPARAM>(page.GetDlgItem(id)->m_hWnd));
  }

  fs::path folder_;
  FakeHost host_;
};

TEST_F(Preferences, ConfirmingUntouchedRewritesTheSameSettingsAndTellsTheDatePagesOnly) {
  // The baseline settings are written first, so the dialog opens with known values and the bytes
  // before and after can be compared.
  CPreferencesEngine().Save();
  const std::string before = ReadFile("preferences.dat");
  ASSERT_EQ(before.size(), 254u);
  host_.dateOpen = host_.biorythmOpen = true;
  CPreferencesDlg dialog(nullptr, &host_);
  Then([&] {
    EXPECT_TRUE(dialog.m_pageGeneral.IsWindowVisible());
    EXPECT_FALSE(dialog.m_pageButtons.IsWindowVisible());
    EXPECT_EQ(dialog.m_strPageName, CString(L"General"));
    // The settings shown are the file's.
    EXPECT_EQ(dialog.m_pageGeneral.m_sliderTransparency.GetPos(), 8);
    EXPECT_EQ(dialog.m_pageGeneral.m_comboFixDigits.GetCurSel(), 4);
    // The file is deleted while the dialog is open, so the equal bytes read after confirming must
    // come from the confirmation's own write.
    std::remove((folder_ / "preferences.dat").string().c_str());
  });
  ThenExitAndSave();
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(ReadFile("preferences.dat"), before);
  EXPECT_EQ(host_.clearedLines, 1);
  // The output convention is unchanged, so no display buttons are pressed, and no skin message
  // reaches the main window.
  EXPECT_TRUE(host_.buttons.empty());
  EXPECT_EQ(host_.tipResets, 1);
  EXPECT_EQ(host_.converterClears, 1);
  EXPECT_TRUE(host_.main.received.empty());
  // Both date windows exist in this test, so each gets exactly one date-format message.
  EXPECT_EQ(host_.date.received, std::vector<UINT>{WM_DATE_FORMAT_CHANGED});
  EXPECT_EQ(host_.biorythm.received, std::vector<UINT>{WM_DATE_FORMAT_CHANGED});
}

TEST_F(Preferences, OpeningReloadsTheFileAndConfirmingWritesEveryPageBack) {
  g_TransparencyLevel = 20;
  g_FixDigits = 1;
  g_EnableTooltip = 0;
  CPreferencesEngine().Save();
  // This change is never saved. Opening the dialog reloads the file, so the slider shows 20, not
  // 3.
  g_TransparencyLevel = 3;  // an unsaved change: the dialog shows the file's value
  CPreferencesDlg dialog(nullptr, &host_);
  Then([&] {
    CPreferencesGeneralDlg& general = dialog.m_pageGeneral;
    EXPECT_EQ(general.m_sliderTransparency.GetPos(), 20);
    EXPECT_EQ(general.m_comboFixDigits.GetCurSel(), 1);  // "1", not "10"
    EXPECT_EQ(general.m_checkTooltip.GetCheck(), BST_UNCHECKED);
    general.m_sliderTransparency.SetPos(35);
    general.m_comboFixDigits.SetCurSel(10);
    general.m_checkTooltip.SetCheck(BST_CHECKED);
    general.m_checkTransparency.SetCheck(BST_UNCHECKED);
    dialog.m_pageCategories.m_listCategories.SetCheck(2, FALSE);
    dialog.m_pageCategories.m_checkScroll.SetCheck(BST_UNCHECKED);
    dialog.m_pageSounds.m_checkSound.SetCheck(BST_UNCHECKED);
    CPreferencesButtonsMap& buttons = dialog.m_pageButtons;
    // Control 1098 is unchecked and its click handler run, then "None" is clicked. After
    // confirming, the hold actions are disabled and every key action is 0.
    CheckDlgButton(buttons.m_hWnd, 1098, BST_UNCHECKED);
    Click(buttons, 1098);
    Click(buttons, 1099);  // "None"
  });
  ThenExitAndSave();
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(g_TransparencyLevel, 35);
  EXPECT_EQ(g_FixDigits, 10);
  EXPECT_EQ(g_EnableTooltip, 1);
  EXPECT_EQ(g_EnableTransparency, 0);
  EXPECT_EQ(g_CategoryEnabled[2], 0);
  EXPECT_EQ(g_CategoryEnabled[1], 1);
  EXPECT_EQ(g_ScrollCategories, 0);
  EXPECT_EQ(g_EnableSound, 0);
  EXPECT_EQ(g_HoldActionsEnabled, 0);
  for (int action : g_KeyActions) EXPECT_EQ(action, 0);
  // What the file holds now is what the globals hold.
  ResetSettings();
  CPreferencesEngine().Load();
  EXPECT_EQ(g_TransparencyLevel, 35);
  EXPECT_EQ(g_FixDigits, 10);
  EXPECT_EQ(g_CategoryEnabled[2], 0);
  EXPECT_EQ(g_HoldActionsEnabled, 0);
  for (int action : g_KeyActions) EXPECT_EQ(action, 0);
}

TEST_F(Preferences, CancellingKeepsTheLoadedSettingsButNotThePageContents) {
  CPreferencesDlg dialog(nullptr, &host_);
  Then([&] {
    dialog.m_pageGeneral.m_sliderTransparency.SetPos(40);
    dialog.m_pageSounds.m_checkSound.SetCheck(BST_UNCHECKED);
  });
  ThenExitWithoutSave();
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(g_TransparencyLevel, 8);
  EXPECT_EQ(g_EnableSound, 1);
  // The file was never written in this test, so its absence shows that cancelling writes nothing.
  EXPECT_FALSE(fs::exists(folder_ / "preferences.dat"));
  EXPECT_EQ(host_.clearedLines, 0);
  EXPECT_TRUE(host_.date.received.empty());
}

TEST_F(Preferences, CategoryButtonsExchangeTwoRowsAtOnceAndCancelKeepsTheOrder) {
  struct Case {
    const char* name;
    int selected;
    int button;
    std::vector<BYTE> order;  // g_CategoryOrder after the press
    int selectedAfter;
  };
  // The moves exchange rows instead of rotating them. For example, Top from row 4 trades 0 and 7,
  // giving 7 1 2 6 0 and leaving rows 1 to 3 in place, while Bottom from row 1 trades 1 and 14. Up
  // and Down at the ends change nothing.
  const std::vector<Case> cases = {
      {"Top from row 4 swaps rows 0 and 4 only", 4, 1002, {7, 1, 2, 6, 0, 8, 9, 10, 14}, 0},
      {"Bottom from row 1 swaps rows 1 and 8", 1, 1005, {0, 14, 2, 6, 7, 8, 9, 10, 1}, 8},
      {"Up from row 3", 3, 1003, {0, 1, 6, 2, 7, 8, 9, 10, 14}, 2},
      {"Down from row 3", 3, 1004, {0, 1, 2, 7, 6, 8, 9, 10, 14}, 4},
      {"Up on row 0 does nothing", 0, 1003, {0, 1, 2, 6, 7, 8, 9, 10, 14}, 0},
      {"Down on row 8 does nothing", 8, 1004, {0, 1, 2, 6, 7, 8, 9, 10, 14}, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A move changes g_CategoryOrder at once and cancelling keeps it, so each case starts again
    // from the baseline.
    ResetSettings();
    CPreferencesDlg dialog(nullptr, &host_);
    Then([&] {
      CPreferencesCategoriesDlg& page = dialog.m_pageCategories;
      // The row is unchecked and both selected and focused before the press, so the test can
      // follow the row and its check mark to the row's new place.
      page.m_listCategories.SetCheck(c.selected, FALSE);
      page.m_listCategories.SetItemState(c.selected, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
      Click(page, c.button);
      for (int i = 0; i < CATEGORY_COUNT; ++i) {
        EXPECT_EQ(g_CategoryOrder[i], c.order[i]) << i;
        EXPECT_EQ(page.m_listCategories.GetItemText(i, 0), CString(CategoryNameOfMode(c.order[i]))) << i;
      }
      EXPECT_EQ(page.SelectedRow(), c.selectedAfter);
      // The unchecked row's mark travelled with its text.
      EXPECT_FALSE(page.m_listCategories.GetCheck(c.selectedAfter));
    });
    ThenExitWithoutSave();
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    for (int i = 0; i < CATEGORY_COUNT; ++i) EXPECT_EQ(g_CategoryOrder[i], c.order[i]);
    // Order changes take effect immediately, but the check marks reach g_CategoryEnabled only on
    // confirmation, so after cancelling every category is still enabled.
    for (int enabled : g_CategoryEnabled) EXPECT_EQ(enabled, 1);  // check marks wait for confirmation
  }
}

TEST_F(Preferences, CategoryRowsFollowTheStoredOrderAndDefaultRestoresIt) {
  // In the stored order, mode 14 comes first and mode 0 last, so the top row reads "Date - Time"
  // and the bottom row "Arithmetic".
  const BYTE stored[CATEGORY_COUNT] = {14, 1, 2, 6, 7, 8, 9, 10, 0};
  for (int i = 0; i < CATEGORY_COUNT; ++i) g_CategoryOrder[i] = stored[i];
  g_CategoryEnabled[0] = 0;
  g_ScrollCategories = 0;
  CPreferencesEngine().Save();
  CPreferencesDlg dialog(nullptr, &host_);
  Then([&] {
    CPreferencesCategoriesDlg& page = dialog.m_pageCategories;
    EXPECT_EQ(CategoryRows(page).front(), L"Date - Time");
    EXPECT_EQ(CategoryRows(page).back(), L"Arithmetic");
    EXPECT_FALSE(page.m_listCategories.GetCheck(0));
    // While scrolling of categories is off, the list and the Top button are disabled. Checking the
    // box and running its handler enables them.
    EXPECT_FALSE(page.m_listCategories.IsWindowEnabled());
    EXPECT_FALSE(page.m_btnTop.IsWindowEnabled());
    page.m_checkScroll.SetCheck(BST_CHECKED);
    Click(page, 1006);
    EXPECT_TRUE(page.m_btnTop.IsWindowEnabled());
    // Default puts back the baseline order, checks every row and selects row 0.
    Click(page, 1007);  // "Default"
    EXPECT_EQ(CategoryRows(page), (std::vector<std::wstring>{L"Arithmetic", L"Trigonometry", L"Base conversion", L"Tip",
                                                             L"Unit converter", L"Currency converter", L"Constants",
                                                             L"Biorythm", L"Date - Time"}));
    EXPECT_TRUE(page.m_listCategories.GetCheck(0));
    EXPECT_EQ(page.SelectedRow(), 0);
  });
  ThenExitAndSave();
  EXPECT_EQ(dialog.DoModal(), IDOK);
  const BYTE expected[CATEGORY_COUNT] = {0, 1, 2, 6, 7, 8, 9, 10, 14};
  for (int i = 0; i < CATEGORY_COUNT; ++i) {
    EXPECT_EQ(g_CategoryOrder[i], expected[i]);
    EXPECT_EQ(g_CategoryEnabled[i], 1);
  }
  EXPECT_EQ(g_ScrollCategories, 1);
}

TEST_F(Preferences, SoundListShowsTheWaveFilesAndPlaysTheChosenOne) {
  // Of these entries, only the regular files ending in .wav, in any case, are listed, and without
  // the extension. The directory named "folder.wav" and the text file are left out. "beep" sorts
  // before "Sound 01", so the sort ignores case.
  for (const char* name : {"Sound 02.wav", "Sound 01.wav", "beep.WAV", "notes.txt"}) Touch(std::string("Sounds/") + name);
  fs::create_directories(folder_ / "Sounds" / "folder.wav");
  CPreferencesDlg dialog(nullptr, &host_);
  Then([&] {
    CPreferencesSoundsDlg& page = dialog.m_pageSounds;
    EXPECT_EQ(Rows(page.m_listSounds), (std::vector<std::wstring>{L"beep", L"Sound 01", L"Sound 02"}));
    // Row 1 is selected because it matches the baseline g_SoundFile, "Sound 01.wav".
    EXPECT_EQ(page.m_listSounds.GetCurSel(), 1);  // "Sound 01.wav"
    Click(page, 1003);                            // "Play"
    // The headless backend records each sound played, and the recorded path shows the file was
    // taken from the Sounds folder.
    ASSERT_EQ(headless::Sounds().size(), 1u);
    EXPECT_NE(headless::Sounds()[0].path.find(L"Sounds\\Sound 01.wav"), std::wstring::npos);
    page.m_listSounds.SetCurSel(2);
    page.m_checkSound.SetCheck(BST_UNCHECKED);
    // Once sound is unchecked and its handler has run, Play and the list are disabled. Even so,
    // confirming still stores the selected row's file name with ".wav" added back.
    Click(page, 1009);
    EXPECT_FALSE(page.m_btnPlay.IsWindowEnabled());
    EXPECT_FALSE(page.m_listSounds.IsWindowEnabled());
  });
  ThenExitAndSave();
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(g_SoundFile, CString(L"Sound 02.wav"));
  EXPECT_EQ(g_EnableSound, 0);
}

TEST_F(Preferences, NoSoundsLeavesTheSoundFileAndPlayDoesNothing) {
  fs::remove_all(folder_ / "Sounds");
  g_SoundFile = L"Chime.wav";
  CPreferencesDlg dialog(nullptr, &host_);
  Then([&] {
    // With no Sounds folder the list is empty. Play then plays nothing, and confirming leaves
    // g_SoundFile as it was, even though that name is in no list.
    EXPECT_EQ(dialog.m_pageSounds.m_listSounds.GetCount(), 0);
    Click(dialog.m_pageSounds, 1003);
    EXPECT_TRUE(headless::Sounds().empty());
  });
  ThenExitAndSave();
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(g_SoundFile, CString(L"Chime.wav"));
}

TEST_F(Preferences, SkinListPutsDefaultFirstAndOnlyANewSkinIsAnnounced) {
  // "default.inf" appears first as "Default". The others follow with only their final ".inf"
  // removed, so "Blue.skin" keeps its inner dot. "readme.txt" is not listed.
  for (const char* name : {"default.inf", "Ocean.inf", "Blue.skin.inf", "readme.txt"}) Touch(std::string("Interfaces/") + name);
  struct Case {
    const char* name;
    int row;            // -1: keep the row the dialog selected
    const wchar_t* skinAfter;
    size_t skinMessages;
  };
  // Only a skin different from the current one sends WM_SKIN_CHANGED to the main window. Choosing
  // "Default" maps back to "default.inf", which counts as no change.
  const std::vector<Case> cases = {
      {"the current skin again", -1, L"default.inf", 0},
      {"Default while default.inf is current", 0, L"default.inf", 0},
      {"another skin", 2, L"Ocean.inf", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The third case changes the skin and records a message, so both are reset before each case.
    g_SkinFile = L"default.inf";
    host_.main.received.clear();
    CPreferencesDlg dialog(nullptr, &host_);
    Then([&] {
      CPreferencesSkinsDlg& page = dialog.m_pageSkins;
      EXPECT_EQ(Rows(page.m_listSkins), (std::vector<std::wstring>{L"Default", L"Blue.skin", L"Ocean"}));
      EXPECT_EQ(page.m_listSkins.GetCurSel(), 0);
      if (c.row >= 0) {
        page.m_listSkins.SetCurSel(c.row);
        // SetCurSel sends no notification, so LBN_SELCHANGE is sent explicitly to run the page's
        // handler.
        Notify(page, 1015, LBN_SELCHANGE);
      }
    });
    ThenExitAndSave();
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(g_SkinFile, CString(c.skinAfter));
    EXPECT_EQ(host_.main.received.size(), c.skinMessages);
  }
}

TEST_F(Preferences, ModesPageSetsTheInputModeAndKeepsItAsideForTheFrame) {
  struct Case {
    const char* name;
    const wchar_t* stored;
    int frameMode;
    int inputRow;  // 0 "String", 1 "Basic"
    int radio;     // 0 "Standard", 1 "RPN"
    const wchar_t* inFile;
    const wchar_t* globalAfter;
    const wchar_t* savedAfter;
  };
  // The file always holds the chosen mode. In mode 7 the global g_InputMode stays
  // "String-Standard", and only savedInput keeps the choice for the frame. Choosing "String"
  // ignores the RPN radio and gives "String-Standard".
  const std::vector<Case> cases = {
      {"Basic RPN chosen in a calculator mode", L"String-Standard", 1, 1, 1, L"Basic-RPN", L"Basic-RPN", L"Basic-RPN"},
      {"Basic RPN chosen in the unit converter", L"String-Standard", 7, 1, 1, L"Basic-RPN", L"String-Standard",
       L"Basic-RPN"},
      {"String chosen in the unit converter", L"Basic-RPN", 7, 0, 1, L"String-Standard", L"String-Standard",
       L"String-Standard"},
      {"Basic Standard", L"Basic-RPN", 0, 1, 0, L"Basic-Standard", L"Basic-Standard", L"Basic-Standard"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetSettings();
    g_InputMode = c.stored;
    CPreferencesEngine().Save();
    host_.mode = c.frameMode;
    // savedInput is blanked, so what it holds afterwards is only what the dialog wrote.
    host_.savedInput = L"";
    CPreferencesDlg dialog(nullptr, &host_);
    Then([&] {
      CPreferencesModesDlg& page = dialog.m_pageModes;
      const bool basic = CString(c.stored) != L"String-Standard";
      EXPECT_EQ(page.m_comboInput.GetCurSel(), basic ? 1 : 0);
      EXPECT_EQ(Shown(page, 1091), basic);  // the page itself is hidden
      page.m_comboInput.SetCurSel(c.inputRow);
      // Changing the input row shows or hides the Standard/RPN radios: they are shown only for
      // "Basic".
      Notify(page, 1089, CBN_SELCHANGE);
      EXPECT_EQ(Shown(page, 1092), c.inputRow == 1);
      page.CheckRadioButton(1091, 1092, 1091 + c.radio);
    });
    ThenExitAndSave();
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(g_InputMode, CString(c.globalAfter));
    EXPECT_EQ(host_.savedInput, CString(c.savedAfter));
    // g_InputMode is blanked, so the value read back can come only from the file.
    g_InputMode = L"";
    CPreferencesEngine().Load();
    EXPECT_EQ(g_InputMode, CString(c.inFile));
  }
}

// Back in the open input list puts the choice from before the list opened back, and the Standard /
// RPN choice with it: shown with "Basic" alone, holding what it held.
TEST_F(Preferences, BackInTheInputListPutsTheStandardOrRpnChoiceBackToo) {
  struct Case {
    const char* name;
    const wchar_t* stored;
    UINT step;  // the arrow pressed in the open list
  };
  const Case cases[] = {
      {"String, Down to Basic, Back", L"String-Standard", VK_DOWN},
      {"Basic RPN, Up to String, Back", L"Basic-RPN", VK_UP},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetSettings();
    g_InputMode = c.stored;
    CPreferencesEngine().Save();
    CPreferencesDlg dialog(nullptr, &host_);
    Then([&] {
      CPreferencesModesDlg& page = dialog.m_pageModes;
      const int before = page.m_comboInput.GetCurSel();
      const bool basic = before == 1;
      // The list is opened and one arrow moves it to the other choice, which already shows or
      // hides the radios. Escape then closes the list, restores the earlier row and brings the
      // radio state back with it.
      page.m_comboInput.ShowDropDown(TRUE);
      page.m_comboInput.SendMessage(WM_KEYDOWN, c.step, 0);
      EXPECT_EQ(Shown(page, 1091), !basic) << "the step shows the other choice's controls";
      page.m_comboInput.SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
      EXPECT_FALSE(page.m_comboInput.GetDroppedState());
      EXPECT_EQ(page.m_comboInput.GetCurSel(), before);
      EXPECT_EQ(Shown(page, 1091), basic);
      EXPECT_EQ(Shown(page, 1092), basic);
      EXPECT_EQ(page.IsDlgButtonChecked(1092) != 0, CString(c.stored) == L"Basic-RPN") << "the radio keeps its choice";
    });
    ThenExitAndSave();
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(g_InputMode, CString(c.stored)) << "nothing changed";
  }
}

TEST_F(Preferences, ANewOutputConventionPressesEqualsAndClearOnTheDisplay) {
  CPreferencesDlg dialog(nullptr, &host_);
  // The flag is set after the dialog is built but before DoModal, because the host is asked for
  // the date page only when confirming.
  host_.dateOpen = true;
  Then([&] {
    EXPECT_EQ(dialog.m_pageModes.m_comboOutput.GetCurSel(), 0);
    dialog.m_pageModes.m_comboOutput.SetCurSel(1);
  });
  ThenExitAndSave();
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(g_OutputMode, CString(L"European"));
  // The two display button codes are recorded in the order the dialog presses them, and the
  // display line is cleared once.
  EXPECT_EQ(host_.buttons, (std::vector<int>{19, 4}));
  EXPECT_EQ(host_.clearedLines, 1);
  EXPECT_EQ(host_.date.received, std::vector<UINT>{WM_DATE_FORMAT_CHANGED});
  EXPECT_TRUE(host_.biorythm.received.empty());  // its window does not exist
}

TEST_F(Preferences, ButtonsPageEditsItsOwnCopyOfTheKeyActions) {
  CPreferencesDlg dialog(nullptr, &host_);
  Then([&] {
    CPreferencesButtonsMap& page = dialog.m_pageButtons;
    EXPECT_EQ(page.m_comboKeys.GetCurSel(), 0);
    EXPECT_EQ(page.m_comboActions.GetCurSel(), 3);  // key 0 "Add +"
    page.m_comboKeys.SetCurSel(11);                 // "Button #"
    // Choosing a key with CBN_SELENDOK loads that key's action into the actions combo.
    Notify(page, 1089, CBN_SELENDOK);
    EXPECT_EQ(page.m_comboActions.GetCurSel(), 9);  // "Calculate ="
    page.m_comboActions.SetCurSel(5);
    // A selection change alone stores nothing. Only CBN_SELENDOK writes into the page's
    // m_nActions, and g_KeyActions stays as it was until the dialog is confirmed.
    Notify(page, 1090, CBN_SELCHANGE);  // a selection change alone stores nothing
    EXPECT_EQ(page.m_nActions[11], 9);
    Notify(page, 1090, CBN_SELENDOK);
    EXPECT_EQ(page.m_nActions[11], 5);
    EXPECT_EQ(g_KeyActions[11], 9);  // the settings wait for confirmation
    Click(page, 1099);               // "None"
    // "None" followed by "Default" puts back the baseline actions, so confirming writes them
    // unchanged.
    Click(page, 1007);               // "Default"
    EXPECT_EQ(page.m_comboActions.GetCurSel(), 9);
  });
  ThenExitAndSave();
  EXPECT_EQ(dialog.DoModal(), IDOK);
  const int expected[KEY_ACTION_COUNT] = {3, 11, 2, 10, 7, 1, 0, 8, 4, 5, 6, 9};
  for (int i = 0; i < KEY_ACTION_COUNT; ++i) EXPECT_EQ(g_KeyActions[i], expected[i]);
}

TEST_F(Preferences, TabStepsThroughThePagesAndWrapsToGeneral) {
  CPreferencesDlg dialog(nullptr, &host_);
  // Six Tab presses walk through every page, and the sixth wraps back to General, so
  // m_nCurrentPage is 0 once the dialog closes.
  const wchar_t* expected[] = {L"Categories", L"Sounds", L"Skins", L"Modes", L"Buttons", L"General"};
  for (const wchar_t* name : expected) {
    ThenKey(VK_F1);  // "Tab"
    Then([&dialog, name] {
      EXPECT_EQ(dialog.m_strPageName, CString(name));
      // After each step exactly one page is visible: the current one.
      for (int i = 0; i < PREFERENCES_PAGE_COUNT; ++i)
        EXPECT_EQ(dialog.Page(i)->IsWindowVisible() != FALSE, i == dialog.m_nCurrentPage) << i;
    });
  }
  ThenExitWithoutSave();
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.m_nCurrentPage, 0);
}

TEST_F(Preferences, WithoutAFrameTheDialogStillSaves) {
  // Built without a host, the dialog still writes the settings and the file when confirmed.
  CPreferencesDlg dialog;
  Then([&] { dialog.m_pageGeneral.m_comboFixDigits.SetCurSel(7); });
  ThenExitAndSave();
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(g_FixDigits, 7);
  EXPECT_EQ(ReadFile("preferences.dat").size(), 254u);
}

}  // namespace

namespace {

// The client rectangle of a control in its parent's coordinates.
CRect RectInParent(CWnd& control) {
  CRect r;
  control.GetWindowRect(&r);
  // GetWindowRect gives screen coordinates, and converting them with the parent gives the
  // control's position inside its parent.
  control.GetParent()->ScreenToClient(&r);
  return r;
}

TEST_F(Preferences, PagesSitBesideThePageListAndATapOnTheListShowsItsPage) {
  CPreferencesDlg dialog(nullptr, &host_);
  Then([&] {
    for (int i = 0; i < PREFERENCES_PAGE_COUNT; ++i) EXPECT_EQ(RectInParent(*dialog.Page(i)), CRect(65, 50, 235, 290)) << i;
    EXPECT_EQ(RectInParent(dialog.m_pageSkins.m_listSkins).TopLeft(), CPoint(26, 50));
    RECT row{};
    // The centre of row 2 of the page list is tapped through the headless input, so the list's own
    // handling chooses the page. The next step checks that the result is "Sounds".
    dialog.m_listPages.SendMessage(LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&row));
    CPoint at((row.left + row.right) / 2, (row.top + row.bottom) / 2);
    dialog.m_listPages.ClientToScreen(&at);
    headless::Tap(at.x, at.y);
  });
  Then([&] {
    EXPECT_EQ(dialog.m_strPageName, CString(L"Sounds"));
    EXPECT_EQ(dialog.m_nCurrentPage, 2);
    EXPECT_TRUE(dialog.m_pageSounds.IsWindowVisible());
    EXPECT_FALSE(dialog.m_pageGeneral.IsWindowVisible());
  });
  ThenExitWithoutSave();
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(Preferences, ArrowsLeaveTheCategoryListForTheCheckBoxAndTop) {
  CPreferencesDlg dialog(nullptr, &host_);
  ThenKey(VK_F1);  // "Tab" to "Categories"
  Then([&] {
    dialog.m_pageCategories.m_listCategories.SetFocus();
    // The key is delivered through the dialog's running loop, so where the focus moved is checked
    // in the next step.
    headless::Key(VK_RIGHT);
  });
  Then([&] {
    EXPECT_EQ(CWnd::GetFocus()->m_hWnd, dialog.m_pageCategories.m_btnTop.m_hWnd);
    dialog.m_pageCategories.m_listCategories.SetFocus();
    headless::Key(VK_LEFT);
  });
  Then([&] { EXPECT_EQ(CWnd::GetFocus()->m_hWnd, dialog.m_pageCategories.m_checkScroll.m_hWnd); });
  ThenExitWithoutSave();
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(Preferences, AModeThatIsNoCategoryShowsAnEmptyRowInsteadOfFailing) {
  // 200 names no mode. Its row is left empty and the rows after it are still filled.
  g_CategoryOrder[3] = 200;  // as a foreign settings file could leave it in memory
  CPreferencesDlg dialog(nullptr, &host_);
  Then([&] {
    EXPECT_EQ(CategoryRows(dialog.m_pageCategories)[3], L"");
    EXPECT_EQ(CategoryRows(dialog.m_pageCategories)[4], L"Unit converter");
  });
  ThenExitWithoutSave();
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

}  // namespace

namespace {

// The dialog in each of the six screen shapes: it covers the whole screen (nothing of the
// calculator shows), every page and every control of it lies inside the screen and inside its
// parent, the soft-key bar covers none of them, and "OK" and "Cancel" stand beside the pages on
// square screens only.
struct Shape {
  const char* name;
  int width, height;
  // The page rectangle is given in 1x pixels and multiplied by g_ScreenScale when compared.
  CRect page;  // where the pages go, 1x pixels
};

class PreferencesShapes : public Preferences, public ::testing::WithParamInterface<Shape> {
 protected:
  // DialogTest starts its screen with this size, taken from the current shape.
  headless::Options Screen() const override {
    headless::Options options;
    options.width = GetParam().width;
    options.height = GetParam().height;
    return options;
  }
  void SetUp() override {
    Preferences::SetUp();
    // Preferences::SetUp sets the screen globals to 1x portrait, so the started screen's real
    // shape is recorded after it.
    RecordScreenShape();
  }
  // The shape globals are set back to 1x portrait after the base teardown, so the next test does
  // not start with them.
  void TearDown() override {
    Preferences::TearDown();
    g_ScreenScale = 1;
    g_VgaScreen = g_LandscapeScreen = g_SquareScreen = FALSE;
  }
  // Checks the shown page: `page` is its index, for the messages.
  void ExpectEverythingInPlace(CPreferencesDlg& dialog, int page) {
    SCOPED_TRACE(std::string(GetParam().name) + ", page " + std::to_string(page));
    CRect whole;
    dialog.GetWindowRect(&whole);
    EXPECT_EQ(whole, CRect(0, 0, GetParam().width, GetParam().height));
    for (const std::string& out : window_bounds::OutOfPlace()) ADD_FAILURE() << "out of place: " << out;
    CRect bar;
    ::GetWindowRect(SHFindMenuBar(dialog.m_hWnd), &bar);
    EXPECT_EQ(bar.bottom, GetParam().height);
    CRect shown;
    dialog.Page(page)->GetWindowRect(&shown);
    const bool square = GetParam().width == GetParam().height;
    if (page == 1) {
      // Categories that do not all show have a scroll bar to reach the others.
      CListCtrl& list = dialog.m_pageCategories.m_listCategories;
      // The category list should have a scroll bar exactly when fewer rows fit than there are
      // categories.
      EXPECT_EQ(ListViewScrollBarWidth(list.m_hWnd) > 0, list.GetCountPerPage() < list.GetItemCount())
          << list.GetCountPerPage() << " of " << list.GetItemCount() << " categories show";
    }
    if (page == 3 && GetParam().width > GetParam().height) {
      // The landscape page shows the preview 125 across, beside the list.
      EXPECT_LT(RectInParent(dialog.m_pageSkins.m_listSkins).right, 125 * g_ScreenScale) << "the list runs into the preview";
    }
    // The shown page, the page list, OK and Cancel are each checked against the bar. OK and Cancel
    // are visible only on square screens, and there they must lie beside the page.
    for (CWnd* part : {static_cast<CWnd*>(dialog.Page(page)), static_cast<CWnd*>(&dialog.m_listPages),
                       dialog.GetDlgItem(IDOK), dialog.GetDlgItem(IDCANCEL)}) {
      CRect r, overlap;
      part->GetWindowRect(&r);
      if (part->IsWindowVisible()) {
        EXPECT_FALSE(overlap.IntersectRect(&r, &bar)) << "under the soft keys";
      }
      if (part == dialog.GetDlgItem(IDOK) || part == dialog.GetDlgItem(IDCANCEL)) {
        EXPECT_EQ(part->IsWindowVisible() != FALSE, square) << "OK and Cancel";
        if (square) {
          EXPECT_FALSE(overlap.IntersectRect(&r, &shown)) << "OK and Cancel beside the page";
        }
      }
    }
  }
};

TEST_P(PreferencesShapes, EveryPageFitsTheScreen) {
  // With the scale applied, the VGA portrait page {65, 50, 235, 290} is expected at (130, 100,
  // 470, 580).
  const int s = g_ScreenScale;
  CPreferencesDlg dialog(nullptr, &host_);
  Then([&] {
    const CRect& p = GetParam().page;
    EXPECT_EQ(RectInParent(dialog.m_pageGeneral), CRect(p.left * s, p.top * s, p.right * s, p.bottom * s));
    ExpectEverythingInPlace(dialog, 0);
  });
  // Tab moves to pages 1 to 5 in turn. page is captured by value because the step runs later,
  // inside DoModal, after the loop variable has moved on.
  for (int page = 1; page < PREFERENCES_PAGE_COUNT; ++page) {
    ThenKey(VK_F1);  // "Tab"
    Then([&, page] { ExpectEverythingInPlace(dialog, page); });
  }
  ThenExitWithoutSave();
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(
    AllShapes, PreferencesShapes,
    ::testing::Values(Shape{"portrait", 240, 320, {65, 50, 235, 290}}, Shape{"landscape", 320, 240, {65, 45, 315, 207}},
                      Shape{"square", 240, 240, {65, 45, 235, 210}}, Shape{"VGA portrait", 480, 640, {65, 50, 235, 290}},
                      Shape{"VGA landscape", 640, 480, {65, 45, 315, 207}},
                      Shape{"VGA square", 480, 480, {65, 45, 235, 210}}),
    [](const ::testing::TestParamInfo<Shape>& info) {
      // Spaces become underscores because parameterized test names accept only letters, digits and
      // underscores.
      std::string name = info.param.name;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

// Turning the screen while the dialog is open lays it out for the new shape, the Categories page
// with its shorter arrangement, and turning back restores the first.
TEST_F(Preferences, TurningTheScreenLaysTheDialogOutAgain) {
  CPreferencesDlg dialog(nullptr, &host_);
  CRect portraitList;
  ThenKey(VK_F1);  // "Tab" to "Categories"
  Then([&] {
    // The list's portrait size is kept so the size after turning back can be compared with it.
    dialog.m_pageCategories.m_listCategories.GetWindowRect(&portraitList);
    RotateScreen();
  });
  Then([&] {
    CRect whole, list, page;
    dialog.GetWindowRect(&whole);
    EXPECT_EQ(whole, CRect(0, 0, 320, 240));
    EXPECT_EQ(RectInParent(dialog.m_pageCategories), CRect(65, 45, 315, 207));
    for (const std::string& out : window_bounds::OutOfPlace()) ADD_FAILURE() << "out of place: " << out;
    dialog.m_pageCategories.m_listCategories.GetWindowRect(&list);
    // In landscape, the Categories list is shorter than it was in portrait.
    EXPECT_LT(list.Height(), portraitList.Height());
    RotateScreen();
  });
  Then([&] {
    CRect whole, list;
    dialog.GetWindowRect(&whole);
    EXPECT_EQ(whole, CRect(0, 0, 240, 320));
    dialog.m_pageCategories.m_listCategories.GetWindowRect(&list);
    EXPECT_EQ(list.Size(), portraitList.Size());
    for (const std::string& out : window_bounds::OutOfPlace()) ADD_FAILURE() << "out of place: " << out;
  });
  ThenExitWithoutSave();
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  // The landscape flag is set back after the dialog closes, so the next test starts in portrait.
  g_LandscapeScreen = FALSE;
}

}  // namespace

namespace {

// Pixels of the preview area at (24, 70) of the Skins page that are not white, below the part the
// skin list covers.
int NonWhitePreviewPixels(CWnd& page) {
  CPoint origin(24, 70);
  page.ClientToScreen(&origin);
  int count = 0;
  // Every fourth pixel is sampled across 120 by 64 pixels starting 16 rows down, 480 samples in
  // all. A count of 0 means the area is blank.
  for (int y = 16; y < 80; y += 4)
    for (int x = 0; x < 120; x += 4)
      if (headless::ScreenPixel(origin.x + x, origin.y + y) != RGB(255, 255, 255)) ++count;
  return count;
}

TEST_F(Preferences, SkinsPageShowsThePreviewOfTheChosenSkin) {
  // "default.inf" names no SkinPreview, while "Ocean.inf" names a preview image copied from the
  // shipped data.
  std::ofstream(folder_ / "Interfaces" / "default.inf") << "Logo=Logo.png\n";
  std::ofstream(folder_ / "Interfaces" / "Ocean.inf") << "SkinPreview=OceanPreview.png\n";
  fs::copy_file(fs::path(TALLIX_SOURCE_DIR) / "data" / "Interfaces" / "SkinPreview.png",
                folder_ / "Interfaces" / "OceanPreview.png");
  CPreferencesDlg dialog(nullptr, &host_);
  // Three Tab presses go from General through Categories and Sounds to Skins.
  for (int i = 0; i < 3; ++i) ThenKey(VK_F1);  // "Tab" to "Skins"
  Then([&] {
    CPreferencesSkinsDlg& page = dialog.m_pageSkins;
    EXPECT_TRUE(page.m_strPreviewPath.IsEmpty());  // the current skin has no preview
    // UpdateWindow paints the page now, so the pixels read show the empty preview.
    page.UpdateWindow();
    EXPECT_EQ(NonWhitePreviewPixels(page), 0);
    page.m_listSkins.SetCurSel(1);
    Notify(page, 1015, LBN_SELCHANGE);
    // 27 is the length of "Interfaces\OceanPreview.png", so only the end of the path is compared,
    // without regard to case.
    EXPECT_TRUE(page.m_strPreviewPath.Right(27).CompareNoCase(L"Interfaces\\OceanPreview.png") == 0)
        << page.m_strPreviewPath.GetString();
  });
  // The preview is painted by the time the next step runs, so some sampled pixels are no longer
  // white.
  Then([&] { EXPECT_GT(NonWhitePreviewPixels(dialog.m_pageSkins), 0); });
  ThenExitWithoutSave();
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(g_SkinFile, CString(L"default.inf"));
}

TEST_F(Preferences, GeneralCheckBoxesSwitchTheirSliders) {
  CPreferencesDlg dialog(nullptr, &host_);
  Then([&] {
    CPreferencesGeneralDlg& page = dialog.m_pageGeneral;
    page.m_checkTransparency.SetCheck(BST_UNCHECKED);
    // Each check box is changed first and then its click handler is run, which enables or disables
    // the slider beside it. The hold delay keeps 200 when its slider is disabled.
    Click(page, 1007);
    EXPECT_FALSE(page.m_sliderTransparency.IsWindowEnabled());
    page.m_checkTransparency.SetCheck(BST_CHECKED);
    Click(page, 1007);
    EXPECT_TRUE(page.m_sliderTransparency.IsWindowEnabled());
    page.m_checkHoldShift.SetCheck(BST_UNCHECKED);
    Click(page, 1073);
    EXPECT_FALSE(page.m_sliderHoldDelay.IsWindowEnabled());
  });
  ThenExitAndSave();
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(g_HoldEntersShift, 0);
  EXPECT_EQ(g_HoldDelay, 200);
}

}  // namespace

namespace {

TEST_F(Preferences, ReopeningKeepsTheUnsavedDateOfBirthAndLastMode) {
  g_BirthDate = CMyDate(1990, 5, 17, 0, 0, 0);
  g_LastPage = 3;
  CPreferencesEngine().Save();
  struct Case {
    const char* name;
    bool confirm;
  };
  // Opening the dialog reloads the file, yet the unsaved birth date and last mode survive both
  // cancelling and confirming. Only confirming writes them to the file.
  for (const Case& c : {Case{"cancelled", false}, Case{"confirmed", true}}) {
    SCOPED_TRACE(c.name);
    g_BirthDate = CMyDate(1984, 2, 29, 0, 0, 0);  // picked on the biorhythm page, not saved yet
    g_LastPage = 10;
    CPreferencesDlg dialog(nullptr, &host_);
    if (c.confirm)
      ThenExitAndSave();
    else
      ThenExitWithoutSave();
    dialog.DoModal();
    EXPECT_EQ(g_BirthDate, CMyDate(1984, 2, 29, 0, 0, 0));
    EXPECT_EQ(g_LastPage, 10);
  }
  g_BirthDate = CMyDate(2000, 1, 1, 0, 0, 0);
  CPreferencesEngine().Load();
  EXPECT_EQ(g_BirthDate, CMyDate(1984, 2, 29, 0, 0, 0));  // the confirmation saved it
}

TEST_F(Preferences, CancellingInAConverterModeKeepsStringInput) {
  g_InputMode = L"Basic-RPN";
  CPreferencesEngine().Save();
  // In mode 7 the frame runs with "String-Standard" while savedInput holds the mode from the file.
  // Cancelling must leave both as they are.
  g_InputMode = L"String-Standard";  // the unit converter runs with it
  host_.mode = 7;
  host_.savedInput = L"Basic-RPN";
  CPreferencesDlg dialog(nullptr, &host_);
  ThenExitWithoutSave();
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(g_InputMode, CString(L"String-Standard"));
  EXPECT_EQ(host_.savedInput, CString(L"Basic-RPN"));
}

}  // namespace
