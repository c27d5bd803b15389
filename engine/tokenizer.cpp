// The tokenizer: checks one line of engine syntax and cuts it into lower-case tokens separated by
// single blanks, turning binary, octal and hexadecimal literals into decimal on the way, so the
// evaluators only ever read decimal numbers.
#include <cstdint>
#include <cwchar>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/name_index.h"
#include "engine/tokens.h"

constexpr const wchar_t* g_KeywordTable[KEYWORD_COUNT] = {
    L"SQRT",  L"SIN",   L"COS",   L"TAN",   L"LOG",   L"LN",    L"CTAN",  L"ASIN",  L"ACOS",
    L"ATAN",  L"ACTAN", L"AND",   L"NAND",  L"OR",    L"NOR",   L"XOR",   L"EXP",   L"SINH",
    L"COSH",  L"TANH",  L"CTANH", L"SEC",   L"CSC",   L"SECH",  L"CSCH",  L"ACOT",  L"ASINH",
    L"ACOSH", L"ATANH", L"ACOTH", L"ASEC",  L"ACSC",  L"ASECH", L"ACSCH", L"INV",   L"TRANS",
    L"DET",   L"ROOT",  L"RANK",  L"EIGL",  L"EIGV",  L"DIAG",  L"ORTH",  L"TRI",   L"MOD",
    L"SHL",   L"SHR",   L"RTL",   L"RTR",   L"INV",   L"CPL"};

namespace {

// Only basic Latin letters and digits make names and numbers; engine syntax has no others.
bool IsLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }
bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }
bool IsLetterOrDigit(wchar_t c) { return IsLetter(c) || IsDigit(c); }
wchar_t ToUpper(wchar_t c) { return (c >= L'a' && c <= L'z') ? static_cast<wchar_t>(c - 32) : c; }
wchar_t ToLower(wchar_t c) { return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c + 32) : c; }

// The nine characters that are tokens on their own.
bool IsOperatorChar(wchar_t c) {
  switch (c) {
    case L'(': case L')': case L'+': case L'-': case L'*': case L'/': case L'^': case L'!': case L'%':
      return true;
    default:
      return false;
  }
}

// An expression may end in a name or a number, followed only by closing brackets, factorials,
// percents and blanks.
bool HasValidTail(const wchar_t* text, size_t length) {
  size_t i = length;
  while (i > 0 && std::wcschr(L" )!%]", text[i - 1]) && text[i - 1] != 0) --i;
  return i > 0 && IsLetterOrDigit(text[i - 1]);
}

constinit const NameIndex kKeywordIndex(KEYWORD_COUNT, [](int i) { return g_KeywordTable[i]; });

bool IsKeyword(std::wstring_view run) { return kKeywordIndex.Find(run.data(), run.size()) >= 0; }

// A run that is not a number must name something the evaluators know.
bool IsKnownName(std::wstring_view run, const std::wstring& boundName) {
  return IsKeyword(run) || FindVariable(std::wstring(run).c_str()) >= 0 || (!boundName.empty() && run == boundName);
}

// Runs of digits, ".", "E", "P" and "I" pass as numbers or the constants pi, e and i; mixtures such
// as 2PI are left for the evaluator to refuse.
bool LooksDecimal(std::wstring_view run) {
  for (wchar_t c : run)
    if (!IsDigit(c) && c != L'.' && c != L'E' && c != L'P' && c != L'I') return false;
  return true;
}

// Where a decimal number that ends in its exponent mark ("2E", "1.5E") ends when its exponent's
// sign and digits follow: "2E-3" is the number 0.002, never the run 2E minus 3. Any other run
// ends where it ended.
size_t EndWithSignedExponent(std::wstring_view text, size_t start, size_t end) {
  if (end + 1 >= text.size() || text[end - 1] != L'E') return end;
  if ((text[end] != L'-' && text[end] != L'+') || !IsDigit(text[end + 1])) return end;
  if (!IsDigit(text[start]) && text[start] != L'.') return end;
  for (size_t k = start; k + 1 < end; ++k)
    if (!IsDigit(text[k]) && text[k] != L'.') return end;
  size_t k = end + 1;
  while (k < text.size() && IsDigit(text[k])) ++k;
  return k;
}

bool IsRadixLiteral(std::wstring_view run, int radix) {
  for (wchar_t c : run)
    if (!IsRadixDigit(c, radix)) return false;
  return true;
}

// Collects tokens joined by single blanks, refusing any that would not fit an engine buffer.
class TokenJoiner {
 public:
  TokenJoiner() { text_.reserve(EXPRESSION_BUFFER_SIZE); }
  bool Add(std::wstring_view token) {
    size_t grown = text_.size() + (text_.empty() ? 0 : 1) + token.size();
    if (grown > EXPRESSION_BUFFER_SIZE - 1) return false;
    if (!text_.empty()) text_ += L' ';
    text_ += token;
    return true;
  }
  std::wstring& Text() { return text_; }

 private:
  std::wstring text_;
};

bool SplitTokens(std::wstring_view text, int radix, const std::wstring& boundName, TokenJoiner& tokens) {
  const bool decimal = radix == 10;
  size_t i = 0;
  while (i < text.size()) {
    wchar_t c = text[i];
    if (IsLetterOrDigit(c)) {
      size_t end = i + 1;
      while (end < text.size() && (IsLetterOrDigit(text[end]) || (decimal && text[end] == L'.'))) ++end;
      if (const size_t number = decimal ? EndWithSignedExponent(text, i, end) : end; number != end) {
        if (!tokens.Add(text.substr(i, number - i))) return false;
        i = number;
        continue;
      }
      std::wstring_view run = text.substr(i, end - i);
      i = end;
      if (decimal && LooksDecimal(run)) {
        if (!tokens.Add(run)) return false;
      } else if (!decimal && IsRadixLiteral(run, radix)) {
        // Written as a signed 32-bit number, so FFFFFFFF reads -1 like the word it stands for.
        auto value = static_cast<std::int32_t>(ParseDigitsInBase(std::wstring(run).c_str(), radix));
        if (!tokens.Add(std::to_wstring(value))) return false;
      } else if (!IsKnownName(run, boundName) || !tokens.Add(run)) {
        return false;
      }
      continue;
    }
    ++i;
    if (IsOperatorChar(c)) {
      if (!tokens.Add(std::wstring_view(&text[i - 1], 1))) return false;
    } else if (decimal && c != L'[' && c != L']' && c != L'.' && c != L' ') {
      return false;  // base-n lines drop stray signs; decimal lines refuse them
    }
  }
  return true;
}

}  // namespace

bool TokenizeExpression(wchar_t* text, int radix, const wchar_t* boundName) {
  if (g_ErrorCode != 0 || !text || text[0] == 0) return false;
  if (radix != 2 && radix != 8 && radix != 10 && radix != 16) return false;
  size_t length = 0;
  while (length < EXPRESSION_BUFFER_SIZE && text[length]) ++length;
  if (length > EXPRESSION_BUFFER_SIZE - 1) return false;  // not terminated within the buffer
  if (!HasValidTail(text, length)) return false;
  if (length > 1 && std::wcsstr(text, L"--")) return false;

  std::wstring bound;
  if (boundName)
    for (const wchar_t* p = boundName; *p; ++p) bound += ToUpper(*p);
  std::wstring upper(text, length);
  for (wchar_t& c : upper) c = ToUpper(c);

  TokenJoiner tokens;
  if (!SplitTokens(upper, radix, bound, tokens)) return false;

  std::wstring& result = tokens.Text();
  int depth = 0;
  for (wchar_t& c : result) {
    c = ToLower(c);
    if (c == L'(') ++depth;
    if (c == L')') --depth;
  }
  if (depth != 0) return false;
  std::wmemcpy(text, result.c_str(), result.size() + 1);
  return true;
}
