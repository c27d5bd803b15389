#include "platform/backend/headless/headless.h"

#include <cstdio>
#include <ctime>
#include <deque>

#include "platform/backend/backend.h"
#include "platform/backend/png_writer.h"
#include "platform/controls/message_box.h"
#include "platform/core/clock.h"
#include "platform/core/utf.h"
#include "platform/user/internal.h"
#include "platform/user/screen_surface.h"

namespace headless {
namespace {

// The virtual clock starts at a round non-zero value so "tick 0" is never mistaken for unset.
constexpr ULONGLONG kStartTick = 1000000;

// A program that keeps making work (a paint handler invalidating itself, a message posting
// itself) never goes idle: after this many messages in a row a pump reports it rather than hang.
constexpr int kMostMessagesPerPump = 50000;

ULONGLONG g_now = kStartTick;
std::time_t g_startSeconds = 0;  // local time at kStartTick, kept as if it were UTC
IdleHook g_idleHook;
std::vector<std::string> g_stalls;
StallHandler g_stallHandler = nullptr;
std::deque<int> g_answers;
std::vector<RecordedMessageBox> g_boxes;
std::vector<RecordedSound> g_sounds;

ULONGLONG VirtualMilliseconds() { return g_now; }
void VirtualSleep(DWORD ms) { g_now += ms; }

void VirtualLocalTime(SYSTEMTIME* out) {
  const ULONGLONG elapsed = g_now - kStartTick;
  const std::time_t seconds = g_startSeconds + static_cast<std::time_t>(elapsed / 1000);
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  out->wYear = static_cast<WORD>(parts.tm_year + 1900);
  out->wMonth = static_cast<WORD>(parts.tm_mon + 1);
  out->wDayOfWeek = static_cast<WORD>(parts.tm_wday);
  out->wDay = static_cast<WORD>(parts.tm_mday);
  out->wHour = static_cast<WORD>(parts.tm_hour);
  out->wMinute = static_cast<WORD>(parts.tm_min);
  out->wSecond = static_cast<WORD>(parts.tm_sec);
  out->wMilliseconds = static_cast<WORD>(elapsed % 1000);
}

void RecordStall(const char* what, HWND waiter) {
  std::string report = std::string(what) + " waiting on nothing: window " + user::NarrowName(waiter);
  std::fprintf(stderr, "headless: %s\n", report.c_str());
  g_stalls.push_back(report);
  if (g_stallHandler) g_stallHandler(report);
}

int AnswerWithoutScript(UINT type) {
  return (type & 0xF) == MB_OK ? IDOK : IDCANCEL;
}

// A box that is up reads the keys pressed meanwhile as the phone's box does, in order: the input
// before a key that answers it is the box's too. 0, the input left as it is, without such a key.
int AnswerFromKeys(UINT type) {
  MSG key{};
  const auto answers = [type](const MSG& m) {
    return m.message == WM_KEYDOWN && BoxAnswerOfKey(type, static_cast<UINT>(m.wParam), m.lParam) != 0;
  };
  if (!user::TakeInputThrough(answers, &key)) return 0;
  return AnswerBoxWithKey(type, static_cast<UINT>(key.wParam), key.lParam);
}

class HeadlessBackend : public platform::Backend {
 public:
  bool Wait(std::optional<ULONGLONG>, HWND waiter) override {
    if (g_idleHook && g_idleHook(waiter)) return true;
    RecordStall("message loop", waiter);
    return false;
  }

  int ShowMessageBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) override {
    RecordedMessageBox box{owner, text, caption, type, 0};
    // The hook may queue an answer, or press a key that answers; it runs while the box "is up".
    // Meanwhile the program's other work goes on as under the phone's box, through the same
    // pre-translation: posted notices (a turn of the screen), painting, timers. An end of the
    // program asked meanwhile takes the box down with its Back answer.
    int keyAnswer = 0;
    int handled = 0;
    while (g_answers.empty() && !IsEndRequested() && !(keyAnswer = AnswerFromKeys(type))) {
      MSG work{};
      if (user::TakeMessageOtherThanInput(&work)) {
        if (++handled == kMostMessagesPerPump) {
          RecordStall("message box never idle after 50000 messages;", owner);
          break;
        }
        DeliverMessage(&work);
        continue;
      }
      handled = 0;
      if (!g_idleHook || !g_idleHook(owner)) break;
    }
    if (g_answers.empty() && keyAnswer) {
      box.answer = keyAnswer;
    } else if (g_answers.empty() && IsEndRequested()) {
      box.answer = MessageBoxBackAnswer(type);
    } else if (g_answers.empty()) {
      RecordStall(("message box \"" + WideToUtf8(text) + "\"").c_str(), owner);
      box.answer = AnswerWithoutScript(type);
    } else {
      box.answer = g_answers.front();
      g_answers.pop_front();
    }
    g_boxes.push_back(box);
    return box.answer;
  }

  BOOL PlaySoundFile(LPCWSTR path, DWORD flags) override {
    g_sounds.push_back(RecordedSound{path ? path : L"", flags});
    return TRUE;
  }
};

HeadlessBackend g_backend;

std::time_t SecondsOf(const SYSTEMTIME& t) {
  std::tm parts{};
  parts.tm_year = t.wYear - 1900;
  parts.tm_mon = t.wMonth - 1;
  parts.tm_mday = t.wDay;
  parts.tm_hour = t.wHour;
  parts.tm_min = t.wMinute;
  parts.tm_sec = t.wSecond;
  return timegm(&parts);
}

}  // namespace

void Start(const Options& options) {
  ResetWindowManager();
  g_now = kStartTick;
  g_startSeconds = SecondsOf(options.localTime);
  g_idleHook = nullptr;
  g_stalls.clear();
  g_answers.clear();
  g_boxes.clear();
  g_sounds.clear();
  ClockHooks hooks;
  hooks.milliseconds = VirtualMilliseconds;
  hooks.sleep = VirtualSleep;
  hooks.localTime = VirtualLocalTime;
  SetClockHooks(hooks);
  platform::SetBackend(&g_backend);
  SetScreenSize(options.width, options.height);
  ScreenSurface().Fill(RGB(0, 0, 0));
  ShowStatusStrip(options.statusStrip);
}

void Stop() {
  ResetWindowManager();
  g_idleHook = nullptr;
  platform::SetBackend(nullptr);
  SetClockHooks(ClockHooks{});
}

ULONGLONG Now() { return g_now; }

void Pump() {
  for (int handled = 0; PumpMessage(false);) {
    if (++handled == kMostMessagesPerPump) {
      RecordStall("pump never idle after 50000 messages;", GetActiveWindow());
      return;
    }
  }
}

void AdvanceClock(DWORD ms) {
  const ULONGLONG target = g_now + ms;
  Pump();
  for (;;) {
    const std::optional<ULONGLONG> next = user::NextTimerDue();
    if (!next || *next > target) break;
    if (*next > g_now) g_now = *next;
    Pump();
  }
  g_now = target;
  Pump();
}

DWORD StepClock(DWORD ms) {
  ULONGLONG target = g_now + ms;
  const std::optional<ULONGLONG> next = user::NextTimerDue();
  if (next && *next < target) target = std::max(*next, g_now);
  const DWORD moved = static_cast<DWORD>(target - g_now);
  g_now = target;
  return moved;
}

void KeyDown(UINT vk) { InputKey(vk, true); }
void KeyUp(UINT vk) { InputKey(vk, false); }
void Key(UINT vk) {
  KeyDown(vk);
  KeyUp(vk);
}
void StylusDown(int x, int y) { InputStylus(StylusAction::Down, POINT{x, y}); }
void StylusMove(int x, int y) { InputStylus(StylusAction::Move, POINT{x, y}); }
void StylusUp(int x, int y) { InputStylus(StylusAction::Up, POINT{x, y}); }
void Tap(int x, int y) {
  StylusDown(x, y);
  StylusUp(x, y);
}

void SetIdleHook(IdleHook hook) { g_idleHook = std::move(hook); }
const std::vector<std::string>& Stalls() { return g_stalls; }
void ClearStalls() { g_stalls.clear(); }
StallHandler SetStallHandler(StallHandler handler) {
  StallHandler old = g_stallHandler;
  g_stallHandler = handler;
  return old;
}

std::vector<ShownWindow> ShownTopLevelWindows() {
  std::vector<ShownWindow> shown;
  for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) {
    if (!IsWindowVisible(w)) continue;
    ShownWindow info{w, {}, {}, {}};
    wchar_t text[256] = {};
    GetWindowText(w, text, 256);
    info.title = text;
    GetClassName(w, text, 256);
    info.className = text;
    GetWindowRect(w, &info.rect);
    shown.push_back(info);
  }
  return shown;
}

COLORREF ScreenPixel(int x, int y) { return ScreenSurface().Pixel(x, y); }
bool SaveSnapshot(const std::string& path) { return platform::WriteSurfacePng(ScreenSurface(), path); }

void QueueMessageBoxAnswer(int answer) { g_answers.push_back(answer); }
const std::vector<RecordedMessageBox>& MessageBoxes() { return g_boxes; }
const std::vector<RecordedSound>& Sounds() { return g_sounds; }

}  // namespace headless
