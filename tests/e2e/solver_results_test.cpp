// The equation solver end to end, in every screen shape: a mode picked from its list, the
// coefficients typed on the PC keyboard (Down to the next field), Return to solve. Every result is
// shown whole in its box: the box holds the number the solution gives, all of its characters are
// drawn, none is scrolled out of sight or cut (a cut "-0.57735" would read as -0.5).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "pages/math/equations_solver_wnd.h"
#include "platform/core/utf.h"
#include "platform/gdi/text_overflow.h"
#include "shell/main_frame.h"
#include "tests/platform/support/fail_on_stall.h"
#include "tests/support/program.h"
#include "tests/support/screen_shapes.h"

namespace {

using e2e::Program;

constexpr int kSolverMode = 12;

// The keys that type the coefficient fields of a mode in turn, from its first field.
std::string Coefficients(const std::vector<std::string>& fields) {
  std::string keys;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) keys += "; key DOWN; ";
    keys += e2e::Typed(fields[i]);
  }
  return keys;
}

TEST(SolverResults, EveryResultIsShownWholeInEveryShape) {
  struct Case {
    const char* shows;
    int mode;
    std::vector<std::string> coefficients;  // in field order; "-" after the digits is the sign key
    std::vector<double> roots;
  };
  const Case cases[] = {
      {"3x\xC2\xB2 - 1 = 0: the roots +-0.57735", SOLVER_MODE_QUADRATIC, {"3", "0", "1-"}, {0.5773502691896258, -0.5773502691896258}},
      {"x\xC2\xB2 - 3x + 2 = 0: 2 and 1", SOLVER_MODE_QUADRATIC, {"1", "3-", "2"}, {2, 1}},
      {"a root of nine digits", SOLVER_MODE_QUADRATIC, {"1", "123456789-", "0"}, {123456789, 0}},
      {"x + y = 3, x - y = 1", SOLVER_MODE_TWO_LINEAR, {"1", "1", "3", "1", "1-", "1"}, {2, 1}},
      {"two equations with a small and a large result", SOLVER_MODE_TWO_LINEAR,
       {"1", "0", ".000123-", "0", "3", "9876543"}, {-0.000123, 3292181}},
      {"three equations with results of every size", SOLVER_MODE_THREE_LINEAR,
       {"1", "0", "0", "1234567", "0", "1", "0", ".000123-", "0", "0", "3", "1"}, {1234567, -0.000123, 1.0 / 3}},
      {"three equations with negative results", SOLVER_MODE_THREE_LINEAR,
       {"2", "1", "1", "1", "1", "3", "2", "2", "1", "0", "2", "3"}, {-1.0 / 9, -1.0 / 3, 14.0 / 9}},
  };
  for (const test_shapes::ScreenShape& shape : test_shapes::kScreenShapes) {
    Program tallix({.width = shape.width, .height = shape.height, .mode = kSolverMode});
    ASSERT_TRUE(tallix.Running()) << shape.name;
    CEquationsSolverWnd* page = tallix.Frame()->SolverPage();
    ASSERT_NE(page, nullptr) << shape.name;
    std::vector<std::wstring> cut;
    gdi::SetTextOverflowHook([&cut](const gdi::TextOverflow& o) { cut.push_back(o.text); });
    for (const Case& c : cases) {
      const std::string where = std::string(shape.name) + ", " + c.shows;
      const int mode = c.mode;
      tallix.Play(e2e::Steps("") +
                  e2e::TapAt([page](CMainFrame&) { return e2e::CentreOf(*page, page->Caption(SOLVER_CAPTION_MODES).rect); }) +
                  e2e::Steps("wait 100") + e2e::TapAt([mode](CMainFrame& f) { return e2e::ListRow(f, mode); }) +
                  e2e::Steps("wait 100") + e2e::TapAt([page](CMainFrame&) { return e2e::CentreOf(page->Field(0)); }) +
                  e2e::Steps(Coefficients(c.coefficients) + "; key RETURN; wait 100"));
      ASSERT_EQ(page->GetMode(), c.mode) << where;
      cut.clear();
      page->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
      for (size_t k = 0; k < c.roots.size(); ++k) {
        CLEDGraphCtrl& box = page->Field(SOLVER_FIRST_RESULT_FIELD + static_cast<int>(k));
        const std::wstring text = box.GetLineText().str();
        const std::string shown = where + ": result " + std::to_string(k + 1) + " \"" + WideToUtf8(text) + "\"";
        EXPECT_TRUE(box.IsWindowVisible()) << shown;
        wchar_t* end = nullptr;
        const double value = std::wcstod(text.c_str(), &end);
        ASSERT_FALSE(text.empty()) << shown;
        EXPECT_EQ(*end, L'\0') << shown << ": a number";
        // Five decimals, or six significant digits where the box has room for no more.
        const double expected = c.roots[k];
        EXPECT_LE(std::fabs(value - expected), std::max(5e-6, 5e-6 * std::fabs(expected))) << shown;
        EXPECT_EQ(box.GetFirstVisible(), 0) << shown;
        EXPECT_EQ(box.GetLastVisible(), static_cast<int>(text.size()) - 1) << shown << ": every character drawn";
        CRect window, pageRect;
        box.GetWindowRect(&window);
        page->GetWindowRect(&pageRect);
        EXPECT_LE(window.right, pageRect.right) << shown << ": the box lies on the page";
      }
      for (size_t k = 0; k < c.roots.size(); ++k) {
        const std::wstring result = page->Field(SOLVER_FIRST_RESULT_FIELD + static_cast<int>(k)).GetLineText().str();
        EXPECT_EQ(std::count(cut.begin(), cut.end(), result), 0) << where << ": \"" << WideToUtf8(result) << "\" is shown only in part";
      }
    }
    gdi::SetTextOverflowHook(nullptr);
  }
}

}  // namespace
