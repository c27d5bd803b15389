// The text and sound files of the default skin: the skin file, the border colours, the click.
#pragma once

#include <string>

#include "tools/skingen/image_files.h"

namespace skingen {

// "Interfaces/default.inf": one key=value line per image key and the colour file, LF line ends.
std::string DefaultSkinFile();
// "Interfaces/Colors.txt" (and its "_VGA" twin, the same text).
std::string BorderColourFile();
// "Sounds/Sound 01.wav": a 30 ms key click, 16-bit mono PCM.
Bytes KeyClickWav();

}  // namespace skingen
