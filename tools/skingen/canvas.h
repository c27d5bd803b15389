// An RGB raster with anti-aliased shape filling, the drawing surface of every skin image.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace skingen {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

constexpr Rgb kMagenta{255, 0, 255};

// A point inside the shape, in pixel units (pixel (x, y) covers [x, x+1) x [y, y+1)).
using Inside = std::function<bool(double x, double y)>;

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height, Rgb fill);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rgb At(int x, int y) const { return pixels_[Index(x, y)]; }
    void Set(int x, int y, Rgb c);

    // Mixes `colour` into the pixel with the given coverage (0..1) and records ink there.
    void Blend(int x, int y, Rgb colour, double coverage);

    void FillRect(int x, int y, int w, int h, Rgb colour);
    // Paints without recording ink: the colour a strip's glyphs are drawn on before keying.
    void FillMatte(int x, int y, int w, int h, Rgb colour);
    // Fills the shape inside the pixel box [x0, x1) x [y0, y1) with supersampled coverage.
    void FillShape(int x0, int y0, int x1, int y1, const Inside& inside, Rgb colour);

    // Pixels that no drawing touched become `key`: the transparent background of a label strip.
    // Drawing happens on the colour the strip will be shown on, so edges blend with that colour.
    void KeyUntouched(Rgb key);
    void ClearInk() { std::fill(ink_.begin(), ink_.end(), 0); }

    void Paste(const Canvas& source, int x, int y);
    // Box-filter reduction by an integer factor (previews and contact-sheet thumbnails).
    Canvas Reduced(int factor) const;
    // Nearest-neighbour enlargement, to inspect single pixels.
    Canvas Enlarged(int factor) const;

    const std::vector<Rgb>& Pixels() const { return pixels_; }

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }
    int width_ = 0, height_ = 0;
    std::vector<Rgb> pixels_;
    std::vector<uint8_t> ink_;
};

Rgb Mix(Rgb a, Rgb b, double t);  // t = 0 gives a, 1 gives b

// Shape predicates in pixel units.
Inside RoundedRect(double x0, double y0, double x1, double y1, double radius);
Inside Disc(double cx, double cy, double radius);
Inside Ring(double cx, double cy, double outer, double inner);
Inside Segment(double ax, double ay, double bx, double by, double half_width);
Inside Triangle(double ax, double ay, double bx, double by, double cx, double cy);
Inside Union(Inside a, Inside b);
Inside Minus(Inside a, Inside b);

}  // namespace skingen
