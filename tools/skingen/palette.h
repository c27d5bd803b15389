// The default skin's colours, in one place: a calm slate-blue keypad with light digit keys,
// an orange second colour for shifted functions and focus, a coral clear key.
#pragma once

#include "tools/skingen/canvas.h"

namespace skingen::palette {

// Page background: bottom-left pixel of both key-face images, so the frame and every page that
// fills with the faces' key colour share it. Dark enough for the white captions pages draw on it.
constexpr Rgb kPage{34, 42, 56};

// Border rings of the colour file, darkest outside.
constexpr Rgb kRing0{18, 23, 32};
constexpr Rgb kRing1{62, 76, 100};
constexpr Rgb kDisplayRing0{70, 86, 112};
constexpr Rgb kDisplayRing1{104, 122, 150};
constexpr Rgb kDisplayRing2{150, 166, 190};
constexpr Rgb kValueBoxBorder{96, 114, 142};
constexpr Rgb kListBorder{62, 76, 100};

// One key look: fill, pressed fill, label ink.
struct KeyLook {
    Rgb fill;
    Rgb pressed;
    Rgb ink;
};

// Number pad faces 0..3: digits, operators and memory, clear, macro editing.
constexpr KeyLook kPadDigit{{234, 238, 244}, {196, 204, 216}, {24, 30, 42}};
constexpr KeyLook kPadOperator{{78, 104, 146}, {56, 78, 114}, {255, 255, 255}};
constexpr KeyLook kPadClear{{214, 84, 70}, {172, 60, 50}, {255, 255, 255}};
constexpr KeyLook kPadMacro{{236, 178, 64}, {200, 146, 44}, {30, 30, 36}};

// Function-grid faces 0..3: ordinary key, shift and action keys, popup and list keys, tools key.
constexpr KeyLook kFnPlain{{58, 70, 92}, {40, 50, 68}, {255, 255, 255}};
constexpr KeyLook kFnAction{{240, 132, 38}, {200, 104, 24}, {24, 24, 30}};
constexpr KeyLook kFnPopup{{86, 110, 150}, {62, 84, 120}, {255, 255, 255}};
constexpr KeyLook kFnTools{{48, 146, 160}, {34, 112, 124}, {255, 255, 255}};

// Shifted ("orange") functions, the focus ring and small badges.
constexpr Rgb kShifted{255, 160, 50};
constexpr Rgb kShiftedOnLight{200, 96, 0};
constexpr Rgb kFocus{255, 176, 64};
constexpr Rgb kBadge{206, 220, 240};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kShadow{20, 26, 36};

// Popup lists: white row text on a dark background, a blue selection bar.
constexpr Rgb kListBackground{40, 50, 68};
constexpr Rgb kListTrack{52, 64, 86};
constexpr Rgb kListThumb{120, 140, 170};
constexpr Rgb kListThumbPressed{160, 178, 204};
constexpr Rgb kListArrow{214, 224, 238};
constexpr Rgb kListSelection{82, 122, 184};

// Panels the code paints itself, matched where images sit on them.
constexpr Rgb kFormulaPanel{245, 245, 245};
constexpr Rgb kToolsPanel{28, 35, 48};
constexpr Rgb kToolsTile{58, 70, 92};
constexpr Rgb kDialogMatte{255, 255, 255};

constexpr Rgb kGood{46, 160, 90};
constexpr Rgb kBad{210, 64, 56};

}  // namespace skingen::palette
