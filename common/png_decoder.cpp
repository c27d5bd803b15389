/*
 * Decodes PNG data from any byte source into packed 8-bit RGB rows with libpng. DecodePng creates
 * the libpng structures, DecodeInto runs every libpng call under one setjmp and fills a staged
 * DecodedImage, and only a success is moved into the caller's image. Bytes reach libpng through
 * ReadData, which calls the caller's read function and raises a libpng error on a short read.
 * DecodePngFile opens a wide path, checks the 8-byte signature itself and then decodes from the
 * same stream with the signature marked as consumed.
 */
#include "common/png_decoder.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>

#include "platform/files/replace.h"

namespace {

// The read function and its source, handed to libpng as the I/O pointer so that ReadData can reach
// them.
struct ReadContext {
  PngReadFunction read;
  void* source;
};

// libpng's read callback. A short read raises png_error, which longjmps back to the setjmp in
// DecodeInto and never returns here, so libpng never works on a partly filled buffer.
void ReadData(png_structp png, png_bytep data, png_size_t length) {
  auto* context = static_cast<ReadContext*>(png_get_io_ptr(png));
  if (context->read(context->source, data, length) < length) png_error(png, "Read Error");
}

std::size_t ReadFromFile(void* source, BYTE* buffer, std::size_t size) {
  return std::fread(buffer, 1, size, static_cast<FILE*>(source));
}

// Images larger than any screen of the program are refused before memory is taken for them.
constexpr png_uint_32 kMaxSide = 16384;

// Runs the libpng calls; every libpng error lands back here through longjmp. Only plain data
// lives across the jump: the row table and pixels are in `out`, owned outside.
bool DecodeInto(png_structp png, png_infop info, ReadContext* context, bool signatureConsumed, DecodedImage* out,
                std::vector<png_bytep>* rows) {
  // setjmp returns nonzero when any later libpng call fails. The function then reports false, and
  // DecodePng still destroys the structures.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, context, ReadData);
  // Tells libpng that the 8 signature bytes are already gone from the stream, so it starts at the
  // first chunk.
  if (signatureConsumed) png_set_sig_bytes(png, 8);
  png_read_info(png, info);

  png_uint_32 width = 0, height = 0;
  int bitDepth = 0, colorType = 0;
  png_get_IHDR(png, info, &width, &height, &bitDepth, &colorType, nullptr, nullptr, nullptr);
  // Checked before any buffer is sized from these values; a 20000 x 10 image is refused here.
  if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return false;

  if (bitDepth == 16) png_set_strip_16(png);
  if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_expand(png);
  if (bitDepth < 8) png_set_expand(png);
  bool hasTransparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  if (hasTransparency) png_set_expand(png);
  if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);

  png_color_16p background = nullptr;
  if (png_get_bKGD(png, info, &background)) {
    png_set_background(png, background, PNG_BACKGROUND_GAMMA_FILE, 1, 1.0);
  } else if ((colorType & PNG_COLOR_MASK_ALPHA) || hasTransparency) {
    // Without a background colour to composite on, the alpha is dropped so that every row holds
    // three bytes a pixel: each pixel keeps its own colour.
    png_set_strip_alpha(png);
  }
  double fileGamma = 0;
  if (png_get_gAMA(png, info, &fileGamma)) png_set_gamma(png, 2.2, fileGamma);

  // Applies the transforms set above, so the second IHDR read and the row size describe the output
  // rather than the file.
  png_read_update_info(png, info);
  png_get_IHDR(png, info, &width, &height, &bitDepth, &colorType, nullptr, nullptr, nullptr);
  png_size_t rowBytes = png_get_rowbytes(png, info);
  // After the transforms every pixel must be exactly three bytes: a width of 100 needs 300 bytes a
  // row, and any other layout is refused rather than misread.
  if (rowBytes != static_cast<png_size_t>(width) * 3) return false;

  out->width = static_cast<int>(width);
  out->height = static_cast<int>(height);
  out->rgb.assign(rowBytes * height, 0);
  rows->resize(height);
  // Row y points at byte y x rowBytes of the pixel buffer, so libpng writes straight into the
  // staged image, top row first.
  for (png_uint_32 y = 0; y < height; ++y) (*rows)[y] = out->rgb.data() + y * rowBytes;
  png_read_image(png, rows->data());
  png_read_end(png, nullptr);
  return true;
}

}  // namespace

// Reads exactly 8 bytes from `bytes`.
bool IsPngSignature(const BYTE* bytes) { return png_sig_cmp(bytes, 0, 8) == 0; }

bool DecodePng(PngReadFunction read, void* source, bool signatureConsumed, DecodedImage* out) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  ReadContext context{read, source};
  DecodedImage image;
  std::vector<png_bytep> rows;
  bool ok = DecodeInto(png, info, &context, signatureConsumed, &image, &rows);
  // Both structures are freed whether decoding succeeded or not; the staged image reaches `out`
  // only on success.
  png_destroy_read_struct(&png, &info, nullptr);
  if (ok) *out = std::move(image);
  return ok;
}

PngFileResult DecodePngFile(const wchar_t* path, DecodedImage* out) {
  FILE* file = path ? _wfopen(path, L"rb") : nullptr;
  if (!file) return PngFileResult::kMissing;
  BYTE signature[8];
  PngFileResult result = PngFileResult::kNotPng;
  // Fewer than 8 readable bytes or a wrong signature give kNotPng. After a match the stream stands
  // past the signature, which is why DecodePng is told it was consumed.
  if (std::fread(signature, 1, sizeof signature, file) == sizeof signature && IsPngSignature(signature))
    result = DecodePng(ReadFromFile, file, true, out) ? PngFileResult::kDecoded : PngFileResult::kNotDecodable;
  std::fclose(file);
  return result;
}
