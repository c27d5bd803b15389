/*
 * Sets up and frees PixelBuffer storage. Allocate always releases first, so a refused size leaves
 * an empty buffer, and every new byte starts zeroed (black).
 */
#include "platform/gdi/pixels.h"

namespace gdi {

bool PixelBuffer::Allocate(int width, int height, bool bottomUp) {
  Release();
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return false;
  width_ = width;
  height_ = height;
  stride_ = RowBytes24(width);
  bottomUp_ = bottomUp;
  bytes_.assign(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height), 0);
  return true;
}

void PixelBuffer::Release() {
  width_ = height_ = stride_ = 0;
  bottomUp_ = false;
  bytes_.clear();
  bytes_.shrink_to_fit();
}

}  // namespace gdi
