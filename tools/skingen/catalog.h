// Every file of the default skin and of the executable's image resources, with its exact size,
// in one table; the painters render each one at a given screen scale.
#pragma once

#include <string>
#include <vector>

#include "tools/skingen/canvas.h"
#include "tools/skingen/text.h"

namespace skingen {

struct Context {
    TextRenderer& text;
    int s;  // screen scale: 1, or 2 for the "_VGA" rendering
};

using PaintFn = Canvas (*)(Context&);

enum class Format { Png, Bmp };

struct ImageEntry {
    const char* key;   // skin key, or nullptr for an executable resource
    const char* file;  // path from the repository root of the scale-1 file
    int width, height; // size at scale 1
    PaintFn paint;
    Format format;
    int only_scale;    // 0: skin image, written at scale 1 and as its "_VGA" twin at scale 2
    bool keyed;        // drawn colour-keyed: magenta background, magenta bottom-left pixel
};

const std::vector<ImageEntry>& Images();

// "Interfaces/LargeButtons.png" -> "Interfaces/LargeButtons_VGA.png": "_VGA" before the last ".".
std::string VgaName(const std::string& file);

// Painters (faces.cpp, strips.cpp, pictures.cpp).
Canvas PaintLargeButtons(Context&);
Canvas PaintLargeButtonsSquare(Context&);
Canvas PaintSmallButtons(Context&);
Canvas PaintFormulaButtons(Context&);
Canvas PaintListBox(Context&);
Canvas PaintListBoxButtons(Context&);
Canvas PaintToolsPanelMask(Context&);
Canvas PaintCloseButton(Context&);
Canvas PaintFormulaViewNormal(Context&);
Canvas PaintFormulaViewPressed(Context&);
Canvas PaintFormulaViewFocused(Context&);
Canvas PaintDayIcons(Context&);

Canvas PaintLargeFonts(Context&);
Canvas PaintLargeFontsSquare(Context&);
Canvas PaintSmallFonts(Context&);
Canvas PaintArithmetic(Context&);
Canvas PaintGeonometry(Context&);
Canvas PaintBaseConversion(Context&);
Canvas PaintStatistics(Context&);
Canvas PaintMatrix(Context&);
Canvas PaintFinance(Context&);
Canvas PaintGeneral(Context&);
Canvas PaintNumberKeyboard(Context&);
Canvas PaintNumberKeyboardFunctions(Context&);
Canvas PaintKeyboard(Context&);
Canvas PaintDateTime(Context&);
Canvas PaintGraphOperators(Context&);

Canvas PaintLogo(Context&);
Canvas PaintToolsPanel(Context&);
Canvas PaintSkinPreview(Context&);
Canvas PaintAppIcon32(Context&);

}  // namespace skingen
