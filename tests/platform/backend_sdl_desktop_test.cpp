// The real desktop window on a desktop too short for the doubled portrait screen (run as the
// platform_sdl_small_desktop test on an 800x600 virtual X display; elsewhere skipped): where the
// window opens, how large, and what standard error is told.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "platform/backend/sdl/sdl_backend.h"
#include "platform/user/user.h"

namespace {

constexpr int kDesktopWidth = 800, kDesktopHeight = 600;

SDL_Window* TheWindow() {
  for (Uint32 id = 1; id < 64; ++id)
    if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
  return nullptr;
}

TEST(SdlOnASmallDesktop, TheWindowStaysOnTheDesktopOrSaysWhyNot) {
  if (!std::getenv("TALLIX_SDL_SMALL_DESKTOP")) GTEST_SKIP() << "runs as the platform_sdl_small_desktop test under Xvfb";
  struct Case {
    const char* shows;
    int width, height, zoom;          // asked for
    int shownWidth, shownHeight;      // the window
    bool onTheDesktop;                // wholly inside it
    const char* said;                 // part of what standard error is told; "" for nothing
  };
  const Case cases[] = {
      {"480x640 is taller than the desktop: its 240-wide twin, at zoom 1", 480, 640, 0, 240, 320, true,
       "a 480x640 screen does not fit on this 800x600 desktop; showing 240x320"},
      {"640x480 fits at zoom 1", 640, 480, 0, 640, 480, true, ""},
      {"240x320 takes the largest zoom that fits", 240, 320, 0, 240, 320, true, ""},
      {"the default shape: the small portrait screen", 0, 0, 0, 240, 320, true, ""},
      {"an asked zoom too large is kept, said, and starts at the desktop's corner", 480, 480, 2, 960, 960, false,
       "TALLIX_ZOOM=2 makes the 480x480 screen a 960x960 window"},
  };
  for (const Case& c : cases) {
    ResetWindowManager();
    sdl::Options options;
    options.width = c.width;
    options.height = c.height;
    options.zoom = c.zoom;
    testing::internal::CaptureStderr();
    const bool started = sdl::Start(options);
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(started) << c.shows;
    sdl::Present();
    SDL_PumpEvents();
    SDL_Window* window = TheWindow();
    ASSERT_NE(window, nullptr) << c.shows;
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &w, &h);
    sdl::Stop();
    ResetWindowManager();

    EXPECT_EQ(w, c.shownWidth) << c.shows;
    EXPECT_EQ(h, c.shownHeight) << c.shows;
    // Never above or left of the desktop: the title bar can always be reached.
    EXPECT_GE(x, 0) << c.shows;
    EXPECT_GE(y, 0) << c.shows;
    if (c.onTheDesktop) {
      EXPECT_LE(x + w, kDesktopWidth) << c.shows;
      EXPECT_LE(y + h, kDesktopHeight) << c.shows;
    }
    // Only the program's own lines count: a library may have its say on standard error too.
    if (*c.said)
      EXPECT_NE(said.find(c.said), std::string::npos) << c.shows << ": standard error said \"" << said << "\"";
    else
      EXPECT_EQ(said.find("tallix:"), std::string::npos) << c.shows << ": standard error said \"" << said << "\"";
  }
}

// The real window of the landscape VGA screen, centred, turned to portrait: the taller window
// moves up onto the desktop, its top never above the desktop's.
TEST(SdlOnASmallDesktop, ATurnedWindowMovesBackOntoTheDesktop) {
  if (!std::getenv("TALLIX_SDL_SMALL_DESKTOP")) GTEST_SKIP() << "runs as the platform_sdl_small_desktop test under Xvfb";
  ResetWindowManager();
  sdl::Options options;
  options.width = 640;
  options.height = 480;
  ASSERT_TRUE(sdl::Start(options));
  sdl::Present();
  SDL_PumpEvents();
  SDL_Window* window = TheWindow();
  ASSERT_NE(window, nullptr);
  int x = 0, y = 0;
  SDL_GetWindowPosition(window, &x, &y);
  ASSERT_GT(y, 0) << "the landscape window opens centred, below the desktop's top";
  ASSERT_TRUE(SetScreenSize(480, 640));
  sdl::Present();
  SDL_PumpEvents();
  int w = 0, h = 0;
  SDL_GetWindowPosition(window, &x, &y);
  SDL_GetWindowSize(window, &w, &h);
  sdl::Stop();
  ResetWindowManager();
  EXPECT_EQ(w, 480);
  EXPECT_EQ(h, 640);
  EXPECT_EQ(y, 0) << "taller than the desktop: at its top";
  EXPECT_GE(x, 0);
  EXPECT_LE(x + w, kDesktopWidth);
}

}  // namespace
