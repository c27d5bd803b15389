// The grapher canvas's picture.
#include "pages/math/graph_painting.h"

#include <cmath>
#include <cwchar>

#include "common/app_environment.h"
#include "engine/engine.h"
#include "platform/core/format.h"
#include "platform/gdi/gdi.h"

namespace {

constexpr double kJoinDistance = GRAPH_JOIN_STEPS * GRAPH_STEP;
// The ruler labels, readout and error texts: a small font, twice as tall on a VGA screen.
constexpr int kTextHeight = 12;
// Error lines under one another near the top, clear of the cross-hair readout's left column.
constexpr int kErrorTop = 4;
constexpr int kErrorLineHeight = 14;
// The cross-hair readout's column ("X=..." over "Y=...").
constexpr int kReadoutLeft = 18;
constexpr int kReadoutWidth = 90;

// Samples kept beyond the view may lie far outside it: clamp before converting to pixels.
int ClampToPixel(double v) {
  if (!(v > -1e7)) return -10000000;
  if (v > 1e7) return 10000000;
  return static_cast<int>(v);
}

void Line(HDC dc, int x1, int y1, int x2, int y2) {
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
}

// A ruler's number, centred in its place; a place too narrow for it (a minus sign takes room) is
// widened on both sides alike, so the number stays whole and centred where it was.
void Label(HDC dc, int value, int left, int top, int right, int bottom) {
  std::wstring text = FormatWide(L"%d", value);
  SIZE size{};
  GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &size);
  const int missing = static_cast<int>(size.cx) - (right - left);
  if (missing > 0) {
    left -= missing / 2;
    right += missing - missing / 2;
  }
  RECT r = {left, top, right, bottom};
  DrawText(dc, text.c_str(), -1, &r, DT_CENTER);
}

void PaintRulers(HDC dc, int s) {
  const int ox = GraphOriginX(), oy = GraphOriginY();
  const int w = g_GraphWidth, h = g_GraphHeight;
  const int sx = g_GraphPendingScale.x, sy = g_GraphPendingScale.y;
  if (sx <= 0 || sy <= 0) return;
  // Each half is counted by itself; its only label stands at its middle tick.
  int n = (w - ox) / sx;
  for (int k = 1; k <= n; ++k) {
    int px = ox + k * sx;
    Line(dc, px, h - 3 * s, px, h);
    if (k == n / 2 + 1) Label(dc, k, px - 5 * s, h - 18 * s, px + 10 * s, h - 5 * s);
  }
  n = ox / sx;
  for (int k = 1; k <= n; ++k) {
    int px = ox - k * sx;
    Line(dc, px, h - 3 * s, px, h);
    if (k == n / 2 + 1) Label(dc, -k, px - 4 * s, h - 18 * s, px + 5 * s, h - 5 * s);
  }
  n = oy / sy;
  for (int k = 1; k <= n; ++k) {
    int py = oy - k * sy;
    Line(dc, 0, py, 3 * s, py);
    if (k == n / 2 + 1) Label(dc, k, 5 * s, py - 7 * s, 14 * s, py + 10 * s);
  }
  n = (h - oy) / sy;
  for (int k = 1; k <= n; ++k) {
    int py = oy + k * sy;
    Line(dc, 0, py, 3 * s, py);
    if (k == n / 2 + 1) Label(dc, -k, 5 * s, py - 7 * s, 14 * s, py + 10 * s);
  }
}

void PaintCrossHair(HDC dc, int s) {
  Line(dc, g_GraphCrossX, 0, g_GraphCrossX, g_GraphHeight);
  Line(dc, 0, g_GraphCrossY, g_GraphWidth, g_GraphCrossY);
  std::wstring xText, yText;
  GraphCrossHairReadout(xText, yText);
  // Right of the left ruler's labels (5s to 14s, a negative one a little wider), which may stand
  // at any height.
  RECT r = {kReadoutLeft * s, 5 * s, (kReadoutLeft + kReadoutWidth) * s, 100 * s};
  DrawText(dc, xText.c_str(), -1, &r, DT_LEFT);
  r = {kReadoutLeft * s, 20 * s, (kReadoutLeft + kReadoutWidth) * s, 115 * s};
  DrawText(dc, yText.c_str(), -1, &r, DT_LEFT);
}

void PaintCurve(HDC dc, const GRAPH_CURVE_STRUCT& curve) {
  if (curve.count <= 0) return;
  HPEN pen = CreatePen(PS_SOLID, 1, curve.color);
  HGDIOBJ previous = SelectObject(dc, pen);
  for (int i = 1; i < curve.count; ++i) {
    if (!GraphSegmentVisible(curve, i, g_GraphScaleY)) continue;
    POINT a = GraphSamplePixel(curve.x[i - 1], curve.y[i - 1]);
    POINT b = GraphSamplePixel(curve.x[i], curve.y[i]);
    Line(dc, a.x, a.y, b.x, b.y);
  }
  SelectObject(dc, previous);
  DeleteObject(pen);
}

// A curve that has no point in view says why, in its own colour: the engine's error text (a
// formula that does not compile, or one defined nowhere in the range).
void PaintCurveErrors(HDC dc, int s) {
  int line = 0;
  for (const auto& curve : g_GraphCurves) {
    if (curve->count > 0 || curve->error >= 0 || curve->error < -ERROR_MESSAGE_COUNT) continue;
    SetTextColor(dc, curve->color);
    const int top = (kErrorTop + line * kErrorLineHeight) * s;
    RECT r = {0, top, g_GraphWidth, top + kErrorLineHeight * s};
    DrawText(dc, g_ErrorMessages[curve->error + ERROR_MESSAGE_COUNT], -1, &r, DT_CENTER | DT_TOP);
    ++line;
  }
  SetTextColor(dc, GRAPH_TEXT_COLOR);
}

void PaintModeBox(HDC dc) {
  if (g_GraphBoxSize.width <= 0 || g_GraphBoxSize.height <= 0) return;
  const int left = g_GraphWidth - g_GraphBoxSize.width;
  HGDIOBJ previousBrush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
  Rectangle(dc, left, 0, g_GraphWidth, g_GraphBoxSize.height);
  SelectObject(dc, previousBrush);
  static const wchar_t* const kLetters[GRAPH_MODE_COUNT] = {L"P", L"Z", L"Q", L""};
  if (g_GraphMode < 0 || g_GraphMode >= GRAPH_MODE_COUNT || !*kLetters[g_GraphMode]) return;
  RECT r = {left, 0, g_GraphWidth, g_GraphBoxSize.height};
  DrawText(dc, kLetters[g_GraphMode], -1, &r, DT_CENTER | DT_TOP);
}

}  // namespace

bool GraphSegmentVisible(const GRAPH_CURVE_STRUCT& curve, int i, int scaleY) {
  if (i < 1 || i >= curve.count) return false;
  const double* x = curve.x;
  const double* y = curve.y;
  if (!(std::fabs(x[i] - x[i - 1]) <= kJoinDistance)) return false;
  // The bound grows with the screen scale, so that a VGA screen leaves out the same segments.
  const double maxPixelY = GRAPH_MAX_PIXEL_Y * g_ScreenScale;
  if (!(std::fabs(y[i - 1] * scaleY) <= maxPixelY) || !(std::fabs(y[i] * scaleY) <= maxPixelY)) return false;
  if (i < 2) return true;
  double previous = std::fabs(x[i - 1] - x[i - 2]) > kJoinDistance ? 1.0 : y[i - 1] - y[i - 2];
  bool turns = (previous < 0 && y[i - 1] < y[i]) || (previous > 0 && y[i - 1] > y[i]);
  if (turns && (std::fabs(y[i] - y[i - 1]) > GRAPH_JUMP_RATIO * std::fabs(previous) || y[i - 1] * y[i] < 0))
    return false;
  return true;
}

void GraphCrossHairReadout(std::wstring& xText, std::wstring& yText) {
  double x = static_cast<double>(g_GraphCrossX - GraphOriginX()) / g_GraphScaleX;
  double y = static_cast<double>(GraphOriginY() - g_GraphCrossY) / g_GraphScaleY;
  xText = FormatWide(L"X=%.2lf", x);
  yText = FormatWide(L"Y=%.2lf", y);
}

POINT GraphSamplePixel(double x, double y) {
  POINT p;
  p.x = ClampToPixel((x - g_GraphXMin) * g_GraphScaleX + 0.5);
  p.y = GraphOriginY() - ClampToPixel(std::trunc(y * g_GraphScaleY));
  return p;
}

void PaintGraph(HDC dc) {
  const int s = g_ScreenScale;
  const int w = g_GraphWidth, h = g_GraphHeight;
  RECT all = {0, 0, w, h};
  HBRUSH black = CreateSolidBrush(0x000000);
  FillRect(dc, &all, black);
  DeleteObject(black);
  HGDIOBJ previousPen = SelectObject(dc, g_GraphPen);
  LOGFONT lf{};
  lf.lfHeight = -kTextHeight * s;
  wcscpy(lf.lfFaceName, L"Tahoma");
  HFONT font = CreateFontIndirect(&lf);
  HGDIOBJ previousFont = font ? SelectObject(dc, font) : nullptr;
  SetTextColor(dc, GRAPH_TEXT_COLOR);
  SetBkMode(dc, TRANSPARENT);

  const int ox = GraphOriginX(), oy = GraphOriginY();
  Line(dc, 0, oy, w, oy);
  Line(dc, ox, 0, ox, h);
  if (g_GraphMode == GRAPH_MODE_CROSSHAIR) PaintCrossHair(dc, s);

  // The rulers follow the previewed zoom while a zoom-on-release drag is running.
  if (!(g_GraphMode == GRAPH_MODE_ZOOM_ON_RELEASE && g_GraphPendingScale.x != 0))
    g_GraphPendingScale = {g_GraphScaleX, g_GraphScaleY};
  PaintRulers(dc, s);

  for (const auto& curve : g_GraphCurves) PaintCurve(dc, *curve);
  PaintCurveErrors(dc, s);
  PaintModeBox(dc);
  SelectObject(dc, previousPen);
  if (font) {
    SelectObject(dc, previousFont);
    DeleteObject(font);
  }
}
