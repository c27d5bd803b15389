/*
 * Implements surface pixel reads, which answer CLR_INVALID outside the surface, and a
 * whole-surface fill done pixel by pixel.
 */
#include "platform/gdi/surface.h"

#include "platform/gdi/gdi.h"

namespace gdi {

COLORREF Surface::Pixel(int x, int y) const {
  return pixels_.Inside(x, y) ? pixels_.Get(x, y) : CLR_INVALID;
}

void Surface::Fill(COLORREF color) {
  for (int y = 0; y < pixels_.Height(); ++y) {
    for (int x = 0; x < pixels_.Width(); ++x) pixels_.Put(x, y, color);
  }
}

}  // namespace gdi
