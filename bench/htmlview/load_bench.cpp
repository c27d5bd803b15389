// Loading a text into the HTML viewer on the headless screen: made into a document, styled, laid
// out and painted, as the report view does it. The report as the biorhythm page builds it, and
// texts whose style sheets ask for more work than the viewer allows (they are then shown without
// them) or just less: the figures show what the bound of styling costs and saves.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/backend/headless/headless.h"
#include "platform/htmlview/htmlview.h"
#include "platform/modules/modules.h"
#include "platform/res/resources.h"
#include "platform/user/user.h"

namespace {

std::wstring Repeat(const std::wstring& unit, int times) {
  std::wstring text;
  for (int i = 0; i < times; ++i) text += unit;
  return text;
}

LRESULT HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(window, message, wParam, lParam);
}

// A viewer of 240 x 200 (x the scale) in a host window on a fresh headless screen.
class Screen {
 public:
  explicit Screen(int scale) {
    headless::Options options;
    options.width = 240 * scale;
    options.height = 320 * scale;
    headless::Start(options);
    WNDCLASS wc{};
    wc.lpfnWndProc = HostProc;
    wc.lpszClassName = L"BenchHost";
    RegisterClass(&wc);
    library_ = LoadLibraryW(L"htmlview.dll");
    auto init = reinterpret_cast<BOOL (*)(HINSTANCE)>(GetProcAddress(library_, MAKEINTRESOURCE(1)));
    init(library_);
    host_ = CreateWindow(L"BenchHost", L"host", WS_VISIBLE, 0, 0, 240 * scale, 320 * scale, nullptr, nullptr, nullptr,
                         nullptr);
    viewer_ = CreateWindow(WC_HTMLVIEW, nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 240 * scale, 200 * scale, host_, nullptr,
                           library_, nullptr);
  }
  ~Screen() {
    headless::Stop();
    FreeLibrary(library_);
  }
  void Load(const std::wstring& html) {
    SendMessage(viewer_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    SendMessage(viewer_, DTM_ADDTEXTW, FALSE, reinterpret_cast<LPARAM>(html.c_str()));
    SendMessage(viewer_, DTM_ENDOFSOURCE, 0, 0);
    headless::Pump();
  }

 private:
  HMODULE library_ = nullptr;
  HWND host_ = nullptr;
  HWND viewer_ = nullptr;
};

const std::wstring kReport =
    L"<html><body><table border=\"0\" width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr><td><font "
    L"color=\"#FF0000\">Physical</font> 52.0%</td><td><font color=\"#0000FF\">Intellectual</font> 90.1%</td></tr>"
    L"</table><hr size=\"1\">" +
    Repeat(L"<table border=\"0\"><tr><td width=\"10%\"><font color=\"#FF0000\"><b>Physical</b></font></td><td "
           L"align=\"left\">52.0%.</td></tr></table><table width=\"100%\"  border=\"0\"><tr><td width=\"10%\" "
           L"valign=\"top\"><font color=\"#FF0000\"><b>Trend</b></font></td><td>High, Increase.</td></tr><tr><td "
           L"valign=\"top\"><font color=\"#FF0000\"><b>Advice</b></font></td><td>A good day for training, sports and "
           L"demanding work.</td></tr></table>",
           4) +
    L"</body></html>";

struct Text {
  const char* name;
  std::wstring html;
};

const Text kTexts[] = {
    {"biorhythm report", kReport},
    {"report, a plain style sheet", L"<style>td { color: #202020 } b { font-style: italic }</style>" + kReport},
    {"six descendants over 121 nested divs (left out)",
     L"<style>p div div div div div div {color:red}</style>" + Repeat(L"<div>", 121) + L"deep"},
    {"three siblings over 300 flat b (left out)", L"<style>p ~ b ~ b ~ b {color:red}</style><p>p</p>" + Repeat(L"<b>b</b>", 300)},
    {"two descendants over 121 nested divs", L"<style>p div div {color:red}</style>" + Repeat(L"<div>", 121) + L"deep"},
    {"three descendants over 121 nested divs (left out)",
     L"<style>p div div div {color:red}</style>" + Repeat(L"<div>", 121) + L"deep"},
    {"one sibling over 300 flat b", L"<style>p ~ b {color:red}</style><p>p</p>" + Repeat(L"<b>b</b>", 300)},
    {"a last child over 3000 flat p", L"<style>p:last-child {color:red}</style>" + Repeat(L"<p>p</p>", 3000)},
    {"16 KB of closing braces (left out)", L"<style>" + Repeat(L"}", 16 * 1024 - 8) + L"{}</style>deep"},
    {"4000 comments (left out)", L"<style>" + Repeat(L"/**/", 4000) + L"</style>deep"},
};

void Load(benchmark::State& state) {
  const Text& text = kTexts[state.range(0)];
  Screen screen(static_cast<int>(state.range(1)));
  state.SetLabel(text.name);
  for (auto _ : state) screen.Load(text.html);
}

}  // namespace

BENCHMARK(Load)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(std::size(kTexts)) - 1, 1), {1, 2}})
    ->Unit(benchmark::kMillisecond);
