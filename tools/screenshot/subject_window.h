// The window the screenshot tool shows. Until the calculator's main window can be started here,
// it is a small test window: a title and a line of typed text drawn through the font path
// ("Tahoma", which maps to an installed face), over a white client area with a coloured band.
#pragma once

#include "platform/user/user.h"

namespace screenshot {

// Creates and shows the subject below the status strip; null on failure.
HWND CreateSubjectWindow();

}  // namespace screenshot
