// The biorhythm engine's day model and chart: the category and trend of every phase of every
// cycle, the good and bad days, and the percentages the chart measures in its middle column.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/app_environment.h"
#include "pages/datetime/bio_chart.h"

namespace {

// Memory drawing surface for the chart.
class ChartCanvas {
 public:
  ChartCanvas(int width, int height) {
    dc_.CreateCompatibleDC(nullptr);
    bitmap_.CreateCompatibleBitmap(&dc_, width, height);
    old_ = dc_.SelectObject(&bitmap_);
  }
  ~ChartCanvas() { dc_.SelectObject(old_); }
  CDC* dc() { return &dc_; }

 private:
  CDC dc_;
  CBitmap bitmap_;
  CBitmap* old_ = nullptr;
};

// Draws a chart on a 228 x 44 rectangle (the portrait page at scale 1) for a day count.
void DrawDay(CMyBioChart& chart, ChartCanvas& canvas, int dayCount) {
  chart.SetRect(6, 10, 6 + 228, 10 + 44);
  CMyDate birth(1990, 3, 1, 8, 0, 0);
  CMyDate view = birth;
  view.AddDays(dayCount);
  chart.Draw(canvas.dc(), birth, view);
}

}  // namespace

TEST(BiorhythmDayModel, EveryPhaseOfEveryCycle) {
  // One letter per phase: C critical, M medium, H high, L low, X maximum, N minimum; then the
  // trend: + increase, - decrease, . none. Written out from the cycle table by hand.
  struct Case {
    int period;
    const char* categories;
    const char* trends;
  };
  const Case kCycles[] = {
      {23, "CMMHHXHHHMMCMMLLLNLLLMM", "+++++.-----------.+++++"},
      {28, "CMMMHHXHHHMMMCMMLLLLNLLLLMMM", "++++++.-------------.+++++++"},
      {33, "CMMMMHHHXHHHMMMMCMMMLLLLNLLLLLMMM", "++++++++.---------------.++++++++"},
      {38, "CMMMMHHHHXHHHHMMMMCMMMLLLLLLNLLLLLLMMM", "+++++++++.------------------.+++++++++"},
  };
  const char kLetter[] = {'C', 'C', 'M', 'H', 'L', 'X', 'N'};
  for (const Case& c : kCycles) {
    ASSERT_EQ(std::string(c.categories).size(), static_cast<size_t>(c.period));
    for (int r = 0; r < c.period; ++r) {
      SCOPED_TRACE(testing::Message() << "period " << c.period << " phase " << r);
      for (int cycles = 0; cycles < 3; ++cycles) {
        const int d = r + cycles * c.period;
        EXPECT_EQ(kLetter[CMyBioChart::GetCategory(d, c.period)], c.categories[r]);
        const char trend = CMyBioChart::IsIncreasing(d, c.period)   ? '+'
                           : CMyBioChart::IsDecreasing(d, c.period) ? '-'
                                                                     : '.';
        EXPECT_EQ(trend, c.trends[r]);
      }
      // Critical days split into the cycle start (0) and the mid-cycle crossing (1).
      if (r == 0) {
        EXPECT_EQ(CMyBioChart::GetCategory(r, c.period), BIO_CATEGORY_CYCLE_START);
      }
      if (c.categories[r] == 'C' && r != 0) {
        EXPECT_EQ(CMyBioChart::GetCategory(r, c.period), BIO_CATEGORY_MID_CYCLE);
        EXPECT_TRUE(CMyBioChart::IsZeroCrossing(r, c.period));
      }
    }
  }
}

TEST(BiorhythmDayModel, OtherPeriodsAndIndexes) {
  struct Case {
    int period, index;
  };
  const Case kCases[] = {{23, 0}, {28, 1}, {33, 2}, {38, 3}, {30, 0}, {0, 0}, {-23, 0}};
  for (const Case& c : kCases) EXPECT_EQ(CMyBioChart::GetCycleIndex(c.period), c.index) << c.period;
  for (int d = 0; d < 40; ++d) {
    EXPECT_FALSE(CMyBioChart::IsMaximum(d, 30));
    EXPECT_FALSE(CMyBioChart::IsHigh(d, 0));
    EXPECT_TRUE(CMyBioChart::IsIncreasing(d, 30));
    EXPECT_TRUE(CMyBioChart::IsMedium(d, 0));
  }
}

TEST(BiorhythmDayModel, GoodAndBadDays) {
  // First days with two maxima (Physical 5 and Intellectual 8: d = 74) and with two minima
  // (Emotional 20 and Intuitional 28: d = 104), found by brute force.
  int firstGood = -1, firstBad = -1;
  for (int d = 0; d < 200 && (firstGood < 0 || firstBad < 0); ++d) {
    if (firstGood < 0 && CMyBioChart::IsGoodDay(d)) firstGood = d;
    if (firstBad < 0 && CMyBioChart::IsBadDay(d)) firstBad = d;
  }
  EXPECT_EQ(firstGood, 74);
  EXPECT_EQ(firstBad, 104);
  EXPECT_FALSE(CMyBioChart::IsGoodDay(5));  // one maximum alone
  EXPECT_TRUE(CMyBioChart::IsGoodDay(258));
  EXPECT_TRUE(CMyBioChart::IsBadDay(132));
}

TEST(BiorhythmDayModel, DayCountIgnoresTimeAndIsZeroBeforeBirth) {
  CMyDate birth(2000, 2, 28, 23, 59, 0);
  EXPECT_EQ(CMyBioChart::DayCount(birth, CMyDate(2000, 3, 1, 0, 0, 1)), 2);
  EXPECT_EQ(CMyBioChart::DayCount(birth, CMyDate(2000, 2, 28, 0, 0, 0)), 0);
  EXPECT_EQ(CMyBioChart::DayCount(birth, CMyDate(1999, 1, 1, 0, 0, 0)), 0);
  EXPECT_EQ(CMyBioChart::DayCount(birth, CMyDate(2001, 2, 28, 0, 0, 0)), 366);
}

TEST(BiorhythmChart, PercentagesMeasuredInTheMiddleColumn) {
  // Values worked out from the half-wave parabolas on a 228 x 44 chart (single precision, as
  // the chart measures them), rounded to the report's one decimal.
  struct Case {
    int dayCount;
    double physical, emotional, intellectual, intuitional;
  };
  const Case kCases[] = {
      {0, 58.5, 57.0, 57.4, 56.4},
      {5, 100.0, 98.0, 94.8, 91.5},
      {11, 50.0, 78.6, 92.0, 97.7},
      {17, 0.1, 12.0, 39.7, 63.8},
  };
  ChartCanvas canvas(240, 80);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.dayCount);
    CMyBioChart chart;
    DrawDay(chart, canvas, c.dayCount);
    const double expected[] = {c.physical, c.emotional, c.intellectual, c.intuitional};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(chart.GetPercentage(i), expected[i], 0.05) << i;
  }
}

// The report's percentages belong to the person and the day: the chart drawn at the size of any
// screen shape, portrait or landscape, measures what the 228 x 44 chart measures.
TEST(BiorhythmChart, PercentagesAreTheSameAtEveryChartSize) {
  struct Case {
    const char* shape;
    int left, top, right, bottom;
  };
  const Case kCases[] = {
      {"landscape at scale 1", 6, 4, 314, 49},
      {"portrait at scale 2", 9, 9, 471, 103},
      {"landscape at scale 2", 9, 5, 628, 101},
      {"narrower than the day window", 10, 10, 30, 50},
  };
  ChartCanvas canvas(640, 120);
  const CMyDate birth(1990, 3, 1, 8, 0, 0);
  for (int dayCount = 0; dayCount < 2 * 38; ++dayCount) {
    CMyDate view = birth;
    view.AddDays(dayCount);
    CMyBioChart reference;
    DrawDay(reference, canvas, dayCount);
    for (const Case& c : kCases) {
      CMyBioChart chart;
      chart.SetRect(c.left, c.top, c.right, c.bottom);
      chart.Draw(canvas.dc(), birth, view);
      for (int i = 0; i < 4; ++i)
        ASSERT_EQ(chart.GetPercentage(i), reference.GetPercentage(i)) << c.shape << ", day " << dayCount << ", cycle " << i;
    }
  }
}

TEST(BiorhythmChart, DrawsFrameAxesAndCyclesInsideTheRectangle) {
  ChartCanvas canvas(240, 80);
  CRect all(0, 0, 240, 80);
  canvas.dc()->FillSolidRect(&all, RGB(1, 2, 3));
  g_BorderColors[4] = RGB(10, 20, 30);
  CMyBioChart chart;
  DrawDay(chart, canvas, 5);  // Physical at its maximum: its vertex is on the top row
  CDC* dc = canvas.dc();
  EXPECT_EQ(dc->GetPixel(5, 8), RGB(10, 20, 30));       // frame: one pixel left, two above
  EXPECT_EQ(dc->GetPixel(4, 8), RGB(1, 2, 3));          // nothing outside it
  EXPECT_EQ(dc->GetPixel(6 + 114, 9), RGB(192, 192, 192));  // middle axis starts one row above
  bool redAtTop = false;
  for (int x = 6 + 100; x < 6 + 130; ++x) redAtTop |= dc->GetPixel(x, 10) == RGB(255, 0, 0);
  EXPECT_TRUE(redAtTop);
  for (int x = 0; x < 240; ++x) {
    for (int y = 0; y < 80; ++y) {
      const bool inside = x >= 5 && x < 6 + 228 + 1 && y >= 8 && y < 10 + 44 + 2;
      if (!inside) {
        ASSERT_EQ(dc->GetPixel(x, y), RGB(1, 2, 3)) << x << "," << y;
      }
    }
  }
}

TEST(BiorhythmChart, DegenerateRectanglesDrawWithoutFault) {
  struct Case {
    const char* shows;
    int left, top, right, bottom;
  };
  const Case kCases[] = {
      {"no width", 10, 10, 10, 50},
      {"no height", 10, 10, 200, 10},
      {"narrower than the day window", 10, 10, 30, 50},
      {"turned inside out", 200, 60, 10, 10},
  };
  ChartCanvas canvas(240, 80);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.shows);
    CMyBioChart chart;
    chart.SetRect(c.left, c.top, c.right, c.bottom);
    chart.Draw(canvas.dc(), CMyDate(1990, 1, 1, 0, 0, 0), CMyDate(1990, 3, 1, 0, 0, 0));
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(std::isfinite(chart.GetPercentage(i)));
  }
}
