// The headless backend: the phone screen in memory for tests and the screenshot tool.
//
// Time is virtual: it stands still until the test moves it (AdvanceClock, or a script's waits),
// so timers fire in due order and every run is the same. Keys and taps are injected; the screen
// can be read pixel by pixel or written as PNG; message boxes and sounds are recorded. A message
// loop that would wait (a modal loop, a message box) first asks the idle hook to act; when the
// hook does nothing the wait is a stall: it is recorded with the waiting window's name, and the
// loop ends as if WM_QUIT came, so no test can hang.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/user/user.h"

namespace headless {

struct Options {
  int width = 240;
  int height = 320;
  bool statusStrip = false;
  // Local date and time at virtual tick 0.
  SYSTEMTIME localTime{2026, 1, 4, 15, 10, 30, 0, 0};
};

// Resets the window manager, installs the virtual clock and this backend.
void Start(const Options& options = {});
// Resets the window manager and removes the backend and the virtual clock.
void Stop();

// ---- Time ----
ULONGLONG Now();
// Processes every pending message (posted, input, paint, due timers) until the queue is idle. A
// program that never goes idle (50000 messages) is reported as a stall and the pump returns.
void Pump();
// Moves the clock forward `ms`, stopping at every timer's due time on the way to deliver it, and
// pumps after each step.
void AdvanceClock(DWORD ms);
// Moves the clock to the earlier of now + ms and the next timer's due time, without pumping;
// returns the milliseconds actually moved. For idle hooks running inside a loop.
DWORD StepClock(DWORD ms);

// ---- Input (queued; Pump or a running loop delivers it) ----
void KeyDown(UINT vk);
void KeyUp(UINT vk);
void Key(UINT vk);  // down then up
void StylusDown(int x, int y);
void StylusMove(int x, int y);
void StylusUp(int x, int y);
void Tap(int x, int y);  // down then up at the same point

// ---- Loops ----
// Called when a loop would wait, with the window it serves. Return true after doing something
// (input injected, clock stepped, quit posted), false when there is nothing more to do.
using IdleHook = std::function<bool(HWND waiter)>;
void SetIdleHook(IdleHook hook);
// Stalls recorded since Start: "<what> waiting on nothing: window \"name\" (class ...)".
const std::vector<std::string>& Stalls();
void ClearStalls();
// Called with each stall's report as it happens (after it is recorded); a test executable sets
// one that fails the running test (tests/platform/support/fail_on_stall.h). Returns the previous
// handler; null = only record and print. Start and Stop keep it.
using StallHandler = void (*)(const std::string& report);
StallHandler SetStallHandler(StallHandler handler);

// ---- Screen ----
// The shown top-level windows (the program's frame, its dialogs and message boxes, menus), the
// topmost first, with their titles, class names and screen rectangles.
struct ShownWindow {
  HWND hwnd;
  std::wstring title;
  std::wstring className;
  RECT rect;
};
std::vector<ShownWindow> ShownTopLevelWindows();
COLORREF ScreenPixel(int x, int y);
// Writes the screen as an 8-bit RGB PNG (through a temporary file renamed over `path`).
bool SaveSnapshot(const std::string& path);

// ---- Recorded message boxes and sounds ----
struct RecordedMessageBox {
  HWND owner;
  std::wstring text;
  std::wstring caption;
  UINT type;
  int answer;
};
// Answers given, in order, to the next message boxes. A box without an answer takes one from a
// key pressed while it is up, as the phone's box does (the action key or F1 its first button, F2
// its second, Back its Back answer; the input queued before that key is the box's too, and the
// key's release reaches no window), else asks the idle hook (which may queue an answer or press a
// key); failing that it is a stall and gets IDCANCEL (IDOK for MB_OK). While it waits the other
// windows go on as under the phone's box: posted messages (a turn of the screen), painting and due
// timers are delivered through the loops' pre-translation step; the input stays for the box.
void QueueMessageBoxAnswer(int answer);
const std::vector<RecordedMessageBox>& MessageBoxes();

struct RecordedSound {
  std::wstring path;
  DWORD flags;
};
const std::vector<RecordedSound>& Sounds();

}  // namespace headless
