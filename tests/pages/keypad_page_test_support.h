// Headless fixture for the date and time calculator pages: a phone screen at scale 1 or 2, the
// shipped skin, an owner window standing in for the main frame (it records the tools-panel
// requests), and both pages opened on it the way the frame opens them: images, the portrait
// button tables (scaled copies, so the frame's own tables stay untouched), colours, Create; the
// date page shown and the time page hidden.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/app_environment.h"
#include "common/private_messages.h"
#include "common/settings.h"
#include "pages/datetime/date_wnd.h"
#include "pages/datetime/keypad_tables.h"
#include "pages/datetime/time_wnd.h"
#include "shell/tools_panel.h"
#include "tests/common/control_test_support.h"
#include "tests/pages/date_field_test_support.h"

namespace keypad_page_test {

inline CString SkinPath(const wchar_t* key) {
  CString path;
  GetSkinImagePath(&path, key);
  return path;
}

// What the frame does to a page before creating it: the skin images, then its button tables.
inline void PreparePage(CKeypadPageWnd& page, const RECT* rects, const int* faces, int* icons, int functionButtons) {
  ASSERT_TRUE(page.LoadImages(SkinPath(L"SmallButtons"), SkinPath(L"Logo"), SkinPath(L"NumberKeyboard"),
                              SkinPath(L"DateTime")));
  page.SetButtonRects(rects);
  page.SetButtonFaces(faces);
  page.SetButtonCounts(functionButtons, 11);
  page.SetButtonIcons(icons);
}

class KeypadPageTest : public controls_test::ControlTest {
 protected:
  RECT dateRects[DATE_WND_BUTTON_COUNT];
  RECT timeRects[TIME_WND_BUTTON_COUNT];
  int dateIcons[DATE_WND_TABLE_SIZE];
  int timeIcons[TIME_WND_TABLE_SIZE];
  CDateWnd datePage;
  CTimeWnd timePage;
  int toolsToggles = 0;
  CString savedOutputMode;

  void SetUp() override {
    controls_test::ControlTest::SetUp();
    savedOutputMode = g_OutputMode;
    g_OutputMode = L"European";
    g_EnableSound = 0;
    g_ToolsPanelOpen = FALSE;
    ScaleButtonRects(g_DateWndButtonRects[0], DATE_WND_BUTTON_COUNT, s, dateRects);
    ScaleButtonRects(g_TimeWndButtonRects[0], TIME_WND_BUTTON_COUNT, s, timeRects);
    std::memcpy(dateIcons, g_DateWndButtonIcons, sizeof dateIcons);
    std::memcpy(timeIcons, g_TimeWndButtonIcons, sizeof timeIcons);
    owner.onMessage = [this](UINT message, WPARAM, LPARAM) {
      if (message == WM_TOGGLE_TOOLS_PANEL) ++toolsToggles;
    };
  }

  void TearDown() override {
    datePage.DestroyWindow();
    timePage.DestroyWindow();
    owner.onMessage = nullptr;
    g_OutputMode = savedOutputMode;
    g_EnableSound = 0;
    g_ToolsPanelOpen = FALSE;
    controls_test::ControlTest::TearDown();
  }

  // The frame's sequence for one page.
  void Open(CKeypadPageWnd& page, const RECT* rects, const int* faces, int* icons, int functionButtons) {
    ASSERT_NO_FATAL_FAILURE(PreparePage(page, rects, faces, icons, functionButtons));
    page.SetBackColor(RGB(128, 152, 192));
    page.SetFrameColor(RGB(80, 100, 128));
    page.SetInnerFrameColor(RGB(112, 132, 168));
    ASSERT_TRUE(page.Create(&owner));
  }

  // Both pages, as entering the date and time mode opens them.
  void OpenPages() {
    Open(timePage, timeRects, g_TimeWndButtonFaces, timeIcons, 16);
    Open(datePage, dateRects, g_DateWndButtonFaces, dateIcons, 18);
    timePage.ShowWindow(SW_HIDE);
    datePage.ShowWindow(SW_SHOW);
    headless::Pump();
  }

  // A tap in the middle of a button (the tables are inclusive of right and bottom).
  static void TapButton(const CWnd& page, const RECT* rects, int button) {
    const RECT& r = rects[button];
    Tap(page, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  // Presses the stylus on the middle of a button for the hold delay, then lets go.
  static void HoldButton(const CWnd& page, const RECT* rects, int button) {
    const RECT& r = rects[button];
    const CPoint p = OnScreen(page, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    headless::StylusDown(p.x, p.y);
    headless::Pump();
    headless::AdvanceClock(static_cast<DWORD>(g_HoldDelay) + 1);
    headless::StylusUp(p.x, p.y);
    headless::Pump();
  }
  // A phone key as the frame hands it on: key-down then key-up straight to the page.
  static void PressKey(CWnd& page, UINT vk) {
    page.SendMessage(WM_KEYDOWN, vk, 0);
    page.SendMessage(WM_KEYUP, vk, 0);
    headless::Pump();
  }
  static void PressKeys(CWnd& page, const wchar_t* digits) {
    for (const wchar_t* d = digits; *d; ++d) PressKey(page, static_cast<UINT>(*d));
  }

  static std::wstring Row(const CKBDateTimeCtrl& field) { return field_test::CellRow(field); }
  static void TapCell(const CKBDateTimeCtrl& field, int cell) { field_test::TapFieldCell(field, cell); }

  static CTimeType Duration(LONGLONG d, LONGLONG h, LONGLONG m, LONGLONG sec) {
    return field_test::Duration(d, h, m, sec);
  }

  static size_t MessageCount() { return headless::MessageBoxes().size(); }
  static std::wstring LastMessage() {
    return headless::MessageBoxes().empty() ? std::wstring() : headless::MessageBoxes().back().text;
  }
};

}  // namespace keypad_page_test
