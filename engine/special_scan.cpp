// The scanners of special-function calls: finding a name, the parenthesised argument list that
// follows it, and its top-level comma-separated arguments.
#include <cstring>
#include <cwchar>

#include "engine/engine.h"

const wchar_t* const g_SpecialFunctionNames[SPECIAL_FUNCTION_COUNT] = {
    L"RT",   L"fnInt", L"fnDeriv", L"fnEval", L"gcd",    L"fnRoot", L"lcm", L"module", L"fib",
    L"ran",  L"fnSum", L"fnProduct", L"sum",  L"ssq",    L"N",      L"avg", L"sdv",    L"ssd",
    L"min",  L"max",   L"avd",     L"median", L"md",     L"dsq",    L"gm",  L"ncr",    L"npr",
    L"db",   L"syd",   L"sln",     L"pv",     L"nper",   L"rate",   L"pmt", L"fv",     L"not",
    L"cpl"};

int g_ParenDepth = 0;

void DecParenDepth() {
  if (g_ParenDepth <= 0) {
    g_ErrorCode = -8;
    return;
  }
  --g_ParenDepth;
}

int FindSpecialFunction(const wchar_t* text, int& position) {
  const int length = static_cast<int>(std::wcslen(text));
  if (position < 0 || position > length) return -1;
  for (int index = 0; index < SPECIAL_FUNCTION_COUNT; ++index) {
    const wchar_t* found = std::wcsstr(text + position, g_SpecialFunctionNames[index]);
    if (found != nullptr) {
      position = static_cast<int>(found - text);
      return index;
    }
  }
  return -1;
}

bool ExtractParenthesized(const wchar_t* text, wchar_t* out, int& position) {
  out[0] = L'\0';
  g_ParenDepth = 0;
  const int length = static_cast<int>(std::wcslen(text));
  int k = position < 0 ? 0 : position;
  while (k < length && text[k] != L'(') ++k;
  if (k >= length) return false;
  const int open = k++;
  g_ParenDepth = 1;
  while (k < length && g_ParenDepth > 0) {
    if (text[k] == L'(') ++g_ParenDepth;
    if (text[k] == L')') DecParenDepth();
    ++k;
  }
  if (g_ParenDepth > 0) return false;
  // The contents lie between the opening "(" and its matching ")" at k - 1; a text that fits the
  // caller's buffer has contents that fit it too.
  const int count = k - 1 - (open + 1);
  if (count >= EXPRESSION_BUFFER_SIZE) return false;
  std::wmemcpy(out, text + open + 1, count);
  out[count] = L'\0';
  position = k;
  return true;
}

bool NextArgument(const wchar_t* arguments, wchar_t* out, int& position) {
  out[0] = L'\0';
  g_ParenDepth = 0;
  const int length = static_cast<int>(std::wcslen(arguments));
  const int start = position < 0 ? 0 : position;
  if (start >= length) return false;
  int k = start;
  while (k < length) {
    const wchar_t c = arguments[k];
    if (c == L',' && g_ParenDepth == 0) break;
    if (c == L'(') ++g_ParenDepth;
    if (c == L')') DecParenDepth();
    ++k;
  }
  const int count = k - start;
  if (count == 0 || count >= EXPRESSION_BUFFER_SIZE) return false;
  std::wmemcpy(out, arguments + start, count);
  out[count] = L'\0';
  position = k < length ? k + 1 : k;
  return true;
}
