// The shell calls: tap-and-hold on the virtual clock, re-layout to another template, full-screen
// dialog set-up with its menu bar, the soft keys of a command bar, and the phone message box.
#include <gtest/gtest.h>

#include "platform/controls/menu.h"
#include "platform/controls/message_box.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/command_bar.h"
#include "platform/mfc/dialog.h"
#include "platform/shell/shell.h"
#include "platform/shell/soft_key_bar.h"
#include "tests/platform/support/dialog_fixture.h"

namespace {

const char kPortrait[] = R"(DIALOG 180 200
STYLE POPUP VISIBLE
CAPTION "About"
LTEXT 1081 "Name" 4 4 100 10
LTEXT -1 "first label" 4 20 50 10
LTEXT -1 "second label" 4 34 50 10
COMBOBOX 1089 "" 4 50 60 60 ITEMS "a" "b"
)";
const char kLandscape[] = R"(DIALOG 250 150
LTEXT 1081 "Short" 120 8 80 12
LTEXT -1 "x" 60 20 40 10
LTEXT -1 "y" 60 40 40 10
COMBOBOX 1089 "" 120 50 80 60
)";
const char kMenu[] = R"(# left: a command, right: a pop-up
ITEM "Tab" 32791
POPUP "Exit"
  ITEM "Exit and Save" 32781
  ITEM "Exit without save" 32782
END
)";

class ShellCalls : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    UseTemplates({{903, kPortrait}, {904, kLandscape}});
    menus_[0] = EmbeddedResource{L"MENU", 200, reinterpret_cast<const unsigned char*>(kMenu), sizeof kMenu - 1};
    RegisterResources(menus_, 1);
  }
  EmbeddedResource menus_[1];
};

// A window that asks for the gesture from its stylus-down handler.
class HoldWindow : public CWnd {
 public:
  DWORD gesture = 12345;
  int ups = 0;
  void OnLButtonDown(UINT, CPoint point) override {
    SHRGINFO info{sizeof(SHRGINFO), m_hWnd, point, SHRG_RETURNCMD};
    gesture = SHRecognizeGesture(&info);
  }
  void OnLButtonUp(UINT, CPoint) override { ++ups; }
};

TEST_F(ShellCalls, HoldingTheStylusOnTheClockIsAGestureLiftingOrSlidingIsNot) {
  struct Case {
    const char* name;
    std::function<void()> during;
    DWORD expected;
    int upsAfter;
  };
  const Case cases[] = {
      {"held past the hold time", [] { headless::StepClock(kGestureHoldMs); }, GN_CONTEXTMENU, 0},
      {"lifted before it", [] { headless::StepClock(kGestureHoldMs - 100); headless::StylusUp(50, 50); }, 0, 1},
      {"slid away", [] { headless::StylusMove(70, 50); }, 0, 0},
      {"a small wobble still holds", [] { headless::StylusMove(53, 52); }, GN_CONTEXTMENU, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HoldWindow w;
    ASSERT_TRUE(w.CreateEx(0, nullptr, L"hold", WS_POPUP | WS_VISIBLE, 0, 0, 240, 320, nullptr, nullptr));
    Then(c.during);
    Then([] { headless::StepClock(kGestureHoldMs); });  // a wobble still needs the time to pass
    headless::StylusDown(50, 50);
    headless::Pump();
    EXPECT_EQ(w.gesture, c.expected);
    headless::Pump();
    EXPECT_EQ(w.ups, c.upsAfter);
    actions_.Clear();
    w.DestroyWindow();
  }
}

TEST_F(ShellCalls, RelayoutMovesTheExistingControlsToTheOtherTemplate) {
  CDialog dialog(903);
  ASSERT_TRUE(dialog.Create(903, nullptr));
  HWND name = GetDlgItem(dialog.m_hWnd, 1081);
  SetWindowText(name, L"changed");
  ASSERT_TRUE(DRA::RelayoutDialog(nullptr, dialog.m_hWnd, MAKEINTRESOURCE(904)));
  // Dialog units to pixels: x * 5 / 4, y * 13 / 8 (rounded), at scale 1.
  RECT r{};
  GetWindowRect(name, &r);
  POINT origin{0, 0};
  ClientToScreen(dialog.m_hWnd, &origin);
  EXPECT_EQ(r.left - origin.x, 150);
  EXPECT_EQ(r.top - origin.y, 13);
  EXPECT_EQ(r.right - r.left, 100);
  EXPECT_EQ(r.bottom - r.top, 20);
  // Controls sharing an id (-1) follow in template order.
  std::vector<HWND> children = ChildrenInOrder(dialog.m_hWnd);
  GetWindowRect(children[2], &r);
  EXPECT_EQ(r.top - origin.y, 65);
  // A label takes the other template's caption; the combo box keeps its items and its one-line
  // height.
  wchar_t text[32];
  GetWindowText(name, text, 32);
  EXPECT_STREQ(text, L"Short");
  EXPECT_EQ(SendDlgItemMessage(dialog.m_hWnd, 1089, CB_GETCOUNT, 0, 0), 2);
  GetWindowRect(GetDlgItem(dialog.m_hWnd, 1089), &r);
  EXPECT_EQ(r.left - origin.x, 150);
  EXPECT_LT(r.bottom - r.top, 40);
  EXPECT_FALSE(DRA::RelayoutDialog(nullptr, dialog.m_hWnd, MAKEINTRESOURCE(999)));
  dialog.DestroyWindow();
}

TEST_F(ShellCalls, FullScreenDialogCoversTheScreenBelowTheStripAndHidesItsMenuBar) {
  for (int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    SetScreenSize(240 * scale, 320 * scale);
    CDialog dialog(903);
    ASSERT_TRUE(dialog.Create(903, nullptr));
    CCommandBar bar;
    ASSERT_TRUE(bar.Create(&dialog));
    ASSERT_TRUE(bar.InsertMenuBar(200));
    EXPECT_EQ(SHFindMenuBar(dialog.m_hWnd), bar.m_hWnd);
    EXPECT_TRUE(bar.IsWindowVisible());
    SHINITDLGINFO info{SHIDIM_FLAGS, dialog.m_hWnd, SHIDIF_FULLSCREENNOMENUBAR};
    ASSERT_TRUE(SHInitDialog(&info));
    RECT r{};
    dialog.GetWindowRect(&r);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 26 * scale);
    EXPECT_EQ(r.right, 240 * scale);
    EXPECT_EQ(r.bottom, 320 * scale);
    EXPECT_FALSE(bar.IsWindowVisible());
    EXPECT_TRUE(SHFullScreen(dialog.m_hWnd, SHFS_HIDESIPBUTTON));
    EXPECT_EQ(SHFullScreenState(dialog.m_hWnd), SHFS_HIDESIPBUTTON);
    // Shown again, the strip lies across the bottom of the moved dialog.
    bar.ShowWindow(SW_SHOW);
    bar.GetWindowRect(&r);
    EXPECT_EQ(r.top, 294 * scale);
    EXPECT_EQ(r.bottom, 320 * scale);
    bar.DestroyWindow();
    dialog.DestroyWindow();
  }
}

class MenuDialog : public CDialog {
 public:
  MenuDialog() : CDialog(903) {}
  std::vector<UINT> commands;
  CCommandBar bar;
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    bar.Create(this);
    bar.InsertMenuBar(200);
    return TRUE;
  }
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    const UINT id = LOWORD(wParam);
    if (id >= 32781) {
      commands.push_back(id);
      if (id == 32781) EndDialog(IDOK);
      return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
  }
};

TEST_F(ShellCalls, SoftKeysSendTheirCommandOrOpenTheirMenu) {
  MenuDialog dialog;
  Then([&] {
    HWND bar = SHFindMenuBar(dialog.m_hWnd);
    ASSERT_NE(bar, nullptr);
    // The labels are drawn in white on the strip: light pixels near each end, none in the middle.
    RECT r{};
    GetWindowRect(bar, &r);
    auto light = [](COLORREF c) { return GetRValue(c) > 160 && GetGValue(c) > 160 && GetBValue(c) > 160; };
    bool leftWhite = false, rightWhite = false, middleWhite = false;
    for (int y = r.top; y < std::min<LONG>(r.bottom, 320); ++y) {
      for (int x = r.left; x < r.left + 40; ++x) leftWhite |= light(headless::ScreenPixel(x, y));
      for (int x = r.right - 40; x < r.right; ++x) rightWhite |= light(headless::ScreenPixel(x, y));
      for (int x = (r.left + r.right) / 2 - 20; x < (r.left + r.right) / 2 + 20; ++x) middleWhite |= light(headless::ScreenPixel(x, y));
    }
    EXPECT_FALSE(middleWhite);
    EXPECT_TRUE(leftWhite);
    EXPECT_TRUE(rightWhite);
    headless::Key(VK_F1);  // "Tab": a command at once
  });
  ThenKey(VK_F2);         // opens "Exit"
  ThenKey(VK_DOWN);       // to "Exit without save"
  ThenKey(VK_RETURN);
  ThenKey(VK_F2);
  ThenKey(L'1');          // the digit of the first row: "Exit and Save" ends the dialog
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.commands, (std::vector<UINT>{32791, 32782, 32781}));
}

TEST_F(ShellCalls, APopupMenuCancelledByBackOrATapElsewhereChoosesNothing) {
  CWnd background;  // something to tap beside the list
  ASSERT_TRUE(background.CreateEx(0, nullptr, L"back", WS_POPUP | WS_VISIBLE, 0, 0, 240, 320, nullptr, nullptr));
  HMENU menu = LoadMenu(nullptr, MAKEINTRESOURCE(200));
  ASSERT_NE(menu, nullptr);
  HMENU exit = GetSubMenu(menu, 1);
  ASSERT_EQ(GetMenuItemCount(exit), 2);
  Then([] { headless::Key(VK_ESCAPE); });
  EXPECT_EQ(TrackPopupMenu(exit, TPM_RETURNCMD, 10, 10, 0, nullptr, nullptr), 0);
  Then([] { headless::Tap(230, 310); });
  EXPECT_EQ(TrackPopupMenu(exit, TPM_RETURNCMD, 10, 10, 0, nullptr, nullptr), 0);
  Then([] { headless::Tap(20, 10 + 18 + 5); });  // second row, 18 pixels a row
  EXPECT_EQ(TrackPopupMenu(exit, TPM_RETURNCMD, 10, 10, 0, nullptr, nullptr), 32782);
  DestroyMenu(menu);
}

TEST_F(ShellCalls, PhoneMessageBoxAnswersAgreeWithTheRecordedDefaults) {
  struct Case {
    const char* name;
    UINT type;
    UINT key;
    int expected;
  };
  const Case cases[] = {
      {"OK box, left soft key", MB_OK, VK_F1, IDOK},
      {"OK box, Back", MB_OK, VK_ESCAPE, IDOK},
      {"OK/Cancel, action key", MB_OKCANCEL | MB_ICONQUESTION, VK_RETURN, IDOK},
      {"OK/Cancel, right soft key", MB_OKCANCEL, VK_F2, IDCANCEL},
      {"OK/Cancel, Back", MB_OKCANCEL, VK_ESCAPE, IDCANCEL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Then([k = c.key] { headless::Key(k); });
    EXPECT_EQ(ShowPhoneMessageBox(nullptr, L"Do you want to delete this matrix?", L"Tallix", c.type), c.expected);
  }
  // What the headless backend answers for a box nobody answers is what Back gives on the phone.
  testwin::ExpectStalls expect;
  for (UINT type : {MB_OK, MB_OKCANCEL}) EXPECT_EQ(MessageBox(nullptr, L"?", L"Tallix", type), MessageBoxBackAnswer(type));
}

}  // namespace
