// Keys, characters, stylus, capture, hot keys, focus, and the screen's shapes and rotation.
#include "tests/platform/support/test_windows.h"

using namespace testwin;

namespace {

// Adds a record of input messages, with their parameters, to the recorder windows.
class UserInput : public WindowTest {
 protected:
  // Records key, char and stylus messages with their parameters.
  void Watch(HWND w) {
    // Replaces any handler already set on w. It returns false, so every message still reaches
    // RecorderProc's normal handling; watching never changes behaviour.
    Behaviours()[w].handler = [this](HWND h, UINT m, WPARAM wp, LPARAM lp, LRESULT*) {
      if (m == WM_KEYDOWN || m == WM_KEYUP || m == WM_CHAR || m == WM_HOTKEY || m == WM_LBUTTONDOWN ||
          m == WM_LBUTTONUP || m == WM_MOUSEMOVE || m == WM_LBUTTONDBLCLK)
        seen.push_back({h, m, wp, lp});
      return false;
    };
  }
  struct Seen {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  };
  // All watched windows append here in delivery order; tests clear it between steps.
  std::vector<Seen> seen;
};

TEST_F(UserInput, KeysGoToTheFocusAndTypeCharacters) {
  HWND frame = Make(L"frame", RECT{0, 0, 240, 320});
  HWND display = Make(L"display", RECT{0, 0, 100, 50}, frame);
  Watch(frame);
  Watch(display);
  // The focus is on the child, so each key must reach `display` rather than its parent frame.
  SetFocus(display);
  struct Case {
    UINT vk;
    wchar_t ch;  // 0 = no character
  };
  // Key code 20 is the phone's tools key, no caps lock: a letter after it stays small.
  const Case cases[] = {{'7', L'7'}, {VK_F8, L'*'}, {VK_F9, L'#'}, {'K', L'k'}, {VK_F1, 0},
                        {VK_UP, 0},  {VK_CAPITAL, 0}, {'K', L'k'}};
  for (const Case& c : cases) {
    seen.clear();
    // The messages are checked only after Pump has delivered what the key queued.
    headless::Key(c.vk);
    headless::Pump();
    std::vector<UINT> messages;
    for (const Seen& s : seen) {
      EXPECT_EQ(s.hwnd, display);
      messages.push_back(s.message);
    }
    // A key with a character gives down, WM_CHAR, up, with the character in WM_CHAR's wParam.
    // Other keys give only down and up.
    if (c.ch) {
      ASSERT_EQ(messages, (std::vector<UINT>{WM_KEYDOWN, WM_CHAR, WM_KEYUP})) << c.vk;
      EXPECT_EQ(seen[1].wParam, static_cast<WPARAM>(c.ch));
    } else {
      EXPECT_EQ(messages, (std::vector<UINT>{WM_KEYDOWN, WM_KEYUP})) << c.vk;
    }
    // The last message is WM_KEYUP, whose wParam is the key code. For example, for VK_F8 it is
    // VK_F8 even though the character was '*'.
    EXPECT_EQ(seen.back().wParam, c.vk);
  }
}

TEST_F(UserInput, HotKeyTakesItsKeyCombinationOnly) {
  HWND frame = Make(L"frame", RECT{0, 0, 240, 320});
  Watch(frame);
  SetFocus(frame);
  HWND other = Make(L"other", RECT{0, 0, 10, 10}, frame);
  // The hot key ID used here is VK_ESCAPE itself; UnregisterHotKey below refers to it by that ID.
  ASSERT_TRUE(RegisterHotKey(frame, VK_ESCAPE, 0, VK_ESCAPE));
  EXPECT_FALSE(RegisterHotKey(other, 1, 0, VK_ESCAPE));  // already held
  ASSERT_TRUE(RegisterHotKey(frame, VK_LEFT, MOD_WIN, VK_LEFT));
  headless::Key(VK_ESCAPE);
  headless::Key(VK_LEFT);  // without the Win modifier: an ordinary key
  headless::Pump();
  // Three messages: Escape gives only WM_HOTKEY (no down or up), and plain Left gives WM_KEYDOWN
  // and WM_KEYUP.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].message, WM_HOTKEY);
  // The hot key's lParam carries the modifiers in LOWORD and the virtual key in HIWORD.
  EXPECT_EQ(HIWORD(static_cast<std::uintptr_t>(seen[0].lParam)), VK_ESCAPE);
  EXPECT_EQ(seen[1].message, WM_KEYDOWN);
  EXPECT_EQ(seen[1].wParam, VK_LEFT);
  // Registered with MOD_KEYUP, the release comes as a hot key too.
  ASSERT_TRUE(RegisterHotKey(frame, VK_ESCAPE, MOD_KEYUP, VK_ESCAPE));
  // Both Escape registrations now hold. The press matches the one with modifiers 0 (LOWORD 0), and
  // the release matches the MOD_KEYUP one, giving two WM_HOTKEY messages.
  seen.clear();
  headless::Key(VK_ESCAPE);
  headless::Pump();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(LOWORD(static_cast<std::uintptr_t>(seen[0].lParam)), 0);
  EXPECT_EQ(LOWORD(static_cast<std::uintptr_t>(seen[1].lParam)), MOD_KEYUP);
  // Both registrations share the ID VK_ESCAPE. After this call Escape arrives as an ordinary
  // WM_KEYDOWN.
  EXPECT_TRUE(UnregisterHotKey(frame, VK_ESCAPE));
  seen.clear();
  headless::Key(VK_ESCAPE);
  headless::Pump();
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen[0].message, WM_KEYDOWN);
}

TEST_F(UserInput, TapsGoToTheWindowUnderTheStylusInClientCoordinates) {
  HWND frame = Make(L"frame", RECT{0, 26, 240, 320});
  HWND pad = Make(L"pad", RECT{10, 100, 110, 200}, frame);
  Watch(frame);
  Watch(pad);
  // The frame has no border, so its client origin is at screen (0,26) and the pad's is at
  // (10,126). The tap (15,131) is therefore pad client (5,5).
  headless::Tap(15, 131);  // pad's client (5, 5)
  headless::StylusMove(50, 50);  // not touching: nothing
  headless::Pump();
  // Two messages, down and up, both from the tap; the untouching move is dropped.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].hwnd, pad);
  EXPECT_EQ(seen[0].message, WM_LBUTTONDOWN);
  EXPECT_EQ(seen[0].wParam, MK_LBUTTON);
  EXPECT_EQ(CPoint(seen[0].lParam), CPoint(5, 5));
  EXPECT_EQ(seen[1].message, WM_LBUTTONUP);

  // With the capture, moves and the release outside still come to the pad (negative coordinates).
  seen.clear();
  headless::StylusDown(15, 131);
  headless::Pump();
  // Capture is taken after the down has been pumped, as a control would do in its WM_LBUTTONDOWN.
  SetCapture(pad);
  headless::StylusMove(5, 40);
  headless::StylusUp(5, 40);
  headless::Pump();
  ReleaseCapture();
  // Down, move and up. The move at screen (5,40) less the pad's origin (10,126) gives (-5,-86).
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[1].hwnd, pad);
  EXPECT_EQ(seen[1].message, WM_MOUSEMOVE);
  EXPECT_EQ(CPoint(seen[1].lParam), CPoint(-5, -86));
  EXPECT_EQ(seen[2].message, WM_LBUTTONUP);
}

TEST_F(UserInput, SecondQuickTapIsADoubleTapForClassesThatAskForIt) {
  HWND w = Make(L"w", RECT{0, 0, 100, 100});
  Watch(w);
  // The second tap, 100 ms later and 1 pixel away, becomes WM_LBUTTONDBLCLK. The third, 1000 ms
  // after that, is a plain down again.
  headless::Tap(10, 10);
  headless::AdvanceClock(100);
  headless::Tap(11, 11);
  headless::AdvanceClock(1000);
  headless::Tap(11, 11);
  headless::Pump();
  std::vector<UINT> downs;
  for (const Seen& s : seen)
    if (s.message != WM_LBUTTONUP) downs.push_back(s.message);
  EXPECT_EQ(downs, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONDOWN}));
}

TEST_F(UserInput, FocusMovesWithKillThenSetAndLeavesDestroyedWindows) {
  HWND frame = Make(L"frame", RECT{0, 0, 240, 320});
  HWND a = Make(L"a", RECT{0, 0, 10, 10}, frame);
  HWND b = Make(L"b", RECT{0, 0, 10, 10}, frame);
  Strings order;
  for (HWND w : {a, b})
    Behaviours()[w].handler = [&order](HWND h, UINT m, WPARAM, LPARAM, LRESULT*) {
      if (m == WM_SETFOCUS) order.push_back(WindowName(h) + ":set");
      if (m == WM_KILLFOCUS) order.push_back(WindowName(h) + ":kill");
      return false;
    };
  SetFocus(a);
  // SetFocus returns the window that had the focus. The old window hears WM_KILLFOCUS before the
  // new one hears WM_SETFOCUS.
  EXPECT_EQ(SetFocus(b), a);
  EXPECT_EQ(order, (Strings{"a:set", "a:kill", "b:set"}));
  order.clear();
  Take();
  DestroyWindow(b);
  // Destroying the focused child leaves no focus at all; it does not pass to the frame.
  EXPECT_EQ(GetFocus(), nullptr);
  // The focus leaves while the window is still whole, before it hears WM_DESTROY.
  EXPECT_EQ(order, Strings{"b:kill"});
  EXPECT_EQ(Take(), (Strings{"b:WM_DESTROY", "b:WM_NCDESTROY"}));
}

TEST_F(UserInput, AWindowThatDestroysItselfOnLosingFocusIsDestroyedOnce) {
  HWND frame = Make(L"frame", RECT{0, 0, 240, 320});
  HWND list = Make(L"list", RECT{0, 0, 10, 10}, frame);
  Behaviours()[list].handler = [](HWND h, UINT m, WPARAM, LPARAM, LRESULT*) {
    if (m == WM_KILLFOCUS) DestroyWindow(h);  // a popup list closing itself
    return false;
  };
  SetFocus(list);
  Take();
  // DestroyWindow takes the focus away, and the handler calls DestroyWindow again from inside
  // WM_KILLFOCUS. The outer call must still succeed, and each destroy message is logged once.
  EXPECT_TRUE(DestroyWindow(list));
  EXPECT_FALSE(IsWindow(list));
  EXPECT_EQ(Take(), (Strings{"list:WM_DESTROY", "list:WM_NCDESTROY"}));
}

TEST_F(UserInput, ClosingTheActiveWindowActivatesTheNextOneWithItsFocusBack) {
  HWND frame = Make(L"frame", RECT{0, 0, 240, 320});
  HWND display = Make(L"display", RECT{0, 0, 100, 50}, frame);
  SetFocus(display);
  // A top-level window made later becomes active and takes the focus itself.
  HWND dialog = Make(L"dialog", RECT{0, 0, 200, 200});
  EXPECT_EQ(GetActiveWindow(), dialog);
  EXPECT_EQ(GetFocus(), dialog);
  DestroyWindow(dialog);
  EXPECT_EQ(GetActiveWindow(), frame);
  // The frame gets back the focus its child `display` had before `dialog` appeared.
  EXPECT_EQ(GetFocus(), display);
  // Without a usable window inside, the frame takes the focus itself.
  HWND box = Make(L"box", RECT{0, 0, 200, 200});
  // A hidden child is not usable, so it cannot take the focus back.
  ShowWindow(display, SW_HIDE);
  DestroyWindow(box);
  EXPECT_EQ(GetFocus(), frame);
}

TEST_F(UserInput, RotationSwapsTheScreenAndTellsTopLevelWindows) {
  HWND frame = Make(L"frame", RECT{0, 26, 240, 320});
  HWND child = Make(L"child", RECT{0, 0, 10, 10}, frame);
  std::vector<std::pair<HWND, WPARAM>> notices;
  for (HWND w : {frame, child})
    Behaviours()[w].handler = [&notices](HWND h, UINT m, WPARAM wp, LPARAM, LRESULT*) {
      if (m == WM_SETTINGCHANGE) notices.push_back({h, wp});
      return false;
    };
  struct Case {
    int width, height, strip;
  };
  // The status strip is 26 pixels on the 240-based shapes and 52 on the 480-based ones, in either
  // orientation and for square screens.
  const Case shapes[] = {{240, 320, 26}, {320, 240, 26}, {240, 240, 26}, {480, 640, 52}, {640, 480, 52}, {480, 480, 52}};
  for (const Case& c : shapes) {
    ASSERT_TRUE(SetScreenSize(c.width, c.height));
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), c.width);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), c.height);
    EXPECT_EQ(GetStatusStripHeight(), c.strip);
  }
  // A size outside these shapes is refused.
  EXPECT_FALSE(SetScreenSize(300, 200));
  SetScreenSize(240, 320);
  // Drains notices caused by the size changes above, so only the rotation's notice is counted.
  headless::Pump();
  notices.clear();
  EXPECT_TRUE(RotateScreen());
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 320);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 240);
  EXPECT_TRUE(notices.empty());  // posted: it comes through the loop (pre-translation sees it)
  headless::Pump();
  // Only the top-level frame hears it, not its child.
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].first, frame);
  EXPECT_EQ(notices[0].second, 0x3002u);
}

TEST_F(UserInput, PreTranslateHookSeesQueuedMessagesFirstAndCanConsumeThem) {
  HWND frame = Make(L"frame", RECT{0, 0, 240, 320});
  Watch(frame);
  SetFocus(frame);
  headless::Pump();
  // Static because the hook takes no captures and converts to a plain function pointer, so it can
  // only reach state outside the lambda.
  static std::vector<UINT> hooked;
  hooked.clear();
  SetPreTranslateHook([](MSG* m) -> BOOL {
    hooked.push_back(m->message);
    // Returning TRUE consumes the message: WM_KEYUP reaches the hook but never the window.
    // WM_CHAR, which translation queues, passes through the hook too.
    return m->message == WM_KEYUP;
  });
  headless::Key('1');
  headless::Pump();
  SetPreTranslateHook(nullptr);
  std::vector<UINT> delivered;
  for (const Seen& s : seen) delivered.push_back(s.message);
  EXPECT_EQ(delivered, (std::vector<UINT>{WM_KEYDOWN, WM_CHAR}));
  EXPECT_EQ(hooked, (std::vector<UINT>{WM_KEYDOWN, WM_CHAR, WM_KEYUP}));
}

}  // namespace

namespace {

TEST(UserCursor, WaitCursorIsShownAndThePreviousOneRestored) {
  HCURSOR wait = LoadCursorW(nullptr, IDC_WAIT);
  ASSERT_NE(wait, nullptr);
  // Loading the same system cursor twice gives the same handle.
  EXPECT_EQ(LoadCursorW(nullptr, IDC_WAIT), wait);
  // SetCursor returns the cursor it replaced, which is what restores it below.
  HCURSOR previous = SetCursor(wait);
  EXPECT_EQ(GetCursor(), wait);
  SetCursor(previous);
  EXPECT_EQ(GetCursor(), previous);
}

}  // namespace
