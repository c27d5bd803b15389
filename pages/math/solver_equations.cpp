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
#include "engine/matrix_wide.h"

using matrix_wide::Wide;

namespace {

constexpr wchar_t kNoRoot[] = L"NaN";
// The engine's error code of a division by zero ("Division error").
constexpr int kDivisionByZero = -5;
// Rounding of a discriminant taken from the typed values in wide numbers: a few units of its terms.
constexpr double kDiscriminantRounding = 8 * matrix_wide::kWideEpsilon;
// Digits a plain decimal may have for its wide value to be exact (10^31 < 2^106).
constexpr int kExactDigits = 31;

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
  text.Format(L"%.5lf", value == 0 ? 0.0 : value);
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
  SOLVER_COEFFICIENT_STRUCT coefficient[3];
  const CString* texts[3] = {&a, &b, &c};
  for (int k = 0; k < 3; ++k) {
    int error = 0;
    coefficient[k] = TypedCoefficient(*texts[k], EvaluateScalar(Parenthesised(*texts[k]), &error).re);
    if (error != 0) {
      outcome.writeResults = FALSE;
      outcome.message = ErrorMessage(error);
      ClearCalcError();
      return outcome;
    }
  }
  if (coefficient[0].value == 0) {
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

SOLVER_COEFFICIENT_STRUCT TypedCoefficient(const CString& text, double value) {
  const wchar_t* p = text.GetString();
  const bool negative = *p == L'-';
  if (negative) ++p;
  Wide typed = 0.0, scale = 1.0;
  int digits = 0;
  bool point = false;
  for (; *p; ++p) {
    if (*p == L'.' && !point) {
      point = true;
    } else if (*p >= L'0' && *p <= L'9') {
      if ((digits > 0 || *p != L'0') && ++digits > kExactDigits) return value;
      typed = typed * 10.0 + static_cast<double>(*p - L'0');
      if (point) scale *= 10.0;
    } else {
      return value;  // no plain decimal: the engine's value is all there is
    }
  }
  typed /= scale;
  if (negative) typed = -typed;
  const double rest = matrix_wide::ToDouble(typed - value);
  // A text the engine read otherwise than its digits say keeps the engine's value.
  if (!std::isfinite(rest) || std::fabs(rest) > DBL_EPSILON * std::fabs(value)) return value;
  return {value, rest};
}

QUADRATIC_ROOTS_STRUCT QuadraticRoots(SOLVER_COEFFICIENT_STRUCT a, SOLVER_COEFFICIENT_STRUCT b,
                                      SOLVER_COEFFICIENT_STRUCT c) {
  QUADRATIC_ROOTS_STRUCT roots;
  // The roots do not change when all three coefficients are scaled alike: by a power of two
  // (exactly) that brings b and sqrt(|ac|) near 1, so that neither term of the discriminant
  // leaves the doubles.
  const double size = std::max(std::fabs(b.value), std::sqrt(std::fabs(a.value)) * std::sqrt(std::fabs(c.value)));
  const int exponent = size > 0 && std::isfinite(size) ? std::ilogb(size) : 0;
  auto Scaled = [exponent](SOLVER_COEFFICIENT_STRUCT x) {
    return Wide(std::ldexp(x.value, -exponent)) + std::ldexp(x.rest, -exponent);
  };
  const Wide wa = Scaled(a), wb = Scaled(b), wc = Scaled(c);
  const Wide square = wb * wb, product = 4.0 * wa * wc;
  Wide discriminant = square - product;
  // Only terms the typed values cannot tell apart cancel to a double root: (x - 0.7)^2 typed as
  // 1, -1.4, 0.49 leaves 0 here, (x - 1000)(x - 1000.00005) leaves 2.5e-9.
  if (std::fabs(discriminant.hi) <= kDiscriminantRounding * (std::fabs(square.hi) + std::fabs(product.hi)))
    discriminant = 0.0;
  if (matrix_wide::IsNegative(discriminant)) {
    roots.real = false;
    return roots;
  }
  if (discriminant == 0.0) {
    roots.plus = roots.minus = matrix_wide::ToDouble(-wb / (2.0 * wa));
    return roots;
  }
  // The root of the larger size by adding terms of one sign, the other from the product of the
  // roots, c / a: the difference of -b and the square root would cancel the digits away.
  const Wide q = -0.5 * (wb + matrix_wide::CopySign(matrix_wide::Sqrt(discriminant), wb));
  const double large = matrix_wide::ToDouble(q / wa), small = matrix_wide::ToDouble(wc / q);
  // (-b + sqrt) / 2a is "plus": it is q / a when b is negative.
  roots.plus = std::signbit(b.value) ? large : small;
  roots.minus = std::signbit(b.value) ? small : large;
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
