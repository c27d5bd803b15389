// Internal: bounding the work of matching a text's own style sheets against its elements.
//
// The layout engine tests every selector of every style sheet against every element, and follows
// a descendant combinator through each ancestor in turn and a sibling combinator through each
// earlier sibling, recursively: a selector with k such combinators costs up to (depth or
// siblings)^k tests at each element, so a few bytes of style over a few hundred elements can take
// minutes. Its parsing of a style sheet goes back over the text as well, in time that grows with
// the square of the sheet's length.
//
// StyleSheetsWithinBudget reckons that work from above before the document is made: the text's
// <style> sheets as the engine parses them, the elements each selector can apply to, the depth of
// the tree and the most children of one element. A text beyond the budget is shown without its
// <style> elements (its style attributes still apply: they have no selectors).
#pragma once

#include <string>

namespace htmlview {

// The most bytes of <style> text the engine is given to parse.
constexpr size_t kMaxStyleSheetBytes = 16 * 1024;
// The most bytes the engine's parsing may go over, counting its returns to what it has read.
constexpr double kStyleParseBudget = 1024 * 1024;
// The most selector tests (and siblings stepped over) matching may take: a few tenths of a second.
constexpr double kStyleWorkBudget = 1e7;

// The work of matching the text's <style> sheets, reckoned from above in selector tests; 0 for a
// text without them, infinity for sheets beyond the limits of their parsing above.
double StyleSheetWork(const std::string& html);

inline bool StyleSheetsWithinBudget(const std::string& html) { return StyleSheetWork(html) <= kStyleWorkBudget; }

}  // namespace htmlview
