/*
 * Reassembles generated skin images into calculator frames for review, painting nothing itself.
 * Find fetches an image from the rendered list, Copy moves faces as they are, CopyKeyed lays
 * labels over them without their key colour, and CopyStretched widens a face for keys that span
 * more than one cell. Each frame function lays out one screen from fixed cell sizes and index
 * tables, and a missing image throws from Find and aborts the whole preview.
 */
#include "tools/skingen/frame_preview.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "tools/skingen/catalog.h"
#include "tools/skingen/palette.h"

namespace skingen {

namespace {

// At scale 2 the path goes through VgaName, so callers pass one key for both scales. The result
// refers into `files`, and a missing image throws std::runtime_error.
const Canvas& Find(const std::vector<OutputFile>& files, const std::string& key, int s) {
    std::string path = "data/Interfaces/" + key + ".png";
    if (s == 2) path = VgaName(path);
    for (const OutputFile& f : files)
        if (f.path == path) return f.image;
    throw std::runtime_error("no image " + path);
}

void Copy(Canvas& to, int x, int y, const Canvas& from, int sx, int sy, int w, int h) {
    for (int dy = 0; dy < h; ++dy)
        for (int dx = 0; dx < w; ++dx) to.Set(x + dx, y + dy, from.At(sx + dx, sy + dy));
}

// The key colour is the source's bottom-left pixel; the destination is left as it is wherever the
// source matches it exactly, so only the label's ink lands on the face.
void CopyKeyed(Canvas& to, int x, int y, const Canvas& from, int sx, int sy, int w, int h) {
    const Rgb key = from.At(0, from.Height() - 1);
    for (int dy = 0; dy < h; ++dy)
        for (int dx = 0; dx < w; ++dx) {
            Rgb p = from.At(sx + dx, sy + dy);
            if (!(p == key)) to.Set(x + dx, y + dy, p);
        }
}

const char* const kModeStrips[6] = {"SmallFontsArithmetic", "SmallFontsGeonometry", "SmallFontsBaseConversion",
                                    "SmallFontsStatistics", "SmallFontsMatrix", "SmallFontsFinance"};
// Faces of the S, F0 and F1 keys per category.
const int kModeFaces[6][3] = {{1, 2, 0}, {1, 2, 0}, {1, 2, 0}, {1, 2, 2}, {2, 0, 0}, {2, 2, 2}};
const int kPadFaces[4][5] = {{0, 0, 0, 1, 2}, {0, 0, 0, 1, 1}, {0, 0, 0, 1, 1}, {0, 0, 0, 1, 1}};
// Glyph indices into LargeFonts: below 15 a glyph is a 14-wide cell at 14 x index, and from 15 on
// it is a 34-wide cell after the first 210 columns, so index 17 starts at 210 + 2 x 34 = 278.
const int kPadLabels[4][5] = {{7, 8, 9, 14, 19}, {4, 5, 6, 13, 17}, {1, 2, 3, 12, 18}, {0, 10, 16, 11, 15}};

// `mode` indexes the fixed tables unchecked and must be 0 to 5. The page colour is read from the
// LargeButtons corner so the frame matches the faces.
Canvas Frame(const std::vector<OutputFile>& files, int mode, int s) {
    const Canvas& large = Find(files, "LargeButtons", s);
    const Canvas& small = Find(files, "SmallButtons", s);
    const Canvas& large_fonts = Find(files, "LargeFonts", s);
    const Canvas& small_fonts = Find(files, "SmallFonts", s);
    const Canvas& strip = Find(files, kModeStrips[mode], s);
    const Rgb page = large.At(0, large.Height() - 1);
    Canvas c(240 * s, 294 * s, palette::kRing0);
    c.FillRect(1, 1, c.Width() - 2, c.Height() - 2, palette::kRing1);
    c.FillRect(2, 2, c.Width() - 4, c.Height() - 4, page);
    // Display stand-in.
    c.FillRect(3 * s, 3 * s, 234 * s, 49 * s, palette::kDisplayRing0);
    c.FillRect(3 * s + 1, 3 * s + 1, 234 * s - 2, 49 * s - 2, palette::kFormulaPanel);
    // Function grid (3,54), 6 x 3 cells of 39 x 28; the cell (1,1) shows the focused look.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 6; ++col) {
            int face = 0;
            // Face rows come from SmallButtons: the first key takes row 3, keys 1 to 3 take the
            // category's kModeFaces entry, and every other key takes row 0.
            if (row == 0) face = col == 0 ? 3 : col <= 3 ? kModeFaces[mode][col - 1] : 0;
            int x = (3 + col * 39) * s, y = (54 + row * 28) * s;
            int column = (row == 1 && col == 1) ? 2 : 0;
            Copy(c, x, y, small, column * 39 * s, face * 28 * s, 39 * s, 28 * s);
            int gx = x + 3 * s, gy = y + 2 * s;
            // Strip index row x 6 + col - 1 runs from 0 at row 0, column 1 to 10 at row 1, column
            // 5; the first key gets no label.
            if (row < 2 && !(row == 0 && col == 0))
                CopyKeyed(c, gx, gy, strip, (row * 6 + col - 1) * 33 * s, 0, 33 * s, 24 * s);
            else if (row == 2)
                CopyKeyed(c, gx, gy, small_fonts, col * 33 * s, 0, 33 * s, 24 * s);
        }
    // Number pad (3,139), 5 x 4 cells of 47 x 38.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col) {
            int x = (3 + col * 47) * s, y = (139 + row * 38) * s;
            Copy(c, x, y, large, 0, kPadFaces[row][col] * 38 * s, 47 * s, 38 * s);
            int g = kPadLabels[row][col];
            int gx = g < 15 ? g * 14 * s : (210 + (g - 15) * 34) * s, gw = (g < 15 ? 14 : 34) * s;
            // Centring uses integer division: at s = 1 a 14-wide glyph sits 16 in and 4 down in
            // the 47 x 38 cell, and at s = 2 it sits 9 down.
            CopyKeyed(c, x + (47 * s - gw) / 2, y + (38 * s - 29 * s) / 2, large_fonts, gx, 0, gw, 29 * s);
        }
    return c;
}

// The stretch of a face to a wider key: quarters at the ends, the middle half repeated.
void CopyStretched(Canvas& to, int x, int y, int w, const Canvas& from, int sx, int sy, int sw, int h) {
    // The middle half is tiled across the whole width first, then the end quarters are copied over
    // its edges. With sw = 45 and w = 90 at s = 1, q = 11, tiles of 22 start at 0, 22, 44, 66 and
    // 88 (the last 2 wide), and columns 0 to 10 and 79 to 89 then take the ends.
    const int q = sw / 4;
    for (int dx = 0; dx < w; dx += 2 * q) Copy(to, x + dx, y, from, sx + q, sy, std::min(2 * q, w - dx), h);
    Copy(to, x, y, from, sx, sy, q, h);
    Copy(to, x + w - q, y, from, sx + sw - q, sy, q, h);
}

const int kPadFacesLandscape[3][7] = {{0, 0, 0, 0, 2, 2, 1}, {0, 0, 0, 0, 1, 1, 1}, {0, 0, 0, 0, 1, 1, 1}};
const int kPadLabelsLandscape[3][7] = {{6, 7, 8, 9, 19, 19, 17}, {2, 3, 4, 5, 12, 13, 18}, {0, 1, 10, 16, 11, 14, 15}};

Canvas LandscapeFrame(const std::vector<OutputFile>& files, int mode, int s) {
    const Canvas& large = Find(files, "LargeButtons", s);
    const Canvas& small = Find(files, "SmallButtons", s);
    const Canvas& large_fonts = Find(files, "LargeFonts", s);
    const Canvas& small_fonts = Find(files, "SmallFonts", s);
    const Canvas& strip = Find(files, kModeStrips[mode], s);
    const Rgb page = large.At(0, large.Height() - 1);
    Canvas c(320 * s, 214 * s, palette::kRing0);
    c.FillRect(1, 1, c.Width() - 2, c.Height() - 2, palette::kRing1);
    c.FillRect(2, 2, c.Width() - 4, c.Height() - 4, page);
    c.FillRect(3 * s, 3 * s, 230 * s, 20 * s, palette::kFormulaPanel);
    // Function grid (4,25): 8 x 3 cells of 39 x 27, row 0 without keys; faces from y = s + 28s x face.
    for (int row = 1; row < 3; ++row)
        for (int col = 0; col < 8; ++col) {
            int face = 0;
            if (row == 1) face = col == 0 ? 3 : col <= 3 ? kModeFaces[mode][col - 1] : 0;
            int x = (4 + col * 39) * s, y = (25 + row * 27) * s;
            // The source starts one scaled pixel lower and is one row shorter than the 28-high
            // face, so it fits the 27-high cells; the look is always the normal one.
            Copy(c, x, y, small, 0, s + face * 28 * s, 39 * s, 27 * s);
            // k counts cells row-major from 8: k 9 to 19 read strip labels 0 to 10, and k 20 to 23
            // read SmallFonts labels 0 to 3. The label sits 1 pixel down at s = 1 and 3 down at s
            // = 2.
            int k = row * 8 + col, gx = x + 3 * s, gy = y + (3 * s) / 2;
            if (k >= 9 && k <= 19) CopyKeyed(c, gx, gy, strip, (k - 9) * 33 * s, 0, 33 * s, 24 * s);
            if (k >= 20 && k <= 23) CopyKeyed(c, gx, gy, small_fonts, (k - 20) * 33 * s, 0, 33 * s, 24 * s);
        }
    // Number pad (3,106): 7 x 3 cells of 45 x 36 from the faces' inner window; the clear key
    // spans two cells.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 7; ++col) {
            if (row == 0 && col == 5) continue;
            int x = (3 + col * 45) * s, y = (106 + row * 36) * s, w = (row == 0 && col == 4 ? 90 : 45) * s;
            int face = kPadFacesLandscape[row][col];
            // The source starts one scaled pixel in on both axes, taking the 45 x 36 window inside
            // each 47 x 38 face.
            CopyStretched(c, x, y, w, large, s, s + face * 38 * s, 45 * s, 36 * s);
            int g = kPadLabelsLandscape[row][col];
            int gx = g < 15 ? g * 14 * s : (210 + (g - 15) * 34) * s, gw = (g < 15 ? 14 : 34) * s;
            CopyKeyed(c, x + (w - gw) / 2, y + (36 * s - 29 * s) / 2, large_fonts, gx, 0, gw, 29 * s);
        }
    return c;
}

// The number pad (matrix pad icons) above the alphabet keyboard in mode 3, portrait.
Canvas KeyboardsFrame(const std::vector<OutputFile>& files, int s) {
    const Canvas& small = Find(files, "SmallButtons", s);
    const Canvas& digits = Find(files, "NumberKeyboard", s);
    const Canvas& icons = Find(files, "NumberKeyboardFunctions", s);
    const Canvas& letters = Find(files, "Keyboard", s);
    const Rgb page = small.At(0, small.Height() - 1);
    Canvas c(240 * s, 84 * s + 140 * s + 4 * s, page);
    const int row0[6] = {1, 2, 2, 0, 0, 0};
    for (int i = 0; i < 18; ++i) {
        int row = i / 6, col = i % 6, x = col * 39 * s, y = row * 28 * s;
        Copy(c, x, y, small, 0, (row == 0 ? row0[col] : 0) * 28 * s, 39 * s, 28 * s);
        if (i >= 3) CopyKeyed(c, x + 3 * s, y + 2 * s, digits, (i - 3) * 33 * s, 0, 33 * s, 24 * s);
    }
    const int matrix_icons[3] = {0, 1, 2};
    for (int j = 0; j < 3; ++j)
        CopyKeyed(c, (7 * s) / 2 + j * 39 * s, 2 * s, icons, matrix_icons[j] * 32 * s, 0, 32 * s, 24 * s);
    // Keyboard cells are 40 wide but faces only 39, so each plain key leaves a column of page
    // colour between keys.
    const int top = 88 * s, cw = 40 * s, ch = 28 * s;
    for (int i = 0; i < 30; ++i) {
        int row = i / 6, col = i % 6, x = col * cw, y = top + row * ch;
        if (i == 2) continue;
        int face = row == 0 ? row0[col] : 0;
        if (i == 1)
            CopyStretched(c, x, y, 2 * cw, small, 0, face * 28 * s, 39 * s, ch);
        else
            Copy(c, x, y, small, 0, face * 28 * s, std::min(cw, 39 * s), ch);
        // Keys 0, 1 and 3 use 32-wide glyphs at 0, 32s and 64s; from key 4 on, glyphs are 15 wide
        // starting at 96s, so key 29 reads at (96 + 25 x 15)s = 471s.
        if (i == 0 || i == 1 || i == 3) {
            int gx = i == 0 ? 0 : i == 1 ? 32 * s : 64 * s, w = i == 1 ? 2 * cw : cw;
            CopyKeyed(c, x + (w - 32 * s) / 2, y + (ch - 24 * s) / 2, letters, gx, 0, 32 * s, 24 * s);
        } else if (i >= 4) {
            CopyKeyed(c, x + (cw - 15 * s) / 2, y + (ch - 24 * s) / 2, letters, (96 + (i - 4) * 15) * s, 0, 15 * s, 24 * s);
        }
    }
    return c;
}

}  // namespace

Canvas KeyboardsPreview(const std::vector<OutputFile>& files, int s) { return KeyboardsFrame(files, s); }

Canvas LandscapePreview(const std::vector<OutputFile>& files, int mode, int s) {
    return LandscapeFrame(files, mode, s);
}

Canvas FramePreview(const std::vector<OutputFile>& files, int mode, int s) { return Frame(files, mode, s); }

// At s = 1 the sheet is 752 x 612: three 240-wide frames and four 8-pixel gaps across, two
// 294-high frames and three gaps down.
Canvas FramePreviews(const std::vector<OutputFile>& files, int s) {
    const int gap = 8 * s, w = 240 * s, h = 294 * s;
    Canvas sheet(3 * w + 4 * gap, 2 * h + 3 * gap, Rgb{128, 128, 128});
    for (int mode = 0; mode < 6; ++mode)
        sheet.Paste(Frame(files, mode, s), gap + (mode % 3) * (w + gap), gap + (mode / 3) * (h + gap));
    return sheet;
}

}  // namespace skingen
