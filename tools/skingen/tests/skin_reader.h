// What the skin geometry test needs from the program: the image path a skin key names, and the
// pixels of a decoded PNG. The stand-ins here follow the skin-file rules (256-byte lines, split
// at the first "=", trimmed, keys without regard to case, first line wins, "_VGA" before the
// last "."). Once the program's own `GetSkinImagePath` and `CSTScreenBuffer::LoadPng` exist,
// build a `SkinAccess` from them and run the same checks through them.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "tools/skingen/canvas.h"

namespace skingen::test {

struct SkinAccess {
    // Full path of the file named by `key` in the skin file `skin` of the folder's "Interfaces",
    // empty when the key is missing; `vga` selects the "_VGA" names.
    std::function<std::string(const std::string& skin, const std::string& key, bool vga)> image_path;
    // Decoded image, top row first, or nullopt when the file does not decode.
    std::function<std::optional<Canvas>(const std::string& path)> load_png;
};

// Stand-ins reading the program folder `folder` (which holds "Interfaces/").
SkinAccess StandInSkinAccess(const std::string& folder);

}  // namespace skingen::test
