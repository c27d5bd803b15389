// Fonts as drawing objects, and text: DrawText, ExtTextOut, extents and metrics.
#include <algorithm>
#include <cstring>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include "platform/files/paths.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/font.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/text_overflow.h"

namespace gdi {
namespace {

// The face a context draws with: its font's, or the system font's when that font found none.
FontFace* FaceOf(const DeviceContext& dc) {
  // Returns null only when the system font has no face either, which is why every caller checks
  // the result.
  if (dc.font != nullptr && dc.font->face != nullptr) return dc.font->face.get();
  return DefaultFont()->face.get();
}

int TextWidth(FontFace& face, const std::wstring& text) {
  // The sum of per-character advances, with no kerning; empty text measures 0.
  int width = 0;
  for (wchar_t ch : text) width += face.Advance(ch);
  return width;
}

// Blends one glyph's coverage over the visible pixels with the text colour.
void PaintGlyph(DeviceContext& dc, const Region& visible, const Glyph& g, int penX, int baseline,
                COLORREF color) {
  PixelBuffer* target = dc.Target();
  // Nothing can be drawn without a target buffer, and a glyph with no pixels, such as a space, has
  // nothing to blend.
  if (target == nullptr || g.width == 0 || g.height == 0) return;
  // The glyph box in context coordinates. g.top is the height above the baseline, so top 10 and
  // height 14 at baseline 20 cover rows 10 to 23.
  const RECT box{penX + g.left, baseline - g.top, penX + g.left + g.width,
                 baseline - g.top + g.height};
  const int fg[3] = {GetBValue(color), GetGValue(color), GetRValue(color)};
  for (const RECT& v : visible.Rects()) {
    // Clipping is done per visible rectangle; since they are disjoint, each pixel is blended at
    // most once.
    const RECT part = RectIntersection(v, box);
    if (RectEmpty(part)) continue;
    for (LONG y = part.top; y < part.bottom; ++y) {
      // Coverage is width x height bytes in rows, indexed from the box's top-left corner.
      const BYTE* cov = g.coverage.data() + static_cast<std::size_t>(y - box.top) * g.width;
      // origin turns context coordinates into target coordinates. Row(y) needs y inside the
      // target, so the visible region passed in must already lie within it.
      BYTE* d = target->Row(y + dc.origin.y) + (part.left + dc.origin.x) * 3;
      for (LONG x = part.left; x < part.right; ++x, d += 3) {
        const int a = cov[x - box.left];
        if (a == 0) continue;
        // Linear blend toward the text colour: coverage 255 gives the colour itself; with d 0, fg
        // 255 and a 128 the result is 128.
        for (int c = 0; c < 3; ++c) d[c] = static_cast<BYTE>(d[c] + (fg[c] - d[c]) * a / 255);
      }
    }
  }
}

// One line of text with its top-left corner at (x, y). `underlined` lists character indices
// drawn with an underline (mnemonics); the font's own underline and strike-out cover it all.
void PaintLine(DeviceContext& dc, const Region& visible, FontFace& face, int x, int y,
               const std::wstring& text, const int* dx, const std::vector<std::size_t>& underlined) {
  const TEXTMETRIC& m = face.Metrics();
  const int baseline = y + m.tmAscent;
  // Thickness grows with the font height and is at least 1 pixel: a 36-pixel font gets 2.
  const int thickness = std::max<int>(1, m.tmHeight / 18);
  // The underline sits below the baseline by a third of the descent, at least 1 pixel.
  const int underlineY = baseline + std::max<int>(1, m.tmDescent / 3);
  const bool wholeUnderline = dc.font != nullptr && dc.font->logfont.lfUnderline != 0;
  const bool struck = dc.font != nullptr && dc.font->logfont.lfStrikeOut != 0;
  int penX = x;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const Glyph& g = face.GlyphOf(text[i]);
    // Caller spacing from ExtTextOut replaces the glyph advance; dx must then hold one entry per
    // character.
    const int advance = dx != nullptr ? dx[i] : g.advance;
    PaintGlyph(dc, visible, g, penX, baseline, dc.textColor);
    if (wholeUnderline || std::find(underlined.begin(), underlined.end(), i) != underlined.end())
      FillVisible(dc, visible, RECT{penX, underlineY, penX + advance, underlineY + thickness},
                  dc.textColor);
    if (struck) {
      // The strike-out line lies a third of the ascent above the baseline.
      const int strikeY = baseline - m.tmAscent / 3;
      FillVisible(dc, visible, RECT{penX, strikeY, penX + advance, strikeY + thickness},
                  dc.textColor);
    }
    penX += advance;
  }
}

// A line of DrawText after prefix processing.
struct TextLine {
  std::wstring text;
  std::vector<std::size_t> underlined;
  int width = 0;
};

// "&x" underlines x and "&&" stands for "&", unless the format turns prefixes off.
TextLine StripPrefixes(const std::wstring& raw, bool prefixes) {
  TextLine line;
  if (!prefixes) {
    line.text = raw;
    return line;
  }
  // Underline indices refer to positions in the stripped text: "&File && Exit" becomes "File &
  // Exit" with index 0 underlined.
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == L'&' && i + 1 < raw.size()) {
      ++i;
      if (raw[i] != L'&') line.underlined.push_back(line.text.size());
    } else if (raw[i] == L'&') {
      continue;  // a trailing '&' prefixes nothing
    }
    line.text.push_back(raw[i]);
  }
  return line;
}

std::wstring ExpandTabs(const std::wstring& text, FontFace& face) {
  // Tab stops every eight average character widths, measured in spaces of this font.
  const int stop = std::max<int>(1, face.Metrics().tmAveCharWidth * 8);
  const int space = std::max(1, face.Advance(L' '));
  std::wstring out;
  int x = 0;
  for (wchar_t ch : text) {
    if (ch == L'\t') {
      const int next = (x / stop + 1) * stop;
      // Only whole spaces are added, so x can pass the stop: with stop 40, space 4 and x 10, eight
      // spaces bring x to 42.
      while (x < next) {
        out.push_back(L' ');
        x += space;
      }
    } else {
      out.push_back(ch);
      // x counts the width already produced, so later tabs line up with what came before.
      x += face.Advance(ch);
    }
  }
  return out;
}

// Splits a paragraph into lines no wider than maxWidth, breaking after blanks; a word wider
// than maxWidth keeps a line of its own.
std::vector<std::wstring> WrapWords(const std::wstring& paragraph, FontFace& face, int maxWidth) {
  std::vector<std::wstring> lines;
  std::wstring current;
  std::size_t i = 0;
  while (i < paragraph.size()) {
    // A word is a run of non-blanks plus the blanks after it; only spaces break, not tabs.
    std::size_t end = i;
    while (end < paragraph.size() && paragraph[end] != L' ') ++end;
    while (end < paragraph.size() && paragraph[end] == L' ') ++end;
    const std::wstring word = paragraph.substr(i, end - i);
    std::wstring candidate = current + word;
    std::wstring trimmed = candidate;
    while (!trimmed.empty() && trimmed.back() == L' ') trimmed.pop_back();
    // A break needs a non-empty current line, so the first word of every line stays even when
    // wider than maxWidth.
    if (!current.empty() && TextWidth(face, trimmed) > maxWidth) {
      while (!current.empty() && current.back() == L' ') current.pop_back();
      lines.push_back(current);
      current = word;
    } else {
      current = std::move(candidate);
    }
    i = end;
  }
  while (!current.empty() && current.back() == L' ') current.pop_back();
  // A final line is always pushed, so an empty paragraph still gives one empty line.
  lines.push_back(current);
  return lines;
}

std::vector<TextLine> LayOut(const std::wstring& text, UINT format, FontFace& face, int width) {
  const bool prefixes = (format & DT_NOPREFIX) == 0;
  std::vector<std::wstring> raw;
  if (format & DT_SINGLELINE) {
    std::wstring one;
    for (wchar_t ch : text) {
      // Single-line mode drops CR and LF outright instead of turning them into spaces.
      if (ch != L'\r' && ch != L'\n') one.push_back(ch);
    }
    raw.push_back(one);
  } else {
    std::size_t start = 0;
    while (true) {
      const std::size_t nl = text.find(L'\n', start);
      // Splits at LF and drops a CR before it, so CRLF and LF both end a paragraph; "a\n" gives
      // "a" and a final empty line.
      std::wstring para = text.substr(start, nl == std::wstring::npos ? nl : nl - start);
      if (!para.empty() && para.back() == L'\r') para.pop_back();
      raw.push_back(para);
      if (nl == std::wstring::npos) break;
      start = nl + 1;
    }
  }
  std::vector<TextLine> lines;
  for (std::wstring& para : raw) {
    if (format & DT_EXPANDTABS) para = ExpandTabs(para, face);
    // Wrapping runs only in multi-line mode. The wrapped pieces carry no underline indices.
    if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE)) {
      // Wrapping measures the text as drawn, so prefixes are taken out first.
      TextLine stripped = StripPrefixes(para, prefixes);
      for (std::wstring& piece : WrapWords(stripped.text, face, width)) {
        TextLine line;
        line.text = std::move(piece);
        lines.push_back(std::move(line));
      }
    } else {
      lines.push_back(StripPrefixes(para, prefixes));
    }
  }
  // Widths are taken after prefix stripping and wrapping, so they measure the characters actually
  // drawn.
  for (TextLine& line : lines) line.width = TextWidth(face, line.text);
  return lines;
}

TextOverflowHook& OverflowHook() {
  // A function-local static is built on first use, so setting or reading the hook does not depend
  // on static initialisation order.
  static TextOverflowHook hook;
  return hook;
}

// The rows of a glyph that carry visible ink: faint anti-aliasing rows at its edges do not count.
// False when the glyph has none.
bool InkRows(const Glyph& g, int* first, int* last) {
  // A row counts when some pixel has coverage of at least kVisible out of 255. When there is no
  // ink, *last is left unset and the function answers false.
  constexpr BYTE kVisible = 64;
  *first = -1;
  for (int row = 0; row < g.height; ++row) {
    const auto begin = g.coverage.begin() + static_cast<std::ptrdiff_t>(row) * g.width;
    if (std::any_of(begin, begin + g.width, [](BYTE c) { return c >= kVisible; })) {
      if (*first < 0) *first = row;
      *last = row;
    }
  }
  return *first >= 0;
}

// Tells the hook about a line drawn at (x, y) that does not fit: wider than its box, with letters
// (their ink, not the line's spacing) above or below it, or reaching sideways out of the clip
// region the program selected (a list's cell wider than the list). A line wholly outside that
// region is not shown at all, so it is not cut either.
void ReportOverflow(const DeviceContext& dc, FontFace& face, const TextLine& line, int x, int y, const RECT& box,
                    UINT format) {
  const TextOverflowHook& hook = OverflowHook();
  if (!hook || (format & DT_NOCLIP) || line.text.empty()) return;
  const int baseline = y + face.Metrics().tmAscent;
  // Ink bounds start at the baseline, so a line without ink measures zero height there.
  int inkTop = baseline, inkBottom = baseline;
  for (wchar_t ch : line.text) {
    const Glyph& g = face.GlyphOf(ch);
    int first = 0, last = 0;
    if (!InkRows(g, &first, &last)) continue;
    // A glyph's row 0 lies at baseline - g.top; inkBottom is exclusive, hence the + 1.
    inkTop = std::min(inkTop, baseline - g.top + first);
    inkBottom = std::max(inkBottom, baseline - g.top + last + 1);
  }
  // Cut when wider than the box or when ink reaches above its top or below its bottom.
  bool cut = line.width > box.right - box.left || inkTop < box.top || inkBottom > box.bottom;
  if (dc.clipped && inkBottom > inkTop) {
    Region shown(RECT{x, inkTop, x + line.width, inkBottom});
    shown.Intersect(dc.clip);
    // rows covers the ink's rows and reaches a wide margin past the box on both sides, so after
    // clipping its bounds give the horizontal room the selected clip leaves on those rows.
    Region rows(RECT{box.left - 0x10000, inkTop, box.right + 0x10000, inkBottom});
    rows.Intersect(dc.clip);
    const RECT room = rows.Bounds();
    // Only a line with some visible part can count as cut. It is cut when it starts left of that
    // room or ends right of it.
    if (!shown.Empty() && (x < room.left || x + line.width > room.right)) cut = true;
  }
  if (cut) hook(TextOverflow{line.text, box, SIZE{line.width, face.Metrics().tmHeight}, format});
}

void CopyFaceName(WCHAR (&dest)[LF_FACESIZE], LPCWSTR face) {
  // Zero-fills first and copies at most LF_FACESIZE - 1 characters, so the name always ends in a
  // terminator and a longer one is cut short.
  std::fill(std::begin(dest), std::end(dest), L'\0');
  if (face == nullptr) return;
  for (int i = 0; i < LF_FACESIZE - 1 && face[i] != L'\0'; ++i) dest[i] = face[i];
}

}  // namespace

// An empty hook turns reporting off, since both callers test it before calling.
void SetTextOverflowHook(TextOverflowHook hook) { OverflowHook() = std::move(hook); }

void ReportTextOverflow(const TextOverflow& overflow) {
  if (const TextOverflowHook& hook = OverflowHook()) hook(overflow);
}

std::string FontFilePath(HFONT font) {
  const auto* f = LookupAs<FontObject>(font);
  // An empty string for a bad handle or for a font that resolved to no face.
  return f != nullptr && f->face != nullptr ? f->face->File() : std::string();
}

std::string FontFileForChar(HFONT font, wchar_t ch) {
  const auto* f = LookupAs<FontObject>(font);
  return f != nullptr && f->face != nullptr ? f->face->FileForChar(ch) : std::string();
}

}  // namespace gdi

using gdi::DeviceContext;
using gdi::LookupDC;

HFONT CreateFontIndirect(const LOGFONT* logfont) {
  if (logfont == nullptr) return nullptr;
  auto f = std::make_unique<gdi::FontObject>();
  f->logfont = *logfont;
  // The copied name may lack a terminator, so the last slot is forced to one.
  f->logfont.lfFaceName[LF_FACESIZE - 1] = L'\0';
  // The face is resolved once here, and a null result is kept; drawing then falls back to the
  // system font.
  f->face = gdi::ResolveFont(f->logfont);
  return static_cast<HFONT>(gdi::RegisterObject(std::move(f)));
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                 DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                 DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCWSTR face) {
  LOGFONT lf{};
  lf.lfHeight = height;
  lf.lfWidth = width;
  lf.lfEscapement = escapement;
  lf.lfOrientation = orientation;
  lf.lfWeight = weight;
  lf.lfItalic = static_cast<BYTE>(italic != 0);
  lf.lfUnderline = static_cast<BYTE>(underline != 0);
  lf.lfStrikeOut = static_cast<BYTE>(strikeOut != 0);
  lf.lfCharSet = static_cast<BYTE>(charSet);
  lf.lfOutPrecision = static_cast<BYTE>(outPrecision);
  lf.lfClipPrecision = static_cast<BYTE>(clipPrecision);
  lf.lfQuality = static_cast<BYTE>(quality);
  lf.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
  gdi::CopyFaceName(lf.lfFaceName, face);
  return CreateFontIndirect(&lf);
}

int DrawText(HDC hdc, LPCWSTR text, int count, RECT* rect, UINT format) {
  DeviceContext* dc = LookupDC(hdc);
  if (dc == nullptr || text == nullptr || rect == nullptr) return 0;
  gdi::FontFace* face = gdi::FaceOf(*dc);
  if (face == nullptr) return 0;
  // A negative count means the text ends at its terminator.
  const std::size_t length = count < 0 ? std::wcslen(text) : static_cast<std::size_t>(count);
  const std::wstring str(text, length);
  const RECT box = *rect;
  const std::vector<gdi::TextLine> lines =
      gdi::LayOut(str, format, *face, static_cast<int>(box.right - box.left));
  const int lineHeight = face->Metrics().tmHeight;
  const int textHeight = lineHeight * static_cast<int>(lines.size());

  // Measures only and draws nothing. Left and top stay; two 16-pixel lines, widest 50, at {10,5}
  // give right 60, bottom 37, and return 32.
  if (format & DT_CALCRECT) {
    int widest = 0;
    for (const gdi::TextLine& line : lines) widest = std::max(widest, line.width);
    rect->right = rect->left + widest;
    rect->bottom = rect->top + textHeight;
    return textHeight;
  }

  // Vertical placement: centring and bottom alignment apply to a single line only.
  int y = box.top;
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER) {
      // Box 0 to 30 with 16-pixel lines puts y at 7.
      y = box.top + (box.bottom - box.top - lineHeight) / 2;
    } else if (format & DT_BOTTOM) {
      y = box.bottom - lineHeight;
    }
  }
  gdi::Region visible = dc->Visible();
  // DT_NOCLIP lets text spill past the box but never past the context's visible area.
  if (!(format & DT_NOCLIP)) visible.Intersect(box);
  const int top = y;
  for (const gdi::TextLine& line : lines) {
    int x = box.left;
    if (format & DT_CENTER) {
      // A line wider than the box gets a negative offset, so it starts left of box.left.
      x = box.left + (box.right - box.left - line.width) / 2;
    } else if (format & DT_RIGHT) {
      x = box.right - line.width;
    }
    if (dc->bkMode == OPAQUE)
      gdi::FillVisible(*dc, visible, RECT{x, y, x + line.width, y + lineHeight}, dc->bkColor);
    gdi::PaintLine(*dc, visible, *face, x, y, line.text, nullptr, line.underlined);
    gdi::ReportOverflow(*dc, *face, line, x, y, box, format);
    y += lineHeight;
  }
  if ((format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM)))
    return top - box.top + textHeight;
  return textHeight;
}

BOOL ExtTextOut(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count,
                const int* dx) {
  DeviceContext* dc = LookupDC(hdc);
  if (dc == nullptr) return FALSE;
  gdi::Region visible = dc->Visible();
  // Clipping is applied before the opaque fill, so both use the narrowed region.
  if ((options & ETO_CLIPPED) && rect != nullptr) visible.Intersect(*rect);
  if ((options & ETO_OPAQUE) && rect != nullptr) gdi::FillVisible(*dc, visible, *rect, dc->bkColor);
  // With no text the call still paints the rectangle and succeeds.
  if (text == nullptr || count == 0) return TRUE;
  gdi::FontFace* face = gdi::FaceOf(*dc);
  if (face == nullptr) return FALSE;
  const std::wstring str(text, count);
  if (dc->bkMode == OPAQUE) {
    int width = 0;
    // The background width follows dx when given, so it matches the drawn spacing.
    for (std::size_t i = 0; i < str.size(); ++i) width += dx != nullptr ? dx[i] : face->Advance(str[i]);
    gdi::FillVisible(*dc, visible, RECT{x, y, x + width, y + face->Metrics().tmHeight},
                     dc->bkColor);
  }
  // (x, y) is the top-left of the text cell; there are no alignment flags here.
  gdi::PaintLine(*dc, visible, *face, x, y, str, dx, {});
  return TRUE;
}

BOOL GetTextExtentExPoint(HDC hdc, LPCWSTR text, int count, int maxExtent, int* fit, int* dx,
                          SIZE* size) {
  DeviceContext* dc = LookupDC(hdc);
  if (dc == nullptr || count < 0 || (text == nullptr && count > 0)) return FALSE;
  gdi::FontFace* face = gdi::FaceOf(*dc);
  if (face == nullptr) return FALSE;
  int width = 0;
  int fitting = 0;
  for (int i = 0; i < count; ++i) {
    width += face->Advance(text[i]);
    // dx receives cumulative extents and must hold count entries.
    if (dx != nullptr) dx[i] = width;
    // fitting grows only while every earlier character fits: advances 8, 8, 8 with maxExtent 20
    // give fit 2 and dx {8,16,24}.
    if (width <= maxExtent && fitting == i) fitting = i + 1;
  }
  if (fit != nullptr) *fit = fitting;
  if (size != nullptr) *size = SIZE{width, face->Metrics().tmHeight};
  return TRUE;
}

BOOL GetTextExtentPoint32(HDC hdc, LPCWSTR text, int count, SIZE* size) {
  if (size == nullptr) return FALSE;
  // maxExtent 0 with null fit and dx, so only the size matters.
  return GetTextExtentExPoint(hdc, text, count, 0, nullptr, nullptr, size);
}

BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* metrics) {
  DeviceContext* dc = LookupDC(hdc);
  if (dc == nullptr || metrics == nullptr) return FALSE;
  gdi::FontFace* face = gdi::FaceOf(*dc);
  if (face == nullptr) return FALSE;
  *metrics = face->Metrics();
  // Faces are shared between fonts of one size; the style flags are each font's own.
  if (dc->font != nullptr && dc->font->face != nullptr) {
    const LOGFONT& lf = dc->font->logfont;
    // A zero or negative weight is reported as FW_NORMAL.
    metrics->tmWeight = lf.lfWeight <= 0 ? FW_NORMAL : lf.lfWeight;
    metrics->tmItalic = lf.lfItalic != 0;
    metrics->tmUnderlined = lf.lfUnderline != 0;
    metrics->tmStruckOut = lf.lfStrikeOut != 0;
    metrics->tmCharSet = lf.lfCharSet;
  }
  return TRUE;
}

int AddFontResource(LPCWSTR path) {
  if (path == nullptr) return 0;
  // The path is turned into a host path before registration; the count comes from
  // RegisterFontFile.
  return gdi::RegisterFontFile(ToHostPath(path));
}
