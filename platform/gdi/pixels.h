// 24-bit pixel storage shared by the screen surface, bitmaps and DIB sections.
//
// Pixels are 3 bytes in the order blue, green, red; every stored row is padded to a multiple of
// 4 bytes. Rows are stored top-down or bottom-up (DIB sections with a positive height are
// bottom-up, as the program addresses their memory directly); Row(y) hides the difference, y
// always counting from the top.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/types.h"

namespace gdi {

// Bytes of one stored 24-bit row of `width` pixels, rounded up to a multiple of 4.
constexpr int RowBytes24(int width) { return ((width * 3) + 3) & ~3; }

class PixelBuffer {
 public:
  // Largest width or height accepted: keeps every size computation far from overflow.
  static constexpr int kMaxSide = 16384;

  // Makes a width x height buffer of black pixels. FALSE (buffer emptied) when a side is below 1
  // or above kMaxSide.
  bool Allocate(int width, int height, bool bottomUp);
  void Release();

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Stride() const { return stride_; }  // bytes per stored row
  bool BottomUp() const { return bottomUp_; }
  bool Empty() const { return width_ == 0; }

  // First stored byte (the bottom row's first pixel when bottom-up).
  BYTE* Bits() { return bytes_.data(); }
  const BYTE* Bits() const { return bytes_.data(); }
  std::size_t SizeBytes() const { return bytes_.size(); }

  // Row y counted from the top; y must be in [0, Height()).
  BYTE* Row(int y) { return bytes_.data() + RowOffset(y); }
  const BYTE* Row(int y) const { return bytes_.data() + RowOffset(y); }

  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // Colour as 0x00BBGGRR; the caller checks Inside.
  COLORREF Get(int x, int y) const {
    const BYTE* p = Row(y) + x * 3;
    return RGB(p[2], p[1], p[0]);
  }
  void Put(int x, int y, COLORREF c) {
    BYTE* p = Row(y) + x * 3;
    p[0] = GetBValue(c);
    p[1] = GetGValue(c);
    p[2] = GetRValue(c);
  }

 private:
  std::size_t RowOffset(int y) const {
    const int stored = bottomUp_ ? height_ - 1 - y : y;
    return static_cast<std::size_t>(stored) * static_cast<std::size_t>(stride_);
  }

  int width_ = 0;
  int height_ = 0;
  int stride_ = 0;
  bool bottomUp_ = false;
  std::vector<BYTE> bytes_;
};

}  // namespace gdi
