#include "platform/backend/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/backend/backend.h"
#include "platform/backend/sdl/key_map.h"
#include "platform/controls/message_box.h"
#include "platform/backend/sdl/sdl_audio.h"
#include "platform/core/utf.h"
#include "platform/files/paths.h"
#include "platform/user/screen_surface.h"

namespace sdl {
namespace {

struct Shape {
  const char* name;
  int width, height;
};
constexpr Shape kShapes[] = {{"240x320", 240, 320}, {"320x240", 320, 240}, {"240x240", 240, 240},
                             {"480x640", 480, 640}, {"640x480", 640, 480}, {"480x480", 480, 480}};

constexpr SDL_Keycode kRotateKey = SDLK_F12;
constexpr ULONGLONG kLongestWaitMs = 1000;

SDL_Window* g_window = nullptr;
SDL_Renderer* g_renderer = nullptr;
SDL_Texture* g_texture = nullptr;
int g_zoom = 1;
int g_requestedZoom = 0;
bool g_mouseDown = false;
bool g_exitAfterFirstFrame = false;

// The largest zoom at which the screen fits the desktop with room for window decorations.
int FittingZoom(int width, int height) {
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return 1;
  const int zx = (mode.w - 40) / width, zy = (mode.h - 100) / height;
  return std::max(1, std::min(zx, zy));
}

bool MakeTexture(int width, int height) {
  if (g_texture) SDL_DestroyTexture(g_texture);
  g_texture = SDL_CreateTexture(g_renderer, SDL_PIXELFORMAT_BGR24, SDL_TEXTUREACCESS_STREAMING, width, height);
  return g_texture != nullptr;
}

void FitWindow(int width, int height) {
  g_zoom = g_requestedZoom > 0 ? g_requestedZoom : FittingZoom(width, height);
  SDL_SetWindowSize(g_window, width * g_zoom, height * g_zoom);
  MakeTexture(width, height);
}

void Draw() {
  const gdi::Surface& screen = ScreenSurface();
  if (!g_texture || screen.Width() == 0) return;
  // Surface rows are stored top-down, blue-green-red, padded to 4 bytes: the texture's format.
  SDL_UpdateTexture(g_texture, nullptr, screen.Row(0), screen.RowBytes());
  SDL_SetRenderDrawColor(g_renderer, 0, 0, 0, 255);
  SDL_RenderClear(g_renderer);
  SDL_Rect target{0, 0, screen.Width() * g_zoom, screen.Height() * g_zoom};
  SDL_RenderCopy(g_renderer, g_texture, nullptr, &target);
}

POINT ScreenPointOf(int x, int y) { return POINT{x / g_zoom, y / g_zoom}; }

// The window's close button closes the program's active window (its frame), as the phone would.
void CloseRequested() {
  HWND target = GetActiveWindow();
  if (target)
    PostMessage(target, WM_CLOSE, 0, 0);
  else
    PostQuitMessage(0);
}

void Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: CloseRequested(); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = e.type == SDL_KEYDOWN;
      if (e.key.keysym.sym == kRotateKey) {
        if (down && !e.key.repeat) RotateScreen();
        break;
      }
      const UINT vk = PhoneKeyOf(e.key.keysym.sym, (e.key.keysym.mod & KMOD_SHIFT) != 0);
      if (vk) InputKey(vk, down);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT) {
        g_mouseDown = true;
        InputStylus(StylusAction::Down, ScreenPointOf(e.button.x, e.button.y));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && g_mouseDown) {
        g_mouseDown = false;
        InputStylus(StylusAction::Up, ScreenPointOf(e.button.x, e.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      if (g_mouseDown) InputStylus(StylusAction::Move, ScreenPointOf(e.motion.x, e.motion.y));
      break;
    default: break;
  }
}

class SdlBackend : public platform::Backend {
 public:
  bool Wait(std::optional<ULONGLONG> deadline, HWND) override {
    RefreshStatusStrip();
    Present();
    if (g_exitAfterFirstFrame && GetActiveWindow()) {
      // Everything the start painted is on the display: the first complete frame.
      g_exitAfterFirstFrame = false;
      std::printf("tallix: first frame shown\n");
      std::fflush(stdout);
      PostQuitMessage(0);
      return true;
    }
    // Wake at least once a second so the status strip's clock keeps up.
    ULONGLONG wait = kLongestWaitMs;
    if (deadline) {
      const ULONGLONG now = GetTickCount64();
      wait = std::min<ULONGLONG>(*deadline > now ? *deadline - now : 0, kLongestWaitMs);
    }
    SDL_Event e;
    const bool got = SDL_WaitEventTimeout(&e, static_cast<int>(wait)) != 0;
    if (got) {
      Handle(e);
      while (SDL_PollEvent(&e)) Handle(e);
    }
    return true;
  }

  void ScreenResized(int width, int height) override {
    if (g_window) FitWindow(width, height);
  }

  // The phone's own box, drawn on the phone screen: other windows keep painting and timing out
  // while it is up, as on the device.
  int ShowMessageBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) override {
    return ShowPhoneMessageBox(owner, text, caption, type);
  }

  BOOL PlaySoundFile(LPCWSTR path, DWORD flags) override {
    return PlayWaveFile(ToHostPath(path).c_str(), flags);
  }

  void StopSound() override { StopWave(); }
};

SdlBackend g_backend;

}  // namespace

bool ScreenShapeFromEnvironment(int* width, int* height) {
  *width = 240;
  *height = 320;
  const char* value = std::getenv("TALLIX_SCREEN");
  if (!value || !*value) return true;
  for (const Shape& s : kShapes)
    if (std::strcmp(value, s.name) == 0) {
      *width = s.width;
      *height = s.height;
      return true;
    }
  return false;
}

bool Start(const Options& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "sdl: cannot start video: %s\n", SDL_GetError());
    return false;
  }
  g_requestedZoom = options.zoom;
  g_exitAfterFirstFrame = options.exitAfterFirstFrame;
  if (g_requestedZoom <= 0) {
    // TALLIX_ZOOM (1 to 8) overrides the fitting zoom, e.g. for a small laptop screen.
    const char* zoom = std::getenv("TALLIX_ZOOM");
    const int z = zoom ? std::atoi(zoom) : 0;
    if (z >= 1 && z <= 8) g_requestedZoom = z;
  }
  g_zoom = g_requestedZoom > 0 ? g_requestedZoom : FittingZoom(options.width, options.height);
  g_window = SDL_CreateWindow(options.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width * g_zoom,
                              options.height * g_zoom, 0);
  if (g_window) g_renderer = SDL_CreateRenderer(g_window, -1, 0);
  if (!g_window || !g_renderer || !MakeTexture(options.width, options.height)) {
    std::fprintf(stderr, "sdl: cannot open the window: %s\n", SDL_GetError());
    Stop();
    return false;
  }
  platform::SetBackend(&g_backend);
  if (!SetScreenSize(options.width, options.height)) SetScreenSize(240, 320);
  ScreenSurface().Fill(RGB(0, 0, 0));
  ShowStatusStrip(options.statusStrip);
  return true;
}

void Stop() {
  if (platform::GetBackend() == &g_backend) platform::SetBackend(nullptr);
  CloseAudio();
  if (g_texture) SDL_DestroyTexture(g_texture);
  if (g_renderer) SDL_DestroyRenderer(g_renderer);
  if (g_window) SDL_DestroyWindow(g_window);
  g_texture = nullptr;
  g_renderer = nullptr;
  g_window = nullptr;
  g_mouseDown = false;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_Quit();
}

void Present() {
  if (!g_renderer) return;
  Draw();
  SDL_RenderPresent(g_renderer);
}

bool CaptureWindow(std::vector<std::uint32_t>* pixels, int* width, int* height) {
  if (!g_renderer || !pixels) return false;
  Draw();
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(g_renderer, &w, &h) != 0) return false;
  pixels->assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
  const int read = SDL_RenderReadPixels(g_renderer, nullptr, SDL_PIXELFORMAT_RGB888, pixels->data(), w * 4);
  SDL_RenderPresent(g_renderer);
  if (read != 0) return false;
  for (auto& p : *pixels) p &= 0x00FFFFFF;
  *width = w;
  *height = h;
  return true;
}

int Zoom() { return g_zoom; }

}  // namespace sdl
