// The program's own skin lookup and PNG loader behind the geometry test's `SkinAccess`.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tools/skingen/tests/skin_reader.h"

namespace skingen::test {

// `GetSkinImagePath` with the program folder set to `folder`, and `CSTScreenBuffer::LoadPng`.
SkinAccess ProgramSkinAccess(const std::string& folder);

// PNG bytes held in memory (a "PNGBITMAP" resource) decoded by `CSTScreenBuffer::LoadPngStream`.
std::optional<Canvas> ProgramDecodePng(const std::vector<uint8_t>& bytes);

// The seven border colours after the program's `ReadBorderColors` read `path`; nullopt when it
// reports failure. The program's colours are restored afterwards.
std::optional<std::array<Rgb, 7>> ProgramBorderColours(const std::string& path);

}  // namespace skingen::test
