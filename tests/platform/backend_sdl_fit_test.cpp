// The desktop window's size rules: the shape and zoom a start takes, the zoom after a turn of the
// screen and after the user resized the window.
#include <gtest/gtest.h>

#include "platform/backend/sdl/window_fit.h"

namespace {

using sdl::Size;

constexpr Size kNone{};
constexpr Size kDesktop{1264, 976};  // a 1280x1024 display less the window's decorations

TEST(SdlWindowFit, StartTakesTheDoubledScreenNativelyWhereThereIsRoom) {
  struct Case {
    const char* shows;
    Size named;
    int requestedZoom;
    Size room;
    sdl::WindowFit expected;
  };
  const Case cases[] = {
      {"room for 480x640: drawn natively at zoom 1", kNone, 0, kDesktop, {{480, 640}, 1}},
      {"exactly enough room", kNone, 0, {480, 640}, {{480, 640}, 1}},
      {"a short desktop takes the small screen", kNone, 0, {1350, 620}, {{240, 320}, 1}},
      {"no room known: the small screen", kNone, 0, kNone, {{240, 320}, 1}},
      {"asked zoom 2 without room for 960x1280: the small screen doubled", kNone, 2, kDesktop, {{240, 320}, 2}},
      {"asked zoom 2 with room for 960x1280", kNone, 2, {2000, 2000}, {{480, 640}, 2}},
      {"a named shape takes the largest zoom that fits", {240, 320}, 0, kDesktop, {{240, 320}, 3}},
      {"a named VGA shape on a big desktop", {640, 480}, 0, kDesktop, {{640, 480}, 1}},
      {"a named shape never goes below zoom 1", {480, 480}, 0, {300, 300}, {{480, 480}, 1}},
      {"an asked zoom is kept even when too big", {640, 480}, 4, kDesktop, {{640, 480}, 4}},
  };
  for (const Case& c : cases) {
    const sdl::WindowFit fit = sdl::StartFit(c.named, c.requestedZoom, c.room);
    EXPECT_EQ(fit.screen, c.expected.screen) << c.shows;
    EXPECT_EQ(fit.zoom, c.expected.zoom) << c.shows;
  }
}

TEST(SdlWindowFit, TurnKeepsTheZoomWhileTheTurnedWindowFits) {
  struct Case {
    const char* shows;
    Size turned;
    int zoom;
    bool requested;
    int expected;
  };
  const Case cases[] = {
      {"VGA portrait to landscape at zoom 1", {640, 480}, 1, false, 1},
      {"landscape at zoom 3 still fits", {320, 240}, 3, false, 3},
      {"landscape at zoom 2 would be wider than the desktop", {640, 480}, 2, false, 1},
      {"portrait at zoom 4 would be taller: the largest that fits", {240, 320}, 4, false, 3},
      {"an asked zoom stays", {640, 480}, 2, true, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(sdl::ZoomAfterTurn(c.turned, c.zoom, c.requested, kDesktop), c.expected) << c.shows;
}

TEST(SdlWindowFit, ResizedWindowTakesTheLargestWholeZoomThatFits) {
  struct Case {
    const char* shows;
    Size window;
    Size screen;
    int expected;
  };
  const Case cases[] = {
      {"grown past zoom 2", {1000, 1300}, {480, 640}, 2},
      {"exactly zoom 3", {1440, 1920}, {480, 640}, 3},
      {"wider only: the height decides", {1400, 700}, {480, 640}, 1},
      {"a little larger than zoom 1", {700, 500}, {640, 480}, 1},
      {"smaller than the screen: still zoom 1", {300, 300}, {480, 640}, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(sdl::ZoomForWindow(c.window, c.screen), c.expected) << c.shows;
}

}  // namespace
