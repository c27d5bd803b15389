// The display's painting on the headless screen: the framed panel, the indicator row, the
// coloured expression line with its cursor box and scroll arrows, the result line, the
// formula-view button and the pending operator, at scale 1 and 2. Checks read a few pixels and
// the bounding boxes of text drawn in one colour ("ink").
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "common/app_environment.h"
#include "display_test_support.h"
#include "display_window_support.h"
#include "platform/backend/headless/headless.h"
#include "platform/files/paths.h"
#include "platform/mfc/afxwin.h"
#include "platform/res/resources.h"
#include "shell/led_ctrl.h"
#include "shell/resource_bitmap.h"

namespace {

constexpr COLORREF kPanel = RGB(245, 245, 245);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kCursor = RGB(128, 0, 255);
constexpr COLORREF kArrow = RGB(64, 64, 64);
// The formula-view images' pixels, read from the .bmp files with a separate script.
constexpr COLORREF kFormulaNormalCentre = RGB(78, 104, 146);    // 144 at (7, 7), 167 at (14, 14)
constexpr COLORREF kFormulaPressedCentre = RGB(56, 78, 114);    // 145 at (7, 7)
constexpr COLORREF kFormulaFocusedCorner = RGB(197, 152, 91);   // 203 at (2, 2)
constexpr COLORREF kFormulaVgaCorner = RGB(229, 232, 236);      // 167 at (2, 2)

// KEYPAD_TEXT positions of the digit keys used here.
constexpr int kKey1 = BTN_KEYPAD + 10;
constexpr int kKey2 = BTN_KEYPAD + 11;

// A pixel on the blend from the panel colour towards `ink`, at least 40% of the way: text drawn
// in that colour (its smoothed edges included).
bool IsInk(COLORREF pixel, COLORREF ink) {
  const int bg[3] = {GetRValue(kPanel), GetGValue(kPanel), GetBValue(kPanel)};
  const int fg[3] = {GetRValue(ink), GetGValue(ink), GetBValue(ink)};
  const int px[3] = {GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)};
  int strongest = 0;
  for (int c = 1; c < 3; ++c) {
    if (std::abs(fg[c] - bg[c]) > std::abs(fg[strongest] - bg[strongest])) strongest = c;
  }
  double alpha = double(px[strongest] - bg[strongest]) / (fg[strongest] - bg[strongest]);
  if (alpha < 0.4 || alpha > 1.05) return false;
  for (int c = 0; c < 3; ++c) {
    if (std::abs(px[c] - (bg[c] + alpha * (fg[c] - bg[c]))) > 14) return false;
  }
  return true;
}

std::vector<unsigned char> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// The formula-view images as the program embeds them.
void RegisterFormulaImages() {
  static std::vector<std::vector<unsigned char>> files;
  static std::vector<EmbeddedResource> table;
  if (table.empty()) {
    const std::pair<int, const char*> images[] = {
        {144, "formula_view"}, {145, "formula_view_pressed"}, {203, "formula_view_focused"},
        {167, "formula_view"}, {168, "formula_view_pressed"}, {204, "formula_view_focused"}};
    files.reserve(std::size(images));
    for (const auto& [id, name] : images) {
      files.push_back(ReadFile(std::string(TALLIX_SOURCE_DIR "/resources/bitmap_") + std::to_string(id) + "_" + name + ".bmp"));
      table.push_back({L"BITMAP", id, files.back().data(), files.back().size()});
    }
  }
  RegisterResources(table.data(), table.size());
}

class LedPaint : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    std::copy(std::begin(g_BorderColors), std::end(g_BorderColors), savedBorders_);
    savedScale_ = g_ScreenScale;
    savedVga_ = g_VgaScreen;
    g_BorderColors[2] = RGB(200, 10, 10);
    g_BorderColors[3] = RGB(10, 200, 10);
    g_BorderColors[4] = RGB(10, 10, 200);
    folder_ = MakeTempFolder();
    ASSERT_FALSE(folder_.empty());
    SetProgramFolder(folder_.wstring().c_str());
    RegisterFormulaImages();
  }
  void TearDown() override {
    led_.reset();
    frame_.reset();
    if (started_) {
      EXPECT_TRUE(headless::Stalls().empty());
      AfxDeleteTemporaryObjects();
      headless::Stop();
    }
    ClearRegisteredResources();
    SetProgramFolder(nullptr);
    std::filesystem::remove_all(folder_);
    std::copy(std::begin(savedBorders_), std::end(savedBorders_), g_BorderColors);
    g_ScreenScale = savedScale_;
    g_VgaScreen = savedVga_;
    DisplayTest::TearDown();
  }

  // A frame filling the screen with the display at (3, 3)-(237, 53) times the scale, as the
  // portrait frame places it.
  CLEDCtrl& Open(int scale = 1) {
    g_ScreenScale = scale;
    g_VgaScreen = scale == 2;
    headless::Options options;
    options.width = 240 * scale;
    options.height = 320 * scale;
    headless::Start(options);
    started_ = true;
    frame_ = std::make_unique<CWnd>();
    EXPECT_TRUE(frame_->CreateEx(0, nullptr, L"frame", WS_VISIBLE, 0, 0, 240 * scale, 320 * scale, nullptr, nullptr));
    led_ = std::make_unique<CLEDCtrl>();
    origin_ = CPoint(3 * scale, 3 * scale);
    EXPECT_TRUE(CreateDisplayWindow(*led_, frame_.get(), CRect(origin_.x, origin_.y, 237 * scale, 53 * scale)));
    headless::Pump();
    return *led_;
  }
  void Paint() {
    led_->Invalidate(FALSE);
    led_->UpdateWindow();
  }
  // The display's pixel at client (x, y).
  COLORREF At(int x, int y) const { return headless::ScreenPixel(origin_.x + x, origin_.y + y); }
  // Bounding box (client coordinates) of the pixels of `area` inked in `ink`; empty if none.
  CRect InkBox(CRect area, COLORREF ink) const {
    CRect box(INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN);
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) {
        if (!IsInk(At(x, y), ink)) continue;
        box = CRect(std::min<int>(box.left, x), std::min<int>(box.top, y), std::max<int>(box.right, x + 1),
                    std::max<int>(box.bottom, y + 1));
      }
    }
    return box.left == INT32_MAX ? CRect() : box;
  }
  int CountPixels(const CRect& area, COLORREF color) const {
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) n += At(x, y) == color ? 1 : 0;
    }
    return n;
  }
  CRect Rect(int index) const { return led_->m_rcIndicators[index]; }
  COLORREF Color(int index) const { return led_->m_crColors[index]; }

  std::unique_ptr<CWnd> frame_;
  std::unique_ptr<CLEDCtrl> led_;
  CPoint origin_;

 private:
  std::filesystem::path folder_;
  COLORREF savedBorders_[BORDER_COLOR_COUNT]{};
  int savedScale_ = 1;
  BOOL savedVga_ = FALSE;
  bool started_ = false;
};

TEST_F(LedPaint, PanelIsFramedInTheSkinsBorderColours) {
  Open();
  struct Case {
    const char* name;
    int x, y;
    COLORREF expected;
  };
  const Case cases[] = {
      {"outer ring, top-left corner", 0, 0, g_BorderColors[2]},
      {"outer ring, bottom-right corner", 233, 49, g_BorderColors[2]},
      {"left side strip", 1, 25, g_BorderColors[3]},
      {"right side strip", 232, 25, g_BorderColors[3]},
      {"inner ring, left", 2, 25, g_BorderColors[4]},
      {"inner ring, top", 120, 1, g_BorderColors[4]},
      {"inner ring, bottom", 120, 48, g_BorderColors[4]},
      {"panel's first pixel", 3, 2, kPanel},
      {"panel's last pixel", 230, 47, kPanel},
  };
  for (const Case& c : cases) EXPECT_EQ(At(c.x, c.y), c.expected) << c.name;
}

TEST_F(LedPaint, IndicatorsAreCentredInTheirRectanglesInTheirColours) {
  CLEDCtrl& led = Open();
  led.OnButton(BTN_SHIFT);
  struct Case {
    const char* name;
    int rect;
    int color;
  };
  const Case shown[] = {
      {"line number", LED_RECT_LINE_NUMBER, 0}, {"SHIFT", LED_RECT_SHIFT, 1}, {"memory", LED_RECT_MEMORY, 2},
      {"base", LED_RECT_BASE, 3},               {"angle", LED_RECT_ANGLE, 4}, {"format", LED_RECT_FORMAT, 5},
  };
  for (const Case& c : shown) {
    CRect rect = Rect(c.rect);
    CRect around = rect;
    around.InflateRect(4, 2);
    around.IntersectRect(CRect(around), CRect(3, 2, 231, 48));  // the panel, inside the frame rings
    CRect ink = InkBox(around, Color(c.color));
    ASSERT_FALSE(ink.IsRectEmpty()) << c.name;
    EXPECT_TRUE(ink.left >= rect.left && ink.right <= rect.right && ink.top >= rect.top && ink.bottom <= rect.bottom)
        << c.name;
    EXPECT_LE(std::abs(ink.CenterPoint().x - rect.CenterPoint().x), 2) << c.name;
  }
  EXPECT_TRUE(InkBox(Rect(LED_RECT_WORD_SIZE), Color(18)).IsRectEmpty()) << "word size hidden on page 0";

  // The base-conversion page shows the word size and hides angle and format; SHIFT went off.
  led.SetMode(2);
  Paint();
  EXPECT_FALSE(InkBox(Rect(LED_RECT_WORD_SIZE), Color(18)).IsRectEmpty());
  EXPECT_TRUE(InkBox(Rect(LED_RECT_ANGLE), Color(4)).IsRectEmpty());
  EXPECT_TRUE(InkBox(Rect(LED_RECT_FORMAT), Color(5)).IsRectEmpty());
  EXPECT_TRUE(InkBox(Rect(LED_RECT_SHIFT), Color(1)).IsRectEmpty());
  // SHIFT shows on every page, even one whose indicators are all hidden.
  led.SetMode(7);
  led.OnButton(BTN_SHIFT);
  EXPECT_FALSE(InkBox(Rect(LED_RECT_SHIFT), Color(1)).IsRectEmpty());
  EXPECT_TRUE(InkBox(Rect(LED_RECT_BASE), Color(3)).IsRectEmpty());
}

TEST_F(LedPaint, FocusedIndicatorIsFramedInBlack) {
  CLEDCtrl& led = Open();
  struct Case {
    const char* name;
    int mode;
    int focus;
    int rect;
  };
  const Case cases[] = {
      {"line number", 0, 1, LED_RECT_LINE_NUMBER}, {"base", 0, 2, LED_RECT_BASE},
      {"angle", 0, 3, LED_RECT_ANGLE},             {"format", 0, 4, LED_RECT_FORMAT},
      {"word size", 2, 5, LED_RECT_WORD_SIZE},     {"memory", 0, 6, LED_RECT_MEMORY},
  };
  const int allRects[] = {LED_RECT_LINE_NUMBER, LED_RECT_BASE, LED_RECT_ANGLE, LED_RECT_FORMAT, LED_RECT_MEMORY};
  for (const Case& c : cases) {
    led.SetMode(c.mode);
    led.SetIndicatorFocus(TRUE);
    led.SetFocusedIndicator(c.focus);
    CRect r = Rect(c.rect);
    EXPECT_EQ(At(r.left, r.top), kBlack) << c.name;
    EXPECT_EQ(At(r.right - 1, r.bottom - 1), kBlack) << c.name;
    for (int other : allRects) {
      if (other == c.rect) continue;
      CRect o = Rect(other);
      // Neighbouring rectangles share a few columns; look at the left column's middle row.
      if (!r.PtInRect(CPoint(o.left, o.CenterPoint().y))) {
        EXPECT_NE(At(o.left, o.CenterPoint().y), kBlack) << c.name << " also frames rectangle " << other;
      }
    }
  }
}

TEST_F(LedPaint, EachCharacterOfTheLineIsDrawnInItsCellInTheColourOfItsKind) {
  CLEDCtrl& led = Open();
  // 3, root sign, (8)+2, hyphen, 1: one token a character.
  const std::wstring text = L"3\u221A(8)+2-1";
  led.SetLineAndTokens(text.c_str(), std::wstring(text.size(), L'1').c_str());
  Paint();
  const LED_LINE_STRUCT& line = led.Line();
  ASSERT_EQ(line.widths.size(), text.size());
  struct Case {
    const char* name;
    int color;
  };
  const Case expected[] = {{"root index", 17}, {"root sign", 16}, {"bracket", 15}, {"digit", 13}, {"bracket", 15},
                           {"plus", 14},       {"digit", 13},     {"hyphen", 17},  {"digit", 13}};
  const CRect lineRect = Rect(LED_RECT_EXPRESSION);
  int x = lineRect.left;
  for (std::size_t k = 0; k < text.size(); ++k) {
    CRect cell(x, lineRect.top, x + line.widths[k], lineRect.bottom);
    EXPECT_GT(line.widths[k], 0) << k;
    EXPECT_FALSE(InkBox(cell, Color(expected[k].color)).IsRectEmpty()) << expected[k].name << " at " << k;
    x += line.widths[k];
  }
  // The root index is drawn over in its own colour: no digit-coloured ink is left in its cell.
  EXPECT_TRUE(InkBox(CRect(lineRect.left, lineRect.top, lineRect.left + line.widths[0], lineRect.bottom), kBlack)
                  .IsRectEmpty());
}

TEST_F(LedPaint, CursorBoxMarksTheTokenAtTheCursorAndGivesTheCaret) {
  CLEDCtrl& led = Open();
  const CRect r = Rect(LED_RECT_EXPRESSION);
  // Empty line: a box 10 pixels wide at the line's left edge, as high as the line.
  EXPECT_EQ(At(r.left, r.top), kCursor);
  EXPECT_EQ(At(r.left + 9, r.bottom - 1), kCursor);
  EXPECT_NE(At(r.left + 10, r.top), kCursor);
  EXPECT_EQ(At(r.left + 1, r.top + 1), kPanel);
  EXPECT_EQ(led.m_ptCaret, CPoint(origin_.x + r.left, origin_.y + r.top));  // screen coordinates

  // "12+2" with the cursor on the "+": the box covers that token.
  led.OnButton(kKey1);
  led.OnButton(kKey2);
  led.OnButton(BTN_PLUS);
  led.OnButton(kKey2);
  led.Line().cursor = 2;
  Paint();
  const std::vector<int>& w = led.Line().widths;
  const int left = r.left + w[0] + w[1];
  EXPECT_EQ(At(left, r.top), kCursor);
  EXPECT_EQ(At(left + w[2] - 1, r.bottom - 1), kCursor);
  EXPECT_EQ(led.m_ptCaret, CPoint(origin_.x + left, origin_.y + r.top));

  // Immediate execution draws no cursor.
  g_InputMode = L"Basic-Standard";
  Paint();
  EXPECT_EQ(CountPixels(r, kCursor), 0);
}

TEST_F(LedPaint, ArrowsShowExactlyWhenTokensLieOutsideTheVisibleRun) {
  CLEDCtrl& led = Open();
  const CRect left = Rect(LED_RECT_LEFT_ARROW);
  const CRect right = Rect(LED_RECT_RIGHT_ARROW);
  auto leftArrow = [&] { return At(left.left + 7, left.top + 10) == kArrow; };   // inside its box
  auto rightArrow = [&] { return At(right.left + 5, right.top + 10) == kArrow; };
  EXPECT_FALSE(leftArrow());
  EXPECT_FALSE(rightArrow());

  for (int i = 0; i < 40; ++i) led.OnButton(kKey1);
  const LED_LINE_STRUCT& line = led.Line();
  // Typing at the end keeps the last token visible and scrolls the start out.
  EXPECT_EQ(line.lastVisible, 39);
  ASSERT_GT(line.firstVisible, 0);
  int sum = 10;
  for (int k = line.firstVisible; k <= line.lastVisible; ++k) sum += line.widths[k];
  EXPECT_LE(sum, 200);
  EXPECT_GT(sum + line.widths[line.firstVisible - 1], 200);
  EXPECT_TRUE(leftArrow());
  EXPECT_FALSE(rightArrow());

  led.SetIndicatorFocus(TRUE);
  for (int i = 0; i < 4; ++i) led.OnButton(BTN_CURSOR_BACK_10);
  EXPECT_EQ(line.firstVisible, 0);
  EXPECT_LT(line.lastVisible, 39);
  EXPECT_FALSE(leftArrow());
  EXPECT_TRUE(rightArrow());
}

TEST_F(LedPaint, ResultIsRightAlignedAfterTheEqualsMark) {
  CLEDCtrl& led = Open();
  led.OnButton(kKey1);
  led.OnButton(BTN_PLUS);
  led.OnButton(kKey2);
  led.OnButton(BTN_EQUALS);
  led.SetResult(L"3");
  const CRect mark = Rect(LED_RECT_EQUALS_MARK);
  const CRect result = Rect(LED_RECT_RESULT);
  CRect markInk = InkBox(mark, kBlack);
  EXPECT_FALSE(markInk.IsRectEmpty());
  EXPECT_LE(std::abs(markInk.CenterPoint().x - mark.CenterPoint().x), 2);
  CRect ink = InkBox(result, kBlack);
  ASSERT_FALSE(ink.IsRectEmpty());
  EXPECT_GE(ink.left, result.right - 20);
  EXPECT_GE(ink.right, result.right - 4);

  // A long base-2 number in 32 bits is drawn smaller.
  led.SetResult(L"10110");
  const int decimalHeight = InkBox(result, kBlack).Height();
  led.OnButton(BTN_BIN);
  led.OnButton(BTN_32_BIT);
  led.SetResult(L"10110");
  const int binaryHeight = InkBox(result, kBlack).Height();
  EXPECT_GT(binaryHeight, 0);
  EXPECT_LT(binaryHeight, decimalHeight);

  // Immediate execution shows no result line and no "=" mark.
  g_InputMode = L"Basic-Standard";
  led.OnButton(kKey1);
  led.SetResult(L"3");
  EXPECT_TRUE(InkBox(result, kBlack).IsRectEmpty());
  EXPECT_TRUE(InkBox(mark, kBlack).IsRectEmpty());
}

TEST_F(LedPaint, PendingOperatorShowsOnlyInImmediateExecution) {
  CLEDCtrl& led = Open();
  g_InputMode = L"Basic-Standard";
  led.OnButton(kKey1);
  led.OnButton(BTN_PLUS);
  ASSERT_EQ(led.m_strPendingOperator, L"+");
  EXPECT_FALSE(InkBox(Rect(LED_RECT_PENDING_OPERATOR), Color(19)).IsRectEmpty());
  g_InputMode = L"String-Standard";
  Paint();
  EXPECT_TRUE(InkBox(Rect(LED_RECT_PENDING_OPERATOR), Color(19)).IsRectEmpty());
}

TEST_F(LedPaint, FormulaButtonShowsItsStateAndLeavesThePanelWhenHidden) {
  CLEDCtrl& led = Open();
  const CRect r = Rect(LED_RECT_FORMULA_BUTTON);
  EXPECT_EQ(At(r.left + 7, r.top + 7), kFormulaNormalCentre);
  led.SetIndicatorFocus(TRUE);
  led.SetFocusedIndicator(7);
  EXPECT_EQ(At(r.left + 2, r.top + 2), kFormulaFocusedCorner);
  // Held down by the stylus: the pressed image, whatever the focus.
  headless::StylusDown(origin_.x + r.left + 7, origin_.y + r.top + 7);
  headless::Pump();
  EXPECT_EQ(At(r.left + 7, r.top + 7), kFormulaPressedCentre);
  headless::StylusUp(origin_.x + r.left + 7, origin_.y + r.top + 7);
  headless::Pump();

  for (int mode : {2, 6, 7, 8, 10}) {
    led.SetMode(mode);
    Paint();
    EXPECT_EQ(CountPixels(r, kPanel), r.Width() * r.Height()) << "mode " << mode;
  }
}

TEST_F(LedPaint, ScaleTwoDoublesTheGeometryAndUsesTheVgaImages) {
  CLEDCtrl& led = Open(2);
  EXPECT_EQ(Rect(LED_RECT_EXPRESSION), CRect(32, 24, 438, 64));
  EXPECT_EQ(At(0, 0), g_BorderColors[2]);
  EXPECT_EQ(At(3, 50), kPanel);
  // Cursor box of an empty line: 20 pixels wide.
  EXPECT_EQ(At(32, 24), kCursor);
  EXPECT_EQ(At(51, 63), kCursor);
  EXPECT_NE(At(52, 24), kCursor);
  CRect base = InkBox(CRect(100, 0, 160, 30), Color(3));
  EXPECT_TRUE(base.left >= 106 && base.right <= 156 && base.top >= 4 && base.bottom <= 24);
  EXPECT_GT(base.Height(), 10);  // a 22-pixel font
  const CRect formula = Rect(LED_RECT_FORMULA_BUTTON);
  EXPECT_EQ(formula, CRect(437, 2, 465, 30));
  EXPECT_EQ(At(formula.left + 14, formula.top + 14), kFormulaNormalCentre);
  EXPECT_EQ(At(formula.left + 2, formula.top + 2), kFormulaVgaCorner);

  // Left arrow: box (16, 40)-(26, 48); its head's lines every 2 pixels, each doubled one pixel
  // towards the box and one pixel longer at both ends.
  for (int i = 0; i < 40; ++i) led.OnButton(kKey1);
  ASSERT_GT(led.Line().firstVisible, 0);
  EXPECT_EQ(At(16, 40), kArrow);
  EXPECT_EQ(At(14, 36), kArrow);
  EXPECT_EQ(At(15, 35), kArrow);
  EXPECT_NE(At(14, 35), kArrow);
  EXPECT_EQ(At(13, 44), kArrow);
}

TEST_F(LedPaint, WideTokenKeepsItsWholeWidth) {
  // Nine wide letters at scale 2 measure more than a byte can hold; the cursor after them must
  // still stand after them.
  CLEDCtrl& led = Open(2);
  led.SetLineAndTokens(L"WWWWWWWWW", L"9");
  led.Line().cursor = 1;
  Paint();
  ASSERT_EQ(led.Line().widths.size(), 1u);
  EXPECT_GT(led.Line().widths[0], 255);
  const CRect r = Rect(LED_RECT_EXPRESSION);
  EXPECT_EQ(led.m_ptCaret.x, origin_.x + r.left + led.Line().widths[0]);
  CRect ink = InkBox(r, Color(16));
  EXPECT_LE(ink.right, r.left + led.Line().widths[0] + 1);
}

TEST(ResourceBitmap, DamagedImagesDrawNothing) {
  std::vector<unsigned char> good = ReadFile(TALLIX_SOURCE_DIR "/resources/bitmap_144_formula_view.bmp");
  ASSERT_GT(good.size(), 60u);
  std::vector<unsigned char> cutShort(good.begin(), good.end() - 5);
  std::vector<unsigned char> eightBit = good;
  eightBit[28] = 8;  // bits per pixel
  std::vector<unsigned char> headerOnly(good.begin(), good.begin() + 20);
  std::vector<unsigned char> hugeWidth = good;
  hugeWidth[21] = 0x7F;  // width 0x7F00000E
  struct Case {
    const char* name;
    const std::vector<unsigned char>* bytes;
    BOOL drawn;
  };
  const Case cases[] = {{"whole image", &good, TRUE},
                        {"pixels cut short", &cutShort, FALSE},
                        {"not 24 bits a pixel", &eightBit, FALSE},
                        {"header cut short", &headerOnly, FALSE},
                        {"width beyond any screen", &hugeWidth, FALSE}};
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP canvas = CreateCompatibleBitmap(dc, 20, 20);
  HGDIOBJ previous = SelectObject(dc, canvas);
  for (const Case& c : cases) {
    const EmbeddedResource table[] = {{L"BITMAP", 144, c.bytes->data(), c.bytes->size()}};
    RegisterResources(table, 1);
    EXPECT_EQ(DrawBitmapResource(dc, 144, 0, 0), c.drawn) << c.name;
    ClearRegisteredResources();
  }
  EXPECT_FALSE(DrawBitmapResource(dc, 999, 0, 0)) << "missing resource";
  SelectObject(dc, previous);
  DeleteObject(canvas);
  DeleteDC(dc);
}

// Writes the display as a PNG for a look by eye when TALLIX_SNAPSHOT_DIR names a folder.
TEST_F(LedPaint, SnapshotForReview) {
  const char* dir = std::getenv("TALLIX_SNAPSHOT_DIR");
  if (dir == nullptr) GTEST_SKIP() << "TALLIX_SNAPSHOT_DIR not set";
  CLEDCtrl& led = Open();
  led.OnButton(BTN_SHIFT);
  led.SetLineText(L"2sin(30)+3", FALSE);
  led.InsertText(L"\u221A(");
  led.SetLineText(L"8)-1", FALSE);
  led.OnButton(BTN_EQUALS);
  led.SetResult(L"3.5");
  led.SetIndicatorFocus(TRUE);
  led.SetFocusedIndicator(3);
  EXPECT_TRUE(headless::SaveSnapshot(std::string(dir) + "/led_paint_scale1.png"));
  // With the syntax tip over a call being typed.
  led.SetIndicatorFocus(FALSE);
  led.SetFocusedIndicator(-1);
  led.OnButton(BTN_CLEAR);
  led.SetLineText(L"7+gcd(12,", FALSE);
  led.RedrawAndHelp();
  headless::Pump();
  EXPECT_TRUE(headless::SaveSnapshot(std::string(dir) + "/led_paint_tip_scale1.png"));
}

}  // namespace
