/*
 * Draws small pictograms as filled shapes: each helper builds an Inside predicate from shape
 * combinators such as Triangle, Segment, Ring, Union and Minus, then passes it to
 * Canvas::FillShape with a scan rectangle. The local Fill works that rectangle out from the Box,
 * so the helpers only describe geometry. DrawNamedPictogram maps a name to one of these helpers,
 * or to a shape drawn inline and sized by the scale s, and reports whether the name was known.
 */
#include "tools/skingen/pictograms.h"

#include <cmath>
#include <functional>
#include <map>

namespace skingen {

namespace {
// Rounds the box outward and widens it by one more pixel on every side, so pixels the shape only
// partly covers are still scanned; a box at x 3.4 with w 5.2 scans from column 2 to column 10.
void Fill(Canvas& c, Box b, const Inside& inside, Rgb colour) {
    c.FillShape(static_cast<int>(std::floor(b.x)) - 1, static_cast<int>(std::floor(b.y)) - 1,
                static_cast<int>(std::ceil(b.x + b.w)) + 1, static_cast<int>(std::ceil(b.y + b.h)) + 1, inside, colour);
}
}  // namespace

void DrawTriangleRight(Canvas& c, Box b, Rgb colour) {
    Fill(c, b, Triangle(b.x, b.y, b.x + b.w, b.cy(), b.x, b.y + b.h), colour);
}
void DrawTriangleLeft(Canvas& c, Box b, Rgb colour) {
    Fill(c, b, Triangle(b.x + b.w, b.y, b.x, b.cy(), b.x + b.w, b.y + b.h), colour);
}
void DrawTriangleDown(Canvas& c, Box b, Rgb colour) {
    Fill(c, b, Triangle(b.x, b.y, b.x + b.w, b.y, b.cx(), b.y + b.h), colour);
}
void DrawTriangleUp(Canvas& c, Box b, Rgb colour) {
    Fill(c, b, Triangle(b.x, b.y + b.h, b.cx(), b.y, b.x + b.w, b.y + b.h), colour);
}

void DrawToolsGrid(Canvas& c, Box b, Rgb colour) {
    // Nine tiles: the tools panel's own 3 x 3 grid of modes.
    double gap = b.w / 8, tile = (b.w - 2 * gap) / 3;
    // Spacing comes from b.w alone and the rows reuse it, so the grid is square whatever b.h is;
    // with w 24, gap is 3 and tile is 6, and three tiles plus two gaps fill exactly 24.
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k) {
            double x = b.x + k * (tile + gap), y = b.y + r * (tile + gap);
            Fill(c, {x, y, tile, tile}, RoundedRect(x, y, x + tile, y + tile, tile / 4), colour);
        }
}

void DrawPower(Canvas& c, Box b, Rgb colour, double stroke) {
    // This radius puts the ring's outer edge on the smaller side of the box; the centre drops by a
    // quarter stroke to leave room for the bar above it.
    double r = std::min(b.w, b.h) / 2 - stroke / 2;
    double cx = b.cx(), cy = b.cy() + stroke / 4;
    Inside ring = Ring(cx, cy, r + stroke / 2, r - stroke / 2);
    // Open the ring at the top where the bar stands.
    Inside gap = [=](double x, double y) { return y < cy && std::fabs(x - cx) < (cy - y) * 0.6 + stroke * 0.2; };
    // The gap is a wedge above the centre that widens by 0.6 per unit of height, plus a fifth of a
    // stroke, so the ring opens around the bar with some clearance.
    Fill(c, b, Minus(ring, gap), colour);
    // The bar runs from half a stroke below the box top down to just above the centre; Segment's
    // last argument is the half-width.
    Fill(c, b, Segment(cx, b.y + stroke / 2, cx, cy - r * 0.15, stroke / 2), colour);
}

void DrawCross(Canvas& c, Box b, Rgb colour, double stroke) {
    Fill(c, b, Union(Segment(b.x, b.y, b.x + b.w, b.y + b.h, stroke / 2), Segment(b.x + b.w, b.y, b.x, b.y + b.h, stroke / 2)),
         colour);
}

void DrawPlus(Canvas& c, Box b, Rgb colour, double stroke) {
    // Both bars are half-open, from b.x up to but not including b.x + b.w, with the stroke centred
    // on the box's middle lines.
    Inside h = [=](double x, double y) { return x >= b.x && x < b.x + b.w && std::fabs(y - b.cy()) < stroke / 2; };
    Inside v = [=](double x, double y) { return y >= b.y && y < b.y + b.h && std::fabs(x - b.cx()) < stroke / 2; };
    Fill(c, b, Union(h, v), colour);
}

void DrawMinus(Canvas& c, Box b, Rgb colour, double stroke) {
    Fill(c, b, [=](double x, double y) { return x >= b.x && x < b.x + b.w && std::fabs(y - b.cy()) < stroke / 2; },
         colour);
}

void DrawCheck(Canvas& c, Box b, Rgb colour, double stroke) {
    // The elbow sits at 38% of the width and 92% of the height; both strokes end half a stroke
    // inside the box, so the line width stays within it at the ends.
    double mx = b.x + b.w * 0.38, my = b.y + b.h * 0.92;
    Fill(c, b, Union(Segment(b.x + stroke / 2, b.y + b.h * 0.55, mx, my - stroke / 2, stroke / 2),
                     Segment(mx, my - stroke / 2, b.x + b.w - stroke / 2, b.y + stroke / 2, stroke / 2)),
         colour);
}

void DrawRoundedFrame(Canvas& c, Box b, double radius, double stroke, Rgb colour) {
    // Outer minus inner rounded rectangle; the inner radius shrinks by the stroke so the band
    // keeps a near-even width, and it clamps at 0, so a stroke wider than the radius gives square
    // inner corners.
    Fill(c, b,
         Minus(RoundedRect(b.x, b.y, b.x + b.w, b.y + b.h, radius),
               RoundedRect(b.x + stroke, b.y + stroke, b.x + b.w - stroke, b.y + b.h - stroke, std::max(0.0, radius - stroke))),
         colour);
}

bool DrawNamedPictogram(Canvas& c, const std::string& name, Box b, Rgb ink, int s) {
    using Painter = std::function<void()>;
    const double st = 2.0 * s;  // stroke of line pictograms
    // Each pictogram is drawn in a square of the box's height, centred.
    double side = std::min(b.w, b.h);
    // inset(k) shrinks this square by k on every side. The entries from close to grid therefore
    // scale with the box, while the later entries use fixed sizes in units of s, centred on b.
    Box sq{b.cx() - side / 2, b.cy() - side / 2, side, side};
    auto inset = [&](double k) { return Box{sq.x + k, sq.y + k, sq.w - 2 * k, sq.h - 2 * k}; };
    // The table is rebuilt on every call, and its lambdas capture c, b, ink and the locals by
    // reference, so they are used only by the lookup below.
    std::map<std::string, Painter> table{
        {"close", [&] { DrawCross(c, inset(side * 0.25), ink, st); }},
        {"check", [&] { DrawCheck(c, inset(side * 0.2), ink, st); }},
        {"power", [&] { DrawPower(c, inset(side * 0.12), ink, st); }},
        {"down", [&] { DrawTriangleDown(c, Box{sq.x + side * 0.22, sq.y + side * 0.32, side * 0.56, side * 0.36}, ink); }},
        {"left", [&] { DrawTriangleLeft(c, Box{sq.x + side * 0.3, sq.y + side * 0.25, side * 0.36, side * 0.5}, ink); }},
        {"right", [&] { DrawTriangleRight(c, Box{sq.x + side * 0.34, sq.y + side * 0.25, side * 0.36, side * 0.5}, ink); }},
        {"grid", [&] { DrawToolsGrid(c, inset(side * 0.2), ink); }},
        {"space", [&] {  // the open box of a space bar
             // A box 16 by 5 units, pushed one unit below centre; three segments form the left
             // side, the floor and the right side, and the top stays open.
             double w = 16.0 * s, h = 5.0 * s, x = b.cx() - w / 2, y = b.cy() - h / 2 + 1.0 * s, k = 1.0 * s;
             Inside shape = Union(Union(Segment(x, y, x, y + h, k), Segment(x, y + h, x + w, y + h, k)),
                                  Segment(x + w, y + h, x + w, y, k));
             c.FillShape(static_cast<int>(x) - 2 * s, static_cast<int>(y) - 2 * s, static_cast<int>(x + w) + 2 * s,
                         static_cast<int>(y + h) + 2 * s, shape, ink);
         }},
        {"pencil", [&] {
             // Body along the diagonal, a pointed tip at the lower left.
             double x0 = b.cx() - 6.0 * s, y0 = b.cy() + 6.0 * s, x1 = b.cx() + 6.0 * s, y1 = b.cy() - 6.0 * s;
             double k = 2.0 * s;
             // The body starts 3.5s along the diagonal from the tip corner and meets the tip
             // triangle, whose other two points lie on either side of the diagonal.
             c.FillShape(static_cast<int>(x0) - 3 * s, static_cast<int>(y1) - 3 * s, static_cast<int>(x1) + 3 * s,
                         static_cast<int>(y0) + 3 * s,
                         Union(Segment(x0 + 3.5 * s, y0 - 3.5 * s, x1, y1, k),
                               Triangle(x0, y0, x0 + 1.2 * s, y0 - 4.6 * s, x0 + 4.6 * s, y0 - 1.2 * s)),
                         ink);
         }},
        {"table", [&] {
             // A framed grid of rows and two columns: the rate table.
             double w = 16.0 * s, h = 13.0 * s, x = b.cx() - w / 2, y = b.cy() - h / 2, k = 1.5 * s;
             // The frame comes first, then two row rules at a third and two thirds of the height
             // and one column rule at 42% of the width, each k wide.
             DrawRoundedFrame(c, Box{x, y, w, h}, 2.0 * s, k, ink);
             c.FillShape(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + w) + 1, static_cast<int>(y + h) + 1,
                         [=](double px, double py) {
                             bool row = py >= y && py < y + h && (std::fabs(py - (y + h / 3)) < k / 2 || std::fabs(py - (y + 2 * h / 3)) < k / 2);
                             bool col = px >= x && px < x + w && py >= y && py < y + h && std::fabs(px - (x + w * 0.42)) < k / 2;
                             return (row && px >= x && px < x + w) || col;
                         },
                         ink);
         }},
        {"moon", [&] {  // lunar calendar: a crescent
             double r = 7.0 * s;
             // Subtracting a smaller disc shifted up and to the right leaves a crescent that opens
             // toward that side.
             c.FillShape(static_cast<int>(b.cx() - r) - s, static_cast<int>(b.cy() - r) - s, static_cast<int>(b.cx() + r) + s,
                         static_cast<int>(b.cy() + r) + s,
                         Minus(Disc(b.cx(), b.cy(), r), Disc(b.cx() + 3.6 * s, b.cy() - 2.4 * s, r * 0.85)), ink);
         }},
        {"sun", [&] {  // solar calendar: a disc with eight rays
             Inside shape = Disc(b.cx(), b.cy(), 3.6 * s);
             for (int k = 0; k < 8; ++k) {
                 // A ray every 45 degrees runs from 5.6s to 8s from the centre, clear of the 3.6s
                 // core; the ±10s scan area holds them.
                 double a = k * M_PI / 4, dx = std::cos(a), dy = std::sin(a);
                 shape = Union(shape, Segment(b.cx() + dx * 5.6 * s, b.cy() + dy * 5.6 * s, b.cx() + dx * 8.0 * s,
                                              b.cy() + dy * 8.0 * s, 0.9 * s));
             }
             c.FillShape(static_cast<int>(b.cx()) - 10 * s, static_cast<int>(b.cy()) - 10 * s, static_cast<int>(b.cx()) + 10 * s,
                         static_cast<int>(b.cy()) + 10 * s, shape, ink);
         }},
        {"chevron", [&] {  // hide the pad: a chevron pointing down
             double w = 7.0 * s, h = 4.5 * s, k = 1.2 * s;
             c.FillShape(static_cast<int>(b.cx() - w) - 2 * s, static_cast<int>(b.cy() - h) - 2 * s,
                         static_cast<int>(b.cx() + w) + 2 * s, static_cast<int>(b.cy() + h) + 2 * s,
                         Union(Segment(b.cx() - w, b.cy() - h, b.cx(), b.cy() + h, k),
                               Segment(b.cx(), b.cy() + h, b.cx() + w, b.cy() - h, k)),
                         ink);
         }},
        // Arithmetic operators as strokes of the labels' weight: the font's own are thin at
        // the small sizes of the narrow pad cells.
        {"plus", [&] { DrawPlus(c, Box{b.cx() - 5.5 * s, b.cy() - 5.5 * s, 11.0 * s, 11.0 * s}, ink, 2.2 * s); }},
        {"minus", [&] { DrawMinus(c, Box{b.cx() - 5.5 * s, b.cy() - 5.5 * s, 11.0 * s, 11.0 * s}, ink, 2.2 * s); }},
        {"times", [&] { DrawCross(c, Box{b.cx() - 4.0 * s, b.cy() - 4.0 * s, 8.0 * s, 8.0 * s}, ink, 2.2 * s); }},
        {"divide", [&] {
             DrawMinus(c, Box{b.cx() - 5.5 * s, b.cy() - 5.5 * s, 11.0 * s, 11.0 * s}, ink, 2.2 * s);
             c.FillShape(static_cast<int>(b.x), static_cast<int>(b.y), static_cast<int>(b.x + b.w) + 1,
                         static_cast<int>(b.y + b.h) + 1,
                         Union(Disc(b.cx(), b.cy() - 4.0 * s, 1.45 * s), Disc(b.cx(), b.cy() + 4.0 * s, 1.45 * s)), ink);
         }},
        {"crosshair", [&] {
             Box in = inset(side * 0.14);
             // The ring's radius is 32% of the inset width and it is 1.6s thick; the hair lines
             // stop within 14% of the centre, so the middle stays open.
             Inside ring = Ring(in.cx(), in.cy(), in.w * 0.32 + s * 0.8, in.w * 0.32 - s * 0.8);
             Inside lines = Union(
                 [=](double x, double y) { return std::fabs(x - in.cx()) < s * 0.8 && y >= in.y && y < in.y + in.h && std::fabs(y - in.cy()) > in.h * 0.14; },
                 [=](double x, double y) { return std::fabs(y - in.cy()) < s * 0.8 && x >= in.x && x < in.x + in.w && std::fabs(x - in.cx()) > in.w * 0.14; });
             c.FillShape(static_cast<int>(in.x) - 1, static_cast<int>(in.y) - 1, static_cast<int>(in.x + in.w) + 2,
                         static_cast<int>(in.y + in.h) + 2, Union(ring, lines), ink);
         }},
    };
    auto it = table.find(name);
    // An unknown name returns false before anything is drawn.
    if (it == table.end()) return false;
    it->second();
    return true;
}

}  // namespace skingen
