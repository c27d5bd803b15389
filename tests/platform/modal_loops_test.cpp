// The modal loops (the phone's message box, the recorded one, a menu, a held stylus, a dialog) on
// the same queue as the application's: the other windows get what comes meanwhile exactly as from
// the application's loop, through their pre-translation; a window that held a key hears that the
// loop takes the keys; the box and the menu stay whole on a turned screen.
#include <gtest/gtest.h>

#include <functional>

#include "platform/controls/menu.h"
#include "platform/controls/message_box.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/dialog.h"
#include "platform/shell/shell.h"
#include "tests/platform/support/dialog_fixture.h"

namespace {

const char kQuestion[] = R"(DIALOG 120 60
STYLE POPUP VISIBLE
CAPTION "Question"
LTEXT -1 "Go on?" 4 4 100 10
)";

class ModalLoops : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    UseTemplates({{905, kQuestion}});
    ASSERT_TRUE(below.CreateEx(0, nullptr, L"below", WS_POPUP | WS_VISIBLE, 0, 0, 240, 320, nullptr, nullptr));
  }
  void TearDown() override {
    if (below.m_hWnd) below.DestroyWindow();
    DialogTest::TearDown();
  }

  // The window under the loops: what its pre-translation saw and what it was told.
  class Below : public CWnd {
   public:
    int turnsPreTranslated = 0;
    int cancels = 0;
    BOOL PreTranslateMessage(MSG* msg) override {
      // Its own notice (an owned window's notice passes its owner's pre-translation too).
      if (msg->hwnd == m_hWnd && msg->message == WM_SETTINGCHANGE && msg->wParam == SETTINGCHANGE_SCREEN_ROTATED)
        ++turnsPreTranslated;
      return FALSE;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
      if (message == WM_CANCELMODE) ++cancels;
      return CWnd::WindowProc(message, wParam, lParam);
    }
  };
  Below below;
};

// A loop to run and the input that ends it, played while it is up.
struct Loop {
  const char* name;
  std::function<void(HWND below)> run;
  std::function<void()> end;
};

HMENU TwoRows() {
  HMENU menu = CreatePopupMenu();
  AppendMenu(menu, MF_STRING, 1, L"One");
  AppendMenu(menu, MF_STRING, 2, L"Two");
  return menu;
}

void RunMenu(HWND owner, int x, int y) {
  HMENU menu = TwoRows();
  TrackPopupMenu(menu, TPM_RETURNCMD, x, y, 0, owner, nullptr);
  DestroyMenu(menu);
}

const Loop kLoops[] = {
    {"the phone's box", [](HWND owner) { ShowPhoneMessageBox(owner, L"Updating failed.", L"Error", MB_OK); },
     [] { headless::Key(VK_RETURN); }},
    {"the recorded box", [](HWND owner) { MessageBox(owner, L"Updating failed.", L"Error", MB_OK); },
     [] { headless::Key(VK_RETURN); }},
    {"a menu", [](HWND owner) { RunMenu(owner, 10, 10); }, [] { headless::Key(VK_ESCAPE); }},
    {"a held stylus",
     [](HWND owner) {
       headless::StylusDown(50, 50);
       SHRGINFO info{sizeof(SHRGINFO), owner, POINT{50, 50}, SHRG_RETURNCMD};
       SHRecognizeGesture(&info);
     },
     [] { headless::StylusUp(50, 50); }},
};

TEST_F(ModalLoops, ATurnOfTheScreenReachesTheWindowsBelowThroughTheirPreTranslation) {
  for (const Loop& loop : kLoops) {
    SCOPED_TRACE(loop.name);
    ::SetActiveWindow(below.m_hWnd);
    below.turnsPreTranslated = 0;
    int seenWhileUp = -1;
    Then([] { RotateScreen(); });
    Then([&] {
      seenWhileUp = below.turnsPreTranslated;
      loop.end();
    });
    loop.run(below.m_hWnd);
    EXPECT_EQ(seenWhileUp, 1) << "the turn was not pre-translated while the loop was up";
    SetScreenSize(240, 320);
    headless::Pump();
    EXPECT_TRUE(actions_.AllPlayed());
  }
}

TEST_F(ModalLoops, ABoxAMenuOrADialogTellsTheActiveWindowThatItTakesTheKeys) {
  const Loop loops[] = {
      kLoops[1],
      kLoops[2],
      {"a dialog",
       [](HWND) {
         CDialog question(905);
         question.DoModal();
       },
       [] { headless::Key(VK_ESCAPE); }},
  };
  for (const Loop& loop : loops) {
    SCOPED_TRACE(loop.name);
    ::SetActiveWindow(below.m_hWnd);
    below.cancels = 0;
    int toldBeforeItWaited = -1;
    Then([&] {
      toldBeforeItWaited = below.cancels;
      loop.end();
    });
    loop.run(below.m_hWnd);
    headless::Pump();
    EXPECT_EQ(toldBeforeItWaited, 1);
    EXPECT_EQ(below.cancels, 1);
  }
}

TEST_F(ModalLoops, ABoxOrAMenuUpWhileTheScreenTurnsStaysWholeOnTheTurnedScreen) {
  const auto topOf = [](const wchar_t* className) -> HWND {
    for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) {
      wchar_t name[64] = {};
      GetClassName(w, name, 64);
      if (IsWindowVisible(w) && std::wstring(name) == className) return w;
    }
    return nullptr;
  };
  struct Case {
    Loop loop;
    const wchar_t* className;
  };
  const Case cases[] = {
      {kLoops[0], L"PhoneMessageBox"},
      // A menu opened at the foot of the portrait screen, below the turned screen's foot.
      {{"a menu", [](HWND owner) { RunMenu(owner, 0, 300); }, [] { headless::Key(VK_ESCAPE); }}, L"PopupMenuList"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loop.name);
    RECT turned{};
    Then([] { RotateScreen(); });
    Then([&] {
      if (HWND shown = topOf(c.className)) GetWindowRect(shown, &turned);
      c.loop.end();
    });
    c.loop.run(below.m_hWnd);
    EXPECT_GE(turned.left, 0);
    EXPECT_GE(turned.top, 0);
    EXPECT_LE(turned.right, 320);
    EXPECT_LE(turned.bottom, 240);
    EXPECT_GT(turned.bottom - turned.top, 0);
    if (c.className == std::wstring(L"PhoneMessageBox")) {
      // The box is the turned screen's lower half, as one opened on it.
      EXPECT_EQ(turned.top, 120);
      EXPECT_EQ(turned.right, 320);
    }
    SetScreenSize(240, 320);
    headless::Pump();
  }
}

}  // namespace
