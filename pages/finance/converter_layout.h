// The converter page's geometry, free of any window: where the six hot spots sit for a screen
// shape, which hot spot a keypad focus column names in each mode, where a hot spot's face lies in
// the "SmallButtons" image, and where each popup list opens.
#pragma once

#include "platform/core/geometry.h"
#include "platform/core/types.h"

// The screen shapes the list rectangles are given for.
enum ConverterShape { CONVERTER_SHAPE_PORTRAIT = 0, CONVERTER_SHAPE_LANDSCAPE = 1, CONVERTER_SHAPE_SQUARE = 2 };
// From the screen globals: landscape wins, then square, else portrait.
ConverterShape CurrentConverterShape();

// The six hot spots (HOTSPOT_* order) for a client width (pixels, not scaled) and screen scale.
// One layout serves portrait and square screens, the other the landscape screen.
void GetConverterHotSpotRects(int clientWidth, int scale, BOOL landscape, CRect out[6]);

// The hot spot that the frame's keypad focus word names in a CONVERTER_MODE_* (block 0 only, the
// column in bits 24-31), or -1.
int ConverterHotSpotForFocus(int mode, DWORD focus);

// Face states of a hot spot.
constexpr int CONVERTER_FACE_NORMAL = 0;
constexpr int CONVERTER_FACE_PRESSED = 1;
constexpr int CONVERTER_FACE_FOCUSED = 2;
// Source rectangle of a face of size w x h in state k from image row r; d is the scale on the
// landscape screen and 0 otherwise (its strip has a gap row per face).
CRect ConverterFaceSource(int state, int row, int w, int h, int d);
// The image row of a hot spot's face in a mode, or -1 when it is not drawn. The sub-group button
// shows only in the sub-group mode when the constants mode is that too.
int ConverterFaceRow(int mode, int hotSpot, int constantsMode);

// The rectangle (in the frame) of a popup list. corner is the hot spot's anchor point on the
// screen, w its width; currency picks the wider unit lists of the currency mode.
CRect ConverterListRect(UINT listId, BOOL currency, ConverterShape shape, CPoint corner, int w, int scale);
// The anchor corner of a list, in the hot spot's client coordinates.
CPoint ConverterListCorner(UINT listId, const CRect& hotSpot);
