// The edit box in a dialog: typing, selection replacing, read-only and number-only boxes, the
// length limit, EN_CHANGE on every change, and a change handler that writes its own box back
// through data exchange without hearing itself for ever.
#include <gtest/gtest.h>

#include <string>

#include "platform/gdi/text_overflow.h"
#include "platform/mfc/afxcmn.h"
#include "tests/platform/support/dialog_fixture.h"

namespace {

const char kEdits[] = R"(DIALOG 120 60
STYLE POPUP VISIBLE
EDIT 1001 "" 4 4 60 12 NUMBER
EDIT 1002 "" 4 20 60 12 READONLY RIGHT
EDIT 1003 "" 4 36 100 20 MULTILINE
EDIT 1004 "" 68 4 48 12
)";

// Keeps box 1001 at most 30, as a page that clamps typed sizes does.
class EditDialog : public CDialog {
 public:
  EditDialog() : CDialog(920) {}
  int rows = 1;
  int changes = 0;
  void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, 1001, rows); }
  void OnRowsChanged() {
    ++changes;
    if (!UpdateData(TRUE)) return;
    if (rows > 30) rows = 30;
    UpdateData(FALSE);
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(EditDialog, CDialog)
  ON_EN_CHANGE(1001, OnRowsChanged)
END_MESSAGE_MAP()

class ControlsEdit : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    UseTemplates({{920, kEdits}});
    ASSERT_TRUE(dialog.Create(920));
    headless::Pump();
  }
  void TearDown() override {
    dialog.DestroyWindow();
    DialogTest::TearDown();
  }
  std::wstring Text(int id) {
    wchar_t buffer[64];
    GetDlgItemText(dialog.m_hWnd, id, buffer, 64);
    return buffer;
  }
  void Type(const char* keys) {
    for (const char* k = keys; *k; ++k) headless::Key(static_cast<UINT>(*k >= 'a' && *k <= 'z' ? *k - 'a' + 'A' : *k));
    headless::Pump();
  }
  EditDialog dialog;
};

TEST_F(ControlsEdit, TypingReplacesTheSelectionAndAHandlerClampsWithoutLooping) {
  EXPECT_EQ(Text(1001), L"1");
  SetFocus(GetDlgItem(dialog.m_hWnd, 1001));
  SendDlgItemMessage(dialog.m_hWnd, 1001, EM_SETSEL, 0, -1);
  dialog.changes = 0;
  Type("4a2");  // the letter is refused by a number-only box
  EXPECT_EQ(Text(1001), L"30");  // "42" clamped by the handler
  EXPECT_EQ(dialog.rows, 30);
  // "4" and "42" were typed; writing "30" back is one more change, which finds nothing to do.
  EXPECT_EQ(dialog.changes, 3);
  // The caret went to the start with the new text; Back deletes nothing there, Delete does.
  headless::Key(VK_END);
  headless::Key(VK_LEFT);
  headless::Key(VK_DELETE);
  headless::Pump();
  EXPECT_EQ(Text(1001), L"3");
}

TEST_F(ControlsEdit, ReadOnlyAndLimitedBoxesKeepTheirText) {
  SetDlgItemText(dialog.m_hWnd, 1002, L"fixed");
  SetFocus(GetDlgItem(dialog.m_hWnd, 1002));
  Type("9");
  EXPECT_EQ(Text(1002), L"fixed");
  HWND multi = GetDlgItem(dialog.m_hWnd, 1003);
  SendMessage(multi, EM_LIMITTEXT, 3, 0);
  SetFocus(multi);
  Type("12345");
  EXPECT_EQ(Text(1003), L"123");
  SendMessage(multi, EM_SETSEL, 1, 2);
  SendMessage(multi, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(L"x"));
  EXPECT_EQ(Text(1003), L"1x3");
  DWORD start = 0, end = 0;
  SendMessage(multi, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 2u);
  EXPECT_EQ(end, 2u);
}

TEST_F(ControlsEdit, RightAlignedTextEndsAtTheRightEdge) {
  SetDlgItemText(dialog.m_hWnd, 1002, L"88");
  headless::Pump();
  RECT r{};
  GetWindowRect(GetDlgItem(dialog.m_hWnd, 1002), &r);
  // Ink in the right quarter, none in the left quarter.
  bool right = false, left = false;
  for (int y = r.top + 1; y < r.bottom - 1; ++y) {
    for (int x = r.right - (r.right - r.left) / 4; x < r.right - 1; ++x) right |= headless::ScreenPixel(x, y) != RGB(255, 255, 255);
    for (int x = r.left + 1; x < r.left + (r.right - r.left) / 4; ++x) left |= headless::ScreenPixel(x, y) != RGB(255, 255, 255);
  }
  EXPECT_TRUE(right);
  EXPECT_FALSE(left);
}

// A line wider than its box shows only the part scrolled into it; the overflow hook hears of it
// with the whole line, as of a label cut by DrawText, so that a check of the screen finds it.
TEST_F(ControlsEdit, ALineShownOnlyInPartIsReportedWhole) {
  struct Case {
    const char* name;
    int box;
    const wchar_t* text;
    bool reported;
  };
  const Case cases[] = {
      {"a short number", 1002, L"12.5", false},
      {"a long number in a read-only box", 1002, L"123456789012345678901234567890", true},
      {"a long number with the caret at its end, scrolled there", 1004, L"98765432109876543210", true},
  };
  std::vector<gdi::TextOverflow> reports;
  gdi::SetTextOverflowHook([&reports](const gdi::TextOverflow& o) { reports.push_back(o); });
  for (const Case& c : cases) {
    reports.clear();
    SetDlgItemText(dialog.m_hWnd, c.box, c.text);
    HWND box = GetDlgItem(dialog.m_hWnd, c.box);
    SetFocus(box);
    SendMessage(box, EM_SETSEL, 0x7FFF, 0x7FFF);
    RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    if (!c.reported) {
      EXPECT_TRUE(reports.empty()) << c.name;
      continue;
    }
    ASSERT_FALSE(reports.empty()) << c.name;
    EXPECT_EQ(reports.back().text, c.text) << c.name;
    EXPECT_GT(reports.back().needed.cx, reports.back().box.right - reports.back().box.left) << c.name;
  }
  gdi::SetTextOverflowHook(nullptr);
}

}  // namespace
