// Internal: a first, linear pass over an HTML text that keeps the HTML parser away from its slow
// cases.
//
// The parser checks its open elements on every tag and recreates every formatting element that
// is still active wherever text goes on, so thousands of open elements (or of active <b>, <font>,
// ... tags) make parsing take quadratic time. GuardOpenElements reads the tags once, keeping a
// model of the open elements (end tags close the nearest open element of their name within its
// scope; li, dd, dt, p, headings, table rows and cells, options and links close their open
// predecessor as the parser does; where the model is unsure it keeps elements open, so it never
// counts fewer than the parser), and drops the start tags that would open more than `maxOpen`
// elements or keep more than `maxFormatting` formatting elements active, together with their end
// tags. Their text stays. Everything else (text, comments, attributes, the raw text of script
// and style) is copied as it stands; a text within the limits comes back unchanged.
#pragma once

#include <string>

namespace htmlview {

std::string GuardOpenElements(const std::string& html, int maxOpen, int maxFormatting);

}  // namespace htmlview
