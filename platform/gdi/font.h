// Internal: font faces matched with fontconfig and rasterised with FreeType.
//
// One FontFace is a face file at one pixel size with its integer metrics and a cache of rendered
// glyphs. Advances are whole pixels (the face's unhinted advance, rounded), so the width of a
// text is the sum of the widths of its characters however it is split.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/types.h"
#include "platform/gdi/gdi.h"

namespace gdi {

// A rendered glyph: coverage 0..255 per pixel, rows top-down, placed relative to the pen point
// on the baseline (left: pixels right of it; top: pixels above it).
struct Glyph {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int advance = 0;
  std::vector<BYTE> coverage;
};

class FontFace {
 public:
  virtual ~FontFace() = default;
  virtual const TEXTMETRIC& Metrics() const = 0;
  virtual int Advance(wchar_t ch) = 0;
  virtual const Glyph& GlyphOf(wchar_t ch) = 0;
  virtual std::string File() const = 0;
  virtual std::string FileForChar(wchar_t ch) = 0;
};

// The face for a request; null only when no font at all can be loaded.
std::shared_ptr<FontFace> ResolveFont(const LOGFONT& logfont);

// Registers a font file with the matcher; returns the faces added.
int RegisterFontFile(const std::string& path);

}  // namespace gdi
