// CLoanCalcDlg asks for the loan and either computes the payment (check box set) or takes one;
// CLoanResultDlg lists every payment's balance, interest and principal with the totals.
#pragma once

#include "pages/finance/finance_dialog_base.h"
#include "pages/finance/finance_dialog_result.h"
#include "pages/finance/loan_calculate.h"

constexpr UINT IDD_LOAN_PORTRAIT = 149;
constexpr UINT IDD_LOAN_RESULT = 150;
constexpr UINT IDD_LOAN_LANDSCAPE = 181;
constexpr UINT IDD_LOAN_SQUARE = 187;
constexpr UINT LOAN_PAD_ID = 2002;

class CLoanCalcDlg;

class CLoanResultDlg : public CFinanceResultDialog {
 public:
  explicit CLoanResultDlg(CLoanCalcDlg* input);

 protected:
  void FillList() override;
  const wchar_t* TitleText() const override { return L"Loan calculator"; }
  FINANCE_TITLE_BOXES TitleBoxes() const override {
    return {{5, 5, 235, 30}, {5, 5, 315, 30}, {5, 5, 235, 30}};
  }

 private:
  CLoanCalcDlg* m_pInput;
};

class CLoanCalcDlg : public CFinanceInputDialog {
 public:
  explicit CLoanCalcDlg(CWnd* parent = nullptr);

  LOAN_INPUT m_Input{1000, 7, 12, 12, 0};
  BOOL m_bComputePayment = FALSE;
  CLoanResultDlg* m_pResultDlg = nullptr;  // while the result dialog runs

 protected:
  void RelayoutControls() override;
  const wchar_t* TitleText() const override { return L"Loan calculator"; }
  FINANCE_TITLE_BOXES TitleBoxes() const override {
    return {{5, 3, 235, 25}, {20, 10, 300, 35}, {5, 15, 235, 40}};
  }
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void SetInitialValues() override;
  void Calculate() override;

 private:
  void OnComputePaymentClicked();
};
