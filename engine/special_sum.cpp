// "fnSum" and "fnProduct": the expression is rebuilt as text for every term, with the running
// value written in place of the variable.
#include <cmath>
#include <cwctype>
#include <vector>

#include "engine/numeric_work.h"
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

double SumOrProduct(const wchar_t* arguments, bool product) {
  ArgumentReader args(arguments);
  std::wstring expression, variable;
  if (!args.NextText(expression) || !args.NextText(variable)) {
    if (g_ErrorCode == 0) g_ErrorCode = -8;
    return 0.0;
  }
  double from = 0, to = 0, step = 1;
  if (!args.NextNumber(from) || !args.NextNumber(to) || !args.OptionalNumber(step, 1.0)) return 0.0;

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

  double result = product ? 1.0 : 0.0;
  std::vector<wchar_t> term(EXPRESSION_BUFFER_SIZE, L'\0');
  double c = from;
  for (;;) {
    std::wstring text = expression;
    if (!ReplaceWholeName(text, variable, FormatWide(L"(%.16lf)", c))) {
      g_ErrorCode = TEXT_TOO_LONG_ERROR;
      return 0.0;
    }
    text.copy(term.data(), EXPRESSION_BUFFER_SIZE - 1);
    term[text.size()] = L'\0';
    if (!ExpandSpecialFunctions(term.data(), 10)) return 0.0;
    COMPLEX_STRUCT z{0.0, 0.0};
    int done = 0;
    EvaluateComplex(&z, term.data(), &done, nullptr, 0.0, 10);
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
