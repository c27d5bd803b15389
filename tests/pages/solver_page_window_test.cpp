// The equation solver page on the headless screen: opening it as the frame does, its layout, the
// keypad typing into the current field, the three modes solving, and the hold and tools-panel rules.
#include <gtest/gtest.h>

#include "pages/math/solver_equations.h"
#include "solver_page_test_support.h"

namespace {

// An empty path or an unusable file makes LoadImages fail as a whole. Create without a parent
// fails and leaves no window behind.
TEST_F(SolverPageTest, LoadImagesNeedsAllFiveAndCreateNeedsAParent) {
  EXPECT_TRUE(LoadSkin());
  // The third image path is empty.
  EXPECT_FALSE(page_->LoadImages(Skin(L"Logo"), Skin(L"SmallButtons"), CString(), Skin(L"NumberKeyboardFunctions"),
                                 Skin(L"LargeFonts")));
  // The fifth image path names a file that the load refuses.
  EXPECT_FALSE(page_->LoadImages(Skin(L"Logo"), Skin(L"SmallButtons"), Skin(L"NumberKeyboard"),
                                 Skin(L"NumberKeyboardFunctions"), CString(TALLIX_SOURCE_DIR "/data/none.png")));
  EXPECT_FALSE(page_->Create(nullptr));
  EXPECT_EQ(page_->GetSafeHwnd(), nullptr);
}

TEST_F(SolverPageTest, OpensOverTheParentWithFifteenFieldsInTheStoredMode) {
  Open();
  CString title;
  page_->GetWindowText(title);
  EXPECT_EQ(title, CString(L"Equations_Solver_Wnd"));
  // The title and the control id are fixed values that the checks compare as they are.
  EXPECT_EQ(page_->GetDlgCtrlID(), 4135);
  CRect r;
  page_->GetWindowRect(&r);
  EXPECT_EQ(r, CRect(0, 0, 240, 320));
  EXPECT_EQ(page_->GetMode(), SOLVER_MODE_THREE_LINEAR);
  // Field ids run in order from 1256. All fifteen fields are visible in the three-equation mode,
  // and only field 0 starts out active.
  for (int i = 0; i < SOLVER_FIELD_COUNT; ++i) {
    EXPECT_EQ(page_->Field(i).GetDlgCtrlID(), 1256 + i) << i;
    EXPECT_TRUE(page_->Field(i).IsWindowVisible()) << i;
    EXPECT_EQ(page_->Field(i).IsActive() != 0, i == 0) << i;
    EXPECT_TRUE(Text(i).IsEmpty()) << i;
  }
  // Field 0 is the grid's first cell less one pixel all round.
  page_->Field(0).GetWindowRect(&r);
  // Caption 4, the first grid cell, is (7,88,45,114). Shrinking it by one pixel on every side
  // gives this window.
  EXPECT_EQ(r, CRect(8, 89, 44, 113));
  // The three results share the result row: field 14 is its third box less one pixel all round.
  page_->Field(14).GetWindowRect(&r);
  // The third result box spans x 157 to 207 and y 175 to 201; the field's window is that box less
  // one pixel on each side.
  EXPECT_EQ(r, CRect(158, 176, 206, 200));
}

// RecalcLayout alone fills in every rectangle, so this test needs no skin and no window.
TEST_F(SolverPageTest, PortraitLayoutOfCaptionsAndKeys) {
  page_->RecalcLayout();
  struct Case {
    const char* name;
    CRect actual, expect;
  };
  // Caption order is 0 logo, 1 tools key, 2 mode title and 3 mode-list key. The grid follows in
  // rows of seven cells, box and caption alternating: row 0 is 4 to 10 and row 2 is 18 to 24, 28
  // pixels apart per row. The result row starts at 25, 3 pixels lower than the next row's place
  // would be. Keys 0 to 4 form keypad row 0, and rows 1 and 2 hold six keys each.
  const Case cases[] = {
      {"logo", page_->Caption(0).rect, CRect(0, 1, 239, 46)},
      {"tools key", page_->Caption(1).rect, CRect(3, 54, 40, 82)},
      {"mode title", page_->Caption(2).rect, CRect(42, 55, 197, 81)},
      {"mode-list key", page_->Caption(3).rect, CRect(198, 54, 236, 81)},
      {"first grid cell", page_->Caption(4).rect, CRect(7, 88, 45, 114)},
      {"first caption cell", page_->Caption(5).rect, CRect(45, 88, 69, 114)},
      {"last cell of row 0", page_->Caption(10).rect, CRect(193, 88, 231, 114)},
      {"row 2 starts 56 lower", page_->Caption(18).rect, CRect(7, 144, 45, 170)},
      {"result row is 3 pixels lower, its boxes wider", page_->Caption(25).rect, CRect(7, 175, 58, 201)},
      {"last result cell ends with the rows above", page_->Caption(30).rect, CRect(207, 175, 231, 201)},
      {"Solve takes two places", page_->Key(0).rect, CRect(3, 207, 80, 234)},
      {"Clear", page_->Key(1).rect, CRect(81, 207, 119, 234)},
      {"cursor right ends row 0", page_->Key(4).rect, CRect(198, 207, 236, 234)},
      {"digit 1 starts row 1", page_->Key(5).rect, CRect(3, 235, 41, 262)},
      {"digit 6 ends row 1", page_->Key(10).rect, CRect(198, 235, 236, 262)},
      {"sign ends row 2", page_->Key(16).rect, CRect(198, 263, 236, 290)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expect) << c.name;
  // The image rows and key codes are checked as the raw values the page stores.
  EXPECT_EQ(page_->Caption(1).imageRow, 3);
  EXPECT_EQ(page_->Caption(3).imageRow, 2);
  EXPECT_EQ(page_->Key(16).code, 158);
  EXPECT_EQ(page_->Key(13).code, 2);  // the digit 9
}

// The result row keeps the equations' width and shares it among the mode's results, each box
// followed by its caption: two wide boxes for the quadratic and two equations, three for three.
TEST_F(SolverPageTest, TheResultRowIsSharedAmongTheModesResults) {
  Open();
  struct Case {
    const char* name;
    int mode, field;
    CRect window;  // the field's window, its cell less one pixel all round
  };
  // The row spans x 7 to 231, 224 pixels. With two results it splits into two box-and-caption
  // pairs of 88 and 24 pixels, so x1 is the cell 7 to 95 and its window is 8 to 94.
  const Case cases[] = {
      {"quadratic: x1", SOLVER_MODE_QUADRATIC, 12, CRect(8, 176, 94, 200)},
      {"quadratic: x2 after the caption of x1", SOLVER_MODE_QUADRATIC, 13, CRect(120, 176, 206, 200)},
      {"two equations: y", SOLVER_MODE_TWO_LINEAR, 13, CRect(120, 176, 206, 200)},
      {"three equations: x", SOLVER_MODE_THREE_LINEAR, 12, CRect(8, 176, 57, 200)},
      {"three equations: z, the row ending with the others", SOLVER_MODE_THREE_LINEAR, 14, CRect(158, 176, 206, 200)},
  };
  for (const Case& c : cases) {
    page_->SetMode(c.mode);
    CRect r;
    page_->Field(c.field).GetWindowRect(&r);
    EXPECT_EQ(r, c.window) << c.name;
  }
  // In the quadratic mode the captions of the two results are captions 26 and 28.
  page_->SetMode(SOLVER_MODE_QUADRATIC);
  EXPECT_EQ(page_->Caption(26).rect, CRect(95, 175, 119, 201)) << "the caption of x1";
  EXPECT_EQ(page_->Caption(28).rect, CRect(207, 175, 231, 201)) << "the caption of x2";
}

TEST_F(SolverPageTest, KeypadTypesIntoTheCurrentFieldAndATapChoosesTheField) {
  Open();
  page_->SetMode(SOLVER_MODE_QUADRATIC);
  TapKey(DigitKey(1));
  TapKey(kKeyPoint);
  TapKey(DigitKey(5));
  TapKey(kKeyPoint);  // a second point is refused by a numeric field
  // The sign key puts the minus at the start although the cursor is at the end.
  TapKey(kKeySign);
  EXPECT_EQ(Text(0), CString(L"-1.5"));
  // Left puts the cursor before the 5, and Delete removes the character after the cursor, so
  // "-1.5" becomes "-1.".
  TapKey(kKeyLeft);
  TapKey(kKeyDelete);
  EXPECT_EQ(Text(0), CString(L"-1."));

  TapField(2);
  EXPECT_EQ(page_->GetCurrentField(), 2);
  EXPECT_TRUE(page_->Field(2).IsActive());
  EXPECT_FALSE(page_->Field(0).IsActive());
  TapKey(DigitKey(0));
  TapKey(DigitKey(9));
  // The numeric field keeps a leading zero.
  EXPECT_EQ(Text(2), CString(L"09"));
  EXPECT_EQ(Text(0), CString(L"-1."));
}

// This solves x^2 - 3x + 2 = 0. The roots are shown with five decimals, the larger root first.
TEST_F(SolverPageTest, QuadraticThroughTheKeypad) {
  Open();
  page_->SetMode(SOLVER_MODE_QUADRATIC);
  TapKey(DigitKey(1));
  TapField(1);
  TapKey(DigitKey(3));
  // The sign key turns the 3 just typed into -3.
  TapKey(kKeySign);
  TapField(2);
  TapKey(DigitKey(2));
  TapKey(kKeySolve);
  EXPECT_EQ(Text(12), CString(L"2.00000"));
  EXPECT_EQ(Text(13), CString(L"1.00000"));

  // Empty coefficients read as 1 and show it: x^2 + x + 1 has no real root.
  TapKey(kKeyClear);
  for (int i = 0; i < SOLVER_FIELD_COUNT; ++i) EXPECT_TRUE(Text(i).IsEmpty()) << "Clear empties field " << i;
  TapKey(kKeySolve);
  // The empty coefficients are written back into their fields as "1".
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Text(i), CString(L"1")) << i;
  EXPECT_EQ(Text(12), CString(L"NaN"));
  EXPECT_EQ(Text(13), CString(L"NaN"));
}

// The fields are read back normalised: "-" reads as -1, "." as 0 and "-.5" as -0.5.
TEST_F(SolverPageTest, FieldsAreReadBackNormalised) {
  Open();
  page_->SetMode(SOLVER_MODE_QUADRATIC);
  SetText(0, L"-");
  SetText(1, L".");
  SetText(2, L"-.5");
  page_->Solve();
  EXPECT_EQ(Text(0), CString(L"-1"));
  EXPECT_EQ(Text(1), CString(L"0"));
  EXPECT_EQ(Text(2), CString(L"-0.5"));
  // -x^2 - 0.5 = 0 has no real root.
  EXPECT_EQ(Text(12), CString(L"NaN"));
}

// With a = 0 the equation is linear: 2x + 4 = 0 gives x = -2, and the second result is emptied.
TEST_F(SolverPageTest, LinearEquationAndItsDegenerateForm) {
  Open();
  page_->SetMode(SOLVER_MODE_QUADRATIC);
  SetText(0, L"0");
  SetText(1, L"2");
  SetText(2, L"4");
  SetText(13, L"old");
  page_->Solve();
  EXPECT_EQ(Text(12), CString(L"-2.00000"));
  EXPECT_TRUE(Text(13).IsEmpty());
  // With a and b both 0, the equation 4 = 0 has no solution and gives NaN in both results, without
  // any message box.
  SetText(1, L"0");
  page_->Solve();
  EXPECT_EQ(Text(12), CString(L"NaN"));
  EXPECT_EQ(Text(13), CString(L"NaN"));
  EXPECT_TRUE(headless::MessageBoxes().empty());
}

// Text the engine cannot read makes Solve show one message box, answered by the queued IDOK. The
// earlier results stay in their fields.
TEST_F(SolverPageTest, AnEngineErrorIsShownAndTheResultsStay) {
  Open();
  page_->SetMode(SOLVER_MODE_QUADRATIC);
  SetText(0, L"1..2");  // not a number the engine reads
  SetText(12, L"7");
  headless::QueueMessageBoxAnswer(IDOK);
  page_->Solve();
  ASSERT_EQ(headless::MessageBoxes().size(), 1u);
  EXPECT_FALSE(headless::MessageBoxes()[0].text.empty());
  // Masking with 0xF keeps only the button group of the box's style bits.
  EXPECT_EQ(headless::MessageBoxes()[0].type & 0xF, static_cast<UINT>(MB_OK));
  EXPECT_EQ(Text(12), CString(L"7"));
}

// The fields form rows of four, so row r, column c is field 4r + c. Two equations use columns 0, 1
// and 3, which are x, y and the constant.
TEST_F(SolverPageTest, LinearSystemsOfTwoAndThree) {
  Open();
  page_->SetMode(SOLVER_MODE_TWO_LINEAR);
  // x + y = 3, x - y = 1; the hidden fields 2 and 6 are not read.
  SetText(0, L"1");
  SetText(1, L"1");
  SetText(3, L"3");
  SetText(4, L"1");
  SetText(5, L"-1");
  SetText(7, L"1");
  page_->Solve();
  EXPECT_EQ(Text(12), CString(L"2.00000"));
  EXPECT_EQ(Text(13), CString(L"1.00000"));
  EXPECT_TRUE(Text(2).IsEmpty());

  // The second equation becomes 2x + 2y = 6, the first one doubled. With no single solution, both
  // results are NaN.
  SetText(4, L"2");
  SetText(5, L"2");
  SetText(7, L"6");
  page_->Solve();
  EXPECT_EQ(Text(12), CString(L"NaN"));
  EXPECT_EQ(Text(13), CString(L"NaN"));

  page_->SetMode(SOLVER_MODE_THREE_LINEAR);
  // 2x + y - z = 8, -3x - y + 2z = -11, -2x + y + 2z = -3: (2, 3, -1).
  const wchar_t* rows[3][4] = {{L"2", L"1", L"-1", L"8"}, {L"-3", L"-1", L"2", L"-11"}, {L"-2", L"1", L"2", L"-3"}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) SetText(4 * r + c, rows[r][c]);
  page_->Solve();
  EXPECT_EQ(Text(12), CString(L"2.00000"));
  EXPECT_EQ(Text(13), CString(L"3.00000"));
  EXPECT_EQ(Text(14), CString(L"-1.00000"));
}

// Changing the mode empties the fields and shows only the new mode's fields. The current field
// index is kept even when that field becomes hidden.
TEST_F(SolverPageTest, ModeChangeEmptiesAndShowsTheModesFieldsButKeepsTheCurrentIndex) {
  Open();
  TapField(10);
  EXPECT_EQ(page_->GetCurrentField(), 10);
  SetText(0, L"5");
  page_->SetMode(SOLVER_MODE_QUADRATIC);
  EXPECT_TRUE(Text(0).IsEmpty());
  // The quadratic mode shows fields 0 to 2 and the results 12 and 13.
  const bool shown[SOLVER_FIELD_COUNT] = {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0};
  for (int i = 0; i < SOLVER_FIELD_COUNT; ++i) EXPECT_EQ(page_->Field(i).IsWindowVisible() != 0, shown[i]) << i;
  // Codes still go to the hidden field until another field is tapped.
  EXPECT_EQ(page_->GetCurrentField(), 10);
  TapKey(DigitKey(4));
  EXPECT_EQ(Text(10), CString(L"4"));
  page_->SetMode(SOLVER_MODE_TWO_LINEAR);
  // Two equations show columns 0, 1 and 3 of rows 0 and 1, plus results 12 and 13.
  const bool shownTwo[SOLVER_FIELD_COUNT] = {1, 1, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0, 1, 1, 0};
  for (int i = 0; i < SOLVER_FIELD_COUNT; ++i) EXPECT_EQ(page_->Field(i).IsWindowVisible() != 0, shownTwo[i]) << i;
  // Mode 7 is out of range, so the mode stays as it was.
  page_->SetMode(7);
  EXPECT_EQ(page_->GetMode(), SOLVER_MODE_TWO_LINEAR);
}

// A result field can be made the current field, but typing into it changes nothing.
TEST_F(SolverPageTest, ResultFieldsAreReadOnly) {
  Open();
  TapField(12);
  EXPECT_EQ(page_->GetCurrentField(), 12);
  TapKey(DigitKey(3));
  EXPECT_TRUE(Text(12).IsEmpty());
}

// Solve acts for the key that was pressed, even though the stylus is lifted elsewhere on the page.
TEST_F(SolverPageTest, ASolvePressDraggedOffTheKeyStillSolves) {
  Open();
  page_->SetMode(SOLVER_MODE_QUADRATIC);
  SetText(0, L"1");
  SetText(1, L"-3");
  SetText(2, L"2");
  const CPoint c = page_->Key(kKeySolve).rect.CenterPoint();
  headless::StylusDown(c.x, c.y);
  headless::StylusMove(120, 150);
  headless::StylusUp(120, 150);
  headless::Pump();
  EXPECT_EQ(Text(12), CString(L"2.00000"));
}

// With g_HoldEntersShift set, a held digit repeats. 650 ms of holding yields "777", and the
// release adds nothing more. With the setting off, the same hold types a single 7 on release,
// which gives "777.7".
TEST_F(SolverPageTest, HeldKeysRepeatOnlyWhenTheSettingAsks) {
  Open();
  g_HoldEntersShift = 1;
  const CPoint seven = page_->Key(DigitKey(7)).rect.CenterPoint();
  headless::StylusDown(seven.x, seven.y);
  headless::Pump();
  headless::AdvanceClock(650);  // three hold periods of 200 ms
  EXPECT_EQ(Text(0), CString(L"777"));
  headless::StylusUp(seven.x, seven.y);
  headless::Pump();
  EXPECT_EQ(Text(0), CString(L"777")) << "the release adds nothing after a hold";

  // The point and the sign are not repeated: they act once, on release.
  const CPoint point = page_->Key(kKeyPoint).rect.CenterPoint();
  headless::StylusDown(point.x, point.y);
  headless::Pump();
  headless::AdvanceClock(650);
  EXPECT_EQ(Text(0), CString(L"777"));
  headless::StylusUp(point.x, point.y);
  headless::Pump();
  EXPECT_EQ(Text(0), CString(L"777."));

  g_HoldEntersShift = 0;
  headless::StylusDown(seven.x, seven.y);
  headless::Pump();
  headless::AdvanceClock(650);
  headless::StylusUp(seven.x, seven.y);
  headless::Pump();
  EXPECT_EQ(Text(0), CString(L"777.7"));
}

// The tools panel flag is set directly, with no frame involved, and the keypad and Solve are then
// ignored.
TEST_F(SolverPageTest, WhileTheToolsPanelIsOpenTheKeypadDoesNothing) {
  Open();
  g_ToolsPanelOpen = TRUE;
  TapKey(DigitKey(5));
  TapKey(kKeySolve);
  EXPECT_TRUE(Text(0).IsEmpty());
  EXPECT_TRUE(Text(12).IsEmpty());
  // The tools key and the mode-list key act without a frame to answer them.
  const CPoint tools = page_->Caption(SOLVER_CAPTION_TOOLS).rect.CenterPoint();
  headless::Tap(tools.x, tools.y);
  headless::Pump();
  g_ToolsPanelOpen = FALSE;
  const CPoint modes = page_->Caption(SOLVER_CAPTION_MODES).rect.CenterPoint();
  headless::Tap(modes.x, modes.y);
  headless::Pump();
  // A pressed item of -1 shows that neither tap left a key pressed.
  EXPECT_EQ(page_->GetPressedItem(), -1);
}

TEST_F(SolverPageTest, PaintsPanelTitleAndKeysFromTheSkin) {
  Open();
  page_->SetMode(SOLVER_MODE_QUADRATIC);
  headless::Pump();
  // Title fill inside its frame; the page background beside the keypad; the panel frame's left edge.
  EXPECT_EQ(headless::ScreenPixel(44, 57), static_cast<COLORREF>(0xF0D0D0));
  // These colours are the background and panel colours that Open sets.
  EXPECT_EQ(headless::ScreenPixel(238, 300), static_cast<COLORREF>(0xC09880));
  EXPECT_EQ(headless::ScreenPixel(0, 150), static_cast<COLORREF>(0x806450));
  // The Solve key shows its skin face, not the background.
  const CRect& solve = page_->Key(kKeySolve).rect;
  EXPECT_NE(headless::ScreenPixel(solve.left + 2, solve.top + 2), static_cast<COLORREF>(0xC09880));
}

// Reopening keeps the stored mode but starts with empty fields and field 0 current. Field 2 stays
// hidden in the two-equation mode.
TEST_F(SolverPageTest, ClosingAndReopeningStartsEmptyInTheStoredMode) {
  Open();
  page_->SetMode(SOLVER_MODE_TWO_LINEAR);
  SetText(0, L"3");
  TapField(4);
  page_->DestroyWindow();
  headless::Pump();
  ASSERT_TRUE(LoadSkin());
  page_->RecalcLayout();
  ASSERT_TRUE(page_->Create(&parent_));
  headless::Pump();
  EXPECT_EQ(page_->GetMode(), SOLVER_MODE_TWO_LINEAR);
  EXPECT_EQ(page_->GetCurrentField(), 0);
  EXPECT_TRUE(Text(0).IsEmpty());
  EXPECT_FALSE(page_->Field(2).IsWindowVisible());

  // A mode chosen while the page has no window is the one the next opening shows.
  page_->DestroyWindow();
  page_->SetMode(SOLVER_MODE_QUADRATIC);
  ASSERT_TRUE(LoadSkin());
  ASSERT_TRUE(page_->Create(&parent_));
  headless::Pump();
  EXPECT_EQ(page_->GetMode(), SOLVER_MODE_QUADRATIC);
  EXPECT_FALSE(page_->Field(3).IsWindowVisible());
  EXPECT_TRUE(page_->Field(13).IsWindowVisible());
}

}  // namespace

namespace {

// A screen of another shape, with the parent window placed as the frame would be.
struct ShapedScreen {
  // The parent is height - parentTop pixels tall, so its bottom stays on the screen's bottom edge
  // whatever parentTop is. A scale of 2 also sets g_VgaScreen.
  ShapedScreen(int width, int height, int parentTop = 0, int scale = 1) {
    headless::Options options;
    options.width = width;
    options.height = height;
    headless::Start(options);
    g_ScreenScale = scale;
    g_VgaScreen = scale == 2;
    SetProgramFolder(CString(TALLIX_SOURCE_DIR "/data"));
    parent.CreateEx(0, nullptr, L"frame", WS_POPUP | WS_VISIBLE, 0, parentTop, width, height - parentTop, nullptr,
                    nullptr);
  }
  // The globals go back to scale 1 and no VGA so that later tests see the portrait defaults.
  ~ShapedScreen() {
    page.DestroyWindow();
    parent.DestroyWindow();
    AfxDeleteTemporaryObjects();
    headless::Stop();
    SetProgramFolder(nullptr);
    g_ScreenScale = 1;
    g_VgaScreen = FALSE;
  }
  CWnd parent;
  CEquationsSolverWnd page;
};

// In landscape there is no logo, and the header row moves to the top of the page. Keys are 35 wide
// and Solve is 70 wide. Row 0 holds keys 0 to 7 and row 1 holds keys 8 to 16, and each row covers
// nine key widths from x 3 to 318.
TEST(SolverPageShapes, LandscapeAndSquareLayouts) {
  struct Case {
    const char* name;
    CRect actual, expect;
  };
  {
    ShapedScreen screen(320, 240);
    CEquationsSolverWnd& page = screen.page;
    page.RecalcLayout();
    const Case cases[] = {
        {"no logo", page.Caption(0).rect, CRect(0, 0, 0, 0)},
        {"mode title", page.Caption(2).rect, CRect(42, 5, 271, 31)},
        {"mode-list key", page.Caption(3).rect, CRect(274, 4, 312, 31)},
        {"first grid cell", page.Caption(4).rect, CRect(50, 39, 88, 65)},
        {"result row", page.Caption(25).rect, CRect(50, 126, 101, 152)},
        {"Solve spans two key widths", page.Key(0).rect, CRect(3, 156, 73, 183)},
        {"neighbours share an edge", page.Key(1).rect, CRect(73, 156, 108, 183)},
        {"eighth key ends row 0", page.Key(7).rect, CRect(283, 156, 318, 183)},
        {"row 1 starts with key 8", page.Key(8).rect, CRect(3, 184, 38, 211)},
        {"sign ends row 1", page.Key(16).rect, CRect(283, 184, 318, 211)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expect) << "landscape: " << c.name;
  }
  {
    // On a square screen the header sits at the top as in landscape, but widths follow portrait.
    // The keypad's last row ends on the screen's bottom edge at y 239.
    ShapedScreen screen(240, 240);
    CEquationsSolverWnd& page = screen.page;
    page.RecalcLayout();
    const Case cases[] = {
        {"tools key", page.Caption(1).rect, CRect(3, 4, 40, 31)},
        {"first grid cell", page.Caption(4).rect, CRect(7, 39, 45, 65)},
        {"Solve", page.Key(0).rect, CRect(3, 156, 80, 183)},
        {"sign ends row 2", page.Key(16).rect, CRect(198, 212, 236, 239)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expect) << "square: " << c.name;
  }
}

// The parent starts 26 pixels above the screen. The page's client area starts at y 26 in parent
// coordinates, which is the screen's top edge, and it is 266 pixels high.
TEST(SolverPageShapes, OnASquareScreenAFrameAboveTheEdgePushesThePageDown) {
  ShapedScreen screen(240, 240, -26);
  CString path;
  const wchar_t* keys[5] = {L"Logo", L"SmallButtons", L"NumberKeyboard", L"NumberKeyboardFunctions", L"LargeFonts"};
  CString paths[5];
  for (int i = 0; i < 5; ++i) GetSkinImagePath(&paths[i], keys[i]);
  ASSERT_TRUE(screen.page.LoadImages(paths[0], paths[1], paths[2], paths[3], paths[4]));
  screen.page.RecalcLayout();
  ASSERT_TRUE(screen.page.Create(&screen.parent));
  CRect r;
  screen.page.GetClientRect(&r);
  screen.page.MapWindowPoints(&screen.parent, &r);
  EXPECT_EQ(r, CRect(0, 26, 240, 292));

  // After a re-layout the page follows its parent's new client area.
  screen.parent.MoveWindow(0, 0, 240, 240);
  screen.page.OnParentResize();
  screen.page.GetClientRect(&r);
  screen.page.MapWindowPoints(&screen.parent, &r);
  EXPECT_EQ(r, CRect(0, 0, 240, 240));
  screen.page.Field(0).GetWindowRect(&r);
  EXPECT_EQ(r, CRect(8, 40, 44, 64));
}

// At scale 2, GetSkinImagePath picks the _VGA images. The first grid cell is exactly twice its
// portrait rectangle (7,88,45,114), and the pixel checked is twice the portrait title pixel
// (44,57).
TEST(SolverPageShapes, VgaScreenDoublesTheLayoutAndSolvesAsBefore) {
  ShapedScreen screen(480, 640, 0, 2);
  CEquationsSolverWnd& page = screen.page;
  const wchar_t* keys[5] = {L"Logo", L"SmallButtons", L"NumberKeyboard", L"NumberKeyboardFunctions", L"LargeFonts"};
  CString paths[5];
  for (int i = 0; i < 5; ++i) {
    GetSkinImagePath(&paths[i], keys[i]);
    EXPECT_GE(paths[i].Find(L"_VGA"), 0) << "VGA image of " << i;
  }
  ASSERT_TRUE(page.LoadImages(paths[0], paths[1], paths[2], paths[3], paths[4]));
  page.RecalcLayout();
  page.SetBkColor(0xC09880);
  ASSERT_TRUE(page.Create(&screen.parent));
  headless::Pump();
  EXPECT_EQ(page.Key(0).rect, CRect(6, 414, 161, 469));
  EXPECT_EQ(page.Caption(4).rect, CRect(14, 176, 90, 228));
  EXPECT_EQ(headless::ScreenPixel(88, 114), static_cast<COLORREF>(0xF0D0D0));
  page.SetMode(SOLVER_MODE_QUADRATIC);
  const CPoint one = page.Key(5).rect.CenterPoint();
  headless::Tap(one.x, one.y);
  headless::Pump();
  page.Solve();  // x^2 + x + 1 with the empty fields read as 1
  EXPECT_EQ(page.Field(0).GetLineText(), CString(L"1"));
  EXPECT_EQ(page.Field(12).GetLineText(), CString(L"NaN"));
}

}  // namespace
