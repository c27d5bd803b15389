// Painting the converter page: the hot-spot faces come from the frame's button image in the state
// the keypad focus, a press and the tools panel give them; without that image nothing is drawn
// and presses are not held up.
#include "pages/finance/converter_layout.h"
#include "tests/pages/converter_wnd_test_support.h"

namespace converter_test {
namespace {

class ConverterPaintTest : public ConverterPageTest {
 protected:
  void SetUp() override {
    ConverterPageTest::SetUp();
    CString path;
    GetSkinImagePath(&path, L"SmallButtons");
    ASSERT_TRUE(buttons.LoadPng(path)) << "the shipped skin's button image";
    host.smallButtons = &buttons;
    // The frame and other pages read the image through the buffer's own context, where it stays.
    ASSERT_NE(buttons.GetDC(), nullptr);
  }

  static COLORREF ImagePixel(const CSTScreenBuffer& image, int x, int y) {
    const BYTE* p = image.PixelAt(x, y);
    return RGB(p[2], p[1], p[0]);
  }
  // A pixel of the hot spot whose faces differ between the two states; the face's pixel in
  // `state` there.
  bool DistinctPixel(int row, int state, int other, CPoint* at, COLORREF* colour) {
    const CRect& tools = page->m_rcHotSpots[HOTSPOT_TOOLS];
    const CRect a = ConverterFaceSource(state, row, tools.Width(), tools.Height(), 0);
    const CRect b = ConverterFaceSource(other, row, tools.Width(), tools.Height(), 0);
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x) {
        const COLORREF ca = ImagePixel(buttons, a.left + x, a.top + y);
        if (ca != ImagePixel(buttons, b.left + x, b.top + y)) {
          *at = CPoint(x, y);
          *colour = ca;
          return true;
        }
      }
    return false;
  }
  COLORREF PagePixel(int hotSpot, CPoint offset) {
    CPoint p(page->m_rcHotSpots[hotSpot].left + offset.x, page->m_rcHotSpots[hotSpot].top + offset.y);
    page->ClientToScreen(&p);
    return headless::ScreenPixel(p.x, p.y);
  }
  void Repaint() {
    page->Invalidate();
    headless::Pump();
  }

  CSTScreenBuffer buttons;
};

TEST_F(ConverterPaintTest, ToolsFaceFollowsThePanel) {
  Open(CONVERTER_MODE_UNITS);
  CPoint at;
  COLORREF pressed = 0, normal = 0;
  ASSERT_TRUE(DistinctPixel(3, CONVERTER_FACE_PRESSED, CONVERTER_FACE_NORMAL, &at, &pressed));
  ASSERT_TRUE(DistinctPixel(3, CONVERTER_FACE_NORMAL, CONVERTER_FACE_PRESSED, &at, &normal));
  EXPECT_EQ(PagePixel(HOTSPOT_TOOLS, at), normal);
  g_ToolsPanelOpen = TRUE;
  Repaint();
  EXPECT_EQ(PagePixel(HOTSPOT_TOOLS, at), pressed);
}

TEST_F(ConverterPaintTest, FocusedHotSpotShowsTheFocusFace) {
  Open(CONVERTER_MODE_UNITS);
  CPoint at;
  COLORREF focused = 0;
  // The "to" list button uses row 2 in the unit mode.
  ASSERT_TRUE(DistinctPixel(2, CONVERTER_FACE_FOCUSED, CONVERTER_FACE_NORMAL, &at, &focused));
  host.focus = FocusColumn(4);
  Repaint();
  EXPECT_EQ(PagePixel(HOTSPOT_TO, at), focused);
  EXPECT_NE(PagePixel(HOTSPOT_FROM, at), focused) << "the other list button is drawn normal";
}

TEST_F(ConverterPaintTest, WithoutTheButtonImagePressesAreNotHeldForEver) {
  host.smallButtons = nullptr;
  Open(CONVERTER_MODE_UNITS);
  TapHotSpot(HOTSPOT_SELECT);
  ASSERT_NE(host.popup, nullptr);
  host.ClosePopup();
  headless::Pump();
  EXPECT_FALSE(page->m_bReleasePending);
  TapHotSpot(HOTSPOT_SELECT);
  EXPECT_NE(host.popup, nullptr);
}

TEST_F(ConverterPaintTest, ANewSkinRecoloursTheFieldBorders) {
  Open(CONVERTER_MODE_UNITS);
  const COLORREF odd = RGB(1, 2, 3);
  g_BorderColors[5] = odd;
  page->SendMessage(WM_SKIN_CHANGED, 0, 0);
  headless::Pump();
  ASSERT_NE(g_BorderColors[5], odd) << "the skin's border colours were read again";
  CPoint corner(0, 0);
  page->m_editUnitFrom.ClientToScreen(&corner);
  EXPECT_EQ(headless::ScreenPixel(corner.x, corner.y + 5), g_BorderColors[5]);
}

}  // namespace
}  // namespace converter_test
