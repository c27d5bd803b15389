// The desktop window's size rules: which phone screen shape a start shows and at which whole zoom,
// and the zoom a resize or a turn of the screen takes. Pure arithmetic over sizes, so the rules
// are the same whatever the desktop and can be checked without one.
#pragma once

namespace sdl {

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

// The phone screen shapes the window can show.
constexpr Size kPortraitScreen{240, 320};
constexpr Size kDoubledPortraitScreen{480, 640};

// The largest whole zoom at which `screen` fits inside `area`; 0 when not even zoom 1 fits.
int LargestZoom(Size area, Size screen);

struct WindowFit {
  Size screen;
  int zoom = 1;
  bool operator==(const WindowFit&) const = default;
};

// What a start shows. `named` is the shape the user asked for (an empty size when none was);
// `requestedZoom` the zoom asked for (0 when none was); `room` the desktop's room for the picture.
// Without a named shape the doubled portrait screen is drawn natively when it fits at the zoom in
// force (the asked one, else 1), else the small portrait screen; a named shape without an asked
// zoom takes the largest zoom that fits. Never below zoom 1.
WindowFit StartFit(Size named, int requestedZoom, Size room);

// The zoom after the screen turned to `screen`: the current one when it was asked for or the
// turned window still fits the room at it, else the largest that fits (at least 1).
int ZoomAfterTurn(Size screen, int zoom, bool zoomRequested, Size room);

// The zoom for a window the user resized to `window`: the largest whole zoom that fits it, at
// least 1, so the window keeps the screen's shape without bands around the picture.
int ZoomForWindow(Size window, Size screen);

}  // namespace sdl
