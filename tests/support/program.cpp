/*
 * Runs the whole calculator inside the test process and drives it as a user would. A Program takes
 * the single process-wide slot, starts the headless screen and a screenshot::Calculator on a
 * copied program folder, then plays script steps by pumping the application's message queue and
 * giving the script player a turn whenever the queue is empty. Every reader goes through Frame,
 * which yields null unless this object holds the slot and the frame has a window, so a Program
 * that never started reads as empty. The free helpers turn frame geometry into tap points, with
 * (-1, -1) meaning "not there", and build steps from text or callbacks.
 */
#include "tests/support/program.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "common/app_environment.h"
#include "common/quorven_list_box.h"
#include "common/settings.h"
#include "shell/button_codes.h"
#include "shell/main_frame.h"
#include "tools/screenshot/calculator.h"

namespace e2e {

// Puts back the globals a fresh process would hold, so that a run earlier in the same process
// leaves nothing behind; each launch calls it before the program reads its files.
void SetFirstStartState() {
  ForgetEndRequest();
  CPreferencesEngine::SetInitialValues();
  g_MacroEditing = FALSE;
  g_DisplayFormat = BTN_NORM;
  ResetButtonTables();
}

std::map<std::string, std::string> FolderFiles(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  // Keys are paths relative to `folder` and values are the whole file bytes; directories
  // themselves are skipped, so two runs compare by their files only.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[std::filesystem::relative(entry.path(), folder).string()] =
        std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

std::vector<std::string> FolderDifferences(const std::map<std::string, std::string>& got,
                                           const std::map<std::string, std::string>& expected) {
  std::vector<std::string> names;
  // Both maps are ordered, so the result lists the expected names first, then the extras. For
  // example, got {a, b} and expected {a, c} with equal a's give "c missing", "b not in the other".
  for (const auto& [name, content] : expected) {
    auto it = got.find(name);
    if (it == got.end()) names.push_back(name + " missing");
    else if (it->second != content) names.push_back(name + " differs");
  }
  for (const auto& [name, content] : got)
    if (!expected.count(name)) names.push_back(name + " not in the other");
  return names;
}

namespace {

std::wstring Wide(const CString& text) { return std::wstring(text.GetString()); }

// The program's state is the process's: the window manager and its screen, the application
// object, the settings, the program folder. A second start while one runs would end the first
// one's windows without a message and leave its objects holding them.
const Program* g_running = nullptr;

}  // namespace

// On a taken slot the object stays unstarted: started_ is false, so Running is false and Restart
// and the destructor do nothing.
Program::Program(const StartOptions& options) : calculator_(std::make_unique<screenshot::Calculator>()) {
  if (g_running) {
    ADD_FAILURE() << "a Program started while another one runs: end the first one before starting the next";
    return;
  }
  g_running = this;
  headless::Options screen;
  screen.width = options.width;
  screen.height = options.height;
  screen.statusStrip = true;
  headless::Start(screen);
  // The callback runs after the data is copied and the program folder is set, and before the
  // application is made.
  started_ = calculator_->Start(options.mode, [&](const std::filesystem::path& folder) {
    SetFirstStartState();
    // Settings are written only when they differ from a first start: an input mode is given, or
    // hold actions are off. Otherwise the program starts on its first-start values with nothing
    // stored.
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
  // An empty script pumps whatever the start queued until the program is idle, so a test's first
  // Play begins from a settled program.
  Play(std::vector<headless::ScriptStep>{});
}

// Unlike the constructor, nothing is written here, so the settings the ended run stored carry over
// into the new start.
void Program::Restart(int mode, const std::function<void(const std::filesystem::path& folder)>& prepare) {
  if (g_running != this) return;
  started_ = calculator_->Restart(mode, [&](const std::filesystem::path& folder) {
    SetFirstStartState();
    if (prepare) prepare(folder);
  });
  EXPECT_TRUE(started_) << "the program did not start again";
  Play(std::vector<headless::ScriptStep>{});
}

// The calculator is stopped while the headless screen its windows live on still runs; freeing the
// slot last lets the next Program start.
Program::~Program() {
  if (g_running != this) return;
  calculator_->Stop();
  headless::Stop();
  g_running = nullptr;
}

bool Program::Running() const { return started_ && Frame() != nullptr; }

void Program::Play(const std::string& script) { Play(Steps(script)); }

void Program::Play(std::vector<headless::ScriptStep> steps) {
  headless::ScriptPlayer player(std::move(steps));
  // Only a non-empty script needs a running program; the empty one played after a start passes
  // through and just reports.
  if (player.Count() > 0 && !Running()) {
    ADD_FAILURE() << "the program is not running: none of the " << player.Count() << " steps can be played";
    return;
  }
  // Only stalls recorded during this Play are appended to the failure message.
  const size_t stallsBefore = headless::Stalls().size();
  // Loops that wait (a dialog's, a menu's) play the script on; this one plays it whenever the
  // program has nothing left to do, and ends once the script is played and the program is idle.
  headless::SetIdleHook([&player](HWND) { return player.Step(); });
  // A program that keeps making work never comes back to the script.
  constexpr int kMostMessagesBetweenSteps = 50000;
  bool quit = false, busy = false;
  for (int handled = 0;;) {
    // This loop stands for the application's own: an end asked for (the script's "close") closes
    // the program here, once every modal loop has ended.
    if (CWinApp* app = AfxGetApp()) app->EndIfRequested();
    MSG next;
    // The message is only peeked, so WM_QUIT can be noticed before anything dispatches it.
    if (::PeekMessage(&next, nullptr, 0, 0, PM_NOREMOVE)) {
      if (next.message == WM_QUIT) {
        // The program ended, or a dialog's loop stalled: nothing more can be played.
        ::PeekMessage(&next, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
        quit = true;
        break;
      }
      // `handled` counts messages since the queue was last empty; it goes back to 0 below. With
      // 50,001 messages and no gap, the program is judged never idle.
      if (++handled > kMostMessagesBetweenSteps) {
        busy = true;
        break;
      }
      ::PumpMessage(false);
      continue;
    }
    handled = 0;
    // The player advances one step per empty queue; it returns false when it has nothing more to
    // do.
    if (!player.Step()) break;
  }
  // The hook captures the local player by reference, so it must be cleared before the player goes
  // out of scope.
  headless::SetIdleHook(nullptr);
  if (!player.Done()) {
    // When several apply, "never went idle" wins over "quit", which wins over "the script
    // stopped".
    std::string why = busy ? "the program never went idle" : quit ? "the program quit" : "the script stopped";
    const std::vector<std::string>& stalls = headless::Stalls();
    for (size_t i = stallsBefore; i < stalls.size(); ++i) why += "; " + stalls[i];
    ADD_FAILURE() << why << " after " << player.Begun() << " of the script's " << player.Count() << " steps";
  }
  EXPECT_EQ(player.FailedSnapshots(), 0) << "a snapshot of the script could not be written";
}

std::wstring Program::Line() const {
  CMainFrame* frame = Frame();
  return frame ? Wide(frame->m_wndLED.GetLineText()) : std::wstring();
}

std::vector<std::wstring> Program::DisplayLines() const {
  std::vector<std::wstring> lines;
  CMainFrame* frame = Frame();
  if (!frame) return lines;
  const CLEDCtrl& led = frame->m_wndLED;
  for (int page = 0; page < LED_PAGE_COUNT; ++page) {
    const std::wstring at = std::to_wstring(page) + L".";
    for (int line = 0; line < LED_LINE_COUNT; ++line)
      lines.push_back(at + std::to_wstring(line) + L": " + Wide(led.m_lines[page][line].text));
    for (int memory = 0; memory < LED_MEMORY_COUNT; ++memory)
      lines.push_back(at + L"M" + std::to_wstring(memory + 1) + L": " + Wide(MemoryFileText(led.m_arrMemory[page][memory])));
  }
  lines.push_back(L"result: " + Wide(led.GetResult()));
  return lines;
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

// Returns null both for a Program that does not hold the slot and for a frame whose window is
// gone, such as after close.
CMainFrame* Program::Frame() const {
  if (g_running != this) return nullptr;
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

headless::ScriptStep TapAt(std::function<POINT(CMainFrame& frame)> where) {
  return Check([where = std::move(where)] {
    CMainFrame* frame = GetMainFrame();
    // `where` runs when the step is played, not when it is built, so it sees the windows the
    // earlier steps opened.
    const POINT p = frame ? where(*frame) : POINT{-1, -1};
    if (p.x < 0 || p.y < 0) {
      ADD_FAILURE() << "nothing to tap: what the step aims at is not shown";
      return;
    }
    headless::Tap(p.x, p.y);
  });
}

POINT CentreOf(const CWnd& wnd, const RECT& rect) {
  // A hidden window yields (-1, -1) as well, so a tap never lands on something the user cannot
  // see.
  if (!wnd.m_hWnd || !wnd.IsWindowVisible()) return POINT{-1, -1};
  CRect r(rect);
  wnd.ClientToScreen(&r);
  return r.CenterPoint();
}

POINT CentreOf(const CWnd& wnd) {
  if (!wnd.m_hWnd) return POINT{-1, -1};
  CRect client;
  wnd.GetClientRect(&client);
  // Visibility is left to the rectangle overload, which this one calls.
  return CentreOf(wnd, client);
}

POINT FunctionKey(CMainFrame& frame, int cell) {
  const int s = g_ScreenScale;
  if (g_LandscapeScreen) {
    // The landscape grid has the portrait cells one row lower and the cursor keys in its top row.
    const int at = cell < 16 ? cell + FUNCTION_COLUMNS_LANDSCAPE : cell - 10;
    const CPoint corner = frame.m_rcFunctionKeysLandscape.TopLeft() +
                          CSize(at % FUNCTION_COLUMNS_LANDSCAPE * 39 * s, at / FUNCTION_COLUMNS_LANDSCAPE * 27 * s);
    return CentreOf(frame, CRect(corner, CSize(39 * s, 27 * s)));
  }
  const CRect& grid = frame.m_rcFunctionKeys;
  // The portrait grid is split evenly, so a cell's size comes from the grid's own rectangle rather
  // than fixed pixels.
  const CSize size(grid.Width() / FUNCTION_COLUMNS_PORTRAIT, grid.Height() / FUNCTION_ROWS);
  const CPoint corner =
      grid.TopLeft() + CSize(cell % FUNCTION_COLUMNS_PORTRAIT * size.cx, cell / FUNCTION_COLUMNS_PORTRAIT * size.cy);
  return CentreOf(frame, CRect(corner, size));
}

POINT PadKey(CMainFrame& frame, wchar_t sign) {
  const bool landscape = g_LandscapeScreen;
  const std::wstring keys = landscape ? L"6789CCM2345-*R01.~+/=" : KEYPAD_TEXT;
  // find returns the first match, so 'C', which the landscape string holds twice, aims at its
  // first cell; a sign not on the pad yields (-1, -1).
  const size_t at = keys.find(sign);
  if (at == std::wstring::npos) return POINT{-1, -1};
  const int columns = landscape ? NUMBER_COLUMNS_LANDSCAPE : NUMBER_COLUMNS_PORTRAIT;
  const int rows = landscape ? NUMBER_ROWS_LANDSCAPE : NUMBER_ROWS_PORTRAIT;
  const CRect& pad = landscape ? frame.m_rcNumberKeysLandscape : frame.m_rcNumberKeys;
  const CSize size(pad.Width() / columns, pad.Height() / rows);
  const int index = static_cast<int>(at);
  // The sign's index in the string is read row by row: row index / columns, column index %
  // columns.
  return CentreOf(frame, CRect(pad.TopLeft() + CSize(index % columns * size.cx, index / columns * size.cy), size));
}

POINT NumberPadCell(CMainFrame& frame, int cell) {
  const CQuorvenCalNumberKeyboardWnd& pad = frame.m_wndNumberKeyboard;
  if (!pad.m_hWnd) return POINT{-1, -1};
  return CentreOf(pad, pad.CellRect(cell));
}

POINT ListRow(CMainFrame& frame, int row) {
  CQuorvenListBox* list = frame.m_pPopupList;
  if (!list || !list->m_hWnd || row >= list->GetCount()) return POINT{-1, -1};
  CRect client;
  list->GetClientRect(&client);
  // Rows are 24 x scale high below a border of the scale.
  const int s = g_ScreenScale;
  // With scale 2, row 1 spans y 50..98 of the list's client area.
  return CentreOf(*list, CRect(client.left, s + row * 24 * s, client.right, s + (row + 1) * 24 * s));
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
  // A script that does not parse fails the test with the script quoted.
  EXPECT_TRUE(headless::ParseScript(script, &steps, &error)) << error << " in \"" << script << "\"";
  return steps;
}

}  // namespace e2e

namespace headless {

// These take the left vector by value, so a chain such as Steps(...) + Check(...) + Check(...)
// appends in order.
std::vector<ScriptStep> operator+(std::vector<ScriptStep> steps, ScriptStep step) {
  steps.push_back(std::move(step));
  return steps;
}

std::vector<ScriptStep> operator+(std::vector<ScriptStep> first, const std::vector<ScriptStep>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

}  // namespace headless
