// Measuring and painting of the report's layout with the drawing layer (html_view_render.h).
#include <algorithm>
#include <array>
#include <memory>

#include "pages/datetime/html_view_render.h"
#include "platform/mfc/dc.h"

namespace {

// The four looks of the view's text (regular, bold, italic, bold italic), made once per use.
class HtmlFonts {
 public:
  // Bit 0 of the index selects bold and bit 1 italic, matching For. Each font is HTML_FONT_HEIGHT
  // times scale tall.
  explicit HtmlFonts(int scale) {
    for (int look = 0; look < 4; ++look)
      fonts_[look].CreateFont(HTML_FONT_HEIGHT * scale, 0, 0, 0, (look & 1) ? FW_BOLD : FW_NORMAL,
                              (look & 2) ? 1 : 0, 0, 0, DEFAULT_CHARSET, 0, 0, DEFAULT_QUALITY, 0, L"Tahoma");
  }
  // For example, bold italic maps to index 3.
  CFont* For(const HtmlTextStyle& style) { return &fonts_[(style.bold ? 1 : 0) | (style.italic ? 2 : 0)]; }

 private:
  std::array<CFont, 4> fonts_;
};

}  // namespace

// The fonts are held through a shared_ptr that the measuring function captures, so they live as
// long as any copy of it. The function also captures the raw hdc, so it may be called only while
// that device context exists.
HtmlMetrics HtmlMetricsForDC(CDC* dc, int scale) {
  HtmlMetrics metrics;
  metrics.scale = std::max(1, scale);
  auto fonts = std::make_shared<HtmlFonts>(metrics.scale);
  HDC hdc = dc ? dc->GetSafeHdc() : nullptr;
  if (!hdc) {
    // Without a DC there is no measuring function, so layout falls back to 6 pixels per character.
    metrics.lineHeight = (HTML_FONT_HEIGHT + 2) * metrics.scale;
    return metrics;
  }
  CDC* measure = CDC::FromHandle(hdc);
  CFont* old = measure->SelectObject(fonts->For(HtmlTextStyle()));
  TEXTMETRIC tm{};
  measure->GetTextMetrics(&tm);
  measure->SelectObject(old);
  // The line height is the larger of the measured font height and HTML_FONT_HEIGHT times scale,
  // plus scale pixels of spacing.
  metrics.lineHeight = std::max<int>(tm.tmHeight, HTML_FONT_HEIGHT * metrics.scale) + metrics.scale;
  metrics.textWidth = [fonts, hdc](const std::wstring& text, const HtmlTextStyle& style) {
    CDC* measureDC = CDC::FromHandle(hdc);
    CFont* previous = measureDC->SelectObject(fonts->For(style));
    CSize size = measureDC->GetTextExtent(text.c_str(), static_cast<int>(text.size()));
    measureDC->SelectObject(previous);
    return static_cast<int>(size.cx);
  };
  return metrics;
}

// Fonts are made again here from `scale`. Drawn text matches the measured widths only when this is
// the same scale that was given to HtmlMetricsForDC.
void PaintHtmlLayout(CDC* dc, const HtmlLayout& layout, const CRect& into, int scrollTop, int scale) {
  if (!dc || !dc->GetSafeHdc()) return;
  HtmlFonts fonts(std::max(1, scale));
  int oldMode = dc->SetBkMode(TRANSPARENT);
  COLORREF oldColor = dc->GetTextColor();
  CFont* oldFont = dc->SelectObject(fonts.For(HtmlTextStyle()));
  for (const HtmlItem& item : layout.items) {
    CRect r = item.rect;
    r.OffsetRect(into.left, into.top - scrollTop);
    // Items lying wholly above or below the target rectangle are skipped. Text that is partly
    // visible is clipped to `into` by ETO_CLIPPED.
    if (r.bottom < into.top || r.top > into.bottom) continue;
    switch (item.kind) {
      case HtmlItem::TEXT:
        dc->SelectObject(fonts.For(item.style));
        dc->SetTextColor(item.style.color);
        dc->ExtTextOut(r.left, r.top, ETO_CLIPPED, &into, item.text.c_str(), static_cast<UINT>(item.text.size()),
                       nullptr);
        break;
      case HtmlItem::RULE:
        dc->FillSolidRect(&r, item.style.color);
        break;
      case HtmlItem::IMAGE_BOX:
        // The missing-image placeholder: an empty framed box with a cross.
        dc->Draw3dRect(&r, item.style.color, item.style.color);
        {
          // The pen is created in this inner scope so it is destroyed after it has been
          // deselected.
          CPen pen(PS_SOLID, 1, item.style.color);
          CPen* oldPen = dc->SelectObject(&pen);
          dc->MoveTo(r.left, r.top);
          dc->LineTo(r.right - 1, r.bottom - 1);
          dc->MoveTo(r.right - 1, r.top);
          dc->LineTo(r.left, r.bottom - 1);
          dc->SelectObject(oldPen);
        }
        break;
    }
  }
  // The DC's font, text color and background mode are restored to what they were before painting.
  dc->SelectObject(oldFont);
  dc->SetTextColor(oldColor);
  dc->SetBkMode(oldMode);
}
