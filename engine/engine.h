// The expression engine's whole face for callers outside engine/ (shell, pages, tests of callers,
// benchmarks). The engine is single-threaded, owns global state, never throws and never touches
// windows or files: every routine reports a failure by leaving a code in g_ErrorCode and returning
// a neutral value, and returns at once while g_ErrorCode is non-zero.
#pragma once

#include <cstdint>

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
extern const wchar_t* const g_VariableNames[VARIABLE_COUNT];

// The sticky error code: 0 none, -1..-55 an error whose text is g_ErrorMessages[code + 55].
// It starts at -1: nothing evaluates until a caller has called ClearCalcError.
extern int g_ErrorCode;
extern const wchar_t* const g_ErrorMessages[ERROR_MESSAGE_COUNT];
void ClearCalcError();
int GetCalcError();

// Slot whose name equals `name` ignoring case, or -1 (names of 1024 characters or more match nothing).
int FindVariable(const wchar_t* name);
// Releases the slot, then stores a VALUE_REAL.
void SetRealVariable(int slot, double value);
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
// `trimZeros` removes trailing fraction zeros; every call in the shell passes false.
void FormatResult(double value, int digits, int notation, wchar_t* buffer, int trimZeros = 0);
// Plain decimal text with at most 15 significant digits; "overflow" for infinities.
void DoubleToString(CString& text, double value);

// ---- Tokenizer, postfix conversion and radix conversion --------------------------------------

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
// Real part of the right operand of the last binary operation ("root": its degree, the left one);
// the key evaluators repeat the last operation on "=" with it.
extern double g_LastOperand;

// ---- Matrix library and matrix evaluation ---------------------------------------------------

// Releases `out` (a valid record: all zero or owning its storage), then makes it the product a x b
// with every element below 1e-12 in magnitude stored as 0. When a or b is not a matrix or a's
// columns differ from b's rows: -38 and `out` stays released. `out` may be a or b.
void MatrixMultiply(const CALC_VALUE_STRUCT* a, const CALC_VALUE_STRUCT* b, CALC_VALUE_STRUCT* out);
// Replaces a square matrix by its inverse (Gauss-Jordan elimination with full pivoting) and returns
// TRUE. FALSE, elements unchanged, for a record that is not a square matrix or a singular one (its
// determinant below 1e-10 in magnitude, or a zero pivot); a determinant that underflows on the way
// leaves -44 set, so callers test both the result and the error code.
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

// A function of one variable for the root finder; it may set g_ErrorCode.
using RealFunction = double (*)(double);

// An abscissa between a and b (in either order) where f crosses zero, by bisection. Stops when
// |f| < 1e-12 or the bracket is no wider than 1e-14; a bracket that cannot shrink any further (its
// ends are neighbouring doubles) ends the search with the end of smaller |f|. An error while
// evaluating a midpoint returns that midpoint with the code kept; a midpoint that is not a number
// gives -12. Callers test the abscissa they get.
double FindRootBisection(double a, double b, RealFunction f);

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
  // Fixed declining balance; `month` is the number of months of the first year in use.
  double DB(double cost, double salvage, double life, double period, double month);
  // Rounds to `digits` decimals: up only when the dropped fraction is above one half, so an exact
  // half and every negative value go down.
  double Round(double x, int digits);
};

// The inputs of the RATE call in progress, read by its rate equation during the root search.
struct RATE_SOLVER_ARGS {
  int type;
  double n, fv, pmt, ppy, pv;
};
extern RATE_SOLVER_ARGS g_RateSolverArgs;

// ---- Key-driven evaluators ------------------------------------------------------------------
