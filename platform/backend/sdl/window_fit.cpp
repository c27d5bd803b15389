#include "platform/backend/sdl/window_fit.h"

#include <algorithm>

namespace sdl {

int LargestZoom(Size area, Size screen) {
  if (screen.width <= 0 || screen.height <= 0 || area.width <= 0 || area.height <= 0) return 0;
  return std::min(area.width / screen.width, area.height / screen.height);
}

WindowFit StartFit(Size named, int requestedZoom, Size room) {
  if (named.width > 0 && named.height > 0)
    return {named, requestedZoom > 0 ? requestedZoom : std::max(1, LargestZoom(room, named))};
  const int zoom = requestedZoom > 0 ? requestedZoom : 1;
  const bool doubledFits = LargestZoom(room, kDoubledPortraitScreen) >= zoom;
  return {doubledFits ? kDoubledPortraitScreen : kPortraitScreen, zoom};
}

int ZoomAfterTurn(Size screen, int zoom, bool zoomRequested, Size room) {
  if (zoomRequested || LargestZoom(room, screen) >= zoom) return zoom;
  return std::max(1, LargestZoom(room, screen));
}

int ZoomForWindow(Size window, Size screen) { return std::max(1, LargestZoom(window, screen)); }

}  // namespace sdl
