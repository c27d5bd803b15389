// CMatrixData: a handle owns its slot, frees it exactly once, and never reaches past the slot's
// block, even when the engine has rewritten the slot behind it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/engine.h"
#include "pages/math/matrix_data.h"

namespace {

class MatrixDataHandle : public ::testing::Test {
 protected:
  void SetUp() override { ClearAllSlots(); }
  void TearDown() override { ClearAllSlots(); }
  static void ClearAllSlots() {
    for (int s = 0; s < VARIABLE_COUNT; ++s) ClearVariable(s);
  }
  static void Fill(CMatrixData& m, std::vector<double> values) {
    m.SetData(values.data());
  }
};

TEST_F(MatrixDataHandle, CreateMakesAZeroMatrixInTheSlotAndFreesTheOldSlot) {
  CMatrixData m;
  EXPECT_EQ(m.GetRows(), 0);
  EXPECT_EQ(m.GetAt(0, 0), 0.0);
  ASSERT_TRUE(m.Create(2, 3, 2));
  EXPECT_EQ(g_Variables[2].type, VALUE_MATRIX);
  EXPECT_EQ(m.GetRows(), 2);
  EXPECT_EQ(m.GetCols(), 3);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(m.GetAt(r, c), 0.0);
  CString name;
  m.GetName(name);
  EXPECT_EQ(name, L"VA");

  // Element (r, c) lives at index c + columns x r.
  m.SetAt(1, 2, 7.5);
  m.SetAt(0, 1, -2.0);
  EXPECT_EQ(g_Variables[2].data[5], 7.5);
  EXPECT_EQ(g_Variables[2].data[1], -2.0);

  // A matrix an expression left in the slot is freed by Create (the sanitizer sees a leak if not).
  double old[4] = {1, 2, 3, 4};
  SetMatrixVariable(5, 2, 2, old);
  ASSERT_TRUE(m.Create(1, 1, 5));
  EXPECT_EQ(g_Variables[2].type, VALUE_REAL);
  EXPECT_EQ(g_Variables[2].data, nullptr);
  EXPECT_EQ(m.GetAt(0, 0), 0.0);
  m.GetName(name);
  EXPECT_EQ(name, L"VD");
}

TEST_F(MatrixDataHandle, DestructorReleaseAndMovesFreeTheSlotExactlyOnce) {
  {
    CMatrixData m;
    ASSERT_TRUE(m.Create(2, 2, 3));
  }
  EXPECT_EQ(g_Variables[3].type, VALUE_REAL);
  EXPECT_EQ(g_Variables[3].data, nullptr);

  // Handles in a growing array keep their slots; the moved-from handles own nothing.
  std::vector<CMatrixData> page;
  for (int slot = 2; slot < 12; ++slot) {
    CMatrixData m;
    ASSERT_TRUE(m.Create(1, 2, slot));
    m.SetAt(0, 1, slot);
    page.push_back(std::move(m));
    EXPECT_FALSE(m.HasSlot());
  }
  for (int i = 0; i < 10; ++i) EXPECT_EQ(page[i].GetAt(0, 1), i + 2);

  CMatrixData taken = std::move(page[0]);
  EXPECT_EQ(taken.GetSlot(), 2);
  page.erase(page.begin());  // the empty handle goes without touching slot 2
  EXPECT_EQ(taken.GetAt(0, 1), 2.0);
  taken.Release();
  EXPECT_EQ(g_Variables[2].data, nullptr);
  EXPECT_EQ(taken.GetRows(), 0);

  // Assigning over a handle frees the slot it held.
  CMatrixData other;
  ASSERT_TRUE(other.Create(1, 1, 20));
  other = std::move(page[1]);
  EXPECT_EQ(g_Variables[20].data, nullptr);
  EXPECT_EQ(other.GetSlot(), 4);
}

TEST_F(MatrixDataHandle, RefusedCreateLeavesNoSlot) {
  struct Case {
    const char* shows;
    int rows, cols, slot;
  } cases[] = {
      {"slot below 0", 1, 1, -1},       {"slot past the last", 1, 1, 30},
      {"negative rows", -1, 2, 4},      {"negative columns", 2, -1, 4},
      {"over 16 bits", 70000, 1, 4},    {"too many elements", 300, 300, 4},
  };
  for (const Case& c : cases) {
    CMatrixData m;
    ASSERT_TRUE(m.Create(1, 1, 6));
    EXPECT_FALSE(m.Create(c.rows, c.cols, c.slot)) << c.shows;
    EXPECT_FALSE(m.HasSlot()) << c.shows;
    EXPECT_EQ(g_Variables[6].data, nullptr) << c.shows;
  }
}

TEST_F(MatrixDataHandle, ElementAccessIsCheckedAgainstTheSlotAsItStands) {
  CMatrixData answer;
  ASSERT_TRUE(answer.Create(3, 3, 1));
  answer.SetAt(2, 2, 9.0);
  // Out-of-range positions: ignored and read as 0.
  answer.SetAt(3, 0, 1.0);
  answer.SetAt(0, 3, 1.0);
  answer.SetAt(-1, 0, 1.0);
  EXPECT_EQ(answer.GetAt(3, 0), 0.0);
  EXPECT_EQ(answer.GetAt(0, -1), 0.0);

  // The engine rewrites the answer slot with a smaller matrix, then with a real number: the
  // handle's old 3 x 3 view must not reach past either.
  double small[1] = {4.0};
  SetMatrixVariable(1, 1, 1, small);
  EXPECT_EQ(answer.GetRows(), 1);
  EXPECT_EQ(answer.GetAt(2, 2), 0.0);
  answer.SetAt(2, 2, 5.0);
  EXPECT_EQ(answer.GetAt(0, 0), 4.0);

  SetRealVariable(1, 8.0);
  EXPECT_EQ(answer.GetRows(), 0);
  EXPECT_EQ(answer.GetCols(), 0);
  EXPECT_EQ(answer.GetAt(0, 0), 0.0);
  answer.SetAt(0, 0, 1.0);
  answer.Zero();
  double* copy = reinterpret_cast<double*>(1);
  answer.CopyDataTo(&copy);
  EXPECT_EQ(copy, nullptr);
  EXPECT_EQ(g_Variables[1].re, 8.0);
}

TEST_F(MatrixDataHandle, CopyFromTakesTheSourceMatrixAndRefusesItsOwnSlot) {
  CMatrixData source, target;
  ASSERT_TRUE(source.Create(2, 2, 2));
  Fill(source, {1, 2, 3, 4});
  // The target is smaller than the source: the copy takes the source's size, never reads past.
  ASSERT_TRUE(target.Create(1, 1, 3));
  ASSERT_TRUE(target.CopyFrom(source));
  EXPECT_EQ(target.GetRows(), 2);
  EXPECT_EQ(target.GetCols(), 2);
  EXPECT_EQ(target.GetAt(1, 0), 3.0);
  EXPECT_NE(g_Variables[3].data, g_Variables[2].data);
  // Copying a slot onto itself would free the block it reads from.
  EXPECT_FALSE(source.CopyFrom(source));
  EXPECT_EQ(source.GetAt(1, 1), 4.0);

  CMatrixData empty;
  EXPECT_FALSE(target.CopyFrom(empty));
  EXPECT_EQ(target.GetAt(0, 1), 2.0);
}

TEST_F(MatrixDataHandle, SetValueCopiesAMatrixOrMakesOneByOne) {
  CMatrixData m;
  ASSERT_TRUE(m.Create(1, 1, 1));
  CALC_VALUE_STRUCT real{};
  real.type = VALUE_REAL;
  real.re = -2.25;
  ASSERT_TRUE(m.SetValue(real));
  EXPECT_EQ(m.GetRows(), 1);
  EXPECT_EQ(m.GetCols(), 1);
  EXPECT_EQ(m.GetAt(0, 0), -2.25);

  CALC_VALUE_STRUCT complex{};
  complex.type = VALUE_COMPLEX;
  complex.re = 3;
  complex.im = 4;
  ASSERT_TRUE(m.SetValue(complex));
  EXPECT_EQ(m.GetAt(0, 0), 3.0);

  // A matrix value stays the caller's: the slot gets its own copy of the value's size.
  CALC_VALUE_STRUCT matrix{};
  matrix.type = VALUE_MATRIX;
  matrix.rows = 2;
  matrix.cols = 3;
  matrix.data = static_cast<double*>(std::calloc(6, sizeof(double)));
  for (int i = 0; i < 6; ++i) matrix.data[i] = i + 0.5;
  ASSERT_TRUE(m.SetValue(matrix));
  EXPECT_EQ(m.GetRows(), 2);
  EXPECT_EQ(m.GetCols(), 3);
  EXPECT_EQ(m.GetAt(1, 2), 5.5);
  EXPECT_NE(g_Variables[1].data, matrix.data);
  FreeCalcValue(&matrix);
  EXPECT_EQ(m.GetAt(0, 1), 1.5);

  CMatrixData none;
  EXPECT_FALSE(none.SetValue(real));
}

TEST_F(MatrixDataHandle, CopyDataToGivesAZeroPaddedBlockOrNull) {
  CMatrixData m;
  double* block = reinterpret_cast<double*>(1);
  m.CopyDataTo(&block);
  EXPECT_EQ(block, nullptr);

  ASSERT_TRUE(m.Create(0, 1, 29));  // a matrix without elements
  EXPECT_EQ(g_Variables[29].type, VALUE_MATRIX);
  block = reinterpret_cast<double*>(1);
  m.CopyDataTo(&block);
  EXPECT_EQ(block, nullptr);

  ASSERT_TRUE(m.Create(3, 1, 29));
  Fill(m, {4, 5, 6});
  m.CopyDataTo(&block);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block[0], 4.0);
  EXPECT_EQ(block[2], 6.0);
  for (int i = 3; i < 3 + 16; ++i) EXPECT_EQ(block[i], 0.0) << i;
  std::free(block);

  m.Zero();
  EXPECT_EQ(m.GetAt(1, 0), 0.0);
  EXPECT_EQ(m.GetRows(), 3);
}

}  // namespace
