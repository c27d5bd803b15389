// The dense matrix routines behind the matrix operators, and the matrix evaluator's building blocks.
// Everything works on CALC_VALUE_STRUCT records; a VALUE_MATRIX record owns rows x cols doubles in
// row order (element (i, j) at i x cols + j), allocated with std::malloc/std::calloc and released
// with FreeCalcValue. Routines that hand back a matrix allocate fresh storage for it; those marked
// "in place" overwrite their argument's elements. Like the rest of the engine, a routine called
// while g_ErrorCode is set returns at once.
#pragma once

#include <vector>

#include "engine/engine.h"

// ---- Thresholds ----------------------------------------------------------------------------
// Every zero test is relative to the numbers it is made on: an element, a product, a column or a
// matrix counts as 0 (or singular) when it lies within a few units of rounding of the elements it
// was computed from, so that scaling rows, columns or the whole matrix changes no decision.
//
// A matrix is singular to within rounding when moving each element by this many units in its
// last place could make it singular: when the spectral radius of |A^-1| |A| reaches the
// reciprocal. Singularity so judged is the matrix's own, whatever its scale, and no row or
// column scaling changes it.
constexpr double MATRIX_SINGULAR_UNITS = 8;
// Units of rounding, per row, within which a product element or a column left by Gram-Schmidt is
// what cancellation leaves of a zero.
constexpr double MATRIX_CANCELLATION_UNITS = 2;
// QR steps on one eigenvalue before the iteration gives up (exceptional shifts every 10); the
// members of a defective eigenvalue, which rounding splits apart, converge slowly.
constexpr int MATRIX_EIGEN_ITERATIONS_PER_VALUE = 100;
// Eigenvalues closer than this many units of rounding of the matrix's size, per row, share their
// eigenvectors.
constexpr double MATRIX_EQUAL_EIGENVALUE_UNITS = 4;

// ---- Records (matrix_storage.cpp) -----------------------------------------------------------
bool IsMatrix(const CALC_VALUE_STRUCT* value);
bool IsSquareMatrix(const CALC_VALUE_STRUCT* value);
// Makes `value` (whose old content is not released) a zero-filled rows x cols matrix. False, with
// `value` left all zero, when the storage cannot be had.
bool AllocateMatrix(CALC_VALUE_STRUCT* value, int rows, int cols);
// Makes `copy` (not released first) an independent copy of `source`: fresh element storage for a
// matrix, the plain fields otherwise.
bool CopyCalcValue(CALC_VALUE_STRUCT* copy, const CALC_VALUE_STRUCT* source);
inline double& MatrixAt(CALC_VALUE_STRUCT* m, int row, int col) {
  return m->data[static_cast<size_t>(row) * m->cols + col];
}
inline double MatrixAt(const CALC_VALUE_STRUCT* m, int row, int col) {
  return m->data[static_cast<size_t>(row) * m->cols + col];
}
void SwapMatrixRows(CALC_VALUE_STRUCT* m, int a, int b);

// ---- Products and shape (matrix_product.cpp) ------------------------------------------------
// MatrixMultiply is declared in engine.h. Transpose: releases `out`, then makes it the transpose.
bool MatrixTranspose(const CALC_VALUE_STRUCT* a, CALC_VALUE_STRUCT* out);
// True for a square matrix equal to its transpose element for element (no rows counts as
// symmetric); false for anything else.
bool IsMatrixSymmetric(const CALC_VALUE_STRUCT* a);

// ---- Row-echelon reduction (matrix_echelon.cpp) ---------------------------------------------
// Clears element (row, col) with the first row p, col <= p < row, that has a non-zero in col; with
// no such row exchanges rows row and row - 1 (nothing for row 0). In place. An updated element
// within rounding of the elements it was computed from becomes 0.
void EliminateEntry(CALC_VALUE_STRUCT* a, int row, int col);
// Column by column, clears everything below the next pivot row from the bottom up (in place);
// rows that hold non-zero elements bubble to the top.
void ReduceToRowEchelon(CALC_VALUE_STRUCT* a);
int CountNonZeroRows(const CALC_VALUE_STRUCT* a);
int CountNonZeroColumns(const CALC_VALUE_STRUCT* a);
// Index of the first all-zero row, or -1.
int FindFirstZeroRow(const CALC_VALUE_STRUCT* a);
// Releases L and R; with z the first zero row (rows when none), L := the z x z leading block and
// R := the z x (cols - z) block beside it. False when z is 0 or the block would not be square.
bool SplitMatrixAtZeroRow(const CALC_VALUE_STRUCT* a, CALC_VALUE_STRUCT* l, CALC_VALUE_STRUCT* r);

// ---- Determinant and inverse (matrix_inverse.cpp) -------------------------------------------
// Determinant of a square matrix; -44 and 0 for anything else or when a pivot column vanishes
// before the last step; 0 for a matrix singular to within rounding (IsSingularToRounding).
double Determinant(const CALC_VALUE_STRUCT* a);
// The elimination behind it, without touching the error code and without the rounding test:
// `vanished` tells that a pivot column was zero before the last step (the value is then 0). The
// running product is carried as mantissa and power of two, so only the result itself can
// overflow or underflow. Not for non-square records (returns 0, vanished set).
double DeterminantByElimination(const CALC_VALUE_STRUCT* a, bool* vanished);
// Gauss-Jordan elimination with full pivoting on a square matrix; false (elements unchanged) on a
// zero pivot. No singular test: callers that need one make it first.
bool GaussJordanInvert(CALC_VALUE_STRUCT* a);
// Whether the square matrix `a` is singular to within the rounding of its elements
// (MATRIX_SINGULAR_UNITS): it has a zero pivot, or its inverse is that large against it. A
// matrix with elements that are not finite numbers is left to the arithmetic (singular only on a
// zero pivot); anything but a square matrix counts as singular.
bool IsSingularToRounding(const CALC_VALUE_STRUCT* a);
// The same test on the n x n row-order array m whose elements are rounded against `sizes`.
bool IsSingularWithin(const double* m, const double* sizes, int n);
// The measure behind it: the spectral radius of |m^-1| sizes (HUGE_VAL on a zero pivot; 0 for
// elements that are not finite numbers). Its reciprocal is about the relative change of the
// elements that can make m singular, and it bounds the relative rounding of m's inverse to a few
// times itself (times eps).
double ComponentwiseCondition(const double* m, const double* sizes, int n);
// The inversion with the singular test, without touching the error code: false (elements
// unchanged) for a non-square matrix, a zero pivot, or a matrix singular to within rounding.
bool InvertIfRegular(CALC_VALUE_STRUCT* a);

// ---- Orthogonal forms (matrix_orthogonal.cpp) -----------------------------------------------
// Classical Gram-Schmidt on the columns, in place; -48 (elements unchanged) on a column that is,
// to within rounding of its own length, a combination of the columns before it.
void GramSchmidt(CALC_VALUE_STRUCT* a);

// ---- Eigenvalues and eigenvectors (matrix_eigenvalues.cpp, matrix_eigenvalue_rounding.cpp,
// matrix_null_space.cpp, matrix_eigen.cpp) ----------------------------------------------------
// A square matrix prepared for its eigenvalues: B = D^-1 A D / 2^exponent, scaled to elements of
// size near 1 and balanced by the diagonal D of powers of two 2^scaleExponent[i] (both exact, so
// B has A's eigenvalues over 2^exponent and its eigenvectors are D^-1 times A's).
struct BALANCED_MATRIX_STRUCT {
  int n = 0;
  int exponent = 0;
  std::vector<double> b;
  std::vector<int> scaleExponent;
};
// false for elements that are not finite numbers.
bool PrepareEigenproblem(const double* a, int n, BALANCED_MATRIX_STRUCT* m);
// The largest row sum of |B|.
double BalancedNorm(const BALANCED_MATRIX_STRUCT& m);
// B - lambda I, and the sizes its elements are rounded against: lambda's own on the diagonal, and
// the size that makes a change of `uncertain` (what lambda is known to) one of rounding.
void ShiftedBalancedMatrix(const BALANCED_MATRIX_STRUCT& m, double lambda, double uncertain,
                           std::vector<double>& shifted, std::vector<double>& sizes);
// One eigenvalue as the iteration finds it (a complex pair as two conjugates), with the size of
// the largest part of the matrix whose steps touched it: the eigenvalue is known to a few wide
// units of that size.
struct RAW_EIGENVALUE_STRUCT {
  double re = 0;
  double im = 0;
  double noise = 0;
};
// What the eigenvalue v of an n x n matrix is known to.
double EigenvalueUncertainty(const RAW_EIGENVALUE_STRUCT& v, int n);
// Every eigenvalue of B; -47 when the iteration does not settle.
int RawEigenvalues(const BALANCED_MATRIX_STRUCT& m, std::vector<RAW_EIGENVALUE_STRUCT>& values);
// B's eigenvalues (real, in `re`) as the rounding of its elements tells them apart, largest
// magnitude first (of +-lambda the positive first): those the rounding could have split from one
// eigenvalue are that one, one within its own rounding of 0 is 0. -54 when some are complex, -47
// as above.
int BalancedEigenvalues(const BALANCED_MATRIX_STRUCT& m, std::vector<RAW_EIGENVALUE_STRUCT>& values);
// The n eigenvalues of the n x n row-order array a, as BalancedEigenvalues gives them. Returns 0,
// or the error code that leaves `values` unspecified: -54 for complex eigenvalues, -47 for
// elements that are not finite numbers or an iteration that does not settle, -55 for an
// eigenvalue beyond the doubles.
int EigenDecompose(const double* a, double* values, int n);
// Up to `most` vectors spanning the null space of the n x n row-order matrix m whose elements are
// rounded against `sizes`, one per column without a pivot in its elimination (1 in that column's
// place); at least one, from the column of the weakest pivot, when m is regular to within
// rounding. Vector k occupies vectors[k n .. k n + n - 1]; returns their number.
int NullSpaceVectors(const std::vector<double>& m, const std::vector<double>& sizes, int n, int most,
                     std::vector<double>& vectors);
// Releases `vectors`, then makes it the n x n matrix whose column k is a unit eigenvector of the
// square matrix a for the k-th eigenvalue of EigenDecompose; the columns of one eigenvalue are
// orthonormal, and a defective eigenvalue repeats its last eigenvector. -47 for anything but a
// square matrix of finite elements, the codes of EigenDecompose otherwise.
void ComputeEigenvectors(const CALC_VALUE_STRUCT* a, CALC_VALUE_STRUCT* vectors);

// ---- Matrix evaluator (matrix_evaluator.cpp, matrix_operators.cpp) -------------------------
constexpr int MATRIX_STACK_SIZE = 1024;

// One entry of the matrix operator table: a handler takes the value stack, its count (which it
// updates) and the frame base (the count below the innermost open parenthesis).
using MatrixOperatorHandler = void (*)(CALC_VALUE_STRUCT* stack, int* count, int frameBase);
struct MATRIX_OPERATOR_STRUCT {
  const wchar_t* name;
  MatrixOperatorHandler handler;
};
constexpr int MATRIX_OPERATOR_COUNT = 13;
extern const MATRIX_OPERATOR_STRUCT g_MatrixOperatorTable[MATRIX_OPERATOR_COUNT];

// The entry of g_MatrixOperatorTable named exactly `name`, or null.
const MATRIX_OPERATOR_STRUCT* FindMatrixOperator(const wchar_t* name);
// Rewrites every "solve( A,B)" of `text` (a buffer of EXPRESSION_BUFFER_SIZE characters) in place
// into "inv(A)*(B)"; -1 when a call lacks its comma or its closing ")".
void RewriteSolve(wchar_t* text);

// Appends an independent copy of `record` (a non-matrix keeps its type byte and real part only);
// -1 when the stack is full.
void PushValue(CALC_VALUE_STRUCT* stack, int* count, const CALC_VALUE_STRUCT* record);
// Releases the top *count records and sets *count to 0.
void FreeValueStack(CALC_VALUE_STRUCT* stack, int* count);

void MatrixAddHandler(CALC_VALUE_STRUCT* stack, int* count, int frameBase);
void MatrixSubtractHandler(CALC_VALUE_STRUCT* stack, int* count, int frameBase);
void MatrixMultiplyHandler(CALC_VALUE_STRUCT* stack, int* count, int frameBase);
void MatrixDivideHandler(CALC_VALUE_STRUCT* stack, int* count, int frameBase);
void MatrixInverseHandler(CALC_VALUE_STRUCT* stack, int* count, int frameBase);
void MatrixTransposeHandler(CALC_VALUE_STRUCT* stack, int* count, int frameBase);
void MatrixDetHandler(CALC_VALUE_STRUCT* stack, int* count, int frameBase);
void MatrixEigenvaluesHandler(CALC_VALUE_STRUCT* stack, int* count, int frameBase);
void MatrixEigenvectorsHandler(CALC_VALUE_STRUCT* stack, int* count, int frameBase);
void MatrixRankHandler(CALC_VALUE_STRUCT* stack, int* count, int frameBase);
void MatrixDiagonalizeHandler(CALC_VALUE_STRUCT* stack, int* count, int frameBase);
void MatrixOrthHandler(CALC_VALUE_STRUCT* stack, int* count, int frameBase);
void MatrixTriHandler(CALC_VALUE_STRUCT* stack, int* count, int frameBase);
