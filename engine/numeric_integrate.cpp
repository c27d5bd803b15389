// Integration of the bound expression by equal steps, sampled at the left end of each step.
#include <cmath>
#include <utility>

#include "engine/engine.h"

namespace {

constexpr double kStepFraction = 0.00048828125;  // one 2048th of the width
constexpr int kIntegrationError = -9;
// Rounding lets repeated addition take up to about half as many steps again as planned; more than
// this means the step no longer moves the abscissa reliably.
constexpr int kMaxSamples = 4 * 2048;

class WaitCursor {
 public:
  WaitCursor() {
    if (g_WaitCursorHook != nullptr) g_WaitCursorHook(true);
  }
  ~WaitCursor() {
    if (g_WaitCursorHook != nullptr) g_WaitCursorHook(false);
  }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

double Fail() {
  g_ErrorCode = kIntegrationError;
  return 0.0;
}

}  // namespace

double IntegrateRect(double a, double b) {
  SetAngleMode(ANGLE_RAD);
  if (g_ErrorCode != 0) return 0.0;
  // A bound that is not a finite number has no width, not even when both are the same infinity.
  if (!std::isfinite(a) || !std::isfinite(b)) return Fail();
  if (a == b) return 0.0;
  double sign = 1.0;
  if (a > b) {
    std::swap(a, b);
    sign = -1.0;
  }
  const double width = b - a;
  if (!std::isfinite(width)) return Fail();
  const double h = width * kStepFraction;
  // A step below the spacing of doubles at either end would never carry x to b.
  if (!(a + h > a) || !(b - h < b)) return Fail();

  WaitCursor busy;
  g_ErrorCode = 0;
  double x = a;
  double sum = 0.0;
  int n = 0;
  while (x < b) {
    if (g_ErrorCode != 0) break;
    if (n == kMaxSamples) return Fail();
    sum += EvaluateBoundAt(x);
    x += h;
    ++n;
  }
  if (g_ErrorCode != 0) return 0.0;
  return width * sum * sign / n;
}
