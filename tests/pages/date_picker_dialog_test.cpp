// The date picker dialog run modally: the date order of the output convention, keypad and letter
// digits, moving between cells, ending with Enter or cancelled by Back, the chosen date handed
// back at midnight, and the title band's frame colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "common/settings.h"
#include "pages/datetime/date_picker_dlg.h"
#include "platform/gdi/text_overflow.h"
#include "resources/embedded_resources.h"
#include "tests/pages/page_dialog_test_support.h"

namespace {

class DatePickerDialog : public page_dialog_test::PageDialogTest {
 protected:
  static std::wstring Cell(const CDatePickerDlg& dlg, int cell) { return dlg.m_Picker.m_CellTexts[cell].GetString(); }
  static bool SameDay(const CMyDate& d, int y, int m, int day) {
    return d.GetYear() == y && d.GetMonth() == m && d.GetDay() == day && d.GetHour() == 0 && d.GetMinute() == 0 &&
           d.GetSecond() == 0;
  }
  void ThenKeys(std::initializer_list<UINT> keys) {
    for (UINT k : keys) ThenKey(k);
  }
};

TEST_F(DatePickerDialog, FirstDigitsReplaceTheFirstCellOfTheConventionAndEnterHandsTheDateBack) {
  struct Case {
    const wchar_t* name;
    const wchar_t* outputMode;
    std::initializer_list<UINT> keys;
    int year, month, day;
  };
  // 15 April 2024 opened each time; typed cells are clamped to real dates.
  const Case cases[] = {
      {L"European: 3 then 1 is day 31, clamped to 30 in April", L"European", {'3', '1'}, 2024, 4, 30},
      {L"United States: 1 then 2 is month 12", L"United States", {'1', '2'}, 2024, 12, 15},
      {L"European: the letter keys E and r type 2 and 3", L"European", {'E', 'r'}, 2024, 4, 23},
      {L"Right moves from day to month", L"European", {'2', VK_RIGHT, '9'}, 2024, 9, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_OutputMode = c.outputMode;
    CDatePickerDlg dlg;
    dlg.SetDate(CMyDate(2024, 4, 15, 13, 45, 10));
    ThenKeys(c.keys);
    Then([&] { EXPECT_NE(dlg.m_hWnd, nullptr) << "still open before Enter"; });
    ThenKey(VK_RETURN);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    CMyDate chosen;
    dlg.GetDate(chosen);
    EXPECT_TRUE(SameDay(chosen, c.year, c.month, c.day))
        << chosen.GetYear() << "-" << chosen.GetMonth() << "-" << chosen.GetDay() << " " << chosen.GetHour();
    EXPECT_EQ(dlg.m_Picker.m_hWnd, nullptr);
  }
}

// A date typed cell by cell, in every order of the three cells (Right walks round them) and in
// either convention, is the date typed: no day is clamped by a month or year still to come.
TEST_F(DatePickerDialog, ADateTypedInAnyOrderOfItsCellsIsTheDateTyped) {
  struct Target {
    const char* what;
    int year, month, day;
  } targets[] = {
      {"29 February of a leap year, typed over a common year", 2000, 2, 29},
      {"29 February of a leap century", 1600, 2, 29},
      {"the 31st, typed over April", 2001, 1, 31},
  };
  for (const Target& t : targets) {
    for (const wchar_t* outputMode : {L"United States", L"European"}) {
      const bool monthFirst = outputMode == std::wstring(L"United States");
      // Positions in the walk of Right: first cell, second cell, year.
      int order[] = {0, 1, 2};
      do {
        SCOPED_TRACE(testing::Message() << t.what << ", " << (monthFirst ? "month first" : "day first")
                                        << ", cells " << order[0] << order[1] << order[2]);
        g_OutputMode = outputMode;
        CDatePickerDlg dlg;
        dlg.SetDate(CMyDate(2023, 4, 30, 0, 0, 0));
        int at = 0;  // the picker opens on its first cell
        for (int cell : order) {
          for (; at != cell; at = (at + 1) % 3) ThenKey(VK_RIGHT);
          CString digits;
          if (cell == 2)
            digits.Format(L"%04d", t.year);
          else
            digits.Format(L"%02d", (cell == 0) == monthFirst ? t.month : t.day);
          for (int i = 0; i < digits.GetLength(); ++i) ThenKey(static_cast<UINT>(digits[i]));
        }
        ThenKey(VK_RETURN);
        EXPECT_EQ(dlg.DoModal(), IDOK);
        CMyDate chosen;
        dlg.GetDate(chosen);
        EXPECT_TRUE(SameDay(chosen, t.year, t.month, t.day))
            << chosen.GetYear() << "-" << chosen.GetMonth() << "-" << chosen.GetDay();
      } while (std::next_permutation(std::begin(order), std::end(order)));
    }
  }
}

TEST_F(DatePickerDialog, LeftWrapsToTheYearWhereLettersTypeFreshDigits) {
  g_OutputMode = L"European";
  CDatePickerDlg dlg;
  dlg.SetDate(CMyDate(2024, 4, 15, 0, 0, 0));
  Then([&] {
    EXPECT_EQ(Cell(dlg, DATE_CELL_FIRST), L"15");
    EXPECT_EQ(Cell(dlg, DATE_CELL_SECOND), L"04");
  });
  ThenKey(VK_LEFT);
  ThenKey('W');
  Then([&] { EXPECT_EQ(Cell(dlg, DATE_CELL_YEAR), L"0001"); });
  ThenKey('e');
  Then([&] { EXPECT_EQ(Cell(dlg, DATE_CELL_YEAR), L"0012"); });
  ThenKey('R');
  Then([&] { EXPECT_EQ(Cell(dlg, DATE_CELL_YEAR), L"0123"); });
  ThenKey(VK_RIGHT);  // wraps back to the day
  ThenKey('7');
  ThenKey(VK_RETURN);
  EXPECT_EQ(dlg.DoModal(), IDOK);
  CMyDate chosen;
  dlg.GetDate(chosen);
  EXPECT_TRUE(SameDay(chosen, 123, 4, 7));
}

TEST_F(DatePickerDialog, BackAndBackspaceEndItCancelled) {
  for (UINT key : {VK_ESCAPE, VK_BACK}) {
    SCOPED_TRACE(key);
    CDatePickerDlg dlg;
    dlg.SetDate(CMyDate(2020, 2, 29, 0, 0, 0));
    ThenKeys({'3', key});
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  }
}

TEST_F(DatePickerDialog, SoftKeysAndOtherKeysDoNotEndItAndTypeNothing) {
  g_OutputMode = L"European";
  CDatePickerDlg dlg;
  dlg.SetDate(CMyDate(2020, 2, 29, 0, 0, 0));
  ThenKeys({VK_F1, VK_F2, 'A', VK_UP, VK_DOWN});
  Then([&] {
    ASSERT_NE(dlg.m_hWnd, nullptr);
    EXPECT_EQ(Cell(dlg, DATE_CELL_FIRST), L"29");
  });
  ThenKey(VK_RETURN);
  EXPECT_EQ(dlg.DoModal(), IDOK);
  CMyDate chosen;
  dlg.GetDate(chosen);
  EXPECT_TRUE(SameDay(chosen, 2020, 2, 29));
}

TEST_F(DatePickerDialog, TheQuestionMarkKeysAndDigitLettersTypeTheirDigits) {
  // The QWERTY phone layout: w e r / s d f / z x c carry 1..9, the question mark 0.
  const std::wstring letters = L"wersdfzxc";
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(CDatePickerDlg::DigitOfKey(static_cast<UINT>(letters[i])), i + 1);
    EXPECT_EQ(CDatePickerDlg::DigitOfKey(static_cast<UINT>(letters[i] - 32)), i + 1);
  }
  EXPECT_EQ(CDatePickerDlg::DigitOfKey(63), 0);
  EXPECT_EQ(CDatePickerDlg::DigitOfKey(191), 0);
  EXPECT_EQ(CDatePickerDlg::DigitOfKey('q'), -1);
  EXPECT_EQ(CDatePickerDlg::DigitOfKey(VK_ESCAPE), -1);
}

TEST_F(DatePickerDialog, OpensAtTheOwnersRectangleWithTheFramedBand) {
  g_OutputMode = L"European";
  CDatePickerDlg dlg;
  dlg.SetDialogRect(3, 69, 198, 109);
  dlg.SetTitle(L"Select date of birth");
  Then([&] {
    CRect r;
    dlg.GetWindowRect(&r);
    EXPECT_EQ(r, CRect(3, 69, 198, 109));
    CRect client;
    dlg.GetClientRect(&client);
    POINT origin{0, 0};
    ClientToScreen(dlg.m_hWnd, &origin);
    EXPECT_EQ(headless::ScreenPixel(origin.x, origin.y), RGB(80, 100, 128));
    EXPECT_EQ(headless::ScreenPixel(origin.x + 1, origin.y + 5), RGB(112, 132, 168));
    EXPECT_EQ(headless::ScreenPixel(origin.x + client.Width() - 3, origin.y + 10), RGB(128, 152, 192));
    int white = 0;
    for (int y = 2; y < 18; ++y)
      for (int x = 2; x < 120; ++x) white += headless::ScreenPixel(origin.x + x, origin.y + y) == RGB(255, 255, 255);
    EXPECT_GT(white, 20) << "the title is written in white on the band";
    CRect picker;
    dlg.m_Picker.GetWindowRect(&picker);
    EXPECT_EQ(picker.top - origin.y, 20);
    EXPECT_EQ(picker.left - origin.x, 2);
  });
  ThenKey(VK_RETURN);
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

// On the doubled screens the owner's rectangle, the field's place and the title are doubled with
// the field's font and cells, so the dialog covers what it covers on the small screens and every
// cell, the year among them, shows its digits whole while they are typed.
class DatePickerDialogOnVga : public DatePickerDialog {
 protected:
  headless::Options Screen() const override {
    headless::Options options;
    options.width = 480;
    options.height = 640;
    return options;
  }
  void SetUp() override {
    DatePickerDialog::SetUp();
    g_ScreenScale = 2;
    g_VgaScreen = TRUE;
    gdi::SetTextOverflowHook([this](const gdi::TextOverflow& o) { cut_.push_back(o.text); });
  }
  void TearDown() override {
    gdi::SetTextOverflowHook(nullptr);
    g_ScreenScale = 1;
    g_VgaScreen = FALSE;
    DatePickerDialog::TearDown();
  }
  std::vector<std::wstring> cut_;
};

TEST_F(DatePickerDialogOnVga, EverythingIsTwiceAsLargeAndTheTypedYearFits) {
  CDatePickerDlg dlg;
  dlg.SetDialogRect(3, 69, 198, 109);
  dlg.SetTitle(L"Select date of birth");
  dlg.SetDate(CMyDate(2024, 4, 15, 0, 0, 0));
  Then([&] {
    CRect r, picker;
    dlg.GetWindowRect(&r);
    EXPECT_EQ(r, CRect(6, 138, 396, 218));
    dlg.m_Picker.GetWindowRect(&picker);
    dlg.ScreenToClient(&picker);
    EXPECT_EQ(picker, CRect(4, 40, 386, 76));
  });
  ThenKey(VK_LEFT);
  for (UINT key : {'1', '2', '3', '4'}) ThenKey(key);
  Then([&] { EXPECT_EQ(Cell(dlg, DATE_CELL_YEAR), L"1234"); });
  ThenKey(VK_RETURN);
  EXPECT_EQ(dlg.DoModal(), IDOK);
  for (const std::wstring& text : cut_) ADD_FAILURE() << "cut: " << std::string(text.begin(), text.end());
}

}  // namespace
