// The desktop window's size rules: which phone screen shape a start shows and at which whole zoom,
// what a turn of the screen shows, and the zoom a resize takes. Pure arithmetic over sizes, so the rules
// are the same whatever the desktop and can be checked without one.
#pragma once

#include <string>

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

// How a start's window compares with what was asked and with the desktop.
enum class FitNote {
  kAsAsked,    // the shape (and zoom) asked for, and the window fits the desktop (or its size is not known)
  kTwinShown,  // a VGA shape that does not fit even at zoom 1: its 240-wide twin in its place
  kTooLarge,   // the window is larger than the desktop: the asked zoom, or a shape nothing smaller can stand for
};

struct WindowFit {
  Size screen;
  int zoom = 1;
  FitNote note = FitNote::kAsAsked;
  bool operator==(const WindowFit&) const = default;
};

// What a start shows. `named` is the shape the user asked for (an empty size when none was);
// `requestedZoom` the zoom asked for (0 when none was); `room` the desktop's room for the picture
// (an empty size when it is not known: then everything is taken as asked).
// Without a named shape the doubled portrait screen is drawn natively when it fits at the zoom in
// force (the asked one, else 1), else the small portrait screen. A named shape without an asked
// zoom takes the largest zoom that fits; a VGA shape that does not fit even at zoom 1 gives way to
// its 240-wide twin (the same screen at half the size), as the default shape does. An asked zoom
// is kept. Never below zoom 1.
WindowFit StartFit(Size named, int requestedZoom, Size room);

// The line a start says on standard error about its fit (without a line end), or "" when the
// window is as asked and fits. `desktop` is the desktop's size as the user knows it.
std::string FitMessage(const WindowFit& fit, Size named, int requestedZoom, Size desktop);

// What the window shows after the screen turned to `screen`, by the start's rule: the zoom in
// force when it was asked for or the turned window still fits the room at it, else the largest
// that fits; a VGA screen that does not fit even at zoom 1 gives way to its 240-wide twin
// (kTwinShown with the twin's size: the window shows the turned screen at half the size, the
// program keeps its screen). An asked zoom that no longer fits, or a shape with nothing smaller
// to stand for it, is kTooLarge. `room` empty (not known): the zoom in force.
WindowFit TurnFit(Size screen, int zoom, bool zoomRequested, Size room);

// A place on the desktop: a window's outer edges, or the desktop's usable part.
struct Area {
  int x = 0;
  int y = 0;
  Size size;
  bool operator==(const Area&) const = default;
};

// Where a window whose outer edges are `window` goes to stay on `usable` after it grew: left and
// up just enough for its right and bottom edges to come in, never past the usable part's left and
// top, so the title bar stays within reach when the window is larger than the desktop.
Area KeptOnDesktop(Area window, Area usable);

// The zoom for a window the user resized to `window`: the largest whole zoom that fits it, at
// least 1, so the window keeps the screen's shape without bands around the picture.
int ZoomForWindow(Size window, Size screen);

}  // namespace sdl
