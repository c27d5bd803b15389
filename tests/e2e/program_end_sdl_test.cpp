// The program in the real desktop window (run as the e2e_sdl test on a virtual X display;
// elsewhere skipped), ended by a real SIGTERM or SIGINT, or by the window's close, while a
// dialog, a message box over it, a menu or a list is up: SDL's handler only notes the signal and
// wakes the window's wait, every loop ends, and the program folder then holds what an ordinary
// exit writes. Keys and taps go in as the window's events would, from a timer of the program's
// own loop, one stage at a time; the wake itself is seen with that timer gone, the program
// waiting with nothing due.
#include <gtest/gtest.h>

#include <SDL.h>
#include <pthread.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/quorven_list_box.h"
#include "pages/datetime/biorythm_wnd.h"
#include "pages/datetime/persons_file.h"
#include "platform/backend/backend.h"
#include "platform/backend/headless/script.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/files/paths.h"
#include "shell/main_frame.h"
#include "tests/support/program.h"
#include "tools/screenshot/calculator.h"

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;
// One stage of the run: TRUE once it is done (input given, or what it waits for is there).
using Stage = std::function<bool(CMainFrame&)>;

void Press(UINT vk) {
  InputKey(vk, true);
  InputKey(vk, false);
}
Stage Keys(const std::string& names) {
  return [names](CMainFrame&) {
    std::vector<headless::ScriptStep> steps;
    std::string error;
    EXPECT_TRUE(headless::ParseScript(names, &steps, &error)) << error;
    for (const headless::ScriptStep& step : steps) Press(step.vk);
    return true;
  };
}
Stage Typed(const std::string& text) { return Keys(e2e::Typed(text)); }
Stage TapAt(std::function<POINT(CMainFrame&)> where) {
  return [where](CMainFrame& frame) {
    const POINT p = where(frame);
    EXPECT_GE(p.x, 0) << "nothing to tap";
    InputStylus(StylusAction::Down, p);
    InputStylus(StylusAction::Up, p);
    return true;
  };
}
Stage Until(std::function<bool(CMainFrame&)> shown) { return shown; }

bool WindowOfClassShown(const wchar_t* className) {
  for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) {
    wchar_t name[64] = {};
    GetClassName(w, name, 64);
    if (IsWindowVisible(w) && std::wstring(name) == className) return true;
  }
  return false;
}
bool DialogUp(CMainFrame& frame) { return GetActiveWindow() && GetActiveWindow() != frame.m_hWnd; }

// The end from outside: a signal to the process, or the window's close.
Stage Signal(int number) {
  return [number](CMainFrame&) {
    struct sigaction now {};
    sigaction(number, nullptr, &now);
    if (now.sa_handler == SIG_DFL || now.sa_handler == SIG_IGN) {
      ADD_FAILURE() << "no handler for signal " << number << ": not sent";
      RequestEnd();
    } else {
      kill(getpid(), number);
    }
    return true;
  };
}
Stage CloseButton() {
  return [](CMainFrame&) {
    // What SDL reports when the user closes its last window.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    return true;
  };
}
Stage OrdinaryExit() {
  return [](CMainFrame& frame) {
    frame.PostMessage(WM_CLOSE);
    return true;
  };
}

struct Run {
  std::vector<Stage> stages;
  size_t next = 0;
  int ticks = 0;
};
Run* g_run = nullptr;
UINT_PTR g_runTimer = 0;
constexpr int kMostTicks = 1500;  // 30 s at a tick every 20 ms: a run that hangs fails instead

void Tick(HWND, UINT, UINT_PTR, DWORD) {
  CMainFrame* frame = GetMainFrame();
  if (!g_run || !frame || !frame->m_hWnd) return;
  if (g_run->next < g_run->stages.size() && g_run->stages[g_run->next](*frame)) ++g_run->next;
  if (++g_run->ticks == kMostTicks) {
    if (g_run->next == g_run->stages.size())
      ADD_FAILURE() << "the program runs on after everything was played";
    else
      ADD_FAILURE() << "stuck at stage " << g_run->next;
    RequestEnd();
  }
}

// Starts the program in the desktop window in `mode`, plays the stages and returns the program
// folder as the program left it; the program must end by itself once the stages are played.
// `strip` shows the status strip, whose clock wakes the window's wait every second.
// `afterRun` runs once the program's loop has ended, with the window still open.
Files RunInWindow(int mode, std::vector<Stage> stages, bool* allPlayed, bool strip = true,
                  const std::function<void()>& afterRun = nullptr) {
  ResetWindowManager();
  sdl::Options options;
  options.width = 240;
  options.height = 320;
  options.zoom = 1;
  options.statusStrip = strip;
  EXPECT_TRUE(sdl::Start(options));
  screenshot::Calculator calculator;
  const bool started = calculator.Start(mode, [](const fs::path&) { e2e::SetFirstStartState(); });
  EXPECT_TRUE(started);
  Files files;
  if (started) {
    Run run{std::move(stages)};
    g_run = &run;
    g_runTimer = ::SetTimer(nullptr, 0, 20, Tick);
    calculator.Run();
    ::KillTimer(nullptr, g_runTimer);
    if (afterRun) afterRun();
    g_run = nullptr;
    *allPlayed = run.next == run.stages.size();
    files = e2e::FolderFiles(calculator.Folder());
  }
  calculator.Stop();
  sdl::Stop();
  ResetWindowManager();
  return files;
}

TEST(ProgramEndSdl, ASignalOrTheCloseEndsTheProgramFromADialogABoxAMenuOrAList) {
  if (!std::getenv("TALLIX_SDL_TEST")) GTEST_SKIP() << "runs as the e2e_sdl test under Xvfb";
  const Stage tvmKey = TapAt([](CMainFrame& f) { return e2e::FunctionKey(f, 1); });
  struct Case {
    const char* state;
    int mode;
    std::vector<Stage> setup;
    std::vector<Stage> open;  // ends waiting for what is to be up
    Stage end;
  };
  const Case cases[] = {
      {"SIGTERM over the TVM dialog", MODE_FINANCE, {Typed("12+3")}, {tvmKey, Until(DialogUp)}, Signal(SIGTERM)},
      {"SIGTERM over the TVM dialog's \"Please enter a number.\" box", MODE_FINANCE, {Typed("12+3")},
       {tvmKey, Until(DialogUp), TapAt([](CMainFrame&) { return POINT{188, 92}; }), Keys("key A"),
        TapAt([](CMainFrame&) { return POINT{80, 246}; }),
        Until([](CMainFrame&) { return WindowOfClassShown(L"PhoneMessageBox"); })},
       Signal(SIGTERM)},
      {"SIGINT over the preferences' exit menu", MODE_TRIGONOMETRY, {Typed("7*6")},
       {Keys("key TOOLS"), Keys("key STAR"), Until([](CMainFrame&) { return WindowOfClassShown(L"Dialog 169"); }),
        Keys("key F2"), Until([](CMainFrame&) { return WindowOfClassShown(L"PopupMenuList"); })},
       Signal(SIGINT)},
      {"the window's close over the unit list", MODE_UNIT_CONVERTER, {Typed("250")},
       {TapAt([](CMainFrame& f) { return e2e::CentreOf(f.m_wndConverter, f.m_wndConverter.m_rcHotSpots[HOTSPOT_FROM]); }),
        Until([](CMainFrame& f) { return f.m_pPopupList && f.m_pPopupList->m_hWnd; })},
       CloseButton()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    bool played = false;
    std::vector<Stage> ordinary = c.setup;
    ordinary.push_back(OrdinaryExit());
    const Files expected = RunInWindow(c.mode, ordinary, &played);
    ASSERT_TRUE(played);
    std::vector<Stage> ended = c.setup;
    ended.insert(ended.end(), c.open.begin(), c.open.end());
    ended.push_back(c.end);
    const Files got = RunInWindow(c.mode, ended, &played);
    EXPECT_TRUE(played);
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(e2e::FolderDifferences(got, expected), std::vector<std::string>{}) << "not as an ordinary exit leaves them";
  }
}

// A name typed into the biorhythm page's name box and left there is the person's in the persons
// file once a real SIGTERM, or the window's close, has ended the program.
TEST(ProgramEndSdl, ANameTypedIntoTheBiorhythmBoxIsKeptWhenASignalOrTheCloseEndsTheProgram) {
  if (!std::getenv("TALLIX_SDL_TEST")) GTEST_SKIP() << "runs as the e2e_sdl test under Xvfb";
  // Lets the page's own timers (the keypad letters' pause) run for about `ms`.
  const auto pause = [](int ms) {
    auto ticks = std::make_shared<int>(0);
    return Stage([ticks, ms](CMainFrame&) { return ++*ticks * 20 >= ms; });
  };
  const struct {
    const char* how;
    Stage end;
  } ends[] = {{"SIGTERM", Signal(SIGTERM)}, {"the window's close", CloseButton()}};
  for (const auto& end : ends) {
    SCOPED_TRACE(end.how);
    std::wstring shown;
    // A new person from the persons list (its only row, "New person..."), then letters typed
    // into the name box after its "No name".
    std::vector<Stage> stages = {
        Keys("key LEFT; key RETURN"), pause(100), TapAt([](CMainFrame& f) { return e2e::ListRow(f, 0); }), pause(100),
        TapAt([](CMainFrame& f) { return e2e::CentreOf(f.m_wndBiorythm.m_editPersonName); }), Keys("key 2; key 2"),
        pause(1500), Keys("key 3"), pause(1500),
        [&](CMainFrame& f) {
          CString bottom, top;
          f.m_wndBiorythm.m_editPersonName.GetText(bottom, top);
          shown = top.GetString();
          return true;
        },
        end.end};
    bool played = false;
    const Files got = RunInWindow(MODE_BIORYTHM, stages, &played);
    EXPECT_TRUE(played);
    EXPECT_NE(shown, L"No name") << "letters were typed";
    const auto file = got.find("biorythm-users.dat");
    ASSERT_NE(file, got.end()) << "no persons file";
    const fs::path copy = fs::temp_directory_path() / ("tallix-persons-" + std::to_string(getpid()) + ".dat");
    std::ofstream(copy, std::ios::binary) << file->second;
    PersonsFileContent kept;
    EXPECT_EQ(ReadPersonsFile(FromHostPath(copy.string()), kept), PERSONS_READ_OK);
    fs::remove(copy);
    ASSERT_EQ(kept.persons.size(), 1u);
    EXPECT_EQ(std::wstring(kept.persons[0].strName.GetString()), shown);
    EXPECT_EQ(kept.current, 0);
  }
}

// The desktop backend with its waits watched from another thread: a signal is sent to the loop's
// thread once it sleeps in the window's wait with no timer due (nothing but an event can end that
// wait), and a watchdog ends a wait the signal did not end, so that the test fails instead of
// hanging.
class SignalInTheWait : public platform::Backend {
 public:
  explicit SignalInTheWait(int number)
      : number_(number), loop_(pthread_self()), loopThread_(static_cast<pid_t>(syscall(SYS_gettid))) {}
  ~SignalInTheWait() override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      over_ = true;
    }
    changed_.notify_all();
    if (sender_.joinable()) sender_.join();
    if (watchdog_.joinable()) watchdog_.join();
  }

  // Takes the backend's place; the signal goes at the first wait with nothing due from now on.
  void Arm() {
    inner_ = platform::GetBackend();
    platform::SetBackend(this);
    sender_ = std::thread([this] { SendWhenAsleep(); });
    watchdog_ = std::thread([this] { Watch(); });
  }
  // Gives the backend back (before the window closes).
  void Disarm() {
    if (inner_ && platform::GetBackend() == this) platform::SetBackend(inner_);
  }
  bool Sent() const { return sent_; }
  bool TimedOut() const { return timedOut_; }

  bool Wait(std::optional<ULONGLONG> deadline, HWND waiter) override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      waitingWithNothingDue_ = !deadline;
    }
    changed_.notify_all();
    const bool more = inner_->Wait(deadline, waiter);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      waitingWithNothingDue_ = false;
      if (sent_) over_ = true;  // the wait the signal was sent into has ended
    }
    changed_.notify_all();
    return more;
  }
  void ScreenResized(int width, int height) override { inner_->ScreenResized(width, height); }
  int ShowMessageBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) override {
    return inner_->ShowMessageBox(owner, text, caption, type);
  }
  BOOL PlaySoundFile(LPCWSTR path, DWORD flags) override { return inner_->PlaySoundFile(path, flags); }
  void StopSound() override { inner_->StopSound(); }

 private:
  // Whether the loop's thread sleeps in poll(), as the window's wait does.
  bool LoopAsleep() const {
    std::ifstream syscallFile("/proc/self/task/" + std::to_string(loopThread_) + "/syscall");
    std::string call;
    syscallFile >> call;
    return call == std::to_string(SYS_poll) || call == std::to_string(SYS_ppoll);
  }

  void SendWhenAsleep() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!over_) {
      changed_.wait(lock, [this] { return over_ || waitingWithNothingDue_; });
      if (over_) return;
      lock.unlock();
      const bool asleep = LoopAsleep();
      lock.lock();
      if (asleep && waitingWithNothingDue_) {
        sent_ = true;
        pthread_kill(loop_, number_);
        return;
      }
    }
  }

  void Watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (changed_.wait_for(lock, std::chrono::seconds(60), [this] { return over_; })) return;
    timedOut_ = true;
    lock.unlock();
    // What the window's close would do: the program ends, and the test reports the wait.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  }

  const int number_;
  const pthread_t loop_;
  const pid_t loopThread_;
  platform::Backend* inner_ = nullptr;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool waitingWithNothingDue_ = false;
  bool over_ = false;
  bool sent_ = false;
  bool timedOut_ = false;
  std::thread sender_;
  std::thread watchdog_;
};

TEST(ProgramEndSdl, ASignalEndsTheWindowsWaitWithNothingDue) {
  if (!std::getenv("TALLIX_SDL_TEST")) GTEST_SKIP() << "runs as the e2e_sdl test under Xvfb";
  struct Case {
    const char* state;
    int mode;
    std::vector<Stage> open;  // ends waiting for what is to be up
    int signal;
  };
  const Case cases[] = {
      {"SIGTERM over the preferences", MODE_ARITHMETIC,
       {Typed("12+3"), Keys("key TOOLS"), Keys("key STAR"),
        Until([](CMainFrame&) { return WindowOfClassShown(L"Dialog 169"); })},
       SIGTERM},
      {"SIGINT over a typed line", MODE_TRIGONOMETRY, {Typed("7*6")}, SIGINT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    bool played = false;
    std::vector<Stage> ordinary = {c.open.front(), OrdinaryExit()};
    const Files expected = RunInWindow(c.mode, ordinary, &played, false);
    ASSERT_TRUE(played);
    std::optional<SignalInTheWait> watched;
    std::vector<Stage> ended = c.open;
    // The stages' timer stops here: from now on the program waits for events alone.
    ended.push_back([&](CMainFrame&) {
      ::KillTimer(nullptr, g_runTimer);
      watched.emplace(c.signal);
      watched->Arm();
      return true;
    });
    const Files got = RunInWindow(c.mode, ended, &played, false, [&] {
      if (watched) watched->Disarm();
    });
    ASSERT_TRUE(watched.has_value());
    EXPECT_TRUE(watched->Sent()) << "the program never waited with nothing due";
    EXPECT_FALSE(watched->TimedOut()) << "the signal did not end the window's wait";
    EXPECT_TRUE(played);
    EXPECT_EQ(e2e::FolderDifferences(got, expected), std::vector<std::string>{}) << "not as an ordinary exit leaves them";
    watched.reset();
  }
}

}  // namespace
