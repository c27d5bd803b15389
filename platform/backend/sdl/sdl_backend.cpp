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
#include "platform/backend/sdl/window_fit.h"
#include "platform/backend/sdl/window_picture.h"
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

// The longest wait while the status strip shows its clock.
constexpr int kClockWaitMs = 1000;
// Room left around the picture on the desktop for the window's title bar and borders.
constexpr int kDecorationWidth = 16;
constexpr int kDecorationHeight = 48;
// Shown around the picture only while the window cannot take a whole zoom of the screen (a
// maximised window, or a window manager that keeps its own size).
constexpr Uint8 kSurroundGrey = 48;

SDL_Window* g_window = nullptr;
int g_zoom = 1;  // the zoom the window was last sized for
// A turned VGA screen with no room even at zoom 1 is shown at half the size, as large as its
// 240-wide twin; the screen itself stays as it is.
bool g_halved = false;
bool g_zoomRequested = false;
bool g_mouseDown = false;
bool g_exitAfterFirstFrame = false;
bool g_shownOnce = false;

// Where the picture sits in the window's surface: the largest whole zoom that fits it (or half
// the size), centred.
struct Placement {
  int zoom = 1;
  bool halved = false;
  POINT origin{0, 0};
  bool operator==(const Placement& o) const {
    return zoom == o.zoom && halved == o.halved && origin.x == o.origin.x && origin.y == o.origin.y;
  }
};
Placement g_placement;
ShownScreen g_shown;
bool g_redrawAll = true;  // the window's surface holds nothing known
const SDL_Surface* g_surface = nullptr;  // the window surface last drawn on, and its size
Size g_surfaceSize;
bool g_exposed = false;   // the display lost what was sent: send it all again
Size g_unsnappedSize;     // a window size not made a whole zoom once already (no second try)

Size ScreenSize() { return Size{ScreenSurface().Width(), ScreenSurface().Height()}; }

// The picture of `screen` at `zoom`, or at half the size.
Size PictureSize(Size screen, int zoom, bool halved) {
  if (halved) return Size{screen.width / 2, screen.height / 2};
  return Size{screen.width * zoom, screen.height * zoom};
}

// The usable part of the first display (the whole display where that is not known); empty when
// neither is known.
SDL_Rect Usable() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return SDL_Rect{};
    usable = SDL_Rect{0, 0, mode.w, mode.h};
  }
  return usable;
}

// The desktop's room for the picture: the usable part of the first display less decorations.
Size Room() {
  const SDL_Rect usable = Usable();
  if (usable.w <= 0 || usable.h <= 0) return Size{};
  return Size{usable.w - kDecorationWidth, usable.h - kDecorationHeight};
}

Placement PlacementIn(Size window, Size screen) {
  Placement p;
  p.halved = g_halved;
  p.zoom = g_halved ? 1 : ZoomForWindow(window, screen);
  const Size picture = PictureSize(screen, p.zoom, p.halved);
  p.origin.x = std::max(0, (window.width - picture.width) / 2);
  p.origin.y = std::max(0, (window.height - picture.height) / 2);
  return p;
}

void SizeWindow(Size screen, int zoom) {
  g_zoom = zoom;
  const Size picture = PictureSize(screen, zoom, g_halved);
  // Smaller than zoom 1 (or half the size) the window could not show the screen in either
  // orientation.
  const Size least = PictureSize(screen, 1, g_halved);
  const int side = std::min(least.width, least.height);
  SDL_SetWindowMinimumSize(g_window, side, side);
  int w = 0, h = 0;
  SDL_GetWindowSize(g_window, &w, &h);
  if (w != picture.width || h != picture.height) SDL_SetWindowSize(g_window, picture.width, picture.height);
}

// A window that grew where it stands (a turned screen is taller) moves back onto the desktop.
void KeepOnDesktop() {
  const SDL_Rect usable = Usable();
  int x = 0, y = 0, w = 0, h = 0, top = 0, left = 0, bottom = 0, right = 0;
  SDL_GetWindowPosition(g_window, &x, &y);
  SDL_GetWindowSize(g_window, &w, &h);
  // Without a window manager there are no borders, and SDL says it does not know them.
  if (SDL_GetWindowBordersSize(g_window, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
  const Area outer{x - left, y - top, Size{w + left + right, h + top + bottom}};
  const Area kept = KeptOnDesktop(outer, Area{usable.x, usable.y, Size{usable.w, usable.h}});
  if (!(kept == outer)) SDL_SetWindowPosition(g_window, kept.x + left, kept.y + top);
}

// The user gave the window another size: it takes the largest whole zoom of the screen that fits,
// unless it is maximised or full screen, or the window manager already refused that once. A
// half-size picture stays so until the window has room for the whole screen.
void WindowResized(Size window) {
  g_redrawAll = true;
  const Size screen = ScreenSize();
  if (g_halved && LargestZoom(window, screen) >= 1) g_halved = false;
  const int zoom = g_halved ? 1 : ZoomForWindow(window, screen);
  if (window == PictureSize(screen, zoom, g_halved)) {
    g_zoom = zoom;
    return;
  }
  if (SDL_GetWindowFlags(g_window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) return;
  if (window == g_unsnappedSize) return;
  g_unsnappedSize = window;
  SizeWindow(screen, zoom);
}

void FillSurround(SDL_Surface* target, const Placement& place, Size screen) {
  const Size picture = PictureSize(screen, place.zoom, place.halved);
  const int w = picture.width, h = picture.height;
  if (place.origin.x == 0 && place.origin.y == 0 && w >= target->w && h >= target->h) return;
  const Uint32 grey = SDL_MapRGB(target->format, kSurroundGrey, kSurroundGrey, kSurroundGrey);
  const SDL_Rect bands[] = {{0, 0, target->w, place.origin.y},
                            {0, place.origin.y + h, target->w, target->h - place.origin.y - h},
                            {0, place.origin.y, place.origin.x, h},
                            {place.origin.x + w, place.origin.y, target->w - place.origin.x - w, h}};
  for (const SDL_Rect& band : bands)
    if (band.w > 0 && band.h > 0) SDL_FillRect(target, &band, grey);
}

void CopyPart(const gdi::Surface& screen, RECT part, SDL_Surface* target, const Placement& place) {
  if (place.halved)
    CopyHalved(screen, part, target, place.origin);
  else
    CopyZoomed(screen, part, target, place.origin, place.zoom);
}

// Sends the screen's changes to the window: all of it after the surface was made anew, else only
// the changed parts.
void Show() {
  const gdi::Surface& screen = ScreenSurface();
  if (!g_window || screen.Width() == 0) return;
  if (!g_shownOnce) {
    // The window appears with its first picture, not as an empty frame before it.
    SDL_ShowWindow(g_window);
    g_shownOnce = true;
  }
  SDL_Surface* target = SDL_GetWindowSurface(g_window);
  if (!target) return;
  const Size screenSize = ScreenSize(), targetSize{target->w, target->h};
  const Placement place = PlacementIn(targetSize, screenSize);
  // SDL makes a new surface when the window's size changed, before that change is reported.
  if (g_redrawAll || target != g_surface || targetSize != g_surfaceSize || !(place == g_placement)) {
    g_placement = place;
    g_surface = target;
    g_surfaceSize = targetSize;
    FillSurround(target, place, screenSize);
    CopyPart(screen, RECT{0, 0, screenSize.width, screenSize.height}, target, place);
    g_shown.Forget();
    g_shown.TakeChanges(screen);
    SDL_UpdateWindowSurface(g_window);
    g_redrawAll = g_exposed = false;
    return;
  }
  std::vector<SDL_Rect> sent;
  for (const RECT& part : g_shown.TakeChanges(screen)) {
    CopyPart(screen, part, target, place);
    const SDL_Rect zoomed = ShownRect(part, place.origin, place.zoom, place.halved);
    const SDL_Rect whole{0, 0, target->w, target->h};
    SDL_Rect visible;
    if (SDL_IntersectRect(&zoomed, &whole, &visible)) sent.push_back(visible);
  }
  if (g_exposed) {
    SDL_UpdateWindowSurface(g_window);
    g_exposed = false;
  } else if (!sent.empty()) {
    SDL_UpdateWindowSurfaceRects(g_window, sent.data(), static_cast<int>(sent.size()));
  }
}

// The screen point under a window point; FALSE when the point is off the picture.
bool ScreenPointOf(int x, int y, POINT* point) {
  const Size screen = ScreenSize();
  const Size picture = PictureSize(screen, g_placement.zoom, g_placement.halved);
  const int dx = x - g_placement.origin.x, dy = y - g_placement.origin.y;
  const bool inside = dx >= 0 && dy >= 0 && dx < picture.width && dy < picture.height;
  const int px = std::clamp(dx, 0, picture.width - 1), py = std::clamp(dy, 0, picture.height - 1);
  *point = g_placement.halved ? POINT{px * 2, py * 2} : POINT{px / g_placement.zoom, py / g_placement.zoom};
  return inside;
}

void Handle(const SDL_Event& e) {
  switch (e.type) {
    // The window's close button, and SIGTERM or SIGINT (SDL's own handlers turn them into this
    // event and wake the wait): the program ends from whatever it shows.
    case SDL_QUIT: RequestEnd(); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT: HandleKeyboardEvent(e); break;
    case SDL_MOUSEBUTTONDOWN: {
      POINT p;
      // A press on the surround of the picture is no tap; a drag may leave the picture.
      if (e.button.button == SDL_BUTTON_LEFT && ScreenPointOf(e.button.x, e.button.y, &p)) {
        g_mouseDown = true;
        InputStylus(StylusAction::Down, p);
      }
      break;
    }
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && g_mouseDown) {
        g_mouseDown = false;
        POINT p;
        ScreenPointOf(e.button.x, e.button.y, &p);
        InputStylus(StylusAction::Up, p);
      }
      break;
    case SDL_MOUSEMOTION:
      if (g_mouseDown) {
        POINT p;
        ScreenPointOf(e.motion.x, e.motion.y, &p);
        InputStylus(StylusAction::Move, p);
      }
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) WindowResized(Size{e.window.data1, e.window.data2});
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED) g_exposed = true;
      break;
    default: break;
  }
}

class SdlBackend : public platform::Backend {
 public:
  bool Wait(std::optional<ULONGLONG> deadline, HWND) override {
    const bool clock = RefreshStatusStrip();
    Show();
    if (g_exitAfterFirstFrame && GetActiveWindow()) {
      // Everything the start painted is on the display: the first complete frame.
      g_exitAfterFirstFrame = false;
      std::printf("tallix: first frame shown\n");
      std::fflush(stdout);
      PostQuitMessage(0);
      return true;
    }
    // Until an event comes (input, the window's close, or a signal: SDL's handler makes the wait
    // return) or the next timer is due; and at least once a second while the status strip's clock
    // is shown, so that it keeps up.
    int wait = clock ? kClockWaitMs : -1;
    if (deadline) {
      const ULONGLONG now = GetTickCount64();
      const int due = static_cast<int>(std::min<ULONGLONG>(*deadline > now ? *deadline - now : 0, 0x7FFFFFFF));
      wait = wait < 0 ? due : std::min(wait, due);
    }
    SDL_Event e;
    const bool got = SDL_WaitEventTimeout(&e, wait) != 0;
    if (got) {
      Handle(e);
      while (SDL_PollEvent(&e)) Handle(e);
    }
    return true;
  }

  // A turn of the screen: the window takes the turned shape by the start's rule (sdl::TurnFit)
  // and says so on standard error when that is not the shape at the zoom in force.
  void ScreenResized(int width, int height) override {
    if (!g_window) return;
    const Size screen{width, height};
    g_unsnappedSize = Size{};
    const WindowFit fit = TurnFit(screen, g_zoom, g_zoomRequested, Room());
    const SDL_Rect usable = Usable();
    const std::string message = FitMessage(fit, screen, g_zoomRequested ? g_zoom : 0, Size{usable.w, usable.h});
    if (!message.empty()) std::fprintf(stderr, "%s\n", message.c_str());
    g_halved = fit.note == FitNote::kTwinShown;
    SizeWindow(screen, fit.zoom);
    KeepOnDesktop();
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

std::vector<std::string> OptionsFromEnvironment(Options* options) {
  std::vector<std::string> complaints;
  options->width = options->height = options->zoom = 0;
  if (const char* value = std::getenv("TALLIX_SCREEN"); value && *value) {
    bool named = false;
    for (const Shape& s : kShapes)
      if (std::strcmp(value, s.name) == 0) {
        options->width = s.width;
        options->height = s.height;
        named = true;
      }
    if (!named) complaints.push_back("tallix: TALLIX_SCREEN names no phone screen; using the default one");
  }
  if (const char* value = std::getenv("TALLIX_ZOOM"); value && *value) {
    // One digit from 1 to 8, nothing else: "9", "2x" or " 2" are refused rather than half read.
    if (value[0] >= '1' && value[0] <= '8' && value[1] == '\0')
      options->zoom = value[0] - '0';
    else
      complaints.push_back("tallix: TALLIX_ZOOM must be a whole number from 1 to 8; using the zoom that fits the desktop");
  }
  return complaints;
}

bool Start(const Options& options) {
  // The window shows frames through its own surface; without this SDL would back that surface
  // with a 3D renderer, which loads the whole OpenGL stack into the process.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // SDL opens the D-Bus session bus (for input methods and the screen saver). Where no session bus
  // is named, D-Bus would try to launch one: a fork and a search of PATH on every start, perhaps a
  // bus daemon left running. The calculator needs none, so it says there is none ("disabled:",
  // an address no bus answers).
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "sdl: cannot start video: %s\n", SDL_GetError());
    return false;
  }
  const int requested = std::max(options.zoom, 0);
  const Size named{options.width, options.height}, room = Room();
  const WindowFit fit = StartFit(named, requested, room);
  const SDL_Rect usable = Usable();
  const std::string message = FitMessage(fit, named, requested, Size{usable.w, usable.h});
  if (!message.empty()) std::fprintf(stderr, "%s\n", message.c_str());
  g_zoomRequested = requested > 0;
  g_zoom = fit.zoom;
  g_halved = false;
  g_exitAfterFirstFrame = options.exitAfterFirstFrame;
  g_shownOnce = false;
  g_redrawAll = true;
  g_exposed = false;
  g_unsnappedSize = Size{};
  g_shown.Forget();
  // Hidden until the first picture is ready (Show).
  // Centred on the desktop; a side larger than the room starts at the usable area's edge instead,
  // so that the title bar and the top left of the picture stay on the desktop.
  const Size window{fit.screen.width * fit.zoom, fit.screen.height * fit.zoom};
  const int x = room.width > 0 && window.width > room.width ? usable.x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
  const int y = room.height > 0 && window.height > room.height ? usable.y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
  g_window = SDL_CreateWindow(options.title, x, y, window.width, window.height, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
  if (!g_window) {
    std::fprintf(stderr, "sdl: cannot open the window: %s\n", SDL_GetError());
    Stop();
    return false;
  }
  // Smaller than zoom 1 the window could not show the screen in either orientation.
  const int side = std::min(fit.screen.width, fit.screen.height);
  SDL_SetWindowMinimumSize(g_window, side, side);
  // The start's screen is set before the backend is in: the window is already made for it.
  if (!SetScreenSize(fit.screen.width, fit.screen.height)) SetScreenSize(kPortraitScreen.width, kPortraitScreen.height);
  platform::SetBackend(&g_backend);
  ResetKeyboard();
  SDL_StartTextInput();  // typed characters come as text, whatever the keyboard layout
  ScreenSurface().Fill(RGB(0, 0, 0));
  ShowStatusStrip(options.statusStrip);
  return true;
}

void Stop() {
  if (platform::GetBackend() == &g_backend) platform::SetBackend(nullptr);
  CloseAudio();
  if (g_window) SDL_DestroyWindow(g_window);
  g_window = nullptr;
  g_mouseDown = false;
  g_halved = false;
  g_shown.Forget();
  g_surface = nullptr;
  ResetKeyboard();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_Quit();
}

void Present() { Show(); }

bool CaptureWindow(std::vector<std::uint32_t>* pixels, int* width, int* height) {
  if (!g_window || !pixels) return false;
  Show();
  SDL_Surface* shown = SDL_GetWindowSurface(g_window);
  if (!shown) return false;
  pixels->assign(static_cast<size_t>(shown->w) * static_cast<size_t>(shown->h), 0);
  if (SDL_MUSTLOCK(shown) && SDL_LockSurface(shown) != 0) return false;
  const int read = SDL_ConvertPixels(shown->w, shown->h, shown->format->format, shown->pixels, shown->pitch,
                                     SDL_PIXELFORMAT_RGB888, pixels->data(), shown->w * 4);
  if (SDL_MUSTLOCK(shown)) SDL_UnlockSurface(shown);
  if (read != 0) return false;
  for (auto& p : *pixels) p &= 0x00FFFFFF;
  *width = shown->w;
  *height = shown->h;
  return true;
}

int Zoom() { return g_zoom; }

}  // namespace sdl
