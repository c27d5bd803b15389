// The viewer's passes over a text before layout: the first pass that keeps the parser's open
// elements few, the exact bound of nesting, tables, rows and table displays, and the reckoning of
// the work its style sheets ask for.
#include <gtest/gtest.h>

#include <string>

#include "platform/htmlview/nesting_bound.h"
#include "platform/htmlview/open_element_guard.h"
#include "platform/htmlview/style_work.h"

namespace {

using htmlview::BoundNesting;
using htmlview::GuardOpenElements;
using htmlview::MeasureNesting;
using htmlview::NestingLimits;
using htmlview::StyleSheetsWithinBudget;

std::string Repeat(const std::string& unit, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += unit;
  return text;
}

TEST(OpenElementGuard, LeavesTextsWithinItsLimitsAsTheyAre) {
  // Each of these stays within 20 open elements for the parser, whatever its count of tags.
  const std::string texts[] = {
      Repeat("<li>item", 500),                                  // list items close each other
      "<ul>" + Repeat("<li><p>para", 500) + "</ul>",            // and their paragraphs
      "<table>" + Repeat("<tr><td>a<td>b", 500) + "</table>",   // rows and cells too
      Repeat("<p>para", 500),                                   // paragraphs close paragraphs
      Repeat("<div><b>x</b></div>", 500),                       // closed as written
      Repeat("<a href=x>link", 500),                            // a link closes the open link
      Repeat("<dt>term<dd>definition", 500),
      Repeat("<select><option>a<option>b</select>", 100),
      "<script>" + Repeat("<div>", 500) + "</script>",          // raw text is not markup
      "<!--" + Repeat("<div>", 500) + "-->",                    // nor is a comment
      Repeat("<div title=\"a>b\">x</div>", 500),                // a '>' inside a quoted value
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 60));
    EXPECT_EQ(GuardOpenElements(text, 20, 20), text);
  }
}

TEST(OpenElementGuard, DropsTheStartTagsBeyondItsLimitsWithTheirEndTags) {
  struct Case {
    const char* name;
    std::string html;
    int maxOpen;
    int maxFormatting;
    std::string guarded;
  };
  const Case cases[] = {
      {"open elements", Repeat("<div>", 5) + "x" + Repeat("</div>", 5) + "y", 3, 2,
       "<div><div><div>x</div></div></div>y"},
      {"active formatting", Repeat("<b>", 4) + "x", 10, 2, "<b><b>x"},
      {"formatting closed in cells is no longer active", "<table><tr><td><b><b></td><td><b><b>x</table>", 10, 2,
       "<table><tr><td><b><b></td><td><b><b>x</table>"},
      {"formatting closed by a block is still active", "<div><b><b></div><b>x", 10, 2, "<div><b><b></div>x"},
      {"raw text is never dropped", "<div><div><div><style>p{}</style>", 3, 2, "<div><div><div><style>p{}</style>"},
      {"text and comments stay", "<i><i><i>a<!--c--><i>b</i>", 3, 2, "<i><i>a<!--c-->b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GuardOpenElements(c.html, c.maxOpen, c.maxFormatting), c.guarded);
  }
}

TEST(NestingBound, FlattensWhatIsTooDeep) {
  const NestingLimits shallow{6, 2, 3, false, true};  // html and body take two of the six levels
  const NestingLimits deep{40, 2, 3, false, true};
  struct Case {
    const char* name;
    std::string html;
    NestingLimits limits;
    std::string bounded;  // the text inside <body>
  };
  const Case cases[] = {
      {"elements below the limit", Repeat("<div>", 8) + "x", shallow, "<div><div><div><div>x</div></div></div></div>"},
      {"tables in too many tables are blocks", "<table><tr><td><table><tr><td><table><tr><td>deep</td></tr></table>", deep,
       "<table><tbody><tr><td><table><tbody><tr><td><div><div><div><div>deep</div></div></div></div></td></tr></tbody></table>"
       "</td></tr></tbody></table>"},
      {"cells beyond the row's limit", "<table><tr><td>1<td>2<td>3<td>4<td>5</table>", deep,
       "<table><tbody><tr><td>1</td><td>2</td><td>3</td>45</tr></tbody></table>"},
      {"table displays of style sheets",
       "<div style=\"display:inline-table; color: red\">a</div><style>p { display : table-row }</style>", deep,
       "<div style=\"display:block       ; color: red\">a</div><style>p { display : block     }</style>"},
      {"style sheets left out with their text", "<p>a</p><style>p { color: red }</style><p style=\"color: blue\">b</p>",
       {40, 2, 3, true, false}, "<p>a</p><p style=\"color: blue\">b</p>"},
      {"text is escaped, raw text not",
       "<p title=\"a&quot;b\">1 &lt; 2 &amp; 3</p><script>if (a < b) {}</script>" + Repeat("<i>", 10), shallow,
       "<p title=\"a&quot;b\">1 &lt; 2 &amp; 3</p><script>if (a < b) {}</script><i><i><i><i></i></i></i></i>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string bounded = BoundNesting(c.html, c.limits);
    const size_t body = bounded.find("<body>"), end = bounded.rfind("</body>");
    ASSERT_NE(body, std::string::npos) << bounded;
    EXPECT_EQ(bounded.substr(body + 6, end - body - 6), c.bounded);
    const NestingLimits after = MeasureNesting(bounded);
    EXPECT_LE(after.depth, c.limits.depth);
    EXPECT_LE(after.tables, c.limits.tables);
    EXPECT_LE(after.rowCells, c.limits.rowCells);
    EXPECT_TRUE(c.limits.styleSheets || !after.styleSheets);
  }
  // Within the limits the text is not touched, comments and all.
  const std::string fine = "<!-- note --><p>one<table><tr><td style=\"display: table\">x</table>";
  EXPECT_EQ(BoundNesting(fine, {20, 2, 3, true, true}), fine);
}

// The work is reckoned from above: what passes is quick whatever the engine does with it, what
// does not could take from a fraction of a second to hours.
TEST(StyleWork, SheetsPassWhenTheirMatchingAndParsingStayWithinTheBudget) {
  const std::string nested = Repeat("<div>", 121) + "deep";
  struct Case {
    const char* name;
    std::string html;
    bool within;
  };
  const Case cases[] = {
      {"no style sheet", "<p style=\"color: red\">a</p>" + nested, true},
      {"\"<style\" as text only", "<p>&lt;style&gt;</p><pre><STYLE</pre>", true},
      {"plain rules", "<style>p.box { color: red } td b, h1 { margin: 0 }</style><p class=box>a</p>", true},
      {"two descendants over 121 nested divs", "<style>p div div { color: red }</style>" + nested, true},
      {"three descendants over 121 nested divs", "<style>p div div div { color: red }</style>" + nested, false},
      {"six descendants over 121 nested divs", "<style>p div div div div div div { color: red }</style>" + nested, false},
      {"one sibling over 300 flat elements", "<style>p ~ b { color: red }</style><p>p</p>" + Repeat("<b>b</b>", 300), true},
      {"three siblings over 300 flat elements", "<style>p ~ b ~ b ~ b { color: red }</style><p>p</p>" + Repeat("<b>b</b>", 300),
       false},
      // Each test counts the siblings before the element.
      {"a last child among 3000", "<style>p:last-child { color: red }</style>" + Repeat("<p>p</p>", 3000), false},
      {"a last child among 30", "<style>p:last-child { color: red }</style>" + Repeat("<p>p</p>", 30), true},
      {"a sheet of a hundred rules for a few elements", "<style>" + Repeat("ul li a.x:hover { color: red }\n", 100) +
       "</style><ul><li><a class=x>a</a></ul>", true},
      {"the same rules once for each of 3000 elements", "<style>" + Repeat("ul li a.x:hover { color: red }\n", 100) +
       "</style>" + Repeat("<p>p</p>", 3000), false},
      // The engine's parsing goes back over the text for each of these.
      {"closing braces out of place", "<style>" + Repeat("}", 8000) + "{}</style>a", false},
      {"4000 comments", "<style>" + Repeat("/**/", 4000) + "</style>a", false},
      {"a selector of 65 compounds", "<style>" + Repeat("a ", 65) + "{ color: red }</style>a", false},
      {"more than 16 KB of style", "<style>" + Repeat("p { color: red }\n", 1100) + "</style>a", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(StyleSheetsWithinBudget(c.html), c.within);
  }
}

}  // namespace
