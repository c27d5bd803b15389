// Invalidation, the erase flag, paint clipping, child/sibling/topmost clipping, window shapes and
// the status strip, checked on a few screen pixels.
#include "tests/platform/support/test_windows.h"

using namespace testwin;

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

class UserPainting : public WindowTest {};

// Take() drains the messages recorded so far, so that each case compares only the messages its own
// invalidations caused.
TEST_F(UserPainting, EraseIsSentOnlyWhenSomeInvalidationAskedForIt) {
  HWND w = Make(L"w", RECT{0, 0, 100, 100});
  headless::Pump();
  Take();
  struct Case {
    const char* shows;
    BOOL firstErase;
    BOOL secondErase;
    Strings expected;
  };
  const Case cases[] = {
      {"no erase asked", FALSE, FALSE, {"w:WM_PAINT"}},
      // BeginPaint sends the erase from inside the paint handler.
      {"one of two asked", FALSE, TRUE, {"w:WM_PAINT", "w:WM_ERASEBKGND"}},
      {"both asked, still once", TRUE, TRUE, {"w:WM_PAINT", "w:WM_ERASEBKGND"}},
  };
  // Both cells are invalidated before one Pump, so they join one update region and bring a single
  // WM_PAINT. The expectations show that one erase request among the two is enough, and that two
  // requests still give only one WM_ERASEBKGND.
  for (const Case& c : cases) {
    RECT a{0, 0, 10, 10}, b{50, 50, 60, 60};
    InvalidateRect(w, &a, c.firstErase);
    InvalidateRect(w, &b, c.secondErase);
    headless::Pump();
    EXPECT_EQ(Take(), c.expected) << c.shows;
  }
}

TEST_F(UserPainting, PaintAndEraseDrawOnlyInsideTheUpdateRegion) {
  HWND w = Make(L"w", RECT{0, 0, 100, 100}, nullptr, kRed);
  headless::Pump();
  ASSERT_EQ(headless::ScreenPixel(50, 50), kRed);

  // The paint now fills green, and only the 10..20 cell is invalid. Right and bottom edges are
  // exclusive, so the cell covers columns 10 through 19.
  Behaviours()[w].paint = kGreen;
  RECT cell{10, 10, 20, 20};
  InvalidateRect(w, &cell, FALSE);
  headless::Pump();
  EXPECT_EQ(headless::ScreenPixel(15, 15), kGreen);
  EXPECT_EQ(headless::ScreenPixel(9, 15), kRed);
  EXPECT_EQ(headless::ScreenPixel(20, 15), kRed);  // right edge is outside

  // The erase DC is clipped the same way, and BeginPaint reports the update bounds.
  Behaviours()[w].fillOnErase = true;
  Behaviours()[w].erase = kBlue;
  RECT painted{};
  // The handler draws nothing itself and only records rcPaint. For the single invalidated
  // rectangle, rcPaint is expected to be exactly {30,40,70,45}.
  Behaviours()[w].handler = [&painted](HWND h, UINT m, WPARAM, LPARAM, LRESULT* r) {
    if (m != WM_PAINT) return false;
    PAINTSTRUCT ps;
    BeginPaint(h, &ps);
    painted = ps.rcPaint;
    EndPaint(h, &ps);
    *r = 0;
    return true;
  };
  RECT strip{30, 40, 70, 45};
  InvalidateRect(w, &strip, TRUE);
  headless::Pump();
  // (30,40) and (69,44) are the first and last pixels of the strip, and (50,45) is the row just
  // below it, which keeps the old red.
  EXPECT_EQ(headless::ScreenPixel(30, 40), kBlue);
  EXPECT_EQ(headless::ScreenPixel(69, 44), kBlue);
  EXPECT_EQ(headless::ScreenPixel(50, 45), kRed);
  EXPECT_EQ(painted.left, 30);
  EXPECT_EQ(painted.top, 40);
  EXPECT_EQ(painted.right, 70);
  EXPECT_EQ(painted.bottom, 45);
}

TEST_F(UserPainting, ParentNeverPaintsOverItsChildAndChildStaysInsideItself) {
  HWND parent = Make(L"p", RECT{0, 0, 100, 100}, nullptr, kRed);
  HWND child = Make(L"c", RECT{10, 10, 30, 30}, parent, kGreen);
  // The child tries to fill far beyond its own rectangle.
  Behaviours()[child].handler = [](HWND h, UINT m, WPARAM, LPARAM, LRESULT* r) {
    if (m != WM_PAINT) return false;
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    RECT big{-50, -50, 200, 200};
    HBRUSH b = CreateSolidBrush(kGreen);
    FillRect(dc, &big, b);
    DeleteObject(b);
    EndPaint(h, &ps);
    *r = 0;
    return true;
  };
  headless::Pump();
  EXPECT_EQ(headless::ScreenPixel(20, 20), kGreen);
  EXPECT_EQ(headless::ScreenPixel(5, 5), kRed);
  EXPECT_EQ(headless::ScreenPixel(35, 35), kRed);

  Take();
  // Invalidating the whole parent with erase brings only parent messages. The child's pixel stays
  // green because the parent's drawing is clipped around the child.
  InvalidateRect(parent, nullptr, TRUE);
  headless::Pump();
  EXPECT_EQ(Take(), (Strings{"p:WM_PAINT", "p:WM_ERASEBKGND"}));  // the child is not asked to paint
  EXPECT_EQ(headless::ScreenPixel(20, 20), kGreen);

  // A window DC outside painting is clipped the same way.
  HDC dc = GetDC(parent);
  // The whole client area is filled through the GetDC context, yet the child's area keeps its
  // green.
  RECT all{0, 0, 100, 100};
  HBRUSH blue = CreateSolidBrush(kBlue);
  FillRect(dc, &all, blue);
  DeleteObject(blue);
  ReleaseDC(parent, dc);
  EXPECT_EQ(headless::ScreenPixel(5, 5), kBlue);
  EXPECT_EQ(headless::ScreenPixel(20, 20), kGreen);
}

TEST_F(UserPainting, HigherSiblingsAndTopmostSiblingsAreClipped) {
  HWND parent = Make(L"p", RECT{0, 0, 200, 200}, nullptr, kBlack);
  HWND low = Make(L"low", RECT{0, 0, 60, 60}, parent, kRed);
  HWND high = Make(L"high", RECT{30, 30, 90, 90}, parent, kGreen);
  // high is made after low and lies above it where they overlap, so (45,45) shows green.
  // Repainting low alone must not draw over it.
  headless::Pump();
  EXPECT_EQ(headless::ScreenPixel(45, 45), kGreen);
  InvalidateRect(low, nullptr, TRUE);
  headless::Pump();
  EXPECT_EQ(headless::ScreenPixel(45, 45), kGreen);
  EXPECT_EQ(headless::ScreenPixel(10, 10), kRed);

  // Made topmost, the lower sibling comes above and stays above later and raised siblings.
  SetWindowPos(low, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  headless::Pump();
  EXPECT_EQ(headless::ScreenPixel(45, 45), kRed);
  // later is made after low became topmost and still goes below it. Raising high with HWND_TOP
  // puts it above later but not above the topmost low. (70,70) lies inside high and later and
  // outside low.
  HWND later = Make(L"later", RECT{40, 40, 80, 80}, parent, kBlue);
  SetWindowPos(high, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  headless::Pump();
  EXPECT_EQ(headless::ScreenPixel(45, 45), kRed);    // topmost low
  EXPECT_EQ(headless::ScreenPixel(70, 70), kGreen);  // high raised over later
  // The GW_CHILD then GW_HWNDNEXT chain walks the children from top to bottom.
  EXPECT_EQ(GetWindow(parent, GW_CHILD), low);       // first in order = top
  EXPECT_EQ(GetWindow(low, GW_HWNDNEXT), high);
  EXPECT_EQ(GetWindow(high, GW_HWNDNEXT), later);
}

TEST_F(UserPainting, OwnedWindowsStayAboveTheirRaisedOwner) {
  HWND frame = Make(L"frame", RECT{0, 0, 200, 200}, nullptr, kRed);
  // dialog is a popup owned by frame, and GetParent returns that owner. other, made later, first
  // covers both windows. Raising frame brings its owned popup above as well, so (60,60) inside
  // dialog shows green and (10,10) outside it shows frame's red.
  HWND dialog = CreateWindowEx(0, kClass, L"dialog", WS_VISIBLE | WS_POPUP, 50, 50, 50, 50, frame, nullptr, nullptr, nullptr);
  Behaviours()[dialog].paint = kGreen;
  HWND other = Make(L"other", RECT{0, 0, 200, 200}, nullptr, kBlue);
  headless::Pump();
  EXPECT_EQ(headless::ScreenPixel(60, 60), kBlue);
  EXPECT_EQ(GetParent(dialog), frame);  // the owner
  BringWindowToTop(frame);
  headless::Pump();
  EXPECT_EQ(headless::ScreenPixel(60, 60), kGreen);
  EXPECT_EQ(headless::ScreenPixel(10, 10), kRed);
  ASSERT_NE(other, nullptr);
}

TEST_F(UserPainting, HidingMovingAndShapingRepaintWhatWasUnderneath) {
  HWND parent = Make(L"p", RECT{0, 0, 200, 200}, nullptr, kBlack);
  HWND low = Make(L"low", RECT{0, 0, 60, 60}, parent, kRed);
  HWND high = Make(L"high", RECT{30, 30, 90, 90}, parent, kGreen);
  headless::Pump();
  // Hiding high exposes low at (45,45) and the black parent at (75,75), which lies outside low.
  ShowWindow(high, SW_HIDE);
  headless::Pump();
  EXPECT_EQ(headless::ScreenPixel(45, 45), kRed);
  EXPECT_EQ(headless::ScreenPixel(75, 75), kBlack);

  ShowWindow(high, SW_SHOW);
  // high is shown again, and moving low to (100,100) uncovers (10,10) while low paints at its new
  // place.
  MoveWindow(low, 100, 100, 60, 60, TRUE);
  headless::Pump();
  EXPECT_EQ(headless::ScreenPixel(10, 10), kBlack);
  EXPECT_EQ(headless::ScreenPixel(110, 110), kRed);

  // Only the shape of a shaped window is drawn; the rest shows what lies beneath.
  SetWindowRgn(high, CreateRectRgn(0, 0, 10, 10), TRUE);
  headless::Pump();
  EXPECT_EQ(headless::ScreenPixel(35, 35), kGreen);
  EXPECT_EQ(headless::ScreenPixel(50, 50), kBlack);
  EXPECT_EQ(WindowFromPoint(POINT{50, 50}), parent);
  EXPECT_EQ(WindowFromPoint(POINT{35, 35}), high);
}

TEST_F(UserPainting, BorderedChildHasASmallerClientArea) {
  HWND parent = Make(L"p", RECT{0, 0, 100, 100}, nullptr, kBlue);
  // A 20x20 window with a one-pixel WS_BORDER on each side leaves an 18x18 client area starting at
  // screen (11,11). The frame pixel at (10,10) is black.
  HWND child = Make(L"c", RECT{10, 10, 30, 30}, parent, kGreen, WS_BORDER);
  headless::Pump();
  RECT client{};
  GetClientRect(child, &client);
  EXPECT_EQ(client.right, 18);
  EXPECT_EQ(client.bottom, 18);
  POINT origin{0, 0};
  ClientToScreen(child, &origin);
  EXPECT_EQ(origin.x, 11);
  EXPECT_EQ(origin.y, 11);
  EXPECT_EQ(headless::ScreenPixel(10, 10), kBlack);  // the frame
  EXPECT_EQ(headless::ScreenPixel(11, 11), kGreen);
}

TEST_F(UserPainting, StatusStripShowsUntilAWindowCoversIt) {
  // The strip's colour is read from the screen, not fixed, and checked only against black. A frame
  // starting at row 26 leaves the strip visible, and moving the frame to y=-2 makes it cover row
  // 1.
  ShowStatusStrip(true);
  headless::Pump();
  const COLORREF strip = headless::ScreenPixel(1, 1);
  EXPECT_NE(strip, kBlack);
  EXPECT_EQ(GetStatusStripHeight(), 26);
  HWND frame = Make(L"frame", RECT{0, 26, 240, 320}, nullptr, kRed);
  headless::Pump();
  EXPECT_EQ(headless::ScreenPixel(1, 1), strip);
  EXPECT_EQ(headless::ScreenPixel(1, 26), kRed);
  MoveWindow(frame, 0, -2, 240, 242, TRUE);
  headless::Pump();
  EXPECT_EQ(headless::ScreenPixel(1, 1), kRed);
}

}  // namespace

namespace {

TEST_F(UserPainting, MovingAndSizingTellTheWindowAndConvertCoordinates) {
  HWND frame = Make(L"frame", RECT{0, 26, 240, 320});
  HWND page = Make(L"page", RECT{3, 54, 237, 138}, frame);
  std::vector<std::pair<UINT, LPARAM>> told;
  Behaviours()[page].handler = [&told](HWND, UINT m, WPARAM, LPARAM l, LRESULT*) {
    if (m == WM_SIZE || m == WM_MOVE) told.push_back({m, l});
    return false;
  };
  // WM_MOVE must come before WM_SIZE. The WM_SIZE lParam packs width in the low word and height in
  // the high word, and with no border the client size equals the 312x54 passed. A SetWindowPos
  // that neither moves, sizes nor reorders sends neither message.
  MoveWindow(page, 4, 52, 312, 54, TRUE);
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[0].first, static_cast<UINT>(WM_MOVE));
  EXPECT_EQ(told[1].first, static_cast<UINT>(WM_SIZE));
  EXPECT_EQ(LOWORD(static_cast<std::uintptr_t>(told[1].second)), 312);
  EXPECT_EQ(HIWORD(static_cast<std::uintptr_t>(told[1].second)), 54);
  told.clear();
  SetWindowPos(page, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_TRUE(told.empty());

  RECT r{};
  GetWindowRect(page, &r);
  EXPECT_EQ(r.left, 4);
  EXPECT_EQ(r.top, 78);  // 26 + 52
  // ClientToScreen adds page's screen origin (4,78), giving (14,88). Mapping from the screen
  // (nullptr) to frame then subtracts frame's client origin (0,26), giving (14,62).
  POINT p{10, 10};
  ClientToScreen(page, &p);
  EXPECT_EQ(p.x, 14);
  EXPECT_EQ(p.y, 88);
  MapWindowPoints(nullptr, frame, &p, 1);
  EXPECT_EQ(p.x, 14);
  EXPECT_EQ(p.y, 62);
}

}  // namespace
