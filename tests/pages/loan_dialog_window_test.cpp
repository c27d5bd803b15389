// The loan dialogs run modally: the check box switches between computing and taking a payment,
// the calculate key opens the schedule, and the count field is kept within its range.
#include <gtest/gtest.h>

#include "common/app_environment.h"
#include "common/private_messages.h"
#include "common/settings.h"
#include "pages/finance/loan_dialogs.h"
#include "platform/controls/controls.h"
#include "platform/files/paths.h"
#include "resources/embedded_resources.h"
#include "tests/pages/page_dialog_test_support.h"

namespace {

// Fixture for driving the loan dialogs through steps queued with Then before DoModal. The steps
// have to be queued first, because DoModal does not return until the dialog ends.
class LoanDialogWindow : public page_dialog_test::FinanceDialogTest {
 protected:
  // Sends WM_COMMAND the way a control notifies its parent: the id in the low word, the
  // notification code in the high word, and the control's own window as lParam. SendMessage makes
  // the handler finish before the next expectation runs.
  static void Command(CDialog& dlg, int id, int code) {
    ::SendMessage(dlg.m_hWnd, WM_COMMAND, MAKELONG(id, code),
                  reinterpret_cast<LPARAM>(dlg.GetDlgItem(id)->m_hWnd));
  }
};

TEST_F(LoanDialogWindow, SchedulesOfAComputedAndAGivenPayment) {
  struct Case {
    const char* name;
    bool compute;
    const wchar_t* payment;
    int rows;
    const wchar_t* paymentText;
    const wchar_t* totalPayments;
  };
  // Both cases lend the preset 1000, so the first row's interest is the same in each: 1000 ×
  // 0.5833% = 5.83. With the payment computed, the schedule has 12 rows; a fixed payment of 100
  // pays the loan off in 11.
  const Case cases[] = {
      {"payment computed", true, nullptr, 12, L"Payment per period: 86.53",
       L"Total Payments: 1\u00B8038.31"},
      {"payment of 100 given", false, L"100", 11, L"Payment per period: 100.00",
       L"Total Payments: 1\u00B8033.41"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CLoanCalcDlg dlg;
    Then([&] {
      EXPECT_STREQ(Text(dlg, 1024).GetString(), L"1000");
      if (c.compute) {
        // CheckDlgButton only sets the check mark and sends no notification, so the click is sent
        // by hand for the dialog to react to.
        dlg.CheckDlgButton(1023, 1);
        Command(dlg, 1023, BN_CLICKED);
        // Computing the payment puts -1 into field 1028 and disables it, so it cannot be typed
        // over.
        EXPECT_STREQ(Text(dlg, 1028).GetString(), L"-1");
        EXPECT_FALSE(::IsWindowEnabled(dlg.GetDlgItem(1028)->m_hWnd));
      } else {
        dlg.SetDlgItemText(1028, c.payment);
      }
      ::PostMessage(dlg.m_hWnd, WM_SOFTKEY_COMMAND, 1, LOAN_PAD_ID);
    });
    // Runs once the posted soft key 1 has opened the schedule. The result dialog is closed with
    // IDOK so that control comes back to the calculator dialog.
    Then([&] {
      ASSERT_NE(dlg.m_pResultDlg, nullptr);
      CLoanResultDlg& result = *dlg.m_pResultDlg;
      EXPECT_EQ(result.m_List.GetItemCount(), c.rows);
      EXPECT_STREQ(result.m_List.GetItemText(0, 2).GetString(), L"1\u00B8000.00");
      EXPECT_STREQ(result.m_List.GetItemText(0, 3).GetString(), L"5.83");
      EXPECT_STREQ(Text(result, 1033).GetString(), L"Interest rate per period: 0.5833%");
      EXPECT_STREQ(Text(result, 1034).GetString(), c.paymentText);
      EXPECT_STREQ(Text(result, 1035).GetString(), c.totalPayments);
      ::PostMessage(result.m_hWnd, WM_COMMAND, IDOK, 0);
    });
    // Soft key 0 ends the calculator dialog, and DoModal must then return IDOK.
    Then([&] { ::PostMessage(dlg.m_hWnd, WM_SOFTKEY_COMMAND, 0, LOAN_PAD_ID); });
    EXPECT_EQ(dlg.DoModal(), IDOK);
  }
}

TEST_F(LoanDialogWindow, PaymentCountAboveTheScheduleBecomesTheLongest) {
  CLoanCalcDlg dlg;
  Then([&] {
    dlg.SetDlgItemText(1027, L"1500");
    Command(dlg, 1027, EN_CHANGE);
    // Field 1027 keeps its count within range on its own: 1500 becomes 1200, the longest schedule.
    EXPECT_STREQ(Text(dlg, 1027).GetString(), L"1200");
    ::PostMessage(dlg.m_hWnd, WM_SOFTKEY_COMMAND, 0, LOAN_PAD_ID);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

TEST_F(LoanDialogWindow, InvalidInputIsRefusedAndShownRounded) {
  struct Case { const char* name; int id; const wchar_t* text; const wchar_t* shown; };
  const Case cases[] = {
      {"no amount", 1024, L"0.004", L"0"},
      {"negative rate", 1025, L"-2", L"-2"},
      {"no periods per year", 1026, L"0", L"0"},
      // The rounded count shown is then held to the longest schedule by the field itself.
      {"more payments than a schedule lists", 1027, L"1e9", L"1200"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CLoanCalcDlg dlg;
    // Counted before the step, so the check below looks only at the box this case raises and not
    // at boxes left by earlier cases.
    const size_t boxes = headless::MessageBoxes().size();
    Then([&] {
      dlg.SetDlgItemText(c.id, c.text);
      // The answer is queued before the soft key is sent, because the error box is raised while
      // the SendMessage call is still running.
      headless::QueueMessageBoxAnswer(IDOK);
      ::SendMessage(dlg.m_hWnd, WM_SOFTKEY_COMMAND, 1, LOAN_PAD_ID);
      EXPECT_EQ(dlg.m_pResultDlg, nullptr);
      ASSERT_EQ(headless::MessageBoxes().size(), boxes + 1);
      EXPECT_EQ(headless::MessageBoxes().back().text, L"Input Error!");
      EXPECT_EQ(headless::MessageBoxes().back().caption, L"Error");
      // The refused text stays in the field, rewritten rounded: 0.004 shows as 0, and 1e9 is
      // rounded and then clamped to 1200.
      EXPECT_STREQ(Text(dlg, c.id).GetString(), c.shown);
      ::PostMessage(dlg.m_hWnd, WM_SOFTKEY_COMMAND, 0, LOAN_PAD_ID);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
  }
}

}  // namespace
