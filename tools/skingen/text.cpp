/*
 * Turns UTF-8 labels into FreeType glyphs from fixed DejaVu files, then measures them, fits them
 * to a width or blends them onto a Canvas. Each font list is searched in order, so a character
 * missing from one face comes from a later face. FaceFor resizes a shared face on every lookup.
 * Each glyph load must therefore directly follow the sizing for its own size.
 */
#include "tools/skingen/text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>

namespace skingen {

namespace {
// DejaVu Sans covers every symbol the labels use (÷ × − √ ∛ π Σ ⌫ ✓ ⟳ ☰ ...) and is hinted for
// small sizes; bold carries the main labels, regular the small shifted ones.
const char* const kRegularFiles[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
// The regular file comes after the bold one, so bold labels fall back to it for characters the
// bold face lacks.
const char* const kBoldFiles[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                  "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
}  // namespace

std::u32string Utf8ToUtf32(const std::string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the continuation count. For example, "é" is C3 A9, so
        // extra is 1, cp starts at 0x03 and becomes (0x03 << 6) | 0x29 = 0xE9.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : 3;
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        // A sequence cut off by the end of the string keeps only the bits read so far, and i then
        // jumps past the end.
        for (int k = 1; k <= extra && i + k < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(cp);
        i += 1 + extra;
    }
    return out;
}

struct TextRenderer::Impl {
    FT_Library library = nullptr;
    std::vector<FT_Face> regular, bold;

    std::vector<FT_Face>& Faces(Weight w) { return w == Weight::Bold ? bold : regular; }

    // Face holding `cp`, sized, or nullptr.
    FT_Face FaceFor(char32_t cp, int size, Weight w) {
        for (FT_Face f : Faces(w)) {
            // FT_Get_Char_Index returns 0 when the face lacks cp, so the first face in list order
            // that has it wins.
            if (FT_Get_Char_Index(f, cp)) {
                FT_Set_Pixel_Sizes(f, 0, size);
                return f;
            }
        }
        return nullptr;
    }
};

TextRenderer::TextRenderer() : impl_(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&impl_->library)) throw std::runtime_error("cannot start FreeType");
    auto open = [&](const char* path, std::vector<FT_Face>& into) {
        FT_Face face = nullptr;
        if (FT_New_Face(impl_->library, path, 0, &face)) throw std::runtime_error(std::string("cannot open font ") + path);
        into.push_back(face);
    };
    for (const char* p : kRegularFiles) open(p, impl_->regular);
    for (const char* p : kBoldFiles) open(p, impl_->bold);
}

TextRenderer::~TextRenderer() {
    for (FT_Face f : impl_->regular) FT_Done_Face(f);
    for (FT_Face f : impl_->bold) FT_Done_Face(f);
    FT_Done_FreeType(impl_->library);
}

std::vector<std::string> TextRenderer::FontFiles() {
    std::vector<std::string> out(std::begin(kRegularFiles), std::end(kRegularFiles));
    out.insert(out.end(), std::begin(kBoldFiles), std::end(kBoldFiles));
    return out;
}

bool TextRenderer::Covers(const std::string& text) {
    for (char32_t cp : Utf8ToUtf32(text))
        if (!impl_->FaceFor(cp, 12, Weight::Regular) && !impl_->FaceFor(cp, 12, Weight::Bold)) return false;
    return true;
}

int TextRenderer::Measure(const std::string& text, int pixel_size, Weight weight) {
    int width = 0;
    for (char32_t cp : Utf8ToUtf32(text)) {
        FT_Face f = impl_->FaceFor(cp, pixel_size, weight);
        if (!f || FT_Load_Char(f, cp, FT_LOAD_DEFAULT)) continue;
        // advance.x is in 26.6 fixed point, so >> 6 drops the 1/64 fractions. Characters that no
        // face has, or that fail to load, add nothing.
        width += static_cast<int>(f->glyph->advance.x >> 6);
    }
    return width;
}

int TextRenderer::CapHeight(int pixel_size, Weight weight) {
    FT_Face f = impl_->FaceFor(U'H', pixel_size, weight);
    // Without a usable 'H', three quarters of the size stands in, e.g. 12 for 16 px.
    if (!f || FT_Load_Char(f, U'H', FT_LOAD_RENDER)) return pixel_size * 3 / 4;
    return f->glyph->bitmap_top;
}

int TextRenderer::FitSize(const std::string& text, int pixel_size, int min_size, int max_width, Weight weight) {
    // Steps down one pixel at a time. If even min_size is too wide, min_size is still returned.
    int size = pixel_size;
    while (size > min_size && Measure(text, size, weight) > max_width) --size;
    return size;
}

void TextRenderer::DrawCentred(Canvas& canvas, const TextBox& box, const std::string& text, int pixel_size,
                               Weight weight, Rgb ink) {
    std::u32string chars = Utf8ToUtf32(text);
    // First pass: the ink extents, so the visible shapes (not the advances) are centred.
    struct Placed {
        FT_Face face;
        char32_t cp;
        int pen;
    };
    std::vector<Placed> placed;
    // The extents start at ±2^30 so that the first inked glyph sets them. y grows downward from
    // the baseline at 0.
    int pen = 0, left = 1 << 30, right = -(1 << 30), top = 1 << 30, bottom = -(1 << 30);
    for (char32_t cp : chars) {
        FT_Face f = impl_->FaceFor(cp, pixel_size, weight);
        if (!f || FT_Load_Char(f, cp, FT_LOAD_RENDER)) continue;
        FT_GlyphSlot g = f->glyph;
        if (g->bitmap.width > 0 && g->bitmap.rows > 0) {
            left = std::min(left, pen + g->bitmap_left);
            right = std::max(right, pen + g->bitmap_left + static_cast<int>(g->bitmap.width));
            top = std::min(top, -g->bitmap_top);
            bottom = std::max(bottom, -g->bitmap_top + static_cast<int>(g->bitmap.rows));
        }
        placed.push_back({f, cp, pen});
        pen += static_cast<int>(g->advance.x >> 6);
    }
    // No glyph left ink, as with an empty or all-space label.
    if (right < left) return;
    // Vertically, the span from the capital height (or the ink, when taller) down to the baseline
    // is centred: every label then shares one baseline, a point sits low, a minus sign sits on
    // the maths axis, and descenders hang below as in print.
    top = std::min(top, -CapHeight(pixel_size, weight));
    const int text_bottom = 0;
    // For example, with box x 10, w 40 and ink from 1 to 21, origin_x = 10 + 10 − 1 = 19. The ink
    // then covers columns 20 to 40, leaving 10 free on each side.
    int origin_x = box.x + (box.w - (right - left)) / 2 - left;
    // For example, with box y 0, h 30 and top −14, origin_y = 0 + 8 + 14 = 22. The baseline falls
    // on row 22 and the capital top on row 8.
    int origin_y = box.y + (box.h - (text_bottom - top)) / 2 - top;
    for (const Placed& p : placed) {
        // The slot keeps only the last loaded glyph, and later lookups or CapHeight may have
        // resized this face. Each glyph is therefore resized and reloaded here.
        FT_Set_Pixel_Sizes(p.face, 0, pixel_size);
        if (FT_Load_Char(p.face, p.cp, FT_LOAD_RENDER)) continue;
        FT_GlyphSlot g = p.face->glyph;
        const FT_Bitmap& bm = g->bitmap;
        for (unsigned row = 0; row < bm.rows; ++row) {
            for (unsigned col = 0; col < bm.width; ++col) {
                // pitch is the byte stride of a row. Each byte is 8-bit coverage, scaled to 0–1
                // for Blend.
                unsigned char a = bm.buffer[row * bm.pitch + col];
                if (!a) continue;
                int x = origin_x + p.pen + g->bitmap_left + static_cast<int>(col);
                // Never into a neighbouring cell, whatever the text's size.
                if (x < box.x || x >= box.x + box.w) continue;
                canvas.Blend(x, origin_y - g->bitmap_top + static_cast<int>(row), ink, a / 255.0);
            }
        }
    }
}

}  // namespace skingen
