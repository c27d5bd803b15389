// The statistics data page in its window: the values of "statistics.dat" in the grid, cell edits
// reaching slot 29, the row commands acting on the grid's edit cell, clearing and deleting, the
// New Data dialog, the copy handed to the bar chart, and the file written when the page closes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "pages/math/statistic_data_dlg.h"
#include "pages/math/statistic_data_size_dlg.h"
#include "tests/pages/data_page_test_support.h"

namespace {

using datapage_test::SlotValues;

// Fixture for the statistics page: Open hands OpenPage the text to put in statistics.dat, and the
// helpers below read the grid and the count label back so one call can compare the page, the grid
// and slot 29 together.
class StatisticsPage : public datapage_test::DataPageFixture<CQuorvenCalStatisticDataDlg> {
 protected:
  // With a null file, any statistics.dat already in the folder stays and is read, as the reopening
  // after Close in the last test shows.
  void Open(const char* file) { OpenPage("statistics.dat", file); }
  // Collects one grid column as strings, row by row; column 1 holds the 1-based index, column 2
  // the value, and column 0 is 0 wide.
  std::vector<std::wstring> Column(int column) {
    std::vector<std::wstring> out;
    for (int i = 0; i < page->m_Grid.GetItemCount(); ++i) out.push_back(page->m_Grid.GetItemText(i, column).GetString());
    return out;
  }
  // Text of the count label; the tests expect "N : " followed by the number of values.
  std::wstring CountText() { return TextOf(page->m_hWnd, IDC_STATISTIC_COUNT); }
  // The page, its grid and slot 29 agree on the values.
  void ExpectValues(const std::vector<double>& values, const std::vector<std::wstring>& shown, const char* what) {
    EXPECT_EQ(page->GetCount(), static_cast<int>(values.size())) << what;
    EXPECT_EQ(SlotValues(29), values) << what;
    EXPECT_EQ(Column(2), shown) << what;
    std::vector<std::wstring> indices;
    for (size_t i = 0; i < values.size(); ++i) indices.push_back(std::to_wstring(i + 1));  // numbered from 1
    EXPECT_EQ(Column(1), indices) << what;
    EXPECT_EQ(CountText(), L"N : " + std::to_wstring(values.size())) << what;
  }
};

// The count line says 3 but only two values follow, so the third row is filled with 0. At scale 1
// the hidden column 0 is 0 wide and the index and value columns are 34 and 100, and slot 29 holds
// the values as a 3 by 1 matrix.
TEST_F(StatisticsPage, ShowsTheFileValuesAndMissingOnesAsZero) {
  Open("3\r\n1.5 2\r\n");
  ExpectValues({1.5, 2, 0}, {L"1.5", L"2", L"0"}, "loaded");
  EXPECT_EQ(page->m_Grid.GetColumnWidth(0), 0);
  EXPECT_EQ(page->m_Grid.GetColumnWidth(1), 34);
  EXPECT_EQ(page->m_Grid.GetColumnWidth(2), 100);
  EXPECT_EQ(g_Variables[29].rows, 3);
  EXPECT_EQ(g_Variables[29].cols, 1);
}

// At g_ScreenScale 2 the column widths double, 34 to 68 and 100 to 200. RecalcLayout runs before
// the rectangle is read, so the page is measured where the 480 by 640 frame places it, in the
// frame's client coordinates.
TEST_F(StatisticsPage, TakesTheMatrixPagePlaceWithColumnsScaled) {
  g_ScreenScale = 2;
  g_VgaScreen = TRUE;
  Restart(480, 640);
  Open("2\r\n1 2\r\n");
  page->RecalcLayout();
  CRect placed;
  page->GetWindowRect(&placed);
  frame.ScreenToClient(&placed);
  EXPECT_EQ(placed, CRect(6, 278, 476, 582));
  EXPECT_EQ(page->m_Grid.GetColumnWidth(1), 68);
  EXPECT_EQ(page->m_Grid.GetColumnWidth(2), 200);
}

TEST_F(StatisticsPage, StartsEmptyWithoutAUsableFile) {
  struct Case {
    const char* what;
    const char* file;  // null: none
  } cases[] = {
      {"no file", nullptr},
      {"an empty file", ""},
      {"a count of 0", "0\r\n\r\n"},
      {"a count above 512", "513\r\n1 2 3\r\n"},
      {"no line of values", "2\r\n"},
  };
  // Each case deletes the file first so that "no file" really has none. A count of 0, a count
  // above 512, or a count with no line of values all leave no values, no rows and no data to hand
  // out.
  for (const Case& c : cases) {
    std::filesystem::remove(folder_ / "statistics.dat");
    Open(c.file);
    EXPECT_EQ(page->GetCount(), 0) << c.what;
    EXPECT_EQ(page->m_Grid.GetItemCount(), 0) << c.what;
    EXPECT_EQ(CountText(), L"N : 0") << c.what;
    EXPECT_EQ(page->GetData(), nullptr) << c.what;
    // Destroying the page lets the next Open build a fresh one.
    page.reset();
  }
}

// Row 0 takes an edit like any other row, and Enter stores 0.25 there; a tap on the index column
// opens no editor, so TapCell returns false.
TEST_F(StatisticsPage, EveryValueCellTakesEditsRowZeroToo) {
  Open("3\r\n4 5 6\r\n");
  ASSERT_TRUE(TapCell(page->m_Grid, 0, 2));
  TypeIntoEditor(L"0.25\r");
  ExpectValues({0.25, 5, 6}, {L"0.25", L"5", L"6"}, "row 0 edited");
  EXPECT_FALSE(TapCell(page->m_Grid, 1, 1)) << "the index column stays";
}

// After Enter moves the editor on to the next cell, a tap on that cell goes on editing it: the
// digits typed replace its placeholder 0, wherever the tap put the caret, and a tap beside the
// box on the cell's margin neither ends the edit nor opens it again.
class StatisticsPageCellTaps : public StatisticsPage {
 protected:
  // Opens three zeros, types 7 and Enter into row 0: the editor waits on row 1 with its 0.
  void SetUp() override {
    StatisticsPage::SetUp();
    Open("3\r\n0 0 0\r\n");
    ASSERT_TRUE(TapCell(page->m_Grid, 0, 2));
    TypeIntoEditor(L"7\r");
    // Enter after 7 stores it in row 0 and moves the editor to row 1, where every test in this
    // fixture starts.
    ASSERT_TRUE(g_ActiveEditCell && g_ActiveEditCell->GetRow() == 1);
    // LVIR_BOUNDS goes in the left field of the RECT, which tells LVM_GETITEMRECT to return the
    // whole row's bounds.
    RECT bounds{LVIR_BOUNDS, 0, 0, 0};
    ::SendMessage(page->m_Grid.m_hWnd, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&bounds));
    // The value cell starts after the widths of columns 0 and 1, so cellLeft is its left edge in
    // grid coordinates and cellLeft + 1 lies on its margin.
    cellLeft = bounds.left + page->m_Grid.GetColumnWidth(0) + page->m_Grid.GetColumnWidth(1);
    middleY = (bounds.top + bounds.bottom) / 2;
  }
  static void Type(const wchar_t* text) {
    // Characters go straight to the active editor as WM_CHAR, so an editor must be open; the one
    // Pump afterwards lets an Enter move the editor on.
    for (const wchar_t* p = text; *p; ++p) g_ActiveEditCell->SendMessage(WM_CHAR, *p, 0);
    headless::Pump();
  }
  int cellLeft = 0, middleY = 0;
};

TEST_F(StatisticsPageCellTaps, DigitsTypedAfterATapOnTheBoxReplaceItsZero) {
  // On the box, left of the right-aligned 0: the caret goes in front of it (was 10000000020).
  TapAt(page->m_Grid, cellLeft + page->m_Grid.GetColumnWidth(2) / 2, middleY);
  ASSERT_TRUE(g_ActiveEditCell && g_ActiveEditCell->GetRow() == 1);
  // Had the caret stayed in front of the 0, the stored text would end in that 0; 1000000002 shows
  // the typed digits replaced it.
  Type(L"1000000002\r");
  ExpectValues({7, 1000000002, 0}, {L"7", L"1000000002", L"0"}, "typed after the tap");

  // A point typed into the placeholder follows its 0.
  ASSERT_TRUE(g_ActiveEditCell && g_ActiveEditCell->GetRow() == 2);
  // The earlier Enter moved the editor to row 2, whose placeholder 0 stays in front of the point,
  // giving 0.5.
  Type(L".5\r");
  ExpectValues({7, 1000000002, 0.5}, {L"7", L"1000000002", L"0.5"}, "a point after the placeholder");
}

TEST_F(StatisticsPageCellTaps, ATapOnTheCellsMarginKeepsItsEditorAsItIs) {
  Type(L"12");
  // Kept to check that the tap leaves the same editor object in place rather than a new one.
  gxEditCell* editor = g_ActiveEditCell;
  // Beside the box: the same editor with what was typed (was ended with 12 stored and opened
  // again with 12 selected, so the next digit replaced it).
  TapAt(page->m_Grid, cellLeft + 1, middleY);
  ASSERT_EQ(g_ActiveEditCell, editor);
  EXPECT_EQ(SlotValues(29), (std::vector<double>{7, 0, 0})) << "nothing stored yet";
  Type(L"3\r");
  // The 12 typed before the tap and the 3 typed after it make 123 in row 1.
  ExpectValues({7, 123, 0}, {L"7", L"123", L"0"}, "typed on after the tap");
}

TEST_F(StatisticsPage, RowCommandsActOnTheEditCellAfterStoringIt) {
  Open("3\r\n4 5 6\r\n");
  // "Insert row" while 7 is typed into row 1: the 7 is kept and a 0 goes before it.
  ASSERT_TRUE(page->m_Grid.EditCell(1, 2));
  ::SendMessage(g_ActiveEditCell->m_hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"7"));
  // The typed 7 is stored in row 1 first, then a 0 is inserted at that row: 4 5 6 becomes 4 0 7 6.
  page->InsertRowAtSelection();
  ExpectValues({4, 0, 7, 6}, {L"4", L"0", L"7", L"6"}, "inserted before row 1");

  // Without an edit cell nothing happens.
  page->InsertRowAtSelection();
  page->DeleteSelectedRow();
  ExpectValues({4, 0, 7, 6}, {L"4", L"0", L"7", L"6"}, "no edit cell");

  // With the edit cell on row 0, DeleteSelectedRow removes that row: 4 0 7 6 becomes 0 7 6.
  ASSERT_TRUE(page->m_Grid.EditCell(0, 2));
  page->DeleteSelectedRow();
  ExpectValues({0, 7, 6}, {L"0", L"7", L"6"}, "row 0 deleted");
}

TEST_F(StatisticsPage, InsertAndDeleteKeepWithinTheirBounds) {
  struct Case {
    const char* what;
    const char* file;
    bool insert;
    int row;
    BOOL done;
    std::vector<double> after;
  } cases[] = {
      {"delete row 0 of 4 5 6", "3\r\n4 5 6\r\n", false, 0, TRUE, {5, 6}},
      {"delete the last row", "3\r\n4 5 6\r\n", false, 2, TRUE, {4, 5}},
      {"delete past the end", "3\r\n4 5 6\r\n", false, 3, FALSE, {4, 5, 6}},
      {"insert at the last row", "3\r\n4 5 6\r\n", true, 2, TRUE, {4, 5, 0, 6}},
      {"insert past the end", "3\r\n4 5 6\r\n", true, 3, FALSE, {4, 5, 6}},
      {"insert into a negative row", "3\r\n4 5 6\r\n", true, -1, FALSE, {4, 5, 6}},
  };
  // Both calls accept rows 0 to count minus 1; a row equal to the count, or a negative row, is
  // refused with FALSE and leaves the values and grid rows as they were. An insert puts its 0
  // before the given row, so row 2 of 4 5 6 gives 4 5 0 6.
  for (const Case& c : cases) {
    Open(c.file);
    EXPECT_EQ(c.insert ? page->InsertRow(c.row) : page->DeleteRow(c.row), c.done) << c.what;
    EXPECT_EQ(SlotValues(29), c.after) << c.what;
    EXPECT_EQ(page->m_Grid.GetItemCount(), static_cast<int>(c.after.size())) << c.what;
    page.reset();
  }

  // At 512 values no row can be inserted; the last value deleted leaves no values.
  Open("1\r\n8\r\n");
  // 512 is also the count above which a file is refused; Resize(1) shrinks back so that DeleteRow
  // removes the last value.
  ASSERT_TRUE(page->Resize(512));
  EXPECT_FALSE(page->InsertRow(0));
  EXPECT_EQ(page->GetCount(), 512);
  ASSERT_TRUE(page->Resize(1));
  EXPECT_TRUE(page->DeleteRow(0));
  EXPECT_EQ(page->GetCount(), 0);
  EXPECT_EQ(page->m_Grid.GetItemCount(), 0);
  EXPECT_EQ(CountText(), L"N : 0");
  EXPECT_EQ(page->GetData(), nullptr);
  // Deleting the last row keeps slot 29 as an empty matrix, whereas DeleteAll in a later test
  // gives the slot back with type 0.
  EXPECT_EQ(g_Variables[29].type, VALUE_MATRIX);
  EXPECT_EQ(g_Variables[29].rows, 0);
}

TEST_F(StatisticsPage, ANumberStillBeingTypedIsStoredBeforeTheRowsChange) {
  struct Case {
    const char* what;
    void (*command)(CQuorvenCalStatisticDataDlg& page);
    std::vector<double> after;
  } cases[] = {
      {"Clear all clears it too", [](CQuorvenCalStatisticDataDlg& p) { p.ClearAll(); }, {0, 0, 0}},
      {"Delete all drops it", [](CQuorvenCalStatisticDataDlg& p) { p.DeleteAll(); }, {}},
      {"Delete row moves it up", [](CQuorvenCalStatisticDataDlg& p) { p.DeleteRow(0); }, {7, 6}},
      {"Insert row moves it down", [](CQuorvenCalStatisticDataDlg& p) { p.InsertRowAtSelection(); }, {4, 0, 7, 6}},
  };
  // Every case starts with 7 typed into row 1 but not yet stored when the command runs.
  for (const Case& c : cases) {
    Open("3\r\n4 5 6\r\n");
    ASSERT_TRUE(page->m_Grid.EditCell(1, 2));
    ::SendMessage(g_ActiveEditCell->m_hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"7"));
    c.command(*page);
    // Moving focus to the frame and pumping ends any editor still open, so the check also covers
    // whatever that editor stores when it closes after the command.
    frame.SetFocus();
    headless::Pump();
    EXPECT_EQ(SlotValues(29), c.after) << c.what;
    page.reset();
  }
}

TEST_F(StatisticsPage, ClearAllZeroesAndDeleteAllEmpties) {
  Open("3\r\n4 5.5 6\r\n");
  // ClearAll keeps the three rows and zeroes each value, 5.5 included.
  page->ClearAll();
  ExpectValues({0, 0, 0}, {L"0", L"0", L"0"}, "cleared");
  page->DeleteAll();
  EXPECT_EQ(page->GetCount(), 0);
  EXPECT_EQ(page->m_Grid.GetItemCount(), 0);
  EXPECT_EQ(CountText(), L"N : 0");
  EXPECT_EQ(g_Variables[29].type, 0) << "slot 29 given back";
  EXPECT_EQ(page->GetData(), nullptr);
  // Closing with no values writes an empty file, and reopening it with no new text gives a count
  // of 0.
  Close();
  EXPECT_EQ(ReadFile("statistics.dat"), "") << "no values: an empty file";
  Open(nullptr);
  EXPECT_EQ(page->GetCount(), 0);
}

TEST_F(StatisticsPage, GetDataHandsOutAnIndependentPaddedCopy) {
  Open("3\r\n1.5 -2 3\r\n");
  // The caller owns this copy and frees it with std::free; it holds the three values followed by
  // 16 zeros, and writing into it leaves slot 29 unchanged.
  double* data = page->GetData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(std::vector<double>(data, data + 3), (std::vector<double>{1.5, -2, 3}));
  EXPECT_EQ(std::vector<double>(data + 3, data + 19), std::vector<double>(16, 0.0));
  data[0] = 99;
  EXPECT_EQ(SlotValues(29), (std::vector<double>{1.5, -2, 3}));
  std::free(data);
}

TEST_F(StatisticsPage, NewDataDialogResizesOnOkOnly) {
  Open("3\r\n4 5 6\r\n");
  // The size dialog opens with one WM_CHILD_DIALOG_OPENED recorded in told; a second call shows
  // the same dialog, and its field starts at the current count, 3.
  page->ShowSizeDialog();
  CQuorvenCalStatisticDataSizeDlg* dlg = page->GetSizeDlg();
  ASSERT_TRUE(dlg && dlg->m_hWnd);
  EXPECT_TRUE(dlg->IsWindowVisible());
  EXPECT_EQ(told, (std::vector<UINT>{WM_CHILD_DIALOG_OPENED}));
  page->ShowSizeDialog();
  EXPECT_EQ(page->GetSizeDlg(), dlg);
  EXPECT_EQ(TextOf(dlg->m_hWnd, IDC_STATISTIC_SIZE), L"3");

  struct Typed {
    const wchar_t* typed;
    const wchar_t* shown;
  } typing[] = {{L"700", L"512"}, {L"-4", L"0"}, {L"512", L"512"}, {L"", L""}, {L"5", L"5"}};
  // The field clamps what is typed to 0 through 512: 700 shows 512 and -4 shows 0, while an empty
  // field stays empty. The failure message prints only the typed length.
  for (const Typed& t : typing) {
    SetText(dlg->m_hWnd, IDC_STATISTIC_SIZE, t.typed);
    EXPECT_EQ(TextOf(dlg->m_hWnd, IDC_STATISTIC_SIZE), t.shown) << "typed " << std::wstring(t.typed).size();
  }
  // OK closes the dialog and resizes to the last typed size, 5, all zeros, with no further message
  // recorded in told.
  TapCentre(::GetDlgItem(dlg->m_hWnd, IDOK));
  EXPECT_EQ(page->GetSizeDlg(), nullptr);
  ExpectValues({0, 0, 0, 0, 0}, {L"0", L"0", L"0", L"0", L"0"}, "five zeros");
  EXPECT_EQ(told, (std::vector<UINT>{WM_CHILD_DIALOG_OPENED})) << "the dialog reports to the page only";

  struct Case {
    const char* what;
    const wchar_t* typed;
    int button;
    std::vector<double> after;
  } cases[] = {
      {"the same size keeps the values", L"3", IDOK, {1, 2, 3}},
      {"size 0 changes nothing", L"0", IDOK, {1, 2, 3}},
      {"Cancel changes nothing", L"7", IDCANCEL, {1, 2, 3}},
      {"another size gives zeros", L"2", IDOK, {0, 0}},
  };
  // The same size or size 0 with OK, and any size with Cancel, keep 1 2 3; another size replaces
  // them with zeros.
  for (const Case& c : cases) {
    page.reset();
    Open("3\r\n1 2 3\r\n");
    page->ShowSizeDialog();
    ASSERT_TRUE(page->GetSizeDlg()) << c.what;
    SetText(page->GetSizeDlg()->m_hWnd, IDC_STATISTIC_SIZE, c.typed);
    Click(page->GetSizeDlg()->m_hWnd, c.button);
    EXPECT_EQ(page->GetSizeDlg(), nullptr) << c.what;
    EXPECT_EQ(SlotValues(29), c.after) << c.what;
  }
}

TEST_F(StatisticsPage, ClosingThePageClosesNewData) {
  Open("2\r\n1 2\r\n");
  page->ShowSizeDialog();
  ASSERT_TRUE(page->GetSizeDlg());
  const HWND dialog = page->GetSizeDlg()->m_hWnd;
  // Destroying the page also destroys its open size dialog and writes the file: the count, CR LF,
  // each value followed by a space, then CR LF.
  page->DestroyWindow();
  EXPECT_EQ(page->GetSizeDlg(), nullptr);
  EXPECT_FALSE(::IsWindow(dialog));
  EXPECT_EQ(ReadFile("statistics.dat"), "2\r\n1 2 \r\n");
}

TEST_F(StatisticsPage, NewDataDialogTakesEnterAndBackFromThePhoneKeys) {
  Open("3\r\n1 2 3\r\n");
  page->ShowSizeDialog();
  ASSERT_TRUE(page->GetSizeDlg());
  HWND field = ::GetDlgItem(page->GetSizeDlg()->m_hWnd, IDC_STATISTIC_SIZE);
  ::SetFocus(field);
  SetText(page->GetSizeDlg()->m_hWnd, IDC_STATISTIC_SIZE, L"4");
  // With the size field focused, Escape acts as Cancel and keeps 1 2 3; Return further down acts
  // as OK and gives four zeros.
  headless::Key(VK_ESCAPE);
  headless::Pump();
  EXPECT_EQ(page->GetSizeDlg(), nullptr);
  EXPECT_EQ(SlotValues(29), (std::vector<double>{1, 2, 3}));

  page->ShowSizeDialog();
  ASSERT_TRUE(page->GetSizeDlg());
  field = ::GetDlgItem(page->GetSizeDlg()->m_hWnd, IDC_STATISTIC_SIZE);
  ::SetFocus(field);
  SetText(page->GetSizeDlg()->m_hWnd, IDC_STATISTIC_SIZE, L"4");
  headless::Key(VK_RETURN);
  headless::Pump();
  EXPECT_EQ(page->GetSizeDlg(), nullptr);
  EXPECT_EQ(SlotValues(29), (std::vector<double>{0, 0, 0, 0}));
}

TEST_F(StatisticsPage, ClosingWritesTheFileThatTheNextOpeningReads) {
  Open("3\r\n4 5 6\r\n");
  ASSERT_TRUE(page->m_Grid.EditCell(1, 2));
  // Enter stores 0.1 in row 1; the -2.5 left in row 2's open editor is stored when the page
  // closes.
  TypeIntoEditor(L"0.1\r");
  // An edit still open when the page closes is kept too.
  ASSERT_TRUE(page->m_Grid.EditCell(2, 2));
  ::SendMessage(g_ActiveEditCell->m_hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"-2.5"));
  Close();
  EXPECT_EQ(ReadFile("statistics.dat"), "3\r\n4 0.1 -2.5 \r\n");
  EXPECT_EQ(g_Variables[29].type, 0) << "slot 29 is held only while the page exists";
  // Reopening with no new text reads back the file that Close just wrote.
  Open(nullptr);
  ExpectValues({4, 0.1, -2.5}, {L"4", L"0.1", L"-2.5"}, "read back");
}

}  // namespace
