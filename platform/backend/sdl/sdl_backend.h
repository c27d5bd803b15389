// The desktop backend: the phone screen in a real SDL window at a whole zoom, drawn into the
// window's own surface (no 3D renderer, so no OpenGL in the process) and sent to the display only
// where it changed; phone keys from the PC keyboard, the mouse as the stylus (it moves only while the button
// is down), F12 to rotate the screen, sounds through SDL audio and message boxes drawn on the phone screen.
// The window's close button, SIGTERM and SIGINT end the program from whatever it shows
// (RequestEnd): SDL's own signal handlers, installed when SDL starts, only note the signal and
// wake the wait, which then reads it as a quit event.
//
// PC keyboard to phone keys: platform/backend/sdl/key_map.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/user/user.h"

namespace sdl {

struct Options {
  // One of the phone's six shapes; 0 x 0 = the doubled portrait screen (480x640) drawn at zoom 1
  // where the desktop has room for it, else 240x320. A VGA shape with no room even at zoom 1
  // gives way to its 240-wide twin (sdl::StartFit), with a line on standard error.
  int width = 0;
  int height = 0;
  // The zoom asked for (kept even when the window is then larger than the desktop, which standard
  // error is told); 0 = the largest that fits the desktop (1 for the default shape).
  int zoom = 0;
  bool statusStrip = true;
  const char* title = "Tallix";
  // For the start-up benchmark: once everything the start painted is on the display, print
  // "tallix: first frame shown" on standard output and quit the message loop.
  bool exitAfterFirstFrame = false;
};

// The screen shape and zoom the environment asks for: TALLIX_SCREEN ("240x320", "320x240",
// "240x240", "480x640", "640x480" or "480x480") and TALLIX_ZOOM (1 to 8). An unset variable, or
// one whose value is refused, leaves 0 (the default); each refused value gives one line to show
// the user, in the returned list.
std::vector<std::string> OptionsFromEnvironment(Options* options);

// Opens the window (shown with its first picture) and installs the backend. FALSE when SDL
// cannot open a window. A resized window keeps the screen's shape at the largest whole zoom that
// fits; a turned screen keeps the zoom when the turned window fits the desktop.
bool Start(const Options& options);
// Closes the window and removes the backend.
void Stop();

// Sends what changed on the screen to the window now.
void Present();
// Sends the screen and reads the window's surface back (0x00RRGGBB each, row by row), the way a
// test checks that the real path shows the screen. FALSE when reading back fails.
bool CaptureWindow(std::vector<std::uint32_t>* pixels, int* width, int* height);
// The zoom the window is sized for.
int Zoom();

}  // namespace sdl
