// A message box or a menu over the pages, end to end: the screen turned while one is up leaves
// every window laid out as a turn with no box does, a key held when one opens runs no shortcut
// under it, nor costs a key typed after it, and the window closed under one ends the program only
// once the handler waiting on it is done.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "pages/finance/converter_wnd.h"
#include "pages/finance/currency_data_dlg.h"
#include "platform/controls/menu.h"
#include "shell/main_frame.h"
#include "tests/platform/support/fail_on_stall.h"
#include "tests/support/program.h"

namespace {

using e2e::Program;
using Steps = std::vector<headless::ScriptStep>;

Steps TapHotSpot(int hotSpot) {
  return e2e::Steps("") + e2e::TapAt([hotSpot](CMainFrame& f) {
           CQuorvenCalConverterWnd& page = f.m_wndConverter;
           return e2e::CentreOf(page, page.m_rcHotSpots[hotSpot]);
         });
}

// A tap on the rate of a row of the open currency table.
Steps TapRate(int row) {
  return e2e::Steps("") + e2e::TapAt([row](CMainFrame& f) {
           CQuorvenCalCurrencyDataDlg* table = f.m_pCurrencyDataDlg;
           CRect cell;
           if (!table || !table->m_hWnd || !table->m_listRates.GetSubItemRect(row, 2, LVIR_BOUNDS, cell))
             return POINT{-1, -1};
           return e2e::CentreOf(table->m_listRates, cell);
         });
}

// Every window the program shows, with its place on the screen, top-level windows topmost first.
void ListWindows(HWND parent, const std::string& indent, std::vector<std::string>* out) {
  for (HWND w = parent ? GetWindow(parent, GW_CHILD) : GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) {
    if (!IsWindowVisible(w)) continue;
    wchar_t name[64] = {};
    GetClassName(w, name, 64);
    RECT r{};
    GetWindowRect(w, &r);
    std::string line = indent;
    for (const wchar_t* c = name; *c; ++c) line += static_cast<char>(*c);
    line += " " + std::to_string(r.left) + "," + std::to_string(r.top) + "-" + std::to_string(r.right) + "," +
            std::to_string(r.bottom);
    out->push_back(line);
    ListWindows(w, indent + "  ", out);
  }
}

// The refresh key's box is the one that says that no rate server is named.
struct NoRateServer {
  NoRateServer() {
    if (const char* server = std::getenv(kVariable)) named = server;
    unsetenv(kVariable);
  }
  ~NoRateServer() {
    if (named) setenv(kVariable, named->c_str(), 1);
  }
  static constexpr const char* kVariable = "TALLIX_CURRENCY_SERVER";
  std::optional<std::string> named;
};

struct Shown {
  std::vector<std::string> windows;
  std::vector<COLORREF> pixels;
};

// The frame and its windows (the pages, the tables), with their places on the screen.
std::vector<std::string> FrameLayout() {
  std::vector<std::string> windows;
  CMainFrame* frame = GetMainFrame();
  if (!frame || !frame->m_hWnd) return windows;
  RECT r{};
  ::GetWindowRect(frame->m_hWnd, &r);
  windows.push_back("frame " + std::to_string(r.left) + "," + std::to_string(r.top) + "-" + std::to_string(r.right) +
                    "," + std::to_string(r.bottom));
  ListWindows(frame->m_hWnd, "  ", &windows);
  return windows;
}

Shown WhatIsShown(const Program& tallix) {
  Shown shown;
  ListWindows(nullptr, "", &shown.windows);
  const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) shown.pixels.push_back(tallix.Pixel(x, y));
  return shown;
}

// The screen turned while a box or menu is up: the frame and its pages are laid out for the
// turned screen at once, under the box, as a turn after it lays them out; once the box is answered
// or the menu closed, the windows stand, and the screen shows, exactly what a turn after it shows.
TEST(BoxesOverThePages, AScreenTurnedUnderABoxOrMenuLaysEveryWindowOutAsATurnWithoutOne) {
  NoRateServer noServer;
  struct Case {
    const char* shows;
    Steps opens;           // brings the box or menu up (and what comes before)
    const wchar_t* box;    // the box's text begins so; null: a menu
    Steps closes;          // answers the box or closes the menu
    Steps after;           // what comes after (closing a dialog)
  };
  const Case cases[] = {
      {"the message that no rate server is set", TapHotSpot(HOTSPOT_SELECT) + e2e::Steps("wait 600"),
       L"No currency-rate server is set.", e2e::Steps("key RETURN; wait 100"), e2e::Steps("")},
      {"the currency table's refusal of a rate",
       TapHotSpot(HOTSPOT_RATES) + e2e::Steps("wait 100") + TapRate(1) + e2e::Steps("wait 100; key 0; key RETURN"),
       L"", e2e::Steps("key RETURN; wait 100"), e2e::Steps("")},
      {"the preferences' Exit menu", e2e::Steps("key TOOLS; key *; wait 200; key F2"), nullptr,
       e2e::Steps("key ESC; wait 100"), e2e::Steps("key ESC; wait 300")},
  };
  const auto menuShown = [] {
    for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) {
      wchar_t name[64] = {};
      GetClassName(w, name, 64);
      if (IsWindowVisible(w) && std::wstring(name) == L"PopupMenuList") return true;
    }
    return false;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    Shown turnedUnder, turnedAfter;
    std::vector<std::string> laidOutUnder, laidOutAfter;
    {
      Program tallix({.mode = MODE_CURRENCY_CONVERTER});
      const size_t boxes = headless::MessageBoxes().size();
      bool menuUp = false;
      tallix.Play(c.opens + e2e::Check([&] { menuUp = menuShown(); }) + e2e::Steps("rotate; wait 100") +
                  e2e::Check([&] { laidOutUnder = FrameLayout(); }) + c.closes + c.after);
      turnedUnder = WhatIsShown(tallix);
      if (c.box) {
        ASSERT_EQ(headless::MessageBoxes().size(), boxes + 1) << "one box was up when the screen turned";
        EXPECT_EQ(headless::MessageBoxes().back().text.rfind(c.box, 0), 0u) << "another box came";
      } else {
        EXPECT_TRUE(menuUp) << "the menu was not up when the screen turned";
      }
      EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 320);
    }
    {
      Program tallix({.mode = MODE_CURRENCY_CONVERTER});
      tallix.Play(c.opens + c.closes + e2e::Steps("rotate; wait 100") +
                  e2e::Check([&] { laidOutAfter = FrameLayout(); }) + c.after);
      turnedAfter = WhatIsShown(tallix);
    }
    EXPECT_EQ(laidOutUnder, laidOutAfter) << "under the box or menu the frame did not turn";
    EXPECT_EQ(turnedUnder.windows, turnedAfter.windows);
    EXPECT_TRUE(turnedUnder.pixels == turnedAfter.pixels) << "the screens differ";
  }
}

std::wstring AmountTyped(const Program& tallix) {
  CString number, label;
  tallix.Frame()->m_wndConverter.m_editCurrencyFrom.GetText(number, label);
  return number.GetString();
}

// A key held when a box or menu comes up is over for the calculator: its shortcut runs neither
// before the box (the tap that brings it is the next press) nor under it, and the keys after it
// are all taken.
TEST(BoxesOverThePages, AKeyHeldWhenABoxOrMenuOpensRunsNoShortcutAndCostsNoKeyAfterIt) {
  NoRateServer noServer;
  HMENU menu = CreatePopupMenu();
  AppendMenu(menu, MF_STRING, 1, L"One");
  const auto openMenu = [menu] {
    CMainFrame* frame = GetMainFrame();
    TrackPopupMenu(menu, TPM_RETURNCMD, 10, 10, 0, frame ? frame->m_hWnd : nullptr, nullptr);
  };
  struct Case {
    const char* shows;
    int width, height, mode;
    Steps steps;
  };
  const Case cases[] = {
      {"the box the refresh key brings, tapped while 5 is held", 480, 640, MODE_CURRENCY_CONVERTER,
       e2e::Steps("key 2; down 5; wait 50") + TapHotSpot(HOTSPOT_SELECT) +
           e2e::Steps("wait 1000; up 5; wait 100; key RETURN; key 7; key 8; wait 100")},
      {"the box coming while 5 is held", 480, 640, MODE_CURRENCY_CONVERTER,
       e2e::Steps("key 2") + TapHotSpot(HOTSPOT_SELECT) +
           e2e::Steps("wait 200; down 5; wait 1000; up 5; wait 100; key RETURN; key 7; key 8; wait 100")},
      {"a menu coming while 5 is held", 240, 320, MODE_ARITHMETIC,
       e2e::Steps("key 2; down 5; wait 50") + e2e::Check(openMenu) +
           e2e::Steps("wait 1000; up 5; wait 100; key ESC; key 7; key 8; wait 100")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    Program tallix({.width = c.width, .height = c.height, .mode = c.mode});
    tallix.Play(c.steps);
    EXPECT_EQ(c.mode == MODE_ARITHMETIC ? tallix.Line() : AmountTyped(tallix), L"278");
  }
  DestroyMenu(menu);
}

// The main window closed from outside (the window manager's or another program's WM_CLOSE, posted
// to it) while a page's handler waits in a box or under a menu: the box gets its Back answer, the
// menu closes, the handler goes on with all it works on still there (the sanitizer build sees any
// use of a window gone under it), and then the program ends as an ordinary end does: a new start
// shows the mode left.
TEST(BoxesOverThePages, AWindowClosedUnderABoxOrMenuEndsTheProgramOnceTheHandlerIsDone) {
  NoRateServer noServer;
  struct Case {
    const char* shows;
    int mode;
    Steps opens;
    const wchar_t* box;  // the box's text begins so; null: a menu
  };
  const Case cases[] = {
      {"the message that no rate server is set", MODE_CURRENCY_CONVERTER,
       TapHotSpot(HOTSPOT_SELECT) + e2e::Steps("wait 600"), L"No currency-rate server is set."},
      {"the currency table's refusal of a rate", MODE_CURRENCY_CONVERTER,
       TapHotSpot(HOTSPOT_RATES) + e2e::Steps("wait 100") + TapRate(1) + e2e::Steps("wait 100; key 0; key RETURN"),
       L"Please enter a rate above 0."},
      {"the preferences' Exit menu", MODE_TRIGONOMETRY, e2e::Steps("key TOOLS; key *; wait 200; key F2"), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    Program tallix({.mode = c.mode});
    const size_t boxes = headless::MessageBoxes().size();
    bool inLoop = false;
    tallix.Play(c.opens + e2e::Check([&] {
                  inLoop = IsInModalLoop();
                  ::PostMessage(tallix.Frame()->m_hWnd, WM_CLOSE, 0, 0);
                }));
    EXPECT_TRUE(inLoop) << "no box or menu was up";
    EXPECT_FALSE(tallix.Running()) << "the program runs on";
    if (c.box) {
      ASSERT_EQ(headless::MessageBoxes().size(), boxes + 1);
      EXPECT_EQ(headless::MessageBoxes().back().text.rfind(c.box, 0), 0u) << "another box came";
      EXPECT_EQ(headless::MessageBoxes().back().answer, MessageBoxBackAnswer(headless::MessageBoxes().back().type));
    } else {
      EXPECT_EQ(headless::MessageBoxes().size(), boxes);
    }
    tallix.Restart();
    EXPECT_EQ(tallix.Mode(), c.mode) << "the mode left is stored";
  }
}

}  // namespace
