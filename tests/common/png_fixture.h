// Builds small PNG files in memory for decoder tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PngSpec {
  int width = 1;
  int height = 1;
  int bitDepth = 8;
  int colorType = 2;                 // PNG_COLOR_TYPE_*
  std::vector<std::uint8_t> pixels;  // packed rows as libpng expects for the type and depth
  std::vector<std::uint8_t> palette; // r,g,b triples for palette images
  std::vector<std::uint8_t> trns;    // palette alpha entries
  bool withBackground = false;
  std::uint8_t backgroundIndex = 0;     // palette images
  std::uint16_t backgroundRgb[3] = {};  // truecolour images
};

std::vector<std::uint8_t> EncodePng(const PngSpec& spec);
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
