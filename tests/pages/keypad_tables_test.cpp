// The date and time keypad tables: the arrow-key focus moves of both pages, sample rectangles of
// each screen shape (including the digit rows worked out from their left edges and widths), the
// faces and icons, and the one-time doubling for VGA screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "pages/datetime/keypad_tables.h"
#include "platform/user/user.h"

namespace {

// One arrow-key step: the button that has focus, the virtual key pressed, and the button that
// should get focus next.
struct MoveCase {
  int from;
  UINT key;
  int to;
};

// PrintToString(c) in the tests below picks up this printer; it shows only the start and key,
// because EXPECT_EQ already prints the actual and expected target.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << "from " << c.from << " key " << c.key; }

// Rows are (from, key, to). The last eight rows expect button 1. They cover indexes outside the
// table (28, 0, -1, 99), an arrow a button has no entry for (8 has only up and down, so left falls
// back), and a non-arrow key.
const MoveCase kDateMoves[] = {
    {1, VK_LEFT, 3},    {1, VK_UP, 17},    {1, VK_RIGHT, 3},   {1, VK_DOWN, 5},
    {3, VK_LEFT, 1},    {3, VK_UP, 17},    {3, VK_RIGHT, 1},   {3, VK_DOWN, 7},
    {5, VK_LEFT, 7},    {5, VK_UP, 3},     {5, VK_RIGHT, 6},   {5, VK_DOWN, 8},
    {6, VK_LEFT, 5},    {6, VK_UP, 3},     {6, VK_RIGHT, 7},   {6, VK_DOWN, 8},
    {7, VK_LEFT, 6},    {7, VK_UP, 3},     {7, VK_RIGHT, 5},   {7, VK_DOWN, 8},
    {8, VK_UP, 7},      {8, VK_DOWN, 11},  {10, VK_LEFT, 11},  {10, VK_UP, 8},
    {10, VK_RIGHT, 11}, {10, VK_DOWN, 12}, {11, VK_LEFT, 10},  {11, VK_UP, 8},
    {11, VK_RIGHT, 10}, {11, VK_DOWN, 12}, {12, VK_UP, 11},    {12, VK_DOWN, 16},
    {14, VK_LEFT, 16},  {14, VK_UP, 12},   {14, VK_RIGHT, 15}, {14, VK_DOWN, 17},
    {15, VK_LEFT, 14},  {15, VK_UP, 12},   {15, VK_RIGHT, 16}, {15, VK_DOWN, 17},
    {16, VK_LEFT, 15},  {16, VK_UP, 12},   {16, VK_RIGHT, 14}, {16, VK_DOWN, 17},
    {17, VK_UP, 16},    {17, VK_DOWN, 3},
    // Not in the table: everything goes to the tools key.
    {28, VK_UP, 1},     {28, VK_LEFT, 1},  {8, VK_LEFT, 1},    {17, VK_RIGHT, 1},
    {0, VK_DOWN, 1},    {-1, VK_UP, 1},    {5, VK_RETURN, 1},  {99, VK_DOWN, 1},
};

// The same layout for the time page, whose fields sit at 7, 11 and 15. The fallback rows include
// 4, a button with no moves at all, and 16, the first digit key.
const MoveCase kTimeMoves[] = {
    {1, VK_LEFT, 3},    {1, VK_UP, 15},    {1, VK_RIGHT, 3},   {1, VK_DOWN, 5},
    {3, VK_LEFT, 1},    {3, VK_UP, 15},    {3, VK_RIGHT, 1},   {3, VK_DOWN, 5},
    {5, VK_LEFT, 6},    {5, VK_UP, 3},     {5, VK_RIGHT, 6},   {5, VK_DOWN, 7},
    {6, VK_LEFT, 5},    {6, VK_UP, 3},     {6, VK_RIGHT, 5},   {6, VK_DOWN, 7},
    {7, VK_UP, 6},      {7, VK_DOWN, 10},  {9, VK_LEFT, 10},   {9, VK_UP, 7},
    {9, VK_RIGHT, 10},  {9, VK_DOWN, 11},  {10, VK_LEFT, 9},   {10, VK_UP, 7},
    {10, VK_RIGHT, 9},  {10, VK_DOWN, 11}, {11, VK_UP, 10},    {11, VK_DOWN, 14},
    {13, VK_LEFT, 14},  {13, VK_UP, 11},   {13, VK_RIGHT, 14}, {13, VK_DOWN, 15},
    {14, VK_LEFT, 13},  {14, VK_UP, 11},   {14, VK_RIGHT, 13}, {14, VK_DOWN, 15},
    {15, VK_UP, 14},    {15, VK_DOWN, 3},
    {26, VK_DOWN, 1},   {7, VK_RIGHT, 1},  {4, VK_UP, 1},      {16, VK_LEFT, 1},
};

TEST(KeypadTables, DateFocusMovesFollowTheTableAndFallBackToTheToolsKey) {
  for (const MoveCase& c : kDateMoves) {
    // Starting at -7, a value no move returns, shows that the function wrote through the pointer,
    // including when it fell back to 1.
    int stored = -7;
    EXPECT_EQ(NavigateDateKeys(c.from, c.key, &stored), c.to) << ::testing::PrintToString(c);
    EXPECT_EQ(stored, c.to) << ::testing::PrintToString(c);
  }
  // With a null pointer the move must still be returned; only the date navigator is checked for
  // this.
  EXPECT_EQ(NavigateDateKeys(5, VK_RIGHT, nullptr), 6) << "no place to store is fine";
}

TEST(KeypadTables, TimeFocusMovesFollowTheTableAndFallBackToTheToolsKey) {
  for (const MoveCase& c : kTimeMoves) {
    int stored = -7;
    EXPECT_EQ(NavigateTimeKeys(c.from, c.key, &stored), c.to) << ::testing::PrintToString(c);
    EXPECT_EQ(stored, c.to) << ::testing::PrintToString(c);
  }
}

// Every button reachable by arrows can be left again by every arrow the table gives it, and no
// move leads outside the buttons with a face or a field.
TEST(KeypadTables, EveryMoveLandsOnADrawnButtonOrAField) {
  // Field indexes for each page. Fields have face -1 (see the date and time To field cases below),
  // so a move onto one counts through this list rather than through its face.
  const int dateFields[] = {8, 12, 17};
  const int timeFields[] = {7, 11, 15};
  const UINT arrows[] = {VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN};
  // Every index up to the button count is tried, faceless ones included, so the fallback target 1
  // must itself have a face; the date tools face is 3.
  for (int b = 0; b < DATE_WND_BUTTON_COUNT; ++b)
    for (UINT key : arrows) {
      const int to = NavigateDateKeys(b, key, nullptr);
      const bool field = std::find(std::begin(dateFields), std::end(dateFields), to) != std::end(dateFields);
      // A face of 0 or more means the button is drawn.
      EXPECT_TRUE(field || g_DateWndButtonFaces[to] >= 0) << "date " << b << " -> " << to;
    }
  for (int b = 0; b < TIME_WND_BUTTON_COUNT; ++b)
    for (UINT key : arrows) {
      const int to = NavigateTimeKeys(b, key, nullptr);
      const bool field = std::find(std::begin(timeFields), std::end(timeFields), to) != std::end(timeFields);
      EXPECT_TRUE(field || g_TimeWndButtonFaces[to] >= 0) << "time " << b << " -> " << to;
    }
}

// One expected rectangle: a label for the failure message, the table for a screen shape, the
// button index, and its corners.
struct RectCase {
  const char* what;
  const RECT* table;
  int button;
  RECT expected;
};

// Table [0] is portrait, [1] landscape and [2] square. Corners are inclusive: the portrait logo
// {0, 1, 239, 46} is 240 pixels wide. An all-zero rectangle is how landscape leaves out the logo.
TEST(KeypadTables, RectanglesOfEachScreenShape) {
  const RectCase cases[] = {
      {"date portrait logo", g_DateWndButtonRects[0], 0, {0, 1, 239, 46}},
      {"date portrait To field", g_DateWndButtonRects[0], 17, {4, 213, 235, 233}},
      {"date portrait digit 6", g_DateWndButtonRects[0], 23, {198, 235, 236, 262}},
      {"date portrait digit 0", g_DateWndButtonRects[0], 27, {120, 263, 158, 290}},
      {"date portrait Back", g_DateWndButtonRects[0], 28, {159, 263, 236, 290}},
      {"date landscape has no logo", g_DateWndButtonRects[1], 0, {0, 0, 0, 0}},
      {"date landscape Interval field", g_DateWndButtonRects[1], 12, {6, 110, 313, 132}},
      {"date landscape digit 1", g_DateWndButtonRects[1], 18, {6, 184, 33, 211}},
      {"date landscape digit 6", g_DateWndButtonRects[1], 23, {146, 184, 173, 211}},
      {"date landscape digit 7", g_DateWndButtonRects[1], 24, {174, 184, 201, 211}},
      {"date landscape Back", g_DateWndButtonRects[1], 28, {286, 184, 314, 211}},
      {"date square tools", g_DateWndButtonRects[2], 1, {4, 1, 41, 28}},
      {"date square digit 4", g_DateWndButtonRects[2], 21, {120, 182, 158, 209}},
      {"date square digit 0", g_DateWndButtonRects[2], 27, {120, 210, 158, 237}},
      {"time portrait compute From", g_TimeWndButtonRects[0], 6, {198, 82, 236, 109}},
      {"time portrait digit 1", g_TimeWndButtonRects[0], 16, {3, 235, 41, 262}},
      {"time portrait Back", g_TimeWndButtonRects[0], 26, {159, 263, 236, 290}},
      {"time landscape digit 0", g_TimeWndButtonRects[1], 25, {258, 184, 285, 211}},
      {"time landscape To field", g_TimeWndButtonRects[1], 15, {7, 162, 313, 183}},
      {"time square title", g_TimeWndButtonRects[2], 2, {43, 3, 198, 28}},
      {"time square digit 9", g_TimeWndButtonRects[2], 24, {81, 211, 119, 238}},
      {"time square Back", g_TimeWndButtonRects[2], 26, {159, 211, 236, 238}},
  };
  for (const RectCase& c : cases) {
    const RECT& r = c.table[c.button];
    // The four members are compared one by one, and the actual corners are printed on failure.
    EXPECT_TRUE(r.left == c.expected.left && r.top == c.expected.top && r.right == c.expected.right &&
                r.bottom == c.expected.bottom)
        << c.what << ": " << r.left << "," << r.top << "," << r.right << "," << r.bottom;
  }
}

// Eleven digit keys: date 18 to 28 and time 16 to 26. The loop checks the ten neighbouring pairs
// for right + 1 == next left, so there is no gap or overlap with inclusive edges.
TEST(KeypadTables, LandscapeDigitRowIsOneUnbrokenRowOfElevenKeys) {
  const RECT* date = g_DateWndButtonRects[1];
  const RECT* time = g_TimeWndButtonRects[1];
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(date[18 + k].right + 1, date[19 + k].left) << "date key " << 18 + k;
    EXPECT_EQ(time[16 + k].right + 1, time[17 + k].left) << "time key " << 16 + k;
    // Only keys 18 to 27 are checked for width 28 (digit 1: 33 - 6 + 1). The last date key, Back
    // (286 to 314), is 29 wide and falls outside k < 10.
    EXPECT_EQ(date[18 + k].right - date[18 + k].left + 1, 28);
  }
}

// Each case reads a face and an icon from the tables, where -1 means none. Fields and Back have
// neither; tools and switch have a face but no icon.
TEST(KeypadTables, FacesAndIconsOfTheFunctionButtons) {
  struct Case {
    const char* what;
    int face;
    int icon;
    int expectedFace;
    int expectedIcon;
  } cases[] = {
      {"date tools", g_DateWndButtonFaces[1], g_DateWndButtonIcons[1], 3, -1},
      {"date switch", g_DateWndButtonFaces[3], g_DateWndButtonIcons[3], 2, -1},
      {"date From now", g_DateWndButtonFaces[5], g_DateWndButtonIcons[5], 0, 3},
      {"date From calendar", g_DateWndButtonFaces[6], g_DateWndButtonIcons[6], 0, 2},
      {"date Interval mode", g_DateWndButtonFaces[10], g_DateWndButtonIcons[10], 0, 0},
      {"date compute To", g_DateWndButtonFaces[16], g_DateWndButtonIcons[16], 0, 4},
      {"date To field", g_DateWndButtonFaces[17], g_DateWndButtonIcons[17], -1, -1},
      {"date Back", g_DateWndButtonFaces[28], g_DateWndButtonIcons[28], -1, -1},
      {"time From mode", g_TimeWndButtonFaces[5], g_TimeWndButtonIcons[5], 0, 0},
      {"time compute Interval", g_TimeWndButtonFaces[10], g_TimeWndButtonIcons[10], 0, 4},
      {"time To field", g_TimeWndButtonFaces[15], g_TimeWndButtonIcons[15], -1, -1},
      {"time switch", g_TimeWndButtonFaces[3], g_TimeWndButtonIcons[3], 2, -1},
  };
  // Face and icon are checked separately, so a failure names which of the two differs.
  for (const Case& c : cases) {
    EXPECT_EQ(c.face, c.expectedFace) << c.what;
    EXPECT_EQ(c.icon, c.expectedIcon) << c.what;
  }
}

}  // namespace
