/*
 * Turns a PngSpec into the bytes of a PNG file with libpng, writing through callbacks into a
 * vector in memory; WriteBytes then puts such bytes into a file.
 */
#include "png_fixture.h"

#include <png.h>

#include <cstdio>

namespace {

// This is libpng's write callback: it appends each piece of output to the vector set as the io
// pointer.
void Append(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void NoFlush(png_structp) {}

}  // namespace

std::vector<std::uint8_t> EncodePng(const PngSpec& spec) {
  std::vector<std::uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng jumps back here on any error; the structs are freed and an empty vector is returned.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &out, Append, NoFlush);
  png_set_IHDR(png, info, spec.width, spec.height, spec.bitDepth, spec.colorType, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> palette;
  // Palette bytes are taken three at a time, and a trailing incomplete triple is dropped.
  for (size_t i = 0; i + 2 < spec.palette.size(); i += 3)
    palette.push_back(png_color{spec.palette[i], spec.palette[i + 1], spec.palette[i + 2]});
  if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  if (!spec.trns.empty())
    png_set_tRNS(png, info, const_cast<png_bytep>(spec.trns.data()), static_cast<int>(spec.trns.size()), nullptr);
  if (spec.withBackground) {
    png_color_16 background{};
    background.index = spec.backgroundIndex;
    background.red = spec.backgroundRgb[0];
    background.green = spec.backgroundRgb[1];
    background.blue = spec.backgroundRgb[2];
    png_set_bKGD(png, info, &background);
  }
  png_write_info(png, info);
  // Bytes per row come from libpng, based on the width, type and depth; pixels must hold height
  // rows of this size.
  size_t rowBytes = png_get_rowbytes(png, info);
  for (int y = 0; y < spec.height; ++y)
    png_write_row(png, const_cast<png_bytep>(spec.pixels.data() + y * rowBytes));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}
