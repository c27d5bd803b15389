// Drawing through the class library's DCs: a few pixels on the headless screen.
#include <gtest/gtest.h>

#include "platform/backend/headless/headless.h"
#include "platform/mfc/afxwin.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);

// Paints its whole client area in `fill` and one pixel at (1, 1) in blue.
class CPainted : public CWnd {
 public:
  COLORREF fill = kRed;
  int paints = 0;
  // Each call counts the paint, fills the client rectangle in fill and sets one blue pixel at (1,
  // 1).
  void OnPaint() override {
    CPaintDC dc(this);
    ++paints;
    CRect r;
    GetClientRect(&r);
    dc.FillSolidRect(&r, fill);
    dc.SetPixel(1, 1, kBlue);
  }
  // Returning TRUE reports the background as erased, so only OnPaint draws.
  BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
};

class MfcPaint : public ::testing::Test {
 protected:
  void SetUp() override { headless::Start(); }
  void TearDown() override {
    EXPECT_TRUE(headless::Stalls().empty());
    AfxDeleteTemporaryObjects();
    headless::Stop();
  }
};

TEST_F(MfcPaint, PaintDcDrawsIntoTheClientAreaOnly) {
  CPainted wnd;
  // The window sits at screen (10, 20) with size 30x30, so client (0, 0) is screen (10, 20) and
  // the last client pixel (29, 29) is screen (39, 49).
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, L"p", WS_VISIBLE, 10, 20, 30, 30, nullptr, nullptr));
  headless::Pump();
  EXPECT_EQ(wnd.paints, 1);
  EXPECT_EQ(headless::ScreenPixel(10, 20), kRed);     // client (0, 0)
  EXPECT_EQ(headless::ScreenPixel(11, 21), kBlue);    // client (1, 1)
  EXPECT_EQ(headless::ScreenPixel(39, 49), kRed);     // last client pixel
  EXPECT_NE(headless::ScreenPixel(40, 50), kRed);     // outside the window
  EXPECT_NE(headless::ScreenPixel(9, 19), kRed);
}

TEST_F(MfcPaint, PaintDcIsClippedToTheInvalidatedPart) {
  CPainted wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, L"p", WS_VISIBLE, 0, 0, 40, 40, nullptr, nullptr));
  headless::Pump();
  wnd.fill = kGreen;
  // The paint DC is clipped to (20, 20)-(30, 30), so green appears only from 20 through 29;
  // elsewhere the first painting stays.
  CRect part(20, 20, 30, 30);
  wnd.InvalidateRect(&part, FALSE);
  headless::Pump();
  EXPECT_EQ(wnd.paints, 2);
  EXPECT_EQ(headless::ScreenPixel(20, 20), kGreen);
  EXPECT_EQ(headless::ScreenPixel(29, 29), kGreen);
  EXPECT_EQ(headless::ScreenPixel(30, 30), kRed);  // outside the part: the first painting stays
  EXPECT_EQ(headless::ScreenPixel(1, 1), kBlue);
}

TEST_F(MfcPaint, ClientDcDrawsAtAnyTime) {
  CPainted wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, L"p", WS_VISIBLE, 0, 0, 40, 40, nullptr, nullptr));
  headless::Pump();
  {
    CClientDC dc(&wnd);
    CPen pen(PS_SOLID, 1, kGreen);
    CPen* old = dc.SelectObject(&pen);
    // The returned pen is non-null, so it can be selected back before the DC goes away.
    ASSERT_NE(old, nullptr);
    dc.MoveTo(2, 10);
    dc.LineTo(8, 10);  // (8, 10) itself is not drawn
    dc.SelectObject(old);
    EXPECT_EQ(dc.GetPixel(2, 10), kGreen);
  }
  // The pixels stay on screen after the client DC is gone; the window is at (0, 0), so client and
  // screen coordinates match.
  EXPECT_EQ(headless::ScreenPixel(2, 10), kGreen);
  EXPECT_EQ(headless::ScreenPixel(7, 10), kGreen);
  EXPECT_EQ(headless::ScreenPixel(8, 10), kRed);
}

TEST_F(MfcPaint, MemoryDcAndBitmapCopyToTheWindow) {
  CPainted wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, L"p", WS_VISIBLE, 0, 0, 40, 40, nullptr, nullptr));
  headless::Pump();
  CClientDC screen(&wnd);
  CDC memory;
  // The memory DC and the 4x4 bitmap are compatible with the screen, and selecting the bitmap
  // gives the memory DC a surface to fill.
  ASSERT_TRUE(memory.CreateCompatibleDC(&screen));
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 4, 4));
  CBitmap* old = memory.SelectObject(&bitmap);
  CBrush blue(kBlue);
  CRect all(0, 0, 4, 4);
  memory.FillRect(&all, &blue);
  // Copies 4x4 pixels from memory (0, 0) to client (10, 10), covering (10, 10) through (13, 13),
  // so (14, 14) stays red.
  ASSERT_TRUE(screen.BitBlt(10, 10, 4, 4, &memory, 0, 0, SRCCOPY));
  // The old bitmap is restored because the bitmap is destroyed before the memory DC, which was
  // declared earlier.
  memory.SelectObject(old);
  EXPECT_EQ(headless::ScreenPixel(10, 10), kBlue);
  EXPECT_EQ(headless::ScreenPixel(13, 13), kBlue);
  EXPECT_EQ(headless::ScreenPixel(14, 14), kRed);
  BITMAP info{};
  EXPECT_GT(bitmap.GetBitmap(&info), 0);
  EXPECT_EQ(info.bmWidth, 4);
}

TEST_F(MfcPaint, RegionWrapperCombines) {
  CRgn a, b;
  ASSERT_TRUE(a.CreateRectRgn(0, 0, 10, 10));
  ASSERT_TRUE(b.CreateRectRgn(5, 0, 15, 10));
  CRgn both;
  // CombineRgn needs an existing destination region, so an empty one is made first.
  ASSERT_TRUE(both.CreateRectRgn(0, 0, 0, 0));
  // The union of (0, 0, 10, 10) and (5, 0, 15, 10) is the single rectangle (0, 0, 15, 10), hence
  // SIMPLEREGION.
  EXPECT_EQ(both.CombineRgn(&a, &b, RGN_OR), SIMPLEREGION);
  CRect box;
  both.GetRgnBox(&box);
  EXPECT_EQ(box, CRect(0, 0, 15, 10));
  // The difference removes b's columns from a and leaves (0, 0, 5, 10); the right edge is
  // excluded, so (5, 4) lies outside.
  EXPECT_EQ(both.CombineRgn(&a, &b, RGN_DIFF), SIMPLEREGION);
  EXPECT_TRUE(both.PtInRegion(4, 4));
  EXPECT_FALSE(both.PtInRegion(5, 4));
}

}  // namespace
