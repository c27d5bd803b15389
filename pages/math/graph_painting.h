// Painting the grapher canvas into its off-screen buffer: axes, rulers, curves, the cross-hair
// with its readout and the mode box.
#pragma once

#include <string>

#include "pages/math/graph_canvas_state.h"
#include "platform/core/types.h"

// Whether the painter joins sample i - 1 to sample i (1 <= i < count): neighbours on the grid
// (at most 10 steps apart), both near enough to the axis to draw, and no jump at a turn of
// direction (an asymptote such as that of 1/x or tan x).
bool GraphSegmentVisible(const GRAPH_CURVE_STRUCT& curve, int i, int scaleY);

// The pixel of a sample in the current view.
POINT GraphSamplePixel(double x, double y);

// The cross-hair's readout texts "X=%.2lf" and "Y=%.2lf" at the current scales.
void GraphCrossHairReadout(std::wstring& xText, std::wstring& yText);

// Paints the whole picture into dc (the buffer's context, width x height of the canvas).
void PaintGraph(HDC dc);
