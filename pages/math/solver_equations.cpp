// The equation solver's computations: coefficient texts, the quadratic's roots in the stable form,
// linear systems through the matrix inverse.
#include "pages/math/solver_equations.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <cwctype>

#include "engine/engine.h"

namespace {

constexpr wchar_t kNoRoot[] = L"NaN";
// The engine's error code of a division by zero ("Division error").
constexpr int kDivisionByZero = -5;
// Units of rounding in a discriminant: each coefficient is within half a unit of what was typed,
// each term of b^2 - 4ac holds two of them and is rounded once more.
constexpr double kDiscriminantRounding = 2 * DBL_EPSILON;

// Whether a product overflowed, or vanished below the normal doubles although no factor was 0.
bool LeavesTheDoubles(double product, bool factorsNonZero) {
  return !std::isfinite(product) || (factorsNonZero && std::fabs(product) < DBL_MIN);
}

CString Parenthesised(const CString& text) { return CString(L"(") + text + L")"; }

bool HasDigit(const CString& text) {
  for (int i = 0; i < text.GetLength(); ++i) {
    if (std::iswdigit(text[i])) return true;
  }
  return false;
}

CString ErrorMessage(int code) {
  if (code >= -ERROR_MESSAGE_COUNT && code < 0) return g_ErrorMessages[code + ERROR_MESSAGE_COUNT];
  return CString();
}

bool IsDivisionError(int code) { return code == kDivisionByZero; }

// Evaluates an engine text in scalar mode and radix 10 after clearing the error; *error receives
// the engine's code afterwards.
CALC_VALUE_STRUCT EvaluateScalar(const CString& text, int* error) {
  CALC_VALUE_STRUCT value{};
  ClearCalcError();
  EvaluateExpression(&value, text, 0, 10);
  *error = GetCalcError();
  CALC_VALUE_STRUCT copy = value;
  copy.data = nullptr;
  FreeCalcValue(&value);
  return copy;
}

// A zero-filled matrix record the caller frees with FreeCalcValue.
CALC_VALUE_STRUCT MakeMatrix(int rows, int cols) {
  CALC_VALUE_STRUCT m{};
  m.type = VALUE_MATRIX;
  m.rows = static_cast<std::uint16_t>(rows);
  m.cols = static_cast<std::uint16_t>(cols);
  m.data = static_cast<double*>(std::calloc(static_cast<size_t>(rows) * cols, sizeof(double)));
  return m;
}

}  // namespace

CString NormalizeCoefficientText(const CString& text) {
  if (text.IsEmpty()) return L"1";
  if (text.Compare(L"-") == 0) return L"-1";
  if (!HasDigit(text) || text.Find(L'-', 1) >= 0) return L"0";
  if (text[0] == L'.') return CString(L"0") + text;
  if (text.GetLength() >= 2 && text[0] == L'-' && text[1] == L'.') return CString(L"-0") + text.Mid(1);
  return text;
}

CString FormatSolverResult(double value) {
  if (!std::isfinite(value)) return kNoRoot;
  CString text;
  text.Format(L"%.5lf", value);
  return text;
}

CString SolverResultForm(const CString& result, int form) {
  if (form <= 0 || form >= SOLVER_RESULT_FORMS) return result;
  const wchar_t* start = result.GetString();
  wchar_t* end = nullptr;
  const double value = std::wcstod(start, &end);
  if (end == start || *end != L'\0' || !std::isfinite(value)) return result;
  constexpr int kFixedForms = 5;  // forms 1..5
  CString text;
  if (form <= kFixedForms)
    text.Format(L"%.*f", kFixedForms - form, value);
  else
    text.Format(L"%.*e", SOLVER_RESULT_FORMS - 1 - form, value);
  return text;
}

SOLVER_OUTCOME_STRUCT SolveQuadratic(const CString& a, const CString& b, const CString& c) {
  SOLVER_OUTCOME_STRUCT outcome;
  outcome.resultCount = 2;
  // The coefficients are read by the engine, as everything the user types is; a text it refuses
  // leaves the results as they were and says why.
  double coefficient[3] = {};
  const CString* texts[3] = {&a, &b, &c};
  for (int k = 0; k < 3; ++k) {
    int error = 0;
    coefficient[k] = EvaluateScalar(Parenthesised(*texts[k]), &error).re;
    if (error != 0) {
      outcome.writeResults = FALSE;
      outcome.message = ErrorMessage(error);
      ClearCalcError();
      return outcome;
    }
  }
  if (coefficient[0] == 0) {
    // a = 0: the equation is linear, b x + c = 0.
    int error = 0;
    const CString linear = CString(L"-") + Parenthesised(c) + L"/" + Parenthesised(b);
    const CALC_VALUE_STRUCT root = EvaluateScalar(linear, &error);
    if (error == 0) {
      outcome.results[0] = FormatSolverResult(root.re);
    } else {
      // b = 0 as well (division error), or the quotient failed otherwise (an overflow): no root.
      outcome.results[0] = outcome.results[1] = kNoRoot;
      if (!IsDivisionError(error)) outcome.message = ErrorMessage(error);
    }
    ClearCalcError();
    return outcome;
  }
  const QUADRATIC_ROOTS_STRUCT roots = QuadraticRoots(coefficient[0], coefficient[1], coefficient[2]);
  outcome.results[0] = roots.real ? FormatSolverResult(roots.plus) : CString(kNoRoot);
  outcome.results[1] = roots.real ? FormatSolverResult(roots.minus) : CString(kNoRoot);
  ClearCalcError();
  return outcome;
}

QUADRATIC_ROOTS_STRUCT QuadraticRoots(double a, double b, double c) {
  QUADRATIC_ROOTS_STRUCT roots;
  double square = b * b, product = 4 * a * c;
  if (LeavesTheDoubles(square, b != 0) || LeavesTheDoubles(product, a != 0 && c != 0)) {
    // The roots do not change when all three coefficients are scaled alike; by a power of two
    // (exactly) so that the largest is about 1, neither square overflows.
    int exponent = 0;
    std::frexp(std::max({std::fabs(a), std::fabs(b), std::fabs(c)}), &exponent);
    a = std::ldexp(a, -exponent);
    b = std::ldexp(b, -exponent);
    c = std::ldexp(c, -exponent);
    square = b * b;
    product = 4 * a * c;
  }
  double discriminant = square - product;
  // The coefficients are the nearest doubles to what was typed, and the two terms are rounded
  // again: a discriminant within that rounding of 0 is 0, a double root ((x - 0.7)^2 typed as
  // 1, -1.4, 0.49 leaves -2.2e-16 here).
  if (std::fabs(discriminant) <= kDiscriminantRounding * (square + std::fabs(product))) discriminant = 0;
  if (discriminant < 0) {
    roots.real = false;
    return roots;
  }
  if (discriminant == 0) {
    roots.plus = roots.minus = -b / (2 * a);
    return roots;
  }
  // The root of the larger size by adding terms of one sign, the other from the product of the
  // roots, c / a: the difference of -b and the square root would cancel the digits away.
  const double q = -0.5 * (b + std::copysign(std::sqrt(discriminant), b));
  const double large = q / a, small = c / q;
  // (-b + sqrt) / 2a is "plus": it is q / a when b is negative.
  roots.plus = std::signbit(b) ? large : small;
  roots.minus = std::signbit(b) ? small : large;
  return roots;
}

SOLVER_OUTCOME_STRUCT SolveLinearSystem(int n, const double* coefficients, const double* rightSides) {
  SOLVER_OUTCOME_STRUCT outcome;
  if (n < 2 || n > SOLVER_MAX_UNKNOWNS) return outcome;
  outcome.resultCount = n;
  CALC_VALUE_STRUCT a = MakeMatrix(n, n);
  CALC_VALUE_STRUCT r = MakeMatrix(n, 1);
  CALC_VALUE_STRUCT x{};
  for (int i = 0; i < n * n; ++i) a.data[i] = coefficients[i];
  for (int i = 0; i < n; ++i) r.data[i] = rightSides[i];

  ClearCalcError();
  bool solved = MatrixInvertInPlace(&a) && GetCalcError() == 0;
  if (solved) {
    MatrixMultiply(&a, &r, &x);
    solved = GetCalcError() == 0 && x.type == VALUE_MATRIX && x.data && x.rows == n;
  }
  for (int k = 0; k < n; ++k) outcome.results[k] = solved ? FormatSolverResult(x.data[k]) : CString(kNoRoot);
  ClearCalcError();
  FreeCalcValue(&a);
  FreeCalcValue(&r);
  FreeCalcValue(&x);
  return outcome;
}
