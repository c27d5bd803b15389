// The headless phone screen for one fuzz input: a fresh screen (240x320 unless told) (no windows, timers or
// records from an earlier input, the clock at its start) with the program's embedded resources
// and control classes registered. A loop that waits with nothing left to do (the input ran out
// while a dialog was up) simply ends, as the headless backend makes it; a program that never goes
// idle aborts the run, since on the phone that is a hang.
#pragma once

namespace fuzz {

void StartHeadlessScreen(int width = 240, int height = 320);

}  // namespace fuzz
