// The application's start-up and end.
#include "shell/tallix_app.h"

#include <cstdint>

#include "common/app_environment.h"
#include "engine/engine.h"
#include "platform/controls/controls.h"
#include "platform/core/clock.h"
#include "platform/res/resources.h"
#include "platform/user/user.h"
#include "resources/embedded_resources.h"
#include "shell/main_frame.h"

namespace {

const wchar_t kMainWindowClass[] = L"TALLIX";
constexpr int kMainIconId = 128;

// The engine's long integrations show the wait cursor through this hook.
void ShowWaitCursor(bool busy) {
  static HCURSOR previous = nullptr;
  if (busy) {
    previous = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
  } else {
    ::SetCursor(previous);
    previous = nullptr;
  }
}

std::uint32_t TickCount() { return static_cast<std::uint32_t>(GetTickCount64()); }

BOOL RegisterMainWindowClass() {
  WNDCLASS existing{};
  if (::GetClassInfo(AfxGetInstanceHandle(), kMainWindowClass, &existing)) return TRUE;
  WNDCLASS wc{};
  wc.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
  wc.lpfnWndProc = ::DefWindowProc;
  wc.hInstance = AfxGetInstanceHandle();
  // One icon for the life of the process, however often the class is registered.
  static const HICON icon = ::LoadIcon(AfxGetInstanceHandle(), MAKEINTRESOURCE(kMainIconId));
  wc.hIcon = icon;
  wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_WINDOW + 1));
  wc.lpszClassName = kMainWindowClass;
  return ::RegisterClass(&wc) != 0;
}

// The title of the main window, and the application's name (the pages' message boxes carry it).
constexpr const wchar_t* kProgramTitle = L"Tallix";

}  // namespace

void RecordScreenShape() {
  g_ScreenScale = IsVGAScreen() ? 2 : 1;
  g_VgaScreen = IsVGAScreen();
  g_LandscapeScreen = IsLandscapeScreen();
  // A landscape screen is never taken for a square one.
  g_SquareScreen = !g_LandscapeScreen && IsSquareScreen();
}

// Message boxes without a caption of their own carry the program's name.
CTallixApp::CTallixApp() : CWinApp(kProgramTitle) {}

BOOL CTallixApp::InitInstance() {
  RegisterEmbeddedResources();
  RegisterControlClasses();
  g_WaitCursorHook = ShowWaitCursor;
  g_TickCountHook = TickCount;
  m_nExitCode = 1;  // until the frame is up
  if (!RegisterMainWindowClass()) return FALSE;
  SetRegistryKey(L"QUORVEN");
  RecordScreenShape();

  CMainFrame* frame = new CMainFrame;
  frame->m_nStartMode = m_nStartMode;
  m_pMainWnd = frame;
  // A frame that cannot be created (no skin) deletes itself; there is then nothing to run.
  if (!frame->LoadFrame(FRAME_RESOURCE_ID, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) {
    m_pMainWnd = nullptr;
    return FALSE;
  }
  frame->ShowWindow(m_nCmdShow);
  frame->SetWindowText(kProgramTitle);
  frame->UpdateWindow();
  m_nExitCode = 0;
  return TRUE;
}

int CTallixApp::ExitInstance() {
  if (m_pMainWnd) {
    // A frame whose window is gone has already deleted itself.
    if (m_pMainWnd->m_hWnd) m_pMainWnd->DestroyWindow();
    m_pMainWnd = nullptr;
  }
  return CWinApp::ExitInstance();
}
