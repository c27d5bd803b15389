// The TVM dialog's calculation on field texts, against closed-form values.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "pages/finance/tvm_solve.h"

namespace {

TVM_FIELD_TEXTS Fields(const wchar_t* nper, const wchar_t* rate, const wchar_t* pv,
                       const wchar_t* pmt, const wchar_t* fv, const wchar_t* ppy) {
  TVM_FIELD_TEXTS f;
  f.nper = nper; f.rate = rate; f.pv = pv; f.pmt = pmt; f.fv = fv; f.periodsPerYear = ppy;
  return f;
}

const CString& TargetText(const TVM_FIELD_TEXTS& f, int target) {
  const CString* texts[] = {&f.nper, &f.rate, &f.pv, &f.pmt, &f.fv};
  return *texts[target];
}

TEST(TvmDialogSolve, SolvesEachTargetToItsClosedForm) {
  struct Case {
    const char* name;
    TVM_FIELD_TEXTS in;
    int target, type;
    const wchar_t* expect;
  };
  const Case cases[] = {
      {"initial values give 360 periods",
       Fields(L"0", L"6.007", L"200000", L"1200", L"0", L"12"), TVM_TARGET_NPER, 0, L"360"},
      {"rate comes back from 360 payments",
       Fields(L"360", L"0", L"200000", L"1200", L"0", L"12"), TVM_TARGET_RATE, 0, L"6.007"},
      {"payment at the end of each period",
       Fields(L"360", L"6", L"200000", L"0", L"0", L"12"), TVM_TARGET_PMT, 0, L"1199.1"},
      {"payment at the beginning earns a period less interest",
       Fields(L"360", L"6", L"200000", L"0", L"0", L"12"), TVM_TARGET_PMT, 1, L"1193.14"},
      {"future value of a balance with payments",
       Fields(L"120", L"6", L"10000", L"100", L"0", L"12"), TVM_TARGET_FV, 0, L"1806.03"},
      {"present value of payments",
       Fields(L"120", L"6", L"0", L"100", L"0", L"12"), TVM_TARGET_PV, 0, L"9007.35"},
      {"no interest counts whole payments",
       Fields(L"0", L"0", L"1000", L"25", L"0", L"12"), TVM_TARGET_NPER, 0, L"40"},
      // The future value keeps the present value's sign: what -1000 grows to is -1628.89 (a
      // spreadsheet's FV(5%, 10, 0, -1000) = 1628.89 counts it as the cash to come back).
      {"future value in the dialog's sign convention",
       Fields(L"10", L"5", L"-1000", L"0", L"0", L"1"), TVM_TARGET_FV, 0, L"-1628.89"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TVM_FIELD_TEXTS f = c.in;
    CString error;
    ASSERT_TRUE(SolveTvmFields(f, c.target, c.type, &error)) << error.GetString();
    EXPECT_STREQ(TargetText(f, c.target).GetString(), c.expect);
  }
}

// Savings goals: the payment that grows to the future value, a spreadsheet's
// PMT(rate / 1200, n, 0, fv, type) worked in Python's decimal and rounded to the nearest cent.
// Negative payments round to the nearest cent as positive ones do (they went down to the floor:
// -150.84 for -150.8319).
TEST(TvmDialogSolve, NegativePaymentsRoundToTheNearestCent) {
  struct Case {
    const char* name;
    const wchar_t *goal, *months, *rate;
    int type;
    const wchar_t* expect;
  };
  const Case cases[] = {
      {"10000 in 60 months at 4 % (-150.8319)", L"10000", L"60", L"4", 0, L"-150.83"},
      {"25000 in 120 months at 6 %, paid at the beginning (-151.7923)", L"25000", L"120", L"6", 1, L"-151.79"},
      {"1000 in 12 months at 5 % (-81.4408)", L"1000", L"12", L"5", 0, L"-81.44"},
      {"20000 in 48 months at 2.5 % (-396.6140)", L"20000", L"48", L"2.5", 0, L"-396.61"},
      {"7500 in 24 months at 7 %, paid at the beginning (-290.3506)", L"7500", L"24", L"7", 1, L"-290.35"},
      {"3000 in 18 months at 1.5 % (-164.9028)", L"3000", L"18", L"1.5", 0, L"-164.9"},
      {"5000 in 36 months at 3 % (-132.9060)", L"5000", L"36", L"3", 0, L"-132.91"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TVM_FIELD_TEXTS f = Fields(c.months, c.rate, L"0", L"0", c.goal, L"12");
    CString error;
    ASSERT_TRUE(SolveTvmFields(f, TVM_TARGET_PMT, c.type, &error)) << error.GetString();
    EXPECT_STREQ(f.pmt.GetString(), c.expect);
  }
}

TEST(TvmDialogSolve, InputsAreRoundedBeforeSolving) {
  // 6.0075 and 200000.005 as typed are halves, which go up; the future value of the rounded
  // inputs, FV(6.008 / 1200, 360, 1200, -200000.01) in Python's decimal, is 130.76.
  TVM_FIELD_TEXTS f = Fields(L"360", L"6.0075", L"200000.005", L"1200", L" 0 ", L"12");
  CString error;
  ASSERT_TRUE(SolveTvmFields(f, TVM_TARGET_FV, 0, &error));
  EXPECT_STREQ(f.rate.GetString(), L"6.008");
  EXPECT_STREQ(f.pv.GetString(), L"200000.01");
  EXPECT_STREQ(f.fv.GetString(), L"130.76");
}

TEST(TvmDialogSolve, FailuresShowAnErrorNeverANumber) {
  struct Case { const char* name; TVM_FIELD_TEXTS in; int target; const wchar_t* error; };
  const Case cases[] = {
      {"a payment that never repays", Fields(L"5", L"6", L"200000", L"500", L"0", L"12"),
       TVM_TARGET_NPER, L"Invalid parameters"},
      {"no payment", Fields(L"5", L"6", L"200000", L"0", L"0", L"12"), TVM_TARGET_NPER,
       L"Invalid parameters"},
      {"no periods per year", Fields(L"360", L"6", L"200000", L"5", L"0", L"0"), TVM_TARGET_PMT,
       L"Invalid parameters"},
      {"a field that is no number", Fields(L"36x", L"6", L"200000", L"5", L"0", L"12"),
       TVM_TARGET_PMT, L"Please enter a number."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TVM_FIELD_TEXTS f = c.in;
    CString error;
    EXPECT_FALSE(SolveTvmFields(f, c.target, 0, &error));
    EXPECT_STREQ(error.GetString(), c.error);
    EXPECT_STREQ(TargetText(f, c.target).GetString(), TargetText(c.in, c.target).GetString());
    EXPECT_EQ(g_ErrorCode, 0);
  }
}

}  // namespace
