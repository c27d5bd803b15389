// The grapher on a VGA screen shows the same graph as on its 240-wide twin, at twice the size:
// the same x and y range, the rulers' ticks and labels and the curve at doubled places. A formula
// the engine cannot evaluate shows the engine's error text where its curve would be. The whole
// program, driven by taps on the grapher's keys; what the canvas shows is read from the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "pages/math/graph_wnd.h"
#include "tests/screens/screen_support.h"

namespace {

using screens_test::ProgramOnScreen;
using screens_test::Shape;

constexpr COLORREF kGrid = RGB(198, 198, 198);

// Keys of the grapher's keypad: sin and ")" have the same index in every shape, "x" and Plot
// move in landscape.
constexpr int kSinKey = 7;
constexpr int kCloseBracketKey = 32;
int XKey() { return g_LandscapeScreen ? 6 : 3; }
int PlotKey() { return g_LandscapeScreen ? 4 : 6; }

bool IsRed(COLORREF c) { return GetRValue(c) > 200 && GetGValue(c) < 80 && GetBValue(c) < 80; }
// Ruler text: the grid colour, smoothed onto black.
bool IsGreyText(COLORREF c) {
  const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
  return r > 60 && std::abs(r - g) < 16 && std::abs(g - b) < 16;
}

// The centres of the runs of marked places; runs closer than `gap` are one.
std::vector<double> RunCentres(const std::vector<bool>& marked, int gap) {
  std::vector<double> centres;
  int first = -1, last = -1;
  for (int i = 0; i <= static_cast<int>(marked.size()); ++i) {
    const bool on = i < static_cast<int>(marked.size()) && marked[static_cast<size_t>(i)];
    if (on && first >= 0 && i - last > gap) {
      centres.push_back((first + last) / 2.0);
      first = -1;
    }
    if (on) {
      if (first < 0) first = i;
      last = i;
    }
  }
  if (first >= 0) centres.push_back((first + last) / 2.0);
  return centres;
}

// What the canvas shows, in canvas pixels.
struct CanvasPicture {
  int width = 0, height = 0;
  int axisX = -1, axisY = -1;
  std::vector<double> bottomTicks, leftTicks;    // tick positions, axes left out
  std::vector<double> bottomLabels, leftLabels;  // centres of the labels' ink
  std::vector<double> curveRow;                  // per column: the curve's mean row, -1 none
  RECT red{0, 0, 0, 0};                          // where red ink lies (the curve or its error)
};

class GrapherScale : public ::testing::TestWithParam<const char*>, public ProgramOnScreen {
 protected:
  void TearDown() override { Stop(); }

  CGraphWnd& Page() { return Frame()->m_wndGraph; }
  void TapKey(int button) { TapIn(Page(), Page().ButtonRect(button)); }

  // The grapher on `shape` with y1 = sin(x, then ")" when `closed`, plotted.
  void Plot(const Shape& shape, bool closed) {
    StartIn(shape, MODE_FUNCTION_GRAPH);
    ASSERT_NE(Page().GetSafeHwnd(), nullptr);
    TapKey(kSinKey);
    TapKey(XKey());
    if (closed) TapKey(kCloseBracketKey);
    TapKey(PlotKey());
    ASSERT_TRUE(Page().IsPlotting());
  }

  CanvasPicture Read() {
    const int s = g_ScreenScale;
    CRect canvas = Page().CanvasRect();
    canvas.right += 1;  // its right and bottom edges belong to it
    canvas.bottom += 1;
    Page().ClientToScreen(&canvas);
    CanvasPicture p;
    p.width = canvas.Width();
    p.height = canvas.Height();
    auto at = [&](int x, int y) { return headless::ScreenPixel(canvas.left + x, canvas.top + y); };
    for (int x = 0; x < p.width && p.axisX < 0; ++x) {
      int grid = 0;
      for (int y = 0; y < p.height; ++y) grid += at(x, y) == kGrid;
      if (grid > p.height * 3 / 4) p.axisX = x;
    }
    for (int y = 0; y < p.height && p.axisY < 0; ++y) {
      int grid = 0;
      for (int x = 0; x < p.width; ++x) grid += at(x, y) == kGrid;
      if (grid > p.width * 3 / 4) p.axisY = y;
    }
    std::vector<bool> bottomTick(static_cast<size_t>(p.width)), bottomInk(static_cast<size_t>(p.width));
    for (int x = 0; x < p.width; ++x) {
      if (x == p.axisX) continue;
      bottomTick[static_cast<size_t>(x)] = at(x, p.height - 1) == kGrid;
      for (int y = p.height - 18 * s; y < p.height - 5 * s; ++y)
        if (IsGreyText(at(x, y))) bottomInk[static_cast<size_t>(x)] = true;
    }
    std::vector<bool> leftTick(static_cast<size_t>(p.height)), leftInk(static_cast<size_t>(p.height));
    for (int y = 0; y < p.height; ++y) {
      if (y == p.axisY) continue;
      leftTick[static_cast<size_t>(y)] = at(0, y) == kGrid;
      for (int x = 5 * s; x < 14 * s; ++x)
        if (IsGreyText(at(x, y))) leftInk[static_cast<size_t>(y)] = true;
    }
    p.bottomTicks = RunCentres(bottomTick, 0);
    p.leftTicks = RunCentres(leftTick, 0);
    p.bottomLabels = RunCentres(bottomInk, 2 * s);
    p.leftLabels = RunCentres(leftInk, 2 * s);
    p.red = RECT{p.width, p.height, 0, 0};
    for (int x = 0; x < p.width; ++x) {
      double sum = 0;
      int n = 0;
      for (int y = 0; y < p.height; ++y) {
        if (!IsRed(at(x, y))) continue;
        sum += y;
        ++n;
        p.red = RECT{std::min<LONG>(p.red.left, x), std::min<LONG>(p.red.top, y), std::max<LONG>(p.red.right, x + 1),
                     std::max<LONG>(p.red.bottom, y + 1)};
      }
      p.curveRow.push_back(n ? sum / n : -1);
    }
    return p;
  }

  CanvasPicture PlotAndRead(const Shape& shape, bool closed) {
    Plot(shape, closed);
    return Read();
  }
};

struct Twins {
  Shape small, vga;
};

// The shared list holds the three 240-wide shapes first, their doubled twins after them.
Twins TwinsOf(const std::string& name) {
  const int small = name == "portrait" ? 0 : name == "landscape" ? 1 : 2;
  return {screens_test::kScreenShapes[small], screens_test::kScreenShapes[small + 3]};
}

// Doubled places on the VGA canvas lie within a pixel or two of the small canvas's, times two:
// the VGA canvas's inclusive edges are doubled, so it is a pixel narrower than twice.
void ExpectDoubled(const std::vector<double>& small, const std::vector<double>& vga, double slack, const char* what) {
  std::string shown;
  for (double v : small) shown += std::to_string(v) + " ";
  shown += "| ";
  for (double v : vga) shown += std::to_string(v) + " ";
  ASSERT_EQ(vga.size(), small.size()) << what << ": " << shown;
  for (size_t i = 0; i < small.size(); ++i) EXPECT_NEAR(vga[i], 2 * small[i], slack) << what << " " << i;
}

TEST_P(GrapherScale, TheVgaScreenShowsTheSameGraphAtTwiceTheSize) {
  const Twins twins = TwinsOf(GetParam());
  const CanvasPicture small = PlotAndRead(twins.small, true);
  const CanvasPicture vga = PlotAndRead(twins.vga, true);

  ASSERT_GE(small.axisX, 0);
  ASSERT_GE(small.axisY, 0);
  EXPECT_NEAR(vga.axisX, 2 * small.axisX, 2);
  EXPECT_NEAR(vga.axisY, 2 * small.axisY, 2);
  // One unit between ticks, and the same number of them: the same range in x and in y.
  ASSERT_GE(small.bottomTicks.size(), 10u);
  ASSERT_GE(small.leftTicks.size(), 4u);
  ExpectDoubled(small.bottomTicks, vga.bottomTicks, 2, "bottom tick");
  ExpectDoubled(small.leftTicks, vga.leftTicks, 2, "left tick");
  // Each half's label at the same tick, drawn twice as large.
  ASSERT_GE(small.bottomLabels.size(), 2u);
  ASSERT_GE(small.leftLabels.size(), 2u);
  ExpectDoubled(small.bottomLabels, vga.bottomLabels, 4, "bottom label");
  ExpectDoubled(small.leftLabels, vga.leftLabels, 4, "left label");
  // The curve as tall: sin x at every column of the small canvas and its doubled column (the
  // last one aside, where the samples end).
  int compared = 0, doubled = 0;
  for (size_t x = 0; x + 1 < small.curveRow.size() && 2 * x < vga.curveRow.size(); ++x) {
    if (small.curveRow[x] < 0) continue;
    ++compared;
    doubled += vga.curveRow[2 * x] >= 0 && std::abs(vga.curveRow[2 * x] - 2 * small.curveRow[x]) <= 3;
  }
  EXPECT_GT(compared, small.width * 9 / 10);
  EXPECT_EQ(doubled, compared);
  // Its height: one unit (20 pixels on the small screen) above and below the axis.
  EXPECT_NEAR(small.red.bottom - small.red.top, 2 * 20 + 1, 2);
}

TEST_P(GrapherScale, AFormulaThatDoesNotEvaluateShowsTheEnginesError) {
  const Twins twins = TwinsOf(GetParam());
  for (const Shape& shape : {twins.small, twins.vga}) {
    SCOPED_TRACE(shape.name);
    const CanvasPicture p = PlotAndRead(shape, false);
    const int s = g_ScreenScale;
    // No curve: the red ink is one line of text near the top, in the middle of the canvas.
    ASSERT_GT(p.red.right, p.red.left);
    EXPECT_LT(p.red.bottom, 20 * s);
    EXPECT_GT(p.red.bottom - p.red.top, 6 * s);
    EXPECT_GT(p.red.right - p.red.left, 40 * s);
    EXPECT_NEAR((p.red.left + p.red.right) / 2.0, p.width / 2.0, 2 * s);
    for (size_t x = 0; x < p.curveRow.size(); ++x)
      if (p.curveRow[x] >= 0) {
        EXPECT_LT(p.curveRow[x], 20 * s) << "column " << x;
      }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, GrapherScale, ::testing::Values("portrait", "landscape", "square"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
