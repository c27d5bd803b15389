// A fresh grapher canvas state for every test: a 240 x 200 view at 20 pixels per unit with no
// window, so sampling and gestures run without a screen.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.h"
#include "pages/math/graph_canvas_state.h"
#include "pages/math/graphic_wnd.h"

class GrapherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGraphCanvasState();
    g_GraphWidth = 240;
    g_GraphHeight = 200;
    g_GraphCenterX = 120;
    g_GraphCenterY = 100;
    ClearCalcError();
    SetAngleMode(ANGLE_DEG);
  }
  void TearDown() override {
    ResetGraphCanvasState();
    g_BoundExpression = nullptr;
    g_BoundVariable = nullptr;
    SetAngleMode(ANGLE_DEG);
    ClearCalcError();
  }
  static GRAPH_CURVE_STRUCT& Curve(int i) { return *g_GraphCurves[static_cast<size_t>(i)]; }
  static LPARAM Point(int x, int y) { return static_cast<LPARAM>(x | (y << 16)); }
  // A stylus drag through the canvas procedure (no window needed: nothing is repainted).
  static void Drag(int x0, int y0, int x1, int y1) {
    GraphicWndProc(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, Point(x0, y0));
    GraphicWndProc(nullptr, WM_MOUSEMOVE, MK_LBUTTON, Point(x1, y1));
    GraphicWndProc(nullptr, WM_LBUTTONUP, 0, Point(x1, y1));
  }
  static void ExpectAscending(const GRAPH_CURVE_STRUCT& c) {
    for (int i = 1; i < c.count; ++i) ASSERT_LT(c.x[i - 1], c.x[i]) << "at " << i;
  }
  CGraphicWnd canvas_;  // no window: only its curve and view operations are used
};
