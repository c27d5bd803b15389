// The real desktop window on a desktop too short for the doubled portrait screen (run as the
// platform_sdl_small_desktop test on an 800x600 virtual X display; elsewhere skipped): where the
// window opens, how large, and what standard error is told, at the start and after a turn.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend/sdl/sdl_backend.h"
#include "platform/user/screen_surface.h"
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

POINT g_tapped{-1, -1};

LRESULT TapRecorderProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_LBUTTONDOWN) g_tapped = POINT{static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))};
  return DefWindowProc(hwnd, message, wParam, lParam);
}

// Sends the screen and lets the window's events arrive through the backend, as the loop does.
void Settle() {
  for (int i = 0; i < 5; ++i) {
    sdl::Present();
    SDL_PumpEvents();
    while (PumpMessage(false)) {
    }
  }
}

struct Shown {
  int x = 0, y = 0, w = 0, h = 0;
};

Shown WindowNow(SDL_Window* window) {
  Shown s;
  SDL_GetWindowPosition(window, &s.x, &s.y);
  SDL_GetWindowSize(window, &s.w, &s.h);
  return s;
}

// The landscape VGA screen fits the desktop; turned to portrait it would not even at zoom 1, so the
// turn takes the start's rule: the window shows the screen at half the size (its 240-wide twin's),
// wholly on the desktop, and standard error says so. A click lands on the screen point it shows;
// turned back, the whole screen again.
TEST(SdlOnASmallDesktop, ATurnThatDoesNotFitShowsTheScreenAtItsTwinsSize) {
  if (!std::getenv("TALLIX_SDL_SMALL_DESKTOP")) GTEST_SKIP() << "runs as the platform_sdl_small_desktop test under Xvfb";
  ResetWindowManager();
  sdl::Options options;
  options.width = 640;
  options.height = 480;
  options.statusStrip = false;
  ASSERT_TRUE(sdl::Start(options));
  Settle();
  SDL_Window* window = TheWindow();
  ASSERT_NE(window, nullptr);

  testing::internal::CaptureStderr();
  ASSERT_TRUE(RotateScreen());
  const std::string said = testing::internal::GetCapturedStderr();
  gdi::Surface& screen = ScreenSurface();
  ASSERT_EQ(screen.Width(), 480) << "the program keeps its screen";
  for (int y = 0; y < screen.Height(); ++y)
    for (int x = 0; x < screen.Width(); ++x) screen.Pixels().Put(x, y, RGB(x & 0xFF, y & 0xFF, (x * 7 + y) & 0xFF));
  Settle();
  const Shown turned = WindowNow(window);
  EXPECT_EQ(turned.w, 240);
  EXPECT_EQ(turned.h, 320);
  EXPECT_GE(turned.x, 0);
  EXPECT_GE(turned.y, 0);
  EXPECT_LE(turned.x + turned.w, kDesktopWidth);
  EXPECT_LE(turned.y + turned.h, kDesktopHeight);
  EXPECT_NE(said.find("a 480x640 screen does not fit on this 800x600 desktop; showing 240x320"), std::string::npos)
      << "standard error said \"" << said << "\"";

  std::vector<std::uint32_t> pixels;
  int w = 0, h = 0;
  ASSERT_TRUE(sdl::CaptureWindow(&pixels, &w, &h));
  ASSERT_EQ(w, 240);
  ASSERT_EQ(h, 320);
  int wrong = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      unsigned sum[3] = {0, 0, 0};
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
          const COLORREF p = screen.Pixel(x * 2 + dx, y * 2 + dy);
          sum[0] += GetRValue(p);
          sum[1] += GetGValue(p);
          sum[2] += GetBValue(p);
        }
      const std::uint32_t expected = ((sum[0] + 2) / 4 << 16) | ((sum[1] + 2) / 4 << 8) | (sum[2] + 2) / 4;
      if (pixels[static_cast<size_t>(y * w + x)] != expected && ++wrong <= 3)
        ADD_FAILURE() << "window pixel " << x << "," << y << " is not the average of its four screen pixels";
    }

  WNDCLASS wc{};
  wc.lpfnWndProc = TapRecorderProc;
  wc.lpszClassName = L"SdlTapRecorder";
  RegisterClass(&wc);
  HWND recorder = CreateWindowEx(0, L"SdlTapRecorder", L"", WS_VISIBLE, 0, 0, 480, 640, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(recorder, nullptr);
  Settle();
  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  click.button.button = SDL_BUTTON_LEFT;
  click.button.windowID = SDL_GetWindowID(window);
  click.button.x = 100;
  click.button.y = 150;
  SDL_PushEvent(&click);
  click.type = SDL_MOUSEBUTTONUP;
  SDL_PushEvent(&click);
  g_tapped = POINT{-1, -1};
  for (int i = 0; i < 20 && g_tapped.x < 0; ++i) {
    WaitMessage();
    while (PumpMessage(false)) {
    }
  }
  EXPECT_EQ(g_tapped.x, 200);
  EXPECT_EQ(g_tapped.y, 300);
  DestroyWindow(recorder);

  ASSERT_TRUE(RotateScreen());
  Settle();
  const Shown back = WindowNow(window);
  const int zoomBack = sdl::Zoom();
  sdl::Stop();
  ResetWindowManager();
  UnregisterClass(L"SdlTapRecorder", nullptr);
  EXPECT_EQ(back.w, 640);
  EXPECT_EQ(back.h, 480);
  EXPECT_EQ(zoomBack, 1);
  EXPECT_LE(back.x + back.w, kDesktopWidth);
  EXPECT_LE(back.y + back.h, kDesktopHeight);
}

}  // namespace
