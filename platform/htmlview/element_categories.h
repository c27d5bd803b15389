// Internal: the HTML parser's categories of elements, for the first pass over a text
// (open_element_guard.h): which elements it treats alike, by the names it knows (html_tags.h).
#pragma once

#include <initializer_list>

#include "platform/htmlview/html_tags.h"
#include "platform/htmlview/markup_reader.h"

namespace htmlview {

enum ElementCategory : unsigned {
  kSpecial = 1u << 0,        // end tags of other elements stop at these
  kFormatting = 1u << 1,     // kept active and reopened where text goes on (b, i, font, ...)
  kAdopted = 1u << 2,        // their end tags go through the adoption agency (the above, a, nobr)
  kBlockStart = 1u << 3,     // close an open paragraph and open a block
  kBlockEnd = 1u << 4,       // close the element of their name in scope
  kHeading = 1u << 5,        // h1 to h6
  kImpliedEnd = 1u << 6,     // closed by what closes their parent (p, li, option, ...)
  kScopeBoundary = 1u << 7,  // searches for an open element do not look past these
  kTablePart = 1u << 8,      // caption, column and row groups, rows, cells
  kHeadElement = 1u << 9,    // taken by the head's rules wherever they appear (style, script, ...)
  kClosesAtOnce = 1u << 10,  // closed as soon as opened (br, img, input, ...)
};

// Whether the element is in any of the categories.
bool Is(Tag tag, unsigned categories);
bool In(Tag tag, std::initializer_list<Tag> tags);
// How the parser reads what follows the element's start tag (outside a select, where most of
// these start tags are ignored).
TextState ContentOf(Tag tag);

}  // namespace htmlview
