/*
 * Links the loan calculator's input dialog to its result dialog. The input dialog exchanges the
 * five LOAN_INPUT fields and the compute-payment box and keeps the payment count within
 * LOAN_MAX_PAYMENTS as it is typed. On the calculate command it rounds and validates the input,
 * then runs the result dialog modally. The result dialog reads the input dialog's m_Input, runs
 * CLoanCalculate and BuildLoanResultTexts, and fills the list and the four total lines from those
 * texts.
 */
#include "pages/finance/loan_dialogs.h"

#include "common/app_environment.h"
#include "common/settings.h"
#include "pages/finance/finance_dialog_numbers.h"
#include "pages/finance/loan_result_text.h"
#include "platform/controls/controls.h"
#include "platform/res/resources.h"
#include "platform/shell/shell.h"

namespace {

constexpr int kComputePaymentCheck = 1023;
constexpr int kAmountEdit = 1024;
constexpr int kRateEdit = 1025;
constexpr int kPerYearEdit = 1026;
constexpr int kPaymentsEdit = 1027;
constexpr int kPaymentEdit = 1028;
constexpr int kCalculateCommand = 1029;

const FINANCE_LIST_COLUMN kColumns[] = {{L"Period", LVCFMT_CENTER, 48},
                           {L"Years", LVCFMT_RIGHT, 45},
                           {L"Balance", LVCFMT_RIGHT, 75},
                           {L"Int", LVCFMT_RIGHT, 65},
                           {L"Principal", LVCFMT_RIGHT, 65}};

}  // namespace

CLoanResultDlg::CLoanResultDlg(CLoanCalcDlg* input)
    : CFinanceResultDialog(IDD_LOAN_RESULT, input), m_pInput(input) {}

void CLoanResultDlg::FillList() {
  // Five columns, matching kColumns and the five texts each row sets below.
  InsertColumns(kColumns, 5);
  const LOAN_INPUT& in = m_pInput->m_Input;
  CLoanCalculate loan;
  // Works from the input that Calculate has already rounded and validated before opening this
  // dialog.
  loan.Calculate(in.amount, in.annualRate, in.periodsPerYear, in.payments, in.payment);
  LOAN_RESULT_TEXTS texts;
  BuildLoanResultTexts(loan, g_OutputMode, texts);
  int item = 0;
  for (const LOAN_RESULT_LINE& line : texts.lines) {
    m_List.InsertItem(item, line.period);
    m_List.SetItemText(item, 1, line.years);
    m_List.SetItemText(item, 2, line.balance);
    m_List.SetItemText(item, 3, line.interest);
    m_List.SetItemText(item, 4, line.principal);
    ++item;
  }
  // Controls 1033 to 1036 are the four total lines; SetTotalText records each one so that
  // FitTotals can shorten it later.
  SetTotalText(1033, texts.ratePerPeriod);
  SetTotalText(1034, texts.payment);
  SetTotalText(1035, texts.totalPayments);
  SetTotalText(1036, texts.totalInterest);
}

CLoanCalcDlg::CLoanCalcDlg(CWnd* parent)
    : CFinanceInputDialog(IDD_LOAN_PORTRAIT, LOAN_PAD_ID, parent) {}

void CLoanCalcDlg::RelayoutControls() {
  const UINT shape = g_LandscapeScreen ? IDD_LOAN_LANDSCAPE
                     : g_SquareScreen  ? IDD_LOAN_SQUARE
                                       : IDD_LOAN_PORTRAIT;
  DRA::RelayoutDialog(nullptr, m_hWnd, MAKEINTRESOURCE(shape));
}

void CLoanCalcDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, kAmountEdit, m_Input.amount);
  DDX_Text(dx, kRateEdit, m_Input.annualRate);
  DDX_Text(dx, kPaymentEdit, m_Input.payment);
  DDX_Text(dx, kPaymentsEdit, m_Input.payments);
  DDX_Text(dx, kPerYearEdit, m_Input.periodsPerYear);
  // The box is read when saving and set when loading; the exchange itself leaves m_Input.payment
  // unchanged.
  if (dx->m_bSaveAndValidate) m_bComputePayment = IsDlgButtonChecked(kComputePaymentCheck) != 0;
  else CheckDlgButton(kComputePaymentCheck, m_bComputePayment ? 1 : 0);
}

void CLoanCalcDlg::SetInitialValues() {
  // Payment 0 with the box clear: the schedule runs every period unpaid, and the last payment
  // settles the grown balance.
  m_Input = LOAN_INPUT{1000, 7, 12, 12, 0};
  m_bComputePayment = FALSE;
  UpdateData(FALSE);
}

BOOL CLoanCalcDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (id == kComputePaymentCheck && HIWORD(wParam) == BN_CLICKED) {
    OnComputePaymentClicked();
    return TRUE;
  }
  if (id == kPaymentsEdit && HIWORD(wParam) == EN_CHANGE) {
    // Checked on every edit change, not only when calculating.
    ClampCountField(kPaymentsEdit, LOAN_MAX_PAYMENTS);
    return TRUE;
  }
  if (id == kCalculateCommand) {
    Calculate();
    return TRUE;
  }
  return CFinanceInputDialog::OnCommand(wParam, lParam);
}

void CLoanCalcDlg::OnComputePaymentClicked() {
  UpdateData(TRUE);
  // Taken from the box itself: a field that is no number stops the exchange before it.
  m_bComputePayment = IsDlgButtonChecked(kComputePaymentCheck) != 0;
  // Checking sets the compute marker; clearing resets the payment to 0 rather than to an earlier
  // value. The payment field is disabled while the payment is computed.
  m_Input.payment = m_bComputePayment ? LOAN_PAYMENT_TO_COMPUTE : 0;
  if (CWnd* edit = GetDlgItem(kPaymentEdit)) edit->EnableWindow(!m_bComputePayment);
  UpdateData(FALSE);
}

void CLoanCalcDlg::Calculate() {
  UpdateData(TRUE);
  // The rounded values are written back to the fields before validation, so the fields show the
  // values that are checked and calculated.
  RoundLoanInput(m_Input);
  UpdateData(FALSE);
  if (!IsLoanInputValid(m_Input)) {
    ::MessageBox(m_hWnd, L"Input Error!", L"Error", MB_OK | MB_ICONSTOP);
    return;
  }
  CLoanResultDlg result(this);
  // Points at the stack object only while DoModal runs and is cleared before the object goes out
  // of scope.
  m_pResultDlg = &result;
  result.DoModal();
  m_pResultDlg = nullptr;
}
