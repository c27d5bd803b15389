// Modal dialogs from templates: the nested loop and its return codes, the disabled owner, other
// windows' timers during the loop, dialog data exchange both ways, and the report of a dialog
// left waiting.
#include <gtest/gtest.h>

#include "platform/mfc/afxwin.h"
#include "platform/mfc/dialog.h"
#include "tests/platform/support/dialog_fixture.h"

namespace {

const char kExchangeTemplate[] = R"(# every control kind the exchange routines touch
DIALOG 160 120
CAPTION "Exchange"
FONT 8 "MS Shell Dlg"
EDIT 1001 "" 4 4 60 12
EDIT 1002 "" 4 20 60 12
CHECKBOX 1003 "Check" 4 36 60 12
RADIO 1004 "A" 4 52 30 12 GROUP TABSTOP
RADIO 1005 "B" 40 52 30 12
LISTBOX 1006 "" 4 68 60 40 SORT ITEMS "pear" "Apple" "banana" "apricot"
COMBOBOX 1007 "" 70 4 60 50 ITEMS "0" "1" "10" "2"
PUSHBUTTON 1 "OK" 70 90 40 14 GROUP
PUSHBUTTON 2 "Cancel" 70 106 40 14
)";

const char kSmallTemplate[] = R"(DIALOG 100 40
CAPTION "Inner"
PUSHBUTTON 1 "OK" 4 4 40 14
)";

class ExchangeDialog : public CDialog {
 public:
  explicit ExchangeDialog(CWnd* parent = nullptr) : CDialog(901, parent) {}
  int m_count = 7;
  double m_rate = 2.5;
  int m_check = 1;
  int m_radio = 1;
  CString m_fruit = L"AP";
  CString m_digits = L"1";
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Text(dx, 1001, m_count);
    DDX_Text(dx, 1002, m_rate);
    DDX_Check(dx, 1003, m_check);
    DDX_Radio(dx, 1004, m_radio);
    DDX_LBString(dx, 1006, m_fruit);
    DDX_CBString(dx, 1007, m_digits);
  }
};

std::wstring Text(HWND dialog, int id) {
  wchar_t buffer[128];
  GetDlgItemText(dialog, id, buffer, 128);
  return buffer;
}

std::wstring ListText(HWND list, UINT getSel, UINT getText) {
  wchar_t buffer[128] = L"";
  const LRESULT row = SendMessage(list, getSel, 0, 0);
  if (row >= 0) SendMessage(list, getText, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(buffer));
  return buffer;
}

class DialogModal : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    UseTemplates({{901, kExchangeTemplate}, {902, kSmallTemplate}});
  }
};

TEST_F(DialogModal, ExchangeFillsTheControlsAndReadsThemBackOnOk) {
  ExchangeDialog dialog;
  Then([&] {
    HWND d = dialog.m_hWnd;
    EXPECT_EQ(Text(d, 1001), L"7");
    EXPECT_EQ(Text(d, 1002), L"2.5");
    EXPECT_EQ(IsDlgButtonChecked(d, 1003), 1u);
    EXPECT_EQ(IsDlgButtonChecked(d, 1004), 0u);
    EXPECT_EQ(IsDlgButtonChecked(d, 1005), 1u);
    // Sorted without regard to case; "AP" picks the first row that begins with it.
    EXPECT_EQ(ListText(GetDlgItem(d, 1006), LB_GETCURSEL, LB_GETTEXT), L"Apple");
    // "1" picks "1", not "10".
    EXPECT_EQ(SendMessage(GetDlgItem(d, 1007), CB_GETCURSEL, 0, 0), 1);
    // The first tab stop has the focus.
    EXPECT_EQ(GetFocus(), GetDlgItem(d, 1001));
    SetDlgItemText(d, 1001, L" 42 ");
    SetDlgItemText(d, 1002, L"-0.125");
    SendMessage(GetDlgItem(d, 1006), LB_SETCURSEL, 3, 0);
  });
  Then([&] {
    const POINT check = CentreOf(GetDlgItem(dialog.m_hWnd, 1003));
    headless::Tap(check.x, check.y);
    const POINT radio = CentreOf(GetDlgItem(dialog.m_hWnd, 1004));
    headless::Tap(radio.x, radio.y);
  });
  Then([&] {
    SetFocus(GetDlgItem(dialog.m_hWnd, 1001));
    headless::Key(VK_RETURN);  // Enter in an edit box is the dialog's OK
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.m_hWnd, nullptr);
  EXPECT_EQ(dialog.m_count, 42);
  EXPECT_EQ(dialog.m_rate, -0.125);
  EXPECT_EQ(dialog.m_check, 0);
  EXPECT_EQ(dialog.m_radio, 0);
  EXPECT_EQ(dialog.m_fruit, L"pear");
  EXPECT_EQ(dialog.m_digits, L"1");
}

TEST_F(DialogModal, ANumberThatDoesNotParseStopsOkWithAMessageAndKeepsTheMembers) {
  ExchangeDialog dialog;
  Then([&] {
    SetDlgItemText(dialog.m_hWnd, 1001, L"12abc");
    headless::QueueMessageBoxAnswer(IDOK);
    SendMessage(dialog.m_hWnd, WM_COMMAND, IDOK, 0);
    // Still open, with the bad field focused.
    EXPECT_TRUE(IsWindowVisible(dialog.m_hWnd));
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog.m_hWnd, 1001));
  });
  ThenKey(VK_ESCAPE);  // Back cancels
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  ASSERT_EQ(headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(headless::MessageBoxes()[0].text, L"Please enter an integer.");
  EXPECT_EQ(dialog.m_count, 7);
}

// A dialog that opens another one from a command and ends with the inner one's answer + 100.
class OuterDialog : public CDialog {
 public:
  explicit OuterDialog(CWnd* parent) : CDialog(902, parent) {}
  INT_PTR inner = 0;
  bool ownerWasDisabled = false;
  void OpenInner() {
    CDialog dialog(902, this);
    inner = dialog.DoModal();
    // The inner dialog disabled this one while it ran and gave it back.
    EndDialog(static_cast<int>(inner) + 100);
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(OuterDialog, CDialog)
  ON_COMMAND(5000, OpenInner)
END_MESSAGE_MAP()

class TickingWindow : public CWnd {
 public:
  int ticks = 0;
  void OnTimer(UINT_PTR) override { ++ticks; }
};

TEST_F(DialogModal, NestedLoopsReturnInnerFirstWhileOwnersAreDisabledAndTimersRun) {
  TickingWindow main;
  ASSERT_TRUE(main.CreateEx(0, nullptr, L"main", WS_POPUP | WS_VISIBLE, 0, 0, 240, 320, nullptr, nullptr));
  main.SetTimer(1, 100);
  OuterDialog outer(&main);
  Then([&] {
    EXPECT_FALSE(IsWindowEnabled(main.m_hWnd));
    headless::AdvanceClock(350);
    EXPECT_EQ(main.ticks, 3);  // the owner's timer fires inside the modal loop
    PostMessage(outer.m_hWnd, WM_COMMAND, 5000, 0);
  });
  Then([&] {
    // Inside the inner loop: the outer dialog is the inner one's disabled owner.
    EXPECT_FALSE(IsWindowEnabled(outer.m_hWnd));
    headless::Key(VK_ESCAPE);
  });
  EXPECT_EQ(outer.DoModal(), IDCANCEL + 100);
  EXPECT_EQ(outer.inner, IDCANCEL);
  EXPECT_TRUE(IsWindowEnabled(main.m_hWnd));
  EXPECT_EQ(GetActiveWindow(), main.m_hWnd);
}

TEST_F(DialogModal, ADialogLeftWaitingIsReportedByItsTemplateAndReturnsMinusOne) {
  testwin::ExpectStalls expect;
  CDialog dialog(902);
  EXPECT_EQ(dialog.DoModal(), -1);
  ASSERT_FALSE(headless::Stalls().empty());
  EXPECT_NE(headless::Stalls().back().find("Dialog 902"), std::string::npos) << headless::Stalls().back();
}

TEST_F(DialogModal, AMissingTemplateFailsAtOnce) {
  CDialog dialog(999);
  EXPECT_EQ(dialog.DoModal(), -1);
}

}  // namespace
