// The mortgage dialogs run modally: the calculate key opens the schedule, the years field is
// kept within its range, and another pad's keys are ignored.
#include <gtest/gtest.h>

#include "common/app_environment.h"
#include "common/private_messages.h"
#include "common/settings.h"
#include "pages/finance/mortgage_dialogs.h"
#include "platform/controls/controls.h"
#include "platform/files/paths.h"
#include "platform/user/user.h"
#include "resources/embedded_resources.h"
#include "tests/pages/page_dialog_test_support.h"

namespace {

// Each test hands steps to Then before calling DoModal; the steps use the dialog's window, so they
// run while it is up, and each step sees what the messages posted in the step before it have done.
class MortgageDialogWindow : public page_dialog_test::FinanceDialogTest {};

// A WM_SOFTKEY_COMMAND with wParam 1 and the mortgage pad's id opens the schedule, and one with
// wParam 0 ends the dialog with IDOK; the same key from another pad is ignored.
TEST_F(MortgageDialogWindow, CalculateShowsTheDefaultScheduleAndBackCloses) {
  CMortgageCalcDlg dlg;
  Then([&] {
    EXPECT_STREQ(Text(dlg, 1052).GetString(), L"10000");
    EXPECT_STREQ(Text(dlg, 1053).GetString(), L"6");
    EXPECT_STREQ(Text(dlg, 1054).GetString(), L"5");
    ::SendMessage(dlg.m_hWnd, WM_SOFTKEY_COMMAND, 1, 2004);  // the TVM dialog's pad
    // SendMessage returns only after the key has been handled, so the pointer can be checked at
    // once; it stays null because the key came from another pad.
    EXPECT_EQ(dlg.m_pResultDlg, nullptr);
    ::PostMessage(dlg.m_hWnd, WM_SOFTKEY_COMMAND, 1, MORTGAGE_PAD_ID);
  });
  Then([&] {
    ASSERT_NE(dlg.m_pResultDlg, nullptr);
    CMortgageResultDlg& result = *dlg.m_pResultDlg;
    // 60 months and five totals lines.
    EXPECT_EQ(result.m_List.GetItemCount(), 65);
    // Column 1 holds the month's name and column 4 the balance. Row 12 is the first year's totals
    // line, written after the twelve months.
    EXPECT_STREQ(result.m_List.GetItemText(0, 1).GetString(), L"Jan");
    EXPECT_STREQ(result.m_List.GetItemText(0, 4).GetString(), L"9\u00B8856.67");
    EXPECT_STREQ(result.m_List.GetItemText(12, 1).GetString(), L"Totals");
    EXPECT_STREQ(Text(result, 1056).GetString(), L"Monthly payment:  193.33");
    EXPECT_STREQ(Text(result, 1035).GetString(), L"Total Payments: 11\u00B8599.68");
    ::PostMessage(result.m_hWnd, WM_COMMAND, IDOK, 0);
  });
  Then([&] {
    // Closing the result with IDOK clears the calculate dialog's pointer to it.
    EXPECT_EQ(dlg.m_pResultDlg, nullptr);
    ::PostMessage(dlg.m_hWnd, WM_SOFTKEY_COMMAND, 0, MORTGAGE_PAD_ID);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

// The EN_CHANGE is sent by hand so that the dialog checks the field as it would after typing; 150
// is brought down to 100, the longest term.
TEST_F(MortgageDialogWindow, YearsAboveTheLongestMortgageBecomeTheLongest) {
  CMortgageCalcDlg dlg;
  Then([&] {
    dlg.SetDlgItemText(1054, L"150");
    ::SendMessage(dlg.m_hWnd, WM_COMMAND, MAKELONG(1054, EN_CHANGE),
                  reinterpret_cast<LPARAM>(dlg.GetDlgItem(1054)->m_hWnd));
    EXPECT_STREQ(Text(dlg, 1054).GetString(), L"100");
    ::PostMessage(dlg.m_hWnd, WM_SOFTKEY_COMMAND, 0, MORTGAGE_PAD_ID);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

TEST_F(MortgageDialogWindow, DraggingOffTheBackImageClosesTheSquareResult) {
  // On a 240 by 240 square screen the back image sits at the top right: right edge 234, top 5, in
  // the result's client coordinates.
  ASSERT_TRUE(SetScreenSize(240, 240));
  g_SquareScreen = TRUE;
  CMortgageCalcDlg dlg;
  Then([&] { ::PostMessage(dlg.m_hWnd, WM_SOFTKEY_COMMAND, 1, MORTGAGE_PAD_ID); });
  CRect back;
  Then([&] {
    ASSERT_NE(dlg.m_pResultDlg, nullptr);
    CMortgageResultDlg& result = *dlg.m_pResultDlg;
    back = result.m_BackRect;
    ASSERT_FALSE(back.IsRectEmpty());
    EXPECT_EQ(back.right, 234);
    EXPECT_EQ(back.top, 5);
    CPoint p = back.CenterPoint();
    result.ClientToScreen(&p);
    headless::StylusDown(p.x, p.y);
    // The pressed point, in screen coordinates, is kept as an empty rectangle so that the next
    // step can move the stylus 100 pixels down from it.
    back = CRect(p, p);
  });
  Then([&] {
    ASSERT_NE(dlg.m_pResultDlg, nullptr);
    EXPECT_TRUE(dlg.m_pResultDlg->m_bBackPressed);
    headless::StylusMove(back.left, back.top + 100);
  });
  Then([&] {
    EXPECT_EQ(dlg.m_pResultDlg, nullptr) << "the result closed when the stylus left the image";
    headless::StylusUp(0, 0);
    ::PostMessage(dlg.m_hWnd, WM_SOFTKEY_COMMAND, 0, MORTGAGE_PAD_ID);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  // The fixture's SetUp sets the flag to FALSE, but TearDown does not put it back, so the test
  // does.
  g_SquareScreen = FALSE;
}

}  // namespace
