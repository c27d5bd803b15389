// Renders every shipped file in memory, writes them, compares them with the committed ones and
// lays out the contact sheet.
#pragma once

#include <string>
#include <vector>

#include "tools/skingen/canvas.h"
#include "tools/skingen/image_files.h"
#include "tools/skingen/text.h"

namespace skingen {

struct OutputFile {
    std::string path;  // from the repository root
    Bytes bytes;
    bool has_image = false;
    Canvas image;      // the pixels, for pixel comparison and the contact sheet
    int scale = 1;
};

std::vector<OutputFile> RenderAll(TextRenderer& text);

// Writes every file under `root`; false on the first write failure (reported on stderr).
bool WriteAll(const std::vector<OutputFile>& files, const std::string& root);

// Compares with the files under `root`: images pixel by pixel (PNG encoders may differ in their
// compressed bytes, pixels may not), every other file byte by byte. Reports each difference on
// stderr and returns the number of differing or missing files.
int CheckAll(const std::vector<OutputFile>& files, const std::string& root);

// All scale-1 images on one sheet with their names.
Canvas ContactSheet(const std::vector<OutputFile>& files, TextRenderer& text);

}  // namespace skingen
