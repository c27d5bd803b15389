// Review aid: the portrait calculator frame composed from the generated images the way the
// frame paints them (faces copied, labels keyed on their first pixel), one frame per category.
#pragma once

#include <vector>

#include "tools/skingen/generator.h"

namespace skingen {

// Six portrait frames (categories 0..5) at scale `s`, side by side in rows of three.
Canvas FramePreviews(const std::vector<OutputFile>& files, int s);
// The number pad and the alphabet keyboard.
Canvas KeyboardsPreview(const std::vector<OutputFile>& files, int s);
// One category's landscape frame.
Canvas LandscapePreview(const std::vector<OutputFile>& files, int mode, int s);
// One category's frame.
Canvas FramePreview(const std::vector<OutputFile>& files, int mode, int s);

}  // namespace skingen
