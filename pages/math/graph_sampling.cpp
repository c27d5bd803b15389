// Full and strip sampling of the grapher's curves.
#include "pages/math/graph_sampling.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/engine.h"

namespace {

// The curve being sampled: the engine's compiled form of its text is reused within a pass.
const wchar_t* g_SampledText = nullptr;

// The work buffers of the re-sampling passes, allocated once: no allocation during a gesture.
double g_ResampleY[GRAPH_SAMPLE_CAPACITY];
double g_ResampleX[GRAPH_SAMPLE_CAPACITY];

struct SampleSink {
  double* y;
  double* x;
  int count;
};

bool IsGood(double x, double* value = nullptr) {
  ClearCalcError();
  double v = EvaluateAtX(x, g_SampledText);
  if (value) *value = v;
  return GetCalcError() == 0;
}

// Appends (p, value at p) when there is room and p evaluates good.
bool Store(SampleSink& sink, double p) {
  if (sink.count >= GRAPH_SAMPLE_CAPACITY) return false;
  double value;
  if (!IsGood(p, &value)) return false;
  sink.x[sink.count] = p;
  sink.y[sink.count] = value;
  ++sink.count;
  return true;
}

// Narrows [good, bad] onto the edge between them. Far from 0 the spacing of doubles can exceed
// the tolerance; the search then stops when the midpoint no longer moves.
void BisectEdge(double& good, double& bad) {
  while (std::fabs(bad - good) > GRAPH_EDGE_TOLERANCE) {
    double middle = (good + bad) * 0.5;
    if (middle == good || middle == bad) break;
    if (IsGood(middle))
      good = middle;
    else
      bad = middle;
  }
}

void BeginCurve(const GRAPH_CURVE_STRUCT& curve) {
  g_SampledText = curve.expression;
  ClearCalcError();
  g_BoundExpression = nullptr;
}

// Crosses the gap that starts at the bad point x: stores its exit edge (found against the point
// one step before, which may itself be bad at a strip's start), skips the gap on the grid that
// starts at its bad edge, and stores the re-entry edge, where the grid restarts (x is left one
// step past it). Returns false, with x past end, when the gap reaches past end.
bool CrossGap(SampleSink& sink, double& x, double end) {
  double good = x - GRAPH_STEP, bad = x;
  BisectEdge(good, bad);
  Store(sink, good);
  x = bad;
  bool found;
  do {
    found = IsGood(x);
    x += GRAPH_STEP;
  } while (!found && x <= end);
  if (x > end) return false;
  good = x - GRAPH_STEP;
  bad = good - GRAPH_STEP;
  BisectEdge(good, bad);
  Store(sink, good);
  x = good + GRAPH_STEP;
  return true;
}

// A strip from `start` while x <= end and x < stopAt. Returns the last position reached.
double SampleStrip(SampleSink& sink, double start, double end, double stopAt) {
  double x = start;
  while (x <= end && x < stopAt) {
    if (IsGood(x)) {
      if (sink.count >= GRAPH_SAMPLE_CAPACITY) break;
      Store(sink, x);
      x += GRAPH_STEP;
      continue;
    }
    if (!CrossGap(sink, x, end)) break;
  }
  return x;
}

// Refines the seam between a strip and what follows it, storing the edge point found.
void RefineSeam(SampleSink& sink, double lastPosition) {
  if (sink.count == 0) return;
  double good = sink.x[sink.count - 1], bad = lastPosition;
  BisectEdge(good, bad);
  if (good != sink.x[sink.count - 1]) Store(sink, good);
}

// Appends samples to the sink while room is left; the rightmost ones are dropped.
void AppendSamples(SampleSink& sink, const double* y, const double* x, int count) {
  int room = std::min(count, GRAPH_SAMPLE_CAPACITY - sink.count);
  if (room <= 0) return;
  std::memcpy(sink.y + sink.count, y, room * sizeof(double));
  std::memcpy(sink.x + sink.count, x, room * sizeof(double));
  sink.count += room;
}

SampleSink WorkSink() {
  std::memset(g_ResampleY, 0, sizeof g_ResampleY);
  std::memset(g_ResampleX, 0, sizeof g_ResampleX);
  return SampleSink{g_ResampleY, g_ResampleX, 0};
}

void CopyBack(GRAPH_CURVE_STRUCT& curve, const SampleSink& sink) {
  std::memcpy(curve.y, sink.y, sink.count * sizeof(double));
  std::memcpy(curve.x, sink.x, sink.count * sizeof(double));
  curve.count = sink.count;
}

// Steps p along the grid until it evaluates good, while p <= limit; false when none does.
bool FindGoodGridPoint(double& p, double limit) {
  for (; p <= limit; p += GRAPH_STEP) {
    if (IsGood(p)) return true;
  }
  return false;
}

// The strip new on the left, from newMin towards oldMin, into the sink. Returns false when no
// good point lies there (no strip).
bool SampleLeftStrip(SampleSink& sink, const GRAPH_CURVE_STRUCT& curve, double newMin, double oldMin, bool zooming) {
  double p = newMin;
  if (!FindGoodGridPoint(p, oldMin)) return false;
  const bool hasSamples = curve.count > 0;
  const double first = hasSamples ? curve.x[0] : 0;
  double end = oldMin;
  if (hasSamples && std::fabs(first - oldMin) < 2 * GRAPH_STEP) end = first;
  double stopAt = hasSamples ? first : std::numeric_limits<double>::infinity();
  double last = SampleStrip(sink, p - GRAPH_STEP, end, stopAt);
  if (sink.count > 0) {
    if (zooming) {
      RefineSeam(sink, hasSamples ? std::min(last, first) : last);
    } else if (!hasSamples || last < first) {
      RefineSeam(sink, last);
    }
  }
  return true;
}

// The first grid position of a strip that starts at `start` and lies right of the sink's last
// sample: samples kept beyond the view are not sampled a second time.
double PastLastSample(const SampleSink& sink, double start) {
  if (sink.count == 0) return start;
  double last = sink.x[sink.count - 1];
  if (start > last) return start;
  return start + (std::floor((last - start) / GRAPH_STEP) + 1) * GRAPH_STEP;
}

}  // namespace

void SampleCurve(GRAPH_CURVE_STRUCT& curve) {
  g_SampledText = curve.expression;
  SampleSink sink{curve.y, curve.x, 0};
  curve.error = 0;
  double x = g_GraphXMin;
  while (x <= g_GraphXMax && sink.count < GRAPH_SAMPLE_CAPACITY) {
    if (IsGood(x)) {
      Store(sink, x);
      x += GRAPH_STEP;
      continue;
    }
    if (sink.count == 0) {  // before the first good point nothing is located
      if (curve.error == 0) curve.error = GetCalcError();
      x += GRAPH_STEP;
      continue;
    }
    if (!CrossGap(sink, x, g_GraphXMax)) break;
  }
  g_GraphXMax = x - GRAPH_STEP;
  curve.count = sink.count;
  if (curve.count > 0) curve.error = 0;
}

void ResampleCurvesAfterPan(int dx, double oldMin, double oldMax) {
  if (dx == 0) return;
  double lastGrid = g_GraphXMax;
  bool any = false;
  for (auto& owned : g_GraphCurves) {
    GRAPH_CURVE_STRUCT& curve = *owned;
    BeginCurve(curve);
    SampleSink sink = WorkSink();
    if (dx < 0) {
      int first = 0;
      while (first < curve.count && curve.x[first] < g_GraphXMin) ++first;
      AppendSamples(sink, curve.y + first, curve.x + first, curve.count - first);
      double start = PastLastSample(sink, oldMax + GRAPH_STEP);
      double last = SampleStrip(sink, start, g_GraphXMax, std::numeric_limits<double>::infinity());
      lastGrid = any ? std::max(lastGrid, last - GRAPH_STEP) : last - GRAPH_STEP;
      any = true;
      CopyBack(curve, sink);
    } else {
      if (!SampleLeftStrip(sink, curve, g_GraphXMin, oldMin, false) || sink.count == 0) continue;
      AppendSamples(sink, curve.y, curve.x, curve.count);
      CopyBack(curve, sink);
    }
  }
  if (any) g_GraphXMax = lastGrid;
}

void TrimCurvesToRange() {
  for (auto& owned : g_GraphCurves) {
    GRAPH_CURVE_STRUCT& curve = *owned;
    if (curve.count <= 0) continue;
    int first = 0;
    while (first < curve.count && curve.x[first] < g_GraphXMin) ++first;
    int end = curve.count;
    while (end > first && curve.x[end - 1] >= g_GraphXMax) --end;
    int kept = end - first;
    if (kept > 0 && first > 0) {
      std::memmove(curve.y, curve.y + first, kept * sizeof(double));
      std::memmove(curve.x, curve.x + first, kept * sizeof(double));
    }
    curve.count = kept;
  }
}

void ExtendCurvesToRange(double oldMin, double oldMax) {
  for (auto& owned : g_GraphCurves) {
    GRAPH_CURVE_STRUCT& curve = *owned;
    BeginCurve(curve);
    SampleSink sink = WorkSink();
    SampleLeftStrip(sink, curve, g_GraphXMin, oldMin, true);
    AppendSamples(sink, curve.y, curve.x, curve.count);
    if (sink.count < GRAPH_SAMPLE_CAPACITY) {
      double p = oldMax;
      if (FindGoodGridPoint(p, g_GraphXMax)) {
        double start = PastLastSample(sink, p - 2 * GRAPH_STEP);
        SampleStrip(sink, start, g_GraphXMax, std::numeric_limits<double>::infinity());
      }
    }
    CopyBack(curve, sink);
  }
}
