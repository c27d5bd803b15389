// The grapher page on the headless screen: opening it as the frame does, its layout, the keypad
// typing into the current row with shift and hold, plotting the rows on the canvas with the view
// keys, and what survives leaving the mode and a rotation.
#include <gtest/gtest.h>

#include <memory>

#include "common/app_environment.h"
#include "common/settings.h"
#include "engine/engine.h"
#include "pages/math/graph_canvas_state.h"
#include "pages/math/graph_wnd.h"
#include "platform/backend/headless/headless.h"
#include "platform/files/paths.h"
#include "platform/mfc/afxwin.h"
#include "shell/display_text.h"
#include "shell/tools_panel.h"
#include "tests/pages/math_page_test_support.h"

namespace {

// Portrait buttons by what they do.
enum {
  // Each value is an index into the page's button table, which ButtonRect, ButtonFace, ButtonGlyph
  // and ButtonRole all take; these names hold for the portrait layout only, so the landscape tests
  // use bare indexes, where for example 4 is Plot and 5 is shift.
  kTools = 1, kShift = 2, kX = 3, kDivide = 4, kMultiply = 5, kPlot = 6, kSin = 7, kCos = 8, kPi = 12, kSquare = 16,
  kDigit1 = 19, kDigit2 = 20, kClose = 32, kDelete = 34,
  // Each row owns three consecutive indexes (label, field, colour box): label y1 is 37, field y1
  // 38, box y1 39, so box y2 is 42 and box y3 is 45, as the layout cases confirm.
  kBoxY1 = 39, kBoxY2 = 42,
};

// The grapher keeps its curves, view, angle mode and bound expression in globals that outlive any
// one page, so SetUp and TearDown reset them around every test.
class GraphPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Curves and view persist across page windows, as LeavingAndComingBack shows, so a test must
    // not inherit them from the one before.
    ResetGraphCanvasState();
    ClearCalcError();
    // Degrees is the starting mode so a test can see the open page force radians and then restore
    // what was saved.
    SetAngleMode(ANGLE_DEG);
  }
  void TearDown() override {
    // The page goes before its parent window and before the headless screen stops; started_ skips
    // screen teardown for tests that never called Start.
    page_.reset();
    if (started_) {
      parent_.DestroyWindow();
      EXPECT_TRUE(headless::Stalls().empty());
      AfxDeleteTemporaryObjects();
      headless::Stop();
    }
    SetProgramFolder(nullptr);
    g_ScreenScale = 1;
    g_VgaScreen = FALSE;
    ResetGraphCanvasState();
    g_BoundExpression = nullptr;
    g_BoundVariable = nullptr;
    SetAngleMode(ANGLE_DEG);
    ClearCalcError();
  }
  // Defaults give the portrait 240x320 screen; scale 2 also sets the VGA flag, which the 480x640
  // test uses to double the layout.
  void Start(int width = 240, int height = 320, int scale = 1) {
    headless::Options options;
    options.width = width;
    options.height = height;
    headless::Start(options);
    started_ = true;
    g_ScreenScale = scale;
    g_VgaScreen = scale == 2;
    // Skins and key-click sounds are read from the source tree's data folder; the sound test
    // checks that the played path contains "Sounds".
    SetProgramFolder(CString(TALLIX_SOURCE_DIR "/data"));
    // The parent is a visible popup placed at the screen's origin with the screen's size, so
    // button rectangles can be tapped as screen coordinates.
    ASSERT_TRUE(parent_.CreateEx(0, nullptr, L"frame", WS_POPUP | WS_VISIBLE, 0, 0, width, height, nullptr, nullptr));
    // Only the C++ object exists here, so layout tests can call RecalcLayout and LoadImages
    // without opening a window.
    page_ = std::make_unique<CGraphWnd>();
  }
  static CString Skin(const wchar_t* key) { return math_page_test::SkinImage(key); }
  BOOL LoadSkin() { return math_page_test::LoadGrapherSkin(*page_); }
  // Opens the page as the frame does.
  void Open() {
    ASSERT_TRUE(LoadSkin());
    page_->RecalcLayout();
    page_->SetBkColor(0xC09880);
    page_->SetPanelColor(0x806450);
    page_->SetBorderColor(0xA88470);
    ASSERT_TRUE(page_->Create(&parent_));
    // Pumping delivers the creation, activation and paint messages before the test inspects
    // anything.
    headless::Pump();
  }
  // Page and screen coordinates agree: the page covers the parent from the screen's top left.
  void Tap(int button) {
    // ButtonRect reflects the current layout, so in plotting mode this taps wherever the key has
    // moved to.
    const CPoint c = page_->ButtonRect(button).CenterPoint();
    headless::Tap(c.x, c.y);
    headless::Pump();
  }
  // The fake clock advances between press and release so hold timers fire; in the tests a 650 ms
  // hold on digit 1 yields "111", while 450 ms on sin yields a single "asin(".
  void Hold(int button, DWORD ms) {
    const CPoint c = page_->ButtonRect(button).CenterPoint();
    headless::StylusDown(c.x, c.y);
    headless::Pump();
    headless::AdvanceClock(ms);
    headless::StylusUp(c.x, c.y);
    headless::Pump();
  }
  CString Text(int row) { return page_->Row(row).GetLineText(); }

  bool started_ = false;
  CWnd parent_;
  std::unique_ptr<CGraphWnd> page_;

 private:
  math_page_test::StylusSettingsScope stylusSettings_;
};

// Six real images with an empty seventh make LoadImages fail, and Create with no parent fails
// without leaving a window handle.
TEST_F(GraphPageTest, LoadImagesNeedsAllSevenAndCreateNeedsAParent) {
  Start();
  EXPECT_TRUE(LoadSkin());
  EXPECT_FALSE(page_->LoadImages(Skin(L"SmallButtons"), Skin(L"Logo"), Skin(L"NumberKeyboard"), Skin(L"SmallFonts"),
                                 Skin(L"SmallFontsArithmetic"), Skin(L"SmallFontsGeonometry"), CString()));
  EXPECT_FALSE(page_->Create(nullptr));
  EXPECT_EQ(page_->GetSafeHwnd(), nullptr);
}

// Only row 0 starts active, and row IDs run from 1234; while open the page forces radians and
// keeps the previous mode, which DestroyWindow restores together with destroying the canvas.
TEST_F(GraphPageTest, OpensInEditingWithThreeRowsAndKeepsRadiansWhileOpen) {
  Start();
  Open();
  CString text;
  page_->GetWindowText(text);
  EXPECT_EQ(text, CString(L"Graph_Wnd"));
  EXPECT_EQ(page_->GetDlgCtrlID(), 4134);
  const wchar_t* names[3] = {L"LED1", L"LED2", L"LED3"};
  for (int row = 0; row < 3; ++row) {
    page_->Row(row).GetWindowText(text);
    EXPECT_EQ(text, CString(names[row]));
    EXPECT_EQ(page_->Row(row).GetDlgCtrlID(), 1234 + row);
    EXPECT_EQ(page_->Row(row).IsActive() != 0, row == 0);
  }
  CRect r;
  page_->Row(0).GetWindowRect(&r);
  EXPECT_EQ(r, CRect(26, 221, 196, 242));  // the field (25, 220)-(196, 242) inclusive, inset by 1
  ASSERT_NE(page_->Canvas().GetSafeHwnd(), nullptr);
  EXPECT_FALSE(page_->IsPlotting());
  EXPECT_EQ(g_AngleMode, ANGLE_RAD);
  EXPECT_EQ(page_->SavedAngleMode(), ANGLE_DEG);
  page_->DestroyWindow();
  EXPECT_EQ(g_AngleMode, ANGLE_DEG);
  EXPECT_EQ(page_->Canvas().GetSafeHwnd(), nullptr);
}

// The canvas rectangle spans from just under the first key row (the second row starts at y 79) to
// the last key's bottom at 218, so the plot covers every key row but the first.
TEST_F(GraphPageTest, PortraitLayout) {
  Start();
  page_->RecalcLayout();
  struct Case {
    const char* name;
    int button;
    CRect expect;
  };
  const Case cases[] = {
      {"logo strip", 0, CRect(0, 1, 239, 47)},
      {"tools key", 1, CRect(3, 51, 41, 78)},
      {"Plot key ends the first row", 6, CRect(198, 51, 236, 78)},
      {"sin starts the second row", 7, CRect(3, 79, 41, 106)},
      {"last key", 36, CRect(198, 191, 236, 218)},
      {"label y1", 37, CRect(3, 220, 24, 242)},
      {"field y2", 41, CRect(25, 244, 196, 266)},
      {"colour box y3", 45, CRect(199, 268, 236, 290)},
  };
  for (const Case& c : cases) EXPECT_EQ(page_->ButtonRect(c.button), c.expect) << c.name;
  EXPECT_EQ(page_->CanvasRect(), CRect(4, 80, 235, 218));
  EXPECT_EQ(page_->ButtonFace(kTools), 3);
  EXPECT_EQ(page_->ButtonFace(kShift), 1);
  EXPECT_EQ(page_->ButtonFace(kPlot), 1);
  EXPECT_EQ(page_->ButtonFace(kSin), 0);
  EXPECT_EQ(page_->ButtonGlyphImage(kShift), GRAPH_IMAGE_SMALL_FONTS_GEOMETRY);
  EXPECT_EQ(page_->ButtonGlyph(kShift), 0);
  EXPECT_EQ(page_->ButtonGlyph(kPi), 10);
  // Key 30 takes its glyph from the number keyboard image rather than the small fonts, while the
  // row field at 38 has no face at all (-1).
  EXPECT_EQ(page_->ButtonGlyphImage(30), GRAPH_IMAGE_NUMBER_KEYBOARD);
  EXPECT_EQ(page_->ButtonGlyph(30), 14);
  EXPECT_EQ(page_->ButtonFace(38), -1);  // a row field is no key
}

// Landscape has an empty logo strip; its top row holds tools and the operator keys up to Plot at x
// 277, and the grid below starts at y 30 with rows 27 pixels apart.
TEST_F(GraphPageTest, LandscapeLayout) {
  Start(320, 240);
  page_->RecalcLayout();
  struct Case {
    const char* name;
    int button;
    CRect expect;
  };
  const Case cases[] = {
      {"no logo strip", 0, CRect(0, 0, 0, 0)},
      {"tools key", 1, CRect(4, 3, 42, 29)},
      {"divide", 2, CRect(199, 3, 237, 30)},
      {"Plot", 4, CRect(277, 3, 315, 30)},
      {"shift starts the grid", 5, CRect(4, 30, 42, 57)},
      {"second grid row, rows 27 apart", 13, CRect(4, 57, 42, 84)},
      {"last key", 36, CRect(277, 111, 315, 138)},
      {"field y1", 38, CRect(25, 140, 276, 162)},
      {"colour box y3", 45, CRect(279, 188, 315, 210)},
  };
  for (const Case& c : cases) EXPECT_EQ(page_->ButtonRect(c.button), c.expect) << c.name;
  EXPECT_EQ(page_->CanvasRect(), CRect(4, 31, 314, 138));
  EXPECT_EQ(page_->ButtonRole(5), GRAPH_ROLE_SHIFT);
  EXPECT_EQ(page_->ButtonRole(4), GRAPH_ROLE_PLOT);
  EXPECT_EQ(page_->ButtonRole(13), GRAPH_ROLE_REPEAT);  // the digit 1
  EXPECT_EQ(page_->ButtonRole(15), GRAPH_ROLE_FUNCTION);  // log
}

// A tap near a field's left edge makes that row current, and later keys type only into it; shift
// lasts for one key, and a second shift tap turns it back off.
TEST_F(GraphPageTest, KeysTypeIntoTheCurrentRowAndShiftIsOneShot) {
  Start();
  Open();
  Tap(kSin);
  Tap(kX);
  Tap(kClose);
  EXPECT_EQ(Text(0), CString(L"sin(x)"));
  Tap(kDelete);  // the cursor is at the end: the last token goes
  EXPECT_EQ(Text(0), CString(L"sin(x"));

  CRect field;
  page_->Row(1).GetWindowRect(&field);
  headless::Tap(field.left + 3, field.CenterPoint().y);
  headless::Pump();
  EXPECT_EQ(page_->GetCurrentRow(), 1);
  EXPECT_TRUE(page_->Row(1).IsActive());
  EXPECT_FALSE(page_->Row(0).IsActive());

  Tap(kShift);
  EXPECT_TRUE(page_->GetShift());
  Tap(kCos);
  EXPECT_FALSE(page_->GetShift());
  Tap(kShift);
  Tap(kShift);
  EXPECT_FALSE(page_->GetShift());
  Tap(kSquare);
  Tap(kDigit2);
  // Shifted cos gave "acos(", square gave "^2", then the digit 2 followed.
  EXPECT_EQ(Text(1), CString(L"acos(^22"));
  Tap(kShift);
  Tap(kMultiply);  // shifted: plus
  EXPECT_EQ(Text(1), CString(L"acos(^22+"));
  EXPECT_EQ(Text(0), CString(L"sin(x"));
}

TEST_F(GraphPageTest, AKeyClicksWhenSoundsAreOn) {
  Start();
  Open();
  // Sound is off for the first tap so the count taken afterwards is a baseline; the flag is
  // restored before the assertions so a failure cannot leave it on.
  const int saved = g_EnableSound;
  g_EnableSound = 0;
  Tap(kDigit1);
  const size_t before = headless::Sounds().size();
  g_EnableSound = 1;
  Tap(kDigit1);
  g_EnableSound = saved;
  ASSERT_EQ(headless::Sounds().size(), before + 1);
  EXPECT_NE(headless::Sounds().back().path.find(L"Sounds"), std::wstring::npos);
}

TEST_F(GraphPageTest, HoldSendsTheShiftedFunctionOnceOrRepeatsDigits) {
  Start();
  Open();
  g_HoldEntersShift = 1;
  Hold(kSin, 450);
  EXPECT_EQ(Text(0), CString(L"asin(")) << "once, and nothing on release";
  Hold(kDigit1, 650);
  EXPECT_EQ(Text(0), CString(L"asin(111")) << "once per hold period, nothing on release";
  // With hold-to-shift on, 250 ms suffices for an operator key, which enters its shifted entry.
  Hold(kDivide, 250);  // a held operator key gives its shifted entry: minus
  EXPECT_EQ(Text(0), CString(L"asin(111") + CString(GLYPH_MINUS));
  g_HoldEntersShift = 0;
  // With hold-to-shift off, even a long hold on sin enters the plain function once.
  Hold(kSin, 650);
  EXPECT_EQ(Text(0), CString(L"asin(111") + CString(GLYPH_MINUS) + L"sin(");
}

// Rows "", "x", "" give exactly one curve, index 0, coloured from row 1's box (green); the colour
// boxes address curves by index, not by row, so box y2 finds no curve 1 and box y1 recolours curve
// 0 blue.
TEST_F(GraphPageTest, PlotAddsTheNonEmptyRowsAndTheColourBoxesAddressCurvesByIndex) {
  Start();
  Open();
  CRect field;
  page_->Row(1).GetWindowRect(&field);
  headless::Tap(field.left + 3, field.CenterPoint().y);
  headless::Pump();
  Tap(kX);
  Tap(kPlot);
  ASSERT_TRUE(page_->IsPlotting());
  ASSERT_EQ(GraphCurveCount(), 1);
  EXPECT_EQ(g_GraphCurves[0]->color, static_cast<COLORREF>(0x00FF00));
  EXPECT_GT(g_GraphCurves[0]->count, 0);
  Tap(kBoxY2);  // addresses curve 1, which does not exist
  EXPECT_EQ(g_GraphCurves[0]->color, static_cast<COLORREF>(0x00FF00));
  Tap(kBoxY1);
  EXPECT_EQ(g_GraphCurves[0]->color, static_cast<COLORREF>(0x0000FF));

  // While plotting, keys 2..5 select the view modes and show their faces and glyphs.
  EXPECT_EQ(page_->ButtonFace(kShift), 2);
  EXPECT_EQ(page_->ButtonGlyphImage(kShift), GRAPH_IMAGE_GRAPH_OPERATORS);
  EXPECT_EQ(page_->ButtonGlyph(kMultiply), 6);
  EXPECT_EQ(page_->Canvas().GetMode(), GRAPH_MODE_PAN);
  // In plotting mode the key faces and glyphs switch to view-mode keys, and these keys change the
  // canvas mode without typing into the row or setting shift.
  Tap(kX);  // the Z key now
  EXPECT_EQ(page_->Canvas().GetMode(), GRAPH_MODE_ZOOM);
  EXPECT_EQ(Text(1), CString(L"x")) << "view keys type nothing";
  Tap(kShift);  // the P key now
  EXPECT_EQ(page_->Canvas().GetMode(), GRAPH_MODE_PAN);
  EXPECT_FALSE(page_->GetShift());

  // Plot toggles back to editing and restores the editing faces and glyphs.
  Tap(kPlot);
  EXPECT_FALSE(page_->IsPlotting());
  EXPECT_EQ(page_->ButtonFace(kShift), 1);
  EXPECT_EQ(page_->ButtonGlyphImage(kShift), GRAPH_IMAGE_SMALL_FONTS_GEOMETRY);
}

TEST_F(GraphPageTest, PlotWithEveryRowEmptyShowsAnEmptyCanvas) {
  Start();
  Open();
  Tap(kPlot);
  EXPECT_TRUE(page_->IsPlotting());
  EXPECT_EQ(GraphCurveCount(), 0);
  // With nothing to plot the canvas still opens, at the default scale of 20 pixels per unit.
  EXPECT_EQ(g_GraphScaleX, 20);
}

TEST_F(GraphPageTest, WhileTheToolsPanelIsOpenOnlyTheToolsKeyAnswers) {
  Start();
  Open();
  // With the tools panel flag set, sin, Plot and shift do nothing, and the tools key is released
  // without leaving a pressed button.
  g_ToolsPanelOpen = TRUE;
  Tap(kSin);
  Tap(kPlot);
  Tap(kShift);
  EXPECT_TRUE(Text(0).IsEmpty());
  EXPECT_FALSE(page_->IsPlotting());
  EXPECT_FALSE(page_->GetShift());
  Tap(kTools);  // no frame answers; nothing breaks
  EXPECT_EQ(page_->GetPressedButton(), -1);
}

TEST_F(GraphPageTest, LeavingAndComingBackKeepsRowsAndViewButStartsInEditing) {
  Start();
  Open();
  Tap(kX);
  Tap(kPlot);
  Tap(kMultiply);  // cross-hair
  ASSERT_EQ(page_->Canvas().GetMode(), GRAPH_MODE_CROSSHAIR);
  g_GraphScaleX = 40;
  // Rows, canvas mode and scale live outside the page window, so they survive destroy and reopen;
  // only plotting mode resets to editing.
  page_->DestroyWindow();
  headless::Pump();
  Open();
  EXPECT_FALSE(page_->IsPlotting());
  EXPECT_EQ(Text(0), CString(L"x"));
  EXPECT_EQ(page_->Canvas().GetMode(), GRAPH_MODE_CROSSHAIR);
  EXPECT_EQ(g_GraphScaleX, 40);
  EXPECT_EQ(page_->ButtonFace(kShift), 1);
}

TEST_F(GraphPageTest, ReplotWhilePlottingSamplesAfreshAndKeepsTheView) {
  Start();
  Open();
  Tap(kX);
  page_->Row(2).SetLineText(L"x^2", CString());
  Tap(kPlot);
  ASSERT_EQ(GraphCurveCount(), 2);
  g_GraphScaleX = 30;
  g_GraphPanX = 15;
  // Replot resamples every row but does not add to the curves: two rows still give two curves,
  // curve 1 takes row 2's colour (red), and the pan and scale stay as they were.
  page_->Replot();
  headless::Pump();
  EXPECT_TRUE(page_->IsPlotting());
  EXPECT_EQ(GraphCurveCount(), 2) << "each row gives exactly one curve";
  EXPECT_EQ(g_GraphCurves[1]->color, static_cast<COLORREF>(0xFF0000));
  EXPECT_EQ(g_GraphScaleX, 30);
  EXPECT_EQ(g_GraphPanX, 15);
  EXPECT_EQ(g_GraphBoxSize.width, 16);
  CRect r;
  page_->Canvas().GetWindowRect(&r);
  // The window rectangle is the CanvasRect (4, 80, 235, 218) with one added to right and bottom.
  EXPECT_EQ(r, CRect(4, 80, 236, 219));
}

TEST_F(GraphPageTest, ReplotWhileEditingMakesTheHiddenCanvasAgainForTheNewLayout) {
  Start();
  Open();
  Tap(kX);
  // In editing mode Replot rebuilds the hidden canvas at the same rectangle, and a later Plot
  // still samples the row.
  page_->Replot();
  headless::Pump();
  EXPECT_FALSE(page_->IsPlotting());
  ASSERT_NE(page_->Canvas().GetSafeHwnd(), nullptr);
  CRect r;
  page_->Canvas().GetWindowRect(&r);
  EXPECT_EQ(r, CRect(4, 80, 236, 219));
  Tap(kPlot);
  EXPECT_TRUE(page_->IsPlotting());
  EXPECT_EQ(GraphCurveCount(), 1);
}

TEST_F(GraphPageTest, LandscapeMovesTwoViewKeysToTheTopRowWhilePlotting) {
  Start(320, 240);
  Open();
  g_HoldEntersShift = 1;
  // Unlike portrait, a held operator key in landscape enters the same thing a tap would, here
  // divide.
  Hold(2, 250);  // landscape: a held operator key sends what a tap would
  EXPECT_EQ(Text(0), CString(GLYPH_DIVIDE));
  g_HoldEntersShift = 0;
  Tap(6);
  EXPECT_EQ(Text(0), CString(GLYPH_DIVIDE) + L"x");

  // In plotting mode keys 5 and 6 move into the top row, left of divide at x 199, and act as view
  // keys; Plot moves them back to the start of the grid.
  Tap(4);  // Plot
  ASSERT_TRUE(page_->IsPlotting());
  EXPECT_EQ(page_->ButtonRect(5), CRect(121, 3, 159, 30));
  EXPECT_EQ(page_->ButtonRect(6), CRect(160, 3, 198, 30));
  Tap(6);
  EXPECT_EQ(page_->Canvas().GetMode(), GRAPH_MODE_ZOOM);
  Tap(2);
  EXPECT_EQ(page_->Canvas().GetMode(), GRAPH_MODE_ZOOM_ON_RELEASE);
  Tap(3);
  EXPECT_EQ(page_->Canvas().GetMode(), GRAPH_MODE_CROSSHAIR);
  Tap(5);
  EXPECT_EQ(page_->Canvas().GetMode(), GRAPH_MODE_PAN);
  EXPECT_EQ(Text(0), CString(GLYPH_DIVIDE) + L"x");

  Tap(4);
  EXPECT_FALSE(page_->IsPlotting());
  EXPECT_EQ(page_->ButtonRect(5), CRect(4, 30, 42, 57));
  EXPECT_EQ(page_->ButtonRect(6), CRect(43, 30, 81, 57));
}

// At scale 2 the rectangles are about twice their portrait size, and a pixel inside box y1 shows
// its blue.
TEST_F(GraphPageTest, VgaScreenDoublesTheLayout) {
  Start(480, 640, 2);
  Open();
  EXPECT_EQ(page_->ButtonRect(kTools), CRect(6, 102, 83, 157));
  EXPECT_EQ(page_->ButtonRect(kBoxY1), CRect(398, 440, 472, 484));
  EXPECT_EQ(page_->CanvasRect(), CRect(8, 160, 470, 436));
  EXPECT_EQ(headless::ScreenPixel(420, 460), static_cast<COLORREF>(0x0000FF));
  Tap(kX);
  Tap(kPlot);
  EXPECT_TRUE(page_->IsPlotting());
  ASSERT_EQ(GraphCurveCount(), 1);
  EXPECT_GT(g_GraphCurves[0]->count, 0);
}

// The box centres at x 210 sit on rows 24 pixels apart and show blue, green and red for rows y1 to
// y3, each inside a black frame.
TEST_F(GraphPageTest, PaintsColourBoxesAndKeyFaces) {
  Start();
  Open();
  EXPECT_EQ(headless::ScreenPixel(210, 230), static_cast<COLORREF>(0x0000FF));
  EXPECT_EQ(headless::ScreenPixel(210, 254), static_cast<COLORREF>(0x00FF00));
  EXPECT_EQ(headless::ScreenPixel(210, 278), static_cast<COLORREF>(0xFF0000));
  EXPECT_EQ(headless::ScreenPixel(199, 230), static_cast<COLORREF>(0x000000));  // the box's black frame
  EXPECT_EQ(headless::ScreenPixel(0, 300), static_cast<COLORREF>(0x806450));    // the panel frame
  EXPECT_EQ(headless::ScreenPixel(1, 300), static_cast<COLORREF>(0xA88470));    // the border frame inside it
  const CRect& key = page_->ButtonRect(kSin);
  EXPECT_NE(headless::ScreenPixel(key.left + 2, key.top + 2), static_cast<COLORREF>(0xC09880));
}

}  // namespace
