/*
 * Defines the keypad layout of the date and time pages: button rectangles for the three screen
 * shapes, the face row and icon of each button, and the arrow-key focus moves. NavigateDateKeys
 * and NavigateTimeKeys look up the focus move for a button and arrow key in their page's table.
 * DoubleDateTimeButtonRects scales every rectangle table in place by two, and only once.
 */
#include "pages/datetime/keypad_tables.h"

#include "platform/user/user.h"

// Digit rows: portrait and square put 1..6 in a row of 39-pixel keys and 7, 8, 9, 0 with a wide
// Back key below; landscape puts all eleven in one row of 28-pixel keys.
RECT g_DateWndButtonRects[KEYPAD_ORIENTATION_COUNT][DATE_WND_BUTTON_COUNT] = {
    {
        // portrait
        {0, 1, 239, 46},      {3, 54, 41, 81},      {43, 55, 198, 80},    {199, 54, 237, 81},
        {4, 83, 58, 108},     {60, 82, 98, 109},    {159, 82, 197, 109},  {198, 82, 236, 109},
        {4, 111, 235, 131},   {4, 134, 155, 159},   {159, 133, 197, 160}, {198, 133, 236, 160},
        {4, 162, 235, 182},   {4, 185, 56, 210},    {60, 184, 98, 211},   {159, 184, 197, 211},
        {198, 184, 236, 211}, {4, 213, 235, 233},   {3, 235, 41, 262},    {42, 235, 80, 262},
        {81, 235, 119, 262},  {120, 235, 158, 262}, {159, 235, 197, 262}, {198, 235, 236, 262},
        {3, 263, 41, 290},    {42, 263, 80, 290},   {81, 263, 119, 290},  {120, 263, 158, 290},
        {159, 263, 236, 290},
    },
    {
        // landscape
        {0, 0, 0, 0},         {6, 3, 43, 30},       {45, 4, 273, 29},     {275, 3, 313, 30},
        {7, 32, 58, 57},      {62, 31, 100, 58},    {236, 31, 274, 58},   {275, 31, 313, 58},
        {7, 60, 313, 81},     {7, 83, 124, 108},    {236, 82, 274, 109},  {275, 82, 313, 109},
        {6, 110, 313, 132},   {7, 134, 60, 159},    {63, 133, 101, 160},  {236, 133, 274, 160},
        {275, 133, 313, 160}, {7, 162, 313, 183},   {6, 184, 33, 211},    {34, 184, 61, 211},
        {62, 184, 89, 211},   {90, 184, 117, 211},  {118, 184, 145, 211}, {146, 184, 173, 211},
        {174, 184, 201, 211}, {202, 184, 229, 211}, {230, 184, 257, 211}, {258, 184, 285, 211},
        {286, 184, 314, 211},
    },
    {
        // square
        {0, 0, 0, 0},         {4, 1, 41, 28},       {43, 2, 198, 27},     {199, 1, 237, 28},
        {4, 30, 55, 55},      {60, 29, 98, 56},     {159, 29, 197, 56},   {198, 29, 236, 56},
        {4, 58, 235, 78},     {4, 81, 151, 106},    {159, 80, 197, 107},  {198, 80, 236, 107},
        {4, 109, 235, 129},   {4, 132, 54, 157},    {60, 131, 98, 158},   {159, 131, 197, 158},
        {198, 131, 236, 158}, {4, 160, 235, 180},   {3, 182, 41, 209},    {42, 182, 80, 209},
        {81, 182, 119, 209},  {120, 182, 158, 209}, {159, 182, 197, 209}, {198, 182, 236, 209},
        {3, 210, 41, 237},    {42, 210, 80, 237},   {81, 210, 119, 237},  {120, 210, 158, 237},
        {159, 210, 236, 237},
    },
};

// Indexed by button number: 18 function buttons (0..17), 11 digit and Back buttons (18..28), then
// the spare entry at 29, which makes 30. For example, button 1 uses face row 3 and button 3 uses
// face row 2.
int g_DateWndButtonFaces[DATE_WND_TABLE_SIZE] = {
    -1, 3, -1, 2, -1, 0, 0, 0, -1, -1, 0, 0, -1, -1, 0, 0, 0, -1,  // function buttons 0..17
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,                    // digits and Back
    -1,
};

// The icons come in matching groups: buttons 5, 6, 7 and 14, 15, 16 carry icons 3, 2, 4, and
// buttons 10 and 11 carry 0 and 4. These entries are writable, so a page can change an icon at run
// time.
int g_DateWndButtonIcons[DATE_WND_TABLE_SIZE] = {
    -1, -1, -1, -1, -1, 3, 2, 4, -1, -1, 0, 4, -1, -1, 3, 2, 4, -1,  // function buttons 0..17
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,                      // digits and Back
    -1,
};

// Rows have 27 entries because the time page has no button at the date page's indices 5 and 14 (in
// portrait, {60,82,98,109} and {60,184,98,211}). Every later button therefore moves down one
// index: time button 5 has the rectangle of date button 6.
RECT g_TimeWndButtonRects[KEYPAD_ORIENTATION_COUNT][TIME_WND_BUTTON_COUNT] = {
    {
        // portrait
        {0, 1, 239, 46},      {3, 54, 41, 81},      {43, 55, 198, 80},    {199, 54, 237, 81},
        {4, 83, 58, 108},     {159, 82, 197, 109},  {198, 82, 236, 109},  {4, 111, 235, 131},
        {4, 134, 155, 159},   {159, 133, 197, 160}, {198, 133, 236, 160}, {4, 162, 235, 182},
        {4, 185, 56, 210},    {159, 184, 197, 211}, {198, 184, 236, 211}, {4, 213, 235, 233},
        {3, 235, 41, 262},    {42, 235, 80, 262},   {81, 235, 119, 262},  {120, 235, 158, 262},
        {159, 235, 197, 262}, {198, 235, 236, 262}, {3, 263, 41, 290},    {42, 263, 80, 290},
        {81, 263, 119, 290},  {120, 263, 158, 290}, {159, 263, 236, 290},
    },
    {
        // landscape
        {0, 0, 0, 0},         {6, 3, 43, 30},       {45, 4, 273, 29},     {275, 3, 313, 30},
        {7, 32, 58, 57},      {236, 31, 274, 58},   {275, 31, 313, 58},   {7, 60, 313, 81},
        {7, 83, 124, 108},    {236, 82, 274, 109},  {275, 82, 313, 109},  {6, 110, 313, 132},
        {7, 134, 60, 159},    {236, 133, 274, 160}, {275, 133, 313, 160}, {7, 162, 313, 183},
        {6, 184, 33, 211},    {34, 184, 61, 211},   {62, 184, 89, 211},   {90, 184, 117, 211},
        {118, 184, 145, 211}, {146, 184, 173, 211}, {174, 184, 201, 211}, {202, 184, 229, 211},
        {230, 184, 257, 211}, {258, 184, 285, 211}, {286, 184, 314, 211},
    },
    {
        // square
        {0, 0, 0, 0},         {4, 2, 41, 29},       {43, 3, 198, 28},     {199, 2, 237, 29},
        {4, 31, 55, 56},      {159, 30, 197, 57},   {198, 30, 236, 57},   {4, 59, 235, 79},
        {4, 82, 151, 107},    {159, 81, 197, 108},  {198, 81, 236, 108},  {4, 110, 235, 130},
        {4, 133, 54, 158},    {159, 132, 197, 159}, {198, 132, 236, 159}, {4, 161, 235, 181},
        {3, 183, 41, 210},    {42, 183, 80, 210},   {81, 183, 119, 210},  {120, 183, 158, 210},
        {159, 183, 197, 210}, {198, 183, 236, 210}, {3, 211, 41, 238},    {42, 211, 80, 238},
        {81, 211, 119, 238},  {120, 211, 158, 238}, {159, 211, 236, 238},
    },
};

int g_TimeWndButtonFaces[TIME_WND_TABLE_SIZE] = {
    -1, 3, -1, 2, -1, 0, 0, -1, -1, 0, 0, -1, -1, 0, 0, -1,  // function buttons 0..15
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,              // digits and Back
    -1,
};

int g_TimeWndButtonIcons[TIME_WND_TABLE_SIZE] = {
    -1, -1, -1, -1, -1, 0, 4, -1, -1, 0, 4, -1, -1, 0, 4, -1,  // function buttons 0..15
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,                // digits and Back
    -1,
};

namespace {

// Where each arrow key moves the keypad focus from one button; -1: the arrow is not listed.
struct FOCUS_MOVE_STRUCT {
  // The button this row describes. The other four members are the focus targets for each arrow
  // key, and -1 sends the focus to kFallbackFocus.
  int button;
  int left;
  int up;
  int right;
  int down;
};

// The fields list only Up and Down: Left and Right move their current cell instead.
constexpr FOCUS_MOVE_STRUCT kDateFocusMoves[] = {
    {1, 3, 17, 3, 5},    {3, 1, 17, 1, 7},    {5, 7, 3, 6, 8},     {6, 5, 3, 7, 8},
    {7, 6, 3, 5, 8},     {8, -1, 7, -1, 11},  {10, 11, 8, 11, 12}, {11, 10, 8, 10, 12},
    {12, -1, 11, -1, 16}, {14, 16, 12, 15, 17}, {15, 14, 12, 16, 17}, {16, 15, 12, 14, 17},
    {17, -1, 16, -1, 3},
};

// Uses the time page's shorter numbering. Up from the tools key (1) goes to the last row (15), and
// Down from 15 wraps back up to 3.
constexpr FOCUS_MOVE_STRUCT kTimeFocusMoves[] = {
    {1, 3, 15, 3, 5},   {3, 1, 15, 1, 5},   {5, 6, 3, 6, 7},     {6, 5, 3, 5, 7},
    {7, -1, 6, -1, 10}, {9, 10, 7, 10, 11}, {10, 9, 7, 9, 11},   {11, -1, 10, -1, 14},
    {13, 14, 11, 14, 15}, {14, 13, 11, 13, 15}, {15, -1, 14, -1, 3},
};

// Button 1 is the tools key, matching KEYPAD_BUTTON_TOOLS. It is the target when the button has no
// row, the key is not an arrow, or the arrow's entry is -1.
constexpr int kFallbackFocus = 1;

// Scans the table linearly for the first row of `button`. For example, on the date table, button 5
// with VK_RIGHT gives 6, and button 8 with VK_LEFT finds -1 and so gives 1.
template <size_t N>
int Navigate(const FOCUS_MOVE_STRUCT (&moves)[N], int button, UINT key, int* next) {
  int to = -1;
  for (const FOCUS_MOVE_STRUCT& move : moves) {
    if (move.button != button) continue;
    switch (key) {
      case VK_LEFT: to = move.left; break;
      case VK_UP: to = move.up; break;
      case VK_RIGHT: to = move.right; break;
      case VK_DOWN: to = move.down; break;
      default: break;
    }
    // The break inside the switch only leaves the switch. This break ends the scan at the first
    // matching row, so any later duplicate row is ignored.
    break;
  }
  if (to < 0) to = kFallbackFocus;
  // Callers may pass a null `next` and use the return value instead; both carry the same button.
  if (next) *next = to;
  return to;
}

}  // namespace

int NavigateDateKeys(int button, UINT key, int* next) { return Navigate(kDateFocusMoves, button, key, next); }

int NavigateTimeKeys(int button, UINT key, int* next) { return Navigate(kTimeFocusMoves, button, key, next); }

// Multiplies in place. A null table or a count of zero changes nothing. For example, {3,54,41,81}
// at scale 2 becomes {6,108,82,162}.
void ScaleButtonRectTable(RECT* rects, int count, int scale) {
  if (!rects) return;
  for (int i = 0; i < count; ++i) {
    rects[i].left *= scale;
    rects[i].top *= scale;
    rects[i].right *= scale;
    rects[i].bottom *= scale;
  }
}

// The static flag makes the scaling happen at most once per process. A second call returns FALSE
// and leaves the tables as they are, so a rectangle can never be multiplied by four.
BOOL DoubleDateTimeButtonRects() {
  static bool doubled = false;
  if (doubled) return FALSE;
  doubled = true;
  // Scales all three orientations of both pages, so every screen shape is ready before the frame
  // picks one.
  for (int orientation = 0; orientation < KEYPAD_ORIENTATION_COUNT; ++orientation) {
    ScaleButtonRectTable(g_DateWndButtonRects[orientation], DATE_WND_BUTTON_COUNT, 2);
    ScaleButtonRectTable(g_TimeWndButtonRects[orientation], TIME_WND_BUTTON_COUNT, 2);
  }
  return TRUE;
}
