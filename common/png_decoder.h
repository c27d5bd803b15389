// PNG decoding to packed 8-bit red-green-blue rows, by the skin images' fixed recipe: 16-bit
// samples stripped, palettes, low bit depths and tRNS expanded, grey made RGB, a bKGD colour
// composited under any alpha, the file's gamma corrected for a 2.2 screen.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/types.h"

struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<BYTE> rgb;  // height rows of width x 3 bytes, top row first
};

// Pulls up to `size` bytes into `buffer`; returns how many arrived (fewer means the data ended).
using PngReadFunction = std::size_t (*)(void* source, BYTE* buffer, std::size_t size);

// TRUE when the 8 bytes are the PNG signature.
bool IsPngSignature(const BYTE* bytes);

// Decodes from the source; `signatureConsumed` says the caller already read and checked the
// 8-byte signature. false on any error (short data, damaged chunks, sizes past 16384 pixels).
bool DecodePng(PngReadFunction read, void* source, bool signatureConsumed, DecodedImage* out);

// What became of a PNG file: decoded into `out`, or why not.
enum class PngFileResult { kDecoded, kMissing, kNotPng, kNotDecodable };
// Decodes the file at `path` (the program's path form); `out` is untouched unless it decodes.
PngFileResult DecodePngFile(const wchar_t* path, DecodedImage* out);
