// The good and bad days dialog run modally on a portrait phone screen: the list it opens with,
// the check boxes and the years box, jumping to a row by tap and by Enter, the close keys, the
// keypad focus and the painted frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/app_environment.h"
#include "common/settings.h"
#include "pages/datetime/good_bad_days_dlg.h"
#include "resources/embedded_resources.h"
#include "tests/pages/page_dialog_test_support.h"

namespace {

class GoodBadDaysDialog : public page_dialog_test::PageDialogTest {
 protected:
  void SetUp() override {
    PageDialogTest::SetUp();
    // Five distinct border colours, one per ring, so the frame test can tell each ring from its
    // neighbour by exact pixel: ring 0 gets RGB(10, 20, 30) and ring 4 gets RGB(50, 100, 150).
    for (int i = 0; i < 5; ++i) g_BorderColors[i] = RGB(10 * (i + 1), 20 * (i + 1), 30 * (i + 1));
    dlg.m_BirthDate = CMyDate(1980, 1, 1, 0, 0, 0);
    // The view time of 9:00 does not move the rows. The list still opens at 15 March 1980, as the
    // scan with a 15:30 view time does.
    dlg.m_ViewDate = CMyDate(1980, 1, 1, 9, 0, 0);
    // The jump hook records each requested day and answers with pageExists. A test pretends the
    // biorhythm page is missing by clearing that flag before the dialog runs.
    dlg.m_JumpToDay = [this](const CMyDate& day) {
      jumps.push_back(day);
      return pageExists;
    };
  }
  // Column 0 holds the row's date text and column 1 its cycle names.
  std::wstring Cell(int row, int column) { return dlg.m_DayList.GetItemText(row, column).GetString(); }
  // Reads the row's image index. Good rows show image 0 and bad rows image 1, as the opening test
  // checks against the cycle names.
  int Icon(int row) {
    LVITEM item{};
    item.mask = LVIF_IMAGE;
    item.iItem = row;
    dlg.m_DayList.GetItem(&item);
    return item.iImage;
  }
  // Selects and focuses the row and sets its selection mark, so a following Enter acts on that
  // row.
  void Select(int row) {
    dlg.m_DayList.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    dlg.m_DayList.SetSelectionMark(row);
  }
  // SetCurSel sends no notification by itself, so the CBN_SELENDOK that a user's choice would
  // raise is sent by hand. It carries the notification code in the high word of wParam and the
  // box's id in the low word, so the dialog refreshes its list.
  void ChooseYears(int index) {
    dlg.m_YearsBox.SetCurSel(index);
    dlg.SendMessage(WM_COMMAND, static_cast<WPARAM>((CBN_SELENDOK << 16) | IDC_YEARS_BOX),
                    reinterpret_cast<LPARAM>(dlg.m_YearsBox.m_hWnd));
  }

  CGoodBadDayDlg dlg;
  // Every day handed to m_JumpToDay, in call order.
  std::vector<CMyDate> jumps;
  // What the jump hook answers; true unless a test clears it.
  bool pageExists = true;
};

TEST_F(GoodBadDaysDialog, OpensWithFiveYearsOfRowsAndFollowsTheBoxes) {
  Then([&] {
    // Twenty-six rows are the same five-year list the scan test expects: 12 good and 14 bad.
    ASSERT_EQ(dlg.m_DayList.GetItemCount(), 26);
    EXPECT_EQ(Cell(0, 0), L"3/15/1980");
    EXPECT_EQ(Cell(0, 1), L"Physical, Intellectual");
    EXPECT_EQ(Icon(0), 0);
    EXPECT_EQ(Cell(1, 0), L"4/14/1980");
    EXPECT_EQ(Cell(1, 1), L"Emotional, Intuitional");
    EXPECT_EQ(Icon(1), 1);
    EXPECT_EQ(dlg.m_YearsBox.GetCount(), 18);
    // Index 4 of the 18 years choices is the five-year period the list opens with; index 0 is one
    // year.
    EXPECT_EQ(dlg.m_YearsBox.GetCurSel(), 4);
    EXPECT_EQ(dlg.m_YearsBox.GetItemData(17), 50u);
    EXPECT_EQ(::GetFocus(), dlg.m_DayList.m_hWnd);
    EXPECT_EQ(dlg.m_Icons.GetImageCount(), 2);

    // Untick "Show good day": only bad rows stay.
    ::SendMessage(::GetDlgItem(dlg.m_hWnd, IDC_SHOW_GOOD_DAY), BM_CLICK, 0, 0);
    EXPECT_EQ(dlg.m_bShowGood, 0);
    // Fourteen rows are left, all bad, which is the 26 rows minus the 12 good ones.
    ASSERT_EQ(dlg.m_DayList.GetItemCount(), 14);
    for (int row = 0; row < 14; ++row) EXPECT_EQ(Icon(row), 1) << row;
    ::SendMessage(::GetDlgItem(dlg.m_hWnd, IDC_SHOW_BAD_DAY), BM_CLICK, 0, 0);
    EXPECT_EQ(dlg.m_DayList.GetItemCount(), 0);
    ::SendMessage(::GetDlgItem(dlg.m_hWnd, IDC_SHOW_GOOD_DAY), BM_CLICK, 0, 0);
    ::SendMessage(::GetDlgItem(dlg.m_hWnd, IDC_SHOW_BAD_DAY), BM_CLICK, 0, 0);
    // Both boxes are ticked again first, so one year gives all 4 rows of the one-year scan.
    ChooseYears(0);  // one year
    EXPECT_EQ(dlg.m_DayList.GetItemCount(), 4);
  });
  ThenKey(VK_ESCAPE);
  dlg.DoModal();
  // Escape ends the dialog without asking for any jump.
  EXPECT_TRUE(jumps.empty());
}

TEST_F(GoodBadDaysDialog, ATapOrEnterOnARowJumpsToItsDayInEitherConvention) {
  struct Case {
    const char* name;
    const wchar_t* outputMode;
    bool byEnter;
  };
  const Case cases[] = {
      {"European tap", L"European", false},
      {"United States tap", L"United States", false},
      {"European Enter", L"European", true},
      {"United States Enter", L"United States", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before this case's dialog is built and opened, so its row dates are written in that
    // convention.
    g_OutputMode = c.outputMode;
    // Each case builds its own dialog, with a hook that always answers true.
    CGoodBadDayDlg one;
    one.m_BirthDate = CMyDate(1980, 1, 1, 0, 0, 0);
    one.m_ViewDate = CMyDate(1980, 1, 1, 0, 0, 0);
    std::vector<CMyDate> got;
    one.m_JumpToDay = [&](const CMyDate& day) {
      got.push_back(day);
      return true;
    };
    Then([&] {
      // Row 3 is 15 September 1980 (day count 258).
      EXPECT_EQ(std::wstring(one.m_DayList.GetItemText(3, 0).GetString()),
                std::wstring(c.outputMode) == L"European" ? L"15/9/1980" : L"9/15/1980");
      // Enter acts on row 3 once it is selected like Select does. The tap goes 10 pixels in from
      // the row's left edge at its vertical middle, converted to screen points first.
      if (c.byEnter) {
        one.m_DayList.SetItemState(3, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        one.m_DayList.SetSelectionMark(3);
        headless::Key(VK_RETURN);
      } else {
        CRect r;
        one.m_DayList.GetItemRect(3, &r, LVIR_BOUNDS);
        one.m_DayList.ClientToScreen(&r);
        headless::Tap(r.left + 10, (r.top + r.bottom) / 2);
      }
    });
    // No close key is queued, so DoModal returns here only because the row choice ended the
    // dialog.
    one.DoModal();
    ASSERT_EQ(got.size(), 1u);
    // The jumped-to day is midnight of the row's date.
    EXPECT_TRUE(got[0] == CMyDate(1980, 9, 15, 0, 0, 0));
  }
}

TEST_F(GoodBadDaysDialog, WithoutTheBiorhythmPageARowChoiceNeitherJumpsNorCloses) {
  // The hook now answers false, as if there were no biorhythm page to jump to.
  pageExists = false;
  Then([&] {
    Select(0);
    headless::Key(VK_RETURN);
  });
  Then([&] {
    EXPECT_NE(dlg.m_hWnd, nullptr) << "still open";
    // The hook is still asked once, but its false answer leaves the dialog open.
    EXPECT_EQ(jumps.size(), 1u);
  });
  // With the dialog still open after the checks, F1 closes it.
  ThenKey(VK_F1);
  dlg.DoModal();
}

TEST_F(GoodBadDaysDialog, ArrowsMoveTheKeypadFocusBetweenListAndBoxes) {
  // Index m_nFocusIndex maps to controls 0 good box, 1 bad box, 2 years box, 3 list.
  auto focusIs = [&](int id) { return ::GetFocus() == ::GetDlgItem(dlg.m_hWnd, id); };
  Then([&] { Select(0); });
  ThenKey(VK_DOWN);
  Then([&] {
    EXPECT_EQ(dlg.m_nFocusIndex, 3);
    EXPECT_TRUE(focusIs(IDC_DAY_LIST));
    // Down inside the list moves its selection from row 0 to row 1 and keeps the keypad focus on
    // the list.
    EXPECT_EQ(dlg.m_DayList.GetNextItem(-1, LVNI_SELECTED), 1) << "Down moves the list's selection";
  });
  ThenKey(VK_LEFT);
  Then([&] {
    EXPECT_EQ(dlg.m_nFocusIndex, 0);
    EXPECT_TRUE(focusIs(IDC_SHOW_GOOD_DAY));
  });
  ThenKey(VK_DOWN);
  Then([&] {
    EXPECT_EQ(dlg.m_nFocusIndex, 1);
    EXPECT_TRUE(focusIs(IDC_SHOW_BAD_DAY));
  });
  ThenKey(VK_DOWN);
  Then([&] {
    EXPECT_EQ(dlg.m_nFocusIndex, 2);
    EXPECT_TRUE(focusIs(IDC_YEARS_BOX));
  });
  ThenKey(VK_RIGHT);
  Then([&] {
    EXPECT_EQ(dlg.m_nFocusIndex, 3);
    EXPECT_TRUE(focusIs(IDC_DAY_LIST));
  });
  ThenKey(VK_ESCAPE);
  dlg.DoModal();
  EXPECT_TRUE(jumps.empty());
}

// One key, one action: Left and Right on the closed years box move the keypad focus and leave the
// years as they were; Up and Down there step the years and leave the focus.
TEST_F(GoodBadDaysDialog, LeftAndRightOnTheYearsBoxMoveTheFocusAlone) {
  auto focusIs = [&](int id) { return ::GetFocus() == ::GetDlgItem(dlg.m_hWnd, id); };
  // The years box's index for five years, the period the dialog opens with.
  const int fiveYears = 4;
  struct Step {
    const char* what;
    UINT key;
    int focus;  // the keypad focus after it
    int years;  // the years box's choice after it
  };
  const Step steps[] = {
      {"Left from the list", VK_LEFT, 0, fiveYears},
      {"Down", VK_DOWN, 1, fiveYears},
      {"Down to the years box", VK_DOWN, 2, fiveYears},
      {"Left on the years box", VK_LEFT, 1, fiveYears},
      {"Down back to it", VK_DOWN, 2, fiveYears},
      {"Right on the years box", VK_RIGHT, 3, fiveYears},
      {"Left", VK_LEFT, 0, fiveYears},
      {"Down", VK_DOWN, 1, fiveYears},
      {"Down to the years box again", VK_DOWN, 2, fiveYears},
      {"Down on the years box: six years", VK_DOWN, 2, fiveYears + 1},
      {"Up on the years box: five again", VK_UP, 2, fiveYears},
  };
  const int focusIds[] = {IDC_SHOW_GOOD_DAY, IDC_SHOW_BAD_DAY, IDC_YEARS_BOX, IDC_DAY_LIST};
  // Each key is followed by its own check, so every step is checked before the next key arrives.
  for (const Step& step : steps) {
    ThenKey(step.key);
    Then([&] {
      EXPECT_EQ(dlg.m_nFocusIndex, step.focus) << step.what;
      EXPECT_TRUE(focusIs(focusIds[step.focus])) << step.what;
      EXPECT_EQ(dlg.m_YearsBox.GetCurSel(), step.years) << step.what;
    });
  }
  ThenKey(VK_ESCAPE);
  dlg.DoModal();
  EXPECT_TRUE(jumps.empty());
}

TEST_F(GoodBadDaysDialog, CoversThePortraitScreenWithFiveRingsAndTheListBelowTheBoxes) {
  Then([&] {
    CRect r;
    dlg.GetWindowRect(&r);
    // The dialog covers the 240-wide portrait screen below a 26-pixel strip.
    EXPECT_EQ(r, CRect(0, 26, 239, 320));
    CRect list;
    dlg.m_DayList.GetWindowRect(&list);
    dlg.ScreenToClient(&list);
    EXPECT_EQ(list.top, 90);
    CRect client;
    dlg.GetClientRect(&client);
    POINT o{0, 0};
    ClientToScreen(dlg.m_hWnd, &o);
    // The five rings sit at client x 0 to 4, sampled at y 60, with white just inside them at x 5.
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(headless::ScreenPixel(o.x + i, o.y + 60), g_BorderColors[i]) << "ring " << i;
    EXPECT_EQ(headless::ScreenPixel(o.x + 5, o.y + 60), RGB(255, 255, 255));
    int orange = 0;
    for (int y = 5; y < 30; ++y)
      for (int x = 5; x < 235; ++x) orange += headless::ScreenPixel(o.x + x, o.y + y) == RGB(0, 0x80, 0xFF);
    EXPECT_GT(orange, 20) << "the title in 0xFF8000";
  });
  ThenKey(VK_F1);
  dlg.DoModal();
}

TEST_F(GoodBadDaysDialog, OnASquareScreenTheCloseButtonEndsItAndATurnReplacesIt) {
  g_SquareScreen = TRUE;
  Then([&] {
    CRect r;
    dlg.GetWindowRect(&r);
    // A square screen has no strip, so the dialog starts at the top and is 240 high.
    EXPECT_EQ(r, CRect(0, 0, 239, 240));
    ASSERT_FALSE(dlg.m_CloseRect.IsRectEmpty()) << "the close button is painted";
    EXPECT_EQ(dlg.m_CloseRect.right, 234);
    EXPECT_EQ(dlg.m_CloseRect.top, 5);
    // The screen turns to portrait: the dialog moves below the status strip.
    g_SquareScreen = FALSE;
    dlg.SendMessage(WM_SETTINGCHANGE, 0x3002, 0);
    dlg.GetWindowRect(&r);
    EXPECT_EQ(r, CRect(0, 26, 239, 320));
    EXPECT_EQ(dlg.SendMessage(WM_SETTINGCHANGE, 224, 0), 0);
    // Back to square, so the close button is painted again for the tap in the next step.
    g_SquareScreen = TRUE;
    dlg.SendMessage(WM_SETTINGCHANGE, 0x3002, 0);
  });
  Then([&] {
    // The tap goes to the centre of the close button, with client coordinates turned into screen
    // points.
    POINT p{dlg.m_CloseRect.CenterPoint().x, dlg.m_CloseRect.CenterPoint().y};
    ClientToScreen(dlg.m_hWnd, &p);
    headless::Tap(p.x, p.y);
  });
  dlg.DoModal();
  EXPECT_TRUE(jumps.empty());
  // Closing through the button leaves it disarmed once DoModal returns.
  EXPECT_FALSE(dlg.m_bCloseArmed);
}

}  // namespace
