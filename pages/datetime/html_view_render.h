// The report renderer behind the HTML view: parsing, layout and painting of the small HTML
// vocabulary the biorhythm report uses.
//
// Parsing builds a tree of elements and texts. Known: html, body, b, strong, i, font (color),
// table (width, border, cellspacing, cellpadding), tr, td/th (width, align, valign), hr (size),
// br, p, div, img (shown as an empty framed box, never fetched). Any other tag keeps its
// children and means nothing itself; the content of script, style and comments is dropped
// whole. Character references: &amp; &lt; &gt; &quot; &apos; &nbsp; and numeric ones.
//
// Layout turns the tree into positioned text runs, rules and boxes for a given width, with
// white space collapsed as a browser does and words wrapped at the cell or page edge.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/cstring.h"
#include "platform/core/geometry.h"
#include "platform/core/types.h"

class CDC;

struct HtmlNode {
  std::wstring tag;  // lower case; empty for a text node
  std::map<std::wstring, std::wstring> attributes;  // names lower case
  std::wstring text;                                 // text nodes: the decoded text
  std::vector<std::unique_ptr<HtmlNode>> children;

  bool IsText() const { return tag.empty(); }
  // The attribute's value, or empty.
  std::wstring Attribute(const wchar_t* name) const;
};

struct HtmlDocument {
  HtmlNode root;  // tag "#document"
};

// Never fails: whatever is not understood is kept as text or dropped.
HtmlDocument ParseHtml(const std::wstring& html);

// A colour attribute: "#RRGGBB", "#RGB" or one of the basic colour names. FALSE when unknown.
BOOL ParseHtmlColor(const std::wstring& text, COLORREF& color);

struct HtmlTextStyle {
  COLORREF color = 0;
  bool bold = false;
  bool italic = false;
};

struct HtmlItem {
  enum Kind { TEXT, RULE, IMAGE_BOX };
  Kind kind = TEXT;
  CRect rect;          // page coordinates: x from the left edge, y from the page's top
  std::wstring text;   // TEXT: the run
  HtmlTextStyle style; // TEXT: its look; RULE: colour
  int line = 0;        // TEXT: the number of the line it sits on
};

struct HtmlLayout {
  std::vector<HtmlItem> items;
  int width = 0;
  int height = 0;  // of the whole page
};

// How wide a run of text is in the given style, and how tall a line is.
struct HtmlMetrics {
  std::function<int(const std::wstring& text, const HtmlTextStyle& style)> textWidth;
  int lineHeight = 14;
  int scale = 1;  // spacing, rules and boxes are multiplied by it
};

HtmlLayout LayoutHtml(const HtmlDocument& document, int width, const HtmlMetrics& metrics);

// The texts of the layout in reading order, one line of the layout a line ("\n" between lines,
// " " between runs of one line that are apart).
CString HtmlLayoutText(const HtmlLayout& layout);

// The font the view draws with: "Tahoma", height in pixels.
constexpr int HTML_FONT_HEIGHT = 13;

// Metrics measured with the view's fonts on a drawing context (scale: g_ScreenScale).
HtmlMetrics HtmlMetricsForDC(CDC* dc, int scale);
// Paints the layout shifted up by scrollTop into the rectangle's origin, clipped to it.
void PaintHtmlLayout(CDC* dc, const HtmlLayout& layout, const CRect& into, int scrollTop, int scale);
