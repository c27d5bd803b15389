// The whole program for end-to-end tests: e2e::Program starts Tallix on the headless screen, in a
// screen shape and mode, with a program folder that is a temporary copy of data/ (removed when the
// object goes), and drives it only the way a user does: keys and taps played into the program's
// own message loop, where its windows' pre-translation routes every key exactly as in the desktop
// window. Tests then read what the user sees: the display's lines, the mode shown, the windows and
// dialogs up, pixels.
//
//   e2e::Program tallix({.width = 320, .height = 240, .mode = 1, .inputMode = L"Basic-RPN"});
//   tallix.Play("key 2; key ENTER; key 3; key +");   // the script language of
//                                                    // platform/backend/headless/script.h
//   tallix.Play(e2e::Typed("sin(30)") + "; key RETURN");
//   EXPECT_EQ(tallix.Result(), L"0.5");
//
// A key that opens a dialog runs the dialog's own loop; the script goes on playing inside it. To
// look at something while a dialog is up, put a check into the script (e2e::Check); a script that
// ends while a dialog waits is a stall that fails the test with the dialog's name (include
// tests/platform/support/fail_on_stall.h in one file of the test executable).
//
// One program at a time, as in one process: a Program made while another is alive fails the test
// and never starts (end the first one, or let it go out of scope, before the next).
//
// Link the `tallix_e2e` library (tests/CMakeLists.txt).
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/headless/headless.h"
#include "platform/backend/headless/script.h"

class CMainFrame;
class CWnd;
namespace screenshot {
class Calculator;
}

namespace e2e {

struct StartOptions {
  int width = 240;
  int height = 320;
  // The mode to start in (0..14), as the program's start option `--mode N` gives it; -1 for the
  // mode the stored settings name (the first start: arithmetic).
  int mode = -1;
  // The stored settings' input mode ("String-Standard", "Basic-Standard", "Basic-RPN"); null for
  // the first start's.
  const wchar_t* inputMode = nullptr;
  // The stored settings' hold actions (a held phone key runs its shortcut).
  bool holdActions = true;
  // Writes further files into the program folder before the program starts (a matrix file, ...).
  std::function<void(const std::filesystem::path& folder)> prepare = nullptr;
};

class Program {
 public:
  explicit Program(const StartOptions& options = {});
  ~Program();  // closes the program (it writes its files, as at the end of a run) and its folder
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // The main window is up (it did start, and nothing ended the program since).
  bool Running() const;

  // Ends the program (it writes its files, as at the end of a run) and starts it anew in the same
  // program folder and screen shape: in `mode` (0..14), or -1 for the mode its stored settings
  // name. What a new process holds before reading its files is set again first; `prepare` may
  // change the program folder's files in between, as another program could.
  void Restart(int mode = -1, const std::function<void(const std::filesystem::path& folder)>& prepare = nullptr);

  // Plays script steps in the program's message loop until they are all played and the program
  // is idle again. Waits move the virtual clock (timers fire on the way). The test fails when the
  // program is not running, quits, or never goes idle before every step has been played.
  void Play(const std::string& script);
  void Play(std::vector<headless::ScriptStep> steps);

  // ---- What the user sees ----
  std::wstring Line() const;    // the display's expression line (its own glyphs: x for *, ...)
  // Every line the display keeps (all its pages, each "page.line: text"), its memories and its
  // result line: what a key that leaked into the calculator would change.
  std::vector<std::wstring> DisplayLines() const;
  std::wstring Result() const;  // the display's result line
  int Mode() const;             // the mode the frame shows (0..14); -1 without a frame
  // The shown top-level windows, topmost first: the frame, dialogs, message boxes, menus.
  std::vector<headless::ShownWindow> Windows() const;
  bool Shows(const std::wstring& windowTitle) const;
  COLORREF Pixel(int x, int y) const;
  bool Snapshot(const std::string& path) const;

  const std::filesystem::path& Folder() const;
  // The frame itself, for a test that has to look further than the user can (rarely needed).
  CMainFrame* Frame() const;

 private:
  std::unique_ptr<screenshot::Calculator> calculator_;
  bool started_ = false;
};

// Every file of a folder and what it holds, by its path there: what a program folder holds after
// a run, to compare with another run's.
std::map<std::string, std::string> FolderFiles(const std::filesystem::path& folder);
// The files that `got` lacks, holds alone or holds otherwise than `expected` ("name differs", ...);
// empty when both hold the same.
std::vector<std::string> FolderDifferences(const std::map<std::string, std::string>& got,
                                           const std::map<std::string, std::string>& expected);

// What a new process holds before the program reads its files (the settings' first values, no
// end asked for, ...): for a test that starts the program another way, in the desktop window.
void SetFirstStartState();

// A tap on the point (screen pixels) that `where` gives when the step is played, so that it can
// aim at what the steps before it opened. A point of (-1, -1) fails the test: nothing to tap.
headless::ScriptStep TapAt(std::function<POINT(CMainFrame& frame)> where);
// Points to tap, in screen pixels; (-1, -1) when the window or the item is not there.
POINT CentreOf(const CWnd& wnd);                  // the middle of a window
POINT CentreOf(const CWnd& wnd, const RECT& rect);  // the middle of a rectangle of its client area
// A key of the frame's function grid by its portrait cell (0 the tools key, 1 the shift key, 2..11
// the function keys F0..F9, 12..15 "(" ")" "," delete, 16 and 17 the cursor keys), in any shape.
POINT FunctionKey(CMainFrame& frame, int cell);
// A key of the frame's number pad by its sign in "789/C456*M123-R0.~+=".
POINT PadKey(CMainFrame& frame, wchar_t sign);
// A key of the pages' number pad (the statistics and matrix pads): 0..2 its function keys.
POINT NumberPadCell(CMainFrame& frame, int cell);
// A row of the frame's open popup list.
POINT ListRow(CMainFrame& frame, int row);

// Script steps that type the characters of `text` (each a "key" step; a blank is Space).
std::string Typed(const std::string& text);
// A script step that runs `check` at its place in the script, inside whatever loop runs then.
headless::ScriptStep Check(std::function<void()> check);
// The steps of a script text, to mix with checks: Steps("key TOOLS; key 0") + Check(...).
std::vector<headless::ScriptStep> Steps(const std::string& script);

}  // namespace e2e

// Steps joined in order (declared beside the step type, where argument lookup finds them).
namespace headless {
std::vector<ScriptStep> operator+(std::vector<ScriptStep> steps, ScriptStep step);
std::vector<ScriptStep> operator+(std::vector<ScriptStep> first, const std::vector<ScriptStep>& second);
}  // namespace headless
