// Parsing of the report's HTML into a tree (html_view_render.h).
#include <cwctype>

#include "pages/datetime/html_view_render.h"

namespace {

// The deepest nesting of elements kept.
constexpr size_t kMaxDepth = 64;

// Void elements are added as children but never become open parents.
bool IsVoidTag(const std::wstring& tag) { return tag == L"br" || tag == L"hr" || tag == L"img" || tag == L"meta"; }
// Elements whose whole content is dropped: nothing in them is ever run or shown.
bool IsDroppedTag(const std::wstring& tag) {
  // ReadTag skips the whole content of these elements, up to their end tag.
  return tag == L"script" || tag == L"style" || tag == L"object" || tag == L"embed" || tag == L"applet" ||
         tag == L"iframe" || tag == L"head" || tag == L"title";
}

std::wstring Lower(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
  return text;
}

// Decodes the character references of a text.
std::wstring DecodeEntities(const std::wstring& text) {
  // Names are matched after lowercasing, so "&AMP;" decodes as well.
  static const struct {
    const wchar_t* name;
    wchar_t ch;
  } kNamed[] = {{L"amp", L'&'}, {L"lt", L'<'}, {L"gt", L'>'}, {L"quot", L'"'}, {L"apos", L'\''}, {L"nbsp", 0xA0}};
  std::wstring out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != L'&') {
      out += text[i];
      continue;
    }
    size_t end = text.find(L';', i + 1);
    // The ';' must come within 10 characters of the '&'. Otherwise the '&' is kept as text and
    // scanning continues with the next character.
    if (end == std::wstring::npos || end - i > 10) {
      out += text[i];
      continue;
    }
    std::wstring name = text.substr(i + 1, end - i - 1);
    bool done = false;
    if (!name.empty() && name[0] == L'#') {
      unsigned long code = 0;
      // Handles decimal or x/X-prefixed hex, so "&#65;" and "&#x41;" both give 'A'.
      bool hex = name.size() > 1 && (name[1] == L'x' || name[1] == L'X');
      size_t start = hex ? 2 : 1;
      bool valid = name.size() > start;
      for (size_t k = start; k < name.size() && valid; ++k) {
        wchar_t c = name[k];
        int digit = c >= L'0' && c <= L'9' ? c - L'0'
                    : hex && c >= L'a' && c <= L'f' ? c - L'a' + 10
                    : hex && c >= L'A' && c <= L'F' ? c - L'A' + 10
                                                    : -1;
        if (digit < 0) valid = false;
        else code = code * (hex ? 16 : 10) + static_cast<unsigned long>(digit);
        // Codes above 0x10FFFF are invalid, which also stops `code` from growing without limit.
        if (code > 0x10FFFF) valid = false;
      }
      // A zero, invalid or empty code, like an unknown name, leaves the '&' as text.
      if (valid && code > 0) {
        out += static_cast<wchar_t>(code);
        done = true;
      }
    } else {
      for (const auto& named : kNamed)
        if (Lower(name) == named.name) {
          out += named.ch;
          done = true;
          break;
        }
    }
    // Jumping to `end` lets the loop's increment step past the ';'.
    if (done) i = end;
    else out += text[i];
  }
  return out;
}

class Parser {
 public:
  explicit Parser(const std::wstring& html) : html_(html) {}

  // stack_ holds the open elements with the root at the bottom. Close and CloseWithin never go
  // below index 1, so the root always stays open.
  void Run(HtmlNode& root) {
    stack_.push_back(&root);
    while (pos_ < html_.size()) {
      if (html_[pos_] == L'<') {
        // An unterminated comment swallows the rest of the text.
        if (html_.compare(pos_, 4, L"<!--") == 0) {
          size_t end = html_.find(L"-->", pos_ + 4);
          pos_ = end == std::wstring::npos ? html_.size() : end + 3;
        } else if (pos_ + 1 < html_.size() && (html_[pos_ + 1] == L'/' || std::iswalpha(html_[pos_ + 1]))) {
          // A tag is read only when '<' is followed by '/' or a letter; that check also guarantees
          // a character after the '<'. So "a < b" stays as text.
          ReadTag();
        } else if (pos_ + 1 < html_.size() && (html_[pos_ + 1] == L'!' || html_[pos_ + 1] == L'?')) {
          // Declarations and processing instructions are skipped up to the next '>'.
          size_t end = html_.find(L'>', pos_);
          pos_ = end == std::wstring::npos ? html_.size() : end + 1;
        } else {
          AddText(L"<");
          ++pos_;
        }
      } else {
        size_t end = html_.find(L'<', pos_);
        if (end == std::wstring::npos) end = html_.size();
        // Text is decoded up to the next '<'.
        AddText(DecodeEntities(html_.substr(pos_, end - pos_)));
        pos_ = end;
      }
    }
  }

 private:
  void AddText(const std::wstring& text) {
    if (text.empty()) return;
    HtmlNode* parent = stack_.back();
    // Adjacent text is merged, so "a<!--x-->b" becomes the single text node "ab".
    if (!parent->children.empty() && parent->children.back()->IsText()) {
      parent->children.back()->text += text;
      return;
    }
    auto node = std::make_unique<HtmlNode>();
    node->text = text;
    parent->children.push_back(std::move(node));
  }

  void SkipBlanks() {
    while (pos_ < html_.size() && std::iswspace(html_[pos_])) ++pos_;
  }

  // A name stops at whitespace, '>', '/' or '=', and is lowercased.
  std::wstring ReadName() {
    size_t start = pos_;
    while (pos_ < html_.size() && !std::iswspace(html_[pos_]) && html_[pos_] != L'>' && html_[pos_] != L'/' &&
           html_[pos_] != L'=')
      ++pos_;
    return Lower(html_.substr(start, pos_ - start));
  }

  void ReadTag() {
    ++pos_;  // '<'
    bool closing = html_[pos_] == L'/';
    if (closing) ++pos_;
    std::wstring tag = ReadName();
    auto node = std::make_unique<HtmlNode>();
    node->tag = tag;
    bool selfClosing = false;
    while (pos_ < html_.size() && html_[pos_] != L'>') {
      SkipBlanks();
      if (pos_ >= html_.size() || html_[pos_] == L'>') break;
      // A '/' counts only if nothing follows it. A later attribute resets selfClosing, so "<div/>"
      // is self-closing but "<div / class=a>" is not.
      if (html_[pos_] == L'/') {
        selfClosing = true;
        ++pos_;
        continue;
      }
      std::wstring name = ReadName();
      // An empty name means a stray character such as '='; stepping past it keeps the loop moving.
      if (name.empty()) {
        ++pos_;
        continue;
      }
      SkipBlanks();
      std::wstring value;
      if (pos_ < html_.size() && html_[pos_] == L'=') {
        ++pos_;
        SkipBlanks();
        if (pos_ < html_.size() && (html_[pos_] == L'"' || html_[pos_] == L'\'')) {
          wchar_t quote = html_[pos_++];
          size_t end = html_.find(quote, pos_);
          if (end == std::wstring::npos) end = html_.size();
          value = html_.substr(pos_, end - pos_);
          pos_ = end < html_.size() ? end + 1 : end;
        } else {
          size_t start = pos_;
          while (pos_ < html_.size() && !std::iswspace(html_[pos_]) && html_[pos_] != L'>') ++pos_;
          value = html_.substr(start, pos_ - start);
        }
      }
      // An attribute with no value is stored as an empty string, and a repeated name keeps its
      // last value.
      node->attributes[name] = DecodeEntities(value);
      selfClosing = false;
    }
    if (pos_ < html_.size()) ++pos_;  // '>'

    if (closing) {
      // Attributes on an end tag are read and then discarded.
      Close(tag);
      return;
    }
    if (IsDroppedTag(tag)) {
      // Skip everything up to the matching end tag (or the end of the text).
      std::wstring end = L"</" + tag;
      // The search runs on a lowercased copy starting at pos_, so "</SCRIPT>" also matches.
      // towlower keeps the length, so `at` is still a valid offset into html_.
      std::wstring lowered = Lower(html_.substr(pos_));
      size_t at = lowered.find(end);
      if (at == std::wstring::npos) {
        pos_ = html_.size();
      } else {
        // Resumes after the '>' that closes the end tag.
        size_t close = html_.find(L'>', pos_ + at);
        pos_ = close == std::wstring::npos ? html_.size() : close + 1;
      }
      return;
    }
    ImplicitClose(tag);
    // Past the nesting bound an element gets no children of its own: its content goes to the
    // element that holds it, so no text can nest deep enough to exhaust the stack.
    if (stack_.size() > kMaxDepth) return;
    HtmlNode* raw = node.get();
    stack_.back()->children.push_back(std::move(node));
    // Only elements that are neither void nor self-closing become the parent of what follows.
    if (!IsVoidTag(tag) && !selfClosing) stack_.push_back(raw);
  }

  // A new row ends the open cell and row of the same table; a new cell ends the open cell.
  void ImplicitClose(const std::wstring& tag) {
    // In "<tr><td>a<tr>", the second tr cuts the stack back to before the first tr, closing its td
    // too.
    if (tag == L"tr") {
      CloseWithin(L"tr", L"table");
    } else if (tag == L"td" || tag == L"th") {
      CloseWithin(L"td", L"tr");
      CloseWithin(L"th", L"tr");
    } else if (tag == L"p") {
      CloseWithin(L"p", L"td");
    }
  }

  // Closes the innermost `tag` unless a `boundary` element is open inside it.
  void CloseWithin(const wchar_t* tag, const wchar_t* boundary) {
    // Scans from the innermost open element outwards and stops before the root.
    for (size_t i = stack_.size(); i-- > 1;) {
      if (stack_[i]->tag == boundary) return;
      if (stack_[i]->tag == tag) {
        stack_.resize(i);
        return;
      }
    }
  }

  // An end tag closes its element and everything opened inside it; a stray one is ignored.
  void Close(const std::wstring& tag) {
    for (size_t i = stack_.size(); i-- > 1;) {
      if (stack_[i]->tag == tag) {
        stack_.resize(i);
        return;
      }
      // An end tag never reaches past an open table, so a stray "</div>" inside a cell is ignored.
      // Only "</table>" can close across it.
      if (stack_[i]->tag == L"table" && tag != L"table") return;
    }
  }

  // This is a reference, so the string given to Parser must outlive Run.
  const std::wstring& html_;
  size_t pos_ = 0;
  std::vector<HtmlNode*> stack_;
};

}  // namespace

// A missing attribute returns an empty string, which callers treat as absent.
std::wstring HtmlNode::Attribute(const wchar_t* name) const {
  auto it = attributes.find(name);
  return it == attributes.end() ? std::wstring() : it->second;
}

HtmlDocument ParseHtml(const std::wstring& html) {
  HtmlDocument document;
  document.root.tag = L"#document";
  Parser(html).Run(document.root);
  return document;
}

// The value is lowercased and trimmed. "#rgb" and "#rrggbb" are accepted, as are the listed names;
// anything else returns FALSE and leaves `color` untouched.
BOOL ParseHtmlColor(const std::wstring& text, COLORREF& color) {
  std::wstring value = Lower(text);
  while (!value.empty() && std::iswspace(value.back())) value.pop_back();
  while (!value.empty() && std::iswspace(value.front())) value.erase(value.begin());
  if (!value.empty() && value[0] == L'#') {
    std::wstring hex = value.substr(1);
    if (hex.size() != 6 && hex.size() != 3) return FALSE;
    unsigned v[6] = {};
    for (size_t i = 0; i < hex.size(); ++i) {
      wchar_t c = hex[i];
      if (c >= L'0' && c <= L'9') v[i] = c - L'0';
      else if (c >= L'a' && c <= L'f') v[i] = c - L'a' + 10;
      else return FALSE;
    }
    unsigned r, g, b;
    if (hex.size() == 6) {
      r = v[0] * 16 + v[1];
      g = v[2] * 16 + v[3];
      b = v[4] * 16 + v[5];
    } else {
      // Each short digit is doubled by multiplying by 17, so "#f80" gives the same color as
      // "#ff8800".
      r = v[0] * 17;
      g = v[1] * 17;
      b = v[2] * 17;
    }
    color = RGB(r, g, b);
    return TRUE;
  }
  static const struct {
    const wchar_t* name;
    COLORREF color;
  } kNames[] = {{L"black", RGB(0, 0, 0)},       {L"white", RGB(255, 255, 255)}, {L"red", RGB(255, 0, 0)},
                {L"green", RGB(0, 128, 0)},     {L"blue", RGB(0, 0, 255)},      {L"maroon", RGB(128, 0, 0)},
                {L"navy", RGB(0, 0, 128)},      {L"gray", RGB(128, 128, 128)},  {L"grey", RGB(128, 128, 128)},
                {L"silver", RGB(192, 192, 192)}, {L"yellow", RGB(255, 255, 0)}, {L"purple", RGB(128, 0, 128)},
                {L"olive", RGB(128, 128, 0)},   {L"teal", RGB(0, 128, 128)},    {L"lime", RGB(0, 255, 0)},
                {L"aqua", RGB(0, 255, 255)},    {L"fuchsia", RGB(255, 0, 255)}, {L"orange", RGB(255, 165, 0)}};
  for (const auto& named : kNames)
    if (value == named.name) {
      color = named.color;
      return TRUE;
    }
  return FALSE;
}
