// The one grapher canvas's state, at module level.
#include "pages/math/graph_canvas_state.h"

#include "common/app_environment.h"
#include "common/screen_buffer.h"
#include "engine/engine.h"
#include "platform/gdi/gdi.h"

WNDPROC g_GraphOldWndProc = nullptr;
int g_GraphHeight = 0, g_GraphWidth = 0;
GRAPH_BOX_SIZE g_GraphBoxSize = {0, 0};
CSTScreenBuffer* g_GraphBuffer = nullptr;
HPEN g_GraphPen = nullptr;
int g_GraphPanX = 0, g_GraphPanY = 0;
int g_GraphCenterX = 0, g_GraphCenterY = 0;
int g_GraphMode = GRAPH_MODE_PAN;
int g_GraphCrossX = 0, g_GraphCrossY = 0;
std::vector<std::unique_ptr<GRAPH_CURVE_STRUCT>> g_GraphCurves;
double g_GraphXMin = 0, g_GraphXMax = 0;
int g_GraphScaleX = GRAPH_DEFAULT_SCALE, g_GraphScaleY = GRAPH_DEFAULT_SCALE;
GRAPH_SCALE_PAIR g_GraphPendingScale = {0, 0};
COLORREF g_GraphGridColor = GRAPH_DEFAULT_GRID_COLOR;
int g_GraphLastX = 0, g_GraphLastY = 0;
BOOL g_GraphDragging = FALSE;

// Each scale is multiplied by g_ScreenScale. For example, the default of 20 becomes 40 pixels per
// unit at a screen scale of 2.
int GraphDefaultScale() { return GRAPH_DEFAULT_SCALE * g_ScreenScale; }
int GraphMinScale() { return GRAPH_MIN_SCALE * g_ScreenScale; }
int GraphMaxScale() { return GRAPH_MAX_SCALE * g_ScreenScale; }

void SetGraphRangeFromView() {
  // Pixel column 0 lies (pan + centre) / scale units left of x = 0. For example, a width of 240,
  // centre 120, pan 0 and scale 20 give a range of -6 to 6.
  g_GraphXMin = static_cast<double>(g_GraphPanX + g_GraphCenterX) / -g_GraphScaleX;
  g_GraphXMax = static_cast<double>(g_GraphWidth - g_GraphPanX - g_GraphCenterX) / g_GraphScaleX;
}

bool GraphPointInModeBox(int x, int y) {
  // Both tests are strict, so the box's left edge column and bottom row count as outside it.
  return x > g_GraphWidth - g_GraphBoxSize.width && y < g_GraphBoxSize.height;
}

void ReleaseGraphCanvasResources() {
  delete g_GraphBuffer;
  g_GraphBuffer = nullptr;
  if (g_GraphPen) DeleteObject(g_GraphPen);
  g_GraphPen = nullptr;
  g_GraphCurves.clear();
  // The curves are freed just above, so a pointer kept into one of their texts would dangle.
  g_BoundExpression = nullptr;  // it may point into a curve's text
}

void ResetGraphCanvasState() {
  ReleaseGraphCanvasResources();
  g_GraphOldWndProc = nullptr;
  g_GraphHeight = g_GraphWidth = 0;
  g_GraphBoxSize = {0, 0};
  g_GraphPanX = g_GraphPanY = 0;
  g_GraphCenterX = g_GraphCenterY = 0;
  g_GraphMode = GRAPH_MODE_PAN;
  g_GraphCrossX = g_GraphCrossY = 0;
  g_GraphXMin = g_GraphXMax = 0;
  // The scales are reset to the screen-scaled default, while the initial values above are the
  // unscaled figure.
  g_GraphScaleX = g_GraphScaleY = GraphDefaultScale();
  g_GraphPendingScale = {0, 0};
  g_GraphGridColor = GRAPH_DEFAULT_GRID_COLOR;
  g_GraphLastX = g_GraphLastY = 0;
  g_GraphDragging = FALSE;
}
