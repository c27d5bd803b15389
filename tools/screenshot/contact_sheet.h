// The contact sheet: the calculator started in each of its fifteen modes on one screen shape, the
// pictures side by side in one PNG with each mode's number and name under it, for a person to look
// over every screen of a shape at once.
#pragma once

#include <string>

namespace screenshot {

// Starts the program once per mode (as `--mode N` does) on a headless screen of width x height,
// with the status strip, and writes the sheet to `path`. False when a start or the file failed.
bool WriteContactSheet(int width, int height, const std::string& path);

}  // namespace screenshot
