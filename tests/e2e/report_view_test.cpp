// The biorhythm report end to end: the whole program started on the biorhythm page with an advice
// file of its own in the program folder; what the report then shows.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "pages/datetime/html_view.h"
#include "platform/htmlview/htmlview.h"
#include "shell/main_frame.h"
#include "tests/support/program.h"

namespace {

using e2e::Program;

std::string Repeat(const std::string& unit, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += unit;
  return text;
}

// An advice file whose every advice is `advice`: four cycles of a heading and seven categories.
void WriteAdvice(const std::filesystem::path& folder, const std::string& advice) {
  std::ofstream file(folder / "biorythm.dat", std::ios::binary);
  for (int cycle = 0; cycle < 4; ++cycle) {
    file << "Cycle\n";
    for (int category = 0; category < 7; ++category) file << "1\n" << advice << "\n";
  }
}

// Advice with style sheets whose selectors the layout engine would try every way through the
// elements: before they were bounded, minutes of work as the page opened. The report opens at once
// without them, its advice text in place.
TEST(ReportView, AdviceWithCostlyStyleSheetsOpensAtOnce) {
  struct Case {
    const char* shows;
    std::string advice;
    std::wstring text;  // the advice as the report shows it
  };
  const Case cases[] = {
      {"descendant selectors over 121 nested blocks",
       "<style>p div div div div div div {color:red}</style>" + Repeat("<div>", 121) + "deep", L"deep"},
      {"sibling selectors over flat elements", "<style>p ~ b ~ b ~ b {color:red}</style><p>first</p>" + Repeat("<b>b</b>", 120),
       L"first"},
  };
  for (const Case& c : cases) {
    for (int width : {240, 480}) {
      Program tallix({.width = width,
                      .height = width * 4 / 3,
                      .mode = MODE_BIORYTHM,
                      .prepare = [&](const std::filesystem::path& folder) { WriteAdvice(folder, c.advice); }});
      tallix.Play("wait 300");
      ASSERT_NE(tallix.Frame(), nullptr) << c.shows;
      CMyHtmlCore* report = tallix.Frame()->m_wndBiorythm.GetReportView();
      ASSERT_NE(report, nullptr) << c.shows;
      const std::wstring shown = htmlview::ShownText(report->GetViewer());
      EXPECT_NE(shown.find(L"Physical"), std::wstring::npos) << c.shows << " at " << width;
      EXPECT_NE(shown.find(c.text), std::wstring::npos) << c.shows << " at " << width;
    }
  }
}

}  // namespace
