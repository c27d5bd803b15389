/*
 * Copies the phone screen's 24-bit rows (blue, green, red in memory) into an SDL surface, either
 * with each pixel blown up to a zoom x zoom square or with each 2 x 2 block averaged into one
 * pixel, and finds which rows changed since the last copy. Both copies build one target row as
 * 0x00RRGGBB words in a scratch vector, clip it to the target, and let SDL_ConvertPixels write it
 * in the surface's own format. ShownRect gives the target rectangle a part covers. ShownScreen
 * keeps one digest per row, and each TakeChanges call compares the digests, replaces them and
 * joins nearby changed rows into bands.
 */
#include "platform/backend/sdl/window_picture.h"

#include <algorithm>
#include <cstring>

namespace sdl {
namespace {

// Changed rows at most this far apart are sent as one band: fewer, larger updates.
constexpr int kBandJoinRows = 8;

// A 64-bit digest of one row's bytes (multiply-rotate over 8-byte words): rows that differ get
// the same digest with a chance of about 2^-64.
std::uint64_t RowDigest(const BYTE* row, size_t bytes) {
  constexpr std::uint64_t kPrime = 0x9E3779B97F4A7C15ull;
  // Seeding with the length keeps rows of different widths apart; each full 8-byte word is mixed
  // in, then its high bits are folded down so the next multiply spreads them.
  std::uint64_t digest = bytes;
  size_t i = 0;
  for (; i + 8 <= bytes; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, row + i, 8);
    digest = (digest ^ word) * kPrime;
    digest ^= digest >> 29;
  }
  // The 0 to 7 bytes left over go into a zeroed word; with none left the memcpy copies nothing and
  // a zero word is still mixed in.
  std::uint64_t tail = 0;
  std::memcpy(&tail, row + i, bytes - i);
  digest = (digest ^ tail) * kPrime;
  return digest ^ (digest >> 32);
}

}  // namespace

bool CopyZoomed(const gdi::Surface& screen, RECT part, SDL_Surface* target, POINT origin, int zoom) {
  if (!target || zoom < 1) return false;
  // Clipping to the screen first keeps Row(y) and the per-pixel reads inside the surface; a part
  // wholly off the screen ends up empty and returns TRUE below.
  part.left = std::max<LONG>(part.left, 0);
  part.top = std::max<LONG>(part.top, 0);
  part.right = std::min<LONG>(part.right, screen.Width());
  part.bottom = std::min<LONG>(part.bottom, screen.Height());
  // The target pixels the part covers, cut to the target.
  const int left = origin.x + part.left * zoom, right = origin.x + part.right * zoom;
  // Example: zoom 2, origin.x -5, part 0..4 gives left -5 and right 3, so x0 is 0, x1 is 3, and
  // the written slice starts 5 words into the zoomed row.
  const int x0 = std::max(left, 0), x1 = std::min(right, target->w);
  // Nothing to draw is not a failure: TRUE, with the surface untouched and never locked.
  if (part.left >= part.right || part.top >= part.bottom || x0 >= x1) return true;

  const int bytesPerPixel = target->format->BytesPerPixel;
  const Uint32 format = target->format->format;
  // One zoomed row as 0x00RRGGBB, then converted into the target's own format.
  std::vector<Uint32> zoomed(static_cast<size_t>(right - left));
  // A failed lock returns before anything is written; every path after a successful lock reaches
  // the unlock.
  if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return false;
  bool written = true;
  for (int y = part.top; y < part.bottom && written; ++y) {
    const BYTE* source = screen.Row(y) + part.left * 3;
    Uint32* out = zoomed.data();
    for (int x = part.left; x < part.right; ++x, source += 3) {
      // Byte 2 is red, so it goes highest.
      const Uint32 rgb = (Uint32{source[2]} << 16) | (Uint32{source[1]} << 8) | source[0];
      out = std::fill_n(out, zoom, rgb);
    }
    // The zoom target rows of this screen row, clipped; a row wholly above or below the target is
    // skipped after its expansion.
    const int y0 = std::max(origin.y + y * zoom, 0), y1 = std::min(origin.y + (y + 1) * zoom, target->h);
    if (y0 >= y1) continue;
    Uint8* first = static_cast<Uint8*>(target->pixels) + y0 * target->pitch + x0 * bytesPerPixel;
    // Only the clipped slice x0..x1 is converted; the source pitch hardly matters, since a single
    // row is converted.
    written = SDL_ConvertPixels(x1 - x0, 1, SDL_PIXELFORMAT_RGB888, zoomed.data() + (x0 - left),
                                static_cast<int>(zoomed.size() * 4), format, first, target->pitch) == 0;
    // The other rows of the square are byte copies of the row just converted, already in the
    // target's format.
    for (int row = y0 + 1; row < y1 && written; ++row)
      std::memcpy(first + (row - y0) * target->pitch, first, static_cast<size_t>((x1 - x0) * bytesPerPixel));
  }
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  return written;
}

bool CopyHalved(const gdi::Surface& screen, RECT part, SDL_Surface* target, POINT origin) {
  if (!target) return false;
  // Whole 2 x 2 blocks only, within the screen.
  part.left = std::max<LONG>(part.left, 0) & ~1;
  part.top = std::max<LONG>(part.top, 0) & ~1;
  part.right = std::min<LONG>(part.right, screen.Width() & ~1);
  part.bottom = std::min<LONG>(part.bottom, screen.Height() & ~1);
  // An odd right or bottom is then rounded up within that cap: part 3..7 becomes 2..8, three
  // target pixels.
  part.right += part.right & 1;
  part.bottom += part.bottom & 1;
  const int left = origin.x + part.left / 2, right = origin.x + part.right / 2;
  const int x0 = std::max(left, 0), x1 = std::min(right, target->w);
  if (part.left >= part.right || part.top >= part.bottom || x0 >= x1) return true;

  const int bytesPerPixel = target->format->BytesPerPixel;
  const Uint32 format = target->format->format;
  std::vector<Uint32> halved(static_cast<size_t>(right - left));
  if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return false;
  bool written = true;
  for (int y = part.top; y < part.bottom && written; y += 2) {
    const int row = origin.y + y / 2;
    if (row < 0 || row >= target->h) continue;
    const BYTE* upper = screen.Row(y) + part.left * 3;
    const BYTE* lower = screen.Row(y + 1) + part.left * 3;
    for (size_t i = 0; i < halved.size(); ++i, upper += 6, lower += 6) {
      Uint32 rgb = 0;
      // Channels in memory order blue, green, red; red lands highest.
      for (int c = 0; c < 3; ++c) {
        // The +2 rounds to nearest: 10, 11, 11, 11 sums to 43, and 45 / 4 gives 11.
        const unsigned sum = upper[c] + upper[c + 3] + lower[c] + lower[c + 3];
        rgb |= Uint32{(sum + 2) / 4} << (8 * c);
      }
      halved[i] = rgb;
    }
    Uint8* first = static_cast<Uint8*>(target->pixels) + row * target->pitch + x0 * bytesPerPixel;
    written = SDL_ConvertPixels(x1 - x0, 1, SDL_PIXELFORMAT_RGB888, halved.data() + (x0 - left),
                                static_cast<int>(halved.size() * 4), format, first, target->pitch) == 0;
  }
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  return written;
}

SDL_Rect ShownRect(RECT part, POINT origin, int zoom, bool halved) {
  // Mirrors CopyHalved's widening: left rounded down to even and right rounded up by the +1, so
  // part 3..7 gives x origin.x + 1 and width 3.
  if (halved) {
    const LONG left = part.left & ~1, top = part.top & ~1;
    return SDL_Rect{origin.x + left / 2, origin.y + top / 2, (part.right - left + 1) / 2, (part.bottom - top + 1) / 2};
  }
  return SDL_Rect{origin.x + part.left * zoom, origin.y + part.top * zoom, (part.right - part.left) * zoom,
                  (part.bottom - part.top) * zoom};
}

std::vector<RECT> ShownScreen::TakeChanges(const gdi::Surface& screen) {
  const int width = screen.Width(), height = screen.Height();
  const size_t rowBytes = static_cast<size_t>(width) * 3;
  // Old digests are only comparable when the size matches the last call; otherwise, including
  // after Forget zeroes the size, every row is reported.
  const bool known = width == width_ && height == height_;
  width_ = width;
  height_ = height;
  rowDigests_.resize(static_cast<size_t>(height));
  std::vector<RECT> parts;
  for (int y = 0; y < height; ++y) {
    const std::uint64_t digest = RowDigest(screen.Row(y), rowBytes);
    std::uint64_t& was = rowDigests_[static_cast<size_t>(y)];
    if (known && digest == was) continue;
    was = digest;
    // Rows fewer than kBandJoinRows past the band's end join it: with a band of 10..11, a change
    // at row 17 (17 - 11 = 6) extends it to 18, while a change at row 30 after that starts a new
    // band.
    if (!parts.empty() && y - parts.back().bottom < kBandJoinRows)
      parts.back().bottom = y + 1;
    else
      parts.push_back(RECT{0, y, width, y + 1});
  }
  return parts;
}

void ShownScreen::Forget() {
  width_ = 0;
  height_ = 0;
}

}  // namespace sdl
