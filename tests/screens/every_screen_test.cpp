// Every mode in every screen shape, as a user meets them: the whole program started headless in
// each of the six shapes and each of the fifteen modes (by the start option), then turned twice,
// and the nine categories entered again through the tools panel and the soft keys. Each screen
// must be covered by the frame and its page, the calculator's keys must all show their faces (the
// markers of the list and action keys clear of their labels), and a screen reached by a turn or a
// mode change must look exactly as the program started there (the biorhythm report's random
// advice aside).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/settings.h"
#include "shell/frame_routing_tables.h"
#include "tests/screens/screen_pictures.h"
#include "tests/screens/screen_support.h"
#include "tests/shell/key_faces_support.h"

namespace {

using screens_test::Differences;
using screens_test::Picture;
using screens_test::ProgramOnScreen;
using screens_test::Shape;
using screens_test::Text;

// What the frame itself shows of its keys in each mode (the pages cover the rest).
struct ModeView {
  int mode;
  bool functionGrid;
  bool numberPad;
};
constexpr ModeView kModes[MODE_COUNT] = {
    {MODE_ARITHMETIC, true, true},          {MODE_TRIGONOMETRY, true, true},
    {MODE_BASE_CONVERSION, true, true},     {MODE_STATISTICS, true, false},  // its data page lies over the pad
    {MODE_MATRIX, true, true},              {MODE_FINANCE, true, true},
    {MODE_TIP, false, true},                {MODE_UNIT_CONVERTER, false, true},
    {MODE_CURRENCY_CONVERTER, false, true}, {MODE_CONSTANTS, false, true},
    {MODE_BIORYTHM, false, false},          {MODE_MACROS, false, true},
    {MODE_EQUATION_SOLVER, false, false},   {MODE_FUNCTION_GRAPH, false, false},
    {MODE_DATE_TIME, false, false},
};

class EveryScreen : public ::testing::TestWithParam<std::vector<Shape>>, public ProgramOnScreen {
 protected:
  void TearDown() override { Stop(); }

  Picture Look() { return screens_test::Look(Frame()); }

  // The frame covers the screen below the status strip (a square screen has none); every window
  // of the program lies across the screen and starts on it (pages may reach under its bottom
  // edge, as the frame's client area does); the keys the mode shows all have their faces.
  void ExpectScreenFilled(const ModeView& view) {
    CMainFrame* frame = Frame();
    ASSERT_NE(frame, nullptr);
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    CRect placed;
    frame->GetWindowRect(&placed);
    const CRect below(0, g_SquareScreen ? 0 : GetStatusStripHeight(), width, height);
    CRect covered;
    covered.IntersectRect(&placed, &below);
    EXPECT_EQ(Text(covered), Text(below)) << "the frame covers the screen";
    for (HWND child = ::GetWindow(frame->m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
      if (!::IsWindowVisible(child)) continue;
      CRect r;
      ::GetWindowRect(child, &r);
      wchar_t name[64] = {};
      ::GetWindowText(child, name, 64);
      const bool across = r.left >= 0 && r.right <= width && r.top >= placed.top && r.top < height;
      EXPECT_TRUE(across) << "window \"" << CString(name).GetString() << "\" at " << Text(r);
    }
    const std::vector<std::string> none;
    if (view.functionGrid) {
      EXPECT_EQ(frame_test::KeysWithoutFace(*frame, frame_test::FunctionGridPlace(*frame)), none);
      EXPECT_EQ(frame_test::KeysWithCoveredMarker(*frame, frame_test::FunctionGridPlace(*frame)), none);
    }
    if (view.numberPad) {
      EXPECT_EQ(frame_test::KeysWithoutFace(*frame, frame_test::NumberPadPlace(*frame)), none);
    }
  }
};

TEST_P(EveryScreen, EveryModeFillsItsScreenAndLooksTheSameAfterTwoTurnsAndAModeChange) {
  // Each mode is started by the start option in each shape of the group and turned twice: once
  // turned the screen has the group's other shape (a square stays square) and must look as the
  // program started in that shape; turned again, as it started.
  const std::vector<Shape>& shapes = GetParam();
  std::vector<std::vector<Picture>> started;  // per shape of the group, one per mode
  std::vector<Picture> firstTurnedOnce;  // of the first shape, until the second one's are taken
  for (size_t i = 0; i < shapes.size(); ++i) {
    started.emplace_back();
    for (const ModeView& view : kModes) {
      SCOPED_TRACE(std::string(shapes[i].name) + ", mode " + std::to_string(view.mode));
      StartIn(shapes[i], view.mode);
      ASSERT_EQ(Frame()->m_nMode, view.mode);
      ExpectScreenFilled(view);
      started[i].push_back(Look());
      for (int turn = 1; turn <= 2; ++turn) {
        ::RotateScreen();
        Settle();
        SCOPED_TRACE("turned " + std::to_string(turn) + " time(s)");
        ExpectScreenFilled(view);
        const size_t shown = turn == 2 || shapes.size() == 1 ? i : 1 - i;
        if (shown < started.size()) {
          EXPECT_EQ(Differences(Look(), started[shown][view.mode]), "");
        } else {
          firstTurnedOnce.push_back(Look());
        }
      }
    }
  }
  for (size_t mode = 0; mode < firstTurnedOnce.size(); ++mode)
    EXPECT_EQ(Differences(firstTurnedOnce[mode], started[1][mode]), "")
        << shapes[0].name << " turned once in mode " << mode;

  for (size_t i = 0; i < shapes.size(); ++i) {
    const Shape& shape = shapes[i];
    // The tools panel's nine mode icons, from the arithmetic mode; the panel opens with the tools
    // key, the biorhythm mode (which keeps that key for itself) last.
    StartIn(shape, MODE_ARITHMETIC);
    TapFunctionKey(0);
    for (int item : {1, 2, 3, 5, 6, 7, 8, 0, 4}) {
      const int mode = CQuorvenCalToolsWnd::ModeOfItem(item);
      SCOPED_TRACE(std::string(shape.name) + ", mode " + std::to_string(mode) + " from the tools panel");
      if (!Frame()->m_wndToolsPanel.m_hWnd) {
        headless::Key(KEY_TOGGLE_TOOLS);
        Settle();
      }
      ASSERT_NE(Frame()->m_wndToolsPanel.m_hWnd, nullptr);
      TapIn(Frame()->m_wndToolsPanel, Frame()->m_wndToolsPanel.ItemRect(item));
      ASSERT_EQ(Frame()->m_nMode, mode);
      EXPECT_EQ(Differences(Look(), started[i][mode]), "");
    }

    // The soft keys step through the nine categories in the settings' order and back.
    StartIn(shape, MODE_ARITHMETIC);
    for (UINT key : {VK_F2, VK_F1}) {
      for (int step = 1; step <= CATEGORY_COUNT; ++step) {
        headless::Key(key);
        Settle();
        const int position = key == VK_F2 ? step % CATEGORY_COUNT : (CATEGORY_COUNT - step) % CATEGORY_COUNT;
        const int mode = g_CategoryOrder[position];
        SCOPED_TRACE(std::string(shape.name) + ", mode " + std::to_string(mode) + " by a soft key");
        ASSERT_EQ(Frame()->m_nMode, mode);
        EXPECT_EQ(Differences(Look(), started[i][mode]), "");
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, EveryScreen,
                         ::testing::ValuesIn(screens_test::TurnGroups()), screens_test::TurnGroupName);

}  // namespace
