// The grapher canvas window: creation, curves, view operations and the stylus gestures.
#include "pages/math/graphic_wnd.h"

#include <algorithm>
#include <cwchar>

#include "common/screen_buffer.h"
#include "engine/engine.h"
#include "pages/math/graph_painting.h"
#include "pages/math/graph_sampling.h"

namespace {

// The free variable's name lives here, not in the caller's text, since the engine keeps pointing
// at it for every later sampling pass.
constexpr int kVariableNameSize = 64;
wchar_t g_GraphVariableName[kVariableNameSize] = L"x";

// Pan offsets accumulate over many drags; a bound keeps the pixel arithmetic inside int.
constexpr int kMaxPan = 1000000;

int ClampScale(int v) { return std::clamp(v, GraphMinScale(), GraphMaxScale()); }

void RepaintCanvas(HWND hwnd) {
  if (hwnd) InvalidateRect(hwnd, nullptr, FALSE);
}

void Paint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC target = BeginPaint(hwnd, &ps);
  if (g_GraphBuffer && g_GraphBuffer->GetBitmap()) {
    HDC dc = g_GraphBuffer->GetDC();
    if (dc) {
      PaintGraph(dc);
      if (target) g_GraphBuffer->Draw(target, 0, 0);
    }
  }
  EndPaint(hwnd, &ps);
}

// Applies new x and y scales: trims the curves when the view got narrower in units, samples the
// new strips when it got wider, and leaves them when the range did not change.
void ApplyZoom(int scaleX, int scaleY) {
  const int oldScaleX = g_GraphScaleX;
  const double oldMin = g_GraphXMin, oldMax = g_GraphXMax;
  g_GraphScaleX = scaleX;
  g_GraphScaleY = scaleY;
  SetGraphRangeFromView();
  if (g_GraphXMin == oldMin && g_GraphXMax == oldMax) return;
  if (scaleX > oldScaleX)
    TrimCurvesToRange();
  else if (!g_GraphCurves.empty())
    ExtendCurvesToRange(oldMin, oldMax);
}

void OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (!g_GraphDragging || wParam != MK_LBUTTON || GraphPointInModeBox(g_GraphLastX, g_GraphLastY)) return;
  const int x = LOWORD(lParam), y = HIWORD(lParam);
  const int dx = x - g_GraphLastX, dy = y - g_GraphLastY;
  switch (g_GraphMode) {
    case GRAPH_MODE_PAN: {
      const double oldMin = g_GraphXMin, oldMax = g_GraphXMax;
      g_GraphPanX = std::clamp(g_GraphPanX + dx, -kMaxPan, kMaxPan);
      g_GraphPanY = std::clamp(g_GraphPanY + dy, -kMaxPan, kMaxPan);
      const double shift = static_cast<double>(dx) / g_GraphScaleX;
      g_GraphXMin -= shift;
      g_GraphXMax -= shift;
      ResampleCurvesAfterPan(dx, oldMin, oldMax);
      g_GraphLastX = x;
      g_GraphLastY = y;
      break;
    }
    case GRAPH_MODE_ZOOM: {
      const double oldMin = g_GraphXMin, oldMax = g_GraphXMax;
      g_GraphScaleX = ClampScale(g_GraphScaleX + dx);
      g_GraphScaleY = ClampScale(g_GraphScaleY - dy);
      SetGraphRangeFromView();
      if (g_GraphXMin != oldMin || g_GraphXMax != oldMax) {
        if (dx > 0)
          TrimCurvesToRange();
        else if (dx < 0 && !g_GraphCurves.empty())
          ExtendCurvesToRange(oldMin, oldMax);
      }
      g_GraphLastX = x;
      g_GraphLastY = y;
      break;
    }
    case GRAPH_MODE_ZOOM_ON_RELEASE:
      // Measured from the press: the last point stays where the stylus went down.
      g_GraphPendingScale = {ClampScale(g_GraphScaleX + dx), ClampScale(g_GraphScaleY - dy)};
      break;
    case GRAPH_MODE_CROSSHAIR:
      g_GraphCrossX = x;
      g_GraphCrossY = y;
      break;
  }
  RepaintCanvas(hwnd);
}

void OnButtonUp(HWND hwnd) {
  g_GraphDragging = FALSE;
  if (GraphPointInModeBox(g_GraphLastX, g_GraphLastY)) {
    g_GraphMode = (g_GraphMode + 1) % GRAPH_MODE_COUNT;
  } else if (g_GraphMode == GRAPH_MODE_ZOOM_ON_RELEASE && g_GraphPendingScale.x != 0) {
    ApplyZoom(ClampScale(g_GraphPendingScale.x), ClampScale(g_GraphPendingScale.y));
  }
  RepaintCanvas(hwnd);
}

}  // namespace

LRESULT GraphicWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // The canvas plots in radians; the page gives the user's unit back when it goes.
  SetAngleMode(ANGLE_RAD);
  switch (message) {
    case WM_PAINT:
      Paint(hwnd);
      return 1;
    case WM_ERASEBKGND:
      return 1;
    case WM_LBUTTONDOWN:
      if (wParam == MK_LBUTTON) {
        g_GraphLastX = LOWORD(lParam);
        g_GraphLastY = HIWORD(lParam);
        g_GraphDragging = TRUE;
      }
      return 1;
    case WM_MOUSEMOVE:
      OnMouseMove(hwnd, wParam, lParam);
      return 1;
    case WM_LBUTTONUP:
      OnButtonUp(hwnd);
      return 1;
    default:
      return g_GraphOldWndProc ? CallWindowProc(g_GraphOldWndProc, hwnd, message, wParam, lParam)
                               : DefWindowProc(hwnd, message, wParam, lParam);
  }
}

CGraphicWnd::~CGraphicWnd() {
  // The window goes first (its last messages may still reach the canvas procedure), then what
  // the canvas holds.
  DestroyWindow();
  ReleaseGraphCanvasResources();
}

BOOL CGraphicWnd::Create(int top, int left, int width, int height, int boxWidth, int boxHeight, CWnd* parent,
                         COLORREF gridColor) {
  BOOL made = CWnd::Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(left, top, left + width, top + height), parent, 0);
  g_GraphHeight = height;
  g_GraphWidth = width;
  g_GraphBoxSize = {boxHeight, boxWidth};
  if (made && m_hWnd)
    g_GraphOldWndProc = reinterpret_cast<WNDPROC>(
        SetWindowLong(m_hWnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&GraphicWndProc)));
  g_GraphCenterX = width / 2;
  g_GraphCenterY = height / 2;
  g_GraphCrossX = width * 3 / 4;
  g_GraphCrossY = height * 3 / 4;
  delete g_GraphBuffer;
  g_GraphBuffer = new CSTScreenBuffer;
  g_GraphBuffer->CreateFilled(width, height, 0x000000);
  if (g_GraphPen) DeleteObject(g_GraphPen);
  g_GraphPen = CreatePen(PS_SOLID, 1, gridColor);
  g_GraphGridColor = gridColor;
  return made;
}

BOOL CGraphicWnd::AddCurve(const wchar_t* expression, const wchar_t* variableName, COLORREF color) {
  SetAngleMode(ANGLE_RAD);
  ClearCalcError();
  if (!expression || std::wcslen(expression) >= GRAPH_EXPRESSION_SIZE) return FALSE;
  if (variableName && std::wcslen(variableName) >= kVariableNameSize) return FALSE;
  auto curve = std::make_unique<GRAPH_CURVE_STRUCT>();
  SetGraphRangeFromView();
  std::wmemcpy(curve->expression, expression, std::wcslen(expression) + 1);
  // Whatever text the expansion leaves is sampled; a failed expansion makes its points bad.
  ExpandSpecialFunctions(curve->expression, 10);
  std::wcscpy(g_GraphVariableName, variableName ? variableName : L"");
  g_BoundVariable = g_GraphVariableName;
  ClearCalcError();
  g_BoundExpression = nullptr;
  SampleCurve(*curve);
  curve->color = color;
  g_GraphCurves.push_back(std::move(curve));
  return TRUE;
}

void CGraphicWnd::ClearCurves() {
  g_GraphCurves.clear();
  // The engine's cache key pointed into a curve that is gone.
  g_BoundExpression = nullptr;
  Repaint(FALSE);
}

void CGraphicWnd::ResetView() {
  const int scale = GraphDefaultScale();
  if (g_GraphPanX == 0 && g_GraphPanY == 0 && g_GraphScaleX == scale && g_GraphScaleY == scale) return;
  g_GraphPanX = g_GraphPanY = 0;
  g_GraphScaleX = g_GraphScaleY = scale;
  const double xMin = static_cast<double>(g_GraphCenterX) / -scale;
  const double xMax = static_cast<double>(g_GraphWidth - g_GraphCenterX) / scale;
  for (auto& curve : g_GraphCurves) {
    g_GraphXMin = xMin;
    g_GraphXMax = xMax;
    curve->count = 0;
    ClearCalcError();
    g_BoundExpression = nullptr;
    SampleCurve(*curve);
  }
  if (g_GraphCurves.empty()) {
    g_GraphXMin = xMin;
    g_GraphXMax = xMax;
  }
  Repaint(FALSE);
}

void CGraphicWnd::SetMode(int mode) {
  if (static_cast<unsigned>(mode) < GRAPH_MODE_COUNT) g_GraphMode = mode;
  Repaint(FALSE);
}

void CGraphicWnd::SetCurveColor(COLORREF color, int index) {
  if (index < 0 || index >= GraphCurveCount()) return;
  g_GraphCurves[static_cast<size_t>(index)]->color = color;
  Repaint(TRUE);
}

void CGraphicWnd::Repaint(BOOL erase) {
  if (m_hWnd) ::InvalidateRect(m_hWnd, nullptr, erase);
}
