// Timers on the virtual clock: order, restart, one-shot by kill, the shortest period.
#include "tests/platform/support/test_windows.h"

using namespace testwin;

namespace {

// The fixture records each WM_TIMER as its id with the virtual milliseconds since start. start is
// taken after the first Pump, so times count from the moment each test begins.
class UserTimers : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    w = Make(L"w", RECT{0, 0, 10, 10});
    Behaviours()[w].handler = [this](HWND, UINT m, WPARAM id, LPARAM, LRESULT*) {
      if (m == WM_TIMER) fired.push_back({static_cast<int>(id), static_cast<long long>(headless::Now() - start)});
      return false;
    };
    headless::Pump();
    start = headless::Now();
  }
  // Fire needs operator== so whole vectors of firings compare in EXPECT_EQ.
  struct Fire {
    int id;
    long long at;
    bool operator==(const Fire& o) const { return id == o.id && at == o.at; }
  };
  HWND w = nullptr;
  ULONGLONG start = 0;
  std::vector<Fire> fired;
};

// The 20 ms timer is due at 20, 40 and 60, and the 30 ms timer at 30 and 60. The next due times,
// 80 and 90, lie beyond 65. At the shared 60, the expectation puts timer 1, set first, ahead.
TEST_F(UserTimers, TimersFireInDueOrderOncePerPeriod) {
  SetTimer(w, 1, 30, nullptr);
  SetTimer(w, 2, 20, nullptr);
  headless::AdvanceClock(65);
  EXPECT_EQ(fired, (std::vector<Fire>{{2, 20}, {1, 30}, {2, 40}, {1, 60}, {2, 60}}));
}

// The second SetTimer at 60 restarts the period from then, so the first firing is at 160, not 100.
// After 99 more ms the clock stands at 159 and nothing has fired.
TEST_F(UserTimers, SettingARunningTimerRestartsIt) {
  SetTimer(w, 5, 100, nullptr);
  headless::AdvanceClock(60);
  SetTimer(w, 5, 100, nullptr);
  headless::AdvanceClock(99);
  EXPECT_TRUE(fired.empty());
  headless::AdvanceClock(1);
  EXPECT_EQ(fired, (std::vector<Fire>{{5, 160}}));
}

// The handler kills the timer on its first firing, so 1000 ms bring only the firing at 200. The
// later KillTimer finds nothing left and returns FALSE.
TEST_F(UserTimers, KillingInTheHandlerMakesAOneShot) {
  Behaviours()[w].handler = [this](HWND h, UINT m, WPARAM id, LPARAM, LRESULT*) {
    if (m == WM_TIMER) {
      KillTimer(h, id);
      fired.push_back({static_cast<int>(id), static_cast<long long>(headless::Now() - start)});
    }
    return false;
  };
  SetTimer(w, 1116, 200, nullptr);
  headless::AdvanceClock(1000);
  EXPECT_EQ(fired, (std::vector<Fire>{{1116, 200}}));
  EXPECT_FALSE(KillTimer(w, 1116));
}

// Both timers tick every 5 ms, and at each shared time 1112, set first, fires first.
TEST_F(UserTimers, PeriodsGoDownToFiveMilliseconds) {
  SetTimer(w, 1112, 5, nullptr);
  SetTimer(w, 9, 1, nullptr);  // shorter periods are taken as 5 ms
  headless::AdvanceClock(10);
  EXPECT_EQ(fired, (std::vector<Fire>{{1112, 5}, {9, 5}, {1112, 10}, {9, 10}}));
}

// Sleep advances the virtual clock, so the tick count moves by exactly 250. The local time shows
// the 1250 ms added as seconds 1 and milliseconds 250.
TEST_F(UserTimers, TickCountAndSleepFollowTheVirtualClock) {
  const DWORD before = GetTickCount();
  Sleep(250);
  EXPECT_EQ(GetTickCount() - before, 250u);
  headless::AdvanceClock(1000);
  EXPECT_EQ(GetTickCount() - before, 1250u);
  SYSTEMTIME now{};
  GetLocalTime(&now);
  // The default virtual start is 2026-01-15 10:30:00; 1.25 s later.
  EXPECT_EQ(now.wYear, 2026);
  EXPECT_EQ(now.wMonth, 1);
  EXPECT_EQ(now.wDay, 15);
  EXPECT_EQ(now.wHour, 10);
  EXPECT_EQ(now.wMinute, 30);
  EXPECT_EQ(now.wSecond, 1);
  EXPECT_EQ(now.wMilliseconds, 250);
  EXPECT_EQ(now.wDayOfWeek, 4);  // a Thursday
}

// 90061 is 86400 + 3600 + 60 + 1, hence one of each part. The negative total makes every part
// negative instead of borrowing, and 49 hours split into 2 days and 1 hour.
TEST(CTimeSpan, ComponentsSplitTheTotalTowardZero) {
  struct Case {
    const char* shows;
    CTimeSpan span;
    long long days;
    int hours, minutes, seconds;
  };
  const Case cases[] = {
      {"from parts", CTimeSpan(1, 2, 3, 4), 1, 2, 3, 4},
      {"from seconds", CTimeSpan(90061), 1, 1, 1, 1},
      {"negative", CTimeSpan(-90061), -1, -1, -1, -1},
      {"hours carry into days", CTimeSpan(0, 49, 0, 0), 2, 1, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.span.GetDays(), c.days) << c.shows;
    EXPECT_EQ(c.span.GetHours(), c.hours) << c.shows;
    EXPECT_EQ(c.span.GetMinutes(), c.minutes) << c.shows;
    EXPECT_EQ(c.span.GetSeconds(), c.seconds) << c.shows;
  }
  EXPECT_EQ((CTimeSpan(86400) + CTimeSpan(0, 1, 0, 0)).GetTotalSeconds(), 90000);
  EXPECT_EQ(CTimeSpan(0, 0, 90, 0).GetTotalMinutes(), 90);
}

}  // namespace

namespace {

// The global keeps the last id handed to CountTimer, so each test resets it first.
UINT_PTR g_procTimerFired = 0;
void CountTimer(HWND, UINT, UINT_PTR id, DWORD) { g_procTimerFired = id; }

// Timer 3 fires at 10, yet fired stays empty because its procedure runs instead of a WM_TIMER
// reaching the handler. SetTimer with no window returns a fresh nonzero id, which the test kills
// at its end.
TEST_F(UserTimers, TimerProceduresRunInPlaceOfTheWindowProcedure) {
  g_procTimerFired = 0;
  SetTimer(w, 3, 10, CountTimer);
  const UINT_PTR windowless = SetTimer(nullptr, 0, 25, CountTimer);
  ASSERT_NE(windowless, 0u);
  headless::AdvanceClock(10);
  EXPECT_EQ(g_procTimerFired, 3u);
  EXPECT_TRUE(fired.empty());
  headless::AdvanceClock(15);  // timer 3 again at 20, then the windowless one at 25
  EXPECT_EQ(g_procTimerFired, windowless);
  KillTimer(nullptr, windowless);
}

}  // namespace
