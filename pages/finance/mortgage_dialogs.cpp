/*
 * The input dialog reads amount, rate and years through DDX and, on the calculate command, rounds
 * them, writes the rounded values back, validates them and runs the result dialog modally. The
 * result dialog recomputes the mortgage from the input dialog's m_Input, builds its texts in the
 * current output mode, and fills a five-column list and four total boxes. m_pResultDlg points at
 * the result dialog only while its DoModal runs.
 */
#include "pages/finance/mortgage_dialogs.h"

#include "common/app_environment.h"
#include "common/settings.h"
#include "pages/finance/finance_dialog_numbers.h"
#include "pages/finance/mortgage_result_text.h"
#include "platform/controls/controls.h"

namespace {

constexpr int kAmountEdit = 1052;
constexpr int kRateEdit = 1053;
constexpr int kYearsEdit = 1054;
constexpr int kCalculateCommand = 1029;

// The column order matches the SetItemText indexes in FillList: year, month label, principal
// share, interest, balance.
const FINANCE_LIST_COLUMN kColumns[] = {{L"Year", LVCFMT_CENTER, 37},
                           {L"Month", LVCFMT_CENTER, 50},
                           {L"Prin%", LVCFMT_RIGHT, 55},
                           {L"Int", LVCFMT_RIGHT, 65},
                           {L"Balance", LVCFMT_RIGHT, 75}};

}  // namespace

CMortgageResultDlg::CMortgageResultDlg(CMortgageCalcDlg* input)
    : CFinanceResultDialog(IDD_MORTGAGE_RESULT, input), m_pInput(input) {}

void CMortgageResultDlg::FillList() {
  InsertColumns(kColumns, 5);
  const MORTGAGE_INPUT& in = m_pInput->m_Input;
  CMortgageCalculate mortgage;
  mortgage.Calculate(in.amount, in.annualRate, in.years);
  MORTGAGE_RESULT_TEXTS texts;
  // in.years is the value rounded by the input dialog, so the listed months stop where the
  // computed schedule does.
  BuildMortgageResultTexts(mortgage, in.years, g_OutputMode, texts);
  int item = 0;
  for (const MORTGAGE_RESULT_LINE& line : texts.lines) {
    m_List.InsertItem(item, line.year);
    m_List.SetItemText(item, 1, line.month);
    m_List.SetItemText(item, 2, line.share);
    m_List.SetItemText(item, 3, line.interest);
    m_List.SetItemText(item, 4, line.balance);
    ++item;
  }
  SetTotalText(1057, texts.averageInterest);
  SetTotalText(1056, texts.monthlyPayment);
  SetTotalText(1036, texts.totalInterest);
  SetTotalText(1035, texts.totalPayments);
}

CMortgageCalcDlg::CMortgageCalcDlg(CWnd* parent)
    : CFinanceInputDialog(IDD_MORTGAGE, MORTGAGE_PAD_ID, parent) {}

void CMortgageCalcDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, kRateEdit, m_Input.annualRate);
  DDX_Text(dx, kYearsEdit, m_Input.years);
  DDX_Text(dx, kAmountEdit, m_Input.amount);
}

void CMortgageCalcDlg::SetInitialValues() {
  m_Input = MORTGAGE_INPUT{10000, 6, 5};
  UpdateData(FALSE);
}

BOOL CMortgageCalcDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  // Every edit of the years field is clamped here and is not passed on to the base class.
  if (id == kYearsEdit && HIWORD(wParam) == EN_CHANGE) {
    ClampCountField(kYearsEdit, MORTGAGE_MAX_YEARS);
    return TRUE;
  }
  if (id == kCalculateCommand) {
    Calculate();
    return TRUE;
  }
  return CFinanceInputDialog::OnCommand(wParam, lParam);
}

void CMortgageCalcDlg::Calculate() {
  UpdateData(TRUE);
  RoundMortgageInput(m_Input);
  // Writing the rounded values back shows the user the exact figures that are validated and
  // calculated.
  UpdateData(FALSE);
  if (!IsMortgageInputValid(m_Input)) {
    ::MessageBox(m_hWnd, L"Input Error!", L"Error", MB_OK | MB_ICONSTOP);
    return;
  }
  CMortgageResultDlg result(this);
  // The result dialog is a local, so the pointer is cleared as soon as DoModal returns and never
  // outlives it.
  m_pResultDlg = &result;
  result.DoModal();
  m_pResultDlg = nullptr;
}
