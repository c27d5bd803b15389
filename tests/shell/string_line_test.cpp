// The lines of the default input mode on the display of a started frame: each key's button code
// pressed on the display, "=" by the frame's own evaluation; the line shown, the result line, the
// answer, and the angle unit left as the user set it.
#include <gtest/gtest.h>

#include <cmath>

#include "common/quorven_list_box.h"
#include "tests/shell/main_frame_test_support.h"
#include "tests/shell/string_line_cases.h"

namespace {

using frame_test::MainFrameFixture;

class StringLineTest : public ::testing::Test, public MainFrameFixture {
 protected:
  CMainFrame* f = nullptr;

  void TearDown() override {
    if (f != nullptr) Stop();
  }
  void Start(int mode) {
    StartScreen(240, 320);
    WriteFile("m.mcr", frame_test::MacroLine(string_lines::kMacroName, 1, string_lines::kMacroParameters,
                                            string_lines::kMacroFormula));
    SetStartMode(mode);
    ASSERT_TRUE(StartApp());
    f = Frame();
    ASSERT_NE(f, nullptr);
  }
  void TapScreen(CWnd& wnd, const CRect& rect) {
    CPoint p = rect.CenterPoint();
    wnd.ClientToScreen(&p);
    headless::Tap(p.x, p.y);
    headless::Pump();
  }
  // The row of the frame's popup list whose text begins with `text`; -1 for none.
  int ListRow(const wchar_t* text) {
    CQuorvenListBox* list = f->m_pPopupList;
    if (list == nullptr || list->m_hWnd == nullptr) return -1;
    for (int row = 0; row < list->GetCount(); ++row) {
      CString rowText, value;
      list->GetItem(row, rowText, value);
      if (rowText.Find(text) == 0) return row;
    }
    return -1;
  }
  // A step of a case that is no button code: what the user does for it.
  void Step(int step) {
    switch (step) {
      case string_lines::TO_ARITHMETIC: f->SetMode(MODE_ARITHMETIC); break;
      case string_lines::TO_TRIGONOMETRY: f->SetMode(MODE_TRIGONOMETRY); break;
      case string_lines::MACRO_MA: {
        // The arithmetic F0 key opens the functions list, whose rows end with the macros.
        const CRect& grid = f->m_rcFunctionKeys;
        const CSize cell(grid.Width() / FUNCTION_COLUMNS_PORTRAIT, grid.Height() / FUNCTION_ROWS);
        TapScreen(*f, CRect(grid.TopLeft() + CSize(2 * cell.cx, 0), cell));
        const int row = ListRow(string_lines::kMacroName);
        ASSERT_GE(row, 0) << "the functions list shows the macro";
        f->SendMessage(WM_LIST_SELECT, static_cast<WPARAM>(row), LIST_FUNCTIONS);
        break;
      }
      case string_lines::PLANCK_CONSTANT: {
        CQuorvenCalConverterWnd& page = f->m_wndConverter;
        TapScreen(page, page.m_rcHotSpots[HOTSPOT_FROM]);
        const int row = ListRow(L"Planck constant");
        ASSERT_GE(row, 0) << "the constants list shows Planck's constant";
        f->SendMessage(WM_LIST_SELECT, static_cast<WPARAM>(row), LIST_CONSTANTS);
        TapScreen(page, page.m_rcHotSpots[HOTSPOT_TO]);
        break;
      }
      default: FAIL() << "no step " << step;
    }
  }
};

TEST_F(StringLineTest, StringLinesShowWhatTheyReadAsAndGiveTheirValue) {
  for (const string_lines::Case& c : string_lines::Cases()) {
    SCOPED_TRACE(c.name);
    Start(c.mode);
    if (HasFatalFailure()) return;
    bool integral = false;
    for (int code : c.codes) {
      if (code < 0) {
        Step(code);
        if (HasFatalFailure()) return;
      } else if (code == BTN_EQUALS) {
        f->Evaluate();
        // No evaluation changes the angle unit the user set (but the numerical methods' own).
        if (!integral) {
          EXPECT_EQ(g_AngleMode, ANGLE_DEG);
        }
      } else {
        // The cursor keys move the cursor while the display holds the keypad focus.
        if (code == BTN_CURSOR_LEFT || code == BTN_CURSOR_RIGHT) f->m_wndLED.SetIndicatorFocus(TRUE);
        f->m_wndLED.OnButton(code);
        integral = integral || code == string_lines::INTEGRAL || code == string_lines::DERIVATIVE;
      }
    }
    EXPECT_EQ(f->m_wndLED.GetLineText().str(), c.line);
    EXPECT_TRUE(IsTokenMapConsistent(f->m_wndLED.GetLineText(), f->m_wndLED.GetLineTokens()));
    EXPECT_EQ(f->m_wndLED.GetResult().str(), c.shown);
    EXPECT_EQ(f->m_wndLED.GetAngleUnit(), BTN_DEG);
    if (!std::isnan(c.value)) {
      EXPECT_EQ(g_Variables[1].type, VALUE_COMPLEX) << "the answer is kept";
      EXPECT_NEAR(g_Variables[1].re, c.value, std::fabs(c.value) * 1e-14);
    }
    Stop();
    f = nullptr;
  }
}

// The matrix page's tri key types "tri(", a word whose "i" is no imaginary unit: with a matrix
// name after it the line is the row echelon form of that matrix.
TEST_F(StringLineTest, TheMatrixPagesTriKeyGivesTheRowEchelonForm) {
  Start(MODE_MATRIX);
  const double a[] = {1, 2, 3, 4};
  SetMatrixVariable(FindVariable(L"VA"), 2, 2, a);
  f->m_wndLED.OnButton(109);  // tri
  f->InsertDisplayText(L"[VA]");
  f->Evaluate();
  EXPECT_EQ(f->m_wndLED.GetLineText().str(), L"tri([VA]");
  EXPECT_EQ(GetCalcError(), 0);
  const CALC_VALUE_STRUCT& result = g_Variables[0];
  ASSERT_EQ(result.type, VALUE_MATRIX);
  ASSERT_EQ(result.rows, 2);
  ASSERT_EQ(result.cols, 2);
  const double expected[] = {1, 2, 0, -2};
  for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(result.data[k], expected[k]) << k;
}

}  // namespace
