// Stretching a skin element to any length without distorting its ends: the first and last
// quarters of the source are copied once at both ends, the middle half is repeated between them.
#pragma once

#include "platform/core/types.h"

enum class SliceDirection { Horizontal, Vertical };

// Draws the source rectangle (srcX, srcY, srcWidth, srcHeight) of `source` at (x, y) stretched to
// `length` along `direction`; the other extent is copied unchanged. A length equal to the source's
// extent is one plain copy. Nothing is drawn for a length or source extent below 1.
void DrawThreeSlice(HDC target, int x, int y, int length, HDC source, int srcX, int srcY, int srcWidth,
                    int srcHeight, SliceDirection direction);
