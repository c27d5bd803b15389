// CTVMFunctionDlg: solves the time-value-of-money relation for the quantity chosen with the
// radio buttons; that quantity's field is disabled and receives the result.
#pragma once

#include "pages/finance/finance_dialog_base.h"
#include "pages/finance/tvm_solve.h"

constexpr UINT IDD_TVM_PORTRAIT = 151;
constexpr UINT IDD_TVM_LANDSCAPE = 179;
constexpr UINT IDD_TVM_SQUARE = 185;
constexpr UINT TVM_PAD_ID = 2004;

class CTVMFunctionDlg : public CFinanceInputDialog {
 public:
  explicit CTVMFunctionDlg(CWnd* parent = nullptr);

  // Chooses the quantity solved for (TVM_TARGET_*): its field disabled, the other four enabled.
  void SelectTarget(int target);
  int GetTarget() const { return m_nTarget; }

 protected:
  void RelayoutControls() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void SetInitialValues() override;
  void Calculate() override;

 private:
  void ReadFields(TVM_FIELD_TEXTS& f) const;
  void ShowFields(const TVM_FIELD_TEXTS& f);

  int m_nTarget = -1;
};
