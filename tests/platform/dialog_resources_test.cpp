// The program's own dialog templates and menus in resources/: every one parses, and the
// preferences container and its General page run from them with the menu bar's soft keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/controls/dialog_preview.h"
#include "platform/mfc/afxcmn.h"
#include "tests/platform/support/dialog_fixture.h"

namespace {

namespace fs = std::filesystem;

// One embedded resource read from disk; `bytes` owns the data that the registered table points
// into.
struct LoadedResource {
  std::wstring type;
  int id;
  std::string bytes;
};

// Reads resources/<type>_<id>_*.<ext> files of the given types, as the build embeds them.
std::vector<LoadedResource> ReadResources() {
  std::vector<LoadedResource> out;
  // Directory order is unspecified, so nothing below depends on the order of `files_`.
  for (const auto& entry : fs::directory_iterator(fs::path(TALLIX_SOURCE_DIR) / "resources")) {
    const std::string name = entry.path().filename().string();
    const std::string ext = entry.path().extension().string();
    // Only dialog (.dlg) and menu (.mnu) files are read; every other file in resources/ is passed
    // over.
    if (ext != ".dlg" && ext != ".mnu") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The id is the number after the first underscore, and stoi stops at the next non-digit:
    // "x_195_modes.dlg" gives "195_modes.dlg", so 195.
    out.push_back(LoadedResource{ext == ".dlg" ? L"DIALOG" : L"MENU", std::stoi(name.substr(name.find('_') + 1)), text.str()});
  }
  return out;
}

class DialogResources : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // `files_` is filled completely before any table entry is made, so the string data the entries
    // point into is no longer moved by vector growth.
    files_ = ReadResources();
    for (const LoadedResource& r : files_)
      table_.push_back(EmbeddedResource{r.type.c_str(), r.id, reinterpret_cast<const unsigned char*>(r.bytes.data()), r.bytes.size()});
    RegisterResources(table_.data(), table_.size());
  }
  std::vector<LoadedResource> files_;
};

TEST_F(DialogResources, EveryTemplateAndMenuParses) {
  // A floor on the count, so that an empty or misplaced resources directory fails here rather than
  // passing with nothing checked.
  ASSERT_GE(files_.size(), 20u);
  for (const LoadedResource& r : files_) {
    SCOPED_TRACE(r.id);
    std::string error;
    if (r.type == L"DIALOG") {
      DialogTemplate t;
      EXPECT_TRUE(ParseDialogTemplate(r.bytes, &t, &error)) << error;
    } else {
      HMENU menu = ParseMenuText(r.bytes, &error);
      EXPECT_NE(menu, nullptr) << error;
      DestroyMenu(menu);
    }
  }
  DialogTemplate modes;
  // Template 195 is checked in detail as well: its third control, 1091, opens a group, and its
  // second lists the two items given.
  ASSERT_TRUE(LoadDialogTemplate(195, &modes));
  ASSERT_EQ(modes.controls.size(), 7u);
  EXPECT_EQ(modes.controls[2].id, 1091);
  EXPECT_TRUE(modes.controls[2].style & WS_GROUP);
  EXPECT_EQ(modes.controls[1].items, (std::vector<std::wstring>{L"String", L"Basic"}));
}

TEST_F(DialogResources, TheRadioButtonsOfEveryTimeValueLayoutAreOneGroup) {
  for (int id : {151, 179, 185}) {
    SCOPED_TRACE(id);
    CDialog dialog(static_cast<UINT>(id));
    ASSERT_TRUE(dialog.Create(static_cast<UINT>(id)));
    // The centre is taken from the layout `Create` already made, before showing; the tap below
    // uses it.
    const POINT fv = CentreOf(GetDlgItem(dialog.m_hWnd, 1041));
    dialog.ShowWindow(SW_SHOW);
    headless::Pump();
    headless::Tap(fv.x, fv.y);
    headless::Pump();
    int target = -1;
    // Reading (TRUE) gives the 0-based position of the checked button in the group that starts at
    // 1037, so a tap on 1041 must give 4, the fifth button.
    CDataExchange dx(&dialog, TRUE);
    DDX_Radio(&dx, 1037, target);
    EXPECT_EQ(target, 4);
    // Moving the layout to the other shapes keeps every control.
    for (int other : {151, 179, 185}) EXPECT_TRUE(DRA::RelayoutDialog(nullptr, dialog.m_hWnd, MAKEINTRESOURCE(other)));
    dialog.DestroyWindow();
  }
}

// The defaults 1 and 4 are what the container test expects to find in controls 1006 and 1089 once
// the page is created.
class GeneralPage : public CDialog {
 public:
  int tooltip = 1;
  int fixIndex = 4;
  CSliderCtrl transparency;
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Check(dx, 1006, tooltip);
    DDX_CBIndex(dx, 1089, fixIndex);
    DDX_Control(dx, 1017, transparency);
  }
};

class Container : public CDialog {
 public:
  Container() : CDialog(169) {}
  GeneralPage general;
  CCommandBar bar;
  int tabs = 0;
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    // Full screen without the shell's menu bar; the command bar created below supplies the soft
    // keys.
    SHINITDLGINFO info{SHIDIM_FLAGS, m_hWnd, SHIDIF_FULLSCREENNOMENUBAR};
    SHInitDialog(&info);
    SendDlgItemMessage(1000, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"General"));
    general.Create(170, this);
    // Set only after `general.Create`, once the page's exchange has attached `transparency` to
    // control 1017.
    general.transparency.SetRange(0, 50);
    general.transparency.SetPos(20);
    general.MoveWindow(65, 50, 170, 200);
    general.ShowWindow(SW_SHOW);
    // If the bar or menu 200 cannot be made, returning FALSE ends initialisation there.
    if (!bar.Create(this) || !bar.InsertMenuBar(200)) return FALSE;
    return TRUE;
  }
  void OnTab() { ++tabs; }
  void OnOK() override {
    // The container has no exchange of its own, so the page's controls are read into its members
    // here before the dialog closes.
    general.UpdateData(TRUE);
    CDialog::OnOK();
  }
  DECLARE_MESSAGE_MAP()
};
// Commands from menu bar 200: 32791 counts tabs, while 32781 and 32782 close with OK and Cancel.
BEGIN_MESSAGE_MAP(Container, CDialog)
  ON_COMMAND(32791, OnTab)
  ON_COMMAND(32781, OnOK)
  ON_COMMAND(32782, OnCancel)
END_MESSAGE_MAP()

TEST_F(DialogResources, PreferencesContainerRunsWithItsPageAndMenuBar) {
  Container dialog;
  // Each `Then` step runs in turn inside the modal loop that `DoModal` below starts.
  Then([&] {
    HWND page = dialog.general.m_hWnd;
    EXPECT_EQ(SendDlgItemMessage(page, 1089, CB_GETCURSEL, 0, 0), 4);
    EXPECT_EQ(IsDlgButtonChecked(page, 1006), 1u);
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(page, 1074)));  // hidden in the template
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog.m_hWnd, IDOK)));
    // Down moves the focus into the page's controls in template order.
    SetFocus(GetDlgItem(page, 1006));
    headless::Key(VK_DOWN);
  });
  Then([&] {
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog.general.m_hWnd, 1007));
    headless::SaveSnapshot(::testing::TempDir() + "preferences.png");
    headless::Key(VK_F1);  // "Tab"
  });
  Then([&] {
    SendDlgItemMessage(dialog.general.m_hWnd, 1089, CB_SETCURSEL, 10, 0);
    CheckDlgButton(dialog.general.m_hWnd, 1006, BST_UNCHECKED);
    headless::Key(VK_F2);  // "Exit"
  });
  ThenKey(VK_RETURN);  // "Exit and Save"
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.tabs, 1);
  // Both the new combo row and the cleared check reached the members, through the page's read in
  // `Container::OnOK`.
  EXPECT_EQ(dialog.general.fixIndex, 10);
  EXPECT_EQ(dialog.general.tooltip, 0);
}

}  // namespace

namespace {

TEST_F(DialogResources, APreviewShowsATemplatesControlsBelowTheStrip) {
  for (int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    SetScreenSize(240 * scale, 320 * scale);
    HWND preview = ShowDialogPreview(160);
    ASSERT_NE(preview, nullptr);
    headless::Pump();
    RECT r{};
    GetWindowRect(preview, &r);
    // The preview is placed below a strip 26 pixels high at scale 1, and this scales with the
    // screen.
    EXPECT_EQ(r.top, 26 * scale);
    // The list view of template 160 at (3, 56) dialog units: its black window frame.
    GetWindowRect(GetDlgItem(preview, 1030), &r);
    EXPECT_EQ(r.left, DialogUnitsToPixelsX(3));
    EXPECT_EQ(r.top, 26 * scale + DialogUnitsToPixelsY(56));
    // Worked example: 3 units is (15 + 2) / 4 = 4 pixels at scale 1 and (30 + 2) / 4 = 8 at scale
    // 2.
    EXPECT_EQ(DialogUnitsToPixelsX(3), (3 * 5 * scale + 2) / 4);
    EXPECT_EQ(headless::ScreenPixel(r.left, r.top + 5), RGB(0, 0, 0));
    EXPECT_EQ(headless::ScreenPixel(r.left + 2, r.top + 5), RGB(224, 228, 236));  // its header row
    headless::SaveSnapshot(::testing::TempDir() + "days" + std::to_string(scale) + ".png");
    DestroyWindow(preview);
  }
  // An unknown template id yields no window at all.
  EXPECT_EQ(ShowDialogPreview(999), nullptr);
}

}  // namespace
