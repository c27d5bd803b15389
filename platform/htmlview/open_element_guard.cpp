#include "platform/htmlview/open_element_guard.h"

#include <cctype>
#include <initializer_list>
#include <map>
#include <string_view>
#include <vector>

namespace htmlview {
namespace {

using Names = std::initializer_list<std::string_view>;

bool In(std::string_view name, Names names) {
  for (std::string_view n : names)
    if (n == name) return true;
  return false;
}

const Names kDocument = {"html", "head", "body"};
const Names kVoid = {"area", "base", "br", "col", "embed", "hr", "img", "image", "input", "keygen", "link",
                         "meta", "param", "source", "track", "wbr", "basefont", "bgsound", "frame"};
// Their text is not markup; it ends at their own end tag.
const Names kRawText = {"script", "style", "xmp", "iframe", "noembed", "noframes", "textarea", "title"};
const Names kFormatting = {"a",     "b",      "big",    "code", "em", "font", "i",
                               "nobr",  "s",      "small",  "strike", "strong", "tt", "u"};
// Elements whose content the parser's searches for an open element do not look beyond.
const Names kScope = {"applet", "caption", "html", "table", "td", "th", "marquee", "object", "template"};
const Names kListItemScope = {"applet", "caption", "html", "table", "td", "th", "marquee", "object", "template",
                                  "ol", "ul"};
const Names kButtonScope = {"applet", "caption", "html", "table", "td", "th", "marquee", "object", "template",
                                "button"};
const Names kTableScope = {"table", "template", "html"};
// Elements that clear the active formatting elements opened inside them when they close.
const Names kMarkers = {"applet", "caption", "td", "th", "marquee", "object", "template"};
const Names kSpecial = {
    "address", "applet",  "area",     "article",  "aside",      "base",    "basefont", "bgsound", "blockquote",
    "body",    "br",      "button",   "caption",  "center",     "col",     "colgroup", "dd",      "details",
    "dir",     "div",     "dl",       "dt",       "embed",      "fieldset", "figcaption", "figure", "footer",
    "form",    "frame",   "frameset", "h1",       "h2",         "h3",      "h4",       "h5",      "h6",
    "head",    "header",  "hgroup",   "hr",       "html",       "iframe",  "img",      "input",   "keygen",
    "li",      "link",    "listing",  "main",     "marquee",    "menu",    "meta",     "nav",     "noembed",
    "noframes", "noscript", "object", "ol",       "p",          "param",   "plaintext", "pre",    "script",
    "section", "select",  "source",   "style",    "summary",    "table",   "tbody",    "td",      "template",
    "textarea", "tfoot",  "th",       "thead",    "title",      "tr",      "track",    "ul",      "wbr",
    "xmp"};
// Start tags that close an open <p>.
const Names kClosesP = {"address", "article", "aside",  "blockquote", "center", "details", "dialog",  "dir",
                            "div",     "dl",      "fieldset", "figcaption", "figure", "footer", "form",   "h1",
                            "h2",      "h3",      "h4",     "h5",         "h6",     "header",  "hgroup",  "main",
                            "menu",    "nav",     "ol",     "p",          "pre",    "section", "summary", "table",
                            "ul",      "li",      "dd",     "dt",         "listing", "xmp",    "plaintext"};
const Names kHeadings = {"h1", "h2", "h3", "h4", "h5", "h6"};

bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' || c == '.';
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

class Guard {
 public:
  Guard(const std::string& html, int maxOpen, int maxFormatting)
      : in_(html), maxOpen_(maxOpen), maxFormatting_(maxFormatting) {
    out_.reserve(html.size());
  }

  std::string Run() {
    const size_t n = in_.size();
    size_t i = 0;
    while (i < n) {
      const size_t lt = in_.find('<', i);
      if (lt == std::string::npos) {
        out_.append(in_, i, std::string::npos);
        break;
      }
      out_.append(in_, i, lt - i);
      i = Markup(lt);
    }
    return std::move(out_);
  }

 private:
  struct Open {
    std::string name;
    int formattingBefore;  // active formatting elements when it opened
  };

  // Reads the markup starting with '<' at i; returns where the text goes on.
  size_t Markup(size_t i) {
    const size_t n = in_.size();
    if (in_.compare(i, 4, "<!--") == 0) return Copy(i, CommentEnd(i));
    const bool end = i + 1 < n && in_[i + 1] == '/';
    const size_t nameStart = i + (end ? 2 : 1);
    if (nameStart >= n) return Copy(i, n);
    if (!std::isalpha(static_cast<unsigned char>(in_[nameStart]))) {
      // "<!...>", "<?...>" and "</ ...>" are comments to the parser, "</>" nothing, a lone '<' text.
      if (in_[i + 1] == '!' || in_[i + 1] == '?' || end) return Copy(i, ToClose(i));
      return Copy(i, i + 1);
    }
    size_t nameEnd = nameStart;
    while (nameEnd < n && IsNameChar(in_[nameEnd])) ++nameEnd;
    std::string name = in_.substr(nameStart, nameEnd - nameStart);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const size_t tagEnd = TagEnd(nameEnd);
    return end ? EndTag(name, i, tagEnd) : StartTag(name, i, tagEnd);
  }

  size_t Copy(size_t from, size_t to) {
    out_.append(in_, from, to - from);
    return to;
  }

  size_t ToClose(size_t from) const {
    const size_t close = in_.find('>', from);
    return close == std::string::npos ? in_.size() : close + 1;
  }

  size_t CommentEnd(size_t i) const {
    if (in_.compare(i, 5, "<!-->") == 0) return i + 5;
    if (in_.compare(i, 6, "<!--->") == 0) return i + 6;
    const size_t a = in_.find("-->", i + 4), b = in_.find("--!>", i + 4);
    if (a == std::string::npos && b == std::string::npos) return in_.size();
    return a < b ? a + 3 : b + 4;
  }

  // After the tag's name: the position after its '>', quoted attribute values skipped.
  size_t TagEnd(size_t pos) const {
    const size_t n = in_.size();
    while (pos < n) {
      const char c = in_[pos];
      if (c == '>') return pos + 1;
      ++pos;
      if (c != '=') continue;
      while (pos < n && IsSpace(in_[pos])) ++pos;
      if (pos < n && (in_[pos] == '"' || in_[pos] == '\'')) {
        const size_t close = in_.find(in_[pos], pos + 1);
        if (close == std::string::npos) return n;
        pos = close + 1;
      }
    }
    return n;
  }

  // Where the raw text of an element ends: at its own end tag.
  size_t RawTextEnd(const std::string& name, size_t pos) const {
    const size_t n = in_.size();
    for (size_t at = in_.find("</", pos); at != std::string::npos; at = in_.find("</", at + 2)) {
      const size_t after = at + 2 + name.size();
      if (after > n) break;
      bool same = true;
      for (size_t k = 0; k < name.size() && same; ++k)
        same = std::tolower(static_cast<unsigned char>(in_[at + 2 + k])) == name[k];
      if (same && (after == n || IsSpace(in_[after]) || in_[after] == '/' || in_[after] == '>')) return at;
    }
    return n;
  }

  // The nearest open element for which `match` holds, searching down from the newest; -1 when an
  // element for which `stop` holds comes first.
  template <class Match, class Stop>
  int Find(Match match, Stop stop) const {
    for (int k = static_cast<int>(open_.size()) - 1; k >= 0; --k) {
      const std::string& name = open_[k].name;
      if (match(name)) return k;
      if (stop(name)) return -1;
    }
    return -1;
  }
  // The nearest open element of that name within the scope that the stop names close.
  int FindIn(std::string_view wanted, Names stop) const {
    return Find([wanted](const std::string& name) { return name == wanted; },
                [stop](const std::string& name) { return In(name, stop); });
  }

  bool SpecialAbove(int index) const {
    for (size_t k = static_cast<size_t>(index) + 1; k < open_.size(); ++k)
      if (In(open_[k].name, kSpecial)) return true;
    return false;
  }

  // Closes the open element at index and every element opened after it.
  void PopThrough(int index) {
    if (index < 0) return;
    while (static_cast<int>(open_.size()) > index) {
      if (In(open_.back().name, kMarkers)) formatting_ = std::min(formatting_, open_.back().formattingBefore);
      open_.pop_back();
    }
  }

  int Top() const { return static_cast<int>(open_.size()) - 1; }
  bool TopIn(Names names) const { return !open_.empty() && In(open_.back().name, names); }

  // The open elements a start tag closes, as the parser closes them.
  void CloseBefore(const std::string& name) {
    // A new list item or definition closes the open one, looking past address, div and p only.
    const auto pastBlocks = [](const std::string& n) { return In(n, kSpecial) && !In(n, {"address", "div", "p"}); };
    if (name == "li") PopThrough(Find([](const std::string& n) { return n == "li"; }, pastBlocks));
    if (name == "dd" || name == "dt")
      PopThrough(Find([](const std::string& n) { return n == "dd" || n == "dt"; }, pastBlocks));
    if (In(name, kClosesP)) PopThrough(FindIn("p", kButtonScope));
    if (In(name, kHeadings) && TopIn(kHeadings)) PopThrough(Top());
    const auto inTable = [](const std::string& n) { return In(n, kTableScope); };
    if (name == "tr") PopThrough(FindIn("tr", kTableScope));
    if (name == "td" || name == "th")
      PopThrough(Find([](const std::string& n) { return n == "td" || n == "th"; },
                      [](const std::string& n) { return In(n, {"tr", "table", "template", "html"}); }));
    if (name == "thead" || name == "tbody" || name == "tfoot")
      PopThrough(Find([](const std::string& n) { return In(n, {"thead", "tbody", "tfoot"}); }, inTable));
    if (name == "table" && TopIn({"table", "tbody", "thead", "tfoot", "tr"})) PopThrough(FindIn("table", kTableScope));
    if ((name == "option" || name == "optgroup") && TopIn({"option"})) PopThrough(Top());
    if (name == "optgroup" && TopIn({"optgroup"})) PopThrough(Top());
    if (name == "a") {
      const int a = FindIn("a", kScope);
      if (a >= 0 && !SpecialAbove(a)) {
        PopThrough(a);
        formatting_ = std::max(0, formatting_ - 1);
      }
    }
  }

  size_t StartTag(const std::string& name, size_t begin, size_t end) {
    if (In(name, kDocument) || In(name, kVoid)) return Copy(begin, end);
    CloseBefore(name);
    const bool raw = In(name, kRawText);
    const bool formatting = In(name, kFormatting);
    // Raw text elements are always kept: dropping one would make its text markup.
    if (!raw && (static_cast<int>(open_.size()) >= maxOpen_ || (formatting && formatting_ >= maxFormatting_))) {
      ++dropped_[name];
      return end;
    }
    open_.push_back({name, formatting_});
    if (formatting) ++formatting_;
    Copy(begin, end);
    if (name == "plaintext") return Copy(end, in_.size());
    return raw ? Copy(end, RawTextEnd(name, end)) : end;
  }

  size_t EndTag(const std::string& name, size_t begin, size_t end) {
    if (In(name, kDocument)) return Copy(begin, end);
    auto dropped = dropped_.find(name);
    if (dropped != dropped_.end() && dropped->second > 0) {
      --dropped->second;
      return end;
    }
    if (In(name, kFormatting)) {
      // Closing a formatting element with special elements opened inside it moves things around
      // in the parser; the model then keeps everything open.
      const int index = FindIn(name, kScope);
      if (index >= 0 && !SpecialAbove(index)) {
        PopThrough(index);
        formatting_ = std::max(0, formatting_ - 1);
      }
    } else if (In(name, kSpecial)) {
      const bool tablePart = In(name, {"table", "tbody", "thead", "tfoot", "tr", "td", "th", "caption"});
      const Names stop = name == "li" ? kListItemScope : name == "p" ? kButtonScope : tablePart ? kTableScope : kScope;
      PopThrough(FindIn(name, stop));
    } else {
      // Any other end tag closes the nearest element of its name unless a special one comes first.
      PopThrough(Find([&name](const std::string& n) { return n == name; },
                      [](const std::string& n) { return In(n, kSpecial); }));
    }
    return Copy(begin, end);
  }

  const std::string& in_;
  const int maxOpen_;
  const int maxFormatting_;
  std::string out_;
  std::vector<Open> open_;
  std::map<std::string, int> dropped_;
  int formatting_ = 0;  // formatting elements written and still active for the parser
};

}  // namespace

std::string GuardOpenElements(const std::string& html, int maxOpen, int maxFormatting) {
  return Guard(html, maxOpen, maxFormatting).Run();
}

}  // namespace htmlview
