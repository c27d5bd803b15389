// The finance dialogs end to end: the whole program on the finance page, a dialog opened by its
// key there, a field typed into and the calculation asked for by the dialog's pad, as a user does;
// then what comes up: the result, or the input message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/finance/finance_dialog_base.h"
#include "platform/backend/headless/headless.h"
#include "platform/core/utf.h"
#include "platform/gdi/text_overflow.h"
#include "shell/main_frame.h"
#include "tests/platform/support/fail_on_stall.h"
#include "tests/support/program.h"

namespace {

using e2e::Program;

constexpr int kFinanceMode = 5;
// On the 240 x 320 screen: the page's keys, the dialogs' fields and the pads' "Solve".
constexpr const char* kOpenMortgage = "tap 100 94; wait 300";
constexpr const char* kOpenLoan = "tap 138 94; wait 300";
constexpr const char* kMortgageYears = "tap 225 126";
constexpr const char* kLoanPayments = "tap 225 149";
constexpr const char* kSolve = "tap 80 246; wait 300";

TEST(FinanceDialogs, ATermOfLessThanOnePaymentIsRefusedWithTheInputMessage) {
  struct Case {
    const char* shows;
    std::string open, field, typed;
    const wchar_t* result;  // the result dialog's title; null: refused
  };
  const Case cases[] = {
      {"a mortgage over 0.05 years, 0.6 of a month", kOpenMortgage, kMortgageYears, "0.05", nullptr},
      {"a mortgage over 0.09 years has its one month", kOpenMortgage, kMortgageYears, "0.09", L"Mortgage result"},
      {"a loan of half a payment", kOpenLoan, kLoanPayments, "0.5", nullptr},
      {"a loan of one payment", kOpenLoan, kLoanPayments, "1", L"Loan result"},
  };
  for (const Case& c : cases) {
    Program tallix({.mode = kFinanceMode});
    bool resultShown = false;
    // A message box up now waits here and takes OK, its one button (an answer no box takes goes
    // with the program).
    const auto look = e2e::Check([&] {
      headless::QueueMessageBoxAnswer(IDOK);
      resultShown = c.result && tallix.Shows(c.result);
    });
    tallix.Play(e2e::Steps(c.open + "; " + c.field + "; key BACKSPACE; key BACKSPACE; key BACKSPACE") +
                e2e::Steps(e2e::Typed(c.typed) + "; " + kSolve) + look + e2e::Steps("wait 100; key ESC; wait 100; key ESC; wait 100"));
    if (c.result) {
      EXPECT_TRUE(resultShown) << c.shows;
      EXPECT_EQ(headless::MessageBoxes().size(), 0u) << c.shows;
    } else {
      ASSERT_EQ(headless::MessageBoxes().size(), 1u) << c.shows;
      EXPECT_EQ(headless::MessageBoxes()[0].text, L"Input Error!") << c.shows;
      EXPECT_EQ(headless::MessageBoxes()[0].caption, L"Error") << c.shows;
    }
    EXPECT_EQ(tallix.Windows().size(), 2u) << c.shows << ": the dialogs closed, the frame and status strip left";
  }
}

// The top-level window shown with this title, or null.
HWND ShownWindow(const wchar_t* title) {
  for (const headless::ShownWindow& w : headless::ShownTopLevelWindows())
    if (w.title == title) return w.hwnd;
  return nullptr;
}

// A control of the input dialog up now.
POINT InputControl(const wchar_t* title, int control) {
  HWND dialog = ShownWindow(title);
  CWnd* item = dialog ? CWnd::FromHandle(dialog)->GetDlgItem(control) : nullptr;
  return item ? e2e::CentreOf(*item) : POINT{-1, -1};
}

// A function key of the input dialog's number pad (1: "Solve").
POINT InputPadKey(const wchar_t* title, int cell) {
  HWND dialog = ShownWindow(title);
  auto* input = dialog ? dynamic_cast<CFinanceInputDialog*>(CWnd::FromHandle(dialog)) : nullptr;
  if (!input || !input->m_NumberPad.m_hWnd) return POINT{-1, -1};
  return e2e::CentreOf(input->m_NumberPad, input->m_NumberPad.CellRect(cell));
}

std::wstring ControlText(HWND dialog, int control) {
  wchar_t text[256] = {};
  ::GetDlgItemText(dialog, control, text, 255);
  return text;
}

// A message over an input dialog - its input refused by Solve, or a field that is no number when
// Return asks for the dialog's end - answered with Return or Back, the keys that would end the
// dialog: the press is the message's, so the dialog stays with every field as it was.
TEST(FinanceDialogs, AMessageAnsweredFromTheKeyboardKeepsTheDialogAndItsFields) {
  constexpr int kMortgageRate = 1053;
  struct Case {
    const char* shows;
    const char* open;
    const wchar_t* title;
    int field;
    std::string typed;
    std::string ask;  // what brings the message
    const wchar_t* said;
  };
  const Case cases[] = {
      {"a mortgage over 0.05 years, Solve", kOpenMortgage, L"Mortgage Calc", 1054, "0.05", kSolve, L"Input Error!"},
      {"a loan of half a payment, Solve", kOpenLoan, L"Loan calculator", 1027, "0.5", kSolve, L"Input Error!"},
      {"a rate of 1.2.3, Return", kOpenMortgage, L"Mortgage Calc", kMortgageRate, "1.2.3", "key RETURN",
       L"Please enter a number."},
  };
  for (const Case& c : cases) {
    for (const char* answer : {"RETURN", "ESC"}) {
      const std::string where = std::string(c.shows) + ", answered by " + answer;
      Program tallix({.mode = kFinanceMode});
      std::wstring whileAsked, afterwards;
      const auto field = [&c](std::wstring* text) {
        return e2e::Check([&c, text] {
          HWND dialog = ShownWindow(c.title);
          *text = dialog ? ControlText(dialog, c.field) : L"(no dialog)";
        });
      };
      tallix.Play(e2e::Steps(std::string(c.open) + "; ") + e2e::TapAt([&c](CMainFrame&) { return InputControl(c.title, c.field); }) +
                  e2e::Steps("key BACKSPACE; key BACKSPACE; key BACKSPACE; key BACKSPACE; " + e2e::Typed(c.typed) + "; " +
                             c.ask) +
                  field(&whileAsked) + e2e::Steps(std::string("key ") + answer + "; wait 300") + field(&afterwards) +
                  e2e::Steps("key ESC; wait 100"));
      ASSERT_EQ(headless::MessageBoxes().size(), 1u) << where;
      EXPECT_EQ(headless::MessageBoxes()[0].text, c.said) << where;
      EXPECT_EQ(afterwards, whileAsked) << where << ": the dialog closed or its field changed";
      EXPECT_NE(afterwards, L"(no dialog)") << where;
      EXPECT_EQ(tallix.Windows().size(), 2u) << where << ": Back still ends the dialog";
    }
  }
}

// A mortgage of 25 nines: payments, interest and balances far wider than their places. Each is
// shown whole where it stands (in scientific form where the usual one does not fit), in every
// shape and after a turn; the total lines keep their labels.
TEST(FinanceDialogs, AHugeMortgageShowsEveryNumberWholeInItsPlace) {
  constexpr int kMortgageKey = 2;  // portrait function-grid cell of "MORT"
  constexpr int kAmount = 1052;
  constexpr int kTotalLines[] = {1057, 1056, 1036, 1035};
  const wchar_t* const kLabels[] = {L"Avg.monthly interest: ", L"Monthly payment:  ", L"Total Interest: ", L"Total Payments: "};
  std::vector<std::string> overflows;
  std::string where;
  gdi::SetTextOverflowHook([&](const gdi::TextOverflow& o) {
    overflows.push_back(where + ": \"" + WideToUtf8(o.text) + "\" does not fit its place");
  });
  for (const auto& [width, height] :
       {std::pair{240, 320}, std::pair{320, 240}, std::pair{240, 240}, std::pair{480, 640}, std::pair{640, 480}, std::pair{480, 480}}) {
    const std::string shape = std::to_string(width) + "x" + std::to_string(height);
    where = shape;
    Program tallix({.width = width, .height = height, .mode = kFinanceMode});
    bool shown = false;
    // The result dialog painted anew, its texts looked at.
    const auto look = [&](const std::string& when) {
      return e2e::Steps("") + e2e::Check([&, when] {
               where = shape + ", " + when;
               HWND result = ShownWindow(L"Mortgage result");
               if (!result) return;
               shown = true;
               int scientific = 0;
               for (size_t i = 0; i < std::size(kTotalLines); ++i) {
                 const std::wstring text = ControlText(result, kTotalLines[i]);
                 EXPECT_EQ(text.rfind(kLabels[i], 0), 0u) << where << ": " << WideToUtf8(text);
                 scientific += text.find(L"e+") != std::wstring::npos ? 1 : 0;
               }
               EXPECT_GT(scientific, 0) << where << ": the widest totals give way";
               ::RedrawWindow(result, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
             }) +
             e2e::Steps("wait 100");
    };
    tallix.Play(e2e::Steps("") + e2e::TapAt([](CMainFrame& f) { return e2e::FunctionKey(f, kMortgageKey); }) +
                e2e::Steps("wait 300") + e2e::TapAt([](CMainFrame&) { return InputControl(L"Mortgage Calc", kAmount); }) +
                e2e::Steps("key BACKSPACE; key BACKSPACE; key BACKSPACE; key BACKSPACE; key BACKSPACE; key BACKSPACE; " +
                           e2e::Typed(std::string(25, '9'))) +
                e2e::TapAt([](CMainFrame&) { return InputPadKey(L"Mortgage Calc", 1); }) + e2e::Steps("wait 300") +
                look("as opened") + e2e::Steps("rotate; wait 300") + look("turned") +
                e2e::Steps("key ESC; wait 100; key ESC; wait 100"));
    EXPECT_TRUE(shown) << shape;
    EXPECT_EQ(tallix.Windows().size(), 2u) << shape << ": the dialogs closed";
  }
  gdi::SetTextOverflowHook(nullptr);
  EXPECT_TRUE(overflows.empty()) << overflows.size() << " texts, the first: " << overflows.front();
}

// The default loan (1000 at 7 % a year, monthly) with a payment typed in and the check box left
// clear: a payment above the amount and its interest pays the loan off with the first payment,
// however far above it is; the schedule lists that one payment and the totals count it.
TEST(FinanceDialogs, ALoanPaymentFarAboveTheAmountPaysItOffAtOnce) {
  constexpr int kPaymentEdit = 1028;
  constexpr int kScheduleList = 1030;
  constexpr int kTotalPayments = 1035, kTotalInterest = 1036;
  struct Case {
    const char* shows;
    std::string payment;
  };
  const Case cases[] = {
      {"a payment just above the amount and its interest", "1006"},
      {"a payment of 20 digits", std::string(20, '9')},
      {"a payment of 300 digits", std::string(300, '9')},
  };
  for (const Case& c : cases) {
    Program tallix({.mode = kFinanceMode});
    int rows = -1;
    std::wstring totalPayments, totalInterest;
    const auto look = e2e::Check([&] {
      HWND result = ShownWindow(L"Loan result");
      if (!result) return;
      rows = static_cast<int>(::SendDlgItemMessage(result, kScheduleList, LVM_GETITEMCOUNT, 0, 0));
      totalPayments = ControlText(result, kTotalPayments);
      totalInterest = ControlText(result, kTotalInterest);
    });
    tallix.Play(e2e::Steps(kOpenLoan) + e2e::TapAt([](CMainFrame&) { return InputControl(L"Loan calculator", kPaymentEdit); }) +
                e2e::Steps("key BACKSPACE; " + e2e::Typed(c.payment) + "; " + kSolve) + look +
                e2e::Steps("wait 100; key ESC; wait 100; key ESC; wait 100"));
    EXPECT_EQ(headless::MessageBoxes().size(), 0u) << c.shows;
    EXPECT_EQ(rows, 1) << c.shows;
    EXPECT_EQ(totalPayments, L"Total Payments: 1\u00B8005.83") << c.shows;
    EXPECT_EQ(totalInterest, L"Total Interest: 5.83") << c.shows;
    EXPECT_EQ(tallix.Windows().size(), 2u) << c.shows << ": the dialogs closed";
  }
}

}  // namespace
