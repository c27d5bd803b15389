/*
 * Saves a surface as an 8-bit RGB PNG through libpng. Rows are written into path + ".tmp", which
 * is renamed over the path only once everything has succeeded. WriteRows owns the libpng
 * structures and frees them on every return.
 */
#include "platform/backend/png_writer.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace platform {
namespace {

bool WriteRows(std::FILE* file, const gdi::Surface& surface) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  const int width = surface.Width(), height = surface.Height();
  std::vector<png_byte> row(static_cast<size_t>(width) * 3);
  // Errors raised inside libpng jump back here. Both structures are then freed and the write
  // reports false.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    const BYTE* src = surface.Row(y);
    // The surface keeps 3 bytes per pixel with blue first; each pixel's bytes are reversed into
    // PNG's red-green-blue order.
    for (int x = 0; x < width; ++x) {  // stored blue, green, red
      row[static_cast<size_t>(x) * 3 + 0] = src[x * 3 + 2];
      row[static_cast<size_t>(x) * 3 + 1] = src[x * 3 + 1];
      row[static_cast<size_t>(x) * 3 + 2] = src[x * 3 + 0];
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WriteSurfacePng(const gdi::Surface& surface, const std::string& path) {
  if (surface.Width() <= 0 || surface.Height() <= 0 || path.empty()) return false;
  const std::string temp = path + ".tmp";
  std::FILE* file = std::fopen(temp.c_str(), "wb");
  if (!file) return false;
  const bool written = WriteRows(file, surface);
  const bool closed = std::fclose(file) == 0;
  // A failed write, close or rename deletes the temporary file, so no partial PNG is left behind.
  if (!written || !closed || std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace platform
