// The grapher canvas's state. There is one canvas in the program, and its view and curves outlive
// its window (the grapher page re-creates the window on rotation), so the state is held once, at
// module level.
//
// Coordinates: a sample (x, y) is painted at pixel x = (x - g_GraphXMin) x scaleX rounded to the
// nearest, pixel y = originY - trunc(y x scaleY); origin = centre + pan is the pixel of (0, 0).
#pragma once

#include <memory>
#include <vector>

#include "platform/core/types.h"
#include "platform/user/user.h"

class CSTScreenBuffer;

enum { GRAPH_MODE_PAN = 0, GRAPH_MODE_ZOOM = 1, GRAPH_MODE_ZOOM_ON_RELEASE = 2, GRAPH_MODE_CROSSHAIR = 3 };
constexpr int GRAPH_MODE_COUNT = 4;

constexpr int GRAPH_SAMPLE_CAPACITY = 1024;
constexpr int GRAPH_EXPRESSION_SIZE = 1024;
constexpr double GRAPH_STEP = 0.04953;           // units between samples
constexpr double GRAPH_EDGE_TOLERANCE = 1e-10;   // bisection of the edges of bad regions
constexpr double GRAPH_JOIN_STEPS = 10;          // samples further apart are never joined
constexpr double GRAPH_MAX_PIXEL_Y = 65535;      // |y x scaleY| beyond this x screen scale: not drawn
constexpr double GRAPH_JUMP_RATIO = 32;          // direction test of the painter
// Pixels per unit on a 240-wide screen; a VGA screen has twice as many pixels per unit (see
// GraphDefaultScale), so that it shows the same graph at twice the size.
constexpr int GRAPH_MIN_SCALE = 8;
constexpr int GRAPH_MAX_SCALE = 96;
constexpr int GRAPH_DEFAULT_SCALE = 20;
constexpr COLORREF GRAPH_DEFAULT_GRID_COLOR = 0xC6C6C6;
constexpr COLORREF GRAPH_TEXT_COLOR = 0xC6C6C6;

struct GRAPH_CURVE_STRUCT {
  wchar_t expression[GRAPH_EXPRESSION_SIZE];  // after special-function expansion
  double y[GRAPH_SAMPLE_CAPACITY];
  double x[GRAPH_SAMPLE_CAPACITY];            // ascending in a full sampling
  int count;
  COLORREF color;
  // The engine's error code at the first point of a full sampling that found no good point
  // (a formula that does not compile, or one defined nowhere in view); 0 otherwise.
  int error;
};

struct GRAPH_BOX_SIZE {
  int height;
  int width;
};

struct GRAPH_SCALE_PAIR {
  int x;
  int y;
};

extern WNDPROC g_GraphOldWndProc;
extern int g_GraphHeight, g_GraphWidth;
extern GRAPH_BOX_SIZE g_GraphBoxSize;
extern CSTScreenBuffer* g_GraphBuffer;  // owned; made by CGraphicWnd::Create
extern HPEN g_GraphPen;                 // owned; axes, ticks, cross-hair, mode box outline
extern int g_GraphPanX, g_GraphPanY;
extern int g_GraphCenterX, g_GraphCenterY;
extern int g_GraphMode;
extern int g_GraphCrossX, g_GraphCrossY;
extern std::vector<std::unique_ptr<GRAPH_CURVE_STRUCT>> g_GraphCurves;
extern double g_GraphXMin, g_GraphXMax;
extern int g_GraphScaleX, g_GraphScaleY;
extern GRAPH_SCALE_PAIR g_GraphPendingScale;
extern COLORREF g_GraphGridColor;
extern int g_GraphLastX, g_GraphLastY;
extern BOOL g_GraphDragging;

inline int GraphOriginX() { return g_GraphCenterX + g_GraphPanX; }
inline int GraphOriginY() { return g_GraphCenterY + g_GraphPanY; }
inline int GraphCurveCount() { return static_cast<int>(g_GraphCurves.size()); }

// The scales in pixels per unit on this screen: the 240-wide figures times the screen scale.
int GraphDefaultScale();
int GraphMinScale();
int GraphMaxScale();

// g_GraphXMin and g_GraphXMax from the pan and the x scale.
void SetGraphRangeFromView();
// Whether the point lies in the mode box of the top right corner.
bool GraphPointInModeBox(int x, int y);
// Frees the buffer, the pen and the curves (and forgets the engine's compiled expression, which
// may point into a curve's text); the view stays.
void ReleaseGraphCanvasResources();
// Back to the state of program start (no buffer, pen or curves; default view). Frees what is held.
void ResetGraphCanvasState();
