// Internal: the document container of the HTML viewer. litehtml lays out and paints through it;
// it measures and draws with the layer's drawing calls (fonts through the layer's font mapping).
//
// Coordinates: the document works in CSS pixels; on the device one CSS pixel is `scale` pixels
// and the document's (0, 0) is at the device point given to BeginDraw.
#pragma once

#include <litehtml/litehtml.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/types.h"

namespace htmlview {

// The most device pixels a length or place of the document comes to: far beyond any page, and
// with the page's scroll added still an int. Style sheets can ask for lengths up to the largest
// int, which times the screen's scale would not be one.
constexpr long long kMaxDevicePixels = 1 << 28;
inline int ScaledPixels(int css, int scale) {
  return static_cast<int>(std::clamp(static_cast<long long>(css) * scale, -kMaxDevicePixels, kMaxDevicePixels));
}
// The far edge of a box from its start and length, CSS pixels; the sum is taken wider than an int
// (a box's own sums may overflow) and bounded to one.
inline int FarEdge(int start, int length) {
  return static_cast<int>(std::clamp<long long>(static_cast<long long>(start) + length, INT_MIN, INT_MAX));
}

// What the viewer knows of an <img> source.
enum class ImageLook {
  NotAnImage,  // no <img> of the text has this source: nothing is drawn
  Pending,     // asked for, not answered: the box stays empty
  Missing,     // refused: the missing-image placeholder
};

class GdiContainer : public litehtml::document_container {
 public:
  GdiContainer();
  ~GdiContainer();
  GdiContainer(const GdiContainer&) = delete;
  GdiContainer& operator=(const GdiContainer&) = delete;

  void SetScale(int scale) { scale_ = scale < 1 ? 1 : scale; }
  int Scale() const { return scale_; }
  // The default font size in CSS pixels (the text size of the viewer's menu).
  void SetDefaultFontSize(int px) { defaultFontSize_ = px; }
  // The visible part of the page, CSS pixels (for the layout's view width and media queries).
  void SetViewSize(int width, int height) {
    viewWidth_ = width;
    viewHeight_ = height;
  }
  void SetImageLook(std::function<ImageLook(const std::string& source)> look) { imageLook_ = std::move(look); }
  // The size an image box takes when its tag gives none, CSS pixels.
  static constexpr int kPlaceholderSize = 16;

  // Drawing goes to dc with the document's origin at device (x, y) until EndDraw.
  void BeginDraw(HDC dc, int x, int y);
  void EndDraw();

  // litehtml::document_container
  litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight,
                                 litehtml::font_style italic, unsigned int decoration,
                                 litehtml::font_metrics* fm) override;
  void delete_font(litehtml::uint_ptr hFont) override;
  int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) override;
  void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                 litehtml::web_color color, const litehtml::position& pos) override;
  int pt_to_px(int pt) const override;
  int get_default_font_size() const override { return defaultFontSize_; }
  const litehtml::tchar_t* get_default_font_name() const override { return "Tahoma"; }
  void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override;
  void load_image(const litehtml::tchar_t*, const litehtml::tchar_t*, bool) override {}
  void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, litehtml::size& sz) override;
  void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override;
  void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders, const litehtml::position& draw_pos,
                    bool root) override;
  void set_caption(const litehtml::tchar_t*) override {}
  void set_base_url(const litehtml::tchar_t*) override {}
  void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
  void on_anchor_click(const litehtml::tchar_t*, const litehtml::element::ptr&) override {}
  void set_cursor(const litehtml::tchar_t*) override {}
  void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override;
  void import_css(litehtml::tstring& text, const litehtml::tstring&, litehtml::tstring&) override { text.clear(); }
  void set_clip(const litehtml::position& pos, const litehtml::border_radiuses& radius, bool valid_x,
                bool valid_y) override;
  void del_clip() override;
  void get_client_rect(litehtml::position& client) const override;
  std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t*, const litehtml::string_map&,
                                                    const std::shared_ptr<litehtml::document>&) override {
    return nullptr;
  }
  void get_media_features(litehtml::media_features& media) const override;
  void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;

 private:
  struct Font;
  RECT Device(const litehtml::position& pos) const;
  // The part of a device rectangle that drawing can reach now (within the clip of the DC).
  RECT Reachable(const RECT& r) const;
  void FillDevice(const RECT& r, COLORREF color);
  void ApplyClip();
  void DrawPlaceholder(const RECT& box);

  int scale_ = 1;
  int defaultFontSize_ = 11;
  int viewWidth_ = 0;
  int viewHeight_ = 0;
  std::function<ImageLook(const std::string&)> imageLook_;
  HDC measureDC_ = nullptr;  // text widths while nothing is drawn
  HDC dc_ = nullptr;
  int originX_ = 0;
  int originY_ = 0;
  std::vector<RECT> clips_;  // device rectangles, innermost last
};

}  // namespace htmlview
