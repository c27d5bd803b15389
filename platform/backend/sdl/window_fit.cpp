/*
 * Decides the screen shape and whole zoom the window takes, at start (StartFit) and when the
 * screen turns (TurnFit), both measured against the desktop's room through LargestZoom. A shape
 * with no room even at zoom 1 falls back through SmallerStandIn to its 240-wide twin, or else is
 * kept and marked too large. The FitNote of the result picks the line FitMessage writes.
 * KeptOnDesktop and ZoomForWindow serve the backend's moving and resizing of the window.
 */
#include "platform/backend/sdl/window_fit.h"

#include <algorithm>
#include <string>

namespace sdl {

// Whole zooms only, limited by the tighter side: a 1000x700 room and a 240x320 screen give min(4,
// 2) = 2; any empty size gives 0.
int LargestZoom(Size area, Size screen) {
  if (screen.width <= 0 || screen.height <= 0 || area.width <= 0 || area.height <= 0) return 0;
  return std::min(area.width / screen.width, area.height / screen.height);
}

namespace {

bool Known(Size s) { return s.width > 0 && s.height > 0; }

std::string Text(Size s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

// The 240-wide shape a VGA shape doubles; an empty size for a shape that is not a VGA one.
Size TwinOf(Size vga) {
  // Each twin is compared doubled, so 640x480 matches 320x240, while 240x320 matches none and gets
  // the empty size.
  for (const Size twin : {kPortraitScreen, Size{320, 240}, Size{240, 240}})
    if (vga == Size{twin.width * 2, twin.height * 2}) return twin;
  return Size{};
}

// A shape that does not fit the room even at zoom 1: its twin where that fits, else itself, too
// large.
WindowFit SmallerStandIn(Size shape, Size room) {
  const Size twin = TwinOf(shape);
  if (Known(twin) && LargestZoom(room, twin) >= 1) return {twin, 1, FitNote::kTwinShown};
  return {shape, 1, FitNote::kTooLarge};
}

}  // namespace

WindowFit StartFit(Size named, int requestedZoom, Size room) {
  const int asked = requestedZoom > 0 ? requestedZoom : 1;
  if (!Known(named)) {
    // With no shape named, the doubled portrait screen is taken when it fits at the asked zoom,
    // else the plain one, which is marked too large only if it still does not fit.
    const bool doubledFits = LargestZoom(room, kDoubledPortraitScreen) >= asked;
    const Size screen = doubledFits ? kDoubledPortraitScreen : kPortraitScreen;
    const bool fits = !Known(room) || LargestZoom(room, screen) >= asked;
    return {screen, asked, fits ? FitNote::kAsAsked : FitNote::kTooLarge};
  }
  // An unknown room never makes a shape too large.
  if (!Known(room)) return {named, asked, FitNote::kAsAsked};
  const int largest = LargestZoom(room, named);
  if (requestedZoom > 0)
    return {named, requestedZoom, largest >= requestedZoom ? FitNote::kAsAsked : FitNote::kTooLarge};
  if (largest >= 1) return {named, largest, FitNote::kAsAsked};
  return SmallerStandIn(named, room);
}

std::string FitMessage(const WindowFit& fit, Size named, int requestedZoom, Size desktop) {
  const std::string on = " on this " + Text(desktop) + " desktop";
  switch (fit.note) {
    case FitNote::kAsAsked:
      return "";
    case FitNote::kTwinShown:
      return "tallix: a " + Text(named) + " screen does not fit" + on + "; showing " + Text(fit.screen) +
             ", the same screen at half the size";
    case FitNote::kTooLarge:
      break;
  }
  const Size window{fit.screen.width * fit.zoom, fit.screen.height * fit.zoom};
  const std::string why = requestedZoom > 0 ? "TALLIX_ZOOM=" + std::to_string(requestedZoom) + " makes the " +
                                                  Text(fit.screen) + " screen a " + Text(window) + " window"
                                            : "the " + Text(fit.screen) + " screen needs a " + Text(window) + " window";
  return "tallix: " + why + ", larger than the room" + on + "; part of it lies off the desktop";
}

WindowFit TurnFit(Size screen, int zoom, bool zoomRequested, Size room) {
  if (!Known(room)) return {screen, zoom, FitNote::kAsAsked};
  const int largest = LargestZoom(room, screen);
  if (zoomRequested) return {screen, zoom, largest >= zoom ? FitNote::kAsAsked : FitNote::kTooLarge};
  // A turn never raises the zoom: zoom 3 with room for only 2 gives 2.
  if (largest >= 1) return {screen, std::min(zoom, largest), FitNote::kAsAsked};
  return SmallerStandIn(screen, room);
}

Area KeptOnDesktop(Area window, Area usable) {
  if (!Known(usable.size)) return window;
  const auto kept = [](int start, int length, int areaStart, int areaLength) {
    // The far edge is pulled inside the area first, then the near edge wins, so a window longer
    // than the area starts at the area's start.
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
  };
  window.x = kept(window.x, window.size.width, usable.x, usable.size.width);
  window.y = kept(window.y, window.size.height, usable.y, usable.size.height);
  return window;
}

// Never below 1, even when the window is smaller than the screen.
int ZoomForWindow(Size window, Size screen) { return std::max(1, LargestZoom(window, screen)); }

}  // namespace sdl
