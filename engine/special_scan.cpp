// The scanners of special-function calls: finding a name, the parenthesised argument list that
// follows it, and its top-level comma-separated arguments.
#include <cstring>
#include <cwchar>
#include <vector>

#include "engine/engine.h"
#include "engine/special.h"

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

namespace {

// The indices of the names that begin with each character, in table order: one pass over the
// text then finds every name instead of one search per name.
struct NameEntry {
  int index;
  int length;
};
struct NamesByFirstCharacter {
  std::vector<NameEntry> indices[128];
  NamesByFirstCharacter() {
    for (int index = 0; index < SPECIAL_FUNCTION_COUNT; ++index) {
      const wchar_t* name = g_SpecialFunctionNames[index];
      indices[static_cast<unsigned>(name[0]) & 127u].push_back({index, static_cast<int>(std::wcslen(name))});
    }
  }
};

}  // namespace

int FindSpecialFunction(const wchar_t* text, int& position) {
  static const NamesByFirstCharacter kNames;
  const int length = static_cast<int>(std::wcslen(text));
  if (position < 0 || position > length) return -1;
  // The name expanded next is the first in table order that occurs anywhere, at its first
  // occurrence; scanning left to right, a later find replaces an earlier one only when it comes
  // before it in the table.
  int best = -1;
  int bestPosition = -1;
  for (int k = position; k < length; ++k) {
    const wchar_t c = text[k];
    if (c < 0 || c >= 128) continue;  // no name starts outside basic Latin
    for (const NameEntry& entry : kNames.indices[c]) {
      const int index = entry.index;
      if (best != -1 && index >= best) break;
      if (entry.length <= length - k && std::wmemcmp(text + k, g_SpecialFunctionNames[index], entry.length) == 0) {
        best = index;
        bestPosition = k;
        break;
      }
    }
  }
  if (best >= 0) position = bestPosition;
  return best;
}

int FindSpecialFunctionCall(const wchar_t* text, int& position) {
  // The special functions that are also postfix operators of typed text.
  static const wchar_t* const kPostfixOperators[] = {L"cpl"};
  int from = position;
  for (;;) {
    int at = from;
    const int index = FindSpecialFunction(text, at);
    if (index < 0) return -1;
    const wchar_t* name = g_SpecialFunctionNames[index];
    const wchar_t* after = text + at + std::wcslen(name);
    while (*after == L' ') ++after;
    bool postfix = false;
    for (const wchar_t* op : kPostfixOperators) postfix |= std::wcscmp(name, op) == 0 && *after != L'(';
    if (!postfix) {
      position = at;
      return index;
    }
    // Names come first in table order: whatever is found further on is another of these.
    from = at + static_cast<int>(std::wcslen(name));
  }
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
