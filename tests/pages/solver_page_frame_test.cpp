// The solver and grapher pages under the real main frame: the mode list is the frame's popup list
// 1014, and the tools keys open and close the frame's tools panel.
#include <gtest/gtest.h>

#include <memory>

#include "common/quorven_keyboard.h"
#include "common/quorven_list_box.h"
#include "pages/math/equations_solver_wnd.h"
#include "pages/math/graph_wnd.h"
#include "shell/tools_panel.h"
#include "tests/pages/math_page_test_support.h"
#include "tests/shell/main_frame_test_support.h"

namespace {

// Each test starts a 240x320 headless screen and the whole app, so Frame() is the real main frame
// that the pages are parented to. An ASSERT failing here stops the test before its body runs.
class PagesUnderFrameTest : public ::testing::Test, public frame_test::MainFrameFixture {
 protected:
  void SetUp() override {
    StartScreen(240, 320);
    ASSERT_TRUE(StartApp());
    ASSERT_NE(Frame(), nullptr);
  }
  // The pages are released before Stop(), so their objects go while the frame that parents them
  // still exists.
  void TearDown() override {
    solver_.reset();
    graph_.reset();
    Stop();
    // The frame hands the keyboards its face image and does not take it back when it goes.
    SetKeyboardFaceImage(nullptr);
  }
  // Builds a solver page of its own rather than the frame's m_wndSolver. It loads the skin and
  // lays it out before Create, and the pump lets the creation messages run. It uses EXPECT because
  // it returns a reference and cannot use ASSERT.
  CEquationsSolverWnd& OpenSolver() {
    solver_ = std::make_unique<CEquationsSolverWnd>();
    EXPECT_TRUE(math_page_test::LoadSolverSkin(*solver_));
    solver_->RecalcLayout();
    EXPECT_TRUE(solver_->Create(Frame()));
    headless::Pump();
    return *solver_;
  }
  // headless::Tap takes screen coordinates, so the point is moved out of the window's client space
  // first. Pumping makes the tap's messages run before the caller checks anything.
  void TapOn(CWnd& wnd, CPoint p) {
    wnd.ClientToScreen(&p);
    headless::Tap(p.x, p.y);
    headless::Pump();
  }

  std::unique_ptr<CEquationsSolverWnd> solver_;
  std::unique_ptr<CGraphWnd> graph_;
};

TEST_F(PagesUnderFrameTest, TheModeListIsTheFramesPopupList) {
  CEquationsSolverWnd& page = OpenSolver();
  // With the two-equation mode set, the list should come up with its second row, index 1,
  // selected.
  page.SetMode(SOLVER_MODE_TWO_LINEAR);
  const CRect key = page.Caption(SOLVER_CAPTION_MODES).rect;
  TapOn(page, key.CenterPoint());
  CQuorvenListBox* list = Frame()->m_pPopupList;
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list->GetSafeHwnd(), nullptr);
  EXPECT_EQ(list->GetDlgCtrlID(), 1014);
  ASSERT_EQ(list->GetCount(), 3);
  const wchar_t* names[3] = {L"Quadratic Equation", L"Quadratic Simultaneous", L"Cubic Simultaneous"};
  for (int i = 0; i < 3; ++i) {
    CString text;
    list->GetText(i, text);
    EXPECT_EQ(text, CString(names[i]));
  }
  EXPECT_EQ(list->GetCurSel(), 1);
  // The list hangs below the key, its right edge on the key's.
  CRect r;
  list->GetWindowRect(&r);
  CRect keyOnScreen = key;
  page.ClientToScreen(&keyOnScreen);
  // Together these three checks place a list 160 pixels wide directly under the key, its right
  // edge in line with the key's.
  EXPECT_EQ(r.right, keyOnScreen.right);
  EXPECT_EQ(r.top, keyOnScreen.bottom);
  EXPECT_EQ(r.left, keyOnScreen.right - 160);

  // A second tap on the key closes it.
  TapOn(page, key.CenterPoint());
  // The frame clears m_pPopupList when the list closes, so a null pointer means no list is open.
  EXPECT_EQ(Frame()->m_pPopupList, nullptr);
}

TEST_F(PagesUnderFrameTest, TheFrameOpensThePagesByModeAndAChosenListRowSetsTheSolverMode) {
  CMainFrame* frame = Frame();
  frame->SetMode(MODE_EQUATION_SOLVER);
  headless::Pump();
  CEquationsSolverWnd& page = frame->m_wndSolver;
  ASSERT_NE(page.GetSafeHwnd(), nullptr);
  // A freshly started app opens the solver in the three-equation mode.
  ASSERT_EQ(page.GetMode(), SOLVER_MODE_THREE_LINEAR);
  TapOn(page, page.Caption(SOLVER_CAPTION_MODES).rect.CenterPoint());
  CQuorvenListBox* list = frame->m_pPopupList;
  ASSERT_NE(list, nullptr);
  // Tap the list's first row.
  CRect client;
  list->GetClientRect(&client);
  // Scans down the list's centre column for the first y that hits row 0, then aims 2 pixels lower
  // so the tap lands inside the row. rowY stays -1 if no row is found.
  int rowY = -1;
  for (int y = 0; y < client.bottom && rowY < 0; ++y) {
    if (list->HitTest(client.CenterPoint().x, y) == 0) rowY = y + 2;
  }
  ASSERT_GE(rowY, 0);
  TapOn(*list, CPoint(client.CenterPoint().x, rowY));
  // The quadratic mode uses only fields 0 to 2, so field 3 is hidden once the row is chosen.
  EXPECT_EQ(page.GetMode(), SOLVER_MODE_QUADRATIC);
  EXPECT_EQ(frame->m_pPopupList, nullptr);
  EXPECT_FALSE(page.Field(3).IsWindowVisible());

  // The angle mode is set to grads before the grapher opens. The grapher switches it to radians
  // while open, and leaving the grapher brings grads back.
  SetAngleMode(ANGLE_GRAD);
  frame->SetMode(MODE_FUNCTION_GRAPH);
  headless::Pump();
  // Changing the frame's mode destroys the window of the page that was showing.
  EXPECT_EQ(page.GetSafeHwnd(), nullptr);
  ASSERT_NE(frame->m_wndGraph.GetSafeHwnd(), nullptr);
  EXPECT_EQ(g_AngleMode, ANGLE_RAD);
  frame->SetMode(MODE_ARITHMETIC);
  headless::Pump();
  EXPECT_EQ(frame->m_wndGraph.GetSafeHwnd(), nullptr);
  EXPECT_EQ(g_AngleMode, ANGLE_GRAD);
}

TEST_F(PagesUnderFrameTest, ToolsKeysOpenAndCloseTheFramesToolsPanel) {
  CEquationsSolverWnd& page = OpenSolver();
  const CPoint tools = page.Caption(SOLVER_CAPTION_TOOLS).rect.CenterPoint();
  TapOn(page, tools);
  EXPECT_TRUE(g_ToolsPanelOpen);
  // While it is open the keypad does nothing.
  TapOn(page, page.Key(5).rect.CenterPoint());
  EXPECT_TRUE(page.Field(0).GetLineText().IsEmpty());
  TapOn(page, tools);
  EXPECT_FALSE(g_ToolsPanelOpen);
  TapOn(page, page.Key(5).rect.CenterPoint());
  EXPECT_EQ(page.Field(0).GetLineText(), CString(L"1"));
  // The solver's window is destroyed here, and TearDown later releases the windowless object left
  // in solver_.
  solver_->DestroyWindow();

  graph_ = std::make_unique<CGraphWnd>();
  ASSERT_TRUE(math_page_test::LoadGrapherSkin(*graph_));
  graph_->RecalcLayout();
  ASSERT_TRUE(graph_->Create(Frame()));
  headless::Pump();
  // The grapher finds its tools key with ButtonRect rather than a caption, and the same key
  // toggles the frame's flag.
  TapOn(*graph_, graph_->ButtonRect(GRAPH_BUTTON_TOOLS).CenterPoint());
  EXPECT_TRUE(g_ToolsPanelOpen);
  TapOn(*graph_, graph_->ButtonRect(GRAPH_BUTTON_TOOLS).CenterPoint());
  EXPECT_FALSE(g_ToolsPanelOpen);
}

}  // namespace
