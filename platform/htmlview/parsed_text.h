// Internal: an HTML text parsed by the HTML5 rules the layout engine follows (gumbo), for the
// viewer's passes over a text before it is laid out.
#pragma once

#include <gumbo.h>

#include <string>

namespace htmlview {

class ParsedText {
 public:
  explicit ParsedText(const std::string& html);
  ~ParsedText();
  ParsedText(const ParsedText&) = delete;
  ParsedText& operator=(const ParsedText&) = delete;
  const GumboNode* Root() const { return output_->document; }

 private:
  GumboOutput* output_;
};

bool IsElement(const GumboNode* node);
// The children of an element or of the document; null for other nodes.
const GumboVector* ChildrenOf(const GumboNode* node);
// An element's tag name in lower case, as the engine names the element (an unknown tag by the
// text it was written with).
std::string ElementName(const GumboNode* node);

}  // namespace htmlview
