// The statistics bar chart: scaling of the data (empty, one value, zeros, negatives, values that
// are no number), the bars' pixels on the headless screen at scale 1 and 2, and the zoom and pan
// gestures with their bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "pages/math/bar_chart.h"
#include "platform/backend/headless/headless.h"
#include "platform/mfc/afxwin.h"

namespace {

constexpr COLORREF kPen = 0x8C634A;
constexpr COLORREF kBar = 0xC6C6C6;
constexpr COLORREF kWhite = 0xFFFFFF;

LPARAM Point(int x, int y) { return static_cast<LPARAM>((x & 0xFFFF) | ((y & 0xFFFF) << 16)); }

class BarChart : public ::testing::Test {
 protected:
  void SetUp() override { ResetChartSettings(); }
  void TearDown() override {
    chart_.Destroy();
    ResetChartSettings();
  }
  // A chart without a window: scaling and gestures need none.
  void Size(int width, int height) {
    g_Chart.width = width;
    g_Chart.height = height;
    g_Chart.boxWidth = 20;
    g_Chart.boxHeight = 20;
    g_Chart.baseline = height - 10;
  }
  static void Drag(int x0, int y0, int x1, int y1) {
    ChartWndProc(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, Point(x0, y0));
    ChartWndProc(nullptr, WM_MOUSEMOVE, MK_LBUTTON, Point(x1, y1));
    ChartWndProc(nullptr, WM_LBUTTONUP, 0, Point(x1, y1));
  }
  CChartWnd chart_;
};

TEST_F(BarChart, ScalesTheLargestMagnitudeToTen) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* shows;
    std::vector<double> data;
    std::vector<double> scaled;
    int baseline;
    int scale;
  } cases[] = {
      {"the example of the page", {2, 4, 8}, {2.5, 5, 10}, 98, 9},
      {"one value", {3}, {10}, 98, 9},
      {"a negative value moves the axis to mid-height", {-5, 10}, {-5, 10}, 54, 5},
      {"the largest magnitude may be negative", {-8, 2}, {-10, 2.5}, 54, 5},
      {"all zeros: no division by zero", {0, 0}, {0, 0}, 98, 9},
      {"values that are no number draw no bar", {inf, 2, nan, -inf}, {0, 10, 0, 0}, 98, 9},
      {"tiny values", {1e-300, 2e-300}, {5, 10}, 98, 9},
  };
  for (const Case& c : cases) {
    Size(315, 108);
    EXPECT_EQ(chart_.SetData(c.data.data(), static_cast<int>(c.data.size())), c.scale) << c.shows;
    EXPECT_EQ(g_Chart.baseline, c.baseline) << c.shows;
    EXPECT_EQ(g_ChartSettings.verticalScale, c.scale) << c.shows;
    ASSERT_EQ(g_Chart.values.size(), c.scaled.size()) << c.shows;
    for (size_t i = 0; i < c.scaled.size(); ++i) EXPECT_DOUBLE_EQ(g_Chart.values[i], c.scaled[i]) << c.shows << " " << i;
  }
}

TEST_F(BarChart, NewDataSpreadsTheBarsAcrossTheChartLeftOfTheModeBox) {
  struct Case {
    const char* shows;
    int count;
    int barWidth;
  } cases[] = {
      {"three values share 293 pixels", 3, 96},
      {"one value takes them all", 1, 292},
      {"many values are never narrower than the zoom allows", 100, CHART_MIN_ZOOM},
  };
  for (const Case& c : cases) {
    Size(315, 108);
    g_ChartSettings.xOrigin = -40;  // panned away on an earlier chart
    const std::vector<double> data(static_cast<size_t>(c.count), 1.0);
    chart_.SetData(data.data(), c.count);
    EXPECT_EQ(g_ChartSettings.barWidth, c.barWidth) << c.shows;
    EXPECT_EQ(g_ChartSettings.xOrigin, CHART_LEFT_MARGIN) << c.shows;
    if (c.barWidth > CHART_MIN_ZOOM) {
      const int lastRight = CHART_LEFT_MARGIN + (c.barWidth + 1) * (c.count - 1) + c.barWidth;
      EXPECT_LE(lastRight, 315 - 20) << c.shows << ": the last bar's outline ends before the mode box";
      EXPECT_GT(lastRight + c.barWidth + 1, 315 - 20) << c.shows << ": no room for another bar";
    }
  }
  // A zoom narrows bars spread wider than its bound and widens them back as far as they were.
  g_ChartSettings.mode = CHART_MODE_ZOOM;
  const double three[] = {1, 2, 3};
  chart_.SetData(three, 3);
  Drag(100, 50, 60, 50);
  EXPECT_EQ(g_ChartSettings.barWidth, 56);
  Drag(60, 50, 200, 50);
  EXPECT_EQ(g_ChartSettings.barWidth, 96);
}

TEST_F(BarChart, NoDataEmptiesTheChartAndKeepsTheScale) {
  Size(315, 108);
  const double data[] = {1, 2};
  chart_.SetData(data, 2);
  g_ChartSettings.verticalScale = 33;
  EXPECT_EQ(chart_.SetData(data, 0), 33);
  EXPECT_TRUE(g_Chart.values.empty());
  EXPECT_EQ(chart_.SetData(nullptr, 5), 33);
  EXPECT_TRUE(g_Chart.values.empty());
  EXPECT_EQ(g_Chart.baseline, 98);
}

TEST_F(BarChart, ZoomIsHeldWithinItsBounds) {
  Size(315, 108);
  g_ChartSettings.mode = CHART_MODE_ZOOM;
  struct Case {
    const char* shows;
    int dx, dy;
    int barWidth, scale;
  } cases[] = {
      {"wider and taller", 10, -5, 30, 15},
      {"far right and up hits the top", 200, -200, 64, 64},
      {"far left and down hits the bottom", -300, 300, 4, 4},
  };
  for (const Case& c : cases) {
    Drag(300, 250, 300 + c.dx, 250 + c.dy);
    EXPECT_EQ(g_ChartSettings.barWidth, c.barWidth) << c.shows;
    EXPECT_EQ(g_ChartSettings.verticalScale, c.scale) << c.shows;
  }
  EXPECT_EQ(g_Chart.baseline, 98);  // zoom does not pan
  EXPECT_EQ(g_ChartSettings.xOrigin, 0);
}

TEST_F(BarChart, PanMovesBothAxes) {
  Size(315, 108);
  Drag(50, 50, 60, 45);
  EXPECT_EQ(g_ChartSettings.xOrigin, 10);
  EXPECT_EQ(g_Chart.baseline, 93);
  EXPECT_EQ(g_ChartSettings.barWidth, 20);
  EXPECT_EQ(g_ChartSettings.verticalScale, 10);
  // A point left of the window (the stylus held beyond its edge) is a negative x, not 65531.
  Drag(10, 50, -5, 50);
  EXPECT_EQ(g_ChartSettings.xOrigin, -5);
  // A move with no press (a hovering pointer) leaves the chart alone.
  ChartWndProc(nullptr, WM_MOUSEMOVE, 0, Point(200, 10));
  EXPECT_EQ(g_ChartSettings.xOrigin, -5);
  EXPECT_EQ(g_Chart.baseline, 93);
}

TEST_F(BarChart, ModeBoxSwitchesOnReleaseOnly) {
  Size(315, 108);
  ASSERT_EQ(g_ChartSettings.mode, CHART_MODE_PAN);
  // A drag that starts in the box (x > 295, y < 20) moves nothing; its release switches the mode.
  Drag(300, 5, 200, 80);
  EXPECT_EQ(g_ChartSettings.xOrigin, 0);
  EXPECT_EQ(g_Chart.baseline, 98);
  EXPECT_EQ(g_ChartSettings.mode, CHART_MODE_ZOOM);
  Drag(310, 19, 310, 19);
  EXPECT_EQ(g_ChartSettings.mode, CHART_MODE_PAN);
  // The box's own edges are outside it.
  Drag(295, 5, 295, 5);
  Drag(300, 20, 300, 20);
  EXPECT_EQ(g_ChartSettings.mode, CHART_MODE_PAN);
  // A release whose press began elsewhere is no tap.
  ChartWndProc(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, Point(300, 5));
  ChartWndProc(nullptr, WM_LBUTTONUP, 0, Point(300, 5));
  ChartWndProc(nullptr, WM_LBUTTONUP, 0, Point(300, 5));
  EXPECT_EQ(g_ChartSettings.mode, CHART_MODE_ZOOM);
  // A quick second tap arrives as a double click and counts as a tap too.
  Drag(300, 5, 300, 5);
  ChartWndProc(nullptr, WM_LBUTTONDBLCLK, MK_LBUTTON, Point(300, 5));
  ChartWndProc(nullptr, WM_LBUTTONUP, 0, Point(300, 5));
  EXPECT_EQ(g_ChartSettings.mode, CHART_MODE_ZOOM);
  // Only a press of the left button alone starts a gesture.
  ChartWndProc(nullptr, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, Point(100, 50));
  ChartWndProc(nullptr, WM_MOUSEMOVE, MK_LBUTTON, Point(120, 50));
  EXPECT_EQ(g_ChartSettings.barWidth, 20);
}

// The chart as the frame shows it: a child at (3, 106) x scale on the headless screen.
class BarChartWindow : public BarChart {
 protected:
  void Open(int scale) {
    headless::Options options;
    options.width = 320 * scale;
    options.height = 240 * scale;
    headless::Start(options);
    started_ = true;
    ASSERT_TRUE(frame_.CreateEx(0, nullptr, L"frame", WS_VISIBLE, 0, 0, 320 * scale, 240 * scale, nullptr, nullptr));
    origin_ = CPoint(3 * scale, 106 * scale);
    ASSERT_TRUE(chart_.Create(origin_.y, origin_.x, 315 * scale, 108 * scale, 20 * scale, 20 * scale, &frame_, kPen));
  }
  void TearDown() override {
    if (started_) {
      chart_.DestroyWindow();
      frame_.DestroyWindow();
      EXPECT_TRUE(headless::Stalls().empty());
      AfxDeleteTemporaryObjects();
      headless::Stop();
    }
    BarChart::TearDown();
  }
  void Show(const std::vector<double>& data) {
    chart_.SetData(data.data(), static_cast<int>(data.size()));
    headless::Pump();
  }
  COLORREF At(int x, int y) const { return headless::ScreenPixel(origin_.x + x, origin_.y + y); }
  CWnd frame_;
  CPoint origin_;
  bool started_ = false;
};

struct PixelCase {
  const char* shows;
  int x, y;
  COLORREF color;
};

TEST_F(BarChartWindow, BarsAxesAndModeBoxAtScale1) {
  Open(1);
  Show({2, 4, 8});
  // Baseline 98, 9 pixels a unit, bars 96 wide one pixel apart from x 2, the first bar's outline
  // at x 1: the bar of 10 fills x 196..291, y 9..98, outlined at x 195 and 292 and along y 9; the
  // bar of 2.5 starts at y int(99 - 22.5). The mode box begins at x 295.
  const PixelCase cases[] = {
      {"inside the tallest bar", 240, 50, kBar},
      {"its top outline", 240, 9, kPen},
      {"above it", 240, 8, kWhite},
      {"its left outline", 195, 50, kPen},
      {"its right outline", 292, 50, kPen},
      {"the gap after it", 293, 50, kWhite},
      {"the first bar's top", 50, 76, kPen},
      {"inside the first bar", 50, 80, kBar},
      {"above the first bar", 50, 75, kWhite},
      {"the first bar's left outline, inside the chart", 1, 80, kPen},
      {"left of it", 0, 80, kWhite},
      {"horizontal axis", 200, 98, kPen},
      {"below the axis", 200, 99, kWhite},
      {"vertical axis", 2, 30, kPen},
      {"mode box outline", 295, 10, kPen},
      {"mode box bottom", 300, 19, kPen},
      {"below the mode box", 300, 20, kWhite},
  };
  for (const PixelCase& c : cases) EXPECT_EQ(At(c.x, c.y), c.color) << c.shows;
  // The box holds a letter ("P": pan) in the text colour.
  int ink = 0;
  for (int y = 1; y < 19; ++y)
    for (int x = 296; x < 314; ++x) ink += At(x, y) != kWhite ? 1 : 0;
  EXPECT_GT(ink, 5);
}

TEST_F(BarChartWindow, NegativeAndZeroBarsAtScale1) {
  Open(1);
  Show({-5, 0, 10});
  // Baseline 54, 5 pixels a unit, bars 96 wide: -5 hangs from y 54 to 78 at x 2..97; 0 draws
  // nothing at x 99..194; 10 stands y 5..54 at x 196..291.
  const PixelCase cases[] = {
      {"inside the hanging bar", 10, 70, kBar},
      {"the hanging bar's last row", 10, 78, kBar},
      {"below it", 10, 79, kWhite},
      {"the zero value: no bar above the axis", 150, 53, kWhite},
      {"the zero value: no bar or outline below the axis", 150, 55, kWhite},
      {"the tall bar", 240, 30, kBar},
      {"the tall bar's top", 240, 5, kPen},
      {"axis at mid-height", 200, 54, kPen},
  };
  for (const PixelCase& c : cases) EXPECT_EQ(At(c.x, c.y), c.color) << c.shows;
}

TEST_F(BarChartWindow, BarsAtScale2AndANewChartKeepsZoomAndPan) {
  Open(2);
  Show({2, 4, 8});
  // 216 high: baseline 206, 20 pixels a unit; 588 pixels left of the 40-pixel mode box give bars
  // 195 wide from x 2 (the tallest at x 394..588).
  const PixelCase cases[] = {
      {"inside the tallest bar", 450, 100, kBar},
      {"its top", 450, 7, kPen},
      {"above it", 450, 6, kWhite},
      {"the first bar's top: int(207 - 50)", 10, 157, kPen},
      {"horizontal axis", 400, 206, kPen},
      {"mode box outline", 590, 30, kPen},
      {"mode box bottom", 600, 39, kPen},
  };
  for (const PixelCase& c : cases) EXPECT_EQ(At(c.x, c.y), c.color) << c.shows;

  // Pan 30 right, then a new chart: the axis stays where it was left, the baseline does not.
  headless::StylusDown(origin_.x + 100, origin_.y + 100);
  headless::StylusMove(origin_.x + 130, origin_.y + 90);
  headless::StylusUp(origin_.x + 130, origin_.y + 90);
  headless::Pump();
  EXPECT_EQ(g_ChartSettings.xOrigin, 32);
  EXPECT_EQ(At(32, 150), kPen);
  chart_.Destroy();
  chart_.DestroyWindow();
  ASSERT_TRUE(chart_.Create(origin_.y, origin_.x, 630, 216, 40, 40, &frame_, kPen));
  headless::Pump();
  EXPECT_EQ(g_Chart.baseline, 206);
  EXPECT_EQ(At(32, 150), kPen);
  EXPECT_EQ(At(2, 150), kWhite);
}

}  // namespace
