// The time-value-of-money dialog's calculation on its field texts: round the inputs, solve for
// the chosen quantity with CTVMCalc and give every field's text back. No windows.
#pragma once

#include "platform/core/cstring.h"

// The quantity solved for, in the order of the dialog's radio buttons.
enum { TVM_TARGET_NPER = 0, TVM_TARGET_RATE, TVM_TARGET_PV, TVM_TARGET_PMT, TVM_TARGET_FV };
// Payment timing, in the order of the payment type list.
enum { TVM_PAYMENT_END = 0, TVM_PAYMENT_BEGIN = 1 };

struct TVM_FIELD_TEXTS {
  CString nper, rate, pv, pmt, fv, periodsPerYear;
};

// Reads the six fields, rounds RATE to 3 decimals and the others to 2, and solves for target.
// On success every field shows its rounded value and the target its result; TRUE.
// FALSE with *error set when a field is no number (nothing changed) or when the inputs have no
// solution (the inputs show rounded, the target keeps its text): a failure never shows a number.
bool SolveTvmFields(TVM_FIELD_TEXTS& fields, int target, int paymentType, CString* error);
