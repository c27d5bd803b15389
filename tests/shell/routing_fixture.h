// A started main frame for the key and stylus routing tests, with the steps they share: stylus
// touches and keys at the frame's client points, timers fired by hand (the clock never moves),
// and the settings those tests change put back at the end.
#pragma once

#include <algorithm>
#include <iterator>

#include "tests/shell/main_frame_test_support.h"

namespace frame_test {

// Common steps of the routing tests on a started frame.
class RoutingFixture : public MainFrameFixture {
 protected:
  CMainFrame* f = nullptr;

  void Start(int width, int height) {
    std::copy(std::begin(g_CategoryEnabled), std::end(g_CategoryEnabled), savedEnabled_);
    std::copy(std::begin(g_CategoryOrder), std::end(g_CategoryOrder), savedOrder_);
    std::copy(std::begin(g_KeyActions), std::end(g_KeyActions), savedActions_);
    StartScreen(width, height);
    ASSERT_TRUE(StartApp());
    f = Frame();
    ASSERT_NE(f, nullptr);
    g_HoldActionsEnabled = 0;
    g_HoldEntersShift = 1;
    g_HoldDelay = 200;
    g_ScrollCategories = 1;
    headless::Pump();
  }
  CPoint ScreenPoint(int x, int y) {
    CPoint p(x, y);
    f->ClientToScreen(&p);
    return p;
  }
  void Down(int x, int y) {
    CPoint p = ScreenPoint(x, y);
    headless::StylusDown(p.x, p.y);
    headless::Pump();
  }
  void Move(int x, int y) {
    CPoint p = ScreenPoint(x, y);
    headless::StylusMove(p.x, p.y);
    headless::Pump();
  }
  void Up(int x, int y) {
    CPoint p = ScreenPoint(x, y);
    headless::StylusUp(p.x, p.y);
    headless::Pump();
  }
  void Tap(int x, int y) {
    Down(x, y);
    Up(x, y);
  }
  // A frame timer expires (the clock itself never moves in these tests).
  void Fire(UINT timer) {
    f->PostMessage(WM_TIMER, timer, 0);
    headless::Pump();
  }
  void KeyDown(UINT vk) {
    headless::KeyDown(vk);
    headless::Pump();
  }
  void KeyUp(UINT vk) {
    headless::KeyUp(vk);
    headless::Pump();
  }
  void Key(UINT vk) {
    KeyDown(vk);
    KeyUp(vk);
  }
  CString Line() { return f->m_wndLED.GetLineText(); }
  // Stops the frame and puts the settings these tests change back to their start values.
  void Finish() {
    Stop();
    g_HoldActionsEnabled = 1;
    g_HoldEntersShift = 1;
    g_HoldDelay = 200;
    g_ScrollCategories = 1;
    std::copy(std::begin(savedEnabled_), std::end(savedEnabled_), g_CategoryEnabled);
    std::copy(std::begin(savedOrder_), std::end(savedOrder_), g_CategoryOrder);
    std::copy(std::begin(savedActions_), std::end(savedActions_), g_KeyActions);
  }

 private:
  int savedEnabled_[CATEGORY_COUNT] = {};
  BYTE savedOrder_[CATEGORY_COUNT] = {};
  int savedActions_[KEY_ACTION_COUNT] = {};
};

}  // namespace frame_test
