/*
 * Keeps one table of every generated image, built on the first call to Images as a function-local
 * static and returned by reference afterwards. Each entry pairs a repository path and its scale-1
 * size with a painter, a file format, a scale restriction and a keyed flag. Skin entries have a
 * key and an only_scale of 0; VgaName gives the name of their scale-2 twin. Executable resources
 * have a null key and list each scale as its own file, often with the same painter. The painter
 * receives the scale through Context.s.
 */
#include "tools/skingen/catalog.h"

namespace skingen {

// The table is built once, and the returned reference stays valid for the rest of the program.
const std::vector<ImageEntry>& Images() {
    // Sizes are those the skin's readers need; "_VGA" twins are exactly twice each.
    static const std::vector<ImageEntry> kImages{
        {"LargeButtons", "data/Interfaces/LargeButtons.png", 141, 152, PaintLargeButtons, Format::Png, 0, false},
        {"LargeButtonsSquare", "data/Interfaces/LargeButtonsSquare.png", 141, 104, PaintLargeButtonsSquare, Format::Png, 0, false},
        {"SmallButtons", "data/Interfaces/SmallButtons.png", 117, 112, PaintSmallButtons, Format::Png, 0, false},
        {"LargeFonts", "data/Interfaces/LargeFonts.png", 482, 29, PaintLargeFonts, Format::Png, 0, true},
        {"LargeFontsSquare", "data/Interfaces/LargeFontsSquare.png", 545, 22, PaintLargeFontsSquare, Format::Png, 0, true},
        {"SmallFonts", "data/Interfaces/SmallFonts.png", 198, 24, PaintSmallFonts, Format::Png, 0, true},
        {"SmallFontsArithmetic", "data/Interfaces/SmallFontsArithmetic.png", 363, 24, PaintArithmetic, Format::Png, 0, true},
        {"SmallFontsGeonometry", "data/Interfaces/SmallFontsGeonometry.png", 363, 24, PaintGeonometry, Format::Png, 0, true},
        {"SmallFontsBaseConversion", "data/Interfaces/SmallFontsBaseConversion.png", 363, 24, PaintBaseConversion, Format::Png, 0, true},
        {"SmallFontsStatistics", "data/Interfaces/SmallFontsStatistics.png", 363, 24, PaintStatistics, Format::Png, 0, true},
        {"SmallFontsMatrix", "data/Interfaces/SmallFontsMatrix.png", 363, 24, PaintMatrix, Format::Png, 0, true},
        {"SmallFontsFinance", "data/Interfaces/SmallFontsFinance.png", 363, 24, PaintFinance, Format::Png, 0, true},
        {"SmallFontsGeneral", "data/Interfaces/SmallFontsGeneral.png", 160, 24, PaintGeneral, Format::Png, 0, true},
        {"NumberKeyboard", "data/Interfaces/NumberKeyboard.png", 495, 24, PaintNumberKeyboard, Format::Png, 0, true},
        {"NumberKeyboardFunctions", "data/Interfaces/NumberKeyboardFunctions.png", 252, 24, PaintNumberKeyboardFunctions, Format::Png, 0, true},
        {"Keyboard", "data/Interfaces/Keyboard.png", 486, 24, PaintKeyboard, Format::Png, 0, true},
        {"DateTime", "data/Interfaces/DateTime.png", 160, 24, PaintDateTime, Format::Png, 0, true},
        {"GraphOperators", "data/Interfaces/GraphOperators.png", 231, 24, PaintGraphOperators, Format::Png, 0, true},
        {"Logo", "data/Interfaces/Logo.png", 240, 48, PaintLogo, Format::Png, 0, false},
        {"FormulaButtons", "data/Interfaces/FormulaButtons.png", 28, 28, PaintFormulaButtons, Format::Png, 0, false},
        {"ListBox", "data/Interfaces/ListBox.png", 40, 122, PaintListBox, Format::Png, 0, false},
        {"ListBoxButtons", "data/Interfaces/ListBoxButtons.png", 40, 40, PaintListBoxButtons, Format::Png, 0, false},
        {"ToolsPanel", "data/Interfaces/ToolsPanel.png", 219, 207, PaintToolsPanel, Format::Png, 0, false},
        {"ToolsPanelMask", "data/Interfaces/ToolsPanelMask.png", 35, 35, PaintToolsPanelMask, Format::Png, 0, true},
        {"SkinPreview", "data/Interfaces/SkinPreview.png", 120, 80, PaintSkinPreview, Format::Png, 0, false},
        // Executable resources: the VGA variants are separate ids, not "_VGA" names.
        {nullptr, "resources/pngbitmap_190_close.png", 40, 20, PaintCloseButton, Format::Png, 1, true},
        {nullptr, "resources/pngbitmap_191_close.png", 40, 20, PaintCloseButton, Format::Png, 2, true},
        {nullptr, "resources/bitmap_144_formula_view.bmp", 14, 14, PaintFormulaViewNormal, Format::Bmp, 1, false},
        {nullptr, "resources/bitmap_145_formula_view_pressed.bmp", 14, 14, PaintFormulaViewPressed, Format::Bmp, 1, false},
        {nullptr, "resources/bitmap_203_formula_view_focused.bmp", 14, 14, PaintFormulaViewFocused, Format::Bmp, 1, false},
        {nullptr, "resources/bitmap_167_formula_view.bmp", 14, 14, PaintFormulaViewNormal, Format::Bmp, 2, false},
        {nullptr, "resources/bitmap_168_formula_view_pressed.bmp", 14, 14, PaintFormulaViewPressed, Format::Bmp, 2, false},
        {nullptr, "resources/bitmap_204_formula_view_focused.bmp", 14, 14, PaintFormulaViewFocused, Format::Bmp, 2, false},
        {nullptr, "resources/bitmap_162_days.bmp", 36, 18, PaintDayIcons, Format::Bmp, 1, true},
        {nullptr, "resources/bitmap_166_days.bmp", 36, 18, PaintDayIcons, Format::Bmp, 2, true},
        // One application icon: resources are found by type and id, so one file per id.
        {nullptr, "resources/icon_128_app.png", 32, 32, PaintAppIcon32, Format::Png, 1, false},
    };
    // Callers get the same vector on every call, in table order.
    return kImages;
}

std::string VgaName(const std::string& file) {
    // Only forward slashes count as separators.
    size_t slash = file.find_last_of('/');
    size_t name_start = slash == std::string::npos ? 0 : slash + 1;
    size_t dot = file.find_last_of('.');
    // A missing dot, or a dot in a folder name or at the start of the file name, appends the
    // suffix at the end. For example, "a.b/file" gives "a.b/file_VGA".
    if (dot == std::string::npos || dot <= name_start) return file + "_VGA";
    // "data/Interfaces/Logo.png" becomes "data/Interfaces/Logo_VGA.png". Only the last dot is
    // used, so "x.tar.gz" becomes "x.tar_VGA.gz".
    return file.substr(0, dot) + "_VGA" + file.substr(dot);
}

}  // namespace skingen
