// Text drawn with FreeType from installed font files: measured, fitted into a box and blended
// onto a canvas. Characters missing from the first face come from the next face that has them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tools/skingen/canvas.h"

namespace skingen {

enum class Weight { Regular, Bold };

struct TextBox {
    int x = 0, y = 0, w = 0, h = 0;
};

class TextRenderer {
public:
    // Throws std::runtime_error when a font file cannot be opened.
    TextRenderer();
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Width in pixels of UTF-8 `text` at `pixel_size`.
    int Measure(const std::string& text, int pixel_size, Weight weight);
    // Largest size from `pixel_size` down to `min_size` whose text fits `max_width`.
    int FitSize(const std::string& text, int pixel_size, int min_size, int max_width, Weight weight);

    // Height of a capital above the baseline, in pixels.
    int CapHeight(int pixel_size, Weight weight);
    // Draws `text` centred in `box`: horizontally its ink, vertically the capital height down to
    // the baseline, so labels with and without descenders or capitals share one baseline.
    // Ink outside the box's columns is dropped.
    void DrawCentred(Canvas& canvas, const TextBox& box, const std::string& text, int pixel_size,
                     Weight weight, Rgb ink);
    // True when every character of `text` is in one of the faces.
    bool Covers(const std::string& text);

    // The font files used, for the record.
    static std::vector<std::string> FontFiles();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

std::u32string Utf8ToUtf32(const std::string& text);

}  // namespace skingen
