// The grid list in a window: taps that open the cell editor, typed numbers reaching the owner and
// the cell, Escape, and keyboard moves between cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/gx_list_ctrl.h"
#include "control_test_support.h"

namespace {

using controls_test::ControlTest;
using controls_test::Received;

constexpr UINT kListId = 1010;

class GridList : public ControlTest {
 protected:
  gxListCtrl list;

  void SetUp() override {
    ControlTest::SetUp();
    ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL, CRect(0, 0, 240 * s, 200 * s), &owner, kListId));
    for (int c = 0; c < 5; ++c) {
      CString heading;
      heading.Format(L"C%d", c);
      list.InsertColumn(c, heading, c >= 2 ? LVCFMT_RIGHT : LVCFMT_LEFT, 45 * s);
    }
    for (int r = 0; r < 6; ++r) {
      CString text;
      text.Format(L"R%d", r);
      list.InsertItem(r, text);
      for (int c = 1; c < 5; ++c) {
        text.Format(L"%d", r * 10 + c);
        list.SetItemText(r, c, text);
      }
    }
    headless::Pump();
  }
  void TearDown() override {
    list.DestroyWindow();
    ControlTest::TearDown();
  }
  // The middle of a cell, in the list's client area.
  CPoint CellMiddle(int row, int column) {
    RECT bounds{LVIR_BOUNDS, 0, 0, 0};
    ::SendMessage(list.m_hWnd, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&bounds));
    int left = bounds.left;
    for (int c = 0; c < column; ++c) left += list.GetColumnWidth(c);
    return CPoint(left + list.GetColumnWidth(column) / 2, (bounds.top + bounds.bottom) / 2);
  }
  void TapCell(int row, int column) {
    const CPoint p = CellMiddle(row, column);
    Tap(list, p.x, p.y);
  }
  void Type(const wchar_t* text) {
    for (const wchar_t* p = text; *p; ++p) g_ActiveEditCell->SendMessage(WM_CHAR, *p, 0);
    headless::Pump();
  }
  // The cell texts the owner was handed in LVN_ENDLABELEDIT ("(null)" for a cancelled edit).
  std::vector<std::wstring> endTexts;
  // GetEditResult as the owner reads it on WM_LISTEDIT_DONE: row, column, number.
  struct Result {
    int row, column;
    double value;
    bool operator==(const Result& o) const { return row == o.row && column == o.column && value == o.value; }
  };
  std::vector<Result> results;
  void RecordEndTexts() {
    owner.onMessage = [this](UINT message, WPARAM, LPARAM lParam) {
      if (message == WM_LISTEDIT_DONE) {
        Result r{};
        list.GetEditResult(r.row, r.column, r.value);
        results.push_back(r);
      }
      if (message != WM_NOTIFY) return;
      const auto* info = reinterpret_cast<const NMLVDISPINFO*>(lParam);
      if (info->hdr.code != LVN_ENDLABELEDIT || info->hdr.hwndFrom != list.m_hWnd) return;
      endTexts.push_back(info->item.pszText ? std::wstring(info->item.pszText) : std::wstring(L"(null)"));
    };
  }
  std::vector<UINT> Messages() {
    std::vector<UINT> out;
    for (const Received& r : owner.Take()) out.push_back(r.message);
    return out;
  }
};

TEST_P(GridList, TapsOpenTheEditorOnlyOnValueCells) {
  struct Case {
    const char* what;
    int row, column;
    bool opens;
  } cases[] = {
      {"a value cell", 2, 2, true},
      {"the label row", 0, 2, false},
      {"label column 0", 2, 0, false},
      {"label column 1", 2, 1, false},
      {"column 3", 3, 3, true},
  };
  for (const Case& c : cases) {
    TapCell(c.row, c.column);
    EXPECT_EQ(g_ActiveEditCell != nullptr && g_ActiveEditCell->m_hWnd != nullptr, c.opens) << c.what;
    int row = 0, column = 0;
    list.GetEditCell(row, column);
    EXPECT_EQ(row, c.row) << c.what;
    list.SetFocus();
    headless::Pump();
  }
  list.SetFirstRowEditable(TRUE);
  list.SetColumn3Editable(FALSE);
  TapCell(0, 2);
  EXPECT_TRUE(g_ActiveEditCell && g_ActiveEditCell->m_hWnd);
  list.SetFocus();
  headless::Pump();
  TapCell(3, 3);
  EXPECT_FALSE(g_ActiveEditCell && g_ActiveEditCell->m_hWnd);
}

TEST_P(GridList, EnterStoresTheNumberShowsItAndMovesToTheCellBelow) {
  RecordEndTexts();
  TapCell(2, 3);
  ASSERT_TRUE(g_ActiveEditCell);
  owner.Take();
  ::SendMessage(g_ActiveEditCell->m_hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
  Type(L"12\r");
  EXPECT_EQ(Messages(), (std::vector<UINT>{WM_LISTEDIT_DONE}));
  EXPECT_EQ(list.GetItemText(2, 3), L"12");
  EXPECT_EQ(endTexts, (std::vector<std::wstring>{L"12"}));
  EXPECT_EQ(results, (std::vector<Result>{{2, 3, 12}}));
  ASSERT_TRUE(g_ActiveEditCell);
  EXPECT_EQ(g_ActiveEditCell->GetRow(), 3);
  EXPECT_EQ(g_ActiveEditCell->GetColumn(), 3) << "the same column, so a column is filled number after number";
}

TEST_P(GridList, ACellTakesNoLettersAndRefusesANonNumberKeepingTheEdit) {
  RecordEndTexts();
  TapCell(2, 2);
  ASSERT_TRUE(g_ActiveEditCell);
  owner.Take();
  ::SendMessage(g_ActiveEditCell->m_hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
  Type(L"1x.2y.3");
  CString typed;
  g_ActiveEditCell->GetWindowText(typed);
  EXPECT_EQ(typed, CString(L"1.2.3")) << "letters are not typed";
  // Enter, Tab, Down and a tap on another cell each say so and leave the editor as it was.
  const size_t boxesBefore = headless::MessageBoxes().size();
  for (int attempt = 0; attempt < 4; ++attempt) {
    headless::QueueMessageBoxAnswer(IDOK);
    if (attempt == 0) Type(L"\r");
    if (attempt == 1) Type(L"\t");
    if (attempt == 2) g_ActiveEditCell->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    if (attempt == 3) TapCell(4, 3);
    headless::Pump();
    ASSERT_EQ(headless::MessageBoxes().size(), boxesBefore + attempt + 1) << "attempt " << attempt;
    EXPECT_EQ(headless::MessageBoxes().back().text, L"Please enter a number.");
    ASSERT_TRUE(g_ActiveEditCell && g_ActiveEditCell->m_hWnd) << "attempt " << attempt;
    EXPECT_EQ(g_ActiveEditCell->GetRow(), 2);
    EXPECT_EQ(g_ActiveEditCell->GetColumn(), 2);
    g_ActiveEditCell->GetWindowText(typed);
    EXPECT_EQ(typed, CString(L"1.2.3"));
  }
  EXPECT_TRUE(Messages().empty()) << "the owner heard of no edit";
  // Mended, the number is taken.
  Type(L"\b\b\r");
  EXPECT_EQ(list.GetItemText(2, 2), L"1.2");
  EXPECT_EQ(results, (std::vector<Result>{{2, 2, 1.2}}));
  // A non-number left when the focus goes elsewhere is dropped as Escape drops an edit.
  ::SendMessage(g_ActiveEditCell->m_hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"--"));
  list.SetFocus();
  headless::Pump();
  EXPECT_EQ(list.GetItemText(3, 2), L"32");
  EXPECT_EQ(results.back(), (Result{3, 2, 32}));
  EXPECT_EQ(endTexts.back(), L"(null)");
  EXPECT_EQ(headless::MessageBoxes().size(), boxesBefore + 4) << "no message without a key or tap";
}

TEST_P(GridList, EscapeKeepsTheCellAndHandsTheOwnerItsOriginalNumber) {
  RecordEndTexts();
  TapCell(4, 3);
  ASSERT_TRUE(g_ActiveEditCell);
  owner.Take();
  ::SendMessage(g_ActiveEditCell->m_hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"99"));
  Type(L"\x1b");
  EXPECT_EQ(Messages(), (std::vector<UINT>{WM_LISTEDIT_DONE}));
  EXPECT_EQ(results, (std::vector<Result>{{4, 3, 43}})) << "the cell's own number, not the typed 99";
  EXPECT_EQ(list.GetItemText(4, 3), L"43");
  EXPECT_EQ(endTexts, (std::vector<std::wstring>{L"(null)"}));
}

TEST_P(GridList, KeyboardMovesStayOffLabelsAndEdges) {
  TapCell(1, 2);
  ASSERT_TRUE(g_ActiveEditCell);
  g_ActiveEditCell->SendMessage(WM_KEYDOWN, VK_UP, 0);
  EXPECT_EQ(g_ActiveEditCell->GetRow(), 1) << "Up on row 1 does nothing";
  g_ActiveEditCell->SendMessage(WM_CHAR, VK_TAB, 0);
  EXPECT_EQ(g_ActiveEditCell->GetColumn(), 3);
  g_ActiveEditCell->SendMessage(WM_KEYUP, VK_NEXT, 0);
  EXPECT_GT(g_ActiveEditCell->GetRow(), 1);
  for (int i = 0; i < 8; ++i) g_ActiveEditCell->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(g_ActiveEditCell->GetRow(), 5) << "Down on the last row does nothing";
  g_ActiveEditCell->SendMessage(WM_KEYUP, VK_PRIOR, 0);
  g_ActiveEditCell->SendMessage(WM_KEYUP, VK_PRIOR, 0);
  g_ActiveEditCell->SendMessage(WM_KEYUP, VK_PRIOR, 0);
  EXPECT_EQ(g_ActiveEditCell->GetRow(), 1) << "PageUp stops at the first value row";
  headless::Pump();
}

class CheckList : public ControlTest {
 protected:
  CCheckListCtrl list;

  void SetUp() override {
    ControlTest::SetUp();
    ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT | LVS_NOCOLUMNHEADER, CRect(0, 0, 200 * s, 150 * s), &owner, 1020));
    ::SendMessage(list.m_hWnd, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES, LVS_EX_CHECKBOXES);
    LVCOLUMN column{};
    column.mask = LVCF_WIDTH;
    column.cx = 190 * s;
    ::SendMessage(list.m_hWnd, LVM_INSERTCOLUMN, 0, reinterpret_cast<LPARAM>(&column));
    for (int r = 0; r < 4; ++r) {
      wchar_t text[] = L"Category";
      LVITEM item{};
      item.mask = LVIF_TEXT;
      item.iItem = r;
      item.pszText = text;
      ::SendMessage(list.m_hWnd, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item));
    }
    headless::Pump();
  }
  void TearDown() override {
    headless::SetIdleHook(nullptr);
    list.DestroyWindow();
    ControlTest::TearDown();
  }
  CPoint RowPoint(int row, int x) {
    RECT bounds{LVIR_BOUNDS, 0, 0, 0};
    ::SendMessage(list.m_hWnd, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&bounds));
    return CPoint(bounds.left + x, (bounds.top + bounds.bottom) / 2);
  }
  bool Checked(int row) {
    return ::SendMessage(list.m_hWnd, LVM_GETITEMSTATE, row, LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2);
  }
  bool Selected(int row) { return ::SendMessage(list.m_hWnd, LVM_GETITEMSTATE, row, LVIS_SELECTED) != 0; }
};

TEST_P(CheckList, BoxTapsToggleLabelTapsSelectAndHoldsDoNeither) {
  const CPoint box = RowPoint(1, 7 * s);
  Tap(list, box.x, box.y);
  EXPECT_TRUE(Checked(1));
  EXPECT_TRUE(Selected(1));
  const CPoint label = RowPoint(2, 80 * s);
  Tap(list, label.x, label.y);
  EXPECT_TRUE(Selected(2));
  EXPECT_FALSE(Checked(2)) << "a label tap leaves the box";
  EXPECT_EQ(CWnd::GetFocus(), &list);

  // Held on row 3's box until the gesture fires, then lifted.
  headless::SetIdleHook([](HWND) { return headless::StepClock(50) > 0; });
  const CPoint held = OnScreen(list, RowPoint(3, 7 * s).x, RowPoint(3, 7 * s).y);
  const ULONGLONG before = headless::Now();
  headless::StylusDown(held.x, held.y);
  headless::Pump();
  headless::SetIdleHook(nullptr);
  EXPECT_GE(headless::Now() - before, 500u) << "the stylus was held until the gesture fired";
  headless::StylusUp(held.x, held.y);
  headless::Pump();
  EXPECT_FALSE(Checked(3));
  EXPECT_FALSE(Selected(3));
  EXPECT_TRUE(Selected(2));
}

TEST_P(GridList, TheEditorLiesOverItsCellAndWidensForLongText) {
  TapCell(3, 4);
  ASSERT_TRUE(g_ActiveEditCell);
  RECT bounds{LVIR_BOUNDS, 0, 0, 0};
  ::SendMessage(list.m_hWnd, LVM_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&bounds));
  CRect editor;
  g_ActiveEditCell->GetWindowRect(&editor);
  list.ScreenToClient(&editor);
  const int cellLeft = bounds.left + 4 * 45 * s;
  EXPECT_EQ(editor, CRect(cellLeft + 4, bounds.top, cellLeft + 4 + 45 * s - 3, bounds.bottom));
  Type(L"123456789012345678901234567890");
  g_ActiveEditCell->GetWindowRect(&editor);
  list.ScreenToClient(&editor);
  CRect client;
  list.GetClientRect(&client);
  EXPECT_EQ(editor.right, client.right) << "widened up to the list's edge, no further";
  EXPECT_EQ(editor.left, cellLeft + 4 - s);
}

// Rows out of view bring a scroll bar at the list's right edge, over the cells that reach under
// it: a tap beside its thumb pages (ending an open edit first), the thumb drags the rows, and no
// press on it opens the cell beneath.
TEST_P(GridList, RowsOutOfViewBringAScrollBarThatTheStylusMovesThemWith) {
  EXPECT_EQ(ListViewScrollBarWidth(list.m_hWnd), 0) << "six rows fit";
  list.SetColumnWidth(4, 60 * s);  // the last column reaches the right edge
  for (int r = 6; r < 30; ++r) {
    list.InsertItem(r, L"R");
    list.SetItemText(r, 4, L"4");
  }
  headless::Pump();
  const int bar = ListViewScrollBarWidth(list.m_hWnd);
  ASSERT_GT(bar, 0);
  CRect client;
  list.GetClientRect(&client);
  const int page = list.GetCountPerPage();
  const int x = client.right - bar / 2;
  // The last column, cut by the bar, brings the horizontal bar too: the vertical one ends above it.
  const int trackBottom = client.bottom - ListViewScrollBarHeight(list.m_hWnd);
  ASSERT_GT(ListViewScrollBarHeight(list.m_hWnd), 0);
  // The thumb stands at the top and is as long as the share of the rows shown.
  constexpr COLORREF kThumb = RGB(128, 128, 128);
  auto thumb = [&] {
    int top = -1, bottom = -1;
    for (int y = 0; y < client.bottom; ++y)
      if (Pixel(list, x, y) == kThumb) {
        if (top < 0) top = y;
        bottom = y + 1;
      }
    return std::make_pair(top, bottom);
  };
  EXPECT_EQ(thumb().first, 0);
  EXPECT_NEAR(thumb().second, trackBottom * page / 30, 1);

  RecordEndTexts();
  TapCell(1, 2);
  Type(L"5");
  Tap(list, x, trackBottom - 2);
  EXPECT_EQ(list.GetTopIndex(), page);
  EXPECT_FALSE(g_ActiveEditCell && g_ActiveEditCell->m_hWnd) << "the edit ends before the rows move";
  EXPECT_EQ(results, (std::vector<Result>{{1, 2, 5}}));
  EXPECT_EQ(list.GetItemText(1, 2), CString(L"5"));

  // Dragging the thumb to the bottom shows the last page; the bar opened no cell.
  const auto [top, bottom] = thumb();
  const CPoint from = OnScreen(list, x, (top + bottom) / 2);
  const CPoint to = OnScreen(list, x, client.bottom + 40 * s);
  headless::StylusDown(from.x, from.y);
  headless::Pump();
  headless::StylusMove(to.x, to.y);
  headless::Pump();
  headless::StylusUp(to.x, to.y);
  headless::Pump();
  EXPECT_EQ(list.GetTopIndex(), 30 - page);
  EXPECT_EQ(thumb().second, trackBottom);
  EXPECT_FALSE(g_ActiveEditCell && g_ActiveEditCell->m_hWnd) << "a press on the bar opened the cell beneath";
}

// Columns wider than the list bring a scroll bar at its bottom edge: a tap beside its thumb pages
// sideways (ending an open edit first) until the last column shows whole, and no press on it opens
// the cell above; an editor opened on a cell cut at the edge scrolls the cell into view.
TEST_P(GridList, ColumnsOutOfViewBringAHorizontalScrollBarThatTheStylusMovesThemWith) {
  EXPECT_EQ(ListViewScrollBarHeight(list.m_hWnd), 0) << "five columns fit";
  for (int c = 5; c < 9; ++c) list.InsertColumn(c, L"", LVCFMT_RIGHT, 45 * s);
  headless::Pump();
  const int bar = ListViewScrollBarHeight(list.m_hWnd);
  ASSERT_GT(bar, 0);
  CRect client;
  list.GetClientRect(&client);
  const int y = client.bottom - bar / 2;
  auto lastColumnRight = [&] {
    CRect cell;
    list.GetSubItemRect(1, 8, LVIR_BOUNDS, cell);
    return cell.right;
  };
  ASSERT_GT(lastColumnRight(), client.right);

  RecordEndTexts();
  TapCell(1, 2);
  Type(L"5");
  for (int tap = 0; tap < 5 && lastColumnRight() > client.right - ListViewScrollBarWidth(list.m_hWnd); ++tap)
    Tap(list, client.right - ListViewScrollBarWidth(list.m_hWnd) - 2, y);
  EXPECT_EQ(lastColumnRight(), client.right - ListViewScrollBarWidth(list.m_hWnd)) << "the last column shows whole";
  EXPECT_FALSE(g_ActiveEditCell && g_ActiveEditCell->m_hWnd) << "the edit ends before the columns move; the bar opened no cell";
  EXPECT_EQ(results, (std::vector<Result>{{1, 2, 5}}));

  // Back at the left, a tap on the cut cell at the right edge opens its editor over the whole cell.
  ::SendMessage(list.m_hWnd, WM_HSCROLL, SB_LEFT, 0);
  CRect cut;
  list.GetSubItemRect(2, 5, LVIR_BOUNDS, cut);
  ASSERT_GT(cut.right, client.right);
  Tap(list, (cut.left + client.right) / 2 - 1, cut.CenterPoint().y);
  ASSERT_TRUE(g_ActiveEditCell && g_ActiveEditCell->m_hWnd);
  CRect editor, cell;
  g_ActiveEditCell->GetWindowRect(&editor);
  list.ScreenToClient(&editor);
  list.GetSubItemRect(2, 5, LVIR_BOUNDS, cell);
  const int viewRight = client.right - ListViewScrollBarWidth(list.m_hWnd);
  EXPECT_LE(cell.right, viewRight);
  EXPECT_TRUE(editor == CRect(cell.left + 4, cell.top, std::min<int>(cell.left + 4 + 45 * s - 3, viewRight), cell.bottom))
      << editor.left << "," << editor.right << " over " << cell.left << "," << cell.right;
}

TEST_P(GridList, CtrlHomeGoesToTheFirstValueRow) {
  TapCell(5, 2);
  ASSERT_TRUE(g_ActiveEditCell);
  headless::KeyDown(VK_CONTROL);
  headless::Pump();
  g_ActiveEditCell->SendMessage(WM_KEYDOWN, VK_HOME, 0);
  EXPECT_EQ(g_ActiveEditCell->GetRow(), 1);
  g_ActiveEditCell->SendMessage(WM_KEYDOWN, VK_END, 0);
  EXPECT_EQ(g_ActiveEditCell->GetRow(), 5);
  headless::KeyUp(VK_CONTROL);
  headless::Pump();
}

INSTANTIATE_TEST_SUITE_P(Scales, CheckList, ::testing::Values(1, 2), controls_test::ScaleName);

INSTANTIATE_TEST_SUITE_P(Scales, GridList, ::testing::Values(1, 2), controls_test::ScaleName);

}  // namespace
