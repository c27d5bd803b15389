// Pseudo-random numbers, seeded from the millisecond tick count at every draw.
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "engine/engine.h"

namespace {

// The steady clock's milliseconds since its epoch, cut to 32 bits, unless g_TickCountHook is set,
// in which case the hook's count is used.
std::uint32_t TickCount() {
  if (g_TickCountHook != nullptr) return g_TickCountHook();
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

}  // namespace

double RandomInRange(double a, double b) {
  const double lo = a < b ? a : b;
  const double hi = a < b ? b : a;
  std::srand(TickCount());
  const int k = std::rand();
  // |sin k| lies in [0, 1], so the result stays within [lo, hi] whichever order a and b come in.
  // For example, a = 5, b = 1 and k = 0 give 1.
  return lo + (hi - lo) * std::fabs(std::sin(static_cast<double>(k)));
}
