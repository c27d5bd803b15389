// The formula view's place in the frame: shown over the function grid on the display's request.
#include "shell/main_frame.h"

void CMainFrame::ShowFormula(int /*size*/) {}

void CMainFrame::ToggleFormulaView() {}

LRESULT CMainFrame::OnDisplayToggleFormula() {
  ToggleFormulaView();
  return 0;
}
