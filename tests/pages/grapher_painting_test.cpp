// Painting the grapher canvas: the segment rule of the painter, and the picture of a real canvas
// window on the headless screen (axes, curve, rulers, mode box, cross-hair).
#include <string>
#include <vector>

#include "grapher_test_support.h"
#include "pages/math/graph_painting.h"
#include "platform/backend/headless/headless.h"
#include "platform/core/utf.h"
#include "platform/gdi/text_overflow.h"
#include "platform/mfc/afxwin.h"

namespace {

TEST(GrapherSegments, JoinRuleOfThePainter) {
  struct Case {
    const char* shows;
    std::vector<double> x, y;
    bool joined;  // the last segment
  } cases[] = {
      {"neighbours", {0, 0.04953}, {1, 2}, true},
      {"just under ten steps apart", {0, 0.495}, {1, 2}, true},
      {"eleven steps apart", {0, 0.54483}, {1, 2}, false},
      {"too far from the axis", {0, 0.04953}, {1, 3300}, false},
      {"a turn across the axis (1/x)", {0, 0.04953, 0.09906}, {-1, -50, 50}, false},
      {"a turn with a jump above 32 times the step before", {0, 0.04953, 0.09906}, {10, 9, 50}, false},
      {"a small turn", {0, 0.04953, 0.09906}, {10, 9, 9.5}, true},
      {"a big jump without a turn", {0, 0.04953, 0.09906}, {1, 2, 100}, true},
      {"no slope before passes", {0, 0.04953, 0.09906}, {5, 5, -100}, true},
      {"after a gap the slope before counts as 1: turn across the axis", {0, 1.0, 1.04953}, {0, 5, -5}, false},
      {"after a gap the slope before counts as 1: small turn", {0, 1.0, 1.04953}, {0, 5, 4}, true},
  };
  for (const Case& c : cases) {
    GRAPH_CURVE_STRUCT curve{};
    curve.count = static_cast<int>(c.x.size());
    for (int i = 0; i < curve.count; ++i) {
      curve.x[i] = c.x[static_cast<size_t>(i)];
      curve.y[i] = c.y[static_cast<size_t>(i)];
    }
    EXPECT_EQ(GraphSegmentVisible(curve, curve.count - 1, 20), c.joined) << c.shows;
  }
  GRAPH_CURVE_STRUCT single{};
  single.count = 1;
  EXPECT_FALSE(GraphSegmentVisible(single, 1, 20));  // one sample draws nothing
}

TEST_F(GrapherTest, AsymptotesAreNotJoined) {
  ASSERT_TRUE(canvas_.AddCurve(L"1/x", L"x", 0));
  ASSERT_TRUE(canvas_.AddCurve(L"tan(x)", L"x", 0));
  const double halfPi = 1.5707963267948966;
  struct Case {
    int curve;
    double pole;
  } poles[] = {{0, 0.0}, {1, -halfPi}, {1, halfPi}};
  for (const Case& p : poles) {
    const GRAPH_CURVE_STRUCT& c = Curve(p.curve);
    int crossing = -1;
    for (int i = 1; i < c.count; ++i)
      if (c.x[i - 1] < p.pole && c.x[i] > p.pole) crossing = i;
    ASSERT_GT(crossing, 1) << p.pole;
    EXPECT_FALSE(GraphSegmentVisible(c, crossing, 20)) << p.pole;
    EXPECT_TRUE(GraphSegmentVisible(c, crossing - 1, 20) || std::fabs(c.y[crossing - 1] * 20) > 65535) << p.pole;
  }
}

TEST_F(GrapherTest, CrossHairReadoutInUnitsOfTheView) {
  struct Case {
    int crossX, crossY, scaleX, scaleY, panX;
    const wchar_t* x;
    const wchar_t* y;
  } cases[] = {
      {120, 100, 20, 20, 0, L"X=0.00", L"Y=0.00"},   // at the origin
      {140, 80, 20, 20, 0, L"X=1.00", L"Y=1.00"},    // one unit right and up
      {119, 101, 20, 20, 0, L"X=-0.05", L"Y=-0.05"},
      {100, 100, 8, 96, -20, L"X=0.00", L"Y=0.00"},  // the origin moved with the pan
      {196, 4, 8, 96, -20, L"X=12.00", L"Y=1.00"},
  };
  for (const Case& c : cases) {
    g_GraphCrossX = c.crossX;
    g_GraphCrossY = c.crossY;
    g_GraphScaleX = c.scaleX;
    g_GraphScaleY = c.scaleY;
    g_GraphPanX = c.panX;
    std::wstring x, y;
    GraphCrossHairReadout(x, y);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
  }
}

class GrapherWindow : public GrapherTest {
 protected:
  void SetUp() override {
    GrapherTest::SetUp();
    headless::Start();
    ASSERT_TRUE(parent_.CreateEx(0, nullptr, L"page", WS_VISIBLE, 0, 0, 240, 320, nullptr, nullptr));
    ASSERT_TRUE(window_.Create(20, 0, 240, 200, 16, 16, &parent_, 0xC6C6C6));
    headless::Pump();
  }
  void TearDown() override {
    window_.DestroyWindow();
    parent_.DestroyWindow();
    AfxDeleteTemporaryObjects();
    headless::Stop();
    GrapherTest::TearDown();
  }
  // A pixel of the canvas, read from the screen (the canvas starts 20 pixels down).
  static COLORREF At(int x, int y) { return headless::ScreenPixel(x, y + 20); }
  static bool AnyLit(int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
        if (At(x, y) != 0) return true;
    return false;
  }
  void Repaint() {
    window_.Invalidate(FALSE);
    headless::Pump();
  }
  CWnd parent_;
  CGraphicWnd window_;
};

TEST_F(GrapherWindow, PaintsAxesCurveRulersAndModeBox) {
  ASSERT_TRUE(window_.AddCurve(L"1", L"x", 0x0000FF));
  Repaint();
  EXPECT_EQ(At(10, 100), 0xC6C6C6u);   // x axis through the origin (120, 100)
  EXPECT_EQ(At(120, 50), 0xC6C6C6u);   // y axis
  EXPECT_EQ(At(50, 80), 0x0000FFu);    // y = 1 is 20 pixels above the axis
  EXPECT_EQ(At(50, 60), 0x000000u);
  // Ticks every 20 pixels along the bottom; the right half's 6 ticks carry one label, 4, at the
  // fourth tick, the left half -4 at its fourth.
  EXPECT_EQ(At(140, 199), 0xC6C6C6u);
  EXPECT_EQ(At(130, 199), 0x000000u);
  EXPECT_TRUE(AnyLit(195, 182, 210, 195));
  EXPECT_FALSE(AnyLit(175, 182, 190, 195));
  EXPECT_TRUE(AnyLit(36, 182, 45, 195));
  EXPECT_FALSE(AnyLit(56, 182, 65, 195));
  // The mode box: outlined in the grid colour and filled white.
  EXPECT_EQ(At(224, 0), 0xC6C6C6u);
  EXPECT_EQ(At(225, 14), 0xFFFFFFu);
}

// The left ruler's label may stand at the readout's height: the readout stands right of it, so
// the label's pixels are the same with the readout as without.
TEST_F(GrapherWindow, TheCrossHairReadoutLeavesTheLeftRulersLabelAlone) {
  // Origin 87 pixels down, 20 a unit: the left ruler's label "3" stands at y 27, beside "Y=".
  g_GraphPanY = -13;
  g_GraphCrossX = 180;
  g_GraphCrossY = 150;
  const auto leftStrip = [] {
    std::vector<COLORREF> pixels;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 17; ++x) pixels.push_back(At(x, y));
    return pixels;
  };
  Repaint();
  const std::vector<COLORREF> without = leftStrip();
  EXPECT_TRUE(AnyLit(5, 20, 15, 37)) << "the label is drawn";
  window_.SetMode(GRAPH_MODE_CROSSHAIR);
  Repaint();
  EXPECT_EQ(leftStrip(), without);
  EXPECT_TRUE(AnyLit(18, 20, 60, 34)) << "the readout is drawn";
}

// A ruler's number is drawn whole however wide it is: a minus sign, two digits.
TEST_F(GrapherWindow, EveryRulerLabelIsDrawnWhole) {
  struct Case {
    const char* shows;
    int scale, panX, panY;
  } cases[] = {
      {"one digit either side of the origin", 20, 0, 0},
      {"the origin near a corner: a long negative half", 20, 90, -70},
      {"zoomed out: two digits", 4, 0, 0},
  };
  std::vector<std::wstring> cut;
  gdi::SetTextOverflowHook([&cut](const gdi::TextOverflow& o) { cut.push_back(o.text); });
  for (const Case& c : cases) {
    g_GraphScaleX = g_GraphScaleY = c.scale;
    g_GraphPanX = c.panX;
    g_GraphPanY = c.panY;
    cut.clear();
    Repaint();
    EXPECT_TRUE(cut.empty()) << c.shows << ": \"" << (cut.empty() ? "" : WideToUtf8(cut.front())) << "\" is cut";
  }
  gdi::SetTextOverflowHook(nullptr);
}

TEST_F(GrapherWindow, CrossHairAndAWindowMadeAgainKeepTheView) {
  window_.SetMode(GRAPH_MODE_CROSSHAIR);
  headless::Pump();
  // The cross-hair starts at three quarters of the canvas.
  EXPECT_EQ(At(180, 10), 0xC6C6C6u);
  EXPECT_EQ(At(10, 150), 0xC6C6C6u);

  ASSERT_TRUE(window_.AddCurve(L"x", L"x", 0x00FF00));
  g_GraphPanX = 30;
  window_.DestroyWindow();
  ASSERT_TRUE(window_.Create(20, 0, 200, 160, 16, 16, &parent_, 0x808080));
  headless::Pump();
  EXPECT_EQ(GraphCurveCount(), 1);
  EXPECT_EQ(g_GraphPanX, 30);
  EXPECT_EQ(g_GraphCenterX, 100);
  EXPECT_EQ(g_GraphCrossX, 150);
  EXPECT_EQ(window_.GetMode(), GRAPH_MODE_CROSSHAIR);
  EXPECT_EQ(At(130, 10), 0x808080u);  // the y axis at 100 + 30, in the new grid colour
}

}  // namespace
