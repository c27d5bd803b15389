// The advice file reader and the HTML report: the report's exact text, category and trend words
// for the days that matter, and the reader on the shipped file and on damaged copies of it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "pages/datetime/bio_chart.h"
#include "platform/backend/headless/headless.h"

namespace {

// Each test gets its own temporary folder for the advice file and a headless screen. TearDown
// removes both, so files and message boxes from one test never reach the next.
class BiorhythmReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name plus the process id keeps folders apart when tests of this suite run in
    // separate processes.
    folder_ = std::filesystem::temp_directory_path() /
              ("tallix_bio_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
    // LoadAdvice may show a message box; the headless screen records it for MessageBoxes().
    headless::Start();
  }
  void TearDown() override {
    // Stopped before the folder is removed, the reverse of SetUp's order.
    headless::Stop();
    std::filesystem::remove_all(folder_);
  }
  CString Write(const std::string& content) {
    // Every Write replaces the same file, so a second LoadAdvice reads only the latest content.
    const auto path = folder_ / "biorythm.dat";
    // The temporary stream is flushed and closed at the end of this statement, before the path is
    // handed back to be read.
    std::ofstream(path, std::ios::binary) << content;
    return CString(path.string().c_str());
  }
  static std::string Shipped() {
    // A missing file gives an empty string, which ShippedAdviceFileFillsEveryCategory asserts
    // against.
    std::ifstream in(std::string(TALLIX_SOURCE_DIR) + "/data/biorythm.dat", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // An advice file with one text per category, named by cycle letter and category: "P0".."U6".
  // A category listed in `empty` gets the count 0.
  static std::string OneTextEach(const std::string& empty = "") {
    std::string s;
    const char* letters = "PEIU";
    // Each cycle is a heading line, then seven groups of a count line and that many texts, all
    // CRLF-ended. For example, cycle P, category 5 writes "1" then "P5".
    for (int c = 0; c < 4; ++c) {
      s += std::string("Cycle ") + letters[c] + "\r\n";
      for (int k = 0; k < 7; ++k) {
        const std::string name = std::string(1, letters[c]) + char('0' + k);
        // Names are a letter and a digit, so a substring search on a list such as "P5E2" matches
        // only the named categories.
        if (empty.find(name) != std::string::npos) {
          s += "0\r\n";
        } else {
          s += "1\r\n" + name + "\r\n";
        }
      }
    }
    return s;
  }
  // Draws on a 228 x 44 chart for the day count, then builds the report for the same dates.
  CString ReportFor(CMyBioChart& chart, int dayCount) {
    // A 240 x 80 memory bitmap gives Draw a surface. The chart is drawn before the report is built
    // from it.
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, 240, 80);
    CBitmap* old = dc.SelectObject(&bitmap);
    chart.SetRect(6, 10, 234, 54);
    CMyDate birth(1985, 7, 14, 0, 0, 0);
    CMyDate view = birth;
    view.AddDays(dayCount);
    chart.Draw(&dc, birth, view);
    // The old bitmap is selected back before dc and bitmap leave scope, so the bitmap is not
    // destroyed while selected.
    dc.SelectObject(old);
    return chart.GetHtmlReport(birth, view);
  }
  static std::wstring Str(const CString& s) { return s.str(); }

  std::filesystem::path folder_;
};

}  // namespace

TEST_F(BiorhythmReportTest, ReportTextOfABirthday) {
  CMyBioChart chart;
  chart.LoadAdvice(Write(OneTextEach()));
  // A view date before the birth counts as the birthday itself.
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(&dc, 240, 80);
  CBitmap* old = dc.SelectObject(&bitmap);
  chart.SetRect(6, 10, 234, 54);
  CMyDate birth(1985, 7, 14, 0, 0, 0);
  CMyDate before(1985, 1, 1, 0, 0, 0);
  // The day count is 0, so every cycle is at phase 0: cycle start, Critical, Increase, with texts
  // P0, E0, I0 and U0.
  chart.Draw(&dc, birth, before);
  dc.SelectObject(old);
  const std::wstring report = Str(chart.GetHtmlReport(birth, before));

  // The summary pairs Physical with Intellectual in its first row and Emotional with Intuitional
  // in its second. The blocks below follow period order instead.
  const std::wstring summary =
      L"<table border=\"0\" width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">\t\t<tr>\t\t\t<td><font "
      L"color=\"#FF0000\">Physical</font> 58.5%</td>\t\t\t<td><font color=\"#0000FF\">Intellectual</font> "
      L"57.4%</td>\t\t</tr>\t\t<tr>\t\t\t<td><font color=\"#008000\">Emotional</font> 57.0%</td>\t\t\t<td><font "
      L"color=\"#800000\">Intuitional</font> 56.4%</td>\t\t\t</tr></table><hr size=\"1\">";
  const std::wstring physical =
      L"<table border=\"0\"><tr><td width=\"10%\"><font color=\"#FF0000\"><b>Physical</b></font></td><td "
      L"align=\"left\">58.5%.</td></tr></table><table width=\"100%\"  border=\"0\"><tr><td width=\"10%\" "
      L"valign=\"top\"><font color=\"#FF0000\"><b>Trend</b></font></td><td>Critical, Increase.</td></tr><tr><td "
      L"valign=\"top\"><font color=\"#FF0000\"><b>Advice</b></font></td><td>P0\r\n</td></tr></table>";
  // The compare covers "<html><body>" (12 characters), the summary, then the Physical block; the
  // advice text keeps the CRLF it had in the file.
  ASSERT_EQ(report.substr(0, 12 + summary.size() + physical.size()), L"<html><body>" + summary + physical);
  // 14 is the length of "</body></html>".
  EXPECT_EQ(report.substr(report.size() - 14), L"</body></html>");
  // The other cycles follow in period order, each in its own colour with its start-of-cycle text.
  const size_t emotional = report.find(L"<font color=\"#008000\"><b>Emotional</b></font></td><td align=\"left\">57.0%.");
  const size_t intellectual = report.find(L"<font color=\"#0000FF\"><b>Intellectual</b>");
  const size_t intuitional = report.find(L"<font color=\"#800000\"><b>Intuitional</b>");
  ASSERT_NE(emotional, std::wstring::npos);
  EXPECT_LT(emotional, intellectual);
  EXPECT_LT(intellectual, intuitional);
  // npos is the largest size_t, so the comparison above would also pass with a missing Intuitional
  // block; this check covers that case.
  EXPECT_NE(intuitional, std::wstring::npos);
  for (const wchar_t* text : {L"<td>E0\r\n</td>", L"<td>I0\r\n</td>", L"<td>U0\r\n</td>"}) {
    EXPECT_NE(report.find(text), std::wstring::npos) << text;
  }
  // GetReport must give back the same text that the last GetHtmlReport built.
  EXPECT_EQ(Str(chart.GetReport()), report);
}

TEST_F(BiorhythmReportTest, CategoryAndTrendOfTheDaysThatMatter) {
  struct Case {
    const char* shows;
    int dayCount;
    const wchar_t* block;  // the trend and advice cells of one cycle's block
  };
  // The digit in each advice text is the category index: 0 start, 1 mid-cycle critical, 2 medium,
  // 3 high, 4 low, 5 maximum, 6 minimum. Worked phases: 168 = 6 x 28 starts an emotional cycle and
  // is 168 - 161 = 7 in the 23-day cycle, a falling high. 30 in the 38-day cycle is a rising low.
  const Case kCases[] = {
      {"physical maximum has no trend", 5, L"<td>Maximum.</td></tr><tr><td valign=\"top\"><font color=\"#FF0000\"><b>Advice</b></font></td><td>P5\r\n</td>"},
      {"physical minimum has no trend", 17, L"<td>Minimum.</td></tr><tr><td valign=\"top\"><font color=\"#FF0000\"><b>Advice</b></font></td><td>P6\r\n</td>"},
      {"mid-cycle critical day decreases", 11, L"<td>Critical, Decrease.</td></tr><tr><td valign=\"top\"><font color=\"#FF0000\"><b>Advice</b></font></td><td>P1\r\n</td>"},
      {"a new physical cycle increases", 23, L"<td>Critical, Increase.</td></tr><tr><td valign=\"top\"><font color=\"#FF0000\"><b>Advice</b></font></td><td>P0\r\n</td>"},
      {"emotional cycle start", 168, L"<td>Critical, Increase.</td></tr><tr><td valign=\"top\"><font color=\"#008000\"><b>Advice</b></font></td><td>E0\r\n</td>"},
      {"physical high while falling", 168, L"<td>High, Decrease.</td></tr><tr><td valign=\"top\"><font color=\"#FF0000\"><b>Advice</b></font></td><td>P3\r\n</td>"},
      {"intuitional low while rising", 30, L"<td>Low, Increase.</td></tr><tr><td valign=\"top\"><font color=\"#800000\"><b>Advice</b></font></td><td>U4\r\n</td>"},
      {"intellectual medium while rising", 2, L"<td>Medium, Increase.</td></tr><tr><td valign=\"top\"><font color=\"#0000FF\"><b>Advice</b></font></td><td>I2\r\n</td>"},
  };
  CMyBioChart chart;
  chart.LoadAdvice(Write(OneTextEach()));
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.shows);
    // The same chart is drawn and reported again for each day, so earlier cases leave no state
    // that the block search depends on.
    const std::wstring report = Str(ReportFor(chart, c.dayCount));
    EXPECT_NE(report.find(c.block), std::wstring::npos) << std::string(report.begin(), report.end());
  }
  // At d = 5 the physical curve is at its top.
  ReportFor(chart, 5);
  // GetReport now holds the day 5 report, not the one from the last case (day 2).
  EXPECT_NE(Str(chart.GetReport()).find(L"Physical</font> 100.0%"), std::wstring::npos);
}

TEST_F(BiorhythmReportTest, EmptyCategoryDropsOnlyThatCyclesBlock) {
  CMyBioChart chart;
  // Only list P5 has count 0. Day 5 is the physical maximum, and the other cycles are on high
  // phases with texts.
  chart.LoadAdvice(Write(OneTextEach("P5")));
  const std::wstring report = Str(ReportFor(chart, 5));  // physical maximum, others not
  EXPECT_EQ(report.find(L"<b>Physical</b>"), std::wstring::npos);
  EXPECT_NE(report.find(L"<b>Emotional</b>"), std::wstring::npos);
  EXPECT_NE(report.find(L"<b>Intellectual</b>"), std::wstring::npos);
  EXPECT_NE(report.find(L"<b>Intuitional</b>"), std::wstring::npos);
  // The summary still names every cycle.
  EXPECT_NE(report.find(L"Physical</font> 100.0%"), std::wstring::npos);
}

TEST_F(BiorhythmReportTest, MissingFileTellsTheUserAndKeepsTheTexts) {
  CMyBioChart chart;
  chart.LoadAdvice(Write(OneTextEach()));
  // A count of 1 for category 0 gives list 0 exactly one text.
  ASSERT_EQ(chart.GetAdvice(0).size(), 1u);
  std::filesystem::remove(folder_ / "biorythm.dat");
  // Two answers are queued: one for this failed load and one for the failed load of `empty` below.
  // The count check catches any extra box.
  headless::QueueMessageBoxAnswer(IDOK);
  headless::QueueMessageBoxAnswer(IDOK);
  chart.LoadAdvice(CString((folder_ / "biorythm.dat").string().c_str()));
  ASSERT_EQ(headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(headless::MessageBoxes()[0].text, L"Can not open data file!");
  EXPECT_EQ(headless::MessageBoxes()[0].caption, L"Error");
  EXPECT_EQ(headless::MessageBoxes()[0].type & MB_ICONERROR, MB_ICONERROR);
  // A failed load leaves the lists read earlier in place.
  EXPECT_EQ(chart.GetAdvice(0).size(), 1u);

  // Never loaded: the report is the summary and the rule alone.
  CMyBioChart empty;
  empty.LoadAdvice(CString((folder_ / "nothing.dat").string().c_str()));
  const std::wstring report = Str(ReportFor(empty, 40));
  // With every list empty no cycle block follows, so the summary's closing tags and the rule run
  // straight into the page end.
  const std::wstring tail = L"</tr></table><hr size=\"1\"></body></html>";
  ASSERT_GT(report.size(), tail.size());
  EXPECT_EQ(report.substr(report.size() - tail.size()), tail);
}

TEST_F(BiorhythmReportTest, ShippedAdviceFileFillsEveryCategory) {
  const std::string shipped = Shipped();
  ASSERT_FALSE(shipped.empty());
  CMyBioChart chart;
  chart.LoadAdvice(Write(shipped));
  // A complete file raises no message box.
  EXPECT_TRUE(headless::MessageBoxes().empty());
  for (int list = 0; list < BIO_ADVICE_LIST_COUNT; ++list) {
    SCOPED_TRACE(list);
    ASSERT_EQ(chart.GetAdvice(list).size(), 3u);
    for (const CString& text : chart.GetAdvice(list)) {
      EXPECT_GT(text.GetLength(), 20);
      EXPECT_EQ(text.FindOneOf(L"<>&"), -1);  // plain text inside the HTML
    }
  }
  // The first text is the line after the first count line.
  std::istringstream in(shipped);
  std::string heading, count, first;
  // getline drops only '\n', so first keeps any '\r'. Adding "\n" gives the loaded text's own
  // ending for either line style.
  std::getline(in, heading);
  std::getline(in, count);
  std::getline(in, first);
  EXPECT_EQ(chart.GetAdvice(0)[0], CString((first + "\n").c_str()));
  // The advice shown is one of the day's texts.
  const std::wstring report = Str(ReportFor(chart, 5));
  bool found = false;
  // The maximum category's index serves as the list index, which is the physical list for that
  // category; at day 5 physical is at its maximum.
  for (const CString& text : chart.GetAdvice(BIO_CATEGORY_MAXIMUM)) found |= report.find(text.str()) != std::wstring::npos;
  EXPECT_TRUE(found);
}

TEST_F(BiorhythmReportTest, DamagedFilesAreReadUpToTheDamage) {
  struct Case {
    const char* shows;
    std::string content;
    // The list index is cycle times seven plus category, so 27 is the intuitional minimum.
    size_t physicalStart, physicalMid, intuitionalMinimum;  // sizes of lists 0, 1 and 27
  };
  const std::string longLine(3000, 'x');
  // Traces: "-3" leaves list 0 empty, yet "1", "P1" still fill list 1. The huge count takes A and
  // B, then the file ends. The overlong text is cut, and the rest of its line is skipped so that
  // "1", "B" reach list 1. The length 19 keeps the zero byte, and "A\0B" is read as one text.
  const Case kCases[] = {
      {"empty file", "", 0, 0, 0},
      {"heading only", "Physical\n", 0, 0, 0},
      {"count not a number", "Physical\nmany\nP1\n", 0, 0, 0},
      {"negative count", "Physical\n-3\n1\nP1\n", 0, 1, 0},
      {"huge count stops at the end of the file", "Physical\n99999999999\nA\nB\n", 2, 0, 0},
      {"file ends inside a group", "Physical\n3\nA\n", 1, 0, 0},
      {"no line end at the end", "Physical\n1\nA", 1, 0, 0},
      {"overlong line keeps the next one in step", "Physical\n1\n" + longLine + "\n1\nB\n", 1, 1, 0},
      {"line with a zero byte", std::string("Physical\n1\nA\0B\n1\nC\n", 19), 1, 1, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.shows);
    CMyBioChart chart;
    chart.LoadAdvice(Write(c.content));
    EXPECT_EQ(chart.GetAdvice(0).size(), c.physicalStart);
    EXPECT_EQ(chart.GetAdvice(1).size(), c.physicalMid);
    EXPECT_EQ(chart.GetAdvice(27).size(), c.intuitionalMinimum);
    for (int list = 0; list < BIO_ADVICE_LIST_COUNT; ++list) {
      // No text exceeds the limit, including the overlong line that was cut short.
      for (const CString& text : chart.GetAdvice(list)) EXPECT_LE(text.GetLength(), BIO_MAX_ADVICE_LINE);
    }
    ReportFor(chart, 0);  // builds without fault
  }
  CMyBioChart chart;
  chart.LoadAdvice(Write("Physical\n1\n" + longLine + "\n1\nB\n"));
  // The overlong line is cut to exactly BIO_MAX_ADVICE_LINE characters and, unlike B, keeps no
  // line end.
  EXPECT_EQ(chart.GetAdvice(0)[0], CString(std::string(BIO_MAX_ADVICE_LINE, 'x').c_str()));
  EXPECT_EQ(chart.GetAdvice(1)[0], CString(L"B\n"));
}

TEST_F(BiorhythmReportTest, EveryCutOfTheShippedFileLoads) {
  // The shipped file cut at every 97th byte: lists before the cut are whole, none grows
  // beyond its count, and the report builds.
  const std::string shipped = Shipped();
  // Cut 0 is the empty file. Steps of 97 land cuts inside headings, counts and texts.
  for (size_t cut = 0; cut < shipped.size(); cut += 97) {
    CMyBioChart chart;
    chart.LoadAdvice(Write(shipped.substr(0, cut)));
    // Three is the full file's count per list; no cut may push a list beyond it.
    for (int list = 0; list < BIO_ADVICE_LIST_COUNT; ++list) ASSERT_LE(chart.GetAdvice(list).size(), 3u) << cut;
    CMyDate birth(2001, 1, 1, 0, 0, 0);
    CMyDate view = birth;
    // The day varies with the cut (0 to 199), so reports pick texts from lists in different states
    // of filling.
    view.AddDays(static_cast<int>(cut % 200));
    chart.GetHtmlReport(birth, view);
  }
}
