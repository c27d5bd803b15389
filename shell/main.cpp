// The program's entry: the start option (shell/start_options.h), one instance per user, the phone
// screen in a desktop window (its shape and zoom from TALLIX_SCREEN and TALLIX_ZOOM), then the
// application's message loop until the main window is closed.
#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/backend/sdl/sdl_backend.h"
#include "platform/user/user.h"
#include "shell/single_instance.h"
#include "shell/start_options.h"
#include "shell/tallix_app.h"

CTallixApp theApp;

namespace {

constexpr UINT kRaiseCheckMs = 250;

// A later start asked for the window: show the frame and bring the desktop window up.
void CheckRaiseRequest(HWND, UINT, UINT_PTR, DWORD) {
  if (!CSingleInstance::TakeRaiseRequest()) return;
  if (CWnd* main = AfxGetMainWnd()) {
    main->ShowWindow(SW_SHOW);
    main->SetForegroundWindow();
  }
  for (Uint32 id = 1; id < 16; ++id) {
    if (SDL_Window* window = SDL_GetWindowFromID(id)) {
      SDL_RestoreWindow(window);
      SDL_RaiseWindow(window);
      break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> complaints;
  const StartOptions start = ReadStartOptions(std::vector<std::string>(argv + 1, argv + argc), &complaints);
  for (const std::string& complaint : complaints) std::fprintf(stderr, "%s\n", complaint.c_str());
  theApp.SetStartMode(start.mode);

  CSingleInstance instance;
  if (instance.Acquire(CSingleInstance::DefaultLockPath()) == CSingleInstance::ALREADY_RUNNING) return 0;

  sdl::Options options;
  for (const std::string& complaint : sdl::OptionsFromEnvironment(&options))
    std::fprintf(stderr, "%s\n", complaint.c_str());
  options.exitAfterFirstFrame = start.exitAfterFirstFrame;
  if (!sdl::Start(options)) {
    std::fprintf(stderr, "tallix: no window could be opened (%s)\n", SDL_GetError());
    return 1;
  }
  CSingleInstance::ListenForRaise();
  ::SetTimer(nullptr, 0, kRaiseCheckMs, CheckRaiseRequest);
  const int code = AfxWinMain();
  if (code != 0 && !AfxGetMainWnd()) std::fprintf(stderr, "tallix: the main window could not be created\n");
  sdl::Stop();
  return code;
}
