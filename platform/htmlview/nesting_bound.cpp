#include "platform/htmlview/nesting_bound.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/htmlview/parsed_text.h"
#include "platform/htmlview/style_guard.h"

namespace htmlview {
namespace {

// The element's name when it can be written back as a tag; empty otherwise.
std::string TagName(const GumboNode* node) {
  const std::string name = ElementName(node);
  const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
  });
  return plain ? name : std::string();
}

bool IsVoid(GumboTag tag) {
  switch (tag) {
    case GUMBO_TAG_AREA: case GUMBO_TAG_BASE: case GUMBO_TAG_BR: case GUMBO_TAG_COL: case GUMBO_TAG_EMBED:
    case GUMBO_TAG_HR: case GUMBO_TAG_IMG: case GUMBO_TAG_INPUT: case GUMBO_TAG_KEYGEN: case GUMBO_TAG_LINK:
    case GUMBO_TAG_META: case GUMBO_TAG_PARAM: case GUMBO_TAG_SOURCE: case GUMBO_TAG_TRACK: case GUMBO_TAG_WBR:
    case GUMBO_TAG_BASEFONT: case GUMBO_TAG_BGSOUND: case GUMBO_TAG_FRAME:
      return true;
    default:
      return false;
  }
}

// Elements whose text is not markup: it is written back as it stands.
bool KeepsRawText(GumboTag tag) {
  switch (tag) {
    case GUMBO_TAG_STYLE: case GUMBO_TAG_SCRIPT: case GUMBO_TAG_XMP: case GUMBO_TAG_IFRAME:
    case GUMBO_TAG_NOEMBED: case GUMBO_TAG_NOFRAMES:
      return true;
    default:
      return false;
  }
}

bool IsAttributeName(const char* name) {
  if (!*name) return false;
  for (const char* p = name; *p; ++p)
    if (!std::isalnum(static_cast<unsigned char>(*p)) && *p != '-' && *p != '_' && *p != ':' && *p != '.') return false;
  return true;
}

void AppendEscaped(std::string& out, const char* text, bool attribute) {
  for (const char* p = text; *p; ++p) {
    switch (*p) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += attribute ? "&quot;" : "\""; break;
      default: out += *p;
    }
  }
}

bool IsTablePart(GumboTag tag) {
  switch (tag) {
    case GUMBO_TAG_TABLE: case GUMBO_TAG_CAPTION: case GUMBO_TAG_THEAD: case GUMBO_TAG_TBODY: case GUMBO_TAG_TFOOT:
    case GUMBO_TAG_TR: case GUMBO_TAG_TD: case GUMBO_TAG_TH: case GUMBO_TAG_COL: case GUMBO_TAG_COLGROUP:
      return true;
    default:
      return false;
  }
}

// Where a node sits.
struct Place {
  int depth;   // elements on the path to it, its own included
  int tables;  // <table> elements on the path, its own included
  int cell;    // a td or th: its number within its row, from 1; else 0
};

// Visits every node in document order without recursion: enter(node, place) before a node's
// children, leave(node) after them.
template <class Enter, class Leave>
void Walk(const GumboNode* root, Enter enter, Leave leave) {
  struct Frame {
    const GumboNode* node;
    unsigned next;
    Place place;
    int cells;  // td and th children so far
  };
  std::vector<Frame> stack;
  stack.push_back({root, 0, {0, 0, 0}, 0});
  enter(root, stack.back().place);
  while (!stack.empty()) {
    Frame& top = stack.back();
    const GumboVector* children = ChildrenOf(top.node);
    if (!children || top.next >= children->length) {
      leave(top.node);
      stack.pop_back();
      continue;
    }
    const auto* child = static_cast<const GumboNode*>(children->data[top.next++]);
    Place place = top.place;
    place.cell = 0;
    if (IsElement(child)) {
      const GumboTag tag = child->v.element.tag;
      ++place.depth;
      if (tag == GUMBO_TAG_TABLE) ++place.tables;
      if ((tag == GUMBO_TAG_TD || tag == GUMBO_TAG_TH) && IsElement(top.node) && top.node->v.element.tag == GUMBO_TAG_TR)
        place.cell = ++top.cells;
    }
    enter(child, place);
    stack.push_back({child, 0, place, 0});
  }
}

bool IsStyleElement(const GumboNode* node) { return IsElement(node) && node->v.element.tag == GUMBO_TAG_STYLE; }

// The sheet of a <style> element as the engine gathers it: the text of everything inside, comments
// and the text of elements included (a style element of foreign content holds more than text).
std::string SheetText(const GumboNode* style) {
  std::string sheet;
  Walk(
      style,
      [&](const GumboNode* node, const Place&) {
        switch (node->type) {
          case GUMBO_NODE_TEXT: case GUMBO_NODE_WHITESPACE: case GUMBO_NODE_CDATA: case GUMBO_NODE_COMMENT:
            sheet += node->v.text.text;
            break;
          default:
            break;
        }
      },
      [](const GumboNode*) {});
  return sheet;
}

bool IsStyleAttribute(const GumboAttribute* a) { return std::string(a->name) == "style"; }

// Whether some style text of the tree is not yet as the engine may be given it (style_guard.h).
bool HasUnsafeStyle(const GumboNode* root) {
  bool unsafe = false;
  Walk(
      root,
      [&](const GumboNode* node, const Place&) {
        if (unsafe || !IsElement(node)) return;
        if (IsStyleElement(node)) unsafe = StyleSheetNeedsGuard(SheetText(node));
        const GumboVector& attributes = node->v.element.attributes;
        for (unsigned i = 0; i < attributes.length && !unsafe; ++i) {
          const auto* a = static_cast<const GumboAttribute*>(attributes.data[i]);
          unsafe = IsStyleAttribute(a) && StyleAttributeNeedsGuard(a->value);
        }
      },
      [](const GumboNode*) {});
  return unsafe;
}

// A sheet written back between <style> and </style>: taking comments out may have joined the
// start of an end tag ("</sty/**/le"), which would end the element early, so that is broken again.
void KeepWithinStyleElement(std::string& sheet) {
  static const std::string kEnd = "</style";
  const auto sameLetter = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
  };
  for (auto at = std::search(sheet.begin(), sheet.end(), kEnd.begin(), kEnd.end(), sameLetter); at != sheet.end();
       at = std::search(at + 2, sheet.end(), kEnd.begin(), kEnd.end(), sameLetter))
    at = sheet.insert(at + 2, ' ') - 2;
}

NestingLimits Measure(const GumboNode* root) {
  NestingLimits most{0, 0, 0, true, false};
  Walk(
      root,
      [&](const GumboNode* node, const Place& place) {
        most.depth = std::max(most.depth, place.depth);
        most.tables = std::max(most.tables, place.tables);
        most.rowCells = std::max(most.rowCells, place.cell);
        most.styleSheets = most.styleSheets || IsStyleElement(node);
      },
      [](const GumboNode*) {});
  return most;
}

bool IsCssNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; }

// The style text with every display of the table kinds (table, inline-table, table-row, ...)
// made "block". Returns whether it changed anything.
bool BlockTableDisplays(std::string& css) {
  bool changed = false;
  std::string lower = css;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (size_t at = lower.find("display"); at != std::string::npos; at = lower.find("display", at + 7)) {
    size_t p = at + 7;
    while (p < lower.size() && std::isspace(static_cast<unsigned char>(lower[p]))) ++p;
    if (p >= lower.size() || lower[p] != ':') continue;
    ++p;
    while (p < lower.size() && std::isspace(static_cast<unsigned char>(lower[p]))) ++p;
    size_t end = p;
    while (end < lower.size() && IsCssNameChar(lower[end])) ++end;
    const std::string value = lower.substr(p, end - p);
    if (value.rfind("table", 0) != 0 && value.rfind("inline-table", 0) != 0) continue;
    // Same length, so the lower-case copy keeps its positions.
    const std::string block = "block" + std::string(value.size() - 5, ' ');
    css.replace(p, value.size(), block);
    lower.replace(p, value.size(), block);
    changed = true;
  }
  return changed;
}

// How an element is written back: its tag name, or nothing (flattened).
std::string WrittenName(const GumboNode* node, const Place& place, const NestingLimits& limits) {
  if (place.depth > limits.depth || place.cell > limits.rowCells) return std::string();
  const GumboElement& e = node->v.element;
  if (e.tag_namespace != GUMBO_NAMESPACE_HTML || e.tag == GUMBO_TAG_PLAINTEXT) return std::string();
  if (place.tables > limits.tables && IsTablePart(e.tag))
    return e.tag == GUMBO_TAG_COL || e.tag == GUMBO_TAG_COLGROUP ? std::string() : std::string("div");
  return TagName(node);
}

}  // namespace

NestingLimits MeasureNesting(const std::string& html) {
  ParsedText parsed(html);
  return Measure(parsed.Root());
}

std::string BoundNesting(const std::string& html, const NestingLimits& limits) {
  ParsedText parsed(html);
  const NestingLimits most = Measure(parsed.Root());
  std::string probe = html;
  const bool styleTables = !limits.styleTables && BlockTableDisplays(probe);
  const bool dropSheets = most.styleSheets && !limits.styleSheets;
  if (most.depth <= limits.depth && most.tables <= limits.tables && most.rowCells <= limits.rowCells && !styleTables &&
      !dropSheets && !HasUnsafeStyle(parsed.Root()))
    return html;

  std::string out;
  out.reserve(html.size());
  // The names the open elements were written with (empty: flattened), and the element whose
  // text goes out as it stands (style, script, ...), if any.
  std::vector<std::string> written;
  std::vector<GumboTag> raw{GUMBO_TAG_UNKNOWN};
  // Style elements left out so far around the node: their text goes too.
  int leftOut = 0;
  Walk(
      parsed.Root(),
      [&](const GumboNode* node, const Place& place) {
        if (dropSheets && IsStyleElement(node)) ++leftOut;
        switch (node->type) {
          case GUMBO_NODE_TEXT:
          case GUMBO_NODE_WHITESPACE:
          case GUMBO_NODE_CDATA:
            if (leftOut > 0) return;
            if (raw.back() == GUMBO_TAG_UNKNOWN)
              AppendEscaped(out, node->v.text.text, false);
            else if (raw.back() != GUMBO_TAG_STYLE)  // a sheet is written whole with its element
              out += node->v.text.text;
            return;
          case GUMBO_NODE_ELEMENT:
          case GUMBO_NODE_TEMPLATE:
            break;
          default:
            return;  // the document itself, comments
        }
        const bool tooManyTables = place.tables > limits.tables;
        const std::string name = leftOut > 0 ? std::string() : WrittenName(node, place, limits);
        written.push_back(name);
        raw.push_back(name.empty() ? raw.back()
                                   : KeepsRawText(node->v.element.tag) ? node->v.element.tag : GUMBO_TAG_UNKNOWN);
        if (name.empty()) return;
        out += '<';
        out += name;
        const GumboVector& attributes = node->v.element.attributes;
        for (unsigned i = 0; i < attributes.length; ++i) {
          const auto* a = static_cast<const GumboAttribute*>(attributes.data[i]);
          if (!IsAttributeName(a->name)) continue;
          std::string value = a->value;
          if (IsStyleAttribute(a)) {
            if (tooManyTables) continue;
            value = SafeStyleAttribute(value);
            if (!limits.styleTables) BlockTableDisplays(value);
          }
          out += ' ';
          out += a->name;
          out += "=\"";
          AppendEscaped(out, value.c_str(), true);
          out += '"';
        }
        out += '>';
        if (raw.back() == GUMBO_TAG_STYLE) {
          std::string sheet = SafeStyleSheet(SheetText(node));
          if (!limits.styleTables) BlockTableDisplays(sheet);
          KeepWithinStyleElement(sheet);
          out += sheet;
        }
      },
      [&](const GumboNode* node) {
        if (!IsElement(node)) return;
        if (dropSheets && IsStyleElement(node)) --leftOut;
        const std::string name = written.back();
        written.pop_back();
        raw.pop_back();
        if (name.empty() || IsVoid(node->v.element.tag)) return;
        out += "</";
        out += name;
        out += '>';
      });
  return out;
}

}  // namespace htmlview
