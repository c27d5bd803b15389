// The six screen shapes the program runs in, for the tests that go through all of them: the
// 240-wide portrait, landscape and square screens, then their doubled twins, in that order.
#pragma once

namespace test_shapes {

struct ScreenShape {
  const char* name;  // "240x320": the test's name for the shape
  int width, height;
};

inline constexpr ScreenShape kScreenShapes[] = {
    {"240x320", 240, 320}, {"320x240", 320, 240}, {"240x240", 240, 240},
    {"480x640", 480, 640}, {"640x480", 640, 480}, {"480x480", 480, 480},
};

}  // namespace test_shapes
