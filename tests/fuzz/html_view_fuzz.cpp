// HTML for the report viewer: the bytes (UTF-8) as the page the biorhythm report's view shows,
// loaded into the platform's viewer as the report is, laid out and painted with every image it
// asks for refused, scrolled by keys and by the stylus, laid out again at another width (as after
// a rotation) and cleared.
#include <cstddef>
#include <cstdint>

#include "pages/datetime/html_view.h"
#include "platform/backend/headless/headless.h"
#include "tests/fuzz/support/fuzz_input.h"
#include "tests/fuzz/support/headless_screen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::StartHeadlessScreen();
  const CString page = fuzz::InputReader(data, size).RestAsText().c_str();
  CWnd owner;
  owner.CreateEx(0, nullptr, L"Owner", WS_POPUP | WS_VISIBLE, 0, 0, 240, 320, nullptr, nullptr);
  {
    CMyHtmlCore view;
    if (view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 100, 240, 300), &owner, IDC_HTML_VIEW)) {
      view.SetHtml(page);
      headless::Pump();
      if (HWND page = view.GetViewerChild()) ::SetFocus(page);
      for (UINT key : {VK_DOWN, VK_NEXT, VK_DOWN, VK_PRIOR}) headless::Key(key);
      headless::StylusDown(120, 280);
      headless::StylusMove(120, 130);
      headless::StylusUp(120, 130);
      headless::Pump();
      view.MoveWindow(0, 60, 320, 120);
      headless::Pump();
      view.SetHtml(CString());
      headless::Pump();
      view.DestroyWindow();
    }
  }
  owner.DestroyWindow();
  return 0;
}
