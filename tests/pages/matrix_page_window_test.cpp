// The matrix page in its window: the matrices of "matrix.dat" as tabs over the grid, the grid's
// picture of a matrix, switching tabs, cell edits reaching the engine's slots, the empty page, the
// page's place for each screen shape and its painted frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/mfc/app.h"
#include "tests/pages/matrix_page_test_support.h"

namespace {

using datapage_test::SlotValues;

// VA (slot 2): 1, 2.5 / -3, -0.125; VD (slot 5): 4, 0, 7.
constexpr char kTwoMatrices[] = "2\r\n2 2 2\r\n1 2.50000000 \r\n-3 -0.12500000 \r\n5 1 3\r\n4 0 7 \r\n";

class MatrixPageWindow : public datapage_test::MatrixPageTest {
 protected:
  std::wstring SizeText() { return TextOf(page->m_hWnd, IDC_MATRIX_SIZE); }
  void TapTab(int index) {
    RECT r{};
    page->m_Tabs.GetItemRect(index, &r);
    TapAt(page->m_Tabs, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  CRect ChildRect(const CWnd& child, const CWnd& parent) {
    CRect r;
    child.GetWindowRect(&r);
    parent.ScreenToClient(&r);
    return r;
  }
};

TEST_F(MatrixPageWindow, ShowsTheFileMatricesAsTabsWithTheFirstInTheGrid) {
  WriteFile("matrix.dat", kTwoMatrices);
  Open();
  ASSERT_EQ(page->GetCount(), 2);
  EXPECT_EQ(page->m_Tabs.GetItemCount(), 2);
  EXPECT_EQ(Tab(0), L"VA");
  EXPECT_EQ(Tab(1), L"VD");
  EXPECT_TRUE(page->m_Tabs.IsWindowVisible());
  EXPECT_EQ(page->GetCurrentIndex(), 0);
  EXPECT_EQ(page->GetMatrixName(1), L"VD");
  EXPECT_EQ(SlotValues(2), (std::vector<double>{1, 2.5, -3, -0.125}));
  EXPECT_EQ(SlotValues(5), (std::vector<double>{4, 0, 7}));

  // Row 0 numbers the columns, column 1 the rows; whole numbers without decimals, fractions
  // without trailing zeros.
  ASSERT_EQ(page->m_Grid.GetItemCount(), 3);
  ASSERT_EQ(page->m_Grid.GetColumnCount(), 4);
  EXPECT_EQ(page->m_Grid.GetColumnWidth(0), 0);
  EXPECT_EQ(page->m_Grid.GetColumnWidth(1), 26);
  EXPECT_EQ(page->m_Grid.GetColumnWidth(2), 70);
  struct Case {
    const char* what;
    int row, column;
    const wchar_t* text;
  } cases[] = {
      {"corner", 0, 1, L""},          {"column number 1", 0, 2, L"1    "}, {"column number 2", 0, 3, L"2    "},
      {"row number 1", 1, 1, L" 1"},  {"row number 2", 2, 1, L" 2"},      {"whole", 1, 2, L"1"},
      {"a half", 1, 3, L"2.5"},       {"negative whole", 2, 2, L"-3"},    {"eighths", 2, 3, L"-0.125"},
  };
  for (const Case& c : cases) EXPECT_EQ(Cell(c.row, c.column), c.text) << c.what;
  EXPECT_EQ(SizeText(), L"Size: 2x2");

  TapTab(1);
  EXPECT_EQ(page->GetCurrentIndex(), 1);
  ASSERT_EQ(page->m_Grid.GetItemCount(), 2);
  EXPECT_EQ(page->m_Grid.GetColumnCount(), 5);
  EXPECT_EQ(Cell(0, 4), L"3    ");
  EXPECT_EQ(Cell(1, 2), L"4");
  EXPECT_EQ(Cell(1, 4), L"7");
  EXPECT_EQ(SizeText(), L"Size: 1x3");
}

TEST_F(MatrixPageWindow, WithoutMatricesTheTabRowIsHiddenAndTheGridEmpty) {
  struct Case {
    const char* what;
    const char* file;  // null: no file
  } cases[] = {
      {"no file", nullptr},
      {"a count of 0", "0\r\n"},
      {"a count above 27", "28\r\n2 1 1\r\n5 \r\n"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(folder_ / "matrix.dat");
    if (c.file) WriteFile("matrix.dat", c.file);
    Open();
    EXPECT_EQ(page->GetCount(), 0) << c.what;
    EXPECT_FALSE(page->m_Tabs.IsWindowVisible()) << c.what;
    EXPECT_EQ(page->m_Grid.GetItemCount(), 0) << c.what;
    EXPECT_EQ(page->m_Grid.GetColumnCount(), 0) << c.what;
    EXPECT_EQ(SizeText(), L"") << c.what;
    EXPECT_EQ(page->GetCurrentIndex(), -1) << c.what;
    page.reset();
  }
}

TEST_F(MatrixPageWindow, CellEditsGoIntoTheSelectedMatrixSlot) {
  WriteFile("matrix.dat", kTwoMatrices);
  Open();
  ASSERT_TRUE(page->m_Grid.EditCell(2, 3));
  TypeIntoEditor(L"9.75\r");
  EXPECT_EQ(SlotValues(2), (std::vector<double>{1, 2.5, -3, 9.75}));
  EXPECT_EQ(Cell(2, 3), L"9.75");

  // An edit still open when another tab is chosen belongs to the matrix it was typed in.
  ASSERT_TRUE(page->m_Grid.EditCell(1, 2));
  ::SendMessage(g_ActiveEditCell->m_hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"8"));
  TapTab(1);
  EXPECT_EQ(page->GetCurrentIndex(), 1);
  EXPECT_EQ(SlotValues(2), (std::vector<double>{8, 2.5, -3, 9.75}));
  EXPECT_EQ(SlotValues(5), (std::vector<double>{4, 0, 7}));
  EXPECT_EQ(Cell(1, 2), L"4");

  // A tap opens the editor on a value cell only, not on the column numbers or row numbers.
  EXPECT_TRUE(TapCell(page->m_Grid, 1, 4));
  EXPECT_FALSE(TapCell(page->m_Grid, 0, 2));
  EXPECT_FALSE(TapCell(page->m_Grid, 1, 1));
  EXPECT_EQ(SlotValues(5), (std::vector<double>{4, 0, 7}));
}

TEST_F(MatrixPageWindow, TakesItsPlaceForEachScreenShape) {
  struct Case {
    const char* what;
    int width, height;
    CRect page;  // in the frame
    CRect grid;  // in the page: under the tab row as the template has it, 3 pixels inside the page
  } cases[] = {
      {"portrait", 240, 320, CRect(3, 139, 238, 291), CRect(6, 29, 232, 149)},
      {"landscape", 320, 240, CRect(3, 106, 318, 214), CRect(6, 29, 312, 105)},
  };
  for (const Case& c : cases) {
    Restart(c.width, c.height);
    WriteFile("matrix.dat", kTwoMatrices);
    Open();
    EXPECT_EQ(ChildRect(*page, frame), c.page) << c.what;
    EXPECT_EQ(ChildRect(page->m_Grid, *page), c.grid) << c.what;
    // The layout pass (as after a turn of the screen) puts everything where the opening did.
    page->RecalcLayout();
    EXPECT_EQ(ChildRect(*page, frame), c.page) << c.what;
    EXPECT_EQ(ChildRect(page->m_Grid, *page), c.grid) << c.what;
    page.reset();
  }
  // On a square screen the layout pass moves nothing: the page keeps its place from the opening,
  // its grid ending 5 pixels above the page's bottom (given in the frame's terms).
  Restart(240, 240);
  Open();
  const CRect placed = ChildRect(page->m_Grid, *page);
  EXPECT_EQ(ChildRect(*page, frame), CRect(3, 138, 238, 242));
  EXPECT_EQ(placed.right, 235 - 3);
  EXPECT_EQ(placed.bottom, 242 - 5 - (138 + 26));
  page->RecalcLayout();
  EXPECT_EQ(ChildRect(page->m_Grid, *page), placed);
}

TEST_F(MatrixPageWindow, OnVgaScreensEveryMeasureDoubles) {
  g_ScreenScale = 2;
  g_VgaScreen = TRUE;
  Restart(480, 640);
  WriteFile("matrix.dat", kTwoMatrices);
  Open();
  page->RecalcLayout();
  EXPECT_EQ(ChildRect(*page, frame), CRect(6, 278, 476, 582));
  EXPECT_EQ(page->m_Grid.GetColumnWidth(1), 52);
  EXPECT_EQ(page->m_Grid.GetColumnWidth(2), 140);
}

TEST_F(MatrixPageWindow, PaintsItsFrameInTheBorderColours) {
  Open();
  page->Invalidate();
  headless::Pump();
  const COLORREF expected[] = {g_BorderColors[2], g_BorderColors[3], g_BorderColors[4], RGB(255, 255, 255)};
  for (int i = 0; i < 4; ++i) {
    CPoint p(i, i + 20);
    page->ClientToScreen(&p);
    EXPECT_EQ(headless::ScreenPixel(p.x, p.y), expected[i]) << "ring " << i;
  }
}

// The key-ups the main window is given, as (key, repeat, flags).
class CKeyFrame : public CWnd {
 public:
  std::vector<std::vector<UINT>> keyUps;
  void OnKeyUp(UINT key, UINT repeat, UINT flags) override { keyUps.push_back({key, repeat, flags}); }
};

TEST_F(MatrixPageWindow, SystemKeyUpsGoToTheMainWindowAndQuestionsNameTheApplication) {
  CWinApp app(L"Tallix");
  CKeyFrame main;
  ASSERT_TRUE(main.CreateEx(0, nullptr, L"Main", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
  app.m_pMainWnd = &main;
  WriteFile("matrix.dat", kTwoMatrices);
  Open();
  page->SendMessage(WM_SYSKEYUP, VK_F1, 0xC0000001);
  EXPECT_EQ(main.keyUps, (std::vector<std::vector<UINT>>{{VK_F1, 1, 0xC000}}));

  headless::QueueMessageBoxAnswer(IDCANCEL);
  page->DeleteMatrix(-1);
  ASSERT_FALSE(headless::MessageBoxes().empty());
  EXPECT_EQ(headless::MessageBoxes().back().caption, L"Tallix");
  page.reset();
  app.m_pMainWnd = nullptr;
  main.DestroyWindow();
}

}  // namespace
