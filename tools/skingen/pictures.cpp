// Composed pictures: the logo band, the tools panel, the skin preview and the application icon.
#include <string>

#include "tools/skingen/catalog.h"
#include "tools/skingen/palette.h"
#include "tools/skingen/pictograms.h"

namespace skingen {

namespace {

// A small emblem: four keys in the pad's four face colours.
void DrawEmblem(Canvas& c, double x, double y, double side) {
    const Rgb colours[4] = {palette::kPadDigit.fill, palette::kPadOperator.fill, palette::kPadOperator.fill,
                            palette::kFocus};
    // Two keys and one gap span the side in each direction: with side 30, gap is 3 and each key is
    // 13.5.
    double gap = side / 10, k = (side - gap) / 2;
    for (int i = 0; i < 4; ++i) {
        // Index i goes to column i % 2 and row i / 2, filling left to right and then top to
        // bottom.
        double kx = x + (i % 2) * (k + gap), ky = y + (i / 2) * (k + gap);
        c.FillShape(static_cast<int>(kx) - 1, static_cast<int>(ky) - 1, static_cast<int>(kx + k) + 2,
                    static_cast<int>(ky + k) + 2, RoundedRect(kx, ky, kx + k, ky + k, k / 4), colours[i]);
    }
}

// One tile of the tools panel. Coordinates are multiplied by the context scale when drawn, and
// bottom-row tiles are 30 units tall instead of 35.
struct PanelItem {
    int x, y;             // at scale 1
    const char* glyph;    // text, "@name" pictogram, or "" for none
    const char* caption;  // below the tile, or ""
    bool bottom_row;
    int size = 18;        // text size at scale 1; symbols drawn small by the font get more
};

// Positions are the panel's hit rectangles; the grid items switch modes, the bottom row opens
// the preferences, (a stop that does nothing), the About box, and ends the program.
const PanelItem kPanelItems[] = {
    {20, 10, "@operators", "Arithmetic", false},
    {94, 10, "sin", "Trigonometry", false},
    {166, 10, "\u210F", "Constants", false},
    {20, 60, "%", "Tip", false},
    {94, 60, "\u223F", "Biorhythm", false, 34},
    {166, 60, "31", "Date & time", false},
    {20, 111, "0x", "Base", false},
    {94, 111, "\u21C4", "Units", false, 24},
    {166, 111, "$\u20AC", "Currency", false},
    {19, 170, "\u2699", "", true, 24},
    {67, 170, "", "", true},
    {116, 170, "i", "", true},
    {168, 170, "@power", "", true},
};

}  // namespace

Canvas PaintLogo(Context& ctx) {
    const int s = ctx.s;
    // A band 240 by 48 units on the page colour; the emblem takes 30 units square at the left, and
    // both text lines are centred in the 184-unit column beside it.
    Canvas c(240 * s, 48 * s, palette::kPage);
    // Content stays in rows 1..45: consumers cut row 0 and the last two rows.
    DrawEmblem(c, 10.0 * s, 8.0 * s, 30.0 * s);
    ctx.text.DrawCentred(c, {48 * s, 4 * s, 184 * s, 26 * s}, "Tallix", 26 * s, Weight::Bold, palette::kWhite);
    int tag = ctx.text.FitSize("scientific calculator suite", 11 * s, 8 * s, 180 * s, Weight::Regular);
    ctx.text.DrawCentred(c, {48 * s, 31 * s, 184 * s, 12 * s}, "scientific calculator suite", tag, Weight::Regular,
                         palette::kShifted);
    // A one-unit rule in the outer ring colour at row 45, the last row kept for content.
    c.FillRect(0, 45 * s, 240 * s, s, palette::kRing1);
    return c;
}

Canvas PaintToolsPanel(Context& ctx) {
    // A fixed 219 by 207 units; the hit rectangles in kPanelItems use the same scale-1
    // coordinates.
    const int s = ctx.s, w = 219 * s, h = 207 * s;
    Canvas c(w, h, palette::kToolsPanel);
    // Outline along the chamfered window edge (the window region cuts 5-pixel corners).
    const double r = 5.0 * s;
    // dx and dy are the distances to the nearest vertical and horizontal edges. dx + dy < r only
    // inside a 45-degree corner triangle with legs of r, so with r = 5 the point (2, 2) is cut
    // off.
    Inside chamfered = [=](double x, double y) {
        double dx = std::min(x, w - x), dy = std::min(y, h - y);
        return dx + dy >= r;
    };
    // The same test moved 1.5s inward, so the difference below is a 1.5s band that follows both
    // the straight edges and the chamfers.
    Inside inner = [=](double x, double y) {
        double k = 1.5 * s;
        if (x < k || y < k || x > w - k || y > h - k) return false;
        double dx = std::min(x, w - x), dy = std::min(y, h - y);
        return dx + dy >= r + k;
    };
    c.FillShape(0, 0, w, h, Minus(chamfered, inner), palette::kRing1);
    for (const PanelItem& item : kPanelItems) {
        const double x = item.x * s, y = item.y * s, tw = 35.0 * s, th = (item.bottom_row ? 30.0 : 35.0) * s;
        const std::string glyph = item.glyph;
        // An item with an empty glyph gets no tile, and with an empty caption it draws nothing,
        // leaving only its hit rectangle.
        if (!glyph.empty())
            c.FillShape(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + tw), static_cast<int>(y + th),
                        RoundedRect(x + 1.5 * s, y + 1.5 * s, x + tw - 1.5 * s, y + th - 1.5 * s, 6.0 * s),
                        palette::kToolsTile);
        TextBox box{static_cast<int>(x), static_cast<int>(y), static_cast<int>(tw), static_cast<int>(th)};
        if (glyph == "@operators") {
            // The four operators in a square.
            const double k = 8.0 * s, st = 1.9 * s, cx = x + tw / 2, cy = y + th / 2, d = 4.5 * s;
            DrawPlus(c, Box{cx - d - k, cy - d - k, k, k}, palette::kWhite, st);
            DrawMinus(c, Box{cx + d, cy - d - k, k, k}, palette::kWhite, st);
            DrawCross(c, Box{cx - d - k + 1.0 * s, cy + d + 1.0 * s, k - 2.0 * s, k - 2.0 * s}, palette::kWhite, st);
            DrawMinus(c, Box{cx + d, cy + d, k, k}, palette::kWhite, st);
            // This scan rectangle covers only the lower-right quadrant, where the dots are.
            c.FillShape(static_cast<int>(cx), static_cast<int>(cy), static_cast<int>(x + tw), static_cast<int>(y + th),
                        Union(Disc(cx + d + k / 2, cy + d + k / 2 - 2.8 * s, 1.2 * s),
                              Disc(cx + d + k / 2, cy + d + k / 2 + 2.8 * s, 1.2 * s)),
                        palette::kWhite);
        } else if (glyph == "@power") {
            DrawPower(c, Box{x + 10.0 * s, y + 7.0 * s, 15.0 * s, 16.0 * s}, palette::kPadClear.fill, 2.2 * s);
        } else if (glyph == "i") {
            c.FillShape(box.x, box.y, box.x + box.w, box.y + box.h, Ring(x + tw / 2, y + th / 2, 9.0 * s, 7.4 * s),
                        palette::kWhite);
            ctx.text.DrawCentred(c, box, "i", 13 * s, Weight::Bold, palette::kWhite);
        } else if (glyph == "31") {
            // A calendar leaf: frame, coloured header, day number.
            Box leaf{x + 8.0 * s, y + 7.0 * s, 19.0 * s, 20.0 * s};
            c.FillShape(box.x, box.y, box.x + box.w, box.y + box.h,
                        RoundedRect(leaf.x, leaf.y, leaf.x + leaf.w, leaf.y + leaf.h, 2.5 * s), palette::kPadDigit.fill);
            // The header is a second rounded rectangle, 6s tall, painted over the top of the leaf;
            // the day number is centred in the part below it.
            c.FillShape(box.x, box.y, box.x + box.w, box.y + box.h,
                        RoundedRect(leaf.x, leaf.y, leaf.x + leaf.w, leaf.y + 6.0 * s, 2.5 * s), palette::kPadClear.fill);
            ctx.text.DrawCentred(c, {static_cast<int>(leaf.x), static_cast<int>(leaf.y + 6 * s), static_cast<int>(leaf.w),
                                     static_cast<int>(leaf.h - 6 * s)},
                                 "31", 10 * s, Weight::Bold, palette::kPadDigit.ink);
        } else if (!glyph.empty()) {
            // Text glyphs pass the item's own size and 9s as bounds to FitSize, with the tile
            // width less 6s as the room available.
            int size = ctx.text.FitSize(glyph, item.size * s, 9 * s, static_cast<int>(tw) - 6 * s, Weight::Bold);
            ctx.text.DrawCentred(c, box, glyph, size, Weight::Bold, palette::kWhite);
        }
        if (item.caption[0]) {
            int size = ctx.text.FitSize(item.caption, 9 * s, 7 * s, 70 * s, Weight::Regular);
            // The caption box is 72s wide, centred under the tile and about twice its width, and
            // sits 1s below the tile.
            ctx.text.DrawCentred(c, {static_cast<int>(x + tw / 2) - 36 * s, static_cast<int>(y + th) + 1 * s, 72 * s, 12 * s},
                                 item.caption, size, Weight::Regular, palette::kBadge);
        }
    }
    return c;
}

Canvas PaintSkinPreview(Context& ctx) {
    const int s = ctx.s, w = 120 * s, h = 80 * s;
    // Three nested fills give a one-unit kRing0 edge, then a one-unit kRing1 edge, then the page
    // colour inside.
    Canvas c(w, h, palette::kRing0);
    c.FillRect(s, s, w - 2 * s, h - 2 * s, palette::kRing1);
    c.FillRect(2 * s, 2 * s, w - 4 * s, h - 4 * s, palette::kPage);
    // Display band.
    c.FillShape(0, 0, w, h, RoundedRect(5.0 * s, 5.0 * s, w - 5.0 * s, 22.0 * s, 2.0 * s), palette::kFormulaPanel);
    ctx.text.DrawCentred(c, {60 * s, 7 * s, 54 * s, 14 * s}, "3.14159", 10 * s, Weight::Bold, palette::kPadDigit.ink);
    // Function keys (two rows of six) and the number pad (two rows of five), in the key colours.
    auto key = [&](double x, double y, double kw, double kh, Rgb fill) {
        c.FillShape(static_cast<int>(x) - 1, static_cast<int>(y) - 1, static_cast<int>(x + kw) + 2,
                    static_cast<int>(y + kh) + 2, RoundedRect(x, y, x + kw, y + kh, 1.5 * s), fill);
    };
    const Rgb fn_row0[6] = {palette::kFnTools.fill, palette::kFnAction.fill, palette::kFnPopup.fill,
                            palette::kFnPlain.fill, palette::kFnPlain.fill, palette::kFnPlain.fill};
    for (int k = 0; k < 6; ++k) {
        // Six columns 18.5 units apart and 16.5 wide leave 2-unit gaps; the last key ends at 5 + 5
        // × 18.5 + 16.5 = 114 of 120. Only the top row varies its colours.
        key((5 + k * 18.5) * s, 26.0 * s, 16.5 * s, 10.0 * s, fn_row0[k]);
        key((5 + k * 18.5) * s, 38.0 * s, 16.5 * s, 10.0 * s, palette::kFnPlain.fill);
    }
    const Rgb pad[2][5] = {
        {palette::kPadDigit.fill, palette::kPadDigit.fill, palette::kPadDigit.fill, palette::kPadOperator.fill,
         palette::kPadClear.fill},
        {palette::kPadDigit.fill, palette::kPadDigit.fill, palette::kPadDigit.fill, palette::kPadOperator.fill,
         palette::kPadOperator.fill}};
    // Five pad columns 22.2 apart and 20.2 wide also end at 114; the rows start at 52 and 64.5 and
    // end at 75.
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 5; ++k) key((5 + k * 22.2) * s, (52.0 + r * 12.5) * s, 20.2 * s, 10.5 * s, pad[r][k]);
    return c;
}

Canvas PaintAppIcon32(Context& ctx) {
    // The icon is 32 pixels whatever the scale asked for: drawn at scale 2 of a 16-pixel design.
    const int s = 2, n = 16 * s;
    Canvas c(n, n, palette::kPage);
    // A rounded square inset by one pixel with a 6-pixel radius leaves the page colour in the
    // corners; a bold ± and a focus-coloured dot 8 pixels in from the top-right corner follow.
    c.FillShape(0, 0, n, n, RoundedRect(0.5 * s, 0.5 * s, n - 0.5 * s, n - 0.5 * s, 3.0 * s), palette::kPadOperator.fill);
    ctx.text.DrawCentred(c, {0, 0, n, n}, "\u00B1", 13 * s, Weight::Bold, palette::kWhite);
    c.FillShape(0, 0, n, n, Disc(n - 4.0 * s, 4.0 * s, 1.8 * s), palette::kFocus);
    return c;
}

}  // namespace skingen
