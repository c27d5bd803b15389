#include "platform/backend/sdl/window_picture.h"

#include <algorithm>
#include <cstring>

namespace sdl {
namespace {

// Changed rows at most this far apart are sent as one band: fewer, larger updates.
constexpr int kBandJoinRows = 8;

}  // namespace

bool CopyZoomed(const gdi::Surface& screen, RECT part, SDL_Surface* target, POINT origin, int zoom) {
  if (!target || zoom < 1) return false;
  part.left = std::max<LONG>(part.left, 0);
  part.top = std::max<LONG>(part.top, 0);
  part.right = std::min<LONG>(part.right, screen.Width());
  part.bottom = std::min<LONG>(part.bottom, screen.Height());
  // The target pixels the part covers, cut to the target.
  const int left = origin.x + part.left * zoom, right = origin.x + part.right * zoom;
  const int x0 = std::max(left, 0), x1 = std::min(right, target->w);
  if (part.left >= part.right || part.top >= part.bottom || x0 >= x1) return true;

  const int bytesPerPixel = target->format->BytesPerPixel;
  const Uint32 format = target->format->format;
  // One zoomed row as 0x00RRGGBB, then converted into the target's own format.
  std::vector<Uint32> zoomed(static_cast<size_t>(right - left));
  if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return false;
  bool written = true;
  for (int y = part.top; y < part.bottom && written; ++y) {
    const BYTE* source = screen.Row(y) + part.left * 3;
    Uint32* out = zoomed.data();
    for (int x = part.left; x < part.right; ++x, source += 3) {
      const Uint32 rgb = (Uint32{source[2]} << 16) | (Uint32{source[1]} << 8) | source[0];
      out = std::fill_n(out, zoom, rgb);
    }
    const int y0 = std::max(origin.y + y * zoom, 0), y1 = std::min(origin.y + (y + 1) * zoom, target->h);
    if (y0 >= y1) continue;
    Uint8* first = static_cast<Uint8*>(target->pixels) + y0 * target->pitch + x0 * bytesPerPixel;
    written = SDL_ConvertPixels(x1 - x0, 1, SDL_PIXELFORMAT_RGB888, zoomed.data() + (x0 - left),
                                static_cast<int>(zoomed.size() * 4), format, first, target->pitch) == 0;
    for (int row = y0 + 1; row < y1 && written; ++row)
      std::memcpy(first + (row - y0) * target->pitch, first, static_cast<size_t>((x1 - x0) * bytesPerPixel));
  }
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  return written;
}

std::vector<RECT> ShownScreen::TakeChanges(const gdi::Surface& screen) {
  const int width = screen.Width(), height = screen.Height();
  const size_t rowBytes = static_cast<size_t>(width) * 3;
  if (width != width_ || height != height_) {
    width_ = width;
    height_ = height;
    rows_.resize(rowBytes * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) std::memcpy(&rows_[rowBytes * static_cast<size_t>(y)], screen.Row(y), rowBytes);
    if (width == 0 || height == 0) return {};
    return {RECT{0, 0, width, height}};
  }
  std::vector<RECT> parts;
  for (int y = 0; y < height; ++y) {
    const BYTE* now = screen.Row(y);
    BYTE* was = &rows_[rowBytes * static_cast<size_t>(y)];
    if (std::memcmp(now, was, rowBytes) == 0) continue;
    size_t first = 0, last = rowBytes;
    while (now[first] == was[first]) ++first;
    while (now[last - 1] == was[last - 1]) --last;
    std::memcpy(was + first, now + first, last - first);
    const LONG left = static_cast<LONG>(first / 3), right = static_cast<LONG>((last + 2) / 3);
    if (!parts.empty() && y - parts.back().bottom < kBandJoinRows) {
      RECT& band = parts.back();
      band.left = std::min(band.left, left);
      band.right = std::max(band.right, right);
      band.bottom = y + 1;
    } else {
      parts.push_back(RECT{left, y, right, y + 1});
    }
  }
  return parts;
}

void ShownScreen::Forget() {
  width_ = 0;
  height_ = 0;
}

}  // namespace sdl
