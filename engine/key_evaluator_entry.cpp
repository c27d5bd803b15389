// The state of the key-driven evaluators and what both do alike: number entry digit by digit, the
// decimal point, the sign change, pi, the clear key and "Pop".
#include <cmath>
#include <cwchar>
#include <string>

#include "engine/engine.h"
#include "engine/key_evaluator.h"
#include "engine/scalar.h"
#include "platform/core/format.h"

COMPLEX_STRUCT g_KeyOperandStack[KEY_OPERAND_STACK_SIZE];
int g_KeyOperandCount = 0;
TOKEN_NODE_STRUCT* g_KeyOperatorList = nullptr;
int g_KeyEntryState = KEY_ENTRY_IDLE;
double g_FractionDigitCount = 0;
double g_KeyDisplayValue = 0;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr wchar_t kSignChange = L'\x2212';

constexpr const wchar_t* kBinaryKeys[] = {L"+",   L"-",    L"*",   L"/",    L"^",   L"and",
                                          L"or",  L"nand", L"nor", L"xor",  L"iroot", L"iexp",
                                          L"mod", L"shl",  L"shr", L"rtl",  L"rtr"};

constexpr const wchar_t* kUnaryKeys[] = {
    L"sin",  L"cos",   L"tan",   L"ctan",  L"asin", L"acos", L"atan", L"actan", L"acot",
    L"sinh", L"cosh",  L"tanh",  L"ctanh", L"asinh", L"acosh", L"atanh", L"acoth", L"sec",
    L"csc",  L"sech",  L"csch",  L"asec",  L"acsc", L"asech", L"acsch", L"sqrt", L"lg",
    L"ln",   L"log",   L"exp",   L"inv",   L"trans", L"det", L"rank", L"eigl", L"eigv",
    L"diag", L"orth",  L"tri",   L"%",     L"!",    L"not",  L"cpl"};

template <size_t N>
bool IsListed(const wchar_t* token, const wchar_t* const (&list)[N]) {
  for (const wchar_t* entry : list)
    if (std::wcscmp(token, entry) == 0) return true;
  return false;
}

// Value of a typed digit: "0".."9", then "A".."F" (either case) as 10..15; -1 for anything else.
int DigitValue(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  return -1;
}

int RadixOfCode(int radixCode) {
  switch (radixCode) {
    case KEY_RADIX_BIN: return 2;
    case KEY_RADIX_OCT: return 8;
    case KEY_RADIX_DEC: return 10;
    case KEY_RADIX_HEX: return 16;
    default: return 0;
  }
}

// Length of the longest prefix of text that is a decimal number: an optional sign, digits with an
// optional point, then an optional exponent. 0 when no digit starts it.
size_t DecimalPrefixLength(const wchar_t* text) {
  size_t i = 0;
  if (text[i] == L'+' || text[i] == L'-') ++i;
  size_t digits = 0;
  while (text[i] >= L'0' && text[i] <= L'9') ++i, ++digits;
  if (text[i] == L'.') {
    ++i;
    while (text[i] >= L'0' && text[i] <= L'9') ++i, ++digits;
  }
  if (digits == 0) return 0;
  size_t mantissa = i;
  if (text[i] == L'e' || text[i] == L'E') {
    ++i;
    if (text[i] == L'+' || text[i] == L'-') ++i;
    size_t start = i;
    while (text[i] >= L'0' && text[i] <= L'9') ++i;
    if (i == start) return mantissa;
  }
  return i;
}

double ReadDecimal(const wchar_t* text, size_t length) {
  return length ? std::wcstod(std::wstring(text, length).c_str(), nullptr) : 0.0;
}

// A new entry from a token typed while no number is being typed.
COMPLEX_STRUCT StartEntry(const wchar_t* token, int radixCode) {
  COMPLEX_STRUCT entry{0, 0};
  if (radixCode == KEY_RADIX_DEC) {
    // The display pushes whole number texts (a memory, a result) as one token: all of it must read.
    size_t length = DecimalPrefixLength(token);
    entry.re = ReadDecimal(token, length);
    if (length == 0 || token[length] != 0) {
      g_ErrorCode = -8;
      return entry;
    }
  } else if (RadixOfCode(radixCode) != 0) {
    int digit = DigitValue(token[0]);
    entry.re = digit < 0 ? 0 : digit;
  }
  if (PushKeyOperand(entry)) g_KeyEntryState = KEY_ENTRY_INTEGER;
  return KeyTopValue();
}

// Appends a typed digit (or digit text) to the integer digits of the top entry.
void ExtendInteger(COMPLEX_STRUCT& top, const wchar_t* token, int radixCode) {
  int radix = RadixOfCode(radixCode);
  if (radix == 10) {
    std::wstring text = FormatWide(L"%.lf%s", top.re, token);
    top.re = ReadDecimal(text.c_str(), DecimalPrefixLength(text.c_str()));
  } else if (radix != 0) {
    int digit = DigitValue(token[0]);
    if (digit >= 0) top.re = top.re * radix + digit;
  }
}

// Adds a typed digit as the next decimal of the top entry, away from zero whatever the entry's
// sign: -5 then the point and 3 is -5.3 (a negative entry is typed on from a number text, such as
// a converter amount). A decimal digit is read with the digits before it as one decimal text, so
// that the entry is the number its digits spell, as the same text entered whole would be (adding
// digit / 10^n one by one drifts from it in the last bits); other radices add digit / 10^n.
void ExtendFraction(COMPLEX_STRUCT& top, const wchar_t* token, int radixCode) {
  int digit = DigitValue(token[0]);
  if (digit < 0) return;
  const int before = static_cast<int>(g_FractionDigitCount);
  g_FractionDigitCount += 1;
  if (radixCode == KEY_RADIX_DEC && digit < 10) {
    std::wstring text = FormatWide(L"%.*f", before, top.re);
    if (before == 0) text += L'.';
    text += token[0];
    top.re = std::wcstod(text.c_str(), nullptr);
    return;
  }
  const double step = digit / std::pow(10.0, g_FractionDigitCount);
  top.re += std::signbit(top.re) ? -step : step;
}

}  // namespace

void ForgetLastKeyOperation() {
  g_LastOperatorName[0] = 0;
  g_LastOperand = 0;
  g_KeyDisplayValue = 0;
}

bool KeyEvaluatorHoldsOnly(COMPLEX_STRUCT value) {
  if (g_KeyOperandCount != 1 || g_KeyOperatorList != nullptr || g_KeyEntryState != KEY_ENTRY_IDLE) return false;
  const COMPLEX_STRUCT& entry = g_KeyOperandStack[0];
  return entry.re == value.re && entry.im == value.im;
}

void ResetKeyEvaluator() {
  FreeTokenStack(g_KeyOperatorList);
  g_KeyOperatorList = nullptr;
  g_KeyOperandCount = 0;
  g_KeyEntryState = KEY_ENTRY_IDLE;
}

COMPLEX_STRUCT KeyTopValue() {
  return g_KeyOperandCount > 0 ? g_KeyOperandStack[g_KeyOperandCount - 1] : COMPLEX_STRUCT{0, 0};
}

bool PushKeyOperand(COMPLEX_STRUCT value) {
  if (g_KeyOperandCount >= KEY_OPERAND_STACK_SIZE) {
    g_ErrorCode = OUT_OF_RANGE_ERROR;
    return false;
  }
  g_KeyOperandStack[g_KeyOperandCount++] = value;
  return true;
}

bool IsKeyBinaryOperator(const wchar_t* token) { return IsListed(token, kBinaryKeys); }

bool IsKeyUnaryOperator(const wchar_t* token) { return IsListed(token, kUnaryKeys); }

void ApplyKeyOperator(const wchar_t* name) {
  const OPERATOR_STRUCT* op = FindScalarOperator(name);
  if (op) op->handler(g_KeyOperandStack, &g_KeyOperandCount, 0);
}

bool HandleSharedKeyToken(const wchar_t* token, bool immediate, COMPLEX_STRUCT* shown) {
  if (std::wcscmp(token, L"..") == 0) {
    if (g_KeyEntryState == KEY_ENTRY_INTEGER) {
      g_FractionDigitCount = 0;
      g_KeyEntryState = KEY_ENTRY_FRACTION;
    } else if (g_KeyEntryState != KEY_ENTRY_FRACTION) {
      if (PushKeyOperand(COMPLEX_STRUCT{0, 0})) {
        g_FractionDigitCount = 0;
        g_KeyEntryState = KEY_ENTRY_FRACTION;
      }
    }
    *shown = KeyTopValue();
    return true;
  }
  if (token[0] == kSignChange) {
    g_KeyEntryState = KEY_ENTRY_IDLE;
    if (g_KeyOperandCount > 0) g_KeyOperandStack[g_KeyOperandCount - 1].re *= -1;
    *shown = KeyTopValue();
    return true;
  }
  if (std::wcscmp(token, L"PI") == 0) {
    PushKeyOperand(COMPLEX_STRUCT{kPi, 0});
    *shown = KeyTopValue();
    return true;
  }
  if (token[0] == L'.') {  // the clear key
    if (g_KeyOperandCount == 0) {
      if (immediate) ForgetLastKeyOperation();
    } else if (g_KeyEntryState == KEY_ENTRY_INTEGER || g_KeyEntryState == KEY_ENTRY_FRACTION) {
      --g_KeyOperandCount;
    } else if (g_KeyEntryState == KEY_ENTRY_IDLE) {
      ResetKeyEvaluator();
      if (immediate) ForgetLastKeyOperation();
    }
    g_KeyEntryState = KEY_ENTRY_IDLE;
    *shown = COMPLEX_STRUCT{0, 0};
    return true;
  }
  if (std::wcscmp(token, L"Pop") == 0) {
    g_KeyEntryState = KEY_ENTRY_IDLE;
    *shown = KeyTopValue();
    return true;
  }
  return false;
}

COMPLEX_STRUCT EnterKeyNumber(const wchar_t* token, int radixCode) {
  // A digit while no entry exists (after "i" on an empty stack) starts one.
  bool typing = g_KeyEntryState == KEY_ENTRY_INTEGER || g_KeyEntryState == KEY_ENTRY_FRACTION;
  if (typing && g_KeyOperandCount > 0) {
    COMPLEX_STRUCT& top = g_KeyOperandStack[g_KeyOperandCount - 1];
    if (g_KeyEntryState == KEY_ENTRY_INTEGER)
      ExtendInteger(top, token, radixCode);
    else
      ExtendFraction(top, token, radixCode);
    return top;
  }
  if (std::wcscmp(token, L"i") == 0) {
    g_KeyEntryState = KEY_ENTRY_INTEGER;
    return KeyTopValue();
  }
  return StartEntry(token, radixCode);
}
