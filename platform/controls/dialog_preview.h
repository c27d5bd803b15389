// A dialog template shown on its own, without the program's dialog class behind it: its window
// and controls as the template makes them, shown at the top-left of the screen below the status
// strip. For looking at a template (the screenshot tool) and for tests of its layout.
#pragma once

#include "platform/user/user.h"

// The shown preview window, or null when the template is missing or broken (the reason goes to
// stderr). The caller destroys it with DestroyWindow.
HWND ShowDialogPreview(int templateId);
