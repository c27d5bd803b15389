// The viewer's default style sheet: what the HTML elements look like before a text's own styles.
// Sized for a phone screen: narrow body margins, a thin grey rule, tables without gaps unless
// asked for.
#include "platform/htmlview/default_style.h"

#include <string>

namespace htmlview {
namespace {

// The fixed part of the sheet. Rules of equal specificity resolve by order, so a later rule here
// wins over an earlier one. For example, thead's table-header-group replaces the row-group display
// given on the line before, hr[size="3"] replaces the 1px top border, and table[border="0"]
// switches off the solid style that table[border] gave.
constexpr const char* kDefaultStyle = R"css(
html { display: block; position: relative; }
head, meta, title, link, style, script, template, noscript, option { display: none; }
body { display: block; margin: 2px; color: black; }

p { display: block; margin-top: 0.5em; margin-bottom: 0.5em; }
div, center, address, article, aside, footer, header, nav, section, main, figure, form { display: block; }
center { text-align: center; }
blockquote { display: block; margin: 0.5em 1em; }
pre, xmp, listing, plaintext { display: block; font-family: monospace; white-space: pre; margin: 0.5em 0; }
tt, code, kbd, samp { font-family: monospace; }

b, strong, th { font-weight: bold; }
i, em, cite, var, dfn, address { font-style: italic; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
small { font-size: smaller; }
big { font-size: larger; }
sub { vertical-align: sub; font-size: smaller; }
sup { vertical-align: super; font-size: smaller; }
span, font, a, abbr, label { display: inline; }
a:link { color: #0000EE; text-decoration: underline; }

h1, h2, h3, h4, h5, h6 { display: block; font-weight: bold; margin-top: 0.5em; margin-bottom: 0.5em; }
h1 { font-size: 1.6em; }
h2 { font-size: 1.4em; }
h3 { font-size: 1.2em; }
h5 { font-size: 0.9em; }
h6 { font-size: 0.8em; }

br { display: inline-block; }
br[clear="all"] { clear: both; }
img { display: inline-block; }
img[align="left"] { float: left; }
img[align="right"] { float: right; }

hr {
  display: block;
  margin: 3px 0;
  border-style: solid none none none;
  border-top-width: 1px;
  border-color: #808080;
}
hr[size="2"] { border-top-width: 2px; }
hr[size="3"] { border-top-width: 3px; }

table { display: table; border-collapse: separate; border-spacing: 2px; border-color: #808080; }
thead, tbody, tfoot { display: table-row-group; vertical-align: middle; }
thead { display: table-header-group; }
tfoot { display: table-footer-group; }
tr { display: table-row; vertical-align: inherit; border-color: inherit; }
td, th { display: table-cell; vertical-align: inherit; border-width: 1px; padding: 1px; }
caption { display: table-caption; text-align: center; }
table[border] { border-style: solid; }
table[border="0"] { border-style: none; }
table[border] td, table[border] th { border-style: solid; border-color: #808080; }
table[border="0"] td, table[border="0"] th { border-style: none; }
td[nowrap], th[nowrap] { white-space: nowrap; }

ul, menu, dir { display: block; list-style-type: disc; margin: 0.5em 0; padding-left: 2em; }
ol { display: block; list-style-type: decimal; margin: 0.5em 0; padding-left: 2em; }
li { display: list-item; }
ul ul, ol ul { list-style-type: circle; }
ul ul ul, ol ul ul, ul ol ul, ol ol ul { list-style-type: square; }
ul ul, ul ol, ol ul, ol ol { margin-top: 0; margin-bottom: 0; }
dl { display: block; margin: 0.5em 0; }
dt { display: block; }
dd { display: block; margin-left: 2em; }

input, textarea, select, button { display: inline-block; }
input[type="hidden"] { display: none; }
)css";

}  // namespace

// Builds a fresh string on each call: the fixed sheet followed by eleven generated rules, one for
// each cellpadding value from 0 to 10.
std::string DefaultStyleSheet() {
  // Copied into a std::string so the generated rules can be appended to it.
  std::string sheet = kDefaultStyle;
  // The table attribute cellpadding is not a style of its own: its usual values become rules.
  for (int px = 0; px <= 10; ++px) {
    // For px = 3 the appended line reads table[cellpadding="3"] td, table[cellpadding="3"] th {
    // padding: 3px; }. Other spellings such as "03", or values above 10, match no rule and keep
    // the 1px cell padding of the fixed sheet.
    const std::string value = std::to_string(px);
    // An attribute and two type selectors outweigh the single type selector of the td, th rule, so
    // these paddings replace its 1px wherever they match.
    sheet += "table[cellpadding=\"" + value + "\"] td, table[cellpadding=\"" + value + "\"] th { padding: " + value +
             "px; }\n";
  }
  // The caller owns the copy; nothing is cached between calls.
  return sheet;
}

}  // namespace htmlview
