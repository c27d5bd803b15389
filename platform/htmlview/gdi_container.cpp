/*
 * Draws laid-out HTML with GDI for the litehtml engine. The engine calls the overridden container
 * methods to create and measure fonts, draw text, borders, backgrounds and list markers, and push
 * and pop clips. This class turns the engine's CSS-pixel positions into device rectangles, scaled
 * by scale_ and shifted by the origin given to BeginDraw. Measuring uses a memory DC of its own
 * made in the constructor, so layout needs no drawing context. Drawing methods return at once
 * until BeginDraw supplies a DC, and again after EndDraw. Clips form a stack whose intersection
 * becomes the context's clip region. Images only get a fixed size and, when imageLook_ reports
 * them missing, a placeholder.
 */
#include "platform/htmlview/gdi_container.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cwctype>

#include "platform/controls/controls.h"
#include "platform/core/utf.h"
#include "platform/gdi/gdi.h"

namespace htmlview {

// The object behind each font handle given to the engine. Its metrics are read once at creation so
// that drawing need not query them again.
struct GdiContainer::Font {
  HFONT handle = nullptr;
  unsigned int decoration = 0;
  int ascent = 0;    // device pixels
  int height = 0;    // device pixels
  int xHeight = 0;   // device pixels
};

namespace {

// Alpha is dropped here, so callers that care about transparency test it first.
COLORREF ToColorRef(const litehtml::web_color& c) { return RGB(c.red, c.green, c.blue); }

// A null pointer converts as an empty string.
std::wstring Wide(const char* utf8) { return Utf8OrLatin1ToWide(utf8 ? utf8 : ""); }

// The first family of a CSS font-family list, unquoted; generic families map to the layer's faces.
std::wstring FaceFor(const char* families) {
  // For "'Courier New', serif" the first entry is 'Courier New', the quotes are stripped, and the
  // name is not generic, so the face is Courier New. A null or blank list ends up as "" and maps
  // to Tahoma.
  std::string list = families ? families : "";
  std::string first = list.substr(0, list.find(','));
  first.erase(std::remove_if(first.begin(), first.end(), [](char c) { return c == '"' || c == '\''; }), first.end());
  const size_t begin = first.find_first_not_of(" \t");
  const size_t end = first.find_last_not_of(" \t");
  // A part that is all blanks leaves begin at npos and becomes empty.
  first = begin == std::string::npos ? std::string() : first.substr(begin, end - begin + 1);
  std::string lower = first;
  // Lower case is used only for matching the generic names; a real face keeps its own spelling.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  struct Generic {
    const char* css;
    const wchar_t* face;
  };
  static constexpr Generic kGeneric[] = {
      {"", L"Tahoma"},       {"sans-serif", L"Tahoma"},          {"system-ui", L"Tahoma"},
      {"serif", L"DejaVu Serif"}, {"monospace", L"DejaVu Sans Mono"}, {"cursive", L"Tahoma"}, {"fantasy", L"Tahoma"},
  };
  for (const Generic& g : kGeneric)
    if (lower == g.css) return g.face;
  std::wstring face = Wide(first.c_str());
  // create_font copies the face without a terminator and relies on the zero-filled LOGFONT, so at
  // most LF_FACESIZE - 1 characters fit.
  if (face.size() >= LF_FACESIZE) face.resize(LF_FACESIZE - 1);
  return face;
}

// Disjoint rectangles give an empty one rather than a negative size. For example, {0,0,10,10} and
// {20,0,30,10} give right = 10 < left = 20, so the result is {20,0,20,10}.
RECT Intersect(const RECT& a, const RECT& b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

// Below 100 percent darkens, above lightens, and each channel is clamped to 0..255. A channel of
// 200 becomes 120 at 60 and 255 at 140 (280 clamped).
COLORREF Shade(COLORREF c, int percent) {
  auto part = [percent](int v) { return std::clamp(v * percent / 100, 0, 255); };
  return RGB(part(GetRValue(c)), part(GetGValue(c)), part(GetBValue(c)));
}

}  // namespace

// A memory DC compatible with the screen, used only for measuring. It may be null, which the
// destructor checks.
GdiContainer::GdiContainer() : measureDC_(CreateCompatibleDC(nullptr)) {}

GdiContainer::~GdiContainer() {
  if (measureDC_) DeleteDC(measureDC_);
}

// Clips left from an earlier pass are dropped. The transparent mode keeps text from painting a box
// behind its letters. x and y are device pixels added after scaling.
void GdiContainer::BeginDraw(HDC dc, int x, int y) {
  dc_ = dc;
  originX_ = x;
  originY_ = y;
  clips_.clear();
  SetBkMode(dc_, TRANSPARENT);
}

// The clip region is reset only if clips were pushed during this pass.
void GdiContainer::EndDraw() {
  if (dc_ && !clips_.empty()) SelectClipRgn(dc_, nullptr);
  clips_.clear();
  dc_ = nullptr;
}

RECT GdiContainer::Device(const litehtml::position& pos) const {
  // The far edges are summed here, not by the position, whose own sums may overflow.
  const int right = FarEdge(pos.x, pos.width);
  const int bottom = FarEdge(pos.y, pos.height);
  // The origin is added after scaling, so it shifts the drawing in device pixels.
  return RECT{ScaledPixels(pos.x, scale_) + originX_, ScaledPixels(pos.y, scale_) + originY_,
              ScaledPixels(right, scale_) + originX_, ScaledPixels(bottom, scale_) + originY_};
}

// Without a DC, or when the clip box cannot be read, the result is an empty rectangle at r's
// corner, so the pixel loops over it run zero times.
RECT GdiContainer::Reachable(const RECT& r) const {
  RECT clip{};
  if (!dc_ || GetClipBox(dc_, &clip) == RGN_ERROR) return RECT{r.left, r.top, r.left, r.top};
  return Intersect(r, clip);
}

// Empty or inverted rectangles are skipped. Each call creates and deletes its own brush.
void GdiContainer::FillDevice(const RECT& r, COLORREF color) {
  if (!dc_ || r.right <= r.left || r.bottom <= r.top) return;
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc_, &r, brush);
  DeleteObject(brush);
}

litehtml::uint_ptr GdiContainer::create_font(const litehtml::tchar_t* faceName, int size, int weight,
                                             litehtml::font_style italic, unsigned int decoration,
                                             litehtml::font_metrics* fm) {
  LOGFONT lf{};
  // size is in CSS pixels and at least 1. The negative height asks GDI for that character height
  // rather than cell height.
  lf.lfHeight = -ScaledPixels(std::max(1, size), scale_);
  lf.lfWeight = weight;
  lf.lfItalic = italic == litehtml::fontStyleItalic ? 1 : 0;
  lf.lfQuality = CLEARTYPE_QUALITY;
  const std::wstring face = FaceFor(faceName);
  std::copy(face.begin(), face.end(), lf.lfFaceName);
  auto* font = new Font;
  font->handle = CreateFontIndirect(&lf);
  font->decoration = decoration;
  TEXTMETRIC tm{};
  // The font is selected into the measuring DC only long enough to read its metrics, and the
  // previous object is put back.
  HGDIOBJ old = SelectObject(measureDC_, font->handle);
  GetTextMetrics(measureDC_, &tm);
  SelectObject(measureDC_, old);
  font->ascent = tm.tmAscent;
  font->height = tm.tmHeight;
  // An estimate of 55 percent of the ascent: an ascent of 20 gives an x-height of 11.
  font->xHeight = std::max<int>(1, tm.tmAscent * 11 / 20);  // near enough for the sans faces used
  if (fm) {
    // CSS pixels, rounded so that a line never comes out shorter than the glyphs drawn in it.
    fm->ascent = (tm.tmAscent + scale_ - 1) / scale_;
    fm->descent = (tm.tmDescent + scale_ - 1) / scale_;
    fm->height = fm->ascent + fm->descent;
    // Rounded down, but never below 1.
    fm->x_height = std::max(1, font->xHeight / scale_);
    // Spaces are asked to be drawn whenever a line decoration is set, so the line runs on under
    // the gaps between words.
    fm->draw_spaces = (decoration & (litehtml::font_decoration_underline | litehtml::font_decoration_linethrough |
                                     litehtml::font_decoration_overline)) != 0;
  }
  // The engine holds this pointer as an integer until it passes it back to delete_font.
  return reinterpret_cast<litehtml::uint_ptr>(font);
}

void GdiContainer::delete_font(litehtml::uint_ptr hFont) {
  auto* font = reinterpret_cast<Font*>(hFont);
  if (!font) return;
  DeleteObject(font->handle);
  delete font;
}

int GdiContainer::text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) {
  auto* font = reinterpret_cast<Font*>(hFont);
  if (!font || !text) return 0;
  const std::wstring wide = Wide(text);
  HGDIOBJ old = SelectObject(measureDC_, font->handle);
  SIZE size{};
  GetTextExtentPoint32(measureDC_, wide.c_str(), static_cast<int>(wide.size()), &size);
  SelectObject(measureDC_, old);
  // Rounded up to CSS pixels: 25 device pixels at scale 2 measure 13.
  return (size.cx + scale_ - 1) / scale_;
}

void GdiContainer::draw_text(litehtml::uint_ptr, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                             litehtml::web_color color, const litehtml::position& pos) {
  auto* font = reinterpret_cast<Font*>(hFont);
  if (!dc_ || !font || !text) return;
  const std::wstring wide = Wide(text);
  const RECT box = Device(pos);
  HGDIOBJ old = SelectObject(dc_, font->handle);
  SetTextColor(dc_, ToColorRef(color));
  ExtTextOut(dc_, box.left, box.top, 0, nullptr, wide.c_str(), static_cast<UINT>(wide.size()), nullptr);
  SIZE size{};
  // Measured again on the drawing DC to get the length of the decoration lines.
  GetTextExtentPoint32(dc_, wide.c_str(), static_cast<int>(wide.size()), &size);
  SelectObject(dc_, old);
  // Decorations: one line of the text's colour, a screen scale thick.
  const int baseline = box.top + font->ascent;
  auto line = [&](int y) { FillDevice(RECT{box.left, y, box.left + size.cx, y + scale_}, ToColorRef(color)); };
  // With top 100, ascent 20, x-height 11 and scale 2, the underline fills rows 122 to 123, the
  // line-through rows 115 to 116, and the overline rows 100 to 101.
  if (font->decoration & litehtml::font_decoration_underline) line(baseline + scale_);
  if (font->decoration & litehtml::font_decoration_linethrough) line(baseline - font->xHeight / 2);
  if (font->decoration & litehtml::font_decoration_overline) line(box.top);
}

// Rounds to the nearest CSS pixel: 11pt gives (1056 + 36) / 72 = 15. The result is not scaled to
// the device.
int GdiContainer::pt_to_px(int pt) const {
  // 96 CSS pixels to the inch.
  return (pt * 96 + 36) / 72;
}

void GdiContainer::draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) {
  if (!dc_) return;
  const RECT box = Device(marker.pos);
  const COLORREF color = ToColorRef(marker.color);
  const int w = box.right - box.left, h = box.bottom - box.top;
  if (w <= 0 || h <= 0) return;
  // Only square, circle and disc are drawn. Every other type, numbered ones included, draws
  // nothing here.
  switch (marker.marker_type) {
    case litehtml::list_style_type_square:
      FillDevice(box, color);
      break;
    case litehtml::list_style_type_circle:
    case litehtml::list_style_type_disc: {
      // A round dot, row by row; the circle keeps only its outer ring.
      const double r = w / 2.0, cx = box.left + r, cy = box.top + h / 2.0;
      // The circle's ring is one scale thick. -1 makes the disc fill every pixel inside the
      // radius.
      const double ring = marker.marker_type == litehtml::list_style_type_circle ? r - scale_ : -1;
      // Pixel by pixel over the part that can be seen only: a marker may be larger than the screen.
      const RECT seen = Reachable(box);
      for (int y = seen.top; y < seen.bottom; ++y) {
        for (int x = seen.left; x < seen.right; ++x) {
          // Each pixel is tested at its centre, hence the 0.5.
          const double dx = x + 0.5 - cx, dy = y + 0.5 - cy, d2 = dx * dx + dy * dy;
          if (d2 <= r * r && (ring < 0 || d2 >= ring * ring)) SetPixel(dc_, x, y, color);
        }
      }
      break;
    }
    default:
      break;
  }
}

void GdiContainer::get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t*, litehtml::size& sz) {
  // Anything imageLook_ calls an image gets the fixed placeholder size whatever the picture's real
  // size; everything else is 0 by 0. The second argument is not used.
  const bool image = src && imageLook_ && imageLook_(src) != ImageLook::NotAnImage;
  sz.width = sz.height = image ? kPlaceholderSize : 0;
}

void GdiContainer::DrawPlaceholder(const RECT& box) {
  // A grey frame with a small red cross in its top left corner, the look of a picture that is
  // not there.
  const COLORREF frame = RGB(128, 128, 128);
  // The frame is one scale thick.
  const int t = scale_;
  FillDevice(RECT{box.left, box.top, box.right, box.top + t}, frame);
  FillDevice(RECT{box.left, box.bottom - t, box.right, box.bottom}, frame);
  FillDevice(RECT{box.left, box.top, box.left + t, box.bottom}, frame);
  FillDevice(RECT{box.right - t, box.top, box.right, box.bottom}, frame);
  // The cross's diagonals are at most 6 scale long and shrink to fit inside the frame. At scale 2
  // in a 40 by 40 box, size is min(12, 32, 32) = 12. A box too small for it gives size 0 or less,
  // and the loop draws no cross.
  const int size = std::min({6 * scale_, box.right - box.left - 4 * t, box.bottom - box.top - 4 * t});
  for (int i = 0; i < size; ++i) {
    FillDevice(RECT{box.left + 2 * t + i, box.top + 2 * t + i, box.left + 2 * t + i + t, box.top + 2 * t + i + t},
               RGB(255, 0, 0));
    FillDevice(RECT{box.left + 2 * t + size - 1 - i, box.top + 2 * t + i, box.left + 2 * t + size - 1 - i + t,
                    box.top + 2 * t + i + t},
               RGB(255, 0, 0));
  }
}

void GdiContainer::draw_background(litehtml::uint_ptr, const litehtml::background_paint& bg) {
  if (!dc_) return;
  // An image background ends the call, so a colour given with it is not filled.
  if (!bg.image.empty()) {
    // Only the pictures of <img> tags are drawn, and only as the missing-image placeholder.
    if (imageLook_ && imageLook_(bg.image) == ImageLook::Missing) DrawPlaceholder(Device(bg.clip_box));
    return;
  }
  // Only full transparency is skipped. Any other alpha is filled opaque, because ToColorRef drops
  // it.
  if (bg.color.alpha == 0) return;
  FillDevice(Device(bg.clip_box), ToColorRef(bg.color));
}

void GdiContainer::draw_borders(litehtml::uint_ptr, const litehtml::borders& borders,
                                const litehtml::position& draw_pos, bool) {
  if (!dc_) return;
  const RECT box = Device(draw_pos);
  enum Side { LEFT, TOP, RIGHT, BOTTOM };
  const litehtml::border* sides[4] = {&borders.left, &borders.top, &borders.right, &borders.bottom};
  // Each side's band spans the whole length of the box, so the corners are painted twice, the
  // later side on top.
  for (int side = LEFT; side <= BOTTOM; ++side) {
    const litehtml::border& b = *sides[side];
    if (b.width <= 0 || b.style == litehtml::border_style_none || b.style == litehtml::border_style_hidden) continue;
    // The CSS width in device pixels, which every band below uses.
    const int w = ScaledPixels(b.width, scale_);
    COLORREF color = ToColorRef(b.color);
    // Inset and groove look lit from the bottom right, outset and ridge from the top left.
    const bool topLeft = side == LEFT || side == TOP;
    if (b.style == litehtml::border_style_inset || b.style == litehtml::border_style_groove)
      color = topLeft ? Shade(color, 60) : Shade(color, 140);
    if (b.style == litehtml::border_style_outset || b.style == litehtml::border_style_ridge)
      color = topLeft ? Shade(color, 140) : Shade(color, 60);
    RECT band = box;
    switch (side) {
      case LEFT: band.right = box.left + w; break;
      case TOP: band.bottom = box.top + w; break;
      case RIGHT: band.left = box.right - w; break;
      case BOTTOM: band.top = box.bottom - w; break;
    }
    const bool horizontal = side == TOP || side == BOTTOM;
    if (b.style == litehtml::border_style_dotted || b.style == litehtml::border_style_dashed) {
      // Dashes three widths long (dots one width) with gaps of the same length.
      // Only the dashes that can be seen are drawn: a border may be far longer than the screen.
      const long long dash = b.style == litehtml::border_style_dotted ? w : 3LL * w;
      const RECT seen = Reachable(band);
      const long long from = horizontal ? band.left : band.top;
      const long long to = horizontal ? seen.right : seen.bottom;
      const long long first = horizontal ? seen.left : seen.top;
      // The start is moved forward by whole periods of 2 * dash, so the pattern stays anchored to
      // the band's start. With a band starting at 0, dash 6 and the visible part starting at 100,
      // the first dash is drawn at 96, the next at 108.
      for (long long p = from + std::max(0LL, (first - from) / (2 * dash)) * (2 * dash); p < to; p += 2 * dash) {
        RECT piece = band;
        (horizontal ? piece.left : piece.top) = static_cast<LONG>(p);
        (horizontal ? piece.right : piece.bottom) = static_cast<LONG>(std::min(p + dash, to));
        FillDevice(piece, color);
      }
    } else if (b.style == litehtml::border_style_double && b.width >= 3) {
      // Two lines of a third of the width each.
      const int third = w / 3;
      RECT outer = band, inner = band;
      switch (side) {
        case LEFT: outer.right = band.left + third; inner.left = band.right - third; break;
        case TOP: outer.bottom = band.top + third; inner.top = band.bottom - third; break;
        case RIGHT: outer.left = band.right - third; inner.right = band.left + third; break;
        case BOTTOM: outer.top = band.bottom - third; inner.bottom = band.top + third; break;
      }
      FillDevice(outer, color);
      FillDevice(inner, color);
    } else {
      FillDevice(band, color);
    }
  }
}

void GdiContainer::transform_text(litehtml::tstring& text, litehtml::text_transform tt) {
  // Converted to wide characters so that case changes apply to whole characters, not UTF-8 bytes.
  std::wstring wide = Wide(text.c_str());
  bool wordStart = true;
  for (wchar_t& c : wide) {
    if (tt == litehtml::text_transform_uppercase || (tt == litehtml::text_transform_capitalize && wordStart))
      c = static_cast<wchar_t>(std::towupper(c));
    else if (tt == litehtml::text_transform_lowercase)
      c = static_cast<wchar_t>(std::towlower(c));
    // A word starts after any whitespace, and at the start of the text.
    wordStart = std::iswspace(c);
  }
  text = WideToUtf8(wide);
}

// Border radii are ignored.
void GdiContainer::set_clip(const litehtml::position& pos, const litehtml::border_radiuses&, bool valid_x,
                            bool valid_y) {
  RECT r = Device(pos);
  constexpr LONG kFar = 1 << 28;
  // An axis the engine marks invalid is opened to ±2^28, so the clip limits only the other axis.
  if (!valid_x) r.left = -kFar, r.right = kFar;
  if (!valid_y) r.top = -kFar, r.bottom = kFar;
  clips_.push_back(r);
  // Every push reselects the intersection of the whole stack.
  ApplyClip();
}

// Popping an empty stack does nothing, and the region is still reselected.
void GdiContainer::del_clip() {
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

void GdiContainer::ApplyClip() {
  if (!dc_) return;
  if (clips_.empty()) {
    SelectClipRgn(dc_, nullptr);
    return;
  }
  // Starting from the first clip and intersecting all of them gives the region inside every open
  // clip. An empty intersection makes a region that nothing draws into.
  RECT r = clips_.front();
  for (const RECT& c : clips_) r = Intersect(r, c);
  HRGN rgn = CreateRectRgn(r.left, r.top, r.right, r.bottom);
  // SelectClipRgn keeps a copy of the region, so the handle can be deleted right away.
  SelectClipRgn(dc_, rgn);
  DeleteObject(rgn);
}

void GdiContainer::get_client_rect(litehtml::position& client) const {
  // The view size in CSS pixels, unrelated to the DC.
  client = litehtml::position(0, 0, viewWidth_, viewHeight_);
}

void GdiContainer::get_media_features(litehtml::media_features& media) const {
  media.type = litehtml::media_type_screen;
  media.width = viewWidth_;
  media.height = viewHeight_;
  // Screen size in CSS pixels: a screen 480 pixels wide at scale 2 reports 240.
  media.device_width = GetSystemMetrics(SM_CXSCREEN) / scale_;
  media.device_height = GetSystemMetrics(SM_CYSCREEN) / scale_;
  media.color = 8;
  // 96 dots per inch for each unit of scale.
  media.resolution = 96 * scale_;
}

void GdiContainer::get_language(litehtml::tstring& language, litehtml::tstring& culture) const {
  // The language is fixed as English, with no culture.
  language = "en";
  culture = "";
}

}  // namespace htmlview
