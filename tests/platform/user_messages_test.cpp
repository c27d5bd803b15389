// Message order, the loop, nested loops, subclassing and the life of a window.
#include <algorithm>

#include "tests/platform/support/test_windows.h"

using namespace testwin;

namespace {

class UserMessages : public WindowTest {};

// The timer is due first and the paint was requested before the post, yet the order is sent,
// posted, paint, timer.
TEST_F(UserMessages, SentRunsBeforeReturnPostedBeforePaintPaintBeforeTimer) {
  HWND w = Make(L"w", RECT{0, 0, 100, 100});
  headless::Pump();
  Take();

  SetTimer(w, 7, 10, nullptr);
  headless::StepClock(10);  // the timer is due, but nothing has been pumped
  InvalidateRect(w, nullptr, FALSE);
  PostMessage(w, WM_USER + 1, 0, 0);
  SendMessage(w, WM_USER, 0, 0);
  EXPECT_EQ(Take(), Strings{"w:WM_USER"});  // sent: handled before SendMessage returned

  headless::Pump();
  EXPECT_EQ(Take(), (Strings{"w:WM_USER+1", "w:WM_PAINT", "w:WM_TIMER"}));
}

TEST_F(UserMessages, PostedMessagesKeepTheirOrderAndQuitComesAfterThem) {
  HWND w = Make(L"w", RECT{0, 0, 10, 10});
  headless::Pump();
  Take();
  PostMessage(w, WM_USER + 2, 0, 0);
  // The quit is posted between the two messages but comes out only after both. GetMessage then
  // returns false with the exit code 3 in wParam.
  PostQuitMessage(3);
  PostMessage(w, WM_USER + 1, 0, 0);
  MSG msg;
  ASSERT_TRUE(GetMessage(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, WM_USER + 2);
  ASSERT_TRUE(GetMessage(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, WM_USER + 1);
  EXPECT_FALSE(GetMessage(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, WM_QUIT);
  EXPECT_EQ(msg.wParam, 3u);
}

TEST_F(UserMessages, PaintGoesToEveryInvalidWindowOnceAndNotAgain) {
  HWND a = Make(L"a", RECT{0, 0, 50, 50});
  HWND b = Make(L"b", RECT{60, 0, 110, 50});
  headless::Pump();
  Take();
  InvalidateRect(a, nullptr, FALSE);
  // Two invalidations of the same window merge into one WM_PAINT.
  InvalidateRect(a, nullptr, FALSE);
  InvalidateRect(b, nullptr, FALSE);
  headless::Pump();
  Strings log = Take();
  // Sorted because only the set of painted windows is checked, not which window is painted first.
  std::sort(log.begin(), log.end());
  EXPECT_EQ(log, (Strings{"a:WM_PAINT", "b:WM_PAINT"}));
  headless::Pump();
  EXPECT_TRUE(Take().empty());
}

TEST_F(UserMessages, UpdateWindowPaintsNowWithoutTheQueue) {
  HWND w = Make(L"w", RECT{0, 0, 50, 50});
  headless::Pump();
  Take();
  InvalidateRect(w, nullptr, FALSE);
  // UpdateWindow paints at once and validates the window, so Pump finds nothing left.
  UpdateWindow(w);
  EXPECT_EQ(Take(), Strings{"w:WM_PAINT"});
  headless::Pump();
  EXPECT_TRUE(Take().empty());
}

// A window whose WM_USER runs its own loop until WM_USER+2 arrives, like a modal dialog.
bool RunNestedLoop(HWND owner) {
  // Set by the owner's handler when WM_USER+2 is dispatched, which ends the loop.
  bool done = false;
  Behaviours()[owner].handler = [&done](HWND, UINT m, WPARAM, LPARAM, LRESULT*) {
    if (m == WM_USER + 2) done = true;
    return false;
  };
  MSG msg;
  bool ended = true;
  while (!done) {
    if (!GetMessage(&msg, nullptr, 0, 0)) {
      // GetMessage returns 0 on WM_QUIT and, as the stall test below shows, when the loop waits on
      // nothing.
      ended = false;
      break;
    }
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  // The owner may have been destroyed during the loop. Writing Behaviours()[owner] then would
  // create an entry for a dead window.
  if (IsWindow(owner)) Behaviours()[owner].handler = nullptr;
  return ended;
}

TEST_F(UserMessages, NestedLoopKeepsOtherWindowsPaintingAndTimersFiring) {
  HWND dialog = Make(L"dialog", RECT{0, 0, 100, 100});
  HWND other = Make(L"other", RECT{120, 0, 200, 100});
  headless::Pump();
  Take();
  SetTimer(other, 1, 50, nullptr);
  InvalidateRect(other, nullptr, FALSE);

  int step = 0;
  // The first idle moment makes the timer due and the second posts the ending message. A third
  // would return false and count as a stall.
  headless::SetIdleHook([&](HWND) {
    ++step;
    if (step == 1) return headless::StepClock(50) > 0;
    if (step == 2) return PostMessage(dialog, WM_USER + 2, 0, 0) != FALSE;
    return false;
  });
  EXPECT_TRUE(RunNestedLoop(dialog));
  // The paint was pending before the loop started, so it comes first, then the timer, then the
  // message that ends the loop.
  EXPECT_EQ(Take(), (Strings{"other:WM_PAINT", "other:WM_TIMER", "dialog:WM_USER+2"}));
}

TEST_F(UserMessages, NestedLoopWaitingOnNothingEndsAndNamesTheWindow) {
  HWND dialog = Make(L"Stuck dialog", RECT{0, 0, 100, 100});
  headless::Pump();
  // The stall is recorded instead of failing the test while `expected` lives. ClearStalls below
  // empties the record.
  ExpectStalls expected;
  EXPECT_FALSE(RunNestedLoop(dialog));
  ASSERT_EQ(headless::Stalls().size(), 1u);
  EXPECT_NE(headless::Stalls()[0].find("Stuck dialog"), std::string::npos) << headless::Stalls()[0];
  headless::ClearStalls();
}

// Subclassing: each new procedure hands messages on to the one it replaced.
WNDPROC g_firstOld = nullptr;
WNDPROC g_secondOld = nullptr;
LRESULT FirstSubclass(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_USER) Log().push_back("first");
  return CallWindowProc(g_firstOld, h, m, w, l);
}
LRESULT SecondSubclass(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_USER) {
    Log().push_back("second");
    // The test's 42 is this addition on top of a chain result of 0.
    return 42 + CallWindowProc(g_secondOld, h, m, w, l);
  }
  return CallWindowProc(g_secondOld, h, m, w, l);
}

TEST_F(UserMessages, SubclassChainRunsNewestFirstAndReachesTheClassProcedure) {
  HWND w = Make(L"w", RECT{0, 0, 10, 10});
  // SetWindowLong returns the procedure it replaced; each subclass stores that to pass messages
  // on.
  g_firstOld = reinterpret_cast<WNDPROC>(SetWindowLong(w, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(FirstSubclass)));
  g_secondOld = reinterpret_cast<WNDPROC>(SetWindowLong(w, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(SecondSubclass)));
  EXPECT_EQ(g_firstOld, &RecorderProc);
  EXPECT_EQ(g_secondOld, &FirstSubclass);
  Take();
  EXPECT_EQ(SendMessage(w, WM_USER, 0, 0), 42);
  EXPECT_EQ(Take(), (Strings{"second", "first", "w:WM_USER"}));
  // Putting the first one back removes the second from the chain.
  SetWindowLong(w, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(g_secondOld));
  SendMessage(w, WM_USER, 0, 0);
  EXPECT_EQ(Take(), (Strings{"first", "w:WM_USER"}));
}

TEST_F(UserMessages, DestroyTellsParentThenChildrenAndFinishesDeepestFirst) {
  HWND parent = Make(L"p", RECT{0, 0, 100, 100});
  HWND child = Make(L"c", RECT{0, 0, 50, 50}, parent);
  HWND grandchild = Make(L"g", RECT{0, 0, 10, 10}, child);
  // A pending timer and a posted message, to show both are dropped with the window.
  SetTimer(child, 1, 10, nullptr);
  PostMessage(child, WM_USER, 0, 0);
  Take();
  EXPECT_TRUE(DestroyWindow(parent));
  // WM_DESTROY goes parent first, down to the deepest child. WM_NCDESTROY goes back up, deepest
  // first.
  EXPECT_EQ(Take(), (Strings{"p:WM_DESTROY", "c:WM_DESTROY", "g:WM_DESTROY", "g:WM_NCDESTROY", "c:WM_NCDESTROY",
                             "p:WM_NCDESTROY"}));
  EXPECT_FALSE(IsWindow(parent));
  EXPECT_FALSE(IsWindow(child));
  EXPECT_FALSE(IsWindow(grandchild));
  // Nothing queued or timed for the dead windows comes out, and stale handles are refused.
  headless::AdvanceClock(100);
  EXPECT_TRUE(Take().empty());
  // Sending to a destroyed handle returns 0 without calling any procedure.
  EXPECT_EQ(SendMessage(child, WM_USER, 0, 0), 0);
  EXPECT_FALSE(PostMessage(child, WM_USER, 0, 0));
  EXPECT_FALSE(DestroyWindow(child));
}

TEST_F(UserMessages, CloseDestroysByDefaultAndAHandlerCanRefuse) {
  HWND keep = Make(L"keep", RECT{0, 0, 10, 10});
  HWND go = Make(L"go", RECT{0, 0, 10, 10});
  Behaviours()[keep].handler = [](HWND, UINT m, WPARAM, LPARAM, LRESULT* r) {
    *r = 0;
    // Only WM_CLOSE is taken, with result 0, so DefWindowProc never destroys `keep`. For other
    // messages the handler returns false and *r is ignored.
    return m == WM_CLOSE;
  };
  SendMessage(keep, WM_CLOSE, 0, 0);
  // `go` takes the default path, which destroys the window once Pump delivers the message.
  PostMessage(go, WM_CLOSE, 0, 0);
  headless::Pump();
  EXPECT_TRUE(IsWindow(keep));
  EXPECT_FALSE(IsWindow(go));
}

TEST_F(UserMessages, CreateFailsWhenWmCreateRefuses) {
  WNDCLASS wc{};
  wc.lpfnWndProc = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    // Returning -1 from WM_CREATE makes CreateWindowEx fail and return null.
    return m == WM_CREATE ? -1 : DefWindowProc(h, m, w, l);
  };
  wc.lpszClassName = L"Refuses";
  ASSERT_NE(RegisterClass(&wc), 0);
  EXPECT_EQ(RegisterClass(&wc), 0);  // a name is registered once
  EXPECT_EQ(CreateWindowEx(0, L"refuses", L"", WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(CreateWindowEx(0, L"NoSuchClass", L"", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr), nullptr);
  UnregisterClass(L"Refuses", nullptr);
}

TEST_F(UserMessages, ControlIdsNeedNotBeUniqueAndTextRoundTrips) {
  HWND parent = Make(L"p", RECT{0, 0, 100, 100});
  HWND first = Make(L"first", RECT{0, 0, 10, 10}, parent, 0, 0, 1003);
  HWND second = Make(L"second", RECT{0, 0, 10, 10}, parent, 0, 0, 1003);
  EXPECT_NE(first, second);
  EXPECT_EQ(GetDlgCtrlID(second), 1003);
  // With duplicate IDs, GetDlgItem returns the first of them.
  EXPECT_EQ(GetDlgItem(parent, 1003), first);
  EXPECT_EQ(GetParent(second), parent);
  SetWindowText(second, L"renamed");
  wchar_t text[4];
  // A buffer of 4 holds three characters and the terminator; the count returned is 3.
  EXPECT_EQ(GetWindowText(second, text, 4), 3);  // bounded by the buffer
  EXPECT_STREQ(text, L"ren");
  wchar_t cls[32];
  GetClassName(second, cls, 32);
  EXPECT_STREQ(cls, kClass);
}

}  // namespace
