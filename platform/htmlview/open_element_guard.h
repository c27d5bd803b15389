// Internal: a first, linear pass over an HTML text that keeps the HTML parser away from its slow
// cases.
//
// The parser checks its open elements on every tag and recreates every formatting element that
// is still active wherever text goes on, so thousands of open elements (or of active <b>, <font>,
// ... tags) make parsing take quadratic time, and the parser frees its tree recursively. Inside svg
// and math elements some markup (a table and selects around an svg, say) fails one of the
// parser's own checks, which ends the program; the viewer draws neither element anyway.
//
// A text with fewer possible tags ('<' and a letter) than either limit, and no "<svg" or "<math",
// cannot get there and comes back unchanged. Any other text is read exactly as the parser reads it
// (markup_reader.h) and its open elements are followed with the parser's own rules
// (open_element_model.h); start tags that would open more than `maxOpen` elements (html, head and
// body not counted) or keep more than `maxFormatting` formatting elements active are dropped,
// together with as many end tags of their kind. Their text stays. The start tags of svg, math,
// template and frameset, whose rules the model does not follow, are dropped from such texts
// (with their end tags) whatever their nesting. Where the model cannot tell what the
// parser does (a character reference deciding whether text is white space, a doctype with
// identifiers deciding the document's mode), it stops following and the rest of the text is
// bounded without it: every start tag counts as opening an element that stays open, and select
// start tags are dropped (the parser reads the content of elements such as style differently
// inside one). Everything else (text, comments, attributes, the content of title, textarea,
// style, script, ...) is copied as it stands; a text within the limits comes back unchanged.
#pragma once

#include <string>

namespace htmlview {

std::string GuardOpenElements(const std::string& html, int maxOpen, int maxFormatting);

}  // namespace htmlview
