// The date and time pages on a square screen under a full-screen frame whose top lies above the
// screen: the pages move down onto the screen and take the square button tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "common/app_environment.h"
#include "pages/datetime/date_wnd.h"
#include "pages/datetime/keypad_tables.h"
#include "pages/datetime/time_wnd.h"
#include "platform/backend/headless/headless.h"
#include "platform/files/paths.h"
#include "tests/common/control_test_support.h"
#include "tests/pages/keypad_page_test_support.h"

namespace {

class DatePageSquare : public ::testing::Test {
 protected:
  controls_test::COwnerWnd frame;
  CDateWnd datePage;
  CTimeWnd timePage;
  int dateIcons[DATE_WND_TABLE_SIZE];

  void SetUp() override {
    headless::Options options;
    options.width = 240;
    options.height = 240;
    headless::Start(options);
    g_ScreenScale = 1;
    g_SquareScreen = TRUE;
    SetProgramFolder(CString(TALLIX_SOURCE_DIR "/data"));
    std::copy(std::begin(g_DateWndButtonIcons), std::end(g_DateWndButtonIcons), dateIcons);
    // The frame sits 26 pixels above the screen, where the status strip would be.
    ASSERT_TRUE(frame.CreateEx(0, nullptr, L"Frame", WS_POPUP | WS_VISIBLE, 0, -26, 240, 266, nullptr, nullptr));
    headless::Pump();
  }
  void TearDown() override {
    datePage.DestroyWindow();
    timePage.DestroyWindow();
    frame.DestroyWindow();
    headless::Stop();
    SetProgramFolder(nullptr);
    g_SquareScreen = FALSE;
  }
  void Open(CKeypadPageWnd& page, const RECT* rects, const int* faces, int* icons, int functionButtons) {
    ASSERT_NO_FATAL_FAILURE(keypad_page_test::PreparePage(page, rects, faces, icons, functionButtons));
    ASSERT_TRUE(page.Create(&frame));
  }
};

TEST_F(DatePageSquare, PagesStartAtTheScreensTopAndUseTheSquareButtons) {
  ASSERT_EQ(GetScreenOrientation(), 2);
  Open(datePage, g_DateWndButtonRects[2], g_DateWndButtonFaces, dateIcons, 18);
  Open(timePage, g_TimeWndButtonRects[2], g_TimeWndButtonFaces, g_TimeWndButtonIcons, 16);
  headless::Pump();
  for (CWnd* page : {static_cast<CWnd*>(&datePage), static_cast<CWnd*>(&timePage)}) {
    CRect r;
    page->GetWindowRect(&r);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.Height(), 266);
  }
  timePage.ShowWindow(SW_HIDE);
  // The Interval field, then the 9 and 0 keys of the square keypad's bottom row (rows 210-237).
  const CRect& cell = datePage.m_wndInterval.m_CellRects[0];
  CPoint p((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
  datePage.m_wndInterval.ClientToScreen(&p);
  headless::Tap(p.x, p.y);
  headless::Tap(100, 223);  // digit 9
  headless::Tap(139, 223);  // digit 0
  headless::Pump();
  EXPECT_EQ(datePage.m_wndInterval.GetValue().GetDays(), 90);
}

}  // namespace
