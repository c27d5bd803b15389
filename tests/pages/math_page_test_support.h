// What the solver and grapher page tests share: the shipped skin's images loaded as the frame
// loads them (the program folder must point at the shipped data first), and the stylus settings
// every test starts from.
#pragma once

#include "common/app_environment.h"
#include "common/settings.h"
#include "pages/math/equations_solver_wnd.h"
#include "pages/math/graph_wnd.h"
#include "shell/tools_panel.h"

namespace math_page_test {

inline CString SkinImage(const wchar_t* key) {
  CString path;
  GetSkinImagePath(&path, key);
  return path;
}

inline BOOL LoadSolverSkin(CEquationsSolverWnd& page) {
  return page.LoadImages(SkinImage(L"Logo"), SkinImage(L"SmallButtons"), SkinImage(L"NumberKeyboard"),
                         SkinImage(L"NumberKeyboardFunctions"), SkinImage(L"LargeFonts"));
}

inline BOOL LoadGrapherSkin(CGraphWnd& page) {
  return page.LoadImages(SkinImage(L"SmallButtons"), SkinImage(L"Logo"), SkinImage(L"NumberKeyboard"),
                         SkinImage(L"SmallFonts"), SkinImage(L"SmallFontsArithmetic"),
                         SkinImage(L"SmallFontsGeonometry"), SkinImage(L"GraphOperators"));
}

// For the life of a test: holding a key enters nothing (a test turns it on), the hold delay is
// 200 ms and the tools panel is closed. The user's hold settings come back afterwards.
class StylusSettingsScope {
 public:
  StylusSettingsScope() : savedHold_(g_HoldEntersShift), savedDelay_(g_HoldDelay) {
    g_HoldEntersShift = 0;
    g_HoldDelay = 200;
    g_ToolsPanelOpen = FALSE;
  }
  ~StylusSettingsScope() {
    g_HoldEntersShift = savedHold_;
    g_HoldDelay = savedDelay_;
    g_ToolsPanelOpen = FALSE;
  }
  StylusSettingsScope(const StylusSettingsScope&) = delete;
  StylusSettingsScope& operator=(const StylusSettingsScope&) = delete;

 private:
  int savedHold_;
  int savedDelay_;
};

}  // namespace math_page_test
