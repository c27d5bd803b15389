// Sampling curves: grid points, domain edges found by bisection, the sample cap, and the strips
// that pans and zooms add.
#include <cwchar>
#include <limits>
#include <memory>
#include <string>

#include "grapher_test_support.h"
#include "pages/math/graph_sampling.h"

namespace {

TEST_F(GrapherTest, FullSamplingStartsAtTheFirstGoodGridPointWithoutEdgeSearch) {
  ASSERT_TRUE(canvas_.AddCurve(L"sqrt(x)", L"x", 0xFF));
  EXPECT_EQ(g_AngleMode, ANGLE_RAD);
  const GRAPH_CURVE_STRUCT& c = Curve(0);
  // The grid runs from -6 in steps of 0.04953; 122 steps reach the first point right of 0.
  ASSERT_GT(c.count, 0);
  EXPECT_DOUBLE_EQ(c.x[0], 0.04265999999998928);
  EXPECT_DOUBLE_EQ(c.y[0], std::sqrt(c.x[0]));
  EXPECT_LE(c.x[c.count - 1], 6.0);
  EXPECT_GT(c.x[c.count - 1], 6.0 - 0.04953);
  ExpectAscending(c);

  ASSERT_TRUE(canvas_.AddCurve(L"ln(x)", L"x", 0xFF00));
  EXPECT_DOUBLE_EQ(Curve(1).x[0], 0.04265999999998928);
  EXPECT_EQ(Curve(1).count, c.count);
}

TEST_F(GrapherTest, DomainEdgesAreFoundByBisection) {
  // The upper half of the unit circle: from the first grid point right of -1 to an exit edge
  // within 1e-10 left of 1, with no re-entry after it.
  ASSERT_TRUE(canvas_.AddCurve(L"sqrt(1-x^2)", L"x", 0xFF));
  const GRAPH_CURVE_STRUCT& circle = Curve(0);
  ASSERT_GT(circle.count, 2);
  EXPECT_DOUBLE_EQ(circle.x[0], -0.9974700000000104);
  double last = circle.x[circle.count - 1];
  EXPECT_LE(last, 1.0);
  EXPECT_LT(1.0 - last, 1e-10);
  ExpectAscending(circle);

  // A gap from -1 to 1: exit and re-entry edges within 1e-10 of the domain's ends, 40 steps
  // apart, so the painter leaves the gap open.
  ASSERT_TRUE(canvas_.AddCurve(L"sqrt(x^2-1)", L"x", 0xFF));
  const GRAPH_CURVE_STRUCT& split = Curve(1);
  int exit = -1;
  for (int i = 1; i < split.count; ++i)
    if (split.x[i] - split.x[i - 1] > 1.0) exit = i - 1;
  ASSERT_GE(exit, 0);
  EXPECT_NEAR(split.x[exit], -1.0, 1e-10);
  EXPECT_LE(split.x[exit], -1.0);
  EXPECT_NEAR(split.x[exit + 1], 1.0, 1e-10);
  EXPECT_GE(split.x[exit + 1], 1.0);
  ExpectAscending(split);
}

TEST_F(GrapherTest, BadTextsGiveNoSamplesAndKeepTheEnginesError) {
  // The error is what the canvas shows in place of the curve.
  struct Case {
    const wchar_t* shows;
    const wchar_t* text;
    int error;
  } cases[] = {{L"does not compile", L"x+", -1},
               {L"a bracket left open", L"sin(x", -1},
               {L"unknown variable", L"y*2", -1},
               {L"complex everywhere", L"sqrt(-1-x^2)", -54},
               {L"defined nowhere", L"1/(x-x)", -5}};
  for (const Case& c : cases) {
    ASSERT_TRUE(canvas_.AddCurve(c.text, L"x", 0));
    EXPECT_EQ(g_GraphCurves.back()->count, 0) << c.shows;
    EXPECT_EQ(g_GraphCurves.back()->error, c.error) << c.shows;
  }
  // A curve with a point in view has none, even when much of the view is outside its domain.
  ASSERT_TRUE(canvas_.AddCurve(L"ln(x-5)", L"x", 0));
  EXPECT_GT(g_GraphCurves.back()->count, 0);
  EXPECT_EQ(g_GraphCurves.back()->error, 0);
  g_GraphCurves.pop_back();
  // A text that does not fit the curve's buffer is refused.
  std::wstring longText(1024, L'1');
  EXPECT_FALSE(canvas_.AddCurve(longText.c_str(), L"x", 0));
  EXPECT_EQ(GraphCurveCount(), 5);
  longText.resize(1023);
  EXPECT_TRUE(canvas_.AddCurve(longText.c_str(), L"x", 0));
}

TEST_F(GrapherTest, SpecialFunctionsAreExpandedBeforeSampling) {
  ASSERT_TRUE(canvas_.AddCurve(L"fnSum(k^2,k,1,3)*x", L"x", 0));
  const GRAPH_CURVE_STRUCT& c = Curve(0);
  EXPECT_EQ(std::wstring(c.expression).find(L"fnSum"), std::wstring::npos);
  ASSERT_GT(c.count, 0);
  EXPECT_NEAR(c.y[0], 14 * c.x[0], 1e-9);
}

TEST_F(GrapherTest, EdgeSearchEndsWhereDoublesAreCoarserThanItsTolerance) {
  // Near 1e12 neighbouring doubles are 1.2e-4 apart: a search for a 1e-10 wide bracket must
  // still end, on the last representable point before the edge.
  auto curve = std::make_unique<GRAPH_CURVE_STRUCT>();
  std::wcscpy(curve->expression, L"sqrt(1000000000000.5-x)");
  g_BoundVariable = L"x";
  g_BoundExpression = nullptr;
  g_GraphXMin = 1e12 - 1;
  g_GraphXMax = 1e12 + 1;
  SampleCurve(*curve);
  ASSERT_GT(curve->count, 0);
  double last = curve->x[curve->count - 1];
  EXPECT_LE(last, 1000000000000.5);
  EXPECT_GT(last, 1000000000000.5 - 1e-3);
}

TEST_F(GrapherTest, SamplingStopsAtTheCapacity) {
  // 464 pixels at 8 pixels per unit span 58 units: more than 1024 steps.
  g_GraphWidth = 464;
  g_GraphCenterX = 232;
  g_GraphScaleX = 8;
  ASSERT_TRUE(canvas_.AddCurve(L"x", L"x", 0));
  EXPECT_EQ(Curve(0).count, GRAPH_SAMPLE_CAPACITY);
  EXPECT_DOUBLE_EQ(Curve(0).x[0], -29.0);
}

TEST_F(GrapherTest, PanningSamplesOnlyTheNewStrips) {
  ASSERT_TRUE(canvas_.AddCurve(L"sqrt(x)", L"x", 0));
  // The picture moves 200 pixels left: the view becomes 4..16.
  Drag(200, 100, 0, 100);
  EXPECT_EQ(g_GraphPanX, -200);
  EXPECT_DOUBLE_EQ(g_GraphXMin, 4.0);
  const GRAPH_CURVE_STRUCT& c = Curve(0);
  ASSERT_GT(c.count, 0);
  EXPECT_GE(c.x[0], 4.0);
  EXPECT_LT(c.x[0], 4.0 + 0.04953);
  // The right end keeps the grid of the first sampling, which ended up to a step short of 6.
  EXPECT_GT(c.x[c.count - 1], 16.0 - 2 * 0.04953);
  EXPECT_LE(c.x[c.count - 1], 16.0);
  ExpectAscending(c);

  // And back: x = 0 comes into view from the left, and the new strip starts on the domain's
  // edge, found by bisection.
  Drag(0, 100, 200, 100);
  EXPECT_EQ(g_GraphPanX, 0);
  ASSERT_GT(c.count, 0);
  EXPECT_GE(c.x[0], 0.0);
  EXPECT_LT(c.x[0], 1e-10);
  ExpectAscending(c);
  for (int i = 0; i < c.count; ++i) EXPECT_DOUBLE_EQ(c.y[i], std::sqrt(c.x[i])) << i;
}

TEST_F(GrapherTest, PanningBackDoesNotSampleKeptPointsTwice) {
  // A pan to the right keeps the samples that leave the view on the right; panning back must
  // continue after them, not sample their x range again.
  ASSERT_TRUE(canvas_.AddCurve(L"x", L"x", 0));
  const GRAPH_CURVE_STRUCT& c = Curve(0);
  Drag(100, 100, 160, 100);
  EXPECT_LT(c.x[0], -9.0 + 0.04953 * 2);
  EXPECT_GT(c.x[c.count - 1], 5.9);  // kept beyond the view's right end, 3
  Drag(160, 100, 40, 100);
  EXPECT_DOUBLE_EQ(g_GraphXMin, -6.0 + 3.0);
  ExpectAscending(c);
  EXPECT_GT(c.x[c.count - 1], 9.0 - 2 * 0.04953);
  for (int i = 1; i < c.count; ++i) EXPECT_LT(c.x[i] - c.x[i - 1], 0.04953 * 1.0001) << i;
}

TEST_F(GrapherTest, ZoomInTrimsAndZoomOutExtends) {
  ASSERT_TRUE(canvas_.AddCurve(L"x", L"x", 0));
  canvas_.SetMode(GRAPH_MODE_ZOOM);
  // Right by 100 pixels from 20 gives 96, not 120; the curve keeps only what is in view.
  Drag(100, 100, 200, 100);
  EXPECT_EQ(g_GraphScaleX, 96);
  EXPECT_DOUBLE_EQ(g_GraphXMin, -1.25);
  const GRAPH_CURVE_STRUCT& c = Curve(0);
  ASSERT_GT(c.count, 0);
  EXPECT_GE(c.x[0], -1.25);
  EXPECT_LT(c.x[c.count - 1], 1.25);

  // Down makes the y scale smaller, to 8 at least.
  Drag(100, 100, 100, 150);
  EXPECT_EQ(g_GraphScaleY, 8);

  // Left by 100 pixels: 8 pixels per unit, -15..15, sampled on both new sides.
  Drag(200, 100, 100, 100);
  EXPECT_EQ(g_GraphScaleX, 8);
  EXPECT_DOUBLE_EQ(g_GraphXMin, -15.0);
  ASSERT_GT(c.count, 0);
  EXPECT_LT(c.x[0], -15.0 + 2 * 0.04953);
  EXPECT_GT(c.x[c.count - 1], 15.0 - 2 * 0.04953);
  ExpectAscending(c);
  for (int i = 0; i < c.count; ++i) EXPECT_DOUBLE_EQ(c.y[i], c.x[i]);
}

TEST_F(GrapherTest, ZoomOnReleaseChangesTheCurvesOnlyOnRelease) {
  ASSERT_TRUE(canvas_.AddCurve(L"x", L"x", 0));
  canvas_.SetMode(GRAPH_MODE_ZOOM_ON_RELEASE);
  const int before = Curve(0).count;
  GraphicWndProc(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, Point(100, 100));
  GraphicWndProc(nullptr, WM_MOUSEMOVE, MK_LBUTTON, Point(120, 100));
  GraphicWndProc(nullptr, WM_MOUSEMOVE, MK_LBUTTON, Point(140, 90));  // measured from the press
  EXPECT_EQ(g_GraphPendingScale.x, 60);
  EXPECT_EQ(g_GraphPendingScale.y, 30);
  EXPECT_EQ(g_GraphScaleX, 20);
  EXPECT_EQ(Curve(0).count, before);
  GraphicWndProc(nullptr, WM_LBUTTONUP, 0, Point(140, 90));
  EXPECT_EQ(g_GraphScaleX, 60);
  EXPECT_EQ(g_GraphScaleY, 30);
  EXPECT_DOUBLE_EQ(g_GraphXMin, -2.0);
  EXPECT_LT(Curve(0).count, before);
  EXPECT_GE(Curve(0).x[0], -2.0);
}

TEST_F(GrapherTest, ModeBoxAndViewOperations) {
  g_GraphBoxSize = {16, 16};
  ASSERT_TRUE(canvas_.AddCurve(L"x", L"x", 0));
  // Taps in the box cycle pan, zoom, zoom on release, cross-hair and back.
  const int expected[] = {GRAPH_MODE_ZOOM, GRAPH_MODE_ZOOM_ON_RELEASE, GRAPH_MODE_CROSSHAIR, GRAPH_MODE_PAN};
  for (int mode : expected) {
    Drag(235, 5, 235, 5);
    EXPECT_EQ(canvas_.GetMode(), mode);
  }
  // A drag that starts in the box neither pans nor zooms, and cycles the mode on release.
  Drag(235, 5, 100, 100);
  EXPECT_EQ(g_GraphPanX, 0);
  EXPECT_EQ(canvas_.GetMode(), GRAPH_MODE_ZOOM);

  canvas_.SetMode(4);
  canvas_.SetMode(-1);
  EXPECT_EQ(canvas_.GetMode(), GRAPH_MODE_ZOOM);

  // The default view: ResetView re-samples nothing.
  Curve(0).count = 5;
  canvas_.ResetView();
  EXPECT_EQ(Curve(0).count, 5);
  g_GraphPanX = 40;
  canvas_.ResetView();
  EXPECT_EQ(g_GraphPanX, 0);
  EXPECT_GT(Curve(0).count, 200);
  EXPECT_DOUBLE_EQ(Curve(0).x[0], -6.0);

  canvas_.SetCurveColor(0x123456, 1);  // no curve 1
  EXPECT_NE(Curve(0).color, 0x123456u);
  canvas_.SetCurveColor(0x123456, 0);
  EXPECT_EQ(Curve(0).color, 0x123456u);

  canvas_.ClearCurves();
  EXPECT_EQ(GraphCurveCount(), 0);
  EXPECT_EQ(g_BoundExpression, nullptr);
}

TEST_F(GrapherTest, CrossHairMovesWithTheStylusAndEveryMessageForcesRadians) {
  canvas_.SetMode(GRAPH_MODE_CROSSHAIR);
  Drag(10, 10, 130, 80);
  EXPECT_EQ(g_GraphCrossX, 130);
  EXPECT_EQ(g_GraphCrossY, 80);
  // A move without the button flag exactly MK_LBUTTON is ignored.
  GraphicWndProc(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, Point(10, 10));
  GraphicWndProc(nullptr, WM_MOUSEMOVE, MK_LBUTTON | 0x0004, Point(50, 50));
  EXPECT_EQ(g_GraphCrossX, 130);
  SetAngleMode(ANGLE_GRAD);
  GraphicWndProc(nullptr, WM_ERASEBKGND, 0, 0);
  EXPECT_EQ(g_AngleMode, ANGLE_RAD);
}

}  // namespace
