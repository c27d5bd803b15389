// The phone screen as the window shows it: pixels copied at a whole zoom, or at half the size,
// into the window's own surface in whatever pixel format it has, and the rows that changed since
// the last showing, so that only those are sent to the display.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/core/types.h"
#include "platform/gdi/surface.h"

namespace sdl {

// Copies `part` of the screen (screen pixels; clipped to the screen) into `target`, each screen
// pixel a zoom x zoom square, the screen's top-left corner at `origin` (target pixels). What falls
// outside the target is left out. FALSE when the target's pixel format cannot be written.
bool CopyZoomed(const gdi::Surface& screen, RECT part, SDL_Surface* target, POINT origin, int zoom);
// The same at half the size: each 2 x 2 block of screen pixels (the part widened to whole blocks)
// becomes one target pixel, their average, the screen's top-left corner at `origin`.
bool CopyHalved(const gdi::Surface& screen, RECT part, SDL_Surface* target, POINT origin);
// The target pixels that `part` of the screen covers at `zoom`, or at half the size.
SDL_Rect ShownRect(RECT part, POINT origin, int zoom, bool halved);

// The screen as last shown, to find what changed since. It keeps a 64-bit digest of each row
// rather than a copy of the screen: a start then touches no second screen's worth of memory.
class ShownScreen {
 public:
  // The bands of rows of `screen` that differ from what was last taken (rows near each other
  // joined into one band), in screen pixels; `screen` is then taken as shown. The whole screen
  // when its size changed or after Forget.
  std::vector<RECT> TakeChanges(const gdi::Surface& screen);
  // Nothing is known to be shown (the window's surface was made anew).
  void Forget();

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint64_t> rowDigests_;
};

}  // namespace sdl
