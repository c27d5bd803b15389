// The calculator itself as the screenshot tool's subject: the application started on the headless
// screen with a program folder that is a temporary copy of the shipped data, so that whatever the
// program writes at close lands there and is removed with it.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

class CTallixApp;

namespace screenshot {

class Calculator {
 public:
  Calculator();
  ~Calculator();
  // Copies the data, lets `prepare` (when given) write into the program folder, and starts the
  // application, in mode 0..14 when given (as the program's start option does; -1 for the stored
  // last mode); false when the main window could not be made.
  bool Start(int mode, const std::function<void(const std::filesystem::path& folder)>& prepare = {});
  // Closes the program (it writes its files) and starts it again in the same program folder, as
  // a user starting it anew; `prepare` runs before the start. False without a folder or when the
  // main window could not be made.
  bool Restart(int mode, const std::function<void(const std::filesystem::path& folder)>& prepare = {});
  // The application's own message loop (its pre-translation included) until WM_QUIT; the main
  // window is closed at its end, as when the program ends.
  int Run();
  const std::filesystem::path& Folder() const { return folder_; }
  // Closes the main window (the program writes its files) and removes the folder.
  void Stop();

 private:
  // Closes the main window and ends the application; the folder stays.
  void Close();
  bool Launch(int mode);

  std::unique_ptr<CTallixApp> app_;
  std::filesystem::path folder_;
};

}  // namespace screenshot
