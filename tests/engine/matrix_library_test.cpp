// The dense matrix routines: products, elimination, determinant, inverse, orthonormal columns,
// eigenvalues and eigenvectors. Expected values are worked out by hand or are known closed forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "engine/matrix.h"

namespace {

// A matrix record that releases its storage when the test ends.
struct Matrix {
  CALC_VALUE_STRUCT value{};
  Matrix() = default;
  Matrix(int rows, int cols, std::initializer_list<double> elements) {
    EXPECT_TRUE(AllocateMatrix(&value, rows, cols));
    std::copy(elements.begin(), elements.end(), value.data);
  }
  ~Matrix() { FreeCalcValue(&value); }
  Matrix(const Matrix&) = delete;
  Matrix& operator=(const Matrix&) = delete;
  CALC_VALUE_STRUCT* operator->() { return &value; }
  CALC_VALUE_STRUCT* get() { return &value; }
  double at(int i, int j) const { return MatrixAt(&value, i, j); }
  std::vector<double> elements() const {
    return std::vector<double>(value.data, value.data + value.rows * value.cols);
  }
};

class MatrixLibrary : public ::testing::Test {
 protected:
  void SetUp() override { ClearCalcError(); }
};

const double kRosser[64] = {
    611,  196,  -192, 407,  -8,   -52,  -49,  29,   196, 899,  113, -192, -71, -43,  -8,   -44,
    -192, 113,  899,  196,  61,   49,   8,    52,   407, -192, 196, 611,  8,   44,   59,   -23,
    -8,   -71,  61,   8,    411,  -599, 208,  208,  -52, -43,  49,  44,   -599, 411, 208,  208,
    -49,  -8,   8,    59,   208,  208,  99,   -911, 29,  -44,  52,  -23,  208, 208,  -911, 99};

}  // namespace

TEST_F(MatrixLibrary, ProductZeroesTinyElementsAndRefusesMismatchedShapes) {
  Matrix a(2, 2, {1, 2, 3, 4}), column(2, 1, {5, 6}), tiny(1, 1, {1e-7}), product;
  MatrixMultiply(a.get(), column.get(), product.get());
  EXPECT_EQ(product.elements(), (std::vector<double>{17, 39}));
  EXPECT_EQ(product->rows, 2);
  EXPECT_EQ(product->cols, 1);

  // 1e-14 lies below the product zero.
  MatrixMultiply(tiny.get(), tiny.get(), product.get());
  EXPECT_EQ(product.elements(), (std::vector<double>{0}));

  // The result may replace one of the factors.
  MatrixMultiply(a.get(), a.get(), a.get());
  EXPECT_EQ(a.elements(), (std::vector<double>{7, 10, 15, 22}));

  MatrixMultiply(column.get(), a.get(), product.get());
  EXPECT_EQ(g_ErrorCode, -38);
  EXPECT_EQ(product->type, VALUE_REAL);  // released, owns nothing
  EXPECT_EQ(product->data, nullptr);
}

TEST_F(MatrixLibrary, DeterminantByEliminationWithRowPivoting) {
  struct Case {
    const char* shows;
    int n;
    std::initializer_list<double> elements;
    double expected;
    int error;
  };
  const Case cases[] = {
      {"rows exchanged once, exact", 2, {1, 2, 3, 4}, -2, 0},
      {"dependent rows give zero", 2, {1, 2, 2, 4}, 0, 0},
      {"zero pivot column underflows", 2, {0, 1, 0, 1}, 0, -44},
      {"a small scale is no singularity: 1e-6 squared", 2, {1e-6, 0, 0, 1e-6}, 1e-12, 0},
      {"scaled decimals: 4e-12 - 1e-12", 2, {2e-6, 1e-6, 1e-6, 2e-6}, 3e-12, 0},
      {"a tiny pivot then a huge one: nothing underflows on the way", 2, {1e-301, 0, 0, 1e301}, 1, 0},
      {"singular to rounding (was -5.97e-9)", 3, {100, 200, 300, 400, 500, 600, 700, 800, 900}, 0, 0},
      {"rows that are decimal multiples", 2, {-9239.6, 2206.1, -27718.8, 6618.3}, 0, 0},
      {"one element", 1, {-7.5}, -7.5, 0},
      {"three by three", 3, {2, -3, 1, 2, 0, -1, 1, 4, 5}, 49, 0},
  };
  for (const Case& c : cases) {
    ClearCalcError();
    Matrix m(c.n, c.n, c.elements);
    EXPECT_DOUBLE_EQ(Determinant(m.get()), c.expected) << c.shows;
    EXPECT_EQ(g_ErrorCode, c.error) << c.shows;
  }
  ClearCalcError();
  Matrix wide(2, 3, {1, 2, 3, 4, 5, 6});
  EXPECT_EQ(Determinant(wide.get()), 0);
  EXPECT_EQ(g_ErrorCode, -44);
  ClearCalcError();
  CALC_VALUE_STRUCT scalar{VALUE_REAL, 3, 0, 0, 0, nullptr};
  EXPECT_EQ(Determinant(&scalar), 0);
  EXPECT_EQ(g_ErrorCode, -44);
}

TEST_F(MatrixLibrary, InverseIsExactOnTheWorkedExample) {
  Matrix a(2, 2, {1, 2, 3, 4});
  ASSERT_TRUE(MatrixInvertInPlace(a.get()));
  EXPECT_EQ(a.elements(), (std::vector<double>{-2, 1, 1.5, -0.5}));
}

TEST_F(MatrixLibrary, InverseTimesMatrixIsTheIdentity) {
  struct Case {
    const char* shows;
    int n;
    std::vector<double> elements;
  };
  const Case cases[] = {
      {"needs row exchanges", 3, {0, 2, 1, 1, 0, 0, 3, 1, 0}},
      {"general three by three", 3, {4, -2, 1, 3, 6, -4, 2, 1, 8}},
      {"permutation", 4, {0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0}},
      {"diagonally dominant five by five",
       5,
       {10, 1, 2, -1, 3, 2, 12, -3, 1, 1, 1, -2, 9, 2, -1, 3, 1, 1, 11, 2, -1, 2, 3, 1, 14}},
      {"symmetric positive definite", 3, {4, 1, 2, 1, 5, 3, 2, 3, 6}},
      {"small scale: 1e-6 on the diagonal (was refused)", 2, {1e-6, 0, 0, 1e-6}},
      {"small scale: decimals of millionths", 2, {2e-6, 1e-6, 1e-6, 2e-6}},
      {"one row a hundred trillion times smaller", 2, {1e-20, 2e-20, 3, 4}},
  };
  for (const Case& c : cases) {
    ClearCalcError();
    Matrix original, inverse;
    ASSERT_TRUE(AllocateMatrix(original.get(), c.n, c.n));
    std::copy(c.elements.begin(), c.elements.end(), original->data);
    ASSERT_TRUE(CopyCalcValue(inverse.get(), original.get()));
    ASSERT_TRUE(MatrixInvertInPlace(inverse.get())) << c.shows;
    for (int i = 0; i < c.n; ++i)
      for (int j = 0; j < c.n; ++j) {
        double sum = 0;
        for (int k = 0; k < c.n; ++k) sum += inverse.at(i, k) * original.at(k, j);
        EXPECT_NEAR(sum, i == j ? 1.0 : 0.0, 1e-12) << c.shows << " at " << i << "," << j;
      }
    EXPECT_EQ(g_ErrorCode, 0) << c.shows;
  }
}

TEST_F(MatrixLibrary, SingularOrUnsuitableMatricesAreNotInverted) {
  struct Case {
    const char* shows;
    int rows, cols;
    std::initializer_list<double> elements;
    int error;  // left by the determinant test
  };
  const Case cases[] = {
      {"dependent rows", 2, 2, {1, 2, 2, 4}, 0},
      {"singular to rounding (was inverted to 1e13)", 3, 3, {100, 200, 300, 400, 500, 600, 700, 800, 900}, 0},
      {"rows that are decimal multiples", 2, 2, {-9239.6, 2206.1, -27718.8, 6618.3}, 0},
      {"singular to rounding: 1 to 9", 3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 0},
      {"zero column underflows the determinant", 2, 2, {0, 1, 0, 1}, -44},
      {"not square", 2, 3, {1, 2, 3, 4, 5, 6}, 0},
      {"zero matrix", 3, 3, {0, 0, 0, 0, 0, 0, 0, 0, 0}, -44},
  };
  for (const Case& c : cases) {
    ClearCalcError();
    Matrix m(c.rows, c.cols, c.elements);
    std::vector<double> before = m.elements();
    EXPECT_FALSE(MatrixInvertInPlace(m.get())) << c.shows;
    EXPECT_EQ(m.elements(), before) << c.shows;
    EXPECT_EQ(g_ErrorCode, c.error) << c.shows;
  }
  ClearCalcError();
  CALC_VALUE_STRUCT scalar{VALUE_REAL, 2, 0, 0, 0, nullptr};
  EXPECT_FALSE(MatrixInvertInPlace(&scalar));
}

TEST_F(MatrixLibrary, EliminationBubblesNonZeroRowsUp) {
  Matrix swap(2, 2, {0, 1, 1, 1});
  EliminateEntry(swap.get(), 1, 0);
  EXPECT_EQ(swap.elements(), (std::vector<double>{1, 1, 0, 1}));

  Matrix dependent(2, 2, {1, 2, 2, 4});
  ReduceToRowEchelon(dependent.get());
  EXPECT_EQ(dependent.elements(), (std::vector<double>{1, 2, 0, 0}));
  EXPECT_EQ(CountNonZeroRows(dependent.get()), 1);
  EXPECT_EQ(CountNonZeroColumns(dependent.get()), 2);
  EXPECT_EQ(FindFirstZeroRow(dependent.get()), 1);

  // The zero row in the middle sinks below the row under it.
  Matrix holed(3, 3, {1, 2, 3, 0, 0, 0, 0, 0, 5});
  ReduceToRowEchelon(holed.get());
  EXPECT_EQ(holed.elements(), (std::vector<double>{1, 2, 3, 0, 0, 5, 0, 0, 0}));

  Matrix l, r;
  ASSERT_TRUE(SplitMatrixAtZeroRow(holed.get(), l.get(), r.get()));
  EXPECT_EQ(l.elements(), (std::vector<double>{1, 2, 0, 0}));
  EXPECT_EQ(r.elements(), (std::vector<double>{3, 5}));
  Matrix zeroFirst(2, 2, {0, 0, 1, 1});
  EXPECT_FALSE(SplitMatrixAtZeroRow(zeroFirst.get(), l.get(), r.get()));
  EXPECT_EQ(l->data, nullptr);
}

TEST_F(MatrixLibrary, GramSchmidtGivesOrthonormalColumnsOrRefusesDependentOnes) {
  Matrix a(3, 2, {3, 1, 4, 2, 0, 2});
  GramSchmidt(a.get());
  ASSERT_EQ(g_ErrorCode, 0);
  // Column 0 is (3, 4, 0) / 5; column 1 is (1, 2, 2) less its projection 11/25 (3, 4, 0), i.e.
  // (-8, 6, 50) / 25, of length sqrt(2600) / 25.
  const double n1 = std::sqrt(2600.0);
  const double expected[] = {0.6, -8 / n1, 0.8, 6 / n1, 0, 50 / n1};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(a->data[i], expected[i], 1e-15) << i;

  Matrix dependent(2, 2, {1, 2, 2, 4});
  GramSchmidt(dependent.get());
  EXPECT_EQ(g_ErrorCode, -48);
  EXPECT_EQ(dependent.elements(), (std::vector<double>{1, 2, 2, 4}));
}

TEST_F(MatrixLibrary, EigenvaluesByShiftedQR) {
  struct Case {
    const char* shows;
    int n;
    std::vector<double> elements;
    std::vector<double> expected;  // by decreasing magnitude, of +-lambda the positive first
    double tolerance;              // relative; 0: exact
  };
  const double r2 = std::sqrt(2.0), r297 = std::sqrt(297.0), r33 = std::sqrt(33.0);
  const Case cases[] = {
      {"worked example, larger first", 2, {2, 1, 1, 2}, {3, 1}, 1e-15},
      {"tridiagonal", 3, {2, -1, 0, -1, 2, -1, 0, -1, 2}, {2 + r2, 2, 2 - r2}, 1e-14},
      {"upper triangular", 3, {5, 1, 2, 0, -3, 1, 0, 0, 1}, {5, -3, 1}, 1e-14},
      {"equal magnitudes (were 0, 0)", 2, {0, 1, 1, 0}, {1, -1}, 0},
      {"equal magnitudes, twice (were 0, 0)", 2, {0, 2, 2, 0}, {2, -2}, 0},
      {"two pairs of equal magnitudes", 4, {0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 3, 0, 0, 3, 0}, {3, -3, 1, -1}, 1e-14},
      // (15 +- sqrt 297) / 2 and the 0 of a singular matrix (was -1.4061).
      {"singular 1 to 9", 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {(15 + r297) / 2, (15 - r297) / 2, 0}, 1e-14},
      {"companion of (x-1)(x-2)(x-3)", 3, {6, -11, 6, 1, 0, 0, 0, 1, 0}, {3, 2, 1}, 1e-12},
      {"defective double root", 2, {3, 1, -1, 1}, {2, 2}, 0},
      {"diagonal of very different sizes stays exact", 2, {1e20, 0, 0, 1}, {1e20, 1}, 0},
      {"non-symmetric, distinct", 2, {1, 2, 3, 4}, {(5 + r33) / 2, (5 - r33) / 2}, 1e-14},
  };
  for (const Case& c : cases) {
    std::vector<double> values(c.n);
    ASSERT_EQ(EigenDecompose(c.elements.data(), values.data(), c.n), 0) << c.shows;
    for (int i = 0; i < c.n; ++i) {
      if (c.tolerance == 0 || c.expected[i] == 0)
        EXPECT_EQ(values[i], c.expected[i]) << c.shows << " " << i;
      else
        EXPECT_NEAR(values[i], c.expected[i], c.tolerance * std::fabs(c.expected[i])) << c.shows << " " << i;
    }
  }
}

TEST_F(MatrixLibrary, ComplexEigenvaluesAreAnError) {
  struct Case {
    const char* shows;
    int n;
    std::vector<double> elements;
  };
  const double c8 = std::cos(1e-8), s8 = std::sin(1e-8);
  const Case cases[] = {
      {"1 +- i (was 1, 1)", 2, {1, -1, 1, 1}},
      {"a quarter turn: +-i", 2, {0, -1, 1, 0}},
      {"a turn by 1e-8: 1 +- 1e-8 i is still complex", 2, {c8, -s8, s8, c8}},
      {"cyclic permutation: 1 and a complex pair", 3, {0, 0, 1, 1, 0, 0, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    std::vector<double> values(c.n);
    EXPECT_EQ(EigenDecompose(c.elements.data(), values.data(), c.n), -54) << c.shows;
  }
  const double infinite[] = {1, HUGE_VAL, 0, 1};
  double values[2];
  EXPECT_EQ(EigenDecompose(infinite, values, 2), -47);
}

// The 8 x 8 Rosser matrix: a pair +-10 sqrt(10405) of equal magnitude, a double eigenvalue 1000,
// 1020 and 510 + 100 sqrt(26) that differ by 1e-4 of their size, and 0. Its eigenvalues are found
// to about 1e-13 of its norm (a fixed 300 steps of orthogonal iteration missed by 0.81 of it).
TEST_F(MatrixLibrary, RosserMatrixEigenvalues) {
  const double big = 10 * std::sqrt(10405.0), mid = 100 * std::sqrt(26.0);
  std::vector<double> expected = {-big, 0, 510 - mid, 1000, 1000, 510 + mid, 1020, big};
  std::vector<double> values(8);
  ASSERT_EQ(EigenDecompose(kRosser, values.data(), 8), 0);
  std::sort(values.begin(), values.end());
  const double norm = big;  // the largest eigenvalue magnitude of a symmetric matrix
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(values[i], expected[i], 1e-12 * norm) << i;
}

TEST_F(MatrixLibrary, EigenvectorsAreOrthonormalNullSpaceColumns) {
  Matrix a(2, 2, {2, 1, 1, 2}), v;
  ComputeEigenvectors(a.get(), v.get());
  ASSERT_EQ(g_ErrorCode, 0);
  const double h = std::sqrt(0.5);
  const double expected[] = {h, -h, h, h};  // columns (1, 1)/sqrt 2 for 3 and (-1, 1)/sqrt 2 for 1
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(v->data[i], expected[i], 1e-15) << i;

  // A v = lambda v for each column: a 3 x 3 with distinct eigenvalues, and one whose double
  // eigenvalue 10 now comes out as one value (orthogonal iteration split it: -48).
  struct Case {
    const char* shows;
    std::vector<double> elements;
    double lambda[3];
  };
  const Case cases[] = {
      {"distinct", {2, -1, 0, -1, 2, -1, 0, -1, 2}, {2 + std::sqrt(2.0), 2, 2 - std::sqrt(2.0)}},
      {"double eigenvalue 10", {20, 10, 10, 10, 20, 10, 10, 10, 20}, {40, 10, 10}},
  };
  for (const Case& c : cases) {
    ClearCalcError();
    Matrix t;
    ASSERT_TRUE(AllocateMatrix(t.get(), 3, 3));
    std::copy(c.elements.begin(), c.elements.end(), t->data);
    ComputeEigenvectors(t.get(), v.get());
    ASSERT_EQ(g_ErrorCode, 0) << c.shows;
    for (int col = 0; col < 3; ++col)
      for (int i = 0; i < 3; ++i) {
        double av = 0;
        for (int k = 0; k < 3; ++k) av += t.at(i, k) * v.at(k, col);
        EXPECT_NEAR(av, c.lambda[col] * v.at(i, col), 1e-9) << c.shows << " column " << col << " row " << i;
      }
  }
}

TEST_F(MatrixLibrary, EigenvectorFailuresStayInsideTheMatrix) {
  struct Case {
    const char* shows;
    int rows, cols;
    std::vector<double> elements;
    int error;
  };
  const Case cases[] = {
      // A - lambda I is the zero matrix: no first row to read a null space from.
      {"identity", 2, 2, {1, 0, 0, 1}, -47},
      // The leading block of the reduced A - 2I is singular.
      {"repeated eigenvalue on a diagonal", 3, 3, {2, 0, 0, 0, 2, 0, 0, 0, 3}, -47},
      // Rounding splits the double eigenvalue 11 into two values 1.8e-15 apart; each gives two
      // null-space vectors, five in all for three columns.
      {"split repeated eigenvalue", 3, 3, {21, 10, 10, 10, 21, 10, 10, 10, 21}, -48},
      {"not square", 2, 3, {1, 2, 3, 4, 5, 6}, -47},
  };
  for (const Case& c : cases) {
    ClearCalcError();
    Matrix a, v;
    ASSERT_TRUE(AllocateMatrix(a.get(), c.rows, c.cols));
    std::copy(c.elements.begin(), c.elements.end(), a->data);
    ComputeEigenvectors(a.get(), v.get());
    EXPECT_EQ(g_ErrorCode, c.error) << c.shows;
    EXPECT_EQ(v->data, nullptr) << c.shows;
  }
}
