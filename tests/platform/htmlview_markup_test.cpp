// The viewer's passes over a text before layout: the first pass that keeps the parser's open
// elements few, the exact bound of nesting, tables, rows and table displays, and the reckoning of
// the work its style sheets ask for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/htmlview/markup_reader.h"
#include "platform/htmlview/nesting_bound.h"
#include "platform/htmlview/open_element_guard.h"
#include "platform/htmlview/style_guard.h"
#include "platform/htmlview/style_work.h"

namespace {

using htmlview::BoundNesting;
using htmlview::GuardOpenElements;
using htmlview::MarkupReader;
using htmlview::MarkupToken;
using htmlview::MeasureNesting;
using htmlview::NestingLimits;
using htmlview::SafeStyleAttribute;
using htmlview::SafeStyleSheet;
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
      // Markup inside them can make the parser fail its own checks; they are never drawn.
      {"svg and math go, their content stays", "<table><svg><select><foreignObject><select><thead>x</svg><math>y",
       10, 10, "<table><select><foreignObject><select><thead>xy"},
      {"what a dropped tag leaves does not join", "<div>a<<div>div>&a<div>mp;", 1, 1,
       "<div>a<<!---->div>&a<!---->mp;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GuardOpenElements(c.html, c.maxOpen, c.maxFormatting), c.guarded);
  }
}

// The parser keeps an element open above the open ones where a form or a formatting element was
// taken off its stack: the tree may nest up to twice what the parser holds open.
constexpr int kMaxOpen = 40;
constexpr int kMaxFormatting = 20;
constexpr int kMostDepth = 2 * (kMaxOpen + kMaxFormatting);

// Texts that make the parser nest elements where a reading by other rules would not: after the
// first pass the parser's tree stays within the limits whatever the count.
TEST(OpenElementGuard, BoundsWhatTheParserNestsWhereOtherRulesWouldSeeNoNesting) {
  struct Case {
    const char* name;
    std::function<std::string(int count)> text;
  };
  auto repeat = [](const std::string& unit, const std::string& before = "") {
    return [unit, before](int count) { return before + Repeat(unit, count); };
  };
  const Case cases[] = {
      // The name is 'x="<div': the quote and what follows belong to it.
      {"a quote in a tag's name", [](int count) { return "<x=\"" + Repeat("<div>", count) + "\">x"; }},
      {"markup in an svg element's style", repeat("<div>", "<svg><style>")},
      {"plain text in an svg element", repeat("<div>", "<svg><plaintext>")},
      {"an xmp the select ignores", repeat("<div>", "<select><xmp></select>")},
      {"scopes of svg elements", repeat("<div><svg><foreignObject><g></div>")},
      {"a form's end tag closing only the form", repeat("<form><div></form>")},
      {"an end tag stopped by a special element", repeat("<noscript><div></noscript>")},
      {"unknown elements are one kind to the parser", repeat("<x-a><x-b></x-a>")},
      {"a script hiding its end tag", repeat("<div>", "<script><!--<script></script><style></script>")},
  };
  for (const Case& c : cases) {
    for (int count : {3000, 30000}) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << count);
      const std::string guarded = GuardOpenElements(c.text(count), kMaxOpen, kMaxFormatting);
      EXPECT_LE(MeasureNesting(guarded).depth, kMostDepth);
    }
  }
}

// Random markup of every kind the parser treats in its own way, from a fixed seed: whatever its
// tags do to each other, the first pass keeps the parser's tree within the limits.
TEST(OpenElementGuard, BoundsRandomMarkup) {
  const char* const pieces[] = {
      "<div>", "</div>", "<p>", "</p>", "<b>", "</b>", "<i>", "<a href=x>", "</a>", "<nobr>", "<font color=red>",
      "<em class=a>", "<table>", "</table>", "<tr>", "<td>", "</td>", "<th>", "<tbody>", "<caption>",
      "</caption>", "<colgroup>", "<col>", "<li>", "<ul>", "<dd>", "<dt>", "<h1>", "</h2>", "<form>", "</form>",
      "<select>", "</select>", "<option>", "<optgroup>", "<textarea>", "</textarea>", "<style>", "</style>",
      "<script>", "</script>", "<title>", "<xmp>", "<noscript>", "</noscript>", "<button>", "</button>",
      "<x-a>", "</x-a>", "<x-b>", "<br>", "</br>", "<input type=hidden>", "<isindex>", "<applet>", "</applet>",
      "<object>", "<marquee>", "<pre>", "\n", "<ruby>", "<rt>", "<html>", "<head>", "</head>", "<body>",
      "</body>", "</html>", "text", " ", "&#32;", "<!--c-->", "<!-- ", "-->", "<!DOCTYPE html>",
      "<!DOCTYPE x PUBLIC \"y\">", "<x=\"", "\">", "<svg>", "</svg>", "<math>", "<mi>", "<foreignObject>",
      "<template>", "</template>", "<frameset>", "<!--<script>", "<", "&", "<p/>", "<a b='>'>", "</p >"};
  constexpr int kPieces = static_cast<int>(std::size(pieces));
  std::mt19937 random(20261215);
  for (int text = 0; text < 400; ++text) {
    // Runs of a few pieces repeated, mixed with pieces at random.
    std::vector<int> run(1 + random() % 5);
    for (int& piece : run) piece = static_cast<int>(random() % kPieces);
    std::string html;
    const int length = 50 + static_cast<int>(random() % 400);
    for (int k = 0; k < length; ++k)
      html += pieces[random() % 3 == 0 ? random() % kPieces : static_cast<std::uint32_t>(run[k % run.size()])];
    SCOPED_TRACE(html);
    EXPECT_LE(MeasureNesting(GuardOpenElements(html, kMaxOpen, kMaxFormatting)).depth, kMostDepth);
  }
}

// Where the parser's tokens begin and end, by its rules: "text" for a run of text, else the
// token's own bytes.
TEST(MarkupReader, ReadsTokensAsTheParserDoes) {
  struct Case {
    const char* name;
    std::string html;
    std::vector<std::string> tokens;
  };
  const Case cases[] = {
      {"a tag's name runs to white space, '/' or '>'", "<x=\"<div>\">x", {"<x=\"<div>", "text"}},
      {"a value is quoted right after its '='", "<a b='>' c=\"d>\">e", {"<a b='>' c=\"d>\">", "text"}},
      {"an unquoted value ends at '>'", "<a b=c\"d>e\">", {"<a b=c\"d>", "text"}},
      {"a '<' opens nothing before a space", "a < b <1> <", {"text"}},
      {"</> is nothing", "a</>b", {"text", "</>", "text"}},
      {"a bogus comment ends at the first '>'", "<!x -->a<?y>b</ z>", {"<!x -->", "text", "<?y>", "text", "</ z>"}},
      {"a comment ends at -->, --!> or at once", "<!---->a<!-->b<!-- -- --!>c", {"<!---->", "text", "<!-->", "text",
                                                                                  "<!-- -- --!>", "text"}},
      {"a tag the text cuts off is none", "a<div class=\"x>", {"text"}},
      {"the text of a title is not markup", "<title><b></title ><b>", {"<title>", "text", "</title >", "<b>"}},
      {"a script's end tag hidden after <!--<script>", "<script><!--<script></script>a</script>b",
       {"<script>", "text", "</script>", "text"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MarkupReader reader(c.html);
    std::vector<std::string> tokens;
    for (MarkupToken t = reader.Next(); t.kind != MarkupToken::Kind::End; t = reader.Next()) {
      if (t.kind == MarkupToken::Kind::StartTag) {
        if (t.tag == htmlview::Tag::Title) reader.Switch(htmlview::TextState::EscapableText, t.tag);
        if (t.tag == htmlview::Tag::Script) reader.Switch(htmlview::TextState::ScriptText, t.tag);
      }
      tokens.push_back(t.kind == MarkupToken::Kind::Text ? "text" : c.html.substr(t.begin, t.end - t.begin));
    }
    EXPECT_EQ(tokens, c.tokens);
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

// Style text as the engine's parser is given it: comments out, as the engine itself takes out a
// closed one (searching from the start again, so a "/" before a comment and a "*" after it open
// another), one without its end taking the rest of the sheet; substitutions written so that the
// engine leaves them as they stand.
TEST(StyleGuard, SheetsLoseTheirCommentsAndSubstitutionsAreLeftAsTheyStand) {
  struct Case {
    const char* name;
    std::string sheet;
    std::string safe;
  };
  const Case cases[] = {
      {"no comment", "td { color: red } p.a > b { margin: 0 }", "td { color: red } p.a > b { margin: 0 }"},
      {"closed comments", "/* a */td{color:red}/**/p{}/* b */", "td{color:red}p{}"},
      {"unclosed after one letter: the engine's parser never ends", "a/* the rest", "a"},
      {"unclosed at the very start", "/* td{color:red}", ""},
      {"unclosed after a rule", "td{color:red} /* p{}", "td{color:red} "},
      {"a \"/*/\" does not close itself", "/*/ x */y{}", "y{}"},
      {"a comment between a \"/\" and a \"*\" opens another", "p{}//**/*b*/c{}", "p{}c{}"},
      {"\"*/\" without a start stays", "p{} */ b{}", "p{} */ b{}"},
      {"substitutions", "p{--b:var(--b)} p{color:var(--b)}", "p{--b:VAR(--b)} p{color:VAR(--b)}"},
      {"a substitution made of two halves of a comment", "p{color:va/**/r(--b)}", "p{color:VAR(--b)}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SafeStyleSheet(c.sheet), c.safe);
  }
  // The engine takes no comments out of a style attribute; its substitutions run all the same.
  EXPECT_EQ(SafeStyleAttribute("/* kept */color:var(--a); --a:var(--a)"), "/* kept */color:VAR(--a); --a:VAR(--a)");
  EXPECT_EQ(SafeStyleAttribute("color: red"), "color: red");
}

TEST(StyleGuard, ATextWithStyleTheParserWouldNotFinishIsWrittenBackSafe) {
  const NestingLimits roomy{40, 4, 100, true, true};
  struct Case {
    const char* name;
    std::string html;
    std::string written;  // from the first <style>, or from <body>
  };
  const Case cases[] = {
      {"a sheet with an unclosed comment", "<style>a/* b</style><p>x</p>", "<style>a</style></head><body><p>x</p>"},
      {"a style attribute naming itself", "<p style=\"--a:var(--a); color: red\">x</p>",
       "<body><p style=\"--a:VAR(--a); color: red\">x</p>"},
      {"a sheet written back whose comment's removal would end it early",
       "<style>p{}</sty/**/le x{color:var(--a)}</style>y",
       "<style>p{}</ style x{color:VAR(--a)}</style></head><body>y"},
      {"the sheet of a style element of foreign content, comments and all",
       "<svg><style>a<!--/*-->b</style></svg>z", "<body>abz"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string written = BoundNesting(c.html, roomy);
    const size_t from = std::min(written.find("<style>"), written.find("<body>"));
    ASSERT_NE(from, std::string::npos) << written;
    EXPECT_EQ(written.substr(from, c.written.size()), c.written) << written;
    EXPECT_EQ(BoundNesting(written, roomy), written) << "safe now";
  }
  // Style that the parser finishes is left as it is.
  const std::string fine = "<!-- note --><style>/* closed */ p { color: red }</style><p style=\"color: blue\">x</p>";
  EXPECT_EQ(BoundNesting(fine, roomy), fine);
}

}  // namespace
