// Internal: an HTML text read into the tokens the HTML parser reads from it, each with its place in
// the text: runs of text, start and end tags, comments and the doctype.
//
// The rules are the parser's own (HTML5 tokenization as it applies it): a tag's name runs to white
// space, '/' or '>' whatever its characters; attribute values are quoted only right after their
// '=' (and white space); a tag cut off by the end of the text is no tag; "</>" is nothing; "<!",
// "<?" and "</" before a non-letter open a comment that ends at the first '>'. After the start tag
// of an element whose content is not markup (title, textarea, style, script, ...) the parser,
// not the text, decides how the reading goes on: it calls Switch, and the reader then reads that
// content as the parser does, up to the element's own end tag (in a script, the way "<!--" and
// "<script" inside it hide a "</script>").
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/htmlview/html_tags.h"

namespace htmlview {

// How the parser reads what follows a start tag.
enum class TextState { Markup, EscapableText, RawText, ScriptText, PlainText };

// What a doctype makes of the document's mode, as far as the reader can tell.
enum class DocumentMode { Standards, Quirks, Unsure };

// An ASCII letter, the only character that makes "<" or "</" the start of a tag.
inline bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

struct MarkupToken {
  enum class Kind { Text, StartTag, EndTag, Comment, Doctype, Nothing, End };
  Kind kind = Kind::End;
  size_t begin = 0;  // bytes of the text
  size_t end = 0;
  Tag tag = Tag::Unknown;
  bool selfClosing = false;
  // Start tags: the attributes the parser keeps (the first of each name), names in lower case and
  // values as written (character references not resolved).
  std::vector<std::pair<std::string, std::string_view>> attributes;
  DocumentMode mode = DocumentMode::Unsure;  // doctypes

  std::string_view Attribute(std::string_view name) const;
  bool HasAttribute(std::string_view name) const;
};

class MarkupReader {
 public:
  explicit MarkupReader(std::string_view text) : in_(text) {}
  // The next token; Kind::End at the end of the text (also after a tag the text cuts off).
  MarkupToken Next();
  // The parser reads on in `state` after the start tag of `element` just read.
  void Switch(TextState state, Tag element);

 private:
  MarkupToken Markup(size_t at);
  MarkupToken Text(size_t from);
  MarkupToken TagAt(size_t at, size_t nameStart, bool end);
  // Reads a tag's attributes from `pos` (just after its name) to its '>'; false when the text
  // ends first.
  bool TagRest(size_t pos, MarkupToken& token);
  MarkupToken Comment(size_t at);
  MarkupToken Doctype(size_t at, size_t afterKeyword);
  MarkupToken UntilClose(size_t at, MarkupToken::Kind kind);
  MarkupToken ElementText(size_t from);
  // Where the end tag of the element in escapable or raw text (or a script) starts; the end of the
  // text when there is none.
  size_t EndTagOfElement(size_t from) const;
  size_t EndTagOfScript(size_t from) const;
  // Whether an end tag of the element starts at `at` ("</name" and then white space, '/' or '>').
  bool IsEndTagOfElement(size_t at) const;

  std::string_view in_;
  size_t pos_ = 0;
  TextState state_ = TextState::Markup;
  std::string elementName_;
};

}  // namespace htmlview
