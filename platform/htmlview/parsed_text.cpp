/*
 * Parses an HTML text with gumbo into a tree that ParsedText owns and frees with the same options,
 * and gives helpers for walking that tree: the children of elements and of the document, and an
 * element's lower-case tag name.
 */
#include "platform/htmlview/parsed_text.h"

#include <cctype>

namespace htmlview {

namespace {

// The parser copies its whole stack of open elements into every error it records: the passes
// need no errors.
const GumboOptions& Options() {
  static const GumboOptions options = [] {
    GumboOptions o = kGumboDefaultOptions;
    o.max_errors = 0;
    return o;
  }();
  return options;
}

}  // namespace

ParsedText::ParsedText(const std::string& html)
    : output_(gumbo_parse_with_options(&Options(), html.data(), html.size())) {}

ParsedText::~ParsedText() { gumbo_destroy_output(&Options(), output_); }

// Template nodes keep their contents in v.element, as ordinary elements do.
bool IsElement(const GumboNode* node) { return node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE; }

const GumboVector* ChildrenOf(const GumboNode* node) {
  if (IsElement(node)) return &node->v.element.children;
  if (node->type == GUMBO_NODE_DOCUMENT) return &node->v.document.children;
  return nullptr;
}

std::string ElementName(const GumboNode* node) {
  const GumboElement& e = node->v.element;
  if (e.tag != GUMBO_TAG_UNKNOWN) return gumbo_normalized_tagname(e.tag);
  GumboStringPiece piece = e.original_tag;
  // Narrows the piece from the tag's raw text to its name alone.
  gumbo_tag_from_original_text(&piece);
  // A piece with no data gives an empty name.
  std::string name(piece.data ? piece.data : "", piece.data ? piece.length : 0);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

}  // namespace htmlview
