// The thin scroll bar of a list box and of a combo box's dropped list: shown at the right edge
// only while rows lie out of view, its thumb as long as the part in view and where it lies, the
// rows kept clear of it; a tap on the bar beside the thumb moves the rows by a page and chooses
// nothing.
#include <gtest/gtest.h>

#include "platform/mfc/afxcmn.h"
#include "tests/platform/support/dialog_fixture.h"

namespace {

constexpr COLORREF kTrack = RGB(228, 228, 228);
constexpr COLORREF kThumb = RGB(128, 128, 128);
constexpr COLORREF kField = RGB(255, 255, 255);
constexpr COLORREF kSelection = RGB(0, 64, 160);

const char kLists[] = R"(DIALOG 180 200
STYLE POPUP VISIBLE
LISTBOX 1001 "" 4 4 60 40 ITEMS "a" "b" "c" "d" "e" "f" "g" "h" "i" "j" "k" "l" "m" "n" "o" "p"
LISTBOX 1002 "" 70 4 60 40 ITEMS "a" "b"
COMBOBOX 1003 "" 4 60 60 50 ITEMS "0" "1" "2" "3" "4" "5" "6" "7" "8" "9" "10" "11" "12" "13" "14" "15"
COMBOBOX 1004 "" 70 60 60 60 ITEMS "0" "1"
)";

class ListScrollBar : public dialogtest::DialogTest {
 protected:
  void Open(int scale) {
    headless::Stop();
    headless::Options options;
    options.width = 240 * scale;
    options.height = 320 * scale;
    headless::Start(options);
    RegisterControlClasses();
    UseTemplates({{912, kLists}});
    ASSERT_TRUE(dialog_.Create(912));
    headless::Pump();
  }
  void TearDown() override {
    if (dialog_.m_hWnd) dialog_.DestroyWindow();
    DialogTest::TearDown();
  }
  HWND Item(int id) { return GetDlgItem(dialog_.m_hWnd, id); }
  // The client area in screen coordinates.
  static RECT ScreenClient(HWND w) {
    RECT r{};
    GetClientRect(w, &r);
    POINT topLeft{r.left, r.top}, bottomRight{r.right, r.bottom};
    ClientToScreen(w, &topLeft);
    ClientToScreen(w, &bottomRight);
    return RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
  }
  HWND Drop(int id) {
    const POINT at = CentreOf(Item(id));
    headless::Tap(at.x, at.y);
    headless::Pump();
    return FindWindow(L"ComboDropList", nullptr);
  }

  CDialog dialog_{912};
};

TEST_F(ListScrollBar, AListBoxShowsItOnlyWhileRowsLieOutOfView) {
  for (int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    Open(scale);
    const int bar = 5 * scale;
    HWND longList = Item(1001), shortList = Item(1002);
    SendMessage(longList, LB_SETCURSEL, 0, 0);
    SendMessage(shortList, LB_SETCURSEL, 0, 0);
    headless::Pump();
    const RECT client = ScreenClient(longList);
    const int rowHeight = static_cast<int>(SendMessage(longList, LB_GETITEMHEIGHT, 0, 0));
    const int perPage = (client.bottom - client.top) / rowHeight;
    ASSERT_LT(perPage, 16);
    // The thumb at the top, as long as the rows in view; the track below it.
    const int thumb = (client.bottom - client.top) * perPage / 16;
    EXPECT_EQ(headless::ScreenPixel(client.right - 1, client.top + 1), kThumb);
    EXPECT_EQ(headless::ScreenPixel(client.right - bar, client.top + thumb - 2), kThumb);
    EXPECT_EQ(headless::ScreenPixel(client.right - 1, client.top + thumb + 2), kTrack);
    EXPECT_EQ(headless::ScreenPixel(client.right - 1, client.bottom - 1), kTrack);
    // The selected row ends where the bar begins.
    RECT row{};
    SendMessage(longList, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row));
    EXPECT_EQ(row.right, client.right - client.left - bar);
    EXPECT_EQ(headless::ScreenPixel(client.right - bar - 1, client.top + rowHeight / 2), kSelection);
    // A list whose rows all show has no bar: its selected row runs to the edge.
    const RECT fits = ScreenClient(shortList);
    EXPECT_EQ(headless::ScreenPixel(fits.right - 1, fits.top + rowHeight / 2), kSelection);
    EXPECT_EQ(headless::ScreenPixel(fits.right - 1, fits.bottom - 1), kField);

    // A tap on the track below the thumb shows the next page; the selection stays.
    headless::Tap(client.right - 2, client.bottom - 2);
    headless::Pump();
    EXPECT_EQ(SendMessage(longList, LB_GETTOPINDEX, 0, 0), perPage);
    EXPECT_EQ(SendMessage(longList, LB_GETCURSEL, 0, 0), 0);
    // Above the thumb again: the first page; never past the last page.
    headless::Tap(client.right - 2, client.top + 1);
    headless::Pump();
    EXPECT_EQ(SendMessage(longList, LB_GETTOPINDEX, 0, 0), 0);
    for (int i = 0; i < 16; ++i) {
      headless::Tap(client.right - 2, client.bottom - 2);
      headless::Pump();
    }
    EXPECT_EQ(SendMessage(longList, LB_GETTOPINDEX, 0, 0), 16 - perPage);
    EXPECT_EQ(headless::ScreenPixel(client.right - 1, client.bottom - 2), kThumb);
    dialog_.DestroyWindow();
  }
}

TEST_F(ListScrollBar, ADroppedListShowsItOnlyWhenItCannotShowEveryRow) {
  for (int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    Open(scale);
    CComboBox combo;
    combo.Attach(Item(1003));
    HWND drop = Drop(1003);
    ASSERT_NE(drop, nullptr);
    const RECT list = ScreenClient(drop);
    EXPECT_EQ(headless::ScreenPixel(list.right - 1, list.top + 1), kThumb);
    EXPECT_EQ(headless::ScreenPixel(list.right - 1, list.bottom - 1), kTrack);
    // A tap on the bar below the thumb scrolls a page and keeps the list open, nothing chosen.
    const int before = combo.GetCurSel();
    headless::Tap(list.right - 2, list.bottom - 2);
    headless::Pump();
    ASSERT_TRUE(combo.GetDroppedState());
    EXPECT_EQ(combo.GetCurSel(), before);
    EXPECT_EQ(headless::ScreenPixel(list.right - 1, list.top + 1), kTrack);
    // A tap on a row still chooses it: the first row shown is now one of the next page.
    headless::Tap(list.left + 3, list.top + 3);
    headless::Pump();
    EXPECT_FALSE(combo.GetDroppedState());
    EXPECT_GT(combo.GetCurSel(), 0);
    combo.Detach();

    // Two rows fit their list: no bar.
    HWND fits = Drop(1004);
    ASSERT_NE(fits, nullptr);
    const RECT small = ScreenClient(fits);
    EXPECT_NE(headless::ScreenPixel(small.right - 1, small.top + 1), kThumb);
    EXPECT_NE(headless::ScreenPixel(small.right - 1, small.bottom - 1), kTrack);
    headless::Key(VK_ESCAPE);
    headless::Pump();
    dialog_.DestroyWindow();
  }
}

}  // namespace
