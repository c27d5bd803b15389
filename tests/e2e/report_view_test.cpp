// The biorhythm report end to end: the whole program started on the biorhythm page with an advice
// file of its own in the program folder; what the report then shows.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "pages/datetime/html_view.h"
#include "platform/htmlview/htmlview.h"
#include "shell/main_frame.h"
#include "tests/support/program.h"
#include "tests/support/screen_shapes.h"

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
// elements, minutes of work if nothing bounded it: the report opens at once, its advice text in
// place.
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

std::wstring ShownReport(const Program& tallix) {
  if (!tallix.Frame() || !tallix.Frame()->m_wndBiorythm.GetReportView()) return L"";
  return htmlview::ShownText(tallix.Frame()->m_wndBiorythm.GetReportView()->GetViewer());
}

// Every percentage the report shows, in order: the summary's four, then each cycle's.
std::vector<std::wstring> Percentages(const std::wstring& report) {
  static const std::wregex kPercentage(L"[0-9]+\\.[0-9]%");
  std::vector<std::wstring> found;
  for (std::wsregex_iterator it(report.begin(), report.end(), kPercentage), end; it != end; ++it)
    found.push_back(it->str());
  return found;
}

// The same person and day read the same in every screen shape, and a turn of the screen (F12)
// leaves the report as it was, advice and all.
TEST(ReportView, PercentagesAreTheSameInEveryShapeAndAfterATurn) {
  std::vector<std::wstring> first;
  for (const test_shapes::ScreenShape& shape : test_shapes::kScreenShapes) {
    SCOPED_TRACE(shape.name);
    Program tallix({.width = shape.width, .height = shape.height, .mode = MODE_BIORYTHM});
    // Born 3/7/1985: on the virtual clock's day every cycle is somewhere along its wave.
    tallix.Play("key DOWN; key RETURN; key 0; key 3; key RIGHT; key 0; key 7; key RIGHT; " + e2e::Typed("1985") +
                "; key RETURN; wait 300");
    const std::wstring before = ShownReport(tallix);
    const std::vector<std::wstring> shown = Percentages(before);
    ASSERT_EQ(shown.size(), 8u) << before;
    if (first.empty()) first = shown;
    EXPECT_EQ(shown, first);
    tallix.Play("rotate; wait 300");
    EXPECT_EQ(ShownReport(tallix), before) << "turned once";
    tallix.Play("rotate; wait 300");
    EXPECT_EQ(ShownReport(tallix), before) << "turned back";
  }
}

}  // namespace
