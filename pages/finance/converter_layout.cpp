/*
 * Turns the converter page's design units into pixels and lookups. Hot spot rectangles come from
 * two tables of scaled offsets, and list rectangles come from one table keyed by list, currency
 * mode and screen shape. Keypad focus columns and face rows are answered by small fixed mappings.
 * Nothing here touches a window; the only outside state read is the screen shape globals. A list
 * is placed by taking its anchor from ConverterListCorner, mapping it to the screen, and passing
 * it with the hot spot width to ConverterListRect.
 */
#include "pages/finance/converter_layout.h"

#include "common/app_environment.h"
#include "pages/finance/converter_wnd.h"

ConverterShape CurrentConverterShape() {
  if (g_LandscapeScreen) return CONVERTER_SHAPE_LANDSCAPE;
  if (g_SquareScreen) return CONVERTER_SHAPE_SQUARE;
  return CONVERTER_SHAPE_PORTRAIT;
}

void GetConverterHotSpotRects(int clientWidth, int scale, BOOL landscape, CRect out[6]) {
  // Left and right edges counted from the right edge are marked by negative numbers.
  struct Place {
    int left, top, right, bottom;  // scaled; a negative left/right is W minus that
  };
  static const Place kPortrait[CONVERTER_HOTSPOT_COUNT] = {
      {0, 0, 39, 28}, {39, 0, 78, 28}, {-39, 0, 0, 28}, {78, 28, 117, 56}, {-39, 28, 0, 56}, {-39, 56, 0, 84}};
  static const Place kLandscape[CONVERTER_HOTSPOT_COUNT] = {
      {0, 0, 39, 27}, {39, 0, 78, 27}, {-39, 0, 0, 27}, {117, 0, 156, 27}, {117, 27, 156, 54}, {-39, 27, 0, 54}};
  const Place* table = landscape ? kLandscape : kPortrait;
  for (int i = 0; i < CONVERTER_HOTSPOT_COUNT; ++i) {
    const Place& p = table[i];
    // Only the left edge's sign decides, so a right-anchored entry has both edges measured from
    // the right, and its right of 0 is the client's right edge itself.
    const bool fromRight = p.left < 0;
    // clientWidth is already in pixels and is not scaled. For example, with width 480 and scale 2,
    // the entry {-39, 0, 0, 28} gives left 402, right 480, top 0 and bottom 56.
    out[i].left = fromRight ? clientWidth + p.left * scale : p.left * scale;
    out[i].right = fromRight ? clientWidth + p.right * scale : p.right * scale;
    out[i].top = p.top * scale;
    out[i].bottom = p.bottom * scale;
  }
}

namespace {

// Hot spot of each focus column 0..6, by mode; -1 none.
constexpr int kFocusColumns[4][7] = {
    {HOTSPOT_TOOLS, HOTSPOT_SELECT, HOTSPOT_FROM, -1, HOTSPOT_TO, -1, -1},
    {HOTSPOT_TOOLS, HOTSPOT_RATES, HOTSPOT_SELECT, -1, HOTSPOT_FROM, -1, HOTSPOT_TO},
    {HOTSPOT_TOOLS, HOTSPOT_SELECT, HOTSPOT_FROM, HOTSPOT_TO, -1, -1, -1},
    {HOTSPOT_TOOLS, HOTSPOT_SELECT, HOTSPOT_FROM, HOTSPOT_TO, HOTSPOT_SUBGROUP, -1, -1},
};

}  // namespace

int ConverterHotSpotForFocus(int mode, DWORD focus) {
  // Any bit set in the low 16 bits (a block other than 0) answers -1; bits 16-23 are not looked
  // at.
  if ((focus & 0xFFFF) != 0) return -1;
  const DWORD column = focus >> 24;
  // Mode and column are bounded to the 4 x 7 table before indexing. For example, focus 0x02000000
  // is column 2, which is HOTSPOT_SELECT in mode 1 and HOTSPOT_FROM in mode 0.
  if (mode < 0 || mode > 3 || column > 6) return -1;
  return kFocusColumns[mode][column];
}

CRect ConverterFaceSource(int state, int row, int w, int h, int d) {
  const int x = state * w;
  // Each row takes h plus a gap of d, and the strip starts with one gap: row 2 with h 27 and d 2
  // starts at y 60, and with d 0 rows lie back to back at row * h.
  const int y = row * (h + d) + d;
  return CRect(x, y, x + w, y + h);
}

int ConverterFaceRow(int mode, int hotSpot, int constantsMode) {
  // In the units and currency modes SELECT uses row 1 and TO row 2; the other modes swap them.
  // FROM always uses row 2, and RATES is drawn only in the currency mode.
  const bool valueModes = mode == CONVERTER_MODE_UNITS || mode == CONVERTER_MODE_CURRENCY;
  switch (hotSpot) {
    case HOTSPOT_TOOLS: return 3;
    case HOTSPOT_RATES: return mode == CONVERTER_MODE_CURRENCY ? 1 : -1;
    case HOTSPOT_SELECT: return valueModes ? 1 : 2;
    case HOTSPOT_SUBGROUP:
      return mode == CONVERTER_MODE_SUBGROUPS && constantsMode == CONVERTER_MODE_SUBGROUPS ? 2 : -1;
    case HOTSPOT_FROM: return 2;
    case HOTSPOT_TO: return valueModes ? 2 : 1;
    default: return -1;
  }
}

namespace {

struct ListPlace {
  UINT listId;
  int currency;  // -1 any, 0 units, 1 currencies
  ConverterShape shape;
  // For example, the portrait categories entry with corner (240, 28), w 39 and scale 1 gives left
  // 45, top 3, right 240 and bottom 183.
  int leftW, rightW;  // left = x0 + leftW * w, right = x0 + rightW * w
  int top, bottom;    // y0 + n * scale
};

constexpr ListPlace kListPlaces[] = {
    {CONVERTER_LIST_CATEGORIES, -1, CONVERTER_SHAPE_PORTRAIT, -5, 0, -25, 155},
    {CONVERTER_LIST_CATEGORIES, -1, CONVERTER_SHAPE_LANDSCAPE, -5, 0, -26, 114},
    {CONVERTER_LIST_CATEGORIES, -1, CONVERTER_SHAPE_SQUARE, -5, 0, 3, 135},
    {CONVERTER_LIST_GROUPS, -1, CONVERTER_SHAPE_PORTRAIT, -5, 0, -25, 155},
    {CONVERTER_LIST_GROUPS, -1, CONVERTER_SHAPE_LANDSCAPE, -5, 0, -26, 114},
    {CONVERTER_LIST_GROUPS, -1, CONVERTER_SHAPE_SQUARE, -5, 0, 3, 135},
    {CONVERTER_LIST_SUBGROUPS, -1, CONVERTER_SHAPE_PORTRAIT, 0, 5, -25, 155},
    {CONVERTER_LIST_SUBGROUPS, -1, CONVERTER_SHAPE_LANDSCAPE, -1, 4, -26, 114},
    {CONVERTER_LIST_SUBGROUPS, -1, CONVERTER_SHAPE_SQUARE, 0, 5, 3, 135},
    {CONVERTER_LIST_FROM, 0, CONVERTER_SHAPE_PORTRAIT, -5, 0, -25, 155},
    {CONVERTER_LIST_FROM, 0, CONVERTER_SHAPE_LANDSCAPE, -4, 1, -26, 94},
    {CONVERTER_LIST_FROM, 0, CONVERTER_SHAPE_SQUARE, -5, 0, 3, 135},
    {CONVERTER_LIST_FROM, 1, CONVERTER_SHAPE_PORTRAIT, -6, 0, -25, 155},
    {CONVERTER_LIST_FROM, 1, CONVERTER_SHAPE_LANDSCAPE, -4, 2, -26, 94},
    {CONVERTER_LIST_FROM, 1, CONVERTER_SHAPE_SQUARE, -6, 0, 3, 135},
    {CONVERTER_LIST_CONSTANTS, -1, CONVERTER_SHAPE_PORTRAIT, -5, 0, -25, 155},
    {CONVERTER_LIST_CONSTANTS, -1, CONVERTER_SHAPE_LANDSCAPE, -4, 1, -26, 94},
    {CONVERTER_LIST_CONSTANTS, -1, CONVERTER_SHAPE_SQUARE, -5, 0, 2, 135},
    {CONVERTER_LIST_TO, 0, CONVERTER_SHAPE_PORTRAIT, -5, 0, -25, 125},
    {CONVERTER_LIST_TO, 0, CONVERTER_SHAPE_LANDSCAPE, -5, 0, -26, 94},
    {CONVERTER_LIST_TO, 0, CONVERTER_SHAPE_SQUARE, -5, 0, 3, 115},
    {CONVERTER_LIST_TO, 1, CONVERTER_SHAPE_PORTRAIT, -6, 0, -25, 125},
    {CONVERTER_LIST_TO, 1, CONVERTER_SHAPE_LANDSCAPE, -6, 0, -26, 94},
    {CONVERTER_LIST_TO, 1, CONVERTER_SHAPE_SQUARE, -6, 0, 3, 115},
};

}  // namespace

CRect ConverterListRect(UINT listId, BOOL currency, ConverterShape shape, CPoint corner, int w, int scale) {
  for (const ListPlace& p : kListPlaces) {
    if (p.listId != listId || p.shape != shape) continue;
    // An entry with currency -1 fits either mode; otherwise its 0 or 1 must match the currency
    // flag.
    if (p.currency >= 0 && p.currency != (currency ? 1 : 0)) continue;
    return CRect(corner.x + p.leftW * w, corner.y + p.top * scale, corner.x + p.rightW * w,
                 corner.y + p.bottom * scale);
  }
  // A list and shape pair without an entry gives an empty rectangle.
  return CRect();
}

CPoint ConverterListCorner(UINT listId, const CRect& hotSpot) {
  // The sub-group list hangs from a point two hot spot widths left of its hot spot's left edge;
  // every other list hangs from the hot spot's bottom-right corner.
  if (listId == CONVERTER_LIST_SUBGROUPS) return CPoint(hotSpot.left - 2 * hotSpot.Width(), hotSpot.bottom);
  return CPoint(hotSpot.right, hotSpot.bottom);
}
