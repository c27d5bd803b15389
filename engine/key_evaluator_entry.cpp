// The entry of the key-driven evaluators: the number being typed, kept as the characters typed
// (a decimal number's exponent after an "e", as the exponent key marks it), and the finished
// values put in its place. A decimal entry is always the double its text spells,
// integer and fraction digits alike, however many are typed: the value is the whole text read
// anew after every key, never built digit by digit (which drifts from it in the last bits).
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cwchar>
#include <string>

#include "engine/key_evaluator_steps.h"

namespace {

constexpr int kMaxExponentDigits = 3;
constexpr double kPi = 3.141592653589793;
constexpr wchar_t kExponentKey[] = L"iexp";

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

size_t SignLength(const std::wstring& text) {
  return !text.empty() && (text[0] == L'-' || text[0] == L'+') ? 1 : 0;
}

// Where the exponent of the decimal number being typed begins (its "e"), or npos.
size_t ExponentMarkAt(const KEY_CALCULATION& e) {
  return e.IsTyping() && e.entryRadix == KEY_RADIX_DEC ? e.entryText.find(L'e') : std::wstring::npos;
}

// The value a typed text spells: a decimal text read whole; in the other radices the integer
// digits in the radix and the digits after the point as decimals. "" and "-" are 0 and -0.
double TypedValue(const std::wstring& text, int radixCode) {
  const size_t sign = SignLength(text);
  const bool negative = sign == 1 && text[0] == L'-';
  double value = 0;
  if (radixCode == KEY_RADIX_DEC) {
    value = std::wcstod(text.c_str() + sign, nullptr);
  } else if (const int radix = RadixOfCode(radixCode); radix != 0) {
    size_t i = sign;
    for (; i < text.size() && text[i] != L'.'; ++i) {
      const int digit = DigitValue(text[i]);
      if (digit >= 0) value = value * radix + digit;
    }
    double scale = 1;
    for (i = i + 1; i < text.size(); ++i) {
      const int digit = DigitValue(text[i]);
      if (digit < 0) continue;
      scale /= 10;
      value += digit * scale;
    }
  }
  return negative ? -value : value;
}

// The typed entry becomes `text`; its value, entry state and fraction count follow from it.
void SetTypedText(KEY_CALCULATION& e, std::wstring text) {
  e.entryText = std::move(text);
  e.operands[e.operandCount - 1] = COMPLEX_STRUCT{TypedValue(e.entryText, e.entryRadix), 0};
  const size_t point = e.entryText.find(L'.');
  const size_t mantissaEnd = std::min(e.entryText.find(L'e'), e.entryText.size());
  e.entryState = point == std::wstring::npos ? KEY_ENTRY_INTEGER : KEY_ENTRY_FRACTION;
  e.fractionDigits = point == std::wstring::npos ? 0 : static_cast<int>(mantissaEnd - point - 1);
}

// Whether a decimal number typed may read `text`: no more mantissa digits than the limit (when
// there is one), at most three exponent digits, and a value that a double holds at full
// precision (nothing beyond the largest, nothing below the smallest normal but 0). A key that
// would break it is refused, as a hand calculator refuses a digit past its display: what was
// entered before stays. The other radices show the word, which bounds them.
bool FitsEntry(const KEY_CALCULATION& e, const std::wstring& text) {
  if (e.entryRadix != KEY_RADIX_DEC) return true;
  const size_t mark = std::min(text.find(L'e'), text.size());
  const auto digits = [&text](size_t from, size_t to) {
    return std::count_if(text.begin() + static_cast<std::ptrdiff_t>(from), text.begin() + static_cast<std::ptrdiff_t>(to),
                         [](wchar_t c) { return c >= L'0' && c <= L'9'; });
  };
  if (e.entryDigitLimit > 0 && digits(0, mark) > e.entryDigitLimit) return false;
  if (digits(mark, text.size()) > kMaxExponentDigits) return false;
  const double magnitude = std::fabs(TypedValue(text, e.entryRadix));
  if (!std::isfinite(magnitude)) return false;
  return magnitude >= DBL_MIN || TypedValue(text.substr(0, mark), e.entryRadix) == 0;
}

// The number being typed becomes `text` when it fits the entry; otherwise nothing changes.
void TypeIfFits(KEY_CALCULATION& e, std::wstring text) {
  if (FitsEntry(e, text)) SetTypedText(e, std::move(text));
}

// A new number is typed in the entry's place: a finished entry gives way to it, and after an
// operator or a finished RPN top it goes above. A sign the sign key gave the finished value goes
// with it.
void StartTyping(KEY_CALCULATION& e, const std::wstring& text, int radixCode) {
  std::wstring typed = text;
  if (e.negativeNextNumber && SignLength(typed) == 0) typed.insert(0, 1, L'-');
  e.negativeNextNumber = false;
  if (e.entryKind == KEY_CALCULATION::ENTRY_VALUE) {
    --e.operandCount;
    e.entryKind = KEY_CALCULATION::ENTRY_NONE;
  }
  if (!PushKeyOperand(e, COMPLEX_STRUCT{0, 0})) return;
  e.entryKind = KEY_CALCULATION::ENTRY_TYPED;
  e.entryRadix = radixCode;
  SetTypedText(e, typed);
}

bool HasEntry(const KEY_CALCULATION& e) { return e.entryKind != KEY_CALCULATION::ENTRY_NONE; }

void DecimalPoint(KEY_CALCULATION& e) {
  if (!e.IsTyping()) {
    StartTyping(e, L"0.", KEY_RADIX_DEC);
  } else if (e.entryText.find(L'.') == std::wstring::npos && ExponentMarkAt(e) == std::wstring::npos) {
    // A point with no digit before it reads as "0." ("-0." after a sign).
    const bool noDigits = e.entryText.size() == SignLength(e.entryText);
    SetTypedText(e, e.entryText + (noDigits ? L"0." : L"."));
  }
}

// The exponent key while a decimal number is typed marks where its exponent begins: 2 EXP 3 is
// the one number 2e3 (a power or "=" after it works on 2000), and the sign change then negates
// the exponent. With no number typed (at the start, after an operator, in reverse Polish entry
// after Enter) it starts one whose mantissa is 1.
void MarkExponent(KEY_CALCULATION& e) {
  if (!e.IsTyping()) {
    StartTyping(e, L"1e", KEY_RADIX_DEC);
  } else if (ExponentMarkAt(e) == std::wstring::npos) {
    const bool noDigits = e.entryText.size() == SignLength(e.entryText);
    SetTypedText(e, e.entryText + (noDigits ? L"1e" : L"e"));
  }
}

// The exponent key is part of the number typed in DEC and starts one where there is no operand;
// on a finished value of immediate execution (an answer, pi) and on digits of the other bases it
// stays the operator that scales by a power of ten.
bool ExponentKeyTypes(const KEY_CALCULATION& e, bool rpn) {
  if (e.IsTyping()) return e.entryRadix == KEY_RADIX_DEC;
  return rpn || e.entryKind != KEY_CALCULATION::ENTRY_VALUE;
}

// The sign change negates the number being typed, which goes on being typed (its exponent once
// the exponent key has marked one), and a finished value; with neither (after an operator) it
// starts a negative number. In immediate execution a number typed right after it on a finished
// value (an answer, a function's result) starts negative: "2 + 3 = (-) 4" is -4.
void ChangeSign(KEY_CALCULATION& e, bool rpn) {
  if (const size_t mark = ExponentMarkAt(e); mark != std::wstring::npos) {
    std::wstring text = e.entryText;
    if (mark + 1 < text.size() && text[mark + 1] == L'-') {
      text.erase(mark + 1, 1);
    } else {
      text.insert(mark + 1, 1, L'-');
    }
    TypeIfFits(e, text);
  } else if (e.IsTyping()) {
    std::wstring text = e.entryText;
    if (SignLength(text) == 0) {
      text.insert(0, 1, L'-');
    } else if (text[0] == L'-') {
      text.erase(0, 1);
    } else {
      text[0] = L'-';
    }
    SetTypedText(e, text);
  } else if (rpn ? e.operandCount > 0 : e.entryKind == KEY_CALCULATION::ENTRY_VALUE) {
    e.operands[e.operandCount - 1].re *= -1;
    if (!rpn) e.negativeNextNumber = !e.negativeNextNumber;
  } else {
    StartTyping(e, L"-", KEY_RADIX_DEC);
  }
}

// The clear key takes back the digits being typed (0 is typed then, and an operator waiting for
// it keeps waiting); with none it clears the whole calculation, and immediate execution forgets
// the operation a repeated "=" would do. So pressed twice it always clears everything.
void Clear(KEY_CALCULATION& e, bool rpn) {
  if (e.IsTyping() && !e.entryText.empty()) {
    SetTypedText(e, L"");
    return;
  }
  e.Reset();
  if (!rpn) e.ForgetLastOperation();
}

// Backspace: the last character of the number being typed goes (all of them leave 0 typed). A
// finished value of immediate execution (an answer, a function's result) goes whole, so that the
// next number is typed in its place; the operation a repeated "=" would do stays.
void DeleteDigit(KEY_CALCULATION& e, bool rpn) {
  if (e.IsTyping()) {
    std::wstring text = e.entryText;
    if (!text.empty()) text.pop_back();
    SetTypedText(e, text);
  } else if (!rpn && e.entryKind == KEY_CALCULATION::ENTRY_VALUE) {
    // With the value gone an operator before it waits for its operand again.
    --e.operandCount;
    e.entryKind = KEY_CALCULATION::ENTRY_NONE;
    e.entryState = e.operators && IsKeyBinaryOperator(e.operators->text) ? KEY_ENTRY_OPERATOR : KEY_ENTRY_IDLE;
  }
}

}  // namespace

bool PushKeyOperand(KEY_CALCULATION& e, COMPLEX_STRUCT value) {
  if (e.operandCount >= KEY_OPERAND_STACK_SIZE) {
    g_ErrorCode = OUT_OF_RANGE_ERROR;
    return false;
  }
  e.operands[e.operandCount++] = value;
  return true;
}

void EndTyping(KEY_CALCULATION& e, bool rpn) {
  if (!e.IsTyping()) return;
  e.entryKind = rpn ? KEY_CALCULATION::ENTRY_NONE : KEY_CALCULATION::ENTRY_VALUE;
  e.entryState = KEY_ENTRY_IDLE;
}

COMPLEX_STRUCT KEY_CALCULATION::PutValue(COMPLEX_STRUCT value, bool rpn) {
  if (!rpn && HasEntry(*this)) {
    operands[operandCount - 1] = value;
  } else {
    EndTyping(*this, rpn);
    if (!PushKeyOperand(*this, value)) return Shown();
  }
  entryKind = rpn ? ENTRY_NONE : ENTRY_VALUE;
  entryState = KEY_ENTRY_IDLE;
  return value;
}

bool HandleEntryControl(KEY_CALCULATION& e, const wchar_t* token, bool rpn, COMPLEX_STRUCT* shown) {
  if (std::wcscmp(token, L"..") == 0) {
    DecimalPoint(e);
  } else if (token[0] == KEY_SIGN_CHANGE) {
    ChangeSign(e, rpn);
  } else if (std::wcscmp(token, L"PI") == 0) {
    e.PutValue(COMPLEX_STRUCT{kPi, 0}, rpn);
  } else if (token[0] == L'.') {
    Clear(e, rpn);
  } else if (std::wcscmp(token, L"Pop") == 0) {
    EndTyping(e, rpn);
  } else if (std::wcscmp(token, L"DeleteDigit") == 0) {
    DeleteDigit(e, rpn);
  } else if (std::wcscmp(token, kExponentKey) == 0 && ExponentKeyTypes(e, rpn)) {
    MarkExponent(e);
  } else {
    return false;
  }
  *shown = e.Shown();
  return true;
}

COMPLEX_STRUCT EnterKeyNumber(KEY_CALCULATION& e, const wchar_t* token, int radixCode) {
  if (e.IsTyping()) {
    const std::wstring& text = e.entryText;
    if (e.entryState == KEY_ENTRY_FRACTION) {
      if (DigitValue(token[0]) >= 0) TypeIfFits(e, text + token[0]);
    } else {
      // A lone zero gives way to the digits typed after it; its sign stays.
      const size_t sign = SignLength(text);
      const bool loneZero = text.size() == sign + 1 && text[sign] == L'0';
      TypeIfFits(e, (loneZero ? text.substr(0, sign) : text) + token);
    }
    return e.Shown();
  }
  if (radixCode == KEY_RADIX_DEC) {
    // The whole text must read as a number: callers type numbers they hold as one token.
    const size_t length = DecimalPrefixLength(token);
    if (length == 0 || token[length] != 0) {
      g_ErrorCode = -8;
      return COMPLEX_STRUCT{length ? std::wcstod(std::wstring(token, length).c_str(), nullptr) : 0.0, 0};
    }
    StartTyping(e, token, radixCode);
  } else if (RadixOfCode(radixCode) != 0) {
    // In the other radices a token is one digit.
    StartTyping(e, DigitValue(token[0]) >= 0 ? std::wstring(1, token[0]) : std::wstring(L"0"), radixCode);
  } else {
    StartTyping(e, L"", KEY_RADIX_DEC);
  }
  return e.Shown();
}
