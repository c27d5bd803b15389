// Handlers of the matrix operator table. Each releases slot 0, builds its result there and replaces
// its operands on the stack by a copy of it; on failure it sets g_ErrorCode and leaves the stack to
// the evaluator, which releases it whole.
#include <cmath>
#include <vector>

#include "engine/decimal_sum.h"
#include "engine/matrix.h"

namespace {

bool IsMatrixValue(const CALC_VALUE_STRUCT& v) { return v.type == VALUE_MATRIX; }

size_t ElementCount(const CALC_VALUE_STRUCT& v) { return static_cast<size_t>(v.rows) * v.cols; }

bool SameSize(const CALC_VALUE_STRUCT& a, const CALC_VALUE_STRUCT& b) {
  return a.rows == b.rows && a.cols == b.cols;
}

// True when at least `needed` operands lie above the frame base; otherwise a syntax error.
bool HasOperands(int count, int frameBase, int needed) {
  if (count - frameBase >= needed && count >= needed) return true;
  g_ErrorCode = -1;
  return false;
}

// Slot 0 takes over the storage of `matrix` (which is left all zero).
void StoreInSlot0(CALC_VALUE_STRUCT* matrix) {
  ClearVariable(0);
  g_Variables[0] = *matrix;
  *matrix = CALC_VALUE_STRUCT{};
}

// Slot 0 becomes a copy of `value`; false when the copy cannot be had.
bool CopyToSlot0(const CALC_VALUE_STRUCT& value) {
  ClearVariable(0);
  return CopyCalcValue(&g_Variables[0], &value);
}

// Replaces the top `used` records of the stack by a copy of slot 0.
void ReplaceOperands(CALC_VALUE_STRUCT* stack, int* count, int used) {
  for (int i = 0; i < used; ++i) FreeCalcValue(&stack[--*count]);
  PushValue(stack, count, &g_Variables[0]);
}

// Slot 0 := copy of `matrix` with every element put through `f`.
template <typename F>
bool MapToSlot0(const CALC_VALUE_STRUCT& matrix, F f) {
  if (!CopyToSlot0(matrix)) return false;
  CALC_VALUE_STRUCT& out = g_Variables[0];
  for (size_t i = 0; i < ElementCount(out); ++i) out.data[i] = f(out.data[i]);
  return true;
}

}  // namespace

void MatrixAddHandler(CALC_VALUE_STRUCT* stack, int* count, int frameBase) {
  ClearVariable(0);
  if (!HasOperands(*count, frameBase, 2)) return;
  const CALC_VALUE_STRUCT& a = stack[*count - 2];
  const CALC_VALUE_STRUCT& b = stack[*count - 1];
  if (!IsMatrixValue(a) && !IsMatrixValue(b)) {
    SetRealVariable(0, DecimalSum(a.re, b.re));
  } else if (IsMatrixValue(a) && IsMatrixValue(b) && SameSize(a, b)) {
    if (!CopyToSlot0(b)) return void(g_ErrorCode = -10);
    for (size_t i = 0; i < ElementCount(a); ++i) g_Variables[0].data[i] = DecimalSum(a.data[i], b.data[i]);
  } else {
    g_ErrorCode = -10;
    return;
  }
  ReplaceOperands(stack, count, 2);
}

void MatrixSubtractHandler(CALC_VALUE_STRUCT* stack, int* count, int frameBase) {
  ClearVariable(0);
  if (!HasOperands(*count, frameBase, 1)) return;
  if (*count - frameBase == 1) {
    // The only operand of its parenthesis: a minus sign.
    const CALC_VALUE_STRUCT& x = stack[*count - 1];
    if (!IsMatrixValue(x))
      SetRealVariable(0, -x.re);
    else if (!MapToSlot0(x, [](double e) { return -e; }))
      return void(g_ErrorCode = -46);
    ReplaceOperands(stack, count, 1);
    return;
  }
  const CALC_VALUE_STRUCT& a = stack[*count - 2];
  const CALC_VALUE_STRUCT& b = stack[*count - 1];
  if (!IsMatrixValue(a) && !IsMatrixValue(b)) {
    SetRealVariable(0, DecimalDifference(a.re, b.re));
  } else if (IsMatrixValue(a) && IsMatrixValue(b) && SameSize(a, b)) {
    if (!CopyToSlot0(a)) return void(g_ErrorCode = -46);
    for (size_t i = 0; i < ElementCount(a); ++i) g_Variables[0].data[i] = DecimalDifference(a.data[i], b.data[i]);
  } else {
    g_ErrorCode = -46;
    return;
  }
  ReplaceOperands(stack, count, 2);
}

void MatrixMultiplyHandler(CALC_VALUE_STRUCT* stack, int* count, int frameBase) {
  ClearVariable(0);
  if (!HasOperands(*count, frameBase, 2)) return;
  const CALC_VALUE_STRUCT& a = stack[*count - 2];
  const CALC_VALUE_STRUCT& b = stack[*count - 1];
  if (IsMatrixValue(a) && IsMatrixValue(b)) {
    MatrixMultiply(&a, &b, &g_Variables[0]);
    if (g_ErrorCode != 0) return;
  } else if (IsMatrixValue(a) || IsMatrixValue(b)) {
    // A scaled matrix keeps its tiny elements: only true products are cleaned.
    const CALC_VALUE_STRUCT& matrix = IsMatrixValue(a) ? a : b;
    const double factor = IsMatrixValue(a) ? b.re : a.re;
    if (!MapToSlot0(matrix, [factor](double e) { return e * factor; })) return void(g_ErrorCode = -38);
  } else {
    SetRealVariable(0, a.re * b.re);
  }
  ReplaceOperands(stack, count, 2);
}

void MatrixDivideHandler(CALC_VALUE_STRUCT* stack, int* count, int frameBase) {
  if (!HasOperands(*count, frameBase, 2)) {
    ClearVariable(0);
    return;
  }
  const CALC_VALUE_STRUCT& a = stack[*count - 2];
  const CALC_VALUE_STRUCT& b = stack[*count - 1];
  // By a number, each value is divided once: times 1/b would round twice (0.3 / 0.3 not 1).
  if (!IsMatrixValue(b)) {
    ClearVariable(0);
    if (b.re == 0) return void(g_ErrorCode = -5);
    const double divisor = b.re;
    if (!IsMatrixValue(a)) SetRealVariable(0, a.re / divisor);
    else if (!MapToSlot0(a, [divisor](double e) { return e / divisor; })) return void(g_ErrorCode = -38);
    ReplaceOperands(stack, count, 2);
    return;
  }
  // A / B is A times the inverse of B: invert the top alone, then multiply.
  MatrixInverseHandler(stack, count, *count - 1);
  if (g_ErrorCode != 0) return;
  MatrixMultiplyHandler(stack, count, frameBase);
}

void MatrixInverseHandler(CALC_VALUE_STRUCT* stack, int* count, int frameBase) {
  ClearVariable(0);
  if (!HasOperands(*count, frameBase, 1)) return;
  CALC_VALUE_STRUCT& x = stack[*count - 1];
  if (!IsMatrixValue(x)) {
    if (x.re == 0) return void(g_ErrorCode = -5);
    SetRealVariable(0, 1 / x.re);
  } else {
    // A matrix singular to within the rounding of its own elements has no inverse to show.
    if (!InvertIfRegular(&x) || !CopyToSlot0(x)) return void(g_ErrorCode = -39);
  }
  ReplaceOperands(stack, count, 1);
}

void MatrixTransposeHandler(CALC_VALUE_STRUCT* stack, int* count, int frameBase) {
  ClearVariable(0);
  if (!HasOperands(*count, frameBase, 1)) return;
  const CALC_VALUE_STRUCT& x = stack[*count - 1];
  if (!IsMatrixValue(x) || !MatrixTranspose(&x, &g_Variables[0])) return void(g_ErrorCode = -45);
  ReplaceOperands(stack, count, 1);
}

void MatrixDetHandler(CALC_VALUE_STRUCT* stack, int* count, int frameBase) {
  ClearVariable(0);
  if (!HasOperands(*count, frameBase, 1)) return;
  const CALC_VALUE_STRUCT& x = stack[*count - 1];
  if (!IsSquareMatrix(&x)) return void(g_ErrorCode = -44);
  // Here a pivot column that vanishes simply means a zero determinant.
  bool vanished = false;
  double d = DeterminantByElimination(&x, &vanished);
  if (vanished || IsSingularToRounding(&x)) d = 0;
  SetRealVariable(0, d);
  ReplaceOperands(stack, count, 1);
}

void MatrixRankHandler(CALC_VALUE_STRUCT* stack, int* count, int frameBase) {
  ClearVariable(0);
  if (!HasOperands(*count, frameBase, 1)) return;
  CALC_VALUE_STRUCT& x = stack[*count - 1];
  if (!IsMatrixValue(x)) return void(g_ErrorCode = -43);
  ReduceToRowEchelon(&x);
  int rows = CountNonZeroRows(&x), cols = CountNonZeroColumns(&x);
  SetRealVariable(0, rows < cols ? rows : cols);
  ReplaceOperands(stack, count, 1);
}

void MatrixTriHandler(CALC_VALUE_STRUCT* stack, int* count, int frameBase) {
  ClearVariable(0);
  if (!HasOperands(*count, frameBase, 1)) return;
  CALC_VALUE_STRUCT& x = stack[*count - 1];
  if (!IsMatrixValue(x)) return void(g_ErrorCode = -43);
  ReduceToRowEchelon(&x);
  if (!CopyToSlot0(x)) return void(g_ErrorCode = -43);
  ReplaceOperands(stack, count, 1);
}

void MatrixOrthHandler(CALC_VALUE_STRUCT* stack, int* count, int frameBase) {
  ClearVariable(0);
  if (!HasOperands(*count, frameBase, 1)) return;
  CALC_VALUE_STRUCT& x = stack[*count - 1];
  GramSchmidt(&x);  // a scalar has no independent column either: -48
  if (g_ErrorCode != 0) return;
  if (!CopyToSlot0(x)) return void(g_ErrorCode = -48);
  ReplaceOperands(stack, count, 1);
}

void MatrixEigenvaluesHandler(CALC_VALUE_STRUCT* stack, int* count, int frameBase) {
  ClearVariable(0);
  if (!HasOperands(*count, frameBase, 1)) return;
  const CALC_VALUE_STRUCT& x = stack[*count - 1];
  // Only a square matrix has eigenvalues; anything else would be read beyond its elements.
  if (!IsSquareMatrix(&x)) return void(g_ErrorCode = -47);
  const int n = x.rows;
  CALC_VALUE_STRUCT column{};
  if (!AllocateMatrix(&column, n, 1)) return void(g_ErrorCode = -47);
  if (const int error = EigenDecompose(x.data, column.data, n)) {
    FreeCalcValue(&column);
    return void(g_ErrorCode = error);
  }
  StoreInSlot0(&column);
  ReplaceOperands(stack, count, 1);
}

void MatrixEigenvectorsHandler(CALC_VALUE_STRUCT* stack, int* count, int frameBase) {
  ClearVariable(0);
  if (!HasOperands(*count, frameBase, 1)) return;
  const CALC_VALUE_STRUCT& x = stack[*count - 1];
  CALC_VALUE_STRUCT vectors{};
  ComputeEigenvectors(&x, &vectors);  // refuses anything but a square matrix with -47
  if (g_ErrorCode != 0) return;
  StoreInSlot0(&vectors);
  ReplaceOperands(stack, count, 1);
}

void MatrixDiagonalizeHandler(CALC_VALUE_STRUCT* stack, int* count, int frameBase) {
  ClearVariable(0);
  if (!HasOperands(*count, frameBase, 1)) return;
  const CALC_VALUE_STRUCT& x = stack[*count - 1];
  if (!IsMatrixSymmetric(&x)) return void(g_ErrorCode = -42);
  CALC_VALUE_STRUCT v{}, vt{}, vta{};
  ComputeEigenvectors(&x, &v);
  if (g_ErrorCode == 0 && !MatrixTranspose(&v, &vt)) g_ErrorCode = -47;
  MatrixMultiply(&vt, &x, &vta);
  MatrixMultiply(&vta, &v, &g_Variables[0]);
  FreeCalcValue(&v);
  FreeCalcValue(&vt);
  FreeCalcValue(&vta);
  if (g_ErrorCode != 0) return;
  ReplaceOperands(stack, count, 1);
}
