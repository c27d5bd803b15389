// Small images built into the program as "BITMAP" resources (24-bit .bmp files), drawn unscaled.
#pragma once

#include "platform/core/types.h"

// Draws the "BITMAP" resource `id` with its own size, top-left corner at (x, y). FALSE (nothing
// drawn) when the resource is missing or is not an uncompressed 24-bit bitmap that its bytes
// fully hold.
BOOL DrawBitmapResource(HDC dc, int id, int x, int y);
