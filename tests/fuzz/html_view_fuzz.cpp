// HTML for the report viewer: the bytes (UTF-8) as the page the biorhythm report's view shows,
// loaded into the platform's viewer as the report is, laid out and painted with every image it
// asks for refused, scrolled by keys and by the stylus, laid out again at another width (as after
// a rotation) and cleared. Then the bytes up to the first line end as every advice line of
// "biorythm.dat", in the report the biorhythm page builds of them on the 480 x 640 screen, where
// one CSS pixel is two screen pixels: the page opens and its report is scrolled.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "pages/datetime/biorythm_wnd.h"
#include "pages/datetime/html_view.h"
#include "platform/backend/headless/headless.h"
#include "tests/fuzz/support/biorhythm_page.h"
#include "tests/fuzz/support/fuzz_input.h"
#include "tests/fuzz/support/headless_screen.h"
#include "tests/fuzz/support/program_folder.h"

namespace {

constexpr int kScale = 2;

void ShowInTheView(const CString& page) {
  fuzz::StartHeadlessScreen();
  CWnd owner;
  owner.CreateEx(0, nullptr, L"Owner", WS_POPUP | WS_VISIBLE, 0, 0, 240, 320, nullptr, nullptr);
  {
    CMyHtmlCore view;
    if (view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 100, 240, 300), &owner, IDC_HTML_VIEW)) {
      view.SetHtml(page);
      headless::Pump();
      if (HWND viewer = view.GetViewerChild()) ::SetFocus(viewer);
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
}

// An advice file whose every advice is `line`: four cycles of a heading and seven categories.
std::string AdviceFile(std::string_view line) {
  std::string file;
  for (int cycle = 0; cycle < 4; ++cycle) {
    file += "Cycle\n";
    for (int category = 0; category < 7; ++category) {
      file += "1\n";
      file += line;
      file += '\n';
    }
  }
  return file;
}

void ShowInTheReport(std::string_view bytes) {
  fuzz::WriteProgramFile("biorythm.dat", AdviceFile(bytes.substr(0, bytes.find_first_of("\r\n"))));
  fuzz::StartHeadlessScreen(240 * kScale, 320 * kScale);
  fuzz::RunBiorhythmPage(kScale, [](CBiorythmWnd& page) {
    CMyHtmlCore* report = page.GetReportView();
    if (!report) return;
    if (HWND viewer = report->GetViewerChild()) ::SetFocus(viewer);
    for (UINT key : {VK_NEXT, VK_NEXT, VK_DOWN}) headless::Key(key);
    headless::Pump();
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::InputReader input(data, size);
  ShowInTheView(input.RestAsText().c_str());
  ShowInTheReport(input.Rest());
  return 0;
}
