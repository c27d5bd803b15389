// Number bases: digits of a radix, the value of a digit text, and the rewriting of every number of
// an expression from one base into another when the user switches the base.
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <string>

#include "engine/engine.h"

namespace {

bool IsLetterOrDigit(wchar_t c) {
  return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9');
}

// The low bits the word size keeps.
std::uint32_t ReduceToWordSize(std::uint32_t value) {
  if (g_WordSize == 8) return value & 0xFFu;
  if (g_WordSize == 16) return value & 0xFFFFu;
  return value;
}

// A value in the target radix: decimal as a signed 32-bit number, other bases as the bit pattern.
std::wstring WriteInRadix(std::uint32_t value, int radix) {
  if (radix == 10) return std::to_wstring(static_cast<std::int32_t>(value));
  if (value == 0) return L"0";
  std::wstring digits;
  for (; value; value /= static_cast<std::uint32_t>(radix)) {
    std::uint32_t d = value % static_cast<std::uint32_t>(radix);
    digits.insert(digits.begin(), static_cast<wchar_t>(d < 10 ? L'0' + d : L'A' + (d - 10)));
  }
  return digits;
}

// A blank next to an arithmetic sign is dropped, except at either end of the line.
bool IsDroppedBlank(const std::wstring& text, size_t i) {
  if (text[i] != L' ' || i == 0 || i + 1 == text.size()) return false;
  auto isSign = [](wchar_t c) { return c == L'*' || c == L'+' || c == L'-' || c == L'/'; };
  return isSign(text[i - 1]) || isSign(text[i + 1]);
}

}  // namespace

bool IsRadixDigit(wchar_t c, int radix) {
  switch (radix) {
    case 2: return c == L'0' || c == L'1';
    case 8: return c >= L'0' && c <= L'7';
    case 10: return c >= L'0' && c <= L'9';
    case 16: return (c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'F');
    default: return false;
  }
}

std::uint32_t ParseDigitsInBase(const wchar_t* digits, int base) {
  if (!digits || (base != 2 && base != 8 && base != 10 && base != 16)) return 0;
  // Unsigned 32-bit arithmetic wraps, so a literal wider than 32 bits keeps its value modulo 2^32.
  std::uint32_t value = 0;
  for (const wchar_t* p = digits; *p; ++p) {
    wchar_t c = *p;
    bool letter = (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
    auto digit = static_cast<std::uint32_t>(static_cast<std::int32_t>(c) - (letter ? 55 : L'0'));
    value = value * static_cast<std::uint32_t>(base) + digit;
  }
  return value;
}

wchar_t* ConvertExpressionRadix(const wchar_t* text, int from, int to) {
  if (g_ErrorCode != 0) return nullptr;
  size_t length = 0;
  if (text)
    while (length < EXPRESSION_BUFFER_SIZE && text[length]) ++length;
  if (length > EXPRESSION_BUFFER_SIZE - 1 || (to != 2 && to != 8 && to != 10 && to != 16)) {
    g_ErrorCode = -40;
    return nullptr;
  }
  std::wstring source(text ? text : L"", length);
  std::wstring result;
  for (size_t i = 0; i < source.size();) {
    if (IsRadixDigit(source[i], from)) {
      size_t end = i + 1;
      while (end < source.size() && IsLetterOrDigit(source[end])) ++end;
      std::wstring run = source.substr(i, end - i);
      result += WriteInRadix(ReduceToWordSize(ParseDigitsInBase(run.c_str(), from)), to);
      i = end;
    } else {
      if (!IsDroppedBlank(source, i)) result += source[i];
      ++i;
    }
  }
  // A longer binary text may not fit the buffer every engine text lives in.
  if (result.empty() || result.size() > EXPRESSION_BUFFER_SIZE - 1) {
    g_ErrorCode = -40;
    return nullptr;
  }
  auto* copy = static_cast<wchar_t*>(std::malloc((result.size() + 1) * sizeof(wchar_t)));
  if (!copy) {
    g_ErrorCode = -40;
    return nullptr;
  }
  std::wmemcpy(copy, result.c_str(), result.size() + 1);
  return copy;
}
