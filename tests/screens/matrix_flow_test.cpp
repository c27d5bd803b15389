// The matrix mode as a first-time user meets it: no matrix in the program folder, a matrix made,
// filled and used in expressions, by taps and keys only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/math/list_matrix_dlg.h"
#include "pages/math/matrix_new_dlg.h"
#include "tests/screens/screen_support.h"

namespace {

using screens_test::ProgramOnScreen;
using screens_test::Shape;

// Function-grid cells of the matrix mode (portrait numbering, see TapFunctionKey).
constexpr int kMatrixListKey = 1;  // the shift key's place: "MAT"
constexpr int kDetKey = 2;
constexpr int kInvKey = 3;
constexpr int kCloseBracketKey = 13;

// The matrix number pad: function keys 0 (close), 1 (the matrix list), 2 (the menu); then, after
// Back (and the cursor keys in portrait), the characters "1234567890.-".
constexpr int kPadMenuKey = 2;

class MatrixFlow : public ::testing::TestWithParam<Shape>, public ProgramOnScreen {
 protected:
  void TearDown() override { Stop(); }

  CListMatrixDlg* Page() { return Frame()->m_pListMatrixDlg; }
  CQuorvenCalNumberKeyboardWnd& Pad() { return Frame()->m_wndNumberKeyboard; }
  bool PageShown() { return Page() && Page()->m_hWnd && Page()->IsWindowVisible(); }

  void TapPadCell(int cell) { TapIn(Pad(), Pad().CellRect(cell)); }
  void TapPadCharacter(wchar_t c) {
    const int index = static_cast<int>(std::wstring(L"1234567890.-").find(c));
    TapPadCell(index + (g_LandscapeScreen ? 4 : 6));
  }

  // "Edit Matrix...", the last row of the matrix list, shows the page with the matrix pad.
  void OpenPageFromTheList() {
    ASSERT_FALSE(ListRows().empty());
    ASSERT_EQ(ListRows().back(), L"Edit Matrix...");
    TapListRow(static_cast<int>(ListRows().size()) - 1);
    ASSERT_TRUE(PageShown());
    ASSERT_NE(Pad().m_hWnd, nullptr);
  }

  // A value cell of the page's grid: row 1.. and column 1.. of the matrix.
  void EnterCell(int row, int column, wchar_t digit) {
    gxListCtrl& grid = Page()->m_Grid;
    RECT bounds{LVIR_BOUNDS, 0, 0, 0};
    ::SendMessage(grid.m_hWnd, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&bounds));
    int left = bounds.left;
    for (int c = 0; c < column + 1; ++c) left += grid.GetColumnWidth(c);
    TapIn(grid, CRect(left, bounds.top, left + grid.GetColumnWidth(column + 1), bounds.bottom));
    ASSERT_TRUE(g_ActiveEditCell && g_ActiveEditCell->GetList() == &grid) << "the cell's editor opens";
    TapPadCell(3);  // Back clears the 0 the cell shows
    TapPadCharacter(digit);
  }

  // fn([VA]) typed with the function key, the matrix list and the bracket key, then "=".
  void Evaluate(int functionKey) {
    TapPadKey(L'C');
    TapFunctionKey(functionKey);
    TapFunctionKey(kMatrixListKey);
    ASSERT_EQ(ListRows().front(), L"Matrix VA");
    TapListRow(0);
    TapFunctionKey(kCloseBracketKey);
    TapPadKey(L'=');
  }

  std::wstring Cell(int row, int column) { return Page()->m_Grid.GetItemText(row, column + 1).GetString(); }
};

TEST_P(MatrixFlow, AFirstMatrixIsMadeEditedAndUsedInExpressions) {
  StartIn(GetParam(), MODE_MATRIX);
  ASSERT_FALSE(Exists("matrix.dat"));
  EXPECT_FALSE(PageShown()) << "the calculator's pad stays in view";

  // The matrix list offers only the way to the page, and the page's pad the menu with "New matrix".
  TapFunctionKey(kMatrixListKey);
  EXPECT_EQ(ListRows(), std::vector<std::wstring>{L"Edit Matrix..."});
  OpenPageFromTheList();
  TapPadCell(kPadMenuKey);
  ASSERT_FALSE(ListRows().empty());
  ASSERT_EQ(ListRows().front(), L"New matrix");
  TapListRow(0);

  // New Matrix: "VA", one more row and one more column make it 2 x 2.
  CNewMatrixDlg* dialog = Page()->GetNewMatrixDlg();
  ASSERT_TRUE(dialog && dialog->m_hWnd);
  for (int control : {1011, 1012, IDOK}) {
    ASSERT_NE(dialog->GetDlgItem(control), nullptr);
    TapCentre(*dialog->GetDlgItem(control), control != IDOK);
  }
  ASSERT_EQ(Page()->GetCount(), 1);
  EXPECT_EQ(Page()->GetMatrixName(0), CString(L"VA"));
  EXPECT_EQ(Page()->GetSizeText(), CString(L"Size: 2x2"));

  // The page stays up with its new matrix, over the calculator's pad, and is filled as 3 1 / 2 4
  // through the page's pad.
  ASSERT_TRUE(PageShown()) << "the table stays after OK";
  EnterCell(1, 1, L'3');
  EnterCell(1, 2, L'1');
  EnterCell(2, 1, L'2');
  EnterCell(2, 2, L'4');
  TapPadCell(0);  // back to the calculator: the last edit is kept
  EXPECT_FALSE(PageShown());
  EXPECT_EQ(Pad().m_hWnd, nullptr);

  Evaluate(kDetKey);
  EXPECT_EQ(Frame()->m_wndLED.GetLineText(), CString(L"det([VA])"));
  EXPECT_EQ(Frame()->m_wndLED.GetResult(), CString(L"10"));

  // A matrix result comes up on the page as "VRE", with the pad.
  Evaluate(kInvKey);
  ASSERT_TRUE(PageShown());
  EXPECT_EQ(Page()->GetMatrixName(0), CString(L"VRE"));
  EXPECT_EQ((std::vector<std::wstring>{Cell(1, 1), Cell(1, 2), Cell(2, 1), Cell(2, 2)}),
            (std::vector<std::wstring>{L"0.4", L"-0.1", L"-0.2", L"0.3"}));
}

// The page's columns in one shape: a matrix whose columns can all be shown side by side shows them
// whole without scrolling, in every shape and after turns of the screen.
class MatrixColumns : public MatrixFlow {
 protected:
  void ExpectColumnsWhole(const std::string& where) {
    gxListCtrl& grid = Page()->m_Grid;
    CRect area;
    grid.GetClientRect(&area);
    area.right -= ListViewScrollBarWidth(grid.m_hWnd);
    area.bottom -= ListViewScrollBarHeight(grid.m_hWnd);
    EXPECT_EQ(ListViewScrollBarHeight(grid.m_hWnd), 0) << where << ": no horizontal scrolling is needed";
    for (int column = 1; column < grid.GetColumnCount(); ++column) {
      CRect cell, kept;
      grid.GetSubItemRect(0, column, LVIR_BOUNDS, cell);
      EXPECT_TRUE(kept.IntersectRect(&cell, &area) && kept == cell)
          << where << ": column " << column << " at " << screens_test::Text(cell) << " in " << screens_test::Text(area);
    }
  }
};

TEST_P(MatrixColumns, AMatrixOfThreeColumnsShowsThemWholeInEveryShape) {
  StartIn(GetParam(), MODE_MATRIX);
  TapFunctionKey(kMatrixListKey);
  OpenPageFromTheList();
  TapPadCell(kPadMenuKey);
  ASSERT_FALSE(ListRows().empty());
  TapListRow(0);  // "New matrix"
  CNewMatrixDlg* dialog = Page()->GetNewMatrixDlg();
  ASSERT_TRUE(dialog && dialog->m_hWnd);
  for (int control : {1011, 1012, 1012, IDOK}) TapCentre(*dialog->GetDlgItem(control), control != IDOK);
  ASSERT_EQ(Page()->GetSizeText(), CString(L"Size: 2x3"));
  ExpectColumnsWhole(GetParam().name);
  for (const char* turn : {", turned", ", turned back"}) {
    ::RotateScreen();
    Settle();
    ExpectColumnsWhole(std::string(GetParam().name) + turn);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MatrixColumns,
                         ::testing::ValuesIn(screens_test::kScreenShapes),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Shapes, MatrixFlow,
                         ::testing::Values(Shape{"240x320", 240, 320}, Shape{"320x240", 320, 240},
                                           Shape{"480x480", 480, 480}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
