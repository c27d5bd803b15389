// Where the converter page puts its hot spots and fields in each screen shape, which hot spot a
// point or a keypad focus column names, where the popup lists open and which face is drawn.
#include "pages/finance/converter_layout.h"
#include "tests/pages/converter_wnd_test_support.h"

namespace converter_test {
namespace {

// Portrait buttons are 39 by 28, and SELECT and TO sit against the right edge: 240 - 39 = 201. At
// scale 2 on a 480-wide screen, TO becomes 480 - 78 = 402 wide and 56 * 2 = 112 down, so only the
// width comes in unscaled. Landscape rows are 27 high.
TEST(ConverterLayout, HotSpotRectanglesPerShape) {
  struct Case {
    const char* what;
    int width, scale;
    BOOL landscape;
    int index;
    CRect expected;
  };
  const Case cases[] = {
      {"portrait tools", 240, 1, FALSE, HOTSPOT_TOOLS, {0, 0, 39, 28}},
      {"portrait select at the right edge", 240, 1, FALSE, HOTSPOT_SELECT, {201, 0, 240, 28}},
      {"portrait to: x 201..240, y 56..84", 240, 1, FALSE, HOTSPOT_TO, {201, 56, 240, 84}},
      {"portrait sub-group", 240, 1, FALSE, HOTSPOT_SUBGROUP, {78, 28, 117, 56}},
      {"VGA doubles every number but W", 480, 2, FALSE, HOTSPOT_TO, {402, 112, 480, 168}},
      {"VGA rates", 480, 2, FALSE, HOTSPOT_RATES, {78, 0, 156, 56}},
      {"landscape from in the middle", 320, 1, TRUE, HOTSPOT_FROM, {117, 27, 156, 54}},
      {"landscape to", 320, 1, TRUE, HOTSPOT_TO, {281, 27, 320, 54}},
      {"landscape sub-group in the first row", 320, 1, TRUE, HOTSPOT_SUBGROUP, {117, 0, 156, 27}},
  };
  for (const Case& c : cases) {
    CRect rects[CONVERTER_HOTSPOT_COUNT];
    GetConverterHotSpotRects(c.width, c.scale, c.landscape, rects);
    EXPECT_EQ(rects[c.index], c.expected) << c.what;
  }
}

// SetUp starts the page fixture on the parameter's shape, and the tests below read its scale,
// width and landscape flag from shape_.
class ConverterShapeTest : public ConverterPageTest, public ::testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override { Start(GetParam()); }
};

// Points are written for a scale-1 screen and multiplied by s, so one table serves every shape.
// The expected value is -1 where no hot spot lies. w - 1 is the last pixel column, because a hot
// spot's right edge is exclusive (portrait SELECT is 201..240 on a 240-wide screen).
TEST_P(ConverterShapeTest, TapsHitTheHotSpotUnderThem) {
  Open(CONVERTER_MODE_UNITS);
  const int s = shape_.scale;
  const int w = shape_.width;
  struct Case {
    const char* what;
    CPoint point;
    int portrait;   // expected on portrait and square screens
    int landscape;  // expected on the landscape screen
  };
  const Case cases[] = {
      {"top-left corner", {0, 0}, HOTSPOT_TOOLS, HOTSPOT_TOOLS},
      {"second button", {40 * s, 5 * s}, HOTSPOT_RATES, HOTSPOT_RATES},
      {"right edge, first row", {w - 1, 5 * s}, HOTSPOT_SELECT, HOTSPOT_SELECT},
      {"right edge, second row", {w - 1, 30 * s}, HOTSPOT_FROM, HOTSPOT_TO},
      {"right edge, third row", {w - 1, 60 * s}, HOTSPOT_TO, -1},
      {"middle of the second row", {120 * s, 30 * s}, -1, HOTSPOT_FROM},
      {"sub-group button", {80 * s, 30 * s}, HOTSPOT_SUBGROUP, -1},
      {"landscape sub-group button", {120 * s, 5 * s}, -1, HOTSPOT_SUBGROUP},
      {"a field, not a hot spot", {20 * s, 40 * s}, -1, -1},
  };
  // The square shape uses the portrait column, since only shape_.landscape picks the landscape
  // one.
  for (const Case& c : cases)
    EXPECT_EQ(page->HotSpotFromPoint(c.point), shape_.landscape ? c.landscape : c.portrait) << c.what;
}

// Each case picks its field through a pointer to member, so one loop checks every field of the
// sub-group mode against unscaled rectangles.
TEST_P(ConverterShapeTest, FieldsSitInRowsBesideTheButtons) {
  Open(CONVERTER_MODE_SUBGROUPS);
  const int s = shape_.scale;
  struct Case {
    const char* what;
    CQuorvenCalEdit CQuorvenCalConverterWnd::*field;
    CRect portrait, landscape;  // unscaled
  };
  const Case cases[] = {
      {"to field", &CQuorvenCalConverterWnd::m_editUnitTo, {0, 57, 195, 83}, {156, 27, 273, 53}},
      {"category", &CQuorvenCalConverterWnd::m_editCategory, {39, 1, 195, 27}, {39, 0, 273, 26}},
      {"group moves right in the sub-group mode", &CQuorvenCalConverterWnd::m_editGroup, {39, 1, 195, 27},
       {156, 0, 273, 26}},
      {"sub-group", &CQuorvenCalConverterWnd::m_editSubGroup, {0, 29, 78, 55}, {39, 0, 117, 26}},
      {"status", &CQuorvenCalConverterWnd::m_editStatus, {78, 1, 195, 27}, {78, 0, 273, 26}},
  };
  for (const Case& c : cases) {
    CRect r;
    ((*page).*c.field).GetWindowRect(&r);
    // GetWindowRect gives screen coordinates, and converting them to the page's client area makes
    // the check independent of where the page sits in the frame.
    page->ScreenToClient(&r);
    const CRect& e = shape_.landscape ? c.landscape : c.portrait;
    // All four edges scale by s. For example, the portrait to field {0, 57, 195, 83} becomes {0,
    // 114, 390, 166} on the VGA shape.
    EXPECT_EQ(r, CRect(e.left * s, e.top * s, e.right * s, e.bottom * s)) << c.what;
  }
}

// Both parameterized tests run once per shape, and the name generator uses each shape's name, so a
// failure names its shape.
INSTANTIATE_TEST_SUITE_P(Shapes, ConverterShapeTest, ::testing::Values(kPortrait, kPortraitVga, kLandscape, kSquare),
                         [](const ::testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

// The same column names different hot spots per mode: column 1 is SELECT for units but RATES for
// currency, and column 3 is nothing for units but TO for constants. A focus value with extra low
// bits set, FocusColumn(0) | 2, names nothing.
TEST(ConverterLayout, FocusColumnsNameHotSpotsPerMode) {
  struct Case {
    const char* what;
    int mode;
    DWORD focus;
    int expected;
  };
  const Case cases[] = {
      {"units column 1 is the category list", CONVERTER_MODE_UNITS, FocusColumn(1), HOTSPOT_SELECT},
      {"units column 3 names nothing", CONVERTER_MODE_UNITS, FocusColumn(3), -1},
      {"units column 4 is the to list", CONVERTER_MODE_UNITS, FocusColumn(4), HOTSPOT_TO},
      {"currency column 1 is the rate table", CONVERTER_MODE_CURRENCY, FocusColumn(1), HOTSPOT_RATES},
      {"currency column 6 is the to list", CONVERTER_MODE_CURRENCY, FocusColumn(6), HOTSPOT_TO},
      {"constants column 3 sends the value", CONVERTER_MODE_CONSTANTS, FocusColumn(3), HOTSPOT_TO},
      {"constants column 4 names nothing", CONVERTER_MODE_CONSTANTS, FocusColumn(4), -1},
      {"sub-groups column 4 is the sub-group list", CONVERTER_MODE_SUBGROUPS, FocusColumn(4), HOTSPOT_SUBGROUP},
      {"another block names nothing", CONVERTER_MODE_UNITS, FocusColumn(0) | 2, -1},
      {"column 7 names nothing", CONVERTER_MODE_CURRENCY, FocusColumn(7), -1},
  };
  for (const Case& c : cases) EXPECT_EQ(ConverterHotSpotForFocus(c.mode, c.focus), c.expected) << c.what;
}

// The widths follow from w = 39. Categories span 240 - 45 = 195, five buttons; currencies span
// 234, six buttons. At scale 2 the groups list is still 195 wide, while its top and bottom move.
TEST(ConverterLayout, ListRectanglesBesideTheirButtons) {
  struct Case {
    const char* what;
    UINT list;
    BOOL currency;
    ConverterShape shape;
    int scale;
    CRect expected;  // corner (240, 84), w 39 unless the scale says otherwise
  };
  const Case cases[] = {
      {"categories portrait", CONVERTER_LIST_CATEGORIES, FALSE, CONVERTER_SHAPE_PORTRAIT, 1, {45, 59, 240, 239}},
      {"currencies are six buttons wide", CONVERTER_LIST_TO, TRUE, CONVERTER_SHAPE_PORTRAIT, 1, {6, 59, 240, 209}},
      {"units to list on a square screen", CONVERTER_LIST_TO, FALSE, CONVERTER_SHAPE_SQUARE, 1, {45, 87, 240, 199}},
      {"landscape from list reaches one button right", CONVERTER_LIST_FROM, FALSE, CONVERTER_SHAPE_LANDSCAPE, 1,
       {84, 58, 279, 178}},
      {"constants on a square screen start 2 below", CONVERTER_LIST_CONSTANTS, FALSE, CONVERTER_SHAPE_SQUARE, 1,
       {45, 86, 240, 219}},
      {"VGA scales the offsets, not w", CONVERTER_LIST_GROUPS, FALSE, CONVERTER_SHAPE_PORTRAIT, 2, {45, 34, 240, 394}},
  };
  // Every case shares the corner (240, 84) and w = 39, so only the list, the currency flag, the
  // shape and the scale vary. The sub-group corner below is 78 - 2 * 39 = 0 across, at the
  // button's bottom, 56.
  for (const Case& c : cases)
    EXPECT_EQ(ConverterListRect(c.list, c.currency, c.shape, CPoint(240, 84), 39, c.scale), c.expected) << c.what;
  // The sub-group list hangs from the point two buttons left of its button's bottom-left corner.
  EXPECT_EQ(ConverterListCorner(CONVERTER_LIST_SUBGROUPS, CRect(78, 28, 117, 56)), CPoint(0, 56));
}

// Traced through the formula below, the focused face at row 1 gives x = 78, which is state 2, and
// y = 1 * (28 + 0) + 0 = 28.
TEST(ConverterLayout, FacesComeFromTheButtonStrip) {
  // State k from row r: x = k * w, y = r * (h + d) + d.
  EXPECT_EQ(ConverterFaceSource(CONVERTER_FACE_FOCUSED, 1, 39, 28, 0), CRect(78, 28, 117, 56));
  // Here x = 39, so the pressed face is state 1, and y = 3 * (27 + 1) + 1 = 85, with bottom 85 +
  // 27 = 112.
  EXPECT_EQ(ConverterFaceSource(CONVERTER_FACE_PRESSED, 3, 39, 27, 1), CRect(39, 85, 78, 112));
  // ConverterFaceRow returns -1 where the mode draws no button for that hot spot.
  EXPECT_EQ(ConverterFaceRow(CONVERTER_MODE_UNITS, HOTSPOT_RATES, 2), -1) << "no rate button for units";
  EXPECT_EQ(ConverterFaceRow(CONVERTER_MODE_CURRENCY, HOTSPOT_RATES, 2), 1);
  EXPECT_EQ(ConverterFaceRow(CONVERTER_MODE_CONSTANTS, HOTSPOT_TO, 2), 1);
  // The same sub-group hot spot gives row 2 when the last argument is 3 and -1 when it is 2, so
  // that argument decides whether the row exists.
  EXPECT_EQ(ConverterFaceRow(CONVERTER_MODE_SUBGROUPS, HOTSPOT_SUBGROUP, 3), 2);
  EXPECT_EQ(ConverterFaceRow(CONVERTER_MODE_SUBGROUPS, HOTSPOT_SUBGROUP, 2), -1);
}

}  // namespace
}  // namespace converter_test
