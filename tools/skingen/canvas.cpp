/*
 * Holds an RGB raster stored row by row, alongside a parallel ink_ mask that records which pixels
 * drawing has touched. Set, Blend, FillRect, FillShape and Paste mark ink, while FillMatte does
 * not. KeyUntouched later replaces only the pixels that have no ink with the key colour. Shapes
 * are Inside predicates in pixel units, which Union and Minus combine. FillShape samples each
 * pixel 8 x 8 times to get the coverage it passes to Blend. Reduced and Enlarged return new
 * canvases and leave the source as it is.
 */
#include "tools/skingen/canvas.h"

#include <algorithm>
#include <cmath>

namespace skingen {

namespace {
// 8 x 8 samples a pixel: smooth enough edges for 14-pixel icons, still exact integers.
constexpr int kSamples = 8;

uint8_t Lerp(uint8_t a, uint8_t b, double t) {
    // (b - a) is computed as int, so negative steps work. For example, a = 200, b = 100, t = 0.25
    // gives lround(175) = 175.
    return static_cast<uint8_t>(std::lround(a + (b - a) * t));
}
}  // namespace

Rgb Mix(Rgb a, Rgb b, double t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t)};
}

Canvas::Canvas(int width, int height, Rgb fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill),
      ink_(static_cast<size_t>(width) * height, 0) {}

void Canvas::Set(int x, int y, Rgb c) {
    // Writes outside the canvas are dropped, so shapes and pastes may overhang the edges.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[Index(x, y)] = c;
    ink_[Index(x, y)] = 1;
}

void Canvas::Blend(int x, int y, Rgb colour, double coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0.0) return;
    Rgb& p = pixels_[Index(x, y)];
    // Full coverage copies the colour exactly instead of going through rounding.
    p = coverage >= 1.0 ? colour : Mix(p, colour, coverage);
    ink_[Index(x, y)] = 1;
}

void Canvas::FillRect(int x, int y, int w, int h, Rgb colour) {
    // The loops are clamped to the canvas, and the box is half-open: w and h count pixels.
    for (int yy = std::max(0, y); yy < std::min(height_, y + h); ++yy)
        for (int xx = std::max(0, x); xx < std::min(width_, x + w); ++xx) Set(xx, yy, colour);
}

void Canvas::FillMatte(int x, int y, int w, int h, Rgb colour) {
    // No ink is recorded, so these pixels still take the key colour in KeyUntouched.
    for (int yy = std::max(0, y); yy < std::min(height_, y + h); ++yy)
        for (int xx = std::max(0, x); xx < std::min(width_, x + w); ++xx) pixels_[Index(xx, yy)] = colour;
}

// The box is clipped to the canvas first; an empty or inverted box draws nothing.
void Canvas::FillShape(int x0, int y0, int x1, int y1, const Inside& inside, Rgb colour) {
    x0 = std::max(0, x0);
    y0 = std::max(0, y0);
    x1 = std::min(width_, x1);
    y1 = std::min(height_, y1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    if (inside(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples)) ++hits;
            // Coverage is hits / 64, so 16 hits blends at 0.25. A pixel with no hits keeps both
            // its colour and its missing ink.
            if (hits) Blend(x, y, colour, static_cast<double>(hits) / (kSamples * kSamples));
        }
    }
}

void Canvas::KeyUntouched(Rgb key) {
    for (size_t i = 0; i < pixels_.size(); ++i)
        if (!ink_[i]) pixels_[i] = key;
}

void Canvas::Paste(const Canvas& source, int x, int y) {
    // Pasting goes through Set, so pasted pixels count as ink and are clipped to this canvas.
    for (int sy = 0; sy < source.height_; ++sy)
        for (int sx = 0; sx < source.width_; ++sx) Set(x + sx, y + sy, source.At(sx, sy));
}

Canvas Canvas::Reduced(int factor) const {
    // Integer division drops any leftover columns and rows. For example, 141 wide reduced by 2
    // gives 70, and the last column is ignored.
    Canvas out(width_ / factor, height_ / factor, Rgb{});
    for (int y = 0; y < out.height_; ++y) {
        for (int x = 0; x < out.width_; ++x) {
            int r = 0, g = 0, b = 0;
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx) {
                    Rgb p = At(x * factor + dx, y * factor + dy);
                    r += p.r;
                    g += p.g;
                    b += p.b;
                }
            int n = factor * factor;
            // Each channel is averaged with rounding. With n = 4 and a sum of 5, (5 + 2) / 4 = 1.
            // Every output pixel is inked.
            out.Set(x, y, Rgb{static_cast<uint8_t>((r + n / 2) / n), static_cast<uint8_t>((g + n / 2) / n),
                              static_cast<uint8_t>((b + n / 2) / n)});
        }
    }
    return out;
}

Canvas Canvas::Enlarged(int factor) const {
    Canvas out(width_ * factor, height_ * factor, Rgb{});
    for (int y = 0; y < out.height_; ++y)
        for (int x = 0; x < out.width_; ++x) out.Set(x, y, At(x / factor, y / factor));
    return out;
}

Inside RoundedRect(double x0, double y0, double x1, double y1, double radius) {
    return [=](double x, double y) {
        // The test is half-open like pixel coverage, so the right and bottom edges lie outside.
        if (x < x0 || x >= x1 || y < y0 || y >= y1) return false;
        // The nearest point of the rectangle shrunk by radius is found. Inside means lying within
        // radius of it, which gives straight sides and round corners.
        double cx = std::clamp(x, x0 + radius, x1 - radius);
        double cy = std::clamp(y, y0 + radius, y1 - radius);
        double dx = x - cx, dy = y - cy;
        return dx * dx + dy * dy <= radius * radius;
    };
}

Inside Disc(double cx, double cy, double radius) {
    return [=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius; };
}

Inside Ring(double cx, double cy, double outer, double inner) {
    return [=](double x, double y) {
        double d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        // Both circles count as inside, so the ring includes its outer and inner boundaries.
        return d <= outer * outer && d >= inner * inner;
    };
}

Inside Segment(double ax, double ay, double bx, double by, double half_width) {
    return [=](double x, double y) {
        double vx = bx - ax, vy = by - ay;
        double len2 = vx * vx + vy * vy;
        // The point is projected onto the segment and clamped to its ends, which gives round caps.
        // A zero-length segment becomes a disc at (ax, ay).
        double t = len2 > 0 ? std::clamp(((x - ax) * vx + (y - ay) * vy) / len2, 0.0, 1.0) : 0.0;
        double dx = x - (ax + t * vx), dy = y - (ay + t * vy);
        return dx * dx + dy * dy <= half_width * half_width;
    };
}

Inside Triangle(double ax, double ay, double bx, double by, double cx, double cy) {
    return [=](double x, double y) {
        auto side = [](double px, double py, double qx, double qy, double rx, double ry) {
            return (qx - px) * (ry - py) - (qy - py) * (rx - px);
        };
        double d1 = side(ax, ay, bx, by, x, y), d2 = side(bx, by, cx, cy, x, y), d3 = side(cx, cy, ax, ay, x, y);
        bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
        // The point is inside unless the cross products have mixed signs. This works for either
        // winding order and counts the edges as inside.
        return !(neg && pos);
    };
}

Inside Union(Inside a, Inside b) {
    return [a = std::move(a), b = std::move(b)](double x, double y) { return a(x, y) || b(x, y); };
}

Inside Minus(Inside a, Inside b) {
    return [a = std::move(a), b = std::move(b)](double x, double y) { return a(x, y) && !b(x, y); };
}

}  // namespace skingen
