// The viewer's document: made from the loaded text by litehtml over the default style sheet, laid
// out for the page's width, drawn, and its images asked of the parent.
#include <algorithm>
#include <vector>

#include "platform/controls/control_common.h"
#include "platform/controls/thin_scroll_bar.h"
#include "platform/core/utf.h"
#include "platform/htmlview/default_style.h"
#include "platform/htmlview/nesting_bound.h"
#include "platform/htmlview/open_element_guard.h"
#include "platform/htmlview/style_work.h"
#include "platform/htmlview/viewer.h"

namespace htmlview {
namespace {

litehtml::context& Context() {
  static litehtml::context* context = [] {
    auto* c = new litehtml::context;
    c->load_master_stylesheet(DefaultStyleSheet().c_str());
    return c;
  }();
  return *context;
}

constexpr int kTextSizes[kTextSizeCount] = {15, 13, 11, 10, 9};

// What the first pass lets through to the parser: enough to flatten exactly afterwards, little
// enough for the parser's searches of its open elements to stay quick.
constexpr int kGuardOpenElements = 2 * kHtmlViewMaxDepth;
constexpr int kGuardFormatting = kHtmlViewMaxDepth;

// Each table within a table lays its content out about three times over, so the tables a text
// may nest shrink with its length: at most kHtmlViewMaxTables, at least two, and the text's
// length times 2.8 for every table beyond two kept within a budget.
constexpr double kTableFactor = 2.8;
constexpr double kTableBudget = 512 * 1024;

// Tables made by style sheets (display: table and its kin) are honoured in texts up to this
// length: the engine wraps their content in table boxes in time that grows with its square.
constexpr size_t kStyleTablesUpTo = 64 * 1024;
// A row keeps this many cells; the rest are flattened.
constexpr int kMaxRowCells = 1000;

int TableLimitFor(size_t textBytes) {
  int tables = 2;
  double cost = static_cast<double>(textBytes);
  while (tables < kHtmlViewMaxTables && cost * kTableFactor <= kTableBudget) {
    cost *= kTableFactor;
    ++tables;
  }
  return tables;
}

ImageLook LookOf(const Viewer& v, const std::string& source) {
  auto it = v.images.find(source);
  if (it == v.images.end()) return ImageLook::NotAnImage;
  return it->second.missing ? ImageLook::Missing : ImageLook::Pending;
}

struct Request {
  std::string source;
  DWORD cookie;
};

// Takes note of the document's <img> sources; the new ones get cookies and are returned.
std::vector<Request> NoteImages(Viewer& v) {
  std::vector<Request> requests;
  if (!v.document || !v.document->root()) return requests;
  for (const litehtml::element::ptr& img : v.document->root()->select_all(std::string("img"))) {
    const char* src = img->get_attr("src");
    if (!src || !*src || v.images.count(src)) continue;
    const DWORD cookie = v.nextCookie++;
    v.images[src] = Image{cookie, false};
    requests.push_back({src, cookie});
  }
  return requests;
}

// Asks the parent for each image. The parent may answer at once (DTM_IMAGEFAIL), load another
// text or even destroy the viewer; asking stops when the text or the window is gone.
void AskForImages(Viewer& v, const std::vector<Request>& requests) {
  const HWND window = v.window;
  const unsigned generation = v.generation;
  for (const Request& r : requests) {
    HWND parent = GetParent(window);
    if (!parent) return;
    const std::wstring source = Utf8OrLatin1ToWide(r.source);
    NMINLINEIMAGE nm{};
    nm.szSource = source.c_str();
    nm.dwCookie = r.cookie;
    controls::NotifyParent(window, &nm.hdr, NM_INLINE_IMAGE);
    if (!IsWindow(window) || ViewerOfWindow(window) != &v || v.generation != generation) return;
  }
}

// Whether the tables below an element would take too long to lay out: more than `limit` table
// boxes within each other, or a row of more than kMaxRowCells cells.
int TableNesting(const litehtml::element::ptr& element, int depth, bool& tooWide) {
  if (!element || depth > 4 * kHtmlViewMaxDepth) return 0;
  const litehtml::style_display display = element->get_display();
  const size_t count = element->get_children_count();
  if (display == litehtml::display_table_row && count > static_cast<size_t>(kMaxRowCells)) tooWide = true;
  int most = 0;
  for (size_t i = 0; i < count && !tooWide; ++i)
    most = std::max(most, TableNesting(element->get_child(static_cast<int>(i)), depth + 1, tooWide));
  return most + (display == litehtml::display_table || display == litehtml::display_inline_table ? 1 : 0);
}

bool TablesTooCostly(const litehtml::document::ptr& document, int limit) {
  bool tooWide = false;
  const int nesting = TableNesting(document->root(), 0, tooWide);
  return tooWide || nesting > limit;
}

// Text of an element and its descendants: blocks, rows and breaks on lines of their own.
void CollectText(const litehtml::element::ptr& element, std::wstring& out, int depth) {
  if (!element || depth > 4 * kHtmlViewMaxDepth) return;
  const litehtml::style_display display = element->get_display();
  if (display == litehtml::display_none) return;
  const bool block = display == litehtml::display_block || display == litehtml::display_list_item ||
                     display == litehtml::display_table_row || display == litehtml::display_table ||
                     display == litehtml::display_table_caption;
  const std::string tag = element->get_tagName() ? element->get_tagName() : "";
  if (tag == "head" || tag == "style" || tag == "script") return;
  if (tag == "br") {
    out += L'\n';
    return;
  }
  if (block) out += L'\n';
  const size_t count = element->get_children_count();
  if (count == 0) {
    litehtml::tstring text;
    element->get_text(text);
    out += Utf8OrLatin1ToWide(text);
  }
  for (size_t i = 0; i < count; ++i) CollectText(element->get_child(static_cast<int>(i)), out, depth + 1);
  if (display == litehtml::display_table_cell) out += L' ';
  if (block) out += L'\n';
}

// Lines trimmed of white space at both ends, runs of white space made one blank, empty lines
// dropped.
std::wstring TidyLines(const std::wstring& text) {
  std::wstring out, line;
  bool blank = false;
  auto endLine = [&] {
    if (!line.empty()) {
      if (!out.empty()) out += L'\n';
      out += line;
    }
    line.clear();
    blank = false;
  };
  for (wchar_t c : text) {
    if (c == L'\n') {
      endLine();
    } else if (c == L' ' || c == L'\t' || c == L'\r' || c == 0xA0) {
      blank = !line.empty();
    } else {
      if (blank) line += L' ';
      blank = false;
      line += c;
    }
  }
  endLine();
  return out;
}

}  // namespace

std::wstring PlainToHtml(const wchar_t* text) {
  std::wstring html;
  for (const wchar_t* p = text; *p; ++p) {
    switch (*p) {
      case L'&': html += L"&amp;"; break;
      case L'<': html += L"&lt;"; break;
      case L'>': html += L"&gt;"; break;
      case L'\n': html += L"<br>"; break;
      case L'\r': break;
      default: html += *p;
    }
  }
  return html;
}

int TextSizePixels(int index) { return kTextSizes[std::clamp(index, 0, kTextSizeCount - 1)]; }

void ClearText(Viewer& v) {
  v.source.clear();
  v.ended = true;
  ++v.generation;
  v.document.reset();
  v.built = true;
  v.layoutWidth = -1;
  v.bar = false;
  v.scrollTop = 0;
  v.images.clear();
  v.drag = Drag::None;
  if (v.page) InvalidateRect(v.page, nullptr, FALSE);
}

void BuildAndLayout(Viewer& v) {
  std::vector<Request> requests;
  if (!v.built) {
    v.document.reset();
    v.built = true;
    v.layoutWidth = -1;
    if (!v.source.empty()) {
      v.container.SetDefaultFontSize(TextSizePixels(v.textSize));
      v.container.SetImageLook([&v](const std::string& source) { return LookOf(v, source); });
      const std::string guarded = GuardOpenElements(WideToUtf8(v.source), kGuardOpenElements, kGuardFormatting);
      const int tables = TableLimitFor(guarded.size());
      const bool styleTables = guarded.size() <= kStyleTablesUpTo;
      NestingLimits limits{kHtmlViewMaxDepth, tables, kMaxRowCells, styleTables, true};
      std::string html = BoundNesting(guarded, limits);
      // Style sheets whose matching could take too long are left out.
      if (!StyleSheetsWithinBudget(html)) {
        limits.styleSheets = false;
        html = BoundNesting(html, limits);
      }
      v.document = litehtml::document::createFromUTF8(html.c_str(), &v.container, &Context());
      // Style sheets can make tables of any element: such a text is shown as its plain text.
      if (v.document && TablesTooCostly(v.document, tables)) {
        const std::string plain = WideToUtf8(PlainToHtml(DocumentText(v).c_str()));
        v.document = litehtml::document::createFromUTF8(plain.c_str(), &v.container, &Context());
      }
      requests = NoteImages(v);
    }
  }
  Relayout(v);
  AskForImages(v, requests);
}

void Relayout(Viewer& v) {
  if (!v.page) return;
  RECT client{};
  GetClientRect(v.page, &client);
  const int scale = v.container.Scale();
  const int width = client.right, height = client.bottom;
  InvalidateRect(v.page, nullptr, FALSE);
  if (!v.document || width <= 0) {
    v.bar = false;
    v.scrollTop = 0;
    return;
  }
  v.container.SetViewSize(width / scale, height / scale);
  // Laid out across the whole width first; when the page is taller than the view, again beside
  // the scroll bar.
  v.bar = false;
  v.layoutWidth = width / scale;
  v.document->render(v.layoutWidth);
  if (ScaledPixels(v.document->height(), scale) > height) {
    v.bar = true;
    v.layoutWidth = std::max(1, (width - BarWidth()) / scale);
    v.document->render(v.layoutWidth);
  }
  v.scrollTop = std::clamp(v.scrollTop, 0, MaxScrollTop(v));
}

void PaintPage(Viewer& v, HDC dc, const RECT& client) {
  controls::Fill(dc, client, RGB(255, 255, 255));
  const int scale = v.container.Scale();
  if (v.document && v.layoutWidth > 0) {
    v.container.BeginDraw(dc, 0, -v.scrollTop);
    const litehtml::position clip(0, v.scrollTop / scale, v.layoutWidth, client.bottom / scale + 2);
    v.document->draw(reinterpret_cast<litehtml::uint_ptr>(dc), 0, 0, &clip);
    v.container.EndDraw();
  }
  if (v.bar) {
    controls::DrawThinBar(dc, BarRect(v), ThumbRect(v));
  }
}

std::wstring DocumentText(const Viewer& v) {
  if (!v.document || !v.document->root()) return std::wstring();
  std::wstring text;
  CollectText(v.document->root(), text, 0);
  return TidyLines(text);
}

std::vector<ShownCell> DocumentCells(const Viewer& v) {
  std::vector<ShownCell> cells;
  if (!v.document || !v.document->root() || v.layoutWidth <= 0) return cells;
  const int scale = v.container.Scale();
  for (const litehtml::element::ptr& cell : v.document->root()->select_all(std::string("td"))) {
    std::wstring text;
    CollectText(cell, text, 0);
    // A style sheet may place and size a cell anywhere an int reaches: the device rectangle is
    // bounded as the painting bounds it.
    const litehtml::position at = cell->get_placement();
    const int top = ScaledPixels(at.y, scale) - v.scrollTop;
    const int bottom = ScaledPixels(FarEdge(at.y, at.height), scale) - v.scrollTop;
    cells.push_back({TidyLines(text), RECT{ScaledPixels(at.x, scale), top, ScaledPixels(FarEdge(at.x, at.width), scale),
                                           bottom}});
  }
  return cells;
}

}  // namespace htmlview
