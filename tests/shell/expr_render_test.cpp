// The formula view: the bitmap decoder, the call of the external renderer (its bounds and its
// failures) and the view window (image building, centring, scrolling and dragging).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/app_environment.h"
#include "common/settings.h"
#include "engine/engine.h"
#include "platform/backend/headless/headless.h"
#include "platform/mfc/afxwin.h"
#include "shell/expr_render.h"
#include "shell/formula_renderer.h"
#include "shell/led_model.h"
#include "shell/tex_convert.h"

namespace {

// Packs a point the way mouse messages carry it in lParam: x in the low 16 bits and y in the high
// 16. Each is masked so a negative coordinate stays in its own half. For example, (48, 27) gives
// 27 << 16 | 48.
LPARAM Packed(int x, int y) { return static_cast<LPARAM>((y & 0xFFFF) << 16 | (x & 0xFFFF)); }

std::vector<std::uint8_t> Bytes(const std::string& text) { return std::vector<std::uint8_t>(text.begin(), text.end()); }

// Treats a string as raw bytes, so a test can write bitmap files, binary bytes included, as string
// literals.
bool Decode(const std::string& text, FORMULA_RASTER_STRUCT& raster) {
  const std::vector<std::uint8_t> bytes = Bytes(text);
  return DecodePortableBitmap(bytes.data(), bytes.size(), raster);
}

// Where the ink of a raster lies, as rows of '#' and '.'.
std::vector<std::string> Picture(const FORMULA_RASTER_STRUCT& raster) {
  std::vector<std::string> rows;
  // Reads IsInk row by row, top to bottom, so an expected picture is written the way it looks.
  for (int y = 0; y < raster.height; ++y) {
    std::string row;
    for (int x = 0; x < raster.width; ++x) row += raster.IsInk(x, y) ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

// Both bitmap forms must decode to the same width, height and bit storage. The plain form also
// carries a '#' comment line that the decoder has to skip.
TEST(FormulaBitmap, PlainAndRawBitmapsGiveTheSameRaster) {
  // Ten columns: the last two land in a row's second, partial byte.
  const std::vector<std::string> expected = {"#........#", ".#......#."};
  FORMULA_RASTER_STRUCT plain;
  ASSERT_TRUE(Decode("P1\n# drawn by hand\n10 2\n1 0 0 0 0 0 0 0 0 1\n0 1 0 0 0 0 0 0 1 0\n", plain));
  EXPECT_EQ(plain.width, 10);
  EXPECT_EQ(plain.height, 2);
  EXPECT_EQ(Picture(plain), expected);

  // Raw rows, most significant bit leftmost; the first row's padding bits are set and mean nothing.
  const std::string raw = std::string("P4\n10 2\n") + '\x80' + '\x7F' + '\x40' + '\x80';
  FORMULA_RASTER_STRUCT packed;
  ASSERT_TRUE(Decode(raw, packed));
  EXPECT_EQ(Picture(packed), expected);
  // The raw rows have set padding bits, so equal bits show that those padding bits do not reach
  // the stored raster.
  EXPECT_EQ(packed.bits, plain.bits);
}

// Each refused input must also leave the raster empty. Width is set to 7 first so the test can see
// it reset to 0, and no bits may remain.
TEST(FormulaBitmap, DamagedOrForeignDataIsRefused) {
  struct Case {
    const char* what;
    std::string data;
  };
  const std::vector<Case> cases = {
      {"a GIF", "GIF89a\x01\x00\x01\x00"},
      {"empty", ""},
      {"no size", "P1\n"},
      {"zero width", "P1\n0 5\n"},
      {"absurd size", "P1\n99999 1\n1"},
      {"pixels missing", "P1\n3 1\n1 0"},
      {"pixel not a bit", "P1\n2 1\n1 2"},
      {"raw data cut short", std::string("P4\n8 2\n") + '\x01'},
  };
  for (const Case& c : cases) {
    FORMULA_RASTER_STRUCT raster;
    raster.width = 7;
    EXPECT_FALSE(Decode(c.data, raster)) << c.what;
    EXPECT_EQ(raster.width, 0) << c.what;
    EXPECT_TRUE(raster.bits.empty()) << c.what;
  }
}

// RunProgram maps how the child ends onto a status. Passing the time limit gives timed out.
// Passing the output byte limit gives too large, with the output emptied. A nonzero exit gives
// failed, and a program that cannot start gives no renderer. Render with a missing program also
// gives no renderer and leaves width 0.
TEST(FormulaRendererProcess, BoundsAndFailuresOfTheChild) {
  CFormulaRenderer renderer;
  std::vector<std::uint8_t> output;

  renderer.SetTimeLimitMs(200);
  // A 200 ms limit against a five-second sleep.
  EXPECT_EQ(renderer.RunProgram({"/bin/sleep", "5"}, output), FORMULA_TIMED_OUT);

  renderer.SetTimeLimitMs(5000);
  renderer.SetOutputLimit(1000);
  // The yes program writes without end, so only the 1000-byte output limit can stop it.
  EXPECT_EQ(renderer.RunProgram({"/usr/bin/yes"}, output), FORMULA_TOO_LARGE);
  EXPECT_TRUE(output.empty());

  EXPECT_EQ(renderer.RunProgram({"/bin/false"}, output), FORMULA_FAILED);
  EXPECT_EQ(renderer.RunProgram({"/no/such/renderer"}, output), FORMULA_NO_RENDERER);

  renderer.SetProgram("/no/such/renderer");
  FORMULA_RASTER_STRUCT raster;
  EXPECT_FALSE(renderer.IsAvailable());
  EXPECT_EQ(renderer.Render("\\Large x", raster), FORMULA_NO_RENDERER);
  EXPECT_EQ(raster.width, 0);
}

TEST(FormulaRendererProcess, TheTextIsOneArgumentNeverAShellLine) {
  CFormulaRenderer renderer;
  std::vector<std::uint8_t> output;
  // echo gets the text as one entry of its argument vector. The shell syntax comes back word for
  // word, plus echo's newline, which shows that no shell read it.
  ASSERT_EQ(renderer.RunProgram({"/bin/echo", "a; echo b $(echo c)"}, output), FORMULA_RENDERED);
  EXPECT_EQ(std::string(output.begin(), output.end()), "a; echo b $(echo c)\n");
}

TEST(FormulaRendererProcess, MimetexDrawsAFormula) {
  CFormulaRenderer renderer;
  // This test needs a real renderer on the machine, so it skips wherever IsAvailable is false. The
  // size word sets the scale, so "\Huge" must give a larger raster than "\small" for the same
  // formula.
  if (!renderer.IsAvailable()) GTEST_SKIP() << "no formula renderer installed";
  FORMULA_RASTER_STRUCT small, large;
  ASSERT_EQ(renderer.Render("\\small {2}^{3}", small), FORMULA_RENDERED);
  ASSERT_EQ(renderer.Render("\\Huge {2}^{3}", large), FORMULA_RENDERED);
  EXPECT_GT(small.width, 0);
  EXPECT_GT(small.height, 0);
  EXPECT_GT(large.width, small.width);
  EXPECT_GT(large.height, small.height);
  int ink = 0;
  for (int y = 0; y < small.height; ++y)
    for (int x = 0; x < small.width; ++x) ink += small.IsInk(x, y);
  EXPECT_GT(ink, 10);

  // A text that looks like an option is never handed over.
  EXPECT_EQ(renderer.Render("-e /tmp/x", small), FORMULA_FAILED);
}

// A product is typeset with the multiplication sign the display shows, never as the raised
// asterisk the renderer makes of a "*".
TEST(FormulaRendererProcess, ProductsShowTheMultiplicationSign) {
  // Each '*' becomes "\times " with a trailing space, so a following letter such as x is not read
  // as part of the command's name.
  EXPECT_EQ(WithMultiplicationSigns("{(1+2)*3}^{2}*x"), "{(1+2)\\times 3}^{2}\\times x");
  CFormulaRenderer renderer;
  if (!renderer.IsAvailable()) GTEST_SKIP() << "no formula renderer installed";
  FORMULA_RASTER_STRUCT product, times, asterisk;
  ASSERT_EQ(renderer.Render("\\Large (1+2)*\\frac{3}{{4}^{2}}", product), FORMULA_RENDERED);
  ASSERT_EQ(renderer.Render("\\Large (1+2)\\times \\frac{3}{{4}^{2}}", times), FORMULA_RENDERED);
  ASSERT_EQ(renderer.Render("\\Large (1+2)\\ast \\frac{3}{{4}^{2}}", asterisk), FORMULA_RENDERED);
  // The picture drawn from "*" must match the \times picture pixel for pixel and differ from the
  // \ast one. This shows the asterisk is replaced on its way to the renderer.
  EXPECT_EQ(Picture(product), Picture(times));
  EXPECT_NE(Picture(product), Picture(asterisk));
}

// ---- The view window ----

class FormulaViewTest : public ::testing::Test {
 protected:
  // A popup standing in for the main frame, placed 26 pixels down the 240 by 320 screen. The view
  // is created as its child.
  CWnd frame;
  CExprRender view;

  // Starts a fresh headless screen for each test, with scale 1 and portrait layout set before the
  // view's rectangle is computed. It then pumps messages so the new windows have handled their
  // creation.
  void SetUp() override {
    headless::Options options;
    options.width = 240;
    options.height = 320;
    headless::Start(options);
    g_ScreenScale = 1;
    g_LandscapeScreen = FALSE;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, L"Frame", WS_POPUP | WS_VISIBLE, 0, 26, 240, 294, nullptr, nullptr));
    const CRect rect = FormulaViewRect(FALSE);
    ASSERT_TRUE(view.Create(rect.top, rect.left, rect.Width(), rect.Height(), &frame));
    headless::Pump();
  }
  void TearDown() override {
    // Windows are destroyed before Stop ends the headless screen. The folder FakeRenderer writes,
    // named by process id, is removed afterwards.
    if (view.m_hWnd) view.DestroyWindow();
    if (frame.m_hWnd) frame.DestroyWindow();
    headless::Stop();
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("tallix-formula-" + std::to_string(getpid())));
  }
  COLORREF Pixel(int x, int y) {
    CPoint p(x, y);
    // View coordinates are moved to screen coordinates because the headless backend reads pixels
    // from the whole screen.
    view.ClientToScreen(&p);
    return headless::ScreenPixel(p.x, p.y);
  }
  // A stand-in renderer: a script that prints a fixed bitmap whatever it is asked.
  std::string FakeRenderer(const std::string& pbm) {
    // Writes the bitmap to a file, plus a shell script that prints that file with cat and ignores
    // its arguments. owner_all makes the script executable, and its path is returned for
    // SetProgram.
    const std::string dir = std::filesystem::temp_directory_path() / ("tallix-formula-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string data = dir + "/formula.pbm";
    FILE* f = std::fopen(data.c_str(), "wb");
    std::fwrite(pbm.data(), 1, pbm.size(), f);
    std::fclose(f);
    const std::string script = dir + "/render";
    f = std::fopen(script.c_str(), "wb");
    const std::string text = "#!/bin/sh\ncat '" + data + "'\n";
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    return script;
  }
};

// The view starts hidden, at 214 by 78, with its corner at (6, 57) in the frame's client area. The
// landscape rectangle is 292 by 48.
TEST_F(FormulaViewTest, CreatedHiddenOverTheFunctionGrid) {
  EXPECT_FALSE(view.IsWindowVisible());
  EXPECT_EQ(view.GetViewWidth(), 214);
  EXPECT_EQ(view.GetViewHeight(), 78);
  CRect rect;
  view.GetWindowRect(&rect);
  frame.ScreenToClient(&rect);
  EXPECT_EQ(rect, CRect(6, 57, 220, 135));
  EXPECT_EQ(FormulaViewRect(TRUE), CRect(7, 55, 299, 103));
}

TEST_F(FormulaViewTest, ImageIsBuiltCentredAndDrawn) {
  // A 12 x 4 bitmap: ink in the first and last column of every row (the last in a partial byte).
  std::string pbm = "P1 12 4\n";
  for (int y = 0; y < 4; ++y) pbm += "1 0 0 0 0 0 0 0 0 0 0 1\n";
  view.Renderer().SetProgram(FakeRenderer(pbm));
  // The fake renderer ignores the text "x", so the image is exactly the 12 by 4 bitmap whatever
  // size is asked for.
  ASSERT_TRUE(view.Render("x", 4));
  EXPECT_EQ(view.GetImageWidth(), 12);
  EXPECT_EQ(view.GetImageHeight(), 4);
  view.Recenter();
  headless::Pump();
  EXPECT_TRUE(view.IsWindowVisible());
  // Recenter puts the image in the middle, (214 − 12) / 2 = 101 across and (78 − 4) / 2 = 37 down,
  // and shows the window.
  EXPECT_EQ(view.GetOffsetX(), (214 - 12) / 2);
  EXPECT_EQ(view.GetOffsetY(), (78 - 4) / 2);
  const int x0 = view.GetOffsetX();
  const int y0 = view.GetOffsetY();
  // Ink is drawn black. Everything else, inside the image or in the margin, is
  // FORMULA_VIEW_BACKGROUND.
  EXPECT_EQ(Pixel(x0, y0), 0x000000u);
  EXPECT_EQ(Pixel(x0 + 11, y0 + 3), 0x000000u);
  EXPECT_EQ(Pixel(x0 + 5, y0 + 1), FORMULA_VIEW_BACKGROUND);
  EXPECT_EQ(Pixel(2, 2), FORMULA_VIEW_BACKGROUND);
}

// Checks the renderer's last argument. Size 4 becomes "\Large " in front of the text, and
// parentheses are wrapped as \left( and \right) so they grow with their contents.
TEST_F(FormulaViewTest, TheRendererGetsTheSizeWordAndWrappedParenthesesAsOneArgument) {
  const std::string dir = std::filesystem::temp_directory_path() / ("tallix-formula-args-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string seen = dir + "/argument";
  const std::string script = dir + "/render";
  FILE* f = std::fopen(script.c_str(), "wb");
  // Records its last argument, then answers with a one-pixel bitmap.
  const std::string text = "#!/bin/sh\nfor a; do last=\"$a\"; done\nprintf '%s' \"$last\" > '" + seen +
                           "'\nprintf 'P1 1 1 1'\n";
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  view.Renderer().SetProgram(script);

  ASSERT_TRUE(view.Render("\\frac{1}{(x+1)}", 4));
  FILE* in = std::fopen(seen.c_str(), "rb");
  ASSERT_NE(in, nullptr);
  char buffer[256] = {};
  const size_t got = std::fread(buffer, 1, sizeof buffer - 1, in);
  std::fclose(in);
  EXPECT_EQ(std::string(buffer, got), "\\Large \\frac{1}{\\left( x+1 \\right)}");
  EXPECT_EQ(view.GetImageWidth(), 1);
  std::filesystem::remove_all(dir);
}

// An all-blank 20 by 10 image, so only the offsets matter. The view centre is (107, 39). Each
// arrow key moves the image 5 pixels, and it stops with either edge on the centre, never beyond.
TEST_F(FormulaViewTest, ArrowsAndDragKeepTheImageOverTheCentre) {
  std::string pbm = "P1 20 10\n";
  for (int i = 0; i < 200; ++i) pbm += "0 ";
  view.Renderer().SetProgram(FakeRenderer(pbm));
  ASSERT_TRUE(view.Render("x", 4));
  view.Recenter();
  const int centreX = (214 - 20) / 2;
  EXPECT_EQ(view.GetOffsetX(), centreX);

  // Right moves by 5 until the left edge reaches the centre (107), never past it.
  for (int i = 0; i < 30; ++i) view.SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
  // Thirty presses would carry it far past, but the offset stops at 107.
  EXPECT_EQ(view.GetOffsetX(), 107);
  // Left until the right edge reaches the centre: offset 107 - 20.
  for (int i = 0; i < 60; ++i) view.SendMessage(WM_KEYDOWN, VK_LEFT, 0);
  // 107 − 20 = 87, the offset that puts the right edge on the centre.
  EXPECT_EQ(view.GetOffsetX(), 87);
  view.SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
  EXPECT_EQ(view.GetOffsetX(), 92);
  view.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
  // The vertical start is (78 − 10) / 2 = 34.
  EXPECT_EQ(view.GetOffsetY(), 39);  // 34 + 5; 39 is the centre itself
  view.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(view.GetOffsetY(), 39);

  // Dragging moves by the stylus steps; another key state does nothing.
  view.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, Packed(50, 30));
  // A drag moves the image by the stylus step. Going from (50, 30) to (48, 27) is a step of (−2,
  // −3), which turns 92 and 39 into 90 and 36.
  view.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, Packed(48, 27));
  EXPECT_EQ(view.GetOffsetX(), 90);
  EXPECT_EQ(view.GetOffsetY(), 36);
  // A move without MK_LBUTTON in wParam is not a drag.
  view.SendMessage(WM_MOUSEMOVE, 0, Packed(10, 10));
  EXPECT_EQ(view.GetOffsetX(), 90);
}

// A failed render, whether from a missing program or unreadable output, returns false and keeps
// the last good image. Recenter still shows that image.
TEST_F(FormulaViewTest, AFailedRenderKeepsThePreviousImage) {
  std::string pbm = "P1 8 2\n1 1 1 1 1 1 1 1\n0 0 0 0 0 0 0 0\n";
  view.Renderer().SetProgram(FakeRenderer(pbm));
  ASSERT_TRUE(view.Render("x", 4));
  view.Renderer().SetProgram("/no/such/renderer");
  EXPECT_FALSE(view.Render("y", 4));
  ASSERT_NE(view.GetImage(), nullptr);
  EXPECT_EQ(view.GetImageWidth(), 8);

  // A renderer that writes something unreadable: no new image either.
  view.Renderer().SetProgram(FakeRenderer("GIF89a"));
  EXPECT_FALSE(view.Render("z", 4));
  EXPECT_EQ(view.GetImageWidth(), 8);
  view.Recenter();
  headless::Pump();
  EXPECT_TRUE(view.IsWindowVisible());
}

TEST_F(FormulaViewTest, MimetexImageOfADisplayLine) {
  // Skips without a real renderer. ShowExpression renders the display's line at the given size,
  // and size 7 must give a wider image than size 4. A successful showing leaves the display's
  // result text empty.
  if (!CFormulaRenderer().IsAvailable()) GTEST_SKIP() << "no formula renderer installed";
  CLEDModel display;
  display.SetLineText(CString(L"1/(x+1)"), TRUE);
  ASSERT_TRUE(view.ShowExpression(display, 4));
  EXPECT_TRUE(view.IsWindowVisible());
  EXPECT_GT(view.GetImageWidth(), 10);
  EXPECT_GT(view.GetImageHeight(), 10);
  const int smallWidth = view.GetImageWidth();
  ASSERT_TRUE(view.ShowExpression(display, 7));
  EXPECT_GT(view.GetImageWidth(), smallWidth);
  EXPECT_EQ(display.GetResult().str(), L"");
}

TEST(FormulaViewLine, DisplayLinesBecomeTexAndUnshowableOnesSayWhy) {
  CLEDModel display;
  std::string tex = "old";
  // On an empty line PrepareFormulaTex fails, writes "Empty string" to the display's result and
  // clears the TeX string.
  EXPECT_FALSE(PrepareFormulaTex(display, tex));
  EXPECT_EQ(display.GetResult().str(), L"Empty string");
  EXPECT_TRUE(tex.empty());

  // What the display shows as "[ans]" and the other slot references reach the converter whole.
  SetRealVariable(FindVariable(L"VB"), 2.5);
  display.SetLineText(CString(L"[VB]/[VRE]"), TRUE);
  ASSERT_TRUE(PrepareFormulaTex(display, tex));
  // Bracketed references are replaced by their values: with VB at 2.5, the answer slot gives 0
  // here.
  EXPECT_EQ(tex, "\\frac{2.5}{0}");
  // Variables are shared engine state, so each one is cleared after use and later tests do not see
  // it.
  ClearVariable(FindVariable(L"VB"));

  // A line whose TeX outgrows the renderer's text: ten references to a large matrix.
  double elements[100];
  for (double& e : elements) e = 1234.5678;
  // A 10 by 10 matrix of 1234.5678, written ten times, makes TeX longer than the renderer's text
  // limit, so PrepareFormulaTex fails with "Overlength string".
  SetMatrixVariable(FindVariable(L"VA"), 10, 10, elements);
  display.SetLineText(CString(L"[VA]+[VA]+[VA]+[VA]+[VA]+[VA]+[VA]+[VA]+[VA]+[VA]"), TRUE);
  EXPECT_FALSE(PrepareFormulaTex(display, tex));
  EXPECT_EQ(display.GetResult().str(), L"Overlength string");
  ClearVariable(FindVariable(L"VA"));
}

}  // namespace
