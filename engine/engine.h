// The expression engine's whole face for callers outside engine/ (shell, pages, tests of callers,
// benchmarks). The engine is single-threaded, owns global state, never throws and never touches
// windows or files: every routine reports a failure by leaving a code in g_ErrorCode and returning
// a neutral value, and returns at once while g_ErrorCode is non-zero.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/cstring.h"

// ---- Values, slots and errors ---------------------------------------------------------------

// One scalar: the stack entry of the scalar evaluator and the key-driven evaluators' result.
struct COMPLEX_STRUCT {
  double re;
  double im;  // 0 for a real number
};

enum : std::uint8_t { VALUE_REAL = 0, VALUE_MATRIX = 1, VALUE_COMPLEX = 2 };

// One value of any kind. An all-zero record is the real number 0 and owns nothing; only a
// VALUE_MATRIX record owns `data` (rows x cols doubles in row order), released by FreeCalcValue.
struct CALC_VALUE_STRUCT {
  std::uint8_t type;
  double re;
  double im;
  std::uint16_t rows;
  std::uint16_t cols;
  double* data;
};

constexpr int VARIABLE_COUNT = 30;
constexpr int EXPRESSION_BUFFER_SIZE = 1024;  // engine texts hold at most 1023 characters
constexpr int ERROR_MESSAGE_COUNT = 55;

// The thirty value slots: 0 "VVV" last result, 1 "VRE" the answer, 2..27 user matrices,
// 28 "VLRE", 29 "LIST" the statistics data as an N x 1 matrix.
extern CALC_VALUE_STRUCT g_Variables[VARIABLE_COUNT];
constexpr int ANSWER_SLOT = 1;
extern const wchar_t* const g_VariableNames[VARIABLE_COUNT];

// The sticky error code: 0 none, -1..-55 an error whose text is g_ErrorMessages[code + 55].
// It starts at -1: nothing evaluates until a caller has called ClearCalcError.
extern int g_ErrorCode;
extern const wchar_t* const g_ErrorMessages[ERROR_MESSAGE_COUNT];
// Inline: callers that sample a formula clear and read the code at every point.
inline void ClearCalcError() { g_ErrorCode = 0; }
inline int GetCalcError() { return g_ErrorCode; }
// "Out of range error": a value beyond what a double holds, or outside an operation's range.
constexpr int OUT_OF_RANGE_ERROR = -7;

// Slot whose name equals `name` ignoring case, or -1 (names of 1024 characters or more match nothing).
int FindVariable(const wchar_t* name);
// Releases the slot, then stores a VALUE_REAL.
void SetRealVariable(int slot, double value);
// Releases the slot, then stores a VALUE_COMPLEX (the answer slot holds a scalar answer so, its
// imaginary part 0 for a real one).
void SetComplexVariable(int slot, COMPLEX_STRUCT value);
// Releases the slot, then stores a fresh copy of rows x cols elements in row order.
void SetMatrixVariable(int slot, int rows, int cols, const double* elements);
// Frees a slot's matrix storage and zero-fills it (it reads as real 0).
void ClearVariable(int slot);
// Zero-fills every slot without freeing: only for start-up, when no slot owns storage.
void ZeroAllVariables();
// The release of ClearVariable for a record outside the slots.
void FreeCalcValue(CALC_VALUE_STRUCT* value);

// ---- Evaluation parameters ------------------------------------------------------------------

enum { ANGLE_DEG = 0, ANGLE_RAD = 1, ANGLE_GRAD = 2 };
extern int g_AngleMode;     // degrees at start
extern int g_WordSize;      // 8, 16 or 32 bits of integer arithmetic; 8 at start
extern int g_LastEvalPage;  // page of the last evaluation; 2 (base conversion) makes FormatResult print integers
void SetAngleMode(int mode);

// ---- Number text ----------------------------------------------------------------------------

// Writes `value` into buffer (EXPRESSION_BUFFER_SIZE characters, cleared first): notation 0 fixed
// with `digits` decimals (0..9, else 10), notation 1 scientific ("%.4e" for digits 4, else "%.10e").
// Any finite value shows as its digits; "Out of range error" for infinities and not-a-number.
// Zero shows without a sign, and so does a fixed text whose digits are all 0; a value below the
// smallest normal double shows as 0. `trimZeros` removes trailing fraction zeros; every call in
// the shell passes false.
void FormatResult(double value, int digits, int notation, wchar_t* buffer, int trimZeros = 0);
// Plain decimal text of the value (the decimal it stands for, see ReadingOf) rounded once, half
// up, to 15 significant digits (a zero integer part counting as one digit: 14 decimals below 1;
// longer integer parts show whole with their exact fraction); "0" for zero of either sign and
// below the smallest normal double; "overflow" for infinities, "Out of range error" for
// not-a-number.
void DoubleToString(CString& text, double value);
// The rounding step of DoubleToString: keeps the first 15 - integerDigits characters of the
// fraction's digits, rounded half up on the first dropped digit; returns 1 when the rounding
// carries into the integer part, else 0. Leaves the text alone when integerDigits is over 15.
int RoundFractionDigits(CString& fraction, int integerDigits);

// ---- Tokenizer, postfix conversion and radix conversion --------------------------------------

// Checks an expression of engine syntax (`text`, a buffer of EXPRESSION_BUFFER_SIZE characters)
// and rewrites it in place as lower-case tokens separated by single blanks; literals of radix 2,
// 8 or 16 become decimal (as signed 32-bit numbers). Names must be keywords, slot names or
// `boundName` (ignoring case; may be null). False, leaving the text as it was, for a refused text,
// one whose tokens would not fit the buffer, or while g_ErrorCode is set; never sets the code.
bool TokenizeExpression(wchar_t* text, int radix, const wchar_t* boundName);
// Rewrites tokenizer output in place into postfix order, each token followed by one blank; "("
// and ")" stay as frame markers. False while g_ErrorCode is set; sets -1 and returns false for a
// ")" without "(", "%" or "!" after a binary operator, two binary operators in a row, or a result
// that would not fit the buffer.
bool InfixToPostfix(wchar_t* text);
// Binding strength of a token, 0 ("(" ")") to 7 (operands and every unknown token).
int GetOperatorPriority(const wchar_t* token);

// Name of the operator that FindScalarOperator found last (a record of the engine's last lookup;
// the key evaluators keep their own last operation).
constexpr int OPERATOR_NAME_SIZE = 128;
extern wchar_t g_LastOperatorName[OPERATOR_NAME_SIZE];

// Whether c is a digit of radix 2, 8, 10 or 16 (upper-case "A".."F" only); false for other radixes.
bool IsRadixDigit(wchar_t c, int radix);
// Value of a digit text in base 2, 8, 10 or 16, modulo 2^32; digits are not checked ("A" is 10).
// An empty text or another base gives 0.
std::uint32_t ParseDigitsInBase(const wchar_t* digits, int base);
// Rewrites every number of `text` from radix `from` into radix `to` (reduced to g_WordSize, upper
// case, decimal as signed 32-bit) and drops blanks beside "*", "+", "-", "/". Returns a new string
// the caller releases with std::free, or null: while g_ErrorCode is set, and with -40 for a text of
// over 1023 characters, a result that would be empty or over 1023 characters, or another target.
wchar_t* ConvertExpressionRadix(const wchar_t* text, int from, int to);

// ---- Complex functions and scalar evaluation ------------------------------------------------

// Evaluates `text` (at most 1023 characters, not changed) over real and complex numbers. Literals
// are read in `radix` (2, 8, 10 or 16); `boundName` (or null) names a variable whose value is the
// real number x. *result is set to 0 + 0i first; on success it and the return value are the
// expression's value and *done becomes 1. On failure g_ErrorCode holds the first error, the
// result stays 0 + 0i and *done is untouched. Nothing happens while g_ErrorCode is set. A text
// that leaves more than one value (juxtaposed values such as "2(3)") is a syntax error (-1).
COMPLEX_STRUCT EvaluateComplex(COMPLEX_STRUCT* result, const wchar_t* text, int* done, const wchar_t* boundName,
                               double x, int radix);
// The same, keeping the compiled form of the text between calls: while g_BoundExpression is not
// null and points to a text equal to `text`, and the text, radix and bound name are those of the
// last compilation, the text is not compiled again. A compilation makes g_BoundExpression point to
// `text`. Set g_BoundExpression to null to drop the compiled form.
COMPLEX_STRUCT EvaluateComplexCached(COMPLEX_STRUCT* result, const wchar_t* text, int* done, const wchar_t* boundName,
                                     double x, int radix);
// Real part of the right operand of the last binary operation ("root": its degree, the left one),
// a record of the engine's last operation (the key evaluators keep their own).
extern double g_LastOperand;

// ---- Matrix library and matrix evaluation ---------------------------------------------------

// Releases `out` (a valid record: all zero or owning its storage), then makes it the product a x b;
// an element within the rounding of its terms of 0 (what cancellation leaves of a zero) is stored
// as 0. When a or b is not a matrix or a's columns differ from b's rows: -38 and `out` stays
// released. `out` may be a or b.
void MatrixMultiply(const CALC_VALUE_STRUCT* a, const CALC_VALUE_STRUCT* b, CALC_VALUE_STRUCT* out);
// Replaces a square matrix by its inverse (Gauss-Jordan elimination with full pivoting) and returns
// TRUE. FALSE, elements unchanged, for a record that is not a square matrix or a singular one (a
// zero pivot, or singular to within the rounding of its own elements); a pivot column that
// vanishes on the way leaves -44 set, so callers test both the result and the error code.
BOOL MatrixInvertInPlace(CALC_VALUE_STRUCT* m);
// Evaluates `text` (at most 1023 characters) in matrix mode. Slot 0 receives the result and owns
// its storage; *result receives the caller's own copy (release it with FreeCalcValue, also after an
// error); *done becomes 1 when the evaluation ran to its end. The returned record is slot 0 itself
// (borrowed: never released by the caller). While g_ErrorCode is set nothing is evaluated and
// *result is a copy of slot 0 as it stands.
CALC_VALUE_STRUCT EvaluateMatrix(CALC_VALUE_STRUCT* result, const wchar_t* text, int* done);

// ---- Evaluation entry, special functions and numerical methods ------------------------------

// The expression and the name of its one free variable that the numerical methods evaluate
// (null: none). "fnInt", "fnDeriv", "fnEval" and "fnRoot" bind them for the length of their call;
// the grapher sets g_BoundVariable before sampling. g_BoundExpression is also the key of the
// compiled-form cache of EvaluateAtX: set it to null before sampling a new text in a reused buffer.
extern const wchar_t* g_BoundExpression;
extern const wchar_t* g_BoundVariable;

// Hooks the shell sets so that the engine needs no windows. g_WaitCursorHook(true) shows the wait
// cursor before a long integration and g_WaitCursorHook(false) restores the previous one; null
// shows nothing. g_TickCountHook returns the millisecond tick count that seeds the random
// functions; null uses the engine's own monotonic clock.
using WaitCursorHook = void (*)(bool busy);
extern WaitCursorHook g_WaitCursorHook;
using TickCountHook = std::uint32_t (*)();
extern TickCountHook g_TickCountHook;

// Evaluates `text` (at most 1023 characters; longer text sets -7): mode 0 scalar, with every
// special-function call first rewritten into the text of its value; mode 1 matrix (EvaluateMatrix);
// another mode gives the real number 0. Number literals are read in `radix` (2, 8, 10, 16). A
// scalar result is VALUE_COMPLEX when its imaginary part is not 0 (then a real part below 1e-12 in
// magnitude reads 0), else VALUE_REAL. The result is kept in slot 0, which owns its storage, and
// *result (also returned) is the caller's own copy: release it with FreeCalcValue. While
// g_ErrorCode is set nothing is evaluated and the copy is of slot 0 as it stands.
CALC_VALUE_STRUCT EvaluateExpression(CALC_VALUE_STRUCT* result, const wchar_t* text, int mode, int radix);

// The functions of several arguments, matched case-sensitively anywhere in a text (also inside
// longer words); a name's index is its number in CallSpecialFunction.
constexpr int SPECIAL_FUNCTION_COUNT = 37;
extern const wchar_t* const g_SpecialFunctionNames[SPECIAL_FUNCTION_COUNT];

// Rewrites every special-function call of `text` (a buffer of EXPRESSION_BUFFER_SIZE characters,
// changed in place) into the text of its value: "(%.16lf)" in radix 10, else the word-size digits
// of the value in lower case; "RT(n,x)" becomes "((n) root (x)) ". True when no call is left;
// false with g_ErrorCode set otherwise (-7 when the text would outgrow its buffer), the text then
// holding the splices made so far. False at once while g_ErrorCode is set.
bool ExpandSpecialFunctions(wchar_t* text, int radix);
// Index of the first name of g_SpecialFunctionNames, in table order, that occurs in text at or
// after `position`, which is moved to where it begins; -1 when none occurs.
int FindSpecialFunction(const wchar_t* text, int& position);
// Copies into `out` (EXPRESSION_BUFFER_SIZE characters) the contents of the next balanced pair of
// parentheses at or after `position`, which ends just after the closing ")". False when there is
// no "(" or the parentheses do not balance.
bool ExtractParenthesized(const wchar_t* text, wchar_t* out, int& position);
// Copies into `out` the next top-level comma-separated argument from `position`, which ends just
// after the comma. False when nothing is left or the argument is empty.
bool NextArgument(const wchar_t* arguments, wchar_t* out, int& position);
// The parenthesis depth of the argument scanners (shared with the formula view's 8-bit twins).
extern int g_ParenDepth;
// Lowers g_ParenDepth, or sets -8 for a ")" with no open "(".
void DecParenDepth();
// The value of special function `index` (1..36) for the text of its argument list; 0 with
// g_ErrorCode set on failure, 0 at once while it is set.
double CallSpecialFunction(int index, const wchar_t* arguments, int radix);

// gcd and lcm of whole numbers that a 32-bit integer holds (else -11, resp. -35); gcd(x, 0) = |x|,
// lcm(x, 0) = 0, lcm(0, 0) is not a number.
double GcdChecked(double a, double b);
double LcmChecked(double a, double b);
// A pseudo-random number between the smaller and the larger of a and b, the generator seeded from
// the tick count at every call (two calls in one millisecond give the same value).
double RandomInRange(double a, double b);
// x! of x truncated to an integer (1 below 1, infinite from 171).
double Factorial(double x);
// n! / (n - r)! and n! / (r! (n - r)!) for whole n >= r >= 0 (at most 2^32 - 1), without forming
// the factorials: exact wherever the count is below 2^53, else the double nearest it to within a
// unit in the last place; infinite beyond the largest double.
double Permutations(double n, double r);
double Combinations(double n, double r);
// Replaces every whole-name occurrence of `name` in `text` (EXPRESSION_BUFFER_SIZE characters) by
// "%.1lf" of value, in parentheses when negative; -7 when the text would outgrow its buffer.
// Nothing while g_ErrorCode is set.
void SubstituteName(wchar_t* text, const wchar_t* name, double value);
// Whether `text` evaluates without error once trial values stand for the blank-separated `names`
// (a macro's parameters); g_ErrorCode keeps the error otherwise.
bool ValidateExpression(const wchar_t* text, const wchar_t* names);

// A function of one variable for the root finder; it may set g_ErrorCode.
using RealFunction = double (*)(double);

// An abscissa between a and b (in either order) where f crosses zero, to the last bit: the bracket
// is narrowed (by interpolation where it lands well inside, by halving otherwise) until its ends
// are neighbouring doubles, and the end of smaller |f| is given; an end where f is 0 is given at
// once. Without a change of sign the end of smaller |f| is given. An error while evaluating a point
// returns that point with the code kept; a point where f is not a number gives -12. Callers test
// the abscissa they get.
double FindRootInBracket(double a, double b, RealFunction f);

// A bracket of a root: f(a) and f(b) of opposite signs (a may lie above b).
struct RootBracket {
  double a, fa, b, fb;
};
// The bracket halved down to neighbouring doubles (or to a point where f is 0), so that either end
// is the root to a unit of itself. A midpoint where f is not a number or sets g_ErrorCode (left
// set) ends the halving with the bracket as it stands; the caller judges what it gets.
RootBracket NarrowRootBracket(RootBracket bracket, RealFunction f);

// The real value of g_BoundExpression with g_BoundVariable = x (radix 10); an imaginary part above
// 1e-8 in magnitude sets -54.
double EvaluateBoundAt(double x);
// The real value of `text` with g_BoundVariable = x, for sampling one formula at many points: the
// text is compiled only when it differs from the one g_BoundExpression points to, which then
// becomes `text`. 0 at once while g_ErrorCode is set; -1 for a text that does not compile; -54
// for an imaginary part above 1e-8.
double EvaluateAtX(double x, const wchar_t* text);
// Integral of the bound expression from a to b (in either order), in the angle unit g_AngleMode:
// adaptive Gauss-Kronrod quadrature with extrapolation, which never samples a or b, so that an
// integrable singularity there is no obstacle. The value keeps the digits its error estimate
// supports. An error at a sample ends it with 0 and the code kept; -9 when the bounds or their
// distance are not finite, when the integral grows without bound, or when the estimate supports
// no digit.
double IntegrateAdaptive(double a, double b);
// Derivative of the bound expression at x from differences over a shrinking step, extrapolated to
// a zero step, in the angle unit g_AngleMode; steps stay inside the expression's domain (one-sided
// at its edge). The value keeps the digits the estimate supports. An error at x itself is kept;
// -55 when no step works or the differences settle on no digit.
double DerivativeNumeric(double x);
// Derivative of `expression` in `variable` at x by the rules of sums, products, quotients, powers,
// roots and every function of one argument, applied along the compiled expression, with
// DerivativeNumeric where a step has no rule there. Leaves the binding on its arguments.
double DerivativeByRules(const wchar_t* expression, const wchar_t* variable, double x);

// ---- Finance functions ----------------------------------------------------------------------

// Time value of money and depreciation. Rates are nominal yearly percentages; the periodic rate is
// rate / (ppy x 100). type 0: payments at the end of each period, 1: at the beginning. Sign
// convention: fv = pv (1+i)^n - pmt (1+i)^type ((1+i)^n - 1) / i, so a positive payment reduces the
// balance a positive present value starts. Input a function cannot use sets -51 and gives 0.
class CTVMCalc {
 public:
  virtual ~CTVMCalc() = default;
  double FV(double rate, double n, double pmt, double pv, double ppy, int type);
  double PV(double rate, double n, double pmt, double fv, double ppy, int type);
  double PMT(double rate, double n, double pv, double fv, double ppy, int type);
  // Refuses pmt <= 0 and inputs whose logarithm has no real value.
  double NPER(double rate, double pmt, double pv, double fv, double ppy, int type);
  // Searches positive periodic rates up to 500 percent; -51 when no rate there fits the inputs.
  double RATE(double n, double pmt, double pv, double fv, double ppy, int type);
  double SLN(double cost, double salvage, double life);
  double SYD(double cost, double salvage, double life, double period);
  // Fixed declining balance; `month` is the number of months of the first year in use. The rate,
  // 1 - (salvage / cost)^(1 / life) to 3 decimals, takes cost x month / 12 in the first year, what
  // is left in every later year of the life, and in the year after it the months the first year
  // lacked: the usual formula of spreadsheets.
  double DB(double cost, double salvage, double life, double period, double month);
  // Rounds to `digits` decimals by the rule of RoundToDecimal: the nearest double of the rounded
  // decimal, or x itself where it has no shown digit below that place.
  double Round(double x, int digits);
};

// A decimal number: -significand x 10^exponent when negative, else +significand x 10^exponent.
struct ROUNDED_DECIMAL {
  bool negative;
  unsigned long long significand;
  int exponent;
  bool cut;  // digits of x were dropped (else the decimal is x's shown value itself)
};
// The one rounding rule of the finance functions and pages: x is the decimal the calculator shows
// for it (15 significant digits; a typed amount is the amount typed), rounded to `digits`
// decimals with a half going away from zero (2.345 gives 2.35, -2.345 gives -2.35). The exponent
// is then at least -digits. FALSE for infinities and NaN.
bool RoundToDecimal(double x, int digits, ROUNDED_DECIMAL* out);

// The inputs of the RATE call in progress, read by its rate equation during the root search.
struct RATE_SOLVER_ARGS {
  int type;
  double n, fv, pmt, ppy, pv;
};
extern RATE_SOLVER_ARGS g_RateSolverArgs;
