/*
 * Cuts an HTML text into tokens by byte offsets, the way the parser reads it; attribute values are
 * views into the text, so a token is good only while the text is. Next chooses a reader by the
 * state and the byte at its position: ElementText for an element's content after Switch, Markup at
 * a '<', Text elsewhere. Each returns a token whose end is where the next call starts. Tags,
 * comments and script contents are read by small state machines over the bytes. Switch must come
 * right after the start tag it is for, since ElementText looks for that element's end tag and then
 * goes back to markup.
 */
#include "platform/htmlview/markup_reader.h"

#include <algorithm>

namespace htmlview {
namespace {

// The parser turns a carriage return into a line feed before it reads the text.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }
// Only ASCII letters change; other bytes, such as those of UTF-8 sequences, pass as they are, so
// names compare byte for byte.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// `word` must be in lower case, since only the text's side is lowered; the room left is measured
// with `at` held to the text's size, so an `at` past the end gives false instead of wrapping the
// unsigned difference.
bool StartsWithNoCase(std::string_view text, size_t at, std::string_view word) {
  if (text.size() - std::min(at, text.size()) < word.size()) return false;
  for (size_t k = 0; k < word.size(); ++k)
    if (Lower(text[at + k]) != word[k]) return false;
  return true;
}

// A token with just its kind and byte range; tag, attributes and mode keep their defaults.
MarkupToken Span(MarkupToken::Kind kind, size_t begin, size_t end) {
  MarkupToken token;
  token.kind = kind;
  token.begin = begin;
  token.end = end;
  return token;
}

}  // namespace

// The value of the named attribute (names are stored in lower case); empty both when it is missing
// and when it has no value, which HasAttribute tells apart.
std::string_view MarkupToken::Attribute(std::string_view name) const {
  for (const auto& [n, value] : attributes)
    if (n == name) return value;
  return {};
}

bool MarkupToken::HasAttribute(std::string_view name) const {
  return std::any_of(attributes.begin(), attributes.end(), [name](const auto& a) { return a.first == name; });
}

// The name is kept as text because the end tag is found by comparing the input's letters with it.
void MarkupReader::Switch(TextState state, htmlview::Tag element) {
  state_ = state;
  elementName_ = NameOfTag(element);
}

MarkupToken MarkupReader::Next() {
  // Past the text every call answers End, with an empty span at its end.
  if (pos_ >= in_.size()) return Span(MarkupToken::Kind::End, in_.size(), in_.size());
  MarkupToken token;
  if (state_ != TextState::Markup) {
    token = ElementText(pos_);
  } else if (in_[pos_] == '<') {
    token = Markup(pos_);
  } else {
    token = Text(pos_);
  }
  // After End the position goes to the end of the text, so later calls keep answering End;
  // otherwise the next token starts where this one ends.
  pos_ = token.kind == MarkupToken::Kind::End ? in_.size() : token.end;
  return token;
}

// Text up to the next '<' that opens markup ('<' before anything else is text).
MarkupToken MarkupReader::Text(size_t from) {
  const size_t n = in_.size();
  // A '<' opens markup when followed by '!', '?', a letter, or '/' with at least one more byte: "a
  // < b" and "x<" at the end stay text.
  auto opensMarkup = [&](size_t at) {
    if (at + 1 >= n) return false;
    const char next = in_[at + 1];
    return next == '!' || next == '?' || IsAlpha(next) || (next == '/' && at + 2 < n);  // "</" at the end is text
  };
  // When Markup falls back here the text starts with a '<' that opens nothing; the search starts
  // past it, or it would find that same '<', return an empty run, and Next would never move on.
  size_t scan = in_[from] == '<' ? from + 1 : from;
  for (;;) {
    const size_t at = in_.find('<', scan);
    if (at == std::string_view::npos) return Span(MarkupToken::Kind::Text, from, n);
    if (opensMarkup(at)) return Span(MarkupToken::Kind::Text, from, at);
    scan = at + 1;
  }
}

MarkupToken MarkupReader::Markup(size_t at) {
  const size_t n = in_.size();
  // A lone '<' at the end of the text is text.
  if (at + 1 >= n) return Text(at);
  const char next = in_[at + 1];
  if (IsAlpha(next)) return TagAt(at, at + 1, false);
  // "<?" as in "<?xml ...?>" becomes a comment ending at the first '>'.
  if (next == '?') return UntilClose(at, MarkupToken::Kind::Comment);
  if (next == '!') {
    if (in_.compare(at + 2, 2, "--") == 0) return Comment(at);
    // The keyword is matched in any case; at + 9 is just after "<!doctype".
    if (StartsWithNoCase(in_, at + 2, "doctype")) return Doctype(at, at + 9);
    return UntilClose(at, MarkupToken::Kind::Comment);
  }
  if (next == '/') {
    // "</" as the last two bytes is text, as Text also decides, so the two agree.
    if (at + 2 >= n) return Text(at);
    if (IsAlpha(in_[at + 2])) return TagAt(at, at + 2, true);
    // "</>" is three bytes the parser drops without a token.
    if (in_[at + 2] == '>') return Span(MarkupToken::Kind::Nothing, at, at + 3);
    // "</" before any other non-letter, e.g. "</ x>", is a comment to the next '>'.
    return UntilClose(at, MarkupToken::Kind::Comment);
  }
  return Text(at);
}

MarkupToken MarkupReader::UntilClose(size_t at, MarkupToken::Kind kind) {
  // The search starts after the two opening bytes; with no '>' the comment runs to the end of the
  // text.
  const size_t close = in_.find('>', at + 2);
  return Span(kind, at, close == std::string_view::npos ? in_.size() : close + 1);
}

MarkupToken MarkupReader::TagAt(size_t at, size_t nameStart, bool end) {
  const size_t n = in_.size();
  size_t pos = nameStart;
  std::string name;
  while (pos < n && !IsSpace(in_[pos]) && in_[pos] != '/' && in_[pos] != '>') name += Lower(in_[pos++]);
  // The span first ends after the name; TagRest moves it past the '>'. Any bytes but white space,
  // '/' and '>' are in the name, and TagOfName turns a name it does not know into Unknown.
  MarkupToken token = Span(end ? MarkupToken::Kind::EndTag : MarkupToken::Kind::StartTag, at, pos);
  token.tag = TagOfName(name);
  // A tag the text cuts off is no tag: the End token covers the rest and stops the reading.
  if (!TagRest(pos, token)) return Span(MarkupToken::Kind::End, at, n);
  // End tags are read to their '>' like start tags, attributes and all, but keep neither.
  if (end) {
    token.attributes.clear();
    token.selfClosing = false;
  }
  return token;
}

bool MarkupReader::TagRest(size_t pos, MarkupToken& token) {
  enum class S { BeforeName, Name, AfterName, BeforeValue, Quoted, Unquoted, AfterQuoted, SelfClosing };
  const size_t n = in_.size();
  S s = S::BeforeName;
  char quote = 0;
  // The attribute being read: its name, and its value's bytes once read (none: empty).
  std::string name;
  size_t valueStart = 0, valueEnd = 0;
  bool reading = false;
  // Each new attribute name starts from its first character, lowered; the value is empty until one
  // is read.
  auto start = [&](char c) {
    name.assign(1, Lower(c));
    valueStart = valueEnd = 0;
    reading = true;
  };
  auto finish = [&] {
    if (!reading) return;
    reading = false;
    // Only the first attribute of a name is kept: in <a x=1 x=2> x is "1". The value is a view
    // into the text, with no references resolved.
    const bool seen = std::any_of(token.attributes.begin(), token.attributes.end(),
                                  [&](const auto& a) { return a.first == name; });
    if (!seen) token.attributes.emplace_back(name, in_.substr(valueStart, valueEnd - valueStart));
  };
  // The character that ended the tag's name is read in the first state.
  for (; pos < n; ++pos) {
    const char c = in_[pos];
    switch (s) {
      case S::BeforeName:
      case S::AfterName:
        if (IsSpace(c)) continue;
        // '=' starts a value only after a name; in BeforeName it begins a name, so <a =b> has an
        // attribute named "=b".
        if (c == '=' && s == S::AfterName) {
          s = S::BeforeValue;
          continue;
        }
        // Whatever comes now ends an attribute still waiting for a value, which is stored empty.
        finish();
        // A '/' not followed by '>' is forgotten: SelfClosing goes back to BeforeName, so <br/ >
        // does not close itself.
        if (c == '/') {
          s = S::SelfClosing;
        } else if (c == '>') {
          token.end = pos + 1;
          return true;
        } else {
          start(c);
          s = S::Name;
        }
        continue;
      case S::Name:
        if (IsSpace(c)) s = S::AfterName;
        else if (c == '=') s = S::BeforeValue;
        else if (c != '/' && c != '>') name += Lower(c);
        else {
          // '/' and '>' end the name and are read again in AfterName, which stores the attribute
          // and handles them.
          s = S::AfterName;
          --pos;  // read again there
        }
        continue;
      case S::BeforeValue:
        if (IsSpace(c)) continue;
        // "=>" stores the attribute with an empty value and closes the tag.
        if (c == '>') {
          finish();
          token.end = pos + 1;
          return true;
        }
        // A quoted value starts after its quote; an unquoted one starts with this byte, so its end
        // moves just past it.
        valueStart = valueEnd = c == '"' || c == '\'' ? pos + 1 : pos;
        quote = c;
        s = c == '"' || c == '\'' ? S::Quoted : S::Unquoted;
        if (s == S::Unquoted) valueEnd = pos + 1;
        continue;
      case S::Quoted:
        // Only the same quote ends the value: '>' and the other quote inside it are kept, and a
        // value left open runs to the end of the text, which cuts the tag off.
        if (c == quote) {
          valueEnd = pos;
          finish();
          s = S::AfterQuoted;
        }
        continue;
      case S::Unquoted:
        // A '/' belongs to an unquoted value: in <a href=x/> the value is "x/" and the tag does
        // not close itself.
        if (IsSpace(c) || c == '>') {
          finish();
          s = S::BeforeName;
          if (c == '>') --pos;  // read again there
        } else {
          valueEnd = pos + 1;
        }
        continue;
      case S::AfterQuoted:
      case S::SelfClosing:
        if (c == '>') {
          token.selfClosing = s == S::SelfClosing;
          token.end = pos + 1;
          return true;
        }
        if (s == S::AfterQuoted && c == '/') {
          s = S::SelfClosing;
          continue;
        }
        s = S::BeforeName;
        // After a quoted value an attribute may follow with no space: in <a b="c"d> the 'd' is
        // read again in BeforeName and starts "d".
        if (!IsSpace(c)) --pos;  // read again there
        continue;
    }
  }
  return false;
}

// "<!--" and what follows, to the end of the comment as the parser finds it.
MarkupToken MarkupReader::Comment(size_t at) {
  // pos starts after "<!--". "<!-->" and "<!--->" close at once; after "--", '>' closes, "!>"
  // closes too, and more dashes keep the end waiting, so "a--->" ends there.
  enum class S { Start, StartDash, Body, EndDash, End, EndBang };
  const size_t n = in_.size();
  S s = S::Start;
  for (size_t pos = at + 4; pos < n; ++pos) {
    const char c = in_[pos];
    switch (s) {
      case S::Start:
        s = c == '-' ? S::StartDash : S::Body;
        if (c == '>') return Span(MarkupToken::Kind::Comment, at, pos + 1);
        break;
      case S::StartDash:
        if (c == '>') return Span(MarkupToken::Kind::Comment, at, pos + 1);
        s = c == '-' ? S::End : S::Body;
        break;
      case S::Body:
        if (c == '-') s = S::EndDash;
        break;
      case S::EndDash:
        s = c == '-' ? S::End : S::Body;
        break;
      case S::End:
        if (c == '>') return Span(MarkupToken::Kind::Comment, at, pos + 1);
        if (c == '!') s = S::EndBang;
        else if (c != '-') s = S::Body;
        break;
      case S::EndBang:
        if (c == '>') return Span(MarkupToken::Kind::Comment, at, pos + 1);
        s = c == '-' ? S::EndDash : S::Body;
        break;
    }
  }
  // A comment that never closes takes the rest of the text.
  return Span(MarkupToken::Kind::Comment, at, n);
}

// A doctype ends at its first '>'. What it makes of the document is told for the plain forms:
// "<!doctype html>" is a standards document, one without a name or with another name a quirks
// one; a doctype with public or system identifiers is not looked into.
MarkupToken MarkupReader::Doctype(size_t at, size_t afterKeyword) {
  const size_t close = in_.find('>', afterKeyword);
  MarkupToken token = Span(MarkupToken::Kind::Doctype, at, close == std::string_view::npos ? in_.size() : close + 1);
  // Quirks until the plain form shows otherwise; a doctype with no '>' stays Quirks.
  token.mode = DocumentMode::Quirks;
  if (close == std::string_view::npos) return token;
  size_t pos = afterKeyword;
  while (pos < close && IsSpace(in_[pos])) ++pos;
  std::string name;
  while (pos < close && !IsSpace(in_[pos])) name += Lower(in_[pos++]);
  while (pos < close && IsSpace(in_[pos])) ++pos;
  // Anything after the name, such as PUBLIC and its identifiers, leaves the mode Unsure;
  // "<!DOCTYPE HTML>" is Standards since the name is lowered, while "<!doctype>" and "<!doctype
  // foo>" are Quirks.
  if (pos < close) token.mode = DocumentMode::Unsure;
  else if (name == "html") token.mode = DocumentMode::Standards;
  return token;
}

MarkupToken MarkupReader::ElementText(size_t from) {
  // Plain text never ends: the rest is one text run and the state stays, so the next call answers
  // End.
  if (state_ == TextState::PlainText) return Span(MarkupToken::Kind::Text, from, in_.size());
  // The state goes back to markup before returning, so the end tag that follows is read by Markup
  // on the next call.
  const size_t endTag = state_ == TextState::ScriptText ? EndTagOfScript(from) : EndTagOfElement(from);
  state_ = TextState::Markup;
  // Content before the end tag comes out first; with no end tag it is all text to the end.
  if (endTag > from) return Span(MarkupToken::Kind::Text, from, endTag);
  // Empty content: the end tag is read here at once, its name starting two bytes after the '<'.
  return endTag < in_.size() ? TagAt(endTag, endTag + 2, true) : Span(MarkupToken::Kind::End, from, from);
}

bool MarkupReader::IsEndTagOfElement(size_t at) const {
  const size_t n = in_.size();
  // Needs "</" and the element's name in letters of any case, then white space, '/' or '>';
  // "</title" at the very end of the text is no end tag, nor is "</titles>".
  if (at + 1 >= n || in_[at] != '<' || in_[at + 1] != '/') return false;
  size_t pos = at + 2;
  std::string name;
  while (pos < n && IsAlpha(in_[pos])) name += Lower(in_[pos++]);
  return name == elementName_ && pos < n && (IsSpace(in_[pos]) || in_[pos] == '/' || in_[pos] == '>');
}

size_t MarkupReader::EndTagOfElement(size_t from) const {
  // Every "</" is tried in turn; other end tags inside the content, like "</b>" in a title, are
  // left as text.
  for (size_t at = in_.find("</", from); at != std::string_view::npos; at = in_.find("</", at + 1))
    if (IsEndTagOfElement(at)) return at;
  return in_.size();
}

// A script's text as the parser reads it: after "<!--" a "<script" starts a part in which
// "</script>" does not end the script (it ends that part instead), and "-->" goes back to plain
// script text.
size_t MarkupReader::EndTagOfScript(size_t from) const {
  enum class S { Plain, Escaped, EscapedDash, EscapedDashDash, Double, DoubleDash, DoubleDashDash };
  const size_t n = in_.size();
  // The letters from `pos` in lower case; `pos` moves past them.
  auto letters = [&](size_t& pos) {
    std::string word;
    while (pos < n && IsAlpha(in_[pos])) word += Lower(in_[pos++]);
    return word;
  };
  // A word counts as a tag name only when white space, '/' or '>' follows it.
  auto endsWord = [&](size_t pos) { return pos < n && (IsSpace(in_[pos]) || in_[pos] == '/' || in_[pos] == '>'); };
  // E.g. in <!--<script>x</script>y</script>: "<!--" enters the escaped part, "<script>" the
  // double part, the first "</script>" goes back to escaped, and the second is the end tag
  // returned.
  S s = S::Plain;
  size_t pos = from;
  while (pos < n) {
    const char c = in_[pos];
    switch (s) {
      case S::Plain:
        if (c == '<') {
          if (IsEndTagOfElement(pos)) return pos;
          // "<!--" enters the escaped part in its two-dash state, so "<!-->" returns to plain at
          // once; "<!" or "<!-" alone are passed over.
          if (pos + 1 < n && in_[pos + 1] == '!') {
            pos += 2;
            if (pos < n && in_[pos] == '-') {
              ++pos;
              if (pos < n && in_[pos] == '-') {
                ++pos;
                s = S::EscapedDashDash;
              }
            }
            continue;
          }
        }
        ++pos;
        continue;
      case S::Escaped:
      case S::EscapedDash:
      case S::EscapedDashDash:
        if (c == '<') {
          // In the escaped part the script's own end tag still ends the script; only inside a
          // nested "<script" is it hidden.
          if (IsEndTagOfElement(pos)) return pos;
          size_t after = pos + 1;
          if (after < n && in_[after] == '/') {
            // Another end tag: read on after its letters.
            after += 1;
            letters(after);
            pos = after;
            s = S::Escaped;
            continue;
          }
          // "<script" with a word end starts the part where "</script>" is hidden; any other start
          // tag, like "<b>", only skips its letters and the byte after them.
          if (after < n && IsAlpha(in_[after])) {
            const std::string word = letters(after);
            if (endsWord(after)) {
              s = word == "script" ? S::Double : S::Escaped;
              pos = after + 1;
            } else {
              s = S::Escaped;
              pos = after;
            }
            continue;
          }
          s = S::Escaped;
          pos = after;
          continue;
        }
        // Dashes are counted toward "-->", which goes back to plain text; any other byte resets
        // the count.
        if (c == '-') s = s == S::Escaped ? S::EscapedDash : S::EscapedDashDash;
        else if (c == '>' && s == S::EscapedDashDash) s = S::Plain;
        else s = S::Escaped;
        ++pos;
        continue;
      case S::Double:
      case S::DoubleDash:
      case S::DoubleDashDash:
        // Inside the nested script only "</script" with a word end leads back to the escaped part;
        // the real end tag is not looked for here.
        if (c == '<') {
          size_t after = pos + 1;
          s = S::Double;
          if (after < n && in_[after] == '/') {
            ++after;
            const std::string word = letters(after);
            if (endsWord(after)) {
              if (word == "script") s = S::Escaped;
              pos = after + 1;
            } else {
              pos = after;
            }
            continue;
          }
          pos = after;
          continue;
        }
        if (c == '-') s = s == S::Double ? S::DoubleDash : S::DoubleDashDash;
        else if (c == '>' && s == S::DoubleDashDash) s = S::Plain;
        else s = S::Double;
        ++pos;
        continue;
    }
  }
  // No end tag: the script runs to the end of the text.
  return n;
}

}  // namespace htmlview
