// Ending the program from outside (the desktop close button, SIGTERM): whatever modal loop runs
// when the request comes ends as its Back would, the loops around it end the same way, a question
// asked on the way out does not wait, and the application's loop then closes the main window the
// ordinary way, once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/controls/menu.h"
#include "platform/controls/message_box.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/dialog.h"
#include "platform/shell/shell.h"
#include "tests/platform/support/dialog_fixture.h"

namespace {

const char kDialog[] = R"(DIALOG 120 80
CAPTION "Settings"
EDIT 1001 "" 4 4 60 12
PUSHBUTTON 1 "OK" 4 40 40 14
PUSHBUTTON 2 "Cancel" 50 40 40 14
)";
const char kMenu[] = R"(POPUP "Exit"
  ITEM "Exit and Save" 32781
  ITEM "Exit without save" 32782
END
)";

constexpr UINT kOpenDialog = 5000;
constexpr UINT kOpenInner = 5001;

std::vector<std::string> g_log;

// A window whose stylus-down asks for the hold gesture, as the pages' keys do.
class HoldWindow : public CWnd {
 public:
  void OnLButtonDown(UINT, CPoint point) override {
    SHRGINFO info{sizeof(SHRGINFO), m_hWnd, point, SHRG_RETURNCMD};
    g_log.push_back("hold " + std::to_string(SHRecognizeGesture(&info)));
  }
};

// What runs over the dialog when the end comes: its loop's result goes into the log.
enum class Inner { kNothing, kMessageBox, kMenu, kHold };

class SettingsDialog : public CDialog {
 public:
  explicit SettingsDialog(Inner inner, bool cancelAsks, bool refusesCancel)
      : CDialog(905), inner_(inner), cancelAsks_(cancelAsks), refusesCancel_(refusesCancel) {}

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (LOWORD(wParam) != kOpenInner) return CDialog::OnCommand(wParam, lParam);
    switch (inner_) {
      case Inner::kMessageBox:
        g_log.push_back("box " + std::to_string(ShowPhoneMessageBox(m_hWnd, L"Delete?", L"Tallix", MB_OKCANCEL)));
        break;
      case Inner::kMenu: {
        HMENU menu = LoadMenu(nullptr, MAKEINTRESOURCE(201));
        g_log.push_back("menu " + std::to_string(TrackPopupMenu(GetSubMenu(menu, 0), TPM_RETURNCMD, 10, 10, 0, m_hWnd, nullptr)));
        DestroyMenu(menu);
        break;
      }
      case Inner::kHold: {
        HoldWindow hold;
        hold.CreateEx(0, nullptr, L"hold", WS_POPUP | WS_VISIBLE, 0, 0, 240, 320, m_hWnd, nullptr);
        headless::StylusDown(50, 50);
        // The press reaches the window in this loop; the gesture's own loop then waits.
        MSG msg;
        while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessage(&msg);
        hold.DestroyWindow();
        break;
      }
      case Inner::kNothing: break;
    }
    return TRUE;
  }
  void OnCancel() override {
    g_log.push_back("dialog cancel");
    // A question asked by Cancel gets its Back answer at once: nothing to wait for.
    if (cancelAsks_) g_log.push_back("question " + std::to_string(MessageBox(L"Keep the changes?", L"Tallix", MB_YESNO)));
    if (!refusesCancel_) CDialog::OnCancel();
  }

 private:
  Inner inner_;
  bool cancelAsks_;
  bool refusesCancel_;
};

class LoggingFrame : public CFrameWnd {
 public:
  std::function<void()> onOpen;

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (LOWORD(wParam) == kOpenDialog && onOpen) {
      onOpen();
      return TRUE;
    }
    return CFrameWnd::OnCommand(wParam, lParam);
  }
  void OnClose() override {
    g_log.push_back("frame close");
    CFrameWnd::OnClose();
  }
};

class App : public CWinApp {
 public:
  std::function<void()> onOpen;
  BOOL InitInstance() override {
    auto* frame = new LoggingFrame;
    frame->onOpen = onOpen;
    m_pMainWnd = frame;
    if (!frame->LoadFrame(128)) return FALSE;
    frame->ShowWindow(SW_SHOW);
    return TRUE;
  }
};

class EndRequest : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    UseTemplates({{905, kDialog}});
    menus_[0] = EmbeddedResource{L"MENU", 201, reinterpret_cast<const unsigned char*>(kMenu), sizeof kMenu - 1};
    RegisterResources(menus_, 1);
    g_log.clear();
  }
  EmbeddedResource menus_[1];
};

TEST_F(EndRequest, EveryModalLoopEndsAsItsBackWouldAndTheMainWindowClosesOnce) {
  struct Case {
    const char* shows;
    Inner inner;
    bool cancelAsks;
    bool refusesCancel;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {"a dialog", Inner::kNothing, false, false, {"dialog cancel", "dialog 2", "frame close"}},
      {"a message box over a dialog: Cancel", Inner::kMessageBox, false, false,
       {"box 2", "dialog cancel", "dialog 2", "frame close"}},
      {"a menu over a dialog: no choice", Inner::kMenu, false, false, {"menu 0", "dialog cancel", "dialog 2", "frame close"}},
      {"a held stylus over a dialog: no gesture", Inner::kHold, false, false,
       {"hold 0", "dialog cancel", "dialog 2", "frame close"}},
      {"a dialog whose Cancel asks: the Back answer, no box", Inner::kNothing, true, false,
       {"dialog cancel", "question 7", "dialog 2", "frame close"}},
      {"a dialog that stays on Cancel still ends", Inner::kNothing, false, true, {"dialog cancel", "dialog 2", "frame close"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    g_log.clear();
    App app;
    app.onOpen = [&c] {
      SettingsDialog dialog(c.inner, c.cancelAsks, c.refusesCancel);
      g_log.push_back("dialog " + std::to_string(dialog.DoModal()));
    };
    // The dialog opens from the frame; what runs over it opens inside its loop; the end is asked
    // for from the innermost loop, as the desktop's close button would be.
    Then([] { ::PostMessage(AfxGetMainWnd()->m_hWnd, WM_COMMAND, kOpenDialog, 0); });
    Then([] { ::PostMessage(GetActiveWindow(), WM_COMMAND, kOpenInner, 0); });
    Then([] { RequestEnd(); });
    EXPECT_EQ(AfxWinMain(), 0);
    EXPECT_EQ(g_log, c.log);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    EXPECT_TRUE(headless::MessageBoxes().empty()) << "no box is shown once the end was asked for";
    EXPECT_TRUE(actions_.AllPlayed());
    actions_.Clear();
    ForgetEndRequest();
  }
}

// The main window closed from outside (WM_CLOSE from the window manager or another program, posted
// or sent) while a modal loop runs: destroying it then would take away whatever the handler waiting
// in that loop works on. The close is the end request instead: every loop ends as its Back would
// and the main window closes once, when no handler waits any more. Outside a loop it closes at once.
TEST_F(EndRequest, AMainWindowCloseInsideAModalLoopIsTakenAsTheEndRequest) {
  struct Case {
    const char* shows;
    Inner inner;
    bool sent;  // sent rather than posted
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {"a dialog", Inner::kNothing, false, {"dialog cancel", "dialog 2", "frame close"}},
      {"a message box over a dialog", Inner::kMessageBox, false, {"box 2", "dialog cancel", "dialog 2", "frame close"}},
      {"a menu over a dialog", Inner::kMenu, false, {"menu 0", "dialog cancel", "dialog 2", "frame close"}},
      {"a held stylus over a dialog", Inner::kHold, false, {"hold 0", "dialog cancel", "dialog 2", "frame close"}},
      {"a dialog, the close sent", Inner::kNothing, true, {"dialog cancel", "dialog 2", "frame close"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    g_log.clear();
    App app;
    app.onOpen = [&c] {
      SettingsDialog dialog(c.inner, false, false);
      g_log.push_back("dialog " + std::to_string(dialog.DoModal()));
    };
    Then([] { ::PostMessage(AfxGetMainWnd()->m_hWnd, WM_COMMAND, kOpenDialog, 0); });
    Then([] { ::PostMessage(GetActiveWindow(), WM_COMMAND, kOpenInner, 0); });
    Then([&c] {
      EXPECT_TRUE(IsInModalLoop());
      if (c.sent)
        ::SendMessage(AfxGetMainWnd()->m_hWnd, WM_CLOSE, 0, 0);
      else
        ::PostMessage(AfxGetMainWnd()->m_hWnd, WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(AfxWinMain(), 0);
    EXPECT_EQ(g_log, c.log);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    EXPECT_TRUE(actions_.AllPlayed());
    actions_.Clear();
    ForgetEndRequest();
  }
  // With no loop running the close closes the main window there and then.
  g_log.clear();
  {
    App app;
    Then([] {
      EXPECT_FALSE(IsInModalLoop());
      ::SendMessage(AfxGetMainWnd()->m_hWnd, WM_CLOSE, 0, 0);
      g_log.push_back(AfxGetMainWnd() ? "still there" : "gone");
    });
    EXPECT_EQ(AfxWinMain(), 0);
    EXPECT_EQ(g_log, (std::vector<std::string>{"frame close", "gone"}));
    EXPECT_FALSE(IsEndRequested());
  }
}

}  // namespace
