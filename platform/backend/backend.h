// The seam between the window manager and what is outside the program: a real SDL window or the
// headless screen of tests. One backend is installed at a time; without one, waits sleep on the
// machine clock, message boxes answer their default and sounds are dropped.
#pragma once

#include <optional>

#include "platform/user/user.h"

namespace platform {

class Backend {
 public:
  virtual ~Backend() = default;

  // The message loop has nothing to do. Wait for input (feeding it through InputKey/InputStylus)
  // or until `deadline` (a GetTickCount64 value; none = no timer is pending). Return false when
  // nothing can ever arrive: the loop then ends as if WM_QUIT came, naming `waiter` in the report.
  virtual bool Wait(std::optional<ULONGLONG> deadline, HWND waiter) = 0;

  // The screen's size changed (rotation or another shape).
  virtual void ScreenResized(int width, int height) { (void)width; (void)height; }

  // A message box; returns the ID* of the chosen button.
  virtual int ShowMessageBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) = 0;

  // A sound file to play (SND_* flags); FALSE when it cannot be played.
  virtual BOOL PlaySoundFile(LPCWSTR path, DWORD flags) = 0;
  // Stops what is playing.
  virtual void StopSound() {}
};

// Installs the backend (null = none). The caller keeps ownership.
void SetBackend(Backend* backend);
Backend* GetBackend();

}  // namespace platform
