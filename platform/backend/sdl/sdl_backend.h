// The desktop backend: the phone screen in a real SDL window at an integer zoom that fits the
// desktop, phone keys from the PC keyboard, the mouse as the stylus (it moves only while the button
// is down), F12 to rotate the screen, sounds through SDL audio and message boxes as SDL dialogs.
//
// PC keyboard to phone keys: digits (also the number pad), F1/F2 the soft keys, * and # (also F8
// and F9) star and pound, Esc and Backspace Back, Enter the action key, arrows, letters, and
// + - / . = as the characters' own codes; Caps Lock is key 20.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/user/user.h"

namespace sdl {

struct Options {
  int width = 240;   // one of the phone's six shapes
  int height = 320;
  int zoom = 0;      // 0 = TALLIX_ZOOM (1..8) when set, else the largest that fits the desktop
  bool statusStrip = true;
  const char* title = "Tallix";
  // For the start-up benchmark: once everything the start painted is on the display, print
  // "tallix: first frame shown" on standard output and quit the message loop.
  bool exitAfterFirstFrame = false;
};

// The screen shape named by the environment variable TALLIX_SCREEN ("240x320", "320x240",
// "240x240", "480x640", "640x480" or "480x480"); 240x320 when unset. FALSE (and 240x320) when
// the value names no phone shape.
bool ScreenShapeFromEnvironment(int* width, int* height);

// Opens the window and installs the backend. FALSE when SDL cannot open a window.
bool Start(const Options& options);
// Closes the window and removes the backend.
void Stop();

// Draws the screen into the window now.
void Present();
// Draws the screen and reads the window's pixels back (0x00RRGGBB each, row by row), the way a
// test checks that the real path shows the screen. FALSE when reading back fails.
bool CaptureWindow(std::vector<std::uint32_t>* pixels, int* width, int* height);
int Zoom();

}  // namespace sdl
