// One run of a small window through the real SDL window (the platform_sdl test runs it under a
// virtual X display; elsewhere it is skipped): a key travels from an SDL event to the focused
// window, the window repaints, and the window's pixels read back show the screen at its zoom.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/backend/png_writer.h"
#include "platform/backend/sdl/key_map.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/gdi/gdi.h"
#include "platform/user/screen_surface.h"
#include "platform/user/user.h"
#include "tests/platform/support/test_windows.h"

namespace {

// Each colour has a different non-zero channel, so the pixels read back tell the frame and the
// child's two states apart.
constexpr COLORREF kFrame = RGB(200, 0, 0);
constexpr COLORREF kBefore = RGB(0, 160, 0);
constexpr COLORREF kAfter = RGB(0, 0, 220);
// Set when the child gets the character 7. The key loop below stops waiting once it is set.
bool g_typed = false;

// Both windows share this class. Painting picks the colour by whether the window has a parent, and
// for the child by whether 7 has been typed yet.
LRESULT SmallWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CHAR && wParam == L'7') {
    g_typed = true;
    // Marks the whole window for repainting so the next WM_PAINT fills it with kAfter. FillRect
    // covers the whole client area, so no erase is asked for.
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

// Packs a colour as 0x00RRGGBB, the layout in which CaptureWindow's pixels are compared here;
// kAfter becomes 0x0000DC.
std::uint32_t AsRgb(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

TEST(BackendSdl, SmallWindowShowsThroughTheRealWindow) {
  if (!std::getenv("TALLIX_SDL_TEST")) GTEST_SKIP() << "runs as the platform_sdl test under Xvfb";
  ResetWindowManager();
  sdl::Options options;
  options.width = 240;
  options.height = 320;
  options.zoom = 2;
  // A 240x320 screen at zoom 2, so the captured window must be 480x640.
  ASSERT_TRUE(sdl::Start(options));
  WNDCLASS wc{};
  wc.lpfnWndProc = SmallWindowProc;
  wc.lpszClassName = L"SdlSmallWindow";
  RegisterClass(&wc);
  // The frame starts at y 26 and reaches 26 + 294 = 320, leaving the rows above it to the status
  // strip checked at (2,2).
  HWND frame = CreateWindowEx(0, L"SdlSmallWindow", L"frame", WS_VISIBLE, 0, 26, 240, 294, nullptr, nullptr, nullptr, nullptr);
  HWND child = CreateWindowEx(0, L"SdlSmallWindow", L"child", WS_CHILD | WS_VISIBLE, 20, 20, 40, 40, frame, nullptr,
                              nullptr, nullptr);
  ASSERT_NE(child, nullptr);
  SetFocus(child);
  // Creation and first paints are drained first, so the key below arrives with nothing pending
  // ahead of it.
  while (PumpMessage(false)) {
  }

  // A key pressed on the PC keyboard, as SDL reports it.
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_7;
  SDL_PushEvent(&key);
  // The same event is reused for the release. Only the type changes, so the key-up carries the
  // same key 7.
  key.type = SDL_KEYUP;
  SDL_PushEvent(&key);
  // PumpMessage(true) may wait for a message. The limit of 20 lets the test end and fail if the
  // character never comes.
  for (int i = 0; i < 20 && !g_typed; ++i) PumpMessage(true);
  EXPECT_TRUE(g_typed);
  while (PumpMessage(false)) {
  }

  std::vector<std::uint32_t> pixels;
  int w = 0, h = 0;
  ASSERT_TRUE(sdl::CaptureWindow(&pixels, &w, &h));
  ASSERT_EQ(w, 480);
  ASSERT_EQ(h, 640);
  // Reads the window pixel for screen point (x, y) at zoom 2. The child sits 20,20 into the frame,
  // which starts at y 26, so (30,56) falls in the child and (5,30) in the frame beside it.
  auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y * 2) * static_cast<size_t>(w) + static_cast<size_t>(x * 2)]; };
  EXPECT_EQ(at(30, 56), AsRgb(kAfter));  // the child, repainted after the key
  EXPECT_EQ(at(5, 30), AsRgb(kFrame));
  EXPECT_NE(at(2, 2), 0u);               // the status strip

  // The window as shown, for a person to look at (in the test's working folder).
  gdi::Surface shown(w, h);
  // The captured 0x00RRGGBB pixels are turned back into a surface so they can be written out as an
  // image.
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

// The backend's window is found by trying window ids from 1 up to 63 and taking the first that
// exists.
SDL_Window* TheWindow() {
  for (Uint32 id = 1; id < 64; ++id)
    if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
  return nullptr;
}

// The low bytes of x and y, with blue mixing both, give neighbouring screen pixels different
// colours, so a pixel shown at the wrong zoom step fails the comparison.
void PaintPattern() {
  gdi::Surface& screen = ScreenSurface();
  for (int y = 0; y < screen.Height(); ++y)
    for (int x = 0; x < screen.Width(); ++x) screen.Pixels().Put(x, y, RGB(x & 0xFF, y & 0xFF, (x * 7 + y) & 0xFF));
}

// Does nothing. Its timer only ends each WaitMessage early.
void NoOpTimer(HWND, UINT, UINT_PTR, DWORD) {}

// Lets the window's events arrive (through the backend's wait, as in the program's loop) until it
// has kept the size wanted for a while: a resize answers with events for the sizes on its way.
void SettleAt(SDL_Window* window, int width, int height) {
  // The timer keeps each wait short.
  const UINT_PTR timer = ::SetTimer(nullptr, 0, 20, NoOpTimer);
  // At most 50 waits, ending once the window has kept the wanted size for 5 waits in a row. A size
  // passed through once during a resize resets the count.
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
  // The window must be exactly the screen times the zoom, so a band around the picture fails here
  // before any pixel is compared.
  ASSERT_EQ(w, screen.Width() * zoom) << after;
  ASSERT_EQ(h, screen.Height() * zoom) << after;
  int wrong = 0;
  // Window pixel (x, y) must equal screen pixel (x / zoom, y / zoom): at zoom 2, window pixels 0
  // and 1 both show screen column 0.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (pixels[static_cast<size_t>(y * w + x)] != AsRgb(screen.Pixel(x / zoom, y / zoom)) && ++wrong <= 3)
        ADD_FAILURE() << after << ": window pixel " << x << "," << y;
}

TEST(BackendSdl, WindowKeepsTheScreenShapeAtWholeZooms) {
  if (!std::getenv("TALLIX_SDL_TEST")) GTEST_SKIP() << "runs as the platform_sdl test under Xvfb";
  ResetWindowManager();
  ASSERT_TRUE(sdl::Start(sdl::Options{}));  // the default shape; the virtual display is 1024x768
  // The program sees its own 480x640 screen, not the window or the 1024x768 display.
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
  // Traced: 1000x1300 over 480x640 allows zoom 2, so the window becomes 960x1280. Turned to
  // 640x480, zoom 2 would be 1280x960, more than the desktop, so zoom 1. 700x500 and 300x300 both
  // give zoom 1, so the window returns to 640x480.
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
    // Repainted after every step so that a turned screen of a new shape is covered by the pattern
    // too.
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

// The virtual key codes of every WM_KEYDOWN the recorder gets, in the order they arrive.
std::vector<UINT> g_keysDown;

LRESULT KeyRecorderProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_KEYDOWN) g_keysDown.push_back(static_cast<UINT>(wParam));
  return DefWindowProc(hwnd, message, wParam, lParam);
}

// Builds a keyboard event with every other field zeroed, so repeat is 0.
SDL_Event SdlKey(Uint32 type, SDL_Keycode key, SDL_Scancode scancode, Uint16 mod) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  e.key.keysym.scancode = scancode;
  e.key.keysym.mod = mod;
  return e;
}

// Signs typed with Shift, as the desktop's events come in the window's queue: the Shift key's own
// press takes no text, so each sign arrives once.
TEST(BackendSdl, ShiftedSignsArriveOnceThroughTheWindowsQueue) {
  if (!std::getenv("TALLIX_SDL_TEST")) GTEST_SKIP() << "runs as the platform_sdl test under Xvfb";
  ResetWindowManager();
  sdl::ResetKeyboard();
  ASSERT_TRUE(sdl::Start(sdl::Options{}));
  WNDCLASS wc{};
  wc.lpfnWndProc = KeyRecorderProc;
  wc.lpszClassName = L"SdlKeyRecorder";
  RegisterClass(&wc);
  HWND target = CreateWindowEx(0, L"SdlKeyRecorder", L"keys", WS_VISIBLE, 0, 26, 100, 100, nullptr, nullptr, nullptr, nullptr);
  SetFocus(target);
  g_keysDown.clear();
  const struct {
    SDL_Keycode key;
    SDL_Scancode scancode;
    const char* text;
  } signs[] = {{SDLK_EQUALS, SDL_SCANCODE_EQUALS, "+"}, {SDLK_8, SDL_SCANCODE_8, "*"}};
  for (const auto& sign : signs) {
    // Shift is pressed first, the text arrives after the sign's key-down, and Shift is let go
    // before the sign key. Only two key-downs are expected, so Shift's own press yields none.
    SDL_Event events[] = {SdlKey(SDL_KEYDOWN, SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT),
                          SdlKey(SDL_KEYDOWN, sign.key, sign.scancode, KMOD_LSHIFT), SDL_Event{},
                          SdlKey(SDL_KEYUP, SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_NONE),
                          SdlKey(SDL_KEYUP, sign.key, sign.scancode, KMOD_NONE)};
    events[2].type = SDL_TEXTINPUT;
    // snprintf keeps the text within the event's array and always ends it with a terminating zero.
    std::snprintf(events[2].text.text, sizeof events[2].text.text, "%s", sign.text);
    for (SDL_Event& e : events) SDL_PushEvent(&e);
  }
  // Ten short waits drain the pushed events through the backend, as in the program's loop.
  const UINT_PTR timer = ::SetTimer(nullptr, 0, 20, NoOpTimer);  // keeps each wait short
  for (int i = 0; i < 10; ++i) {
    WaitMessage();
    while (PumpMessage(false)) {
    }
  }
  ::KillTimer(nullptr, timer);
  // The star arrives as VK_F8, the code the key tables below give the star.
  EXPECT_EQ(g_keysDown, (std::vector<UINT>{VK_SIGN_PLUS, VK_F8}));
  DestroyWindow(target);
  sdl::Stop();
  ResetWindowManager();
  UnregisterClass(L"SdlKeyRecorder", nullptr);
}

// These keys mean the same phone key whatever the layout. A key whose meaning depends on the
// layout, such as 9, or one with no phone meaning, such as F5, gives 0.
TEST(BackendSdlKeys, NamedPcKeysAreTheirPhoneKeysOnAnyLayout) {
  struct Case {
    const char* shows;
    SDL_Keycode key;
    UINT vk;
  };
  const Case cases[] = {
      {"keypad digit", SDLK_KP_3, '3'},
      {"left soft key", SDLK_F1, VK_F1},
      {"right soft key", SDLK_F2, VK_F2},
      {"star as F8", SDLK_F8, VK_F8},
      {"keypad star", SDLK_KP_MULTIPLY, VK_F8},
      {"pound as F9", SDLK_F9, VK_F9},
      {"tools key", SDLK_F10, VK_CAPITAL},
      {"Esc is Back", SDLK_ESCAPE, VK_ESCAPE},
      {"Backspace is the PC's own key", SDLK_BACKSPACE, VK_BACK},
      {"Return", SDLK_RETURN, VK_RETURN},
      {"keypad Enter is Return", SDLK_KP_ENTER, VK_RETURN},
      {"Space", SDLK_SPACE, VK_SPACE},
      {"arrow", SDLK_DOWN, VK_DOWN},
      {"keypad plus", SDLK_KP_PLUS, VK_SIGN_PLUS},
      {"keypad point", SDLK_KP_PERIOD, VK_SIGN_POINT},
      {"a typing key has no fixed meaning", SDLK_9, 0},
      {"no phone meaning", SDLK_F5, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(sdl::NamedKeyOf(c.key), c.vk) << c.shows;
}

// Used when no text arrives. The shift flag picks the US sign: Shift+8 is the star (VK_F8),
// Shift+3 the pound (VK_F9), and Shift+9 the open bracket.
TEST(BackendSdlKeys, KeysWithoutTextReadAsOnAUsKeyboard) {
  struct Case {
    const char* shows;
    SDL_Keycode key;
    bool shift;
    UINT vk;
  };
  const Case cases[] = {
      {"digit", SDLK_7, false, '7'},      {"letter", SDLK_k, false, 'K'},
      {"star", SDLK_8, true, VK_F8},      {"pound", SDLK_3, true, VK_F9},
      {"plus", SDLK_EQUALS, true, VK_SIGN_PLUS}, {"equals", SDLK_EQUALS, false, VK_SIGN_EQUALS},
      {"open bracket", SDLK_9, true, VK_SIGN_OPEN_BRACKET}, {"power", SDLK_6, true, VK_SIGN_POWER},
      {"comma", SDLK_COMMA, false, VK_SIGN_COMMA}, {"quote types nothing", SDLK_QUOTE, false, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(sdl::PhoneKeyOf(c.key, c.shift), c.vk) << c.shows;
}

// SDL keyboard events fed one by one, as the SDL window gets them, and the key messages that
// reach the focused window ("+x" a key-down of x, "-x" its key-up; x the character the key types,
// or its code).
class BackendSdlKeyEvents : public testwin::WindowTest {
 protected:
  // The backend keyboard is reset before and after each test. The target gets the focus and its
  // creation messages are drained, so Delivered sees only the key messages made by the events
  // given.
  void SetUp() override {
    testwin::WindowTest::SetUp();
    sdl::ResetKeyboard();
    target_ = testwin::Make(L"target", RECT{0, 0, 100, 100});
    SetFocus(target_);
    headless::Pump();
  }
  void TearDown() override {
    sdl::ResetKeyboard();
    testwin::WindowTest::TearDown();
  }
  // The modifier defaults to none, as for a key let go or one typed without Shift.
  static SDL_Event Key(Uint32 type, SDL_Keycode key, SDL_Scancode scancode, Uint16 mod = KMOD_NONE) {
    return SdlKey(type, key, scancode, mod);
  }
  static SDL_Event Text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof e.text.text, "%s", utf8);
    return e;
  }
  // The events go straight to HandleKeyboardEvent without the SDL queue. The key messages they
  // leave are then drained in order, and a key with no character is written as its number:
  // Backspace shows as "+8 -8 ".
  std::string Delivered(const std::vector<SDL_Event>& events) {
    for (const SDL_Event& e : events) sdl::HandleKeyboardEvent(e);
    std::string out;
    MSG m;
    while (PeekMessage(&m, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
      // Other messages in the key range, such as WM_CHAR, are drained but not recorded.
      if (m.message != WM_KEYDOWN && m.message != WM_KEYUP) continue;
      const wchar_t c = CharacterOfKey(static_cast<UINT>(m.wParam));
      out += m.message == WM_KEYDOWN ? "+" : "-";
      out += c ? std::string(1, static_cast<char>(c)) : std::to_string(m.wParam);
      out += " ";
    }
    return out;
  }
  HWND target_ = nullptr;
};

TEST_F(BackendSdlKeyEvents, TypedCharactersArriveAsTheirOwnKeysPressedAndLetGo) {
  constexpr auto D = SDL_KEYDOWN;
  constexpr auto U = SDL_KEYUP;
  struct Case {
    const char* shows;
    std::vector<SDL_Event> events;
    std::string keys;
  };
  // The text decides the key: Shift+8 typing "(" yields "(", not the star. "!" and a Ctrl shortcut
  // yield nothing. Text alone makes a full press and release. Rolled keys release in the order
  // they were let go: 2 before +.
  const Case cases[] = {
      {"an open bracket typed with Shift+9", {Key(D, SDLK_9, SDL_SCANCODE_9, KMOD_LSHIFT), Text("("), Key(U, SDLK_9, SDL_SCANCODE_9)}, "+( -( "},
      {"the same sign on a layout that has it on Shift+8, not the star",
       {Key(D, SDLK_8, SDL_SCANCODE_8, KMOD_LSHIFT), Text("("), Key(U, SDLK_8, SDL_SCANCODE_8)}, "+( -( "},
      {"a star typed", {Key(D, SDLK_8, SDL_SCANCODE_8, KMOD_LSHIFT), Text("*"), Key(U, SDLK_8, SDL_SCANCODE_8)}, "+* -* "},
      {"Space once, its text not a second time", {Key(D, SDLK_SPACE, SDL_SCANCODE_SPACE), Text(" "), Key(U, SDLK_SPACE, SDL_SCANCODE_SPACE)}, "+  -  "},
      {"a keypad digit once", {Key(D, SDLK_KP_5, SDL_SCANCODE_KP_5), Text("5"), Key(U, SDLK_KP_5, SDL_SCANCODE_KP_5)}, "+5 -5 "},
      {"rolled keys keep their own releases",
       {Key(D, SDLK_2, SDL_SCANCODE_2), Text("2"), Key(D, SDLK_EQUALS, SDL_SCANCODE_EQUALS, KMOD_LSHIFT), Text("+"),
        Key(U, SDLK_2, SDL_SCANCODE_2), Key(U, SDLK_EQUALS, SDL_SCANCODE_EQUALS)},
       "+2 ++ -2 -+ "},
      {"a key whose text never came, read as on a US keyboard", {Key(D, SDLK_7, SDL_SCANCODE_7), Key(U, SDLK_7, SDL_SCANCODE_7)}, "+7 -7 "},
      {"a desktop shortcut types nothing", {Key(D, SDLK_c, SDL_SCANCODE_C, KMOD_LCTRL), Key(U, SDLK_c, SDL_SCANCODE_C)}, ""},
      {"a character no key types", {Key(D, SDLK_1, SDL_SCANCODE_1, KMOD_LSHIFT), Text("!"), Key(U, SDLK_1, SDL_SCANCODE_1)}, ""},
      {"text without a key is a whole press", {Text("^")}, "+^ -^ "},
      {"Backspace", {Key(D, SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE), Key(U, SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE)}, "+8 -8 "},
  };
  for (const Case& c : cases) EXPECT_EQ(Delivered(c.events), c.keys) << c.shows;
}

// The first press turns the screen, so the width becomes 320 and no key message reaches the
// window. The repeated press (repeat 1) and the release leave the width unchanged.
TEST_F(BackendSdlKeyEvents, F12TurnsTheScreenOncePerPress) {
  SDL_Event press = Key(SDL_KEYDOWN, SDLK_F12, SDL_SCANCODE_F12);
  EXPECT_EQ(Delivered({press}), "");
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 320);
  press.key.repeat = 1;  // held: the desktop repeats the key
  EXPECT_EQ(Delivered({press, Key(SDL_KEYUP, SDLK_F12, SDL_SCANCODE_F12)}), "");
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 320);
}

}  // namespace
