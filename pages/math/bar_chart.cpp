// The statistics bar chart: scaling the values, painting bars, axes and the mode box into the back
// buffer, and the stylus gestures of zoom and pan.
#include "pages/math/bar_chart.h"

#include <algorithm>
#include <cmath>

#include "common/screen_buffer.h"

CHART_STATE_STRUCT g_Chart;
CHART_SETTINGS_STRUCT g_ChartSettings;

namespace {

// Panning adds up over many drags; a bound keeps the pixel arithmetic inside int.
constexpr int kMaxPan = 1000000;

int ClampZoom(int v) { return std::clamp(v, CHART_MIN_ZOOM, CHART_MAX_ZOOM); }
// Bars spread wider than the zoom's bound can still be narrowed from there, and widened back.
int ClampBarWidth(int v) { return std::clamp(v, CHART_MIN_ZOOM, std::max(CHART_MAX_ZOOM, g_Chart.fittedBarWidth)); }

void Repaint(HWND hwnd) {
  if (hwnd) InvalidateRect(hwnd, nullptr, FALSE);
}

void Paint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC target = BeginPaint(hwnd, &ps);
  if (g_Chart.buffer && g_Chart.buffer->GetBitmap()) {
    if (HDC dc = g_Chart.buffer->GetDC()) {
      PaintChart(dc);
      if (target) g_Chart.buffer->Draw(target, 0, 0);
    }
  }
  EndPaint(hwnd, &ps);
}

void DrawLine(HDC dc, int x1, int y1, int x2, int y2) {
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
}

void OnMouseMove(HWND hwnd, LPARAM lParam) {
  if (!g_Chart.pressed || ChartPointInModeBox(g_Chart.lastX, g_Chart.lastY)) return;
  const int x = static_cast<short>(LOWORD(lParam));
  const int y = static_cast<short>(HIWORD(lParam));
  const int dx = x - g_Chart.lastX;
  const int dy = y - g_Chart.lastY;
  if (g_ChartSettings.mode == CHART_MODE_ZOOM) {
    g_ChartSettings.barWidth = ClampBarWidth(g_ChartSettings.barWidth + dx);
    g_ChartSettings.verticalScale = ClampZoom(g_ChartSettings.verticalScale - dy);
  } else {
    g_ChartSettings.xOrigin = std::clamp(g_ChartSettings.xOrigin + dx, -kMaxPan, kMaxPan);
    g_Chart.baseline = std::clamp(g_Chart.baseline + dy, -kMaxPan, kMaxPan);
  }
  g_Chart.lastX = x;
  g_Chart.lastY = y;
  Repaint(hwnd);
}

void OnButtonUp(HWND hwnd) {
  // A release whose press began elsewhere is not a tap on the mode box.
  if (!g_Chart.pressed) return;
  g_Chart.pressed = FALSE;
  if (ChartPointInModeBox(g_Chart.lastX, g_Chart.lastY)) {
    g_ChartSettings.mode = g_ChartSettings.mode == CHART_MODE_ZOOM ? CHART_MODE_PAN : CHART_MODE_ZOOM;
    Repaint(hwnd);
  }
}

}  // namespace

void ResetChartSettings() { g_ChartSettings = CHART_SETTINGS_STRUCT(); }

bool ChartPointInModeBox(int x, int y) { return x > g_Chart.width - g_Chart.boxWidth && y < g_Chart.boxHeight; }

void PaintChart(HDC dc) {
  const CHART_SETTINGS_STRUCT& s = g_ChartSettings;
  RECT all = {0, 0, g_Chart.width, g_Chart.height};
  HBRUSH background = CreateSolidBrush(s.backgroundColor);
  FillRect(dc, &all, background);
  HGDIOBJ previousPen = SelectObject(dc, g_Chart.pen);
  SetTextColor(dc, s.textColor);
  SetBkMode(dc, TRANSPARENT);
  HBRUSH bar = CreateSolidBrush(s.barColor);

  for (size_t i = 0; i < g_Chart.values.size(); ++i) {
    const double v = g_Chart.values[i];
    const int left = s.xOrigin + (s.barWidth + 1) * static_cast<int>(i);
    const int right = left + s.barWidth;
    int top, bottom;
    if (v >= 0) {
      bottom = g_Chart.baseline + 1;
      top = static_cast<int>(g_Chart.baseline + 1 - s.verticalScale * v);
    } else {
      top = g_Chart.baseline;
      bottom = static_cast<int>(s.verticalScale * std::fabs(v) + g_Chart.baseline);
    }
    RECT r = {left, top, right, bottom};
    FillRect(dc, &r, bar);
    if (v != 0) {
      DrawLine(dc, left - 1, top, left - 1, bottom - 1);
      DrawLine(dc, right, bottom - 1, right, top);
      DrawLine(dc, right, top, left - 1, top);
    }
  }

  DrawLine(dc, 0, g_Chart.baseline, g_Chart.width, g_Chart.baseline);
  DrawLine(dc, s.xOrigin, 0, s.xOrigin, g_Chart.height);

  // The mode box lies over the bars, filled with the background so its letter stays readable.
  HGDIOBJ previousBrush = SelectObject(dc, background);
  Rectangle(dc, g_Chart.width - g_Chart.boxWidth, 0, g_Chart.width, g_Chart.boxHeight);
  SelectObject(dc, previousBrush);
  RECT box = {g_Chart.width - g_Chart.boxWidth, 0, g_Chart.width, g_Chart.boxHeight};
  DrawText(dc, s.mode == CHART_MODE_ZOOM ? L"Z" : L"P", 1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);

  SelectObject(dc, previousPen);
  DeleteObject(bar);
  DeleteObject(background);
}

LRESULT ChartWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:  // a quick second tap is a press like the first
      if (wParam == MK_LBUTTON) {
        g_Chart.lastX = static_cast<short>(LOWORD(lParam));
        g_Chart.lastY = static_cast<short>(HIWORD(lParam));
        g_Chart.pressed = TRUE;
      }
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove(hwnd, lParam);
      return 0;
    case WM_LBUTTONUP:
      OnButtonUp(hwnd);
      return 0;
    default:
      return g_Chart.oldWndProc ? CallWindowProc(g_Chart.oldWndProc, hwnd, message, wParam, lParam)
                                : DefWindowProc(hwnd, message, wParam, lParam);
  }
}

CChartWnd::~CChartWnd() {
  // The window goes first (its last messages may still reach the chart procedure).
  DestroyWindow();
  Destroy();
}

BOOL CChartWnd::Create(int top, int left, int width, int height, int boxWidth, int boxHeight, CWnd* parent,
                       COLORREF penColor) {
  Destroy();
  BOOL made = CWnd::Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(left, top, left + width, top + height),
                           parent, 0);
  g_Chart.height = height;
  g_Chart.width = width;
  g_Chart.boxHeight = boxHeight;
  g_Chart.boxWidth = boxWidth;
  g_Chart.pressed = FALSE;
  if (made && m_hWnd)
    g_Chart.oldWndProc =
        reinterpret_cast<WNDPROC>(SetWindowLong(m_hWnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&ChartWndProc)));
  g_Chart.buffer = new CSTScreenBuffer;
  g_Chart.buffer->CreateFilled(width, height, 0xFFFFFF);
  g_Chart.penColor = penColor;
  g_Chart.pen = CreatePen(PS_SOLID, 1, penColor);
  g_Chart.baseline = height - CHART_BOTTOM_MARGIN;
  if (m_hWnd) Repaint(m_hWnd);
  return made;
}

int CChartWnd::SetData(const double* values, int n) {
  g_Chart.values.clear();
  g_Chart.baseline = g_Chart.height - CHART_BOTTOM_MARGIN;
  if (values && n >= 1) {
    // A value that is not a finite number cannot be scaled against the others: it draws no bar.
    g_Chart.values.assign(values, values + n);
    double largest = 0;
    for (double& v : g_Chart.values) {
      if (!std::isfinite(v)) v = 0;
      largest = std::max(largest, std::fabs(v));
    }
    bool negative = false;
    for (double& v : g_Chart.values) {
      if (largest > 0) v = CHART_FULL_SCALE * v / largest;
      negative = negative || v < 0;
    }
    if (negative) g_Chart.baseline = g_Chart.height / 2;
    // The largest scaled magnitude is CHART_FULL_SCALE by construction (all zeros too).
    g_ChartSettings.verticalScale = g_Chart.baseline / CHART_FULL_SCALE;
    // Each bar with the gap after it takes an equal share of the width.
    const int room = g_Chart.width - g_Chart.boxWidth - CHART_LEFT_MARGIN;
    g_Chart.fittedBarWidth = std::max(CHART_MIN_ZOOM, room / n - 1);
    g_ChartSettings.barWidth = g_Chart.fittedBarWidth;
    g_ChartSettings.xOrigin = CHART_LEFT_MARGIN;
  }
  if (m_hWnd) Repaint(m_hWnd);
  return g_ChartSettings.verticalScale;
}

void CChartWnd::Destroy() {
  g_Chart.values.clear();
  g_Chart.fittedBarWidth = 0;
  delete g_Chart.buffer;
  g_Chart.buffer = nullptr;
  if (g_Chart.pen) DeleteObject(g_Chart.pen);
  g_Chart.pen = nullptr;
}
