// The finance dialogs end to end: the whole program on the finance page, a dialog opened by its
// key there, a field typed into and the calculation asked for by the dialog's pad, as a user does;
// then what comes up: the result, or the input message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/headless/headless.h"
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

}  // namespace
