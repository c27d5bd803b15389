// Window objects live as long as their windows: a destroyed window's object goes at once and a new
// start of the screen frees the rest, while no handle is ever given twice. A long run of starts in
// one process (a fuzzer's) then holds only the windows open now.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tests/platform/support/test_windows.h"

namespace {

// Every window that IsWindow knows, found through the tree: top-level windows and their children.
size_t CountWindows(HWND parent) {
  size_t count = 0;
  for (HWND w = GetTopWindow(parent); w; w = GetWindow(w, GW_HWNDNEXT)) count += 1 + CountWindows(w);
  return count;
}

TEST(WindowObjects, GoWithTheirWindowsAndAtEveryStartWhileHandlesNeverRepeat) {
  std::set<HWND> given;
  for (int start = 0; start < 40; ++start) {
    SCOPED_TRACE(start);
    headless::Start();
    testwin::RegisterRecorder();
    EXPECT_EQ(CountWindowObjects(), 0u) << "objects of the run before";
    std::vector<HWND> made;
    const HWND frame = testwin::Make(L"frame", RECT{0, 0, 100, 100});
    made.push_back(frame);
    for (int i = 0; i < 6; ++i) made.push_back(testwin::Make(L"child", RECT{0, 0, 10, 10}, frame));
    const HWND popup = testwin::Make(L"popup", RECT{10, 10, 50, 50});
    made.push_back(popup);
    made.push_back(testwin::Make(L"in popup", RECT{0, 0, 5, 5}, popup));
    for (HWND w : made) EXPECT_TRUE(given.insert(w).second) << "a handle given before";
    EXPECT_EQ(CountWindowObjects(), made.size());
    // A popup closed with its child, and a child of the frame: their objects go at once.
    DestroyWindow(popup);
    DestroyWindow(made[1]);
    EXPECT_EQ(CountWindowObjects(), made.size() - 3);
    EXPECT_EQ(CountWindowObjects(), CountWindows(nullptr));
    EXPECT_FALSE(IsWindow(popup));
  }
  headless::Stop();
  EXPECT_EQ(CountWindowObjects(), 0u);
}

}  // namespace
