/*
 * Converts canvases to and from PNG and 24-bit BMP bytes, and moves byte buffers to and from disk.
 * PNG work goes through libpng with callbacks that write into or read from an in-memory byte
 * vector. libpng errors return through setjmp, so each codec yields an empty or absent result
 * instead of throwing. BMP is written and read by hand with little-endian helpers, and
 * WriteFileBytes writes through a temporary file that is renamed into place.
 */
#include "tools/skingen/image_files.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace skingen {

namespace {

// This is the libpng write callback; its io pointer is the output Bytes registered in EncodePng.
void AppendToBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void FlushNothing(png_structp) {}

struct ReadCursor {
    const Bytes* data;
    size_t offset;
};

void ReadFromBytes(png_structp png, png_bytep out, png_size_t length) {
    auto* cur = static_cast<ReadCursor*>(png_get_io_ptr(png));
    // Reading past the end raises a libpng error, which longjmps back to the setjmp in DecodePng
    // and yields nullopt.
    if (cur->offset + length > cur->data->size()) png_error(png, "Read Error");
    std::memcpy(out, cur->data->data() + cur->offset, length);
    cur->offset += length;
}

void PutLe16(Bytes& b, uint32_t v) {
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}
void PutLe32(Bytes& b, uint32_t v) {
    PutLe16(b, v & 0xFFFF);
    PutLe16(b, v >> 16);
}
uint32_t GetLe32(const Bytes& b, size_t at) {
    // The top byte is widened before its shift of 24, since shifting a promoted int that far could
    // overflow it.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

}  // namespace

Bytes EncodePng(const Canvas& image) {
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // Everything that owns memory exists before setjmp: a libpng error jumps back past any
    // object made later without running its destructor.
    std::vector<uint8_t> rows(static_cast<size_t>(image.Width()) * image.Height() * 3);
    std::vector<png_bytep> row_ptrs(image.Height());
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, AppendToBytes, FlushNothing);
    // The image is written as 8-bit RGB without alpha or interlacing, matching the three bytes per
    // pixel packed below.
    png_set_IHDR(png, info, image.Width(), image.Height(), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Fixed settings keep the bytes stable from run to run.
    png_set_compression_level(png, 9);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
    for (int y = 0; y < image.Height(); ++y) {
        uint8_t* row = rows.data() + static_cast<size_t>(y) * image.Width() * 3;
        for (int x = 0; x < image.Width(); ++x) {
            Rgb p = image.At(x, y);
            row[x * 3] = p.r;
            row[x * 3 + 1] = p.g;
            row[x * 3 + 2] = p.b;
        }
        row_ptrs[y] = row;
    }
    png_write_info(png, info);
    png_write_image(png, row_ptrs.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::optional<DecodedPng> DecodePng(const Bytes& data) {
    // Anything shorter than the 8-byte signature, or not starting with it, is rejected.
    if (data.size() < 8 || png_sig_cmp(data.data(), 0, 8)) return std::nullopt;
    DecodedPng result;
    // Chunk list straight from the bytes: libpng would hide the ones it ignores.
    for (size_t at = 8; at + 8 <= data.size();) {
        // Each chunk is a 4-byte big-endian length, a 4-byte type, the data and a 4-byte CRC,
        // hence the step of 12 + length.
        uint32_t length = (data[at] << 24) | (data[at + 1] << 16) | (data[at + 2] << 8) | data[at + 3];
        result.chunks.emplace_back(reinterpret_cast<const char*>(&data[at + 4]), 4);
        if (length > data.size()) return std::nullopt;
        at += 12 + static_cast<size_t>(length);
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    ReadCursor cursor{&data, 0};
    // As when encoding: memory owners are made before setjmp and only resized after it.
    std::vector<uint8_t> block;
    std::vector<png_bytep> rows;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::nullopt;
    }
    png_set_read_fn(png, &cursor, ReadFromBytes);
    png_read_info(png, info);
    png_uint_32 width = 0, height = 0;
    int depth = 0, type = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &type, nullptr, nullptr, nullptr);
    // Bit depth and colour type are recorded as stored in the file, before the transforms below
    // change them to 8-bit RGB without alpha.
    result.bit_depth = depth;
    result.colour_type = type;
    if (depth == 16) png_set_strip_16(png);
    if (type == PNG_COLOR_TYPE_PALETTE || depth < 8) png_set_expand(png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (type & PNG_COLOR_MASK_ALPHA) png_set_strip_alpha(png);
    png_read_update_info(png, info);
    size_t rowbytes = png_get_rowbytes(png, info);
    // Anything that did not become three bytes per pixel is rejected, as is any side of 0 or above
    // 8192.
    if (width == 0 || height == 0 || width > 8192 || height > 8192 || rowbytes != width * 3) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::nullopt;
    }
    block.resize(rowbytes * height);
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = block.data() + y * rowbytes;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    result.image = Canvas(static_cast<int>(width), static_cast<int>(height), Rgb{});
    for (png_uint_32 y = 0; y < height; ++y)
        for (png_uint_32 x = 0; x < width; ++x) {
            const uint8_t* p = rows[y] + x * 3;
            result.image.Set(static_cast<int>(x), static_cast<int>(y), Rgb{p[0], p[1], p[2]});
        }
    return result;
}

Bytes EncodeBmp(const Canvas& image) {
    // Rows are padded to a multiple of four bytes: width 47 gives 141 bytes, stored as 144.
    const uint32_t row_bytes = (image.Width() * 3 + 3) & ~3u;
    const uint32_t pixel_bytes = row_bytes * image.Height();
    Bytes b;
    b.push_back('B');
    b.push_back('M');
    // A 14-byte file header (signature, file size, reserved, pixel offset 54) is followed by a
    // 40-byte info header.
    PutLe32(b, 54 + pixel_bytes);
    PutLe32(b, 0);
    PutLe32(b, 54);
    PutLe32(b, 40);
    PutLe32(b, image.Width());
    PutLe32(b, image.Height());  // positive: bottom-up rows
    PutLe16(b, 1);
    PutLe16(b, 24);
    PutLe32(b, 0);
    PutLe32(b, pixel_bytes);
    // These are the horizontal and vertical resolution in pixels per metre, about 96 per inch; the
    // colours-used and important-colours fields are both 0.
    PutLe32(b, 3780);
    PutLe32(b, 3780);
    PutLe32(b, 0);
    PutLe32(b, 0);
    // The bottom row is written first, each pixel as blue, green, red, followed by zero padding up
    // to row_bytes.
    for (int y = image.Height() - 1; y >= 0; --y) {
        size_t start = b.size();
        for (int x = 0; x < image.Width(); ++x) {
            Rgb p = image.At(x, y);
            b.push_back(p.b);
            b.push_back(p.g);
            b.push_back(p.r);
        }
        while (b.size() - start < row_bytes) b.push_back(0);
    }
    return b;
}

std::optional<Canvas> DecodeBmp(const Bytes& data) {
    if (data.size() < 54 || data[0] != 'B' || data[1] != 'M') return std::nullopt;
    // The pixel data offset is read at byte 10, the width at 18, the height at 22 and the low byte
    // of bits per pixel at 28.
    uint32_t offset = GetLe32(data, 10);
    int32_t width = static_cast<int32_t>(GetLe32(data, 18));
    int32_t height = static_cast<int32_t>(GetLe32(data, 22));
    // Only 24-bit images with a positive (bottom-up) height and sides of at most 8192 are
    // accepted.
    if (data[28] != 24 || width <= 0 || height <= 0 || width > 8192 || height > 8192) return std::nullopt;
    const uint32_t row_bytes = (width * 3 + 3) & ~3u;
    if (offset + static_cast<uint64_t>(row_bytes) * height > data.size()) return std::nullopt;
    Canvas image(width, height, Rgb{});
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = data.data() + offset + static_cast<size_t>(height - 1 - y) * row_bytes;
        for (int x = 0; x < width; ++x) image.Set(x, y, Rgb{row[x * 3 + 2], row[x * 3 + 1], row[x * 3]});
    }
    return image;
}

std::optional<Bytes> ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as absent, which CheckAll reports as missing.
    if (!in) return std::nullopt;
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool WriteFileBytes(const std::string& path, const Bytes& data) {
    std::filesystem::path target(path);
    std::error_code ec;
    // Errors here are ignored; a missing directory shows up when the temporary file cannot be
    // opened.
    std::filesystem::create_directories(target.parent_path(), ec);
    std::string temp = path + ".tmp";
    {
        // The stream is scoped so that it is flushed and closed before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        if (!out) return false;
    }
    // The target is replaced only after the temporary file has been fully written; a failed rename
    // returns false.
    std::filesystem::rename(temp, target, ec);
    return !ec;
}

}  // namespace skingen
