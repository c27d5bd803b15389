// Keyboard navigation in a dialog: Up/Down over the tab stops (skipping hidden and disabled
// controls, wrapping), arrows along a radio group, controls that keep their arrows, Enter on a
// push button, a page inside a dialog that leaves Enter and Back to the dialog, and the character
// and release of a key whose press a dialog used.
#include <gtest/gtest.h>

#include "platform/mfc/afxcmn.h"
#include "tests/platform/support/dialog_fixture.h"

namespace {

const char kNavigation[] = R"(DIALOG 160 140
STYLE POPUP VISIBLE
EDIT 1001 "" 4 4 60 12
CHECKBOX 1002 "hidden" 4 20 60 12 HIDDEN
CHECKBOX 1003 "disabled" 4 36 60 12 DISABLED
RADIO 1004 "A" 4 52 30 12 GROUP TABSTOP
RADIO 1005 "B" 40 52 30 12
RADIO 1006 "C" 76 52 30 12
LISTBOX 1007 "" 4 68 60 30 GROUP ITEMS "x" "y" "z"
PUSHBUTTON 1008 "Go" 70 68 40 14
)";
const char kShownLater[] = R"(DIALOG 100 40
STYLE POPUP
EDIT 3001 "" 4 4 60 12
EDIT 3002 "" 4 20 60 12
)";
const char kPage[] = R"(DIALOG 100 40
STYLE CHILD VISIBLE
EDIT 2001 "" 4 4 60 12
)";

class NavDialog : public CDialog {
 public:
  NavDialog() : CDialog(940) {}
  int go = 0;
  int ok = 0;
  int cancel = 0;
  void OnGo() { ++go; }
  void OnOK() override { ++ok; }
  void OnCancel() override { ++cancel; }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(NavDialog, CDialog)
  ON_BN_CLICKED(1008, OnGo)
END_MESSAGE_MAP()

class DialogNavigation : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    UseTemplates({{940, kNavigation}, {941, kPage}, {942, kShownLater}});
    ASSERT_TRUE(dialog.Create(940));
    headless::Pump();
  }
  void TearDown() override {
    dialog.DestroyWindow();
    DialogTest::TearDown();
  }
  int FocusId() { return GetDlgCtrlID(GetFocus()); }
  void Press(UINT vk) {
    headless::Key(vk);
    headless::Pump();
  }
  NavDialog dialog;
};

// A dialog made hidden and shown afterwards (the modeless dialogs over a page) gives its first
// control the focus when it becomes active, its text selected so that typing replaces it, and the
// control that had it when it is active again.
TEST_F(DialogNavigation, ADialogShownLaterFocusesItsControlsWhenActivated) {
  CDialog later(942);
  ASSERT_TRUE(later.Create(942));
  later.SetDlgItemText(3001, L"12");
  later.ShowWindow(SW_SHOW);
  ::SetActiveWindow(later.m_hWnd);
  headless::Pump();
  EXPECT_EQ(GetFocus(), later.GetDlgItem(3001)->m_hWnd);
  Press('7');
  CString typed;
  later.GetDlgItemText(3001, typed);
  EXPECT_EQ(typed, L"7");
  later.GetDlgItem(3002)->SetFocus();
  ::SetActiveWindow(dialog.m_hWnd);
  ::SetActiveWindow(later.m_hWnd);
  headless::Pump();
  EXPECT_EQ(GetFocus(), later.GetDlgItem(3002)->m_hWnd);
  later.DestroyWindow();
}

TEST_F(DialogNavigation, ArrowsWalkTheTabStopsAndTheRadioGroup) {
  EXPECT_EQ(FocusId(), 1001);
  Press(VK_DOWN);  // hidden and disabled boxes are passed over
  EXPECT_EQ(FocusId(), 1004);
  Press(VK_RIGHT);  // along the radio group, checking as it goes
  EXPECT_EQ(FocusId(), 1005);
  EXPECT_EQ(IsDlgButtonChecked(dialog.m_hWnd, 1005), 1u);
  EXPECT_EQ(IsDlgButtonChecked(dialog.m_hWnd, 1004), 0u);
  Press(VK_DOWN);  // only the first radio button is a tab stop: on to the list
  EXPECT_EQ(FocusId(), 1007);
  Press(VK_DOWN);  // the list keeps its arrows
  EXPECT_EQ(FocusId(), 1007);
  EXPECT_EQ(SendDlgItemMessage(dialog.m_hWnd, 1007, LB_GETCURSEL, 0, 0), 0);
  Press(VK_TAB);
  EXPECT_EQ(FocusId(), 1008);
  Press(VK_RETURN);  // clicks the focused button, not the dialog's OK
  EXPECT_EQ(dialog.go, 1);
  EXPECT_EQ(dialog.ok, 0);
  Press(VK_DOWN);  // wraps round to the first tab stop
  EXPECT_EQ(FocusId(), 1001);
  Press(VK_RETURN);
  Press(VK_ESCAPE);
  EXPECT_EQ(dialog.ok, 1);
  EXPECT_EQ(dialog.cancel, 1);
}

TEST_F(DialogNavigation, APageInsideTheDialogLendsItsControlsAndLeavesEnterAndBack) {
  NavDialog page;  // its own OnOK/OnCancel count what reaches the page
  ASSERT_TRUE(page.Create(941, &dialog));
  page.MoveWindow(0, 120, 120, 40);
  SetFocus(GetDlgItem(dialog.m_hWnd, 1008));
  Press(VK_DOWN);  // the page's box comes after the dialog's last control
  EXPECT_EQ(FocusId(), 2001);
  Press(VK_RETURN);
  Press(VK_ESCAPE);
  EXPECT_EQ(page.ok + page.cancel, 0);
  EXPECT_EQ(dialog.ok, 1);
  EXPECT_EQ(dialog.cancel, 1);
  page.DestroyWindow();
}

// A dialog that used a key's press takes that press's character and release too, and only in
// that dialog: a release that went elsewhere (the press closed the dialog) costs no other dialog
// its keys, and the key's next press starts afresh.
TEST_F(DialogNavigation, AUsedPressTakesItsOwnCharacterAndReleaseOnly) {
  CDialog other(942);
  ASSERT_TRUE(other.Create(942));
  struct Step {
    CDialog* in;
    int focus;  // the control with the focus, 0: none of the dialog's
    UINT message;
    WPARAM key;  // the character of a WM_CHAR
    BOOL taken;
  };
  struct Case {
    const char* shows;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"the press's character and release in its dialog",
       {{&dialog, 1001, WM_KEYDOWN, VK_RETURN, TRUE},
        {&dialog, 1001, WM_CHAR, L'\r', TRUE},
        {&dialog, 1001, WM_KEYUP, VK_RETURN, TRUE},
        {&dialog, 1001, WM_CHAR, L'\r', FALSE}}},
      {"released elsewhere: another dialog gets the key's character and release",
       {{&dialog, 1001, WM_KEYDOWN, VK_ESCAPE, TRUE},
        {&other, 3001, WM_CHAR, 27, FALSE},
        {&other, 3001, WM_KEYUP, VK_ESCAPE, FALSE},
        {&other, 3001, WM_CHAR, 27, FALSE}}},
      {"released elsewhere: the key's next press in the same dialog starts afresh",
       {{&dialog, 1004, WM_KEYDOWN, VK_RIGHT, TRUE},
        {&dialog, 1001, WM_KEYDOWN, VK_RIGHT, FALSE},
        {&dialog, 1001, WM_KEYUP, VK_RIGHT, FALSE}}},
      {"a press the dialog left alone", {{&dialog, 1001, WM_KEYDOWN, 'A', FALSE}, {&dialog, 1001, WM_CHAR, 'a', FALSE}}},
  };
  for (const Case& c : cases) {
    for (const Step& step : c.steps) {
      HWND focus = step.focus ? GetDlgItem(step.in->m_hWnd, step.focus) : step.in->m_hWnd;
      SetFocus(focus);
      MSG msg{focus, step.message, step.key, 0, 0, {0, 0}};
      EXPECT_EQ(IsDialogMessage(step.in->m_hWnd, &msg), step.taken)
          << c.shows << ": message " << step.message << ", key " << step.key;
    }
  }
  other.DestroyWindow();
}

}  // namespace
