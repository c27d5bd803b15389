// Small vector pictograms drawn with anti-aliased shapes, for faces and icons that carry no text.
#pragma once

#include <string>

#include "tools/skingen/canvas.h"

namespace skingen {

struct Box {
    double x, y, w, h;
    double cx() const { return x + w / 2; }
    double cy() const { return y + h / 2; }
};

void DrawTriangleRight(Canvas& c, Box b, Rgb colour);
void DrawTriangleDown(Canvas& c, Box b, Rgb colour);
void DrawTriangleUp(Canvas& c, Box b, Rgb colour);
void DrawTriangleLeft(Canvas& c, Box b, Rgb colour);
void DrawToolsGrid(Canvas& c, Box b, Rgb colour);
void DrawPower(Canvas& c, Box b, Rgb colour, double stroke);
void DrawCross(Canvas& c, Box b, Rgb colour, double stroke);
void DrawPlus(Canvas& c, Box b, Rgb colour, double stroke);
void DrawMinus(Canvas& c, Box b, Rgb colour, double stroke);
void DrawCheck(Canvas& c, Box b, Rgb colour, double stroke);
void DrawRoundedFrame(Canvas& c, Box b, double radius, double stroke, Rgb colour);

// Pictograms named in label tables as "@name"; false when the name is unknown.
bool DrawNamedPictogram(Canvas& c, const std::string& name, Box b, Rgb ink, int s);

}  // namespace skingen
