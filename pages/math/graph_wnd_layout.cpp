// The grapher page's layout: button rectangles per screen shape, and the roles, codes, faces and
// glyphs of its keys in editing and while plotting.
#include <algorithm>

#include "common/app_environment.h"
#include "pages/math/graph_wnd.h"

namespace {

// Shape index into kRowAreas. RecalcLayout clamps the screen orientation into 0..2. Only landscape
// uses the landscape groups and view keys; square uses the portrait groups with the key grid moved
// up to a top of 3.
enum { kPortrait = 0, kLandscape = 1, kSquare = 2 };

// The button codes of the keys: operator keys 0..2 (shifted 3..5), trigonometry 6..11 (shifted
// 18..23), arithmetic 12..17 (shifted 24..29), digits, point and sign 30..41, editing 42..47.
constexpr int kCodes[GRAPH_CODE_COUNT] = {
    34, 3, 8, 34, 13, 18,
    54, 55, 56, 57, 58, 59,
    28, 29, 30, 31, 32, 33,
    63, 64, 65, 66, 67, 131,
    38, 39, 40, 41, 42, 43,
    10, 11, 12, 5, 6, 7, 0, 1, 2, 15, 16, 17,
    44, 45, 46, 47, 48, 49,
};

// Each shifted operator entry lies 3 after its tap entry. For example, entry 1 (code 3) shifted is
// entry 4 (code 13).
constexpr int kOperatorShift = 3;
// Trigonometry entries 6..11 shift to 18..23, and arithmetic entries 12..17 shift to 24..29. For
// example, entry 6 (code 54) shifted is entry 18 (code 63).
constexpr int kFunctionShift = 12;

// One group of keys: their buttons, role, first code entry, glyph image and first glyph, face.
struct GRAPH_KEY_GROUP_STRUCT {
  // Only the first `count` slots are used.
  int buttons[12];
  int count;
  int role;
  // Button i of the group gets entry firstEntry + i; -1 gives every button no code, as for tools,
  // shift and plot.
  int firstEntry;
  int image;
  // Button i gets glyph firstGlyph + i of `image`, or none when image is -1.
  int firstGlyph;
  // Row of the SmallButtons face strip.
  int face;
};

// Every button 1..36 appears in exactly one group.
const GRAPH_KEY_GROUP_STRUCT kPortraitGroups[] = {
    {{1}, 1, GRAPH_ROLE_TOOLS, -1, -1, 0, 3},
    {{2}, 1, GRAPH_ROLE_SHIFT, -1, GRAPH_IMAGE_SMALL_FONTS_GEOMETRY, 0, 1},
    {{3, 4, 5}, 3, GRAPH_ROLE_OPERATOR, 0, GRAPH_IMAGE_GRAPH_OPERATORS, 0, 0},
    {{6}, 1, GRAPH_ROLE_PLOT, -1, -1, 0, 1},
    {{7, 8, 9, 10, 11, 12}, 6, GRAPH_ROLE_FUNCTION, 6, GRAPH_IMAGE_SMALL_FONTS_GEOMETRY, 5, 0},
    {{13, 14, 15, 16, 17, 18}, 6, GRAPH_ROLE_FUNCTION, 12, GRAPH_IMAGE_SMALL_FONTS_ARITHMETIC, 5, 0},
    {{19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}, 12, GRAPH_ROLE_REPEAT, 30, GRAPH_IMAGE_NUMBER_KEYBOARD, 3, 0},
    {{31, 32, 33, 34, 35, 36}, 6, GRAPH_ROLE_REPEAT, 42, GRAPH_IMAGE_SMALL_FONTS, 0, 0},
};

// Same roles, entries and glyphs as portrait on moved buttons: shift is on 5, the operators on 6,
// 2, 3, plot on 4, and the digit group starts with 13 and 14.
const GRAPH_KEY_GROUP_STRUCT kLandscapeGroups[] = {
    {{1}, 1, GRAPH_ROLE_TOOLS, -1, -1, 0, 3},
    {{5}, 1, GRAPH_ROLE_SHIFT, -1, GRAPH_IMAGE_SMALL_FONTS_GEOMETRY, 0, 1},
    {{6, 2, 3}, 3, GRAPH_ROLE_OPERATOR, 0, GRAPH_IMAGE_GRAPH_OPERATORS, 0, 0},
    {{4}, 1, GRAPH_ROLE_PLOT, -1, -1, 0, 1},
    {{7, 8, 9, 10, 11, 12}, 6, GRAPH_ROLE_FUNCTION, 6, GRAPH_IMAGE_SMALL_FONTS_GEOMETRY, 5, 0},
    {{15, 16, 17, 18, 19, 20}, 6, GRAPH_ROLE_FUNCTION, 12, GRAPH_IMAGE_SMALL_FONTS_ARITHMETIC, 5, 0},
    {{13, 14, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}, 12, GRAPH_ROLE_REPEAT, 30, GRAPH_IMAGE_NUMBER_KEYBOARD, 3, 0},
    {{31, 32, 33, 34, 35, 36}, 6, GRAPH_ROLE_REPEAT, 42, GRAPH_IMAGE_SMALL_FONTS, 0, 0},
};

// The keys of the view modes P, Z, Q and cross-hair while plotting.
constexpr int kPortraitViewKeys[GRAPH_MODE_COUNT] = {2, 3, 4, 5};
// Pan and zoom sit on the shift key and an operator key; SetPlottingTables moves their rectangles
// into the top row.
constexpr int kLandscapeViewKeys[GRAPH_MODE_COUNT] = {5, 6, 2, 3};
// Each view key draws face row 2 and glyph 3 + mode of GraphOperators (3..6).
constexpr int kViewFace = 2;
constexpr int kFirstViewGlyph = 3;

// Unscaled rectangles (right and bottom inclusive) that differ by shape.
struct GRAPH_ROW_AREA_STRUCT {
  // Unscaled and inclusive; portrait row 0 spans 220..242, which becomes 440..484 at scale 2.
  int rowTops[GRAPH_ROW_COUNT], rowBottoms[GRAPH_ROW_COUNT];
  int labelLeft, labelRight, fieldLeft, fieldRight, boxLeft, boxRight;
  RECT canvas;
};

// Indexed by kPortrait, kLandscape, kSquare.
constexpr GRAPH_ROW_AREA_STRUCT kRowAreas[3] = {
    {{220, 244, 268}, {242, 266, 290}, 3, 24, 25, 196, 199, 236, {4, 80, 235, 218}},
    {{140, 164, 188}, {162, 186, 210}, 3, 24, 25, 276, 279, 315, {4, 31, 314, 138}},
    {{172, 194, 216}, {193, 215, 237}, 3, 24, 25, 196, 199, 236, {3, 32, 235, 169}},
};

// Buttons 1..4 of the landscape top row.
constexpr RECT kLandscapeTopKeys[4] = {{4, 3, 42, 29}, {199, 3, 237, 30}, {238, 3, 277, 30}, {277, 3, 315, 30}};
constexpr RECT kLandscapePlotPan = {121, 3, 159, 30};
constexpr RECT kLandscapePlotZoom = {160, 3, 198, 30};

// Multiplies every edge by s, so {4, 3, 42, 29} at s = 2 becomes 8, 6, 84, 58.
CRect Scaled(const RECT& r, int s) { return CRect(r.left * s, r.top * s, r.right * s, r.bottom * s); }

}  // namespace

// Buttons with no role or face after the reset, such as button 0 outside portrait, keep an empty
// rectangle, which Contains never hits.
void CGraphWnd::RecalcLayout() {
  const int s = g_ScreenScale;
  const int shape = std::clamp(GetScreenOrientation(), 0, 2);
  const bool landscape = shape == kLandscape;
  for (int i = 0; i < GRAPH_BUTTON_COUNT; ++i) {
    m_arrButtonRects[i].SetRectEmpty();
    m_arrFaces[i] = -1;
    m_arrGlyphs[i] = -1;
    m_arrGlyphImages[i] = -1;
    m_arrRoles[i] = GRAPH_ROLE_NONE;
    m_arrEntries[i] = -1;
  }

  // The logo strip exists only in portrait.
  if (shape == kPortrait) m_arrButtonRects[0] = CRect(0, s, 239 * s, 47 * s);
  if (landscape) {
    for (int b = 1; b <= 4; ++b) m_arrButtonRects[b] = Scaled(kLandscapeTopKeys[b - 1], s);
    // The 32 keys fill 8 columns by 4 rows. The row step of 28s - 1 makes neighbouring rows share
    // an edge line: at s = 1, button 13 is 4,57..42,84 and button 21 starts at y 84.
    for (int b = 5; b <= 36; ++b) {
      const int col = (b - 5) % 8, row = (b - 5) / 8;
      const int x = 4 * s + col * 39 * s, y = 30 * s + row * (28 * s - 1);
      m_arrButtonRects[b] = CRect(x, y, x + 39 * s - 1, y + 28 * s - 1);
    }
  } else {
    const int top = (shape == kPortrait ? 51 : 3) * s;
    // The 36 keys fill 6 columns by 6 rows. At s = 1 in portrait, button 8 is column 1, row 1:
    // 42,79..80,106.
    for (int b = 1; b <= 36; ++b) {
      const int col = (b - 1) % 6, row = (b - 1) / 6;
      const int x = 3 * s + col * 39 * s, y = top + row * 28 * s;
      m_arrButtonRects[b] = CRect(x, y, x + 39 * s - 1, y + 28 * s - 1);
    }
  }

  const GRAPH_ROW_AREA_STRUCT& area = kRowAreas[shape];
  for (int row = 0; row < GRAPH_ROW_COUNT; ++row) {
    const int top = area.rowTops[row] * s, bottom = area.rowBottoms[row] * s;
    const int first = GRAPH_BUTTON_FIRST_ROW_ITEM + 3 * row;
    m_arrButtonRects[first] = CRect(area.labelLeft * s, top, area.labelRight * s, bottom);
    m_arrButtonRects[first + 1] = CRect(area.fieldLeft * s, top, area.fieldRight * s, bottom);
    m_arrButtonRects[first + 2] = CRect(area.boxLeft * s, top, area.boxRight * s, bottom);
    // Only colour boxes get a role; labels and fields stay GRAPH_ROLE_NONE.
    m_arrRoles[first + 2] = GRAPH_ROLE_COLOR_BOX;
  }
  m_rcCanvas = Scaled(area.canvas, s);

  for (const GRAPH_KEY_GROUP_STRUCT& group : landscape ? kLandscapeGroups : kPortraitGroups) {
    for (int i = 0; i < group.count; ++i) {
      const int b = group.buttons[i];
      m_arrRoles[b] = group.role;
      m_arrFaces[b] = group.face;
      // Portrait button 9 is third in the trigonometry group: entry 6 + 2 = 8, code 56.
      m_arrEntries[b] = group.firstEntry < 0 ? -1 : group.firstEntry + i;
      m_arrGlyphImages[b] = group.image;
      m_arrGlyphs[b] = group.image < 0 ? -1 : group.firstGlyph + i;
    }
  }
  // Copied even while editing; ViewModeOfButton answers only while the canvas is shown.
  const int* viewKeys = landscape ? kLandscapeViewKeys : kPortraitViewKeys;
  std::copy(viewKeys, viewKeys + GRAPH_MODE_COUNT, m_arrViewKeys);
}

// Rebuilds every table and rectangle, undoing SetPlottingTables.
void CGraphWnd::SetEditingTables() {
  // The layout's own tables are the editing ones; only the view-mode keys (and, in landscape, the
  // two moved rectangles) differ while plotting, and they come back with it.
  RecalcLayout();
}

// Only faces, glyphs and, in landscape, two rectangles change. Roles and entries stay, so
// OnLButtonUp must test the view mode before the entry.
void CGraphWnd::SetPlottingTables() {
  const int s = g_ScreenScale;
  for (int mode = 0; mode < GRAPH_MODE_COUNT; ++mode) {
    const int b = m_arrViewKeys[mode];
    m_arrFaces[b] = kViewFace;
    m_arrGlyphImages[b] = GRAPH_IMAGE_GRAPH_OPERATORS;
    m_arrGlyphs[b] = kFirstViewGlyph + mode;
  }
  // Buttons 5 and 6 move into the top row between buttons 1 and 2 (x 121..198).
  if (GetScreenOrientation() == kLandscape) {
    m_arrButtonRects[m_arrViewKeys[GRAPH_MODE_PAN]] = Scaled(kLandscapePlotPan, s);
    m_arrButtonRects[m_arrViewKeys[GRAPH_MODE_ZOOM]] = Scaled(kLandscapePlotZoom, s);
  }
}

int CGraphWnd::ViewModeOfButton(int button) const {
  if (!IsPlotting()) return -1;
  for (int mode = 0; mode < GRAPH_MODE_COUNT; ++mode) {
    if (m_arrViewKeys[mode] == button) return mode;
  }
  return -1;
}

int CGraphWnd::EntryCode(int entry) { return entry >= 0 && entry < GRAPH_CODE_COUNT ? kCodes[entry] : -1; }

// Shift adds its offset to operator and function keys only. For example, shifted portrait button 4
// goes from entry 1 to entry 4, giving code 13.
int CGraphWnd::TapCode(int button) const {
  if (button < 0 || button >= GRAPH_BUTTON_COUNT || m_arrEntries[button] < 0) return -1;
  int entry = m_arrEntries[button];
  if (m_bShift) {
    if (m_arrRoles[button] == GRAPH_ROLE_OPERATOR) entry += kOperatorShift;
    if (m_arrRoles[button] == GRAPH_ROLE_FUNCTION) entry += kFunctionShift;
  }
  return kCodes[entry];
}

int CGraphWnd::HoldCode(int button) const {
  if (button < 0 || button >= GRAPH_BUTTON_COUNT || m_arrEntries[button] < 0) return -1;
  const int entry = m_arrEntries[button];
  switch (m_arrRoles[button]) {
    case GRAPH_ROLE_OPERATOR:
      // Portrait and square: "x", minus, plus whatever the shift; landscape: as a tap would.
      return GetScreenOrientation() == kLandscape ? TapCode(button) : kCodes[entry + kOperatorShift];
    case GRAPH_ROLE_FUNCTION:
      // A held function key always sends its shifted code; a held repeat key sends its tap code.
      return kCodes[entry + kFunctionShift];
    case GRAPH_ROLE_REPEAT:
      return kCodes[entry];
    default:
      return -1;
  }
}
