// The keypad layout data of the date and time calculator pages: button rectangles for the three
// screen shapes, the face row and icon of each button, and the keypad focus moves of the arrow
// keys. The main frame owns these tables and hands them to the pages by screen orientation
// (GetScreenOrientation: 0 portrait, 1 landscape, 2 square).
//
// Rectangles are in pixels of the 240-pixel-wide screens with right and bottom INCLUSIVE (a
// button 39 pixels wide from x = 3 has right = 41), the way the skin's 39 x 28 face cells fit
// them. The tables never change: the frame hands each page a copy scaled to the screen.
#pragma once

#include "common/app_environment.h"  // GetScreenOrientation
#include "platform/core/types.h"

constexpr int KEYPAD_ORIENTATION_COUNT = 3;  // portrait, landscape, square
constexpr int DATE_WND_BUTTON_COUNT = 29;
constexpr int TIME_WND_BUTTON_COUNT = 27;
// The face and icon tables carry one spare entry past the buttons.
constexpr int DATE_WND_TABLE_SIZE = 30;
constexpr int TIME_WND_TABLE_SIZE = 28;

// [orientation][button]
extern const RECT g_DateWndButtonRects[KEYPAD_ORIENTATION_COUNT][DATE_WND_BUTTON_COUNT];
// Face row of each button in the "SmallButtons" image (0 ordinary, 2 page switch, 3 tools), -1
// not drawn.
extern int g_DateWndButtonFaces[DATE_WND_TABLE_SIZE];
// Icon of each button in the "DateTime" image (0 display mode, 1 lunar, 2 solar, 3 now,
// 4 compute), -1 none. The date page rewrites entries 6 and 15 as its calendars change.
extern int g_DateWndButtonIcons[DATE_WND_TABLE_SIZE];

extern const RECT g_TimeWndButtonRects[KEYPAD_ORIENTATION_COUNT][TIME_WND_BUTTON_COUNT];
extern int g_TimeWndButtonFaces[TIME_WND_TABLE_SIZE];
extern int g_TimeWndButtonIcons[TIME_WND_TABLE_SIZE];

// The keypad focus after an arrow key (VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN) from `button`; button 1
// (the tools key) for a button or key the table does not list. Also stored through `next` when
// it is not null.
int NavigateDateKeys(int button, UINT key, int* next);
int NavigateTimeKeys(int button, UINT key, int* next);

// Copies `count` rectangles of `table` into `out` with every coordinate multiplied by `scale`.
void ScaleButtonRects(const RECT* table, int count, int scale, RECT* out);
