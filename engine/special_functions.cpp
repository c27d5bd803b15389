// The special functions: the engine's functions of several arguments, computed from the text of
// their argument list and dispatched through one table.
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/numeric_work.h"
#include "engine/scalar.h"
#include "engine/special.h"

// ---- Arguments ------------------------------------------------------------------------------

bool ArgumentReader::NextText(std::wstring& out) {
  // The buffer is zero-filled, so whatever NextArgument writes is terminated. On failure `out`
  // keeps its previous content.
  std::vector<wchar_t> buffer(EXPRESSION_BUFFER_SIZE, L'\0');
  if (!NextArgument(arguments_, buffer.data(), position_)) return false;
  out.assign(buffer.data());
  return true;
}

bool ArgumentReader::NextNumber(double& value, int radix) {
  // The value is set to 0 first so that every failing path below leaves 0 in it.
  value = 0.0;
  std::vector<wchar_t> buffer(EXPRESSION_BUFFER_SIZE, L'\0');
  if (!NextArgument(arguments_, buffer.data(), position_)) {
    // -8 is set only when no error is pending, so a code that NextArgument itself set is kept.
    if (g_ErrorCode == 0) g_ErrorCode = -8;
    return false;
  }
  // Special functions inside the argument are expanded to text first, and then the text is
  // evaluated in the given radix.
  if (!ExpandSpecialFunctions(buffer.data(), radix)) return false;
  COMPLEX_STRUCT z{0.0, 0.0};
  int done = 0;
  EvaluateComplex(&z, buffer.data(), &done, nullptr, 0.0, radix);
  if (g_ErrorCode != 0) return false;
  // Only a real result is accepted; any nonzero imaginary part fails with -54 and leaves value at
  // 0.
  if (z.im != 0) {
    g_ErrorCode = -54;
    return false;
  }
  value = z.re;
  return true;
}

bool ArgumentReader::OptionalNumber(double& value, double fallback) {
  // The position is saved so that, once the argument is known to exist, the reader can rewind and
  // let NextNumber read the same argument again, always in radix 10.
  const int start = position_;
  std::vector<wchar_t> buffer(EXPRESSION_BUFFER_SIZE, L'\0');
  if (!NextArgument(arguments_, buffer.data(), position_)) {
    value = fallback;
    // A missing or empty argument gives the fallback, and the result is true only when no error is
    // pending.
    return g_ErrorCode == 0;
  }
  position_ = start;
  return NextNumber(value);
}

namespace {

using Handler = double (*)(int index, ArgumentReader& args, int radix);

// Clears both global binding pointers. Binding's destructor calls it, and so do the handlers that
// bind no expression.
void Unbind() {
  g_BoundExpression = nullptr;
  g_BoundVariable = nullptr;
}

double Fail(int code) {
  // The first error wins: a code already set is not overwritten. Returning 0.0 lets handlers write
  // `return Fail(code)`.
  if (g_ErrorCode == 0) g_ErrorCode = code;
  return 0.0;
}

// Whether v is a whole number that a signed 32-bit integer holds exactly.
bool IsInt32(double v) { return v >= -2147483648.0 && v <= 2147483647.0 && v == std::trunc(v); }

// The low 32 bits of a whole number, negative values in two's complement.
std::uint32_t Low32Bits(double v) {
  // fmod keeps the dividend's sign, hence the correction. For v = -1, fmod gives -1, adding 2^32
  // gives 4294967295, that is 0xFFFFFFFF.
  double m = std::fmod(std::trunc(v), 4294967296.0);
  if (m < 0) m += 4294967296.0;
  return static_cast<std::uint32_t>(m);
}

// ---- Functions of an expression --------------------------------------------------------------

// The expression and the variable name of a call. Special functions in the expression are
// evaluated at once, before the variable is bound, so they cannot depend on it.
bool ReadExpressionAndVariable(ArgumentReader& args, std::wstring& expression, std::wstring& variable) {
  // The expression is read as raw text, not evaluated.
  if (!args.NextText(expression)) {
    Fail(-8);
    return false;
  }
  std::vector<wchar_t> buffer(EXPRESSION_BUFFER_SIZE, L'\0');
  // copy writes no terminator; the zero-filled buffer supplies it, and the copy stops at
  // EXPRESSION_BUFFER_SIZE - 1 characters.
  expression.copy(buffer.data(), EXPRESSION_BUFFER_SIZE - 1);
  if (!ExpandSpecialFunctions(buffer.data(), 10)) return false;
  expression.assign(buffer.data());
  if (!args.NextText(variable)) {
    Fail(-8);
    return false;
  }
  return true;
}

// Holds the binding of the numerical methods for the length of one call.
class Binding {
 public:
  // The object keeps its own copies, so the global pointers stay valid for the whole call. The
  // destructor unbinds on every return path. Copying is deleted so that no second object can clear
  // a binding still in use.
  Binding(const std::wstring& expression, const std::wstring& variable)
      : expression_(expression), variable_(variable) {
    g_BoundExpression = expression_.c_str();
    g_BoundVariable = variable_.c_str();
  }
  ~Binding() { Unbind(); }
  Binding(const Binding&) = delete;
  Binding& operator=(const Binding&) = delete;
  const wchar_t* expression() const { return expression_.c_str(); }
  const wchar_t* variable() const { return variable_.c_str(); }

 private:
  std::wstring expression_;
  std::wstring variable_;
};

double Integral(int, ArgumentReader& args, int) {
  std::wstring expression, variable;
  double a = 0, b = 0;
  if (!ReadExpressionAndVariable(args, expression, variable)) return 0.0;
  // Both bounds are read and evaluated before the binding is made.
  if (!args.NextNumber(a) || !args.NextNumber(b)) return 0.0;
  Binding bound(expression, variable);
  return IntegrateAdaptive(a, b);
}

double Derivative(int, ArgumentReader& args, int) {
  std::wstring expression, variable;
  double x = 0;
  if (!ReadExpressionAndVariable(args, expression, variable)) return 0.0;
  if (!args.NextNumber(x)) return 0.0;
  Binding bound(expression, variable);
  if (g_ErrorCode != 0) return 0.0;
  return DerivativeByRules(bound.expression(), bound.variable(), x);
}

double ValueAt(int, ArgumentReader& args, int) {
  std::wstring expression, variable;
  double x = 0;
  if (!ReadExpressionAndVariable(args, expression, variable)) return 0.0;
  if (!args.NextNumber(x)) return 0.0;
  Binding bound(expression, variable);
  return EvaluateBoundAt(x);
}

double Root(int, ArgumentReader& args, int) {
  std::wstring expression, variable;
  double a = 0, b = 0;
  if (!ReadExpressionAndVariable(args, expression, variable)) return 0.0;
  if (!args.NextNumber(a) || !args.NextNumber(b)) return 0.0;
  Binding bound(expression, variable);
  // The search gets EvaluateBoundAt as its function. A -12 left by the search means it broke down.
  const double r = FindRootInBracket(a, b, EvaluateBoundAt);
  // -12 here means the search itself broke down (a midpoint without a value).
  if (g_ErrorCode == -12) return 0.0;
  // Any other code the search left is cleared so the candidate can be checked on its own. A
  // candidate whose value fails, or whose value is 0.002, say, rather than within 0.001 of zero,
  // gives -12.
  g_ErrorCode = 0;
  const double y = EvaluateBoundAt(r);
  if (g_ErrorCode != 0 || std::fabs(y) > 0.001) {
    g_ErrorCode = -12;
    return 0.0;
  }
  return r;
}

double Module(int, ArgumentReader& args, int) {
  std::wstring expression;
  if (!args.NextText(expression)) return Fail(-8);
  std::vector<wchar_t> buffer(EXPRESSION_BUFFER_SIZE, L'\0');
  expression.copy(buffer.data(), EXPRESSION_BUFFER_SIZE - 1);
  // The argument is expanded only for its effect; the result of the expansion is ignored. An error
  // it sets stays in g_ErrorCode, and CallSpecialFunction then returns 0.
  ExpandSpecialFunctions(buffer.data(), 10);
  return 0.0;
}

// ---- Integer functions ----------------------------------------------------------------------

// gcd and lcm of every argument up to the first missing or empty one (at least two).
double Fold(int index, ArgumentReader& args, int) {
  Unbind();
  // The first letter of the table name chooses the step: 'g' selects GcdChecked, any other letter
  // LcmChecked.
  const bool gcd = g_SpecialFunctionNames[index][0] == L'g';
  const auto step = gcd ? GcdChecked : LcmChecked;
  double a = 0, b = 0;
  if (!args.NextNumber(a) || !args.NextNumber(b)) return 0.0;
  double v = step(a, b);
  while (g_ErrorCode == 0) {
    std::wstring next;
    // A copy of the reader peeks at the next argument without advancing the real one. A missing or
    // empty argument ends the fold with the value so far.
    ArgumentReader peek = args;
    if (!peek.NextText(next)) break;
    double c = 0;
    if (!args.NextNumber(c)) return 0.0;
    v = step(v, c);
    if (g_ErrorCode != 0) return 0.0;
  }
  return g_ErrorCode != 0 ? 0.0 : v;
}

double FibonacciNumber(int, ArgumentReader& args, int) {
  Unbind();
  double n = 0;
  if (!args.NextNumber(n)) return 0.0;
  return FibonacciChecked(n);
}

double Random(int, ArgumentReader& args, int) {
  Unbind();
  double a = 0, b = 0;
  if (!args.NextNumber(a) || !args.NextNumber(b)) return 0.0;
  return RandomInRange(a, b);
}

double Combinatorics(int index, ArgumentReader& args, int) {
  double n = 0, r = 0;
  if (!args.NextNumber(n) || !args.NextNumber(r)) return 0.0;
  // Arguments that are not whole or fall outside the 32-bit range give -11. For example, n = 5 and
  // r = 0 pass, while r = 6 or r = -1 give -50.
  if (!IsInt32(n) || !IsInt32(r)) return Fail(-11);
  // r = 0 counts the one empty arrangement.
  if (!(n >= r && r >= 0)) return Fail(-50);
  // The second letter of the table name decides: 'c' selects Combinations, anything else
  // Permutations.
  const bool combinations = g_SpecialFunctionNames[index][1] == L'c';
  return combinations ? Combinations(n, r) : Permutations(n, r);
}

// "not" and "cpl" read their argument in the caller's radix and answer within the word size.
double BitComplement(int index, ArgumentReader& args, int radix) {
  Unbind();
  double x = 0;
  if (!args.NextNumber(x, radix)) return 0.0;
  // Any whole number of magnitude below 2^63 is accepted, but only its low 32 bits are used.
  const bool wholeAndInRange = std::fabs(x) < 9223372036854775808.0 && x == std::trunc(x);
  if (!wholeAndInRange) return Fail(-53);
  const std::uint32_t u = Low32Bits(x);
  const bool negate = g_SpecialFunctionNames[index][0] == L'c';
  // A first letter 'c' negates in two's complement; otherwise the bits are inverted. For x = 5 in
  // an 8-bit word, inversion gives 0xFFFFFFFA masked to 250, and negation gives 0xFFFFFFFB masked
  // to 251.
  const std::uint32_t r = negate ? 0u - u : ~u;
  switch (g_WordSize) {
    case 8: return r & 0xFFu;
    case 16: return r & 0xFFFFu;
    case 32: return r;
    // A word size other than 8, 16 or 32 answers 0 without setting an error.
    default: return 0.0;
  }
}

// ---- Statistics and finance -----------------------------------------------------------------

double Statistic(int index, ArgumentReader&, int) { return ListStatistic(index); }

// fv, pv, pmt, nper and rate: five numbers and an optional payment type (1 when not 0).
double TimeValueOfMoney(int index, ArgumentReader& args, int) {
  double v[5] = {0, 0, 0, 0, 0};
  // The five numbers are read in order and passed positionally to the CTVMCalc method.
  for (double& x : v)
    if (!args.NextNumber(x)) return 0.0;
  double typeValue = 0;
  if (!args.OptionalNumber(typeValue, 0.0)) return 0.0;
  // Any nonzero type becomes 1 (2 gives 1); a missing sixth argument gives 0.
  const int type = typeValue != 0 ? 1 : 0;
  CTVMCalc calc;
  const std::wstring name = g_SpecialFunctionNames[index];
  if (name == L"fv") return calc.FV(v[0], v[1], v[2], v[3], v[4], type);
  if (name == L"pv") return calc.PV(v[0], v[1], v[2], v[3], v[4], type);
  if (name == L"pmt") return calc.PMT(v[0], v[1], v[2], v[3], v[4], type);
  if (name == L"nper") return calc.NPER(v[0], v[1], v[2], v[3], v[4], type);
  // Any name other than fv, pv, pmt and nper falls through to RATE.
  return calc.RATE(v[0], v[1], v[2], v[3], v[4], type);
}

double StraightLine(int, ArgumentReader& args, int) {
  double cost = 0, salvage = 0, life = 0;
  if (!args.NextNumber(cost) || !args.NextNumber(salvage) || !args.NextNumber(life)) return 0.0;
  return CTVMCalc().SLN(cost, salvage, life);
}

double YearsDigits(int, ArgumentReader& args, int) {
  double cost = 0, salvage = 0, life = 0, period = 0;
  if (!args.NextNumber(cost) || !args.NextNumber(salvage) || !args.NextNumber(life) ||
      !args.NextNumber(period)) {
    return 0.0;
  }
  return CTVMCalc().SYD(cost, salvage, life, period);
}

double DecliningBalance(int, ArgumentReader& args, int) {
  // month starts at 12, and OptionalNumber keeps 12 when the fifth argument is missing or empty.
  double cost = 0, salvage = 0, life = 0, period = 0, month = 12;
  if (!args.NextNumber(cost) || !args.NextNumber(salvage) || !args.NextNumber(life) ||
      !args.NextNumber(period) || !args.OptionalNumber(month, 12.0)) {
    return 0.0;
  }
  return CTVMCalc().DB(cost, salvage, life, period, month);
}

// Indexed like g_SpecialFunctionNames; "RT" is rewritten as text and never called.
constexpr Handler kHandlers[SPECIAL_FUNCTION_COUNT] = {
    nullptr,          Integral,         Derivative,       ValueAt,          Fold,
    Root,             Fold,             Module,           FibonacciNumber,  Random,
    nullptr,          nullptr,          Statistic,        Statistic,        Statistic,
    Statistic,        Statistic,        Statistic,        Statistic,        Statistic,
    Statistic,        Statistic,        Statistic,        Statistic,        Statistic,
    Combinatorics,    Combinatorics,    DecliningBalance, YearsDigits,      StraightLine,
    TimeValueOfMoney, TimeValueOfMoney, TimeValueOfMoney, TimeValueOfMoney, TimeValueOfMoney,
    BitComplement,    BitComplement};

// kHandlers holds null at these positions. Sum and product go to SumOrProduct, which takes the raw
// argument text rather than an ArgumentReader.
constexpr int kSumIndex = 10;
constexpr int kProductIndex = 11;

}  // namespace

double CallSpecialFunction(int index, const wchar_t* arguments, int radix) {
  // A pending error returns 0 at once without evaluating anything.
  if (g_ErrorCode != 0) return 0.0;
  // The scope spans the handler call, so NumericWorkExhausted below reports on this call's work.
  NumericWorkScope numericWork;
  double v = 0.0;
  if (index == kSumIndex || index == kProductIndex) {
    v = SumOrProduct(arguments, index == kProductIndex);
  } else if (index >= 1 && index < SPECIAL_FUNCTION_COUNT && kHandlers[index] != nullptr) {
    ArgumentReader args(arguments);
    // Index 0 and the null entries, such as the one for "RT", skip this call and leave v at 0
    // without an error.
    v = kHandlers[index](index, args, radix);
  }
  // Exhaustion overrides any other error code with NUMERIC_WORK_ERROR.
  if (NumericWorkExhausted()) g_ErrorCode = NUMERIC_WORK_ERROR;
  // Any error, even one set after the handler produced a value, makes the result 0.
  return g_ErrorCode != 0 ? 0.0 : v;
}
