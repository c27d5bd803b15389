// Headless screen, shipped skin and a recording owner window for the common controls' tests.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/app_environment.h"
#include "common/private_messages.h"
#include "platform/backend/headless/headless.h"
#include "platform/files/paths.h"
#include "platform/mfc/afxwin.h"

namespace controls_test {

// One private message as its owner received it.
struct Received {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  bool operator==(const Received& o) const {
    return message == o.message && wParam == o.wParam && lParam == o.lParam;
  }
};

inline void PrintTo(const Received& r, std::ostream* os) {
  *os << "{0x" << std::hex << r.message << std::dec << ", " << r.wParam << ", " << r.lParam << "}";
}

// A page that paints itself in one colour and records the controls' notifications.
class COwnerWnd : public CWnd {
 public:
  COLORREF colour = RGB(200, 100, 50);
  std::vector<Received> received;
  // Sees every message first (for records a test needs beyond the private messages).
  std::function<void(UINT, WPARAM, LPARAM)> onMessage;

  std::vector<Received> Take() {
    std::vector<Received> out = received;
    received.clear();
    return out;
  }

 protected:
  void OnPaint() override {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, colour);
  }
  BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (onMessage) onMessage(message, wParam, lParam);
    static const UINT kRecorded[] = {WM_LIST_SELECT,     WM_LIST_KILLFOCUS,    WM_LIST_BUTTON,
                                     WM_EDITBOX_CLICKED, WM_KEYBOARD_FUNCTION, WM_SOFTKEY_COMMAND,
                                     WM_LISTEDIT_DONE};
    for (UINT m : kRecorded)
      if (m == message) received.push_back({message, wParam, lParam});
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

// Each test runs at one screen scale (1: 240x320, 2: 480x640) with the shipped default skin and an
// owner page across the screen below the status strip.
class ControlTest : public ::testing::TestWithParam<int> {
 protected:
  int s = 1;  // the screen scale
  COwnerWnd owner;

  void SetUp() override {
    s = GetParam();
    headless::Options options;
    options.width = 240 * s;
    options.height = 320 * s;
    headless::Start(options);
    g_ScreenScale = s;
    g_VgaScreen = s == 2;
    g_LandscapeScreen = FALSE;
    g_SquareScreen = FALSE;
    SetProgramFolder(CString(TALLIX_SOURCE_DIR "/data"));
    ASSERT_TRUE(owner.CreateEx(0, nullptr, L"Owner", WS_POPUP | WS_VISIBLE, 0, 26 * s, 240 * s, 294 * s, nullptr,
                               nullptr));
    headless::Pump();
  }
  void TearDown() override {
    owner.DestroyWindow();
    headless::Stop();
    SetProgramFolder(nullptr);
    g_ScreenScale = 1;
    g_VgaScreen = FALSE;
  }
  // Screen point of a point of a window's client area.
  static CPoint OnScreen(const CWnd& wnd, int x, int y) {
    CPoint p(x, y);
    wnd.ClientToScreen(&p);
    return p;
  }
  static void Tap(const CWnd& wnd, int x, int y) {
    CPoint p = OnScreen(wnd, x, y);
    headless::Tap(p.x, p.y);
    headless::Pump();
  }
  static COLORREF Pixel(const CWnd& wnd, int x, int y) {
    CPoint p = OnScreen(wnd, x, y);
    return headless::ScreenPixel(p.x, p.y);
  }
  static void Key(UINT vk) {
    headless::Key(vk);
    headless::Pump();
  }
};

inline std::string ScaleName(const ::testing::TestParamInfo<int>& info) {
  return "Scale" + std::to_string(info.param);
}

}  // namespace controls_test
