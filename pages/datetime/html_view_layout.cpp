// Layout of the report's HTML tree into positioned runs (html_view_render.h).
#include <algorithm>
#include <cwctype>

#include "pages/datetime/html_view_render.h"

namespace {

// The horizontal placement of a line's runs. Nested blocks inherit it unless their own align
// attribute overrides it.
enum Align { ALIGN_LEFT, ALIGN_CENTER, ALIGN_RIGHT };

// The non-breaking space 0xA0 is excluded so it stays inside a word; FlowText later draws it as a
// plain space.
bool IsSpace(wchar_t c) { return std::iswspace(c) && c != 0xA0; }

// The attribute is compared in lower case, and "middle" counts as center. A missing or unknown
// value keeps the inherited alignment.
Align AlignOf(const HtmlNode& node, Align inherited) {
  std::wstring align = node.Attribute(L"align");
  for (wchar_t& c : align) c = static_cast<wchar_t>(std::towlower(c));
  if (align == L"center" || align == L"middle") return ALIGN_CENTER;
  if (align == L"right") return ALIGN_RIGHT;
  if (align == L"left") return ALIGN_LEFT;
  return inherited;
}

// The style is taken by value, so each element changes only its own copy. Bold from a b element
// therefore ends with that element. A font color is applied only when ParseHtmlColor accepts it.
HtmlTextStyle StyleOf(const HtmlNode& node, HtmlTextStyle style) {
  if (node.tag == L"b" || node.tag == L"strong" || node.tag == L"th") style.bold = true;
  if (node.tag == L"i" || node.tag == L"em") style.italic = true;
  if (node.tag == L"font") {
    COLORREF color;
    if (ParseHtmlColor(node.Attribute(L"color"), color)) style.color = color;
  }
  return style;
}

// A length attribute: "N%" of `whole`, or N pixels (times scale); -1 when absent or unreadable.
int LengthOf(const std::wstring& value, int whole, int scale) {
  if (value.empty()) return -1;
  size_t i = 0;
  long n = 0;
  bool any = false;
  while (i < value.size() && IsSpace(value[i])) ++i;
  // Leading spaces are skipped, and digits stop being added once n reaches 100000, so n stays
  // below 1000000. Anything after the digits, such as "px" in "40px", is ignored.
  for (; i < value.size() && value[i] >= L'0' && value[i] <= L'9' && n < 100000; ++i) {
    n = n * 10 + (value[i] - L'0');
    any = true;
  }
  if (!any) return -1;
  // The percentage is capped at 100: "50%" of 300 gives 150, and "250%" of 300 gives 300.
  if (i < value.size() && value[i] == L'%') return static_cast<int>(std::min<long>(n, 100) * whole / 100);
  // A plain number is in pixels times scale, so "40" at scale 2 gives 80.
  return static_cast<int>(n) * scale;
}

// Reads only the leading digits, without skipping spaces, and clamps at 1000 on every step. So "3"
// gives 3, "5000" gives 1000, and "x" or "" gives the fallback.
int NumberOf(const std::wstring& value, int fallback) {
  if (value.empty()) return fallback;
  int n = 0;
  bool any = false;
  for (wchar_t c : value) {
    if (c < L'0' || c > L'9') break;
    n = std::min(n * 10 + (c - L'0'), 1000);
    any = true;
  }
  return any ? n : fallback;
}

// These elements end the current line and flow as their own block. Any other element is inline,
// and its children continue the current line.
bool IsBlockTag(const std::wstring& tag) {
  return tag == L"table" || tag == L"hr" || tag == L"p" || tag == L"div" || tag == L"tr" || tag == L"td" ||
         tag == L"th" || tag == L"tbody" || tag == L"thead" || tag == L"tfoot" || tag == L"body" || tag == L"html" ||
         tag == L"center";
}

// Appends positioned items to out_.items. lineNumber_ runs across the whole document, including
// table cells, so every line of output gets its own number.
class Layouter {
 public:
  Layouter(HtmlLayout& out, const HtmlMetrics& metrics) : out_(out), m_(metrics) {}

  // Lays out the children of `node` as a flow of lines in [left, left + width) from y; returns
  // the height used.
  int Flow(const HtmlNode& node, int left, int width, int y, HtmlTextStyle style, Align align) {
    // The width is at least 1 so wrapping always has room to compare against. The height used is
    // how far f.y has moved once the last line is ended.
    FlowState f{left, std::max(width, 1), y, y, 0, false, align, {}};
    FlowChildren(node, f, style);
    EndLine(f);
    return f.y - y;
  }

  // The widest word (or box) of a node's content: the narrowest a cell can be.
  int MinContentWidth(const HtmlNode& node, HtmlTextStyle style) {
    // Words are split at spaces. The appended " " flushes the last word, images count their box
    // width, and nested tables add nothing.
    int widest = 0;
    for (const auto& child : node.children) {
      if (child->IsText()) {
        std::wstring word;
        for (wchar_t c : child->text + L" ") {
          if (IsSpace(c)) {
            if (!word.empty()) widest = std::max(widest, Width(word, style));
            word.clear();
          } else {
            word += c;
          }
        }
      } else if (child->tag == L"img") {
        widest = std::max(widest, ImageSize(*child).cx);
      } else if (child->tag != L"table") {
        widest = std::max(widest, MinContentWidth(*child, StyleOf(*child, style)));
      }
    }
    return widest;
  }

 private:
  // lineItems holds the indices in out_.items of the current line's items, so EndLine can shift
  // them once the line's full width and height are known.
  struct FlowState {
    int left;
    int width;
    int top;      // of the current line
    int y;        // below everything placed so far
    int cursorX;  // in the current line, from left
    bool pendingSpace;
    Align align;
    std::vector<size_t> lineItems;
  };

  int Width(const std::wstring& text, const HtmlTextStyle& style) const {
    // Without a measuring function, for example when metrics came without a DC, each character
    // counts as 6 pixels.
    return m_.textWidth ? m_.textWidth(text, style) : static_cast<int>(text.size()) * 6;
  }

  CSize ImageSize(const HtmlNode& node) const {
    int w = LengthOf(node.Attribute(L"width"), 0, m_.scale);
    int h = LengthOf(node.Attribute(L"height"), 0, m_.scale);
    // A missing or zero size becomes 16 pixels times scale, and any size is capped at 1000 times
    // scale. Because `whole` is 0, a percentage such as "50%" gives 0 and so also falls back to
    // 16.
    return CSize(w > 0 ? std::min(w, 1000 * m_.scale) : 16 * m_.scale, h > 0 ? std::min(h, 1000 * m_.scale) : 16 * m_.scale);
  }

  void FlowChildren(const HtmlNode& node, FlowState& f, HtmlTextStyle style) {
    for (const auto& child : node.children) {
      if (child->IsText()) {
        FlowText(child->text, f, style);
      } else if (child->tag == L"br") {
        // A br on a line that is still empty takes a full line height. Without this, consecutive
        // br elements would collapse into nothing.
        if (f.lineItems.empty() && f.cursorX == 0) f.y = f.top + m_.lineHeight;  // an empty line
        EndLine(f);
      } else if (child->tag == L"img") {
        PlaceImage(*child, f);
      } else if (child->tag == L"hr") {
        EndLine(f);
        // The size defaults to 2 and is at least 1, so "size=0" draws a 1-pixel rule. A third of a
        // line height is left above and below it.
        int size = std::max(1, NumberOf(child->Attribute(L"size"), 2)) * m_.scale;
        int gap = m_.lineHeight / 3;
        HtmlItem rule;
        rule.kind = HtmlItem::RULE;
        rule.rect = CRect(f.left, f.y + gap, f.left + f.width, f.y + gap + size);
        rule.style.color = RGB(128, 128, 128);
        out_.items.push_back(rule);
        f.y += 2 * gap + size;
        f.top = f.y;
      } else if (child->tag == L"table") {
        EndLine(f);
        // The table starts below the current line, and LayoutTable returns the height it used.
        f.y += LayoutTable(*child, f.left, f.width, f.y, style);
        f.top = f.y;
      } else if (IsBlockTag(child->tag)) {
        EndLine(f);
        bool paragraph = child->tag == L"p";
        // A paragraph adds half a line above it unless it starts at y 0, and half a line below it.
        if (paragraph && f.y > 0) f.y += m_.lineHeight / 2;
        // The block flows in its own state at the same left edge and width. Its alignment is
        // inherited unless its own align attribute overrides it.
        f.y += Flow(*child, f.left, f.width, f.y, StyleOf(*child, style), AlignOf(*child, f.align));
        if (paragraph) f.y += m_.lineHeight / 2;
        f.top = f.y;
      } else {
        // Inline elements such as b, i, font or unknown tags continue the same line with the
        // adjusted style.
        FlowChildren(*child, f, StyleOf(*child, style));
      }
    }
  }

  // Whitespace ends a word and marks a pending space, so a run of several spaces becomes a single
  // space.
  void FlowText(const std::wstring& text, FlowState& f, const HtmlTextStyle& style) {
    std::wstring word;
    auto flush = [&] {
      if (!word.empty()) PlaceWord(word, f, style);
      word.clear();
    };
    for (wchar_t c : text) {
      if (IsSpace(c)) {
        flush();
        f.pendingSpace = true;
      } else {
        word += c == 0xA0 ? L' ' : c;
      }
    }
    flush();
  }

  void PlaceWord(std::wstring word, FlowState& f, const HtmlTextStyle& style) {
    // A pending space is drawn only between items on the same line, never at the start of a line.
    bool space = f.pendingSpace && f.cursorX > 0;
    f.pendingSpace = false;
    int spaceWidth = space ? Width(L" ", style) : 0;
    int w = Width(word, style);
    // If the word does not fit after the items already on the line, the line ends, and the space
    // is dropped at the start of the new line.
    if (f.cursorX > 0 && f.cursorX + spaceWidth + w > f.width) {
      EndLine(f);
      space = false;
      spaceWidth = 0;
    }
    // A word wider than the whole line is cut where it reaches the edge.
    while (f.cursorX == 0 && w > f.width && word.size() > 1) {
      // The longest head that fits (at least one character), found by halving.
      size_t fit = 1, tooLong = word.size();
      // Binary search in which the head of length `fit` always fits and the head of length
      // `tooLong` does not. At 6 pixels per character, a width of 50, and 12 characters, this
      // leads to fit 8 (48 pixels) and 4 characters left over.
      while (tooLong - fit > 1) {
        size_t middle = fit + (tooLong - fit) / 2;
        if (Width(word.substr(0, middle), style) <= f.width) fit = middle;
        else tooLong = middle;
      }
      // The head goes alone on its own line with no space before it. A single character wider than
      // the line is still placed, because the loop stops at one character.
      Place(word.substr(0, fit), f, style, false, 0, Width(word.substr(0, fit), style));
      EndLine(f);
      word.erase(0, fit);
      w = Width(word, style);
    }
    // The whole word, or what remains of a cut word, is placed with its space.
    Place(word, f, style, space, spaceWidth, w);
  }

  void Place(const std::wstring& word, FlowState& f, const HtmlTextStyle& style, bool space, int spaceWidth, int w) {
    // Joins the previous run of the line when it has the same look and ends where this begins.
    if (!f.lineItems.empty()) {
      // Merging keeps one item per stretch of same-looking text. The space becomes a literal " "
      // inside the run's text.
      HtmlItem& last = out_.items[f.lineItems.back()];
      if (last.kind == HtmlItem::TEXT && last.style.color == style.color && last.style.bold == style.bold &&
          last.style.italic == style.italic && last.rect.right == f.left + f.cursorX) {
        last.text += space ? L" " + word : word;
        f.cursorX += spaceWidth + w;
        last.rect.right = f.left + f.cursorX;
        return;
      }
    }
    // A new item starts at the line's top with one line height; EndLine moves it later.
    f.cursorX += spaceWidth;
    HtmlItem item;
    item.kind = HtmlItem::TEXT;
    item.text = word;
    item.style = style;
    item.line = lineNumber_;
    item.rect = CRect(f.left + f.cursorX, f.top, f.left + f.cursorX + w, f.top + m_.lineHeight);
    // The index is recorded before the push, so it equals the new item's position.
    f.lineItems.push_back(out_.items.size());
    out_.items.push_back(item);
    f.cursorX += w;
  }

  void PlaceImage(const HtmlNode& node, FlowState& f) {
    CSize size = ImageSize(node);
    // The space before an image is measured in the default style.
    int spaceWidth = f.pendingSpace && f.cursorX > 0 ? Width(L" ", HtmlTextStyle()) : 0;
    f.pendingSpace = false;
    if (f.cursorX > 0 && f.cursorX + spaceWidth + size.cx > f.width) {
      EndLine(f);
      spaceWidth = 0;
    }
    f.cursorX += spaceWidth;
    HtmlItem box;
    box.kind = HtmlItem::IMAGE_BOX;
    box.line = lineNumber_;
    // The box sits at the line's top, and its height can make the line taller.
    box.rect = CRect(CPoint(f.left + f.cursorX, f.top), size);
    box.style.color = RGB(128, 128, 128);
    f.lineItems.push_back(out_.items.size());
    out_.items.push_back(box);
    f.cursorX += size.cx;
  }

  // Ends the current line: aligns its runs and moves below its tallest one.
  void EndLine(FlowState& f) {
    // An empty line adds no height and does not advance lineNumber_.
    if (f.lineItems.empty()) {
      f.cursorX = 0;
      f.pendingSpace = false;
      f.top = f.y;
      return;
    }
    int height = m_.lineHeight;
    // The line is as tall as its tallest item, which can be an image box.
    for (size_t index : f.lineItems) height = std::max(height, static_cast<int>(out_.items[index].rect.Height()));
    int shift = 0;
    // The free width sets the shift: with width 200 and cursorX 120, center shifts by 40 and right
    // by 80. A line that overflows is not shifted.
    if (f.align == ALIGN_CENTER) shift = std::max(0, (f.width - f.cursorX) / 2);
    if (f.align == ALIGN_RIGHT) shift = std::max(0, f.width - f.cursorX);
    for (size_t index : f.lineItems) {
      HtmlItem& item = out_.items[index];
      // Text moves down to the bottom of a taller line: with a line height of 14 and a 30-pixel
      // image, text drops by 16. Images keep their top position.
      item.rect.OffsetRect(shift, item.kind == HtmlItem::TEXT ? (height - m_.lineHeight) : 0);
    }
    // f.y never moves up, even when a shorter line ends.
    f.y = std::max(f.y, f.top + height);
    f.top = f.y;
    f.cursorX = 0;
    f.pendingSpace = false;
    f.lineItems.clear();
    // Only non-empty lines are numbered. HtmlLayoutText starts a new text line whenever this
    // number changes.
    ++lineNumber_;
  }

  // Collects rows directly under the table or under its tbody, thead or tfoot. Rows of nested
  // tables inside cells are left to those tables.
  static void CollectRows(const HtmlNode& node, std::vector<const HtmlNode*>& rows) {
    for (const auto& child : node.children) {
      if (child->tag == L"tr") rows.push_back(child.get());
      else if (child->tag == L"tbody" || child->tag == L"thead" || child->tag == L"tfoot") CollectRows(*child, rows);
    }
  }

  int LayoutTable(const HtmlNode& table, int left, int available, int y, HtmlTextStyle style) {
    int s = m_.scale;
    int width = LengthOf(table.Attribute(L"width"), available, s);
    // A missing, zero or too wide width means the table uses all the available width.
    if (width <= 0 || width > available) width = available;
    // Cell spacing defaults to 2 and padding to 1, both multiplied by scale.
    int spacing = NumberOf(table.Attribute(L"cellspacing"), 2) * s;
    int padding = NumberOf(table.Attribute(L"cellpadding"), 1) * s;
    std::vector<const HtmlNode*> rows;
    CollectRows(table, rows);
    std::vector<std::vector<const HtmlNode*>> cells(rows.size());
    size_t columns = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
      for (const auto& child : rows[r]->children)
        if (child->tag == L"td" || child->tag == L"th") cells[r].push_back(child.get());
      columns = std::max(columns, cells[r].size());
    }
    // A table with no cells takes no height.
    if (columns == 0) return 0;
    std::vector<int> widths =
        ColumnWidths(cells, columns, width - spacing * static_cast<int>(columns + 1), padding, style);

    int top = y + spacing;
    for (size_t r = 0; r < rows.size(); ++r) {
      const HtmlNode* row = rows[r];
      // Rows without cells are skipped and add no spacing.
      if (cells[r].empty()) continue;
      int x = left + spacing;
      int rowHeight = 0;
      struct Placed {
        size_t first, last;
        int height;
        std::wstring valign;
      };
      std::vector<Placed> placed;
      for (size_t i = 0; i < cells[r].size(); ++i) {
        const HtmlNode& cell = *cells[r][i];
        size_t first = out_.items.size();
        // Each cell flows inside its padding at its column's x, and its height includes padding on
        // both sides. Alignment comes from the cell, then the row, then defaults to left; it does
        // not come from outside the table.
        int height = Flow(cell, x + padding, std::max(1, widths[i] - 2 * padding), top + padding, StyleOf(cell, style),
                          AlignOf(cell, AlignOf(*row, ALIGN_LEFT))) +
                     2 * padding;
        std::wstring valign = cell.Attribute(L"valign");
        if (valign.empty()) valign = row->Attribute(L"valign");
        for (wchar_t& c : valign) c = static_cast<wchar_t>(std::towlower(c));
        // Records the range of items this cell added, so they can be moved once the row's height
        // is known.
        placed.push_back({first, out_.items.size(), height, valign});
        rowHeight = std::max(rowHeight, height);
        x += widths[i] + spacing;
      }
      for (const Placed& p : placed) {
        // "top" does not move the cell, "bottom" moves it by the full free height, and any other
        // value, including none, centres it. With a row height of 40 and a cell height of 20,
        // bottom shifts by 20 and the default by 10.
        int shift = p.valign == L"top" ? 0 : p.valign == L"bottom" ? rowHeight - p.height : (rowHeight - p.height) / 2;
        for (size_t i = p.first; i < p.last; ++i) out_.items[i].rect.OffsetRect(0, shift);
      }
      top += rowHeight + spacing;
    }
    // The height includes the spacing above the first row and the spacing after the last row.
    return top - y;
  }

  // Column widths of a table, the same for every row: a column keeps the widest width a cell of
  // it asks for (percent of the table or pixels), never less than its widest word; columns that
  // ask for none share what is left.
  std::vector<int> ColumnWidths(const std::vector<std::vector<const HtmlNode*>>& cells, size_t columns, int total,
                                int padding, HtmlTextStyle style) {
    total = std::max(total, 1);
    std::vector<int> widths(columns, 0), minimum(columns, 0), asked(columns, -1);
    for (const auto& row : cells)
      for (size_t c = 0; c < row.size(); ++c) {
        minimum[c] = std::max(minimum[c], MinContentWidth(*row[c], StyleOf(*row[c], style)) + 2 * padding);
        // A percentage here is taken of `total`, the width left for columns, not of the table
        // width. A column no cell asks for stays at -1.
        asked[c] = std::max(asked[c], LengthOf(row[c]->Attribute(L"width"), total, m_.scale));
      }
    int fixed = 0, autoCount = 0, autoMinimum = 0;
    for (size_t c = 0; c < columns; ++c) {
      if (asked[c] > 0) {
        // A column that asks for a width is never narrower than its widest word plus padding.
        widths[c] = std::max(asked[c], minimum[c]);
        fixed += widths[c];
      } else {
        ++autoCount;
        autoMinimum += minimum[c];
      }
    }
    int left = total - fixed;
    if (autoCount > 0) {
      // Automatic columns share what is left equally. If that is less than their combined minimum,
      // each takes its own minimum instead. For example, with total 300, one fixed column of 100,
      // and two automatic columns with minimums 40 and 60, each automatic column gets 100.
      int share = std::max(0, left) / autoCount;
      for (size_t c = 0; c < columns; ++c)
        if (asked[c] <= 0) widths[c] = left >= autoMinimum ? share : minimum[c];
      // Give the rounding rest to the last automatic column.
      int used = 0;
      for (int w : widths) used += w;
      // Walks backwards to find the last automatic column.
      for (size_t c = columns; c-- > 0;)
        if (asked[c] <= 0) {
          // For example, 201 left for 2 automatic columns gives 100 each, and the last one gets
          // the remaining 1.
          widths[c] += std::max(0, total - used);
          break;
        }
    }
    return widths;
  }

  // Both are references, so the layout and metrics must outlive the Layouter.
  HtmlLayout& out_;
  const HtmlMetrics& m_;
  int lineNumber_ = 0;
};

}  // namespace

// Leaves a margin of 2 times scale on every side. With width 240 and scale 1, the text flows in
// 236 pixels starting at (2, 2), and the height adds both margins.
HtmlLayout LayoutHtml(const HtmlDocument& document, int width, const HtmlMetrics& metrics) {
  HtmlLayout layout;
  layout.width = width;
  Layouter layouter(layout, metrics);
  int margin = 2 * metrics.scale;
  int height = layouter.Flow(document.root, margin, std::max(1, width - 2 * margin), margin, HtmlTextStyle(), ALIGN_LEFT);
  layout.height = height + 2 * margin;
  return layout;
}

// Joins text items in order and skips images and rules. A change of line number adds a newline,
// and a gap between runs on the same line adds one space; merged runs already hold their own
// spaces.
CString HtmlLayoutText(const HtmlLayout& layout) {
  std::wstring text;
  int line = -1;
  int lastRight = 0;
  for (const HtmlItem& item : layout.items) {
    if (item.kind != HtmlItem::TEXT) continue;
    if (line >= 0 && item.line != line) text += L"\n";
    else if (line >= 0 && item.rect.left > lastRight) text += L" ";
    text += item.text;
    line = item.line;
    lastRight = item.rect.right;
  }
  return CString(text);
}
