// The dense matrix routines: products, elimination, determinant, inverse, orthonormal columns,
// eigenvalues and eigenvectors. Expected values are worked out by hand, are known closed forms, or
// were computed with mpmath (40 digits) from the doubles the tests hold.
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

  // A small product is a number like any other (it was stored as 0 below 1e-12).
  MatrixMultiply(tiny.get(), tiny.get(), product.get());
  EXPECT_EQ(product.elements(), (std::vector<double>{1e-7 * 1e-7}));

  // The result may replace one of the factors.
  MatrixMultiply(a.get(), a.get(), a.get());
  EXPECT_EQ(a.elements(), (std::vector<double>{7, 10, 15, 22}));

  MatrixMultiply(column.get(), a.get(), product.get());
  EXPECT_EQ(g_ErrorCode, -38);
  EXPECT_EQ(product->type, VALUE_REAL);  // released, owns nothing
  EXPECT_EQ(product->data, nullptr);
}

// An element is 0 only where its terms cancel to within their own rounding, whatever their size.
TEST_F(MatrixLibrary, ProductElementsCancelOnlyToWithinTheirTermsRounding) {
  struct Case {
    const char* shows;
    std::vector<double> row, column;
    double expected;  // exact sums of the decimal terms
  };
  const Case cases[] = {
      {"0.1 x 3 - 0.3 is rounding of 0", {0.1, 0.3}, {3, -1}, 0},
      {"the same at 1e-300", {0.1e-150, 0.3e-150}, {3e-150, -1e-150}, 0},
      {"the same at 1e150", {0.1e75, 0.3e75}, {3e75, -1e75}, 0},
      {"1e-20 squared is no rounding", {1e-20, 0}, {1e-20, 0}, 1e-20 * 1e-20},
      {"a difference far above the rounding keeps its digits", {1e8, 1}, {1, -99999999.5}, 0.5},
  };
  for (const Case& c : cases) {
    ClearCalcError();
    Matrix row(1, 2, {c.row[0], c.row[1]}), column(2, 1, {c.column[0], c.column[1]}), product;
    MatrixMultiply(row.get(), column.get(), product.get());
    ASSERT_EQ(g_ErrorCode, 0) << c.shows;
    EXPECT_EQ(product.at(0, 0), c.expected) << c.shows;
  }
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
      {"triangular with a huge element above the diagonal (was 0)", 2, {1, 1e15, 0, 1}, 1, 0},
      {"a column scaled by 1e16 (was 0)", 2, {2, 1e16, 1, 2e16}, 3e16, 0},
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
      {"a column scaled by 1e16 (was refused)", 2, {2, 1e16, 1, 2e16}},
  };
  for (const Case& c : cases) {
    ClearCalcError();
    Matrix original, inverse;
    ASSERT_TRUE(AllocateMatrix(original.get(), c.n, c.n));
    std::copy(c.elements.begin(), c.elements.end(), original->data);
    ASSERT_TRUE(CopyCalcValue(inverse.get(), original.get()));
    ASSERT_TRUE(MatrixInvertInPlace(inverse.get())) << c.shows;
    // Rows of A^-1 times columns of A, each term taken to its size: the identity.
    for (int i = 0; i < c.n; ++i)
      for (int j = 0; j < c.n; ++j) {
        double sum = 0, size = 0;
        for (int k = 0; k < c.n; ++k) {
          sum += inverse.at(i, k) * original.at(k, j);
          size += std::fabs(inverse.at(i, k) * original.at(k, j));
        }
        EXPECT_NEAR(sum, i == j ? 1.0 : 0.0, 1e-12 * size) << c.shows << " at " << i << "," << j;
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

// Scaling a row or a column of a matrix by a power of ten changes nothing of whether it is
// singular, and scales its determinant by the same factor; exchanging two rows changes the sign.
TEST_F(MatrixLibrary, SingularTestAndDeterminantFollowRowAndColumnScaling) {
  struct Case {
    const char* shows;
    int n;
    std::vector<double> elements;
    double det;  // exact; 0 for a matrix singular in its typed decimals
  };
  const Case cases[] = {
      {"worked example", 2, {1, 2, 3, 4}, -2},
      {"three by three", 3, {2, -3, 1, 2, 0, -1, 1, 4, 5}, 49},
      {"triangular with large elements above the diagonal", 3, {2, 1e12, -3e12, 0, 1, 5e12, 0, 0, 4}, 8},
      {"diagonally dominant", 3, {10, 1, 2, 1, 12, -3, 2, -3, 9}, 921},
      {"rows that are decimal multiples", 2, {-9239.6, 2206.1, -27718.8, 6618.3}, 0},
      {"1 to 9", 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 0},
      {"a decimal column that is the sum of two others", 3, {0.1, 0.2, 0.3, 0.4, 0.5, 0.9, 0.7, 0.8, 1.5}, 0},
  };
  const double scales[] = {1e-300, 1e-150, 1e-20, 1e-7, 0.1, 10, 1e7, 1e20, 1e150, 1e290};
  for (const Case& c : cases) {
    for (const double s : scales) {
      for (int k = 0; k < 2 * c.n; ++k) {  // rows 0 .. n-1, then columns
        ClearCalcError();
        Matrix m;
        ASSERT_TRUE(AllocateMatrix(m.get(), c.n, c.n));
        std::copy(c.elements.begin(), c.elements.end(), m->data);
        for (int i = 0; i < c.n; ++i) {
          if (k < c.n) MatrixAt(m.get(), k, i) *= s;
          else MatrixAt(m.get(), i, k - c.n) *= s;
        }
        const std::string where = std::string(c.shows) + (k < c.n ? ", row " : ", column ") +
                                  std::to_string(k % c.n) + " times " + ::testing::PrintToString(s);
        EXPECT_EQ(IsSingularToRounding(m.get()), c.det == 0) << where;
        const double d = Determinant(m.get());
        EXPECT_EQ(g_ErrorCode, 0) << where;
        if (c.det == 0)
          EXPECT_EQ(d, 0) << where;
        else
          EXPECT_NEAR(d / s, c.det, 1e-13 * std::fabs(c.det)) << where;
        SwapMatrixRows(m.get(), 0, c.n - 1);
        EXPECT_NEAR(Determinant(m.get()) / s, -c.det, 1e-13 * std::fabs(c.det)) << where << ", rows exchanged";
      }
    }
  }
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

// An eliminated element is 0 only when it cancels to within the rounding of what was subtracted
// to make it, however small the matrix's elements are.
TEST_F(MatrixLibrary, EliminationJudgesZerosAgainstTheMatrixOwnElements) {
  struct Case {
    const char* shows;
    int rows, cols;
    std::vector<double> elements;
    int nonZeroRows;
    std::vector<double> reduced;  // empty: not checked element by element
  };
  std::vector<double> hilbert;
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 8; ++j) hilbert.push_back(1.0 / (i + j + 1));
  const Case cases[] = {
      {"billionths on the diagonal (was one row)", 2, 2, {1e-9, 0, 0, 1e-9}, 2, {1e-9, 0, 0, 1e-9}},
      {"1.000000009 less 1 is no rounding (was 0)", 2, 2, {1, 1, 1, 1.000000009}, 2, {1, 1, 0, 1.000000009 - 1}},
      {"Hilbert 8 x 8 is regular (was rank 7)", 8, 8, hilbert, 8, {}},
      {"decimal multiples cancel to 0", 2, 2, {0.1, 0.7, 0.3, 2.1}, 1, {0.1, 0.7, 0, 0}},
      {"the same a billion times smaller", 2, 2, {0.1e-9, 0.7e-9, 0.3e-9, 2.1e-9}, 1, {0.1e-9, 0.7e-9, 0, 0}},
      {"a decimal row that is the sum of two others", 3, 3, {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.5, 0.7, 0.9}, 2, {}},
      {"a column without a pivot before the next pivot (was rank 3)", 3, 3, {-5, -10, 10, -4, -8, 4, -9, -18, 14}, 2,
       {-5, -10, 10, 0, 0, -4, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    Matrix m;
    ASSERT_TRUE(AllocateMatrix(m.get(), c.rows, c.cols));
    std::copy(c.elements.begin(), c.elements.end(), m->data);
    ReduceToRowEchelon(m.get());
    EXPECT_EQ(CountNonZeroRows(m.get()), c.nonZeroRows) << c.shows;
    if (!c.reduced.empty()) {
      EXPECT_EQ(m.elements(), c.reduced) << c.shows;
    }
  }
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

  // Independence is the columns' own: 1e-7 I is as orthonormal as I (it was refused), and
  // columns that are decimal multiples of each other are dependent at any scale.
  struct Case {
    const char* shows;
    std::vector<double> elements;  // 2 x 2
    int error;
  };
  const Case cases[] = {
      {"1e-7 I", {1e-7, 0, 0, 1e-7}, 0},
      {"1e-200 I", {1e-200, 0, 0, 1e-200}, 0},
      {"1e200 I", {1e200, 0, 0, 1e200}, 0},
      {"decimal multiples", {0.1, 0.3, 0.7, 2.1}, -48},
      {"decimal multiples, a billion times smaller", {0.1e-9, 0.3e-9, 0.7e-9, 2.1e-9}, -48},
  };
  for (const Case& c : cases) {
    ClearCalcError();
    Matrix m(2, 2, {c.elements[0], c.elements[1], c.elements[2], c.elements[3]});
    GramSchmidt(m.get());
    EXPECT_EQ(g_ErrorCode, c.error) << c.shows;
    if (c.error == 0) {
      EXPECT_EQ(m.elements(), (std::vector<double>{1, 0, 0, 1})) << c.shows;
    }
  }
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
      {"defective: 2 three times (was complex)", 3, {2, 1, 0, -1, 2, 1, 0, 1, 2}, {2, 2, 2}, 1e-15},
      {"defective: 1 twice and 0 (was complex)", 3, {1, 2, -2, 5, 5, -4, 5, 5, -4}, {1, 1, 0}, 1e-15},
      {"graded: 1e-10 keeps its digits (was 0)", 2, {1e10, 1, 1, 2e-10}, {1e10, 1.0000000000000001e-10}, 1e-15},
      // Q diag(1e6, 1, 1e-9) Q for the reflection Q of (1, 2, 2), rounded to doubles; the
      // eigenvalues of those doubles (1e-9 was 0 or -1e-10).
      {"symmetric with eigenvalues 1e6, 1 and 1e-9",
       3,
       {604938.4691358027, -345679.06172839465, -345678.6172839507, -345679.06172839465, 197530.87654321067,
        197530.76543209868, -345678.6172839507, 197530.76543209868, 197531.65432098767},
       {1000000.0, 0.99999999999820347, 1.0265388100600381e-9},
       1e-13},
      // (x + 1)(x^2 - x - 2c) for c = 9e307 (the balancing looped for ever).
      {"elements near the largest double", 3, {0, 1, 1, 9e307, 0, 1, 9e307, 1, 0},
       {1.3416407864998739e+154, -1.3416407864998739e+154, -1}, 1e-15},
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

// Multiplying a matrix by a power of ten its elements can hold multiplies its eigenvalues, and a
// permutation of its rows and columns alike leaves them as they are.
TEST_F(MatrixLibrary, EigenvaluesAreScaleFreeAndPermutationFree) {
  struct Case {
    const char* shows;
    int n;
    std::vector<double> elements;
    std::vector<double> expected;
  };
  const double r2 = std::sqrt(2.0), r297 = std::sqrt(297.0), r33 = std::sqrt(33.0);
  const Case cases[] = {
      {"worked example", 2, {2, 1, 1, 2}, {3, 1}},
      {"non-symmetric", 2, {1, 2, 3, 4}, {(5 + r33) / 2, (5 - r33) / 2}},
      {"tridiagonal", 3, {2, -1, 0, -1, 2, -1, 0, -1, 2}, {2 + r2, 2, 2 - r2}},
      {"singular", 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {(15 + r297) / 2, (15 - r297) / 2, 0}},
      {"a double eigenvalue of a symmetric matrix (1e200 of it was -inf, NaN)", 3, {0, 1, 1, 1, 0, 1, 1, 1, 0}, {2, -1, -1}},
      {"defective", 3, {2, 1, 0, -1, 2, 1, 0, 1, 2}, {2, 2, 2}},
  };
  const double scales[] = {1e-300, 1e-200, 1e-150, 1e-20, 1e-7, 0.1, 10, 1e9, 1e20, 1e150, 1e200, 1e300};
  for (const Case& c : cases) {
    for (const double s : scales) {
      std::vector<double> scaled(c.elements), values(c.n);
      for (double& e : scaled) e *= s;
      const std::string where = std::string(c.shows) + " times " + ::testing::PrintToString(s);
      ASSERT_EQ(EigenDecompose(scaled.data(), values.data(), c.n), 0) << where;
      for (int i = 0; i < c.n; ++i) {
        if (c.expected[i] == 0)
          EXPECT_EQ(values[i], 0) << where << " " << i;
        else
          EXPECT_NEAR(values[i] / s, c.expected[i], 1e-14 * std::fabs(c.expected[i])) << where << " " << i;
      }
      // The last row and column made the first (a cyclic permutation of both).
      std::vector<double> permuted(scaled.size()), again(c.n);
      for (int i = 0; i < c.n; ++i)
        for (int j = 0; j < c.n; ++j) permuted[i * c.n + j] = scaled[((i + c.n - 1) % c.n) * c.n + (j + c.n - 1) % c.n];
      ASSERT_EQ(EigenDecompose(permuted.data(), again.data(), c.n), 0) << where << ", permuted";
      for (int i = 0; i < c.n; ++i) EXPECT_NEAR(again[i], values[i], 1e-14 * std::fabs(values[i])) << where << ", permuted";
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
  // 2e308 is beyond the doubles.
  const double largest[] = {1e308, 1e308, 1e308, 1e308};
  EXPECT_EQ(EigenDecompose(largest, values, 2), -55);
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

// Every column is a unit eigenvector of the eigenvalue in its place, whatever the order in which
// elimination meets the pivots; a repeated eigenvalue gets orthonormal columns (all of them, for a
// symmetric matrix), a defective one repeats the one eigenvector it has. Expected columns by hand
// or from mpmath; the sign makes the last component that is not 0 positive.
TEST_F(MatrixLibrary, EigenvectorsOfEveryMatrixWithRealEigenvalues) {
  struct Case {
    const char* shows;
    int n;
    std::vector<double> elements;
    std::vector<double> expected;  // row order
  };
  const double h = std::sqrt(0.5), r3 = 1 / std::sqrt(3.0), r6 = 1 / std::sqrt(6.0), r65 = std::sqrt(65.0);
  const double r981 = std::sqrt(981.0), r13 = std::sqrt(13.0);
  const Case cases[] = {
      {"diagonal (was refused)", 2, {1, 0, 0, 2}, {0, 1, 1, 0}},
      {"identity (was refused)", 2, {1, 0, 0, 1}, {1, 0, 0, 1}},
      {"repeated eigenvalue on a diagonal (was refused)", 3, {2, 0, 0, 0, 2, 0, 0, 0, 3}, {0, 1, 0, 0, 0, 1, 1, 0, 0}},
      {"triangular, a zero column before the pivot (was refused)", 2, {1, 1, 0, 2}, {h, 1, h, 0}},
      {"tridiagonal (was refused)", 3, {4, 1, 0, 1, 4, 1, 0, 1, 4}, {0.5, -h, 0.5, h, 0, -h, 0.5, h, 0.5}},
      // (16, 25, 10) / sqrt 981 for 6, (2, 3, 0) / sqrt 13 for 4, (1, 0, 0) for 1: exact zeros.
      {"upper triangular", 3, {1, 2, 3, 0, 4, 5, 0, 0, 6},
       {16 / r981, 2 / r13, 1, 25 / r981, 3 / r13, 0, 10 / r981, 0, 0}},
      {"non-symmetric: eigenvectors, not an orthogonal basis", 2, {1, 2, 3, 4},
       {0.41597355791928427, -0.82456484013239377, 0.90937670913212411, 0.56576746496899228}},
      {"double eigenvalue of a symmetric matrix (was split, refused)", 3, {21, 10, 10, 10, 21, 10, 10, 10, 21},
       {r3, -h, -r6, r3, h, -r6, r3, 0, 2 * r6}},
      {"defective: one eigenvector for 2 three times", 3, {2, 1, 0, -1, 2, 1, 0, 1, 2}, {h, h, h, 0, 0, 0, h, h, h}},
      // (0, 1, 1) / sqrt 2 for 1, (-2, 6, 5) / sqrt 65 for 0.
      {"defective: 1 twice and 0", 3, {1, 2, -2, 5, 5, -4, 5, 5, -4},
       {0, 0, -2 / r65, h, h, 6 / r65, h, h, 5 / r65}},
  };
  for (const Case& c : cases) {
    ClearCalcError();
    Matrix a, v;
    ASSERT_TRUE(AllocateMatrix(a.get(), c.n, c.n));
    std::copy(c.elements.begin(), c.elements.end(), a->data);
    ComputeEigenvectors(a.get(), v.get());
    ASSERT_EQ(g_ErrorCode, 0) << c.shows;
    for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(v->data[i], c.expected[i], 1e-15) << c.shows << " " << i;
  }
}

// A v = lambda v and |v| = 1 for every column, on matrices whose eigenvalues lie close together or
// far apart, and with elements of any size.
TEST_F(MatrixLibrary, EigenvectorColumnsBelongToTheirEigenvalues) {
  struct Case {
    const char* shows;
    int n;
    std::vector<double> elements;
  };
  const Case cases[] = {
      {"graded", 2, {1e10, 1, 1, 2e-10}},
      {"eigenvalues 1 and 1 + 1e-9", 2, {1, 1e-9, 0, 1 + 1e-9}},
      {"rows and columns of very different sizes", 3, {1, 1e-8, 1e-16, 1e8, 2, 1e-8, 1e16, 1e8, 3}},
      {"huge", 3, {0, 1e200, 1e200, 1e200, 0, 1e200, 1e200, 1e200, 0}},
      {"tiny", 3, {0, 1e-200, 1e-200, 1e-200, 0, 1e-200, 1e-200, 1e-200, 0}},
      {"companion of (x-1)(x-2)(x-3)", 3, {6, -11, 6, 1, 0, 0, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    ClearCalcError();
    Matrix a, v;
    ASSERT_TRUE(AllocateMatrix(a.get(), c.n, c.n));
    std::copy(c.elements.begin(), c.elements.end(), a->data);
    std::vector<double> lambda(c.n);
    ASSERT_EQ(EigenDecompose(a->data, lambda.data(), c.n), 0) << c.shows;
    ComputeEigenvectors(a.get(), v.get());
    ASSERT_EQ(g_ErrorCode, 0) << c.shows;
    for (int col = 0; col < c.n; ++col) {
      double squares = 0;
      for (int i = 0; i < c.n; ++i) squares += v.at(i, col) * v.at(i, col);
      EXPECT_NEAR(squares, 1, 1e-15) << c.shows << " column " << col;
      for (int i = 0; i < c.n; ++i) {
        double av = 0, size = std::fabs(lambda[col] * v.at(i, col));
        for (int k = 0; k < c.n; ++k) {
          av += a.at(i, k) * v.at(k, col);
          size += std::fabs(a.at(i, k) * v.at(k, col));
        }
        EXPECT_NEAR(av, lambda[col] * v.at(i, col), 1e-13 * size) << c.shows << " column " << col << " row " << i;
      }
    }
  }
}

// What has no real eigenvectors to give is refused, and nothing is left behind.
TEST_F(MatrixLibrary, EigenvectorFailuresStayInsideTheMatrix) {
  struct Case {
    const char* shows;
    int rows, cols;
    std::vector<double> elements;
    int error;
  };
  const Case cases[] = {
      {"complex eigenvalues", 2, 2, {1, -1, 1, 1}, -54},
      {"an element beyond the doubles", 2, 2, {1, HUGE_VAL, 0, 1}, -47},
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
