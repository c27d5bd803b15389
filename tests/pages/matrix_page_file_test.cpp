// The matrix page and "matrix.dat": the file written when the page's window is destroyed (every
// matrix in tab order, the answer too), the slots given back, and the matrices read back by the
// next opening.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/pages/matrix_page_test_support.h"

namespace {

using datapage_test::SetSlotMatrix;
using datapage_test::SlotValues;

using MatrixPageFile = datapage_test::MatrixPageTest;

TEST_F(MatrixPageFile, DestroyingThePageWritesItsMatricesAndFreesTheSlots) {
  WriteFile("matrix.dat", "1\r\n2 2 2\r\n1 2.50000000 \r\n-3 0 \r\n");
  Open();
  ASSERT_TRUE(page->m_Grid.EditCell(1, 2));
  TypeIntoEditor(L"0.1\r");
  Close();
  EXPECT_EQ(ReadFile("matrix.dat"), "1\r\n2 2 2\r\n0.1 2.5 \r\n-3 0 \r\n");
  EXPECT_EQ(g_Variables[2].type, 0);
  EXPECT_EQ(g_Variables[2].data, nullptr);
}

TEST_F(MatrixPageFile, AnEmptyPageWritesACountOfZero) {
  Open();
  Close();
  EXPECT_EQ(ReadFile("matrix.dat"), "0\r\n");
  Open();
  EXPECT_EQ(page->GetCount(), 0);
}

// A typed 0 gives a matrix without elements: shown by its size only, written with its header and
// dropped when the file is read back.
TEST_F(MatrixPageFile, AMatrixWithoutRowsIsShownButNotReadBack) {
  Open();
  ASSERT_TRUE(page->AddMatrix(0, 3, 2));
  EXPECT_EQ(TextOf(page->m_hWnd, IDC_MATRIX_SIZE), L"Size: 0x3");
  EXPECT_EQ(page->m_Grid.GetItemCount(), 1) << "the row of column numbers only";
  Close();
  EXPECT_EQ(ReadFile("matrix.dat"), "1\r\n2 0 3\r\n");
  Open();
  EXPECT_EQ(page->GetCount(), 0);
}

TEST_F(MatrixPageFile, AnEditStillOpenWhenThePageClosesIsKept) {
  WriteFile("matrix.dat", "1\r\n3 1 2\r\n1 2 \r\n");
  Open();
  ASSERT_TRUE(page->m_Grid.EditCell(1, 3));
  ::SendMessage(g_ActiveEditCell->m_hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"-4"));
  Close();
  EXPECT_EQ(ReadFile("matrix.dat"), "1\r\n3 1 2\r\n1 -4 \r\n");
}

TEST_F(MatrixPageFile, TheAnswerAndNewMatricesComeBackInTabOrder) {
  WriteFile("matrix.dat", "1\r\n2 1 1\r\n5 \r\n");
  Open();
  SetSlotMatrix(0, 1, 2, {0.5, -2});
  CString out;
  page->StoreResultMatrix(out);
  ASSERT_TRUE(page->AddMatrix(1, 1, 27));
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"VRE", L"VA", L"VW"}));
  Close();
  EXPECT_EQ(ReadFile("matrix.dat"), "3\r\n1 1 2\r\n0.5 -2 \r\n2 1 1\r\n5 \r\n27 1 1\r\n0 \r\n");
  for (int slot : {1, 2, 27}) EXPECT_EQ(g_Variables[slot].type, 0) << slot;

  Open();
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"VRE", L"VA", L"VW"}));
  EXPECT_EQ(SlotValues(1), (std::vector<double>{0.5, -2}));
  EXPECT_EQ(SlotValues(2), (std::vector<double>{5}));
  EXPECT_EQ(SlotValues(27), (std::vector<double>{0}));
}

// A result larger than the file can hold would be read back as headers made of its values: it is
// shown, but not written.
TEST_F(MatrixPageFile, AnAnswerLargerThanThirtyRowsIsNotWritten) {
  WriteFile("matrix.dat", "1\r\n2 1 1\r\n5 \r\n");
  Open();
  std::vector<double> tall(31);
  for (int i = 0; i < 31; ++i) tall[static_cast<size_t>(i)] = i % 3 + 1;  // rows "1", "2", "3" ...
  SetSlotMatrix(0, 31, 1, tall);
  CString out;
  page->StoreResultMatrix(out);
  EXPECT_EQ(out, L"[VRE]");
  EXPECT_EQ(page->m_Grid.GetItemCount(), 32);
  Close();
  EXPECT_EQ(ReadFile("matrix.dat"), "1\r\n2 1 1\r\n5 \r\n");
  Open();
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"VA"}));
}

// A file may name the answer anywhere; a new result still leaves one "VRE" tab, first.
TEST_F(MatrixPageFile, ANewResultReplacesAnAnswerTheFileListedLater) {
  WriteFile("matrix.dat", "2\r\n2 1 1\r\n5 \r\n1 1 1\r\n7 \r\n");
  Open();
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"VA", L"VRE"}));
  SetSlotMatrix(0, 1, 1, {8});
  CString out;
  page->StoreResultMatrix(out);
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"VRE", L"VA"}));
  EXPECT_EQ(SlotValues(1), (std::vector<double>{8}));
  Close();
  EXPECT_EQ(g_Variables[1].type, 0) << "the one handle on the answer gave it back";
}

}  // namespace
