// The scalar stack machine: compiles a text to postfix tokens and runs them over a stack of
// complex values, one handler per operator; and the compiled-form cache of the grapher's samples.
#include <cmath>
#include <cwchar>
#include <cwctype>

#include "engine/decimal_sum.h"
#include "engine/scalar.h"

double g_LastOperand = 0.0;
wchar_t g_CachedPostfix[EXPRESSION_BUFFER_SIZE];
int g_CachedCompileCount = 0;

namespace {

constexpr int kSyntax = -1;
constexpr double kPi = 3.141592653589793;

// The rest of the cache key: what the compiled form also depends on besides the text.
wchar_t g_CachedSource[EXPRESSION_BUFFER_SIZE];
wchar_t g_CachedBoundName[EXPRESSION_BUFFER_SIZE];
int g_CachedRadix = 0;
bool g_CacheValid = false;

bool FitsBuffer(const wchar_t* text) {
  return text != nullptr && std::wcslen(text) < static_cast<std::size_t>(EXPRESSION_BUFFER_SIZE);
}

void CopyBounded(wchar_t* target, const wchar_t* source) {
  std::wcsncpy(target, source != nullptr ? source : L"", EXPRESSION_BUFFER_SIZE - 1);
  target[EXPRESSION_BUFFER_SIZE - 1] = L'\0';
}

// Tokenizes and converts `text` into `postfix` (EXPRESSION_BUFFER_SIZE characters); -1 when the
// text is refused or does not fit the buffer.
bool Compile(const wchar_t* text, const wchar_t* boundName, int radix, wchar_t* postfix) {
  if (!FitsBuffer(text)) {
    g_ErrorCode = kSyntax;
    return false;
  }
  CopyBounded(postfix, text);
  if (!TokenizeExpression(postfix, radix, boundName) || !InfixToPostfix(postfix)) {
    if (g_ErrorCode == 0) g_ErrorCode = kSyntax;
    return false;
  }
  return true;
}

bool SameIgnoringCase(const wchar_t* token, const wchar_t* name) {
  for (; *token != L'\0' && *name != L'\0'; ++token, ++name) {
    if (std::towlower(*token) != std::towlower(*name)) return false;
  }
  return *token == *name;
}

// The value of an operand token: a number, the bound variable, pi, e, i or a scalar value slot.
bool ReadOperand(const wchar_t* token, const wchar_t* boundName, double x, COMPLEX_STRUCT* value) {
  double number = 0.0;
  if (ReadNumberToken(token, &number)) {
    *value = {number, 0.0};
  } else if (boundName != nullptr && SameIgnoringCase(token, boundName)) {
    *value = {x, 0.0};
  } else if (std::wcscmp(token, L"pi") == 0) {
    *value = {kPi, 0.0};
  } else if (std::wcscmp(token, L"e") == 0) {
    *value = {std::exp(1.0), 0.0};
  } else if (std::wcscmp(token, L"i") == 0) {
    *value = {0.0, 1.0};
  } else {
    const int slot = FindVariable(token);
    if (slot < 0 || g_Variables[slot].type == VALUE_MATRIX) {
      g_ErrorCode = kSyntax;
      return false;
    }
    *value = {g_Variables[slot].re, g_Variables[slot].im};
  }
  if (std::isnan(value->re)) {
    g_ErrorCode = OUT_OF_RANGE_ERROR;
    return false;
  }
  return true;
}

// Runs the postfix tokens. "(" and ")" mark frames: a handler sees only the values pushed since
// the innermost open "(", which tells a negation from a subtraction.
bool RunTokens(const wchar_t* postfix, const wchar_t* boundName, double x, COMPLEX_STRUCT* value,
               const OPERATOR_STRUCT** lastOperator) {
  // Left uninitialised: only the entries below count and frameCount are ever read.
  COMPLEX_STRUCT stack[SCALAR_STACK_SIZE];
  int frames[SCALAR_STACK_SIZE];
  int count = 0;
  int frameCount = 0;
  wchar_t token[EXPRESSION_BUFFER_SIZE];
  const wchar_t* p = postfix;
  while (*p != L'\0') {
    while (*p == L' ') ++p;
    if (*p == L'\0') break;
    std::size_t length = 0;
    while (p[length] != L'\0' && p[length] != L' ') ++length;
    const wchar_t* start = p;
    p += length;

    if (const OPERATOR_STRUCT* op = LookupScalarOperator(start, length)) {
      *lastOperator = op;
      op->handler(stack, &count, frameCount > 0 ? frames[frameCount - 1] : 0);
      if (g_ErrorCode != 0) return false;
    } else if (length == 1 && start[0] == L'(') {
      if (frameCount == SCALAR_STACK_SIZE) {
        g_ErrorCode = kSyntax;
        return false;
      }
      frames[frameCount++] = count;
    } else if (length == 1 && start[0] == L')') {
      if (frameCount > 0) --frameCount;
    } else {
      std::wmemcpy(token, start, length);  // a token is never longer than the text it comes from
      token[length] = L'\0';
      COMPLEX_STRUCT operand;
      if (!ReadOperand(token, boundName, x, &operand)) return false;
      if (count == SCALAR_STACK_SIZE) {
        g_ErrorCode = kSyntax;
        return false;
      }
      stack[count++] = operand;
    }
  }
  // Exactly one value must remain: values written side by side, as in "2(3)" or "2 3", are not
  // multiplied, and are refused rather than half-evaluated.
  if (count != 1) {
    g_ErrorCode = kSyntax;
    return false;
  }
  *value = stack[0];
  return true;
}

// The walk names each operator it meets; the last one stays recorded for the key evaluators. A
// formula of a bound variable is a function evaluated for a numerical method: its sums are the
// plain double sums (engine/decimal_sum.h).
bool RunPostfix(const wchar_t* postfix, const wchar_t* boundName, double x, COMPLEX_STRUCT* value) {
  const BinarySumScope sums(boundName != nullptr);
  const OPERATOR_STRUCT* lastOperator = nullptr;
  const bool ok = RunTokens(postfix, boundName, x, value, &lastOperator);
  if (lastOperator != nullptr) RecordLastOperator(lastOperator);
  return ok;
}

COMPLEX_STRUCT Finish(COMPLEX_STRUCT* result, int* done, bool ok, COMPLEX_STRUCT value) {
  if (!ok) return {0.0, 0.0};
  if (result != nullptr) *result = value;
  if (done != nullptr) *done = 1;
  return value;
}

}  // namespace

COMPLEX_STRUCT EvaluateComplex(COMPLEX_STRUCT* result, const wchar_t* text, int* done, const wchar_t* boundName,
                               double x, int radix) {
  if (result != nullptr) *result = {0.0, 0.0};
  if (g_ErrorCode != 0) return {0.0, 0.0};
  wchar_t postfix[EXPRESSION_BUFFER_SIZE];
  if (!Compile(text, boundName, radix, postfix)) return {0.0, 0.0};
  COMPLEX_STRUCT value{0.0, 0.0};
  const bool ok = RunPostfix(postfix, boundName, x, &value);
  return Finish(result, done, ok, value);
}

COMPLEX_STRUCT EvaluateComplexCached(COMPLEX_STRUCT* result, const wchar_t* text, int* done, const wchar_t* boundName,
                                     double x, int radix) {
  if (result != nullptr) *result = {0.0, 0.0};
  if (g_ErrorCode != 0) return {0.0, 0.0};
  if (!FitsBuffer(text)) {
    g_ErrorCode = kSyntax;
    return {0.0, 0.0};
  }
  // Besides the text that g_BoundExpression shows, the key holds a copy of the compiled text, the
  // radix and the bound name, so that a buffer rewritten in place, or the same text in another
  // base, is compiled afresh instead of running stale tokens.
  const bool hit = g_BoundExpression != nullptr && g_CacheValid && std::wcscmp(text, g_BoundExpression) == 0 &&
                   std::wcscmp(text, g_CachedSource) == 0 && radix == g_CachedRadix &&
                   std::wcscmp(boundName != nullptr ? boundName : L"", g_CachedBoundName) == 0;
  if (!hit) {
    wchar_t postfix[EXPRESSION_BUFFER_SIZE];
    if (!Compile(text, boundName, radix, postfix)) return {0.0, 0.0};
    ++g_CachedCompileCount;
    CopyBounded(g_CachedPostfix, postfix);
    CopyBounded(g_CachedSource, text);
    CopyBounded(g_CachedBoundName, boundName);
    g_CachedRadix = radix;
    g_CacheValid = true;
    g_BoundExpression = text;
  }
  COMPLEX_STRUCT value{0.0, 0.0};
  const bool ok = RunPostfix(g_CachedPostfix, boundName, x, &value);
  return Finish(result, done, ok, value);
}
