// The calculator in the real desktop window (run as the shell_sdl test under a virtual X display;
// elsewhere skipped): the window's surface, read back, holds exactly the picture the headless
// screen has for the same mode and shape, each screen pixel a square of the window's zoom.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstdint>
#include <vector>

#include "platform/backend/sdl/sdl_backend.h"
#include "platform/user/screen_surface.h"
#include "tests/shell/main_frame_test_support.h"

namespace {

struct Case {
  const char* shows;
  int width, height, zoom;
  int mode;
};

std::uint32_t AsRgb(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

// The screen once the application started in `mode` and painted, on the screen and program
// folder already made.
std::vector<std::uint32_t> StartedPicture(frame_test::MainFrameFixture* fixture, int mode) {
  EXPECT_TRUE(fixture->StartApp());
  fixture->Frame()->SetMode(mode);
  headless::Pump();
  const gdi::Surface& screen = ScreenSurface();
  std::vector<std::uint32_t> picture;
  for (int y = 0; y < screen.Height(); ++y)
    for (int x = 0; x < screen.Width(); ++x) picture.push_back(AsRgb(screen.Pixel(x, y)));
  return picture;
}

TEST(WindowSdl, WindowShowsTheHeadlessPictureAtItsZoom) {
  if (!std::getenv("TALLIX_SDL_TEST")) GTEST_SKIP() << "runs as the shell_sdl test under Xvfb";
  const Case cases[] = {
      {"doubled portrait drawn natively", 480, 640, 1, 0},
      {"small portrait at zoom 2", 240, 320, 2, 0},
      {"doubled landscape, equation solver", 640, 480, 1, 12},
      {"square at zoom 3, unit converter", 240, 240, 3, 7},
  };
  for (const Case& c : cases) {
    frame_test::MainFrameFixture fixture;
    fixture.StartScreen(c.width, c.height);
    const std::vector<std::uint32_t> headless = StartedPicture(&fixture, c.mode);
    fixture.Stop();

    ResetWindowManager();
    sdl::Options options;
    options.width = c.width;
    options.height = c.height;
    options.zoom = c.zoom;
    options.statusStrip = false;  // as on the headless screen
    ASSERT_TRUE(sdl::Start(options)) << c.shows;
    fixture.StartProgramFolder();
    StartedPicture(&fixture, c.mode);
    std::vector<std::uint32_t> shown;
    int w = 0, h = 0;
    const bool read = sdl::CaptureWindow(&shown, &w, &h);
    fixture.StopApp();
    sdl::Stop();
    fixture.StopProgramFolder();
    ResetWindowManager();

    ASSERT_TRUE(read) << c.shows;
    ASSERT_EQ(w, c.width * c.zoom) << c.shows;
    ASSERT_EQ(h, c.height * c.zoom) << c.shows;
    int wrong = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const std::uint32_t expected = headless[static_cast<size_t>((y / c.zoom) * c.width + x / c.zoom)];
        const std::uint32_t got = shown[static_cast<size_t>(y * w + x)];
        if (got != expected && ++wrong <= 3)
          ADD_FAILURE() << c.shows << ": window pixel " << x << "," << y << " is " << std::hex << got << ", headless "
                        << expected;
      }
    EXPECT_EQ(wrong, 0) << c.shows;
  }
}

}  // namespace
