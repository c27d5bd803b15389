// "matrix.dat": exact text, byte-exact round trips, and damaged or hostile files that are refused
// or read up to the damage without two handles ever sharing a slot.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "pages/math/matrix_file.h"
#include "tests/common/program_folder_fixture.h"

namespace {

class MatrixDataFile : public ProgramFolderTest {
 protected:
  // Every engine slot is cleared first, so no matrix left by an earlier test holds a slot that a
  // case expects to be free.
  void SetUp() override {
    ProgramFolderTest::SetUp();
    for (int s = 0; s < VARIABLE_COUNT; ++s) ClearVariable(s);
  }
  // page_ is emptied before the slots are cleared, so the matrices that hold slots are gone before
  // the slots themselves are reset.
  void TearDown() override {
    page_.clear();
    for (int s = 0; s < VARIABLE_COUNT; ++s) ClearVariable(s);
    ProgramFolderTest::TearDown();
  }
  // values must hold rows × cols numbers, row by row, since SetData reads them through a bare
  // pointer. A failed ASSERT here returns only from Add, not from the test.
  void Add(int slot, int rows, int cols, std::vector<double> values) {
    CMatrixData m;
    ASSERT_TRUE(m.Create(rows, cols, slot));
    m.SetData(values.data());
    page_.push_back(std::move(m));
  }
  // Load replaces the whole page with what the file holds, so any matrix a test added before it is
  // dropped.
  MatrixFileLoadResult Load() { return LoadMatrixFile(ProgramPath("matrix.dat"), page_); }
  BOOL Save() { return SaveMatrixFile(ProgramPath("matrix.dat"), page_); }
  // The slot of each page matrix in page order, the form the expected lists are written in.
  std::vector<int> Slots() const {
    std::vector<int> slots;
    for (const CMatrixData& m : page_) slots.push_back(m.GetSlot());
    return slots;
  }
  std::vector<CMatrixData> page_;
};

TEST_F(MatrixDataFile, WritesCountHeadersAndRowsInTheStoredNotation) {
  Add(2, 2, 2, {1, 2.5, -3, 0});
  ASSERT_TRUE(Save());
  // The file holds the matrix count, then for each matrix a header of slot, rows and columns
  // followed by one line per row. Each value is followed by a space, and every line ends in CRLF.
  EXPECT_EQ(ReadFile("matrix.dat"), "1\r\n2 2 2\r\n1 2.5 \r\n-3 0 \r\n");

  page_.clear();
  Add(1, 1, 3, {4, -7, 0.1});
  Add(27, 2, 1, {1e20, -0.125});
  ASSERT_TRUE(Save());
  // 1e20 comes out in exponent notation as 1e+20, while 0.1 and -0.125 stay plain.
  EXPECT_EQ(ReadFile("matrix.dat"),
            "2\r\n"
            "1 1 3\r\n4 -7 0.1 \r\n"
            "27 2 1\r\n1e+20 \r\n-0.125 \r\n");

  // An empty page writes the count alone, and that file loads nothing.
  page_.clear();
  ASSERT_TRUE(Save());
  EXPECT_EQ(ReadFile("matrix.dat"), "0\r\n");
  Add(3, 1, 1, {5});
  // A count of 0 loads nothing but still replaces the page: the matrix just added in slot 3 is
  // dropped.
  EXPECT_EQ(Load().loaded, 0);
  EXPECT_TRUE(page_.empty());
  EXPECT_EQ(g_Variables[3].data, nullptr);  // the handle the load replaced gave its slot back
}

TEST_F(MatrixDataFile, AnAnswerSlotRewrittenByTheEngineIsWrittenEmptyAndDroppedOnLoad) {
  Add(1, 2, 2, {1, 2, 3, 4});
  Add(2, 1, 1, {5});
  // Slot 1 now holds a real number, so its matrix is saved as a header with 0 rows and 0 columns
  // and no row lines. The load then skips that header.
  SetRealVariable(1, 9.0);  // the next evaluation's answer replaced the matrix
  ASSERT_TRUE(Save());
  EXPECT_EQ(ReadFile("matrix.dat"), "2\r\n1 0 0\r\n2 1 1\r\n5 \r\n");
  ASSERT_EQ(Load().loaded, 1);
  EXPECT_EQ(Slots(), std::vector<int>{2});
  EXPECT_EQ(page_[0].GetAt(0, 0), 5.0);
}

TEST_F(MatrixDataFile, RoundTripIsByteExact) {
  Add(1, 2, 2, {1.0 / 3, -2.0 / 3, 1e-3, 123456.25});
  Add(5, 1, 4, {-0.0, 1e300, -1e300, 0.5});
  std::vector<double> big;
  // The 900 values fill a 30 × 30 matrix; 30 rows is accepted, while a header with 31 rows is
  // skipped in the damaged-file cases.
  for (int i = 0; i < 900; ++i) big.push_back((i % 7) * 1.125 - i * 1e10 + (i % 3 ? 0.01 : 0));
  Add(27, 30, 30, big);
  Add(2, 1, 1, {42});
  ASSERT_TRUE(Save());
  std::string first = ReadFile("matrix.dat");

  MatrixFileLoadResult result = Load();
  EXPECT_EQ(result.loaded, 4);
  EXPECT_FALSE(result.outOfMemory);
  EXPECT_EQ(Slots(), (std::vector<int>{1, 5, 27, 2}));
  EXPECT_EQ(page_[2].GetRows(), 30);
  EXPECT_EQ(page_[1].GetAt(0, 1), 1e300);
  EXPECT_EQ(page_[0].GetAt(0, 0), 1.0 / 3);  // every digit (it was cut to 0.33333333)

  ASSERT_TRUE(Save());
  // Saving what was just loaded gives back the same bytes, so no value lost a digit on the way.
  EXPECT_EQ(ReadFile("matrix.dat"), first);
}

TEST_F(MatrixDataFile, ValuesAreKeptAsTyped) {
  // The eighth decimal was the last one kept: these came back as 0 and 123456.
  Add(2, 1, 3, {0.000000001, 123456.000000004, 0.1 + 0.2});
  ASSERT_TRUE(Save());
  // Each value is written with as many digits as it needs to read back exactly: 0.1 + 0.2 takes 17
  // significant digits, and 1e-09 uses exponent form.
  EXPECT_EQ(ReadFile("matrix.dat"), "1\r\n2 1 3\r\n1e-09 123456.000000004 0.30000000000000004 \r\n");
  ASSERT_EQ(Load().loaded, 1);
  EXPECT_EQ(page_[0].GetAt(0, 0), 0.000000001);
  EXPECT_EQ(page_[0].GetAt(0, 1), 123456.000000004);
  EXPECT_EQ(page_[0].GetAt(0, 2), 0.1 + 0.2);
}

TEST_F(MatrixDataFile, FilesOfOlderVersionsReadAsBefore) {
  // Whole numbers "%.0f", fractions "%.8f".
  WriteFile("matrix.dat", "1\r\n2 1 4\r\n0.10000000 -2.50000000 100000000000000000000 0.00000000 \r\n");
  ASSERT_EQ(Load().loaded, 1);
  EXPECT_EQ(page_[0].GetAt(0, 0), 0.1);
  EXPECT_EQ(page_[0].GetAt(0, 1), -2.5);
  EXPECT_EQ(page_[0].GetAt(0, 2), 1e20);
  EXPECT_EQ(page_[0].GetAt(0, 3), 0.0);
}

TEST_F(MatrixDataFile, DamagedFilesAreRefusedOrReadUpToTheDamage) {
  struct Element {
    int matrix, row, col;
    double value;
  };
  // In the short-row case, the 2 × 3 matrix reads 1 2 0 from its first row and 3 4 5 from its
  // second, dropping 6 and 7. "1.5xyz" reads 1.5 from its number prefix, and "abc" reads 0.
  struct Case {
    const char* shows;
    std::string content;
    std::vector<int> slots;
    std::vector<Element> elements;
  } cases[] = {
      {"count 0", "0\r\n2 1 1\r\n5 \r\n", {}, {}},
      {"count above 27", "28\r\n2 1 1\r\n5 \r\n", {}, {}},
      {"negative count", "-1\r\n2 1 1\r\n5 \r\n", {}, {}},
      {"count that overflows", "99999999999\r\n2 1 1\r\n5 \r\n", {}, {}},
      {"count that is no number", "x\r\n2 1 1\r\n5 \r\n", {}, {}},
      {"empty file", "", {}, {}},
      {"header with 0 rows is skipped alone", "2\r\n3 0 5\r\n4 1 1\r\n7 \r\n", {4}, {{0, 0, 0, 7}}},
      {"header with 0 columns and its empty lines", "2\r\n3 2 0\r\n\r\n\r\n4 1 1\r\n7 \r\n", {4}, {{0, 0, 0, 7}}},
      {"header with 31 rows is skipped alone", "2\r\n3 31 1\r\n4 1 1\r\n7 \r\n", {4}, {{0, 0, 0, 7}}},
      {"short row leaves zeros, long row drops extras",
       "1\r\n2 2 3\r\n1 2\r\n3 4 5 6 7\r\n",
       {2},
       {{0, 0, 1, 2}, {0, 0, 2, 0}, {0, 1, 2, 5}}},
      {"text that is no number reads 0", "1\r\n2 1 3\r\nabc 1.5xyz -2e1 \r\n", {2}, {{0, 0, 0, 0}, {0, 0, 1, 1.5}, {0, 0, 2, -20}}},
      {"lines ended by LF alone", "1\n2 2 1\n8\n9\n", {2}, {{0, 0, 0, 8}, {0, 1, 0, 9}}},
      {"file cut inside a matrix keeps its zeros", "2\r\n2 3 1\r\n5 \r\n", {2}, {{0, 0, 0, 5}, {0, 1, 0, 0}}},
      {"unreadable header stops, earlier matrices stay", "3\r\n2 1 1\r\n5 \r\n3 x 1\r\n4 1 1\r\n6 \r\n", {2}, {{0, 0, 0, 5}}},
      {"same slot twice: the second is dropped with its rows",
       "3\r\n2 1 1\r\n5 \r\n2 2 1\r\n8 \r\n9 \r\n3 1 1\r\n6 \r\n",
       {2, 3},
       {{0, 0, 0, 5}, {1, 0, 0, 6}}},
      {"slots the page never holds are dropped with their rows",
       "3\r\n0 1 1\r\n1 \r\n29 1 2\r\n2 3 \r\n28 1 1\r\n4 \r\n",
       {},
       {}},
      {"slot out of range is dropped with its rows", "2\r\n44 1 1\r\n1 \r\n2 1 1\r\n3 \r\n", {2}, {{0, 0, 0, 3}}},
  };
  // Each case starts from empty slots, real values in slots 0 and 29, and a matrix in slot 9 that
  // no case expects, so whatever page_ holds after the load came from the file.
  for (const Case& c : cases) {
    for (int s = 0; s < VARIABLE_COUNT; ++s) ClearVariable(s);
    SetRealVariable(0, 11.0);  // the engine's last result must survive any file
    SetRealVariable(29, 12.0);
    WriteFile("matrix.dat", c.content);
    Add(9, 1, 1, {1});
    MatrixFileLoadResult result = Load();
    EXPECT_FALSE(result.outOfMemory) << c.shows;
    // loaded must equal the number of matrices kept, one for each expected slot, whether the file
    // was refused whole or read up to the damage.
    EXPECT_EQ(result.loaded, static_cast<int>(c.slots.size())) << c.shows;
    EXPECT_EQ(Slots(), c.slots) << c.shows;
    for (const Element& e : c.elements)
      EXPECT_EQ(page_[e.matrix].GetAt(e.row, e.col), e.value) << c.shows << " at " << e.row << "," << e.col;
    // Slots 0 and 29 are never taken by a loaded matrix, so their real values stay even when the
    // file names those slots.
    EXPECT_EQ(g_Variables[0].re, 11.0) << c.shows;
    EXPECT_EQ(g_Variables[29].re, 12.0) << c.shows;
    page_.clear();
  }
}

TEST_F(MatrixDataFile, MissingFolderOrOversizedFileLoadsNothingAndKeepsTheOldFile) {
  Add(2, 1, 1, {5});
  // Saving into a folder that does not exist reports failure.
  EXPECT_FALSE(SaveMatrixFile(ProgramPath("no such folder/matrix.dat"), page_));

  ASSERT_TRUE(Save());
  std::string good = ReadFile("matrix.dat");
  page_.clear();
  EXPECT_EQ(LoadMatrixFile(ProgramPath("absent.dat"), page_).loaded, 0);

  // Bigger than anything the writer makes: not read at all.
  std::string huge = "1\r\n3 1 1\r\n7 ";
  // 9u << 20 is 9,437,184 spaces, about 9 MiB, far beyond any file the writer makes, so the loader
  // refuses it without reading it.
  huge.append(9u << 20, ' ');
  huge += "\r\n";
  WriteFile("huge.dat", huge);
  EXPECT_EQ(LoadMatrixFile(ProgramPath("huge.dat"), page_).loaded, 0);
  // Neither the failed save nor the refused loads touched matrix.dat.
  EXPECT_EQ(ReadFile("matrix.dat"), good);

  // Long rows are read whole: 30 values of 301 characters each.
  std::string wide = "1\r\n2 1 30\r\n";
  // Each value is a 1 followed by 300 zeros and a space, 302 characters, so the row line runs to
  // 9,060 characters before its CRLF. The last value must still read as 1e300.
  for (int c = 0; c < 30; ++c) wide += std::string("1") + std::string(300, '0') + " ";
  wide += "\r\n";
  WriteFile("matrix.dat", wide);
  ASSERT_EQ(Load().loaded, 1);
  EXPECT_EQ(page_[0].GetAt(0, 29), 1e300);
}

}  // namespace
