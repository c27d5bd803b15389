// Key faces and the small widgets copied plainly (or keyed on magenta) from the skin.
#include <array>

#include "tools/skingen/catalog.h"
#include "tools/skingen/palette.h"
#include "tools/skingen/pictograms.h"

namespace skingen {

namespace {

using palette::KeyLook;

enum class Look { Normal, Pressed, Focused };
enum class Badge { None, Action, List, Tools };

struct FaceSet {
    int face_w, face_h;  // at scale 1
    double radius;
    int inset;  // page colour around each key, at scale 1
    std::array<const KeyLook*, 4> looks;
    std::array<Badge, 4> badges;
};

// One face: a rounded key inset by one pixel so neighbouring keys keep a gap of page colour, and
// so the landscape consumers' one-pixel-smaller window still shows a whole key. Everything is
// uniform across the middle half, which stretched keys repeat.
void DrawFace(Canvas& c, int x, int y, int w, int h, double radius, int inset, const KeyLook& look, Look state,
              Badge badge, int s) {
    double x0 = x + inset * s, y0 = y + inset * s, x1 = x + w - inset * s, y1 = y + h - inset * s;
    Rgb edge = Mix(look.fill, palette::kShadow, 0.45);
    if (state == Look::Pressed) {
        c.FillShape(x, y, x + w, y + h, RoundedRect(x0, y0, x1, y1, radius), look.pressed);
    } else {
        c.FillShape(x, y, x + w, y + h, RoundedRect(x0, y0, x1, y1, radius), edge);
        if (state == Look::Focused) {
            c.FillShape(x, y, x + w, y + h, RoundedRect(x0, y0, x1, y1 - s, radius), palette::kFocus);
            double k = 2.0 * s;
            c.FillShape(x, y, x + w, y + h, RoundedRect(x0 + k, y0 + k, x1 - k, y1 - s - k, std::max(1.0, radius - k)),
                        look.fill);
        } else {
            c.FillShape(x, y, x + w, y + h, RoundedRect(x0, y0, x1, y1 - s, radius), look.fill);
        }
    }
    Rgb badge_ink = look.ink;
    // Badges live in the right quarter, which stretching keeps whole.
    switch (badge) {
        case Badge::None:
            break;
        case Badge::Action:  // a "go" mark: the key does something at once
            DrawTriangleRight(c, Box{x + w - 7.5 * s, y + 3.5 * s, 3.5 * s, 5.0 * s}, badge_ink);
            break;
        case Badge::List:  // opens a list or another page
            DrawTriangleDown(c, Box{x + w - 8.5 * s, y + h - 6.5 * s, 5.0 * s, 3.0 * s}, badge_ink);
            break;
        case Badge::Tools:  // the tools panel's grid of modes
            DrawToolsGrid(c, Box{x + (w - 13.0 * s) / 2, y + (h - 13.0 * s) / 2, 13.0 * s, 13.0 * s}, badge_ink);
            break;
    }
}

Canvas PaintFaceSet(Context& ctx, const FaceSet& set) {
    const int s = ctx.s, w = set.face_w * s, h = set.face_h * s;
    Canvas c(3 * w, 4 * h, palette::kPage);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col)
            DrawFace(c, col * w, row * h, w, h, set.radius * s, set.inset, *set.looks[row], static_cast<Look>(col),
                     set.badges[row], s);
    return c;
}

const std::array<const KeyLook*, 4> kPadLooks{&palette::kPadDigit, &palette::kPadOperator, &palette::kPadClear,
                                              &palette::kPadMacro};
const std::array<const KeyLook*, 4> kFunctionLooks{&palette::kFnPlain, &palette::kFnAction, &palette::kFnPopup,
                                                   &palette::kFnTools};

}  // namespace

Canvas PaintLargeButtons(Context& ctx) {
    // Two pixels of page colour: the landscape pad shows a window one pixel in from each edge,
    // and its keys still need a gap between them.
    return PaintFaceSet(ctx, {47, 38, 6, 2, kPadLooks, {Badge::None, Badge::None, Badge::None, Badge::None}});
}

Canvas PaintLargeButtonsSquare(Context& ctx) {
    return PaintFaceSet(ctx, {47, 26, 5, 2, kPadLooks, {Badge::None, Badge::None, Badge::None, Badge::None}});
}

Canvas PaintSmallButtons(Context& ctx) {
    return PaintFaceSet(ctx, {39, 28, 4, 1, kFunctionLooks, {Badge::None, Badge::Action, Badge::List, Badge::Tools}});
}

Canvas PaintFormulaButtons(Context& ctx) {
    const int s = ctx.s, b = 14 * s;
    Canvas c(2 * b, 2 * b, palette::kFormulaPanel);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col) {
            const KeyLook& look = palette::kPadOperator;
            double x = col * b, y = row * b;
            c.FillShape(col * b, row * b, (col + 1) * b, (row + 1) * b,
                        RoundedRect(x + 0.5 * s, y + 0.5 * s, x + b - 0.5 * s, y + b - 0.5 * s, 3.0 * s),
                        col ? look.pressed : look.fill);
            Box sign{x + 3.5 * s, y + 3.5 * s, 7.0 * s, 7.0 * s};
            if (row == 0)
                DrawPlus(c, sign, look.ink, 1.6 * s);
            else
                DrawMinus(c, sign, look.ink, 1.6 * s);
        }
    return c;
}

Canvas PaintListBox(Context& ctx) {
    const int s = ctx.s, u = 5 * s;
    Canvas c(8 * u, 122 * s, palette::kListBackground);
    auto arrow_button = [&](int x, int y, bool up, bool pressed) {
        double x0 = x + 2.0 * s, y0 = y + 2.0 * s, x1 = x + 18.0 * s, y1 = y + 18.0 * s;
        c.FillShape(x, y, x + 4 * u, y + 4 * u, RoundedRect(x0, y0, x1, y1, 3.0 * s),
                    pressed ? palette::kListThumb : palette::kListTrack);
        Box tri{x + 6.0 * s, y + 7.5 * s, 8.0 * s, 5.0 * s};
        if (up)
            DrawTriangleUp(c, tri, palette::kListArrow);
        else
            DrawTriangleDown(c, tri, palette::kListArrow);
    };
    for (int col = 0; col < 2; ++col) {
        int x = col * 4 * u;
        arrow_button(x, 0, true, col == 1);
        arrow_button(x, 12 * u, false, col == 1);
        // Thumb: round caps in its first and last 10 pixels, rows in between alike so it stretches.
        c.FillShape(x, 4 * u, x + 4 * u, 12 * u, RoundedRect(x + 6.0 * s, 4 * u + 1.0 * s, x + 14.0 * s, 12 * u - 1.0 * s, 4.0 * s),
                    col ? palette::kListThumbPressed : palette::kListThumb);
    }
    // Track (normal column only): a groove on the list colour; its left column stays list colour,
    // which is where the list reads its background.
    c.FillRect(9 * s, 16 * u, 2 * s, 4 * u, palette::kListTrack);
    // Selection bar, drawn with the horizontal three-slice rule: round ends in its outer quarters.
    c.FillShape(0, 20 * u, 8 * u, 122 * s, RoundedRect(0.5 * s, 20 * u + 0.5 * s, 8 * u - 0.5 * s, 122 * s - 0.5 * s, 5.0 * s),
                palette::kListSelection);
    return c;
}

Canvas PaintListBoxButtons(Context& ctx) {
    const int s = ctx.s, b = 20 * s;
    Canvas c(2 * b, 2 * b, palette::kListBackground);
    const Rgb fills[2] = {{176, 68, 60}, palette::kListSelection};
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col) {
            double x = col * b, y = row * b;
            auto box = RoundedRect(x + 1.5 * s, y + 1.5 * s, x + b - 1.5 * s, y + b - 1.5 * s, 4.0 * s);
            if (col == 1) {
                c.FillShape(col * b, row * b, (col + 1) * b, (row + 1) * b, box, palette::kFocus);
                c.FillShape(col * b, row * b, (col + 1) * b, (row + 1) * b,
                            RoundedRect(x + 3.5 * s, y + 3.5 * s, x + b - 3.5 * s, y + b - 3.5 * s, 2.5 * s), fills[row]);
            } else {
                c.FillShape(col * b, row * b, (col + 1) * b, (row + 1) * b, box, fills[row]);
            }
            Box sign{x + 6.0 * s, y + 6.0 * s, 8.0 * s, 8.0 * s};
            if (row == 0)
                DrawCross(c, sign, palette::kWhite, 1.8 * s);
            else
                DrawPlus(c, sign, palette::kWhite, 1.8 * s);
        }
    return c;
}

Canvas PaintToolsPanelMask(Context& ctx) {
    const int s = ctx.s, n = 35 * s;
    Canvas c(n, n, palette::kToolsPanel);
    // A ring of straight sides between rounded corners that stay within the top and bottom 15
    // rows, so the 30-high bottom-row icons can take the mask's upper and lower halves.
    DrawRoundedFrame(c, Box{0.5 * s, 0.5 * s, n - 1.0 * s, n - 1.0 * s}, 7.0 * s, 2.5 * s, palette::kFocus);
    c.KeyUntouched(kMagenta);
    return c;
}

Canvas PaintCloseButton(Context& ctx) {
    const int s = ctx.s, b = 20 * s;
    Canvas c(2 * b, b, palette::kDialogMatte);
    for (int col = 0; col < 2; ++col) {
        double cx = col * b + b / 2.0, cy = b / 2.0;
        c.FillShape(col * b, 0, (col + 1) * b, b, Disc(cx, cy, 8.5 * s),
                    col ? palette::kPadClear.pressed : palette::kPadClear.fill);
        DrawCross(c, Box{cx - 3.5 * s, cy - 3.5 * s, 7.0 * s, 7.0 * s}, palette::kWhite, 1.8 * s);
    }
    c.KeyUntouched(kMagenta);
    return c;
}

namespace {
// The display's formula-view button: a small key with a root sign, on the display's own panel.
Canvas PaintFormulaView(Context& ctx, Look state) {
    const int s = ctx.s, b = 14 * s;
    Canvas c(b, b, palette::kFormulaPanel);
    const KeyLook& look = palette::kPadOperator;
    auto box = RoundedRect(0.5 * s, 0.5 * s, b - 0.5 * s, b - 0.5 * s, 3.0 * s);
    if (state == Look::Focused) {
        c.FillShape(0, 0, b, b, box, palette::kFocus);
        c.FillShape(0, 0, b, b, RoundedRect(2.0 * s, 2.0 * s, b - 2.0 * s, b - 2.0 * s, 2.0 * s), look.fill);
    } else {
        c.FillShape(0, 0, b, b, box, state == Look::Pressed ? look.pressed : look.fill);
    }
    // Root sign: tick, long stroke, roof.
    const double st = 0.75 * s;
    Inside root = Union(Union(Segment(3.0 * s, 7.5 * s, 4.5 * s, 10.5 * s, st), Segment(4.5 * s, 10.5 * s, 7.0 * s, 3.5 * s, st)),
                        Segment(7.0 * s, 3.5 * s, 11.0 * s, 3.5 * s, st));
    c.FillShape(0, 0, b, b, root, look.ink);
    return c;
}
}  // namespace

Canvas PaintFormulaViewNormal(Context& ctx) { return PaintFormulaView(ctx, Look::Normal); }
Canvas PaintFormulaViewPressed(Context& ctx) { return PaintFormulaView(ctx, Look::Pressed); }
Canvas PaintFormulaViewFocused(Context& ctx) { return PaintFormulaView(ctx, Look::Focused); }

Canvas PaintDayIcons(Context& ctx) {
    const int s = ctx.s, b = 18 * s;
    Canvas c(2 * b, b, palette::kDialogMatte);
    for (int col = 0; col < 2; ++col) {
        double cx = col * b + b / 2.0, cy = b / 2.0;
        c.FillShape(col * b, 0, (col + 1) * b, b, Disc(cx, cy, 7.5 * s), col ? palette::kBad : palette::kGood);
        Box mark{cx - 4.0 * s, cy - 4.0 * s, 8.0 * s, 8.0 * s};
        if (col == 0)
            DrawCheck(c, mark, palette::kWhite, 1.8 * s);
        else
            DrawCross(c, Box{cx - 3.2 * s, cy - 3.2 * s, 6.4 * s, 6.4 * s}, palette::kWhite, 1.8 * s);
    }
    c.KeyUntouched(kMagenta);
    return c;
}

}  // namespace skingen
