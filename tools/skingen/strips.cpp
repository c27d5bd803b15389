// Label and icon strips: one row of glyphs on magenta, each drawn on the colour of the key face
// it is shown on so that its anti-aliased edges blend into that face. Tables below, one per image.
#include <vector>

#include "tools/skingen/catalog.h"
#include "tools/skingen/palette.h"
#include "tools/skingen/pictograms.h"

namespace skingen {

namespace {

using palette::KeyLook;

// The face a glyph is drawn on (the key-face tables of the frame, pads and pages).
enum class On { PadDigit, PadOperator, PadClear, PadMacro, Plain, Action, Popup };

const KeyLook& LookOf(On on) {
    switch (on) {
        case On::PadDigit: return palette::kPadDigit;
        case On::PadOperator: return palette::kPadOperator;
        case On::PadClear: return palette::kPadClear;
        case On::PadMacro: return palette::kPadMacro;
        case On::Plain: return palette::kFnPlain;
        case On::Action: return palette::kFnAction;
        case On::Popup: return palette::kFnPopup;
    }
    return palette::kFnPlain;
}

bool IsLight(const KeyLook& look) { return look.fill.r + look.fill.g + look.fill.b > 3 * 150; }

struct Glyph {
    const char* main;     // text, or "@name" for a pictogram, or "" for an empty cell
    const char* shifted;  // the shifted ("orange") function, or ""
    On on;
};

struct Sizes {
    int main;             // pixel size of a label alone
    int main_with_shift;  // of the main label under a shifted one
    int shifted;          // of the shifted label
};

struct Cell {
    int x, w;
};

// Uniform cells: n glyphs of width w from x = 0.
std::vector<Cell> Uniform(int n, int w) {
    std::vector<Cell> cells;
    for (int i = 0; i < n; ++i) cells.push_back({i * w, w});
    return cells;
}

Canvas PaintStrip(Context& ctx, int width, int height, const std::vector<Cell>& cells, const std::vector<Glyph>& glyphs,
                  Sizes sizes) {
    const int s = ctx.s;
    Canvas c(width * s, height * s, kMagenta);
    for (size_t i = 0; i < cells.size() && i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        const KeyLook& look = LookOf(g.on);
        const int x = cells[i].x * s, w = cells[i].w * s, h = height * s;
        c.FillMatte(x, 0, w, h, look.fill);
        const std::string main = g.main, shifted = g.shifted;
        const bool has_shift = !shifted.empty();
        // Shifted label across the top third, main label below it; a label alone is centred.
        const int shift_h = has_shift ? (h * 3) / 8 : 0;
        if (has_shift) {
            int size = ctx.text.FitSize(shifted, sizes.shifted * s, sizes.shifted * s * 3 / 4, w - s, Weight::Regular);
            Rgb ink = IsLight(look) ? palette::kShiftedOnLight : palette::kShifted;
            ctx.text.DrawCentred(c, {x, 0, w, shift_h + s}, shifted, size, Weight::Regular, ink);
        }
        TextBox main_box{x, shift_h, w, h - shift_h};
        // The list face carries a small triangle in its lower right corner, level with the main
        // label: the label keeps clear of its whole width. The action face has one in its upper
        // right corner, above the label.
        if (g.on == On::Popup) main_box.w -= 6 * s;
        if (g.on == On::Action) main_box.w -= 3 * s;
        if (!main.empty() && main[0] == '@') {
            DrawNamedPictogram(c, main.substr(1), Box{double(main_box.x), double(main_box.y), double(main_box.w),
                                                      double(main_box.h)}, look.ink, s);
        } else if (!main.empty()) {
            int want = (has_shift ? sizes.main_with_shift : sizes.main) * s;
            int size = ctx.text.FitSize(main, want, want / 2, main_box.w - 2 * s, Weight::Bold);
            ctx.text.DrawCentred(c, main_box, main, size, Weight::Bold, look.ink);
        }
    }
    c.KeyUntouched(kMagenta);
    // The strip's key colour is its first stored pixel: keep the bottom-left corner magenta.
    c.Set(0, c.Height() - 1, kMagenta);
    return c;
}

// ---- Number pad labels ------------------------------------------------------------------------

// 23 glyphs: 15 narrow (digits, point, + - * /) and 8 wide.
const std::vector<Glyph> kLargeGlyphs{
    {"0", "", On::PadDigit}, {"1", "", On::PadDigit}, {"2", "", On::PadDigit}, {"3", "", On::PadDigit},
    {"4", "", On::PadDigit}, {"5", "", On::PadDigit}, {"6", "", On::PadDigit}, {"7", "", On::PadDigit},
    {"8", "", On::PadDigit}, {"9", "", On::PadDigit}, {".", "", On::PadDigit},
    {"@plus", "", On::PadOperator}, {"@minus", "", On::PadOperator}, {"@times", "", On::PadOperator},
    {"@divide", "", On::PadOperator},
    {"=", "ANS", On::PadOperator},       // 15: equals; shifted: the last answer
    {"(\u2212)", "", On::PadDigit},      // 16: sign change
    {"M", "M1-5", On::PadOperator},      // 17: memory store; shifted: memory cycle
    {"R", "MC", On::PadOperator},        // 18: recall; shifted: memory clear
    {"C", "", On::PadClear},             // 19: clear
    {"MODE", "", On::PadMacro},          // 20: next mode while a macro is edited
    {"@check", "", On::PadMacro},        // 21: check the formula
    {"\u03B1\u03B2", "", On::PadMacro},  // 22: Greek parameter list
};

std::vector<Cell> LargeCells(int narrow, int wide) {
    std::vector<Cell> cells = Uniform(15, narrow);
    for (int g = 0; g < 8; ++g) cells.push_back({15 * narrow + g * wide, wide});
    return cells;
}

// ---- Function grid labels ---------------------------------------------------------------------

const Sizes kSmall{13, 11, 9};

// Mode strips: glyph 0 is the S key, 1..10 are F0..F9. Glyphs 0..2 sit on the faces the frame
// gives those keys per mode; the rest on ordinary keys.
const std::vector<Glyph> kArithmetic{
    {"SHIFT", "", On::Action}, {"f(x)", "x", On::Popup}, {"i", "ran", On::Plain}, {"gcd", "lcm", On::Plain},
    {"EXP", "mod", On::Plain}, {"log", "10^x", On::Plain}, {"ln", "e^x", On::Plain},
    {"x\u02B8", "x\u221Ay", On::Plain}, {"x\u00B2", "\u221A", On::Plain}, {"x\u00B3", "\u221B", On::Plain},
    {"n!", "%", On::Plain},
};
const std::vector<Glyph> kGeonometry{
    {"SHIFT", "", On::Action}, {"DRG", "", On::Popup}, {"sinh", "asinh", On::Plain}, {"cosh", "acosh", On::Plain},
    {"tanh", "atanh", On::Plain}, {"sin", "asin", On::Plain}, {"cos", "acos", On::Plain}, {"tan", "atan", On::Plain},
    {"csc", "acsc", On::Plain}, {"sec", "asec", On::Plain}, {"\u03C0", "1/x", On::Plain},
};
const std::vector<Glyph> kBaseConversion{
    {"SHIFT", "", On::Action}, {"BASE", "bits", On::Popup}, {"and", "nand", On::Plain}, {"or", "nor", On::Plain},
    {"xor", "mod", On::Plain}, {"A", "shl", On::Plain}, {"B", "shr", On::Plain}, {"C", "rtl", On::Plain},
    {"D", "rtr", On::Plain}, {"E", "not", On::Plain}, {"F", "cpl", On::Plain},
};
const std::vector<Glyph> kStatistics{
    {"SHIFT", "", On::Action}, {"DATA", "", On::Popup}, {"chart", "", On::Popup}, {"N(x)", "", On::Plain},
    {"nCr", "nPr", On::Plain}, {"\u03A3x", "\u03A3x\u00B2", On::Plain}, {"sdv", "ssd", On::Plain},
    {"avg", "med", On::Plain}, {"avd", "md", On::Plain}, {"dsq", "gm", On::Plain}, {"min", "max", On::Plain},
};
const std::vector<Glyph> kMatrix{
    {"MAT", "", On::Popup}, {"det", "", On::Plain}, {"inv", "", On::Plain}, {"eigv", "", On::Plain},
    {"eigl", "", On::Plain}, {"orth", "", On::Plain}, {"rank", "", On::Plain}, {"trans", "", On::Plain},
    {"diag", "", On::Plain}, {"tri", "", On::Plain}, {"solve", "", On::Plain},
};
const std::vector<Glyph> kFinance{
    {"TVM", "", On::Popup}, {"MORT", "", On::Popup}, {"LOAN", "", On::Popup}, {"syd", "", On::Plain},
    {"sln", "", On::Plain}, {"fv", "", On::Plain}, {"pv", "", On::Plain}, {"nper", "", On::Plain},
    {"pmt", "", On::Plain}, {"rate", "", On::Plain}, {"db", "", On::Plain},
};

// Common row: brackets, comma, delete, cursor keys.
const std::vector<Glyph> kSmallFonts{
    {"(", "", On::Plain}, {")", "", On::Plain}, {",", "", On::Plain},
    {"\u232B", "", On::Plain}, {"@left", "", On::Plain}, {"@right", "", On::Plain},
};

// Macro page and converter keys.
const std::vector<Glyph> kGeneral{
    {"@pencil", "", On::Action},  // edit the macro
    {"@check", "", On::Action},   // end editing and store
    {"\u2630", "", On::Popup},    // macro list
    {"@table", "", On::Action},   // currency rate table
    {"\u27F3", "", On::Action},   // update the rates
};

// ---- On-screen keyboards and pages ------------------------------------------------------------

const std::vector<Glyph> kNumberKeyboard{
    {"\u232B", "", On::Plain}, {"@left", "", On::Plain}, {"@right", "", On::Plain},
    {"1", "", On::Plain}, {"2", "", On::Plain}, {"3", "", On::Plain}, {"4", "", On::Plain}, {"5", "", On::Plain},
    {"6", "", On::Plain}, {"7", "", On::Plain}, {"8", "", On::Plain}, {"9", "", On::Plain}, {"0", "", On::Plain},
    {".", "", On::Plain}, {"(\u2212)", "", On::Plain},
};

// Function-key icons: key 0 sits on the action face, keys 1 and 2 on the list face.
const std::vector<Glyph> kNumberKeyboardFunctions{
    {"@chevron", "", On::Action}, // 0 back: hide the pad
    {"[M]", "", On::Popup},      // 1 matrix names list
    {"\u2630", "", On::Popup},   // 2 command menu
    {"SIZE", "", On::Popup},     // 3 size / new data
    {"", "", On::Popup},         // 4 spare
    {"OK", "", On::Action},      // 5 close the dialog
    {"Solve", "", On::Popup},    // wide 0: calculate / solve
};

std::vector<Glyph> KeyboardGlyphs() {
    std::vector<Glyph> g{{"@close", "", On::Action}, {"@space", "", On::Popup}, {"\u232B", "", On::Plain}};
    static const char* const kLetters[26] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
                                             "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
    for (const char* l : kLetters) g.push_back({l, "", On::Plain});
    return g;
}

std::vector<Cell> KeyboardCells() {
    std::vector<Cell> cells{{0, 32}, {32, 32}, {64, 32}};
    for (int i = 0; i < 26; ++i) cells.push_back({96 + 15 * i, 15});
    return cells;
}

const std::vector<Glyph> kDateTime{
    {"d:h", "", On::Plain},        // display mode cycle
    {"@moon", "", On::Plain},      // lunar calendar
    {"@sun", "", On::Plain},       // solar calendar
    {"NOW", "", On::Plain},        // now
    {"=", "", On::Plain},          // compute
};

const std::vector<Glyph> kGraphOperators{
    {"x", "", On::Plain}, {"@divide", "\u2212", On::Plain}, {"@times", "+", On::Plain},
    {"P", "", On::Popup}, {"Z", "", On::Popup}, {"Q", "", On::Popup}, {"@crosshair", "", On::Popup},
};

}  // namespace

Canvas PaintLargeFonts(Context& ctx) { return PaintStrip(ctx, 482, 29, LargeCells(14, 34), kLargeGlyphs, {21, 15, 9}); }
Canvas PaintLargeFontsSquare(Context& ctx) {
    return PaintStrip(ctx, 545, 22, LargeCells(15, 40), kLargeGlyphs, {17, 12, 8});
}
Canvas PaintSmallFonts(Context& ctx) { return PaintStrip(ctx, 198, 24, Uniform(6, 33), kSmallFonts, kSmall); }
Canvas PaintArithmetic(Context& ctx) { return PaintStrip(ctx, 363, 24, Uniform(11, 33), kArithmetic, kSmall); }
Canvas PaintGeonometry(Context& ctx) { return PaintStrip(ctx, 363, 24, Uniform(11, 33), kGeonometry, kSmall); }
Canvas PaintBaseConversion(Context& ctx) { return PaintStrip(ctx, 363, 24, Uniform(11, 33), kBaseConversion, kSmall); }
Canvas PaintStatistics(Context& ctx) { return PaintStrip(ctx, 363, 24, Uniform(11, 33), kStatistics, kSmall); }
Canvas PaintMatrix(Context& ctx) { return PaintStrip(ctx, 363, 24, Uniform(11, 33), kMatrix, kSmall); }
Canvas PaintFinance(Context& ctx) { return PaintStrip(ctx, 363, 24, Uniform(11, 33), kFinance, kSmall); }
Canvas PaintGeneral(Context& ctx) { return PaintStrip(ctx, 160, 24, Uniform(5, 32), kGeneral, {19, 11, 8}); }
Canvas PaintNumberKeyboard(Context& ctx) {
    return PaintStrip(ctx, 495, 24, Uniform(15, 33), kNumberKeyboard, {15, 11, 8});
}
Canvas PaintNumberKeyboardFunctions(Context& ctx) {
    std::vector<Cell> cells = Uniform(6, 32);
    cells.push_back({192, 60});
    return PaintStrip(ctx, 252, 24, cells, kNumberKeyboardFunctions, kSmall);
}
Canvas PaintKeyboard(Context& ctx) { return PaintStrip(ctx, 486, 24, KeyboardCells(), KeyboardGlyphs(), {14, 11, 8}); }
Canvas PaintDateTime(Context& ctx) { return PaintStrip(ctx, 160, 24, Uniform(5, 32), kDateTime, {15, 11, 8}); }
Canvas PaintGraphOperators(Context& ctx) {
    return PaintStrip(ctx, 231, 24, Uniform(7, 33), kGraphOperators, {15, 11, 11});
}

}  // namespace skingen
