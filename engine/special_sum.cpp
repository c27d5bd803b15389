// "fnSum" and "fnProduct": each term is the expression's text with the running value written in
// place of the variable, as "(%.16lf)". Where the expression allows it, the terms are instead
// evaluated over one compiled form of that text, with the same values and errors.
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <vector>

#include "engine/numeric_work.h"
#include "engine/sampler.h"
#include "engine/special.h"
#include "platform/core/format.h"

namespace {

constexpr int kStepError = -41;
// Terms beyond this many would keep the calculator busy for minutes; such a range is refused
// like a step that does not fit it.
constexpr long kMaxTerms = 1000000;

bool IsNameCharacter(wchar_t c) { return std::iswalnum(c) != 0; }

}  // namespace

bool ReplaceWholeName(std::wstring& text, const std::wstring& name, const std::wstring& value) {
  if (name.empty()) return true;
  std::wstring out;
  size_t from = 0;
  for (;;) {
    const size_t at = text.find(name, from);
    if (at == std::wstring::npos) break;
    const size_t end = at + name.size();
    // Only a whole name is the variable: "x" in "exp" or "max" is part of another word.
    const bool startsName = at == 0 || !IsNameCharacter(text[at - 1]) || !IsNameCharacter(name.front());
    const bool endsName = end == text.size() || !IsNameCharacter(text[end]) || !IsNameCharacter(name.back());
    out.append(text, from, at - from);
    out.append(startsName && endsName ? value : name);
    from = end;
  }
  out.append(text, from, std::wstring::npos);
  if (out.size() > static_cast<size_t>(EXPRESSION_BUFFER_SIZE - 1)) return false;
  text.swap(out);
  return true;
}

namespace {

// The text of the term at c, with its special functions expanded; false with the error set.
bool TermText(const std::wstring& expression, const std::wstring& variable, double c, std::vector<wchar_t>& term) {
  std::wstring text = expression;
  if (!ReplaceWholeName(text, variable, FormatWide(L"(%.16lf)", c))) {
    g_ErrorCode = TEXT_TOO_LONG_ERROR;
    return false;
  }
  text.copy(term.data(), EXPRESSION_BUFFER_SIZE - 1);
  term[text.size()] = L'\0';
  return ExpandSpecialFunctions(term.data(), 10);
}

// Whether a term text compiles. A probe only: the error a refused text sets is taken back, so that
// the terms' own evaluation starts as clean as it found things.
bool Compiles(const std::wstring& text, const wchar_t* boundName) {
  if (text.size() >= static_cast<std::size_t>(EXPRESSION_BUFFER_SIZE)) return false;
  std::vector<wchar_t> buffer(EXPRESSION_BUFFER_SIZE, L'\0');
  text.copy(buffer.data(), text.size());
  const int errorBefore = g_ErrorCode;
  const bool compiles = TokenizeExpression(buffer.data(), 10, boundName) && InfixToPostfix(buffer.data());
  g_ErrorCode = errorBefore;
  return compiles;
}

// The terms of one sum over a compiled form. The term text at c differs from the expression only
// where the variable stood, as "(" value ")" for a c without a sign and "(-" value ")" for one
// with it, value being the digits "%.16lf" gives of |c|. So the expression is compiled twice, with
// a name in place of the digits that occurs nowhere else in it: the tokens, the order of the steps
// and every operand but that one are the term text's, and the name is bound to the number the
// digits read back as. The compiled form gives what a full evaluation of its text gives, so each
// term is what the text of the term gives, bit for bit, with the same errors, angle unit changes
// and last operator and operand. Not ready where that is not shown: special function calls in the
// term texts (they are expanded again for every term), or a longest term text that does not
// compile (its error belongs to the text of the term where it happens).
class CompiledTerms {
 public:
  CompiledTerms(const std::wstring& expression, const std::wstring& variable, double from, double to) {
    // The longest term text, that of the largest magnitude with its sign. Its calls are those of
    // every term text: the expression's, and a cpl that the "(" of the value makes a call.
    std::wstring longest = expression;
    const double largest = std::fmax(std::fabs(from), std::fabs(to));
    if (!ReplaceWholeName(longest, variable, FormatWide(L"(%.16lf)", -largest))) return;
    int position = 0;
    if (FindSpecialFunctionCall(longest.c_str(), position) >= 0 || !Compiles(longest, nullptr)) return;
    name_ = UnusedName(expression);
    unsigned_ = expression;
    signed_ = expression;
    if (!ReplaceWholeName(unsigned_, variable, L"(" + name_ + L")") ||
        !ReplaceWholeName(signed_, variable, L"(-" + name_ + L")") || !Compiles(unsigned_, name_.c_str()) ||
        !Compiles(signed_, name_.c_str())) {
      return;
    }
    savedExpression_ = g_BoundExpression;
    savedVariable_ = g_BoundVariable;
    g_BoundExpression = nullptr;
    g_BoundVariable = name_.c_str();
    ready_ = true;
  }
  ~CompiledTerms() {
    if (!ready_) return;
    g_BoundExpression = savedExpression_;
    g_BoundVariable = savedVariable_;
  }
  CompiledTerms(const CompiledTerms&) = delete;
  CompiledTerms& operator=(const CompiledTerms&) = delete;

  bool Ready() const { return ready_; }

  // The term at c; false with the error set.
  bool Evaluate(double c, COMPLEX_STRUCT* z) const {
    const std::wstring& text = std::signbit(c) ? signed_ : unsigned_;
    return EvaluateCompiledAt(DigitsValue(std::fabs(c)), text.c_str(), z);
  }

 private:
  // A run of Z one longer than any in the expression: no other name of it can be this one.
  static std::wstring UnusedName(const std::wstring& expression) {
    std::size_t longest = 0;
    std::size_t run = 0;
    for (wchar_t c : expression) {
      run = (c == L'Z' || c == L'z') ? run + 1 : 0;
      if (run > longest) longest = run;
    }
    return std::wstring(longest + 1, L'Z');
  }

  // What the digits "%.16lf" writes for m >= 0 read back as: m itself when it is whole (its digits
  // are exact), else m rounded to 16 decimals.
  static double DigitsValue(double m) {
    if (std::trunc(m) == m) return m;
    return std::wcstod(FormatWide(L"%.16lf", m).c_str(), nullptr);
  }

  bool ready_ = false;
  std::wstring name_;
  std::wstring unsigned_;
  std::wstring signed_;
  const wchar_t* savedExpression_ = nullptr;
  const wchar_t* savedVariable_ = nullptr;
};

}  // namespace

double SumOrProduct(const wchar_t* arguments, bool product) {
  ArgumentReader args(arguments);
  std::wstring expression, variable;
  if (!args.NextText(expression) || !args.NextText(variable)) {
    if (g_ErrorCode == 0) g_ErrorCode = -8;
    return 0.0;
  }
  double from = 0, to = 0, step = 1;
  if (!args.NextNumber(from) || !args.NextNumber(to) || !args.OptionalNumber(step, 1.0)) return 0.0;
  // A range or step that is not a finite number (ln 0, 1e999) has no terms to count.
  if (!std::isfinite(from) || !std::isfinite(to) || !std::isfinite(step)) {
    g_ErrorCode = kStepError;
    return 0.0;
  }

  const double d = to - from;
  if ((d > 0 && !(step > 0 && step <= d)) || (d < 0 && !(step < 0 && step >= d))) {
    g_ErrorCode = kStepError;
    return 0.0;
  }
  if (d != 0 && std::fabs(d / step) >= kMaxTerms) {
    g_ErrorCode = kStepError;
    return 0.0;
  }
  // The terms are counted before the first is evaluated, so that a sum nested in another one's
  // terms is refused as soon as the line's work runs out, not after it has run.
  const long terms = d == 0 ? 1 : static_cast<long>(std::fabs(d / step)) + 1;
  if (!SpendNumericEvaluations(terms)) return 0.0;

  const CompiledTerms compiled(expression, variable, from, to);
  double result = product ? 1.0 : 0.0;
  std::vector<wchar_t> term(EXPRESSION_BUFFER_SIZE, L'\0');
  double c = from;
  for (;;) {
    COMPLEX_STRUCT z{0.0, 0.0};
    if (compiled.Ready()) {
      compiled.Evaluate(c, &z);
    } else if (TermText(expression, variable, c, term)) {
      int done = 0;
      EvaluateComplex(&z, term.data(), &done, nullptr, 0.0, 10);
    }
    if (g_ErrorCode == 0 && z.im != 0) g_ErrorCode = -54;
    if (g_ErrorCode != 0) return 0.0;
    if (product) {
      result *= z.re;
    } else {
      result += z.re;
    }
    if (d == 0) break;
    const double next = c + step;
    // A step below the spacing of doubles at c would never reach the end of the range.
    if (next == c) {
      g_ErrorCode = kStepError;
      return 0.0;
    }
    c = next;
    if (d > 0 ? !(c <= to) : !(c >= to)) break;
  }
  return result;
}
