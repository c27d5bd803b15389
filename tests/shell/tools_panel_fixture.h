// A headless screen with the shipped skin and a stand-in main frame that paints one colour,
// answers the panel's questions and records what the panel asks of it.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/app_environment.h"
#include "common/settings.h"
#include "platform/backend/headless/headless.h"
#include "platform/controls/controls.h"
#include "platform/files/paths.h"
#include "platform/mfc/afxwin.h"
#include "resources/embedded_resources.h"
#include "shell/tools_panel.h"
#include "tests/shell/dialog_screen_support.h"

namespace tools_test {

class CFakeFrame : public CWnd, public IToolsPanelHost {
 public:
  COLORREF colour = RGB(200, 100, 50);
  int mode = 0;
  BOOL shortcutFired = FALSE;
  std::vector<std::string> calls;
  // Runs when the preferences are asked for (the panel must be closed by then).
  std::function<void()> onPreferences;

  int GetCurrentMode() const override { return mode; }
  BOOL IsShortcutFired() const override { return shortcutFired; }
  void SetMode(int m) override {
    mode = m;
    calls.push_back("mode " + std::to_string(m));
  }
  void ReleaseToolsKey() override { calls.push_back("release tools key"); }
  void RunPreferences() override {
    calls.push_back("preferences");
    if (onPreferences) onPreferences();
  }
  std::vector<std::string> Take() {
    std::vector<std::string> out = calls;
    calls.clear();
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
  // The program's end is the frame's business; here it is only recorded.
  void OnClose() override { calls.push_back("close frame"); }
};

// Runs at one screen scale (1: 240x320, 2: 480x640), portrait, with the frame across the screen
// below the status strip.
class ToolsPanelTest : public ::testing::TestWithParam<int> {
 protected:
  int s = 1;
  CFakeFrame frame;
  std::deque<std::function<void()>> idle;  // played one per idle moment of a modal loop
  // The panel under test, made once the screen scale is set, as the frame makes it.
  std::unique_ptr<CQuorvenCalToolsWnd> made;
  CQuorvenCalToolsWnd* panel = nullptr;

  void SetUp() override {
    s = GetParam();
    StartDialogScreen(240 * s, 320 * s, idle);
    g_ScreenScale = s;
    g_VgaScreen = s == 2;
    g_LandscapeScreen = FALSE;
    g_SquareScreen = FALSE;
    g_EnableTransparency = 0;
    g_SkinFile = L"default.inf";
    SetProgramFolder(CString(TALLIX_SOURCE_DIR "/data"));
    ASSERT_TRUE(frame.CreateEx(0, nullptr, L"Frame", WS_POPUP | WS_VISIBLE, 0, 26 * s, 240 * s, 294 * s, nullptr,
                               nullptr));
    headless::Pump();
    made = std::make_unique<CQuorvenCalToolsWnd>();
    panel = made.get();
    panel->SetHost(&frame);
  }
  void TearDown() override {
    made.reset();
    if (frame.m_hWnd) frame.DestroyWindow();
    headless::Stop();
    SetProgramFolder(nullptr);
    g_ScreenScale = 1;
    g_VgaScreen = FALSE;
    g_ToolsPanelOpen = FALSE;
  }
  // What the frame's key routing does with one key while the panel is open.
  static void KeyDown(CWnd& panel, UINT vk) { panel.SendMessage(WM_KEYDOWN, vk, 0); }
  static void KeyUp(CWnd& panel, UINT vk) {
    if (panel.m_hWnd) panel.SendMessage(WM_KEYUP, vk, 0);
  }
  static void Key(CWnd& panel, UINT vk) {
    KeyDown(panel, vk);
    KeyUp(panel, vk);
    headless::Pump();
  }
  static CPoint OnScreen(const CWnd& wnd, CPoint p) {
    wnd.ClientToScreen(&p);
    return p;
  }
  static COLORREF Pixel(const CWnd& wnd, int x, int y) {
    CPoint p = OnScreen(wnd, CPoint(x, y));
    return headless::ScreenPixel(p.x, p.y);
  }
  // The screen point of an icon's centre.
  static CPoint IconCentre(const CQuorvenCalToolsWnd& panel, int item) {
    return OnScreen(panel, panel.ItemRect(item).CenterPoint());
  }
  CRect Scaled(int l, int t, int r, int b) const { return CRect(l * s, t * s, r * s, b * s); }
};

inline std::string ScaleName(const ::testing::TestParamInfo<int>& info) {
  return "Scale" + std::to_string(info.param);
}

}  // namespace tools_test
