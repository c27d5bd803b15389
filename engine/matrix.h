// The dense matrix routines behind the matrix operators, and the matrix evaluator's building blocks.
// Everything works on CALC_VALUE_STRUCT records; a VALUE_MATRIX record owns rows x cols doubles in
// row order (element (i, j) at i x cols + j), allocated with std::malloc/std::calloc and released
// with FreeCalcValue. Routines that hand back a matrix allocate fresh storage for it; those marked
// "in place" overwrite their argument's elements. Like the rest of the engine, a routine called
// while g_ErrorCode is set returns at once.
#pragma once

#include "engine/engine.h"

// ---- Thresholds ----------------------------------------------------------------------------
constexpr double MATRIX_PRODUCT_ZERO = 1e-12;        // a product element below it is stored as 0
constexpr double MATRIX_ELIMINATION_ZERO = 1e-8;     // an eliminated element below it becomes 0
// A matrix is singular to within rounding when moving each element by this many units in its
// last place could make it singular: when its condition |A^-1| |A| (largest row sum) reaches the
// reciprocal. Singularity so judged is the matrix's own, whatever its scale, and no row or
// column scaling changes it.
constexpr double MATRIX_SINGULAR_UNITS = 8;
constexpr double MATRIX_INDEPENDENCE = 1e-12;        // squared column length of a dependent column
// QR steps on one eigenvalue before the iteration gives up (exceptional shifts at 10 and 20).
constexpr int MATRIX_EIGEN_ITERATIONS_PER_VALUE = 30;
constexpr double MATRIX_EQUAL_EIGENVALUES = 1e-15;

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
// no such row exchanges rows row and row - 1 (nothing for row 0). In place.
void EliminateEntry(CALC_VALUE_STRUCT* a, int row, int col);
// Column by column, clears everything below the diagonal from the bottom up (in place); rows that
// hold non-zero elements bubble to the top.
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
// The inversion with the singular test, without touching the error code: false (elements
// unchanged) for a non-square matrix, a zero pivot, or a matrix singular to within rounding.
bool InvertIfRegular(CALC_VALUE_STRUCT* a);

// ---- Orthogonal forms (matrix_orthogonal.cpp) -----------------------------------------------
// Classical Gram-Schmidt on the columns, in place; -48 (elements unchanged) on a dependent column.
void GramSchmidt(CALC_VALUE_STRUCT* a);

// ---- Eigenvalues (matrix_eigenvalues.cpp) and eigenvectors (matrix_eigen.cpp) ---------------
// The n eigenvalues of the n x n row-order array a by shifted QR on its Hessenberg form, largest
// magnitude first (of +-lambda the positive first); an eigenvalue within the rounding of the
// steps that found it is 0. Returns 0, or the error code that leaves `values` unspecified: -54
// when some eigenvalues are complex (a discriminant of a 2 x 2 block below its own rounding counts
// as a double root), -47 for elements that are not finite numbers or an iteration that does not
// settle.
int EigenDecompose(const double* a, double* values, int n);
// Releases `vectors`, then makes it the n x n matrix of orthonormalised eigenvector columns of the
// square matrix a; -47 when a null space cannot be read off, -48 when the columns are dependent or
// would outnumber n.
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
