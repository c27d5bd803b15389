// The screen surface: the phone screen's pixels, and device contexts that draw on it.
//
// The window manager owns one Surface for the screen (resized when the screen rotates), hands
// out window and paint contexts with CreateSurfaceDC, and the backends read the rows to present
// or snapshot the screen. Pixel layout: Width() x Height() pixels, 3 bytes each in the order
// blue, green, red; Row(y) counts y from the top; rows are padded to a multiple of 4 bytes and
// stored top-down in one block, so Row(0) with RowBytes() describes the whole screen.
#pragma once

#include "platform/core/types.h"
#include "platform/gdi/pixels.h"
#include "platform/gdi/region.h"

namespace gdi {

class Surface {
 public:
  Surface() = default;
  // A surface of width x height black pixels (empty when a side is out of range).
  Surface(int width, int height) { Resize(width, height); }
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  // New size, all pixels black. Contexts made earlier keep drawing on the resized pixels, clipped
  // to the new size. FALSE when a side is below 1 or too large (the surface is then empty).
  bool Resize(int width, int height) { return pixels_.Allocate(width, height, false); }

  int Width() const { return pixels_.Width(); }
  int Height() const { return pixels_.Height(); }
  int RowBytes() const { return pixels_.Stride(); }
  const BYTE* Row(int y) const { return pixels_.Row(y); }
  BYTE* Row(int y) { return pixels_.Row(y); }
  // Colour at (x, y) as 0x00BBGGRR; CLR_INVALID outside the surface.
  COLORREF Pixel(int x, int y) const;
  // Fills the whole surface (used to clear it before the first paint).
  void Fill(COLORREF color);

  PixelBuffer& Pixels() { return pixels_; }
  const PixelBuffer& Pixels() const { return pixels_; }

 private:
  PixelBuffer pixels_;
};

// A device context that draws on `surface` with its coordinate (0, 0) at surface point `origin`
// (a window's client origin), never touching a pixel outside `clip`, a region in SURFACE
// coordinates (the window's visible part, or its update region for a paint context). The
// program may narrow the clip further with SelectClipRgn/IntersectClipRect; a null clip region
// there restores exactly `clip`. Free the context with DeleteDC. The surface must outlive it.
HDC CreateSurfaceDC(Surface* surface, POINT origin, const Region& clip);

// Replaces the limit set by CreateSurfaceDC (surface coordinates); the program's own clip stays.
// FALSE when hdc is not a surface context.
BOOL SetSurfaceDCClip(HDC hdc, POINT origin, const Region& clip);

}  // namespace gdi
