/*
 * Starts the application on a temporary copy of the shipped data folder and ends it again. Start
 * copies the data and points the program folder at the copy. Restart closes the application but
 * keeps the copy, so files the program wrote carry into the next launch. Stop closes and deletes
 * the copy.
 */
#include "tools/screenshot/calculator.h"

#include <unistd.h>

#include <string>
#include <system_error>

#include "platform/files/paths.h"
#include "shell/tallix_app.h"

namespace screenshot {

Calculator::Calculator() = default;
Calculator::~Calculator() { Stop(); }

bool Calculator::Start(int mode, const std::function<void(const std::filesystem::path& folder)>& prepare) {
  namespace fs = std::filesystem;
  std::error_code error;
  // The process id in the name keeps concurrent test processes apart, and remove_all clears
  // anything left under the same name.
  folder_ = fs::temp_directory_path(error) / ("tallix_screenshot_" + std::to_string(getpid()));
  fs::remove_all(folder_, error);
  fs::copy(TALLIX_DATA_DIR, folder_, fs::copy_options::recursive, error);
  if (error) return false;
  // The folder is set before `prepare` and the launch, so both see the copy as the program folder.
  SetProgramFolder(CString(folder_.string().c_str()));
  if (prepare) prepare(folder_);
  return Launch(mode);
}

bool Calculator::Restart(int mode, const std::function<void(const std::filesystem::path& folder)>& prepare) {
  if (folder_.empty()) return false;
  Close();
  if (prepare) prepare(folder_);
  return Launch(mode);
}

bool Calculator::Launch(int mode) {
  RecordScreenShape();
  app_ = std::make_unique<CTallixApp>();
  app_->SetStartMode(mode);  // as the program's own --mode
  return app_->InitInstance() != FALSE;
}

int Calculator::Run() { return app_ ? app_->Run() : 0; }

void Calculator::Close() {
  if (!app_) return;
  if (CWnd* main = AfxGetMainWnd()) {
    if (main->m_hWnd) main->SendMessage(WM_CLOSE);
  }
  // The application's main-window pointer is cleared before the application object is destroyed.
  app_->m_pMainWnd = nullptr;
  app_.reset();
}

void Calculator::Stop() {
  Close();
  if (!folder_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
    // The program folder setting is cleared together with the copy's removal.
    SetProgramFolder(nullptr);
    folder_.clear();
  }
}

}  // namespace screenshot
