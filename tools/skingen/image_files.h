// Encoders and decoders for the files the skin ships: PNG as the program's decoder expects it
// (8-bit RGB, no alpha, no ancillary chunks), 24-bit BMP for the bitmap resources.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/skingen/canvas.h"

namespace skingen {

using Bytes = std::vector<uint8_t>;

// IHDR, IDAT and IEND only: no gAMA, sRGB, iCCP, cHRM, bKGD, tRNS, pHYs or text chunks.
Bytes EncodePng(const Canvas& image);

struct DecodedPng {
    Canvas image;
    int bit_depth = 0;
    int colour_type = 0;
    std::vector<std::string> chunks;  // every chunk type in file order
};
// nullopt when the data is not a readable PNG.
std::optional<DecodedPng> DecodePng(const Bytes& data);

// Bottom-up 24-bit BMP with 4-byte row padding.
Bytes EncodeBmp(const Canvas& image);
std::optional<Canvas> DecodeBmp(const Bytes& data);

std::optional<Bytes> ReadFileBytes(const std::string& path);
// Writes through a temporary file renamed over the target, so a file is never left half-written.
bool WriteFileBytes(const std::string& path, const Bytes& data);

}  // namespace skingen
