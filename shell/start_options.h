// The program's command line. `--mode N` (or `--mode=N`) starts the calculator in mode N, 0 to 14
// (the MODE_ numbers), as if the settings named it as the last mode; it is the way in to the modes
// that neither the tools panel nor the soft keys offer. `--exit-after-first-frame` serves the
// start-up benchmark (bench/startup): the program quits once its first frame is on the display.
// A bad value, a missing value or an unknown argument is refused with a message and the program
// starts as usual.
#pragma once

#include <string>
#include <vector>

struct StartOptions {
  int mode = -1;  // -1: the stored last mode
  bool exitAfterFirstFrame = false;
};

// Reads the arguments after the program's name. Each refused argument adds one line to
// `complaints`, saying what was refused and that the start goes on as usual.
StartOptions ReadStartOptions(const std::vector<std::string>& arguments, std::vector<std::string>* complaints);
