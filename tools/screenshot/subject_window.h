// The window the screenshot tool shows when neither a dialog nor the calculator is asked for: a
// small test window of the platform alone: a title and a line of typed text drawn through the font path
// ("Tahoma", which maps to an installed face), over a white client area with a coloured band.
#pragma once

#include "platform/user/user.h"

namespace screenshot {

// Creates and shows the subject below the status strip; null on failure.
HWND CreateSubjectWindow();

}  // namespace screenshot
