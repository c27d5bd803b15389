// The main frame's start-up in each screen shape, the mode switch's edge cases and the save
// sequence of closing.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "pages/math/list_matrix_dlg.h"
#include "pages/math/statistic_data_dlg.h"
#include "tests/shell/main_frame_test_support.h"

namespace {

using frame_test::MainFrameFixture;
using frame_test::ScreenShape;

// Runs each test once per screen shape. Each test starts its own screen from the shape it is
// given.
class FrameStartupTest : public ::testing::TestWithParam<ScreenShape>, public MainFrameFixture {
 protected:
  void TearDown() override { Stop(); }
};

TEST_P(FrameStartupTest, StartsInModeZeroWithTheDisplayOfItsShape) {
  const ScreenShape shape = GetParam();
  StartScreen(shape.width, shape.height);
  ASSERT_TRUE(StartApp());
  CMainFrame* frame = Frame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->m_nMode, MODE_ARITHMETIC);
  // This is the start-up focus value. It is also the value a refused mode switch sets.
  EXPECT_EQ(frame->m_dwFocus, 0x4000001u);

  // Screens at least 480 wide double every coordinate. For PortraitVga the display is expected at
  // (6,6)-(474,106).
  const int s = shape.width >= 480 ? 2 : 1;
  const bool landscape = shape.width > shape.height;
  const bool square = shape.width == shape.height;
  // Display: (3,3)-(237,53), or (3,1)-(237,52) on landscape screens, times the scale.
  CRect display;
  frame->m_wndLED.GetWindowRect(&display);
  frame->ScreenToClient(&display);
  const CRect expected = landscape ? CRect(3 * s, 1 * s, 237 * s, 52 * s) : CRect(3 * s, 3 * s, 237 * s, 53 * s);
  EXPECT_EQ(display, expected);

  // The frame covers the screen below the status strip (square screens from 2 pixels above).
  CRect window;
  frame->GetWindowRect(&window);
  // Portrait 240×320 gives (0,26)-(240,346), and landscape gives (0,26)-(320,266). Square screens
  // start at -2 and end at 240.
  const CRect full = square ? CRect(0, -2 * s, 240 * s, 240 * s)
                            : CRect(0, 26 * s, (landscape ? 320 : 240) * s, (landscape ? 266 : 346) * s);
  EXPECT_EQ(window, full);
  CString title;
  frame->GetWindowText(title);
  EXPECT_EQ(title, CString(L"Tallix"));
  EXPECT_EQ(AfxGetApp()->m_strAppName, CString(L"Tallix")) << "message boxes carry the program's name";
}

INSTANTIATE_TEST_SUITE_P(Shapes, FrameStartupTest,
                         ::testing::Values(ScreenShape{"Portrait", 240, 320}, ScreenShape{"Landscape", 320, 240},
                                           ScreenShape{"Square", 240, 240}, ScreenShape{"PortraitVga", 480, 640},
                                           ScreenShape{"LandscapeVga", 640, 480}),
                         [](const auto& info) { return std::string(info.param.name); });

class FrameTest : public ::testing::Test, public MainFrameFixture {
 protected:
  // Only the screen starts here. Each test starts the application itself, so it can save settings
  // beforehand.
  void SetUp() override { StartScreen(240, 320); }
  void TearDown() override { Stop(); }
};

TEST_F(FrameTest, TheLastModeIsRestoredWithStringInputAndTheUsersModeKeptAside) {
  g_LastPage = MODE_TIP;
  g_InputMode = L"Basic-RPN";
  // The settings are saved and the globals reset, so any restored value must come from what
  // StartApp loads.
  SaveSettings();
  g_LastPage = 0;
  g_InputMode = L"String-Standard";
  ASSERT_TRUE(StartApp());
  EXPECT_EQ(Frame()->m_nMode, MODE_TIP);
  EXPECT_EQ(g_InputMode, CString(L"String-Standard"));
  // Starting in the tip mode forces string input. The saved Basic-RPN is kept aside for when a
  // calculator mode returns.
  EXPECT_EQ(Frame()->m_strSavedInputMode, CString(L"Basic-RPN"));
}

TEST_F(FrameTest, TheStartOptionOutranksTheStoredLastModeAndClosingKeepsTheModeLeft) {
  g_LastPage = MODE_TIP;
  SaveSettings();
  g_LastPage = 0;
  // The start option wins over the saved tip mode. After closing, reloading the preferences shows
  // the graph mode as the last one.
  SetStartMode(MODE_FUNCTION_GRAPH);
  ASSERT_TRUE(StartApp());
  EXPECT_EQ(Frame()->m_nMode, MODE_FUNCTION_GRAPH);
  EXPECT_NE(Frame()->m_wndGraph.m_hWnd, nullptr);
  Frame()->SendMessage(WM_CLOSE);
  g_LastPage = 0;
  CPreferencesEngine().Load();
  EXPECT_EQ(g_LastPage, MODE_FUNCTION_GRAPH);
}

TEST_F(FrameTest, ASkinThatCannotBeReadGivesWayToTheDefaultSkin) {
  g_SkinFile = L"no such skin.inf";
  SaveSettings();
  ::testing::internal::CaptureStderr();
  ASSERT_TRUE(StartApp());
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("the skin no such skin.inf cannot be used"), std::string::npos);
  EXPECT_EQ(g_SkinFile, CString(L"default.inf"));
  EXPECT_NE(Frame()->m_bufLargeButtons.GetBitmap(), nullptr);
}

TEST_F(FrameTest, WithoutEvenTheDefaultSkinTheCreationFails) {
  // folder_ is the fixture's program folder. Without default.inf no skin is left to fall back on.
  std::filesystem::remove(folder_ / "Interfaces" / "default.inf");
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(StartApp());
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("the skin default.inf cannot be used (it cannot be opened)"),
            std::string::npos);
  EXPECT_EQ(GetMainFrame(), nullptr);
}

TEST_F(FrameTest, ModeSwitchEdgeCases) {
  ASSERT_TRUE(StartApp());
  CMainFrame* frame = Frame();

  // The current mode and a mode out of range change nothing.
  frame->m_dwFocus = 0x1;
  frame->SetMode(MODE_ARITHMETIC);
  // A mode of 15 is refused without touching the focus.
  frame->SetMode(15);
  EXPECT_EQ(frame->m_nMode, MODE_ARITHMETIC);
  EXPECT_EQ(frame->m_dwFocus, 0x1u);

  // While a macro is edited mode 7 is refused, but the focus still goes to the "C" key.
  frame->SetMode(MODE_MACROS);
  frame->m_dwFocus = 0x1;
  g_MacroEditing = TRUE;
  frame->SetMode(MODE_UNIT_CONVERTER);
  EXPECT_EQ(frame->m_nMode, MODE_MACROS);
  EXPECT_EQ(frame->m_dwFocus, 0x4000001u);
  g_MacroEditing = FALSE;

  // Entering and leaving the base-conversion mode both clear the display's line.
  frame->SetMode(MODE_ARITHMETIC);
  frame->m_wndLED.SetLineText(L"12", TRUE);
  frame->SetMode(MODE_BASE_CONVERSION);
  EXPECT_TRUE(frame->m_wndLED.GetLineText().IsEmpty());
  frame->m_wndLED.SetLineText(L"101", TRUE);
  frame->SetMode(MODE_ARITHMETIC);
  EXPECT_TRUE(frame->m_wndLED.GetLineText().IsEmpty());
}

TEST_F(FrameTest, NonCalculatorModesTypeWholeExpressionsAndGiveTheInputModeBack) {
  g_InputMode = L"Basic-Standard";
  SaveSettings();
  ASSERT_TRUE(StartApp());
  CMainFrame* frame = Frame();
  frame->SetMode(MODE_TIP);
  // Both non-calculator modes force string input. Moving from one to the other keeps the user's
  // Basic-Standard, instead of overwriting it with the forced mode.
  EXPECT_EQ(g_InputMode, CString(L"String-Standard"));
  frame->SetMode(MODE_EQUATION_SOLVER);
  EXPECT_EQ(g_InputMode, CString(L"String-Standard"));
  EXPECT_EQ(frame->m_strSavedInputMode, CString(L"Basic-Standard"));
  frame->SetMode(MODE_ARITHMETIC);
  EXPECT_EQ(g_InputMode, CString(L"Basic-Standard"));
}

TEST_F(FrameTest, ClosingWritesOneMacroFileTheLastModeAndTheUsersInputMode) {
  // The two macros start in separate files. On closing, both are written into one macro.mcr and
  // the old files are removed.
  WriteFile("a.mcr", frame_test::MacroLine(L"Ma", 1, L"x", L"x+1"));
  WriteFile("b.mcr", frame_test::MacroLine(L"Mb", 0, L"", L"2"));
  g_InputMode = L"Basic-RPN";
  SaveSettings();
  ASSERT_TRUE(StartApp());
  CMainFrame* frame = Frame();
  ASSERT_EQ(frame->m_MacroData.GetCount(), 2);
  frame->SetMode(MODE_TIP);
  frame->SendMessage(WM_CLOSE);
  headless::Pump();
  EXPECT_EQ(GetMainFrame(), nullptr);

  EXPECT_FALSE(Exists("a.mcr"));
  EXPECT_FALSE(Exists("b.mcr"));
  CQuorvenCalMacroData saved;
  ASSERT_TRUE(saved.Load((CString(folder_.string().c_str()) + L"/macro.mcr").GetString()));
  ASSERT_EQ(saved.GetCount(), 2);
  EXPECT_EQ(saved[0].strName, CString(L"Ma"));
  EXPECT_EQ(saved[1].strName, CString(L"Mb"));

  g_LastPage = 0;
  g_InputMode = L"String-Standard";
  CPreferencesEngine().Load();
  EXPECT_EQ(g_LastPage, MODE_TIP);
  // The saved input mode is the user's Basic-RPN, not the String-Standard that the tip mode had
  // forced.
  EXPECT_EQ(g_InputMode, CString(L"Basic-RPN"));
  EXPECT_TRUE(Exists("led.dat"));
}

TEST_F(FrameTest, MacrosAreListedInTheSyntaxTip) {
  WriteFile("a.mcr", frame_test::MacroLine(L"Ma", 2, L"x,y", L"x*y"));
  ASSERT_TRUE(StartApp());
  const auto& signatures = Frame()->m_wndLED.m_wndVisualHelp.m_arrSignatures;
  ASSERT_FALSE(signatures.empty());
  // The stored "x,y" appears in the tip as "x, y", after every earlier entry.
  EXPECT_EQ(signatures.back(), CString(L"Ma(x, y)"));
}

TEST_F(FrameTest, TheSolverOpensAtStartWhenItWasTheLastMode) {
  g_LastPage = MODE_EQUATION_SOLVER;
  SaveSettings();
  ASSERT_TRUE(StartApp());
  EXPECT_EQ(Frame()->m_nMode, MODE_EQUATION_SOLVER);
  EXPECT_NE(Frame()->m_wndSolver.m_hWnd, nullptr);
  // The solver page takes the display's place, so the display is hidden.
  EXPECT_FALSE(Frame()->m_wndLED.IsWindowVisible());
}

TEST_F(FrameTest, EachModeShowsItsPageAndLeavingItClosesThePage) {
  ASSERT_TRUE(StartApp());
  CMainFrame* frame = Frame();
  struct Row {
    const char* name;
    int mode;
    std::function<bool()> pageOpen;
    bool displayShown;
    HWND toolKeyTarget;  // null: none expected
  };
  const Row rows[] = {
      {"tip", MODE_TIP, [&] { return frame->m_wndTip.m_hWnd != nullptr; }, false, nullptr},
      {"units", MODE_UNIT_CONVERTER, [&] { return frame->m_wndConverter.m_hWnd != nullptr; }, false, nullptr},
      {"constants", MODE_CONSTANTS, [&] { return frame->m_wndConverter.m_hWnd != nullptr; }, true, nullptr},
      {"biorhythm", MODE_BIORYTHM, [&] { return frame->m_wndBiorythm.m_hWnd != nullptr; }, false, nullptr},
      {"macros", MODE_MACROS, [&] { return frame->m_wndMacro.m_hWnd != nullptr; }, true, nullptr},
      {"solver", MODE_EQUATION_SOLVER, [&] { return frame->m_wndSolver.m_hWnd != nullptr; }, false, nullptr},
      {"grapher", MODE_FUNCTION_GRAPH, [&] { return frame->m_wndGraph.m_hWnd != nullptr; }, false, nullptr},
      {"date and time", MODE_DATE_TIME,
       [&] { return frame->m_wndDate.IsWindowVisible() && frame->m_wndTime.m_hWnd && !frame->m_wndTime.IsWindowVisible(); },
       false, nullptr},
      {"statistics", MODE_STATISTICS, [&] { return frame->m_pStatisticDataDlg && frame->m_pStatisticDataDlg->m_hWnd; },
       true, nullptr},
      {"matrix", MODE_MATRIX, [&] { return frame->m_pListMatrixDlg && frame->m_pListMatrixDlg->m_hWnd; }, true,
       nullptr},
  };
  // Each mode is entered and then left for arithmetic mode. Leaving must close the page and show
  // the display again. For biorhythm the display is not checked while the page is open.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    frame->SetMode(row.mode);
    headless::Pump();
    EXPECT_TRUE(row.pageOpen());
    if (row.displayShown) {
      EXPECT_TRUE(frame->m_wndLED.IsWindowVisible());
    } else if (row.mode != MODE_BIORYTHM) {
      EXPECT_FALSE(frame->m_wndLED.IsWindowVisible());
    }
    frame->SetMode(MODE_ARITHMETIC);
    headless::Pump();
    EXPECT_FALSE(row.pageOpen());
    EXPECT_TRUE(frame->m_wndLED.IsWindowVisible());
  }
  // The tip and converter pages take the phone's keys.
  frame->SetMode(MODE_TIP);
  EXPECT_EQ(frame->m_hToolKeyTarget, frame->m_wndTip.m_hWnd);
  // The currency converter shares the converter page. The constants mode, on the same page, sets
  // no key target.
  frame->SetMode(MODE_CURRENCY_CONVERTER);
  EXPECT_EQ(frame->m_hToolKeyTarget, frame->m_wndConverter.m_hWnd);
  frame->SetMode(MODE_CONSTANTS);
  EXPECT_EQ(frame->m_hToolKeyTarget, nullptr);
}

TEST_F(FrameTest, ClosingInTheMatrixModeClosesTheMatrixPage) {
  ASSERT_TRUE(StartApp());
  Frame()->SetMode(MODE_MATRIX);
  ASSERT_NE(Frame()->m_pListMatrixDlg, nullptr);
  Frame()->SendMessage(WM_CLOSE);
  headless::Pump();
  EXPECT_EQ(GetMainFrame(), nullptr);
  g_LastPage = 0;
  CPreferencesEngine().Load();
  // Closing while in the matrix mode still saves that mode as the last page.
  EXPECT_EQ(g_LastPage, MODE_MATRIX);
}

TEST_F(FrameTest, ATurnToLandscapeLaysTheFrameOutAsALandscapeStartDoes) {
  ASSERT_TRUE(StartApp());
  CMainFrame* frame = Frame();
  frame->SetMode(MODE_TIP);
  ASSERT_TRUE(::RotateScreen());
  // The rotation is reported to the frame by hand. Its layout must then equal a landscape start,
  // with the display at (3,1)-(237,52) and the window at (0,26)-(320,266).
  frame->OnScreenRotated();
  headless::Pump();
  EXPECT_TRUE(g_LandscapeScreen);
  CRect display;
  frame->m_wndLED.GetWindowRect(&display);
  frame->ScreenToClient(&display);
  EXPECT_EQ(display, CRect(3, 1, 237, 52));
  CRect window;
  frame->GetWindowRect(&window);
  EXPECT_EQ(window, CRect(0, 26, 320, 266));
  CRect tip;
  frame->m_wndTip.GetWindowRect(&tip);
  frame->ScreenToClient(&tip);
  EXPECT_EQ(tip, CRect(3, 1, 316, 106));
  // The formula-size buttons sit at the top right of the landscape grid, 27 pixels lower.
  EXPECT_EQ(frame->m_rcFormulaSizeUp, CRect(316 - 3 - 14, 25 + 27 + 3, 316 - 3, 25 + 27 + 3 + 14));
}

TEST_F(FrameTest, TheToolsKeyOpensThePanelAndASecondPressClosesIt) {
  ASSERT_TRUE(StartApp());
  CMainFrame* frame = Frame();
  frame->ToggleToolsPanel();
  headless::Pump();
  EXPECT_TRUE(g_ToolsPanelOpen);
  ASSERT_NE(frame->m_wndToolsPanel.m_hWnd, nullptr);
  CRect panel;
  frame->m_wndToolsPanel.GetWindowRect(&panel);
  frame->ScreenToClient(&panel);
  // On the 240×320 screen the panel opens at (10,83)-(229,290).
  EXPECT_EQ(panel, CRect(10, 83, 229, 290));
  // The message closes the panel as a second key press would, and destroys its window.
  frame->SendMessage(WM_TOGGLE_TOOLS_PANEL);
  headless::Pump();
  EXPECT_FALSE(g_ToolsPanelOpen);
  EXPECT_EQ(frame->m_wndToolsPanel.m_hWnd, nullptr);
}

TEST_F(FrameTest, TheKeyboardsLetGoOfTheFramesButtonImageWhenTheFrameGoes) {
  ASSERT_TRUE(StartApp());
  // While the frame lives, the keyboards draw their faces from the frame's small-button buffer.
  // After it is destroyed, they hold no image.
  EXPECT_EQ(GetKeyboardFaceImage(), &Frame()->m_bufSmallButtons);
  Frame()->DestroyWindow();
  headless::Pump();
  EXPECT_EQ(GetKeyboardFaceImage(), nullptr);
}

TEST_F(FrameTest, AQuickSecondTapOnTheDisplayIsATapToo) {
  ASSERT_TRUE(StartApp());
  CLEDCtrl& display = Frame()->m_wndLED;
  const CRect format = display.m_rcIndicators[LED_RECT_FORMAT];
  POINT p{format.CenterPoint().x, format.CenterPoint().y};
  ::ClientToScreen(display.m_hWnd, &p);
  const int before = display.GetNumberFormat();
  headless::Tap(p.x, p.y);
  headless::Pump();
  const int afterOne = display.GetNumberFormat();
  // A second tap at once on the format indicator must change the format again, not be taken as
  // part of a double tap.
  headless::Tap(p.x, p.y);
  headless::Pump();
  EXPECT_NE(afterOne, before);
  EXPECT_NE(display.GetNumberFormat(), afterOne);
}

}  // namespace
