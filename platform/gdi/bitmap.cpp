// Bitmaps, pens and brushes.
#include <cstdlib>
#include <memory>

#include "platform/gdi/gdi.h"
#include "platform/gdi/objects.h"

// Ignores the context argument. A negative side fails. A zero width or height makes both sides 1,
// so a request for 0 x 5 gives a 1 x 1 bitmap. The pixels are allocated with the third argument
// false, the value CreateDIBSection passes for a negative height.
HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
  if (width < 0 || height < 0) return nullptr;
  if (width == 0 || height == 0) width = height = 1;
  auto b = std::make_unique<gdi::BitmapObject>();
  if (!b->pixels.Allocate(width, height, false)) return nullptr;
  return static_cast<HBITMAP>(gdi::RegisterObject(std::move(b)));
}

// Clears *bits first, so every failure leaves the caller with null. Only 24-bit BI_RGB headers
// with a positive width and a nonzero height are accepted.
HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT, void** bits, HANDLE, DWORD) {
  if (bits != nullptr) *bits = nullptr;
  if (info == nullptr) return nullptr;
  const BITMAPINFOHEADER& h = info->bmiHeader;
  if (h.biBitCount != 24 || h.biCompression != BI_RGB || h.biWidth <= 0 || h.biHeight == 0)
    return nullptr;
  if (h.biHeight < -gdi::PixelBuffer::kMaxSide) return nullptr;  // keeps std::abs defined
  auto b = std::make_unique<gdi::BitmapObject>();
  // A positive biHeight (bottom-up rows by the BITMAPINFOHEADER convention) passes true as the
  // third argument; a negative one passes false.
  if (!b->pixels.Allocate(h.biWidth, std::abs(h.biHeight), h.biHeight > 0)) return nullptr;
  b->dibSection = true;
  // Hands out a pointer straight into the bitmap's own pixel buffer, so the caller writes the
  // pixels in place.
  if (bits != nullptr) *bits = b->pixels.Bits();
  return static_cast<HBITMAP>(gdi::RegisterObject(std::move(b)));
}

HPEN CreatePen(int style, int width, COLORREF color) {
  // Any style other than solid, dash and null fails. A width below 1 becomes 1, and the colour
  // keeps only its low 24 bits.
  if (style != PS_SOLID && style != PS_DASH && style != PS_NULL) return nullptr;
  auto p = std::make_unique<gdi::PenObject>();
  p->style = style;
  p->width = width < 1 ? 1 : width;
  p->color = color & 0xFFFFFF;
  return static_cast<HPEN>(gdi::RegisterObject(std::move(p)));
}

HBRUSH CreateSolidBrush(COLORREF color) {
  auto b = std::make_unique<gdi::BrushObject>();
  b->color = color & 0xFFFFFF;
  return static_cast<HBRUSH>(gdi::RegisterObject(std::move(b)));
}
