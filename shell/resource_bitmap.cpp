/*
 * Draws a 24-bit uncompressed BMP stored as a BITMAP resource at its own size. The headers are
 * first checked against the resource size. The pixel rows are then copied into a DIB section and
 * blitted through a temporary memory DC. The bitmap and the memory DC are deleted before
 * returning, whether or not the draw succeeded.
 */
#include "shell/resource_bitmap.h"

#include <cstdint>
#include <cstring>

#include "platform/gdi/gdi.h"
#include "platform/res/resources.h"

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr long kMaxSide = 4096;

// Little-endian read, the byte order of BMP headers: the bytes 0x10 0x00 0x00 0x00 give 16.
std::uint32_t ReadU32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t ReadU16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

}  // namespace

BOOL DrawBitmapResource(HDC dc, int id, int x, int y) {
  HRSRC found = FindResource(nullptr, MAKEINTRESOURCE(id), RT_BITMAP);
  if (found == nullptr) return FALSE;
  const auto* bytes = static_cast<const unsigned char*>(LockResource(LoadResource(nullptr, found)));
  std::size_t size = SizeofResource(nullptr, found);
  if (bytes == nullptr || size < kFileHeaderSize + kInfoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M') return FALSE;

  const unsigned char* info = bytes + kFileHeaderSize;
  std::size_t pixelOffset = ReadU32(bytes + 10);
  std::uint32_t headerSize = ReadU32(info);
  // Signed because a negative height marks rows stored top-down; the DIB below gets the same sign,
  // so the file's row order is kept.
  long width = static_cast<std::int32_t>(ReadU32(info + 4));
  long height = static_cast<std::int32_t>(ReadU32(info + 8));
  long rows = height < 0 ? -height : height;
  // Checks the planes (offset 12), the bit count (offset 14) and the compression (offset 16) of
  // the info header, and caps both sides.
  if (headerSize < kInfoHeaderSize || ReadU16(info + 12) != 1 || ReadU16(info + 14) != 24 ||
      ReadU32(info + 16) != BI_RGB || width <= 0 || width > kMaxSide || rows == 0 || rows > kMaxSide) {
    return FALSE;
  }
  // Each row is padded to a multiple of 4 bytes: a width of 5 gives 15 bytes, rounded up to 16.
  std::size_t rowBytes = (static_cast<std::size_t>(width) * 3 + 3) & ~static_cast<std::size_t>(3);
  std::size_t pixelBytes = rowBytes * static_cast<std::size_t>(rows);
  // Written as a subtraction so the comparison cannot wrap; the side caps keep pixelBytes itself
  // small (at most 12288 × 4096 bytes).
  if (pixelOffset > size || size - pixelOffset < pixelBytes) return FALSE;

  // The DIB keeps the file's row order and padding, so the rows copy over as they are.
  BITMAPINFO header{};
  // Only the 40-byte header is given to GDI even when the file's header is larger; pixels are
  // located by pixelOffset, not by the header size.
  header.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  header.bmiHeader.biWidth = width;
  header.bmiHeader.biHeight = height;
  header.bmiHeader.biPlanes = 1;
  header.bmiHeader.biBitCount = 24;
  header.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &header, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr || bits == nullptr) {
    if (bitmap != nullptr) DeleteObject(bitmap);
    return FALSE;
  }
  std::memcpy(bits, bytes + pixelOffset, pixelBytes);

  BOOL drawn = FALSE;
  if (HDC memory = CreateCompatibleDC(dc)) {
    HGDIOBJ previous = SelectObject(memory, bitmap);
    // Uses the absolute row count, so a top-down bitmap is drawn at the same size as a bottom-up
    // one.
    drawn = BitBlt(dc, x, y, static_cast<int>(width), static_cast<int>(rows), memory, 0, 0, SRCCOPY);
    SelectObject(memory, previous);
    DeleteDC(memory);
  }
  DeleteObject(bitmap);
  return drawn;
}
