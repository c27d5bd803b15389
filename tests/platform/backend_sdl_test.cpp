// One run of a small window through the real SDL window (the platform_sdl test runs it under a
// virtual X display; elsewhere it is skipped): a key travels from an SDL event to the focused
// window, the window repaints, and the window's pixels read back show the screen at its zoom.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "platform/backend/png_writer.h"
#include "platform/backend/sdl/key_map.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/gdi/gdi.h"
#include "platform/user/screen_surface.h"
#include "platform/user/user.h"

namespace {

constexpr COLORREF kFrame = RGB(200, 0, 0);
constexpr COLORREF kBefore = RGB(0, 160, 0);
constexpr COLORREF kAfter = RGB(0, 0, 220);
bool g_typed = false;

LRESULT SmallWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CHAR && wParam == L'7') {
    g_typed = true;
    InvalidateRect(hwnd, nullptr, FALSE);
    return 0;
  }
  if (message == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT r;
    GetClientRect(hwnd, &r);
    const bool child = GetParent(hwnd) != nullptr;
    HBRUSH b = CreateSolidBrush(child ? (g_typed ? kAfter : kBefore) : kFrame);
    FillRect(dc, &r, b);
    DeleteObject(b);
    EndPaint(hwnd, &ps);
    return 0;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

std::uint32_t AsRgb(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

TEST(BackendSdl, SmallWindowShowsThroughTheRealWindow) {
  if (!std::getenv("TALLIX_SDL_TEST")) GTEST_SKIP() << "runs as the platform_sdl test under Xvfb";
  ResetWindowManager();
  sdl::Options options;
  options.width = 240;
  options.height = 320;
  options.zoom = 2;
  ASSERT_TRUE(sdl::Start(options));
  WNDCLASS wc{};
  wc.lpfnWndProc = SmallWindowProc;
  wc.lpszClassName = L"SdlSmallWindow";
  RegisterClass(&wc);
  HWND frame = CreateWindowEx(0, L"SdlSmallWindow", L"frame", WS_VISIBLE, 0, 26, 240, 294, nullptr, nullptr, nullptr, nullptr);
  HWND child = CreateWindowEx(0, L"SdlSmallWindow", L"child", WS_CHILD | WS_VISIBLE, 20, 20, 40, 40, frame, nullptr,
                              nullptr, nullptr);
  ASSERT_NE(child, nullptr);
  SetFocus(child);
  while (PumpMessage(false)) {
  }

  // A key pressed on the PC keyboard, as SDL reports it.
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_7;
  SDL_PushEvent(&key);
  key.type = SDL_KEYUP;
  SDL_PushEvent(&key);
  for (int i = 0; i < 20 && !g_typed; ++i) PumpMessage(true);
  EXPECT_TRUE(g_typed);
  while (PumpMessage(false)) {
  }

  std::vector<std::uint32_t> pixels;
  int w = 0, h = 0;
  ASSERT_TRUE(sdl::CaptureWindow(&pixels, &w, &h));
  ASSERT_EQ(w, 480);
  ASSERT_EQ(h, 640);
  auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y * 2) * static_cast<size_t>(w) + static_cast<size_t>(x * 2)]; };
  EXPECT_EQ(at(30, 56), AsRgb(kAfter));  // the child, repainted after the key
  EXPECT_EQ(at(5, 30), AsRgb(kFrame));
  EXPECT_NE(at(2, 2), 0u);               // the status strip

  // The window as shown, for a person to look at (in the test's working folder).
  gdi::Surface shown(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
      shown.Pixels().Put(x, y, RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
    }
  EXPECT_TRUE(platform::WriteSurfacePng(shown, "platform_sdl_window.png"));
  sdl::Stop();
  ResetWindowManager();
  UnregisterClass(L"SdlSmallWindow", nullptr);
}

SDL_Window* TheWindow() {
  for (Uint32 id = 1; id < 64; ++id)
    if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
  return nullptr;
}

void PaintPattern() {
  gdi::Surface& screen = ScreenSurface();
  for (int y = 0; y < screen.Height(); ++y)
    for (int x = 0; x < screen.Width(); ++x) screen.Pixels().Put(x, y, RGB(x & 0xFF, y & 0xFF, (x * 7 + y) & 0xFF));
}

void NoOpTimer(HWND, UINT, UINT_PTR, DWORD) {}

// Lets the window's events arrive (through the backend's wait, as in the program's loop) until it
// has kept the size wanted for a while: a resize answers with events for the sizes on its way.
void SettleAt(SDL_Window* window, int width, int height) {
  // The timer keeps each wait short.
  const UINT_PTR timer = ::SetTimer(nullptr, 0, 20, NoOpTimer);
  for (int i = 0, steady = 0; i < 50 && steady < 5; ++i) {
    WaitMessage();
    while (PumpMessage(false)) {
    }
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    steady = (w == width && h == height) ? steady + 1 : 0;
  }
  ::KillTimer(nullptr, timer);
}

// The window shows the whole screen at `zoom` and nothing else: no band around the picture.
void ExpectWindowShowsScreen(int zoom, const char* after) {
  std::vector<std::uint32_t> pixels;
  int w = 0, h = 0;
  ASSERT_TRUE(sdl::CaptureWindow(&pixels, &w, &h)) << after;
  const gdi::Surface& screen = ScreenSurface();
  EXPECT_EQ(sdl::Zoom(), zoom) << after;
  ASSERT_EQ(w, screen.Width() * zoom) << after;
  ASSERT_EQ(h, screen.Height() * zoom) << after;
  int wrong = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (pixels[static_cast<size_t>(y * w + x)] != AsRgb(screen.Pixel(x / zoom, y / zoom)) && ++wrong <= 3)
        ADD_FAILURE() << after << ": window pixel " << x << "," << y;
}

TEST(BackendSdl, WindowKeepsTheScreenShapeAtWholeZooms) {
  if (!std::getenv("TALLIX_SDL_TEST")) GTEST_SKIP() << "runs as the platform_sdl test under Xvfb";
  ResetWindowManager();
  ASSERT_TRUE(sdl::Start(sdl::Options{}));  // the default shape; the virtual display is 1024x768
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 480);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 640);
  SDL_Window* window = TheWindow();
  ASSERT_NE(window, nullptr);
  PaintPattern();
  ExpectWindowShowsScreen(1, "start");

  struct Step {
    const char* shows;
    int resizeWidth, resizeHeight;  // 0 = turn the screen instead
    int width, height, zoom;       // the window that results
  };
  const Step steps[] = {
      {"grown past zoom 2", 1000, 1300, 960, 1280, 2},
      {"turned: zoom 2 would not fit the desktop", 0, 0, 640, 480, 1},
      {"grown a little", 700, 500, 640, 480, 1},
      {"shrunk below the screen", 300, 300, 640, 480, 1},
      {"turned back", 0, 0, 480, 640, 1},
  };
  for (const Step& step : steps) {
    if (step.resizeWidth)
      SDL_SetWindowSize(window, step.resizeWidth, step.resizeHeight);
    else
      RotateScreen();
    PaintPattern();
    SettleAt(window, step.width, step.height);
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    EXPECT_EQ(w, step.width) << step.shows;
    EXPECT_EQ(h, step.height) << step.shows;
    ExpectWindowShowsScreen(step.zoom, step.shows);
  }
  sdl::Stop();
  ResetWindowManager();
}

TEST(BackendSdlKeys, PcKeysBecomePhoneKeys) {
  struct Case {
    const char* shows;
    SDL_Keycode key;
    bool shift;
    UINT vk;
  };
  const Case cases[] = {
      {"digit", SDLK_7, false, '7'},
      {"keypad digit", SDLK_KP_3, false, '3'},
      {"left soft key", SDLK_F1, false, VK_F1},
      {"right soft key", SDLK_F2, false, VK_F2},
      {"star typed", SDLK_8, true, VK_F8},
      {"star as F8", SDLK_F8, false, VK_F8},
      {"keypad star", SDLK_KP_MULTIPLY, false, VK_F8},
      {"pound typed", SDLK_3, true, VK_F9},
      {"pound as F9", SDLK_F9, false, VK_F9},
      {"Esc is Back", SDLK_ESCAPE, false, VK_ESCAPE},
      {"Backspace is Back", SDLK_BACKSPACE, false, VK_ESCAPE},
      {"Enter is the action key", SDLK_RETURN, false, VK_RETURN},
      {"arrow", SDLK_DOWN, false, VK_DOWN},
      {"letter", SDLK_k, false, 'K'},
      {"plus typed", SDLK_EQUALS, true, 0x2B},
      {"equals", SDLK_EQUALS, false, 0x3D},
      {"no phone meaning", SDLK_F5, false, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(sdl::PhoneKeyOf(c.key, c.shift), c.vk) << c.shows;
}

}  // namespace
