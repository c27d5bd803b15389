// The keypad row every date and time field is built on, with a row of its own: four values each
// followed by a label. Paging (wrap, widening by the hidden width), zero filling of the cell that
// is left, the border, and rows that give the arrows or the paging nothing to work with.
#include <gtest/gtest.h>

#include <vector>

#include "pages/datetime/kb_date_time_ctrl.h"
#include "tests/pages/date_field_test_support.h"

namespace {

using field_test::FieldTest;

// Widths at scale 1: values 30, 40, 50, 60, labels 6, 9, 12, 15.
class CTestRow : public CKBDateTimeCtrl {
 public:
  int step = 2;
  int border = 0;
  bool pad = true;
  bool editable = true;

 protected:
  int OnCreate(LPCREATESTRUCT cs) override {
    const int s = GetSystemMetrics(SM_CXSCREEN) / 240;
    SetBorderWidth(border);
    SetBorderColor(RGB(200, 0, 0));
    SetBkColor(RGB(0, 0, 200));
    SetActiveBkColor(RGB(0, 200, 0));
    SetFont(L"Tahoma", 18 * s);
    SetZeroPad(pad);
    SetPageStep(step);
    const int widths[8] = {30 * s, 6 * s, 40 * s, 9 * s, 50 * s, 12 * s, 60 * s, 15 * s};
    const bool flags[8] = {editable, false, editable, false, editable, false, editable, false};
    const int maxima[8] = {2, -1, 3, -1, 2, -1, 2, -1};
    SetFieldWidths(widths, 8);
    SetEditable(flags, 8);
    SetMaxDigits(maxima, 8);
    const wchar_t* texts[8] = {L"7", L"a", L"5", L"b", L"1", L"c", L"2", L"d"};
    for (int i = 0; i < 8; ++i) AddField(i, texts[i]);
    return CKBDateTimeCtrl::OnCreate(cs);
  }
};

using KeypadRow = FieldTest;

TEST_P(KeypadRow, PagingWrapsAndSpreadsTheHiddenWidthOverTheVisibleValues) {
  CTestRow row;
  Make(row);
  row.m_nCurrentCell = 0;
  row.NextPage();
  EXPECT_EQ(row.m_nFirstVisible, 2);
  EXPECT_EQ(row.m_nCurrentCell, 2) << "the current cell follows into view";
  // Hidden 36 over three values: 12 each.
  struct Case {
    int cell;
    int left;
    int right;
  } cases[] = {{2, 0, 52}, {3, 52, 61}, {4, 61, 123}, {5, 123, 135}, {6, 135, 207}, {7, 207, 222}};
  for (const Case& c : cases) {
    EXPECT_EQ(row.m_CellRects[c.cell].left, c.left * s) << c.cell;
    EXPECT_EQ(row.m_CellRects[c.cell].right, c.right * s) << c.cell;
  }
  EXPECT_EQ(row.m_CellMaxDigits[3], -1) << "labels get no capacity";
  EXPECT_GE(row.m_CellMaxDigits[6], 5) << "a wide value holds more than its given maximum";
  row.NextPage();
  row.NextPage();
  EXPECT_EQ(row.m_nFirstVisible, 6);
  row.NextPage();
  EXPECT_EQ(row.m_nFirstVisible, 0) << "from the last page back to the start";
}

TEST_P(KeypadRow, AStepThatDoesNotDivideTheRowStillWrapsToTheStart) {
  CTestRow row;
  row.step = 3;
  Make(row);
  row.NextPage();
  row.NextPage();
  EXPECT_EQ(row.m_nFirstVisible, 6);
  row.NextPage();  // 9 would be past the row
  EXPECT_EQ(row.m_nFirstVisible, 0);
  row.m_nFirstVisible = 7;  // a single cell in view: nothing to share the width with
  row.LayoutPage();
  EXPECT_EQ(row.m_CellRects[7].left, 0);
}

TEST_P(KeypadRow, LeavingACellZeroFillsItOnlyWhenTheRowPads) {
  struct Case {
    const char* what;
    bool pad;
    const wchar_t* left;
  } cases[] = {{"padded to its maximum of 3", true, L"005"}, {"kept as typed", false, L"5"}};
  for (const Case& c : cases) {
    CTestRow row;
    row.pad = c.pad;
    Make(row);
    TapCell(row, 2);
    TapCell(row, 3);  // the same value: not left
    EXPECT_EQ(row.m_CellTexts[2], L"5") << c.what;
    TapCell(row, 4);
    EXPECT_EQ(row.m_CellTexts[2], c.left) << c.what;
    EXPECT_EQ(row.m_CellTexts[4], L"1") << "the new cell is left alone";
    row.DestroyWindow();
  }
}

TEST_P(KeypadRow, DoubleTapIsATapAndATapOnNoCellStillTellsTheOwner) {
  CTestRow row;
  Make(row);
  const CRect& r = row.m_CellRects[5];
  row.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, static_cast<LPARAM>(r.left + 1 + ((r.top + 1) << 16)));
  EXPECT_EQ(row.m_nCurrentCell, 4) << "the label picks its value";
  Tap(row, 230 * s, 12 * s);  // past the last cell
  EXPECT_EQ(row.m_nCurrentCell, 4);
  const controls_test::Received click{WM_FIELD_CLICKED, reinterpret_cast<WPARAM>(row.m_hWnd), 0};
  EXPECT_EQ(clicks, std::vector<controls_test::Received>(2, click));
}

TEST_P(KeypadRow, ArrowsOnARowWithoutValuesLeaveTheCurrentCellAlone) {
  CTestRow row;
  row.editable = false;
  Make(row);
  row.m_nCurrentCell = 3;
  KeyUp(row, VK_RIGHT);
  KeyUp(row, VK_LEFT);
  EXPECT_EQ(row.m_nCurrentCell, 3);
}

TEST_P(KeypadRow, BorderIsDrawnOnlyWithAWidth) {
  CTestRow plain;
  Make(plain);
  EXPECT_EQ(Pixel(plain, 0, 0), RGB(0, 0, 200));
  CTestRow framed;
  framed.border = 2 * s;
  Make(framed);
  EXPECT_EQ(Pixel(framed, 0, 0), RGB(200, 0, 0));
  EXPECT_EQ(Pixel(framed, 120 * s, 24 * s - 1), RGB(200, 0, 0));
  EXPECT_EQ(Pixel(framed, 239 * s, 12 * s), RGB(200, 0, 0));
  EXPECT_EQ(framed.m_CellRects[0].bottom, 24 * s - 2 * s) << "cells end above the border";
}

INSTANTIATE_TEST_SUITE_P(Scales, KeypadRow, ::testing::Values(1, 2), controls_test::ScaleName);

}  // namespace
