/*
 * Runs the time-value-of-money dialog. The five radio buttons choose the quantity to solve for,
 * and SelectTarget keeps that choice, the checked button and the one disabled field in step.
 * Calculate reads all six field texts, gives them to SolveTvmFields with the target and payment
 * timing, writes every text back and shows the error when there is no solution.
 */
#include "pages/finance/tvm_function_dlg.h"

#include "common/app_environment.h"
#include "platform/controls/controls.h"
#include "platform/res/resources.h"
#include "platform/shell/shell.h"

namespace {

// Consecutive ids: target = id − kFirstRadio, so their order must match TVM_TARGET_*.
constexpr int kFirstRadio = 1037;  // NPER, RATE, PV, PMT, FV in order
constexpr int kLastRadio = 1041;
constexpr int kCalculateCommand = 1051;
constexpr int kPaymentTypeList = 1050;
// The field of each target, in target order.
constexpr int kTargetEdits[5] = {1027, 1044, 1045, 1028, 1047};
constexpr int kPeriodsPerYearEdit = 1048;

}  // namespace

CTVMFunctionDlg::CTVMFunctionDlg(CWnd* parent)
    : CFinanceInputDialog(IDD_TVM_PORTRAIT, TVM_PAD_ID, parent) {}

// Landscape is chosen over square when both flags are set.
void CTVMFunctionDlg::RelayoutControls() {
  const UINT shape = g_LandscapeScreen ? IDD_TVM_LANDSCAPE
                     : g_SquareScreen  ? IDD_TVM_SQUARE
                                       : IDD_TVM_PORTRAIT;
  DRA::RelayoutDialog(nullptr, m_hWnd, MAKEINTRESOURCE(shape));
}

void CTVMFunctionDlg::SetInitialValues() {
  TVM_FIELD_TEXTS f;
  // Defaults: 360 monthly periods, end-of-period payments, NPER as target, so its field starts
  // disabled.
  f.nper = L"360";
  f.rate = L"6.007";
  f.pv = L"200000";
  f.pmt = L"1200";
  f.fv = L"0";
  f.periodsPerYear = L"12";
  ShowFields(f);
  SendDlgItemMessage(kPaymentTypeList, CB_SETCURSEL, TVM_PAYMENT_END);
  SelectTarget(TVM_TARGET_NPER);
}

void CTVMFunctionDlg::SelectTarget(int target) {
  // An out-of-range target changes nothing; m_nTarget stays as it was, -1 before the first choice.
  if (target < TVM_TARGET_NPER || target > TVM_TARGET_FV) return;
  m_nTarget = target;
  CheckRadioButton(kFirstRadio, kLastRadio, kFirstRadio + target);
  for (int k = 0; k < 5; ++k) {
    if (CWnd* edit = GetDlgItem(kTargetEdits[k])) edit->EnableWindow(k != target);
  }
}

BOOL CTVMFunctionDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (id >= kFirstRadio && id <= kLastRadio) {
    SelectTarget(id - kFirstRadio);
    return TRUE;
  }
  if (id == kCalculateCommand) {
    Calculate();
    return TRUE;
  }
  return CFinanceInputDialog::OnCommand(wParam, lParam);
}

void CTVMFunctionDlg::ReadFields(TVM_FIELD_TEXTS& f) const {
  GetDlgItemText(kTargetEdits[0], f.nper);
  GetDlgItemText(kTargetEdits[1], f.rate);
  GetDlgItemText(kTargetEdits[2], f.pv);
  GetDlgItemText(kTargetEdits[3], f.pmt);
  GetDlgItemText(kTargetEdits[4], f.fv);
  GetDlgItemText(kPeriodsPerYearEdit, f.periodsPerYear);
}

void CTVMFunctionDlg::ShowFields(const TVM_FIELD_TEXTS& f) {
  SetDlgItemText(kTargetEdits[0], f.nper);
  SetDlgItemText(kTargetEdits[1], f.rate);
  SetDlgItemText(kTargetEdits[2], f.pv);
  SetDlgItemText(kTargetEdits[3], f.pmt);
  SetDlgItemText(kTargetEdits[4], f.fv);
  SetDlgItemText(kPeriodsPerYearEdit, f.periodsPerYear);
}

void CTVMFunctionDlg::Calculate() {
  const int checked = GetCheckedRadioButton(kFirstRadio, kLastRadio);
  // The checked button wins; with none checked the last target stays, and -1 makes SolveTvmFields
  // fail.
  if (checked >= kFirstRadio && checked <= kLastRadio) m_nTarget = checked - kFirstRadio;
  int type = static_cast<int>(SendDlgItemMessage(kPaymentTypeList, CB_GETCURSEL));
  // No selection (CB_ERR) or any other value counts as payment at the end.
  if (type != TVM_PAYMENT_BEGIN) type = TVM_PAYMENT_END;
  TVM_FIELD_TEXTS f;
  ReadFields(f);
  CString error;
  const bool solved = SolveTvmFields(f, m_nTarget, type, &error);
  // Written back even on failure, so the rounded inputs show.
  ShowFields(f);
  // Inputs without a solution say so; a number in the target field would look like an answer.
  if (!solved) ::MessageBox(m_hWnd, error, L"Error", MB_OK | MB_ICONSTOP);
}
