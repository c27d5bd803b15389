// Internal: style text that the layout engine's style parser finishes.
//
// The engine reads style text with plain string searches, and two of them never end:
// - a style sheet's comments are taken out one at a time, searching for "/*" from the start of the
//   sheet again after each; a comment without its "*/" right after the sheet's first character
//   is taken out zero characters long, so the same comment is found for ever (at the very start,
//   its "/" alone goes, and what follows is read as rules);
// - a declaration's value has each "var(" replaced by the value of the property it names, looked
//   up again after every replacement; a value that holds "var(" itself (any property may keep one
//   that named nothing when it was read) is put back for ever.
// The viewer therefore gives the engine its style text through these functions first, as it
// gives it the markup through the nesting guards: sheets without comments (each taken out as the
// engine takes out a closed one, a comment without its end taking the rest of the sheet with it),
// and every "var(" written "VAR(", which the engine, looking for the lower-case name only, leaves as
// it stands (a value it cannot use, as it could not use the substitution either).
#pragma once

#include <string>

namespace htmlview {

// A <style> sheet as the engine may be given it.
std::string SafeStyleSheet(const std::string& sheet);
// The sheet without its comments, each taken out as the engine takes out a closed one, one without
// its end taking the rest of the sheet: how many there were, and whether the last was unclosed.
std::string WithoutStyleComments(const std::string& sheet, int& comments, bool& unclosed);
// A style attribute's value likewise (the engine takes no comments out of these).
std::string SafeStyleAttribute(const std::string& value);
// Whether the engine could meet one of the two in the text as it stands (closed comments it takes
// out well enough).
bool StyleSheetNeedsGuard(const std::string& sheet);
bool StyleAttributeNeedsGuard(const std::string& value);

}  // namespace htmlview
