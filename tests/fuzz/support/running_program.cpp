/*
 * Runs the whole program in-process for fuzz inputs. Start resets the globals a previous run may
 * have changed, then builds a fresh screen and a new app. Settle drains pending messages and idle
 * work. Run drives the app's own loop, feeding waiting loops through a hook. Close shuts the main
 * window the ordinary way before releasing the app.
 */
#include "tests/fuzz/support/running_program.h"

#include <algorithm>
#include <iterator>

#include "common/app_environment.h"
#include "common/settings.h"
#include "engine/engine.h"
#include "shell/led_model.h"
#include "shell/macro_store.h"
#include "shell/main_frame.h"
#include "shell/tallix_app.h"
#include "shell/tools_panel.h"
#include "tests/fuzz/support/headless_screen.h"

namespace fuzz {

namespace {

// Globals that each Start copies back, taken from their values when the first RunningProgram is
// built.
struct StartGlobals {
  COLORREF borderColors[BORDER_COLOR_COUNT];
  int displayFormat;
  int angleMode;
  int wordSize;
};

const StartGlobals& StartValues() {
  static const StartGlobals values = [] {
    StartGlobals v{};
    std::copy(std::begin(g_BorderColors), std::end(g_BorderColors), v.borderColors);
    v.displayFormat = g_DisplayFormat;
    v.angleMode = g_AngleMode;
    v.wordSize = g_WordSize;
    return v;
  }();
  return values;
}

void RestoreStartGlobals() {
  const StartGlobals& v = StartValues();
  CPreferencesEngine::SetInitialValues();
  std::copy(std::begin(v.borderColors), std::end(v.borderColors), g_BorderColors);
  g_DisplayFormat = v.displayFormat;
  g_AngleMode = v.angleMode;
  g_WordSize = v.wordSize;
  g_MacroEditing = FALSE;
  g_ToolsPanelOpen = FALSE;
  ResetButtonTables();
}

}  // namespace

// Captures the start values before any run can change them.
RunningProgram::RunningProgram() { StartValues(); }

RunningProgram::~RunningProgram() { Close(); }

bool RunningProgram::Start(const Options& options) {
  // The previous run is closed and the globals reset before `prepare`, so a prepare hook's setting
  // (such as the skin target's g_SkinFile) is not overwritten.
  Close();
  RestoreStartGlobals();
  if (options.prepare) options.prepare();
  StartHeadlessScreen(options.width, options.height);
  RecordScreenShape();
  app_ = std::make_unique<CTallixApp>();
  if (!app_->InitInstance()) {
    app_.reset();
    return false;
  }
  headless::Pump();
  return true;
}

CMainFrame* RunningProgram::Frame() const { return app_ ? GetMainFrame() : nullptr; }

void RunningProgram::Run(headless::IdleHook feed) {
  if (!app_) return;
  // The hook captures `feed` by reference. This is sound only because the hook is removed at 890,
  // before Run returns.
  headless::SetIdleHook([&](HWND waiter) {
    if (feed && feed(waiter)) return true;
    // Then the desktop window's close button: every loop ends as its Back would and the main
    // window closes the ordinary way. A program that goes on after that runs into the fuzzer's
    // time limit.
    RequestEnd();
    return true;
  });
  app_->Run();
  headless::SetIdleHook(nullptr);
  Close();
}

void RunningProgram::Settle() {
  headless::Pump();
  if (!app_) return;
  // OnIdle is called with rising counts until it reports no more idle work.
  for (LONG count = 0; app_->OnIdle(count); ++count) {
  }
}

void RunningProgram::Close() {
  if (!app_) return;
  // WM_CLOSE comes first and is pumped, so the frame closes as on a normal exit.
  if (CWnd* main = AfxGetMainWnd(); main && main->m_hWnd) {
    main->SendMessage(WM_CLOSE);
    headless::Pump();
  }
  // DestroyWindow is called only if the window survived the close.
  if (CWnd* main = AfxGetMainWnd(); main && main->m_hWnd) main->DestroyWindow();
  // The app stops pointing at the closed window before the app itself is destroyed.
  app_->m_pMainWnd = nullptr;
  app_.reset();
}

}  // namespace fuzz
