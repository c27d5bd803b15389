// The report view: parsing and layout of the report's HTML (with fixed-width text so positions
// are known), and the view window on a headless screen: replacing and clearing the page, key
// releases reaching the page, scrolling, colours on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/app_environment.h"
#include "pages/datetime/html_view.h"
#include "tests/common/control_test_support.h"

namespace {

// Every character 6 pixels wide, lines 14 pixels high.
HtmlMetrics FixedMetrics() {
  HtmlMetrics m;
  m.lineHeight = 14;
  m.scale = 1;
  m.textWidth = [](const std::wstring& text, const HtmlTextStyle&) { return static_cast<int>(text.size()) * 6; };
  return m;
}

std::wstring Shown(const std::wstring& html, int width = 240) {
  return HtmlLayoutText(LayoutHtml(ParseHtml(html), width, FixedMetrics())).GetString();
}

const HtmlItem* FindRun(const HtmlLayout& layout, const std::wstring& text) {
  for (const HtmlItem& item : layout.items)
    if (item.kind == HtmlItem::TEXT && item.text == text) return &item;
  return nullptr;
}

TEST(HtmlRender, TextIsCollapsedDecodedAndNothingElseRuns) {
  struct Case {
    const char* name;
    std::wstring html;
    std::wstring shown;
  };
  const Case cases[] = {
      {"white space collapses", L"<html><body>  a \t\n  b\r\nc </body></html>", L"a b c"},
      {"references", L"x &amp; y &lt;3&gt; &quot;q&quot; &#65;&#x42;", L"x & y <3> \"q\" AB"},
      {"unknown reference kept", L"a &bogus; b", L"a &bogus; b"},
      {"script dropped", L"a<script>alert('x')</script>b", L"ab"},
      {"style and comments dropped", L"<style>p{}</style>a<!-- hidden -->b", L"ab"},
      {"line break", L"one<br>two", L"one\ntwo"},
      {"unknown tags keep their text", L"<blink>on</blink> <span>off</span>", L"on off"},
      {"empty text", L"", L""},
      {"unclosed tag at the end", L"a<b", L"a"},
      {"a lone angle bracket", L"1 < 2", L"1 < 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Shown(c.html), c.shown);
  }
}

int Depth(const HtmlNode& node) {
  int deepest = 0;
  for (const auto& child : node.children) deepest = std::max(deepest, Depth(*child));
  return deepest + 1;
}

TEST(HtmlRender, DeepNestingAndLongWordsStayBounded) {
  // However deep a text nests its tags, the tree stays shallow and the text is shown.
  std::wstring deep;
  for (int i = 0; i < 5000; ++i) deep += L"<b><font color=red>";
  deep += L"deep";
  EXPECT_LE(Depth(ParseHtml(deep).root), 70);
  EXPECT_EQ(Shown(deep), L"deep");
  std::wstring table;
  for (int i = 0; i < 2000; ++i) table += L"<table><tr><td>";
  table += L"cell";
  EXPECT_LE(Depth(ParseHtml(table).root), 70);
  EXPECT_EQ(Shown(table), L"cell");
  // A word of 600 characters on lines of 10.
  std::wstring shown = Shown(std::wstring(600, L'w'), 64);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), L'\n'), 59);
}

TEST(HtmlRender, StylesAndColoursFollowTheTags) {
  HtmlLayout layout = LayoutHtml(
      ParseHtml(L"<font color=\"#FF0000\"><b>Physical</b></font> 58.5% <font color=navy>n</font>"), 240,
      FixedMetrics());
  const HtmlItem* name = FindRun(layout, L"Physical");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->style.color, RGB(255, 0, 0));
  EXPECT_TRUE(name->style.bold);
  const HtmlItem* value = FindRun(layout, L"58.5%");
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->style.color, RGB(0, 0, 0));
  EXPECT_FALSE(value->style.bold);
  // Left margin 2, "Physical" 48 wide, then a 6-pixel blank.
  EXPECT_EQ(name->rect.left, 2);
  EXPECT_EQ(value->rect.left, 2 + 48 + 6);
  EXPECT_EQ(name->line, value->line);
  ASSERT_NE(FindRun(layout, L"n"), nullptr);
  EXPECT_EQ(FindRun(layout, L"n")->style.color, RGB(0, 0, 128));

  COLORREF c = 0;
  EXPECT_TRUE(ParseHtmlColor(L"#08f", c));
  EXPECT_EQ(c, RGB(0, 0x88, 0xFF));
  EXPECT_FALSE(ParseHtmlColor(L"#12345", c));
  EXPECT_FALSE(ParseHtmlColor(L"javascript:x", c));
}

TEST(HtmlRender, WordsWrapAtTheEdge) {
  // Width 64 leaves 60 pixels: ten characters a line.
  EXPECT_EQ(Shown(L"aaaa bbbb cccc dd", 64), L"aaaa bbbb\ncccc dd");
  // A word longer than the line is cut.
  EXPECT_EQ(Shown(L"abcdefghijklmno", 64), L"abcdefghij\nklmno");
}

TEST(HtmlRender, TableCellsSitSideBySideWithTheirWidths) {
  // cellspacing 0 and padding 0: the 10% column grows to its widest word ("Advice", 36 pixels,
  // from the second row), the other column takes the rest, the same in every row.
  HtmlLayout layout = LayoutHtml(ParseHtml(L"<table border=\"0\" width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">"
                                           L"<tr><td width=\"10%\">Trend</td><td>High, Decrease.</td></tr>"
                                           L"<tr><td valign=\"top\">Advice</td><td>x</td></tr></table><hr size=\"1\">"
                                           L"after"),
                                 204, FixedMetrics());
  const HtmlItem* trend = FindRun(layout, L"Trend");
  const HtmlItem* high = FindRun(layout, L"High, Decrease.");
  ASSERT_NE(trend, nullptr);
  ASSERT_NE(high, nullptr);
  EXPECT_EQ(trend->rect.left, 2);
  EXPECT_EQ(high->rect.left, 2 + 36);
  const HtmlItem* x = FindRun(layout, L"x");
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->rect.left, 2 + 36);
  EXPECT_EQ(trend->rect.top, high->rect.top);
  const HtmlItem* advice = FindRun(layout, L"Advice");
  ASSERT_NE(advice, nullptr);
  EXPECT_EQ(advice->rect.top, trend->rect.top + 14);

  const HtmlItem* rule = nullptr;
  for (const HtmlItem& item : layout.items)
    if (item.kind == HtmlItem::RULE) rule = &item;
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(rule->rect.Height(), 1);
  EXPECT_EQ(rule->rect.Width(), 200);
  const HtmlItem* after = FindRun(layout, L"after");
  ASSERT_NE(after, nullptr);
  EXPECT_GT(after->rect.top, rule->rect.bottom);
  EXPECT_GE(layout.height, after->rect.bottom);
}

TEST(HtmlRender, AnImageIsAnEmptyBoxNeverFetched) {
  HtmlLayout layout = LayoutHtml(ParseHtml(L"a<img src=\"http://example.invalid/x.png\" width=20 height=10>b"), 240,
                                 FixedMetrics());
  int boxes = 0;
  for (const HtmlItem& item : layout.items)
    if (item.kind == HtmlItem::IMAGE_BOX) {
      ++boxes;
      EXPECT_EQ(item.rect.Width(), 20);
      EXPECT_EQ(item.rect.Height(), 10);
    }
  EXPECT_EQ(boxes, 1);
}

// ---- The view window ---------------------------------------------------------------------

using controls_test::ControlTest;

class HtmlViewWindow : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    ASSERT_TRUE(view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200 * s, 120 * s), &owner,
                            IDC_HTML_VIEW));
    headless::Pump();
  }
  void TearDown() override {
    view.DestroyWindow();
    ControlTest::TearDown();
  }
  CMyHtmlCore view;
};

TEST_P(HtmlViewWindow, ShowsOnlyTheLastTextAndClears) {
  view.SetHtml(L"<b>first</b>");
  view.SetHtml(L"<font color=\"#0000FF\">second page</font>");
  headless::Pump();
  EXPECT_EQ(std::wstring(view.GetShownText().GetString()), L"second page");
  // Some pixel of the view is now the text's blue.
  bool blue = false;
  for (int y = 0; y < 20 * s && !blue; ++y)
    for (int x = 0; x < 100 * s && !blue; ++x) blue = Pixel(view, x, y) == RGB(0, 0, 255);
  EXPECT_TRUE(blue);

  view.SetHtml(L"");
  headless::Pump();
  EXPECT_EQ(std::wstring(view.GetShownText().GetString()), L"");
  for (int y = 0; y < 20 * s; y += 2)
    for (int x = 0; x < 100 * s; x += 2) ASSERT_EQ(Pixel(view, x, y), RGB(255, 255, 255)) << x << "," << y;
}

TEST_P(HtmlViewWindow, KeyReleasesGoToThePageAndUpDownScroll) {
  std::vector<WPARAM> released;
  owner.onMessage = [&](UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_KEYUP) released.push_back(wParam);
  };
  std::wstring tall;
  for (int i = 0; i < 40; ++i) tall += L"line " + std::to_wstring(i) + L"<br>";
  view.SetHtml(tall.c_str());
  view.SetFocus();
  Key(VK_DOWN);
  Key('5');
  EXPECT_EQ(released, (std::vector<WPARAM>{VK_DOWN, '5'}));
  EXPECT_GT(view.GetScrollTop(), 0);
  Key(VK_UP);
  EXPECT_EQ(view.GetScrollTop(), 0);
  view.ScrollBy(-100);  // never above the top
  EXPECT_EQ(view.GetScrollTop(), 0);
  view.ScrollBy(100000);  // nor past the end
  EXPECT_EQ(view.GetScrollTop(), view.GetLayout().height - 120 * s);
  view.SetHtml(L"short");  // a new page starts at its top
  EXPECT_EQ(view.GetScrollTop(), 0);
  owner.onMessage = nullptr;
}

TEST_P(HtmlViewWindow, FollowsItsWidth) {
  view.SetHtml(L"word word word word word word word word word word word word word word");
  int narrowLines = 0, wideLines = 0;
  view.MoveWindow(0, 0, 60 * s, 120 * s);
  for (wchar_t c : std::wstring(view.GetShownText().GetString())) narrowLines += c == L'\n';
  view.MoveWindow(0, 0, 230 * s, 120 * s);
  for (wchar_t c : std::wstring(view.GetShownText().GetString())) wideLines += c == L'\n';
  EXPECT_GT(narrowLines, wideLines);
}

INSTANTIATE_TEST_SUITE_P(Scales, HtmlViewWindow, ::testing::Values(1, 2), controls_test::ScaleName);

}  // namespace
