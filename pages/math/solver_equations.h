// The equation solver's computations, free of windows: reading a coefficient field's text, the
// quadratic's roots from the coefficients the engine reads, and linear systems of two or three
// equations through the engine's matrix inverse and product. The page (equations_solver_wnd.h)
// only moves texts between its fields and these functions.
#pragma once

#include "platform/core/cstring.h"

constexpr int SOLVER_MAX_UNKNOWNS = 3;

// What a solution writes into the result fields and tells the user.
struct SOLVER_OUTCOME_STRUCT {
  BOOL writeResults = TRUE;                 // FALSE: the result fields keep their texts
  CString results[SOLVER_MAX_UNKNOWNS];     // texts of the result fields, first unknown first
  int resultCount = 0;                      // how many result fields the texts are for
  CString message;                          // not empty: shown to the user in a message box
};

// A coefficient field's text as the solver reads it: empty reads "1", a lone "-" reads "-1", a text
// without digits or with a "-" after its start reads "0", a leading "." or "-." gets its "0".
CString NormalizeCoefficientText(const CString& text);

// A coefficient as it was typed: the double nearest to it and the rest of the typed value beyond
// that double (0 when the double is the typed value). A double converts to one with no rest.
struct SOLVER_COEFFICIENT_STRUCT {
  double value = 0;
  double rest = 0;
  SOLVER_COEFFICIENT_STRUCT(double v = 0, double r = 0) : value(v), rest(r) {}  // NOLINT: from a double
};

// The typed value of a normalised coefficient text that the engine read as `value`: for a plain
// decimal ("-2000.00005") the rest beyond the double, to about 32 digits; no rest for any other
// text.
SOLVER_COEFFICIENT_STRUCT TypedCoefficient(const CString& text, double value);

// The real roots of a x^2 + b x + c = 0 (a not 0): `plus` is (-b + sqrt(b^2 - 4ac)) / 2a and
// `minus` the other, both from the stable form with the discriminant taken from the typed values
// to about 32 digits: the roots are one double root only where the typed coefficients cannot
// tell them apart. `real` is false when the roots are complex.
struct QUADRATIC_ROOTS_STRUCT {
  bool real = true;
  double plus = 0;
  double minus = 0;
};
QUADRATIC_ROOTS_STRUCT QuadraticRoots(SOLVER_COEFFICIENT_STRUCT a, SOLVER_COEFFICIENT_STRUCT b,
                                      SOLVER_COEFFICIENT_STRUCT c);

// Solves a x^2 + b x + c = 0 from normalised coefficient texts, read by the engine; two result
// texts ("%.5lf" of the + root and the - root, "NaN" twice where there is no real root, the
// second empty for a linear equation). A text the engine refuses writes nothing and says why.
SOLVER_OUTCOME_STRUCT SolveQuadratic(const CString& a, const CString& b, const CString& c);

// Solves the n x n system (n = 2 or 3) A u = r, A given row by row; n result texts ("%.5lf", or
// "NaN" for every unknown when there is no unique solution).
SOLVER_OUTCOME_STRUCT SolveLinearSystem(int n, const double* coefficients, const double* rightSides);

// "%.5lf" of a result (a zero as 0.00000, whatever its sign); a value that is not a finite number
// reads "NaN".
CString FormatSolverResult(double value);

// The forms of a result text for a box too narrow for it, widest first: form 0 is the text
// itself, forms 1 to 5 the same number with 4 down to 0 decimals, forms 6 to 11 in scientific
// form with 5 down to 0 digits after the point. A text that is no number ("NaN") has only itself.
constexpr int SOLVER_RESULT_FORMS = 12;
CString SolverResultForm(const CString& result, int form);
