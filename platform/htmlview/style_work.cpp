#include "platform/htmlview/style_work.h"

#include <litehtml/litehtml.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <map>
#include <vector>

#include "platform/htmlview/parsed_text.h"
#include "platform/htmlview/style_guard.h"

namespace htmlview {
namespace {

constexpr double kUnbounded = std::numeric_limits<double>::infinity();
// Work figures are held below this, so that products of them stay numbers.
constexpr double kCeiling = 1e30;
// The engine parses a selector by splitting it at its combinators again for every compound, all
// the splits held at once: a selector of n combinators costs it n x n strings. No stretch of style
// text that a selector can lie in (up to the next "{") may have more combinators than this.
constexpr int kMaxCombinatorsPerStretch = 64;

// What matching depends on in the element tree, as the engine will build it.
struct TreeShape {
  double elements = 0;                   // each is tested against every selector
  double depth = 0;                      // ancestors a descendant combinator may walk through
  double widest = 0;                     // children of one element (words and blanks of text each count)
  std::map<std::string, double> byName;  // elements by tag name, lower case
  std::vector<std::string> sheets;       // the text of each <style> element
  size_t sheetBytes = 0;
};

// The nodes the engine makes of one child: a text becomes a word or a blank at most per byte.
double NodesOf(const GumboNode* child) {
  switch (child->type) {
    case GUMBO_NODE_TEXT:
    case GUMBO_NODE_WHITESPACE:
      return static_cast<double>(std::char_traits<char>::length(child->v.text.text));
    default:
      return 1;
  }
}

TreeShape ShapeOf(const GumboNode* root) {
  TreeShape shape;
  struct Frame {
    const GumboNode* node;
    double depth;
  };
  std::vector<Frame> stack{{root, 0}};
  while (!stack.empty()) {
    const Frame frame = stack.back();
    stack.pop_back();
    const GumboVector* children = ChildrenOf(frame.node);
    if (IsElement(frame.node)) {
      shape.elements += 1;
      shape.depth = std::max(shape.depth, frame.depth);
      ++shape.byName[ElementName(frame.node)];
      if (frame.node->v.element.tag == GUMBO_TAG_STYLE) {
        std::string sheet;
        for (unsigned i = 0; i < children->length; ++i) {
          const auto* child = static_cast<const GumboNode*>(children->data[i]);
          if (child->type == GUMBO_NODE_TEXT || child->type == GUMBO_NODE_WHITESPACE) sheet += child->v.text.text;
        }
        shape.sheetBytes += sheet.size();
        shape.sheets.push_back(std::move(sheet));
      }
    }
    if (!children) continue;
    double nodes = 0;
    for (unsigned i = 0; i < children->length; ++i) {
      const auto* child = static_cast<const GumboNode*>(children->data[i]);
      nodes += NodesOf(child);
      stack.push_back({child, frame.depth + 1});
    }
    shape.widest = std::max(shape.widest, nodes);
  }
  return shape;
}

// The most combinators (runs of blanks, tabs, ">", "+" and "~", brackets or not) in a stretch of
// the sheet without "{".
int MostCombinatorsPerStretch(const std::string& text) {
  int most = 0, runs = 0;
  bool inRun = false;
  for (char c : text) {
    const bool combinator = c == ' ' || c == '\t' || c == '>' || c == '+' || c == '~';
    if (combinator && !inRun) ++runs;
    inRun = combinator;
    if (c == '{') runs = 0;
    most = std::max(most, runs);
  }
  return most;
}

// Bytes the engine's parsing of a sheet goes over, from above. It takes the comments out one by
// one, each time searching and moving the text from its start; then it may search an "@" rule to
// the end of the text and parse its inside again; and a "}" met before any "{" since the last "}"
// it took (one out of place) makes it read the text on to the next "{" once more.
double ParseWork(size_t bytes, int comments, const std::string& text) {
  double passes = 1 + comments;
  bool open = false;
  for (char c : text) {
    switch (c) {
      case '@': passes += 1; break;
      case '{': open = true; break;
      case '}':
        passes += open ? 0 : 1;
        open = false;
        break;
      default: break;
    }
  }
  return passes * static_cast<double>(bytes);
}

double Capped(double work) { return std::min(work, kCeiling); }

// Tests of one compound (tag, classes, attributes, pseudo-classes) at one element. The structural
// pseudo-classes count the element's siblings; one with an argument (":not(...)", ":nth-child(...)")
// parses it at every test, and may hold another.
double CompoundWork(const litehtml::css_element_selector& compound, const TreeShape& shape) {
  double work = 1;
  for (const litehtml::css_attribute_selector& a : compound.m_attrs) {
    if (a.condition != litehtml::select_pseudo_class) {
      work += 1;
    } else if (a.val.find('(') != std::string::npos) {
      work += static_cast<double>(a.val.size()) * (1 + shape.widest);
    } else {
      work += 1 + shape.widest;
    }
  }
  return Capped(work);
}

// Tests of a whole selector at one element, the combinators followed through every ancestor or
// earlier sibling that the engine may try.
double SelectorWork(const litehtml::css_selector& selector, const TreeShape& shape);

double CombinatorWork(const litehtml::css_selector& selector, const TreeShape& shape) {
  if (!selector.m_left) return 0;
  const double left = SelectorWork(*selector.m_left, shape);
  switch (selector.m_combinator) {
    case litehtml::combinator_descendant: return Capped(shape.depth * left);
    case litehtml::combinator_child: return left;
    case litehtml::combinator_adjacent_sibling: return Capped(shape.widest + left);
    case litehtml::combinator_general_sibling: return Capped(shape.widest * (1 + left));
  }
  return kCeiling;
}

double SelectorWork(const litehtml::css_selector& selector, const TreeShape& shape) {
  return Capped(CompoundWork(selector.m_right, shape) + CombinatorWork(selector, shape));
}

// The elements a compound's tag name lets through to the combinators.
double ElementsNamed(const litehtml::css_element_selector& compound, const TreeShape& shape) {
  if (compound.m_tag.empty() || compound.m_tag == "*") return shape.elements;
  const auto it = shape.byName.find(compound.m_tag);
  return it == shape.byName.end() ? 0 : it->second;
}

}  // namespace

double StyleSheetWork(const std::string& html) {
  const std::string tag = "<style";
  const auto sameLetter = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
  };
  if (std::search(html.begin(), html.end(), tag.begin(), tag.end(), sameLetter) == html.end()) return 0;

  ParsedText parsed(html);
  const TreeShape shape = ShapeOf(parsed.Root());
  if (shape.sheetBytes > kMaxStyleSheetBytes) return kUnbounded;
  double parsing = 0;
  for (const std::string& sheet : shape.sheets) {
    int comments = 0;
    bool unclosed = false;
    const std::string text = WithoutStyleComments(sheet, comments, unclosed);
    if (MostCombinatorsPerStretch(text) > kMaxCombinatorsPerStretch) return kUnbounded;
    parsing += ParseWork(sheet.size(), comments, text);
  }
  if (parsing > kStyleParseBudget) return kUnbounded;

  double work = 0;
  for (const std::string& raw : shape.sheets) {
    // The viewer gives the engine only sheets it finishes (nesting_bound.h); this parse keeps to
    // them whoever asks.
    const std::string sheet = SafeStyleSheet(raw);
    litehtml::css css;
    css.parse_stylesheet(sheet.c_str(), nullptr, nullptr, nullptr);
    for (const litehtml::css_selector::ptr& selector : css.selectors()) {
      // Every element tests the rightmost compound; those it lets through follow the combinators.
      // Each is counted twice: a selector with a pseudo-class is tested again to check it.
      const double each = shape.elements * CompoundWork(selector->m_right, shape) +
                          ElementsNamed(selector->m_right, shape) * CombinatorWork(*selector, shape);
      work = Capped(work + 2 * each);
    }
  }
  return work;
}

}  // namespace htmlview
