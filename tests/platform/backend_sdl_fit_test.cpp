// The desktop window's size rules: the shape and zoom a start takes (and what it says when that is
// not what was asked), what a turn of the screen shows and the zoom after the user resized the window;
// the shape and zoom the environment asks for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/sdl/sdl_backend.h"
#include "platform/backend/sdl/window_fit.h"

namespace {

using sdl::Size;

// An all-zero size. As a room it stands for a desktop whose size is not known; as a named shape it
// asks for the default shape.
constexpr Size kNone{};
constexpr Size kDesktop{1264, 976};  // a 1280x1024 display less the window's decorations
// The room left on an 800x600 desktop, taken with the same margins as kDesktop: 800 - 784 = 16 =
// 1280 - 1264, and 600 - 552 = 48 = 1024 - 976.
constexpr Size k800x600{784, 552};

// The room is held against the screen times the zoom. For example, kDesktop (1264x976) holds
// 480x640 at zoom 1 but not 960x1280 at zoom 2, so an asked zoom of 2 falls back to the small
// 240x320 screen doubled. A named 240x320 gets zoom 3, because 720x960 fits under 976 and zoom 4
// (960x1280) is too tall.
TEST(SdlWindowFit, StartTakesTheDoubledScreenNativelyWhereThereIsRoom) {
  struct Case {
    const char* shows;
    Size named;
    int requestedZoom;
    Size room;
    sdl::WindowFit expected;
  };
  // Twin cases traced: 480x640 in 784x552 is 88 rows too tall, so its 240x320 twin is shown.
  // 480x480 in 700x400 gives 240x240. When even the twin or the shape itself does not fit (480x480
  // in 200x200, 320x240 in 300x200), zoom 1 stays and the fit is noted as too large.
  const Case cases[] = {
      {"room for 480x640: drawn natively at zoom 1", kNone, 0, kDesktop, {{480, 640}, 1}},
      {"exactly enough room", kNone, 0, {480, 640}, {{480, 640}, 1}},
      {"a short desktop takes the small screen", kNone, 0, {1350, 620}, {{240, 320}, 1}},
      {"no room known: the small screen", kNone, 0, kNone, {{240, 320}, 1}},
      {"asked zoom 2 without room for 960x1280: the small screen doubled", kNone, 2, kDesktop, {{240, 320}, 2}},
      {"asked zoom 2 with room for 960x1280", kNone, 2, {2000, 2000}, {{480, 640}, 2}},
      {"a named shape takes the largest zoom that fits", {240, 320}, 0, kDesktop, {{240, 320}, 3}},
      {"a named VGA shape on a big desktop", {640, 480}, 0, kDesktop, {{640, 480}, 1}},
      {"a named VGA shape too tall for an 800x600 desktop: its 240-wide twin", {480, 640}, 0, k800x600,
       {{240, 320}, 1, sdl::FitNote::kTwinShown}},
      {"the square VGA shape on a short desktop: its twin", {480, 480}, 0, {700, 400}, {{240, 240}, 1, sdl::FitNote::kTwinShown}},
      {"the landscape VGA shape fits an 800x600 desktop", {640, 480}, 0, k800x600, {{640, 480}, 1}},
      {"not even the twin fits: zoom 1, larger than the desktop", {480, 480}, 0, {200, 200},
       {{480, 480}, 1, sdl::FitNote::kTooLarge}},
      {"a small shape too large: nothing smaller stands for it", {320, 240}, 0, {300, 200},
       {{320, 240}, 1, sdl::FitNote::kTooLarge}},
      {"no room known: as asked", {480, 640}, 0, kNone, {{480, 640}, 1}},
      {"an asked zoom is kept even when too big, and said", {640, 480}, 4, kDesktop, {{640, 480}, 4, sdl::FitNote::kTooLarge}},
      {"an asked zoom for the default shape that is too big", kNone, 3, k800x600, {{240, 320}, 3, sdl::FitNote::kTooLarge}},
  };
  for (const Case& c : cases) {
    // StartFit is called once per case. Screen, zoom and note are compared separately, so a
    // failure names the field that differs.
    const sdl::WindowFit fit = sdl::StartFit(c.named, c.requestedZoom, c.room);
    EXPECT_EQ(fit.screen, c.expected.screen) << c.shows;
    EXPECT_EQ(fit.zoom, c.expected.zoom) << c.shows;
    EXPECT_EQ(fit.note, c.expected.note) << c.shows;
  }
}

// The note chooses the sentence and a fit with no note says nothing. The size passed last is the
// desktop the sentence names, not the room used to choose the fit.
TEST(SdlWindowFit, AStartThatIsNotAsAskedSaysSo) {
  struct Case {
    const char* shows;
    sdl::WindowFit fit;
    Size named;
    int requestedZoom;
    std::string message;
  };
  // Each sentence starts with "tallix: ". The small-desktop test relies on that prefix to tell the
  // program's own lines apart from a library's. The zoomed size is the shape times the zoom:
  // 640x480 at 4 is 2560x1920.
  const Case cases[] = {
      {"as asked: nothing to say", {{480, 640}, 1}, {480, 640}, 0, ""},
      {"the twin in place of the asked shape", {{240, 320}, 1, sdl::FitNote::kTwinShown}, {480, 640}, 0,
       "tallix: a 480x640 screen does not fit on this 800x600 desktop; showing 240x320, the same screen at half the "
       "size"},
      {"an asked zoom too large", {{640, 480}, 4, sdl::FitNote::kTooLarge}, {640, 480}, 4,
       "tallix: TALLIX_ZOOM=4 makes the 640x480 screen a 2560x1920 window, larger than the room on this 800x600 "
       "desktop; part of it lies off the desktop"},
      {"a shape too large at zoom 1", {{480, 480}, 1, sdl::FitNote::kTooLarge}, {480, 480}, 0,
       "tallix: the 480x480 screen needs a 480x480 window, larger than the room on this 800x600 desktop; part of it "
       "lies off the desktop"},
  };
  // 800x600 is the full desktop that appears in the text, which is why it is not k800x600.
  for (const Case& c : cases)
    EXPECT_EQ(sdl::FitMessage(c.fit, c.named, c.requestedZoom, Size{800, 600}), c.message) << c.shows;
}

// TALLIX_SCREEN and TALLIX_ZOOM: a value that names nothing is refused with a line for the user
// and the default is used, never half read.
TEST(SdlWindowFit, EnvironmentNamesTheShapeAndZoom) {
  struct Case {
    const char* shows;
    const char* screen;  // null: unset
    const char* zoom;
    Size shape;
    int expectedZoom;
    // One complaint line is expected for each variable refused, so two wrong values give two
    // lines.
    size_t complaints;
  };
  // Zoom is accepted only as a whole number from 1 to 8. "12" and "2x" are refused outright
  // instead of being partly read. "800x600" has the right form but is not one of the accepted
  // shapes. A refused value leaves the default: shape 0x0 and zoom 0.
  const Case cases[] = {
      {"nothing set", nullptr, nullptr, {0, 0}, 0, 0},
      {"a shape and a zoom", "640x480", "2", {640, 480}, 2, 0},
      {"zoom 8, the largest", nullptr, "8", {0, 0}, 8, 0},
      {"zoom 9 is refused", nullptr, "9", {0, 0}, 0, 1},
      {"zoom 0 is refused", nullptr, "0", {0, 0}, 0, 1},
      {"a zoom with more after it is refused", nullptr, "2x", {0, 0}, 0, 1},
      {"a zoom of 12 is refused, not read as 1", nullptr, "12", {0, 0}, 0, 1},
      {"a shape that is not a phone's", "800x600", nullptr, {0, 0}, 0, 1},
      {"both wrong: two lines", "big", "-1", {0, 0}, 0, 2},
  };
  for (const Case& c : cases) {
    // Both variables are set or unset in every case, so a value from the previous case never leaks
    // into the next reading.
    for (const auto& [name, value] : {std::pair{"TALLIX_SCREEN", c.screen}, std::pair{"TALLIX_ZOOM", c.zoom}}) {
      if (value)
        setenv(name, value, 1);
      else
        unsetenv(name);
    }
    // A fresh Options object for each case, so a refused value shows up as the untouched default
    // and not as a left-over from the previous case.
    sdl::Options options;
    const std::vector<std::string> complaints = sdl::OptionsFromEnvironment(&options);
    EXPECT_EQ((Size{options.width, options.height}), c.shape) << c.shows;
    EXPECT_EQ(options.zoom, c.expectedZoom) << c.shows;
    EXPECT_EQ(complaints.size(), c.complaints) << c.shows;
  }
  // TALLIX_SCREEN is unset so that the single complaint checked word for word can only be the
  // zoom's.
  unsetenv("TALLIX_SCREEN");
  setenv("TALLIX_ZOOM", "9", 1);
  sdl::Options options;
  const std::vector<std::string> complaints = sdl::OptionsFromEnvironment(&options);
  ASSERT_EQ(complaints.size(), 1u);
  EXPECT_EQ(complaints[0], "tallix: TALLIX_ZOOM must be a whole number from 1 to 8; using the zoom that fits the desktop");
  // The variable is cleared so later tests see an environment with neither variable set.
  unsetenv("TALLIX_ZOOM");
}

// A turn follows the start's rule: the zoom in force while it fits, else the largest that fits, else
// the 240-wide twin's size; an asked zoom stays (and is said when too large).
TEST(SdlWindowFit, ATurnTakesTheStartsRule) {
  struct Case {
    const char* shows;
    Size turned;
    int zoom;
    // True when the zoom was asked for. Such a zoom is kept after the turn even when it no longer
    // fits.
    bool requested;
    Size room;
    sdl::WindowFit expected;
  };
  // Traces on kDesktop: 640x480 at zoom 2 would be 1280 wide, more than 1264, so zoom 1. 240x320
  // at zoom 4 would be 1280 tall, so the largest zoom that fits is 3 (960 tall). On k800x600,
  // 480x640 is 640 tall against 552, so the 240x320 twin is shown; turned back, 640x480 fits
  // whole.
  const Case cases[] = {
      {"VGA portrait to landscape at zoom 1", {640, 480}, 1, false, kDesktop, {{640, 480}, 1}},
      {"landscape at zoom 3 still fits", {320, 240}, 3, false, kDesktop, {{320, 240}, 3}},
      {"landscape at zoom 2 would be wider than the desktop", {640, 480}, 2, false, kDesktop, {{640, 480}, 1}},
      {"portrait at zoom 4 would be taller: the largest that fits", {240, 320}, 4, false, kDesktop, {{240, 320}, 3}},
      {"a zoom below the largest stays", {240, 320}, 2, false, kDesktop, {{240, 320}, 2}},
      {"an asked zoom stays", {320, 240}, 2, true, kDesktop, {{320, 240}, 2}},
      {"an asked zoom that no longer fits stays, and is said", {480, 640}, 2, true, kDesktop,
       {{480, 640}, 2, sdl::FitNote::kTooLarge}},
      {"VGA landscape turned on an 800x600 desktop: its twin's size", {480, 640}, 1, false, k800x600,
       {{240, 320}, 1, sdl::FitNote::kTwinShown}},
      {"and turned back: the whole screen again", {640, 480}, 1, false, k800x600, {{640, 480}, 1}},
      {"the twin does not fit either: too large", {480, 640}, 1, false, {300, 300},
       {{480, 640}, 1, sdl::FitNote::kTooLarge}},
      {"a small shape has no twin: too large", {240, 320}, 1, false, {300, 300}, {{240, 320}, 1, sdl::FitNote::kTooLarge}},
      {"no room known: as it was", {480, 640}, 1, false, kNone, {{480, 640}, 1}},
  };
  for (const Case& c : cases) {
    // TurnFit takes the shape after the turn and the zoom in force before it.
    const sdl::WindowFit fit = sdl::TurnFit(c.turned, c.zoom, c.requested, c.room);
    EXPECT_EQ(fit.screen, c.expected.screen) << c.shows;
    EXPECT_EQ(fit.zoom, c.expected.zoom) << c.shows;
    EXPECT_EQ(fit.note, c.expected.note) << c.shows;
  }
}

// The window is moved by the least amount that brings it into the usable area. For example, with y
// 144 and height 640, the bottom at 784 is 16 past 768, so y becomes 128. With x 700 and width
// 480, the right edge at 1180 is 156 past 1024, so x becomes 544. A window taller than the area
// goes to the area's top and is never placed above it.
TEST(SdlWindowFit, AWindowThatGrewComesBackOntoTheDesktop) {
  using sdl::Area;
  const Area desktop{0, 0, Size{1024, 768}};
  // Usable rows 32 to 768 below a 32-row panel, so the window's top may not go above y 32.
  const Area belowAPanel{0, 32, Size{1024, 736}};
  struct Case {
    const char* shows;
    Area window;
    Area usable;
    Area expected;
  };
  const Case cases[] = {
      {"inside: stays", {100, 100, {480, 640}}, desktop, {100, 100, {480, 640}}},
      {"landscape centred, turned to portrait: up just enough", {272, 144, {480, 640}}, desktop,
       {272, 128, {480, 640}}},
      {"past the right edge: left just enough", {700, 0, {480, 640}}, desktop, {544, 0, {480, 640}}},
      {"taller than the desktop: at its top, never above", {0, 300, {480, 960}}, desktop, {0, 0, {480, 960}}},
      {"never above a panel at the top", {10, 200, {480, 960}}, belowAPanel, {10, 32, {480, 960}}},
      {"the desktop not known: stays", {272, 144, {480, 640}}, Area{}, {272, 144, {480, 640}}},
  };
  for (const Case& c : cases) EXPECT_EQ(sdl::KeptOnDesktop(c.window, c.usable), c.expected) << c.shows;
}

// The expected zooms match the smaller of the two whole ratios, never below 1. For example,
// 1000x1300 over 480x640 gives 2 and 2, so zoom 2. 1400x700 gives 2 and 1, so 1. 300x300 gives 0
// and 0, which is raised to 1.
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
