#include "tests/support/program.h"

#include <gtest/gtest.h>

#include "common/settings.h"
#include "shell/button_codes.h"
#include "shell/main_frame.h"
#include "tools/screenshot/calculator.h"

namespace e2e {
namespace {

// What a new process holds before the program reads its files.
void SetFirstStartState() {
  CPreferencesEngine::SetInitialValues();
  g_MacroEditing = FALSE;
  g_DisplayFormat = BTN_NORM;
  ResetButtonTables();
}

std::wstring Wide(const CString& text) { return std::wstring(text.GetString()); }

}  // namespace

Program::Program(const StartOptions& options) : calculator_(std::make_unique<screenshot::Calculator>()) {
  headless::Options screen;
  screen.width = options.width;
  screen.height = options.height;
  screen.statusStrip = true;
  headless::Start(screen);
  started_ = calculator_->Start(options.mode, [&](const std::filesystem::path& folder) {
    SetFirstStartState();
    const bool storedSettings = options.inputMode || !options.holdActions;
    if (storedSettings) {
      if (options.inputMode) g_InputMode = options.inputMode;
      g_HoldActionsEnabled = options.holdActions ? 1 : 0;
      CPreferencesEngine().Save();
      SetFirstStartState();  // the program reads them from its file, as at a real start
    }
    if (options.prepare) options.prepare(folder);
  });
  EXPECT_TRUE(started_) << "the program did not start";
  Play(std::vector<headless::ScriptStep>{});
}

void Program::Restart(int mode, const std::function<void(const std::filesystem::path& folder)>& prepare) {
  started_ = calculator_->Restart(mode, [&](const std::filesystem::path& folder) {
    SetFirstStartState();
    if (prepare) prepare(folder);
  });
  EXPECT_TRUE(started_) << "the program did not start again";
  Play(std::vector<headless::ScriptStep>{});
}

Program::~Program() {
  calculator_->Stop();
  headless::Stop();
}

bool Program::Running() const { return started_ && Frame() != nullptr; }

void Program::Play(const std::string& script) { Play(Steps(script)); }

void Program::Play(std::vector<headless::ScriptStep> steps) {
  headless::ScriptPlayer player(std::move(steps));
  // Loops that wait (a dialog's, a menu's) play the script on; this one plays it whenever the
  // program has nothing left to do, and ends once the script is played and the program is idle.
  headless::SetIdleHook([&player](HWND) { return player.Step(); });
  for (;;) {
    MSG next;
    if (::PeekMessage(&next, nullptr, 0, 0, PM_NOREMOVE)) {
      if (next.message == WM_QUIT) {
        // The program ended, or a dialog's loop stalled: nothing more can be played.
        ::PeekMessage(&next, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
        break;
      }
      ::PumpMessage(false);
      continue;
    }
    if (!player.Step()) break;
  }
  headless::SetIdleHook(nullptr);
  EXPECT_EQ(player.FailedSnapshots(), 0) << "a snapshot of the script could not be written";
}

std::wstring Program::Line() const {
  CMainFrame* frame = Frame();
  return frame ? Wide(frame->m_wndLED.GetLineText()) : std::wstring();
}

std::wstring Program::Result() const {
  CMainFrame* frame = Frame();
  return frame ? Wide(frame->m_wndLED.GetResult()) : std::wstring();
}

int Program::Mode() const {
  CMainFrame* frame = Frame();
  return frame ? frame->GetMode() : -1;
}

std::vector<headless::ShownWindow> Program::Windows() const { return headless::ShownTopLevelWindows(); }

bool Program::Shows(const std::wstring& windowTitle) const {
  for (const headless::ShownWindow& w : Windows())
    if (w.title == windowTitle) return true;
  return false;
}

COLORREF Program::Pixel(int x, int y) const { return headless::ScreenPixel(x, y); }

bool Program::Snapshot(const std::string& path) const { return headless::SaveSnapshot(path); }

const std::filesystem::path& Program::Folder() const { return calculator_->Folder(); }

CMainFrame* Program::Frame() const {
  CMainFrame* frame = GetMainFrame();
  return frame && frame->m_hWnd ? frame : nullptr;
}

std::string Typed(const std::string& text) {
  std::string script;
  for (char c : text) {
    if (!script.empty()) script += "; ";
    // A blank and "#" (a comment in scripts) go by their keys' names.
    script += c == ' ' ? std::string("key SPACE") : c == '#' ? std::string("key POUND") : "key " + std::string(1, c);
  }
  return script;
}

headless::ScriptStep Check(std::function<void()> check) {
  headless::ScriptStep step;
  step.kind = headless::ScriptStep::Kind::Call;
  step.call = std::move(check);
  return step;
}

std::vector<headless::ScriptStep> Steps(const std::string& script) {
  std::vector<headless::ScriptStep> steps;
  std::string error;
  EXPECT_TRUE(headless::ParseScript(script, &steps, &error)) << error << " in \"" << script << "\"";
  return steps;
}

}  // namespace e2e

namespace headless {

std::vector<ScriptStep> operator+(std::vector<ScriptStep> steps, ScriptStep step) {
  steps.push_back(std::move(step));
  return steps;
}

std::vector<ScriptStep> operator+(std::vector<ScriptStep> first, const std::vector<ScriptStep>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

}  // namespace headless
