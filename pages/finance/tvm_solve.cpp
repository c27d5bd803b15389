#include "pages/finance/tvm_solve.h"

#include <cmath>

#include "engine/engine.h"
#include "pages/finance/finance_dialog_numbers.h"

namespace {

constexpr int kInvalidParameters = -51;

struct TvmField {
  CString TVM_FIELD_TEXTS::*text;
  int digits;  // decimals the input is rounded to
};
// Field order of the target numbers.
const TvmField kFields[] = {
    {&TVM_FIELD_TEXTS::nper, 2}, {&TVM_FIELD_TEXTS::rate, 3}, {&TVM_FIELD_TEXTS::pv, 2},
    {&TVM_FIELD_TEXTS::pmt, 2},  {&TVM_FIELD_TEXTS::fv, 2},   {&TVM_FIELD_TEXTS::periodsPerYear, 2},
};
constexpr int kFieldCount = 6;
constexpr int kPeriodsPerYear = 5;
// Decimals of each target's result.
const int kResultDigits[5] = {0, 3, 2, 2, 2};

}  // namespace

bool SolveTvmFields(TVM_FIELD_TEXTS& fields, int target, int paymentType, CString* error) {
  if (target < TVM_TARGET_NPER || target > TVM_TARGET_FV) {
    if (error) *error = g_ErrorMessages[kInvalidParameters + ERROR_MESSAGE_COUNT];
    return false;
  }
  double v[kFieldCount];
  for (int k = 0; k < kFieldCount; ++k) {
    if (!ReadFinanceField(fields.*kFields[k].text, &v[k])) {
      if (error) *error = L"Please enter a number.";
      return false;
    }
  }
  CTVMCalc tvm;
  for (int k = 0; k < kFieldCount; ++k) {
    v[k] = tvm.Round(v[k], kFields[k].digits);
    fields.*kFields[k].text = FinanceFieldText(v[k]);
  }
  const double nper = v[0], rate = v[1], pv = v[2], pmt = v[3], fv = v[4];
  const double ppy = v[kPeriodsPerYear];
  const int type = paymentType == TVM_PAYMENT_BEGIN ? 1 : 0;

  // The engine's sticky code belongs to this call alone: cleared before, taken and cleared after.
  g_ErrorCode = 0;
  double result = 0;
  switch (target) {
    case TVM_TARGET_NPER: result = tvm.NPER(rate, pmt, pv, fv, ppy, type); break;
    case TVM_TARGET_RATE: result = tvm.RATE(nper, pmt, pv, fv, ppy, type); break;
    case TVM_TARGET_PV: result = tvm.PV(rate, nper, pmt, fv, ppy, type); break;
    case TVM_TARGET_PMT: result = tvm.PMT(rate, nper, pv, fv, ppy, type); break;
    default: result = tvm.FV(rate, nper, pmt, pv, ppy, type); break;
  }
  int code = g_ErrorCode;
  g_ErrorCode = 0;
  // A result the functions could not bound (an overflowing power) is no answer either.
  if (code == 0 && !std::isfinite(result)) code = kInvalidParameters;
  if (code != 0) {
    if (error) *error = g_ErrorMessages[code + ERROR_MESSAGE_COUNT];
    return false;
  }
  result = tvm.Round(result, kResultDigits[target]);
  // Rounding a tiny negative result must not show "-0".
  if (result == 0) result = 0;
  fields.*kFields[target].text = FinanceFieldText(result);
  return true;
}
