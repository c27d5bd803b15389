#include "shell/display_exponent.h"

#include "platform/core/comma_glyph.h"
#include "shell/display_text.h"

namespace {

constexpr size_t kNone = std::wstring::npos;
constexpr const wchar_t* kExponentKey = DISPLAY_EXPONENT_KEY;
constexpr size_t kExponentKeyLength = sizeof DISPLAY_EXPONENT_KEY / sizeof DISPLAY_EXPONENT_KEY[0] - 1;

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }
bool IsDecimalMark(wchar_t c) { return c == L'.' || c == GLYPH_COMMA; }
bool IsMantissaCharacter(wchar_t c) { return IsDigit(c) || IsDecimalMark(c); }
// The exponent's sign: the minus key's glyph, the engine's "-" (also typed by the sign key's "(-"),
// the sign key's bare sign, or "+".
bool IsSign(wchar_t c) { return c == L'-' || c == L'+' || c == GLYPH_MINUS || c == SIGN_KEY_MARK; }
bool IsIn(wchar_t c, const wchar_t* set) {
  for (; *set; ++set) {
    if (*set == c) return true;
  }
  return false;
}

size_t SkipDigits(const std::wstring& t, size_t k) {
  while (k < t.size() && IsDigit(t[k])) ++k;
  return k;
}

// A whole exponent after "exp": sign and digits, bare or in one pair of brackets.
struct WholeExponent {
  bool found = false;
  bool negative = false;
  std::wstring digits;
  size_t end = 0;  // just after the exponent (after its ")" when bracketed)
};

WholeExponent ReadWholeExponent(const std::wstring& t, size_t k) {
  WholeExponent e;
  const bool bracketed = k < t.size() && t[k] == L'(';
  if (bracketed) ++k;
  bool negative = false;
  if (k < t.size() && IsSign(t[k])) negative = t[k++] != L'+';
  const size_t first = k;
  k = SkipDigits(t, k);
  if (k == first || (k < t.size() && IsDecimalMark(t[k]))) return e;
  const size_t last = k;
  if (bracketed) {
    if (k >= t.size() || t[k] != L')') return e;
    ++k;
  }
  e.found = true;
  e.negative = negative;
  e.digits = t.substr(first, last - first);
  e.end = k;
  return e;
}

// An exponent that is no whole number but still one operand: a bracketed expression (to its
// balancing ")") or a bare signed number with a fraction. `power` receives it in brackets.
bool ReadPowerExponent(const std::wstring& t, size_t k, std::wstring& power, size_t& end) {
  if (k < t.size() && t[k] == L'(') {
    int depth = 0;
    for (size_t i = k; i < t.size(); ++i) {
      if (t[i] == L'(') ++depth;
      if (t[i] == L')' && --depth == 0) {
        power = t.substr(k, i + 1 - k);
        end = i + 1;
        return true;
      }
    }
    return false;
  }
  size_t i = k;
  if (i < t.size() && IsSign(t[i])) ++i;
  const size_t digits = i;
  i = SkipDigits(t, i);
  if (i == digits || i >= t.size() || !IsDecimalMark(t[i])) return false;
  i = SkipDigits(t, i + 1);
  power = L"(" + t.substr(k, i - k) + L")";
  end = i;
  return true;
}

}  // namespace

void RewriteExponentEntries(std::wstring& t) {
  size_t entryEnd = 0;  // where the last entry rewritten ends: its digits are no mantissa
  for (size_t at = t.find(kExponentKey); at != kNone; at = t.find(kExponentKey, at)) {
    size_t start = at;
    while (start > entryEnd && IsMantissaCharacter(t[start - 1])) --start;
    const std::wstring typed = t.substr(start, at - start);
    const std::wstring mantissa = typed.empty() ? L"1" : typed;
    // A mantissa-less entry is a factor of an operand that ends before it ("pi exp3").
    const bool factor =
        typed.empty() && start > 0 && !IsIn(t[start - 1], L"(,+-*/^ ") && t[start - 1] != SIGN_KEY_MARK;
    const std::wstring times = factor ? L"*" : L"";
    const size_t after = at + kExponentKeyLength;

    std::wstring entry;
    size_t end = 0;
    std::wstring power;
    const WholeExponent whole = ReadWholeExponent(t, after);
    if (whole.found) {
      entry = times + mantissa + L"E" + (whole.negative ? L"-" : L"") + whole.digits;
      end = whole.end;
    } else if (ReadPowerExponent(t, after, power, end)) {
      entry = times + L"(" + mantissa + L"*10^" + power + L")";
    } else {
      // Nothing that makes an exponent follows: ten to the power of what does, as a factor (of
      // the mantissa 1 where none was typed and nothing stands before it to take the factor).
      const std::wstring power = typed.empty() && !factor ? L"1*10^" : L"*10^";
      t.replace(at, kExponentKeyLength, power);
      at += power.size();
      continue;
    }
    t.replace(start, end - start, entry);
    at = start + entry.size();
    entryEnd = at;
  }
}

bool IsOneUnsignedNumber(const CString& displayText) {
  const std::wstring t = displayText.str();
  size_t k = 0;
  bool digit = false;
  for (; k < t.size() && IsMantissaCharacter(t[k]); ++k) digit = digit || IsDigit(t[k]);
  if (!digit) return false;
  if (k == t.size()) return true;
  if (t.compare(k, kExponentKeyLength, kExponentKey) != 0) return false;
  const WholeExponent exponent = ReadWholeExponent(t, k + kExponentKeyLength);
  return exponent.found && exponent.end == t.size();
}
