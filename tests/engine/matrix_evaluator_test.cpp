// Matrix-mode evaluation: the operators over the value slots, "solve" rewriting, the error codes,
// and who owns the storage of a result.
#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>
#include <string>
#include <vector>

#include "engine/matrix.h"

namespace {

// Slot indices that the names VA to VD reach. The cases also write slots 6, 7 and 8 and name them
// VE, VF and VG, continuing the same order. Slot 0 is not used here because each evaluation writes
// its result there.
const int VA = 2, VB = 3, VC = 4, VD = 5;

// Each test starts with VA set to [[1,2],[3,4]], VB set to the column (5, 6), and no pending
// error.
class MatrixEvaluation : public ::testing::Test {
 protected:
  void SetUp() override {
    const double a[] = {1, 2, 3, 4}, b[] = {5, 6};
    SetMatrixVariable(VA, 2, 2, a);
    SetMatrixVariable(VB, 2, 1, b);
    // SetMatrixVariable may leave an error behind, and evaluation is skipped while an error is
    // pending, so the error is cleared last.
    ClearCalcError();
  }
  void TearDown() override {
    // Every slot is released, slot 0 included, so no test sees another test's matrices or keeps
    // their storage.
    for (int slot = 0; slot < VARIABLE_COUNT; ++slot) ClearVariable(slot);
  }
  // The vector is taken by value so a braced list can be passed. SetMatrixVariable reads rows *
  // cols doubles from it, so the list must hold at least that many.
  void SetSlot(int slot, int rows, int cols, std::vector<double> elements) {
    SetMatrixVariable(slot, rows, cols, elements.data());
  }
  // Evaluates and hands back the caller's copy as rows, cols and elements; releases the copy.
  struct Outcome {
    // This is g_ErrorCode as it stood right after the call; 0 means success.
    int error;
    // This is the flag EvaluateMatrix writes. The tests expect 1 after success and 0 whenever an
    // error is set.
    int done;
    std::uint8_t type;
    int rows, cols;
    std::vector<double> elements;  // the real part alone for a scalar
  };
  // The error is cleared first so each case is judged on its own. The elements are copied out
  // before the result is freed, because the result owns its storage.
  Outcome Evaluate(const wchar_t* text) {
    ClearCalcError();
    CALC_VALUE_STRUCT result{};
    int done = 0;
    EvaluateMatrix(&result, text, &done);
    Outcome o{g_ErrorCode, done, result.type, result.rows, result.cols, {}};
    // A matrix yields rows * cols doubles in row order; a real or complex result yields only re.
    if (result.type == VALUE_MATRIX)
      o.elements.assign(result.data, result.data + result.rows * result.cols);
    else
      o.elements.push_back(result.re);
    // This must come after the copy, since freeing releases result.data, which is the caller's
    // copy and not slot 0's storage.
    FreeCalcValue(&result);
    return o;
  }
};

}  // namespace

// In the worked example, VA*VB is (1*5 + 2*6, 3*5 + 4*6) = (17, 39).
TEST_F(MatrixEvaluation, OperatorsOnTheWorkedExample) {
  struct Case {
    const char* shows;
    const wchar_t* text;
    int rows, cols;  // 0, 0 for a real result
    std::vector<double> expected;
  };
  // det(VA) is 1*4 - 2*3 = -2, so inv(VA) is [[-2,1],[1.5,-0.5]]. solve( VA,VB) is inv(VA)*VB =
  // (-2*5 + 6, 1.5*5 - 0.5*6) = (-4, 4.5), and adding VB gives (1, 10.5). VA/VA comes out as the
  // identity.
  const Case cases[] = {
      {"product with a column", L"VA*VB", 2, 1, {17, 39}},
      {"scalar times matrix", L"2*VA", 2, 2, {2, 4, 6, 8}},
      {"matrix over scalar", L"VA/2", 2, 2, {0.5, 1, 1.5, 2}},
      {"minus sign", L"-VA", 2, 2, {-1, -2, -3, -4}},
      {"sum", L"VA+VA", 2, 2, {2, 4, 6, 8}},
      {"difference", L"VA-trans(VA)", 2, 2, {0, -1, 1, 0}},
      {"determinant", L"det(VA)", 0, 0, {-2}},
      {"transpose", L"trans(VA)", 2, 2, {1, 3, 2, 4}},
      {"rank", L"rank(VA)", 0, 0, {2}},
      {"inverse", L"inv(VA)", 2, 2, {-2, 1, 1.5, -0.5}},
      {"solve", L"solve( VA,VB)", 2, 1, {-4, 4.5}},
      {"text after solve is kept", L"solve( VA,VB)+VB", 2, 1, {1, 10.5}},
      {"parenthesised right operand", L"VA*(VB)", 2, 1, {17, 39}},
      {"parenthesised left operand", L"(VA)*VB", 2, 1, {17, 39}},
      {"minus inside parentheses", L"2*(-3)", 0, 0, {-6}},
      {"scalars only", L"1/4+2", 0, 0, {2.25}},
      {"slot names ignore case", L"va*vb", 2, 1, {17, 39}},
      {"matrix over matrix", L"VA/VA", 2, 2, {1, 0, 0, 1}},
  };
  // An ASSERT ends the whole test at the first case that errors, because checking the elements of
  // a failed result would tell nothing.
  for (const Case& c : cases) {
    Outcome o = Evaluate(c.text);
    ASSERT_EQ(o.error, 0) << c.shows;
    EXPECT_EQ(o.done, 1) << c.shows;
    // A rows value of 0 marks a real result; its one element is re.
    if (c.rows == 0) {
      EXPECT_EQ(o.type, VALUE_REAL) << c.shows;
    } else {
      EXPECT_EQ(o.type, VALUE_MATRIX) << c.shows;
      EXPECT_EQ(o.rows, c.rows) << c.shows;
      EXPECT_EQ(o.cols, c.cols) << c.shows;
    }
    ASSERT_EQ(o.elements.size(), c.expected.size()) << c.shows;
    // The tolerance of 1e-14 is absolute, which suits elements no larger than 39.
    for (size_t i = 0; i < c.expected.size(); ++i)
      EXPECT_NEAR(o.elements[i], c.expected[i], 1e-14) << c.shows << " element " << i;
  }
}

// These matrices are singular, singular to rounding, or merely small.
TEST_F(MatrixEvaluation, SingularAndDependentMatrices) {
  // VC has a zero first column. Its determinant comes out as 0, and inv refuses it with -39.
  SetSlot(VC, 2, 2, {0, 1, 0, 1});
  // VD has determinant 1e-6 * 1e-6 = 1e-12. Its cases show that a small scale alone is not taken
  // as singular: the inverse is 1e6 I.
  SetSlot(VD, 2, 2, {1e-6, 0, 0, 1e-6});
  SetSlot(6, 2, 2, {1, 2, 2, 4});  // VE
  // VF is 100 times [[1,2,3],[4,5,6],[7,8,9]], which is singular. Its determinant must come out as
  // exactly 0, and both inv and division must give -39.
  SetSlot(7, 3, 3, {100, 200, 300, 400, 500, 600, 700, 800, 900});  // VF
  // VG has determinant 4e-12 - 1e-12 = 3e-12, which is not 0, so VG/VG gives the identity.
  SetSlot(8, 2, 2, {2e-6, 1e-6, 1e-6, 2e-6});                       // VG
  struct Case {
    const char* shows;
    const wchar_t* text;
    int error;
    std::vector<double> expected;  // when there is no error
  };
  const Case cases[] = {
      {"determinant that vanishes on the way is 0", L"det(VC)", 0, {0}},
      {"inverse of the same fails", L"inv(VC)", -39, {}},
      {"a small scale is no singularity (was refused)", L"inv(VD)", 0, {1e6, 0, 0, 1e6}},
      {"its determinant is no 0 either", L"det(VD)", 0, {1e-12}},
      {"singular to rounding: determinant 0 (was -5.97e-9)", L"det(VF)", 0, {0}},
      {"singular to rounding: no inverse (was one near 1e13)", L"inv(VF)", -39, {}},
      {"singular to rounding: no division by it", L"VF/VF", -39, {}},
      {"division by a matrix of small scale", L"VG/VG", 0, {1, 0, 0, 1}},
      {"dependent rows", L"inv(VE)", -39, {}},
      {"division by a singular matrix", L"VA/VE", -39, {}},
      {"rank of dependent rows", L"rank(VE)", 0, {1}},
      {"row echelon form", L"tri(VE)", 0, {1, 2, 0, 0}},
      {"orthonormal columns of dependent ones", L"orth(VE)", -48, {}},
  };
  for (const Case& c : cases) {
    Outcome o = Evaluate(c.text);
    // EXPECT rather than ASSERT, so every case is reported.
    EXPECT_EQ(o.error, c.error) << c.shows;
    if (c.error == 0) {
      // The comparison is exact, so values such as 1e6 and 1e-12 must come out bit for bit.
      EXPECT_EQ(o.elements, c.expected) << c.shows;
    }
  }
}

// [[2,1],[1,2]] has eigenvalue 3 with eigenvector (1,1)/sqrt 2, and eigenvalue 1 with eigenvector
// (-1,1)/sqrt 2.
TEST_F(MatrixEvaluation, DiagonalFormAndEigenvalues) {
  SetSlot(VC, 2, 2, {2, 1, 1, 2});
  Outcome diag = Evaluate(L"diag(VC)");
  ASSERT_EQ(diag.error, 0);
  ASSERT_EQ(diag.elements.size(), 4u);
  // diag puts the eigenvalues on the diagonal, larger first.
  EXPECT_NEAR(diag.elements[0], 3, 1e-14);
  EXPECT_EQ(diag.elements[1], 0);  // off-diagonal products below 1e-12 are exact zeros
  EXPECT_EQ(diag.elements[2], 0);
  EXPECT_NEAR(diag.elements[3], 1, 1e-14);

  Outcome values = Evaluate(L"eigl(VC)");
  ASSERT_EQ(values.error, 0);
  // eigl gives a column with one row per eigenvalue, here in decreasing order: 3, then 1.
  EXPECT_EQ(values.rows, 2);
  EXPECT_EQ(values.cols, 1);
  EXPECT_NEAR(values.elements[0], 3, 1e-15);
  EXPECT_NEAR(values.elements[1], 1, 1e-15);

  Outcome vectors = Evaluate(L"eigv(VC)");
  ASSERT_EQ(vectors.error, 0);
  const double h = std::sqrt(0.5);
  // In row order, column 0 is (h, h) for 3 and column 1 is (-h, h) for 1.
  const double expected[] = {h, -h, h, h};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(vectors.elements[i], expected[i], 1e-15);

  // An orthonormal basis: orth of the eigenvector matrix changes nothing.
  SetSlot(VD, 3, 2, {3, 1, 4, 2, 0, 2});
  // orth of the 3 x 2 VD has orthonormal columns, so its transpose times itself is the 2 x 2
  // identity, with off-diagonal elements of exactly 0.
  Outcome orth = Evaluate(L"trans(orth(VD))*orth(VD)");
  ASSERT_EQ(orth.error, 0);
  EXPECT_NEAR(orth.elements[0], 1, 1e-15);
  EXPECT_EQ(orth.elements[1], 0);
  EXPECT_EQ(orth.elements[2], 0);
  EXPECT_NEAR(orth.elements[3], 1, 1e-15);
}

// Eigenvalues of equal magnitude and of a singular matrix, worked out by hand: [[0,1],[1,0]] has
// 1 and -1, [[1,2,3],[4,5,6],[7,8,9]] has (15 +- sqrt 297) / 2 and 0.
TEST_F(MatrixEvaluation, EigenvaluesOfEqualMagnitudeAndOfASingularMatrix) {
  // [[0,1],[1,0]] and twice that matrix have eigenvalues of equal magnitude, and the positive one
  // is expected first.
  SetSlot(VC, 2, 2, {0, 1, 1, 0});
  SetSlot(VD, 2, 2, {0, 2, 2, 0});
  // This matrix is singular, and its eigenvalue 0 is expected last and exact.
  SetSlot(6, 3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9});  // VE
  struct Case {
    const char* shows;
    const wchar_t* text;
    std::vector<double> expected;
  };
  const double r297 = std::sqrt(297.0);
  const Case cases[] = {
      {"+-1 (were 0, 0)", L"eigl(VC)", {1, -1}},
      {"+-2 (were 0, 0)", L"eigl(VD)", {2, -2}},
      {"singular: 0 last (was -1.4061)", L"eigl(VE)", {(15 + r297) / 2, (15 - r297) / 2, 0}},
  };
  for (const Case& c : cases) {
    Outcome o = Evaluate(c.text);
    ASSERT_EQ(o.error, 0) << c.shows;
    EXPECT_EQ(o.rows, static_cast<int>(c.expected.size())) << c.shows;
    EXPECT_EQ(o.cols, 1) << c.shows;
    ASSERT_EQ(o.elements.size(), c.expected.size()) << c.shows;
    for (size_t i = 0; i < c.expected.size(); ++i) {
      // Whole numbers, 0 among them, are compared exactly. The irrational values get a relative
      // tolerance of 1e-14.
      if (c.expected[i] == 0 || c.expected[i] == std::floor(c.expected[i]))
        EXPECT_EQ(o.elements[i], c.expected[i]) << c.shows << " " << i;
      else
        EXPECT_NEAR(o.elements[i], c.expected[i], 1e-14 * std::fabs(c.expected[i])) << c.shows << " " << i;
    }
  }
}

// Each case expects its error code and a done flag of 0.
TEST_F(MatrixEvaluation, ErrorCodes) {
  SetSlot(VC, 2, 2, {1, 2, 3, 4});
  // VD*VD has diagonal elements of 1e400, beyond the doubles.
  SetSlot(VD, 2, 2, {1e200, 0, 0, 1e200});
  // A matrix whose four elements are all a has eigenvalues 2a and 0. With a = 1e308, 2a overflows,
  // and -55 is expected.
  SetSlot(7, 2, 2, {1e308, 1e308, 1e308, 1e308});  // VF
  // [[1,-1],[1,1]] has eigenvalues 1 +- i, which have no real form, so -54 is expected.
  SetSlot(6, 2, 2, {1, -1, 1, 1});  // VE
  struct Case {
    const char* shows;
    const wchar_t* text;
    int error;
  };
  // A size mismatch gives -10 for a sum but -46 for a difference. Names, functions and operators
  // outside the matrix grammar give -1.
  const Case cases[] = {
      {"inner sizes differ", L"VB*VA", -38},
      {"sum of different sizes", L"VA+VB", -10},
      {"sum of matrix and scalar", L"VA+2", -10},
      {"difference of different sizes", L"VA-VB", -46},
      {"difference of matrix and scalar", L"2-VA", -46},
      {"transpose of a scalar", L"trans(2)", -45},
      {"determinant of a scalar", L"det(2)", -44},
      {"determinant of a column", L"det(VB)", -44},
      {"rank of a scalar", L"rank(3)", -43},
      {"row echelon form of a scalar", L"tri(3)", -43},
      {"orthonormal columns of a scalar", L"orth(3)", -48},
      {"reciprocal of zero", L"inv(0)", -5},
      {"division by zero", L"VA/0", -5},
      {"inverse of a column", L"inv(VB)", -39},
      {"diagonal form of a non-symmetric matrix", L"diag(VC)", -42},
      {"diagonal form of a scalar", L"diag(2)", -42},
      {"eigenvalues of a scalar", L"eigl(2)", -47},
      {"eigenvalues of a column", L"eigl(VB)", -47},
      {"eigenvectors of a scalar", L"eigv(2)", -47},
      {"eigenvectors of a column", L"eigv(VB)", -47},
      {"complex eigenvalues 1 +- i (were 1, 1)", L"eigl(VE)", -54},
      {"eigenvectors of complex eigenvalues", L"eigv(VE)", -54},
      // The product's elements are beyond the doubles.
      {"eigenvalues of a product beyond the doubles", L"eigl(VD*VD)", -47},
      {"eigenvectors of a product beyond the doubles", L"eigv(VD*VD)", -47},
      {"an eigenvalue beyond the doubles: 2e308", L"eigl(VF)", -55},
      {"constants mean nothing here", L"pi*VA", -1},
      {"neither are scalar functions", L"sin(VA)", -1},
      {"nor powers", L"VA^2", -1},
      {"a number run into a name", L"2pi*VA", -1},
      {"operands left over", L"VA(VB)", -1},
      {"too few operands", L"(*VA)", -1},
      {"solve without a comma", L"solve( VA)", -1},
      {"solve without its closing parenthesis", L"solve( VA,VB", -1},
      {"text ending in solve(", L"VA+solve(", -1},
      {"text that is only solve(", L"solve(", -1},
      {"empty text", L"", -1},
  };
  for (const Case& c : cases) {
    Outcome o = Evaluate(c.text);
    EXPECT_EQ(o.error, c.error) << c.shows;
    EXPECT_EQ(o.done, 0) << c.shows;
  }
}

// Page inputs and what the page shows for them, by hand or from mpmath (40 digits) on the doubles.
TEST_F(MatrixEvaluation, MatrixPageInputsGiveTheirValues) {
  // h is 1/sqrt 2. The 8 x 8 Hilbert matrix has elements 1/(i + j + 1) for rows i and columns j
  // counted from 0.
  const double h = std::sqrt(0.5), r2 = std::sqrt(2.0);
  std::vector<double> hilbert;
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 8; ++j) hilbert.push_back(1.0 / (i + j + 1));
  struct Case {
    const char* shows;
    int n;
    std::vector<double> vc;  // VC, n x n
    const wchar_t* text;
    std::vector<double> expected;  // row order; one element for a real result
    double tolerance;              // relative to each expected element; 0: exact
  };
  // Traced by hand, diag(1,2) has eigenvector (0,1) for 2 and (1,0) for 1, so eigv gives
  // [[0,1],[1,0]] with the larger eigenvalue's column first.
  const Case cases[] = {
      {"eigv of diag(1,2) (was refused)", 2, {1, 0, 0, 2}, L"eigv(VC)", {0, 1, 1, 0}, 0},
      {"diag of diag(1,2) (was refused)", 2, {1, 0, 0, 2}, L"diag(VC)", {2, 0, 0, 1}, 0},
      {"eigv of I (was refused)", 2, {1, 0, 0, 1}, L"eigv(VC)", {1, 0, 0, 1}, 0},
      {"diag of I (was refused)", 2, {1, 0, 0, 1}, L"diag(VC)", {1, 0, 0, 1}, 0},
      {"eigv of [[1,1],[0,2]] (was refused)", 2, {1, 1, 0, 2}, L"eigv(VC)", {h, 1, h, 0}, 1e-15},
      {"diag of [[4,1,0],[1,4,1],[0,1,4]] (was refused)", 3, {4, 1, 0, 1, 4, 1, 0, 1, 4}, L"diag(VC)",
       {4 + r2, 0, 0, 0, 4, 0, 0, 0, 4 - r2}, 1e-15},
      {"eigl: 2 three times (was complex)", 3, {2, 1, 0, -1, 2, 1, 0, 1, 2}, L"eigl(VC)", {2, 2, 2}, 1e-15},
      {"eigl: 1, 1, 0 (was complex)", 3, {1, 2, -2, 5, 5, -4, 5, 5, -4}, L"eigl(VC)", {1, 1, 0}, 1e-15},
      {"eigl of a graded matrix (was 1e10, 0)", 2, {1e10, 1, 1, 2e-10}, L"eigl(VC)", {1e10, 1.0000000000000001e-10},
       1e-15},
      {"eigl at 1e200 (was -inf, NaN, -1e200)", 3, {0, 1e200, 1e200, 1e200, 0, 1e200, 1e200, 1e200, 0}, L"eigl(VC)",
       {2e200, -1e200, -1e200}, 1e-15},
      {"eigl at 1e-200 (was refused)", 3, {0, 1e-200, 1e-200, 1e-200, 0, 1e-200, 1e-200, 1e-200, 0}, L"eigl(VC)",
       {2e-200, -1e-200, -1e-200}, 1e-15},
      {"det of a triangular matrix with 1e15 above its diagonal (was 0)", 2, {1, 1e15, 0, 1}, L"det(VC)", {1}, 0},
      {"det with a column scaled by 1e16 (was 0)", 2, {2, 1e16, 1, 2e16}, L"det(VC)", {3e16}, 0},
      {"inv with a column scaled by 1e16 (was refused)", 2, {2, 1e16, 1, 2e16}, L"inv(VC)",
       {2.0 / 3, -1.0 / 3, -1 / 3e16, 2 / 3e16}, 1e-15},
      {"det of a square of 1e-7 I (was 0)", 2, {1e-7, 0, 0, 1e-7}, L"det(VC*VC)", {9.9999999999999968e-29}, 1e-15},
      {"rank of 1e-9 I (was 1)", 2, {1e-9, 0, 0, 1e-9}, L"rank(VC)", {2}, 0},
      {"rank of Hilbert 8 x 8 (was 7)", 8, hilbert, L"rank(VC)", {8}, 0},
      {"tri of [[1,1],[1,1.000000009]] (last row was zeroed)", 2, {1, 1, 1, 1.000000009}, L"tri(VC)",
       {1, 1, 0, 9.000000078529524e-09}, 0},
      {"orth of 1e-7 I (was refused)", 2, {1e-7, 0, 0, 1e-7}, L"orth(VC)", {1, 0, 0, 1}, 0},
  };
  // VC is reloaded as n x n from each case before the text is evaluated.
  for (const Case& c : cases) {
    SetSlot(VC, c.n, c.n, c.vc);
    Outcome o = Evaluate(c.text);
    ASSERT_EQ(o.error, 0) << c.shows;
    ASSERT_EQ(o.elements.size(), c.expected.size()) << c.shows;
    for (size_t i = 0; i < c.expected.size(); ++i) {
      // A tolerance of 0, or an expected value of 0, means exact equality; otherwise the tolerance
      // is relative to the expected element.
      if (c.tolerance == 0 || c.expected[i] == 0)
        EXPECT_EQ(o.elements[i], c.expected[i]) << c.shows << " " << i;
      else
        EXPECT_NEAR(o.elements[i], c.expected[i], c.tolerance * std::fabs(c.expected[i])) << c.shows << " " << i;
    }
  }
}

// VC is made complex as 2 + 3i. Only its real part 2 takes part, so VC*VA is 2 * VA = (2, 4, 6,
// 8).
TEST_F(MatrixEvaluation, ComplexSlotsTakePartWithTheirRealPart) {
  g_Variables[VC].type = VALUE_COMPLEX;
  g_Variables[VC].re = 2;
  g_Variables[VC].im = 3;
  Outcome o = Evaluate(L"VC*VA");
  ASSERT_EQ(o.error, 0);
  EXPECT_EQ(o.elements, (std::vector<double>{2, 4, 6, 8}));
}

TEST_F(MatrixEvaluation, TextBeyondTheBufferIsRefused) {
  // The text grows by "+VA" until its length reaches EXPRESSION_BUFFER_SIZE, leaving no room for
  // the terminator, and -1 is expected.
  std::wstring text = L"VA";
  while (text.size() < EXPRESSION_BUFFER_SIZE) text += L"+VA";
  EXPECT_EQ(Evaluate(text.c_str()).error, -1);
}

// Each solve( X,Y) becomes inv(X)*(Y) in the same buffer. A solve nested in the first argument
// also ends up rewritten inside the outer inv( ).
TEST_F(MatrixEvaluation, SolveRewritesNestedCallsInPlace) {
  struct Case {
    const wchar_t* text;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {L"solve( VA,VB)", L"inv(VA)*(VB)"},
      {L"solve( VA,VB)+VB", L"inv(VA)*(VB)+VB"},
      {L"2*solve( VA,(VB+VB))", L"2*inv(VA)*((VB+VB))"},
      {L"solve( solve( VA,VB),VC)", L"inv(inv(VA)*(VB))*(VC)"},
  };
  for (const Case& c : cases) {
    ClearCalcError();
    // The rewrite lengthens the text, so each input must leave room in the buffer for the longer
    // form.
    wchar_t buffer[EXPRESSION_BUFFER_SIZE];
    std::wcscpy(buffer, c.text);
    RewriteSolve(buffer);
    EXPECT_EQ(g_ErrorCode, 0);
    EXPECT_STREQ(buffer, c.expected);
  }
}

// Slot 0 keeps its own storage and the caller gets a copy: releasing one never touches the other,
// also when the evaluation is refused because an error is pending.
TEST_F(MatrixEvaluation, ResultIsTheCallersOwnCopy) {
  // EvaluateMatrix is called directly so that both the caller's copy and the returned record can
  // be checked.
  CALC_VALUE_STRUCT result{};
  int done = 0;
  CALC_VALUE_STRUCT slot = EvaluateMatrix(&result, L"VA*VB", &done);
  ASSERT_EQ(g_ErrorCode, 0);
  ASSERT_EQ(result.type, VALUE_MATRIX);
  EXPECT_NE(result.data, g_Variables[0].data);
  // The returned record shares slot 0's storage, while result holds a separate copy.
  EXPECT_EQ(slot.data, g_Variables[0].data);  // the returned record is slot 0 itself
  FreeCalcValue(&result);
  // Freeing the caller's copy leaves slot 0 intact: element 1 of (17, 39) is 39.
  EXPECT_EQ(g_Variables[0].data[1], 39);  // still readable

  // The next evaluation releases slot 0's storage, never the caller's copy.
  CALC_VALUE_STRUCT kept{};
  // The next call releases slot 0's storage from this one, yet kept.data[1] still holds VA's 2.
  EvaluateMatrix(&kept, L"VA", &done);
  EvaluateMatrix(&result, L"trans(VA)", &done);
  EXPECT_EQ(kept.data[1], 2);
  FreeCalcValue(&kept);

  // With an error pending nothing is evaluated; the caller still gets a copy of its own.
  g_ErrorCode = -5;
  CALC_VALUE_STRUCT pending{};
  done = 0;
  EvaluateMatrix(&pending, L"VA*VB", &done);
  EXPECT_EQ(g_ErrorCode, -5);
  EXPECT_EQ(done, 0);
  ASSERT_EQ(pending.type, VALUE_MATRIX);
  EXPECT_NE(pending.data, g_Variables[0].data);
  // The copy is of slot 0 as trans(VA) left it: (1, 3, 2, 4), not VA*VB.
  EXPECT_EQ((std::vector<double>(pending.data, pending.data + 4)), (std::vector<double>{1, 3, 2, 4}));
  FreeCalcValue(&pending);
  FreeCalcValue(&result);
  // Slot 0 still holds trans(VA) after both copies are freed; its element 2 is 2.
  EXPECT_EQ(g_Variables[0].data[2], 2);

  // A failed evaluation leaves slot 0 released, and its copy owns nothing.
  ClearCalcError();
  // VB*VA has inner sizes 1 and 2, which do not match, so -38 is expected. The result owns no
  // storage and is freed as any result is.
  EvaluateMatrix(&result, L"VB*VA", &done);
  EXPECT_EQ(g_ErrorCode, -38);
  EXPECT_EQ(result.data, nullptr);
  FreeCalcValue(&result);
}

// The same ownership seen from the evaluation entry in matrix mode.
TEST_F(MatrixEvaluation, ResultsOfTheEvaluationEntryAreIndependent) {
  CALC_VALUE_STRUCT first{}, second{}, pending{};
  // The same ownership, reached through EvaluateExpression: second leaves slot 0 holding
  // trans(VA).
  EvaluateExpression(&first, L"VA*VB", 1, 10);
  EvaluateExpression(&second, L"trans(VA)", 1, 10);
  ASSERT_EQ(g_ErrorCode, 0);
  ASSERT_EQ(first.type, VALUE_MATRIX);
  EXPECT_EQ((std::vector<double>(first.data, first.data + 2)), (std::vector<double>{17, 39}));
  FreeCalcValue(&first);

  // With an error pending, pending gets a copy of slot 0 as trans(VA) left it, not of VA.
  g_ErrorCode = -38;
  EvaluateExpression(&pending, L"VA", 1, 10);
  ASSERT_EQ(pending.type, VALUE_MATRIX);
  EXPECT_EQ((std::vector<double>(pending.data, pending.data + 4)), (std::vector<double>{1, 3, 2, 4}));
  FreeCalcValue(&pending);
  FreeCalcValue(&second);
  // After all three are freed, slot 0 still holds trans(VA); its element 1 is 3.
  EXPECT_EQ(g_Variables[0].data[1], 3);
}
