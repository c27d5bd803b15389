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

// The real roots of a x^2 + b x + c = 0 (a not 0): `plus` is (-b + sqrt(b^2 - 4ac)) / 2a and
// `minus` the other, both from the stable form; a discriminant within the rounding of the
// coefficients gives a double root. `real` is false when the roots are complex.
struct QUADRATIC_ROOTS_STRUCT {
  bool real = true;
  double plus = 0;
  double minus = 0;
};
QUADRATIC_ROOTS_STRUCT QuadraticRoots(double a, double b, double c);

// Solves a x^2 + b x + c = 0 from normalised coefficient texts, read by the engine; two result
// texts ("%.5lf" of the + root and the - root, "NaN" twice where there is no real root, the
// second empty for a linear equation). A text the engine refuses writes nothing and says why.
SOLVER_OUTCOME_STRUCT SolveQuadratic(const CString& a, const CString& b, const CString& c);

// Solves the n x n system (n = 2 or 3) A u = r, A given row by row; n result texts ("%.5lf", or
// "NaN" for every unknown when there is no unique solution).
SOLVER_OUTCOME_STRUCT SolveLinearSystem(int n, const double* coefficients, const double* rightSides);

// "%.5lf" of a result; a value that is not a finite number reads "NaN".
CString FormatSolverResult(double value);

// The forms of a result text for a box too narrow for it, widest first: form 0 is the text
// itself, forms 1 to 5 the same number with 4 down to 0 decimals, forms 6 to 11 in scientific
// form with 5 down to 0 digits after the point. A text that is no number ("NaN") has only itself.
constexpr int SOLVER_RESULT_FORMS = 12;
CString SolverResultForm(const CString& result, int form);
