// Sampling the grapher's curves through the engine. A point is good when the engine's error code
// is 0 after EvaluateAtX; the edges of regions of bad points are located by bisection, so a curve
// ends (and starts again) at the edge of its domain. Panning and zooming re-sample only the strips
// of x range that come into view and trim what leaves it.
#pragma once

#include "pages/math/graph_canvas_state.h"

// Samples the curve from scratch over g_GraphXMin..g_GraphXMax; sets g_GraphXMax to the last
// grid position, so a later pan continues on the same grid.
void SampleCurve(GRAPH_CURVE_STRUCT& curve);

// After a pan by dx pixels has shifted the range (oldMax: the stored right end before the shift):
// dx < 0 drops what left on the left and samples the strip new on the right; dx > 0 samples the
// strip new on the left and keeps every old sample behind it.
void ResampleCurvesAfterPan(int dx, double oldMin, double oldMax);

// After a zoom in: drops the samples outside the new range (nothing is evaluated).
void TrimCurvesToRange();
// After a zoom out from oldMin..oldMax: samples the strips new on both sides.
void ExtendCurvesToRange(double oldMin, double oldMax);
