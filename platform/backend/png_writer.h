// Writes the screen surface as a PNG file (8-bit RGB, no alpha).
#pragma once

#include <string>

#include "platform/gdi/surface.h"

namespace platform {

// The file appears whole or not at all: it is written to a temporary file that is renamed over
// `path`. FALSE when the surface is empty or the file cannot be written.
bool WriteSurfacePng(const gdi::Surface& surface, const std::string& path);

}  // namespace platform
