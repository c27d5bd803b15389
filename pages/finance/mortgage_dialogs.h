// CMortgageCalcDlg asks for the mortgage's amount, rate and length; CMortgageResultDlg lists the
// schedule month by month with each full year's totals.
#pragma once

#include "pages/finance/finance_dialog_base.h"
#include "pages/finance/finance_dialog_result.h"
#include "pages/finance/mortgage_calculate.h"

constexpr UINT IDD_MORTGAGE = 153;
constexpr UINT IDD_MORTGAGE_RESULT = 154;
constexpr UINT MORTGAGE_PAD_ID = 2003;

class CMortgageCalcDlg;

class CMortgageResultDlg : public CFinanceResultDialog {
 public:
  explicit CMortgageResultDlg(CMortgageCalcDlg* input);

 protected:
  void FillList() override;
  const wchar_t* TitleText() const override { return L"Mortgage calculator"; }
  FINANCE_TITLE_BOXES TitleBoxes() const override {
    return {{5, 5, 234, 30}, {5, 5, 315, 30}, {5, 5, 234, 30}};
  }

 private:
  CMortgageCalcDlg* m_pInput;
};

class CMortgageCalcDlg : public CFinanceInputDialog {
 public:
  explicit CMortgageCalcDlg(CWnd* parent = nullptr);

  MORTGAGE_INPUT m_Input{10000, 6, 5};
  // The result dialog while it runs (for its owner's tests and redraws), else null.
  CMortgageResultDlg* m_pResultDlg = nullptr;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void SetInitialValues() override;
  const wchar_t* TitleText() const override { return L"Mortgage calculator"; }
  FINANCE_TITLE_BOXES TitleBoxes() const override {
    return {{5, 18, 235, 43}, {20, 18, 300, 43}, {5, 18, 235, 43}};
  }
  void Calculate() override;
};
