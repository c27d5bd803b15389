// Style text for the report viewer: the bytes (UTF-8) as a <style> sheet and as the style
// attributes of a small page whose elements the sheet's selectors can reach (classes, an id, nested
// blocks, a table), loaded into the platform's viewer, laid out, painted and laid out again at
// another width. A sheet or attribute the style parser would never finish shows as a run that
// does not end.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "pages/datetime/html_view.h"
#include "platform/backend/headless/headless.h"
#include "platform/core/utf.h"
#include "tests/fuzz/support/headless_screen.h"

namespace {

// The text as an attribute's value between double quotes.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '"')
      out += "&quot;";
    else
      out += c;
  }
  return out + "\"";
}

std::string PageWithStyle(std::string_view style) {
  const std::string attribute = Quoted(style);
  std::string page = "<html><head><style>";
  page += style;
  page += "</style></head><body><div class=\"a\" id=\"b\" style=" + attribute + ">x <p class=\"a\">y <span style=" +
          attribute + ">z</span></p><table><tr><td class=\"a\" style=" + attribute +
          ">1</td><td>2</td></tr></table><b>w</b></div></body></html>";
  return page;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view style(reinterpret_cast<const char*>(data), size);
  fuzz::StartHeadlessScreen();
  CWnd owner;
  owner.CreateEx(0, nullptr, L"Owner", WS_POPUP | WS_VISIBLE, 0, 0, 240, 320, nullptr, nullptr);
  {
    CMyHtmlCore view;
    if (view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 60, 240, 300), &owner, IDC_HTML_VIEW)) {
      view.SetHtml(CString(Utf8OrLatin1ToWide(PageWithStyle(style)).c_str()));
      headless::Pump();
      view.MoveWindow(0, 40, 320, 160);
      headless::Pump();
      view.DestroyWindow();
    }
  }
  owner.DestroyWindow();
  return 0;
}
