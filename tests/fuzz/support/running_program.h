// The whole program, started on a fresh headless screen in the fuzz program folder as a user
// starts it, and closed as a user closes it (the program then writes its files).
//
// Before each start the settings and the few other start-up globals go back to what a new process
// holds, so that one input's run does not depend on the inputs before it.
#pragma once

#include <functional>
#include <memory>

#include "platform/backend/headless/headless.h"

class CMainFrame;
class CTallixApp;

namespace fuzz {

class RunningProgram {
 public:
  RunningProgram();
  ~RunningProgram();
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  struct Options {
    int width = 240;  // the screen's shape
    int height = 320;
    // Runs once the start values are back, just before the start (to change a setting, say).
    std::function<void()> prepare;
  };
  // The application's start-up; false when it made no main window (no usable skin).
  bool Start(const Options& options);
  bool Start() { return Start(Options()); }
  // Null when the program is not running.
  CMainFrame* Frame() const;
  // The application's own message loop until the main window is gone. The hook is asked for
  // work whenever a loop would wait; once it has none left the program is closed by the desktop
  // window's close button (RequestEnd): dialogs, boxes and menus end as their Back would, then
  // the main window closes.
  void Run(headless::IdleHook feed);
  // Delivers everything pending, then runs the application's idle step, as its loop does when
  // the queue runs dry (temporary window and drawing objects are freed there).
  void Settle();
  // Closes the main window as the user does, if it is still open.
  void Close();

 private:
  std::unique_ptr<CTallixApp> app_;
};

}  // namespace fuzz
