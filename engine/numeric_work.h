// Inside the engine: the work that the numerical functions of one evaluation do together. A sum
// or product evaluates its term once per value of its variable, and a term may itself hold a sum,
// an integral or a root search: the work multiplies with every level of nesting, so a limit per
// call would still let one line run for weeks. Every evaluation of an expression made for a
// numerical function (a term of fnSum or fnProduct, a sample of fnInt, fnRoot, fnDeriv or fnEval)
// counts against one limit shared by the whole line.
#pragma once

// More evaluations than any single call makes (a sum takes at most a million terms), and well
// within a few seconds of work.
constexpr long NUMERIC_EVALUATION_LIMIT = 2000000;
// The error a line gets when its numerical functions would go beyond the limit: the one a sum
// with too many terms gets.
constexpr int NUMERIC_WORK_ERROR = -41;

// Held by every special-function expansion and call: the outermost one of a line starts the count
// afresh, the nested ones share it. Outside every scope nothing is counted.
class NumericWorkScope {
 public:
  NumericWorkScope();
  ~NumericWorkScope();
  NumericWorkScope(const NumericWorkScope&) = delete;
  NumericWorkScope& operator=(const NumericWorkScope&) = delete;
};

// Counts `evaluations` more for the line in progress; false, with NUMERIC_WORK_ERROR set, when the
// line would then go beyond the limit. From then on the line's limit stays spent: the root search
// and the derivative clear the error code between their samples, and a refused sample must not
// pass for a point outside the expression's domain. True outside every scope.
bool SpendNumericEvaluations(long evaluations);
// Sets the limit the next lines start with (tests and fuzzing use small ones to reach it quickly).
void SetNumericEvaluationLimit(long limit);

// Whether the line in progress has gone beyond the limit: its special functions then fail with
// NUMERIC_WORK_ERROR whatever error code their own steps left.
bool NumericWorkExhausted();
