// A headless screen of one shape, a program folder in a temporary directory holding a copy of the
// shipped skins and data files, and the application's start-up run on it, so that tests see the real main frame.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/app_environment.h"
#include "common/settings.h"
#include "engine/engine.h"
#include "platform/backend/headless/headless.h"
#include "platform/files/paths.h"
#include "shell/macro_store.h"
#include "shell/main_frame.h"
#include "shell/tallix_app.h"

namespace frame_test {

struct ScreenShape {
  const char* name;
  int width;
  int height;
};

class MainFrameFixture {
 public:
  // Starts the screen and the program folder; the application is not started yet.
  void StartScreen(int width, int height) {
    headless::Options options;
    options.width = width;
    options.height = height;
    headless::Start(options);
    StartProgramFolder();
  }

  // The program folder and the settings, for a screen another backend already started.
  void StartProgramFolder() {
    // One folder, not one in another: a parameterized test's name holds a '/'.
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '_');
    folder_ = std::filesystem::temp_directory_path() / ("tallix_frame_" + test + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    // The shipped skins and data files, as the program folder holds them.
    const std::filesystem::path data = std::filesystem::path(TALLIX_SOURCE_DIR) / "data";
    std::filesystem::copy(data / "Interfaces", folder_ / "Interfaces", std::filesystem::copy_options::recursive);
    for (const auto& entry : std::filesystem::directory_iterator(data))
      if (entry.is_regular_file()) std::filesystem::copy(entry.path(), folder_ / entry.path().filename());
    SetProgramFolder(CString(folder_.string().c_str()));
    ResetGlobals();
    RecordScreenShape();
  }

  // Runs the application's start-up; TRUE when the main frame was made.
  BOOL StartApp() {
    const BOOL started = app_.InitInstance();
    headless::Pump();
    return started;
  }

  CMainFrame* Frame() { return GetMainFrame(); }
  // The mode the program's start option names for the next StartApp (-1: none).
  void SetStartMode(int mode) { app_.SetStartMode(mode); }

  void Stop() {
    StopApp();
    headless::Stop();
    StopProgramFolder();
  }

  // Closes the main frame, if any.
  void StopApp() {
    if (CWnd* main = AfxGetMainWnd()) {
      if (main->m_hWnd) main->DestroyWindow();
    }
    app_.m_pMainWnd = nullptr;
    // The engine's slots outlive a frame (the next one only zeroes them): a matrix result left
    // there is released with the frame.
    for (int slot = 0; slot < VARIABLE_COUNT; ++slot) ClearVariable(slot);
  }

  // Removes the program folder and resets the settings; the screen's backend is the caller's.
  void StopProgramFolder() {
    SetProgramFolder(nullptr);
    std::filesystem::remove_all(folder_);
    ResetGlobals();
    g_ScreenScale = 1;
    g_VgaScreen = g_LandscapeScreen = g_SquareScreen = FALSE;
  }

  // The settings as the user left them, written where the frame reads them.
  static void SaveSettings() { CPreferencesEngine().Save(); }

  void WriteFile(const std::string& relative, const std::string& content) {
    std::ofstream(folder_ / relative, std::ios::binary) << content;
  }
  bool Exists(const std::string& relative) const { return std::filesystem::exists(folder_ / relative); }
  std::filesystem::path folder_;

  // Screen pixel of a point in the frame's client area.
  COLORREF ClientPixel(int x, int y) {
    POINT p{x, y};
    ::ClientToScreen(Frame()->m_hWnd, &p);
    return headless::ScreenPixel(p.x, p.y);
  }

 private:
  static void ResetGlobals() {
    g_LastPage = 0;
    g_InputMode = L"String-Standard";
    g_OutputMode = L"United States";
    g_SkinFile = L"default.inf";
    g_FixDigits = 4;
    g_EnableSound = 0;
    g_MacroEditing = FALSE;
    g_DisplayFormat = BTN_NORM;
    ResetButtonTables();
  }
  CTallixApp app_;
};

// A UTF-16LE macro file line: name, parameter count, parameters, title, formula, token map.
inline std::string MacroLine(const std::wstring& name, int count, const std::wstring& parameters,
                             const std::wstring& formula) {
  std::wstring tokens(formula.size(), L'1');
  const std::wstring fields[] = {name, std::to_wstring(count), parameters, L"", formula, tokens};
  std::string bytes;
  for (const std::wstring& field : fields) {
    for (wchar_t c : field + L"\x0006") {
      bytes += static_cast<char>(c & 0xFF);
      bytes += static_cast<char>((c >> 8) & 0xFF);
    }
  }
  return bytes;
}

}  // namespace frame_test
