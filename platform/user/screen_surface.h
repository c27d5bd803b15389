// The screen's pixels, for the backends that show or snapshot them.
#pragma once

#include "platform/gdi/surface.h"

// The surface every window draws on (240x320 until the screen is given another shape).
gdi::Surface& ScreenSurface();

// Repaints the status strip when the minute it shows has passed (a backend calls it while idle).
// Whether a strip is shown, whose clock wants the backend to look again within a minute.
bool RefreshStatusStrip();
