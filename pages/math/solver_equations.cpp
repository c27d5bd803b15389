// The equation solver's computations: coefficient texts, the quadratic root formula through the
// expression engine, linear systems through the matrix inverse.
#include "pages/math/solver_equations.h"

#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <cwctype>

#include "engine/engine.h"

namespace {

constexpr wchar_t kNoRoot[] = L"NaN";
// The engine's error code of a division by zero ("Division error").
constexpr int kDivisionByZero = -5;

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

CString BuildQuadraticRootText(const CString& a, const CString& b, const CString& c, bool plusRoot) {
  const CString sa = Parenthesised(a), sb = Parenthesised(b), sc = Parenthesised(c);
  const CString discriminant = sb + L"*" + sb + L"-4*" + sa + L"*" + sc;
  return CString(L"(-") + sb + (plusRoot ? L"+" : L"-") + L"RT(2," + discriminant + L"))/(2*" + sa + L")";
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
  int error = 0;
  const CALC_VALUE_STRUCT first = EvaluateScalar(BuildQuadraticRootText(a, b, c, true), &error);
  if (error == 0) {
    if (first.type == VALUE_COMPLEX) {
      outcome.results[0] = outcome.results[1] = kNoRoot;
      return outcome;
    }
    outcome.results[0] = FormatSolverResult(first.re);
    // With a real first root the discriminant is not negative, so the second root is real too; an
    // engine error on it (an overflow) leaves no root to show.
    const CALC_VALUE_STRUCT second = EvaluateScalar(BuildQuadraticRootText(a, b, c, false), &error);
    outcome.results[1] = error == 0 ? FormatSolverResult(second.re) : CString(kNoRoot);
    ClearCalcError();
    return outcome;
  }
  if (IsDivisionError(error)) {
    // a = 0: the equation is linear, b x + c = 0.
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
  outcome.writeResults = FALSE;
  outcome.message = ErrorMessage(error);
  ClearCalcError();
  return outcome;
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
