// The engine's front door for typed text: special functions are rewritten into the text of their
// values, then the scalar or the matrix evaluator takes over.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "engine/numeric_work.h"
#include "engine/special.h"
#include "platform/core/format.h"

namespace {

constexpr int kMaxTextLength = EXPRESSION_BUFFER_SIZE - 1;
// Every splice removes a name; this many splices means a text that keeps producing names.
constexpr int kMaxSplices = 4096;

// A copy of `value` that owns its own element storage.
CALC_VALUE_STRUCT CopyOf(const CALC_VALUE_STRUCT& value) {
  CALC_VALUE_STRUCT copy = value;
  if (value.type == VALUE_MATRIX && value.data != nullptr) {
    const std::size_t count = static_cast<std::size_t>(value.rows) * value.cols;
    copy.data = static_cast<double*>(std::malloc((count == 0 ? 1 : count) * sizeof(double)));
    if (copy.data != nullptr && count != 0) std::memcpy(copy.data, value.data, count * sizeof(double));
  } else if (value.type != VALUE_MATRIX) {
    copy.data = nullptr;
  }
  return copy;
}

// The digits of the low bits of a whole value, as the word size keeps them, in radix 2, 8 or 16.
std::wstring WordDigits(double v, int radix) {
  if (radix != 2 && radix != 8 && radix != 16) return std::wstring();
  double m = std::fmod(std::trunc(v), 4294967296.0);
  if (m < 0) m += 4294967296.0;
  std::uint32_t u = static_cast<std::uint32_t>(m);
  switch (g_WordSize) {
    case 8: u &= 0xFFu; break;
    case 16: u &= 0xFFFFu; break;
    case 32:
    case 64: break;
    default: return std::wstring();
  }
  std::wstring digits;
  do {
    digits.insert(digits.begin(), L"0123456789abcdef"[u % static_cast<std::uint32_t>(radix)]);
    u /= static_cast<std::uint32_t>(radix);
  } while (u != 0);
  return digits;
}

// The text a special function's value enters the expression as: in decimal the shortest text that
// reads back as the value itself, so that no digit of it is cut (sixteen decimals would make
// 8.1649658092772603e-11 0.0000000000816497, and 1e-20 zero).
std::wstring ValueText(double v, int radix) {
  if (radix != 10) return WordDigits(v, radix);
  char digits[32];
  const char* end = std::to_chars(digits, digits + sizeof digits, v).ptr;
  return L"(" + std::wstring(static_cast<const char*>(digits), end) + L")";
}

bool FailWith(int code) {
  if (g_ErrorCode == 0) g_ErrorCode = code;
  return false;
}

// "RT(n,x)" becomes "((n) root (x)) ": the root operator belongs to the scalar evaluator.
bool RootText(const wchar_t* contents, std::wstring& replacement) {
  std::vector<wchar_t> n(EXPRESSION_BUFFER_SIZE, L'\0');
  std::vector<wchar_t> x(EXPRESSION_BUFFER_SIZE, L'\0');
  int position = 0;
  if (!NextArgument(contents, n.data(), position) || !NextArgument(contents, x.data(), position)) {
    return FailWith(-8);
  }
  replacement = L"((" + std::wstring(n.data()) + L") root (" + std::wstring(x.data()) + L")) ";
  return true;
}

}  // namespace

bool ExpandSpecialFunctions(wchar_t* text, int radix) {
  if (g_ErrorCode != 0) return false;
  if (std::wcslen(text) > static_cast<std::size_t>(kMaxTextLength)) return FailWith(TEXT_TOO_LONG_ERROR);
  int first = 0;
  if (FindSpecialFunctionCall(text, first) < 0) return true;  // most lines call none
  NumericWorkScope numericWork;
  std::wstring work(text);
  std::vector<wchar_t> contents(EXPRESSION_BUFFER_SIZE, L'\0');
  for (int splice = 0;; ++splice) {
    int start = 0;
    const int index = FindSpecialFunctionCall(work.c_str(), start);
    if (index < 0) return true;
    if (splice == kMaxSplices) return FailWith(-8);

    int end = start;
    if (!ExtractParenthesized(work.c_str(), contents.data(), end)) return FailWith(-8);
    std::wstring replacement;
    if (index == SPECIAL_RT) {
      if (!RootText(contents.data(), replacement)) return false;
    } else {
      // A finite value of any size is spliced with all its digits; one without digits is refused.
      const double v = CallSpecialFunction(index, contents.data(), radix);
      if (g_ErrorCode == 0 && !std::isfinite(v)) g_ErrorCode = -55;
      if (g_ErrorCode != 0) return false;
      replacement = ValueText(v, radix);
    }

    std::wstring spliced = work.substr(0, static_cast<std::size_t>(start));
    spliced += replacement;
    spliced += work.substr(static_cast<std::size_t>(end));
    // Many values of sixteen decimals can outgrow the buffer: refuse rather than cut the text.
    if (spliced.size() > static_cast<std::size_t>(kMaxTextLength)) return FailWith(TEXT_TOO_LONG_ERROR);
    work.swap(spliced);
    std::wmemcpy(text, work.c_str(), work.size() + 1);
  }
}

CALC_VALUE_STRUCT EvaluateExpression(CALC_VALUE_STRUCT* result, const wchar_t* text, int mode, int radix) {
  CALC_VALUE_STRUCT& slot = g_Variables[0];
  if (g_ErrorCode != 0) {
    *result = CopyOf(slot);
    return *result;
  }
  ClearVariable(0);
  const std::size_t length = text != nullptr ? std::wcslen(text) : 0;
  if (length > static_cast<std::size_t>(kMaxTextLength)) {
    g_ErrorCode = TEXT_TOO_LONG_ERROR;
    *result = CopyOf(slot);
    return *result;
  }

  if (mode == 1) {
    int done = 0;
    EvaluateMatrix(result, text, &done);
    return *result;
  }
  if (mode == 0) {
    wchar_t work[EXPRESSION_BUFFER_SIZE];
    std::wmemcpy(work, text, length);
    work[length] = L'\0';
    if (ExpandSpecialFunctions(work, radix)) {
      COMPLEX_STRUCT z{0.0, 0.0};
      int done = 0;
      EvaluateComplex(&z, work, &done, nullptr, 0.0, radix);
      // A complex result with a part that has no value (ln 0 + i) is out of range as a whole: its
      // text would otherwise run into the other part's digits.
      if (g_ErrorCode == 0 && z.im != 0 && (std::isnan(z.re) || std::isnan(z.im))) g_ErrorCode = OUT_OF_RANGE_ERROR;
      if (g_ErrorCode == 0) {
        slot.re = z.re;
        slot.im = z.im;
        slot.type = z.im != 0 ? VALUE_COMPLEX : VALUE_REAL;
        // A real part below 1e-12 is rounding residue beside an imaginary part of 1 or more; beside
        // a smaller one it is residue only below 1e-12 of it ((1 + i) 1e-13 keeps both parts).
        const double residue = std::fmin(1e-12, 1e-12 * std::fabs(slot.im));
        if (slot.type == VALUE_COMPLEX && std::fabs(slot.re) < residue) slot.re = 0.0;
      }
    }
  }
  *result = CopyOf(slot);
  return *result;
}

void SubstituteName(wchar_t* text, const wchar_t* name, double value) {
  if (g_ErrorCode != 0) return;
  std::wstring work(text);
  // A negative value (-0.0 too) stands in parentheses: after an operator, as in a*b, a bare "-"
  // would read as a second operator in a row and refuse a sound formula.
  const std::wstring valueText = FormatWide(std::signbit(value) ? L"(%.1lf)" : L"%.1lf", value);
  if (!ReplaceWholeName(work, name, valueText)) {
    g_ErrorCode = TEXT_TOO_LONG_ERROR;
    return;
  }
  std::wmemcpy(text, work.c_str(), work.size() + 1);
}

bool ValidateExpression(const wchar_t* text, const wchar_t* names) {
  ClearCalcError();
  std::vector<wchar_t> work(EXPRESSION_BUFFER_SIZE, L'\0');
  const std::size_t length = std::wcslen(text);
  if (length > static_cast<std::size_t>(kMaxTextLength)) return FailWith(TEXT_TOO_LONG_ERROR);
  std::wmemcpy(work.data(), text, length);

  const std::wstring list = names != nullptr ? names : L"";
  double v = 0;
  std::size_t from = 0;
  while (from < list.size()) {
    std::size_t end = list.find(L' ', from);
    if (end == std::wstring::npos) end = list.size();
    const std::wstring name = list.substr(from, end - from);
    if (name.empty()) break;
    // Scattered trial values, each name a different one, so that a formula is rarely checked
    // at a point where it happens to be undefined.
    const int k = static_cast<int>(1000 * RandomInRange(0, 1));
    v += k % 50;
    if (v < 11) v = -v;
    if (v > 20 && v < 31) v -= static_cast<int>(1000 * RandomInRange(0, 1)) % 5;
    SubstituteName(work.data(), name.c_str(), v);
    from = end + 1;
  }
  CALC_VALUE_STRUCT value{};
  EvaluateExpression(&value, work.data(), 0, 10);
  FreeCalcValue(&value);
  return g_ErrorCode == 0;
}
