// CChartWnd: the statistics bar chart, a child of the main frame. One bar per value, scaled so
// that the largest magnitude is ten units, a horizontal and a vertical axis, and a small mode box
// in the top right corner. A stylus drag zooms (bar width and vertical scale) or pans (the axes);
// a tap on the mode box switches between the two ("Z" zoom, "P" pan).
//
// There is only ever one chart, so its state is held once, at module level, and its window
// procedure is replaced by ChartWndProc. New data spreads the bars across the chart's width, left
// of the mode box; bar width, x origin and mode otherwise outlive the chart: a new chart starts
// where the last one was left; the baseline is set again by Create and SetData.
#pragma once

#include <vector>

#include "platform/mfc/afxwin.h"

class CSTScreenBuffer;

enum { CHART_MODE_ZOOM = 0, CHART_MODE_PAN = 1 };
constexpr int CHART_MIN_ZOOM = 4;   // bar width and vertical scale, pixels
constexpr int CHART_MAX_ZOOM = 64;
constexpr int CHART_FULL_SCALE = 10;  // units of the largest magnitude
constexpr int CHART_BOTTOM_MARGIN = 10;
constexpr int CHART_LEFT_MARGIN = 2;  // the first bar's outline stands left of it

// The chart of the moment: made by Create and SetData, freed by Destroy.
struct CHART_STATE_STRUCT {
  WNDPROC oldWndProc = nullptr;
  int height = 0;
  int width = 0;
  int boxHeight = 0;
  int boxWidth = 0;
  CSTScreenBuffer* buffer = nullptr;  // owned
  COLORREF penColor = 0;
  HPEN pen = nullptr;                 // owned
  int baseline = 0;                   // y of the horizontal axis
  std::vector<double> values;         // scaled: the largest magnitude is CHART_FULL_SCALE
  int fittedBarWidth = 0;             // the bar width that spreads the values across the chart
  int lastX = 0;
  int lastY = 0;
  BOOL pressed = FALSE;
};

// What the program keeps from one chart to the next.
struct CHART_SETTINGS_STRUCT {
  COLORREF backgroundColor = 0xFFFFFF;
  COLORREF barColor = 0xC6C6C6;
  COLORREF textColor = 0x8C634A;
  int barWidth = 20;
  int verticalScale = 10;  // pixels per unit
  int mode = CHART_MODE_PAN;
  int xOrigin = 0;         // x of the vertical axis and of the first bar's left edge
};

extern CHART_STATE_STRUCT g_Chart;
extern CHART_SETTINGS_STRUCT g_ChartSettings;

// The settings of a fresh run (for tests).
void ResetChartSettings();
// Whether a point lies in the mode box of the top right corner.
bool ChartPointInModeBox(int x, int y);
// Paints the chart into dc (the back buffer's context).
void PaintChart(HDC dc);

LRESULT ChartWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

class CChartWnd : public CWnd {
 public:
  CChartWnd() = default;
  ~CChartWnd() override;

  // A shown child of parent at (left, top), width x height, with a mode box of boxWidth x
  // boxHeight; a white back buffer, the pen, no values, baseline = height - 10.
  BOOL Create(int top, int left, int width, int height, int boxWidth, int boxHeight, CWnd* parent,
              COLORREF penColor);
  // Copies and scales n values, sets the baseline and the vertical scale, spreads the bars across
  // the width left of the mode box (each at least CHART_MIN_ZOOM wide), repaints; returns the
  // vertical scale. No values (n < 1 or none given) empties the chart.
  int SetData(const double* values, int n);
  // Frees the values, the back buffer and the pen; the window stays until it is destroyed.
  void Destroy();
};
