// The matrix page's commands as the frame's list calls them: New Matrix and Copy to (modeless
// dialogs that tell the frame when they open and end), Clear, Delete and Delete all (questions
// answered through the headless message boxes), and a matrix result shown as "VRE".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/math/matrix_copy_dlg.h"
#include "pages/math/matrix_new_dlg.h"
#include "tests/pages/matrix_page_test_support.h"

namespace {

using datapage_test::SetSlotMatrix;
using datapage_test::SlotValues;

// VA (slot 2) 1 x 2: 1, 2; VB (slot 3) 1 x 1: 3; VC (slot 4) 1 x 1: 4.
constexpr char kThreeMatrices[] = "3\r\n2 1 2\r\n1 2 \r\n3 1 1\r\n3 \r\n4 1 1\r\n4 \r\n";
// VA (slot 2) 2 x 2: 1, 2 / 3, 4; VC (slot 4) 1 x 1: 9.
constexpr char kVaAndVc[] = "2\r\n2 2 2\r\n1 2 \r\n3 4 \r\n4 1 1\r\n9 \r\n";

// Fixture for the matrix page's commands. It adds two helpers to the shared page fixture: one
// reads a combo box's choices and one taps an up-down control.
class MatrixPageCommands : public datapage_test::MatrixPageTest {
 protected:
  // Reads every entry of the combo box in list order, so one expectation can compare the whole
  // name list, order included.
  static std::vector<std::wstring> Choices(const CComboBox& list) {
    std::vector<std::wstring> out;
    for (int i = 0; i < list.GetCount(); ++i) {
      CString text;
      list.GetLBText(i, text);
      out.push_back(text.GetString());
    }
    return out;
  }
  // Taps the upper (+1) or lower (-1) half of an up-down control.
  static void Spin(HWND dialog, int id, int direction) {
    RECT r{};
    ::GetWindowRect(::GetDlgItem(dialog, id), &r);
    const int h = r.bottom - r.top;
    // The tap lands a quarter of the control's height in from the chosen edge, well inside the
    // wanted half. For a control 20 pixels high that is top + 5 or bottom - 1 - 5.
    headless::Tap((r.left + r.right) / 2, direction > 0 ? r.top + h / 4 : r.bottom - 1 - h / 4);
    // Pumps messages so the tap is handled before the caller reads the field.
    headless::Pump();
  }
};

TEST_F(MatrixPageCommands, NewMatrixOffersTheFreeNamesAndAddsAZeroMatrix) {
  Open(kVaAndVc);
  page->ShowNewMatrixDialog();
  CNewMatrixDlg* dlg = page->GetNewMatrixDlg();
  ASSERT_TRUE(dlg && dlg->m_hWnd);
  EXPECT_TRUE(dlg->IsWindowVisible());
  EXPECT_EQ(told, (std::vector<UINT>{WM_CHILD_DIALOG_OPENED}));
  // A second request while the dialog is open returns the same dialog and tells the frame nothing
  // more.
  page->ShowNewMatrixDialog();
  EXPECT_EQ(page->GetNewMatrixDlg(), dlg) << "one dialog at a time";
  EXPECT_EQ(told.size(), 1u);

  // VA and VC are taken, so the choices leave them out. names[0] is VB and names[1] is VD, with VC
  // skipped between them.
  const std::vector<std::wstring> names = Choices(dlg->m_NameList);
  ASSERT_EQ(names.size(), 24u);
  EXPECT_EQ(names[0], L"VB");
  EXPECT_EQ(names[1], L"VD");
  EXPECT_EQ(names[19], L"VV");
  EXPECT_EQ((std::vector<std::wstring>(names.begin() + 20, names.end())),
            (std::vector<std::wstring>{L"VX", L"VY", L"VZ", L"VW"}))
      << "VW comes after VZ";
  EXPECT_EQ(dlg->m_NameList.GetCurSel(), 0);
  EXPECT_EQ(TextOf(dlg->m_hWnd, IDC_NEW_MATRIX_ROWS), L"1");
  EXPECT_EQ(TextOf(dlg->m_hWnd, IDC_NEW_MATRIX_COLUMNS), L"1");

  // Two taps up from the starting 1 give 3 rows. The column field is typed directly, and choice 1
  // picks VD.
  Spin(dlg->m_hWnd, IDC_NEW_MATRIX_ROWS_SPIN, +1);
  Spin(dlg->m_hWnd, IDC_NEW_MATRIX_ROWS_SPIN, +1);
  EXPECT_EQ(TextOf(dlg->m_hWnd, IDC_NEW_MATRIX_ROWS), L"3");
  SetText(dlg->m_hWnd, IDC_NEW_MATRIX_COLUMNS, L"4");
  dlg->m_NameList.SetCurSel(1);
  TapCentre(::GetDlgItem(dlg->m_hWnd, IDOK));

  EXPECT_EQ(page->GetNewMatrixDlg(), nullptr);
  EXPECT_EQ(told, (std::vector<UINT>{WM_CHILD_DIALOG_OPENED, WM_CHILD_DIALOG_CLOSED}));
  // The new matrix takes slot 5 (VD), joins the tabs last and is selected. All 12 elements of the
  // 3 x 4 matrix are zero.
  EXPECT_EQ(Tabs(), (std::vector<std::wstring>{L"VA", L"VC", L"VD"}));
  EXPECT_EQ(page->GetCurrentIndex(), 2);
  EXPECT_TRUE(page->m_Tabs.IsWindowVisible());
  EXPECT_EQ(g_Variables[5].rows, 3);
  EXPECT_EQ(g_Variables[5].cols, 4);
  EXPECT_EQ(SlotValues(5), std::vector<double>(12, 0.0));
  EXPECT_EQ(TextOf(page->m_hWnd, IDC_MATRIX_SIZE), L"Size: 3x4");
  // Grid row 3, column 5 shows element (2, 3), the last one, because row 0 holds column numbers
  // and column 1 holds row numbers.
  EXPECT_EQ(Cell(3, 5), L"0");
}

TEST_F(MatrixPageCommands, NewMatrixFieldsStayWithinOneToThirty) {
  Open(nullptr);
  page->ShowNewMatrixDialog();
  CNewMatrixDlg* dlg = page->GetNewMatrixDlg();
  ASSERT_TRUE(dlg && dlg->m_hWnd);
  struct Case {
    const char* what;
    const wchar_t* typed;
    int step;  // 0: typing only
    const wchar_t* shown;
  } cases[] = {
      {"up from 30 stays 30", L"30", +1, L"30"},
      {"down from 1 stays 1", L"1", -1, L"1"},
      {"down from a typed 0 gives 1", L"0", -1, L"1"},
      {"up from 7", L"7", +1, L"8"},
      {"typed above 30 reads 30", L"45", 0, L"30"},
      {"typed 0 stays 0", L"0", 0, L"0"},
  };
  // Each case types over the field first, so no case depends on what the last one left. A step of
  // 0 checks typing alone.
  for (const Case& c : cases) {
    SetText(dlg->m_hWnd, IDC_NEW_MATRIX_ROWS, c.typed);
    if (c.step) Spin(dlg->m_hWnd, IDC_NEW_MATRIX_ROWS_SPIN, c.step);
    EXPECT_EQ(TextOf(dlg->m_hWnd, IDC_NEW_MATRIX_ROWS), c.shown) << c.what;
  }
  // Cancel adds nothing.
  Click(dlg->m_hWnd, IDCANCEL);
  EXPECT_EQ(page->GetNewMatrixDlg(), nullptr);
  EXPECT_EQ(page->GetCount(), 0);
  EXPECT_EQ(told, (std::vector<UINT>{WM_CHILD_DIALOG_OPENED, WM_CHILD_DIALOG_CLOSED}));
}

TEST_F(MatrixPageCommands, ClosingThePageClosesItsDialogs) {
  Open(kVaAndVc);
  page->ShowNewMatrixDialog();
  page->ShowCopyToDialog();
  ASSERT_TRUE(page->GetNewMatrixDlg() && page->GetCopyToMatrixDlg());
  const HWND dialogs[] = {page->GetNewMatrixDlg()->m_hWnd, page->GetCopyToMatrixDlg()->m_hWnd};
  // Destroying the page while both dialogs are open must destroy them and null the page's
  // pointers. The file it writes equals the one it read.
  page->DestroyWindow();
  EXPECT_EQ(page->GetNewMatrixDlg(), nullptr);
  EXPECT_EQ(page->GetCopyToMatrixDlg(), nullptr);
  for (HWND dialog : dialogs) EXPECT_FALSE(::IsWindow(dialog));
  EXPECT_EQ(ReadFile("matrix.dat"), kVaAndVc);
}

TEST_F(MatrixPageCommands, CopyToMakesAnIndependentCopyInTheChosenSlot) {
  Open(kVaAndVc);
  page->ShowCopyToDialog();
  CCopyToMatrixDlg* dlg = page->GetCopyToMatrixDlg();
  ASSERT_TRUE(dlg && dlg->m_hWnd);
  EXPECT_EQ(told, (std::vector<UINT>{WM_CHILD_DIALOG_OPENED}));
  const std::vector<std::wstring> names = Choices(dlg->m_NameList);
  ASSERT_EQ(names.size(), 24u);
  EXPECT_EQ(names[0], L"VB");
  dlg->m_NameList.SetCurSel(2);  // "VE", slot 6
  Click(dlg->m_hWnd, IDOK);

  EXPECT_EQ(page->GetCopyToMatrixDlg(), nullptr);
  EXPECT_EQ(told, (std::vector<UINT>{WM_CHILD_DIALOG_OPENED, WM_CHILD_DIALOG_CLOSED}));
  EXPECT_EQ(Tabs(), (std::vector<std::wstring>{L"VA", L"VC", L"VE"}));
  EXPECT_EQ(page->GetCurrentIndex(), 2);
  // The copy holds VA's four values. Cell(2, 3) shows element (1, 1).
  EXPECT_EQ(SlotValues(6), (std::vector<double>{1, 2, 3, 4}));
  EXPECT_EQ(Cell(2, 3), L"4");

  // Editing element (0, 0) of the copy changes slot 6 only, so VA in slot 2 keeps its 1.
  ASSERT_TRUE(page->m_Grid.EditCell(1, 2));
  TypeIntoEditor(L"-5\r");
  EXPECT_EQ(SlotValues(6), (std::vector<double>{-5, 2, 3, 4}));
  EXPECT_EQ(SlotValues(2), (std::vector<double>{1, 2, 3, 4})) << "the original keeps its values";
}

TEST_F(MatrixPageCommands, CopyToNeedsAMatrixAndCancelCopiesNothing) {
  Open(nullptr);
  // With no matrix there is nothing to copy: no dialog opens and the frame is never told.
  page->ShowCopyToDialog();
  EXPECT_EQ(page->GetCopyToMatrixDlg(), nullptr);
  EXPECT_TRUE(told.empty());
  // The page is destroyed before reopening, so the second Open starts a fresh page.
  page.reset();

  Open(kVaAndVc);
  page->ShowCopyToDialog();
  ASSERT_TRUE(page->GetCopyToMatrixDlg());
  Click(page->GetCopyToMatrixDlg()->m_hWnd, IDCANCEL);
  EXPECT_EQ(page->GetCopyToMatrixDlg(), nullptr);
  EXPECT_EQ(page->GetCount(), 2);
}

TEST_F(MatrixPageCommands, DeleteAsksAndSelectsTheNeighbour) {
  struct Case {
    const char* what;
    int selected;
    int index;  // as passed to DeleteMatrix
    int answer;
    BOOL removed;
    std::vector<std::wstring> left;
    int nowSelected;
    // Each case reopens the three-matrix file, so VA, VB and VC sit in slots 2, 3 and 4. An index
    // of -1 means the selected tab.
    int freedSlot;  // -1: none
  } cases[] = {
      {"the middle one selects the one before", 1, -1, IDOK, TRUE, {L"VA", L"VC"}, 0, 3},
      {"the first selects the new first", 0, -1, IDOK, TRUE, {L"VB", L"VC"}, 0, 2},
      {"by index from the frame's list", 0, 2, IDOK, TRUE, {L"VA", L"VB"}, 1, 4},
      {"Cancel keeps it", 1, -1, IDCANCEL, FALSE, {L"VA", L"VB", L"VC"}, 1, -1},
      {"an index past the end asks nothing", 0, 3, IDOK, FALSE, {L"VA", L"VB", L"VC"}, 0, -1},
  };
  for (const Case& c : cases) {
    Open(kThreeMatrices);
    page->m_Tabs.SetCurSel(c.selected);
    const size_t boxes = headless::MessageBoxes().size();
    // Only an index naming one of the three matrices brings up a question. Index 3 is past the
    // end, so no answer is queued and the box count must not grow.
    const bool asks = c.index < 3;
    if (asks) headless::QueueMessageBoxAnswer(c.answer);
    EXPECT_EQ(page->DeleteMatrix(c.index), c.removed) << c.what;
    if (asks) {
      ASSERT_EQ(headless::MessageBoxes().size(), boxes + 1) << c.what;
      const headless::RecordedMessageBox& box = headless::MessageBoxes().back();
      EXPECT_EQ(box.text, L"Do you want to delete this matrix?") << c.what;
      // The low nibble of the box type holds the button set and the next nibble holds the icon, so
      // each is masked out and compared alone.
      EXPECT_EQ(box.type & 0xF, static_cast<UINT>(MB_OKCANCEL)) << c.what;
      EXPECT_EQ(box.type & 0xF0, static_cast<UINT>(MB_ICONQUESTION)) << c.what;
    } else {
      EXPECT_EQ(headless::MessageBoxes().size(), boxes) << c.what;
    }
    EXPECT_EQ(Names(), c.left) << c.what;
    EXPECT_EQ(Tabs(), c.left) << c.what;
    EXPECT_EQ(page->GetCurrentIndex(), c.nowSelected) << c.what;
    if (c.freedSlot >= 0) {
      // A freed slot reads back with type 0.
      EXPECT_EQ(g_Variables[c.freedSlot].type, 0) << c.what;
    }
    page.reset();
  }
}

TEST_F(MatrixPageCommands, DeletingTheLastMatrixEmptiesThePage) {
  Open("1\r\n7 1 1\r\n5 \r\n");
  headless::QueueMessageBoxAnswer(IDOK);
  EXPECT_TRUE(page->DeleteMatrix(-1));
  EXPECT_EQ(page->GetCount(), 0);
  EXPECT_FALSE(page->m_Tabs.IsWindowVisible());
  EXPECT_EQ(page->m_Grid.GetColumnCount(), 0);
  EXPECT_EQ(TextOf(page->m_hWnd, IDC_MATRIX_SIZE), L"");
  const size_t boxes = headless::MessageBoxes().size();
  // With the page empty, a second delete returns FALSE without asking.
  EXPECT_FALSE(page->DeleteMatrix(-1));
  EXPECT_EQ(headless::MessageBoxes().size(), boxes) << "nothing to ask about";
}

TEST_F(MatrixPageCommands, DeleteAllAsksThenEmptiesThePage) {
  Open(kThreeMatrices);
  // The first question is answered Cancel, which keeps all three matrices. The second, answered
  // OK, removes the tabs, the grid rows and the size text, and gives slots 2 to 4 back.
  headless::QueueMessageBoxAnswer(IDCANCEL);
  page->DeleteAllMatrices();
  ASSERT_FALSE(headless::MessageBoxes().empty());
  EXPECT_EQ(headless::MessageBoxes().back().text, L"Do you want to delete all matrix?");
  EXPECT_EQ(page->GetCount(), 3);

  headless::QueueMessageBoxAnswer(IDOK);
  page->DeleteAllMatrices();
  EXPECT_EQ(page->GetCount(), 0);
  EXPECT_EQ(page->m_Tabs.GetItemCount(), 0);
  EXPECT_FALSE(page->m_Tabs.IsWindowVisible());
  EXPECT_EQ(page->m_Grid.GetItemCount(), 0);
  EXPECT_EQ(TextOf(page->m_hWnd, IDC_MATRIX_SIZE), L"");
  for (int slot = 2; slot <= 4; ++slot) EXPECT_EQ(g_Variables[slot].type, 0) << slot;
}

TEST_F(MatrixPageCommands, ClearShowsZerosWithFiveDecimalsUntilShownAgain) {
  Open(kVaAndVc);
  // Clear zeroes only the selected matrix, VA. The grid shows the zeros with five decimals rather
  // than the plain "0" used elsewhere.
  page->ClearMatrix();
  EXPECT_EQ(SlotValues(2), (std::vector<double>{0, 0, 0, 0}));
  EXPECT_EQ(Cell(1, 2), L"0.00000");
  EXPECT_EQ(Cell(2, 3), L"0.00000");
  EXPECT_EQ(Cell(0, 2), L"1    ") << "labels stay";
  EXPECT_EQ(SlotValues(4), (std::vector<double>{9})) << "other matrices keep their values";
  page->m_Tabs.SetCurSel(0);
  // Selecting a tab with SetCurSel sends no TCN_SELCHANGE, so the notification is sent by hand.
  // The redrawn grid then shows plain "0".
  NMHDR hdr{page->m_Tabs.m_hWnd, IDC_MATRIX_TABS, TCN_SELCHANGE};
  page->SendMessage(WM_NOTIFY, IDC_MATRIX_TABS, reinterpret_cast<LPARAM>(&hdr));
  EXPECT_EQ(Cell(1, 2), L"0");
}

// The frame's commands may come while a number is typed into a cell but not yet entered: it is
// stored in the matrix it was typed in before the command changes the grid, and nowhere else.
TEST_F(MatrixPageCommands, ANumberStillBeingTypedStaysWithItsMatrix) {
  struct Case {
    const char* what;
    // A captureless lambda converts to this function pointer, so each case carries its command
    // inline.
    void (*command)(CListMatrixDlg& page);
    std::vector<double> va;    // slot 2 afterwards; empty: VA deleted
    std::vector<double> vc;    // slot 4 afterwards
    std::vector<double> copy;  // slot 3 afterwards; empty: no copy
  } cases[] = {
      {"Clear clears it too", [](CListMatrixDlg& p) { p.ClearMatrix(); }, {0, 0, 0, 0}, {9}, {}},
      {"Copy to copies it", [](CListMatrixDlg& p) { p.CopyMatrixTo(3); }, {8, 2, 3, 4}, {9}, {8, 2, 3, 4}},
      {"a new matrix keeps it", [](CListMatrixDlg& p) { p.AddMatrix(1, 1, 3); }, {8, 2, 3, 4}, {9}, {0}},
      {"a result keeps it",
       [](CListMatrixDlg& p) {
         CString out;
         p.StoreResultMatrix(out);
       },
       {8, 2, 3, 4}, {9}, {}},
      {"Delete drops it with its matrix",
       [](CListMatrixDlg& p) {
         headless::QueueMessageBoxAnswer(IDOK);
         p.DeleteMatrix(-1);
       },
       {}, {9}, {}},
  };
  for (const Case& c : cases) {
    // Slot 0 is cleared each round, so the result case always starts from the same slot 0.
    ClearVariable(0);
    Open(kVaAndVc);
    // The editor opens on VA's element (0, 0) and gets "8" without Enter, so the value is typed
    // but not yet stored.
    ASSERT_TRUE(page->m_Grid.EditCell(1, 2));
    ::SendMessage(g_ActiveEditCell->m_hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"8"));
    c.command(*page);
    frame.SetFocus();  // wherever the focus goes next, nothing more is stored
    headless::Pump();
    EXPECT_EQ(g_ActiveEditCell, nullptr) << c.what;
    EXPECT_EQ(SlotValues(2), c.va) << c.what;
    EXPECT_EQ(SlotValues(4), c.vc) << c.what;
    // Slot 3 changes only for Copy to and for the new matrix, both of which target it.
    EXPECT_EQ(SlotValues(3), c.copy) << c.what;
    page.reset();
  }
}

TEST_F(MatrixPageCommands, AMatrixResultBecomesTheFirstTabVre) {
  // With no matrix on the page a result is not shown.
  Open(nullptr);
  // The result is put in slot 0 as a 2 x 3 matrix. With no matrix on the page, it is reported with
  // an empty text and slot 1 is not made a matrix.
  SetSlotMatrix(0, 2, 3, {1, 2, 3, 4, 5, 6});
  CString out = L"x";
  EXPECT_TRUE(page->StoreResultMatrix(out));
  EXPECT_EQ(out, L"");
  EXPECT_EQ(page->GetCount(), 0);
  EXPECT_NE(g_Variables[1].type, VALUE_MATRIX);
  page.reset();

  Open(kVaAndVc);
  // Tab 1 is selected beforehand, yet the result comes in as tab 0 and is selected.
  page->m_Tabs.SetCurSel(1);
  EXPECT_TRUE(page->StoreResultMatrix(out));
  EXPECT_EQ(out, L"[VRE]");
  EXPECT_EQ(Tabs(), (std::vector<std::wstring>{L"VRE", L"VA", L"VC"}));
  EXPECT_EQ(page->GetCurrentIndex(), 0);
  EXPECT_EQ(g_Variables[1].rows, 2);
  EXPECT_EQ(g_Variables[1].cols, 3);
  EXPECT_EQ(SlotValues(1), (std::vector<double>{1, 2, 3, 4, 5, 6}));
  EXPECT_NE(g_Variables[1].data, g_Variables[0].data) << "the answer has its own copy";
  // Cell(2, 4) is element (1, 2), the last of the 2 x 3 result.
  EXPECT_EQ(Cell(2, 4), L"6");
  EXPECT_EQ(TextOf(page->m_hWnd, IDC_MATRIX_SIZE), L"Size: 2x3");

  // A second result replaces the first; a scalar becomes a 1 x 1 matrix of its real part.
  ClearVariable(0);
  // A complex 4.5 + 2i in slot 0 gives VRE a 1 x 1 matrix holding 4.5, dropping the imaginary
  // part. VRE stays a single first tab even with tab 2 selected.
  g_Variables[0].type = VALUE_COMPLEX;
  g_Variables[0].re = 4.5;
  g_Variables[0].im = 2;
  page->m_Tabs.SetCurSel(2);
  EXPECT_TRUE(page->StoreResultMatrix(out));
  EXPECT_EQ(out, L"[VRE]");
  EXPECT_EQ(Tabs(), (std::vector<std::wstring>{L"VRE", L"VA", L"VC"}));
  EXPECT_EQ(page->GetCurrentIndex(), 0);
  EXPECT_EQ(SlotValues(1), (std::vector<double>{4.5}));
  EXPECT_EQ(Cell(1, 2), L"4.5");
}

}  // namespace
