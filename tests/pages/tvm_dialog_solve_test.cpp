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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TVM_FIELD_TEXTS f = c.in;
    CString error;
    ASSERT_TRUE(SolveTvmFields(f, c.target, c.type, &error)) << error.GetString();
    EXPECT_STREQ(TargetText(f, c.target).GetString(), c.expect);
  }
}

TEST(TvmDialogSolve, InputsAreRoundedBeforeSolving) {
  TVM_FIELD_TEXTS f = Fields(L"360", L"6.0075", L"200000.005", L"1200", L" 0 ", L"12");
  CString error;
  ASSERT_TRUE(SolveTvmFields(f, TVM_TARGET_FV, 0, &error));
  EXPECT_STREQ(f.rate.GetString(), L"6.007");  // half goes down
  EXPECT_STREQ(f.pv.GetString(), L"200000");
  EXPECT_STREQ(f.fv.GetString(), L"1.29");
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
